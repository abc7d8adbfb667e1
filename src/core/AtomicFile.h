#pragma once
// Whole-file input and output. Writes are atomic: a temporary file is written and then
// renamed over the target, so a failed write leaves the old file exactly as it was.

#include <QByteArray>
#include <QString>
#include <optional>

namespace AtomicFile {
// Writes content as the whole file; false when anything failed (old file untouched).
bool write(const QString &path, const QByteArray &content);
// Reads the whole file; nullopt when it does not exist or cannot be read.
std::optional<QByteArray> read(const QString &path);
// The text callers show when a write failed: "Could not write file:" + line end + path.
QString writeFailedText(const QString &path);
}
