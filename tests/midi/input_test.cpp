/*
 * Tests the path of bytes arriving on the two input ports. Data from the synth port is queued and
 * reaches the fixture's recording sink only when the fake back end is flushed. Data from the
 * controller port never reaches the sink; it is echoed to the output under a thru rule.
 * ZZZZA::MacX selects the flavour of filtering, false being the Windows one. Each test starts from
 * an initialized MIDI layer with nothing yet recorded as sent.
 */
#include "MidiTestFixture.h"

using In = MidiBackend::Input;

class MidiInputTest : public MidiTest {
protected:
    void SetUp() override
    {
        MidiTest::SetUp();
        midi.inputs = {"Synth", "Keys"};
        midi.outputs = {"Synth"};
        // Numbers are left at 0, so the controller port must be found by its label: index 0 holds
        // "Synth", not "Keys", so the match falls to "Keys" at index 1.
        writeMidiSettings("Synth", "Keys", "Synth");
        Module_MIDI::MIDI_INITIALIZE();
        // Initialization may already send, so it is cleared here so that each case compares only
        // its own output.
        midi.sent.clear();
    }
};

TEST_F(MidiInputTest, SynthInputReachesTheSinkWholeAndInOrderOnTheUiThread)
{
    // Four header bytes, 300 data bytes and F7 make 305 bytes, which must still arrive as one
    // block.
    const QByteArray dump = hex("f0040505") + QByteArray(300, '\x01') + hex("f7");
    midi.inject(In::Synth, hex("b00740"));
    midi.inject(In::Synth, dump);
    midi.inject(In::Synth, hex("f8"));
    EXPECT_TRUE(blocks.isEmpty());   // queued, not delivered inside the call
    FakeMidiBackend::flush();
    EXPECT_EQ(blocks, (QList<QByteArray>{hex("b00740"), dump, hex("f8")}));
    // Nothing from the controller port reaches the sink; nothing after the port closed.
    blocks.clear();
    // The controller port feeds only the thru, never the sink.
    midi.inject(In::Keyboard, hex("b00740"));
    FakeMidiBackend::flush();
    midi.closeInput(In::Synth);
    midi.inject(In::Synth, hex("b00740"));
    FakeMidiBackend::flush();
    EXPECT_TRUE(blocks.isEmpty());
}

TEST_F(MidiInputTest, WindowsFlavourPadsShortMessagesAndPassesF0ToF7OnlyWithTheClockFlag)
{
    ZZZZA::MacX = false;
    struct Case {
        const char *in;
        bool clockOn;
        const char *out;   // "" for dropped
    } cases[] = {
        {"f8", false, "f80000"},   {"fe", false, "fe0000"},   {"c005", false, "c00500"},
        {"b00740", false, "b00740"}, {"f20102", false, ""},    {"f20102", true, "f20102"},
        {"f7", false, ""},         {"f0010203f7", false, "f0010203f7"},  // SysEx whole
        {"4064", false, ""},
    };
    for (const Case &c : cases) {
        blocks.clear();
        Midi_Module::MI_ClockOn = c.clockOn;
        // The synth input path is called directly, bypassing the back end's queue, so any block is
        // recorded at once.
        Module_MIDI::synthInput(hex(c.in));
        // A short message comes out padded with zeros to three bytes, F2 passes only with the
        // clock flag, and a lone F7 or a bare data byte is dropped.
        EXPECT_EQ(blocks.isEmpty() ? QByteArray() : blocks[0].toHex(), QByteArray(c.out)) << c.in;
        EXPECT_LE(blocks.size(), 1);
    }
}

TEST_F(MidiInputTest, ControllerThruRuleInBothFlavours)
{
    struct Case {
        const char *in;
        const char *mac;   // wire bytes sent, "" for dropped
        const char *win;
    } cases[] = {
        {"943c64", "943c64", "943c64"},   // keeps the keyboard's own channel
        {"803c00", "803c00", "803c00"},
        {"b10740", "b10740", "b10740"},
        {"c205", "c205", "c205"},
        {"a03c10", "", ""},                // poly pressure
        {"d040", "", ""},                  // channel pressure
        {"e00040", "", ""},                // pitch bend
        {"4064", "", ""},                  // running-status continuation
        {"f8", "f8", "f8"},
        {"fe", "fe", "fe"},
        {"f123", "f123", "f123"},
        {"f7", "", "f70000"},
        {"f0010203f7", "", "f0010203f7"},  // SysEx: Windows only, whole
        {"903c", "", ""},                  // a channel message cut short
        {"c0", "", ""},
    };
    // With channel 9, a rewrite by ChannelStatus would turn 0x94 into 0x99.
    Key_Piano_Module::Midi_CH = 9;   // never applied to the thru
    for (bool mac : {true, false}) {
        ZZZZA::MacX = mac;
        for (const Case &c : cases) {
            midi.sent.clear();
            midi.inject(In::Keyboard, hex(c.in));
            FakeMidiBackend::flush();
            QByteArray wire;
            // Each sent message becomes its own hex word, so a split or duplicated send shows up
            // as extra words.
            for (const QByteArray &m : midi.sent)
                wire += m.toHex() + " ";
            EXPECT_EQ(wire.trimmed(), QByteArray(mac ? c.mac : c.win)) << c.in << " mac " << mac;
        }
    }
    // Neither flavour hands controller data to the sink or raises a message.
    EXPECT_TRUE(blocks.isEmpty());
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // Without an output nothing goes anywhere and nothing is reported.
    midi.closeOutput();
    midi.sent.clear();
    midi.inject(In::Keyboard, hex("903c64"));
    FakeMidiBackend::flush();
    EXPECT_TRUE(midi.sent.isEmpty());
    EXPECT_TRUE(dialogs.shown.isEmpty());
}
