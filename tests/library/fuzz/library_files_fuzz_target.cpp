// libFuzzer target for the bank, library and working-bank formats: each input is fed to the
// three parsers as bytes and to the three loaders as a file, and the corruption checks run
// after them.

#include "app/Subsystems.h"
#include "../CorruptionChecks.h"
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
// A Preferences folder and a Resources folder (holding a default preset) for the whole run,
// in memory where the system offers a memory file system, so the loaders' writes (the
// damaged copy) cost no disk syncs.
QString tempTemplate()
{
    const QString shm = QStringLiteral("/dev/shm");
    const QString base = QFileInfo(shm).isDir() && QFileInfo(shm).isWritable() ? shm : QDir::tempPath();
    return base + QStringLiteral("/kd-library-fuzz-XXXXXX");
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
    try {
        const QStringList broken =
            corruption::checkLoaders(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)), folder);
        if (!broken.isEmpty()) {
            std::fprintf(stderr, "check failed: %s\n", qPrintable(broken.join(QStringLiteral("; "))));
            std::abort();
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "exception escaped a loader: %s\n", e.what());
        std::abort();
    }
    return 0;
}
