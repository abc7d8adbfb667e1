#pragma once
// Files, links and folder listings named by their bytes, which need not be UTF-8 (a Latin-1
// name from an older disk): QFile cannot open such a name and QDir passes over it.

#include <QByteArray>
#include <QByteArrayList>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

// Makes a link at at holding text; false when the system refused.
inline bool makeLink(const QByteArray &text, const QByteArray &at)
{
    return ::symlink(text.constData(), at.constData()) == 0;
}

inline bool makeLink(const QByteArray &text, const QString &at) { return makeLink(text, QFile::encodeName(at)); }

// Writes a new file at path holding content; false when it was there already or could not
// be written whole.
inline bool writeBytes(const QByteArray &path, const QByteArray &content)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    const bool written = fd >= 0 && ::write(fd, content.constData(), size_t(content.size())) == content.size();
    if (fd >= 0)
        ::close(fd);
    return written;
}

// The whole file at path, or "(none)" when it cannot be opened.
inline QByteArray readBytes(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return "(none)";
    QByteArray out;
    char buffer[256];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        out.append(buffer, n);
    ::close(fd);
    return out;
}

// The names in folder as the system gives them, sorted by their bytes, without "." and "..".
inline QByteArrayList rawNames(const QByteArray &folder)
{
    QByteArrayList out;
    if (DIR *dir = ::opendir(folder.constData())) {
        while (const dirent *entry = ::readdir(dir))
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                out << QByteArray(entry->d_name);
        ::closedir(dir);
    }
    std::sort(out.begin(), out.end());
    return out;
}
