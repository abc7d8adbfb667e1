#pragma once
// The parts of a path in the system's own bytes, for the writer's code on POSIX systems,
// where a name need not be UTF-8 and so never goes through a QString on its way.

#include <QByteArray>

namespace AtomicFile {
// What precedes a native path's last "/" ("/" for a name in the root, "." for a bare name).
inline QByteArray folderPart(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArrayLiteral(".") : slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// What follows a native path's last "/".
inline QByteArray namePart(const QByteArray &path) { return path.mid(path.lastIndexOf('/') + 1); }

// The path of name in folder.
inline QByteArray joined(const QByteArray &folder, const QByteArray &name)
{
    return (folder == "/" ? QByteArray() : folder) + '/' + name;
}
} // namespace AtomicFile
