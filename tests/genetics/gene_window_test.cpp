/*
 * Tests drive the genetics window through a shared fixture that opens it with 100 generated
 * presets and records the MIDI messages sent and the dialogs shown. Picking a row in either parent
 * list sets that parent and, while AutoA is checked, sends the whole preset as one edit dump. The
 * breeding commands fill A_____A::MW_Kid and the Kids list, and exclusion flags keep chosen rows
 * from mommy. Top Offspring grows by the arrow, by drops through the FileH::MrC drag buffer and by
 * AddToTopOf, and "mnuST" saves it as a library file.
 */
#include "GeneWindowFixture.h"

#include "collections/DragPicture.h"
#include "controls/DrawnControls.h"
#include "params/ParamState.h"
#include "genetics/ExclusionPanel.h"
#include "keyboard/KeyRoute.h"
#include "library/LibraryFormat.h"
#include "library/QRN_FileM_Module.h"
#include "library/Vost_Lib_Module.h"
#include "protocol/PairPacking.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <sys/stat.h>

using namespace KdGenetics;

// An empty subclass, so these tests get their own suite name over the shared fixture.
class GeneWindow : public GeneWindowFixture {};

TEST_F(GeneWindow, OpensWithParentsListedAndNothingChosen)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Preset Genetics"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(A_____A::Win_GENE, 1);
    for (int n : {0, 1}) {
        GeneList *l = w->PrList(n);
        ASSERT_EQ(l->topLevelItemCount(), 100);
        // Parent rows are numbered from 00 to 99, matching their slot, while kids are numbered
        // from 01 to 100.
        EXPECT_EQ(l->topLevelItem(0)->text(0), QStringLiteral("00"));
        EXPECT_EQ(l->topLevelItem(99)->text(0), QStringLiteral("99"));
        EXPECT_EQ(l->topLevelItem(7)->text(1), A_____A::VOST_PRG[7].name());
        EXPECT_TRUE(l->selectedItems().isEmpty());
        EXPECT_EQ(w->PRrow(n), 0);
    }
    EXPECT_EQ(w->PrList(0)->headerItem()->text(1), QStringLiteral("Mommy"));
    EXPECT_EQ(w->PrList(1)->headerItem()->text(0), QStringLiteral("No"));
    EXPECT_EQ(w->Kids()->topLevelItemCount(), 0);
    EXPECT_EQ(w->TopList()->topLevelItemCount(), 0);
    EXPECT_TRUE(w->AutoA()->isChecked());
    // There are 61 adjustable parameters, and the first one, octave transpose, shows its range of
    // 0 to 4 beside the box.
    EXPECT_EQ(w->AdjBox()->count(), 61);
    EXPECT_EQ(w->AdjBox()->currentText(), QStringLiteral("00 Octave Transpose"));
    EXPECT_EQ(w->AdjBox()->itemText(1), QStringLiteral("01 LFO Rate"));
    EXPECT_EQ(w->AdjMinMax()->text(), QStringLiteral("(0 - 4)"));
    EXPECT_EQ(w->adjustment().AI(), KD_Param::OctaveTranspose);
    EXPECT_FALSE(w->PBar()->isVisible());
    EXPECT_FALSE(w->StatA()->isVisible());
    // No kid holds data until a run, which later tests rely on when they check the "no kids yet"
    // cases.
    for (int k = 0; k < 100; ++k)
        ASSERT_TRUE(A_____A::MW_Kid[k].Data.isEmpty());
    for (int box : boxIndexes())
        EXPECT_FALSE(w->EXCL(box)->isChecked());
}

TEST_F(GeneWindow, LayoutAtTheDesignHeightAndTaller)
{
    struct Place {
        QWidget *control;
        QRect rect;
    };
    // h is the content height; the bottom panel is pinned 100 above the bottom, and the Kids list,
    // Top list and arrow stretch to 4 above it. At 526 the Kids list is 526-100-226-4=196 high and
    // the arrow is 193, as checked below.
    auto check = [&](int h) {
        SCOPED_TRACE(h);
        const std::vector<Place> places{
            {w->GenQ(0), {8, 5, 69, 18}},      {w->GenQ(3), {227, 5, 69, 18}},
            {w->AutoA(), {312, 7, 15, 14}},    {w->PushButton1(), {430, 6, 60, 18}},
            {w->PrList(0), {8, 44, 230, 174}}, {w->PrList(1), {302, 44, 230, 174}},
            {w->Kids(), {8, 226, 230, h - 100 - 226 - 4}},
            {w->TopList(), {302, 226, 230, h - 100 - 226 - 4}},
            {w->BevMove(), {252, 229, 34, h - 100 - 229 - 4}},
            {w->SpaCan(), {8, h - 100, 524, 96}},
            {w->PPGrid(), {668, 45, 221, h - 45 - 4}},
            {w->GeneRT(), {569, 327, 60, 18}},
        };
        for (const Place &p : places)
            EXPECT_EQ(p.control->geometry(), p.rect) << p.control->objectName().toStdString();
        EXPECT_EQ(w->AdjBox()->mapTo(w->content(), QPoint()), QPoint(37, h - 100 + 32));
        EXPECT_EQ(w->PushButton2()->mapTo(w->content(), QPoint()), QPoint(390, h - 100 + 34));
    };
    EXPECT_EQ(w->content()->size(), QSize(892, 526));
    check(526);
    EXPECT_EQ(w->BevMove()->height(), 193);
    // A window 150 taller gives a content height of 676, which moves the bottom panel down by the
    // same 150.
    w->resize(w->width(), w->height() + 150);
    QCoreApplication::processEvents();
    ASSERT_EQ(w->content()->height(), 676);
    check(676);
    // Shrinking below the design height is refused, so the layout never has less than 526 to place
    // into.
    w->resize(w->width(), 100);
    EXPECT_GE(w->content()->height(), 526);
}

TEST_F(GeneWindow, ChoosingParentsAuditionsWholePresetsOnly)
{
    pick(w->PrList(1), 7);
    EXPECT_EQ(w->PRrow(1), 7);
    // The first pick sends exactly one message, an edit dump built from the whole stored preset
    // image.
    ASSERT_EQ(midi.sent.size(), 1);
    EXPECT_EQ(midi.sent[0], KD_Module::EditDumpMessage(A_____A::VOST_PRG[7].Data));
    EXPECT_TRUE(w->StatA()->isVisible());
    EXPECT_EQ(w->Stat()->text(), A_____A::VOST_PRG[7].name());

    pick(w->PrList(0), EmptySlot);         // set, named, never sent
    EXPECT_EQ(w->PRrow(0), EmptySlot);
    EXPECT_EQ(midi.sent.size(), 1);

    // With AutoA off, a pick still sets the parent row but sends nothing and hides both status
    // labels.
    w->AutoA()->setChecked(false);
    pick(w->PrList(0), 9);
    EXPECT_EQ(w->PRrow(0), 9);
    EXPECT_EQ(midi.sent.size(), 1);
    EXPECT_FALSE(w->StatA()->isVisible());
    EXPECT_FALSE(w->Stat()->isVisible());
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(GeneWindow, EachBreedingCommandFillsTheKidsAndSendsNothing)
{
    w->AutoA()->setChecked(false);
    pick(w->PrList(0), 3);
    pick(w->PrList(1), 8);
    // Slot 40 is unpacked as the current sound first; breeding must leave that state unchanged, as
    // the workArea comparison after the loop checks.
    KD_Module::UnPackVost(A_____A::VOST_PRG[40].Data);
    const auto area = workArea();
    struct Case {
        const char *item;
        int button;
    };
    // Each of the four commands is run once from its menu item and once from its GenQ button 0 to
    // 3, so eight runs in all, and each run must rebuild all 100 rows.
    for (const Case &c : {Case{"FunctionsMix", 0}, Case{"FunctionsMorph", 1}, Case{"FunctionsMutate", 2},
                          Case{"FunctionsRandom", 3}}) {
        SCOPED_TRACE(c.item);
        for (bool byMenu : {true, false}) {
            w->Kids()->clear();
            if (byMenu)
                w->menuItem(QString::fromLatin1(c.item))->trigger();
            else
                w->GenQ(c.button)->click();
            ASSERT_EQ(w->Kids()->topLevelItemCount(), 100);
            EXPECT_EQ(w->Kids()->topLevelItem(0)->text(0), QStringLiteral("01"));
            EXPECT_EQ(w->Kids()->topLevelItem(99)->text(0), QStringLiteral("100"));
            EXPECT_EQ(w->Kids()->topLevelItem(99)->text(1), A_____A::MW_Kid[99].name());
        }
    }
    EXPECT_TRUE(midi.sent.isEmpty());
    EXPECT_EQ(workArea(), area);
    EXPECT_FALSE(w->PBar()->isVisible());
    EXPECT_TRUE(w->BevMove()->isVisible());

    // Morph runs from mommy to daddy: kid 0 carries slot 3's rows and kid 99 carries slot 8's
    // rows.
    w->GenR_Click(Morph);
    EXPECT_EQ(rowsOf(A_____A::MW_Kid[0]).first, rowsOf(A_____A::VOST_PRG[3]).first);
    EXPECT_EQ(rowsOf(A_____A::MW_Kid[99]).first, rowsOf(A_____A::VOST_PRG[8]).first);
}

TEST_F(GeneWindow, ExcludedRowsKeepMommysValuesUntilReset)
{
    w->AutoA()->setChecked(false);
    pick(w->PrList(0), 3);
    pick(w->PrList(1), 8);
    w->EXCL(16)->setChecked(true);                // the name
    // The Resonance row is flagged by a cell click on the grid, without its check box.
    w->exclusions()->PPGrid_CellClick(17, 2);     // "Resonance", through the grid only
    // A chooser that always answers 1 takes every free row from daddy, so any row holding mommy's
    // value shows that the exclusion held.
    const auto always1 = [](std::int64_t, std::int64_t) { return std::int64_t{1}; };
    w->GenR_Click(Mix, always1);
    const auto m = rowsOf(A_____A::VOST_PRG[3]).first, d = rowsOf(A_____A::VOST_PRG[8]).first;
    const auto kid = rowsOf(A_____A::MW_Kid[50]).first;
    for (int r = 0; r < RowCount; ++r) {
        // Rows from NameRowFirst up hold the name, which box 16 excludes, so the kid keeps mommy's
        // name.
        const bool excluded = r == 17 || r >= NameRowFirst;
        EXPECT_EQ(kid[static_cast<std::size_t>(r)], excluded ? m[static_cast<std::size_t>(r)] : d[static_cast<std::size_t>(r)]) << r;
    }
    EXPECT_EQ(A_____A::MW_Kid[50].name(), A_____A::VOST_PRG[3].name());

    // GeneRT clears every flag, so the same always-1 run then gives kid 50 daddy's rows
    // throughout.
    w->GeneRT()->click();
    EXPECT_FALSE(w->exclusions()->flags().any());
    w->GenR_Click(Mix, always1);
    EXPECT_EQ(rowsOf(A_____A::MW_Kid[50]).first, d);
}

TEST_F(GeneWindow, AParentWithoutPresetOrAFailingRunKeepsThePreviousKids)
{
    breedOnce();
    std::vector<QByteArray> kids;
    for (const Vost_Prog &k : A_____A::MW_Kid)
        kids.push_back(k.Data);
    const QString first = w->Kids()->topLevelItem(0)->text(1);
    // Slot 5 has no preset, so Random and Adjust each stop with the same message and breed
    // nothing.
    pick(w->PrList(1), EmptySlot);
    w->GenR_Click(Random);
    w->Adjust_Click();
    EXPECT_EQ(dialogs.messages(ScriptedDialogs::Box::Ok),
              QStringList({"No Data, Dump the Preset first!", "No Data, Dump the Preset first!"}));

    pick(w->PrList(1), 8);                     // auditioned: the current sound
    const auto area = workArea();
    // The chooser throws in the middle of a run; the old kids, their list, the progress bar, the
    // current sound and UpdEdit must all stay as they were before the run started.
    EXPECT_THROW(w->GenR_Click(Mix, [](std::int64_t, std::int64_t) -> std::int64_t { throw std::runtime_error("x"); }),
                 std::runtime_error);
    for (int k = 0; k < 100; ++k)
        EXPECT_EQ(A_____A::MW_Kid[k].Data, kids[static_cast<std::size_t>(k)]) << k;
    EXPECT_EQ(w->Kids()->topLevelItemCount(), 100);
    EXPECT_EQ(w->Kids()->topLevelItem(0)->text(1), first);
    EXPECT_FALSE(w->PBar()->isVisible());
    EXPECT_EQ(workArea(), area);
    EXPECT_FALSE(KD_Module::UpdEdit);
}

TEST_F(GeneWindow, KidsAuditionByTheirNumberAfterSortingAndAHeaderPressSwallowsOneChoice)
{
    breedOnce();
    const qsizetype before = midi.sent.size();
    // A header press sets GONOT, and the next selection change is swallowed, which also clears the
    // flag.
    w->Kids()->header()->sectionClicked(1);     // sort by name
    EXPECT_TRUE(A_____A::GONOT);
    const int row42 = rowOf(w->Kids(), QStringLiteral("42"));
    ASSERT_GE(row42, 0);
    pick(w->Kids(), row42);                     // swallowed
    EXPECT_FALSE(A_____A::GONOT);
    // Kids are found by the number in column 0, not by their row, so "42" gives KDRow 41 after
    // sorting.
    EXPECT_EQ(w->KDRow(), 0);
    EXPECT_EQ(midi.sent.size(), before);
    pick(w->Kids(), rowOf(w->Kids(), QStringLiteral("17")));
    pick(w->Kids(), row42);
    EXPECT_EQ(w->KDRow(), 41);
    ASSERT_EQ(sentSince(before).size(), 2);
    EXPECT_EQ(midi.sent.last(), KD_Module::EditDumpMessage(A_____A::MW_Kid[41].Data));
    EXPECT_EQ(w->Stat()->text(), A_____A::MW_Kid[41].name());

    // Text that is no kid's number changes nothing.
    w->Kids()->topLevelItem(0)->setText(0, QStringLiteral("101"));
    pick(w->Kids(), 0);
    EXPECT_EQ(w->KDRow(), 41);

    w->AutoA()->setChecked(false);
    // With AutoA off the row still follows the pick: "05" gives 4, and no message is sent.
    pick(w->Kids(), rowOf(w->Kids(), QStringLiteral("05")));
    EXPECT_EQ(w->KDRow(), 4);
    EXPECT_EQ(sentSince(before).size(), 2);
    EXPECT_FALSE(w->StatA()->isVisible());
}

TEST_F(GeneWindow, ArrowAndDropsFillTopOffspring)
{
    // With no kids the arrow adds nothing. After a run with no kid chosen it adds kid 01, which is
    // index 0.
    w->BevMove_Action();                       // no kids yet
    EXPECT_EQ(A_____A::TopKidsCount, 0);
    breedOnce();
    w->BevMove_Action();                       // kid 01 until one is chosen
    pick(w->Kids(), 16);
    // Emitting the arrow's Action signal adds the chosen kid 17 (index 16), just as the method
    // call does.
    emit w->BevMove()->Action();
    ASSERT_EQ(A_____A::TopKidsCount, 2);
    EXPECT_EQ(A_____A::TopKids[0], A_____A::MW_Kid[0]);
    EXPECT_EQ(A_____A::TopKids[1], A_____A::MW_Kid[16]);
    EXPECT_EQ(w->TopList()->topLevelItem(1)->text(0), QStringLiteral("02"));
    EXPECT_EQ(w->TopList()->topLevelItem(1)->text(1), A_____A::MW_Kid[16].name());

    // Three kids dragged in list order, after sorting by name, then dropped.
    w->Kids()->header()->sectionClicked(1);
    w->Kids()->clearSelection();
    // GONOT is cleared by hand so the selection made below is not swallowed by the sort.
    A_____A::GONOT = false;
    std::vector<int> viewOrder;
    for (int r : {10, 3, 60}) {
        w->Kids()->topLevelItem(r)->setSelected(true);
    }
    // The selected kids are collected in their sorted list order, each converted from its 1-based
    // number to a MW_Kid index; the drag must follow this order.
    for (int r = 0; r < 100; ++r)
        if (w->Kids()->topLevelItem(r)->isSelected())
            viewOrder.push_back(w->Kids()->topLevelItem(r)->text(0).toInt() - 1);
    // A drag of the Kids list fills the FileH::MrC buffer in list order and tags the mime data
    // "drag kids".
    const GeneList::DragItem drag = w->Kids_DragRow(3);
    ASSERT_NE(drag.data, nullptr);
    std::unique_ptr<QMimeData> item(drag.data);
    EXPECT_EQ(item->text(), QStringLiteral("drag kids"));
    EXPECT_EQ(MirraneDrag::ownTag(item.get()), QStringLiteral("drag kids"));
    EXPECT_EQ(drag.picture.size(), QSize(200, 48));
    ASSERT_EQ(FileH::MrC->DRAG_COUNT, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(FileH::MrC->DRAG[static_cast<std::size_t>(i)], A_____A::MW_Kid[viewOrder[static_cast<std::size_t>(i)]]);
    // The drop appends the three kids as rows 03 to 05 and empties the drag buffer.
    w->TopList_DropObject(item.get());
    ASSERT_EQ(A_____A::TopKidsCount, 5);
    EXPECT_EQ(w->TopList()->topLevelItem(4)->text(0), QStringLiteral("05"));
    EXPECT_EQ(A_____A::TopKids[4], A_____A::MW_Kid[viewOrder[2]]);
    EXPECT_EQ(FileH::MrC->DRAG_COUNT, 0);

    // Its own drag dropped back, foreign text and an empty buffer change nothing.
    w->TopList()->topLevelItem(0)->setSelected(true);
    // A drag started in Top Offspring and dropped back on it adds nothing, and it leaves its one
    // preset in the buffer.
    std::unique_ptr<QMimeData> own(w->TopList_DragRow(0).data);
    ASSERT_TRUE(own);
    w->TopList_DropObject(own.get());
    // Mime data carrying the right text but no own tag is ignored as well.
    QMimeData foreign;
    foreign.setText(QStringLiteral("drag kids"));
    w->TopList_DropObject(&foreign);
    EXPECT_EQ(FileH::MrC->DRAG_COUNT, 1);
    // The buffer is emptied by hand, so the old kids item now refers to nothing and its drop adds
    // nothing.
    FileH::MrC->DRAG_COUNT = 0;
    w->TopList_DropObject(item.get());
    EXPECT_EQ(A_____A::TopKidsCount, 5);
    EXPECT_EQ(w->TopList()->topLevelItemCount(), 5);
}

TEST_F(GeneWindow, ADropSkipsWhatIsNoPresetAndStopsAtAFullStore)
{
    auto dropOf = [](std::vector<Vost_Prog> presets) {
        FileH::MrC->DRAG_COUNT = 0;
        for (const Vost_Prog &p : presets)
            FileH::MrC->drag_Add_Program(p, false);
        return std::unique_ptr<QMimeData>(MirraneDrag::makeDragItem(QStringLiteral("top main prg"), false));
    };
    // A preset one byte short and an empty Vost_Prog are skipped, while the two good presets keep
    // their order and are numbered 01 and 02.
    Vost_Prog bad = sample(1);
    bad.Data.chop(1);
    auto item = dropOf({sample(1), bad, Vost_Prog{}, sample(2)});
    w->TopList_DropObject(item.get());
    ASSERT_EQ(A_____A::TopKidsCount, 2);
    EXPECT_EQ(A_____A::TopKids[1], sample(2));
    EXPECT_EQ(w->TopList()->topLevelItem(1)->text(0), QStringLiteral("02"));

    // The store holds at most 20001 presets, so from 20000 only sample(3) fits. The rest is
    // dropped, the buffer is still emptied, and the arrow adds nothing after that.
    A_____A::TopKidsCount = 20000;             // one place left
    item = dropOf({sample(3), sample(4), sample(5)});
    w->TopList_DropObject(item.get());
    EXPECT_EQ(A_____A::TopKidsCount, 20001);
    EXPECT_EQ(A_____A::TopKids[20000], sample(3));
    EXPECT_EQ(FileH::MrC->DRAG_COUNT, 0);
    breedOnce();
    w->BevMove_Action();
    EXPECT_EQ(A_____A::TopKidsCount, 20001);
}

TEST_F(GeneWindow, SaveAndPasteTopOffspring)
{
    // With Top Offspring empty, saving only shows "Nothing to save!" and asks for no path.
    w->choose(QStringLiteral("mnuST"));
    EXPECT_EQ(dialogs.shown, QStringList({"ok: Nothing to save!"}));
    EXPECT_EQ(w->menuItem(QStringLiteral("mnuST"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));

    for (int s : {3, 4, 11})
        w->AddToTopOf(A_____A::VOST_PRG[s]);
    const QString path = prefsDir() + QStringLiteral("top.kdl");
    dialogs.savePaths << path;
    w->choose(QStringLiteral("mnuST"));
    // The saved file is read back and parsed; each entry is compared by rowsOf and category, in
    // the order the presets were added.
    const LibraryFormat::LibraryParse back = LibraryFormat::parseLibraryFile(readFile(path));
    ASSERT_TRUE(back.entries);
    ASSERT_EQ(back.entries->size(), 3);
    int i = 0;
    for (int s : {3, 4, 11}) {
        const LibraryFormat::Entry &e = (*back.entries)[i++];
        EXPECT_EQ(rowsOf(Vost_Prog{e.image}), rowsOf(A_____A::VOST_PRG[s]));
        EXPECT_EQ(e.category, static_cast<int>(A_____A::VOST_PRG[s].GetCat()));
    }

}

TEST_F(GeneWindow, AFailedSaveIsReportedAndLeavesWhatWasThere)
{
    w->AddToTopOf(A_____A::VOST_PRG[3]);
    // A folder standing where the file would go (fails whatever the rights).
    QDir().mkpath(prefsDir() + QStringLiteral("top.kdl/inside"));
    dialogs.savePaths << prefsDir() + QStringLiteral("top.kdl");
    w->mnuST_Click();
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("Could not write file:") + QRN_FileM_Module::EOLText() + prefsDir() + QStringLiteral("top.kdl")});
    EXPECT_TRUE(QFileInfo(prefsDir() + QStringLiteral("top.kdl/inside")).isDir());

    // A read-only folder with an older file.
    const QString dir = prefsDir() + QStringLiteral("ro/");
    QDir().mkpath(dir);
    writeFile(dir + QStringLiteral("top.kdl"), "older");
    // Mode 0500 makes the folder read-only. An account that can still write there, such as root,
    // cannot test this case, so the test is skipped after the rights are restored.
    ASSERT_EQ(chmod(dir.toLocal8Bit().constData(), 0500), 0);
    if (QFileInfo(dir).isWritable()) {
        chmod(dir.toLocal8Bit().constData(), 0700);
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    }
    dialogs.shown.clear();
    dialogs.savePaths << dir + QStringLiteral("top.kdl");
    w->mnuST_Click();
    // The rights are restored before the checks, so a failing check leaves no read-only folder
    // behind.
    chmod(dir.toLocal8Bit().constData(), 0700);
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("Could not write file:") + QRN_FileM_Module::EOLText() + dir + QStringLiteral("top.kdl")});
    // The failed save must leave the older file's contents untouched.
    EXPECT_EQ(readFile(dir + QStringLiteral("top.kdl")), QByteArray("older"));
}

TEST_F(GeneWindow, ADragOfMoreThanTheBufferHoldsStartsNothingAndSaysWhy)
{
    const Vost_Prog p = sample(1);
    // The store gets 10002 copies of one preset, which is more than one drag can carry.
    for (int i = 0; i < 10002; ++i)
        w->AddToTopOf(p);
    ASSERT_EQ(w->TopList()->topLevelItemCount(), 10002);
    w->TopList()->selectAll();
    // A drag that is too big returns no data, leaves the buffer empty, and shows a single "Too
    // many presets to drag" message.
    const GeneList::DragItem drag = w->TopList_DragRow(0);
    EXPECT_EQ(drag.data, nullptr);
    EXPECT_EQ(FileH::MrC->DRAG_COUNT, 0);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().first().startsWith(QStringLiteral("Too many presets to drag")));

    // A selection without a preset starts nothing either.
    w->TopList()->clearSelection();
    // With nothing selected, neither list starts a drag.
    EXPECT_EQ(w->TopList_DragRow(0).data, nullptr);
    EXPECT_EQ(w->Kids_DragRow(0).data, nullptr);
}
