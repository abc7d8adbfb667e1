// The morpher window end to end: the program's wiring, the main window, the simulated
// synthesizer on the fake back end and two different presets as A and B.
#include "MorphFixture.h"

#include "app/Wiring.h"
#include "core/CoreWindowKit.h"
#include "core/Migration_Module.h"
#include "editor/KDEDIT.h"
#include "library/Vost_Lib_Module.h"
#include "mainwindow/MBANK.h"
#include "mainwindow/ModeTimer.h"
#include "midi/MidiViews.h"
#include "morph/S_H.h"
#include "morph/SPA.h"
#include "mainwindow/MainGrids.h"
#include "panel/KD_Class.h"
#include "params/ControlBytes.h"
#include "params/ParamState.h"
#include "protocol/ProtocolViews.h"
#include "support/ScriptedDialogs.h"
#include "support/SimSynth.h"
#include "support/SimSynthHost.h"
#include "support/SimSynthRig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTreeWidget>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

namespace {
// Milliseconds each qWaitFor allows before the check fails.
constexpr int Wait = 5000;

// Builds a three-byte channel message from a status, a controller number and a data value.
QByteArray cc(int status, int controller, int value)
{
    QByteArray m(3, '\0');
    m[0] = char(status), m[1] = char(controller), m[2] = char(value);
    return m;
}

// Runs the program's own wiring against the simulated synthesizer. Presets Alpha and Omega sit in
// slots 0 and 1, and a generated sound sits in the synthesizer's edit buffer.
class MorpherSim : public KdTestEnv, protected SimSynthRig {
protected:
    void SetUp() override
    {
        KdTestEnv::SetUp();
        // Every later step needs the simulated synthesizer attached to the fake back end.
        ASSERT_TRUE(plugInSynth());
        AppWiring::installMainWindowView();
        AppWiring::installMorpherView();
        // The main window reads a fixed width of 1280 instead of the screen's width.
        MBANK::availableWidth = [] { return 1280; };
        A_____A::VOST_PRG[0].Data = MorphFixture::image(MorphFixture::presetA(), "Alpha");
        A_____A::VOST_PRG[1].Data = MorphFixture::image(MorphFixture::presetB(), "Omega");
        // openMain waits until the panel holds exactly this image.
        synth.editBuffer = SimSynth::generatedImage(5);
    }
    void TearDown() override
    {
        // Both windows are single instances kept across instance() calls, so they are deleted here
        // and the next test builds fresh ones.
        delete SingleWindow<S_H>::existing();
        delete SingleWindow<MBANK>::existing();
        MidiInputView::install(nullptr);
        KdTestEnv::TearDown();
    }
    MBANK *openMain()
    {
        // Showing the main window makes it fetch the synthesizer's sound. The wait ends once
        // PackVost of the panel equals the edit buffer; a time-out is recorded as a failure, but
        // the window is still returned.
        MBANK *w = MBANK::instance();
        w->show();
        const QByteArray sound = synth.editBuffer;
        EXPECT_TRUE(QTest::qWaitFor([sound] { return KD_Module::PackVost() == sound; }, Wait));
        return w;
    }
    // The morpher open on A = slot 0, B = slot 1, with a controller row chosen.
    S_H *openMorpher(int controllerRow)
    {
        S_H *m = S_H::instance();
        // Activation turns the route on, which the controller path needs. A stays at slot 0 while
        // B moves to slot 1.
        m->Event_Activate();
        m->ComboB()->setCurrentIndex(1);
        // The index is a row of the controller table, not a controller number; row 13 is CutOff on
        // CC 19.
        m->CntSelect()->setCurrentIndex(controllerRow);
        return m;
    }
    void fromSynth(const QByteArray &bytes)
    {
        midi.inject(MidiBackend::Input::Synth, bytes);
        // flush hands the injected bytes to the program before returning.
        midi.flush();
    }
    QList<QByteArray> controlChangesHeard() const
    {
        QList<QByteArray> out;
        for (const QByteArray &m : synth.received)
            if (m.size() == 3 && (quint8(m[0]) & 0xF0) == 0xB0)
                out << m;
        return out;
    }
    std::array<float, 301> panel() const
    {
        std::array<float, 301> v{};
        for (std::size_t i = 0; i < v.size(); ++i)
            v[i] = A_____A::MParV[std::int64_t(i)];
        return v;
    }
    ScriptedDialogs dialogs;
};
} // namespace

// instance() alone shows the morpher, collapsed at 552×107, and the route stays off until
// Event_Activate.
TEST_F(MorpherSim, OpensCollapsedListsTheBankAndSwitchesHeight)
{
    S_H *m = S_H::instance();
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(m->windowTitle(), "Morpher");
    EXPECT_EQ(m->size(), QSize(552, 107));
    EXPECT_EQ(m->MoreC()->text(), "More");
    EXPECT_FALSE(A_____A::S_H_on);
    m->Event_Activate();
    EXPECT_TRUE(A_____A::S_H_on);
    // The combos list all 100 slots as a two-digit number plus the name. The controller table has
    // 23 rows.
    ASSERT_EQ(m->ComboA()->count(), 100);
    EXPECT_EQ(m->ComboA()->itemText(0), "00 Alpha");
    EXPECT_EQ(m->ComboB()->itemText(1), "01 Omega");
    EXPECT_EQ(m->ComboA()->currentIndex(), 0);
    ASSERT_EQ(m->CntSelect()->count(), 23);
    EXPECT_EQ(m->CntSelect()->itemText(13), "CutOff");
    EXPECT_EQ(m->ParL(28)->text(), "->  Morph To ->");

    // "More" toggles the window between 400 and 107 pixels high and swaps its caption.
    QTest::mouseClick(m->MoreC(), Qt::LeftButton);
    EXPECT_EQ(m->size(), QSize(552, 400));
    EXPECT_EQ(m->MoreC()->text(), "Less");
    QTest::mouseClick(m->MoreC(), Qt::LeftButton);
    EXPECT_EQ(m->size(), QSize(552, 107));
    EXPECT_EQ(m->MoreC()->text(), "More");
}

TEST_F(MorpherSim, TheSynthesizersKnobMorphsOnAnyChannelWhileThePanelStays)
{
    openMain();
    S_H *m = openMorpher(13);   // CutOff
    EXPECT_EQ(m->CCno()->text(), "CC# 19");
    const auto before = panel();
    const float cutoffKnob = A_____A::MParV[KD_Param::Cutoff];
    synth.received.clear();

    // Two values injected before one flush form a single burst: the first arms the timer and the
    // second replaces the value.
    midi.inject(MidiBackend::Input::Synth, cc(0xB0, 19, 10));
    midi.inject(MidiBackend::Input::Synth, cc(0xB0, 19, 50));
    midi.flush();
    EXPECT_EQ(m->CCno()->text(), "-CC# 19");
    ASSERT_TRUE(QTest::qWaitFor([this] { return controlChangesHeard().size() >= 49; }, Wait));
    // The extra pause after the first 49 messages gives a second step time to show up if the burst
    // had made two.
    QTest::qWait(30);
    const auto heard = controlChangesHeard();
    ASSERT_EQ(heard.size(), 49);   // one step, name excluded at opening
    EXPECT_EQ(heard[0], cc(0xB0, 89, 32));   // row 0 first: Octave Transpose 2
    // Amount 50 gives Cutoff 33098, the same value the engine test expects.
    EXPECT_TRUE(heard.contains(cc(0xB0, 19, int(KD_Module::ccDataByte(127 - 33098 / 512.0)))));   // the latest value, 50
    EXPECT_EQ(m->ParV(6)->text(), "50 %");
    // While the route is on, the knob moves no panel value; it only drives the morph.
    EXPECT_EQ(panel(), before);
    EXPECT_EQ(A_____A::MParV[KD_Param::Cutoff], cutoffKnob);

    synth.received.clear();
    // Status B7 is channel 7, and the route takes the chosen controller on any channel.
    fromSynth(cc(0xB7, 19, 99));   // another channel
    ASSERT_TRUE(QTest::qWaitFor([this] { return controlChangesHeard().size() >= 49; }, Wait));
    // At amount 99 the step sends B's full Cutoff of 65535, which comes out as data 0.
    EXPECT_TRUE(controlChangesHeard().contains(cc(0xB0, 19, 0)));
    EXPECT_EQ(panel(), before);
}

TEST_F(MorpherSim, SlidersMorphByHandAndSimulateTheKnob)
{
    openMain();
    S_H *m = openMorpher(13);
    synth.received.clear();
    // Slider1 morphs without the timer, so the 49 messages are already there when setValue
    // returns.
    m->Slider1()->setValue(990);
    EXPECT_EQ(m->ParV(6)->text(), "99 %");
    EXPECT_EQ(controlChangesHeard().size(), 49);

    synth.received.clear();
    // Slider2 stands in for the knob. It sends CC 19 with its own value, then the morph route's
    // step follows, so at least 50 messages arrive.
    m->Slider2()->setValue(40);
    ASSERT_TRUE(QTest::qWaitFor([this] { return controlChangesHeard().size() >= 50; }, Wait));
    EXPECT_EQ(controlChangesHeard().front(), cc(0xB0, 19, 40));   // the knob's own change first
}

TEST_F(MorpherSim, DoneRestoresTheSoundAndEndsTheRoute)
{
    openMain();
    S_H *m = openMorpher(13);
    const QByteArray before = KD_Module::PackVost();
    m->Slider1()->setValue(500);
    synth.received.clear();
    // Command2 is "Done". It sends one edit-buffer dump of the sound from before morphing, puts
    // that image back in tiroMstr, hides the window and turns the route off.
    QTest::mouseClick(m->Command2(), Qt::LeftButton);
    QList<QByteArray> dumps;
    for (const QByteArray &r : synth.received)
        if (quint8(r[0]) == 0xF0)
            dumps << r;
    ASSERT_EQ(dumps.size(), 1);
    EXPECT_EQ(dumps[0], SimSynth::editBufferDump(before));
    EXPECT_EQ(A_____A::tiroMstr, before);
    EXPECT_FALSE(m->isVisible());
    EXPECT_FALSE(A_____A::S_H_on);

    // The knob now moves the panel again and morphs nothing.
    synth.received.clear();
    // With the route off, data 0 on CC 19 lands on the panel's Cutoff as 65535 and no step
    // follows.
    fromSynth(cc(0xB0, 19, 0));
    EXPECT_TRUE(QTest::qWaitFor([] { return KD_Module::get_MParV(KD_Param::Cutoff) == 65535; }, Wait));
    QTest::qWait(30);
    EXPECT_TRUE(controlChangesHeard().isEmpty());
}

TEST_F(MorpherSim, AddStoresTheSynthesizersSoundInTheChosenCategoryOrTimesOut)
{
    MBANK *w = openMain();
    S_H *m = openMorpher(13);
    // The menu numbers categories from 1, so category 4 is listed as "5 - Bass & Lead" with its
    // caption taken from CatLabel.
    A_____A::CatLabel[4] = "Bass & Lead";
    dialogs.menuChoices = {4};
    QTest::mouseClick(m->CatL(), Qt::LeftButton);
    ASSERT_FALSE(dialogs.shown.isEmpty());
    EXPECT_TRUE(dialogs.shown.last().startsWith("menu: 1 - "));
    // Twenty-three separators mean 24 categories in the menu.
    EXPECT_EQ(dialogs.shown.last().count('|'), 23);
    EXPECT_TRUE(dialogs.shown.last().contains("|5 - Bass & Lead|"));
    EXPECT_EQ(A_____A::Cur_Cat, 4);
    EXPECT_EQ(m->CatL()->text(), "Bass & Lead");
    // A −1 choice is a cancelled menu, and it keeps the current category.
    dialogs.menuChoices = {-1};
    QTest::mouseClick(m->CatL(), Qt::LeftButton);
    EXPECT_EQ(A_____A::Cur_Cat, 4);

    const int before = Vost_Lib_Module::LIB_SIZE(4);
    synth.editBuffer = SimSynth::generatedImage(17);
    // MoreC1 is "Add". It asks the synthesizer for its sound; once the dump arrives, it appends
    // the sound to the chosen category and clears AddToLib_ON.
    QTest::mouseClick(m->MoreC1(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([before] { return Vost_Lib_Module::LIB_SIZE(4) == before + 1; }, Wait));
    EXPECT_EQ(Vost_Lib_Module::LIB_VOST(4, before).name().trimmed(), [&] {
        Vost_Prog p;
        p.Data = synth.editBuffer;
        return p.name().trimmed();
    }());
    EXPECT_FALSE(KD_Module::AddToLib_ON);

    // Silent: one "Check connection." after the time-out, and a later dump adds nothing.
    midi.closeInput(MidiBackend::Input::Synth);
    QTest::mouseClick(m->MoreC1(), Qt::LeftButton);
    // The main window's timer waits for the dump in run mode 1.
    EXPECT_EQ(w->TimerED()->RunMode(), 1);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialogs.messages(ScriptedDialogs::Box::Ok).isEmpty(); }, Wait));
    EXPECT_EQ(dialogs.messages(ScriptedDialogs::Box::Ok), QStringList{"Check connection."});
    EXPECT_FALSE(KD_Module::AddToLib_ON);
    EXPECT_EQ(Vost_Lib_Module::LIB_SIZE(4), before + 1);
    ASSERT_TRUE(midi.openInput(MidiBackend::Input::Synth, 0));
    synth.editBuffer = SimSynth::generatedImage(23);
    // A dump fetched later through the receive item loads the panel but adds nothing, because the
    // add request ended with the time-out.
    w->menuItem("mnuRecC")->trigger();
    EXPECT_TRUE(QTest::qWaitFor([this] { return KD_Module::PackVost() == synth.editBuffer; }, Wait));
    QTest::qWait(30);
    EXPECT_EQ(Vost_Lib_Module::LIB_SIZE(4), before + 1);
}

TEST_F(MorpherSim, AnEmptySlotAsAOrBSendsNothing)
{
    openMain();
    S_H *m = openMorpher(13);
    // Slot 7 is emptied and then chosen as A, so the knob, the timer and the slider must all
    // refuse the step.
    A_____A::VOST_PRG[7].Data.clear();
    m->ComboA()->setCurrentIndex(7);
    synth.received.clear();
    fromSynth(cc(0xB0, 19, 64));
    QTest::qWait(40);
    m->MpTimer_Action();
    m->Slider1()->setValue(300);
    EXPECT_TRUE(controlChangesHeard().isEmpty());
    // The amount label keeps its starting "0" because no step ran.
    EXPECT_EQ(m->ParV(6)->text(), "0");
}

TEST_F(MorpherSim, CloseHidesAndKeepsStateQuitClosesAndTheRowSurvives)
{
    // Row 11 is EG Amount on CC 27.
    S_H *m = openMorpher(11);   // EG Amount
    QTest::mouseClick(m->MoreC(), Qt::LeftButton);
    m->ComboA()->setCurrentIndex(4);
    EXPECT_TRUE(A_____A::S_H_on);

    QTest::keyClick(m, Qt::Key_Escape);
    EXPECT_TRUE(m->isVisible());   // Escape does not hide behind the route's back
    EXPECT_TRUE(A_____A::S_H_on);

    // The close box is refused: close() returns false, the window hides, the route goes off and
    // the same instance stays for the next instance() call.
    EXPECT_FALSE(m->close());
    EXPECT_FALSE(m->isVisible());
    EXPECT_FALSE(A_____A::S_H_on);
    EXPECT_EQ(S_H::instance(), m);
    m->show();
    // Reopening keeps the height, the A choice and the controller row. Activation derives CC 27
    // again from the stored row 11.
    m->Event_Activate();
    EXPECT_EQ(m->height(), 400);
    EXPECT_EQ(m->ComboA()->currentIndex(), 4);
    EXPECT_EQ(m->CntSelect()->currentIndex(), 11);
    EXPECT_EQ(KD_Module::mSH_Cont, 11);
    EXPECT_EQ(KD_Module::S_H_Cont, 27);

    // While the program is quitting, close is accepted and the window can be deleted.
    Migration_Module::QUITED = true;
    EXPECT_TRUE(m->close());
    Migration_Module::QUITED = false;
    EXPECT_FALSE(A_____A::S_H_on);
    delete m;

    // A new session's window takes the stored row; a stored row outside the table is "NONE".
    EXPECT_EQ(S_H::instance()->CntSelect()->currentIndex(), 11);
    delete S_H::existing();
    // When the window is built, a stored row outside the table resets mSH_Cont to 0 and the
    // controller to −1.
    for (std::int64_t stored : {40, -3}) {
        KD_Module::mSH_Cont = stored;
        S_H *n = S_H::instance();
        EXPECT_EQ(n->CntSelect()->currentIndex(), 0) << stored;
        EXPECT_EQ(KD_Module::S_H_Cont, -1);
        EXPECT_EQ(KD_Module::mSH_Cont, 0);
        EXPECT_EQ(n->CCno()->text(), "CC# -1");
        delete n;
    }
}

TEST_F(MorpherSim, TheRouteReachesAnExistingMorpherOnlyAndNotesPlayFromItsKeys)
{
    // The route is on and a controller is chosen while no morpher window exists.
    A_____A::S_H_on = true;
    KD_Module::S_H_Cont = 19;
    Midi_KD_Module::SysexFilter(cc(0xB0, 19, 30));
    EXPECT_FALSE(S_H::existing());   // the route never makes a morpher

    S_H *m = openMorpher(13);
    // With a morpher open, a change on channel 3 stores the value and arms the timer rather than
    // stepping at once.
    Midi_KD_Module::SysexFilter(cc(0xB3, 19, 30));
    EXPECT_EQ(m->engine().MpValue, 30);
    EXPECT_TRUE(m->engine().MpTimer().isActive());

    synth.received.clear();
    // "z" is a key the morpher plays as a note; "7" is not handled.
    EXPECT_TRUE(m->Event_KeyDown("z"));
    EXPECT_FALSE(m->Event_KeyDown("7"));
    EXPECT_FALSE(synth.received.isEmpty());
}

TEST_F(MorpherSim, TheEditingWindowsItemShowsItModallyUntilDone)
{
    S_H *m = S_H::instance();
    bool wasModal = false;
    // The single shot runs inside the modal loop that the item starts. It records whether the
    // window is modal and visible, then presses Done to end the loop.
    QTimer::singleShot(0, m, [m, &wasModal] {
        wasModal = m->isModal() && m->isVisible();
        m->Command2_Action();
    });
    // The item's action returns false once Done has closed the window.
    EXPECT_FALSE(KDEDIT::_GeneratortiroM_Action());
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(m->isVisible());
}

TEST_F(MorpherSim, ExclusionsDecideWhatIsSentAndTheWindowDrawsItsOwnColours)
{
    openMain();
    S_H *m = openMorpher(13);
    // At opening only the name group is checked, which excludes rows 48..60 of the 61 rows and
    // nothing else.
    ASSERT_TRUE(m->EXCL(16)->isChecked());
    for (int r = 0; r < 61; ++r)
        EXPECT_EQ(m->engine().ExcFPar[std::size_t(r)], r >= 48) << r;

    // Excluding group 4 drops two rows, leaving 47 messages and none on CC 19.
    m->exclude(4, true);   // "Filter": Overload and CutOff
    synth.received.clear();
    m->Slider1()->setValue(500);
    auto heard = controlChangesHeard();
    EXPECT_EQ(heard.size(), 47);
    for (const QByteArray &c : heard)
        EXPECT_NE(quint8(c[1]), 19);

    m->exclude(4, false);
    // Including the name adds its 17 messages after the 49 rows.
    m->exclude(16, false);   // the name goes too, after the rows
    synth.received.clear();
    m->Slider1()->setValue(990);
    heard = controlChangesHeard();
    ASSERT_EQ(heard.size(), 49 + 17);
    EXPECT_EQ(heard[49], cc(0xB0, 66, 19));

    // Expands the window so the lower sample points lie inside it.
    m->MoreC_Action();
    for (const bool dark : {false, true}) {
        KdWindowKit::setDarkAppearanceOverride(dark);
        const QImage img = m->grab().toImage();
        // The same ground colour is expected in both appearances, at one point high in the
        // expanded window and at one near its bottom.
        EXPECT_EQ(img.pixelColor(280, 100), QColor(0x38, 0x3D, 0x3D)) << dark;
        EXPECT_EQ(img.pixelColor(300, 395), QColor(0x38, 0x3D, 0x3D)) << dark;
        // A caption pixel of "Name" in C0C0C0, and the grid's own fill below its rows.
        bool caption = false;
        // Searches a small box for at least one pixel in the caption colour, since only some glyph
        // pixels can be expected to match it exactly.
        for (int x = 230; x < 260; ++x)
            for (int y = 152; y < 164; ++y)
                caption |= img.pixelColor(x, y) == QColor(0xC0, 0xC0, 0xC0);
        EXPECT_TRUE(caption) << dark;
        const QPoint at = m->PPGrid()->viewport()->mapTo(m, QPoint(0, 0));
        int fill = 0;
        // Samples 160 pixels across the grid viewport, 30 pixels below its top; more than 80 of
        // them must be the grid fill.
        for (int x = at.x() + 40; x < at.x() + 200; ++x)
            fill += img.pixelColor(x, at.y() + 30) == QColor(0x0F, 0x10, 0x1A);
        EXPECT_GT(fill, 80) << dark;
    }
    // Clears the override so later tests use the system appearance.
    KdWindowKit::setDarkAppearanceOverride(std::nullopt);
}

TEST_F(MorpherSim, TheMainWindowsItemsAreEnabledAndOpenTheirWindows)
{
    MBANK *w = openMain();
    for (const char *item : {"OptionsMorpher", "BankSingleParameterAdjustment"})
        EXPECT_TRUE(w->menuItem(QString::fromLatin1(item))->isEnabled()) << item;
    w->menuItem("OptionsMorpher")->trigger();
    ASSERT_TRUE(S_H::existing());
    EXPECT_TRUE(S_H::existing()->isVisible());
    // Opened from the menu, the morpher starts collapsed.
    EXPECT_EQ(S_H::existing()->height(), 107);

    // Three slots far apart selected in the bank grid: three rows numbered from 1.
    w->PrgGrid()->clearSelection();
    // Slots 3, 40 and 77 are selected as whole rows. The window's second row is slot 40, labelled
    // 41 because numbering starts from 1.
    for (int row : {3, 40, 77})
        w->PrgGrid()->selectionModel()->select(w->PrgGrid()->model()->index(row, 0),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
    w->menuItem("BankSingleParameterAdjustment")->trigger();
    SPA *s = SPA::existing();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->isVisible());
    ASSERT_EQ(s->Kids()->topLevelItemCount(), 3);
    EXPECT_EQ(s->Kids()->topLevelItem(1)->text(0), "41");
    delete s;

    w->PrgGrid()->clearSelection();
    w->menuItem("BankSingleParameterAdjustment")->trigger();
    // With nothing selected, the item shows one message and leaves no window behind.
    EXPECT_EQ(dialogs.messages(ScriptedDialogs::Box::Ok), QStringList{"No Presets selected!"});
    EXPECT_FALSE(SPA::existing());
}
