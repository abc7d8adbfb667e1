// Activating the Mirrane Banks window and the Write Preset window on a 1001-bank
// collection: populate and Select_Bank on the real lists.
// Run offscreen: QT_QPA_PLATFORM=offscreen build/bench/collection_windows_bench [runs]
// Goal (Release): each activation under 100 ms.

#include "app/Subsystems.h"
#include "collections/MirrSnd.h"
#include "collections/MirraneClass.h"
#include "collections/writesnd.h"

#include "BenchKit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
using BenchKit::bank;
using BenchKit::median;
} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir prefs;
    qputenv("KD_PREFS_DIR", prefs.path().toLocal8Bit());
    QApplication app(argc, argv);
    joinModelSubsystems();
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 9;
    FileH::MrC = std::make_unique<MirraneClass>();
    MirraneClass &m = *FileH::MrC;
    for (int n = 0; n < MirraneClass::MaxBanks; ++n)
        m.add_Bank(bank(n), QByteArray("Bank ") + QByteArray::number(n));
    m.mirr_BANK = 500;
    MirrSnd *w = MirrSnd::instance();
    writesnd *ws = writesnd::instance();
    std::vector<double> mirr, write;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        w->Event_Activate();
        mirr.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        ws->Event_Activate();
        write.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("banks %d, runs %d\n", m.uCount + 1, runs);
    std::printf("Mirrane Banks activation: median %.2f ms (goal < 100)\n", median(mirr));
    std::printf("Write Preset activation:  median %.2f ms (goal < 100)\n", median(write));
    delete ws;
    delete w;
    return 0;
}
