// Writes the library-file fuzzer's seed corpus: valid bank, library and working-bank files
// made by our own code, and a few of their damaged forms.

#include "../CorruptionChecks.h"
#include "core/GlobalState.h"

#include <QDir>
#include <QFile>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s corpus-folder\n", argv[0]);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    QList<QByteArray> seeds = {corruption::validBankFile(), corruption::validLibraryFile(),
                               corruption::validWorkingBank()};
    for (std::uint32_t k = 0; k < 10; ++k)
        seeds << corruption::mutate(seeds[k % 3], k, 7919 * k + 13, 104729 * k + 5);
    int n = 0;
    for (const QByteArray &seed : seeds) {
        QFile f(dir + QStringLiteral("/seed-%1").arg(n++, 3, 10, QLatin1Char('0')));
        if (!f.open(QIODevice::WriteOnly) || f.write(seed) != seed.size())
            return 1;
    }
    resetAllGlobalState();
    return 0;
}
