/*
 * Wraps the installed Dialogs for the open and save dialogs and AtomicFile for size-bounded reads.
 * File_Save_As chains Dialog_Save, QRN_FileM_Module::Save_File and reportWriteFailure.
 */
#include "collections/CollectionFiles.h"

#include "core/AtomicFile.h"
#include "core/Dialogs.h"
#include "library/QRN_FileM_Module.h"

namespace FileH {
QString Dialog_Load(const QString &title, const QString &filter, const QString &suggested)
{
    return Dialogs::current().openFile(title, filter, checkFileName(suggested));
}

namespace {
// ".ext" of a filter part "Name (*.ext)"; empty when it names none.
QString extensionOf(const QString &filterPart)
{
    // "Presets (*.syx)": star is 8 and close is 14, so mid(10, 4) gives ".syx".
    const qsizetype star = filterPart.lastIndexOf(QStringLiteral("(*."));
    const qsizetype close = star < 0 ? -1 : filterPart.indexOf(QLatin1Char(')'), star);
    return close < 0 ? QString() : filterPart.mid(star + 2, close - star - 2);
}
} // namespace

QString Dialog_Save(const QString &title, const QString &filter, const QString &suggested)
{
    QString chosenFilter;
    const QString chosen = Dialogs::current().saveFileWithFilter(title, filter, checkFileName(suggested), chosenFilter);
    if (chosen.isEmpty())
        return {};
    // A filter part without "(*." leaves the chosen path as typed.
    const QString ext = extensionOf(chosenFilter);
    return ext.isEmpty() ? chosen : QRN_FileM_Module::withDefaultExtension(chosen, ext);
}

std::function<void(const QString &)> &beforeReadHook()
{
    // One hook is shared by every Load_Binary_File call until it is replaced.
    static std::function<void(const QString &)> hook;
    return hook;
}

QByteArray Load_Binary_File(const QString &path)
{
    // A refused read (too large, not regular, size changed) returns the same empty array as an
    // empty file.
    return AtomicFile::read(path, MaxBinaryFile, beforeReadHook()).value_or(QByteArray());
}

void reportWriteFailure(const QString &path)
{
    Dialogs::current().messageBox(QStringLiteral("Could not write file:") + QRN_FileM_Module::EOLText() + path);
}

bool File_Save_As(const QByteArray &data, const QString &title, const QString &filter, const QString &suggested)
{
    const QString path = Dialog_Save(title, filter, suggested);
    // A cancelled dialog returns false with no message.
    if (path.isEmpty())
        return false;
    const bool ok = QRN_FileM_Module::Save_File(path, data);
    if (!ok)
        reportWriteFailure(path);
    return ok;
}
}
