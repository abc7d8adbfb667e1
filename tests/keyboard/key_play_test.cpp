/*
 * Drives Key_Play_Module directly on the fake MIDI back end of KeyboardTest and checks, for each
 * key press or release, the exact bytes sent, the status text, the pop-up lines and the octave and
 * velocity left behind. PlayNoteON takes a key string and returns whether it was a playing key.
 * PlayNoteOff takes a key code and ends what that key started. NOTE_KEY reports a key's held flag.
 * Messages are compared as hex, so "903c64" is a note-on on channel 1 for note 60 at velocity 100.
 * Every test starts from the fixture's channel 0, octave 60 and velocity 100.
 */
#include "KeyboardFixture.h"

using namespace Key_Play_Module;
namespace KP = Key_Piano_Module;

TEST_F(KeyboardTest, KeyDownTable)
{
    // One row per key string: the start values to set, whether the key was already pressed once,
    // and everything the press under test should return, send and show.
    struct Case {
        const char *name;
        QString key;
        bool heldBefore;   // the key's flag set by an earlier press
        int octave, velocity, channel;
        bool result;
        QByteArrayList sent;
        QString status;   // StatusStr afterwards
        QStringList popup;
        int octaveAfter, velocityAfter;
    } cases[] = {
        {"z at start", "z", false, 60, 100, 0, true, {"903c64"}, "Play Chn: 1 Key: C3 Vel: 100", {}, 60, 100},
        {"m top of octave", "m", false, 60, 100, 0, true, {"904764"}, "Play Chn: 1 Key: B3 Vel: 100", {}, 60, 100},
        {"h clamps at 127", "h", false, 120, 100, 0, true, {"907f64"}, "Play Chn: 1 Key: G8 Vel: 100", {}, 120, 100},
        {"channel 16", "z", false, 60, 100, 15, true, {"9f3c64"}, "Play Chn: 16 Key: C3 Vel: 100", {}, 60, 100},
        {"damaged channel goes on 1", "z", false, 60, 100, 40, true, {"903c64"}, "Play Chn: 1 Key: C3 Vel: 100", {}, 60, 100},
        {"note key repeat", "z", true, 60, 100, 0, true, {}, "", {}, 60, 100},
        {"o down", "o", false, 60, 100, 0, true, {}, "", {"Octave 2"}, 48, 100},
        {"o at 0", "o", false, 0, 100, 0, true, {}, "", {"Octave -2"}, 0, 100},
        {"p at 108", "p", false, 108, 100, 0, true, {}, "", {"Octave 8"}, 120, 100},
        {"p at 120", "p", false, 120, 100, 0, true, {}, "", {"Octave 8"}, 120, 100},
        {"u to 0", "u", false, 60, 5, 0, true, {}, "", {"Note Velocity: 0"}, 60, 0},
        {"u at 4", "u", false, 60, 4, 0, true, {}, "", {"Note Velocity: 4"}, 60, 4},
        {"u from 127", "u", false, 60, 127, 0, true, {}, "", {"Note Velocity: 122"}, 60, 122},
        {"i to 125", "i", false, 60, 120, 0, true, {}, "", {"Note Velocity: 125"}, 60, 125},
        {"i at 122", "i", false, 60, 122, 0, true, {}, "", {"Note Velocity: 122"}, 60, 122},
        {"octave key repeat", "p", true, 60, 100, 0, false, {}, "", {}, 60, 100},
        {"upper case", "Z", false, 60, 100, 0, false, {}, "", {}, 60, 100},
        {"other letter", "q", false, 60, 100, 0, false, {}, "", {}, 60, 100},
        {"empty (modifier, arrow)", "", false, 60, 100, 0, false, {}, "", {}, 60, 100},
        {"non-ASCII", QStringLiteral("\u00e9"), false, 60, 100, 0, false, {}, "", {}, 60, 100},
        {"ctrl+z", QStringLiteral("\x1a"), false, 60, 100, 0, false, {}, "", {}, 60, 100},
        {"only the first byte counts", "zebra", false, 60, 100, 0, true, {"903c64"}, "Play Chn: 1 Key: C3 Vel: 100", {}, 60, 100},
    };
    // Octave pop-ups show octave / 12 - 2, so 48 gives 2, 0 gives -2 and 120 gives 8, even when
    // the octave did not move. u and i step velocity by 5 only while the result stays within 0 to
    // 125, so 4 and 122 stay where they are.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each row begins from reset() with empty status and pop-up text, so nothing left by the
        // previous row is counted.
        Key_Play_Module::reset();
        KP::StatusStr.clear();
        popup.shown.clear();
        KP::octave = c.octave;
        KP::MidiVolume = c.velocity;
        KP::Midi_CH = c.channel;
        if (c.heldBefore) {
            // The first press sets the held flag and can move the octave or velocity; for example
            // "p" at 60 goes to 72. The next lines therefore put the row's start values back
            // before the press under test.
            ASSERT_TRUE(PlayNoteON(c.key));
            KP::StatusStr.clear();
            popup.shown.clear();
            KP::octave = c.octave;
            KP::MidiVolume = c.velocity;
        }
        // Drains whatever the first press sent, so only the press under test is compared.
        midi.takeSent();
        EXPECT_EQ(PlayNoteON(c.key), c.result);
        EXPECT_EQ(midi.takeSent(), c.sent);
        EXPECT_EQ(KP::StatusStr, c.status);
        EXPECT_EQ(popup.shown, c.popup);
        EXPECT_EQ(KP::octave, c.octaveAfter);
        EXPECT_EQ(KP::MidiVolume, c.velocityAfter);
        // No key changes the channel; even the out-of-range 40, which plays on channel 1, is left
        // as it was.
        EXPECT_EQ(KP::Midi_CH, c.channel);
    }
}

TEST_F(KeyboardTest, SpaceSilencesAllChannelsAndKeepsHeldKeys)
{
    ASSERT_TRUE(PlayNoteON("z"));
    midi.takeSent();
    // Space sends controller 0x7b with value 0 on each of the 16 channels, status B0 to BF.
    EXPECT_TRUE(PlayNoteON(" "));
    QByteArrayList expect;
    for (int n = 0; n < 16; ++n)
        expect << QByteArray::number(0xB0 + n, 16) + "7b00";
    EXPECT_EQ(midi.takeSent(), expect);
    // The held flag of z survives the silencing, so its release still sends a note-off.
    EXPECT_TRUE(NOTE_KEY(6));
    PlayNoteOff(6);
    EXPECT_EQ(midi.takeSent(), QByteArrayList{"803c64"});
}

TEST_F(KeyboardTest, TwentyPressesOfUReachZeroAndIStopsAt125)
{
    // Starting from 100, twenty steps of 5 reach exactly 0. Each release of code 32 clears the
    // flag of u, so the next press is not a repeat.
    for (int i = 0; i < 20; ++i) {
        PlayNoteON("u");
        PlayNoteOff(32);
    }
    EXPECT_EQ(KP::MidiVolume, 0);
    EXPECT_EQ(popup.shown.last(), "Note Velocity: 0");
    PlayNoteON("z");
    // Velocity 0 is still sent as a note-on, with 00 as its last byte.
    EXPECT_EQ(midi.takeSent(), QByteArrayList{"903c00"});
    // Thirty steps from 0 would reach 150, but the steps stop at 125 after 25 presses.
    for (int i = 0; i < 30; ++i) {
        PlayNoteON("i");
        PlayNoteOff(34);
    }
    EXPECT_EQ(KP::MidiVolume, 125);
}

TEST_F(KeyboardTest, ANoteEndsOnTheNoteAndChannelItStartedWith)
{
    // Every note-on or setting change starts the release poll.
    PlayNoteON("z");
    EXPECT_EQ(poll.starts, 1);
    KP::Midi_CH = 4;        // changed in MIDI Setup while held
    KP::MidiVolume = 90;    // the release velocity is the current one
    midi.takeSent();
    // The note-off keeps channel 0 and note 60 from the press but uses the current velocity 90,
    // which is 0x5a.
    PlayNoteOff(6);
    EXPECT_EQ(midi.takeSent(), QByteArrayList{"803c5a"});
    EXPECT_FALSE(NOTE_KEY(6));
    PlayNoteOff(6);   // nothing more for a key already up
    PlayNoteOff(31);  // an octave key's release sends nothing
    // Codes such as -3 and 999 send nothing.
    PlayNoteOff(-3);
    PlayNoteOff(999);
    EXPECT_TRUE(midi.takeSent().isEmpty());
}

TEST_F(KeyboardTest, AnOctaveChangeEndsHeldNotesAndTheirReleaseSendsNothingMore)
{
    PlayNoteON("z");
    PlayNoteON("m");
    midi.takeSent();
    // Octave up from 60 ends both held notes at once, in press order, and moves to 72.
    EXPECT_TRUE(PlayNoteON("p"));
    EXPECT_EQ(midi.takeSent(), (QByteArrayList{"803c64", "804764"}));
    EXPECT_TRUE(PlayNoteON("z"));   // still held: its repeat sends nothing
    EXPECT_TRUE(midi.takeSent().isEmpty());
    PlayNoteOff(6);
    // 46 is the code of m; both releases are silent because their notes have already ended.
    PlayNoteOff(46);
    EXPECT_TRUE(midi.takeSent().isEmpty());
    // An octave key that changes nothing leaves the held note sounding.
    KP::octave = 120;
    // Releasing p (code 35) clears its flag, so the next "p" counts as a fresh press.
    PlayNoteOff(35);
    PlayNoteON("z");
    midi.takeSent();
    // At 120, p changes nothing, so the held z on note 120 (0x78) keeps sounding until its own
    // release.
    PlayNoteON("p");
    EXPECT_TRUE(midi.takeSent().isEmpty());
    PlayNoteOff(6);
    EXPECT_EQ(midi.takeSent(), QByteArrayList{"807864"});
}

TEST_F(KeyboardTest, TopKeysShareNote127AtTheHighestOctave)
{
    // At octave 120 all four of these keys land on note 127 (0x7f).
    KP::octave = 120;
    for (const char *k : {"h", "n", "j", "m"})
        PlayNoteON(k);
    EXPECT_EQ(midi.takeSent(), (QByteArrayList{"907f64", "907f64", "907f64", "907f64"}));
    for (int code : {4, 45, 38, 46})
        PlayNoteOff(code);
    EXPECT_EQ(midi.takeSent(), (QByteArrayList{"807f64", "807f64", "807f64", "807f64"}));
    // This direct call with 11 and 0 still sends a note-off for 127 after all four keys are up.
    Play_Key_Note_Off(11, 0);
    EXPECT_EQ(midi.takeSent(), QByteArrayList{"807f64"});
}

TEST_F(KeyboardTest, FirePianoSendsUpTo127OnTheChannelRule)
{
    KP::Midi_CH = 15;
    // Channel 15 goes out as status 9f.
    KP::FirePiano(53, 100);
    KP::FirePiano(127, 1);
    // Note 128 is outside 0 to 127 and sends nothing.
    KP::FirePiano(128, 100);
    KP::Midi_CH = -2;
    // Channel -2 falls back to channel 1 (status 90), and velocity 0 is sent unchanged.
    KP::FirePiano(60, 0);
    EXPECT_EQ(midi.takeSent(), (QByteArrayList{"9f3564", "9f7f01", "903c00"}));
}
