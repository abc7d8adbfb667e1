#include "core/AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <atomic>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <io.h>
#include <windows.h>
#else
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace AtomicFile {
namespace {
// "<target's name>~kdsave.<process id>-<count>", the two numbers in base 36.
const QRegularExpression &markedName()
{
    static const QRegularExpression re(QRegularExpression::anchoredPattern(
        QStringLiteral("(.+)") + QRegularExpression::escape(QLatin1String(TemporaryMark)) + QStringLiteral("[0-9a-z]+-[0-9a-z]+")));
    return re;
}

// The file a write of path replaces: links are followed to their final target, so the
// link stays a link (a link that does not end within 128 steps is replaced itself).
QString finalPath(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymbolicLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymbolicLink() ? path : info.filePath();
}

// Creates a temporary file of the writer's own beside target, open for writing, unbuffered
// so a short write is seen at once. Created exclusively: an existing name (another
// process's write, a leftover, a planted link) is never opened, the next count is tried.
bool createTemporary(const QString &target, QFile &file)
{
    static std::atomic<quint32> count{0};
    const QString stem = target + QLatin1String(TemporaryMark) + QString::number(QCoreApplication::applicationPid(), 36)
                         + QLatin1Char('-');
    for (int attempt = 0; attempt < 100; ++attempt) {
        file.setFileName(stem + QString::number(++count, 36));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return true;
        if (!QFileInfo::exists(file.fileName()) && !QFileInfo(file.fileName()).isSymLink())
            return false;   // not a name clash: the folder is not writable, or the disk is full
    }
    return false;
}

// Everything written to file is on the disk, not only in the system's cache.
bool syncFile(QFile &file)
{
#ifdef Q_OS_WIN
    const intptr_t handle = _get_osfhandle(file.handle());
    return handle != -1 && ::FlushFileBuffers(reinterpret_cast<HANDLE>(handle));
#else
    const int fd = file.handle();
#ifdef F_FULLFSYNC
    // fsync alone leaves the data in the drive's cache on Apple systems.
    if (::fcntl(fd, F_FULLFSYNC) == 0)
        return true;
#endif
    return ::fsync(fd) == 0;
#endif
}

// Puts from in to's place in one step, replacing what is there. QFile::rename does not
// replace an existing file, so the platform's own renaming is used.
bool replaceWith(const QString &from, const QString &to)
{
#ifdef Q_OS_WIN
    return ::MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(from).utf16()),
                         reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(to).utf16()),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
           != 0;
#else
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#endif
}

void syncFolderOf(const QString &path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path);   // MOVEFILE_WRITE_THROUGH returns once the rename is on the disk
#else
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
#endif
}

// The marked regular files in folder; only those written for the file named forName when
// it is given.
QStringList marked(const QString &folder, const QString &forName)
{
    QStringList out;
    if (folder.isEmpty())
        return out;
    const QString filter = QLatin1Char('*') + QLatin1String(TemporaryMark) + QLatin1Char('*');
    for (const QFileInfo &fi : QDir(folder).entryInfoList({filter}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
        const QRegularExpressionMatch m = markedName().match(fi.fileName());
        if (fi.isFile() && !fi.isSymLink() && m.hasMatch() && (forName.isEmpty() || m.captured(1) == forName))
            out << fi.absoluteFilePath();
    }
    return out;
}
} // namespace

bool write(const QString &path, const QByteArray &content)
{
    if (path.isEmpty())
        return false;
    const QString target = finalPath(path);
    const QFileInfo existing(target);
    if (existing.exists() && (!existing.isFile() || !existing.isWritable()))
        return false;
    QFile temporary;
    if (!createTemporary(target, temporary))
        return false;
    bool ok = (!existing.exists() || temporary.setPermissions(existing.permissions()))
              && temporary.write(content) == content.size() && syncFile(temporary);
    temporary.close();
    ok = ok && temporary.error() == QFileDevice::NoError && replaceWith(temporary.fileName(), target);
    if (!ok) {
        QFile::remove(temporary.fileName());
        return false;
    }
    syncFolderOf(target);
    return true;
}

std::optional<QByteArray> read(const QString &path, qint64 maxSize, const std::function<void(const QString &)> &beforeRead)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    const qint64 size = file.size();
    if (size < 0 || size > maxSize)
        return std::nullopt;
    if (beforeRead)
        beforeRead(path);
    // One buffer of the size taken after opening, read into directly: no second copy.
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 got = 0; got < size;) {
        const qint64 n = file.read(bytes.data() + got, size - got);
        if (n <= 0)
            return std::nullopt;   // shortened since its size was taken, or unreadable
        got += n;
    }
    char more = 0;
    if (file.read(&more, 1) != 0)
        return std::nullopt;   // longer than when its size was taken
    return bytes;
}

QString writeFailedText(const QString &path)
{
    return QStringLiteral("Could not write file:\n") + path;
}

QStringList leftoversOf(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo target(path);
    return marked(target.absolutePath(), target.fileName());
}

QStringList leftoversIn(const QString &folder) { return marked(folder, QString()); }

} // namespace AtomicFile
