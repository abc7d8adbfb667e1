// Opens the Global Settings and Pot Map windows with the simulated synthesizer's global
// data and a varied pot assignment, and saves what the screen shows.
//   globals_screenshots <output folder>
// Under an X server the pictures come from the screen itself (so the controller list's
// pop-up is in them); on the offscreen platform each window is grabbed instead.

#include "core/GlobalState.h"
#include "globals/GLB.h"
#include "globals/GlobalRecord.h"
#include "globals/PotMap.h"
#include "params/ParamState.h"
#include "support/SimSynth.h"

#include "ScreenshotKit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QScreen>
#include <QWidget>
#include <cstdio>

namespace {
using ScreenshotKit::frameOf;
using ScreenshotKit::save;
using ScreenshotKit::settle;

void showReply()
{
    SimSynth synth;
    synth.global[GlobalRecord::AnalogMode] = 1;
    synth.global[GlobalRecord::MidiChanIn] = 1;
    synth.global[GlobalRecord::MidiChanOut] = 10;
    synth.global[GlobalRecord::KbdPriority] = 2;
    synth.global[GlobalRecord::MidiFlags] = 2 | 4;
    synth.global[GlobalRecord::TuneMode] = 1;
    synth.global[GlobalRecord::TuneHigh] = 4;
    synth.global[GlobalRecord::TuneLow] = 37;
    synth.global[GlobalRecord::LfoSync] = 9 * 4 + 1;
    KD_Module::Global_Data = synth.globalData();
    GLB::instance()->Display();
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: globals_screenshots <output folder>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    bool ok = true;

    GLB *g = GLB::instance();
    g->move(40, 40);
    g->ShowMe();
    ok &= save(g, frameOf(g), out + "global-settings-fresh.png");
    for (int colour : {1, 0}) {
        A_____A::KdColor = colour;
        showReply();
        g->ShowMe();
        ok &= save(g, frameOf(g), out + (colour ? "global-settings-blue.png" : "global-settings-orange.png"));
    }
    g->close();

    const std::pair<int, float> pots[] = {{27, 2}, {28, 64}, {29, 75}, {30, 12}, {31, 0}, {32, 127}, {33, 4}, {34, 90}, {35, 0 + 4 * 1 + 16 * 2 + 64 * 0}};
    for (auto [id, v] : pots)
        A_____A::MParV[id] = v;
    PotMap *p = PotMap::instance();
    p->move(40, 40);
    p->ShowMe();
    settle();
    p->POTMAPC_ShowMenu(2);
    settle();
    QRect area = frameOf(p);
    if (p->ComboBox1()->view()->isVisible())
        area = area.united(frameOf(p->ComboBox1()->view()->window()));
    ok &= save(p, area.intersected(QGuiApplication::primaryScreen()->geometry()), out + "pot-map.png");
    return ok ? 0 : 1;
}
