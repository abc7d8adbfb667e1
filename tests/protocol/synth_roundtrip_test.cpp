// The protocol driven as the program drives it: requests and dumps go out through the
// senders to the simulated synthesizer, its replies come back through the MIDI input class
// and the filter, and the recording routing table stands in for the windows.

#include "app/Wiring.h"
#include "midi/MidiViews.h"
#include "ProtocolFixture.h"

#include "protocol/Mirrane_Module.h"
#include "midi/Midi_Module.h"
#include "midi/Module_MIDI.h"
#include "protocol/Global_Module.h"
#include "support/SimSynthHost.h"

namespace {
// The same port name is used to connect the synth and to attach the simulated synthesizer's host.
const QString Port = QStringLiteral("RT-9:RT-9");

class SynthRoundTrip : public ProtocolTest {
protected:
    // Each test starts with the synth connected at Port and the app's synth-input wiring
    // installed. Every category gets the label "Cat n", so categories show up in expected strings.
    void SetUp() override
    {
        ProtocolTest::SetUp();
        ZZZZA::MacX = true;
        ASSERT_TRUE(midi.connectSynth(Port));
        AppWiring::installSynthInput();
        for (int i = 0; i < 32; ++i)
            A_____A::CatLabel[i] = QStringLiteral("Cat %1").arg(i);
    }
    void TearDown() override
    {
        // Removes the installed MIDI input view before the base teardown runs.
        MidiInputView::install(nullptr);
        ProtocolTest::TearDown();
    }
    // Delivers queued MIDI through the fake backend. Replies are processed only when a test calls
    // this.
    static void flush() { FakeMidiBackend::flush(); }

    SimSynth synth;
    // Members are built in declaration order, so synth exists before host takes a reference to it.
    SimSynthHost host{midi, synth, Port};
};

// One type-4 request for slot 17 stores the synth's image, refreshes the bank display and loads
// the panel. Repacking the panel gives back the same bytes, and no request flag or AddToLib_ON is
// left set.
TEST_F(SynthRoundTrip, OneSlotRequestStoresTheSynthsPreset)
{
    A_____A::EDIT_B_ON = true;
    Mirrane_Module::WRITE_ADD_toCOPY = true;
    KD_Module::Dump_Reqest(4, 17);
    flush();

    EXPECT_EQ(A_____A::VOST_PRG[17].Data, synth.bank[17]);
    EXPECT_EQ(rec.calls(), (QStringList{"Bank_DisplayAll", "MBANK.KDC.DisplayVost"}));
    EXPECT_EQ(A_____A::KD_Name, QStringLiteral("SIM 17       "));
    EXPECT_EQ(KD_Module::PackVost(), synth.bank[17]);
    EXPECT_EQ(A_____A::MParV[38], 17.0f);
    EXPECT_FALSE(Mirrane_Module::WRITE_ADD_toWRITE || Mirrane_Module::WRITE_ADD_toLIB || Mirrane_Module::WRITE_ADD_toMIRR
                 || KD_Module::AddToLib_ON || A_____A::GONOT);
    EXPECT_TRUE(Mirrane_Module::WRITE_ADD_toCOPY);
}

// Transmit_Preset writes the preset to the synth and also stores it locally under the chosen
// category label.
TEST_F(SynthRoundTrip, TransmittedPresetIsStoredOnBothSides)
{
    Vost_Prog p;
    p.Data = image(QStringLiteral("x"), 0, 77);
    p.SetName(QStringLiteral("My Lead"));
    p.SetCat(14);
    KD_Module::Transmit_Preset(p, 42);
    EXPECT_EQ(synth.bank[42], p.Data);
    EXPECT_EQ(A_____A::VOST_PRG[42].Data, p.Data);
    EXPECT_EQ(A_____A::VOST_PRG[42].Category(), QStringLiteral("Cat 14"));

    // No output: the synthesizer hears nothing, the echo still stores it.
    midi.closeOutput();
    p.SetName(QStringLiteral("Unplugged"));
    KD_Module::Transmit_Preset(p, 43);
    // With the output closed, the synth's slot keeps its old image while the local slot still
    // changes.
    EXPECT_NE(synth.bank[43], p.Data);
    EXPECT_EQ(A_____A::VOST_PRG[43].trimName(), QStringLiteral("Unplugged"));

    // During a bank transmit the user bank is left alone.
    midi.openOutput(0);
    A_____A::Transmit_ON = true;
    p.SetName(QStringLiteral("Transmit"));
    KD_Module::Transmit_Preset(p, 43);
    EXPECT_EQ(synth.bank[43], p.Data);
    // With Transmit_ON set, the synth takes the new image but local slot 43 keeps the earlier
    // name.
    EXPECT_EQ(A_____A::VOST_PRG[43].trimName(), QStringLiteral("Unplugged"));
}

// Both flags are set before either reply arrives, so the first reply serves both requests in
// WRITE-then-LIB order.
TEST_F(SynthRoundTrip, PendingWriteAndLibraryRequestsAreServedByOneReply)
{
    Mirrane_Module::WRITE_ADD_toWRITE = true;
    KD_Module::Dump_Reqest(3, 0);
    Mirrane_Module::WRITE_ADD_toLIB = true;
    KD_Module::Dump_Reqest(3, 0);
    flush();
    // The first reply serves both; the second only loads the panel.
    EXPECT_EQ(rec.calls(), (QStringList{"writesnd.Show", "Libra_AddCurrent"}));
    EXPECT_FALSE(Mirrane_Module::WRITE_ADD_toWRITE || Mirrane_Module::WRITE_ADD_toLIB);
    EXPECT_EQ(KD_Module::PackVost(), synth.editBuffer);

    // A preset sent to the edit buffer from a list serves a pending request itself.
    rec.log.clear();
    Mirrane_Module::WRITE_ADD_toWRITE = true;
    A_____A::VOST_PRG[3].Data = synth.bank[3];
    A_____A::VOST_PRG[3].Send_Edit();
    EXPECT_EQ(synth.editBuffer, synth.bank[3]);
    // Send_Edit logs its outgoing message, then serves the pending write request itself and clears
    // the flag.
    EXPECT_EQ(rec.log, (QStringList{"send F0 04 05 04 03 00 ...387", "writesnd.Show"}));
    EXPECT_FALSE(Mirrane_Module::WRITE_ADD_toWRITE);
}

TEST_F(SynthRoundTrip, WholeBankReceive)
{
    // Each Fire_Req is turned into the next dump request, so one request for slot 0 drives the
    // whole bank. The loop stops at Close or after 200 flushes.
    rec.onFireReq = [](std::int64_t type, std::int64_t slot, std::int64_t) { KD_Module::Dump_Reqest(type, slot); };
    A_____A::Receive_ON = true;
    A_____A::Receive_TYPE = 1;
    KD_Module::Dump_Reqest(4, 0);
    for (int i = 0; i < 200 && !rec.log.contains(QStringLiteral("M_REC.Close")); ++i)
        flush();

    for (int s = 0; s < 100; ++s)
        ASSERT_EQ(A_____A::VOST_PRG[s].Data, synth.bank[s]) << s;
    const QStringList stats = rec.matching(QStringLiteral("M_REC.Stat"));
    // The last slot closes instead of reporting status, so there are 99 status lines and 99
    // requests, but 100 bars. The 100 sends are the first request plus the 99 chained ones.
    ASSERT_EQ(stats.size(), 99);
    // Status numbers run one above the slot: slot 0 shows as 01.
    EXPECT_EQ(stats.first(), QStringLiteral("M_REC.Stat(Receiving Preset: 01 SIM 0        )"));
    EXPECT_EQ(stats.last(), QStringLiteral("M_REC.Stat(Receiving Preset: 99 SIM 98       )"));
    const QStringList bars = rec.matching(QStringLiteral("M_REC.PBar"));
    ASSERT_EQ(bars.size(), 100);
    EXPECT_EQ(bars.first(), QStringLiteral("M_REC.PBar(1)"));
    EXPECT_EQ(bars.last(), QStringLiteral("M_REC.PBar(100)"));
    EXPECT_EQ(rec.log.last(), QStringLiteral("M_REC.Close"));
    EXPECT_EQ(rec.matching(QStringLiteral("M_REC.Fire_Req")).size(), 99);
    EXPECT_EQ(rec.matching(QStringLiteral("send ")).size(), 100);
    EXPECT_EQ(rec.matching(QStringLiteral("MBANK.PrgGrid(5,SIM 5        ,Cat 5)")).size(), 1);
    EXPECT_TRUE(rec.matching(QStringLiteral("Bank_DisplayAll")).isEmpty());
    // A further flush sends nothing, confirming the chain stops after Close.
    flush();
    EXPECT_EQ(rec.matching(QStringLiteral("send ")).size(), 100);
}

TEST_F(SynthRoundTrip, SplitDumpWithClockBytesIsDispatchedOnce)
{
    // The reply arrives in three pieces with an F8 byte between them, yet it is dispatched and
    // stored exactly once.
    host.splitInto = 3;
    host.between = QByteArray::fromHex("F8");
    KD_Module::Dump_Reqest(4, 60);
    flush();
    EXPECT_EQ(rec.matching(QStringLiteral("Bank_DisplayAll")).size(), 1);
    EXPECT_EQ(A_____A::VOST_PRG[60].Data, synth.bank[60]);
}

TEST_F(SynthRoundTrip, GlobalDataRequest)
{
    // Type 5 returns the global data, which must match the synth's and unpack to its 128 values.
    KD_Module::Dump_Reqest(5, 0);
    flush();
    EXPECT_EQ(rec.calls(), QStringList{"GLB.Display"});
    EXPECT_EQ(KD_Module::Global_Data, synth.globalData());
    Global_Module::UnpackGlobal(Global_Module::GetGlobalData(KD_Module::Global_Data));
    for (int i = 0; i < 128; ++i)
        ASSERT_EQ(Global_Module::GParV[i], synth.global[i]) << i;
}

TEST_F(SynthRoundTrip, IdentityReplyReachesTheConnectionStatusOrTheUpdater)
{
    const QByteArray request = QByteArray::fromHex("F07E7F0601F7");
    Midi_Module::Send_sysex(true, request);
    flush();
    // With Update_ON unset, the identity reply reaches the connection status line.
    EXPECT_EQ(rec.calls(), QStringList{"MIDI_IO.SetOnLine(Vost KD -Velaris- Rom Software Version  443)"});

    rec.log.clear();
    A_____A::Update_ON = 1;
    synth.edition = 1;
    synth.version = 600;
    Midi_Module::Send_sysex(true, request);
    flush();
    // With Update_ON set, the same kind of reply goes to the updater's Success instead.
    EXPECT_EQ(rec.calls(), QStringList{"M_UP.Success(" + RecordingRoutes::describe(synth.identityReply()) + ")"});
}
} // namespace
