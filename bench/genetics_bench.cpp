// One breeding run of 100 offspring per rule, the engine alone and the whole GenR_Click
// with the kids list filled (offscreen), and one "Change" over the user bank.
// Run: QT_QPA_PLATFORM=offscreen build/bench/genetics_bench [runs]
// Goal (Release): engine under 10 ms, whole run under 100 ms.

#include "app/Subsystems.h"
#include "core/Dialogs.h"
#include "core/GlobalState.h"
#include "genetics/Breeding.h"
#include "genetics/Gene.h"
#include "params/ParamTables.h"
#include "protocol/PresetState.h"
#include "support/SimSynth.h"

#include "BenchKit.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
using BenchKit::median;
// Runs f once and gives the wall time in milliseconds, e.g. 2,500,000 ns gives 2.5.
template <class F>
double timeMs(F &&f)
{
    QElapsedTimer t;
    t.start();
    f();
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The first argument gives the run count, at least 1 (a non-number gives 0 and becomes 1), 21
    // by default; with an odd count, median's v[size/2] is the exact middle (index 10 of 21).
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 21;
    // State is reset and the tables loaded before the 100 user slots get generated images 1 to
    // 100.
    resetProgramState();
    KD_Module::Load_Dorran();
    for (int s = 0; s < 100; ++s)
        A_____A::VOST_PRG[s].Data = SimSynth::generatedImage(s + 1);

    const char *names[] = {"Mix", "Morph", "Mutate", "Random"};
    KdGenetics::ExclusionFlags none;
    KdGenetics::ParentTable parents;
    // type runs 0 to 3 and indexes names; 3 and 8 are the same numbers as the rows selected in the
    // two parent lists below.
    for (int type = 0; type < 4; ++type) {
        std::vector<double> t;
        for (int r = 0; r < runs; ++r)
            t.push_back(timeMs([&] { (void)KdGenetics::breed(type, 3, 8, none, parents); }));
        // runs is at least 1, so t is never empty for max_element.
        std::printf("engine %-6s  median %7.2f ms  max %7.2f ms\n", names[type], median(t), *std::max_element(t.begin(), t.end()));
    }

    Gene *w = Gene::instance();
    w->AutoA()->setChecked(false);
    w->PrList(0)->topLevelItem(3)->setSelected(true);
    w->PrList(1)->topLevelItem(8)->setSelected(true);
    for (int type = 0; type < 4; ++type) {
        std::vector<double> t;
        for (int r = 0; r < runs; ++r)
            t.push_back(timeMs([&] { w->GenR_Click(type); }));
        // The row count shown is the kids list after the last run of this rule.
        std::printf("GenR_Click %-6s  median %7.2f ms  max %7.2f ms  (%d rows)\n", names[type], median(t),
                    *std::max_element(t.begin(), t.end()), w->Kids()->topLevelItemCount());
    }
    std::vector<double> t;
    // The "Change" pass over the user bank is timed the same number of times, on the bank the
    // breeding runs left.
    for (int r = 0; r < runs; ++r)
        t.push_back(timeMs([&] { w->Adjust_Click(); }));
    std::printf("Change (Adjust_Click)  median %7.2f ms  max %7.2f ms\n", median(t), *std::max_element(t.begin(), t.end()));
    delete w;
    return 0;
}
