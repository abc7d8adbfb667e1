#pragma once
// What the MIDI layer reaches above itself: the MIDI Setup window (connection status and
// the MIDI timers it owns) and the target of every block from the synthesizer's input
// (the protocol's input filter). Installed by the app wiring; the defaults do nothing.

#include "core/View.h"

#include <QByteArray>
#include <QString>

// The MIDI Setup window (MIDI_IO) as the MIDI layer sees it.
class MidiSetupView : public View<MidiSetupView> {
public:
    virtual void SetOffLine() {}
    virtual void SetOnLine(const QString &text) { (void)text; }
    // SearchForIF fires once, one second from now.
    virtual void armInterfaceSearch() {}
    // WinMidiTimer repeats every 100 ms (Windows flavour).
    virtual void startIdleTimer() {}
    // TimerNote repeats every 10 ms until no key is held.
    virtual void startNoteRelease() {}
    // The controller port was switched off by the program: the check box shows unticked.
    virtual void controllerSwitchedOff() {}
};

// Where every block from the synthesizer input goes, on the UI thread, in order.
class MidiInputView : public View<MidiInputView> {
public:
    virtual void received(const QByteArray &block) { (void)block; }
};
