// Where a path leads: the file a write of it replaces is the one opening it reaches, found
// under the rules the system applies when it follows links. A path the system would not
// follow leads nowhere, and nothing is written for it.

#include "core/AtomicFile.h"
#include "core/PathBytes.h"

#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <locale.h>
#include <memory>
#include <sys/param.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <utility>

namespace AtomicFile {
namespace {
#ifndef Q_OS_WIN
// The most links the system follows in one look-up, a folder's links counted with the rest;
// one more and it fails with ELOOP.
#if defined(Q_OS_LINUX)
constexpr int MostLinks = 40;
#elif defined(MAXSYMLINKS)
constexpr int MostLinks = MAXSYMLINKS;
#else
constexpr int MostLinks = 32;
#endif

// A folder as the system finds it: every link followed and each ".." taken from the real
// folder it stands in. Empty when it cannot be found.
QByteArray realFolder(const QByteArray &folder)
{
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(folder.constData(), nullptr), &std::free);
    return real ? QByteArray(real.get()) : QByteArray();
}

// The text a link holds; empty when it cannot be read. The system takes no link longer than
// a path.
QByteArray linkText(const QByteArray &link)
{
    char text[PATH_MAX];
    const ssize_t n = ::readlink(link.constData(), text, sizeof text);
    return n > 0 && size_t(n) < sizeof text ? QByteArray(text, n) : QByteArray();
}

// Whether the system lets this user follow a link (st) standing in a folder (dir): in a
// sticky folder others may write in (such as /tmp), only a link of the follower's own or of
// the folder's owner, so a link another user planted there never leads a save to this
// user's files. Applied to the links the writer follows itself, whatever the system's own
// setting for such links says.
bool mayFollow(const struct stat &link, const struct stat &dir)
{
    if (link.st_uid == ::geteuid())
        return true;
    if ((dir.st_mode & (S_ISVTX | S_IWOTH)) != (S_ISVTX | S_IWOTH))
        return true;
    return link.st_uid == dir.st_uid;
}

// The system's message for error in the C locale, whatever the user's.
QString systemMessage(int error)
{
#ifdef Q_OS_DARWIN
    return QString::fromLocal8Bit(::strerror(error));   // no strerror_l; its messages are not translated
#else
    static const locale_t c = ::newlocale(LC_ALL_MASK, "C", locale_t(0));
    return QString::fromLocal8Bit(c ? ::strerror_l(error, c) : ::strerror(error));
#endif
}

#endif
} // namespace

SystemPath::SystemPath(const QString &path)
#ifdef Q_OS_WIN
    : native_(path)
#else
    : native_(QFile::encodeName(path))
#endif
{
}

SystemPath SystemPath::fromNative(Native native)
{
    SystemPath p;
    p.native_ = std::move(native);
    return p;
}

QString SystemPath::shown() const
{
#ifdef Q_OS_WIN
    return native_;
#else
    return QFile::decodeName(native_);
#endif
}

SystemPath finalPath(const SystemPath &path)
{
    if (path.isEmpty())
        return {};
#ifdef Q_OS_WIN
    QFileInfo info(path.native());
    for (int depth = 0; depth < 128 && info.isSymbolicLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymbolicLink() ? path : SystemPath(info.filePath());
#else
    // The system's own look-up first: it counts every link it follows, a folder's links
    // included, and tells a loop. A path it cannot follow (only "not there" is followed on: a
    // dangling link's target is created) leads nowhere.
    QByteArray current = path.native();
    struct stat st {};
    if (::stat(current.constData(), &st) != 0 && errno != ENOENT)
        return {};
    // Then each link of the name itself, as the system takes it: a relative target is read
    // from the real folder that holds the link, so ".." climbs from there (QFileInfo's
    // symLinkTarget() removes ".." on the text, which differs wherever that folder was
    // reached through a link).
    for (int links = 0;; ++links) {
        const bool named = ::lstat(current.constData(), &st) == 0;
        if (!named && errno != ENOENT)
            return {};   // a step that cannot be resolved (a name too long, no access)
        const QByteArray name = namePart(current);
        const QByteArray folder = realFolder(folderPart(current));
        if (!named || !S_ISLNK(st.st_mode)) {
            // The end, existing or not: its name in the real folder holding it.
            if (name.isEmpty() || name == "." || name == "..")
                return links == 0 ? path : SystemPath();   // a folder, which no write replaces
            return folder.isEmpty() ? SystemPath() : SystemPath::fromNative(joined(folder, name));
        }
        struct stat dir {};
        if (links == MostLinks || folder.isEmpty() || ::stat(folder.constData(), &dir) != 0 || !mayFollow(st, dir))
            return {};
        const QByteArray target = linkText(current);
        if (target.isEmpty())
            return {};   // a link that cannot be read
        current = target.startsWith('/') ? target : joined(folder, target);
    }
#endif
}

bool occupied(const SystemPath &path)
{
    if (path.isEmpty())
        return false;
#ifdef Q_OS_WIN
    return QFileInfo::exists(path.native());
#else
    const QByteArray &native = path.native();
    struct stat st {};
    if (::stat(native.constData(), &st) == 0)
        return true;
    return errno != ENOENT && ::lstat(native.constData(), &st) == 0;
#endif
}

QString openFailure(const SystemPath &path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return QString();
#else
    if (path.isEmpty())
        return QString();
    const QByteArray &native = path.native();
    struct stat st {};
    if (::stat(native.constData(), &st) != 0)
        return errno == ENOENT ? QString() : systemMessage(errno);
    if (S_ISDIR(st.st_mode))
        return systemMessage(EISDIR);
    if (!S_ISREG(st.st_mode))
        return QString();
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return systemMessage(errno);
    ::close(fd);
    return QString();
#endif
}
} // namespace AtomicFile
