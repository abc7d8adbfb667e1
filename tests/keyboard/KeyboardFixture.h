#pragma once
// Note playing on the fake MIDI back end with an open output, the start values (channel
// 0, octave 60, velocity 100, note names loaded), and a pop-up and release poll that record.

#include "core/GlobalState.h"
#include "core/NoteNames.h"
#include "keyboard/KeyPlay.h"
#include "keyboard/KeyboardViews.h"
#include "midi/MidiViews.h"
#include "midi/Midi_Module.h"
#include "midi/Midi_Module_State.h"
#include "midi/Module_MIDI.h"
#include "support/FakeMidiBackend.h"
#include "support/KdTestEnv.h"

#include <QStringList>

class RecordingPopup : public KeyPopupView {
public:
    QStringList shown;
    void showStatus(const QString &t) override { shown << t; }
};

class RecordingRelease : public MidiSetupView {
public:
    int starts = 0;
    void startNoteRelease() override { ++starts; }
};

class KeyboardTest : public KdTestEnv {
protected:
    void SetUp() override
    {
        KdTestEnv::SetUp();
        KeyPopupView::install(&popup);
        MidiSetupView::install(&poll);
        midi.createClient();
        Module_MIDI::GetDeviceNames();
        Midi_Module::MIDI_OUT_NUMBER = 0;
        Module_MIDI::OutActivate();
        midi.sent.clear();
        Key_Piano_Module::Midi_CH = 0;
        Key_Piano_Module::MidiVolume = 100;
        Key_Piano_Module::octave = 60;
        Midi_KD_Module::LoadKeyList();
    }
    void TearDown() override
    {
        KeyPopupView::uninstall(&popup);
        MidiSetupView::uninstall(&poll);
        KdTestEnv::TearDown();
    }

    FakeMidiBackend midi;
    RecordingPopup popup;
    RecordingRelease poll;
};
