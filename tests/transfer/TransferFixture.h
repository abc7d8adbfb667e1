#pragma once
// Shared fixture of the transfer tests: fresh state, a test back end with its output open
// on the simulated synthesizer's port, the synthesizer's input wired to the protocol, and
// a bank of distinct whole presets.

#include "app/Wiring.h"
#include "core/GlobalState.h"
#include "midi/MidiViews.h"
#include "midi/Module_MIDI.h"
#include "params/ParamTables.h"
#include "protocol/KD_Protocol.h"
#include "protocol/PresetState.h"
#include "support/FakeMidiBackend.h"
#include "support/KdTestEnv.h"
#include "support/SimSynth.h"
#include "support/SimSynthHost.h"

class TransferTest : public KdTestEnv {
protected:
    void SetUp() override
    {
        KdTestEnv::SetUp();
        KD_Module::Load_Dorran();
        A_____A::QHEAD = QByteArray::fromHex("F00405");
        midi.createClient();
        ASSERT_TRUE(midi.connectSynth(Port));
        AppWiring::installSynthInput();
        for (int i = 0; i < 32; ++i)
            A_____A::CatLabel[i] = QStringLiteral("Cat %1").arg(i);
        for (int s = 0; s < 100; ++s) {
            A_____A::VOST_PRG[s].Data = SimSynth::generatedImage(200 + s);   // the editor's bank
            synth.bank[s] = SimSynth::generatedImage(s);                     // the synthesizer's
        }
    }
    void TearDown() override
    {
        MidiInputView::install(nullptr);
        KdTestEnv::TearDown();
    }
    // The preset dumps the synthesizer has received, by slot byte.
    QList<int> dumpSlots() const
    {
        QList<int> found;
        for (const QByteArray &m : synth.received)
            if (m.size() > 5 && quint8(m[3]) == 0x05)
                found << quint8(m[5]);
        return found;
    }
    QList<QByteArray> requests() const
    {
        QList<QByteArray> r;
        for (const QByteArray &m : midi.sent)
            if (m.size() == 17 && quint8(m[3]) == 0x06)
                r << m;
        return r;
    }

    static inline const QString Port = QStringLiteral("RT-9:RT-9");
    FakeMidiBackend midi;
    SimSynth synth;
    SimSynthHost host{midi, synth, Port};
};
