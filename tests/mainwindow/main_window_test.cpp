// The main window: registry and accessor, layout, open event, timers, menu bar, Return,
// closing and missing pictures.

#include "app/Wiring.h"
#include "controls/DrawnControls.h"
#include "core/GlobalState.h"
#include "core/IntroCon.h"
#include "core/Pictures.h"
#include "globals/GLB.h"
#include "mainwindow/MBANK.h"
#include "mainwindow/MainGrids.h"
#include "mainwindow/ModeTimer.h"
#include "panel/KD_Class.h"
#include "params/ControllerInput.h"
#include "params/ParamTables.h"
#include "params/ParamStore.h"
#include "params/ParamTables.h"
#include "params/Parameters.h"
#include "protocol/Mirrane_Module.h"
#include "protocol/PresetState.h"
#include "support/FakeMidiBackend.h"
#include "support/FakeViews.h"
#include "support/KdTestEnv.h"
#include "support/RecordingParamView.h"
#include "support/ScriptedDialogs.h"
#include "support/SimSynth.h"

#include <QAction>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace {
// The fixture prepares the environment, creates a fake MIDI client with output 0 and wires the
// main window view. Messages the window sends therefore land in midi.sent. The width is fixed at
// 1280.
class MainWindowTest : public KdTestEnv {
protected:
    void SetUp() override
    {
        KdTestEnv::SetUp();
        KD_Module::Load_Dorran();
        midi.createClient();
        midi.openOutput(0);
        AppWiring::installMainWindowView();
        MBANK::availableWidth = [] { return 1280; };
    }
    void TearDown() override
    {
        // Deleting the single window lets the next test's instance() build a new one.
        delete SingleWindow<MBANK>::existing();
        KdTestEnv::TearDown();
    }
    ScriptedDialogs dialogs;
    FakeMidiBackend midi;
};

// Returns the recording view from panel(), so redraws meant for the edit window are logged.
struct FakeEditWindow : InstalledFake<EditWindowView> {
    RecordingParamView *view = nullptr;
    ParamView *panel() override { return view; }
};

// Counts library adds, and runs onAdd on each one so a test can make the add throw.
struct FakeTargets : InstalledFake<InputTargets> {
    std::function<void()> onAdd;
    int added = 0;
    void Libra_AddCurrent() override
    {
        ++added;
        if (onAdd)
            onAdd();
    }
};

// Counts how often the write window is shown.
struct FakeWrite : InstalledFake<WritePresetView> {
    int shown = 0;
    void Show() override { ++shown; }
};
} // namespace

TEST_F(MainWindowTest, AccessorBuildsOnceAndTheOpenEventReachesTheWindowBeingOpened)
{
    A_____A::VOST_PRG[7].INITIALIZE();
    // Empty labels imitate a first start, so opening must fill in defaults.
    for (QString &name : A_____A::CatLabel)   // a first start: no names stored yet
        name.clear();
    MBANK *w = MBANK::instance();
    EXPECT_EQ(MBANK::instance(), w);
    // Bank_DisplayAll ran inside the open event through the view and found this window.
    EXPECT_EQ(w->PrgGrid()->Cell(0, 0), "0");
    EXPECT_EQ(w->PrgGrid()->Cell(99, 0), "99");
    EXPECT_EQ(w->PrgGrid()->Cell(7, 1), A_____A::VOST_PRG[7].name());
    EXPECT_FALSE(A_____A::VOST_PRG[7].Category().isEmpty());
    EXPECT_EQ(w->PrgGrid()->Cell(7, 2), A_____A::VOST_PRG[7].Category());   // defaults in before the bank is shown
    // The panel reached through the view is the window's KDC.
    EXPECT_EQ(MainWindowView::current().panel(), static_cast<ParamView *>(w->KDC()));
}

TEST_F(MainWindowTest, RegistryFindsEveryControlAndNothingElse)
{
    MBANK *w = MBANK::instance();
    // Ninety-five controls in all: 32 CatN, 32 CatNu and 8 PushBB among them. SSCommand1 exists
    // only at index 2.
    EXPECT_EQ(w->creationOrder().size(), 95);
    for (int i = 0; i < 32; ++i) {
        ASSERT_NE(w->CatN(i), nullptr);
        EXPECT_EQ(w->CatN(i)->Index, i);
        ASSERT_NE(w->CatNu(i), nullptr);
    }
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(w->PushBB(i)->Index, i);
    EXPECT_NE(w->SSCommand1(2), nullptr);
    EXPECT_EQ(w->SSCommand1(0), nullptr);
    EXPECT_EQ(w->SSCommand1(1), nullptr);
    // Indices out of range return null, and so does a request for the wrong class.
    EXPECT_EQ(w->CatN(32), nullptr);
    EXPECT_EQ(w->PushBB(8), nullptr);
    EXPECT_EQ(w->controlAs<QLabel>("PrgGrid"), nullptr);   // another class
    const QStringList &o = w->creationOrder();
    // Creation order is checked at its start, in the middle and at its end. For example, PushBB(4)
    // comes second of the eight PushBB.
    EXPECT_EQ(o.mid(0, 3), QStringList({"AutoA", "TimerReq", "CatNu(15)"}));
    EXPECT_EQ(o.mid(39, 9), QStringList({"PushBB(0)", "PushBB(4)", "PushBB(1)", "PushBB(2)", "PushBB(3)", "PushBB(7)",
                                         "PushBB(5)", "PushBB(6)", "SSCommand1(2)"}));
    EXPECT_EQ(o.mid(48, 2), QStringList({"CatNu(16)", "CatN(16)"}));
    EXPECT_EQ(o.last(), "PushButton2");
}

TEST_F(MainWindowTest, LayoutFollowsTheTable)
{
    MBANK *w = MBANK::instance();
    // Each row gives a control's name, its index (-1 for an unindexed control), its geometry and
    // its text.
    struct Case { const char *name; int index; QRect rect; const char *text; };
    const Case cases[] = {
        {"PushButton1", -1, {534, 2, 70, 20}, "EDIT"},     {"PushMIRR", -1, {316, 2, 125, 20}, "MIRRANE BANKS"},
        {"PushBB", 0, {663, 318, 122, 20}, "ADD PRESET"}, {"PushBB", 4, {153, 2, 70, 20}, "TRANSMIT"},
        {"PushBB", 7, {794, 318, 60, 20}, "NEW"},         {"StaticText4", -1, {285, -59, 89, 20}, " Auto Dump"},
        {"StaticText1", -1, {167, -59, 94, 20}, "Use loaded data"}, {"AutoA", -1, {147, -56, 15, 14}, ""},
        {"EditCat", -1, {1135, 580, 80, 22}, ""},
    };
    for (const Case &c : cases) {
        auto *ctl = w->controlAs<QWidget>(c.name, c.index);
        ASSERT_NE(ctl, nullptr) << c.name;
        EXPECT_EQ(ctl->geometry(), c.rect) << c.name << c.index;
        // Text is compared only for buttons and labels. For EditCat, whose text is empty in the
        // table, no text is checked.
        if (auto *b = qobject_cast<QAbstractButton *>(ctl))
            EXPECT_EQ(b->text(), c.text) << c.name;
        else if (auto *l = qobject_cast<QLabel *>(ctl))
            EXPECT_EQ(l->text(), c.text) << c.name;
    }
    EXPECT_TRUE(w->EditCat()->isHidden());
    EXPECT_TRUE(w->IntroPanel()->isHidden());
    EXPECT_EQ(w->PushBB(0)->toolTip(), "Add Current Preset");
    EXPECT_TRUE(w->CatN(0)->font().bold());
    EXPECT_EQ(w->CatN(0)->x(), 413);
    EXPECT_EQ(w->CatNu(24)->x(), 585);
    struct T { ModeTimer *t; int period; int mode; };
    // Each timer's period and starting mode. Mode 0 is stopped, 1 fires once and 2 repeats, as the
    // timer tests show. Only TimerIntr starts in mode 1, and PArMIDITimer in mode 2.
    for (const T &t : {T{w->TimerReq(), 30, 0}, T{w->TimerKB(), 40, 0}, T{w->PArMIDITimer(), 10, 2},
                       T{w->ArpTimer(), 10, 0}, T{w->TimerIntr(), 200, 1}, T{w->TimerED(), 1000, 0}}) {
        EXPECT_EQ(t.t->Period(), t.period) << t.t->objectName().toStdString();
        EXPECT_EQ(t.t->RunMode(), t.mode) << t.t->objectName().toStdString();
    }
}

TEST_F(MainWindowTest, OpeningSetsCaptionsWidthAndTheEditionTick)
{
    struct Case { int available; int width; std::int64_t model; bool velaris; };
    // The width steps from 1020 to 1272 between 1269 and 1270 available pixels. Model 1 ticks
    // Velaris, while models 2 and 0 tick Corva.
    for (const Case c : {Case{1269, 1020, 1, true}, Case{1270, 1272, 2, false}, Case{1280, 1272, 0, false}}) {
        MBANK::availableWidth = [c] { return c.available; };
        A_____A::KDModel = c.model;
        // A label with markup must be shown literally. Label 0 is emptied so it gets its default,
        // and label 3 is kept.
        A_____A::CatLabel[5] = "Bright <b>Lead</b>";
        A_____A::CatLabel[0].clear();
        A_____A::CatLabel[3] = "Mine";
        MBANK *w = MBANK::instance();
        EXPECT_EQ(w->width(), c.width);
        EXPECT_EQ(w->VostKDModelVelaris()->isChecked(), c.velaris);
        EXPECT_EQ(w->VostKDModelCorva()->isChecked(), !c.velaris);
        EXPECT_EQ(w->CatN(0)->text(), "Library (Not Assigned)");
        EXPECT_EQ(w->CatN(5)->text(), "Bright <b>Lead</b>");
        EXPECT_EQ(w->CatN(5)->textFormat(), Qt::PlainText);
        EXPECT_EQ(A_____A::CatLabel[3], "Mine");   // only empty names get defaults
        EXPECT_FALSE(A_____A::CatLabel[0].isEmpty());
        EXPECT_TRUE(A_____A::EDIT_B_ON);
        EXPECT_FALSE(w->mnuPaste()->isEnabled());
        // The edit buffer is asked for at opening.
        EXPECT_FALSE(midi.sent.isEmpty());
        // Deleted each round, so the next instance() is built afresh under the next width.
        delete w;
        midi.sent.clear();
    }
}

TEST_F(MainWindowTest, LayoutPassStretchesGridsAndMovesTheStatusLine)
{
    MBANK *w = MBANK::instance();
    struct Case { int h; int bank; int lib; int stat; };
    // Bank height is h − 119, library height h − 364 and the status line's y h − 90. For example,
    // at h = 400 these give 281, 36 and 310.
    for (const Case c : {Case{820, 701, 456, 730}, Case{400, 281, 36, 310}, Case{920, 801, 556, 830}}) {
        w->centralWidget()->resize(1038, c.h);
        w->MakeBackGround();
        EXPECT_EQ(w->PrgGrid()->height(), c.bank);
        EXPECT_EQ(w->LibGrid()->height(), c.lib);
        EXPECT_EQ(w->Stat()->y(), c.stat);
    }
    // The label sits inside its painted cell, which starts at (408, 51) and measures 164 × 17.
    EXPECT_EQ(w->CatN(1)->geometry(), QRect(414, 51, 158, 15));
    EXPECT_EQ(w->KDC()->x(), 664);
    EXPECT_EQ(w->ArrowToBank()->y(), 29 + 162);
}

TEST_F(MainWindowTest, PaintDrawsLogoAndCategoryCells)
{
    MBANK *w = MBANK::instance();
    w->centralWidget()->resize(1038, 820);
    w->MakeBackGround();
    QImage img(1038, 820, QImage::Format_RGB32);
    img.fill(QColor(0x282828));
    {
        // The painter is scoped so it ends before the image is read.
        QPainter p(&img);
        w->paintContent(p);
    }
    // The cell of category 1: corner (408, 51), 164 x 17.
    EXPECT_EQ(img.pixelColor(408, 51), QColor(0x4F4F4F));
    EXPECT_EQ(img.pixelColor(571, 67), QColor(0x4F4F4F));
    EXPECT_EQ(img.pixelColor(407, 51), QColor(0x282828));
    // Something light of the wordmark at (10, 744) and below.
    bool logo = false;
    // Searches a 200 × 40 area for any pixel lighter than 150.
    for (int y = 744; y < 784 && !logo; ++y)
        for (int x = 10; x < 210 && !logo; ++x)
            logo = img.pixelColor(x, y).lightness() > 150;
    EXPECT_TRUE(logo);
}

TEST_F(MainWindowTest, MissingPicturesNeverStopTheWindow)
{
    useEmptyResources();
    // Cleared caches keep pictures loaded by earlier tests from hiding the empty resources.
    KD_Pictures::resetCachesForTests();
    MBANK *w = MBANK::instance();
    ASSERT_NE(w->SSCommand1(2), nullptr);
    EXPECT_TRUE(w->SSCommand1(2)->icon().isNull());
    // All 95 controls are still built without pictures.
    EXPECT_EQ(w->creationOrder().size(), 95);
    QImage img(1038, 820, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    w->paintContent(p);   // ends before the cells
    // With no pictures, painting ends before the cells, so the cell corner keeps the fill.
    EXPECT_EQ(img.pixelColor(408, 51), QColor(Qt::black));
}

TEST_F(MainWindowTest, KnobBurstIsDrawnOncePerKnobWithTheLastValue)
{
    MBANK *w = MBANK::instance();
    QList<ShownValue> log;
    RecordingParamView edit("edit", log);
    FakeEditWindow editWindow;
    editWindow.view = &edit;
    A_____A::EDIT_KD_ON = true;
    std::int64_t controllers[2] = {};
    int found = 0;
    // Takes the first two controller numbers that map to a parameter.
    for (int c = 0; c < 128 && found < 2; ++c)
        if (KD_Module::Cont_Map[c] != 0)
            controllers[found++] = c;
    ASSERT_EQ(found, 2);
    // The first value starts the burst: the counter becomes 1 and the knob timer repeats.
    KD_Module::ActiveSensing(controllers[0], 10);
    EXPECT_EQ(Vost_Edit_Module::CCtmr, 1);
    EXPECT_EQ(w->TimerKB()->RunMode(), 2);
    KD_Module::ActiveSensing(controllers[1], 20);
    // A second value on the same knob, 30 after 10, so only the last one should be drawn.
    KD_Module::ActiveSensing(controllers[0], 30);
    Vost_Edit_Module::UpdKn[20] = true;   // outside 25..91: left alone
    // Called directly instead of waiting for the timer, so one pass can be checked on its own.
    w->TimerKB_Action();
    EXPECT_EQ(Vost_Edit_Module::CCtmr, 0);
    EXPECT_EQ(w->TimerKB()->RunMode(), 0);
    // Two entries, one per knob, each showing the stored value.
    ASSERT_EQ(log.size(), 2);
    for (const ShownValue &v : log)
        EXPECT_EQ(v.value, KD_Module::get_MParV(v.id));
    // The first knob's update flag is cleared after drawing.
    EXPECT_FALSE(Vost_Edit_Module::UpdKn[KD_Module::Cont_Map[controllers[0]]]);
    EXPECT_TRUE(Vost_Edit_Module::UpdKn[20]);
}

TEST_F(MainWindowTest, KnobTimerFiresInRealTimeAndStops)
{
    MBANK *w = MBANK::instance();
    int c = 0;
    // Finds the first controller that maps to a parameter.
    while (KD_Module::Cont_Map[c] == 0)
        ++c;
    KD_Module::ActiveSensing(c, 64);
    EXPECT_TRUE(QTest::qWaitFor([] { return Vost_Edit_Module::CCtmr == 0; }, 2000));
    EXPECT_FALSE(w->TimerKB()->counting());
    // After the burst, the panel's MIDI timer also stops. The intro timer either shows the intro
    // panel or stops.
    EXPECT_TRUE(QTest::qWaitFor([w] { return !w->PArMIDITimer()->counting(); }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([w] { return w->IntroPanel()->isVisible() || w->TimerIntr()->RunMode() == 0; }, 2000));
}

TEST_F(MainWindowTest, TimersRunInRealTimeByTheirMode)
{
    // Single shot: a slot chosen three times in a row asks once, for the last slot.
    MBANK *w = MBANK::instance();
    midi.sent.clear();
    // Each setRunMode(1) restarts the single shot, so only one request goes out, built when slot
    // 12 is current.
    for (std::int64_t slot : {10, 11, 12}) {
        A_____A::Cur_PRG = slot;
        w->TimerReq()->setRunMode(1);
    }
    EXPECT_TRUE(QTest::qWaitFor([w] { return w->TimerReq()->RunMode() == 0; }, 3000));
    QList<QByteArray> requests;
    // Only 17-byte messages are counted as dump requests.
    for (const QByteArray &m : std::as_const(midi.sent))
        if (m.size() == 17)
            requests << m;
    EXPECT_EQ(requests, QList<QByteArray>({SimSynth::dumpRequest(4, 12)}));

    // Repeating: ticks until set to 0, then stops.
    QObject owner;
    int ticks = 0;
    // The arguments are a name, a 10 ms period, a starting mode and an owner that deletes the
    // timer at the end of the test.
    ModeTimer repeating("repeating", 10, 0, &owner);
    repeating.setAction([&ticks] { ++ticks; });
    repeating.setRunMode(2);
    EXPECT_TRUE(QTest::qWaitFor([&ticks] { return ticks >= 3; }, 3000));
    repeating.setRunMode(0);
    const int stopped = ticks;
    // Sixty milliseconds is six periods with no further tick.
    QTest::qWait(60);
    EXPECT_EQ(ticks, stopped);

    // Setting mode 1 again restarts the period; RunMode reads 0 inside the action.
    QElapsedTimer clock;
    clock.start();
    qint64 firedAt = -1;
    int modeInAction = -1;
    // A 600 ms single shot restarted 200 ms in must fire no earlier than about 600 ms after the
    // restart.
    ModeTimer once("once", 600, 0, &owner);
    once.setAction([&] {
        firedAt = clock.elapsed();
        modeInAction = once.RunMode();
    });
    once.setRunMode(1);
    QTest::qWait(200);
    const qint64 restartedAt = clock.elapsed();
    once.setRunMode(1);
    EXPECT_TRUE(QTest::qWaitFor([&firedAt] { return firedAt >= 0; }, 5000));
    EXPECT_EQ(modeInAction, 0);
    // Without the restart it would fire about 400 ms after it; Qt's coarse timers may come
    // up to 5 % early. A loaded machine may have let the first period run out.
    if (restartedAt < 450)
        EXPECT_GE(firedAt - restartedAt, 500);
}

TEST_F(MainWindowTest, TimeOutShowsBoxesFallsBackAndAlwaysClearsTheFlags)
{
    MBANK *w = MBANK::instance();
    struct Case { bool lib, mirr, write, copy, save; int boxes; int writes; int adds; };
    // Each row gives the five flags, then the expected "Check connection." boxes, write-window
    // shows and library adds. Library alone gives one box and one add, write alone one box and one
    // write, both together two boxes, Mirrane alone one box, none nothing, and copy with save two
    // boxes.
    const Case cases[] = {
        {true, false, false, false, false, 1, 0, 1}, {false, false, true, false, false, 1, 1, 0},
        {true, false, true, false, false, 2, 1, 1},  {false, true, false, false, false, 1, 0, 0},
        {false, false, false, false, false, 0, 0, 0}, {false, false, false, true, true, 2, 0, 0},
    };
    for (const Case &c : cases) {
        FakeTargets targets;
        FakeWrite write;
        dialogs.shown.clear();
        Mirrane_Module::WRITE_ADD_toLIB = c.lib;
        Mirrane_Module::WRITE_ADD_toMIRR = c.mirr;
        Mirrane_Module::WRITE_ADD_toWRITE = c.write;
        Mirrane_Module::WRITE_ADD_toCOPY = c.copy;
        Mirrane_Module::WRITE_ADD_toSAVE = c.save;
        w->TimerED_Action();
        EXPECT_EQ(dialogs.messages(ScriptedDialogs::Box::Ok).count("Check connection."), c.boxes);
        EXPECT_EQ(write.shown, c.writes);
        EXPECT_EQ(targets.added, c.adds);
        EXPECT_FALSE(Mirrane_Module::WRITE_ADD_toLIB || Mirrane_Module::WRITE_ADD_toMIRR || Mirrane_Module::WRITE_ADD_toWRITE
                     || Mirrane_Module::WRITE_ADD_toCOPY || Mirrane_Module::WRITE_ADD_toSAVE);
    }

    // A dump served under the first box clears the library flag: no second add.
    {
        FakeTargets targets;
        Mirrane_Module::WRITE_ADD_toLIB = true;
        // The callback runs while the box is shown. Clearing the flag there must skip the add that
        // would follow.
        dialogs.whileBoxUp = [](const QString &) { Mirrane_Module::WRITE_ADD_toLIB = false; };
        w->TimerED_Action();
        dialogs.whileBoxUp = nullptr;
        EXPECT_EQ(targets.added, 0);
    }
    // A throwing library add still leaves every flag cleared.
    {
        FakeTargets targets;
        // The add throws. The exception must leave TimerED_Action, and the flags must still be
        // cleared.
        targets.onAdd = [] { throw std::runtime_error("full"); };
        Mirrane_Module::WRITE_ADD_toLIB = Mirrane_Module::WRITE_ADD_toWRITE = true;
        EXPECT_THROW(w->TimerED_Action(), std::runtime_error);
        EXPECT_FALSE(Mirrane_Module::WRITE_ADD_toLIB || Mirrane_Module::WRITE_ADD_toWRITE);
    }
}

TEST_F(MainWindowTest, RequestsStartTheTimeOutOnlyThroughAnOpenWindow)
{
    // With no window, the request neither starts a time-out nor builds the window.
    Mirrane_Module::req_DUMP_toLIB();   // no window yet: nothing to start, nothing built
    EXPECT_FALSE(MBANK::exists());
    MBANK *w = MBANK::instance();
    midi.sent.clear();
    w->PushBB(0)->click();   // ADD PRESET
    EXPECT_TRUE(Mirrane_Module::WRITE_ADD_toLIB);
    EXPECT_EQ(w->TimerED()->RunMode(), 1);
    // ADD PRESET sets the library flag, starts the time-out as a single shot and sends exactly one
    // message.
    EXPECT_EQ(midi.sent.size(), 1);
    MainWindowView::current().setStatus("hello");
    EXPECT_EQ(w->Stat()->text(), "hello");
}

TEST_F(MainWindowTest, MenuBarStandsAsWrittenAndOnlyBoundItemsAreEnabled)
{
    MBANK *w = MBANK::instance();
    QStringList menus;
    for (QAction *a : w->menuBar()->actions())
        menus << a->text();
    EXPECT_EQ(menus, QStringList({"&Bank", "Librarian", "MIDI", "Options", "KD Model", "Help"}));
    struct Case { const char *name; const char *caption; QKeySequence key; const char *menu; bool enabled; };
    // Each row gives an action's name, its caption, its shortcut, the menu it sits in and whether
    // it is enabled at opening. Both Paste items start disabled.
    const Case cases[] = {
        {"mnuLUD", "Load User Bank Data", QKeySequence("Ctrl+L"), "FileMenu", true},
        {"mnuPaste", "Paste", QKeySequence("Ctrl+V"), "FileMenu", false},
        {"mnuCopy", "Copy", QKeySequence("Ctrl+C"), "FileMenu", true},
        {"BankMirraneBanks", "Mirrane Banks", QKeySequence("Ctrl+P"), "FileMenu", true},
        {"mnuPatcgView", "Preset Viewer", QKeySequence(), "FileMenu", true},
        {"VostBanksCorva", "Corva Factory Bank Presets", QKeySequence(), "BankVostBanks", true},
        {"mnuLibLoad", "Load Kestle Dorran File", QKeySequence("Ctrl+Alt+L"), "LibrarianMenu", true},
        {"mnuLDel", "Delete", QKeySequence("Ctrl+D"), "LibrarianMenu", true},
        {"mnuLPaste", "Paste", QKeySequence("Ctrl+Alt+V"), "LibrarianMenu", false},
        {"mnuMS", "MIDI Setup", QKeySequence("Ctrl+M"), "MidiMenu", true},
        {"OptionsGlobalSettings", "Global Settings", QKeySequence(), "MidiMenu", true},
        {"mnuRecC", "Receive Preset Sound", QKeySequence("Ctrl+U"), "MidiMenu", true},
        {"mnuRC", "Receive User Bank", QKeySequence("Ctrl+R"), "MidiMenu", true},
        {"OptionsVPiano", "V-Piano", QKeySequence("Ctrl+P"), "Options", true},
        {"DisplayCorvaTypeOrange", "Corva Type (Orange)", QKeySequence(), "OptionsDisplay", true},
        {"HelpOnLine", "On-Line", QKeySequence(), "HelpMenu", true},
        {"mnuuos", "OS Updater", QKeySequence(), "HelpMenu", true},
        {"FileAbout", "About", QKeySequence(), "HelpMenu", true},
    };
    for (const Case &c : cases) {
        QAction *a = w->menuItem(c.name);
        ASSERT_NE(a, nullptr) << c.name;
        EXPECT_EQ(a->text(), c.caption) << c.name;
        EXPECT_EQ(a->shortcut(), c.key) << c.name;
        EXPECT_EQ(a->isEnabled(), c.enabled) << c.name;
        // The first associated object is the menu holding the action, and it is compared by object
        // name.
        ASSERT_FALSE(a->associatedObjects().isEmpty());
        EXPECT_EQ(a->associatedObjects().first()->objectName(), c.menu) << c.name;
        // Only About gets the about role. Every other item keeps no role.
        EXPECT_EQ(a->menuRole(), std::string(c.name) == "FileAbout" ? QAction::AboutRole : QAction::NoRole);
    }
    // OptionsVPiano shares Ctrl+P with BankMirraneBanks. As a widget shortcut, it only fires while
    // its widget has focus.
    EXPECT_EQ(w->menuItem("OptionsVPiano")->shortcutContext(), Qt::WidgetShortcut);
    QStringList midiMenu;
    for (QAction *a : w->menuItem("MidiMenu")->menu()->actions())
        midiMenu << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(midiMenu, QStringList({"MIDI Setup", "Global Settings", "-", "Receive User Bank", "Transmit User Bank", "-",
                                     "Receive Preset Sound", "-", "Write Current Preset"}));

    midi.sent.clear();
    w->menuItem("mnuRecC")->trigger();
    // Receive Preset Sound sends a single message.
    EXPECT_EQ(midi.sent.size(), 1);
    // The online help goes through the scripted dialogs, which record the address it opens.
    w->menuItem("HelpOnLine")->trigger();
    A_____A::KdColor = 0;
    // Global Settings opens the GLB window. It is deleted at once.
    w->menuItem("OptionsGlobalSettings")->trigger();
    ASSERT_NE(SingleWindow<GLB>::existing(), nullptr);
    EXPECT_TRUE(GLB::instance()->isVisible());
    delete SingleWindow<GLB>::existing();
    EXPECT_TRUE(dialogs.shown.contains("url: https://www.vost.example"));
    // Paste has its handler but waits for the clipboard.
    EXPECT_TRUE(w->hasMenuHandler("mnuPaste"));
    EXPECT_FALSE(w->mnuPaste()->isEnabled());
    w->setBankPasteEnabled(true);
    EXPECT_TRUE(w->mnuPaste()->isEnabled());
}

TEST_F(MainWindowTest, PanelInTheWindowAnswersTheMouseDownToTheBytesSent)
{
    MBANK *w = MBANK::instance();
    w->show();
    KD_Class *kdc = w->KDC();
    // Delivers a mouse event straight to the panel, with the global position mapped from the local
    // point.
    auto mouse = [kdc](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, at, kdc->mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(kdc, &e);
    };
    auto click = [&mouse](QPoint at) {
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    };
    // The centre of a control's rectangle.
    auto centre = [kdc](std::int64_t id) {
        const VornCnt &r = *kdc->ParC(id);
        return QPoint(int(r.Left + r.Width / 2), int(r.Top + r.Height / 2));
    };
    // Requires exactly one 3-byte control change with the given controller number and value.
    auto onlyCC = [this](int controller, int value) {
        ASSERT_EQ(midi.sent.size(), 1);
        const QByteArray &m = midi.sent[0];
        ASSERT_EQ(m.size(), 3);
        EXPECT_EQ(quint8(m[0]) & 0xF0, 0xB0);
        EXPECT_EQ(quint8(m[1]), controller);
        EXPECT_EQ(quint8(m[2]), value);
    };

    // A knob turned to its top with the pointer: one control change, on release.
    const VornCnt &knob = *kdc->ParC(KD_Param::LfoRate);
    // The press point for the knob.
    const QPoint k(int(knob.Left + knob.Width / 2), int(knob.Top + knob.Width / 2));
    midi.sent.clear();
    mouse(QEvent::MouseButtonPress, k, Qt::LeftButton, Qt::LeftButton);
    // Dragging far right and then to just right of straight down puts the knob at its top, 65535.
    // It is sent as 127 on controller 3.
    mouse(QEvent::MouseMove, k + QPoint(400, 0), Qt::NoButton, Qt::LeftButton);   // level, far right
    mouse(QEvent::MouseMove, k + QPoint(1, 30), Qt::NoButton, Qt::LeftButton);    // just right of straight down
    EXPECT_TRUE(midi.sent.isEmpty());
    mouse(QEvent::MouseButtonRelease, k + QPoint(1, 30), Qt::LeftButton, Qt::NoButton);
    onlyCC(3, 127);
    EXPECT_EQ(knob.Value, 65535);

    // A selector steps on a click.
    KD_Module::set_MParV(KD_Param::ModSource, 4);
    // Shows 4 without sending (the false argument), so the click's single message is the only one.
    kdc->SetValue(KD_Param::ModSource, 4, false);
    midi.sent.clear();
    click(centre(KD_Param::ModSource));
    // One click steps the selector from 4 to 5, and the panel writes its own status line.
    EXPECT_EQ(KD_Module::get_MParV(KD_Param::ModSource), 5);
    EXPECT_EQ(midi.sent.size(), 1);
    EXPECT_EQ(kdc->statusText(), "Mod Source : OSC 2");   // the compact panel writes its own line

    // A value field opens its menu; the chosen entry is stored and sent.
    dialogs.menuChoices = {8};
    dialogs.shown.clear();
    midi.sent.clear();
    click(centre(KD_Param::FilterVelSens));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].startsWith("menu: "));
    EXPECT_EQ(KD_Module::get_MParV(KD_Param::FilterVelSens), 8);
    EXPECT_FALSE(midi.sent.isEmpty());
}

TEST_F(MainWindowTest, ReturnRunsEditOnlyWhenBoundAndNotFromTheCategoryEditor)
{
    MBANK *w = MBANK::instance();
    int runs = 0;
    QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &ret);
    // With nothing bound to EDIT, Return runs nothing.
    EXPECT_EQ(runs, 0);
    w->bindButton(w->PushButton1(), [&runs] { ++runs; });
    QCoreApplication::sendEvent(w, &ret);
    EXPECT_EQ(runs, 1);
    w->show();
    w->EditCat()->show();
    w->EditCat()->setFocus();
    // Return typed in the category editor must not run the bound EDIT action.
    QTest::keyClick(w->EditCat(), Qt::Key_Return);
    EXPECT_EQ(runs, 1);
}

TEST_F(MainWindowTest, CloseAsksAndAfterYesLeavesNothingReachable)
{
    MBANK *w = MBANK::instance();
    w->show();
    dialogs.yesNo = {false};
    // No keeps the window open and still registered as the open window.
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(MBANK::openWindow(), w);

    dialogs.yesNo = {true};
    Vost_Edit_Module::CCtmr = 1;
    // Yes resets the knob counter, unregisters the window and stops all six timers. The object
    // itself stays, and instance() returns it again.
    EXPECT_TRUE(w->close());
    EXPECT_EQ(Vost_Edit_Module::CCtmr, 0);
    EXPECT_EQ(MBANK::openWindow(), nullptr);
    EXPECT_EQ(MBANK::instance(), w);   // never a second window
    for (ModeTimer *t : {w->TimerReq(), w->TimerKB(), w->PArMIDITimer(), w->ArpTimer(), w->TimerIntr(), w->TimerED()})
        EXPECT_FALSE(t->counting());
    // Late input reaches nothing.
    MainWindowView::current().setStatus("late");
    EXPECT_NE(w->Stat()->text(), "late");
    EXPECT_EQ(MainWindowView::current().panel(), nullptr);
}

// A category caption keeps its label's font while it fits the 158 pixels and takes a
// smaller one while it would be cut: the current category's bold 13 included.
TEST_F(MainWindowTest, CategoryCaptionsShrinkOnlyWhileTheyWouldBeCut)
{
    MBANK *w = MBANK::instance();
    // A caption fits when its text's advance in its own font is no wider than the label's
    // contents.
    const auto fits = [](const QLabel *l) {
        return QFontMetrics(l->font()).horizontalAdvance(l->text()) <= l->contentsRect().width();
    };
    EXPECT_EQ(w->CatN(0)->text(), "Library (Not Assigned)");
    EXPECT_TRUE(w->CatN(0)->font().bold());
    EXPECT_TRUE(fits(w->CatN(0)));

    MBANK_CatN *l = w->CatN(5);
    w->setCategoryCaption(5, "Keys");
    // A short caption keeps the label's 12-pixel font.
    EXPECT_EQ(l->font().pixelSize(), 12);
    w->setCategoryCaption(5, "Bright Resonant Brass Leads");
    EXPECT_TRUE(fits(l));
    // A long caption shrinks to a size between 9 and 11 at which it fits, and stays not bold.
    EXPECT_LT(l->font().pixelSize(), 12);
    EXPECT_GE(l->font().pixelSize(), 9);
    EXPECT_FALSE(l->font().bold());
    // The current category's style, bold at 13, must still fit once applied.
    w->setCategoryLabelStyle(5, true, 13);
    EXPECT_TRUE(l->font().bold());
    EXPECT_TRUE(fits(l));
    w->setCategoryCaption(5, "Keys");
    // A short caption again goes back to the style's full size, 13.
    EXPECT_EQ(l->font().pixelSize(), 13);
    EXPECT_EQ(l->text(), "Keys");
}
