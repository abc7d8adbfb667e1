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
    // Makes a user-bank slot the current one and brings the synthesizer to it.
    virtual void Change_BankSelection(int slot) { (void)slot; }
};

class EditWindowView : public View<EditWindowView> {
public:
    // The large front panel (KDEDIT.KDC), or nullptr while there is none.
    virtual ParamView *panel() { return nullptr; }
    // Redraws the whole panel from the current values (KDEDIT.KDC.DisplayVost).
    virtual void DisplayVost() {}
    // The preset box of the window's top bar (KDEDIT.VornBarC.SetPatchName).
    virtual void SetPatchName(const QString &text) { (void)text; }
};
