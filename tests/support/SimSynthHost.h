#pragma once
// The simulated synthesizer plugged into a FakeMidiBackend: it hears what the editor
// sends only while the editor's output is open on the synthesizer's port, and its
// replies reach the editor only while the editor's synthesizer input is open on the
// synthesizer's port. Replies are posted to the editor's input (never sent back from
// inside the send), optionally delayed or split into several blocks.

#include "support/FakeMidiBackend.h"
#include "support/SimSynth.h"

class SimSynthHost {
public:
    SimSynthHost(FakeMidiBackend &midi, SimSynth &synth, QString portLabel = QStringLiteral("RT-9:RT-9"));
    ~SimSynthHost();

    int replyDelayMs = 0;
    int splitInto = 1;   // blocks per reply

private:
    FakeMidiBackend &midi_;
    SimSynth &synth_;
    QString label_;
};
