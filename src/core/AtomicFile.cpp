#include "core/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace AtomicFile {
namespace {
// Something stands at path that is not a regular file (after following links).
bool occupiedByOther(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

void syncFolderOf(const QString &path)
{
#ifdef Q_OS_UNIX
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
#else
    Q_UNUSED(path);
#endif
}
// The writer's suffix mixes capitals and small letters; a suffix in one case is more
// likely a word a user chose ("vostkd.dat.backup") and is left alone.
bool mixedCase(const QString &suffix)
{
    return suffix != suffix.toLower() && suffix != suffix.toUpper();
}
} // namespace

bool write(const QString &path, const QByteArray &content)
{
    if (path.isEmpty() || occupiedByOther(path))
        return false;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // A small content sits in the write buffer until commit(), whose flush does not report a
    // short write: flush here, so a full disk cancels instead of committing a truncated file.
    if (f.write(content) != content.size() || !f.flush()) {
        f.cancelWriting();
        return false;
    }
    if (!f.commit())
        return false;
    syncFolderOf(path);
    return true;
}

std::optional<QByteArray> read(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    QFile f(path);
    // Unbuffered: readAll then reads the file's size at once into the result, without
    // passing every byte through the device's buffer.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    QByteArray all = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return all;
}

QString writeFailedText(const QString &path)
{
    return QStringLiteral("Could not write file:\n") + path;
}

QStringList leftoversOf(const QString &path)
{
    QStringList out;
    if (path.isEmpty())
        return out;
    const QFileInfo target(path);
    const QRegularExpression name(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(target.fileName()) + QStringLiteral("\\.[A-Za-z]{6}")));
    const QDir folder = target.absoluteDir();
    for (const QFileInfo &fi : folder.entryInfoList({target.fileName() + QStringLiteral(".*")},
                                                    QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks))
        if (fi.isFile() && name.match(fi.fileName()).hasMatch() && mixedCase(fi.fileName().right(6)))
            out << fi.absoluteFilePath();
    return out;
}

int removeLeftovers(const QString &path)
{
    int removed = 0;
    for (const QString &f : leftoversOf(path))
        removed += QFile::remove(f) ? 1 : 0;
    return removed;
}
} // namespace AtomicFile
