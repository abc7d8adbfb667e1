// The editing window: its menu bar, opening and closing, the view seam, the Resolution
// ticks and captions, the commands and the top bar's presses.

#include "protocol/Mirrane_Module.h"
#include "editor/VPiano.h"
#include "EditorFixture.h"

#include "editor/EditMenu.h"
#include "editor/VostBarClass.h"
#include "library/LibraryFiles.h"
#include "panel/KD_Class.h"
#include "panel/PanelViews.h"
#include "params/LabelModule.h"
#include "params/Parameters.h"
#include "params/WindowViews.h"
#include "support/FakeViews.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <cmath>
#include <set>

namespace {
// Stands in for the rename window's view and records each ShowMe call as one "type|name|number"
// string, so a test can compare the whole sequence of calls with a single list equality.
struct FakeRename : InstalledFake<RenameWindowView> {
    QStringList calls;
    void ShowMe(const QString &type, const QString &name, std::int64_t number) override
    {
        // The number goes in through a second arg() and so is formatted as an integer; for example
        // "KDEDIT", "Lead One" and 7 give "KDEDIT|Lead One|7".
        calls << QStringLiteral("%1|%2|%3").arg(type, name).arg(number);
    }
};

// Names an item's parent the way the menu table does: the objectName of the action of the first
// QMenu the item is attached to, or "bar" when it hangs directly on a menu bar.
QString parentName(const QAction *a)
{
    // The menu that holds the item is named by its own action.
    for (QObject *o : a->associatedObjects())
        if (auto *m = qobject_cast<QMenu *>(o))
            return m->menuAction()->objectName();
        else if (qobject_cast<QMenuBar *>(o))
            return QStringLiteral("bar");
    // An action with no menu or menu bar among its associated objects yields an empty string, so
    // its row's parent check fails instead of crashing.
    return {};
}

// Checks the listed items' caption, shortcut, parent and enabled state, then walks the whole menu
// table to check separators, checkability and that no key is used twice.
TEST_F(EditorTest, MenuBarRowsAndEnabledStates)
{
    KDEDIT *w = KDEDIT::instance();
    // An empty shortcut string means the item has no key, because an empty QKeySequence prints as
    // "".
    struct Row { const char *name, *caption, *shortcut, *parent; bool enabled; };
    const Row rows[] = {
        {"FileMenu", "&File", "", "bar", true},
        {"CloseMenu", "Close", "Ctrl+E", "FileMenu", true},
        {"EditCopy", "&Copy", "Ctrl+C", "EditMenu", true},
        {"EditPaste", "&Paste", "Ctrl+V", "EditMenu", true},
        {"EditRename", "Rename", "Ctrl+N", "EditMenu", true},
        {"EditWrite", "Write", "Ctrl+W", "EditMenu", true},
        {"EditInitialize", "Initialize", "Ctrl+I", "EditMenu", true},
        {"MidiReceiveCurrentPanel", "Receive Current Panel", "Ctrl+U", "MidiMenu", true},
        {"MidiGlobalSettings", "Global Settings", "", "MidiMenu", true},
        {"MidiMidiSetup", "MIDI Setup", "Ctrl+M", "MidiMenu", true},
        {"GeneratorPatchGenetics", "Preset Genetics", "Ctrl+G", "GeneratorMenu", true},
        {"GeneratortiroM", "Morpher", "", "GeneratorMenu", true},
        {"OptionsResolution", "Resolution", "", "OptionsMenu", true},
        {"mnuRes2", "  7 BIT", "", "OptionsResolution", true},
        {"mnuRes0", "  8 BIT", "", "OptionsResolution", true},
        {"mnuRes1", "16  BIT", "", "OptionsResolution", true},
        {"DisplayVelarisTypeBlue", "Velaris Type (Blue)", "", "OptionsDisplay", true},
        {"DisplayCorvaTypeOrange", "Corva Type (Orange)", "", "OptionsDisplay", true},
        {"OptionsVPiano", "V-Piano", "Ctrl+P", "OptionsMenu", true},
        {"HelpContents", "Contents", "", "HelpMenu", true},
        {"HelpOnLine", "On-Line", "", "HelpMenu", true},
        {"FileAbout", "About", "", "HelpMenu", true},
    };
    // The ASSERT stops the test at the first name that does not resolve, so the later checks never
    // dereference a null action.
    for (const Row &r : rows) {
        QAction *a = w->menuItem(QString::fromLatin1(r.name));
        ASSERT_TRUE(a) << r.name;
        EXPECT_EQ(a->text(), QString::fromLatin1(r.caption)) << r.name;
        EXPECT_EQ(a->shortcut().toString(), QString::fromLatin1(r.shortcut)) << r.name;
        EXPECT_EQ(parentName(a), QString::fromLatin1(r.parent)) << r.name;
        EXPECT_EQ(a->isEnabled(), r.enabled) << r.name;
    }
    // AboutRole lets Qt place the About item where the platform expects it.
    EXPECT_EQ(w->menuItem(QStringLiteral("FileAbout"))->menuRole(), QAction::AboutRole);

    // All 35 names resolve; separators are named; only the Resolution items tick.
    std::set<QString> shortcuts;
    // Because of the ASSERT inside the loop, reaching the count check below means every table
    // entry resolved.
    int named = 0;
    for (const auto &item : KdEditMenu::items()) {
        QAction *a = w->menuItem(QString::fromLatin1(item.name));
        ASSERT_TRUE(a) << item.name;
        ++named;
        // Separators are looked up by name as well, and a separator entry in the table must come
        // back as a separator action.
        EXPECT_EQ(a->isSeparator(), item.kind == KdMenuTable::ItemKind::Separator) << item.name;
        // Only names starting with "mnuRes" may be checkable; the Display items are checked from
        // the other side in the commands test, where choosing them leaves them unticked.
        EXPECT_EQ(a->isCheckable(), QByteArray(item.name).startsWith("mnuRes")) << item.name;
        // Items without a key are skipped; insert() returning false means an earlier item already
        // uses the same key.
        if (!a->shortcut().isEmpty())
            EXPECT_TRUE(shortcuts.insert(a->shortcut().toString()).second) << item.name;
    }
    // UntitledMenu6 is resolved on its own, outside the table walk.
    EXPECT_TRUE(w->menuItem(QStringLiteral("UntitledMenu6")));
    // The table holds 34 entries, which together with UntitledMenu6 make the 35 names.
    EXPECT_EQ(named + 1, 35);
}

// instance() must hand back the same window on a second call, size it from the background picture
// and apply the opacity; hiding leaves it open, while Close shuts it down so that a later
// instance() builds a fresh one.
TEST_F(EditorTest, OpensOnceSizedFromTheBackgroundAndClosesForGood)
{
    A_____A::CurrentPrgName = QStringLiteral("P-07  Bright Lead     Leads");
    // TransPar[5] is read when the window opens: 50 gives the opacity 0.5 checked below, while 0
    // and 100 leave the window opaque (next test).
    KD_Module::TransPar[5] = 50;
    KDEDIT *w = KDEDIT::instance();
    EXPECT_EQ(KDEDIT::instance(), w);
    EXPECT_TRUE(A_____A::EDIT_KD_ON);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Kestle Dorran -Classic- Surface"));
    // The expected size is read from the loaded background rather than written as numbers, so the
    // check follows whatever picture the resources directory holds.
    const QSize back = _x_KdBackN::KdBackN().size();
    EXPECT_EQ(w->width(), back.width());
    EXPECT_EQ(w->content()->height(), back.height() + 20);
    EXPECT_EQ(w->KDC()->width(), back.width());
    // A tolerance of one 255th allows for rounding of the stored opacity.
    EXPECT_NEAR(w->windowOpacity(), 0.5, 1.0 / 255);
    EXPECT_FALSE(w->ChangeTrans1()->isHidden());
    EXPECT_EQ(w->ChangeTrans1()->toolTip(), QStringLiteral("Window Transparency"));
    EXPECT_EQ(w->VornBarC()->labels()[1]->Caption, A_____A::CurrentPrgName);
    EXPECT_EQ(w->Stat()->text(), QStringLiteral("-"));
    // The fixture sets BITRES to 1, and that step ticks "16  BIT" (mnuRes1) when the window opens.
    EXPECT_TRUE(w->mnuRes1()->isChecked());

    // The view reaches the window's panel while it exists.
    EXPECT_EQ(EditWindowView::current().panel(), static_cast<ParamView *>(w->KDC()));
    // The large panel's status line is the window's Stat.
    w->KDC()->statusTarget(QStringLiteral("Cutoff 12"));
    // Text given to the large panel's status target must appear in the window's own Stat label.
    EXPECT_EQ(w->Stat()->text(), QStringLiteral("Cutoff 12"));

    // Hiding keeps it open; the Close command closes it for good.
    w->hide();
    // Hiding leaves EDIT_KD_ON set; only the Close command clears it and removes the window.
    EXPECT_TRUE(A_____A::EDIT_KD_ON);
    // choose runs a menu item by its name, and the test expects true for a known item.
    EXPECT_TRUE(w->choose(QStringLiteral("CloseMenu")));
    EXPECT_FALSE(A_____A::EDIT_KD_ON);
    EXPECT_FALSE(KDEDIT::exists());
    // Once the window is closed the view reports no panel, and the updaters called through it
    // below must not reopen the window.
    EXPECT_EQ(EditWindowView::current().panel(), nullptr);
    // Updaters after the close open nothing.
    EditWindowView::current().DisplayVost();
    EditWindowView::current().SetPatchName(QStringLiteral("x"));
    EXPECT_FALSE(KDEDIT::exists());
    // Runs the pending deferred deletions, so the closed window's deletion happens before a new
    // window is requested.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A fresh window runs the opening again and keeps the opacity.
    KDEDIT *again = KDEDIT::instance();
    EXPECT_NE(again, nullptr);
    EXPECT_TRUE(A_____A::EDIT_KD_ON);
    // TransPar[5] still holds 50, so the new window opens at 0.5 again.
    EXPECT_NEAR(again->windowOpacity(), 0.5, 1.0 / 255);
}

// For 0 and 100 the window stays fully opaque, yet the transparency control is still shown.
TEST_F(EditorTest, OpacityOnlyForChosenValues)
{
    for (std::int64_t t : {0, 100}) {
        KD_Module::TransPar[5] = t;
        KDEDIT *w = KDEDIT::instance();
        EXPECT_EQ(w->windowOpacity(), 1.0) << t;
        EXPECT_FALSE(w->ChangeTrans1()->isHidden()) << t;
        // Deleting the window directly means the next pass opens a new one with the new TransPar
        // value.
        delete w;
    }
}

// With no pictures the opening still ticks the resolution item (512 ticks mnuRes2), but it hides
// the transparency control and leaves the bar's preset caption at its initial "U-000  " instead of
// CurrentPrgName.
TEST_F(EditorTest, MissingBackgroundEndsTheOpeningAfterTheTicks)
{
    solidResources({});
    A_____A::BITRES = 512;
    A_____A::CurrentPrgName = QStringLiteral("P-01  Name");
    KDEDIT *w = KDEDIT::instance();
    EXPECT_TRUE(A_____A::EDIT_KD_ON);
    EXPECT_TRUE(w->mnuRes2()->isChecked());
    EXPECT_TRUE(w->ChangeTrans1()->isHidden());
    EXPECT_EQ(w->VornBarC()->labels()[1]->Caption, QStringLiteral("U-000  "));
}

// Each case starts from the ticks left by the case before, because an invalid step leaves them
// unchanged: 256 ticks res0, 0 keeps res0, 512 ticks res2, -1 and 3 keep res2, and 1 ticks res1.
TEST_F(EditorTest, ResolutionTicksFollowTheStep)
{
    KDEDIT *w = KDEDIT::instance();
    struct Case { std::int64_t step; bool res0, res1, res2; };
    // From "16  BIT": valid steps move the tick, others leave it as it was.
    const Case cases[] = {
        {256, true, false, false}, {0, true, false, false}, {512, false, false, true},
        {-1, false, false, true}, {3, false, false, true}, {1, false, true, false},
    };
    for (const Case &c : cases) {
        A_____A::BITRES = c.step;
        w->SetBitres();
        EXPECT_EQ(w->mnuRes0()->isChecked(), c.res0) << c.step;
        EXPECT_EQ(w->mnuRes1()->isChecked(), c.res1) << c.step;
        EXPECT_EQ(w->mnuRes2()->isChecked(), c.res2) << c.step;
    }
    // Choosing an item already ticked (Qt would untick it) keeps it ticked.
    w->mnuRes1()->trigger();
    EXPECT_TRUE(w->mnuRes1()->isChecked());
    EXPECT_EQ(A_____A::BITRES, 1);
}

// Each Resolution item sets BITRES and recaptions the knobs by integer division of the value by
// the step: 65535/512 gives "127", 65535/256 gives "255", 65535/1 gives "65535", and 0 gives "0"
// at every step.
TEST_F(EditorTest, ResolutionCommandsRewriteTheKnobCaptions)
{
    KDEDIT *w = KDEDIT::instance();
    KD_PanelCore *p = w->KDC();
    // Two knobs are set to opposite ends of the 16-bit range, so both the top and the bottom
    // caption are checked.
    const std::int64_t up = KD_Param::KnobIds[0], down = KD_Param::KnobIds[1];
    p->ParC(up)->Value = 65535;
    p->ParC(down)->Value = 0;
    // The Category record may be missing from the panel, so its caption is read only when ParC
    // finds it.
    const QString otherBefore = p->ParC(KD_Param::Category) ? p->ParC(KD_Param::Category)->Caption : QString();
    struct Case { const char *item; std::int64_t step; const char *top; };
    const Case cases[] = {{"mnuRes2", 512, "127"}, {"mnuRes0", 256, "255"}, {"mnuRes1", 1, "65535"}};
    for (const Case &c : cases) {
        ASSERT_TRUE(w->choose(QString::fromLatin1(c.item)));
        EXPECT_EQ(A_____A::BITRES, c.step);
        EXPECT_EQ(p->ParC(up)->Caption, QString::fromLatin1(c.top)) << c.item;
        EXPECT_EQ(p->ParC(down)->Caption, QStringLiteral("0")) << c.item;
    }
    // Every knob gets the panel's own caption rule; no other record changes.
    for (std::int64_t id : KD_Param::KnobIds)
        if (VornCnt *r = p->ParC(id))
            EXPECT_EQ(r->Caption, LabelModule::Get_Label(id, r->Value)) << id;
    // Same guard as above: a panel with no Category record has nothing to compare.
    if (p->ParC(KD_Param::Category))
        EXPECT_EQ(p->ParC(KD_Param::Category)->Caption, otherBefore);

    // Steps the settings file may hold: never a crash, captions by the same rule.
    for (std::int64_t step : {0, -1, 3}) {
        // For steps the items never set, the expected caption comes from LabelModule::Get_Label,
        // so the test does not fix the text itself.
        A_____A::BITRES = step;
        w->ResetLabels();
        EXPECT_EQ(p->ParC(up)->Caption, LabelModule::Get_Label(up, 65535)) << step;
    }
}

// Runs each command through choose() and checks what it reached: the MIDI output, the main
// window's recording view, the scripted dialogs, the global flags or the single windows.
TEST_F(EditorTest, CommandsReachTheirTargets)
{
    KDEDIT *w = KDEDIT::instance();
    // Lives for the whole test, so both Rename commands below are recorded.
    FakeRename rename;
    A_____A::KD_Name = QStringLiteral("Copied Sound ");

    // Receive Current Panel: one edit-buffer request.
    midi.sent.clear();
    ASSERT_TRUE(w->choose(QStringLiteral("MidiReceiveCurrentPanel")));
    ASSERT_EQ(midi.sent.size(), 1);
    // Only the first six bytes are compared; they begin with the QHEAD set in the fixture, and the
    // request is 17 bytes long with the MIDI end-of-exclusive byte 0xF7 last.
    EXPECT_EQ(midi.sent[0].toHex().toUpper().left(12), QByteArray("F00405060300"));
    EXPECT_EQ(midi.sent[0].size(), 6 + 9 + 2);
    EXPECT_EQ(midi.sent[0].back(), char(0xF7));

    // Copy: one clipboard entry, both Paste items of the main window enabled, nothing sent.
    ZZZZA::COPY_COUNT = 5;
    midi.sent.clear();
    ASSERT_TRUE(w->choose(QStringLiteral("EditCopy")));
    // COPY_COUNT was set to 5 beforehand, so a result of 1 shows that Copy resets the count rather
    // than adding to it.
    EXPECT_EQ(ZZZZA::COPY_COUNT, 1);
    // These flags are recorded by the fixture's RecordingMainWindowView when the main window's
    // Paste items get enabled.
    EXPECT_TRUE(main.bankPaste && main.libraryPaste);
    EXPECT_TRUE(midi.sent.isEmpty());
    // Paste: the copied image goes out as one edit-buffer dump.
    ASSERT_TRUE(w->choose(QStringLiteral("EditPaste")));
    ASSERT_EQ(midi.sent.size(), 1);
    // The dump is told apart from the earlier request by its first five bytes.
    EXPECT_EQ(midi.sent[0].left(5).toHex().toUpper(), QByteArray("F004050403"));

    // Rename: the panel's name and the category, a NaN category as 0.
    w->KDC()->CName = QStringLiteral("Lead One");
    // 7.9 must come out as 7 (cut, not rounded to 8), and the NaN set next must come out as 0.
    A_____A::MParV[KD_Param::Category] = 7.9f;
    w->choose(QStringLiteral("EditRename"));
    A_____A::MParV[KD_Param::Category] = std::nanf("");
    w->choose(QStringLiteral("EditRename"));
    // Both calls carry the panel's CName rather than KD_Name, which was set to a different string
    // above.
    EXPECT_EQ(rename.calls, (QStringList{"KDEDIT|Lead One|7", "KDEDIT|Lead One|0"}));

    // On-Line opens the maker's page; Contents does nothing.
    w->choose(QStringLiteral("HelpOnLine"));
    w->choose(QStringLiteral("HelpContents"));
    // Across both Help commands exactly one "url: " entry is recorded, so Contents adds none.
    EXPECT_EQ(dialogs.shown.filter(QStringLiteral("url: ")).size(), 1);

    // MIDI Setup and Global Settings show their windows.
    w->choose(QStringLiteral("MidiMidiSetup"));
    // Both windows are single instances that the fixture deletes in TearDown.
    ASSERT_TRUE(SingleWindow<MIDI_IO>::exists());
    EXPECT_TRUE(SingleWindow<MIDI_IO>::existing()->isVisible());
    w->choose(QStringLiteral("MidiGlobalSettings"));
    ASSERT_TRUE(SingleWindow<GLB>::exists());
    EXPECT_TRUE(SingleWindow<GLB>::existing()->isVisible());

    // Display: the colour scheme, nothing ticked.
    for (auto [item, colour] : {std::pair{"DisplayCorvaTypeOrange", 0}, std::pair{"DisplayVelarisTypeBlue", 1}}) {
        // Orange sets KdColor to 0 and Blue sets it to 1; the Display items are not checkable, so
        // they stay unticked.
        w->choose(QString::fromLatin1(item));
        EXPECT_EQ(A_____A::KdColor, colour);
        EXPECT_FALSE(w->menuItem(QString::fromLatin1(item))->isChecked());
    }
    // Edit > Write asks for the edit buffer on the way to the Write Preset window.
    EXPECT_TRUE(w->choose(QStringLiteral("EditWrite")));
    // Write only sets this flag on the way to the Write Preset window; the test checks nothing
    // further along that path.
    EXPECT_TRUE(Mirrane_Module::WRITE_ADD_toWRITE);
    // Options > V-Piano shows the piano window.
    w->choose(QStringLiteral("OptionsVPiano"));
    ASSERT_TRUE(VPiano::existing());
    EXPECT_TRUE(VPiano::existing()->isVisible());
    // TearDown does not delete the piano window, so the test deletes it here.
    delete VPiano::existing();
}

TEST_F(EditorTest, BarPressesOpenTheirTargets)
{
    KDEDIT *w = KDEDIT::instance();
    // menuChoices scripts the answer of the next list shown: 41 selects bank row 41 in the main
    // window without sending anything, and -1 dismisses the list.
    dialogs.menuChoices = {41};
    emit w->VornBarC()->ShowMenu(1);
    EXPECT_EQ(dialogs.shown.filter(QStringLiteral("menu: ")).size(), 1);
    EXPECT_EQ(main.selectedBankRow, 41);
    EXPECT_TRUE(midi.sent.isEmpty());
    // A dismissed list changes nothing.
    dialogs.menuChoices = {-1};
    emit w->VornBarC()->ShowMenu(1);
    EXPECT_EQ(main.selectedBankRow, 41);

    // Bar code 11 opens the Pot Map window and 10 opens Global Setting, the same codes the bar
    // itself emits for those buttons.
    emit w->VornBarC()->ShowMenu(11);
    ASSERT_TRUE(SingleWindow<PotMap>::exists());
    emit w->VornBarC()->ShowMenu(10);
    ASSERT_TRUE(SingleWindow<GLB>::exists());
}

// Extra height leaves the panel's height unchanged, while a narrower window scales the panel to
// the new width and makes it shorter; the top bar keeps its width of 1000.
TEST_F(EditorTest, ResizingFitsThePanelToTheWidthOnly)
{
    KDEDIT *w = KDEDIT::instance();
    const int h = w->KDC()->height();
    w->resize(w->width(), w->height() + 100);
    EXPECT_EQ(w->KDC()->height(), h);
    w->resize(800, w->height());
    EXPECT_EQ(w->KDC()->width(), 800);
    EXPECT_LT(w->KDC()->height(), h);
    EXPECT_EQ(w->VornBarC()->width(), 1000);
}
} // namespace

#include "midi/MidiViews.h"
#include "protocol/KD_Protocol.h"
#include "midi/Module_MIDI.h"
#include "support/SimSynthHost.h"

namespace {
// The main window's panel, for the dispatch to reach both panels.
struct MainPanel : InstalledFake<MainWindowView> {
    // A small panel of 600 by 310 that the test owns, reported as the main window's panel.
    KD_Class small{true, 10, QRect(0, 0, 600, 310)};
    ParamView *panel() override { return &small; }
    // Passes the redraw on to the small panel, so a dispatch that updates the main view fills this
    // panel too.
    void DisplayVost() override { small.DisplayVost(); }
};

// Drives Receive Current Panel against a simulated synthesizer on a connected port; the reply must
// fill the module state and both the large and the small panel with the same knob values.
TEST_F(EditorTest, ReceiveCurrentPanelFillsBothPanels)
{
    const QString port = QStringLiteral("RT-9:RT-9");
    ASSERT_TRUE(midi.connectSynth(port));
    AppWiring::installSynthInput();
    SimSynth synth;
    SimSynthHost host{midi, synth, port};
    synth.editBuffer = synth.bank[23];
    MainPanel main;
    A_____A::EDIT_B_ON = true;

    KDEDIT *w = KDEDIT::instance();
    w->KDC()->DisplayVost();
    const std::int64_t knob = KD_Param::KnobIds[3];
    const std::int64_t before = w->KDC()->ParC(knob)->Value;
    ASSERT_TRUE(w->choose(QStringLiteral("MidiReceiveCurrentPanel")));
    // Delivers the queued MIDI traffic, so the host answers the request and the reply is
    // dispatched before the checks.
    FakeMidiBackend::flush();

    // The packed module state must equal the synthesizer's edit buffer, which was copied from bank
    // entry 23.
    EXPECT_EQ(KD_Module::PackVost(), synth.editBuffer);
    EXPECT_NE(w->KDC()->ParC(knob)->Value, before);
    for (std::int64_t id : KD_Param::KnobIds)
        EXPECT_EQ(w->KDC()->ParC(id)->Value, main.small.ParC(id)->Value) << id;
    // Removes the installed input view so that later tests do not route MIDI to this test's
    // objects.
    MidiInputView::install(nullptr);
}
} // namespace

#include "mainwindow/MBANK.h"
#include "protocol/DefaultPreset.h"
#include "protocol/PresetState.h"

#include <QFile>
#include <QTest>

namespace {
// A controller the synthesizer sends for a knob, and that knob's id.
std::pair<int, std::int64_t> knobController()
{
    // Scans controllers 3 to 127, skipping 33, for the first one mapped to a nonzero known knob
    // id; if there is none it returns -1, which the caller's ASSERT_GE rejects.
    for (int c = 3; c < 128; ++c)
        if (c != 33 && KD_Param::find(KD_Module::Cont_Map[c]) && KD_Module::Cont_Map[c] != 0)
            return {c, KD_Module::Cont_Map[c]};
    return {-1, 0};
}

QByteArray controlChange(int controller, int value)
{
    // 0xB0 is a MIDI control-change status byte for channel 1, followed by the controller number
    // and the value.
    const char m[] = {char(0xB0), char(controller), char(value)};
    return QByteArray(m, 3);
}

// A controller move must update the knob on both panels while the edit window is open; once Ctrl+E
// has closed it, later moves and dumps reach only the main panel and never reopen the window.
TEST_F(EditorTest, SynthKnobMovesReachTheEditPanelOnlyWhileItIsOpen)
{
    AppWiring::installViews();
    AppWiring::installMainWindowView();
    // A fixed available width keeps the bank window's layout from depending on the test machine's
    // screen.
    MBANK::availableWidth = [] { return 1280; };
    MBANK *bank = MBANK::instance();
    KDEDIT *w = KDEDIT::instance();
    const auto [controller, id] = knobController();
    ASSERT_GE(controller, 0);

    // A 7-bit controller value shows as the knob's 16-bit value on both panels.
    for (int value : {10, 100}) {
        // The message is filtered and then the bank's timer action is run by hand, and only then
        // are the panels checked.
        Midi_KD_Module::SysexFilter(controlChange(controller, value));
        bank->TimerKB_Action();
        // The 7-bit value is shifted left by 9: 10 becomes 5120 and 100 becomes 51200.
        EXPECT_EQ(w->KDC()->ParC(id)->Value, value << 9) << value;
        EXPECT_EQ(bank->KDC()->ParC(id)->Value, value << 9) << value;
    }

    // Ctrl+E closes the window; later knob moves and dumps reach the main panel only.
    w->activateWindow();
    // The window must be active for the Ctrl+E key click to reach its Close shortcut.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_E, Qt::ControlModifier);
    EXPECT_FALSE(KDEDIT::exists());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    Midi_KD_Module::SysexFilter(controlChange(controller, 40));
    bank->TimerKB_Action();
    // 40 shifted left by 9 gives 20480 on the main panel.
    EXPECT_EQ(bank->KDC()->ParC(id)->Value, 40 << 9);
    SimSynth synth;
    // A full edit-buffer dump still updates the module state, but it must not reopen the edit
    // window or set EDIT_KD_ON.
    Midi_KD_Module::SysexFilter(SimSynth::editBufferDump(synth.bank[23]));
    EXPECT_EQ(KD_Module::PackVost(), synth.bank[23]);
    EXPECT_FALSE(KDEDIT::exists());
    EXPECT_FALSE(A_____A::EDIT_KD_ON);
}

// Initialize must send the first 169 bytes of the factory file as exactly one edit-buffer dump for
// models 1 and 2, send nothing for model 0, and leave the user bank unchanged.
TEST_F(EditorTest, InitializeSendsTheDefaultPresetAsOneEditBufferDump)
{
    QFile factory(qEnvironmentVariable("KD_RESOURCES_DIR") + QStringLiteral("/vostkdCV.dat"));
    ASSERT_TRUE(factory.open(QIODevice::ReadOnly));
    const QByteArray defaultImage = factory.read(169);
    for (int n = 0; n <= 99; ++n)
        A_____A::VOST_PRG[n].Data = QByteArray(169, char(n % 64));
    A_____A::Cur_PRG = 12;
    auto userBank = [] {
        QByteArray all;
        for (int n = 0; n <= 99; ++n)
            all += A_____A::VOST_PRG[n].Data;
        return all;
    };
    const QByteArray bankBefore = userBank();
    KDEDIT *w = KDEDIT::instance();

    // No edition chosen: nothing goes out.
    A_____A::KDModel = 0;
    midi.sent.clear();
    ASSERT_TRUE(w->choose(QStringLiteral("EditInitialize")));
    EXPECT_TRUE(midi.sent.isEmpty());

    for (std::int64_t model : {1, 2}) {
        A_____A::KDModel = model;
        midi.sent.clear();
        ASSERT_TRUE(w->choose(QStringLiteral("EditInitialize")));
        // The expected message is built by the simulator's editBufferDump from the default image,
        // so the framing is checked along with the data.
        EXPECT_EQ(midi.sent, QList<QByteArray>{SimSynth::editBufferDump(defaultImage)}) << model;
        EXPECT_EQ(KD_Module::PackVost(), defaultImage) << model;
    }
    // Neither model's Initialize may write into any of the 100 user-bank entries.
    EXPECT_EQ(userBank(), bankBefore);
}
} // namespace
