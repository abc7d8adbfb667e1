#include "MidiTestFixture.h"

#include "core/Settings.h"

using namespace Midi_Module;

TEST_F(MidiTest, StartWithoutSettingsChoosesNothingAndArmsTheSearch)
{
    midi.inputs = {"A", "B"};
    midi.outputs = {"A"};
    Module_MIDI::MIDI_INITIALIZE();
    EXPECT_EQ(MIDI_IN_NUMBER, -1);
    EXPECT_EQ(MIDI_OUT_NUMBER, -1);
    EXPECT_EQ(MIDI_KBD_NUMBER, -1);
    EXPECT_EQ(MIDI_IN_STRING + MIDI_OUT_STRING + MIDI_KBD_STRING, "");
    EXPECT_EQ(midi.log, QStringList{"client"});
    EXPECT_EQ(status.calls, QStringList{"search"});
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(MidiTest, StartChoosesPortsByLabelIgnoringCaseAndTheLaterOfEqualLabels)
{
    midi.inputs = {"Keys", "rt-9:rt-9", "Other", "RT-9:RT-9"};
    midi.outputs = {"Out A", "RT-9:RT-9"};
    // The stored numbers point elsewhere: the labels win.
    writeMidiSettings("RT-9:RT-9", "KEYS", "rt-9:RT-9", 0, 0, 3);
    Module_MIDI::MIDI_INITIALIZE();
    EXPECT_EQ(MIDI_IN_NUMBER, 3);
    EXPECT_EQ(MIDI_OUT_NUMBER, 1);
    EXPECT_EQ(MIDI_KBD_NUMBER, 0);
    EXPECT_EQ(midi.openSynthIn, 3);
    EXPECT_EQ(midi.openOut, 1);
    EXPECT_EQ(midi.openKbdIn, 0);
    // The port's own label is recorded at activation.
    EXPECT_EQ(MIDI_OUT_STRING, "RT-9:RT-9");
    EXPECT_EQ(MIDI_KBD_STRING, "Keys");
    // Two passes: out, in, kbd, each released and opened again.
    EXPECT_EQ(midi.log.filter("open").size(), 6);
}

TEST_F(MidiTest, AnAbsentPortKeepsItsRememberedLabelForTheNextStart)
{
    midi.inputs = {"In"};
    midi.outputs = {"Other"};
    writeMidiSettings("In", "", "Gone Out");
    Module_MIDI::MIDI_INITIALIZE();
    EXPECT_EQ(MIDI_OUT_NUMBER, -1);
    EXPECT_EQ(MIDI_OUT_STRING, "Gone Out");
    EXPECT_TRUE(Module_MIDI::KILL_MIDI());
    const QList<QByteArray> lines = readFile(prefsDir() + "brskdv.ini").split('\n');
    EXPECT_EQ(lines.size(), 25);   // 24 lines, each ending in a line feed
    EXPECT_EQ(lines[0], "0");
    EXPECT_EQ(lines[1], "-1");
    EXPECT_EQ(lines[3], "In");
    EXPECT_EQ(lines[5], "Gone Out");
}

TEST_F(MidiTest, NoClientShowsOneBoxAndStartGoesOn)
{
    midi.clientFails = true;
    writeMidiSettings("In", "", "Out");
    Module_MIDI::MIDI_INITIALIZE();
    EXPECT_EQ(dialogs.messages(), QStringList{"Couldn't create a MIDI Client..."});
    EXPECT_EQ(MIDIPORT_IN_COUNT, 0);
    EXPECT_EQ(MIDIPORT_OUT_COUNT, 0);
    EXPECT_EQ(status.calls, QStringList{"search"});
    EXPECT_FALSE(Module_MIDI::DeviceList_Changed());
    EXPECT_TRUE(Module_MIDI::KILL_MIDI());
    EXPECT_EQ(readFile(prefsDir() + "brskdv.ini").split('\n')[5], "Out");
    // Staying after a refused quit makes the client again: no second box this run.
    Module_MIDI::MIDI_INITIALIZE();
    EXPECT_EQ(dialogs.messages(), QStringList{"Couldn't create a MIDI Client..."});
}

TEST_F(MidiTest, ActivationRulesPerFlavour)
{
    // Ports A, B, C; B fails to open.
    struct Case {
        bool mac;
        int number;
        const char *label;   // label after activating, the old one being "Old"
        bool open;
    } cases[] = {
        {true, 0, "A", true},   {false, 0, "A", true},
        {true, 1, "Old", false}, {false, 1, "Old", false},    // failed open keeps the label
        {true, 3, "Old", false}, {false, 3, "Old", false},    // at or above the count
        {true, -1, "", false},  {false, -1, "Old", false},    // negative
    };
    midi.inputs = {"A", "B", "C"};
    midi.outputs = {"A", "B", "C"};
    midi.failOpen = {"B"};
    midi.createClient();
    Module_MIDI::GetDeviceNames();
    for (const Case &c : cases) {
        ZZZZA::MacX = c.mac;
        // Something is open before, and is released in every case.
        MIDI_OUT_NUMBER = MIDI_IN_NUMBER = 2;
        Module_MIDI::OutActivate();
        Module_MIDI::InActivate();
        MIDI_OUT_STRING = MIDI_IN_STRING = "Old";
        MIDI_OUT_NUMBER = MIDI_IN_NUMBER = c.number;
        Module_MIDI::OutActivate();
        Module_MIDI::InActivate();
        const QString what = QStringLiteral("mac %1 number %2").arg(c.mac).arg(c.number);
        EXPECT_EQ(MIDI_OUT_STRING, c.label) << qPrintable(what);
        EXPECT_EQ(MIDI_IN_STRING, c.label) << qPrintable(what);
        EXPECT_EQ(midi.isOutputOpen(), c.open) << qPrintable(what);
        EXPECT_EQ(midi.isInputOpen(MidiBackend::Input::Synth), c.open) << qPrintable(what);
    }
}

TEST_F(MidiTest, ActivationRefindsAMovedPortByItsLabel)
{
    midi.inputs = {"A", "B"};
    midi.createClient();
    Module_MIDI::GetDeviceNames();
    midi.inputs = {"New", "A", "B"};   // a device came before the list was read again
    MIDI_IN_NUMBER = 1;
    Module_MIDI::InActivate();
    EXPECT_EQ(midi.synthInLabel, "B");
    EXPECT_EQ(MIDI_IN_STRING, "B");
    midi.inputs = {"A"};               // B is gone: fails silently
    Module_MIDI::InActivate();
    EXPECT_FALSE(midi.isInputOpen(MidiBackend::Input::Synth));
    EXPECT_EQ(MIDI_IN_STRING, "B");
}

TEST_F(MidiTest, ReactivateChangesOnlyTheGivenPortsThenPolls)
{
    midi.inputs = {"A", "B", "C"};
    midi.outputs = {"X", "Y"};
    writeMidiSettings("A", "", "X");
    Module_MIDI::MIDI_INITIALIZE();
    status.calls.clear();
    midi.log.clear();

    Module_MIDI::REACTIVATE_MIDI(-1, -1);
    EXPECT_TRUE(midi.log.isEmpty());
    EXPECT_EQ(status.calls, QStringList{"offline"});
    ASSERT_EQ(midi.sent.size(), 1);
    EXPECT_EQ(midi.sent[0], Midi_Module::identityRequest());

    Module_MIDI::REACTIVATE_MIDI(2, -1);
    EXPECT_EQ(midi.log, (QStringList{"close in", "open in 2 C"}));
    EXPECT_EQ(MIDI_IN_STRING, "C");
    EXPECT_EQ(midi.outLabel, "X");
    EXPECT_EQ(midi.sent.size(), 2);

    Module_MIDI::REACTIVATE_MIDI(-1, 1);
    EXPECT_EQ(midi.outLabel, "Y");
    EXPECT_EQ(MIDI_OUT_NUMBER, 1);
    EXPECT_EQ(midi.sent.last(), Midi_Module::identityRequest());
}

TEST_F(MidiTest, TheControllerPortIsNeverTheSynthesizerInput)
{
    midi.inputs = {"Synth", "Keys"};
    midi.outputs = {"Synth"};
    for (bool mac : {true, false}) {
        SCOPED_TRACE(mac);
        ZZZZA::MacX = mac;
        midi.log.clear();
        status.calls.clear();
        midi.createClient();
        Module_MIDI::GetDeviceNames();
        // Both on port 0: the controller activation does nothing at all.
        MIDI_KBD_NUMBER = 0;
        MIDI_IN_NUMBER = 0;
        midi.log.clear();
        Module_MIDI::KbdActivate();
        EXPECT_TRUE(midi.log.isEmpty());

        // The controller has port 1 open; the synthesizer input is then moved onto it.
        MIDI_KBD_NUMBER = 1;
        MC_Enabled = true;
        Module_MIDI::KbdActivate();
        EXPECT_EQ(MIDI_KBD_STRING, "Keys");
        Module_MIDI::REACTIVATE_MIDI(1, -1);
        EXPECT_FALSE(midi.isInputOpen(MidiBackend::Input::Keyboard));
        EXPECT_EQ(midi.synthInLabel, "Keys");
        EXPECT_EQ(MIDI_KBD_STRING, "");
        EXPECT_EQ(MIDI_KBD_NUMBER, 1);
        EXPECT_FALSE(MC_Enabled);
        EXPECT_EQ(status.calls, (QStringList{"kbd off", "offline"}));
        Module_MIDI::REACTIVATE_MIDI(0, -1);
    }
}

TEST_F(MidiTest, QuitWritesTheSettingsFirstAndStartFindsThePortsAgainAfterTheyMoved)
{
    midi.inputs = {"Keys", "Synth In"};
    midi.outputs = {"Synth Out"};
    writeMidiSettings("Synth In", "Keys", "Synth Out");
    Module_MIDI::MIDI_INITIALIZE();
    // An unwritable folder: the failure is told and MIDI stays open, as the user may stay.
    const QString saved = qEnvironmentVariable("KD_PREFS_DIR");
    writeFile(prefsDir() + "blocked", "x");
    qputenv("KD_PREFS_DIR", (prefsDir() + "blocked").toLocal8Bit());
    midi.log.clear();
    EXPECT_FALSE(Module_MIDI::KILL_MIDI());
    EXPECT_TRUE(midi.log.isEmpty());
    EXPECT_TRUE(midi.isOutputOpen());
    qputenv("KD_PREFS_DIR", saved.toLocal8Bit());
    // Once it can be written: written first, then every port closed and the client released.
    EXPECT_TRUE(Module_MIDI::KILL_MIDI());
    EXPECT_EQ(midi.log, (QStringList{"close out", "close in", "close kbd", "shutdown"}));
    EXPECT_EQ(readFile(prefsDir() + "brskdv.ini").split('\n')[4], "Keys");

    // A fresh run whose ports come in another order.
    Midi_Module::reset();
    FakeMidiBackend next;
    next.inputs = {"Synth In", "Other", "Keys"};
    next.outputs = {"Other", "Synth Out"};
    writeMidiSettings("Synth In", "Keys", "Synth Out");
    Module_MIDI::MIDI_INITIALIZE();
    EXPECT_TRUE(Module_MIDI::KILL_MIDI());
    Midi_Module::reset();
    Module_MIDI::MIDI_INITIALIZE();
    EXPECT_EQ(next.synthInLabel, "Synth In");
    EXPECT_EQ(next.kbdInLabel, "Keys");
    EXPECT_EQ(next.outLabel, "Synth Out");
    EXPECT_EQ(MIDI_KBD_NUMBER, 2);
    EXPECT_EQ(MIDI_OUT_NUMBER, 1);
}
