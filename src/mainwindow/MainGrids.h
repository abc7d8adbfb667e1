#pragma once
// The main window's two grids: the user bank (ProgListClass) and the library
// (LibListClass). Plain tables of four columns (30, 120, the rest, 55) with hidden headers,
// 22-pixel rows, several rows selectable at once, no grid lines, no sorting, no editing.

#include <QTableWidget>

class KdGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit KdGrid(QWidget *parent);

    // Lowest selected row, or -1.
    int ListIndex() const;
    int ListCount() const { return rowCount(); }
    int SelCount() const;
    bool Selected(int row) const;
    // The text of a cell, empty for a cell that does not exist.
    QString Cell(int row, int column) const;
    void setCell(int row, int column, const QString &text);

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void stretchThirdColumn();
};

class ProgListClass : public KdGrid {
    Q_OBJECT
public:
    using KdGrid::KdGrid;
};

class LibListClass : public KdGrid {
    Q_OBJECT
public:
    using KdGrid::KdGrid;
};
