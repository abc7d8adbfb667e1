// Loading and saving a 10,000-item library through a recording main-window view, with the
// items spread over the 32 categories and with all of them in the current category.
// Run: build/bench/library_bench [runs]   Goal (Release): each load and save under 200 ms,
// one library refresh per load.

#include "app/Subsystems.h"
#include "core/GlobalState.h"
#include "library/LibraryFiles.h"
#include "library/Vost_Lib_Module.h"
#include "support/RecordingMainWindowView.h"

#include "BenchKit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
using BenchKit::item;
using BenchKit::median;
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir dir;
    const QString path = dir.path() + "/bench.kdl";
    RecordingMainWindowView view;
    for (bool spread : {true, false}) {
        std::vector<double> saves, loads;
        int refreshes = 0;
        for (int r = 0; r < runs; ++r) {
            resetProgramState();   // the recording view stays
            A_____A::Cur_Cat = 5;
            for (int i = 0; i < 10000; ++i)
                Vost_Lib_Module::AddPresetToLibLg(item(i), spread ? i % 32 : 5);
            QElapsedTimer t;
            t.start();
            if (!ZZZZA::Save_VostLib(path))
                return 1;
            saves.push_back(t.nsecsElapsed() / 1e6);
            Vost_Lib_Module::resetLibrary();
            view.libraryRefreshes = 0;
            t.restart();
            if (!ZZZZA::Load_VostLib_File(path))
                return 1;
            loads.push_back(t.nsecsElapsed() / 1e6);
            refreshes = view.libraryRefreshes;
        }
        std::printf("%-26s save %7.2f ms   load %7.2f ms   library refreshes per load: %d\n",
                    spread ? "spread over 32 categories" : "all in current category", median(saves),
                    median(loads), refreshes);
    }
    return 0;
}
