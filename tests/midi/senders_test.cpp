#include "MidiTestFixture.h"

using Midi_Module::Send_CC;
using Midi_Module::Send_sysex;

TEST_F(MidiTest, ShortMessagesCarryTheirMidiLength)
{
    midi.createClient();
    openOutput();
    struct Case {
        int status, d1, d2;
        const char *wire;
    } cases[] = {
        {0x90, 60, 100, "903c64"}, {0xB3, 7, 127, "b3077f"}, {0xC0, 5, 5, "c005"},
        {0xD2, 40, 9, "d228"},     {0xE0, 0, 64, "e00040"},  {0xF8, 0, 0, "f8"},
        {0xFE, 1, 2, "fe"},        {0xF6, 1, 2, "f6"},       {0xF1, 0x23, 9, "f123"},
        {0xF3, 4, 9, "f304"},      {0xF2, 1, 2, "f20102"},
        // Data bytes masked to 0..127.
        {0xB0, 0x85, 0x1FF, "b0057f"}, {0x80, -1, 200, "807f48"},
    };
    for (const Case &c : cases) {
        midi.sent.clear();
        Send_CC(true, c.status, c.d1, c.d2);
        ASSERT_EQ(midi.sent.size(), 1) << c.wire;
        EXPECT_EQ(midi.sent[0].toHex(), QByteArray(c.wire));
    }
    midi.sent.clear();
    Send_CC(true, 0x7F, 1, 2);
    Send_CC(true, 0x100, 1, 2);
    Send_CC(false, -1, 1, 2);
    EXPECT_TRUE(midi.sent.isEmpty());
}

TEST_F(MidiTest, ChannelStatusUsesChannelZeroForAStoredChannelOutOfRange)
{
    for (auto [ch, expect] : {std::pair{0, 0xB0}, {15, 0xBF}, {16, 0xB0}, {-1, 0xB0}, {7, 0xB7}}) {
        Key_Piano_Module::Midi_CH = ch;
        EXPECT_EQ(Midi_Module::ChannelStatus(0xB0), expect) << ch;
        EXPECT_EQ(Key_Piano_Module::Midi_CH, ch);
    }
}

TEST_F(MidiTest, SysexGoesOutAsWholeMessagesInOrder)
{
    midi.createClient();
    openOutput();
    Send_sysex(true, hex("f0040506f7"));
    Send_sysex(false, hex("f0040506f7"));   // the flag changes nothing
    Send_sysex(true, hex("f001f7f00203f7"));  // two messages, each sent in turn
    Send_sysex(true, hex("f00405"));          // unfinished: held
    EXPECT_EQ(midi.sent.size(), 4);
    Send_sysex(true, hex("0102"));            // still held
    Send_sysex(true, hex("03f7f0"));          // completes it; a new one starts
    Send_sysex(true, hex("7ff7"));
    Send_sysex(true, QByteArray());           // empty: nothing
    QByteArrayList wire;
    for (const QByteArray &m : midi.sent)
        wire << m.toHex();
    EXPECT_EQ(wire, (QByteArrayList{"f0040506f7", "f0040506f7", "f001f7", "f00203f7", "f00405010203f7",
                                    "f07ff7"}));
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // A large message goes out as one.
    QByteArray big = hex("f0") + QByteArray(1500, '\x11') + hex("f7");
    Send_sysex(true, big);
    EXPECT_EQ(midi.sent.last(), big);
}

TEST_F(MidiTest, MalformedSysexNeverReachesTheWireAndSaysBadOnce)
{
    midi.createClient();
    openOutput();
    struct Case {
        const char *bytes;
        const char *sent;   // what still goes out
    } cases[] = {
        {"f00490f7", ""},              // status byte inside
        {"0102f011f7", "f011f7"},      // bytes outside any message
        {"f001f00203f7", "f00203f7"},  // a message cut off by a new F0
        {"f7", ""},
        {"f011f8", ""},                // a started message with a status byte is not held
    };
    for (const Case &c : cases) {
        midi.sent.clear();
        dialogs.shown.clear();
        Midi_Module::outputChanged();
        Send_sysex(true, hex(c.bytes));
        Send_sysex(true, hex("bbf7"));   // nothing is held after a bad start
        QByteArray wire;
        for (const QByteArray &m : midi.sent)
            wire += m.toHex();
        EXPECT_EQ(wire, QByteArray(c.sent)) << c.bytes;
        EXPECT_EQ(dialogs.messages(), QStringList{"bad"}) << c.bytes;
    }
    // A held message cut off by a later call's F0.
    dialogs.shown.clear();
    midi.sent.clear();
    Midi_Module::outputChanged();
    Send_sysex(true, hex("f00102"));
    Send_sysex(true, hex("f003f7"));
    ASSERT_EQ(midi.sent.size(), 1);
    EXPECT_EQ(midi.sent[0].toHex(), "f003f7");
    EXPECT_EQ(dialogs.messages(), QStringList{"bad"});
}

TEST_F(MidiTest, FailingSendsSayBadOnceUntilASendSucceedsOrTheOutputIsActivatedAnew)
{
    midi.createClient();
    openOutput();
    midi.sendFails = true;
    for (int i = 0; i < 5; ++i)
        Send_sysex(true, hex("f001f7"));
    EXPECT_EQ(dialogs.messages(), QStringList{"bad"});
    midi.sendFails = false;
    Send_sysex(true, hex("f001f7"));
    midi.sendFails = true;
    Send_sysex(true, hex("f001f7"));
    EXPECT_EQ(dialogs.messages().size(), 2);
    Module_MIDI::OutActivate();
    Send_sysex(true, hex("f001f7"));
    EXPECT_EQ(dialogs.messages().size(), 3);
}

TEST_F(MidiTest, NothingIsSentHeldOrReportedWithoutAnOutput)
{
    midi.createClient();
    Send_sysex(true, hex("f00102"));   // would be held
    Send_sysex(true, hex("0102"));      // would be bad
    Send_CC(true, 0x90, 1, 2);
    openOutput();
    Send_sysex(true, hex("03f7"));      // nothing was held, so this is bytes outside a message
    EXPECT_TRUE(midi.sent.isEmpty());
    EXPECT_EQ(dialogs.messages(), QStringList{"bad"});

    // A held message is dropped when the output closes or changes.
    dialogs.shown.clear();
    Send_sysex(true, hex("f00102"));
    Module_MIDI::OutActivate();
    Send_sysex(true, hex("f004f7"));
    ASSERT_EQ(midi.sent.size(), 1);
    EXPECT_EQ(midi.sent[0].toHex(), "f004f7");
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(MidiTest, PollAndAllNotesOff)
{
    midi.createClient();
    Midi_Module::POLL();   // no output: offline all the same, nothing sent
    EXPECT_EQ(status.calls, QStringList{"offline"});
    EXPECT_TRUE(midi.sent.isEmpty());

    openOutput();
    Key_Piano_Module::Midi_CH = 5;
    Midi_Module::POLL();
    Midi_Module::Set_Silence();
    ASSERT_EQ(midi.sent.size(), 17);
    EXPECT_EQ(midi.sent[0].toHex(), "f07e7f0601f7");
    for (int n = 0; n < 16; ++n)
        EXPECT_EQ(midi.sent[1 + n], QByteArray::fromHex("b07b00").replace(0, 1, QByteArray(1, char(0xB0 + n))));
}
