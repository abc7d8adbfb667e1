#pragma once
// The one place through which bank and library files are chosen, and the whole-file and
// name helpers the file code shares. A caller names a file dialog kind; the kind gives
// the file type (filter, title, default extension) and the writer or reader that runs
// once the user has chosen a file.

#include "protocol/PresetName.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

struct KD_FileType;

namespace QRN_FileM_Module {
// The file dialog kinds, by the numbers the file commands have always used. Save_File_As
// writes with the kind's writer, Load_File_As reads with its reader; a kind with neither
// shows its dialog and does nothing more.
enum class FileDialogKind : int {
    PresetOpen = 1,          // preset file (.skd); no reader
    PresetSave = 2,          // preset file (.skd); no writer
    LibraryOpen = 5,         // library file (.kdl): Load_VostLib_File
    LibrarySave = 6,         // library file: Save_VostLib
    BankOpen = 13,           // bank file (.vkd) into the user bank: Load_Vost_File
    BankSave = 14,           // bank file of the user bank: Save_Vost
    SysexOpen = 15,          // raw SysEx file (.syx); no reader
    TopOffspringSave = 16,   // library file of the genetics top offspring: Save_VostTop
    MirraneBankSave = 114,   // bank file of the Mirrane bank shown: Save_MR_Vost
    MirraneBankOpen = 115,   // bank file into the user bank: Load_Vost_File
};

// Kept between calls; every dialog call overwrites them.
extern QString FILEMANDialogTitle;
extern QString FILEMANDefaultExt;
extern QString FILEMANFileName;
extern QByteArray FILEMANData;

// The line ending of the exports, the viewer and multi-line messages: the platform's own.
const QByteArray &EOL();
QString EOLText();

// The file type of a dialog kind, or nullptr for a kind outside the table.
const KD_FileType *fileTypeOfKind(FileDialogKind kind);

// Save dialog of the kind, then its writer. True only when a file was chosen and the
// writer completed; a failed write shows "Could not write file:" and the path.
bool Save_File_As(FileDialogKind kind, const QString &suggestedName);
// Open dialog of the kind, then its reader when the file holds at least 10 bytes. Always false.
bool Load_File_As(FileDialogKind kind, const QString &suggestedName);
// direction 1 open, 2 save; true when the user chose a file.
bool Set_FileDial(FileDialogKind kind, int direction, const QString &suggestedName);
bool Show_MeOpen(int direction, const KD_FileType &type, const QString &suggestedName);
// Appends defaultExt unless the path already ends in it (any case).
QString withDefaultExtension(const QString &path, const QString &defaultExt);

// The whole file as bytes; empty when it is missing, empty, not a regular file, larger than
// maxSize (the largest file of its kind) or unreadable.
QByteArray Load_File(const QString &path, qint64 maxSize);
// AtomicFile::write under the name the file commands use.
bool Save_File(const QString &path, const QByteArray &bytes);

void reset();
}
