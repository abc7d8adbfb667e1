/*
 * Works out where preferences, editor data, resources and documents live, each overridable by an
 * environment variable. Folder paths end with "/" so callers can append a file name.
 */
#include "core/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString withSlash(QString p)
{
    // An empty path stays empty, so a failed lookup is not turned into the root "/".
    if (!p.isEmpty() && !p.endsWith(QLatin1Char('/')))
        p += QLatin1Char('/');
    return p;
}
}

namespace NewRejModule {
QString app_Pref_Path()
{
    const QByteArray env = qgetenv("KD_PREFS_DIR");
    if (!env.isEmpty())
        return withSlash(QDir(QString::fromLocal8Bit(env)).absolutePath());
    return withSlash(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

QString FILE_SEP() { return QStringLiteral("/"); }

// Unlike Path_Pref_Folder, this neither checks nor creates the folder.
QString PREFER_FOLDER() { return app_Pref_Path() + KD_Paths::ProgramFolderName + FILE_SEP(); }
} // namespace NewRejModule

namespace Additions_Module {
QString Path_Pref_Folder()
{
    const QString base = NewRejModule::app_Pref_Path();
    if (base.isEmpty())
        return QString();
    const QString folder = base + KD_Paths::ProgramFolderName;
    QFileInfo info(folder);
    if (!info.exists()) {
        // mkpath also creates any missing parent folders; if it fails the result is empty, as it
        // is for a missing base.
        if (!QDir().mkpath(folder))
            return QString();
    } else if (!info.isDir()) {
        // A file stands where the folder belongs: nothing can be kept there.
        return QString();
    }
    return folder + QLatin1Char('/');
}

QString Path_EditorData()
{
    const QString folder = Path_Pref_Folder();
    // Empty when the preferences folder cannot be had, so nothing is written beside an empty path.
    return folder.isEmpty() ? QString() : folder + QStringLiteral("vostkd.dat");
}
} // namespace Additions_Module

namespace KD_Paths {
QString resourcesFolder()
{
    const QByteArray env = qgetenv("KD_RESOURCES_DIR");
    if (!env.isEmpty())
        return withSlash(QDir(QString::fromLocal8Bit(env)).absolutePath());
    // applicationDirPath needs an application object to exist.
    if (!QCoreApplication::instance())
        return QString();
    QDir dir(QCoreApplication::applicationDirPath());
    // The Resources folder that is a sibling of the executable's folder, for example
    // Contents/MacOS beside Contents/Resources.
    if (!dir.cdUp() || !dir.cd(QStringLiteral("Resources")))
        return QString();
    return withSlash(dir.absolutePath());
}

QString documentsFolder()
{
    const QByteArray env = qgetenv("KD_DOCUMENTS_DIR");
    if (!env.isEmpty())
        return withSlash(QDir(QString::fromLocal8Bit(env)).absolutePath());
    return withSlash(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}
} // namespace KD_Paths
