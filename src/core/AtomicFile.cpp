#include "core/AtomicFile.h"

#include "core/KeptAccess.h"
#include "core/PathBytes.h"
#include "core/TextBound.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <new>
#include <optional>
#include <utility>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(Q_OS_LINUX)
#include <sys/vfs.h>
#else
#include <sys/mount.h>
#include <sys/param.h>
#endif
#endif

namespace AtomicFile {
namespace {
using Native = SystemPath::Native;

// What follows the mark: the process id and a count, both 32-bit at most, in base 36
// ("1z141z3" is the largest), joined by "-".
constexpr int LongestSuffix = int(sizeof(TemporaryMark) - 1) + 7 + 1 + 7;
// The hash that ends a shortened name: "~" and eight hex digits.
constexpr int HashTail = 9;

#ifdef Q_OS_WIN
// A path in the form Windows' wide-character calls take. The string it points into is its
// own, so the pointer holds for as long as the WidePath does.
class WidePath {
public:
    explicit WidePath(const QString &path) : text_(QDir::toNativeSeparators(path)) {}
    operator const wchar_t *() const { return reinterpret_cast<const wchar_t *>(text_.utf16()); }

private:
    QString text_;
};

QString folderOf(const QString &path) { return QFileInfo(path).absolutePath(); }
QString fileNameOf(const QString &path) { return QFileInfo(path).fileName(); }
QString inFolder(const QString &folder, const QString &name) { return folder + QLatin1Char('/') + name; }
QByteArray bytesOf(const QString &name) { return QFile::encodeName(name); }
QString fromBytes(const QByteArray &bytes) { return QFile::decodeName(bytes); }
#else
QByteArray folderOf(const QByteArray &path) { return folderPart(path); }
QByteArray fileNameOf(const QByteArray &path) { return namePart(path); }
QByteArray inFolder(const QByteArray &folder, const QByteArray &name) { return joined(folder, name); }
QByteArray bytesOf(const QByteArray &name) { return name; }
QByteArray fromBytes(const QByteArray &bytes) { return bytes; }
#endif

Native nativeOf(const char *ascii) { return fromBytes(QByteArray(ascii)); }
Native numberOf(quint32 n) { return fromBytes(QByteArray::number(n, 36)); }

// Whether text is a number in base 36 as the writer writes them: lower-case digits only.
bool isBase36(const QByteArray &text)
{
    return !text.isEmpty()
           && std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

// What comes before the mark in the name of a temporary file, the mark followed by two
// numbers joined by "-"; nothing for any other name. Compared as the system's bytes, so a
// name Qt cannot hold is found too.
std::optional<Native> stemOf(const Native &fileName)
{
    const QByteArray name = bytesOf(fileName);
    const qsizetype at = name.lastIndexOf(TemporaryMark);
    if (at <= 0)
        return std::nullopt;
    const QByteArrayList numbers = name.mid(at + qsizetype(sizeof(TemporaryMark) - 1)).split('-');
    if (numbers.size() != 2 || !isBase36(numbers[0]) || !isBase36(numbers[1]))
        return std::nullopt;
    return fromBytes(name.left(at));
}

// The longest file name, in bytes, the file system of folder takes.
qsizetype longestName(const Native &folder)
{
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    return 255;
#else
    const long n = ::pathconf(folder.constData(), _PC_NAME_MAX);
    return n > 0 ? std::min<qsizetype>(n, 255) : 255;
#endif
}

// Where the temporary files of a write of a final target (a path finalPath gave) lie, and
// what comes before the mark in their names: the target's folder, and its name itself when
// the whole fits the folder's limit, else the name's first bytes and a hash of it.
struct Temporaries {
    Native folder;
    Native stem;

    Native prefix() const { return inFolder(folder, stem + nativeOf(TemporaryMark)); }
};

Temporaries temporariesAt(const Native &finalTarget)
{
    Temporaries t{folderOf(finalTarget), fileNameOf(finalTarget)};
    const QByteArray encoded = bytesOf(t.stem);
    const qsizetype room = std::max<qsizetype>(longestName(t.folder) - LongestSuffix, 2 * HashTail);
    if (encoded.size() > room) {
        const QByteArray hash = QCryptographicHash::hash(encoded, QCryptographicHash::Sha1).toHex().left(HashTail - 1);
        t.stem = fromBytes(KdTextBound::cutUtf8(encoded, room - HashTail).toByteArray() + '~' + hash);
    }
    return t;
}

// The temporary files of a write of path; none (an empty folder) for a path that leads
// nowhere.
Temporaries temporariesOf(const SystemPath &path)
{
    const SystemPath target = finalPath(path);
    return target.isEmpty() ? Temporaries{} : temporariesAt(target.native());
}

// The marked regular files in folder, each with what comes before its mark. Listed as the
// system gives the names (QDir passes over names that are not UTF-8).
QList<std::pair<Native, Native>> marked(const Native &folder)
{
    QList<std::pair<Native, Native>> out;
#ifdef Q_OS_WIN
    const QString filter = QLatin1Char('*') + QLatin1String(TemporaryMark) + QLatin1Char('*');
    for (const QFileInfo &fi : QDir(folder).entryInfoList({filter}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks))
        if (const auto stem = stemOf(fi.fileName()); stem && fi.isFile() && !fi.isSymLink())
            out.append({fi.absoluteFilePath(), *stem});
#else
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return out;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        const auto stem = stemOf(name);
        if (!stem)
            continue;
        const QByteArray file = joined(folder, name);
        struct stat st {};
        if (::lstat(file.constData(), &st) == 0 && S_ISREG(st.st_mode))
            out.append({file, *stem});
    }
    ::closedir(dir);
#endif
    return out;
}

// A temporary file of a write: open, and named in the system's own form.
struct Temporary {
    QFile file;
    Native name;
};

#ifndef Q_OS_WIN
// Whether the locks of the file system holding fd reach every process that may write there:
// only on a file system known to be local. Any other (a network, cluster or user-space file
// system, a virtual machine's shared folder, one not known at all) may be written by another
// machine whose locks never arrive.
bool locksShared(int fd)
{
    struct statfs fs {};
    if (::fstatfs(fd, &fs) != 0)
        return false;
#if defined(Q_OS_LINUX)
    return isLocalFileSystem(static_cast<std::uint32_t>(fs.f_type));
#else
    return (fs.f_flags & MNT_LOCAL) != 0;
#endif
}

// Whether the name native still stands for the file st describes: not removed, nor taken by
// another file since.
bool stillNamed(const QByteArray &native, const struct stat &st)
{
    struct stat named {};
    return st.st_nlink > 0 && ::lstat(native.constData(), &named) == 0 && named.st_dev == st.st_dev
           && named.st_ino == st.st_ino;
}

// Removes the temporary file at native when it is a leftover: its lock is tried without
// waiting and, while held, the name is checked to be still this file (a write that just
// ended has renamed it away) before it goes.
bool removeIfLeftover(const QByteArray &native)
{
    struct stat before {};
    if (::lstat(native.constData(), &before) != 0 || !S_ISREG(before.st_mode))
        return false;
    int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        fd = ::open(native.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st = before;
    LockState lock = LockState::Unsupported;
    bool shared = false;
    if (fd >= 0) {
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return false;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            lock = LockState::Free;
        else if (errno == EWOULDBLOCK)
            lock = LockState::Held;
        shared = locksShared(fd);
    }
    const qint64 age = QDateTime::currentSecsSinceEpoch() - qint64(st.st_mtime);
    const bool removed = isLeftover(lock, shared, age) && stillNamed(native, st) && ::unlink(native.constData()) == 0;
    if (fd >= 0)
        ::close(fd);
    return removed;
}

// Takes the lock of a temporary file just made; false when a clean-up took the file first
// (it holds the lock, or has removed the file already): the writer then gives the file up
// and makes another. A file system without locks leaves the file unlocked (its clean-ups go
// by age).
bool lockNew(Temporary &temporary)
{
    const int fd = temporary.file.handle();
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return errno != EWOULDBLOCK;
    struct stat st {};
    return ::fstat(fd, &st) == 0 && stillNamed(temporary.name, st);
}
#else
bool removeIfLeftover(const QString &path)
{
    // A file another process has open cannot be removed here, and no lock is tried.
    const qint64 age = QFileInfo(path).lastModified().secsTo(QDateTime::currentDateTime());
    return isLeftover(LockState::Unsupported, false, age) && QFile::remove(path);
}

bool lockNew(Temporary &) { return true; }
#endif

// Gives up a temporary file of this write. Here it is removed while still open and locked,
// so no clean-up finds it unlocked in between; Windows removes no file that is open without
// sharing for deletion, so there it is closed first.
void discard(Temporary &temporary)
{
#ifdef Q_OS_WIN
    temporary.file.close();
    QFile::remove(temporary.name);
#else
    ::unlink(temporary.name.constData());
    temporary.file.close();
#endif
}

// Opens a new file at temporary.name for writing, unbuffered, never an existing name (nor a
// link planted there); with mode 0600 privately, else as a plain file creation makes it.
// False when it could not be made; clash then tells whether the name was taken.
bool createAt(Temporary &temporary, bool privately, bool &clash)
{
#ifdef Q_OS_WIN
    QFile &file = temporary.file;
    file.setFileName(temporary.name);
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered;
    const bool opened = privately ? file.open(mode, QFileDevice::ReadOwner | QFileDevice::WriteOwner) : file.open(mode);
    clash = !opened && (QFileInfo::exists(temporary.name) || QFileInfo(temporary.name).isSymLink());
    return opened;
#else
    const int fd = ::open(temporary.name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, privately ? 0600 : 0666);
    clash = fd < 0 && errno == EEXIST;
    if (fd < 0)
        return false;
    if (!temporary.file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::unlink(temporary.name.constData());
        ::close(fd);
        return false;
    }
    return true;
#endif
}

// Creates a temporary file of the writer's own beside target, open for writing and locked,
// unbuffered so a short write is seen at once; privately: readable by its owner only until
// it is given the mode of the file it stands for (a private file's content is never readable
// by others, not even for the time of a write). Created exclusively: an existing name
// (another process's write, a leftover, a planted link) is never opened, the next count is
// tried. beforeLock runs between creating a file and locking it.
bool createTemporary(const Temporaries &target, Temporary &temporary, bool privately,
                     const std::function<void(const QString &)> &beforeLock)
{
    static std::atomic<quint32> count{0};
    const Native stem = target.prefix() + numberOf(quint32(QCoreApplication::applicationPid())) + nativeOf("-");
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary.name = stem + numberOf(++count);
        bool clash = false;
        if (createAt(temporary, privately, clash)) {
            if (beforeLock)
                beforeLock(SystemPath::fromNative(temporary.name).shown());
            if (lockNew(temporary))
                return true;
            discard(temporary);
            continue;
        }
        if (!clash)
            return false;   // not a name clash: the folder is not writable, or the disk is full
    }
    return false;
}

// Everything written to file is on the disk, not only in the system's cache.
bool syncFile(QFile &file)
{
#ifdef Q_OS_WIN
    const intptr_t handle = _get_osfhandle(file.handle());
    return handle != -1 && ::FlushFileBuffers(reinterpret_cast<HANDLE>(handle));
#else
    const int fd = file.handle();
#ifdef F_FULLFSYNC
    // fsync alone leaves the data in the drive's cache on Apple systems.
    if (::fcntl(fd, F_FULLFSYNC) == 0)
        return true;
#endif
    return ::fsync(fd) == 0;
#endif
}

// Puts the temporary file in target's place in one step, replacing what is there. The file
// stays open and locked through the rename where the system allows it, so no clean-up can
// take it between the two; Windows renames only a closed file.
bool replaceWith(Temporary &temporary, const Native &target)
{
#ifdef Q_OS_WIN
    temporary.file.close();
    const WidePath from(temporary.name), to(target);
    return ::MoveFileExW(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    return ::rename(temporary.name.constData(), target.constData()) == 0;
#endif
}

void syncFolderOf(const Native &path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path);   // MOVEFILE_WRITE_THROUGH returns once the rename is on the disk
#else
    const int fd = ::open(folderPart(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
#endif
}

// Removes the leftovers among the marked files of each folder whose stems are given with it.
int removeLeftoversIn(const QHash<Native, QSet<Native>> &stems)
{
    int removed = 0;
    for (auto it = stems.cbegin(); it != stems.cend(); ++it)
        for (const auto &[file, before] : marked(it.key()))
            if (it.value().contains(before) && removeIfLeftover(file))
                ++removed;
    return removed;
}

// Writes content through a temporary file beside the file path finally leads to and renames
// it over that file, which must be a regular file this user may write, or none. The new file
// takes what the replaced file had, or, given like, what the file at like has.
bool writeKeeping(const SystemPath &path, const QByteArray &content, const SystemPath *like,
                  const std::function<void(const QString &)> &beforeLock)
{
    const SystemPath target = finalPath(path);
    const SystemPath keptFrom = like ? finalPath(*like) : target;
    if (target.isEmpty() || keptFrom.isEmpty())
        return false;   // a path the system would not follow
    const Existing existing = existingAt(target);
    if (existing.exists && !existing.writable)
        return false;
    const Existing keep = like ? existingAt(keptFrom) : existing;
    const Temporaries temporaries = temporariesAt(target.native());
    removeLeftoversIn({{temporaries.folder, {temporaries.stem}}});
    Temporary temporary;
    if (!createTemporary(temporaries, temporary, keep.exists, beforeLock))
        return false;
    const bool ok = temporary.file.write(content) == content.size() && keepAccess(temporary.file, keep)
                    && syncFile(temporary.file) && temporary.file.error() == QFileDevice::NoError
                    && replaceWith(temporary, target.native());
    if (!ok) {
        discard(temporary);
        return false;
    }
    temporary.file.close();
    syncFolderOf(target.native());
    return true;
}
} // namespace

bool isLeftover(LockState lock, bool locksShared, qint64 ageSeconds)
{
    switch (lock) {
    case LockState::Held:
        return false;
    case LockState::Free:
        return locksShared || ageSeconds >= StaleAfterSeconds;
    case LockState::Unsupported:
        return ageSeconds >= StaleAfterSeconds;
    }
    return false;
}

bool isLocalFileSystem(std::uint32_t linuxType)
{
    switch (linuxType) {
    case 0xEF53u:       // ext2, ext3, ext4
    case 0x58465342u:   // XFS
    case 0x9123683Eu:   // Btrfs
    case 0x01021994u:   // tmpfs
    case 0x858458F6u:   // ramfs
    case 0xF2F52010u:   // F2FS
    case 0x2FC12FC1u:   // ZFS
    case 0xCA451A4Eu:   // bcachefs
    case 0x794C7630u:   // overlayfs
    case 0x0000F15Fu:   // eCryptfs
    case 0x3153464Au:   // JFS
    case 0x52654973u:   // ReiserFS
    case 0x00003434u:   // NILFS
    case 0x00004D44u:   // FAT
    case 0x2011BAB0u:   // exFAT
    case 0x5346544Eu:   // NTFS
    case 0x7366746Eu:   // NTFS (ntfs3)
    case 0x0000482Bu:   // HFS+
    case 0x00004244u:   // HFS
    case 0x15013346u:   // UDF
        return true;
    default:
        return false;
    }
}

QString temporaryPrefix(const SystemPath &path)
{
    const Temporaries t = temporariesOf(path);
    return t.folder.isEmpty() ? QString() : SystemPath::fromNative(t.prefix()).shown();
}

bool write(const SystemPath &path, const QByteArray &content, const std::function<void(const QString &)> &beforeLock)
{
    return writeKeeping(path, content, nullptr, beforeLock);
}

bool writeLike(const SystemPath &path, const QByteArray &content, const SystemPath &like)
{
    return writeKeeping(path, content, &like, nullptr);
}

std::optional<QByteArray> read(const SystemPath &path, qint64 maxSize, const std::function<void(const QString &)> &beforeRead)
{
    if (path.isEmpty())
        return std::nullopt;
    QFile file;
#ifdef Q_OS_WIN
    if (!QFileInfo(path.native()).isFile())
        return std::nullopt;
    file.setFileName(path.native());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
#else
    struct stat st {};
    if (::stat(path.native().constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    const int fd = ::open(path.native().constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
#endif
    const qint64 size = file.size();
    if (size < 0 || size > maxSize)
        return std::nullopt;
    if (beforeRead)
        beforeRead(path.shown());
    // One buffer of the size taken after opening, read into directly: no second copy.
    QByteArray bytes;
    try {
        bytes = QByteArray(size, Qt::Uninitialized);
    } catch (const std::bad_alloc &) {
        return std::nullopt;
    }
    for (qint64 got = 0; got < size;) {
        const qint64 n = file.read(bytes.data() + got, size - got);
        if (n <= 0)
            return std::nullopt;   // shortened since its size was taken, or unreadable
        got += n;
    }
    char more = 0;
    if (file.read(&more, 1) != 0)
        return std::nullopt;   // longer than when its size was taken
    return bytes;
}

QString writeFailedText(const QString &path)
{
    return QStringLiteral("Could not write file:\n") + path;
}

bool keepUnder(const SystemPath &from, const SystemPath &to)
{
#ifdef Q_OS_WIN
    const WidePath f(from.native()), t(to.native());
    if (::CreateHardLinkW(t, f, nullptr))
        return true;
    if (::GetLastError() == ERROR_ALREADY_EXISTS)
        return false;
    // Without MOVEFILE_REPLACE_EXISTING an existing name makes the move fail.
    return ::MoveFileExW(f, t, MOVEFILE_WRITE_THROUGH) != 0;
#else
    const QByteArray &f = from.native(), &t = to.native();
    if (::link(f.constData(), t.constData()) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    // A file system without hard links: renamed, never over anything.
#if defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
#elif defined(RENAME_EXCL)
    if (::renamex_np(f.constData(), t.constData(), RENAME_EXCL) == 0)
        return true;
    if (errno != ENOTSUP)
        return false;
#endif
    struct stat st {};
    return ::lstat(t.constData(), &st) != 0 && errno == ENOENT && ::rename(f.constData(), t.constData()) == 0;
#endif
}

QStringList leftoversOf(const SystemPath &path)
{
    const Temporaries t = temporariesOf(path);
    if (t.folder.isEmpty())
        return {};
    QStringList out;
    for (const auto &[file, before] : marked(t.folder))
        if (before == t.stem)
            out << SystemPath::fromNative(file).shown();
    return out;
}

int removeLeftovers(const QList<SystemPath> &paths)
{
    // One listing a folder, whatever number of the files lie in it.
    QHash<Native, QSet<Native>> stems;
    for (const SystemPath &p : paths) {
        const Temporaries t = temporariesOf(p);
        if (!t.folder.isEmpty())
            stems[t.folder].insert(t.stem);
    }
    return removeLeftoversIn(stems);
}

} // namespace AtomicFile
