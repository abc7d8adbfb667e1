// The Mirrane Banks window, its panel and lists, and the Write Preset window, offscreen,
// with the simulated synthesizer on the fake MIDI back end.
#include "CollectionWindowEnv.h"

#include "app/Wiring.h"
#include "collections/CollectionLists.h"
#include "collections/DragPicture.h"
#include "collections/MirrSnd.h"
#include "collections/Mirrane_control.h"
#include "collections/WritePages.h"
#include "collections/writesnd.h"
#include "core/CoreWindowKit.h"
#include "core/TextBound.h"
#include "mainwindow/MBANK.h"
#include "mainwindow/MainGrids.h"
#include "keyboard/KeyPlay.h"
#include "midi/KeyState.h"
#include "midi/MidiViews.h"
#include "params/ParamTables.h"
#include "protocol/KD_Protocol.h"
#include "protocol/Mirrane_Module.h"
#include "support/FakeMidiBackend.h"
#include "support/FakeViews.h"
#include "support/SimSynth.h"
#include "support/SimSynthHost.h"
#include "support/TypeText.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

namespace {

// Builds a 100-slot bank of 169-byte presets named "stem n", with category n % 24 so each of the
// 24 categories is used. The slot equal to blankSlot is left as 169 zero bytes. The default of -1
// matches no slot.
QByteArray namedBank(const QString &stem, int blankSlot = -1)
{
    QByteArray b;
    for (int s = 0; s < 100; ++s)
        b += s == blankSlot ? QByteArray(169, '\0') : fixtures::preset(QString("%1 %2").arg(stem).arg(s), s % 24, s).Data;
    return b;
}


// An edit-buffer dump is told from the short controller, program and note messages by its length
// over 300 and by the bytes at offsets 3 and 4.
bool isEditDump(const QByteArray &m) { return m.size() > 300 && quint8(m[3]) == 0x04 && quint8(m[4]) == 0x03; }
} // namespace

class CollectionWindowTest : public CollectionWindowEnv {
protected:
    // Setup writes the factory file that the factory view's first row loads. It then adds two
    // named banks, so the bank list has three rows. Beta's slot 50 is blank, and the preset tests
    // use that slot as the empty one.
    void SetUp() override
    {
        CollectionWindowEnv::SetUp();
        // If the base environment already failed fatally, the rest of the setup is skipped so it
        // does not run on a broken environment.
        if (HasFatalFailure())
            return;
        writeFile(resourcesDir() + "vostkdVL.vkd", namedBank("Vel"));
        MirraneClass &m = start();
        m.add_Bank(namedBank("Alpha"), "Alpha bank");
        m.add_Bank(namedBank("Beta", 50), "Beta bank");
    }
    // Runs the window's timer handler directly instead of waiting for the timer, so each test sees
    // the window as it is after that handler.
    MirrSnd *open()
    {
        MirrSnd *w = MirrSnd::instance();
        w->Timer1_Action();
        return w;
    }
    MirraneProgListClass *prog(MirrSnd *w) { return w->PCON()->Combo_Prog(); }
    void selectBank(MirrSnd *w, int row)
    {
        w->PCON()->Combo_Bank()->selectRow(row);   // as a user click: the change handler runs
    }
    // Tests record midi.sent.size() before an action and pass it here to see only the messages
    // that action sent.
    QList<QByteArray> sentSince(int n) const { return midi.sent.mid(n); }
};

// ---- opening, layout, lifecycle ----

TEST_F(CollectionWindowTest, OpensInTheMirraneViewAndKeepsTheListsWhole)
{
    MirrSnd *w = open();
    Mirrane_control *p = w->PCON();
    EXPECT_EQ(w->windowTitle(), "Mirrane Banks");
    // A new window opens in the Mirrane view with bank row 0 selected. Bank labels are one-based,
    // so row 1 reads "2.". The status starts as "-".
    EXPECT_TRUE(FileH::MrC->ACTIVE);
    EXPECT_EQ(p->Stat()->text(), "-");
    EXPECT_EQ(p->Combo_Bank()->rowCount(), 3);
    EXPECT_EQ(p->Combo_Bank()->item(1, 0)->text(), "2.");
    EXPECT_EQ(p->Combo_Bank()->ListIndex(), 0);
    EXPECT_EQ(prog(w)->rowCount(), 100);
    EXPECT_FALSE(p->FacList()->isVisible());
    // The bank list's place matches panelPlaces: left 10, top 70, 445 wide, 90 high. The central
    // widget's 465 × 558 is one of that table's heights, giving 16 preset rows.
    EXPECT_EQ(p->Combo_Bank()->geometry(), QRect(10, 70, 445, 90));
    EXPECT_EQ(p->size(), w->centralWidget()->size());
    EXPECT_EQ(w->centralWidget()->size(), QSize(465, 558));

    // Adding the menu bar's height makes the central widget about h high. At 64 the panel ends
    // above the list's top of 180, so wholeRows gives 0 and the preset list must be hidden. At
    // every height both lists stay 445 wide although the window is 900 wide.
    for (int h : {700, 300, 64}) {
        w->resize(900, h + w->menuBar()->height());
        QCoreApplication::processEvents();
        const int panelH = p->height();
        EXPECT_EQ(p->size(), w->centralWidget()->size());
        for (QWidget *l : {static_cast<QWidget *>(p->Combo_Bank()), static_cast<QWidget *>(prog(w))})
            EXPECT_EQ(l->width(), 445);
        const int rows = CollectionRules::wholeRows(panelH, 180);
        EXPECT_EQ(prog(w)->isVisibleTo(p), rows > 0) << h;
        if (rows > 0)
            EXPECT_EQ(prog(w)->height(), rows * 22 + 2) << h;
    }
    // Shrinking to 100 × 10 is refused below a 465-wide, 64-high central widget, the smallest
    // panel the layout table handles.
    w->resize(100, 10);
    QCoreApplication::processEvents();
    EXPECT_GE(w->centralWidget()->width(), 465);
    EXPECT_GE(w->centralWidget()->height(), 64);
}

TEST_F(CollectionWindowTest, CloseHidesTheTitleBarCloseDiscardsAndReopensFresh)
{
    // Switching to the factory view before closing shows that the File menu's Close only hides.
    // The same instance comes back with the factory view still on.
    MirrSnd *w = open();
    w->PCON()->But_Factory()->click();
    ASSERT_TRUE(w->runMenuItem("FileClose"));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(MirrSnd::instance(), w);
    w->Show();
    EXPECT_FALSE(FileH::MrC->ACTIVE);   // the same window, the same view

    // Closing the window itself destroys it. settle() lets the deletion finish, and the next
    // instance() builds a fresh window back in the Mirrane view.
    w->close();
    EXPECT_EQ(MirrSnd::existing(), nullptr);
    settle();
    MirrSnd *fresh = MirrSnd::instance();
    EXPECT_NE(fresh, nullptr);
    EXPECT_TRUE(FileH::MrC->ACTIVE);
    EXPECT_TRUE(fresh->menuItem("EditPaste")->isVisible());

    writesnd *ws = writesnd::instance();
    ws->Show();
    // Showing the Write window points the collection's LIST_BANK at that page's bank list. The
    // QPointer turns null once the window and its lists are deleted, which settle() lets happen
    // after close().
    QPointer<MirraneListView> pageList = ws->WriteMirr()->Combo_Bank()->adapter();
    EXPECT_EQ(FileH::MrC->LIST_BANK, pageList);
    ws->close();
    EXPECT_EQ(writesnd::existing(), nullptr);
    settle();
    EXPECT_TRUE(pageList.isNull());   // the Write page's lists went with it
    EXPECT_NE(writesnd::instance(), ws);
}

// ---- the menu bar ----

TEST_F(CollectionWindowTest, MenuItemsFollowTheViewAndEveryShownCommandRuns)
{
    // Every item named here must exist. The hidden list holds those that vanish in the factory
    // view. Separators must be separators and nothing else. The menus, including the
    // FileLoadBankFrom submenu, are left out of the enabled check below.
    const QStringList all{"FileMenu", "EditNewCollection", "FileLoadBankCollectionFile", "FileSaveBankCollectionFile",
                          "sepMenu0", "FileLoadBankFrom", "LoadBankFromFromFile", "UntitledSeparator0", "UserBankBank",
                          "UntitledMenu1", "LoadFromGeneticsTopOffSpring", "FileSaveBankAs", "ExportBankSyx",
                          "UntitledSeparator", "FileClose", "EditMenu", "EditCopyX", "EditPaste",
                          "EditAddCurrentProgram", "EditInitialize", "UntitledSeparator1", "EditWriteProgram",
                          "sepMenu1", "EditClearBank", "EditAddIntializedbank", "MIDIMenu", "DumptoUserBank"};
    const QStringList hidden{"EditPaste", "EditClearBank", "sepMenu0", "sepMenu1", "FileLoadBankFrom",
                             "FileLoadBankCollectionFile", "FileSaveBankCollectionFile", "EditNewCollection",
                             "EditAddCurrentProgram", "EditAddIntializedbank"};
    const QStringList separators{"sepMenu0", "UntitledSeparator0", "UntitledMenu1", "UntitledSeparator",
                                 "UntitledSeparator1", "sepMenu1"};
    const QStringList menus{"FileMenu", "EditMenu", "MIDIMenu", "FileLoadBankFrom"};
    // Fills the user bank with named presets before any command runs.
    for (int i = 0; i < 100; ++i)
        A_____A::VOST_PRG[i] = fixtures::preset(QString("User %1").arg(i));
    // Replaces the transmit window view with a fake that only counts ShowTransMirr calls, so
    // DumptoUserBank can be checked to call it exactly once.
    struct Transmit : InstalledFake<TransmitWindowView> {
        int shown = 0;
        void ShowTransMirr() override { ++shown; }
    } transmit;
    MirrSnd *w = open();
    EXPECT_EQ(w->menuItem("ExportBankSyx")->text(), "Export Bank as SysEx File ");
    EXPECT_EQ(w->menuItem("FileClose")->shortcut(), QKeySequence("Ctrl+W"));
    // Close's Ctrl+W is limited to its own widget while Write Program acts window-wide. Over the
    // preset list, Ctrl+W therefore writes, as the next test checks.
    EXPECT_EQ(w->menuItem("FileClose")->shortcutContext(), Qt::WidgetShortcut);
    EXPECT_EQ(w->menuItem("EditWriteProgram")->shortcutContext(), Qt::WindowShortcut);

    // Going Mirrane, factory, Mirrane checks both that the factory view hides the items and that
    // switching back shows them again.
    for (bool mirrane : {true, false, true}) {
        (mirrane ? w->PCON()->ButMirraneBanks() : w->PCON()->But_Factory())->click();
        for (const QString &name : all) {
            QAction *a = w->menuItem(name);
            ASSERT_NE(a, nullptr) << name.toStdString();
            const bool shown = mirrane || !hidden.contains(name);
            EXPECT_EQ(a->isVisible(), shown) << name.toStdString() << " mirrane " << mirrane;
            if (!menus.contains(name))
                EXPECT_EQ(a->isEnabled(), shown) << name.toStdString();   // Qt disables what it hides
            EXPECT_EQ(a->isSeparator(), separators.contains(name)) << name.toStdString();
        }
    }
    // A submenu's entry in the menu bar is its QMenu's menuAction, so the name lookup must return
    // that action and not a separate one.
    EXPECT_EQ(w->menuItem("FileLoadBankFrom"), w->findChild<QMenu *>("FileLoadBankFrom")->menuAction());

    // Each command runs its own operation; the file dialogs are cancelled.
    struct Case { const char *item; std::function<bool()> ran; };
    const Case cases[] = {
        {"EditNewCollection", [&] { return dialogs.shown.join("|").contains("yesno"); }},
        {"FileLoadBankCollectionFile", [&] { return dialogs.shown.join("|").contains("Save Current Collection?"); }},
        {"FileSaveBankCollectionFile", [&] { return dialogs.shown.join("|").contains("save:"); }},
        {"LoadBankFromFromFile", [&] { return dialogs.shown.join("|").contains("open:"); }},
        {"UserBankBank", [&] { return FileH::MrC->uCount == 3; }},
        {"FileSaveBankAs", [&] { return dialogs.shown.join("|").contains("save:"); }},
        {"ExportBankSyx", [&] { return dialogs.shown.join("|").contains("save: Save Vost Kestle Dorran Preset Bank"); }},
        {"EditCopyX", [&] { return ZZZZA::COPY_COUNT == 1; }},
        {"EditAddCurrentProgram", [&] { return Mirrane_Module::WRITE_ADD_toMIRR || !dialogs.shown.isEmpty(); }},
        {"EditWriteProgram", [&] { return writesnd::existing() != nullptr; }},
        {"EditAddIntializedbank", [&] { return FileH::MrC->uCount >= 3; }},
        {"DumptoUserBank", [&] { return transmit.shown == 1; }},
    };
    // Dialogs and module flags are cleared before each command so each check sees only that
    // command's effects. Any Write window it opened is closed and settled, so the Write Program
    // check starts with none.
    for (const Case &c : cases) {
        dialogs.shown.clear();
        Mirrane_Module::resetFlags();
        w->menuItem(c.item)->trigger();
        FakeMidiBackend::flush();
        QCoreApplication::processEvents();
        EXPECT_TRUE(c.ran()) << c.item << " " << dialogs.shown.join("|").toStdString();
        if (writesnd *ws = writesnd::existing())
            ws->close();
        settle();
    }
}

TEST_F(CollectionWindowTest, CtrlWWritesAndHiddenShortcutsDoNothing)
{
    MirrSnd *w = open();
    // The window is made active first so that its shortcuts fire for simulated key presses.
    QApplication::setActiveWindow(w);
    w->activateWindow();
    QTest::keyClick(prog(w), Qt::Key_W, Qt::ControlModifier);
    FakeMidiBackend::flush();
    QCoreApplication::processEvents();
    ASSERT_NE(writesnd::existing(), nullptr);   // "Write Program", not "Close"
    EXPECT_TRUE(w->isVisible());
    writesnd::existing()->close();
    settle();

    // Ctrl+L and Ctrl+S belong to the load and save collection items, which the factory view
    // hides. So no open or save dialog may appear.
    w->PCON()->But_Factory()->click();
    QApplication::setActiveWindow(w);
    dialogs.shown.clear();
    QTest::keyClick(prog(w), Qt::Key_L, Qt::ControlModifier);   // Load Bank Collection File
    QTest::keyClick(prog(w), Qt::Key_S, Qt::ControlModifier);   // Save Bank Collection File As
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join("|").toStdString();
}

// ---- factory view ----

TEST_F(CollectionWindowTest, FactoryBanksShowTheSetsAndMirraneBanksBringsTheCollectionBack)
{
    MirrSnd *w = open();
    Mirrane_control *p = w->PCON();
    // Bank 1 is selected and its data saved so the round trip through the factory view can be
    // shown to leave the collection's bytes alone.
    selectBank(w, 1);
    const QByteArray stored = FileH::MrC->DATA[1];
    // The factory list takes the bank list's place at (10, 70), and the bank list is parked at x
    // -2000. The preset list then shows the first factory set, the Vel file written in SetUp. The
    // current bank stays 1 while the current preset resets to 0.
    p->But_Factory()->click();
    EXPECT_FALSE(FileH::MrC->ACTIVE);
    EXPECT_TRUE(p->FacList()->isVisibleTo(p));
    EXPECT_EQ(p->FacList()->geometry().topLeft(), QPoint(10, 70));
    EXPECT_EQ(p->Combo_Bank()->x(), -2000);
    EXPECT_EQ(p->FacList()->item(2, 1)->text(), "Corva II 3.1 Factory Presets");
    EXPECT_EQ(prog(w)->item(99, 0)->text(), "099");
    EXPECT_EQ(prog(w)->item(5, 1)->text().trimmed(), "Vel 5");
    EXPECT_EQ(FileH::MrC->mirr_BANK, 1);
    EXPECT_EQ(FileH::MrC->mirr_PROG, 0);

    p->FacList()->selectRow(1);   // "Corva": the test's factory file
    EXPECT_EQ(prog(w)->item(5, 1)->text().trimmed(), "Factory 5");

    // Returning to the Mirrane view shows bank 1's presets again, from unchanged data.
    p->ButMirraneBanks()->click();
    EXPECT_TRUE(FileH::MrC->ACTIVE);
    EXPECT_EQ(prog(w)->item(5, 1)->text().trimmed(), "Alpha 5");
    EXPECT_EQ(FileH::MrC->DATA[1], stored);
}

// ---- the preset list ----

TEST_F(CollectionWindowTest, PresetClicksRouteByColumnBusyEmptyNameAndView)
{
    // Bank 2 is Beta, whose slot 50 was built blank.
    MirrSnd *w = open();
    selectBank(w, 2);   // slot 50 is empty
    MirraneProgListClass *l = prog(w);
    // Each case picks the view, the busy flag and a cell. It states whether an edit dump is sent,
    // which row becomes current (-1 means not checked), and whether CellClick reports the click as
    // swallowed. Row 200 lies past the 100 rows.
    struct Case { bool factory; bool busy; int row, column; bool sends; int current; bool swallowed; };
    const Case cases[] = {
        {false, false, 7, 3, true, -1, false},  {false, false, 8, 1, false, 8, false},
        {false, true, 9, 3, false, -1, false},  {false, false, 50, 3, false, -1, true},
        {false, false, 50, 1, false, -1, true}, {true, false, 7, 3, true, -1, false},
        {false, false, 200, 3, false, -1, false},
    };
    // The same list widget is used in both views; l was fetched once. Returning to the Mirrane
    // view reselects bank 2 because switching can change the shown bank.
    for (const Case &c : cases) {
        (c.factory ? w->PCON()->But_Factory() : w->PCON()->ButMirraneBanks())->click();
        if (!c.factory)
            selectBank(w, 2);
        // The current preset is set to -1 before each click, so a column 1 click shows up as a
        // change to its row.
        FileH::MrC->mirr_PROG = -1;
        A_____A::GONOT = c.busy;
        const int before = int(midi.sent.size());
        if (c.row == 50)
            l->item(50, 1)->setText("");   // a slot without a name
        // The expected dump is taken before the click, from the slot shown, and is empty for rows
        // past the end.
        const QByteArray expected = c.row < 100 ? FileH::MrC->MIRR_P[c.row].Data : QByteArray();
        // Busy is reset right after the click so a busy case cannot leak into the next one.
        EXPECT_EQ(l->CellClick(c.row, c.column, false), c.swallowed) << c.row;
        A_____A::GONOT = false;
        FakeMidiBackend::flush();
        const QList<QByteArray> sent = sentSince(before);
        const bool edit = std::any_of(sent.begin(), sent.end(), isEditDump);
        EXPECT_EQ(edit, c.sends) << c.row << " " << c.column;
        if (c.sends) {
            EXPECT_EQ(synth.editBuffer, expected);
            EXPECT_EQ(l->ListIndex(), c.row);
            EXPECT_EQ(w->PCON()->Stat()->text(), "Sent: " + FileH::MrC->MIRR_P[c.row].trimName());
            EXPECT_EQ(sent.last(), QByteArray::fromHex("BF7B00"));   // all notes off, last channel
        }
        if (c.current >= 0)
            EXPECT_EQ(FileH::MrC->mirr_PROG, c.current);
    }
    // The status line is temporary: its timer handler clears "Sent: …" to an empty text.
    w->PCON()->TimerStat_Action();
    EXPECT_EQ(w->PCON()->Stat()->text(), "");
}

TEST_F(CollectionWindowTest, AnIncompletePresetIsNotReportedAsSent)
{
    MirrSnd *w = open();
    selectBank(w, 2);
    // Cutting the slot to 150 of its 169 bytes keeps its name but makes it too short to be a
    // preset, so no dump may be sent and the status stays "-".
    FileH::MrC->MIRR_P[12].Data = FileH::MrC->MIRR_P[12].Data.left(150);   // a damaged slot with a name
    const int before = int(midi.sent.size());
    prog(w)->CellClick(12, 3, false);
    FakeMidiBackend::flush();
    EXPECT_EQ(w->PCON()->Stat()->text(), "-");
    const QList<QByteArray> sent = sentSince(before);
    EXPECT_FALSE(std::any_of(sent.begin(), sent.end(), isEditDump));
    EXPECT_EQ(sent.size(), 16);   // all notes off on every channel, nothing else
}

TEST_F(CollectionWindowTest, CategoryPopupAndRealPressesOnCells)
{
    MirrSnd *w = open();
    selectBank(w, 1);
    MirraneProgListClass *l = prog(w);
    // Presses and releases at the cell's centre so the list's own mouse handling routes the click,
    // rather than calling CellClick.
    const auto press = [l](int row, int column, Qt::MouseButton b = Qt::LeftButton) {
        const QRect r = l->visualRect(l->model()->index(row, column));
        QTest::mousePress(l->viewport(), b, {}, r.center());
        QTest::mouseRelease(l->viewport(), b, {}, r.center());
    };
    // A press on column 2 opens the category menu. Choice 4 must reach both the shown preset and
    // the bank's bytes at 3 × 169. A dismissed menu, -1, leaves the category at 4.
    dialogs.menuChoices = {4};
    press(3, 2);
    EXPECT_EQ(FileH::MrC->MIRR_P[3].GetCat(), 4);
    EXPECT_EQ(Vost_Prog{FileH::MrC->DATA[1].mid(3 * 169, 169)}.GetCat(), 4);
    dialogs.menuChoices = {-1};
    press(3, 2);
    EXPECT_EQ(FileH::MrC->MIRR_P[3].GetCat(), 4);

    // The context menu opens at the pointer and acts on the selection.
    l->adapter()->selectOnly(4);
    // A right press on row 20 opens the menu at the pointer's global position but acts on the
    // selected rows 4 and 5. The copy counts two presets, and the press does not move the
    // selection.
    l->adapter()->addToSelection(5);
    dialogs.menuChoices = {1};   // "Copy: ..."
    const QRect r = l->visualRect(l->model()->index(20, 1));
    QTest::mousePress(l->viewport(), Qt::RightButton, {}, r.center());
    ASSERT_EQ(dialogs.menuPoints.size(), 1);
    EXPECT_EQ(dialogs.menuPoints[0], l->viewport()->mapToGlobal(r.center()));
    EXPECT_EQ(ZZZZA::COPY_COUNT, 2);
    EXPECT_EQ(l->adapter()->selectedRows(), (QList<int>{4, 5}));
}

TEST_F(CollectionWindowTest, RenamingInPlaceStoresTheNameAndEndsWithTheStoredOne)
{
    MirrSnd *w = open();
    selectBank(w, 1);
    MirraneProgListClass *l = prog(w);
    l->adapter()->selectOnly(6);
    // DoubleClick edits the selected row and records it in Lastrow.
    l->DoubleClick();
    ASSERT_TRUE(l->editing());
    EXPECT_EQ(l->Lastrow, 6);
    auto *editor = l->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->setText("");
    // Each keystroke is stored at once, before the edit is committed. Underscores are stored as
    // spaces, so "New_Name" becomes "New Name" in both the preset and the bank bytes.
    QTest::keyClicks(editor, "New_Name");
    EXPECT_EQ(FileH::MrC->MIRR_P[6].trimName(), "New Name");
    EXPECT_EQ(Vost_Prog{FileH::MrC->DATA[1].mid(6 * 169, 169)}.trimName(), "New Name");
    // While the editor is open, a row refill must not overwrite the cell with the stored name, or
    // the typed underscore would be lost mid-edit.
    FileH::MrC->Update_Row(6);   // a refill while the editor is open leaves the typing alone
    EXPECT_EQ(l->item(6, 1)->text(), "New_Name");
    emit l->itemDelegate()->commitData(editor);
    emit l->itemDelegate()->closeEditor(editor);
    EXPECT_FALSE(l->editing());
    // Once the editor closes, the cell shows the stored, untrimmed name, with spaces in place of
    // underscores.
    EXPECT_EQ(l->item(6, 1)->text(), FileH::MrC->MIRR_P[6].name());

    // A damaged slot's name cannot be edited; a bank name can.
    selectBank(w, 2);
    // A slot cut to 60 bytes is damaged, so double-clicking it opens no editor. The bank list's
    // own editor still works and stores the bank name.
    FileH::MrC->MIRR_P[50].Data = FileH::MrC->MIRR_P[50].Data.left(60);
    l->adapter()->selectOnly(50);
    l->DoubleClick();
    EXPECT_FALSE(l->editing());
    MirraneBankListClass *b = w->PCON()->Combo_Bank();
    b->DoubleClick();
    ASSERT_TRUE(b->editing());
    auto *bankEditor = b->findChild<QLineEdit *>();
    bankEditor->setText("");
    QTest::keyClicks(bankEditor, "Renamed");
    EXPECT_EQ(FileH::MrC->BANK_NAME[2], "Renamed");
}

// The collection's file gives a bank name back under the name bound, so the bank's name
// editor takes no more, whole characters only.
TEST_F(CollectionWindowTest, BankNameStopsAtTheNameBoundAndReadsBackAsTyped)
{
    MirrSnd *w = open();
    selectBank(w, 2);
    MirraneBankListClass *b = w->PCON()->Combo_Bank();
    b->DoubleClick();
    ASSERT_TRUE(b->editing());
    auto *editor = b->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->setText("");
    // 1 + 85 three-byte characters: exactly the bound; a two-byte one after it is refused.
    const QString name = QLatin1Char('a') + QString(85, QChar(0x20AC));
    // The assertion fixes the bound at 1 + 85 × 3 = 256 bytes. The é that follows takes two UTF-8
    // bytes and does not fit, so it is dropped whole.
    ASSERT_EQ(name.toUtf8().size(), KdTextBound::NameBytes);
    typeText(editor, name + QChar(0x00E9));
    EXPECT_EQ(editor->text(), name);
    EXPECT_EQ(FileH::MrC->BANK_NAME[2], name.toUtf8());

    // Saving and reloading the collection file must give back the full 256-byte name unchanged.
    const QString path = prefsDir() + "named.kdc";
    ASSERT_TRUE(FileH::MrC->PreSave_MIRRANE(path));
    ASSERT_TRUE(FileH::MrC->PreLoad_MIRRANE(path));
    EXPECT_EQ(FileH::MrC->BANK_NAME[2], name.toUtf8());
}

TEST_F(CollectionWindowTest, DropsTakeOnlyThisRunsTagsFromOtherPlaces)
{
    MirrSnd *w = open();
    selectBank(w, 1);
    MirraneProgListClass *l = prog(w);
    l->adapter()->selectOnly(10);
    const QByteArray before = FileH::MrC->DATA[1];
    const auto dropOn = [l](QMimeData *data) { return l->DropObject(data); };

    // A foreign text and this list's own tag are refused.
    FileH::MrC->drag_Add_Program(fixtures::preset("Dragged"), true);
    QMimeData foreign;
    foreign.setText("top main prg");
    EXPECT_FALSE(dropOn(&foreign));
    std::unique_ptr<QMimeData> own(MirraneDrag::makeDragItem("drag mirr", false));
    EXPECT_FALSE(dropOn(own.get()));
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(FileH::MrC->DATA[1], before);

    // The bank grid's drag lands at the selected slot after the question.
    for (const char *tag : {"top main prg", "top main lib", "top kid"}) {
        // Two presets are buffered. Dropped on the selected slot 10 after a yes, they fill slots
        // 10 and 11 in order and empty the buffer. left(13) allows for the 13-character name
        // limit.
        FileH::MrC->drag_Add_Program(fixtures::preset(tag), true);
        FileH::MrC->drag_Add_Program(fixtures::preset("Second"), false);
        std::unique_ptr<QMimeData> item(MirraneDrag::makeDragItem(tag, false));
        dialogs.yesNo = {true};
        EXPECT_TRUE(dropOn(item.get())) << tag;
        EXPECT_EQ(FileH::MrC->MIRR_P[10].trimName(), QString(tag).left(13));
        EXPECT_EQ(FileH::MrC->MIRR_P[11].trimName(), "Second");
        EXPECT_EQ(FileH::MrC->DRAG_COUNT, 0);
    }

    // Rows dragged out fill the buffer with the selected presets.
    l->adapter()->selectOnly(3);
    l->adapter()->addToSelection(4);
    std::unique_ptr<QMimeData> out(l->DragRows());
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(MirraneDrag::ownTag(out.get()), "drag mirr");
    EXPECT_EQ(FileH::MrC->DRAG_COUNT, 2);
    EXPECT_EQ(FileH::MrC->DRAG[1].Data, FileH::MrC->MIRR_P[4].Data);
}

TEST_F(CollectionWindowTest, KeysPlayExceptInTextFields)
{
    MirrSnd *w = open();
    // z is a playing key and q is not. The Write window plays x the same way.
    EXPECT_TRUE(w->Event_KeyDown("z"));
    EXPECT_FALSE(w->Event_KeyDown("q"));
    writesnd *ws = writesnd::instance();
    ws->Show();
    EXPECT_TRUE(ws->Event_KeyDown("x"));
    FakeMidiBackend::flush();
    const int before = int(midi.sent.size());
    QLineEdit *name = ws->WriteProg()->sper();
    name->setText("");
    // Letters typed into the name field must land in the text without any MIDI message being sent.
    QTest::keyClicks(name, "zx");
    FakeMidiBackend::flush();
    EXPECT_EQ(name->text(), "zx");
    EXPECT_EQ(midi.sent.size(), before);
}

// Real key presses through the application's key route: letters typed into either Write
// page's name field stay there and sound nothing; over the Mirrane preset list the same
// letters play their notes.
TEST_F(CollectionWindowTest, TypedLettersNameTheWriteButPlayOverThePresetList)
{
    // Installs the application's key route and fixes the octave at 60 and the volume at 100. The
    // expected messages then start at note 60 (0x3C) with velocity 100 (0x64).
    AppWiring::installKeyboard();
    Key_Play_Module::reset();
    Key_Piano_Module::octave = 60;
    Key_Piano_Module::MidiVolume = 100;
    MirrSnd *w = open();
    w->show();
    writesnd *ws = writesnd::instance();
    ws->Show();
    for (QLineEdit *name : {ws->WriteProg()->sper(), ws->WriteMirr()->sper()}) {
        // Labels failures with the page's class, since the loop runs over both pages' name fields.
        SCOPED_TRACE(name->parentWidget()->metaObject()->className());
        name->clear();
        name->setFocus();
        QApplication::setActiveWindow(ws);
        FakeMidiBackend::flush();
        const int before = int(midi.sent.size());
        QTest::keyClicks(name, "zxcv");
        FakeMidiBackend::flush();
        EXPECT_EQ(name->text(), "zxcv");
        // No message at all may be sent while typing into either page's name field.
        EXPECT_EQ(sentSince(before), QList<QByteArray>{});
    }
    ws->close();
    settle();

    MirraneProgListClass *l = prog(w);
    l->setFocus();
    QApplication::setActiveWindow(w);
    FakeMidiBackend::flush();
    const int before = int(midi.sent.size());
    QTest::keyClicks(l, "zxcv");
    FakeMidiBackend::flush();
    QByteArrayList played;
    for (const QByteArray &m : sentSince(before))
        played << m.toHex();
    // Over the preset list, z, x, c and v play notes 60, 62, 64 and 65 in that order.
    EXPECT_EQ(played, QByteArrayList({"903c64", "903e64", "904064", "904164"}));
    // Releases the held notes and resets the key state so no note carries into later tests.
    KeyState::instance().releaseAll();
    Key_Play_Module::reset();
}

// ---- pixels ----

TEST_F(CollectionWindowTest, PaintedColoursAtTextFreePoints)
{
    MirrSnd *w = open();
    selectBank(w, 1);
    MirraneProgListClass *l = prog(w);
    l->adapter()->selectOnly(1);
    const QImage img = l->viewport()->grab().toImage();
    // Samples a few pixels in from the cell's right edge and 2 down from its top, where no text is
    // drawn, so only the background counts.
    const auto at = [&](int row, int column, int dx) {
        const QRect r = l->visualRect(l->model()->index(row, column));
        return img.pixelColor(r.right() - dx, r.top() + 2).rgb() & 0xFFFFFF;
    };
    // Unselected rows follow the preset stripe. Selected row 1 paints column 0 in 0x0093D9 but
    // keeps column 2 at the odd-row 0x242424, as in the colour table.
    EXPECT_EQ(at(0, 2, 3), 0x353535u);
    EXPECT_EQ(at(2, 2, 3), 0x353535u);
    EXPECT_EQ(at(3, 2, 3), 0x242424u);
    EXPECT_EQ(at(1, 0, 2), 0x0093D9u);
    EXPECT_EQ(at(1, 2, 3), 0x242424u);

    // Below the last bank the bank list is black; the panel fills near-black in light mode.
    const QImage banks = w->PCON()->Combo_Bank()->viewport()->grab().toImage();
    EXPECT_EQ(banks.pixelColor(200, banks.height() - 3).rgb() & 0xFFFFFF, 0u);
    const QImage panel = w->PCON()->grab().toImage();
    EXPECT_EQ(panel.pixelColor(460, 45).rgb() & 0xFFFFFF, 0x0B0B0Bu);
}

// ---- the Write Preset window ----

class WriteWindowTest : public CollectionWindowTest {
protected:
    // User slot 5 holds "Old Five" in category 2, while the panel holds "Panel Sound" in category
    // 6, the current slot being 5. The Write window must take its name and category from the
    // panel, not from the slot.
    void SetUp() override
    {
        CollectionWindowTest::SetUp();
        A_____A::VOST_PRG[5] = fixtures::preset("Old Five", 2);
        KD_Module::UnPackVost(fixtures::preset("Panel Sound", 6).Data);
        A_____A::Cur_PRG = 5;
    }
};

TEST_F(WriteWindowTest, ActivationFillsBothPagesAndThePageLastChosenLasts)
{
    // The collection's current bank 1 and preset 40 must be selected on the Mirrane page when the
    // Write window opens.
    FileH::MrC->mirr_BANK = 1;
    FileH::MrC->mirr_PROG = 40;
    writesnd *w = writesnd::instance();
    w->Show();
    // The window opens on the user bank page, with the Mirrane page parked off to the left at
    // (-2000, 30).
    EXPECT_EQ(w->windowTitle(), "Write Preset to Vost Kestle Dorran");
    EXPECT_FALSE(w->WriteMirr()->isVisibleTo(w));
    EXPECT_EQ(w->WriteMirr()->pos(), QPoint(-2000, 30));
    for (WritePage *page : {static_cast<WritePage *>(w->WriteProg()), static_cast<WritePage *>(w->WriteMirr())}) {
        EXPECT_EQ(page->sper()->text(), "Panel Sound");
        EXPECT_EQ(page->categX, 6);
        EXPECT_EQ(page->Categ()->text(), A_____A::CatLabel[6]);
    }
    EXPECT_EQ(w->WriteProg()->Combo_PRG()->ListIndex(), 5);
    EXPECT_EQ(w->WriteProg()->Combo_PRG()->item(5, 0)->text(), "P-05");
    EXPECT_EQ(w->WriteMirr()->Combo_Bank()->ListIndex(), 1);
    EXPECT_EQ(w->WriteMirr()->Combo_Prog()->ListIndex(), 40);

    // Switching keeps each page's text; MIRRANE lasts over Cancel until the collection is made anew.
    w->WriteProg()->sper()->setText("Typed");
    w->But_MIRRANE()->click();
    EXPECT_EQ(w->windowTitle(), "Write Preset to Mirrane Banks");
    EXPECT_EQ(w->WriteProg()->pos(), QPoint(-2000, 30));
    w->But_BANKS()->click();
    EXPECT_EQ(w->WriteProg()->sper()->text(), "Typed");
    w->But_MIRRANE()->click();
    w->scl()->click();
    EXPECT_EQ(writesnd::existing(), nullptr);
    settle();
    writesnd *again = writesnd::instance();
    again->Show();
    EXPECT_EQ(again->windowTitle(), "Write Preset to Mirrane Banks");
    EXPECT_TRUE(again->WriteMirr()->isVisibleTo(again));

    // Sizes: the pages follow the height; 100 ms after opening they are 524 high.
    again->TimerResize_Action();
    EXPECT_EQ(again->WriteProg()->height(), 524);
    EXPECT_EQ(again->WriteMirr()->Combo_Prog()->height(), 354);
    again->resize(500, 290);
    EXPECT_EQ(again->WriteMirr()->height(), 260);
    EXPECT_EQ(again->WriteProg()->Combo_PRG()->height(), 90);
    EXPECT_EQ(again->minimumSize(), QSize(500, 290));
    EXPECT_EQ(again->maximumSize(), QSize(500, 32000));
}

TEST_F(WriteWindowTest, OkOverPageSlotAndView)
{
    // Each case picks the page, whether a target slot is selected, and whether the collection is
    // in factory view. Only a selected slot writes and closes the window; without one, OK keeps it
    // open and writes nothing.
    struct Case { bool mirrane; bool slot; bool factory; bool closes; };
    const Case cases[] = {
        {false, true, false, true}, {false, false, false, false}, {true, true, false, true},
        {true, false, false, false}, {true, true, true, true},
    };
    for (const Case &c : cases) {
        // In the factory view, writing to a Mirrane slot still stores into the collection's data
        // and leaves the view on factory.
        FileH::MrC->ACTIVE = !c.factory;
        writesnd *w = writesnd::instance();
        w->Show();
        w->set_Type(c.mirrane);
        if (c.mirrane) {
            w->WriteMirr()->Combo_Bank()->selectRow(1);
            if (c.slot)
                w->WriteMirr()->Combo_Prog()->selectRow(30);
            else
                w->WriteMirr()->Combo_Prog()->clearSelection();
        } else if (!c.slot) {
            w->WriteProg()->Combo_PRG()->clearSelection();
        }
        w->WriteProg()->sper()->setText("Stored");
        w->WriteMirr()->sper()->setText("Stored");
        const QByteArray bank1 = FileH::MrC->DATA[1];
        const Vost_Prog slot5 = A_____A::VOST_PRG[5];
        w->oks_Action();
        FakeMidiBackend::flush();
        EXPECT_EQ(writesnd::existing() == nullptr, c.closes) << c.mirrane << c.slot << c.factory;
        EXPECT_EQ(FileH::MrC->ACTIVE, !c.factory);
        if (c.mirrane && c.slot)
            EXPECT_EQ(Vost_Prog{FileH::MrC->DATA[1].mid(30 * 169, 169)}.trimName(), "Stored");
        else
            EXPECT_EQ(FileH::MrC->DATA[1], bank1);
        if (!c.mirrane && c.slot)
            EXPECT_EQ(A_____A::VOST_PRG[5].trimName(), "Stored");
        else
            EXPECT_EQ(A_____A::VOST_PRG[5], slot5);
        // Deletes the window if OK left it open; when it closed, existing() is null and deleting
        // it does nothing.
        delete writesnd::existing();
        settle();
    }
}

TEST_F(WriteWindowTest, UserBankWriteSendsInOrderWithAndWithoutLoadedData)
{
    MBANK *main = MBANK::instance();
    for (bool loaded : {false, true}) {
        // Runs once with AutoA unchecked and once checked. The order checked below is the 388-byte
        // write, with the target slot 12 at offset 5, then controller 0 and controller 32 on
        // channel 1, then the selection.
        main->AutoA()->setChecked(loaded);
        writesnd *w = writesnd::instance();
        w->Show();
        w->WriteProg()->Combo_PRG()->selectRow(12);
        const int before = int(midi.sent.size());
        w->oks_Action();
        FakeMidiBackend::flush();
        const QList<QByteArray> sent = sentSince(before);
        ASSERT_GE(sent.size(), 4) << loaded;
        EXPECT_EQ(sent[0].size(), 388);
        EXPECT_EQ(quint8(sent[0][5]), 12);
        EXPECT_EQ(sent[1], QByteArray::fromHex("B00000"));
        EXPECT_EQ(sent[2], QByteArray::fromHex("B02000"));
        // Unchecked, the slot is selected with a program change to 12. Checked, the sound is sent
        // as an edit dump instead.
        if (!loaded)
            EXPECT_EQ(sent[3], QByteArray::fromHex("C00C"));
        else
            EXPECT_TRUE(isEditDump(sent[3]));
        EXPECT_EQ(A_____A::Cur_PRG, 12);
        EXPECT_EQ(main->PrgGrid()->ListIndex(), 12);
        EXPECT_EQ(writesnd::existing(), nullptr);
        settle();
    }
}

TEST_F(WriteWindowTest, NamesAndCategoriesAsTheyAreStored)
{
    struct Case { QString typed, stored; };
    // Names are stored as 13 characters, padded with spaces or cut. Underscores become spaces.
    // Each é's two UTF-8 bytes become two spaces, which moves the t to the third position.
    const Case cases[] = {{"abc", "abc          "}, {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLM"}, {"", "             "},
                          {"a_b", "a b          "}, {QString::fromUtf8("\xC3\xA9t\xC3\xA9"), "  t          "}};
    for (const Case &c : cases) {
        writesnd *w = writesnd::instance();
        w->Show();
        w->set_Type(false);
        w->WriteProg()->Combo_PRG()->selectRow(7);
        w->WriteProg()->sper()->setText(c.typed);
        w->oks_Action();
        FakeMidiBackend::flush();
        EXPECT_EQ(A_____A::VOST_PRG[7].name(), c.stored) << c.typed.toStdString();
        settle();
    }

    // The pop-up offers 24 categories; a choice goes to both pages, a dismissal changes nothing.
    writesnd *w = writesnd::instance();
    w->Show();
    // Choice 0 from one page's pop-up sets both pages' category and label. The pop-up lists 24
    // numbered entries and no 25th.
    dialogs.menuChoices = {0};
    w->WriteMirr()->Categ_MouseDown();
    EXPECT_EQ(w->WriteProg()->categX, 0);
    EXPECT_EQ(w->WriteMirr()->categX, 0);
    EXPECT_EQ(w->WriteProg()->Categ()->text(), A_____A::CatLabel[0]);
    EXPECT_TRUE(dialogs.shown.last().contains("24 - ")) << dialogs.shown.last().toStdString();
    EXPECT_FALSE(dialogs.shown.last().contains("25 - "));
    dialogs.menuChoices = {-1};
    w->WriteProg()->Categ_MouseDown();
    EXPECT_EQ(w->WriteMirr()->categX, 0);

    // Escape does nothing; Return from the name field presses OK.
    QTest::keyClick(w->WriteProg()->sper(), Qt::Key_Escape);
    EXPECT_NE(writesnd::existing(), nullptr);
}

TEST_F(WriteWindowTest, AWriteRequestOpensTheWindowWhenTheDumpArrives)
{
    synth.editBuffer = fixtures::preset("Synth Now", 3).Data;
    MirrSnd *mirr = open();
    // Write Program from the collection window asks the synthesizer for its sound. The window
    // opens only once the dump arrives, filled with its name and category 3, and the pending flag
    // is cleared.
    ASSERT_TRUE(mirr->runMenuItem("EditWriteProgram"));
    FakeMidiBackend::flush();
    QCoreApplication::processEvents();
    writesnd *w = writesnd::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(Mirrane_Module::WRITE_ADD_toWRITE);
    EXPECT_EQ(w->WriteProg()->sper()->text(), "Synth Now");
    EXPECT_EQ(w->WriteProg()->categX, 3);
}

TEST_F(WriteWindowTest, TheMirraneWindowActsOnTheFactoryPresetItShowsAfterAWrite)
{
    MirrSnd *mirr = open();
    // With factory set row 1 shown, opening the Write window replaces MIRR_P with a collection
    // bank, so slot 7 no longer holds "Factory 7".
    mirr->PCON()->But_Factory()->click();
    mirr->PCON()->FacList()->selectRow(1);
    writesnd *w = writesnd::instance();
    w->Show();   // binds its own lists and shows a collection bank in MIRR_P
    EXPECT_NE(FileH::MrC->MIRR_P[7].trimName(), "Factory 7");
    w->close();
    settle();

    // A real press: the window takes its lists back before it acts.
    const int before = int(midi.sent.size());
    MirraneProgListClass *l = prog(mirr);
    const QRect r = l->visualRect(l->model()->index(7, 3));
    QTest::mousePress(l->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, r.center());
    FakeMidiBackend::flush();
    const QList<QByteArray> sent = sentSince(before);
    // Sending "Factory 7" after that shows the factory set was reloaded before the click acted.
    EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), isEditDump));
    EXPECT_EQ(Vost_Prog{synth.editBuffer}.trimName(), "Factory 7");
    EXPECT_EQ(mirr->PCON()->Stat()->text(), "Sent: Factory 7");
}

TEST_F(CollectionWindowTest, TheMainWindowOpensTheCollectionAndAsksForAWrite)
{
    MBANK *main = MBANK::instance();
    ASSERT_TRUE(main->PushMIRR()->isEnabled());
    // The main window's button opens the collection window. File Close only hides it, so the Bank
    // menu item brings back the same instance.
    main->PushMIRR()->click();
    MirrSnd *w = MirrSnd::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    w->runMenuItem("FileClose");
    main->menuItem("BankMirraneBanks")->trigger();
    EXPECT_EQ(MirrSnd::existing(), w);
    EXPECT_TRUE(w->isVisible());

    ASSERT_TRUE(main->menuItem("MidiWriteCurrentPreset")->isEnabled());
    synth.editBuffer = fixtures::preset("Synth Now", 3).Data;
    // The main window's write request sets the pending flag at once. The Write window appears only
    // after the reply is processed, filled with the synthesizer's name.
    main->menuItem("MidiWriteCurrentPreset")->trigger();
    EXPECT_TRUE(Mirrane_Module::WRITE_ADD_toWRITE);
    FakeMidiBackend::flush();
    QCoreApplication::processEvents();
    ASSERT_NE(writesnd::existing(), nullptr);
    EXPECT_EQ(writesnd::existing()->WriteProg()->sper()->text(), "Synth Now");
}
