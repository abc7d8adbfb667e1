#pragma once
// Whole-file input and output. Writes are atomic: the content goes to a temporary file of
// the writer's own beside the target, is flushed to the disk and then renamed over the
// target, so a failed or interrupted write leaves the old file exactly as it was.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <limits>
#include <optional>

namespace AtomicFile {
// Writes content as the whole file; false when anything failed (old file untouched, the
// temporary file removed). A path holding anything but a regular file (a FIFO, a device, a
// folder) or a file that may not be written is not written through: false. A link is
// followed and its target replaced. A new file gets the mode a plain file creation gives;
// a replaced file keeps its permissions. After the rename the folder is synced, so the new
// name survives a power loss.
bool write(const QString &path, const QByteArray &content);
// Reads the whole file straight into one buffer of its size; nullopt when it does not exist,
// is not a regular file (checked before opening: a FIFO would block in open()), is larger
// than maxSize, cannot be read, or changed its size during the read (another program
// shortening or extending it), so such a file reads as an unreadable one. beforeRead, when
// given, runs between taking the size and reading, with the path (a seam for tests).
std::optional<QByteArray> read(const QString &path, qint64 maxSize = std::numeric_limits<qint64>::max(),
                               const std::function<void(const QString &)> &beforeRead = nullptr);
// The text callers show when a write failed: "Could not write file:" + line end + path.
QString writeFailedText(const QString &path);

// The writer's temporary files are named: the target's file name, TemporaryMark, then the
// writing process's id and a count, both as small base-36 digits joined by "-"
// ("vostkd.dat~kdsave.1f3k-2"). No other program writes that mark, so a file carrying it is
// what an interrupted write left.
inline constexpr char TemporaryMark[] = "~kdsave.";
// The regular files an interrupted write of path may have left beside it.
QStringList leftoversOf(const QString &path);
// Every regular file carrying the mark in folder, whatever file it was written for; none
// for an empty folder path.
QStringList leftoversIn(const QString &folder);
}
