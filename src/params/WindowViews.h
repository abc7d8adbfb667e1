#pragma once
// What the model asks of the two windows that show the sound being edited: the main
// window (MBANK: its status line, bank grid, library grid, category column, menus, panel
// and timers) and the editing window (KDEDIT: its panel). The app wiring installs each
// window's view when it makes the window; the defaults show nothing and have no panel.

#include "core/View.h"
#include "params/ParamView.h"

#include <QList>
#include <QPair>
#include <QString>
#include <cstdint>
#include <vector>

class MainWindowView : public View<MainWindowView> {
public:
    // The status line (MBANK.Stat).
    virtual void setStatus(const QString &text) { (void)text; }

    // Rewrites name and category of all 100 rows of the bank grid (MBANK.DisplayBank).
    virtual void DisplayBank() {}
    // One row of the bank grid: its name and category name (MBANK.PrgGrid).
    virtual void PrgGrid_SetRow(std::int64_t row, const QString &name, const QString &category)
    {
        (void)row, (void)name, (void)category;
    }
    // A cell of the bank grid as it is shown (columns 0 slot, 1 name, 2 category).
    virtual QString bankCell(int row, int column) const { return (void)row, (void)column, QString(); }
    virtual void setBankSelectedRow(int row) { (void)row; }

    // Replaces every row of the library grid with these (column 0, column 1) texts in one
    // call; the grid is hidden while it is refilled and shown with no row selected.
    virtual void showLibraryRows(const QList<QPair<QString, QString>> &rows) { (void)rows; }
    // Removes all rows of the library grid.
    virtual void clearLibraryRows() {}
    // Category name label c: bold or plain, and its text size in points.
    virtual void setCategoryLabelStyle(int category, bool bold, int pointSize) { (void)category, (void)bold, (void)pointSize; }
    virtual int categoryLabelTop(int category) const { return (void)category, 0; }
    // Top of the marker beside the current category's name (MBANK.CatArr).
    virtual void setCategoryMarkerTop(int top) { (void)top; }
    // Count label of category c (MBANK.CatNu).
    virtual void setCategoryCount(int category, const QString &text) { (void)category, (void)text; }

    // The Paste items of the Bank menu (mnuPaste) and of the Librarian menu (mnuLPaste).
    virtual void setBankPasteEnabled(bool on) { (void)on; }
    virtual void setLibraryPasteEnabled(bool on) { (void)on; }
    // Shows the main window and brings it to the front.
    virtual void bringToFront() {}

    // The front panel (MBANK.KDC), or nullptr while there is none.
    virtual ParamView *panel() { return nullptr; }
    // Redraws the whole panel from the current values (MBANK.KDC.DisplayVost).
    virtual void DisplayVost() {}
    // The knob timer (repeating; its pass over the flagged knobs resets
    // Vost_Edit_Module::CCtmr) and the arpeggiator-rate timer (single shot). Starting
    // returns false when the window has no such timer.
    virtual bool hasKnobTimer() const { return false; }
    virtual bool startKnobTimer() { return false; }
    virtual bool startArpTimer() { return false; }
    // Starts (or restarts) the one-second time-out of a routed edit-buffer request.
    virtual void startRequestTimeout() {}
    // The slots selected in the bank grid (MBANK.PrgGrid), in slot order.
    virtual std::vector<int> selectedBankSlots() const { return {}; }
    // Selects user-bank slot in the bank grid and makes it the current one, bringing the
    // synthesizer to it (Change_BankSelection); a slot outside 0-99 does nothing.
    virtual void selectBankSlot(int slot) { (void)slot; }
    // Makes library category c the current one and lists it (MBANK.ChangeCategory).
    virtual void showCategory(int category) { (void)category; }

    // The two grids, for the bank and library operations. Rows count from 0; the current
    // row (ListIndex) is the lowest selected row, -1 when none is selected.
    enum class Grid { Bank, Library };
    virtual int ListIndex(Grid grid) const { return (void)grid, -1; }
    virtual int ListCount(Grid grid) const { return (void)grid, 0; }
    virtual int SelCount(Grid grid) const { return (void)grid, 0; }
    virtual bool Selected(Grid grid, int row) const { return (void)grid, (void)row, false; }
    // The selected rows in ascending order (a grid may answer this faster than row by row).
    virtual QList<int> selectedRows(Grid grid) const
    {
        QList<int> rows;
        const int n = ListCount(grid);
        for (int r = 0; r < n; ++r)
            if (Selected(grid, r))
                rows.append(r);
        return rows;
    }
    // Selects every row in one selection change.
    virtual void selectAll(Grid grid) { (void)grid; }
    // Makes row the current row: it alone is selected.
    virtual void setCurrentRow(Grid grid, int row) { (void)grid, (void)row; }
    // Scrolls the grid so that row stands at the top.
    virtual void scrollToRow(Grid grid, int row) { (void)grid, (void)row; }
    virtual void setGridVisible(Grid grid, bool visible) { (void)grid, (void)visible; }
    // The row whose name cell is open in an editor, -1 when none is.
    virtual int editedRow(Grid grid) const { return (void)grid, -1; }
    // The name as the user sees it in column 1 of row: the open editor's text while that
    // row is edited, the cell's text otherwise.
    virtual QString nameText(Grid grid, int row) const { return (void)grid, (void)row, QString(); }

    // "Use loaded data" (AutoA) and " Auto Dump" (AutoL).
    virtual bool useLoadedData() const { return false; }
    virtual bool autoDump() const { return false; }
    // Starts TimerReq: its tick requests the dump of slot Cur_PRG (MBANK_Ops::TimerReq_Tick).
    virtual void startDumpRequestTimer() {}

    // Caption of category name label c (CatN); shown literally, "&" and "<" included.
    virtual QString categoryCaption(int category) const { return (void)category, QString(); }
    virtual void setCategoryCaption(int category, const QString &text) { (void)category, (void)text; }
    // The in-place category editor (EditCat): shown over label c with this text and given
    // the keyboard focus; hidden.
    virtual void showCategoryEditor(int category, const QString &text) { (void)category, (void)text; }
    virtual void hideCategoryEditor() {}
    // Top of the move button SSCommand1(2).
    virtual void setMoveButtonTop(int top) { (void)top; }
    // Ticks of the two KD Model items.
    virtual void setModelTicks(bool velaris, bool corva) { (void)velaris, (void)corva; }
};

class EditWindowView : public View<EditWindowView> {
public:
    // The large front panel (KDEDIT.KDC), or nullptr while there is none.
    virtual ParamView *panel() { return nullptr; }
    // Redraws the whole panel from the current values (KDEDIT.KDC.DisplayVost).
    virtual void DisplayVost() {}
    // The preset box of the window's top bar (KDEDIT.VornBarC.SetPatchName).
    virtual void SetPatchName(const QString &text) { (void)text; }
    // Rebuilds the scaled panel graphics and repaints the panel (KDC.ScaleDown, KDC.Action).
    virtual void rebuildPanel() {}
};
