// The global settings record's texts and edit rules, the check of a reply, and the
// message sent back.

#include "globals/GlobalRecord.h"
#include "protocol/Global_Module.h"
#include "support/KdTestEnv.h"
#include "support/SimSynth.h"

using Global_Module::GParV;
namespace GR = GlobalRecord;

namespace {
class GlobalRecordTest : public KdTestEnv {};

// Channel texts format any number. TuneMode 5 and the fixture's 0xFD both read ON, while other
// fields give an empty text for values that have no name.
TEST_F(GlobalRecordTest, ValueTextsPerFieldIncludingOutOfRange)
{
    struct Case {
        int index;
        std::int64_t value;
        const char *text;
    } const cases[] = {
        {GR::AnalogMode, 0, "PASS-THRU"}, {GR::AnalogMode, 2, "TRACK"},  {GR::AnalogMode, 3, ""},
        {GR::MidiChanIn, 16, "Channel 16"}, {GR::MidiChanOut, 200, "Channel 200"}, {GR::MidiChanIn, 0, "Channel 0"},
        {GR::KbdPriority, 1, "HIGH NOTE"}, {GR::KbdPriority, 5, ""},
        {GR::TuneMode, 5, "ON"},            {GR::TuneMode, 2, "AUTO"},    {GR::TuneMode, 3, ""},
        {GR::LcdContrast, 0, ""},           {GR::LfoSync, 0, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GR::ValLab(c.index, c.value), QString::fromLatin1(c.text)) << c.index << " " << c.value;
}

TEST_F(GlobalRecordTest, EditsChangeOnlyTheirOwnBits)
{
    // 255 with bit 16 cleared gives 239, and with bit 2 cleared gives 253. Setting a bit that is
    // already set leaves the value alone.
    GParV[GR::MidiFlags] = 255;
    GR::setMidiFlag(GR::LocalControlOff, false);   // local control on
    EXPECT_EQ(GParV[GR::MidiFlags], 239);
    GParV[GR::MidiFlags] = 255;
    GR::setMidiFlag(GR::ProgramChangeSend, false);
    EXPECT_EQ(GParV[GR::MidiFlags], 253);
    GR::setMidiFlag(GR::ProgramChangeSend, true);
    GR::setMidiFlag(GR::ProgramChangeSend, true);   // already set: stays set once
    EXPECT_EQ(GParV[GR::MidiFlags], 255);

    // (13 & 7) * 256 + 0 = 1280. setTune writes the high byte with bit 8 set, so 0 gives 8 and
    // 2047 gives 7 | 8 = 15 and 255.
    GParV[GR::TuneHigh] = 13;
    GParV[GR::TuneLow] = 0;
    EXPECT_EQ(GR::tuneValue(), 1280);
    GR::setTune(0);
    EXPECT_EQ(GParV[GR::TuneHigh], 8);
    EXPECT_EQ(GParV[GR::TuneLow], 0);
    GR::setTune(2047);
    EXPECT_EQ(GParV[GR::TuneHigh], 15);
    EXPECT_EQ(GParV[GR::TuneLow], 255);

    // 7 = 1 * 4 + 2 + 1, so source 1 and division 1. Rewriting with source 0 gives 1 * 4 = 4,
    // dropping the bit of value 2.
    GParV[GR::LfoSync] = 7;
    EXPECT_EQ(GR::lfoSource(), 1);
    EXPECT_EQ(GR::lfoDivision(), 1);
    GR::setLfoSync(GR::lfoDivision(), 0);
    EXPECT_EQ(GParV[GR::LfoSync], 4);
}

TEST_F(GlobalRecordTest, ReplyCheck)
{
    SimSynth synth;
    const QByteArray good = synth.globalData();
    const auto with = [&](SimSynth::GlobalFault f) {
        SimSynth s;
        s.globalFault = f;
        return s.globalData();
    };
    QByteArray statusInside = good;
    // A status byte (0xF8) placed in the data area must be rejected.
    statusInside[100] = char(0xF8);
    QByteArray secondOutOfRange = good;
    // 0x40 at byte 24 puts the second byte of a group out of range.
    secondOutOfRange[24] = char(0x40);
    struct Case {
        const char *what;
        QByteArray message;
        bool ok;
    } const cases[] = {
        {"good", good, true},
        {"good, longer", good.left(good.size() - 1) + QByteArray(5, '\0') + char(0xF7), true},
        {"short", with(SimSynth::GlobalFault::Short), false},
        {"one group short", good.left(good.size() - 4) + char(0xF7), false},
        {"no pair", with(SimSynth::GlobalFault::NoPair), false},
        {"pair elsewhere", with(SimSynth::GlobalFault::PairElsewhere), false},
        {"status byte inside", statusInside, false},
        {"group out of range", with(SimSynth::GlobalFault::GroupOutOfRange), false},
        {"second byte out of range", secondOutOfRange, false},
        {"no F7", good.left(good.size() - 1), false},
        {"no F0", good.mid(1), false},
        {"empty", QByteArray(), false},
    };
    for (const Case &c : cases) {
        QString why;
        EXPECT_EQ(GR::isGoodReply(c.message, &why), c.ok) << c.what;
        // Every rejection must give a reason, and an accepted reply gives none.
        EXPECT_EQ(why.isEmpty(), c.ok) << c.what;
    }
}

TEST_F(GlobalRecordTest, MessageCarriesTheHeadAndValues0To49AtTheirReplyPositions)
{
    SimSynth synth;
    const QByteArray reply = synth.globalData();
    Global_Module::UnpackGlobal(Global_Module::GetGlobalData(reply));
    // A 23-byte head, 75 data bytes and F7 make 99 bytes, matching the first 98 bytes of the
    // reply.
    const QByteArray m = GR::buildMessage(reply.left(GR::HeadSize));
    ASSERT_EQ(m.size(), 99);
    EXPECT_EQ(m.left(98), reply.left(98));   // head and indexes 0..49 byte for byte
    EXPECT_EQ(quint8(m[98]), 0xF7);

    // An edit shows up only in its own group.
    GParV[GR::MidiChanIn] = 9;
    const QByteArray edited = GR::buildMessage(reply.left(GR::HeadSize));
    // Only bytes 32..34 may differ after changing MidiChanIn.
    for (int i = 0; i < 99; ++i)
        if (i < 23 + 9 || i > 23 + 11)
            EXPECT_EQ(edited[i], m[i]) << i;
    EXPECT_NE(edited.mid(32, 3), m.mid(32, 3));
}

TEST_F(GlobalRecordTest, MenuItems)
{
    const auto texts = [](int index) {
        QStringList out;
        for (const auto &[text, tag] : GR::menuItems(index))
            out << QStringLiteral("%1=%2").arg(text).arg(tag);
        return out;
    };
    // Each item's tag is the value stored when it is chosen. Channel tags start at 1, while the
    // analogue, tune and division tags start at 0.
    EXPECT_EQ(texts(GR::AnalogMode), (QStringList{"PASS-THRU=0", "SNAP=1", "TRACK=2"}));
    EXPECT_EQ(texts(GR::TuneMode), (QStringList{"OFF=0", "ON=1", "AUTO=2"}));
    const QStringList channels = texts(GR::MidiChanOut);
    ASSERT_EQ(channels.size(), 16);
    EXPECT_EQ(channels.first(), "Channel 1=1");
    EXPECT_EQ(channels.last(), "Channel 16=16");
    const QStringList divisions = texts(GR::LfoDivisionLabel);
    ASSERT_EQ(divisions.size(), 23);
    EXPECT_EQ(divisions.first(), "1/32 T=0");
    EXPECT_EQ(divisions[5], "1/16 DOT=5");
    EXPECT_EQ(divisions[18], "WH + 1/2 DT=18");
    EXPECT_EQ(divisions.last(), "GLOBAL=22");
    // The LFO source has no menu, since it is changed by a click.
    EXPECT_TRUE(GR::menuItems(GR::LfoSourceLabel).empty());
}
} // namespace
