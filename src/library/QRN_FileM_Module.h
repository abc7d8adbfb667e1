#pragma once
// The one place through which bank and library files are chosen, and the whole-file and
// name helpers the file code shares. A caller names a file dialog kind; the kind gives
// the file type (filter, title, default extension) and the writer or reader that runs
// once the user has chosen a file.

#include <QByteArray>
#include <QString>
#include <cstdint>

struct KD_FileType;

namespace QRN_FileM_Module {
// Kept between calls; every dialog call overwrites them.
extern QString FILEMANDialogTitle;
extern QString FILEMANDefaultExt;
extern QString FILEMANFileName;
extern QByteArray FILEMANData;

// The line ending of the exports, the viewer and multi-line messages: the platform's own.
const QByteArray &EOL();
QString EOLText();

// The file type of a dialog kind, or nullptr for a kind outside the table.
const KD_FileType *fileTypeOfKind(int kind);

// Save dialog of the kind, then its writer. True only when a file was chosen and the
// writer completed; a failed write shows "Could not write file:" and the path.
bool Save_File_As(int kind, const QString &suggestedName);
// Open dialog of the kind, then its reader when the file holds at least 10 bytes. Always false.
bool Load_File_As(int kind, const QString &suggestedName);
// direction 1 open, 2 save; true when the user chose a file.
bool Set_FileDial(int kind, int direction, const QString &suggestedName);
bool Show_MeOpen(int direction, const KD_FileType &type, const QString &suggestedName);
// Appends the first 4 bytes of defaultExt unless the path already ends in it (any case).
QString withDefaultExtension(const QString &path, const QString &defaultExt);

// The whole file as bytes; empty when it is missing, empty, not a regular file or unreadable.
QByteArray Load_File(const QString &path);
// Replaces the file whole and atomically; false when the write failed (old file untouched).
bool Save_File(const QString &path, const QByteArray &bytes);

// The text padded with spaces or cut to n bytes.
QByteArray NameStr(const QByteArray &text, std::int64_t n);
// A 13-byte preset name: NameStr(text, 13) with every byte outside the name alphabet
// replaced by a space.
QByteArray VerifyName(const QByteArray &text);

void reset();
}
