/*
 * Provides the two-column list used for parents, kids and Top Offspring. A delegate colours the
 * cells by appearance, and each header press sorts once and flips the order for the next press.
 * setRows swaps all rows in one go with signals blocked, while appendRow adds a row at the end
 * without sorting. Drags ask dragHandler for data and a picture at the current row. Drops are
 * taken only when dropHandler is set and the item carries text, and they land as copies.
 */
#include "genetics/GeneList.h"

#include "collections/DragPicture.h"
#include "core/CoreWindowKit.h"
#include "core/GlobalState.h"

#include <QDragEnterEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {
// Light appearance: every cell black, then the view's selection highlight; black text on
// the selected index, the list's number colour in column 0 and white in column 1 elsewhere.
// Dark: the list's own background, column 0 in B58B0F and column 1 in the list's own colour.
class ListDelegate : public QStyledItemDelegate {
public:
    explicit ListDelegate(GeneList *list) : QStyledItemDelegate(list), list_(list) {}

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        std::optional<QColor> text;
        // In dark appearance column 1 keeps its palette as given. In light appearance the black
        // fill goes down first, and the base paint draws the selection highlight over it.
        if (KdWindowKit::darkAppearance(list_)) {
            if (index.column() == 0)
                text = QColor(0xB5, 0x8B, 0x0F);
        } else {
            p->fillRect(option.rect, Qt::black);
            // Only the topmost selected row gets black text. Other selected rows keep the number
            // colour or white.
            if (index.row() == list_->selectedIndex())
                text = QColor(Qt::black);
            else
                text = index.column() == 0 ? list_->style().numberLight : QColor(Qt::white);
        }
        if (text) {
            // Both roles are set, so the colour holds whether or not the cell is selected.
            opt.palette.setColor(QPalette::Text, *text);
            opt.palette.setColor(QPalette::HighlightedText, *text);
        }
        QStyledItemDelegate::paint(p, opt, index);
    }

private:
    GeneList *list_;
};
} // namespace

GeneList::GeneList(const QString &numberHeading, const QString &nameHeading, Style style, QWidget *parent)
    : QTreeWidget(parent), style_(style)
{
    setColumnCount(2);
    setHeaderLabels({numberHeading, nameHeading});
    setColumnWidth(0, 45);
    setColumnWidth(1, 170);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setFont(KdWindowKit::arialPx(11));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setItemDelegate(new ListDelegate(this));
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    // The signal goes out before sorting, so the window sets GONOT before the sort moves the
    // selection. The first press sorts ascending, the second descending, and so on; sorting stays
    // disabled, so rows added later are not placed.
    connect(header(), &QHeaderView::sectionClicked, this, [this](int column) {
        emit headerPressed(column);
        sortItems(column, order_);
        order_ = order_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    });
}

int GeneList::selectedIndex() const
{
    // Each selected row gives one index per column; the smallest row wins. After sortItems the
    // rows are in view order, so this is the topmost row.
    int top = -1;
    for (const QModelIndex &i : selectionModel()->selectedIndexes())
        if (top < 0 || i.row() < top)
            top = i.row();
    return top;
}

QList<QTreeWidgetItem *> GeneList::selectedInViewOrder() const
{
    QList<QTreeWidgetItem *> out;
    // topLevelItem order follows the last sort.
    for (int r = 0; r < topLevelItemCount(); ++r)
        if (topLevelItem(r)->isSelected())
            out.append(topLevelItem(r));
    return out;
}

void GeneList::setRows(const QList<QPair<QString, QString>> &rows)
{
    const QSignalBlocker block(this);
    clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    for (const auto &[number, name] : rows)
        items.append(new QTreeWidgetItem(QStringList{number, name}));
    addTopLevelItems(items);
    viewport()->update();
}

void GeneList::appendRow(const QString &number, const QString &name)
{
    addTopLevelItem(new QTreeWidgetItem(QStringList{number, name}));
}

void GeneList::startDrag(Qt::DropActions)
{
    if (!dragHandler)
        return;
    // Uses the current row when there is one, otherwise the topmost selected row, which is -1 when
    // none is selected.
    const QModelIndex at = currentIndex();
    const DragItem item = dragHandler(at.isValid() ? at.row() : selectedIndex());
    if (!item.data)
        return;
    MirraneDrag::startDrag(this, item.data, item.picture);
}

void GeneList::dragEnterEvent(QDragEnterEvent *e)
{
    // Without a drop handler, every drag is refused as it enters and as it moves. With one,
    // acceptOwn decides.
    if (dropHandler)
        MirraneDrag::acceptOwn(e);
    else
        e->ignore();
}

void GeneList::dragMoveEvent(QDragMoveEvent *e)
{
    if (dropHandler)
        MirraneDrag::acceptOwn(e);
    else
        e->ignore();
}

void GeneList::dropEvent(QDropEvent *e)
{
    if (!dropHandler || !e->mimeData()->hasText()) {
        e->ignore();
        return;
    }
    // The drop is accepted as a copy before the handler runs.
    e->setDropAction(Qt::CopyAction);
    e->accept();
    dropHandler(e->mimeData());
}
