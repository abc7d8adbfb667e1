// From start-up on, the synthesizer's input reaches the protocol: control changes go to the
// parameter model through the wiring the app installs, dumps to the user bank.

#include "app/App.h"
#include "core/GlobalState.h"
#include "protocol/PresetState.h"
#include "midi/Midi_Module.h"
#include "support/FakeMidiBackend.h"
#include "support/FakeViews.h"
#include "support/KdTestEnv.h"
#include "support/SimSynth.h"

#include <QFile>

namespace {
class StartupWiring : public KdTestEnv {};

TEST_F(StartupWiring, SynthInputReachesTheParameterModelAndTheUserBank)
{
    FakeMidiBackend midi;
    midi.inputs = {QStringLiteral("Synth In"), QStringLiteral("Keys")};
    midi.outputs = {QStringLiteral("Synth Out")};
    // The saved ports: synthesizer input, output and controller keyboard by their labels.
    writeFile(prefsDir() + QStringLiteral("brskdv.ini"), "0\n0\n1\nSynth In\nKeys\nSynth Out\n");
    App::Event_Open();
    ASSERT_TRUE(midi.isInputOpen(MidiBackend::Input::Synth));

    midi.inject(MidiBackend::Input::Synth, QByteArray::fromHex("B0037F"));   // LFO rate knob fully up
    FakeMidiBackend::flush();
    EXPECT_EQ(A_____A::MParV[25], 511.0f);

    // A dump in two blocks: stored in its slot and loaded into the panel.
    const QByteArray dump = SimSynth::presetDump(9, SimSynth::generatedImage(9));
    midi.inject(MidiBackend::Input::Synth, dump.left(200));
    midi.inject(MidiBackend::Input::Synth, dump.mid(200));
    FakeMidiBackend::flush();
    EXPECT_EQ(A_____A::VOST_PRG[9].Data, SimSynth::generatedImage(9));
    EXPECT_EQ(A_____A::KD_Name, QStringLiteral("SIM 9        "));
    EXPECT_FALSE(A_____A::GONOT);

    // An identity reply reaches the connection status through its registered slot.
    struct Status : InstalledFake<MidiSetupView> {
        QStringList online;
        void SetOnLine(const QString &t) override { online << t; }
    } status;
    SimSynth synth;
    synth.edition = 1;
    midi.inject(MidiBackend::Input::Synth, synth.identityReply());
    FakeMidiBackend::flush();
    EXPECT_EQ(status.online, QStringList{QStringLiteral("Vost KD -Corva- Rom Software Version   443")});
}
} // namespace
