#pragma once
// What the bank, library and file code needs of the main window, as a narrow interface
// of Qt Core types. The main window registers its own implementation; until then a null
// view is installed, so calls made before the window exists are harmless.

#include <QList>
#include <QPair>
#include <QString>

class MainWindowView {
public:
    virtual ~MainWindowView() = default;

    // The status line (MBANK.Stat).
    virtual void setStatus(const QString &text) = 0;
    // Rewrites name and category of all 100 rows of the bank grid (MBANK.DisplayBank).
    virtual void DisplayBank() = 0;
    // A cell of the bank grid as it is shown (columns 0 slot, 1 name, 2 category).
    virtual QString bankCell(int row, int column) const = 0;
    virtual void setBankSelectedRow(int row) = 0;

    // Replaces every row of the library grid with these (column 0, column 1) texts in one
    // call; the grid is hidden while it is refilled and shown with no row selected.
    virtual void showLibraryRows(const QList<QPair<QString, QString>> &rows) = 0;
    // Removes all rows of the library grid.
    virtual void clearLibraryRows() = 0;
    // Category name label c: bold or plain, and its text size in points.
    virtual void setCategoryLabelStyle(int category, bool bold, int pointSize) = 0;
    virtual int categoryLabelTop(int category) const = 0;
    // Top of the marker beside the current category's name (MBANK.CatArr).
    virtual void setCategoryMarkerTop(int top) = 0;
    // Count label of category c (MBANK.CatNu).
    virtual void setCategoryCount(int category, const QString &text) = 0;

    // The Paste items of the Bank menu (mnuPaste) and of the Librarian menu (mnuLPaste).
    virtual void setBankPasteEnabled(bool on) = 0;
    virtual void setLibraryPasteEnabled(bool on) = 0;
    // Shows the main window and brings it to the front.
    virtual void bringToFront() = 0;

    static MainWindowView &current();
    // Installs v (not owned); nullptr puts the null view back.
    static void install(MainWindowView *v);
};
