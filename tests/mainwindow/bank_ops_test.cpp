// The main window's bank and library operations, driven as the window's handlers drive them,
// against a recording main window, scripted dialogs and the test MIDI back end.

#include "app/Wiring.h"
#include "collections/MirraneClass.h"
#include "core/Quit.h"
#include "library/LibraryFiles.h"
#include "library/Vost_Bank.h"
#include "library/Vost_Lib_Module.h"
#include "mainwindow/MBANK_Ops.h"
#include "mainwindow/RenamePanel.h"
#include "midi/MidiViews.h"
#include "panel/PanelViews.h"
#include "protocol/DefaultPreset.h"
#include "protocol/ProtocolFixture.h"
#include "support/FakeViews.h"
#include "support/RecordingMainWindowView.h"
#include "support/ScriptedDialogs.h"
#include "support/SimSynthHost.h"

#include <QFile>

namespace {
using Grid = MainWindowView::Grid;
namespace Lib = Vost_Lib_Module;

// Records each ShowMe call as "type|name|number"; for example, library row 1 named B gives
// "MBANKL|B|1".
struct FakeRenameWindow : InstalledFake<RenameWindowView> {
    QStringList opened;
    void ShowMe(const QString &type, const QString &name, std::int64_t number) override
    {
        opened << QStringLiteral("%1|%2|%3").arg(type, name).arg(number);
    }
};

// Counts panel rebuilds and records patch names. Calls reach it only while A_____A::EDIT_KD_ON is
// set, as the slot-choice tests show.
struct FakeEditWindow : InstalledFake<EditWindowView> {
    int rebuilds = 0;
    QStringList patchNames;
    void rebuildPanel() override { ++rebuilds; }
    void SetPatchName(const QString &text) override { patchNames << text; }
};

// Base fixture. It uses a fresh MirraneClass as the drag buffer and sets labels "Cat i" for the 32
// categories. Slot s holds an image named "Slot s" in category s % 24 with seed s + 1, and the
// library changed flag is cleared. Many expectations rest on this: slot 27 is in category 3, slot
// 12 in category 12, and slots 23, 47, 71 and 95 are in category 23.
class BankOpsTest : public ProtocolTest {
protected:
    RecordingMainWindowView view;
    ScriptedDialogs dialogs;
    FakeRenameWindow renameWindow;

    void SetUp() override
    {
        ProtocolTest::SetUp();
        FileH::MrC = std::make_unique<MirraneClass>();
        for (int i = 0; i < 32; ++i)
            A_____A::CatLabel[i] = QStringLiteral("Cat %1").arg(i);
        for (int s = 0; s < 100; ++s)
            A_____A::VOST_PRG[s].Data = image(QStringLiteral("Slot %1").arg(s), s % 24, unsigned(s + 1));
        Lib::setChanged(false);
    }

    static Vost_Prog preset(const QString &name, int category = 0, unsigned seed = 7)
    {
        Vost_Prog p;
        p.Data = image(name, category, seed);
        return p;
    }
    // Items with recognisable names in category c, listed when c is current.
    void fill(int c, const QStringList &names)
    {
        // Seeds count up from 101 so that items with the same name still differ. The redisplay
        // refreshes the view's rows, and clearing the flag leaves only the operation under test to
        // set it.
        unsigned seed = 100;
        for (const QString &n : names)
            ASSERT_TRUE(Lib::AddPresetToLibLg(preset(n, c, ++seed), c));
        Lib::Libra_DisplayCat(int(A_____A::Cur_Cat));
        Lib::setChanged(false);
    }
    static QStringList names(int c)
    {
        QStringList out;
        for (int i = 0; i < Lib::LIB_SIZE(c); ++i)
            out << Lib::LIB_VOST(c, i).trimName();
        return out;
    }
    void show(int c)
    {
        Lib::Libra_DisplayCat(c);
    }
    void selectLib(std::initializer_list<int> rows) { view.librarySelection = rows; }
    void selectBank(std::initializer_list<int> rows) { view.bankSelection = rows; }
    // Keeps only messages longer than 100 bytes. This separates preset dumps from the three-byte
    // controller and program messages sent alongside them.
    QList<QByteArray> presetDumps() const
    {
        QList<QByteArray> out;
        for (const QByteArray &m : midi.sent)
            if (m.size() > 100)
                out << m;
        return out;
    }
    // Builds the expected message from the slot's data at call time, so call it after the
    // operation has changed the slot.
    static QByteArray dumpFor(int slot) { return KD_Module::PresetDumpMessage(slot, A_____A::VOST_PRG[slot].Data); }
    MirraneClass &buffer() { return *FileH::MrC; }
};

// ---- Slot choice, end to end with the simulated synthesizer --------------------------------

class SlotChoiceTest : public BankOpsTest {
protected:
    // Connects the fake MIDI to a simulated synthesizer on Port and installs the synth input
    // wiring, so its replies come back into the editor. Channel 2 shows as the low nibble of the
    // status byte in B20000 and C207.
    const QString Port = QStringLiteral("RT-9:RT-9");
    SimSynth synth;
    std::unique_ptr<SimSynthHost> host;
    FakeEditWindow edit;
    void SetUp() override
    {
        BankOpsTest::SetUp();
        ZZZZA::MacX = true;
        ASSERT_TRUE(midi.connectSynth(Port));
        AppWiring::installSynthInput();
        host = std::make_unique<SimSynthHost>(midi, synth, Port);
        A_____A::EDIT_B_ON = true;
        Key_Piano_Module::Midi_CH = 2;
    }
    void TearDown() override
    {
        host.reset();
        MidiInputView::install(nullptr);
        BankOpsTest::TearDown();
    }
};

TEST_F(SlotChoiceTest, ProgramChangeThenOneDumpRequestWhoseReplyFillsRowAndPanel)
{
    A_____A::EDIT_KD_ON = true;
    MBANK_Ops::PrgGrid_Row_Changed(7);
    // Bank select is sent as controller 0 then controller 0x20 (32), both with value 0, then
    // program change 7. One dump timer start defers the request to TimerReq_Tick.
    EXPECT_EQ(midi.sent, (QList<QByteArray>{QByteArray::fromHex("B20000"), QByteArray::fromHex("B22000"), QByteArray::fromHex("C207")}));
    EXPECT_EQ(view.dumpTimerStarts, 1);
    EXPECT_EQ(Vost_Bank_Module::Cur_InBank, 7);
    EXPECT_EQ(A_____A::Cur_PRG, 7);
    // The name joins the slot number, the 13-character padded name and the label of slot 7's
    // category (7 % 24 = 7).
    EXPECT_EQ(A_____A::CurrentPrgName, QStringLiteral("P-07  Slot 7     Cat 7"));
    EXPECT_EQ(edit.patchNames, QStringList{A_____A::CurrentPrgName});

    // TimerReq's tick: one request; the synthesizer's own preset replaces the slot.
    midi.sent.clear();
    // The tick sends one dump request. Flushing delivers the synthesizer's reply, which replaces
    // slot 7 and updates the grid cell in column 1 and the panel, so PackVost equals the synth's
    // preset.
    MBANK_Ops::TimerReq_Tick();
    FakeMidiBackend::flush();
    EXPECT_EQ(midi.sent, QList<QByteArray>{SimSynth::dumpRequest(4, 7)});
    EXPECT_EQ(A_____A::VOST_PRG[7].Data, synth.bank[7]);
    EXPECT_EQ(view.cells[7][1], A_____A::VOST_PRG[7].name());
    EXPECT_EQ(KD_Module::PackVost(), synth.bank[7]);
}

TEST_F(SlotChoiceTest, UseLoadedDataSendsTheStoredPresetAndKeepsTheProgram)
{
    A_____A::Cur_PRG = 3;
    // With loadedData set, the stored preset goes to the edit buffer in place of a program change
    // and a request. Cur_PRG stays at 3 while Cur_InBank moves to 7.
    view.loadedData = true;
    MBANK_Ops::PrgGrid_Row_Changed(7);
    FakeMidiBackend::flush();
    ASSERT_EQ(midi.sent.size(), 3);
    EXPECT_EQ(midi.sent[0], QByteArray::fromHex("B20000"));
    EXPECT_EQ(midi.sent[1], QByteArray::fromHex("B22000"));
    EXPECT_EQ(synth.editBuffer, A_____A::VOST_PRG[7].Data);
    EXPECT_EQ(view.dumpTimerStarts, 0);
    EXPECT_EQ(A_____A::Cur_PRG, 3);
    EXPECT_EQ(Vost_Bank_Module::Cur_InBank, 7);
    EXPECT_TRUE(A_____A::CurrentPrgName.startsWith(QStringLiteral("P-03  Slot 3")));
    EXPECT_TRUE(edit.patchNames.isEmpty());   // no editing window open

    // An empty slot sends the bank select only; rows outside the bank nothing at all.
    midi.sent.clear();
    A_____A::VOST_PRG[8].Data.clear();
    MBANK_Ops::PrgGrid_Row_Changed(8);
    // An empty slot gets only the two bank select controllers. Rows -1 and 100 lie outside 0 to
    // 99, send nothing and leave Cur_InBank at 8.
    EXPECT_EQ(midi.sent.size(), 2);
    midi.sent.clear();
    for (int bad : {-1, 100})
        MBANK_Ops::Change_BankSelection(bad);
    EXPECT_TRUE(midi.sent.isEmpty());
    EXPECT_EQ(Vost_Bank_Module::Cur_InBank, 8);
}

TEST_F(BankOpsTest, SendIconsAuditionOnlyExistingPresets)
{
    fill(0, {"A", "B"});
    // Bank slot 4 and library row 1 each go out as an edit dump. Row 2 past the two items, rows -1
    // and 10001, empty slot 5 and slot 100 send nothing.
    MBANK_Ops::PrgGrid_Send_Edit(4);
    MBANK_Ops::LibGrid_Send_Edit(1);
    ASSERT_EQ(midi.sent.size(), 2);
    EXPECT_EQ(midi.sent[0], KD_Module::EditDumpMessage(A_____A::VOST_PRG[4].Data));
    EXPECT_EQ(midi.sent[1], KD_Module::EditDumpMessage(Lib::LIB_VOST(0, 1).Data));
    midi.sent.clear();
    A_____A::VOST_PRG[5].Data.clear();
    for (int row : {-1, 2, 10001})
        MBANK_Ops::LibGrid_Send_Edit(row);
    MBANK_Ops::PrgGrid_Send_Edit(5);
    MBANK_Ops::PrgGrid_Send_Edit(100);
    EXPECT_TRUE(midi.sent.isEmpty());
}

// ---- Categories and library selection ------------------------------------------------------

TEST_F(BankOpsTest, DeleteRemovesExactlyTheSelectedItems)
{
    // Deleting by ascending row would take B, D's neighbour and nothing: A C E F.
    const QStringList six{"A", "B", "C", "D", "E", "F"};
    fill(5, six);
    show(5);
    selectLib({1, 2, 4});
    // Rows 1, 2 and 4 are B, C and E, leaving A, D and F. The count label shows "(3)", or "-" once
    // the category is empty.
    MBANK_Ops::mnuLDelAction();
    EXPECT_EQ(names(5), (QStringList{"A", "D", "F"}));
    EXPECT_EQ(view.libraryRows.size(), 3);
    EXPECT_EQ(view.counts[5], "(3)");
    EXPECT_TRUE(Lib::changed());
    EXPECT_TRUE(dialogs.shown.isEmpty());

    MBANK_Ops::mnuLDelAction();   // the refill left nothing selected
    EXPECT_EQ(names(5).size(), 3);
    // Select All marks all three rows, so the next delete empties the category.
    MBANK_Ops::_LibrarianSelectAll_Action();
    EXPECT_EQ(view.selectAllCalls, 1);
    EXPECT_EQ(view.SelCount(Grid::Library), 3);
    MBANK_Ops::mnuLDelAction();
    EXPECT_TRUE(names(5).isEmpty());
    EXPECT_EQ(view.counts[5], "-");
}

TEST_F(BankOpsTest, ClearCategoryOnlyWithRowsAndWithoutAQuestion)
{
    show(2);
    // An empty category returns false and sets no changed flag. With rows present the category is
    // cleared at once, with no dialog, and the call returns true.
    EXPECT_FALSE(MBANK_Ops::_EditClearCategory_Action());
    EXPECT_FALSE(Lib::changed());
    fill(2, {"A", "B"});
    EXPECT_TRUE(MBANK_Ops::_EditClearCategory_Action());
    EXPECT_EQ(Lib::LIB_SIZE(2), 0);
    EXPECT_EQ(view.counts[2], "-");
    EXPECT_TRUE(Lib::changed());
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(BankOpsTest, CategoryLabelsChooseTheCurrentCategoryAndTheMoveTarget)
{
    fill(3, {"A", "B"});
    // Clicking label 3 makes it current, closes the category editor (-1), scrolls the library to
    // row 0 and lists its 2 rows.
    view.categoryEditorOver = 1;
    EXPECT_TRUE(MBANK_Ops::CatN_MouseDown(3));
    EXPECT_EQ(A_____A::Cur_Cat, 3);
    EXPECT_EQ(view.categoryEditorOver, -1);
    EXPECT_EQ(view.scrolledTo, QList<int>{0});
    EXPECT_EQ(view.libraryRows.size(), 2);

    // CatNu_MouseDown sets only the move target, returns false and moves the move button level
    // with label 9. Indexes -1 and 32 fall outside 0 to 31 and are ignored by both handlers.
    EXPECT_FALSE(MBANK_Ops::CatNu_MouseDown(9));
    EXPECT_EQ(MBANK_Ops::Cur_MoveTo, 9);
    EXPECT_EQ(view.moveButtonTop, view.categoryLabelTop(9));
    EXPECT_EQ(A_____A::Cur_Cat, 3);
    for (int bad : {-1, 32}) {
        MBANK_Ops::CatNu_MouseDown(bad);
        MBANK_Ops::CatN_MouseDown(bad);
    }
    EXPECT_EQ(MBANK_Ops::Cur_MoveTo, 9);
    EXPECT_EQ(A_____A::Cur_Cat, 3);
}

TEST_F(BankOpsTest, CategoryRenameKeepsEveryLetterLiterally)
{
    show(4);
    view.captions[4] = QStringLiteral("  Cat 4 ");
    MBANK_Ops::_LibrarianSelectAll_Action();   // whatever is selected, Rename Category acts on the current one
    // Runs mnuRenCat through the menu table by name, as the menu does.
    for (const auto &[name, run] : MBANK_Ops::menuCommands())
        if (name == QLatin1String("mnuRenCat"))
            run();
    // The editor opens over category 4 with the caption trimmed from "  Cat 4 " to "Cat 4"; the
    // label changes only when typing starts.
    EXPECT_EQ(view.categoryEditorOver, 4);
    EXPECT_EQ(view.categoryEditorText, "Cat 4");
    EXPECT_EQ(A_____A::CatLabel[4], "Cat 4");   // opening stores nothing

    for (const QString &typed : {QStringLiteral("P"), QStringLiteral("Pa"), QStringLiteral("Pad"), QStringLiteral("Pads")})
        MBANK_Ops::EditCat_TextChanged(typed);
    EXPECT_EQ(A_____A::CatLabel[4], "Pads");
    EXPECT_EQ(view.captions[4], "Pads");
    MBANK_Ops::EditCat_TextChanged(QStringLiteral("Keys & <b>Leads</b>  "));
    MBANK_Ops::EditCat_LostFocus();
    EXPECT_EQ(A_____A::CatLabel[4], "Keys & <b>Leads</b>  ");
    EXPECT_EQ(view.categoryEditorOver, -1);
    // A later category change does not redirect the editor's last target.
    show(6);
    MBANK_Ops::EditCat_TextChanged(QStringLiteral("X"));
    EXPECT_EQ(A_____A::CatLabel[4], "X");
    EXPECT_EQ(A_____A::CatLabel[6], "Cat 6");
}

TEST_F(BankOpsTest, DefaultCategoryNamesRewriteCaptionsOneToTwentyThree)
{
    for (int i = 0; i < 32; ++i)
        view.captions[i] = QStringLiteral("old %1").arg(i);
    // Captions 1 to 23 take the new default labels. Caption 0 and captions 24 to 31 keep their old
    // text.
    EXPECT_TRUE(MBANK_Ops::_LibrarianDefaultCategoryNames_Action());
    EXPECT_EQ(view.captions[0], "old 0");
    for (int i = 1; i <= 23; ++i)
        EXPECT_EQ(view.captions[i], A_____A::CatLabel[i]) << i;
    for (int i = 24; i < 32; ++i)
        EXPECT_EQ(view.captions[i], QStringLiteral("old %1").arg(i));
    EXPECT_NE(A_____A::CatLabel[1], "Cat 1");
}

TEST_F(BankOpsTest, LibrarySelectionRecordsAndAutoDumpSends)
{
    fill(0, {"A", "B", "C"});
    selectLib({2});
    MBANK_Ops::LibGrid_Change();
    EXPECT_EQ(Lib::Cur_InLib, 2);
    EXPECT_TRUE(midi.sent.isEmpty());

    // With auto dump on, a selection change records the first selected row and sends its edit
    // dump. While GONOT is set the change is ignored, and Cur_InLib stays 2. Row 3 is past the
    // three items and is ignored.
    view.autoDumpOn = true;
    selectLib({1, 2});
    A_____A::GONOT = true;
    MBANK_Ops::LibGrid_Change();
    EXPECT_EQ(Lib::Cur_InLib, 2);
    A_____A::GONOT = false;
    MBANK_Ops::LibGrid_Change();
    EXPECT_EQ(Lib::Cur_InLib, 1);
    EXPECT_EQ(midi.sent, QList<QByteArray>{KD_Module::EditDumpMessage(Lib::LIB_VOST(0, 1).Data)});
    MBANK_Ops::Change_LibSelection(3);   // no such item
    EXPECT_EQ(Lib::Cur_InLib, 1);
}

// ---- Drag and drop -------------------------------------------------------------------------

TEST_F(BankOpsTest, DragStartsFillTheBufferFromTheSelection)
{
    fill(0, {"A", "B", "C"});
    // A drag with no selection does not start. Selection {4, 2} is buffered in row order, 2 then
    // 4, with tag "top main prg". A library drag replaces the buffer and uses "top main lib".
    EXPECT_FALSE(MBANK_Ops::PrgGrid_DragRow(0).start);   // nothing selected
    selectBank({4, 2});
    const MBANK_Ops::DragStart d = MBANK_Ops::PrgGrid_DragRow(2);
    EXPECT_TRUE(d.start);
    EXPECT_EQ(d.tag, "top main prg");
    ASSERT_EQ(buffer().DRAG_COUNT, 2);
    EXPECT_EQ(buffer().DRAG[0].trimName(), "Slot 2");
    EXPECT_EQ(buffer().DRAG[1].trimName(), "Slot 4");

    selectLib({2});
    EXPECT_EQ(MBANK_Ops::LibGrid_DragRow(2).tag, "top main lib");
    EXPECT_EQ(buffer().DRAG_COUNT, 1);
    EXPECT_EQ(buffer().DRAG[0].trimName(), "C");
}

// For each drag tag, whether the bank grid, the library grid and a category label accept it. A
// grid refuses its own tag. The empty tag and one with an extra letter are refused everywhere, so
// tags must match exactly.
struct DropCase {
    const char *tag;
    bool bank, library, label;   // accepted by each target
};
const DropCase dropCases[] = {
    {"top main prg", false, true, true}, {"top main lib", true, false, true}, {"drag mirr", true, true, true},
    {"top kid", true, true, true},       {"drag kids", true, true, true},     {"", false, false, false},
    {"top main prgx", false, false, false},
};

TEST_F(BankOpsTest, EachTargetAcceptsTheTagsOfItsTable)
{
    fill(0, {"A"});
    for (const DropCase &c : dropCases) {
        SCOPED_TRACE(c.tag);
        const QString tag = QString::fromLatin1(c.tag);
        // Refills the buffer with the single preset "Drop" before each target, so one target's
        // drop cannot change what the next one sees.
        const auto load = [&] {
            buffer().DRAG_COUNT = 0;
            buffer().drag_Add_Program(preset(QStringLiteral("Drop"), 9), false);
        };
        // Bank grid, one preset: the paste question, answered No.
        load();
        dialogs.shown.clear();
        MBANK_Ops::PrgGrid_DropObject(tag);
        EXPECT_EQ(!dialogs.shown.isEmpty(), c.bank);
        if (c.bank)
            EXPECT_EQ(dialogs.shown, QStringList{"yesno: Replace: 00 Slot 0 with Drop?"});
        // An accepted bank drop empties the buffer even though the answer is No.
        EXPECT_EQ(buffer().DRAG_COUNT, c.bank ? 0 : 1);
        // Library grid: appended to the current category.
        load();
        const int before = Lib::LIB_SIZE(0);
        MBANK_Ops::LibGrid_DropObject(tag);
        EXPECT_EQ(Lib::LIB_SIZE(0) - before, c.library ? 1 : 0);
        // A category label. The library tag moves the rows its drag recorded: without a
        // drag started in the library grid there are none, and nothing moves.
        load();
        const int before7 = Lib::LIB_SIZE(7);
        MBANK_Ops::CatN_DropObject(7, tag);
        EXPECT_EQ(Lib::LIB_SIZE(7) - before7, c.label && tag != MBANK_Ops::libraryTag() ? 1 : 0);
        EXPECT_EQ(Lib::LIB_VOST(0, 0).trimName(), "A");
    }
    // No drop on any target sends MIDI, slot 0 keeps "Slot 0", and library item A stays at row 0.
    EXPECT_TRUE(midi.sent.isEmpty());
    EXPECT_EQ(A_____A::VOST_PRG[0].trimName(), "Slot 0");
}

TEST_F(BankOpsTest, SeveralPresetsOnTheBankStopAtSlot99AndSkipDamagedOnes)
{
    // Five presets are dropped at slot 97, but only slots 97 to 99 exist, so the question names
    // that range. DRAG[1] is all 0x80 and counts as damaged: it still takes slot 98, which keeps
    // "Slot 98". New 0 and New 2 land in 97 and 99, each sent as a dump; New 3 and New 4 fall past
    // 99.
    for (int i = 0; i < 5; ++i)
        buffer().drag_Add_Program(preset(QStringLiteral("New %1").arg(i), 1, unsigned(50 + i)), false);
    buffer().DRAG[1].Data = QByteArray(169, char(0x80));
    selectBank({97});
    const QString question = QStringLiteral("yesno: Replace Presets: 97 Slot 97... to  99 Slot 99?");

    dialogs.yesNo = {false};
    MBANK_Ops::PrgGrid_DropObject(QStringLiteral("drag mirr"));
    EXPECT_EQ(dialogs.shown, QStringList{question});
    EXPECT_TRUE(midi.sent.isEmpty());
    EXPECT_EQ(buffer().DRAG_COUNT, 5);   // No keeps the buffer
    EXPECT_EQ(A_____A::VOST_PRG[97].trimName(), "Slot 97");

    dialogs.yesNo = {true};
    MBANK_Ops::PrgGrid_DropObject(QStringLiteral("drag mirr"));
    EXPECT_EQ(A_____A::VOST_PRG[97].trimName(), "New 0");
    EXPECT_EQ(A_____A::VOST_PRG[98].trimName(), "Slot 98");
    EXPECT_EQ(A_____A::VOST_PRG[99].trimName(), "New 2");
    EXPECT_EQ(presetDumps(), (QList<QByteArray>{dumpFor(97), dumpFor(99)}));
    EXPECT_EQ(buffer().DRAG_COUNT, 0);
    EXPECT_EQ(view.status, " Not dropped: 1 empty or damaged preset, slot left as it was");
}

TEST_F(BankOpsTest, BankDragOntoTheLibraryCopiesIntoTheCurrentCategory)
{
    show(6);
    // Slots 1, 2 and 30 are copied into current category 6 and restamped 6. The bank's own slot 30
    // keeps its category 30 % 24 = 6.
    selectBank({1, 2, 30});
    MBANK_Ops::PrgGrid_DragRow(1);
    MBANK_Ops::LibGrid_DropObject(MBANK_Ops::bankTag());
    EXPECT_EQ(names(6), (QStringList{"Slot 1", "Slot 2", "Slot 30"}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Lib::LIB_VOST(6, i).GetCat(), 6);
    EXPECT_EQ(A_____A::VOST_PRG[30].GetCat(), 30 % 24);
    EXPECT_EQ(view.libraryRows.size(), 3);
    EXPECT_TRUE(midi.sent.isEmpty());
    EXPECT_TRUE(Lib::changed());
    // Dropped again on the bank grid it is refused: its own tag.
    MBANK_Ops::PrgGrid_DropObject(MBANK_Ops::bankTag());
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(BankOpsTest, LibraryDragOntoALabelMovesExactlyTheDraggedItems)
{
    fill(2, {"A", "B", "C", "D", "E"});
    fill(6, {"X"});
    show(2);
    // Rows 1 and 3 are B and D. They are appended after X in category 6, in order, and removed
    // from category 2; the buffer is emptied.
    selectLib({1, 3});
    MBANK_Ops::LibGrid_DragRow(1);
    MBANK_Ops::CatN_DropObject(6, MBANK_Ops::libraryTag());
    EXPECT_EQ(names(2), (QStringList{"A", "C", "E"}));
    EXPECT_EQ(names(6), (QStringList{"X", "B", "D"}));
    EXPECT_EQ(Lib::LIB_VOST(6, 2).GetCat(), 6);
    EXPECT_EQ(view.counts[6], "(3)");
    EXPECT_EQ(view.libraryRows.size(), 3);
    EXPECT_EQ(buffer().DRAG_COUNT, 0);

    // Onto the current category's own label: to its end.
    selectLib({0});
    MBANK_Ops::LibGrid_DragRow(0);
    // Dropping on the current category's own label moves A to its end.
    MBANK_Ops::CatN_DropObject(2, MBANK_Ops::libraryTag());
    EXPECT_EQ(names(2), (QStringList{"C", "E", "A"}));
}

TEST_F(BankOpsTest, AMoveIntoAFullCategoryLosesNothing)
{
    fill(2, {"A", "B"});
    // Category 9 is filled to one below Capacity, so only A, the first of the two moved items,
    // fits at the last index. B stays in category 2 because only stored items are deleted, and the
    // status counts one not moved.
    for (int i = Lib::LIB_SIZE(9); i < Lib::Capacity - 1; ++i)
        ASSERT_TRUE(Lib::AddPresetToLibLg(preset(QStringLiteral("F"), 9), 9));
    show(2);
    selectLib({0, 1});
    MBANK_Ops::LibGrid_DragRow(0);
    MBANK_Ops::CatN_DropObject(9, MBANK_Ops::libraryTag());
    EXPECT_EQ(Lib::LIB_SIZE(9), Lib::Capacity);
    EXPECT_EQ(Lib::LIB_VOST(9, Lib::Capacity - 1).trimName(), "A");
    EXPECT_EQ(names(2), QStringList{"B"});   // not stored, so not deleted
    EXPECT_EQ(view.status, " Not moved: 1 preset past a full category");

    // The move button the same way.
    selectBank({0});
    selectLib({0});
    // Selects target 9, then uses the move button (SSCommand1_Action(2)). Category 9 is still
    // full, so B stays.
    MBANK_Ops::CatNu_MouseDown(9);
    MBANK_Ops::SSCommand1_Action(2);
    EXPECT_EQ(names(2), QStringList{"B"});
}

// ---- Renaming ---------------------------------------------------------------------------------

TEST_F(BankOpsTest, EditingABankNameSendsTheSlotOnEveryChange)
{
    // Each change renames slot 12 to the editor text padded to 13 characters and sends its dump.
    // Three edits give three dumps, and the category stays 12.
    view.editedBankRow = 12;
    for (const QString &typed : {QStringLiteral("B"), QStringLiteral("Br"), QStringLiteral("Bra")}) {
        view.editorText = typed;
        MBANK_Ops::PrgGrid_renameProg(12);
        EXPECT_EQ(A_____A::VOST_PRG[12].name(), typed.leftJustified(13));
        EXPECT_EQ(presetDumps().last(), dumpFor(12));
    }
    EXPECT_EQ(presetDumps().size(), 3);
    EXPECT_EQ(A_____A::VOST_PRG[12].GetCat(), 12);
}

TEST_F(BankOpsTest, LibraryRenameWorksOnlyInTheCategoryTheWindowWasOpenedIn)
{
    fill(3, {"A", "B"});
    fill(4, {"Z"});
    show(3);
    // With nothing selected RenameL opens no window. With row 1 selected it opens for "B".
    MBANK_Ops::RenameL();   // nothing selected
    selectLib({1});
    MBANK_Ops::RenameL();
    EXPECT_EQ(renameWindow.opened, QStringList{"MBANKL|B|1"});

    // Mode 1 renames row 1 of category 3, where the window was opened. The name is stored padded
    // to 13 characters, the category is kept, the grid row updates, and nothing is sent.
    RenamePanel(QStringLiteral("Bright"), 1, 1, 17);
    EXPECT_EQ(Lib::LIB_VOST(3, 1).name(), "Bright       ");
    EXPECT_EQ(Lib::LIB_VOST(3, 1).GetCat(), 3);
    EXPECT_EQ(view.libraryRows[1].second, "Bright       ");
    EXPECT_TRUE(Lib::changed());
    EXPECT_TRUE(midi.sent.isEmpty());

    // The grid's own editor goes the same way.
    view.editedLibraryRow = 0;
    view.editorText = QStringLiteral("Ab");
    MBANK_Ops::LibGrid_renameProg(0);
    EXPECT_EQ(Lib::LIB_VOST(3, 0).trimName(), "Ab");

    // After a change of category the window's row names another preset: nothing happens.
    MBANK_Ops::ChangeCategory(4);
    // After the switch to category 4, row 0 would name Z and is left alone. Row 5 is past category
    // 3's two items and is ignored too.
    RenamePanel(QStringLiteral("Wrong"), 1, 0, 4);
    EXPECT_EQ(names(4), QStringList{"Z"});
    RenamePanel(QStringLiteral("Wrong"), 1, 5, 3);
    EXPECT_EQ(names(3), (QStringList{"Ab", "Bright"}));
}

TEST_F(BankOpsTest, ModeTwoNamesACategoryUncut)
{
    // Mode 2 stores the label at full length. Indexes 32 and -1 fall outside 0 to 31 and change
    // nothing, so captions holds only entry 31.
    RenamePanel(QStringLiteral("A very long category name"), 2, 31, 0);
    EXPECT_EQ(A_____A::CatLabel[31], "A very long category name");
    EXPECT_EQ(view.captions[31], "A very long category name");
    RenamePanel(QStringLiteral("x"), 2, 32, 0);
    RenamePanel(QStringLiteral("x"), 2, -1, 0);
    EXPECT_EQ(view.captions.size(), 1);
}

TEST_F(BankOpsTest, RenameBOpensTheWindowForTheLowestSelectedSlot)
{
    // With nothing selected no window opens. With 40 and 41 selected it opens for the lowest, 40.
    MBANK_Ops::RenameB();
    EXPECT_TRUE(renameWindow.opened.isEmpty());
    selectBank({40, 41});
    MBANK_Ops::RenameB();
    EXPECT_EQ(renameWindow.opened, QStringList{"MBANKB|Slot 40|40"});
}

TEST_F(BankOpsTest, CategoryPopUpOffersTwentyFourAndStoresAndSendsTheChoice)
{
    dialogs.menuChoices = {2};
    MBANK_Ops::PrgGrid_ChangeCategory(20);
    ASSERT_EQ(dialogs.shown.size(), 1);
    // mid(6) drops the 6-character "menu: " prefix. The 24 entries number categories 0 to 23 from
    // 1, each followed by its label.
    const QStringList entries = dialogs.shown[0].mid(6).split(QLatin1Char('|'));
    ASSERT_EQ(entries.size(), 24);
    EXPECT_EQ(entries.first(), "1 - Cat 0");
    EXPECT_EQ(entries.last(), "24 - Cat 23");
    // Menu choice 2 stamps category 2 on slot 20, keeps its name and sends one dump.
    EXPECT_EQ(A_____A::VOST_PRG[20].GetCat(), 2);
    EXPECT_EQ(A_____A::VOST_PRG[20].trimName(), "Slot 20");
    EXPECT_EQ(presetDumps(), QList<QByteArray>{dumpFor(20)});

    MBANK_Ops::PrgGrid_ChangeCategory(21);   // dismissed
    EXPECT_EQ(A_____A::VOST_PRG[21].GetCat(), 21);
    EXPECT_EQ(presetDumps().size(), 1);
}

// ---- Moves ----------------------------------------------------------------------------------

TEST_F(BankOpsTest, ArrowsAndTheMoveButtonAskNothingWithoutABankRow)
{
    fill(0, {"A"});
    selectLib({0});
    // No bank row is selected, so both arrows and all three move-button actions ask nothing and
    // change nothing.
    MBANK_Ops::ArrowToLib_Action();
    MBANK_Ops::ArrowToBank_Action();
    for (int i : {0, 1, 2})
        MBANK_Ops::SSCommand1_Action(i);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(names(0), QStringList{"A"});
}

TEST_F(BankOpsTest, BankToLibraryForEachAnswer)
{
    show(5);
    A_____A::VOST_PRG[3].SetCat(40);   // no library category of that number
    selectBank({3, 10, 27});
    const QString question = QStringLiteral("question: Sort bank presets into corresponding library categories?");

    // Answer 0 cancels: nothing is added and the changed flag stays clear.
    dialogs.questions = {0};
    MBANK_Ops::ArrowToLib_Action();
    EXPECT_EQ(dialogs.shown, QStringList{question});
    EXPECT_FALSE(Lib::changed());

    dialogs.questions = {2};   // No: into the current category, carrying its number
    MBANK_Ops::ArrowToLib_Action();
    EXPECT_EQ(names(5), (QStringList{"Slot 3", "Slot 10", "Slot 27"}));
    EXPECT_EQ(Lib::LIB_VOST(5, 1).GetCat(), 5);
    EXPECT_EQ(A_____A::VOST_PRG[10].GetCat(), 10);

    dialogs.questions = {1};   // OK: each to its own category; 40 goes to the current one
    MBANK_Ops::ArrowToLib_Action();
    EXPECT_EQ(names(10), QStringList{"Slot 10"});
    // Slot 27 goes to category 3 (27 % 24) and slot 10 to category 10. Slot 3's category 40 falls
    // back to current category 5, after the three added by the No answer, so it is at index 3.
    EXPECT_EQ(names(3), QStringList{"Slot 27"});
    EXPECT_EQ(names(5).size(), 4);
    EXPECT_EQ(Lib::LIB_VOST(5, 3).trimName(), "Slot 3");
    EXPECT_EQ(view.counts[10], "(1)");
    EXPECT_TRUE(view.libraryVisible);
    EXPECT_TRUE(midi.sent.isEmpty());
}

TEST_F(BankOpsTest, LibraryToBankForEachAnswer)
{
    fill(1, {"A", "B", "C", "D", "E"});
    show(1);
    // Five library items are selected but the lowest bank row is 97, so only three fit, 97 to 99.
    // The question names the first and last target slots.
    selectBank({99, 97});
    const QString question = QStringLiteral("question: Send selected presets to Kestle Dorran and replace Slot 97...Slot 99 ?");

    view.librarySelection = {0, 1, 2, 3, 4};
    dialogs.questions = {0};
    MBANK_Ops::ArrowToBank_Action();
    EXPECT_EQ(dialogs.shown, QStringList{question});
    EXPECT_EQ(A_____A::VOST_PRG[97].trimName(), "Slot 97");

    dialogs.questions = {2};   // No: stored, not sent
    MBANK_Ops::ArrowToBank_Action();
    EXPECT_EQ(A_____A::VOST_PRG[97].trimName(), "A");
    EXPECT_EQ(A_____A::VOST_PRG[99].trimName(), "C");
    EXPECT_TRUE(midi.sent.isEmpty());

    // OK: stored and sent in order; an item without a whole image keeps its slot as it was.
    Lib::LIB_VOST(1, 3).Data = QByteArray(169, char(0x80));
    A_____A::VOST_PRG[98].Data = image(QStringLiteral("Keep"), 0);
    selectBank({97});
    selectLib({2, 3, 4});
    dialogs.questions = {1};
    MBANK_Ops::ArrowToBank_Action();
    // The question now names slots 97 and 99 by their current names, A and C. C goes to 97,
    // damaged D leaves 98 as "Keep", E goes to 99, and only 97 and 99 are sent.
    EXPECT_EQ(dialogs.shown.last(), "question: Send selected presets to Kestle Dorran and replace A...C ?");
    EXPECT_EQ(A_____A::VOST_PRG[97].trimName(), "C");
    EXPECT_EQ(A_____A::VOST_PRG[98].trimName(), "Keep");
    EXPECT_EQ(A_____A::VOST_PRG[99].trimName(), "E");
    EXPECT_EQ(presetDumps(), (QList<QByteArray>{dumpFor(97), dumpFor(99)}));
    EXPECT_EQ(view.status, " Not sent: 1 empty or damaged preset, slot left as it was");

    selectLib({0});
    dialogs.questions = {0};
    MBANK_Ops::ArrowToBank_Action();
    // With one item the question uses the singular and names the single target slot.
    EXPECT_EQ(dialogs.shown.last(), "question: Send selected preset to Kestle Dorran and replace C ?");
}

TEST_F(BankOpsTest, MoveButtonMovesSelectedItemsToTheTarget)
{
    fill(0, {"A", "B", "C"});
    selectBank({0});
    selectLib({0, 2});
    // The move target starts as current category 0, so nothing moves. After CatNu_MouseDown(8) the
    // button moves A and C and leaves B. A selected bank row is needed, as the arrows test shows.
    MBANK_Ops::SSCommand1_Action(2);   // target is the current category: nothing
    EXPECT_EQ(names(0).size(), 3);
    MBANK_Ops::CatNu_MouseDown(8);
    MBANK_Ops::SSCommand1_Action(2);
    EXPECT_EQ(names(0), QStringList{"B"});
    EXPECT_EQ(names(8), (QStringList{"A", "C"}));
    EXPECT_EQ(view.counts[8], "(2)");
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(BankOpsTest, LoadFromUserBankDataTakesWholeSlotsInOrder)
{
    show(4);
    // Slot 50 holds only 100 bytes, not a whole image, so it is skipped. Cancel (0) adds nothing
    // and returns false. No (2) appends the other 99 to category 4 in slot order, so index 50 is
    // "Slot 51" and every item is restamped 4. OK (1) sorts by each slot's category.
    A_____A::VOST_PRG[50].Data = QByteArray(100, '\x01');
    dialogs.questions = {0};
    EXPECT_FALSE(MBANK_Ops::_mnuLFUB_Action());
    EXPECT_EQ(Lib::LIB_SIZE(4), 0);

    dialogs.questions = {2};
    EXPECT_TRUE(MBANK_Ops::_mnuLFUB_Action());
    ASSERT_EQ(Lib::LIB_SIZE(4), 99);
    EXPECT_EQ(Lib::LIB_VOST(4, 0).trimName(), "Slot 0");
    EXPECT_EQ(Lib::LIB_VOST(4, 50).trimName(), "Slot 51");
    EXPECT_EQ(Lib::LIB_VOST(4, 98).GetCat(), 4);
    EXPECT_EQ(view.libraryHides, 1);
    EXPECT_TRUE(view.libraryVisible);
    EXPECT_EQ(view.status, " Not added: 1 empty or damaged preset");

    dialogs.questions = {1};
    MBANK_Ops::_mnuLFUB_Action();
    EXPECT_EQ(names(23), (QStringList{"Slot 23", "Slot 47", "Slot 71", "Slot 95"}));
}

// ---- Clipboard, context menus, Initialize, New Bank -------------------------------------

TEST_F(BankOpsTest, CopyAndPaste)
{
    MBANK_Ops::CopyFromBank();   // nothing selected: empty clipboard, Paste enabled
    EXPECT_EQ(ZZZZA::COPY_COUNT, 0);
    EXPECT_TRUE(view.bankPaste && view.libraryPaste);
    selectBank({5});
    // Pasting an empty clipboard asks nothing.
    MBANK_Ops::PasteToBank();
    EXPECT_TRUE(dialogs.shown.isEmpty());

    selectBank({1, 2, 3});
    MBANK_Ops::CopyFromBank();
    fill(0, {"L"});
    selectLib({0});
    MBANK_Ops::mnuLCopyAction();   // replaces the bank copy
    ASSERT_EQ(ZZZZA::COPY_COUNT, 1);
    EXPECT_EQ(ZZZZA::COPX[0].trimName(), "L");
    view.librarySelection.clear();
    MBANK_Ops::mnuLCopyAction();   // nothing selected: nothing changes
    EXPECT_EQ(ZZZZA::COPY_COUNT, 1);

    selectBank({98});
    // Pasting one preset into slot 98 asks Yes/No, then stores it and sends its dump.
    dialogs.yesNo = {true};
    MBANK_Ops::PasteToBank();
    EXPECT_EQ(A_____A::VOST_PRG[98].trimName(), "L");
    EXPECT_EQ(presetDumps(), QList<QByteArray>{dumpFor(98)});
}

TEST_F(BankOpsTest, LibraryContextMenuCutCopiesThenDeletes)
{
    fill(0, {"A", "B", "C"});
    selectLib({1});
    dialogs.menuChoices = {2};
    // Menu choices index the listed entries from 0, separator included: 2 is Cut, 1 is Paste, 6 is
    // Select All.
    MBANK_Ops::LibGrid_Popmenu();
    EXPECT_EQ(dialogs.shown, QStringList{"menu: Copy|Paste|Cut|Delete|Rename|-|Select All"});
    EXPECT_EQ(names(0), (QStringList{"A", "C"}));
    ASSERT_EQ(ZZZZA::COPY_COUNT, 1);
    EXPECT_EQ(ZZZZA::COPX[0].trimName(), "B");

    dialogs.menuChoices = {1};   // Paste appends to the current category
    selectLib({0});
    MBANK_Ops::LibGrid_Popmenu();
    EXPECT_EQ(names(0), (QStringList{"A", "C", "B"}));
    dialogs.menuChoices = {6};
    selectLib({0});
    MBANK_Ops::LibGrid_Popmenu();
    EXPECT_EQ(view.SelCount(Grid::Library), 3);
}

TEST_F(BankOpsTest, InitializeActsOnTheChosenSlotOnly)
{
    A_____A::KDModel = 1;
    const QByteArray def = Vost_Functions_Module::Initial_PNL();
    ASSERT_EQ(def.size(), 169);
    // Initialize, choice 3, acts on Cur_InBank 12, not on the selected slots 20 and 21, and sends
    // that one slot's dump.
    Vost_Bank_Module::Cur_InBank = 12;
    selectBank({20, 21});
    dialogs.menuChoices = {3};
    MBANK_Ops::PrgGrid_Popmenu();
    EXPECT_EQ(dialogs.shown, QStringList{"menu: Copy|Paste|Rename|Initialize"});
    EXPECT_EQ(A_____A::VOST_PRG[12].Data, def);
    EXPECT_EQ(A_____A::VOST_PRG[20].trimName(), "Slot 20");
    EXPECT_EQ(presetDumps(), QList<QByteArray>{dumpFor(12)});
}

TEST_F(BankOpsTest, WithoutADefaultPresetInitializeAndNewBankChangeNothing)
{
    useEmptyResources();
    A_____A::KDModel = 1;
    const QByteArray before = A_____A::VOST_PRG[0].Data;
    // With no default preset, Initialize still returns true but New Bank returns false. Each shows
    // the same message and no slot or MIDI changes.
    EXPECT_TRUE(MBANK_Ops::_mnuIni_Action());
    EXPECT_FALSE(MBANK_Ops::_BankNewBank_Action());
    EXPECT_EQ(dialogs.messages(), (QStringList{"Default preset not available.", "Default preset not available."}));
    EXPECT_EQ(A_____A::VOST_PRG[0].Data, before);
    EXPECT_TRUE(midi.sent.isEmpty());
}

TEST_F(BankOpsTest, NewBankResetsOnlyAfterNoOrASavedBank)
{
    A_____A::KDModel = 1;
    const QByteArray def = Vost_Functions_Module::Initial_PNL();
    const QByteArray before = A_____A::VOST_PRG[40].Data;
    const QString question = QStringLiteral("question: Would you like to save changes to the Kestle Dorran Bank?");

    // 0 cancels. 1 (OK) with no save path cancels too and leaves slot 40 alone. OK with a path
    // writes the bank file, then resets every slot to the default. 2 (No) resets without saving.
    // None of these sends MIDI.
    dialogs.questions = {0};
    EXPECT_FALSE(MBANK_Ops::_BankNewBank_Action());
    dialogs.questions = {1};   // OK, then the save dialog cancelled
    EXPECT_FALSE(MBANK_Ops::_BankNewBank_Action());
    EXPECT_EQ(A_____A::VOST_PRG[40].Data, before);
    EXPECT_EQ(dialogs.shown.count(question), 2);

    const QString file = prefsDir() + QStringLiteral("old.vkd");
    dialogs.questions = {1};
    dialogs.savePaths = {file};
    EXPECT_TRUE(MBANK_Ops::_BankNewBank_Action());
    EXPECT_TRUE(QFile::exists(file));
    for (int s : {0, 40, 99})
        EXPECT_EQ(A_____A::VOST_PRG[s].Data, def) << s;

    A_____A::VOST_PRG[40].Data = before;
    dialogs.questions = {2};
    EXPECT_TRUE(MBANK_Ops::_BankNewBank_Action());
    EXPECT_EQ(A_____A::VOST_PRG[40].Data, def);
    EXPECT_TRUE(midi.sent.isEmpty());
}

// ---- Menu commands ------------------------------------------------------------------------

TEST_F(BankOpsTest, EditionCommandsTickAndRebuildOnlyAnOpenEditingPanel)
{
    FakeEditWindow edit;
    // Corva sets KDModel 2 and Velaris sets 1. The panel is rebuilt only while EDIT_KD_ON is set,
    // and a repeated choice rebuilds again. Each tick records the pair of Velaris and Corva check
    // states.
    EXPECT_TRUE(MBANK_Ops::_VostKDModelCorva_Action());
    EXPECT_EQ(A_____A::KDModel, 2);
    EXPECT_EQ(edit.rebuilds, 0);
    A_____A::EDIT_KD_ON = true;
    EXPECT_TRUE(MBANK_Ops::_VostKDModelVelaris_Action());
    EXPECT_TRUE(MBANK_Ops::_VostKDModelVelaris_Action());
    EXPECT_EQ(A_____A::KDModel, 1);
    EXPECT_EQ(edit.rebuilds, 2);
    EXPECT_EQ(view.modelTicks, (QList<QPair<bool, bool>>{{false, true}, {true, false}, {true, false}}));
}

TEST_F(BankOpsTest, MenuCommandsRunTheirOperations)
{
    // Looks up the handler by its menu name and returns its result. A name not in the table fails
    // the test.
    const auto run = [](const char *item) {
        for (const auto &[name, h] : MBANK_Ops::menuCommands())
            if (name == QLatin1String(item))
                return h();
        ADD_FAILURE() << item;
        return false;
    };
    fill(0, {"A", "B"});
    selectLib({0});
    EXPECT_TRUE(run("mnuLCut"));
    EXPECT_EQ(names(0), QStringList{"B"});
    EXPECT_EQ(ZZZZA::COPX[0].trimName(), "A");
    EXPECT_TRUE(run("mnuLPaste"));
    EXPECT_EQ(names(0), (QStringList{"B", "A"}));
    selectLib({1});
    EXPECT_TRUE(run("mnuLDel"));
    EXPECT_EQ(names(0), QStringList{"B"});
    EXPECT_EQ(ZZZZA::COPY_COUNT, 1);
    EXPECT_FALSE(run("OptionsMidiInMonitor"));
}

// ---- The library at quit --------------------------------------------------------------------

TEST_F(BankOpsTest, ChangedLibraryIsOfferedForSavingAtQuit)
{
    AppWiring::installViews();
    int saveSteps = 0;
    // A single counted quit save step shows whether the quit went on to saving. QuitApp returns
    // false when the quit goes through and true when the program stays.
    Migration_Module::setQuitSaveSteps({{QStringLiteral("settings"), [&] { return ++saveSteps, true; }, {}}});
    const QString q = QStringLiteral("question: Would you like to save changes to the library?");

    // Unchanged: not asked.
    fill(0, {"A"});
    dialogs.yesNo = {true};
    EXPECT_FALSE(Migration_Module::QuitApp());
    EXPECT_FALSE(dialogs.shown.contains(q));
    // Clears QUITED so the next QuitApp runs its checks again.
    Migration_Module::QUITED = false;

    // Changed: Cancel stays with nothing saved; a cancelled dialog too.
    selectLib({0});
    MBANK_Ops::mnuLDelAction();
    fill(0, {"B"});
    // fill clears the changed flag, so it is set again here to stand for unsaved edits.
    Lib::setChanged(true);
    saveSteps = 0;
    // Cancel (0), and OK (1) with no save path, both keep the program running with no save step
    // run.
    for (int answer : {0, 1}) {
        dialogs.yesNo = {true};
        dialogs.questions = {answer};
        EXPECT_TRUE(Migration_Module::QuitApp());
        EXPECT_FALSE(Migration_Module::QUITED);
        EXPECT_EQ(saveSteps, 0);
    }
    EXPECT_EQ(dialogs.shown.count(q), 2);

    // OK writes the library file, then quits.
    const QString file = prefsDir() + QStringLiteral("lib.kdl");
    dialogs.yesNo = {true};
    dialogs.questions = {1};
    dialogs.savePaths = {file};
    // OK with a path writes the library, clears the flag, then runs the save step once.
    EXPECT_FALSE(Migration_Module::QuitApp());
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_FALSE(Lib::changed());
    EXPECT_EQ(saveSteps, 1);
}

TEST_F(BankOpsTest, LibraryChangedFlagFollowsSavesAndLoads)
{
    const QString file = prefsDir() + QStringLiteral("lib.kdl");
    fill(0, {"A", "B"});
    Lib::setChanged(true);
    // Saving clears the flag. Loading into a non-empty library sets it and loading into an empty
    // one does not. New Library answered No empties the library and clears the flag.
    ASSERT_TRUE(ZZZZA::Save_VostLib(file));
    EXPECT_FALSE(Lib::changed());
    // Loaded into a non-empty library: changed; into an empty one: not.
    ASSERT_TRUE(ZZZZA::Load_VostLib_File(file));
    EXPECT_TRUE(Lib::changed());
    Lib::resetLibrary();
    ASSERT_TRUE(ZZZZA::Load_VostLib_File(file));
    EXPECT_FALSE(Lib::changed());
    EXPECT_EQ(Lib::LIB_SIZE(0), 2);
    // New Library (No) empties it and leaves nothing unsaved.
    Lib::setChanged(true);
    dialogs.questions = {2};
    Lib::Libra_NewLibrary();
    EXPECT_FALSE(Lib::changed());
}
} // namespace
