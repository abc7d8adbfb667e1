#pragma once
// The MIDI layer on a scripted back end: a fresh Preferences folder, scripted dialogs,
// a recording MIDI Setup view and a recording input view.

#include "core/GlobalState.h"
#include "midi/Midi_Module.h"
#include "midi/Midi_Module_State.h"
#include "midi/Module_MIDI.h"
#include "support/FakeMidiBackend.h"
#include "support/FakeViews.h"
#include "support/KdTestEnv.h"
#include "support/ScriptedDialogs.h"

class RecordingStatus : public MidiSetupView {
public:
    QStringList calls;
    void SetOffLine() override { calls << "offline"; }
    void SetOnLine(const QString &t) override { calls << "online " + t; }
    void armInterfaceSearch() override { calls << "search"; }
    void startIdleTimer() override { calls << "idle"; }
    void startNoteRelease() override { calls << "notes"; }
    void controllerSwitchedOff() override { calls << "kbd off"; }
};

class MidiTest : public KdTestEnv {
protected:
    void SetUp() override
    {
        KdTestEnv::SetUp();
        ZZZZA::MacX = true;
        MidiSetupView::install(&status);
        input.onBlock = [this](const QByteArray &b) { blocks << b; };
    }
    void TearDown() override
    {
        MidiSetupView::uninstall(&status);
        KdTestEnv::TearDown();
    }
    static QByteArray hex(const char *h) { return QByteArray::fromHex(h); }
    // Writes "brskdv.ini" with the three labels (numbers as given).
    void writeMidiSettings(const QString &in, const QString &kbd, const QString &out, int inN = 0,
                           int outN = 0, int kbdN = 0)
    {
        QByteArray f = QByteArray::number(inN) + "\n" + QByteArray::number(outN) + "\n"
                       + QByteArray::number(kbdN) + "\n" + in.toUtf8() + "\n" + kbd.toUtf8() + "\n"
                       + out.toUtf8() + "\n";
        writeFile(prefsDir() + "brskdv.ini", f);
    }
    // Opens the output on port 0 of the fake's list (after a listing).
    void openOutput()
    {
        Module_MIDI::GetDeviceNames();
        Midi_Module::MIDI_OUT_NUMBER = 0;
        Module_MIDI::OutActivate();
    }

    ScriptedDialogs dialogs;
    FakeMidiBackend midi;
    RecordingStatus status;
    QList<QByteArray> blocks;
    FakeInput input;
};
