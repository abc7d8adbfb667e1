/*
 * A list view held in plain members: rows of cells, a sorted set of selected rows and a flag for
 * an open cell editor, which a test sets and reads directly.
 */
#pragma once
// A bank or preset list for the collection's tests: rows of cells and a selection, with no
// widget behind it.

#include "collections/MirraneListView.h"

#include <QList>
#include <set>

class FakeMirraneList : public MirraneListView {
public:
    QList<QStringList> rows;
    std::set<int> selection;
    bool editorOpen = false;

    int rowCount() const override { return int(rows.size()); }
    void removeAllRows() override { rows.clear(); selection.clear(); }
    void addRow(const QStringList &cells) override { rows.append(cells); }
    QString cell(int row, int column) const override
    {
        // Any row or column outside the stored cells reads as an empty string.
        return row >= 0 && row < rows.size() && column >= 0 && column < rows[row].size() ? rows[row][column] : QString();
    }
    void setCell(int row, int column, const QString &text) override
    {
        if (row < 0 || row >= rows.size() || column < 0)
            return;
        // Short rows are padded, so writing column 3 of a one-cell row leaves four cells.
        while (rows[row].size() <= column)
            rows[row].append(QString());
        rows[row][column] = text;
    }
    // The set is ordered, so the current index is the lowest selected row.
    int listIndex() const override { return selection.empty() ? -1 : *selection.begin(); }
    bool Selected(int row) const override { return selection.count(row) > 0; }
    void selectOnly(int row) override
    {
        selection.clear();
        // An out-of-range row leaves nothing selected.
        addToSelection(row);
    }
    void addToSelection(int row) override
    {
        if (row >= 0 && row < rows.size())
            selection.insert(row);
    }
    QList<int> selectedRows() const override { return QList<int>(selection.begin(), selection.end()); }
    bool cellEditorOpen() const override { return editorOpen; }
};
