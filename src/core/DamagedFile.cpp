#include "core/DamagedFile.h"

#include <QFileInfo>
#include <optional>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace KD_DataFiles {
namespace {
using AtomicFile::SystemPath;

// What stands at a name itself (a link is not followed): whether anything does, a link, a
// regular file, its size, and which file it is.
struct Found {
    bool exists = false;
    bool link = false;
    bool file = false;
    qint64 size = 0;
#ifdef Q_OS_WIN
    QString canonical;
#else
    dev_t device = 0;
    ino_t inode = 0;
#endif
};

Found foundAt(const SystemPath &path)
{
    Found f;
#ifdef Q_OS_WIN
    const QFileInfo info(path.native());
    f.link = info.isSymLink();
    f.exists = f.link || info.exists();
    f.file = !f.link && info.isFile();
    f.size = info.size();
    f.canonical = info.canonicalFilePath();
#else
    struct stat st {};
    if (::lstat(path.native().constData(), &st) != 0)
        return f;
    f.exists = true;
    f.link = S_ISLNK(st.st_mode);
    f.file = S_ISREG(st.st_mode);
    f.size = st.st_size;
    f.device = st.st_dev;
    f.inode = st.st_ino;
#endif
    return f;
}

// Two names of one file.
bool sameFile(const Found &a, const Found &b)
{
#ifdef Q_OS_WIN
    return !a.canonical.isEmpty() && a.canonical == b.canonical;
#else
    return a.exists && b.exists && a.device == b.device && a.inode == b.inode;
#endif
}


// The names of copies of a file at a final path (one finalPath gave), in the order they are
// tried.
QList<SystemPath> copiesOf(const SystemPath &file)
{
    const SystemPath::Native base = file.native() + SystemPath(QStringLiteral(".damaged")).native();
    QList<SystemPath> out{SystemPath::fromNative(base)};
    for (int n = 2; n <= 99; ++n)
        out << SystemPath::fromNative(base + SystemPath(QLatin1Char('.') + QString::number(n)).native());
    return out;
}
} // namespace

QList<SystemPath> copyPaths(const SystemPath &path)
{
    const SystemPath leadsTo = AtomicFile::finalPath(path);
    return leadsTo.isEmpty() ? QList<SystemPath>() : copiesOf(leadsTo);
}

UnreadFile keepUnread(const QString &path, qint64 maxSize, const QString &subject, const QString &damaged,
                      const QString &fresh, const QString &eol)
{
    const QString unopened = AtomicFile::openFailure(path);
    if (!unopened.isEmpty())
        return {subject + QStringLiteral(" could not be opened: ") + unopened + QLatin1Char('.') + eol + fresh
                    + QStringLiteral("; the file is left as it is and will not be written over:") + eol + path,
                true};
    const QString copy = keepDamagedCopy(path, maxSize);
    if (!copy.isEmpty())
        return {damaged + eol + QStringLiteral("The damaged file was kept as:") + eol + copy, false};
    return {damaged + eol + QStringLiteral("No copy of the damaged file could be kept, so it will not be overwritten:") + eol + path,
            true};
}

QString keepDamagedCopy(const SystemPath &linkOrFile, qint64 maxSize)
{
    // The data, never a link to it: a link's second name would lead to whatever the next
    // save puts in the link's target.
    const SystemPath path = AtomicFile::finalPath(linkOrFile);
    const Found file = foundAt(path);
    if (path.isEmpty() || !file.file)
        return QString();
    const std::optional<QByteArray> bytes = AtomicFile::read(path, maxSize);
    if (!bytes) {
        // Too large or unreadable: kept under the first free name, never read or copied.
        for (const SystemPath &candidate : copiesOf(path)) {
            const Found existing = foundAt(candidate);
            if (existing.link)
                continue;   // never taken for the kept name: it may lead to the file itself
            if (existing.file && sameFile(file, existing))
                return candidate.shown();   // this very file was kept before
            if (AtomicFile::keepUnder(path, candidate))
                return candidate.shown();
            if (!existing.exists)
                return QString();   // not a name clash: the file system refused
        }
        return QString();
    }
    for (const SystemPath &candidate : copiesOf(path)) {
        const Found existing = foundAt(candidate);
        if (existing.link)
            continue;   // never taken for the copy, nor written through: it may lead to the file itself
        if (!existing.exists)
            return AtomicFile::writeLike(candidate, *bytes, path) ? candidate.shown() : QString();
        if (existing.file && existing.size == bytes->size() && AtomicFile::read(candidate, bytes->size()) == bytes)
            return candidate.shown();   // this very copy was kept before
    }
    return QString();
}
} // namespace KD_DataFiles
