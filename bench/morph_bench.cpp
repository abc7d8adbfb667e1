// The morph controller's path on the test back end, for a step of 49 control changes
// (the name excluded) and one of 66 (the name included).
// Run: QT_QPA_PLATFORM=offscreen build/bench/morph_bench
//  path: from the controller message handed to the back end's synthesizer input until
//        the step's last control change is sent (includes the 5 ms deferral by design);
//  step: MpTimer_Action alone.
// Each: median and worst of 300 runs.

#include "app/Wiring.h"
#include "core/GlobalState.h"
#include "morph/MorphEngine.h"
#include "params/ParamStore.h"
#include "params/ParamTables.h"
#include "protocol/KD_Protocol.h"
#include "protocol/PresetState.h"
#include "protocol/ProtocolViews.h"
#include "support/FakeMidiBackend.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
struct Host : KD_Morph::MorphHost {
    std::int64_t slotA() const override { return 0; }
    std::int64_t slotB() const override { return 1; }
};

struct Route : MorpherView {
    KD_Morph::MorphEngine *engine = nullptr;
    void ChangeMorph(std::int64_t cc, std::int64_t v) override { engine->ChangeMorph(cc, v); }
};

QByteArray preset(int seed)
{
    for (std::int64_t id : KD_Param::MappedIds)
        KD_Module::set_MParV(id, (id * 37 + seed * 1013) % 60000);
    return KD_Module::PackVost();
}

void report(const char *what, std::vector<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    std::printf("%-12s median %.3f ms, worst %.3f ms (%zu runs)\n", what, ns[ns.size() / 2] / 1e6, ns.back() / 1e6,
                ns.size());
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    FakeMidiBackend midi;
    midi.createClient();
    if (!midi.connectSynth(QStringLiteral("RT-9:RT-9")))
        return 1;
    KD_Module::Load_Dorran();
    AppWiring::installSynthInput();
    A_____A::VOST_PRG[0].Data = preset(1);
    A_____A::VOST_PRG[1].Data = preset(2);
    Host host;
    KD_Morph::MorphEngine engine(host);
    Route route;
    route.engine = &engine;
    MorpherView::install(&route);
    KD_Module::mSH_Cont = 13;   // CutOff
    engine.CntSelect_Change(engine.SetController());
    A_____A::S_H_on = true;

    QElapsedTimer clock;
    for (const bool name : {false, true}) {
        for (std::int64_t r = KD_Param::SoundRowCount; r < KD_Param::MappedRowCount; ++r)
            engine.ExcFPar[std::size_t(r)] = !name;
        const int expected = name ? 66 : 49;
        std::vector<qint64> path, step;
        for (int run = 0; run < 300; ++run) {
            int sends = 0;
            qint64 last = 0;
            midi.onSend = [&](const QByteArray &) {
                ++sends;
                last = clock.nsecsElapsed();
            };
            clock.start();
            midi.inject(MidiBackend::Input::Synth, QByteArray::fromHex("B013") + char(run % 126));
            while (sends < expected)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            path.push_back(last);

            engine.MpValue = run % 126;
            clock.start();
            engine.MpTimer_Action();
            step.push_back(clock.nsecsElapsed());
            midi.onSend = nullptr;
            midi.sent.clear();
        }
        std::printf("%d control changes per step:\n", expected);
        report("  path", path);
        report("  step", step);
    }
    return 0;
}
