#pragma once
// Whole-file input and output. Writes are atomic: the content goes to a temporary file of
// the writer's own beside the target, is flushed to the disk and then renamed over the
// target, so a failed or interrupted write leaves the old file exactly as it was.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

namespace AtomicFile {
// A path as the system names it. On POSIX systems a name is bytes, which need not be UTF-8
// (a folder from an older disk, a Latin-1 file name): the writer works with those bytes from
// the caller's path to the rename, so it reaches exactly the file opening the path reaches,
// whatever the names on the way hold. On Windows it is the text itself. A caller's QString
// converts as Qt opens it (QFile::encodeName).
class SystemPath {
public:
#ifdef Q_OS_WIN
    using Native = QString;
#else
    using Native = QByteArray;
#endif
    SystemPath() = default;
    SystemPath(const QString &path);   // NOLINT(google-explicit-constructor): a caller's path
    static SystemPath fromNative(Native native);

    const Native &native() const { return native_; }
    bool isEmpty() const { return native_.isEmpty(); }
    // The path as Qt decodes it, for showing (a notice): bytes that are not UTF-8 show as
    // U+FFFD, so the text is for showing only; opened, it may name another file.
    QString shown() const;

    bool operator==(const SystemPath &other) const { return native_ == other.native_; }

private:
    Native native_;
};

// Writes content as the whole file; false when anything failed (old file untouched, the
// temporary file removed). A path holding anything but a regular file (a FIFO, a device, a
// folder) or a file the file system does not let this user write is not written through:
// false. The file replaced is the one opening the path reaches, and nothing is written where
// the system would not follow the path (finalPath gives both rules). A new file gets the mode
// a plain file creation gives (and its folder's default ACL); a replaced file keeps its
// access (its attributes, ACL, mode, owner and group) as keepAccess in KeptAccess.h gives it,
// never wider than it was, and until its temporary file has it only its owner may read that.
// What a replace does not keep: another hard-linked name of the file goes on naming the old
// file, with the old bytes. After the rename the folder is synced, so the new name survives a
// power loss. Before writing, what interrupted writes of the same file left beside it is
// cleared (removeLeftovers).
// beforeLock, when given, runs with the temporary file's path (as shown) each time one has
// been created, before its lock is taken (a seam for tests: what a clean-up may do in that
// moment).
bool write(const SystemPath &path, const QByteArray &content,
           const std::function<void(const QString &)> &beforeLock = nullptr);
// Writes content as write does, the new file keeping what a replaced file keeps (owner and
// group as far as this user may give them, attributes, ACL, mode) of the file at like
// instead: a copy as private as its original.
bool writeLike(const SystemPath &path, const QByteArray &content, const SystemPath &like);
// Reads the whole file straight into one buffer of its size; nullopt when it does not exist,
// is not a regular file (checked before opening: a FIFO would block in open()), is larger
// than maxSize (the largest file of its kind the caller can use), cannot be read, needs a
// buffer that cannot be had, or changed its size during the read (another program shortening
// or extending it), so such a file reads as an unreadable one. beforeRead, when given, runs
// between taking the size and reading, with the path as shown (a seam for tests).
std::optional<QByteArray> read(const SystemPath &path, qint64 maxSize,
                               const std::function<void(const QString &)> &beforeRead = nullptr);
// The text callers show when a write failed: "Could not write file:" + line end + path.
QString writeFailedText(const QString &path);
// The file a write of path replaces, the one opening the path reaches, under the rules the
// system applies: its name in the real folder that holds it (where the system writes, even
// after a ".." that follows a linked folder in the path's text), whether a file stands there
// or not, in the system's own bytes. A link is followed as the system follows it: a relative
// target taken from the real folder that holds the link (".." climbs from there, not from
// the path's text). Empty, so nothing is written, for a path the system would not follow:
// more links in one look-up than it follows (40 on Linux, 32 on macOS; a folder's links
// counted with the rest) or a loop; a step that cannot be resolved (a link that cannot be
// read, a name grown too long for the system); a missing folder. The links of the name
// itself, which the writer follows one by one, are also refused where a link in a sticky
// folder others may write in (such as /tmp) belongs neither to this user nor to the folder's
// owner, whatever the system's own setting for such links; folder links along the path are
// followed as the system follows them, its own setting applying there. (On Windows links are
// followed as QFileInfo::symLinkTarget() gives them.)
SystemPath finalPath(const SystemPath &path);
// Whether something stands at path for a reader to meet: a file, a folder or another thing;
// or a name the system cannot follow to its end (a loop, too many links, no access), which
// reads as an unreadable file, never as a first start. False when nothing is there, a
// dangling link included (its target is created by a save).
bool occupied(const SystemPath &path);
// Why a name that stands at path cannot be opened for reading, in the system's words (its
// message in the C locale, the same whatever the user's: "Too many levels of symbolic
// links" for a loop or more links than it follows): a path the system cannot follow to its
// end (a loop, too many links, a folder on the way this user may not enter, a name too
// long), a folder ("Is a directory"), or a regular file the system does not let this user
// open ("Permission denied"). Empty when nothing is there (a first start, a dangling link
// included) or the file opens, so content that cannot be read is damage; empty for other
// things (a FIFO, a device), which read as unreadable files. (Empty on Windows.)
QString openFailure(const SystemPath &path);
// Gives the file at from the name to as well, without reading or copying it: a second name
// (a hard link) where the file system has them, else from is renamed to to. Nothing at to is
// ever replaced. False when anything is at to, or neither worked. from is taken as it is: a
// link gets a second name (or is renamed), not the file it leads to.
bool keepUnder(const SystemPath &from, const SystemPath &to);

// Every temporary file of a write of path is named temporaryPrefix(path) (as shown; empty
// for a path that leads nowhere) followed by the writing process's id and a count, both in
// base 36, joined by "-" ("…/vostkd.dat~kdsave.1f3k-2"). The prefix is the final target's folder, its file name
// and TemporaryMark; a file name too long for the whole to fit the folder's limit on name
// length is shortened, at a character's edge, to its first bytes, "~" and eight hex digits
// of a hash of the whole name. While its write runs the writer holds an exclusive lock on
// the temporary file, so any copy of the program can tell a live write from a leftover.
inline constexpr char TemporaryMark[] = "~kdsave.";
QString temporaryPrefix(const SystemPath &path);
// The regular files named as temporary files of writes of path beside its final target,
// whether their writers are at work or not, as shown. The writer itself finds them by their
// bytes, so a name Qt cannot hold is found too.
QStringList leftoversOf(const SystemPath &path);

// Removes what interrupted writes of each of the files at paths left beside its final target:
// a regular file named with its prefix and a process id and count, whose writer is no longer
// at work. On a file system known to be local that is certain once nobody holds the file's
// lock (locks end with their process, however it ended). On any other (one other machines
// may share, whose locks may not reach every writer, or one without locks) the file must
// also be older than StaleAfterSeconds. Returns how many were removed.
int removeLeftovers(const QList<SystemPath> &paths);
// An hour: the largest file the program writes (a full library, 64 MB) takes well under
// that on the slowest disk or share it would be kept on, and the margin covers clocks of
// machines sharing a folder that are minutes apart.
inline constexpr qint64 StaleAfterSeconds = 3600;

// Whether a temporary file is a leftover, given what was found: the state of its lock
// (Unsupported: the file system takes no locks, or the file could not be opened to try),
// whether the file system's locks reach every writer (a local file system), and the
// seconds since its last change (negative for a clock ahead of this one's).
enum class LockState { Held, Free, Unsupported };
bool isLeftover(LockState lock, bool locksShared, qint64 ageSeconds);
// Whether a file system of the type Linux's statfs gives is known to be local: its locks
// reach every process that can write there. Network, cluster and user-space file systems,
// virtual machines' shared folders and any type not known are not (elsewhere the system's
// own mark of a local file system, MNT_LOCAL, tells).
bool isLocalFileSystem(std::uint32_t linuxType);
}
