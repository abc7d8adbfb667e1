/*
 * Records what the main window is told: the status and its history, the 100-row bank grid, the
 * library rows and the selections of both grids, while counting redraws, refreshes and hides.
 */
#include "support/RecordingMainWindowView.h"

#include "core/GlobalState.h"
#include "protocol/PresetState.h"

RecordingMainWindowView::RecordingMainWindowView() { MainWindowView::install(this); }
RecordingMainWindowView::~RecordingMainWindowView() { MainWindowView::uninstall(this); }

void RecordingMainWindowView::setStatus(const QString &text)
{
    status = text;
    statusHistory << text;
}

void RecordingMainWindowView::DisplayBank()
{
    ++bankRedraws;
    for (int i = 0; i < 100; ++i) {
        // Row numbers are padded to two digits, so row 7 shows "07".
        cells[i][0] = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        cells[i][1] = A_____A::VOST_PRG[i].name();
        cells[i][2] = A_____A::VOST_PRG[i].Category();
    }
}

QString RecordingMainWindowView::bankCell(int row, int column) const
{
    // Outside 100 rows by 3 columns the cell reads as empty.
    if (row < 0 || row > 99 || column < 0 || column > 2)
        return QString();
    return cells[row][column];
}

void RecordingMainWindowView::showLibraryRows(const QList<QPair<QString, QString>> &rows)
{
    libraryRows = rows;
    // Each refill clears the library selection, as the real grid does.
    librarySelection.clear();
    ++libraryRefreshes;
}

void RecordingMainWindowView::clearLibraryRows()
{
    libraryRows.clear();
    librarySelection.clear();
    ++libraryClears;
}

void RecordingMainWindowView::selectAll(Grid g)
{
    ++selectAllCalls;
    std::set<int> &sel = selection(g);
    sel.clear();
    for (int r = 0; r < ListCount(g); ++r)
        sel.insert(sel.end(), r);
}

void RecordingMainWindowView::setGridVisible(Grid g, bool visible)
{
    // Only the library grid can be hidden; calls for the bank grid are ignored.
    if (g != Grid::Library)
        return;
    if (!visible)
        ++libraryHides;
    libraryVisible = visible;
}

QString RecordingMainWindowView::nameText(Grid g, int row) const
{
    // The row being edited shows the editor's text rather than its stored name, in either grid.
    if (row >= 0 && row == editedRow(g))
        return editorText;
    if (g == Grid::Bank)
        return bankCell(row, 1);
    return row >= 0 && row < libraryRows.size() ? libraryRows[row].second : QString();
}
