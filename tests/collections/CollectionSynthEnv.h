#pragma once
// The collection test environment with the program's start-up wiring and the simulated
// synthesizer answering on the fake MIDI back end.

#include "app/Wiring.h"
#include "collections/CollectionTestEnv.h"
#include "midi/MidiViews.h"
#include "params/ParamTables.h"
#include "protocol/KD_Protocol.h"
#include "support/FakeMidiBackend.h"
#include "support/SimSynth.h"
#include "support/SimSynthHost.h"

class CollectionSynthEnv : public CollectionTest {
protected:
    static inline const QString Port = QStringLiteral("RT-9:RT-9");

    void SetUp() override
    {
        CollectionTest::SetUp();
        KD_Module::Load_Dorran();
        A_____A::QHEAD = QByteArray::fromHex("F00405");
        ZZZZA::MacX = true;
        midi.createClient();
        ASSERT_TRUE(midi.connectSynth(Port));
        AppWiring::installViews();
        AppWiring::installSynthInput();
    }
    void TearDown() override
    {
        MidiInputView::install(nullptr);
        CollectionTest::TearDown();
    }
    FakeMidiBackend midi;
    SimSynth synth;
    SimSynthHost host{midi, synth, Port};
};
