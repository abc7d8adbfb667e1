// The model under the transfer windows: OS image check, packets and close moment, texts,
// pacing, the senders' results, and the bank transmit's run over its three modes.

#include "TransferFixture.h"

#include "midi/Midi_Module.h"
#include "support/FakeViews.h"
#include "support/RecordingMainWindowView.h"
#include "transfer/TransferModel.h"

#include <vector>

namespace {
// A harmless message of n bytes in all (F0 7D, data, F7): manufacturer ID 7D is for tests.
QByteArray msg(int n, char fill = 0x11)
{
    // The fill bytes stay below 80 hex, so the message is well formed. The last byte overwrites
    // the fill with F7.
    QByteArray m(n, fill);
    m[0] = char(0xF0);
    m[1] = 0x7D;
    m[n - 1] = char(0xF7);
    return m;
}

QByteArray joined(const QList<QByteArray> &parts)
{
    QByteArray all;
    for (const QByteArray &p : parts)
        all += p;
    return all;
}

TEST(OsImagePackets, WholeMessagesUpToThePacketSize)
{
    struct Case {
        const char *what;
        QList<int> messageSizes;
        int packSize;
        QList<int> packetSizes;
    };
    // Messages are joined into a packet while it stays within P, and a message longer than P goes
    // alone. Worked example: three messages of 100 bytes with P = 256 give 200, since adding the
    // third would make 300, then 100. A P below 16 acts as 16, so 8 + 8 fit together and the third
    // 8 starts a new packet.
    const Case cases[] = {
        {"smaller messages share a packet", {100, 100, 100}, 256, {200, 100}},
        {"exactly P fills one packet", {128, 128, 128, 128}, 256, {256, 256}},
        {"a longer message is a packet of its own", {100, 300, 50}, 256, {100, 300, 50}},
        {"the smallest packet size", {10, 10, 10, 30}, 16, {10, 10, 10, 30}},
        {"the largest packet size takes everything", {5000, 5000, 190000}, 200000, {200000}},
        {"one message at most P", {257}, 256, {257}},
        {"a size below 16 counts as 16", {8, 8, 8}, 1, {16, 8}},
    };
    for (const Case &c : cases) {
        QByteArray image;
        for (int n : c.messageSizes)
            image += msg(n);
        const QList<QByteArray> ps = OsImage::packets(image, c.packSize);
        QList<int> sizes;
        for (const QByteArray &p : ps) {
            sizes << int(p.size());
            EXPECT_TRUE(p.startsWith('\xF0') && p.endsWith('\xF7')) << c.what;
        }
        EXPECT_EQ(sizes, c.packetSizes) << c.what;
        // Joined back together, the packets equal the image, so no byte is lost or reordered.
        EXPECT_EQ(joined(ps), image) << c.what;
    }
    // An empty image gives no packets.
    EXPECT_TRUE(OsImage::packets(QByteArray(), 256).isEmpty());
}

TEST(OsImageCheck, OnlyWholeSevenBitMessagesPass)
{
    struct Case {
        const char *what;
        QByteArray image;
        bool ok;
    };
    const Case cases[] = {
        {"two whole messages", msg(5) + msg(9), true},
        {"empty", QByteArray(), false},
        {"a byte before the first message", QByteArray("\x01") + msg(5), false},
        {"a byte between messages", msg(5) + QByteArray("\x01") + msg(5), false},
        {"an unclosed last message", msg(5) + QByteArray::fromHex("F07D0102"), false},
        {"a message cut by a new F0", QByteArray::fromHex("F07D01") + msg(5), false},
        {"a data byte of 80 hex", QByteArray::fromHex("F07D80F7"), false},
        {"a status byte inside", QByteArray::fromHex("F07DF8F7"), false},
        {"a stray F7", QByteArray::fromHex("F7") + msg(4), false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(OsImage::isWellFormed(c.image), c.ok) << c.what;
        // Any image that fails the check gives no packets at all.
        if (!c.ok)
            EXPECT_TRUE(OsImage::packets(c.image, 256).isEmpty()) << c.what;
    }
}

TEST(OsImageTiming, TheCloseMomentIsNeverBeforeTheWholeSecondBudget)
{
    // The budget is 0 seconds up to 2840 bytes and 1 from 2841 bytes. wireMs counts 352 ms per
    // 1000 bytes, rounded up, so a single byte still takes 1 ms.
    EXPECT_EQ(OsImage::budgetSeconds(2840), 0);
    EXPECT_EQ(OsImage::budgetSeconds(2841), 1);
    EXPECT_EQ(OsImage::budgetSeconds(100000), 35);
    EXPECT_EQ(OsImage::wireMs(1000), 352);
    EXPECT_EQ(OsImage::wireMs(1), 1);
    EXPECT_EQ(OsImage::wireMs(0), 0);
    // The older moment: the tick count reaching 60 × (s0 + B), s0 the whole second of t0.
    for (std::int64_t t0 : {5000, 5001, 5999}) {
        for (std::int64_t n : {0, 2840, 2841, 5682, 100000}) {
            // Worked example: t0 = 5000 and n = 100000 give an older moment of (5 + 35) × 1000 =
            // 40000. Ours is 5000 + 35200 = 40200, which is not earlier.
            const std::int64_t older = (t0 / 1000 + OsImage::budgetSeconds(n)) * 1000;
            const std::int64_t ours = t0 + OsImage::wireMs(n);
            EXPECT_GE(ours, older) << t0 << " " << n;
            // Checked in microseconds, the close moment leaves at least 352 µs per byte after t0.
            EXPECT_GE(ours * 1000, t0 * 1000 + n * 352) << "the image can have left";
        }
    }
}

TEST(TransferTexts, ExactWordingAndTwoDigitSlots)
{
    // The slot index is shown one-based, so 0 becomes P-01 and 99 becomes P-100.
    EXPECT_EQ(TransferTexts::transmiting(0, QStringLiteral("Bass")), QStringLiteral("Transmiting Preset P-01 Bass"));
    EXPECT_EQ(TransferTexts::transmiting(99, QStringLiteral("X")), QStringLiteral("Transmiting Preset P-100 X"));
    EXPECT_EQ(TransferTexts::skipped(4), QStringLiteral("P-05 skipped: incomplete preset data."));
    EXPECT_EQ(TransferTexts::stoppedAt(9), QStringLiteral("Stopped at P-10: the MIDI output failed."));
    EXPECT_EQ(TransferTexts::loaded(0), QStringLiteral("Loaded Sysex: 0 bytes."));
    EXPECT_EQ(TransferTexts::packetSize(256), QStringLiteral("Packet size 256"));
    EXPECT_EQ(TransferTexts::pacing(0), QStringLiteral("0 mS"));
    EXPECT_EQ(TransferTexts::pacing(100), QStringLiteral("1000 mS"));
}

TEST(TransferPacing, StoredValuesAreRaisedToTheFloorAndLoweredTo100)
{
    // A stored value below the floor is raised to it, and one above 100 is lowered to 100. The
    // period is ten times the value plus one millisecond.
    EXPECT_EQ(TransferPacing::applied(0, 2), 2);
    EXPECT_EQ(TransferPacing::applied(-7, 1), 1);
    EXPECT_EQ(TransferPacing::applied(5, 2), 5);
    EXPECT_EQ(TransferPacing::applied(250, 1), 100);
    EXPECT_EQ(TransferPacing::periodMs(0), 1);
    EXPECT_EQ(TransferPacing::periodMs(100), 1001);
}

// ---- Senders ----

class Senders : public TransferTest {};

TEST_F(Senders, ReportWhetherAnythingWentOut)
{
    const QByteArray dump = SimSynth::presetDump(3, SimSynth::generatedImage(3));
    // Both senders return true when the message went out.
    EXPECT_TRUE(Midi_Module::Send_sysex(true, dump));
    EXPECT_TRUE(KD_Module::Transmit_Preset(A_____A::VOST_PRG[3], 3));

    // With sendFails set, the back end refuses the message and both senders report false.
    midi.sendFails = true;
    EXPECT_FALSE(Midi_Module::Send_sysex(true, dump));
    EXPECT_FALSE(KD_Module::Transmit_Preset(A_____A::VOST_PRG[3], 3));
    midi.sendFails = false;

    // An incomplete preset of 100 bytes, slot 100 and a data byte of 80 hex are each refused.
    Vost_Prog broken;
    broken.Data = QByteArray(100, 1);
    EXPECT_FALSE(KD_Module::Transmit_Preset(broken, 3));
    EXPECT_FALSE(KD_Module::Transmit_Preset(A_____A::VOST_PRG[3], 100));
    EXPECT_FALSE(Midi_Module::Send_sysex(true, QByteArray::fromHex("F07D80F7")));

    // With the output closed, nothing reaches the sent log, and slot 3 still holds the fixture's
    // image 203.
    midi.closeOutput();
    const qsizetype before = midi.sent.size();
    EXPECT_FALSE(Midi_Module::Send_sysex(true, dump));
    EXPECT_FALSE(KD_Module::Transmit_Preset(A_____A::VOST_PRG[3], 3));
    EXPECT_EQ(midi.sent.size(), before);
    EXPECT_EQ(A_____A::VOST_PRG[3].Data, SimSynth::generatedImage(203)) << "the bank is unchanged";
}

// ---- The bank transmit run ----

class TransmitRun : public TransferTest {
protected:
    // Runs ticks until the run ends; returns the outcomes' statuses.
    QStringList runToEnd(BankTransmitRun &run, BankTransmitRun::Outcome *last)
    {
        QStringList statuses;
        // The loop is bounded at 200 ticks and stops at the first ending outcome. The flush
        // afterwards delivers every dump before dumpSlots reads the synthesizer.
        for (int i = 0; i < 200; ++i) {
            const auto t = run.tick();
            statuses << t.status;
            *last = t.outcome;
            if (t.outcome == BankTransmitRun::Outcome::Close || t.outcome == BankTransmitRun::Outcome::RangeDone
                || t.outcome == BankTransmitRun::Outcome::Failed || t.outcome == BankTransmitRun::Outcome::Nothing)
                break;
        }
        FakeMidiBackend::flush();
        return statuses;
    }
    RecordingMainWindowView main;
};

TEST_F(TransmitRun, EachModeSendsItsSlotsAndSkipsIncompleteOnes)
{
    // A collection bank with a few empty records.
    FakeMirrane collection;
    // Collection records whose index ends in 7 are empty.
    collection.slot = [](int v) {
        Vost_Prog p;
        if (v % 10 != 7)
            p.Data = SimSynth::generatedImage(500 + v);
        return p;
    };
    // Slot 47 ends in 7, so it is empty in both banks and neither mode sends it.
    A_____A::VOST_PRG[47].Data.clear();   // an empty user slot (empty in the collection too)

    struct Case {
        const char *what;
        std::int64_t mode;
        int from, to;
        std::vector<int> list;
        QList<int> sent;
        BankTransmitRun::Outcome end;
    };
    QList<int> allBut47, collectionSlots;
    for (int s = 0; s < 100; ++s) {
        if (s != 47)
            allBut47 << s;
        if (s % 10 != 7)
            collectionSlots << s;
    }
    // Mode 7 sends the user bank, 77 the collection and 777 a range. A reversed range is sent in
    // ascending order. A non-empty list restricts the range to its slots, so the list {5, 3} sends
    // 3 then 5. A range across slot 47 skips it.
    const Case cases[] = {
        {"user bank", 7, 0, 0, {}, allBut47, BankTransmitRun::Outcome::Close},
        {"collection bank", 77, 0, 0, {}, collectionSlots, BankTransmitRun::Outcome::Close},
        {"range", 777, 3, 7, {}, {3, 4, 5, 6, 7}, BankTransmitRun::Outcome::RangeDone},
        {"reversed range", 777, 7, 3, {}, {3, 4, 5, 6, 7}, BankTransmitRun::Outcome::RangeDone},
        {"one slot", 777, 0, 0, {}, {0}, BankTransmitRun::Outcome::RangeDone},
        {"last slot", 777, 99, 99, {}, {99}, BankTransmitRun::Outcome::RangeDone},
        {"adjusted slots only", 777, 3, 7, {5, 3}, {3, 5}, BankTransmitRun::Outcome::RangeDone},
        {"range over an empty slot", 777, 46, 48, {}, {46, 48}, BankTransmitRun::Outcome::RangeDone},
    };
    for (const Case &c : cases) {
        synth.received.clear();
        BankTransmitRun run;
        if (c.mode == 777)
            run.openFew(c.mode, c.from, c.to, c.list);
        else
            run.open(c.mode);
        QString why;
        ASSERT_TRUE(run.start(&why)) << c.what << why.toStdString();
        EXPECT_TRUE(A_____A::Transmit_ON) << c.what;
        BankTransmitRun::Outcome last{};
        const QStringList statuses = runToEnd(run, &last);
        EXPECT_EQ(last, c.end) << c.what;
        EXPECT_EQ(dumpSlots(), c.sent) << c.what;
        // Only range runs end with the PresetsSent status.
        if (c.mode == 777)
            EXPECT_EQ(statuses.last(), TransferTexts::PresetsSent) << c.what;
        for (int s : c.sent)
            EXPECT_EQ(synth.bank[s], A_____A::VOST_PRG[s].Data) << c.what << " slot " << s;
        // The flag is cleared so that each case's start is checked from off.
        A_____A::Transmit_ON = false;
    }
    // Mode 77 made the user bank the collection's where it had whole records, kept the rest.
    EXPECT_EQ(A_____A::VOST_PRG[0].Data, SimSynth::generatedImage(500));
    EXPECT_EQ(A_____A::VOST_PRG[17].Data, SimSynth::generatedImage(217));
    EXPECT_TRUE(A_____A::VOST_PRG[47].Data.isEmpty()) << "an incomplete slot is never sent or filled";
}

TEST_F(TransmitRun, TheCounterEndsAndSkipNotices)
{
    // A 50-byte preset is incomplete.
    A_____A::VOST_PRG[98].Data = QByteArray(50, 1);
    BankTransmitRun run;
    run.open(7);
    QString why;
    ASSERT_TRUE(run.start(&why));
    // Ninety-eight ticks send slots 0 to 97, so the counter names the next slot.
    for (int i = 0; i < 98; ++i)
        run.tick();
    EXPECT_EQ(run.counter(), 98);
    // The next tick meets slot 98 and reports it as skipped, shown one-based as P-99.
    const auto skip = run.tick();
    EXPECT_EQ(skip.outcome, BankTransmitRun::Outcome::Skipped);
    EXPECT_EQ(skip.status, QStringLiteral("P-99 skipped: incomplete preset data."));
    const auto last = run.tick();
    EXPECT_EQ(last.status, TransferTexts::transmiting(99, A_____A::VOST_PRG[99].trimName()));
    EXPECT_EQ(run.counter(), 100);
    // After slot 99 the counter reads 100. The next tick closes the run and resets the counter to
    // 0.
    EXPECT_EQ(run.tick().outcome, BankTransmitRun::Outcome::Close);
    EXPECT_EQ(run.counter(), 0);
}

TEST_F(TransmitRun, StartRefusesWhatCannotGoOut)
{
    struct Case {
        const char *what;
        std::function<void(BankTransmitRun &)> open;
        bool outputOpen;
        QString status;
    };
    // A range end of 100, a start of -1 or a listed slot of 120 each give InvalidRange. Mode 77
    // with no collection shown gives NoCollection, and a closed output gives NoOutput.
    const Case cases[] = {
        {"range end above 99", [](BankTransmitRun &r) { r.openFew(777, 90, 100); }, true, TransferTexts::InvalidRange},
        {"range start below 0", [](BankTransmitRun &r) { r.openFew(777, -1, 5); }, true, TransferTexts::InvalidRange},
        {"listed slot outside", [](BankTransmitRun &r) { r.openFew(777, 3, 7, {3, 120}); }, true, TransferTexts::InvalidRange},
        {"no collection bank shown", [](BankTransmitRun &r) { r.open(77); }, true, TransferTexts::NoCollection},
        {"no output", [](BankTransmitRun &r) { r.open(7); }, false, TransferTexts::NoOutput},
    };
    for (const Case &c : cases) {
        // The output stays closed once closed, so this case comes last.
        if (!c.outputOpen)
            midi.closeOutput();
        BankTransmitRun run;
        c.open(run);
        QString why;
        EXPECT_FALSE(run.start(&why)) << c.what;
        EXPECT_EQ(why, c.status) << c.what;
        EXPECT_FALSE(A_____A::Transmit_ON) << c.what;
        // A refused run has nothing to do: a tick returns Nothing, and nothing was sent in any
        // case.
        EXPECT_EQ(run.tick().outcome, BankTransmitRun::Outcome::Nothing) << c.what;
    }
    EXPECT_TRUE(midi.sent.isEmpty());
}

TEST_F(TransmitRun, ARefusedSendStopsOnThatSlot)
{
    BankTransmitRun run;
    run.open(7);
    QString why;
    ASSERT_TRUE(run.start(&why));
    // Two ticks send slots 0 and 1. The third fails on slot 2, shown as P-03, and the counter
    // stays on that slot while Transmit_ON remains set.
    run.tick();
    run.tick();
    midi.sendFails = true;
    const auto t = run.tick();
    EXPECT_EQ(t.outcome, BankTransmitRun::Outcome::Failed);
    EXPECT_EQ(t.status, QStringLiteral("Stopped at P-03: the MIDI output failed."));
    EXPECT_EQ(run.counter(), 2);
    EXPECT_TRUE(A_____A::Transmit_ON);
}
} // namespace
