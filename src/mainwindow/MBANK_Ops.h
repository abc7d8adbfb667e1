#pragma once
// The main window's bank and library operations: choosing and auditioning slots and items,
// categories, drags and drops, renames, moves between bank, library and synthesizer, the
// preset clipboard, the context menus, Initialize, New Bank and the menu commands. The
// window's handlers forward here; everything the operations read of the window (the grids'
// selection, the check boxes, captions) and show in it goes through MainWindowView. Model
// code: Qt Core only.

#include "params/WindowViews.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace MBANK_Ops {
using Grid = MainWindowView::Grid;

// Drag tags of the two grids.
inline QString bankTag() { return QStringLiteral("top main prg"); }
inline QString libraryTag() { return QStringLiteral("top main lib"); }

// The category the move button targets (0..31), and the category the in-place editor
// renames.
extern std::int64_t Cur_MoveTo;
extern std::int64_t RenTxTNo;

// ---- Bank grid: slot choice and audition -------------------------------------------------
// Chooses slot row (0..99; anything else does nothing): bank select, then with "Use loaded
// data" off a program change and the dump-request timer, with it on the stored preset;
// then the name line. Reads useLoadedData().
void Change_BankSelection(std::int64_t row);
// Row_Changed of the bank grid (a click on a name): Change_BankSelection for an existing row.
void PrgGrid_Row_Changed(int row);
// Send icon of the bank grid: the slot's stored preset as the edit buffer, when whole.
void PrgGrid_Send_Edit(int row);
// TimerReq's tick: the dump request of slot Cur_PRG.
void TimerReq_Tick();
// Answers 0.
inline std::int64_t findoutbank() { return 0; }

// ---- Categories and library items ----------------------------------------------------------
// Makes category i (0..31) current: hides the category editor, lists the category, scrolls
// the library grid to its top.
void ChangeCategory(int i);
// A press on category label i: ChangeCategory(i); true (the press is claimed).
bool CatN_MouseDown(int i);
// A press on count label i, or the window surface's hit on row i: the move target becomes
// i and the move button stands on that row. False (the press goes on).
bool CatNu_MouseDown(int i);
// The library grid's selection changed: Change_LibSelection(ListIndex) unless GONOT.
void LibGrid_Change();
// Records the selected item; with " Auto Dump" ticked sends a whole item as the edit buffer.
void Change_LibSelection(int row);
// Send icon of the library grid: the item as the edit buffer, when whole.
void LibGrid_Send_Edit(int row);
// Deletes the selected items of the current category (last row first), then lists it.
void mnuLDelAction();
// Librarian commands; each returns true when it handled the command.
bool _EditClearCategory_Action();
bool _LibrarianSelectAll_Action();
bool _LibrarianDefaultCategoryNames_Action();
// The in-place category editor: opens over the current category's label (RenTxTNo =
// Cur_Cat) with the caption trimmed; every change of its text is stored at once as the
// category's name and caption; losing the focus hides it.
void CatN_DblClick(int i);
void EditCat_TextChanged(const QString &text);
void EditCat_LostFocus();

// ---- Drag and drop --------------------------------------------------------------------------
struct DragStart {
    bool start = false;       // false: nothing selected, no drag
    QString tag;              // the grid's tag, for MirraneDrag::makeDragItem
    bool overflowed = false;  // the buffer could not take every preset
};
// Fills the drag buffer FileH::MrC with copies of the selected rows (and records them, for a
// move by a drop on a category label); row is the row the drag started at.
DragStart PrgGrid_DragRow(int row);
DragStart LibGrid_DragRow(int row);
// Drops, with the tag already taken from a drag item of this run (MirraneDrag::ownTag;
// empty for anything else, which every target refuses).
void PrgGrid_DropObject(const QString &tag);
void LibGrid_DropObject(const QString &tag);
void CatN_DropObject(int index, const QString &tag);

// ---- Renaming -------------------------------------------------------------------------------
// Open the rename window for the selected bank slot / library item.
void RenameB();
void RenameL();
// A change of the edited name cell: the slot is renamed and sent (mode 0) / the item renamed
// (mode 1). Reads nameText().
void PrgGrid_renameProg(int row);
void LibGrid_renameProg(int row);
// The 24-entry category pop-up of a slot; a choice stores and sends the slot.
void PrgGrid_ChangeCategory(int row);
// The category the last RenameL opened the rename window in (-1: none); RenamePanel mode 1
// acts only while it is still current.
std::int64_t renameCategory();

// ---- Moves ------------------------------------------------------------------------------------
void ArrowToLib_Action();
void ArrowToBank_Action();
// 0 bank to library, 1 library to bank, 2 selected items to category Cur_MoveTo.
void SSCommand1_Action(int index);
bool _mnuLFUB_Action();

// ---- Clipboard, context menus, Initialize, New Bank ---------------------------------------
void CopyFromBank();
void mnuLCopyAction();
void PasteToBank();
bool _mnuIni_Action();
bool _BankNewBank_Action();
// A contextual press on a grid with a current row: the grid's context menu.
void PrgGrid_Popmenu();
void LibGrid_Popmenu();
void BankMenu_pop();
void LibMenu_pop();

// ---- Menu commands ----------------------------------------------------------------------------
bool _VostKDModelVelaris_Action();
bool _VostKDModelCorva_Action();
// Every menu command of the bank and library operations, by item name, for
// MBANK::AddMenuHandler (the Display items are KdDisplay::SetPanelColour's).
const std::vector<std::pair<QString, std::function<bool()>>> &menuCommands();

// Back to the state at start (the main window's reset).
void reset();
} // namespace MBANK_Ops
