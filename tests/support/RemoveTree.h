#pragma once
// Removing a test's folder whatever names it holds. QDir passes over names that are not
// UTF-8, so QTemporaryDir and QDir::removeRecursively leave such a name, and every folder
// above it, behind; here every name goes by its bytes, as the system lists it.

#include <QDir>
#include <QFile>
#include <QString>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace removeTreeDetail {
// Removes everything in the folder open as fd (which it closes); true when all went. A link
// goes as a link: a folder is opened only when it is not one, so nothing outside is touched.
inline bool removeBelow(int fd)
{
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return false;
    }
    // The names first, then the removals: a folder that changes while it is read may list
    // a name twice or not at all.
    std::vector<std::string> names;
    while (const dirent *entry = ::readdir(dir))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    const int at = ::dirfd(dir);
    bool removed = true;
    for (const std::string &name : names) {
        if (::unlinkat(at, name.c_str(), 0) == 0 || errno == ENOENT)
            continue;
        const int sub = ::openat(at, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub < 0 || !removeBelow(sub) || ::unlinkat(at, name.c_str(), AT_REMOVEDIR) != 0)
            removed = false;
    }
    ::closedir(dir);
    return removed;
}
} // namespace removeTreeDetail

// Removes folder and all it holds; true when nothing of it is left (or there was none).
// When folder itself is a link, nothing is removed.
inline bool removeTree(const QString &folder)
{
    if (folder.isEmpty())
        return true;
    const QByteArray path = QFile::encodeName(QDir::cleanPath(folder));
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT;
    return removeTreeDetail::removeBelow(fd) && ::rmdir(path.constData()) == 0;
}
#else
inline bool removeTree(const QString &folder)
{
    return folder.isEmpty() || QDir(folder).removeRecursively();
}
#endif
