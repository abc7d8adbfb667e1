#include "core/DamagedFile.h"

#include "core/AtomicFile.h"

#include <QFile>
#include <QFileInfo>

namespace KD_DataFiles {
QString keepDamagedCopy(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return QString();
    const QString copy = path + QStringLiteral(".damaged");
    if (auto bytes = AtomicFile::read(path)) {
        if (AtomicFile::write(copy, *bytes))
            return copy;
        return QString();
    }
    // Unreadable through a plain read: let the file system try a copy of its own.
    QFile::remove(copy);
    return QFile::copy(path, copy) ? copy : QString();
}
} // namespace KD_DataFiles
