// Computer key and piano click to note-on, on the test back end.
// Run: QT_QPA_PLATFORM=offscreen build/bench/keyboard_bench
//  key:     a "z" press sent to the main window's grid (key state, route, note playing)
//           until the back end's send of 90 3C 64 returns;
//  release: from the release poll's tick with the key up until its note-off is sent;
//  mouse:   a press on the V-Piano keyboard until its note-on is sent.
// Each: median and worst of 1,000 runs.

#include "app/Wiring.h"
#include "core/GlobalState.h"
#include "core/NoteNames.h"
#include "editor/VPiano.h"
#include "keyboard/GrandPiano_Class.h"
#include "keyboard/KeyPlay.h"
#include "mainwindow/MBANK.h"
#include "mainwindow/MainGrids.h"
#include "midi/KeyState.h"
#include "midi/MIDI_IO.h"
#include "params/ParamTables.h"
#include "support/FakeMidiBackend.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
void report(const char *what, std::vector<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    std::printf("%-8s median %.1f us, worst %.1f us (%zu runs)\n", what, ns[ns.size() / 2] / 1000.0, ns.back() / 1000.0,
                ns.size());
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    FakeMidiBackend midi;
    midi.createClient();
    midi.openOutput(0);
    KD_Module::Load_Dorran();
    AppWiring::installMainWindowView();
    AppWiring::installMidiSetupView();
    AppWiring::installKeyboard();
    Key_Piano_Module::MidiVolume = 100;
    Key_Piano_Module::octave = 60;
    Midi_KD_Module::LoadKeyList();
    MBANK *w = MBANK::instance();
    MIDI_IO *setup = MIDI_IO::instance();
    VPiano *piano = VPiano::instance();
    std::vector<qint64> key, release, mouse;
    QElapsedTimer t;
    for (int i = 0; i < 1000; ++i) {
        midi.sent.clear();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
        t.start();
        QApplication::sendEvent(w->PrgGrid(), &press);
        key.push_back(t.nsecsElapsed());
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
        QApplication::sendEvent(w->PrgGrid(), &up);
        t.start();
        setup->TimerNote_Action();
        release.push_back(t.nsecsElapsed());
        if (midi.sent.size() != 2)
            return std::printf("unexpected sends: %lld\n", qint64(midi.sent.size())), 1;

        QMouseEvent click(QEvent::MouseButtonPress, QPointF(151, 75), QPointF(151, 75), Qt::LeftButton, Qt::LeftButton, {});
        t.start();
        QApplication::sendEvent(piano->GrandPiano(), &click);
        mouse.push_back(t.nsecsElapsed());
        piano->GrandPiano()->releaseAll();
    }
    report("key", key);
    report("release", release);
    report("mouse", mouse);
    return 0;
}
