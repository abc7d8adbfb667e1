#include "core/AtomicFile.h"

#include <QFile>
#include <QSaveFile>

namespace AtomicFile {
bool write(const QString &path, const QByteArray &content)
{
    if (path.isEmpty())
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
    return f.commit();
}

std::optional<QByteArray> read(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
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
} // namespace AtomicFile
