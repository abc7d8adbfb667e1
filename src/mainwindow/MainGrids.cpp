#include "mainwindow/MainGrids.h"

#include "core/CoreWindowKit.h"

#include <QHeaderView>
#include <QScrollBar>

KdGrid::KdGrid(QWidget *parent) : QTableWidget(parent)
{
    setColumnCount(4);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(22);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setColumnWidth(0, 30);
    setColumnWidth(1, 120);
    setColumnWidth(3, 55);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setShowGrid(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSortingEnabled(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setFont(KdWindowKit::arialPx(11));
}

int KdGrid::ListIndex() const
{
    int lowest = -1;
    for (const QModelIndex &i : selectionModel()->selectedRows())
        if (lowest < 0 || i.row() < lowest)
            lowest = i.row();
    return lowest;
}

int KdGrid::SelCount() const { return int(selectionModel()->selectedRows().size()); }

bool KdGrid::Selected(int row) const
{
    return row >= 0 && row < rowCount() && selectionModel()->isRowSelected(row, QModelIndex());
}

QString KdGrid::Cell(int row, int column) const
{
    const QTableWidgetItem *it = item(row, column);
    return it ? it->text() : QString();
}

void KdGrid::setCell(int row, int column, const QString &text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return;
    if (QTableWidgetItem *it = item(row, column))
        it->setText(text);
    else
        setItem(row, column, new QTableWidgetItem(text));
}

void KdGrid::resizeEvent(QResizeEvent *e)
{
    QTableWidget::resizeEvent(e);
    stretchThirdColumn();
}

void KdGrid::stretchThirdColumn()
{
    const int rest = viewport()->width() - 30 - 120 - 55;
    setColumnWidth(2, rest > 0 ? rest : 0);
}
