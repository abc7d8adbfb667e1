/*
 * Checks the simulated synthesizer alone, then hosted in-process behind the fixture's fake MIDI
 * back end. The first test feeds raw SysEx to receive and compares the replies with fixed byte
 * strings and with its bank, edit buffer and global memory. Dumps sent to it are stored without a
 * reply. The second test attaches it to the back end, so only messages on its own output port
 * reach it, and its replies come back in blocks when the back end is flushed.
 */
#include "MidiTestFixture.h"
#include "support/SimSynthHost.h"

// The simulated synthesizer's answers, checked against the protocol's byte tables.
TEST(SimSynth, AnswersRequestsFromItsMemoryAndStoresWhatItReceives)
{
    SimSynth s;
    s.edition = 1;
    // 443 goes out as two 7-bit bytes, 0x3B then 3, just before the closing F7 of the expected
    // identity reply.
    s.version = 0x3B + 128 * 3;
    const auto id = s.receive(QByteArray::fromHex("f07e7f0601f7"));
    ASSERT_EQ(id.size(), 1);
    EXPECT_EQ(id[0].toHex(), "f07e000602040005000100003b03f7");

    const auto slot7 = s.receive(SimSynth::dumpRequest(4, 7));
    ASSERT_EQ(slot7.size(), 1);
    // A slot dump is one byte longer than an edit-buffer dump (388 against 387), so its 169-byte
    // image starts at 217 rather than 216.
    EXPECT_EQ(slot7[0].size(), 388);
    EXPECT_EQ(slot7[0].left(6).toHex(), "f00405050307");
    EXPECT_EQ(slot7[0].mid(217, 169), s.bank[7]);
    EXPECT_EQ(SimSynth::dumpRequest(4, 7).toHex(), "f0040506040700000000000000000000f7");

    const auto edit = s.receive(SimSynth::dumpRequest(3, 0));
    ASSERT_EQ(edit.size(), 1);
    EXPECT_EQ(edit[0].size(), 387);
    EXPECT_EQ(edit[0].mid(216, 169), s.editBuffer);

    const auto global = s.receive(SimSynth::dumpRequest(5, 0));
    ASSERT_EQ(global.size(), 1);
    EXPECT_EQ(global[0].left(4).toHex(), "f0040507");
    EXPECT_EQ(global[0].size(), 23 + 192 + 1);

    // Stored without a reply.
    const QByteArray image = SimSynth::generatedImage(77);
    EXPECT_TRUE(s.receive(SimSynth::presetDump(42, image)).isEmpty());
    EXPECT_EQ(s.bank[42], image);
    EXPECT_TRUE(s.receive(SimSynth::editBufferDump(image)).isEmpty());
    EXPECT_EQ(s.editBuffer, image);
    SimSynth other;
    other.global.fill(0);
    EXPECT_TRUE(other.receive(s.globalData()).isEmpty());
    EXPECT_EQ(other.global, s.global);
    // Six messages reached s: four requests and two dumps; the global dump went to other.
    EXPECT_EQ(s.received.size(), 6);

    // Images are 7-bit with a name of the alphabet.
    for (char c : image)
        EXPECT_LT(static_cast<unsigned char>(c), 0x80);
}

TEST_F(MidiTest, InProcessTheSynthesizerAnswersOnlyOnItsOwnPorts)
{
    SimSynth synth;
    SimSynthHost host(midi, synth);
    host.splitInto = 3;
    midi.api = MidiLabels::Api::Jack;
    midi.inputs = {"Other:out", "RT-9:RT-9"};
    midi.outputs = {"Other:in", "RT-9-01:RT-9"};
    // The stored output is the other device, so the first poll reaches no synthesizer.
    writeMidiSettings("RT-9:RT-9", "", "Other:in");
    Module_MIDI::MIDI_INITIALIZE();
    Midi_Module::POLL();   // the wrong output: no answer
    FakeMidiBackend::flush();
    EXPECT_TRUE(blocks.isEmpty());

    // Output index 1 is the synthesizer's port; reactivating it polls again.
    Module_MIDI::REACTIVATE_MIDI(-1, 1);
    FakeMidiBackend::flush();
    // The reply arrives in three blocks, in order, which join to the whole reply.
    ASSERT_EQ(blocks.size(), 3);
    EXPECT_EQ(blocks.join(), synth.identityReply());
}
