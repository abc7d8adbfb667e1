/*
 * Carries out the main window's bank and library commands: selection, moving and copying presets
 * between the 100-slot bank (A_____A::VOST_PRG) and the library categories, drag and drop,
 * renaming, the clipboard, context menus, and the menu handlers collected by menuCommands. Drags
 * run in two steps. dragFrom fills the MirraneClass DRAG buffer and, for library drags, remembers
 * the source rows and category. A drop handler then consumes the buffer and sets DRAG_COUNT back
 * to 0. Commands that store presets count what they pass over in a Skipped value and leave one
 * status line. Cur_MoveTo, RenTxTNo, the drag record and the rename category are shared between
 * calls, and reset restores all of them.
 */
#include "mainwindow/MBANK_Ops.h"

#include "collections/MirraneClass.h"
#include "core/CategoryMenu.h"
#include "core/Dialogs.h"
#include "core/GlobalState.h"
#include "library/LibraryFiles.h"
#include "library/QRN_FileM_Module.h"
#include "library/QRN_Initial_Module.h"
#include "library/Vost_Bank.h"
#include "library/Vost_Lib_Module.h"
#include "mainwindow/RenamePanel.h"
#include "midi/Midi_Module.h"
#include "panel/PanelViews.h"
#include "protocol/DefaultPreset.h"
#include "protocol/KD_Protocol.h"
#include "protocol/PairPacking.h"
#include "protocol/PresetState.h"

#include <algorithm>

namespace MBANK_Ops {
// The target category for the move command (SSCommand1 index 2). CatNu_MouseDown sets it when a
// category number is clicked.
std::int64_t Cur_MoveTo = 0;
// The category that EditCat_TextChanged writes captions to. CatN_DblClick sets it from the current
// category when the editor opens.
std::int64_t RenTxTNo = 0;

namespace {
// Bank slots run from 0 to 99. Every bank index is checked against this bound before VOST_PRG is
// touched.
constexpr int Slots = 100;
constexpr int Categories = Vost_Lib_Module::Categories;

// The rows of the library grid's last drag and the category they were taken from: a drop of
// that drag on a category label moves exactly those items.
QList<int> libraryDragRows;
// A value of -1 means no library drag is recorded. In that case CatN_DropObject ignores drops
// tagged as library drags.
int libraryDragCategory = -1;
// The category the last RenameL opened the rename window in.
std::int64_t renameCategory_ = -1;

MainWindowView &view() { return MainWindowView::current(); }
bool isSlot(std::int64_t s) { return s >= 0 && s < Slots; }
bool isCategory(std::int64_t c) { return c >= 0 && c < Categories; }
int currentCategory() { return static_cast<int>(A_____A::Cur_Cat); }
// A library row is valid only against the size of the current category, so a row from another
// category must be checked separately.
bool isItem(int row) { return row >= 0 && row < Vost_Lib_Module::LIB_SIZE(currentCategory()); }
bool whole(const Vost_Prog &p) { return KD_Pack::isWholeImage(p.Data); }
// Pads to at least two digits: 7 gives "07", 42 gives "42", and 100 stays "100".
QString twoDigits(std::int64_t n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Presets a command passed over: without a whole image, or finding their category full.
struct Skipped {
    // Counts presets whose image is not whole; empty presets land here too.
    int damaged = 0;
    // Counts presets the library refused to store.
    int full = 0;
    // Appends a copy to the category, counting what it could not store; true when stored.
    bool add(const Vost_Prog &p, int category)
    {
        // Wholeness is tested first, so a damaged preset counts as damaged even when the category
        // is also full.
        if (!whole(p)) {
            ++damaged;
            return false;
        }
        // When AddPresetToLibLg returns false, the preset is counted as lost to a full category.
        if (!Vost_Lib_Module::AddPresetToLibLg(p, category)) {
            ++full;
            return false;
        }
        return true;
    }
    // One status line naming what was passed over, worded as the paste report with the
    // command's own verb; a bank command adds that the slot kept what it held.
    void report(const QString &verb, bool bank = false) const
    {
        // For example, damaged 1, full 3 and the verb "Not added" give " Not added: 1 empty or
        // damaged preset, 3 presets past a full category". The leading space comes from the first
        // character added.
        QStringList parts;
        if (damaged > 0)
            parts << QStringLiteral("%1 empty or damaged preset%2").arg(damaged).arg(damaged == 1 ? QString() : QStringLiteral("s"));
        if (full > 0)
            parts << QStringLiteral("%1 preset%2 past a full category").arg(full).arg(full == 1 ? QString() : QStringLiteral("s"));
        // When nothing was passed over, the status line is left untouched rather than cleared.
        if (parts.isEmpty())
            return;
        view().setStatus(QLatin1Char(' ') + verb + QStringLiteral(": ") + parts.join(QStringLiteral(", "))
                         + (bank ? QStringLiteral(", slot left as it was") : QString()));
    }
};

// The three-button question; 0 Cancel, 1 OK, 2 No (anything else counts as Cancel).
int ask(const QString &text)
{
    // The answer is read from A_____A::OKselect after MOKBox returns. Any value other than 1 or 2,
    // such as 3 or -1, becomes 0.
    ZZZZA::MOKBox(text);
    const std::int64_t a = A_____A::OKselect;
    return a == 1 || a == 2 ? int(a) : 0;
}

// Builds a new record that carries only the image, so every other field of Vost_Prog keeps its
// default value.
Vost_Prog recordOf(const QByteArray &image)
{
    Vost_Prog p;
    p.Data = image;
    return p;
}

// The library category a bank preset is sorted into: its own, or for a number the library
// has no category for, the current one.
int sortCategory(const Vost_Prog &p, bool sort)
{
    // With sort set and GetCat returning 5, the preset goes to category 5. A number outside
    // 0..Categories-1, or sort being false, falls back to the current category.
    const int c = sort ? static_cast<int>(p.GetCat()) : currentCategory();
    return isCategory(c) ? c : currentCategory();
}

// Moves the items at rows (ascending) of category from to category to: copies are appended
// first, then exactly the items whose copies were stored are deleted, last row first. An
// expected image (from a drag buffer) must still match the item, or the item stays.
void moveItems(int from, const QList<int> &rows, int to, const std::vector<const Vost_Prog *> &expected = {})
{
    // Works in two passes so that a source item is removed only after its copy is known to be
    // stored. A full target therefore never loses an item.
    Skipped skipped;
    QList<int> stored;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const int r = rows[i];
        // Rows that no longer exist in the source category are skipped without being counted.
        if (r < 0 || r >= Vost_Lib_Module::LIB_SIZE(from))
            continue;
        const Vost_Prog item = Vost_Lib_Module::LIB_VOST(from, r);
        // Expected images are matched by position in rows, not by row number. Rows beyond the end
        // of expected are moved without any check.
        if (i < qsizetype(expected.size()) && expected[size_t(i)]->Data != item.Data)
            continue;
        if (skipped.add(item, to))
            stored << r;
    }
    // Deleting in reverse keeps the lower row numbers valid. With stored rows 2 and 5, row 5 goes
    // first, then row 2.
    for (qsizetype i = stored.size() - 1; i >= 0; --i)
        Vost_Lib_Module::Libra_DeleteItems(stored[i], from);
    // Both category counts are refreshed, because one gained items and the other lost them. The
    // grid then redraws whichever category is current.
    view().setCategoryCount(to, Vost_Lib_Module::countText(to));
    view().setCategoryCount(from, Vost_Lib_Module::countText(from));
    Vost_Lib_Module::Libra_DisplayCat(currentCategory());
    skipped.report(QStringLiteral("Not moved"));
}

void transmitPanelOf(const Vost_Prog &p)
{
    // Presets with an empty image are never transmitted.
    if (!p.Data.isEmpty())
        KD_Module::Transmit_Panel(p.Data);
}

// Tells the user that Initialize or New Bank has no whole default preset to fill slots with
// (there is none before the edition is chosen); the command then changes nothing.
void defaultPresetMissing() { QRN_Initial_Module::MxBOX(QStringLiteral("Default preset not available.")); }

// DRAG_COUNT is reset first. Each valid selected row is then offered to drag_Add_Program, and the
// loop stops at the first refusal while keeping what was already added. taken holds exactly the
// rows that went into DRAG, in the same order, and CatN_DropObject relies on that order when it
// matches images by position.
DragStart dragFrom(Grid grid, const QString &tag)
{
    MirraneClass *m = FileH::MrC.get();
    if (!m)
        return {};
    const QList<int> rows = view().selectedRows(grid);
    const int cat = currentCategory();
    m->DRAG_COUNT = 0;
    DragStart d;
    QList<int> taken;
    for (int r : rows) {
        const Vost_Prog *p = nullptr;
        if (grid == Grid::Bank && isSlot(r))
            p = &A_____A::VOST_PRG[r];
        else if (grid == Grid::Library && isItem(r))
            p = &Vost_Lib_Module::LIB_VOST(cat, r);
        if (!p)
            continue;
        if (!m->drag_Add_Program(*p, false)) {
            d.overflowed = true;
            break;
        }
        taken << r;
    }
    // When nothing entered the buffer, a default DragStart is returned and the earlier library
    // drag record is left as it was.
    if (m->DRAG_COUNT == 0)
        return {};
    if (grid == Grid::Library) {
        libraryDragRows = taken;
        libraryDragCategory = cat;
    }
    d.start = true;
    d.tag = tag;
    return d;
}
} // namespace

// ---- Bank grid ---------------------------------------------------------------------------------

void Change_BankSelection(std::int64_t row)
{
    // The bank select controllers 0 and 32 are sent with value 0 first. Then either a program
    // change goes out, with the dump request left to a timer, or the stored panel is transmitted
    // from loaded data. In the loaded-data branch Cur_PRG is not changed.
    if (!isSlot(row))
        return;
    Vost_Bank_Module::Cur_InBank = row;
    const std::int64_t cc = Midi_Module::ChannelStatus(0xB0);
    Midi_Module::Send_CC(true, cc, 0, 0);
    Midi_Module::Send_CC(true, cc, 32, 0);
    if (!view().useLoadedData()) {
        A_____A::Cur_PRG = row;
        Midi_Module::Send_CC(true, Midi_Module::ChannelStatus(0xC0), row, row);
        // The dump for the new program is requested when the timer fires, through TimerReq_Tick,
        // not at this point.
        view().startDumpRequestTimer();
    } else {
        transmitPanelOf(A_____A::VOST_PRG[row]);
    }
    // When Cur_PRG is out of range, slot 0 supplies the name, while the number shown still comes
    // from Cur_PRG. Cur_PRG 7 with name "Pad" and category "Strings" gives "P-07  Pad
    // Strings".
    const std::int64_t cur = isSlot(A_____A::Cur_PRG) ? A_____A::Cur_PRG : 0;
    const Vost_Prog &p = A_____A::VOST_PRG[cur];
    A_____A::CurrentPrgName = QStringLiteral("P-") + twoDigits(A_____A::Cur_PRG) + QStringLiteral("  ") + p.trimName()
                              + QStringLiteral("     ") + p.Category();
    if (A_____A::EDIT_KD_ON)
        EditWindowView::current().SetPatchName(A_____A::CurrentPrgName);
}

void PrgGrid_Row_Changed(int row) { Change_BankSelection(row); }

void PrgGrid_Send_Edit(int row)
{
    if (isSlot(row))
        transmitPanelOf(A_____A::VOST_PRG[row]);
}

void TimerReq_Tick() { KD_Module::Dump_Reqest(4, A_____A::Cur_PRG); }

// ---- Categories and library items ------------------------------------------------------------

void ChangeCategory(int i)
{
    // The category editor is hidden before switching, so it never stays over a different category.
    // The grid then scrolls back to its first row.
    if (!isCategory(i))
        return;
    view().hideCategoryEditor();
    Vost_Lib_Module::Libra_DisplayCat(i);
    view().scrollToRow(Grid::Library, 0);
}

bool CatN_MouseDown(int i)
{
    ChangeCategory(i);
    return true;
}

// Always returns false. It only records the move target and moves the move button to that category
// label's top.
bool CatNu_MouseDown(int i)
{
    if (!isCategory(i))
        return false;
    Cur_MoveTo = i;
    view().setMoveButtonTop(view().categoryLabelTop(i));
    return false;
}

void LibGrid_Change()
{
    // While GONOT is set, changes of the library grid selection are ignored.
    if (A_____A::GONOT)
        return;
    const int row = view().ListIndex(Grid::Library);
    if (row >= 0 && view().ListCount(Grid::Library) > 0)
        Change_LibSelection(row);
}

// The library item is transmitted to the instrument only when autoDump is on. Cur_InLib is updated
// either way.
void Change_LibSelection(int row)
{
    if (!isItem(row))
        return;
    Vost_Lib_Module::Cur_InLib = row;
    if (view().autoDump())
        transmitPanelOf(Vost_Lib_Module::LIB_VOST(currentCategory(), row));
}

void LibGrid_Send_Edit(int row)
{
    if (isItem(row))
        transmitPanelOf(Vost_Lib_Module::LIB_VOST(currentCategory(), row));
}

void mnuLDelAction()
{
    if (view().ListIndex(Grid::Library) < 0 || view().ListCount(Grid::Library) == 0)
        return;
    const QList<int> rows = view().selectedRows(Grid::Library);
    const int cat = currentCategory();
    // Last row first: every removal leaves the rows above it where they were.
    for (qsizetype i = rows.size() - 1; i >= 0; --i)
        Vost_Lib_Module::Libra_DeleteItems(rows[i], cat);
    Vost_Lib_Module::Libra_DisplayCat(cat);
}

// Returns false and clears nothing when the shown category is empty.
bool _EditClearCategory_Action()
{
    if (view().ListCount(Grid::Library) == 0)
        return false;
    Vost_Lib_Module::Libra_ClearCat(currentCategory());
    return true;
}

bool _LibrarianSelectAll_Action()
{
    view().selectAll(Grid::Library);
    return true;
}

// InitCat resets the labels, then captions 1 through 23 are reloaded from CatLabel. Caption 0 is
// not touched here.
bool _LibrarianDefaultCategoryNames_Action()
{
    QRN_Initial_Module::InitCat();
    for (int i = 1; i <= 23; ++i)
        view().setCategoryCaption(i, A_____A::CatLabel[i]);
    return true;
}

void CatN_DblClick(int i)
{
    if (!isCategory(i))
        return;
    // The editor opens over label i, but RenTxTNo takes the current category, so edits go to
    // A_____A::Cur_Cat.
    RenTxTNo = A_____A::Cur_Cat;
    view().showCategoryEditor(i, view().categoryCaption(i).trimmed());
}

void EditCat_TextChanged(const QString &text)
{
    // Every text change writes the label and caption immediately. There is no separate commit
    // step, and losing focus only hides the editor.
    if (!isCategory(RenTxTNo))
        return;
    A_____A::CatLabel[RenTxTNo] = text;
    view().setCategoryCaption(int(RenTxTNo), text);
}

void EditCat_LostFocus() { view().hideCategoryEditor(); }

// ---- Drag and drop ------------------------------------------------------------------------------

DragStart PrgGrid_DragRow(int row)
{
    (void)row;
    // The row argument is unused. Both grids drag their whole current selection.
    return dragFrom(Grid::Bank, bankTag());
}

DragStart LibGrid_DragRow(int row)
{
    (void)row;
    return dragFrom(Grid::Library, libraryTag());
}

void PrgGrid_DropObject(const QString &tag)
{
    MirraneClass *m = FileH::MrC.get();
    if (!m || m->DRAG_CANCEL(tag, bankTag()))
        return;
    // With no bank selection, the drop lands at slot 0.
    const int s = std::max(view().ListIndex(Grid::Bank), 0);
    if (!isSlot(s))
        return;
    // A single preset is written through Bank_PasteWrite without a question.
    if (m->DRAG_COUNT == 1) {
        Vost_Bank_Module::Bank_PasteWrite(m->DRAG[0], s);
        m->DRAG_COUNT = 0;
        return;
    }
    // The range is clipped at slot 99. Starting at slot 95 with 10 dragged presets gives e = 99,
    // so only the first five entries are used.
    const int e = std::min(s + m->DRAG_COUNT - 1, Slots - 1);
    const QString question = QStringLiteral("Replace Presets: ") + twoDigits(s) + QLatin1Char(' ')
                             + A_____A::VOST_PRG[s].trimName() + QStringLiteral("... to  ") + twoDigits(e)
                             + QLatin1Char(' ') + A_____A::VOST_PRG[e].trimName() + QLatin1Char('?');
    // Declining returns before the buffer is cleared, so DRAG_COUNT keeps its value.
    if (!Dialogs::current().askYesNo(question))
        return;
    Skipped skipped;
    for (int k = s; k <= e; ++k) {
        const Vost_Prog &entry = m->DRAG[size_t(k - s)];
        // A damaged entry leaves its slot as it was and is not transmitted.
        if (!whole(entry)) {
            ++skipped.damaged;
            continue;
        }
        A_____A::VOST_PRG[k] = recordOf(entry.Data);
        KD_Module::Transmit_Preset(A_____A::VOST_PRG[k], k);
    }
    Vost_Bank_Module::Bank_DisplayAll();
    m->DRAG_COUNT = 0;
    skipped.report(QStringLiteral("Not dropped"), true);
}

void LibGrid_DropObject(const QString &tag)
{
    MirraneClass *m = FileH::MrC.get();
    // A drop tagged as a library drag onto the library grid is ignored, so dragging within the
    // grid changes nothing.
    if (!m || m->DRAG_CANCEL(tag, libraryTag()) || tag == libraryTag())
        return;
    const int cat = currentCategory();
    Skipped skipped;
    for (int i = 0; i < m->DRAG_COUNT; ++i)
        skipped.add(m->DRAG[size_t(i)], cat);
    Vost_Lib_Module::Libra_DisplayCat(cat);
    m->DRAG_COUNT = 0;
    skipped.report(QStringLiteral("Not added"));
}

void CatN_DropObject(int index, const QString &tag)
{
    MirraneClass *m = FileH::MrC.get();
    if (!isCategory(index) || !m || m->DRAG_CANCEL(tag, QString()))
        return;
    // Library drags move items, which deletes them from their source category. Drags with any
    // other tag copy into the category.
    if (tag == libraryTag()) {
        // A library drag this controller did not start (none since the reset) moves nothing.
        if (!isCategory(libraryDragCategory))
            return;
        std::vector<const Vost_Prog *> expected;
        // Only as many items as both the buffer and the recorded rows hold are moved. Each row is
        // paired with the DRAG entry at the same position.
        const int n = std::min<int>(m->DRAG_COUNT, int(libraryDragRows.size()));
        for (int i = 0; i < n; ++i)
            expected.push_back(&m->DRAG[size_t(i)]);
        moveItems(libraryDragCategory, libraryDragRows.mid(0, n), index, expected);
    } else {
        Skipped skipped;
        for (int i = 0; i < m->DRAG_COUNT; ++i)
            skipped.add(m->DRAG[size_t(i)], index);
        // The grid is redrawn only when the target is the shown category. Otherwise only that
        // category's count label changes.
        if (index == currentCategory())
            Vost_Lib_Module::Libra_DisplayCat(index);
        else
            view().setCategoryCount(index, Vost_Lib_Module::countText(index));
        skipped.report(QStringLiteral("Not added"));
    }
    // The buffer is emptied after both branches, even when nothing was stored.
    m->DRAG_COUNT = 0;
}

// ---- Renaming ----------------------------------------------------------------------------------

void RenameB()
{
    const int s = view().ListIndex(Grid::Bank);
    if (!isSlot(s))
        return;
    // The tag "MBANKB" and the slot number travel to the rename window together with the current
    // name.
    RenameWindowView::current().ShowMe(QStringLiteral("MBANKB"), A_____A::VOST_PRG[s].trimName(), s);
}

void RenameL()
{
    if (view().ListCount(Grid::Library) == 0)
        return;
    const int s = view().ListIndex(Grid::Library);
    if (!isItem(s))
        return;
    // The category is captured when the window opens. renameCategory later reports it, even if the
    // user has switched categories in the meantime.
    renameCategory_ = A_____A::Cur_Cat;
    RenameWindowView::current().ShowMe(QStringLiteral("MBANKL"), Vost_Lib_Module::LIB_VOST(currentCategory(), s).trimName(), s);
}

std::int64_t renameCategory() { return renameCategory_; }

void PrgGrid_renameProg(int row)
{
    if (!isSlot(row))
        return;
    // Bank rows pass 0 and the preset's own category. Library rows, below, pass 1 and the current
    // category.
    RenamePanelSeam::call(view().nameText(Grid::Bank, row), 0, row, A_____A::VOST_PRG[row].GetCat());
}

void LibGrid_renameProg(int row)
{
    if (!isItem(row))
        return;
    RenamePanelSeam::call(view().nameText(Grid::Library, row), 1, row, A_____A::Cur_Cat);
}

void PrgGrid_ChangeCategory(int row)
{
    if (!isSlot(row))
        return;
    // A negative choice means the menu was dismissed, and nothing changes. Otherwise the full name
    // goes with the chosen category.
    const int choice = CategoryMenu::choose();
    if (choice < 0)
        return;
    RenamePanelSeam::call(A_____A::VOST_PRG[row].name(), 0, row, choice);
}

// ---- Moves --------------------------------------------------------------------------------------

void ArrowToLib_Action()
{
    if (view().ListIndex(Grid::Bank) < 0)
        return;
    // OK (1) sorts each preset into its own category, No (2) puts every preset into the current
    // category, and Cancel (0) stops.
    const int answer = ask(QStringLiteral("Sort bank presets into corresponding library categories?"));
    if (answer == 0)
        return;
    const bool sort = answer == 1;
    Skipped skipped;
    for (int k : view().selectedRows(Grid::Bank)) {
        if (!isSlot(k))
            continue;
        const Vost_Prog &p = A_____A::VOST_PRG[k];
        skipped.add(p, sortCategory(p, sort));
    }
    // Counts for all categories are redrawn only when sorting, since only then can several
    // categories change. The library grid is also made visible only in that case.
    if (sort)
        Vost_Lib_Module::Libra_DispNumsInCat();
    Vost_Lib_Module::Libra_DisplayCat(currentCategory());
    if (sort)
        view().setGridVisible(Grid::Library, true);
    skipped.report(QStringLiteral("Not added"));
}

void ArrowToBank_Action()
{
    const int first = view().ListIndex(Grid::Bank);
    if (first < 0 || view().ListIndex(Grid::Library) < 0 || view().ListCount(Grid::Library) == 0 || !isSlot(first))
        return;
    const QList<int> rows = view().selectedRows(Grid::Library);
    const int n = int(rows.size());
    // Selected library rows fill slots first, first+1 and so on, up to slot 99. With first 98 and
    // four rows, last is 99 and only two items are used.
    const int last = std::min(first + n - 1, Slots - 1);
    const QString question
        = n == 1 ? QStringLiteral("Send selected preset to Kestle Dorran and replace ") + A_____A::VOST_PRG[first].trimName()
                       + QStringLiteral(" ?")
                 : QStringLiteral("Send selected presets to Kestle Dorran and replace ") + A_____A::VOST_PRG[first].trimName()
                       + QStringLiteral("...") + A_____A::VOST_PRG[last].trimName() + QStringLiteral(" ?");
    const int answer = ask(question);
    if (answer == 0)
        return;
    const int cat = currentCategory();
    Skipped skipped;
    int slot = first;
    for (int j : rows) {
        if (slot >= Slots)
            break;
        if (j < 0 || j >= Vost_Lib_Module::LIB_SIZE(cat))
            continue;
        // A damaged item still uses up its slot, which keeps its old preset. Rows that no longer
        // exist do not use a slot.
        const Vost_Prog scratch = recordOf(Vost_Lib_Module::LIB_VOST(cat, j).Data);
        if (!whole(scratch))
            ++skipped.damaged;
        else if (answer == 1)
            Vost_Bank_Module::Send_Write_Program(scratch, 0, slot);
        else
            A_____A::VOST_PRG[slot] = scratch;
        ++slot;
    }
    Vost_Bank_Module::Bank_DisplayAll();
    skipped.report(answer == 1 ? QStringLiteral("Not sent") : QStringLiteral("Not stored"), true);
}

void SSCommand1_Action(int index)
{
    // Every index, including the move, needs a bank selection before anything happens.
    if (view().ListIndex(Grid::Bank) < 0)
        return;
    switch (index) {
    case 0: ArrowToLib_Action(); break;
    case 1: ArrowToBank_Action(); break;
    case 2: {
        const int cat = currentCategory();
        // Moving to the shown category, or to an invalid target, does nothing.
        if (cat == Cur_MoveTo || !isCategory(Cur_MoveTo))
            return;
        if (view().ListIndex(Grid::Library) < 0 || view().ListCount(Grid::Library) == 0)
            return;
        moveItems(cat, view().selectedRows(Grid::Library), int(Cur_MoveTo));
        break;
    }
    default: break;
    }
}

bool _mnuLFUB_Action()
{
    const int answer = ask(QStringLiteral("Sort bank presets into corresponding library categories?"));
    if (answer == 0)
        return false;
    const bool sort = answer == 1;
    // The library grid is hidden while all 100 slots are added, then shown again. Empty slots are
    // counted with the damaged ones.
    view().setGridVisible(Grid::Library, false);
    Skipped skipped;
    for (int i = 0; i < Slots; ++i) {
        const Vost_Prog &p = A_____A::VOST_PRG[i];
        skipped.add(p, sortCategory(p, sort));
    }
    if (sort)
        Vost_Lib_Module::Libra_DispNumsInCat();
    Vost_Lib_Module::Libra_DisplayCat(currentCategory());
    view().setGridVisible(Grid::Library, true);
    skipped.report(QStringLiteral("Not added"));
    return true;
}

// ---- Clipboard, context menus, Initialize, New Bank -------------------------------------------

void CopyFromBank()
{
    // The clipboard is restarted, then filled with the selected slots in order. Both Paste items
    // are then enabled.
    ZZZZA::COPY_COUNT = 0;
    for (int k : view().selectedRows(Grid::Bank))
        if (isSlot(k))
            ZZZZA::COPY_PRESET(A_____A::VOST_PRG[k]);
    view().setBankPasteEnabled(true);
    view().setLibraryPasteEnabled(true);
}

void mnuLCopyAction()
{
    if (view().ListIndex(Grid::Library) < 0 || view().ListCount(Grid::Library) == 0)
        return;
    ZZZZA::COPY_COUNT = 0;
    const int cat = currentCategory();
    for (int j : view().selectedRows(Grid::Library))
        if (isItem(j))
            ZZZZA::COPY_PRESET(Vost_Lib_Module::LIB_VOST(cat, j));
    view().setBankPasteEnabled(true);
    view().setLibraryPasteEnabled(true);
}

void PasteToBank()
{
    const int first = view().ListIndex(Grid::Bank);
    // Pasting starts at the first selected slot and does nothing when the clipboard is empty.
    if (!isSlot(first) || ZZZZA::COPY_COUNT <= 0)
        return;
    ZZZZA::PASTE_PRESET_kd(first);
}

bool _mnuIni_Action()
{
    // The default image is checked before the slot. The target is Cur_InBank, which
    // Change_BankSelection sets, not the grid's current index.
    const Vost_Prog p = recordOf(Vost_Functions_Module::Initial_PNL());
    if (!whole(p)) {
        defaultPresetMissing();
        return true;
    }
    const std::int64_t slot = Vost_Bank_Module::Cur_InBank;
    if (!isSlot(slot))
        return true;
    A_____A::VOST_PRG[slot] = p;
    KD_Module::Transmit_Preset(A_____A::VOST_PRG[slot], slot);
    return true;
}

bool _BankNewBank_Action()
{
    const Vost_Prog p = recordOf(Vost_Functions_Module::Initial_PNL());
    if (!whole(p)) {
        defaultPresetMissing();
        return false;
    }
    // OKselect 1 saves first and stops if the save fails. 2 discards the changes, and any other
    // answer cancels.
    QRN_Initial_Module::MqBOX(QStringLiteral("Would you like to save changes to the Kestle Dorran Bank?"));
    switch (A_____A::OKselect) {
    case 1:
        // The bank is reset only once it is safely written.
        if (!QRN_FileM_Module::Save_File_As(QRN_FileM_Module::FileDialogKind::BankSave, QString()))
            return false;
        break;
    case 2: break;
    default: return false;
    }
    // Every slot gets the same default preset. The slots are only redrawn here, not transmitted.
    for (int i = 0; i < Slots; ++i)
        A_____A::VOST_PRG[i] = p;
    Vost_Bank_Module::Bank_DisplayAll();
    return true;
}

void PrgGrid_Popmenu()
{
    // The popup opens only when the current row is a real slot or item.
    if (isSlot(view().ListIndex(Grid::Bank)))
        BankMenu_pop();
}

void LibGrid_Popmenu()
{
    if (isItem(view().ListIndex(Grid::Library)))
        LibMenu_pop();
}

void BankMenu_pop()
{
    switch (Dialogs::current().popupChoice({QStringLiteral("Copy"), QStringLiteral("Paste"), QStringLiteral("Rename"),
                                            QStringLiteral("Initialize")})) {
    case 0: CopyFromBank(); break;
    case 1: PasteToBank(); break;
    case 2: RenameB(); break;
    case 3: _mnuIni_Action(); break;
    default: break;
    }
}

void LibMenu_pop()
{
    // Index 5 is the separator and falls to the default case. Cut copies first, so the deleted
    // items stay on the clipboard.
    switch (Dialogs::current().popupChoice({QStringLiteral("Copy"), QStringLiteral("Paste"), QStringLiteral("Cut"),
                                            QStringLiteral("Delete"), QStringLiteral("Rename"), QStringLiteral("-"),
                                            QStringLiteral("Select All")})) {
    case 0: mnuLCopyAction(); break;
    case 1: ZZZZA::PASTE_PRESET_lib(currentCategory()); break;
    case 2:
        mnuLCopyAction();
        mnuLDelAction();
        break;
    case 3: mnuLDelAction(); break;
    case 4: RenameL(); break;
    case 6: _LibrarianSelectAll_Action(); break;
    default: break;
    }
}

// ---- Menu commands ------------------------------------------------------------------------------

namespace {
bool chooseModel(std::int64_t model)
{
    // Model 1 is Velaris and model 2 is Corva. The ticks follow the model, and an open editor
    // panel is rebuilt for it.
    A_____A::KDModel = model;
    view().setModelTicks(model == 1, model == 2);
    if (A_____A::EDIT_KD_ON)
        EditWindowView::current().rebuildPanel();
    return true;
}
} // namespace

bool _VostKDModelVelaris_Action() { return chooseModel(1); }
bool _VostKDModelCorva_Action() { return chooseModel(2); }

const std::vector<std::pair<QString, std::function<bool()>>> &menuCommands()
{
    // Built once, on the first call. OptionsMidiInMonitor is registered with a handler that does
    // nothing and returns false.
    static const std::vector<std::pair<QString, std::function<bool()>>> commands = {
        {QStringLiteral("mnuCopy"), [] { CopyFromBank(); return true; }},
        {QStringLiteral("mnuPaste"), [] { PasteToBank(); return true; }},
        {QStringLiteral("mnuRen"), [] { RenameB(); return true; }},
        {QStringLiteral("mnuIni"), [] { return _mnuIni_Action(); }},
        {QStringLiteral("BankNewBank"), [] { return _BankNewBank_Action(); }},
        {QStringLiteral("mnuLFUB"), [] { return _mnuLFUB_Action(); }},
        {QStringLiteral("mnuLCopy"), [] { mnuLCopyAction(); return true; }},
        {QStringLiteral("mnuLPaste"), [] { ZZZZA::PASTE_PRESET_lib(currentCategory()); return true; }},
        {QStringLiteral("mnuLCut"), [] { mnuLCopyAction(); mnuLDelAction(); return true; }},
        {QStringLiteral("mnuLDel"), [] { mnuLDelAction(); return true; }},
        {QStringLiteral("LibrarianSelectAll"), [] { return _LibrarianSelectAll_Action(); }},
        {QStringLiteral("mnuLRen"), [] { RenameL(); return true; }},
        {QStringLiteral("mnuRenCat"), [] { CatN_DblClick(currentCategory()); return true; }},
        {QStringLiteral("EditClearCategory"), [] { return _EditClearCategory_Action(); }},
        {QStringLiteral("LibrarianDefaultCategoryNames"), [] { return _LibrarianDefaultCategoryNames_Action(); }},
        {QStringLiteral("VostKDModelVelaris"), [] { return _VostKDModelVelaris_Action(); }},
        {QStringLiteral("VostKDModelCorva"), [] { return _VostKDModelCorva_Action(); }},
        {QStringLiteral("OptionsMidiInMonitor"), [] { return false; }},
    };
    return commands;
}

void reset()
{
    Cur_MoveTo = 0;
    RenTxTNo = 0;
    libraryDragRows.clear();
    // With -1 here, CatN_DropObject ignores library drops until dragFrom records a new library
    // drag.
    libraryDragCategory = -1;
    renameCategory_ = -1;
}
} // namespace MBANK_Ops
