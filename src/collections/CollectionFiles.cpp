#include "collections/CollectionFiles.h"

#include "core/Dialogs.h"
#include "library/QRN_FileM_Module.h"

#include <QFileInfo>

namespace FileH {
QString Dialog_Load(const QString &title, const QString &filter, const QString &suggested)
{
    return Dialogs::current().openFile(title, filter, checkFileName(suggested));
}

QString Dialog_Save(const QString &title, const QString &filter, const QString &suggested, const QString &defaultExt)
{
    const QString chosen = Dialogs::current().saveFile(title, filter, checkFileName(suggested));
    if (chosen.isEmpty())
        return {};
    return defaultExt.isEmpty() ? chosen : QRN_FileM_Module::withDefaultExtension(chosen, defaultExt);
}

QByteArray Load_Binary_File(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > MaxBinaryFile)
        return {};
    return QRN_FileM_Module::Load_File(path);
}

void reportWriteFailure(const QString &path)
{
    Dialogs::current().messageBox(QStringLiteral("Could not write file:") + QRN_FileM_Module::EOLText() + path);
}

bool File_Save_As(const QByteArray &data, const QString &title, const QString &filter, const QString &suggested,
                  const QString &defaultExt)
{
    const QString path = Dialog_Save(title, filter, suggested, defaultExt);
    if (path.isEmpty())
        return false;
    const bool ok = QRN_FileM_Module::Save_File(path, data);
    if (!ok)
        reportWriteFailure(path);
    return ok;
}
}
