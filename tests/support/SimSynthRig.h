#pragma once
// The simulated synthesizer on the fake MIDI back end, plugged in as the program plugs in
// a synthesizer at start: the parameter tables built, the program's SysEx header, a MIDI
// client with the synthesizer's ports open, the model's views, and the synthesizer's
// input handed to the SysEx filter. A fixture takes it beside its test environment.

#include "app/Wiring.h"
#include "core/GlobalState.h"
#include "params/ParamTables.h"
#include "support/FakeMidiBackend.h"
#include "support/SimSynth.h"
#include "support/SimSynthHost.h"

class SimSynthRig {
protected:
    static inline const QString Port = QStringLiteral("RT-9:RT-9");

    // False when the synthesizer's ports could not be opened.
    bool plugInSynth()
    {
        KD_Module::Load_Dorran();
        A_____A::QHEAD = QByteArray::fromHex("F00405");
        midi.createClient();
        if (!midi.connectSynth(Port))
            return false;
        AppWiring::installViews();
        AppWiring::installSynthInput();
        return true;
    }

    FakeMidiBackend midi;
    SimSynth synth;
    SimSynthHost host{midi, synth, Port};
};
