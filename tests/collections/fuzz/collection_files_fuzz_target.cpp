// libFuzzer target for the bank collection file: each input is loaded from the menu and as
// the data file at start, and the collection checks run after them.

#include "app/Subsystems.h"
#include "../CollectionChecks.h"
#include "core/GlobalState.h"
#include "library/LibraryFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {
QString tempTemplate()
{
    const QString shm = QStringLiteral("/dev/shm");
    const QString base = QFileInfo(shm).isDir() && QFileInfo(shm).isWritable() ? shm : QDir::tempPath();
    return base + QStringLiteral("/kd-collection-fuzz-XXXXXX");
}

QString setUp()
{
    static QTemporaryDir prefs(tempTemplate()), resources(tempTemplate());
    qputenv("KD_PREFS_DIR", prefs.path().toLocal8Bit());
    qputenv("KD_RESOURCES_DIR", resources.path().toLocal8Bit());
    QFile cv(resources.path() + QStringLiteral("/vostkdCV.dat"));
    if (cv.open(QIODevice::WriteOnly))
        cv.write(fixtures::defaultImage() + QByteArray(16900 - 169, '\0'));
    return prefs.path() + QLatin1Char('/');
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QString folder = setUp();
    resetAllGlobalState();
    A_____A::KDModel = 1;
    try {
        const QStringList broken =
            collectionChecks::check(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)), folder);
        if (!broken.isEmpty()) {
            std::fprintf(stderr, "check failed: %s\n", qPrintable(broken.join(QStringLiteral("; "))));
            std::abort();
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "exception escaped: %s\n", e.what());
        std::abort();
    }
    return 0;
}
