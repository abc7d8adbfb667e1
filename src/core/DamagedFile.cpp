#include "core/DamagedFile.h"

#include "core/AtomicFile.h"
#include "core/Paths.h"
#include "core/Settings.h"

#include <QFile>
#include <QFileInfo>
#include <optional>

namespace KD_DataFiles {
namespace {
// path + ".damaged", or, when an earlier damaged copy with other content is there, the
// first free ".damaged.2", ".damaged.3", …, so no earlier copy is lost.
QString copyPathFor(const QString &path, const std::optional<QByteArray> &bytes)
{
    const QString base = path + QStringLiteral(".damaged");
    for (int n = 1; n <= 99; ++n) {
        const QString candidate = n == 1 ? base : base + QLatin1Char('.') + QString::number(n);
        if (!QFileInfo::exists(candidate))
            return candidate;
        if (bytes && AtomicFile::read(candidate) == bytes)
            return candidate;   // this very copy was kept before
    }
    return QString();
}
} // namespace

QString keepDamagedCopy(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return QString();
    const std::optional<QByteArray> bytes = AtomicFile::read(path);
    const QString copy = copyPathFor(path, bytes);
    if (copy.isEmpty())
        return QString();
    if (bytes)
        return AtomicFile::write(copy, *bytes) ? copy : QString();
    // Unreadable through a plain read: let the file system try a copy of its own.
    return QFile::copy(path, copy) ? copy : QString();
}

int removeInterruptedWrites()
{
    // The program's folder is its own: every marked file in it goes, whatever it was written
    // for (the working bank, the collection file, a damaged file's copy). The settings files
    // lie in the shared Preferences folder, where only their own temporary files are taken.
    QStringList found = AtomicFile::leftoversIn(Additions_Module::Path_Pref_Folder());
    for (int channel : {Additions_Module::MainSettingsChannel, Additions_Module::MidiSettingsChannel})
        found += AtomicFile::leftoversOf(Additions_Module::settingsFilePath(channel));
    int removed = 0;
    for (const QString &f : found)
        removed += QFile::remove(f) ? 1 : 0;
    return removed;
}
} // namespace KD_DataFiles
