// The main window's bank and library operations through the real window: clicks on the
// grids' cells, the name editor, the category labels and the surface beside the counts,
// the in-place category editor, drops on labels and grids, context presses, keys and
// shortcuts.

#include "app/Wiring.h"
#include "collections/DragPicture.h"
#include "collections/MirraneClass.h"
#include "core/GlobalState.h"
#include "core/Quit.h"
#include "core/Settings.h"
#include "core/TextBound.h"
#include "keyboard/KeyRoute.h"
#include "library/Vost_Functions_Module.h"
#include "library/Vost_Lib_Module.h"
#include "mainwindow/MBANK.h"
#include "mainwindow/MBANK_Ops.h"
#include "mainwindow/MainGrids.h"
#include "mainwindow/RenWin.h"
#include "protocol/KD_Protocol.h"
#include "protocol/ProtocolFixture.h"
#include "support/FakeMidiBackend.h"
#include "support/ScriptedDialogs.h"
#include "support/TypeText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

namespace {
namespace Lib = Vost_Lib_Module;

class WindowOpsTest : public ProtocolTest {
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        // A fresh MirraneClass for each test, so nothing it holds carries over from an earlier
        // test.
        FileH::MrC = std::make_unique<MirraneClass>();
        // Thirty-two category labels, "Cat 0" to "Cat 31", give the menus and label assertions
        // below known texts.
        for (int i = 0; i < 32; ++i)
            A_____A::CatLabel[i] = QStringLiteral("Cat %1").arg(i);
        // Each of the 100 bank slots gets the name "SLOT s", a second argument that cycles through
        // 0..23 and a seed of s + 1. For example, slot 30 gets 6 and seed 31. The 24 values match
        // the 24 entries the slot's category menu lists further down.
        for (int s = 0; s < 100; ++s)
            A_____A::VOST_PRG[s].Data = image(QStringLiteral("SLOT %1").arg(s), s % 24, unsigned(s + 1));
        // Both views are wired before the window is built, so the window and its rename window are
        // reachable through them.
        AppWiring::installMainWindowView();
        AppWiring::installRenameWindowView();
        // A fixed available width keeps the layout independent of the test machine's screen. The
        // opening test shows 1280 gives a 1272-pixel window.
        MBANK::availableWidth = [] { return 1280; };
        w = MBANK::instance();
        w->show();
        // Clicks land on cell rectangles, which only mean something once the window is exposed. If
        // it is not, the test stops here.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        // Opening the window already sends MIDI, as the opening test checks. Clearing it leaves
        // each test only its own traffic.
        midi.sent.clear();
    }
    void TearDown() override
    {
        // Deletes the single window, so the next test's MBANK::instance() builds a new one.
        delete SingleWindow<MBANK>::existing();
        ProtocolTest::TearDown();
    }
    // Adds one preset per name to library category c, with seeds 101, 102 and so on. It stops the
    // test at the first add that fails, then redraws the current category, so the library grid
    // shows additions made to it.
    void fill(int c, const QStringList &names)
    {
        // Pre-incremented below, so the first preset gets seed 101.
        unsigned seed = 100;
        for (const QString &n : names) {
            Vost_Prog p;
            p.Data = image(n, c, ++seed);
            ASSERT_TRUE(Lib::AddPresetToLibLg(p, c));
        }
        Lib::Libra_DisplayCat(int(A_____A::Cur_Cat));
    }
    // Trimmed names of category c in stored order, so moves, pastes and deletes can be checked as
    // one list.
    static QStringList names(int c)
    {
        QStringList out;
        for (int i = 0; i < Lib::LIB_SIZE(c); ++i)
            out << Lib::LIB_VOST(c, i).trimName();
        return out;
    }
    // Scrolls first, because an off-screen row's visual rectangle would lie outside the viewport.
    // Returns the centre of the cell.
    QPoint at(KdGrid *g, int row, int column)
    {
        g->scrollTo(g->model()->index(row, column));
        return g->visualRect(g->model()->index(row, column)).center();
    }
    void click(KdGrid *g, int row, int column, Qt::KeyboardModifiers m = Qt::NoModifier,
               Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseClick(g->viewport(), b, m, at(g, row, column));
    }
    // Sends an enter and then a drop straight to the target, without a real drag loop. A target
    // that decides acceptance on enter thus sees the same sequence as a real drag.
    void dropOn(QWidget *target, QPoint p, QMimeData *data)
    {
        QDragEnterEvent enter(p, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(QPointF(p), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
    }
    // Answers menus, yes/no boxes, questions and save paths from the lists a test fills. It
    // records each shown dialog as text, such as "menu: ..." or "yesno: ...".
    ScriptedDialogs dialogs;
    MBANK *w = nullptr;
};

// Column 1 of row 7 sends two control changes on channel 1 and then program change 7. It also
// selects row 7 and sets the current program name "P-07  SLOT 7".
TEST_F(WindowOpsTest, ClickOnASlotNamePlaysItAndTheSendIconAuditionsIt)
{
    click(w->PrgGrid(), 7, 1);
    ASSERT_GE(midi.sent.size(), 3);
    EXPECT_EQ(midi.sent[0], QByteArray::fromHex("b00000"));
    EXPECT_EQ(midi.sent[1], QByteArray::fromHex("b02000"));
    EXPECT_EQ(midi.sent[2], QByteArray::fromHex("c007"));
    EXPECT_EQ(w->PrgGrid()->ListIndex(), 7);
    EXPECT_TRUE(A_____A::CurrentPrgName.startsWith(QStringLiteral("P-07  SLOT 7")));

    // The send icon: the stored preset as the edit buffer, then all notes off.
    midi.sent.clear();
    // Column 3 is the send icon. It must send a system-exclusive message first, selected row 12.
    click(w->PrgGrid(), 12, 3);
    ASSERT_GE(midi.sent.size(), 2);
    EXPECT_EQ(quint8(midi.sent[0].at(0)), 0xF0);
    EXPECT_EQ(quint8(midi.sent.last().at(0)) & 0xF0, 0xB0) << "all notes off comes last";
    EXPECT_EQ(w->PrgGrid()->ListIndex(), 12);
}

// Menu choice 2 is the third entry, "3 - Cat 2". It must be stored in slot 4, shown in the
// category column and sent.
TEST_F(WindowOpsTest, CategoryPopupOfASlotStoresAndSends)
{
    dialogs.menuChoices = {2};
    click(w->PrgGrid(), 4, 2);
    ASSERT_FALSE(dialogs.shown.isEmpty());
    EXPECT_TRUE(dialogs.shown.last().startsWith(QStringLiteral("menu: 1 - Cat 0|2 - Cat 1|3 - Cat 2|")));
    // Twenty-three separators mean 24 entries, fewer than the 32 category labels.
    EXPECT_EQ(dialogs.shown.last().count(QLatin1Char('|')), 23);
    EXPECT_EQ(A_____A::VOST_PRG[4].GetCat(), 2);
    EXPECT_EQ(w->PrgGrid()->Cell(4, 2), QStringLiteral("Cat 2"));
    EXPECT_FALSE(midi.sent.isEmpty());
}

TEST_F(WindowOpsTest, EditingASlotNameSendsEachKeystrokeAndKeepsTheTypedText)
{
    KdGrid *g = w->PrgGrid();
    // Selecting the row, double-clicking it, then clicking the name column opens the name editor.
    // The wait allows up to 3 seconds for it to appear.
    click(g, 5, 0);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, at(g, 5, 0));
    click(g, 5, 1);
    (void)QTest::qWaitFor([&] { return g->nameEditor() != nullptr; }, 3000);
    QLineEdit *e = g->nameEditor();
    ASSERT_NE(e, nullptr);
    midi.sent.clear();
    e->selectAll();
    QTest::keyClicks(e, QStringLiteral("WARM"));
    // Counts messages by status byte: 0xF0 starts a preset dump, and a high nibble of 0x90 is a
    // note-on.
    int dumps = 0, notes = 0;
    for (const QByteArray &m : midi.sent) {
        dumps += quint8(m.at(0)) == 0xF0;
        notes += (quint8(m.at(0)) & 0xF0) == 0x90;
    }
    // Four letters of "WARM" must give exactly four dumps.
    EXPECT_EQ(dumps, 4) << "one preset dump per keystroke";
    EXPECT_EQ(notes, 0) << "letters typed into a name play nothing";
    EXPECT_EQ(e->text(), QStringLiteral("WARM")) << "the local echo never rewrote the open editor";
    EXPECT_EQ(e->cursorPosition(), 4);
    EXPECT_EQ(A_____A::VOST_PRG[5].trimName(), QStringLiteral("WARM"));
    // Leaving the editor shows the stored 13 characters.
    click(g, 9, 0);
    (void)QTest::qWaitFor([&] { return g->editingRow() < 0; }, 3000);
    // Clicking another row closes the editor, and the cell then shows the untrimmed stored name.
    EXPECT_EQ(g->Cell(5, 1), A_____A::VOST_PRG[5].name());
}

TEST_F(WindowOpsTest, LabelsAndTheSurfaceChooseCategoryAndMoveTarget)
{
    // Two presets in category 3, so its library grid has a known row count.
    fill(3, {"A3", "B3"});
    // A press on a category name makes it current; on a count label it moves the target.
    QTest::mouseClick(w->CatN(3), Qt::LeftButton);
    EXPECT_EQ(A_____A::Cur_Cat, 3);
    // The library grid now lists category 3's two presets.
    EXPECT_EQ(w->LibGrid()->rowCount(), 2);
    QTest::mouseClick(w->CatNu(5), Qt::LeftButton);
    EXPECT_EQ(MBANK_Ops::Cur_MoveTo, 5);
    // The move-target button SSCommand1(2) follows the chosen count row, and the current category
    // stays 3.
    EXPECT_EQ(w->SSCommand1(2)->y(), w->CatNu(5)->y());
    EXPECT_EQ(A_____A::Cur_Cat, 3);

    // Beside the counts: strict on the button's left edge and on the row's top edge.
    QWidget *surface = w->centralWidget();
    // A click exactly on the button's left edge or on row 8's top edge leaves the target at 5.
    // Only a point inside both, left + 1 and top + 1, moves it to 8.
    const int left = w->SSCommand1(2)->x(), top = w->CatNu(8)->y();
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(left, top + 1));
    EXPECT_EQ(MBANK_Ops::Cur_MoveTo, 5);
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(left + 1, top));
    EXPECT_EQ(MBANK_Ops::Cur_MoveTo, 5);
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(left + 1, top + 1));
    EXPECT_EQ(MBANK_Ops::Cur_MoveTo, 8);
    EXPECT_EQ(w->SSCommand1(2)->y(), top);
}

TEST_F(WindowOpsTest, RenamedCategoryKeepsEveryLetterAndShowsItLiterally)
{
    // The category must be current before mnuRenCat opens the editor on it.
    QTest::mouseClick(w->CatN(6), Qt::LeftButton);
    w->menuItem(QStringLiteral("mnuRenCat"))->trigger();
    QLineEdit *e = w->EditCat();
    ASSERT_TRUE(e->isVisible());
    EXPECT_EQ(e->text(), QStringLiteral("Cat 6"));
    EXPECT_EQ(A_____A::CatLabel[6], QStringLiteral("Cat 6")) << "opening stores nothing";
    e->selectAll();
    midi.sent.clear();
    // The text holds '&' and angle brackets, which a label could take as a mnemonic or as markup.
    QTest::keyClicks(e, QStringLiteral("R&B <x>"));
    EXPECT_TRUE(midi.sent.isEmpty()) << "letters typed into a category name play nothing";
    // Left by a click elsewhere: the last letter is kept too.
    w->PrgGrid()->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(A_____A::CatLabel[6], QStringLiteral("R&B <x>"));
    EXPECT_EQ(w->CatN(6)->text(), QStringLiteral("R&B <x>"));
    // Plain text format keeps "<x>" from being read as a tag.
    EXPECT_EQ(w->CatN(6)->textFormat(), Qt::PlainText);
}

// The settings file reads a category name back under the name bound, so the editor takes
// no more: keys and a paste beyond it are refused whole characters at a time.
TEST_F(WindowOpsTest, CategoryNameStopsAtTheNameBoundAndReadsBackAsTyped)
{
    QTest::mouseClick(w->CatN(6), Qt::LeftButton);
    w->menuItem(QStringLiteral("mnuRenCat"))->trigger();
    QLineEdit *e = w->EditCat();
    ASSERT_TRUE(e->isVisible());
    e->selectAll();
    // 1 + 85 three-byte characters: exactly the bound.
    const QString name = QLatin1Char('a') + QString(85, QChar(0x20AC));
    ASSERT_EQ(name.toUtf8().size(), KdTextBound::NameBytes);
    // Typing the first 40 characters uses 1 + 39 × 3 = 118 bytes.
    typeText(e, name.left(40));
    // The clipboard holds the remaining 46 characters plus one more 0x20AC and an 'x'. Only the 46
    // fit, and the two extra characters must be dropped whole.
    QGuiApplication::clipboard()->setText(name.mid(40) + QChar(0x20AC) + QLatin1Char('x'));
    QTest::keySequence(e, QKeySequence::Paste);
    EXPECT_EQ(e->text(), name) << "the paste is cut at the bound";
    // An 'x' (1 byte) and 0x00E9 (2 bytes) are both refused once the bound is full.
    typeText(e, QStringLiteral("x") + QChar(0x00E9));
    EXPECT_EQ(e->text(), name) << "keys beyond the bound are refused";
    w->PrgGrid()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(A_____A::CatLabel[6], name);

    // Writes the settings file, clears the label, then reads it back. The 256-byte name must
    // survive the round trip unchanged.
    ASSERT_TRUE(Additions_Module::ReadWriteIni(QStringLiteral("W")));
    A_____A::CatLabel[6].clear();
    Additions_Module::ReadWriteIni(QStringLiteral("R"));
    EXPECT_EQ(A_____A::CatLabel[6], name);
}

TEST_F(WindowOpsTest, DragsAndDropsMoveCopyAndRefuseOutsideText)
{
    fill(0, {"ONE", "TWO", "THREE", "FOUR"});
    QTest::mouseClick(w->CatN(0), Qt::LeftButton);
    KdGrid *lib = w->LibGrid();
    click(lib, 1, 0);
    // A Ctrl-click adds row 2 to row 1, so TWO and THREE are selected.
    click(lib, 2, 0, Qt::ControlModifier);
    ASSERT_EQ(lib->SelCount(), 2);

    // Text from outside that reads like a tag is refused by the label.
    QMimeData outside;
    // Plain text that merely looks like a drag tag must change no category.
    outside.setText(QStringLiteral("top main lib"));
    dropOn(w->CatN(9), QPoint(5, 5), &outside);
    EXPECT_EQ(names(0), QStringList({"ONE", "TWO", "THREE", "FOUR"}));

    // A library drag onto another category's label moves the dragged items.
    std::unique_ptr<QMimeData> item(lib->dragSource(1));
    ASSERT_TRUE(item);
    dropOn(w->CatN(9), QPoint(5, 5), item.get());
    EXPECT_EQ(names(0), QStringList({"ONE", "FOUR"}));
    // Both selected items leave category 0 in their order and are appended to category 9.
    EXPECT_EQ(names(9), QStringList({"TWO", "THREE"}));
    EXPECT_EQ(lib->rowCount(), 2);

    // Bank bankItem dragged onto the library grid are appended to the current category.
    KdGrid *bank = w->PrgGrid();
    click(bank, 10, 0);
    // A Shift-click extends the bank selection from slot 10 to slot 11.
    click(bank, 11, 0, Qt::ShiftModifier);
    std::unique_ptr<QMimeData> bankItem(bank->dragSource(10));
    ASSERT_TRUE(bankItem);
    midi.sent.clear();
    // A drop anywhere on the library viewport appends to the current category, 0. It sends no
    // MIDI.
    dropOn(lib->viewport(), QPoint(10, 10), bankItem.get());
    EXPECT_EQ(names(0), QStringList({"ONE", "FOUR", "SLOT 10", "SLOT 11"}));
    EXPECT_EQ(lib->rowCount(), 4);
    EXPECT_TRUE(midi.sent.isEmpty());
}

TEST_F(WindowOpsTest, ContextPressesOpenTheGridsMenus)
{
    fill(0, {"ONE", "TWO"});
    QTest::mouseClick(w->CatN(0), Qt::LeftButton);
    click(w->PrgGrid(), 3, 0);
    // Index 0 of the scripted menu picks "Copy".
    dialogs.menuChoices = {0};   // Copy
    click(w->PrgGrid(), 3, 1, Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(dialogs.shown.last(), QStringLiteral("menu: Copy|Paste|Rename|Initialize"));
    // After the copy, both the bank and the library Paste items are enabled.
    EXPECT_TRUE(w->mnuPaste()->isEnabled());
    EXPECT_TRUE(w->mnuLPaste()->isEnabled());

    click(w->LibGrid(), 1, 0);
    // Index 6 counts the separator as entry 5, so it reaches "Select All".
    dialogs.menuChoices = {6};   // Select All
    click(w->LibGrid(), 1, 1, Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(dialogs.shown.last(), QStringLiteral("menu: Copy|Paste|Cut|Delete|Rename|-|Select All"));
    // Select All covers both rows of category 0.
    EXPECT_EQ(w->LibGrid()->SelCount(), 2);
}

TEST_F(WindowOpsTest, NoteKeysTypedInAGridReachTheWindowAndShortcutsRunCommands)
{
    // Installs the key routing, so a note key typed in a grid reaches the window and plays a note.
    KeyRoute::install();
    click(w->PrgGrid(), 2, 0);
    w->PrgGrid()->setFocus();
    midi.sent.clear();
    QTest::keyClick(w->PrgGrid(), Qt::Key_Z);
    ASSERT_FALSE(midi.sent.isEmpty()) << "the note key played";
    EXPECT_EQ(quint8(midi.sent[0].at(0)) & 0xF0, 0x90);
    EXPECT_EQ(w->PrgGrid()->ListIndex(), 2);
    // Releases the key so no note is left held into the shortcut part.
    QTest::keyRelease(w->PrgGrid(), Qt::Key_Z);

    // Ctrl+C copies the selected slot and enables both Paste items.
    EXPECT_FALSE(w->mnuPaste()->isEnabled());
    QTest::keyClick(w->PrgGrid(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(w->mnuPaste()->isEnabled());
    // A single selected slot gives a copy count of 1.
    EXPECT_EQ(ZZZZA::COPY_COUNT, 1);
}

// The bank and Librarian commands run from their shortcuts, typed as keys with a grid focused.
TEST_F(WindowOpsTest, ShortcutsRunTheBankAndLibrarianCommands)
{
    fill(0, {"ONE", "TWO", "THREE"});
    QTest::mouseClick(w->CatN(0), Qt::LeftButton);
    // The shortcuts below are only checked with the window active. The test stops if it never
    // becomes active.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    KdGrid *bank = w->PrgGrid(), *lib = w->LibGrid();
    // Focuses the given grid before each key, so the shortcut is typed in that grid.
    const auto key = [&](KdGrid *g, Qt::Key k, Qt::KeyboardModifiers m) {
        g->setFocus();
        QTest::keyClick(g, k, m);
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, ctrlAlt = Qt::ControlModifier | Qt::AltModifier;

    click(lib, 0, 0);
    click(lib, 2, 0, Qt::ControlModifier);
    // Rows 0 and 2 are selected, so the copy holds ONE and THREE and the count is 2.
    key(lib, Qt::Key_C, ctrlAlt);   // Librarian Copy
    EXPECT_EQ(ZZZZA::COPY_COUNT, 2);
    key(lib, Qt::Key_V, ctrlAlt);   // Librarian Paste
    // The pasted copies are appended after the existing three presets.
    EXPECT_EQ(names(0), QStringList({"ONE", "TWO", "THREE", "ONE", "THREE"}));
    key(lib, Qt::Key_A, ctrlAlt);   // Select All
    EXPECT_EQ(lib->SelCount(), 5);
    // A plain click replaces the selection with row 1 alone. The cut then removes only TWO and
    // leaves a count of 1.
    click(lib, 1, 0);
    key(lib, Qt::Key_X, ctrlAlt);   // Cut
    EXPECT_EQ(names(0), QStringList({"ONE", "THREE", "ONE", "THREE"}));
    EXPECT_EQ(ZZZZA::COPY_COUNT, 1);
    click(lib, 0, 0);
    key(lib, Qt::Key_D, ctrl);      // Delete
    EXPECT_EQ(names(0), QStringList({"THREE", "ONE", "THREE"}));
    click(lib, 0, 0);
    key(lib, Qt::Key_N, ctrlAlt);   // Rename Preset
    // Rename opens the rename window. It is deleted at once so it does not stay open into the bank
    // part.
    ASSERT_TRUE(SingleWindow<RenWin>::exists());
    EXPECT_TRUE(SingleWindow<RenWin>::existing()->isVisible());
    delete SingleWindow<RenWin>::existing();

    // A column-1 click selects slot 20 and plays it, so the MIDI list is cleared after it.
    click(bank, 20, 1);             // slot 20 chosen
    midi.sent.clear();
    const QByteArray before = A_____A::VOST_PRG[20].Data;
    key(bank, Qt::Key_I, ctrl);     // Initialize: the default preset, or a notice without one
    // Both outcomes are accepted. Whichever holds, the slot and the MIDI traffic must agree with
    // it.
    if (Vost_Functions_Module::Initial_PNL().isEmpty()) {
        EXPECT_TRUE(dialogs.messages().contains(QStringLiteral("Default preset not available.")));
        EXPECT_EQ(A_____A::VOST_PRG[20].Data, before);
        EXPECT_TRUE(midi.sent.isEmpty());
    } else {
        EXPECT_EQ(A_____A::VOST_PRG[20].Data, Vost_Functions_Module::Initial_PNL());
        EXPECT_FALSE(midi.sent.isEmpty());
    }
    // No to the paste question must leave the bank as it is. Only the question itself is checked.
    dialogs.yesNo = {false};
    key(bank, Qt::Key_V, ctrl);     // Paste asks, and No changes nothing
    EXPECT_TRUE(dialogs.shown.last().startsWith(QStringLiteral("yesno: ")));
    key(bank, Qt::Key_N, ctrl);     // Rename
    ASSERT_TRUE(SingleWindow<RenWin>::exists());
    EXPECT_TRUE(SingleWindow<RenWin>::existing()->isVisible());
    delete SingleWindow<RenWin>::existing();
}

TEST_F(WindowOpsTest, ClosingWithAChangedLibraryOffersToSaveIt)
{
    // Makes closing ask the library's save question.
    Migration_Module::setQuitQuestion(Vost_Lib_Module::offerSaveAtQuit);
    fill(0, {"ONE", "TWO"});
    Lib::setChanged(true);
    const QString question = QStringLiteral("question: Would you like to save changes to the library?");

    // Cancel: the window stays and nothing is saved.
    dialogs.yesNo = {true};
    dialogs.questions = {0};
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(dialogs.shown.contains(question));
    EXPECT_FALSE(Migration_Module::QUITED);
    // Cancel leaves the library's contents as they were.
    EXPECT_EQ(names(0), QStringList({"ONE", "TWO"}));

    // OK: the library file is written, then the program quits.
    const QString file = prefsDir() + QStringLiteral("mine.kdl");
    dialogs.yesNo = {true};
    dialogs.questions = {1};
    // The save dialog is answered with a path in the preferences directory. After OK, the file
    // must exist.
    dialogs.savePaths = {file};
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_TRUE(Migration_Module::QUITED);
}

TEST_F(WindowOpsTest, AnUnchangedLibraryIsNotAskedAbout)
{
    Migration_Module::setQuitQuestion(Vost_Lib_Module::offerSaveAtQuit);
    fill(0, {"ONE"});
    Lib::setChanged(false);
    dialogs.yesNo = {true};
    EXPECT_TRUE(w->close());
    // All shown dialogs joined into one text, so no save question appears anywhere among them.
    EXPECT_FALSE(dialogs.shown.join(QLatin1Char('\n')).contains(QStringLiteral("save changes to the library")));
}

TEST_F(WindowOpsTest, KdModelItemsCarryExactlyOneTick)
{
    QAction *velaris = w->VostKDModelVelaris(), *corva = w->VostKDModelCorva();
    // The Corva item sets model 2 and carries the only tick.
    corva->trigger();
    EXPECT_EQ(A_____A::KDModel, 2);
    EXPECT_TRUE(corva->isChecked());
    EXPECT_FALSE(velaris->isChecked());
    corva->trigger();   // toggles itself off first; the command ticks it again
    EXPECT_TRUE(corva->isChecked());
    // Choosing Velaris moves the tick off Corva.
    velaris->trigger();
    EXPECT_TRUE(velaris->isChecked());
    EXPECT_FALSE(corva->isChecked());
}
} // namespace
