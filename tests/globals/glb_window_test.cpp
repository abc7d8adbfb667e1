// The Global Settings window: showing a reply, every kind of edit going out as one message,
// the two guards (nothing sent before a good reply; a bad reply changes nothing), menus,
// activation, colours and paint.

#include "GlobalsFixture.h"

#include "globals/GlobalRecord.h"

#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QTest>

using Global_Module::GParV;
namespace GR = GlobalRecord;

namespace {
// Seeds the simulated synthesizer with values that carry extra bits. Each edit test can then show
// that only its own bits change.
class GlbWindow : public GlobalsTest {
protected:
    void SetUp() override
    {
        GlobalsTest::SetUp();
        synth.global[GR::AnalogMode] = 1;
        synth.global[GR::MidiChanIn] = 3;
        synth.global[GR::MidiChanOut] = 12;
        synth.global[GR::KbdPriority] = 2;
        // 0xE9 has bit 2 (send) and bit 4 (receive) clear and bit 16 clear, which shows as local
        // control on. Setting those bits gives 0xEB, 0xED and 0xF9.
        synth.global[GR::MidiFlags] = 0xE9;   // send off, receive off, local on, other bits set
        synth.global[GR::TuneMode] = 0xFD;    // "ON" with upper bits
        // The tune is (TuneHigh & 7) * 256 + TuneLow, so 0xF4 & 7 = 4 gives 4 * 256 + 7 = 1031 on
        // the slider.
        synth.global[GR::TuneHigh] = 0xF4;    // tune 1024 + 7, upper bits kept
        synth.global[GR::TuneLow] = 7;
        // 31 = 7 * 4 + 2 + 1: division 7 shows as "1/4 T" and source 1 as "MIDI CLOCK".
        synth.global[GR::LfoSync] = 7 * 4 + 2 + 1;   // division 7, the bit of value 2, source 1
        synth.global[GR::LcdContrast] = 9;
        synth.global[GR::LedContrast] = 200;
        w = GLB::instance();
    }
    QByteArray reply() const { return synth.globalData(); }
    // The values carried by a sent 99-byte message, read as the synthesizer reads them.
    std::array<int, 128> storedBy(const QByteArray &message)
    {
        // Works on a copy so decoding a sent message leaves the fixture's synth values untouched.
        SimSynth s = synth;
        s.receive(message);
        return s.global;
    }

    SimSynth synth;
    GLB *w = nullptr;
};

TEST_F(GlbWindow, FreshWindowIsHiddenAndBlank)
{
    EXPECT_TRUE(w->isHidden());
    EXPECT_EQ(w->windowTitle(), "Global Settings");
    EXPECT_EQ(w->size(), QSize(481, 244));
    for (int i : {4, 6, 7, 8, 9, 10, 17})
        EXPECT_EQ(w->ParL(i)->text(), "----") << i;
    EXPECT_EQ(w->ParCT()->text(), "0");
    EXPECT_FALSE(w->ParTx()->isChecked() || w->ParRX()->isChecked() || w->ParLC()->isChecked());
    EXPECT_FALSE(w->ParHT()->isHidden() || w->ParCT()->isHidden());
    // The casts give the initializer list a single element type.
    for (QWidget *hidden : {static_cast<QWidget *>(w->ParH(12)), static_cast<QWidget *>(w->ParH(13)),
                            static_cast<QWidget *>(w->PPP(8)), static_cast<QWidget *>(w->PPP(9))})
        EXPECT_TRUE(hidden->isHidden());
    EXPECT_EQ(w->ParL(17)->geometry(), QRect(58, 188, 112, 20));
    EXPECT_TRUE(w->GHead().isEmpty());
}

TEST_F(GlbWindow, DisplayFillsAHiddenWindowAndSendsNothing)
{
    // deliver raises GONOT only while Display runs, which is what stops the setters' change
    // handlers from sending.
    deliver(w, reply());
    EXPECT_TRUE(midi.sent.isEmpty()) << "the setters' change handlers must not echo";
    EXPECT_TRUE(w->isHidden());
    EXPECT_FALSE(A_____A::GONOT);
    // The first 23 bytes of the reply are kept as the head that every later send starts with.
    EXPECT_EQ(w->GHead(), reply().left(23));
    EXPECT_EQ(w->ParL(4)->text(), "SNAP");
    EXPECT_EQ(w->ParL(6)->text(), "Channel 3");
    EXPECT_EQ(w->ParL(7)->text(), "Channel 12");
    EXPECT_EQ(w->ParL(8)->text(), "LAST NOTE");
    EXPECT_EQ(w->ParL(9)->text(), "MIDI CLOCK");
    EXPECT_EQ(w->ParL(10)->text(), "1/4 T");
    EXPECT_EQ(w->ParL(17)->text(), "ON");
    EXPECT_FALSE(w->ParTx()->isChecked());
    EXPECT_FALSE(w->ParRX()->isChecked());
    EXPECT_TRUE(w->ParLC()->isChecked());
    EXPECT_EQ(w->ParHT()->value(), 1031);
    EXPECT_EQ(w->ParCT()->text(), "7");
    EXPECT_FALSE(w->ParHT()->isHidden());
    EXPECT_EQ(w->ParH(12)->value(), 9);
    EXPECT_EQ(w->ParH(13)->value(), 0);   // above 15: the slider stays
    EXPECT_EQ(w->LfoSour(), 1);
    EXPECT_EQ(w->LfoDev(), 7);

    // Tune mode other than "ON" hides the tune row; 95 has no division text.
    synth.global[GR::TuneMode] = 3;
    // 95 = 23 * 4 + 3 gives division 23, one past the last menu item (22), so its text is empty.
    synth.global[GR::LfoSync] = 95;
    // With bit 16 clear, local control stays checked.
    synth.global[GR::MidiFlags] = 0;
    deliver(w, reply());
    EXPECT_EQ(w->ParL(17)->text(), "");
    EXPECT_TRUE(w->ParHT()->isHidden() && w->ParCT()->isHidden());
    EXPECT_EQ(w->ParL(10)->text(), "");
    EXPECT_TRUE(w->ParLC()->isChecked());
    EXPECT_TRUE(midi.sent.isEmpty());
}

TEST_F(GlbWindow, BadReplyChangesNothing)
{
    deliver(w, reply());
    const std::vector<std::int64_t> before(GParV.begin(), GParV.end());
    const QByteArray head = w->GHead();
    for (SimSynth::GlobalFault fault : {SimSynth::GlobalFault::Short, SimSynth::GlobalFault::NoPair,
                                        SimSynth::GlobalFault::PairElsewhere, SimSynth::GlobalFault::GroupOutOfRange}) {
        SimSynth bad;
        // Every value is 1, so any accepted field would show up as a change in GParV or the
        // labels.
        bad.global.fill(1);
        bad.globalFault = fault;
        deliver(w, bad.globalData());
        EXPECT_EQ(std::vector<std::int64_t>(GParV.begin(), GParV.end()), before) << int(fault);
        EXPECT_EQ(w->GHead(), head);
        EXPECT_EQ(w->ParL(6)->text(), "Channel 3");
        EXPECT_EQ(w->LfoSour(), 1);
    }
    EXPECT_FALSE(A_____A::GONOT);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(midi.sent.isEmpty());
}

TEST_F(GlbWindow, NothingIsSentBeforeAGoodReply)
{
    // Only the channel menu takes this choice; the source label is a click with no menu. Item 2
    // carries tag 3, which is why GParV holds 3 and the label shows "Channel 3".
    dialogs.menuChoices = {2};
    w->ParL_MouseDown(GR::MidiChanIn);
    w->ParL_MouseDown(GR::LfoSourceLabel);
    w->ParTx()->setChecked(true);
    w->ParHT()->setValue(100);
    EXPECT_TRUE(midi.sent.isEmpty());
    // The edits themselves are applied; the next reply replaces them.
    EXPECT_EQ(GParV[GR::MidiChanIn], 3);
    EXPECT_EQ(w->ParL(6)->text(), "Channel 3");

    SimSynth bad;
    bad.globalFault = SimSynth::GlobalFault::Short;
    deliver(w, bad.globalData());
    w->ParTx()->setChecked(false);
    // A rejected reply sets no head, so edits still have nothing to send with.
    EXPECT_TRUE(midi.sent.isEmpty()) << "a bad reply gives no head to send with";
}

TEST_F(GlbWindow, EveryEditSendsOneMessageChangingOnlyItsField)
{
    struct Case {
        const char *what;
        std::function<void(GLB *, ScriptedDialogs &)> edit;
        int index;
        int value;
    } const cases[] = {
        {"analogue menu", [](GLB *g, ScriptedDialogs &d) { d.menuChoices = {2}; g->ParL_MouseDown(4); }, GR::AnalogMode, 2},
        {"channel in menu, last item", [](GLB *g, ScriptedDialogs &d) { d.menuChoices = {15}; g->ParL_MouseDown(6); }, GR::MidiChanIn, 16},
        {"channel out menu", [](GLB *g, ScriptedDialogs &d) { d.menuChoices = {0}; g->ParL_MouseDown(7); }, GR::MidiChanOut, 1},
        {"priority menu", [](GLB *g, ScriptedDialogs &d) { d.menuChoices = {0}; g->ParL_MouseDown(8); }, GR::KbdPriority, 0},
        {"tune mode menu", [](GLB *g, ScriptedDialogs &d) { d.menuChoices = {1}; g->ParL_MouseDown(17); }, GR::TuneMode, 1},
        {"division menu", [](GLB *g, ScriptedDialogs &d) { d.menuChoices = {22}; g->ParL_MouseDown(10); }, GR::LfoSync, 22 * 4 + 1},
        {"source click", [](GLB *g, ScriptedDialogs &) { g->ParL_MouseDown(9); }, GR::LfoSync, 7 * 4},
        {"program change send", [](GLB *g, ScriptedDialogs &) { QTest::mouseClick(g->ParTx(), Qt::LeftButton); }, GR::MidiFlags, 0xEB},
        {"program change receive", [](GLB *g, ScriptedDialogs &) { QTest::mouseClick(g->ParRX(), Qt::LeftButton); }, GR::MidiFlags, 0xED},
        {"local control off", [](GLB *g, ScriptedDialogs &) { QTest::mouseClick(g->ParLC(), Qt::LeftButton); }, GR::MidiFlags, 0xF9},
        {"tune step", [](GLB *g, ScriptedDialogs &) { g->ParHT()->triggerAction(QSlider::SliderSingleStepAdd); }, GR::TuneLow, 8},
    };
    for (const Case &c : cases) {
        // A new window for each case keeps one case's edits from leaking into the next.
        delete w;
        w = GLB::instance();
        w->show();
        deliver(w, reply());
        midi.sent.clear();
        c.edit(w, dialogs);
        ASSERT_EQ(midi.sent.size(), 1) << c.what;
        const QByteArray m = midi.sent[0];
        EXPECT_EQ(m.size(), 99) << c.what;
        // The message must reuse the reply's head byte for byte.
        EXPECT_EQ(m.left(23), reply().left(23)) << c.what;
        std::array<int, 128> expected = synth.global;
        expected[c.index] = c.value;
        // Decoding the message must give the seeded values with only the case's field changed.
        EXPECT_EQ(storedBy(m), expected) << c.what;
    }
}

TEST_F(GlbWindow, UnchangedEditsLeaveTheSynthsValuesAsTheyWere)
{
    synth.global[GR::MidiFlags] = 0xE9;
    w->show();
    deliver(w, reply());
    const auto before = synth.global;
    // Choice 1 is SNAP (the current analogue mode) and choice 2 is LAST NOTE (the current
    // priority). Two clicks on the send box return it to unchecked.
    dialogs.menuChoices = {1, 2};   // the current analogue mode and priority again
    w->ParL_MouseDown(4);
    w->ParL_MouseDown(8);
    QTest::mouseClick(w->ParTx(), Qt::LeftButton);
    QTest::mouseClick(w->ParTx(), Qt::LeftButton);
    // Two menu picks and two clicks, each sending one message.
    ASSERT_EQ(midi.sent.size(), 4);   // a chosen item is sent even unchanged
    for (const QByteArray &m : midi.sent)
        synth.receive(m);
    EXPECT_EQ(synth.global, before);
}

TEST_F(GlbWindow, MenusOpenAtTheLabelsLowerLeftCorner)
{
    w->show();
    deliver(w, reply());
    dialogs.menuChoices = {-1};
    w->ParL_MouseDown(17);
    EXPECT_EQ(dialogs.shown, QStringList{"menu: OFF|ON|AUTO"});
    ASSERT_EQ(dialogs.menuPoints.size(), 1);
    // ParL(17) lies at (58, 188) and is 20 high, so its lower-left corner is (58, 208) in window
    // coordinates.
    EXPECT_EQ(dialogs.menuPoints[0], w->mapToGlobal(QPoint(58, 208)));
    EXPECT_TRUE(midi.sent.isEmpty()) << "a dismissed menu sends nothing";

    // A real press on the label reaches the same handler.
    QTest::mousePress(w->ParL(6), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_TRUE(dialogs.shown[1].startsWith("menu: Channel 1|Channel 2|"));
    EXPECT_TRUE(dialogs.shown[1].endsWith("|Channel 16"));
}

TEST_F(GlbWindow, TwoSourceClicksRestoreTheSourceButDropTheUninterpretedBit)
{
    // 7 = division 1, the bit of value 2, and source 1. Two clicks flip the source 1, 0, 1 and
    // drop the bit, so the result is 1 * 4 + 1 = 5.
    synth.global[GR::LfoSync] = 7;
    deliver(w, reply());
    w->ParL_MouseDown(9);
    w->ParL_MouseDown(9);
    EXPECT_EQ(midi.sent.size(), 2);
    EXPECT_EQ(w->ParL(9)->text(), "MIDI CLOCK");
    EXPECT_EQ(GParV[GR::LfoSync], 5);
}

TEST_F(GlbWindow, ActivationAsksAgainAndEmptiesTheLastReply)
{
    KD_Module::Global_Data = reply();
    A_____A::Dev_ID = 0x11;
    w->Event_Activate();
    ASSERT_EQ(midi.sent.size(), 1);
    // The request starts with the QHEAD set in the fixture and carries Dev_ID 0x11 just before F7.
    EXPECT_EQ(midi.sent[0].toHex(' '), "f0 04 05 06 05 00 00 00 00 00 00 00 00 00 00 11 f7");
    EXPECT_TRUE(KD_Module::Global_Data.isEmpty());
}

TEST_F(GlbWindow, CaptionColoursFollowThePanelChoiceAtShowMe)
{
    // The alpha byte is masked off so only the RGB value is compared.
    const auto caption = [&](int i) { return w->PPP(i)->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF; };
    EXPECT_EQ(caption(0), 0xFFFFFFu);
    A_____A::KdColor = 1;
    w->ShowMe();
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(caption(i), 0x9DFFFFu) << i;
    A_____A::KdColor = 0;
    // Changing KdColor alone does not recolour the captions until ShowMe runs again.
    EXPECT_EQ(caption(3), 0x9DFFFFu) << "only ShowMe recolours";
    w->ShowMe();
    EXPECT_EQ(caption(3), 0xF9B006u);
    EXPECT_EQ(w->ParL(4)->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF, 0xFFFFFFu);

    const QImage shot = w->grab().toImage();
    EXPECT_EQ(shot.pixel(470, 235) & 0xFFFFFF, 0x022140u);           // the window's fill
    EXPECT_EQ(shot.pixel(60, 190) & 0xFFFFFF, 0x000000u);            // the tune-mode box
    EXPECT_EQ(shot.pixel(168, 206) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(shot.pixel(57, 195) & 0xFFFFFF, 0x022140u);            // just left of it
    EXPECT_EQ(shot.pixel(58, 188) & 0xFFFFFF, 0x022140u);            // its rounded corner
}

TEST_F(GlbWindow, ClosingGivesAFreshWindowAndALateReplyFindsIt)
{
    w->show();
    deliver(w, reply());
    w->close();
    // Closing destroys the singleton, so instance() builds a blank window with no head, while
    // GParV keeps its values.
    EXPECT_FALSE(GLB::exists());
    GLB *fresh = GLB::instance();
    EXPECT_NE(fresh, w);
    EXPECT_EQ(fresh->ParL(6)->text(), "----");
    EXPECT_TRUE(fresh->GHead().isEmpty());
    EXPECT_EQ(GParV[GR::MidiChanIn], 3) << "the record outlives the window";
    w = fresh;
}
} // namespace
