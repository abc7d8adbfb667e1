#include "core/DamagedFile.h"

#include "core/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <optional>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace KD_DataFiles {
namespace {
// Two names of one file.
bool sameFile(const QFileInfo &a, const QFileInfo &b)
{
#ifdef Q_OS_WIN
    return a.canonicalFilePath() == b.canonicalFilePath();
#else
    struct stat sa {}, sb {};
    return ::stat(QFile::encodeName(a.filePath()).constData(), &sa) == 0
           && ::stat(QFile::encodeName(b.filePath()).constData(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
#endif
}
} // namespace

QStringList copyPaths(const QString &path)
{
    const QString leadsTo = AtomicFile::finalPath(path);
    if (leadsTo.isEmpty())
        return {};
    const QString base = leadsTo + QStringLiteral(".damaged");
    QStringList out{base};
    for (int n = 2; n <= 99; ++n)
        out << base + QLatin1Char('.') + QString::number(n);
    return out;
}

QString keepDamagedCopy(const QString &linkOrFile, qint64 maxSize)
{
    // The data, never a link to it: a link's second name would lead to whatever the next
    // save puts in the link's target.
    const QString path = AtomicFile::finalPath(linkOrFile);
    if (path.isEmpty() || !QFileInfo(path).isFile() || QFileInfo(path).isSymLink())
        return QString();
    const std::optional<QByteArray> bytes = AtomicFile::read(path, maxSize);
    if (!bytes) {
        // Too large or unreadable: kept under the first free name, never read or copied.
        const QFileInfo file(path);
        for (const QString &candidate : copyPaths(path)) {
            const QFileInfo existing(candidate);
            if (existing.isSymLink())
                continue;   // never taken for the kept name: it may lead to the file itself
            if (existing.isFile() && sameFile(file, existing))
                return candidate;   // this very file was kept before
            if (AtomicFile::keepUnder(path, candidate))
                return candidate;
            if (!existing.exists())
                return QString();   // not a name clash: the file system refused
        }
        return QString();
    }
    for (const QString &candidate : copyPaths(path)) {
        const QFileInfo existing(candidate);
        if (existing.isSymLink())
            continue;   // never taken for the copy, nor written through: it may lead to the file itself
        if (!existing.exists())
            return AtomicFile::writeLike(candidate, *bytes, path) ? candidate : QString();
        if (existing.isFile() && existing.size() == bytes->size() && AtomicFile::read(candidate, bytes->size()) == bytes)
            return candidate;   // this very copy was kept before
    }
    return QString();
}
} // namespace KD_DataFiles
