#pragma once
// The file services of the bank collections: open and save dialogs that return the chosen
// path, the whole-file reader, and the save-as that asks for a file and writes bytes to it.
// The name cleaner FileH::checkFileName is the library's (library/FileH.h).

#include "library/FileH.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace FileH {
// The chosen file's path, or empty when cancelled. filter is one file type's filter.
QString Dialog_Load(const QString &title, const QString &filter, const QString &suggested);
// The chosen path with the chosen filter's extension appended unless it ends in it; empty
// when cancelled. filter is one file type's filter or several joined.
QString Dialog_Save(const QString &title, const QString &filter, const QString &suggested);
// The whole regular file, at most 64 MiB (AtomicFile::read); empty for anything else, and
// for a file whose size changed during the read.
QByteArray Load_Binary_File(const QString &path);
inline constexpr qint64 MaxBinaryFile = 64LL * 1024 * 1024;
// Runs, when set, between taking the file's size and reading it, with the file's path.
std::function<void(const QString &)> &beforeReadHook();
// Asks with a save dialog and writes data atomically; true when written. A failed write
// is reported to the user ("Could not write file:").
bool File_Save_As(const QByteArray &data, const QString &title, const QString &filter, const QString &suggested);
// Shows "Could not write file:" with the path.
void reportWriteFailure(const QString &path);
}
