#pragma once
// What the file-loader fuzz targets share: a Preferences and a Resources folder (holding a
// default preset) for the whole run, in memory where the system offers a memory file
// system, so the loaders' writes (the damaged copy) cost no disk syncs; and one input's run
// of the checks, aborting on a broken property or an escaping exception.

#include "library/LibraryFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <cstdint>
#include <functional>

namespace fuzzTarget {
// The Preferences folder (with a trailing '/'); the environment points at both folders.
inline QString setUpFolders(const char *name)
{
    const QString shm = QStringLiteral("/dev/shm");
    const QString base = QFileInfo(shm).isDir() && QFileInfo(shm).isWritable() ? shm : QDir::tempPath();
    const QString pattern = base + QStringLiteral("/kd-%1-fuzz-XXXXXX").arg(QLatin1String(name));
    static QTemporaryDir prefs(pattern), resources(pattern);
    qputenv("KD_PREFS_DIR", prefs.path().toLocal8Bit());
    qputenv("KD_RESOURCES_DIR", resources.path().toLocal8Bit());
    QFile cv(resources.path() + QStringLiteral("/vostkdCV.dat"));
    if (cv.open(QIODevice::WriteOnly))
        cv.write(fixtures::defaultImage() + QByteArray(16900 - 169, '\0'));
    return prefs.path() + QLatin1Char('/');
}

// Runs the checks of one input; aborts (so the fuzzer keeps the input) when one fails.
inline void runChecks(const std::function<QStringList()> &checks)
{
    try {
        const QStringList broken = checks();
        if (!broken.isEmpty()) {
            std::fprintf(stderr, "check failed: %s\n", qPrintable(broken.join(QStringLiteral("; "))));
            std::abort();
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "exception escaped a loader: %s\n", e.what());
        std::abort();
    }
}
} // namespace fuzzTarget
