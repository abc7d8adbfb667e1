#pragma once
// Whole-file input and output. Writes are atomic: a temporary file is written and then
// renamed over the target, so a failed write leaves the old file exactly as it was.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace AtomicFile {
// Writes content as the whole file; false when anything failed (old file untouched). A
// path holding anything but a regular file (a FIFO, a device, a folder) is not written
// through: false. After the rename the folder is synced, so the new name survives a
// power loss.
bool write(const QString &path, const QByteArray &content);
// Reads the whole file; nullopt when it does not exist, is not a regular file (checked
// before opening: a FIFO would block in open()) or cannot be read.
std::optional<QByteArray> read(const QString &path);
// The text callers show when a write failed: "Could not write file:" + line end + path.
QString writeFailedText(const QString &path);

// The temporary files an interrupted write may leave beside path: regular files named
// path's file name + "." + six letters of both cases (the writer's random suffix; a suffix
// in one case, like ".backup", may be a user's own file and is never listed).
QStringList leftoversOf(const QString &path);
// Removes them; returns how many were removed.
int removeLeftovers(const QString &path);
}
