#pragma once
// The collection test environment with the program's start-up wiring and the simulated
// synthesizer answering on the fake MIDI back end.

#include "collections/CollectionTestEnv.h"
#include "midi/MidiViews.h"
#include "protocol/KD_Protocol.h"
#include "support/SimSynthRig.h"

class CollectionSynthEnv : public CollectionTest, protected SimSynthRig {
protected:
    void SetUp() override
    {
        CollectionTest::SetUp();
        ZZZZA::MacX = true;
        ASSERT_TRUE(plugInSynth());
    }
    void TearDown() override
    {
        MidiInputView::install(nullptr);
        CollectionTest::TearDown();
    }
};
