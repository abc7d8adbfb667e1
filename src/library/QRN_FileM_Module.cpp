/*
 * Routes every bank and library file command through shared state. Set_FileDial fills the dialog
 * title, default extension and chosen file name in the FILEMAN globals from a dialog kind. It
 * shows the dialog through Show_MeOpen and, when opening, reads the chosen file into FILEMANData.
 * Save_File_As and Load_File_As call Set_FileDial first, then dispatch on the kind to a writer or
 * reader that works from FILEMANFileName. The globals are therefore only meaningful right after a
 * dialog call.
 */
#include "library/QRN_FileM_Module.h"

#include "library/FileH.h"
#include "core/AtomicFile.h"
#include "core/Dialogs.h"
#include "core/FileTypes.h"
#include "library/LibraryFiles.h"

namespace QRN_FileM_Module {
QString FILEMANDialogTitle;
QString FILEMANDefaultExt;
QString FILEMANFileName;
QByteArray FILEMANData;

const QByteArray &EOL()
{
#ifdef Q_OS_WIN
    // Built once on first call and returned by reference, so callers may keep the reference.
    static const QByteArray eol("\r\n");
#else
    static const QByteArray eol("\n");
#endif
    return eol;
}

QString EOLText() { return QString::fromLatin1(EOL()); }

const KD_FileType *fileTypeOfKind(FileDialogKind kind)
{
    using enum FileDialogKind;
    switch (kind) {
    case PresetOpen:
    case PresetSave:
        return &KD_FileTypes::AplicationVostSkd();
    case LibraryOpen:
    case LibrarySave:
    case TopOffspringSave:
        return &KD_FileTypes::ApplicationVostkdl();
    case BankOpen:
    case BankSave:
    case MirraneBankSave:
    case MirraneBankOpen:
        return &KD_FileTypes::ApplicationVostvkd();
    case SysexOpen:
        return &KD_FileTypes::ApplicationVostSyx();
    }
    // Reached only for a value that is not one of the enumerators, such as a number cast to the
    // enum.
    return nullptr;
}

QString withDefaultExtension(const QString &path, const QString &defaultExt)
{
    // "bank.VKD" with ".vkd" is kept as it is, "bank" becomes "bank.vkd" and "bank.txt" becomes
    // "bank.txt.vkd".
    if (path.endsWith(defaultExt, Qt::CaseInsensitive))
        return path;
    return path + defaultExt;
}

bool Show_MeOpen(int direction, const KD_FileType &type, const QString &suggestedName)
{
    if (direction != 1 && direction != 2)
        return false;
    // The suggestion passes through FileH::checkFileName before the dialog sees it.
    const QString suggested = FileH::checkFileName(suggestedName);
    const QString chosen = direction == 2
                               ? Dialogs::current().saveFile(FILEMANDialogTitle, type.filter(), suggested)
                               : Dialogs::current().openFile(FILEMANDialogTitle, type.filter(), suggested);
    if (chosen.isEmpty())
        return false;
    // The chosen name gets the default extension that Set_FileDial stored, so Set_FileDial must
    // run before this.
    FILEMANFileName = withDefaultExtension(chosen, FILEMANDefaultExt);
    return true;
}

bool Set_FileDial(FileDialogKind kind, int direction, const QString &suggestedName)
{
    const KD_FileType *type = fileTypeOfKind(kind);
    if (!type)
        return false;
    // Stored before the dialog because Show_MeOpen reads it to complete the chosen name.
    FILEMANDefaultExt = QLatin1Char('.') + type->bareExtension();
    FILEMANFileName = suggestedName;
    if (direction == 2) {
        FILEMANDialogTitle = QStringLiteral("Save ") + type->Name + QStringLiteral(" As");
        return Show_MeOpen(2, *type, suggestedName);
    }
    if (direction == 1) {
        FILEMANDialogTitle = QStringLiteral("Load ") + type->Name;
        // Cleared before the dialog, so a cancelled open leaves no bytes from an earlier file. The
        // open dialog is given no suggested name.
        FILEMANData.clear();
        if (!Show_MeOpen(1, *type, QString()))
            return false;
        // Every kind is read with the same size cap. A missing, oversized or unreadable file gives
        // empty data, yet the function still reports true.
        FILEMANData = Load_File(FILEMANFileName, ZZZZA::MaxPresetFileSize);
        return true;
    }
    return false;
}

bool Save_File_As(FileDialogKind kind, const QString &suggestedName)
{
    if (!Set_FileDial(kind, 2, suggestedName))
        return false;
    bool written = false;
    // Kinds with no writer (preset save, for instance) return false after the dialog has run, and
    // show no message.
    switch (kind) {
    case FileDialogKind::LibrarySave:
        written = ZZZZA::Save_VostLib(FILEMANFileName);
        break;
    case FileDialogKind::BankSave:
        written = ZZZZA::Save_Vost(FILEMANFileName);
        break;
    case FileDialogKind::TopOffspringSave:
        written = ZZZZA::Save_VostTop(FILEMANFileName);
        break;
    case FileDialogKind::MirraneBankSave:
        written = ZZZZA::Save_MR_Vost(FILEMANFileName);
        break;
    default:
        return false;
    }
    if (!written)
        Dialogs::current().messageBox(QStringLiteral("Could not write file:") + EOLText() + FILEMANFileName);
    return written;
}

bool Load_File_As(FileDialogKind kind, const QString &suggestedName)
{
    if (!Set_FileDial(kind, 1, suggestedName))
        return false;
    // Files under 10 bytes, including the empty result of a failed read, never reach a reader.
    if (FILEMANData.size() < 10)
        return false;
    switch (kind) {
    case FileDialogKind::LibraryOpen:
        ZZZZA::Load_VostLib_File(FILEMANFileName);
        break;
    case FileDialogKind::BankOpen:
    case FileDialogKind::MirraneBankOpen:
        ZZZZA::Load_Vost_File(FILEMANFileName);
        break;
    default:
        break;
    }
    return false;
}

QByteArray Load_File(const QString &path, qint64 maxSize)
{
    // The reader opens regular files only: a FIFO or a device could block for ever.
    return AtomicFile::read(path, maxSize).value_or(QByteArray());
}

bool Save_File(const QString &path, const QByteArray &bytes) { return AtomicFile::write(path, bytes); }

void reset()
{
    // Empties all four shared values so a test starts with no title, extension, name or data.
    FILEMANDialogTitle.clear();
    FILEMANDefaultExt.clear();
    FILEMANFileName.clear();
    FILEMANData.clear();
}
} // namespace QRN_FileM_Module
