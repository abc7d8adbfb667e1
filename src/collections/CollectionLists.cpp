/*
 * CollectionList is a QTableWidget base for the collection windows' lists. It exposes itself to
 * the model through CollectionListAdapter and paints through CollectionCellDelegate, which asks
 * the virtual cellPaint and drawExtra. Names in column 1 are edited in place through editName,
 * editorText and closeEditor, with Lastrow naming the edited row. The preset list sends clicks
 * through CollectionRules::presetClick to the shared FileH::MrC and supports drag and drop. The
 * bank list renames banks unless factory is set. The Quiet guard keeps changes made from code from
 * firing onChange.
 */
#include "collections/CollectionLists.h"

#include "collections/DragPicture.h"
#include "collections/MirraneClass.h"
#include "core/CoreWindowKit.h"
#include "core/GlobalState.h"
#include "core/Pictures.h"
#include "core/TextBound.h"
#include "core/Utf8BoundValidator.h"
#include "midi/Midi_Module.h"
#include "protocol/PairPacking.h"

#include <QDragEnterEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {
// Tag of drags started here; DRAG_CANCEL compares a dropped item's tag with it.
const QString DragMirr = QStringLiteral("drag mirr");

// The alpha is forced to opaque: 0x00FF00 gives opaque green.
QColor rgb(std::uint32_t c) { return QColor::fromRgb(QRgb(0xFF000000u | c)); }
} // namespace

// ---- the adapter: the collection object's view of a list ----

class CollectionListAdapter final : public MirraneListView {
public:
    explicit CollectionListAdapter(CollectionList *l) : MirraneListView(l), l_(l) {}

    int rowCount() const override { return l_->rowCount(); }
    void removeAllRows() override
    {
        // Under Quiet, clearing rows and selection does not fire onChange.
        CollectionList::Quiet q(l_);
        l_->clearSelection();
        l_->setRowCount(0);
    }
    void addRow(const QStringList &cells) override
    {
        CollectionList::Quiet q(l_);
        const int r = l_->rowCount();
        l_->insertRow(r);
        // Cells beyond the column count are ignored and missing ones left empty; without
        // ItemIsEditable only editName can open an editor.
        for (int c = 0; c < l_->columnCount(); ++c) {
            auto *item = new QTableWidgetItem(c < cells.size() ? cells[c] : QString());
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled);
            l_->setItem(r, c, item);
        }
    }
    QString cell(int row, int column) const override
    {
        const QTableWidgetItem *item = l_->item(row, column);
        return item ? item->text() : QString();
    }
    void setCell(int row, int column, const QString &text) override
    {
        // Out-of-range cells are ignored silently.
        if (row < 0 || row >= l_->rowCount() || column < 0 || column >= l_->columnCount())
            return;
        // A cell whose editor is open keeps what the user is typing.
        if (l_->editing() && row == l_->Lastrow && column == 1)
            return;
        CollectionList::Quiet q(l_);
        QTableWidgetItem *item = l_->item(row, column);
        // A missing item is created with the same flags addRow gives.
        if (!item) {
            item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled);
            l_->setItem(row, column, item);
        }
        item->setText(text);
    }
    int listIndex() const override { return l_->ListIndex(); }
    bool Selected(int row) const override
    {
        // Range-checked so a stale row reads as unselected.
        return row >= 0 && row < l_->rowCount() && l_->selectionModel()->isRowSelected(row, QModelIndex());
    }
    void selectOnly(int row) override
    {
        // One Quiet spans the clear and the add, so onChange does not fire at all.
        CollectionList::Quiet q(l_);
        l_->clearSelection();
        addToSelection(row);
    }
    void addToSelection(int row) override
    {
        if (row < 0 || row >= l_->rowCount())
            return;
        CollectionList::Quiet q(l_);
        const QModelIndex idx = l_->model()->index(row, 0);
        // Selects the whole row, then moves the current index with NoUpdate so the selection is
        // not changed again.
        l_->selectionModel()->select(idx, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        l_->selectionModel()->setCurrentIndex(idx, QItemSelectionModel::NoUpdate);
    }
    QList<int> selectedRows() const override
    {
        QList<int> rows;
        for (const QModelIndex &i : l_->selectionModel()->selectedRows())
            rows << i.row();
        // Sorted ascending, whatever order the selection model reports rows in.
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    bool cellEditorOpen() const override { return l_->editing(); }

private:
    CollectionList *l_;
};

// ---- the delegate: background, extra drawing and text colour per cell ----

class CollectionCellDelegate final : public QStyledItemDelegate {
public:
    explicit CollectionCellDelegate(CollectionList *l) : QStyledItemDelegate(l), l_(l) {}

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const CollectionRules::CellPaint c = l_->cellPaint(index.row(), index.column(), selected);
        const QRect r = option.rect;
        p->save();
        if (c.drawsDisplay) {
            // Display cells draw the LCD picture. Its source is cut to 240 pixels wide and at most
            // the cell's height, then stretched into the cell.
            const QPixmap &lcd = _x_VoLCD::VoLCD();
            if (!lcd.isNull())
                p->drawPixmap(r, lcd, QRect(0, 0, 240, std::min(r.height(), lcd.height())));
        } else {
            p->fillRect(r, rgb(c.background));
        }
        l_->drawExtra(*p, r, index.row(), index.column());
        p->restore();

        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        // The focus frame is dropped, and the selected state too unless keepsHighlight, so
        // selection shows only through cellPaint's colours.
        opt.state &= ~QStyle::State_HasFocus;
        if (!l_->keepsHighlight())
            opt.state &= ~QStyle::State_Selected;
        // No brush, so the style does not paint over the background drawn above.
        opt.backgroundBrush = Qt::NoBrush;
        opt.palette.setColor(QPalette::Text, rgb(c.text));
        opt.palette.setColor(QPalette::HighlightedText, rgb(c.text));
        const QWidget *w = option.widget;
        QStyle *style = w ? w->style() : nullptr;
        if (style)
            style->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        auto *e = new QLineEdit(parent);
        e->setFrame(false);
        // A bound of 0 (factory banks) sets no byte limit.
        if (const qsizetype bound = l_->nameBytes(); bound > 0)
            e->setValidator(new Utf8BoundValidator(bound, e));
        const int row = index.row();
        // Each keystroke goes to editorText for the row captured here, so the model is renamed
        // while the user types.
        QObject::connect(e, &QLineEdit::textEdited, l_, [this, row](const QString &t) { l_->editorText(row, t); });
        return e;
    }

private:
    CollectionList *l_;
};

// ---- the base ----

CollectionList::CollectionList(QWidget *parent, const QList<int> &columnWidths) : QTableWidget(parent)
{
    adapter_ = new CollectionListAdapter(this);
    setItemDelegate(new CollectionCellDelegate(this));
    setColumnCount(int(columnWidths.size()));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Every row has the fixed RowHeight.
    verticalHeader()->setDefaultSectionSize(CollectionRules::RowHeight);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int c = 0; c < columnWidths.size(); ++c) {
        // Width 0 stretches: in {38, 240, 0, 55} column 2 takes the space left.
        if (columnWidths[c] > 0) {
            horizontalHeader()->setSectionResizeMode(c, QHeaderView::Fixed);
            horizontalHeader()->resizeSection(c, columnWidths[c]);
        } else {
            horizontalHeader()->setSectionResizeMode(c, QHeaderView::Stretch);
        }
    }
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSortingEnabled(false);
    // No trigger opens an editor; only editName does.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // The area below the last row is black.
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    // onChange fires only for selection changes made outside a Quiet scope.
    connect(this, &QTableWidget::itemSelectionChanged, this, [this] {
        if (!quiet() && onChange)
            onChange();
    });
}

int CollectionList::ListIndex() const
{
    // The lowest selected row, or -1 with none: rows 5, 2 and 9 give 2.
    int lowest = -1;
    for (const QModelIndex &i : selectionModel()->selectedRows())
        if (lowest < 0 || i.row() < lowest)
            lowest = i.row();
    return lowest;
}

void CollectionList::drawExtra(QPainter &, const QRect &, int, int) const {}

void CollectionList::editName(int row)
{
    QTableWidgetItem *item = this->item(row, 1);
    if (!item)
        return;
    // Lastrow tells closeEditor and nameEdited which row is open; the editable flag is added only
    // for this edit.
    Lastrow = row;
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    editItem(item);
}

void CollectionList::editorText(int row, const QString &text)
{
    if (QTableWidgetItem *item = this->item(row, 1)) {
        // The cell takes the typed text quietly, then the subclass's nameEdited stores it.
        Quiet q(this);
        item->setText(text);
    }
    nameEdited(row);
}

void CollectionList::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // After the base closes the editor, the flag is removed and the cell shows the model's stored
    // name; a null name leaves the typed text.
    QTableWidget::closeEditor(editor, hint);
    if (QTableWidgetItem *item = this->item(Lastrow, 1)) {
        Quiet q(this);
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        const QString stored = storedName(Lastrow);
        if (!stored.isNull())
            item->setText(stored);
    }
}

// ---- the preset list ----

MirraneProgListClass::MirraneProgListClass(QWidget *parent) : CollectionList(parent, {38, 240, 0, 55})
{
    // Several rows can be selected and dragged; drops copy, with no indicator.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setFont(KdWindowKit::arialPx(11));
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
    setDropIndicatorShown(false);
    setDragDropOverwriteMode(false);
}

CollectionRules::CellPaint MirraneProgListClass::cellPaint(int row, int column, bool selected) const
{
    return CollectionRules::presetCell(row, column, selected);
}

void MirraneProgListClass::drawExtra(QPainter &p, const QRect &cell, int, int column) const
{
    // The send arrow is drawn in column 3 only.
    if (column != 3)
        return;
    const QPixmap &arrow = _x_SendMr_up::SendMr_up();
    if (!arrow.isNull())
        p.drawPixmap(cell.topLeft() + QPoint(4, 4), arrow);
}

bool MirraneProgListClass::CellClick(int row, int column, bool contextual)
{
    MirraneClass *m = FileH::MrC.get();
    const QTableWidgetItem *name = item(row, 1);
    // A row without a name item counts as empty.
    const bool empty = !name || name->text().isEmpty();
    const auto route = CollectionRules::presetClick(row, column, rowCount(), A_____A::GONOT, empty, contextual);
    using CollectionRules::Click;
    if (route == Click::Swallow)
        return true;
    // Swallow is the only route that returns true; without a collection, or for Ignore or Select,
    // nothing happens.
    if (!m || route == Click::Ignore || route == Click::Select)
        return false;
    // The selection is replaced only when the row is not already the lowest selected one; the
    // current program always becomes row.
    const auto selectRow = [this, row, m] {
        if (ListIndex() != row)
            adapter()->selectOnly(row);
        m->mirr_PROG = row;
    };
    switch (route) {
    case Click::MakeCurrent:
        m->mirr_PROG = row;
        break;
    case Click::ChangeCategory:
        selectRow();
        m->EXE_ChangeCategory();
        break;
    case Click::Send: {
        selectRow();
        const Vost_Prog &p = m->MIRR_P[row];
        p.Send_Edit();
        // The status line is updated only for a whole image; silence follows every send.
        if (KD_Pack::isWholeImage(p.Data) && updateStatus)
            updateStatus(QStringLiteral("Sent: ") + p.trimName());
        Midi_Module::Set_Silence();
        break;
    }
    default:
        break;
    }
    return false;
}

void MirraneProgListClass::DoubleClick()
{
    MirraneClass *m = FileH::MrC.get();
    const int r = ListIndex();
    // Only the lowest selected row is renamed, and only when it is within Slots and holds a valid
    // program.
    if (!m || r < 0 || r >= MirraneClass::Slots || !m->MIRR_P[r].OK())
        return;
    editName(r);
}

void MirraneProgListClass::ContextClick(const QPoint &screenPos)
{
    if (!FileH::MrC || ListIndex() < 0)
        return;
    FileH::MrC->construct_PROG_Popmenu(screenPos.x(), screenPos.y());
}

QMimeData *MirraneProgListClass::DragRows()
{
    MirraneClass *m = FileH::MrC.get();
    const QList<int> rows = adapter()->selectedRows();
    if (!m || rows.isEmpty())
        return nullptr;
    // first is true only for the first row; a false return from drag_Add_Program marks overflow,
    // and rows at or beyond Slots are skipped.
    bool overflow = false, first = true;
    for (int r : rows) {
        if (r < MirraneClass::Slots && !m->drag_Add_Program(m->MIRR_P[r], first))
            overflow = true;
        first = false;
    }
    return MirraneDrag::makeDragItem(DragMirr, overflow);
}

bool MirraneProgListClass::DropObject(const QMimeData *data)
{
    // beforeUse runs before any action of the list.
    if (beforeUse)
        beforeUse();
    MirraneClass *m = FileH::MrC.get();
    // false when DRAG_CANCEL refuses the drop for its tag.
    if (!m || m->DRAG_CANCEL(MirraneDrag::ownTag(data), DragMirr))
        return false;
    m->EXE_drag_ToMirrane();
    return true;
}

void MirraneProgListClass::mousePressEvent(QMouseEvent *e)
{
    if (beforeUse)
        beforeUse();
    if (e->button() == Qt::RightButton) {
        // The menu acts on the selection as it is, not on the row under the pointer.
        ContextClick(e->globalPosition().toPoint());
        e->accept();
        return;
    }
    // A press outside the rows gives row -1, which has no item and so counts as empty.
    const QModelIndex idx = indexAt(e->position().toPoint());
    const int row = idx.isValid() ? idx.row() : -1;
    const QTableWidgetItem *name = item(row, 1);
    const auto route = CollectionRules::presetClick(row, idx.column(), rowCount(), A_____A::GONOT,
                                                    !name || name->text().isEmpty(), false);
    // A swallowed press never reaches the base, so the selection stays as it was.
    if (route == CollectionRules::Click::Swallow) {
        e->accept();
        return;
    }
    // The base updates the selection first; only plain left presses then act, while Shift and Ctrl
    // only extend the selection.
    QTableWidget::mousePressEvent(e);
    if (e->button() == Qt::LeftButton && !(e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
        CellClick(row, idx.column(), false);
}

void MirraneProgListClass::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (beforeUse)
        beforeUse();
    if (e->button() == Qt::LeftButton)
        DoubleClick();
    // Always accepted, so the base's double-click handling never runs.
    e->accept();
}

void MirraneProgListClass::startDrag(Qt::DropActions)
{
    if (beforeUse)
        beforeUse();
    QMimeData *data = DragRows();
    if (!data)
        return;
    // The drag picture is taken from the lowest selected row, 200 pixels wide.
    MirraneDrag::startDrag(this, data, MirraneDrag::get_DragPicture(ListIndex(), 200, CollectionRules::RowHeight));
}

void MirraneProgListClass::dragEnterEvent(QDragEnterEvent *e) { MirraneDrag::acceptOwn(e); }

void MirraneProgListClass::dragMoveEvent(QDragMoveEvent *e) { MirraneDrag::acceptOwn(e); }

void MirraneProgListClass::dropEvent(QDropEvent *e)
{
    // The drop is always a copy; it is accepted only when DropObject succeeds.
    e->setDropAction(Qt::CopyAction);
    if (DropObject(e->mimeData()))
        e->accept();
    else
        e->ignore();
}

void MirraneProgListClass::nameEdited(int row)
{
    // Only the open row is renamed in the collection.
    if (FileH::MrC && row == Lastrow)
        FileH::MrC->EXE_renameMirraneRow(Lastrow);
}

QString MirraneProgListClass::storedName(int row) const
{
    // The null string for an out-of-range row leaves the typed text in place.
    if (!FileH::MrC || row < 0 || row >= MirraneClass::Slots)
        return {};
    return FileH::MrC->MIRR_P[row].name();
}

// ---- the bank and factory lists ----

MirraneBankListClass::MirraneBankListClass(QWidget *parent) : CollectionList(parent, {38, 0})
{
    // Bank lists select one row at a time.
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFont(KdWindowKit::systemFontPx(12));
}

CollectionRules::CellPaint MirraneBankListClass::cellPaint(int, int column, bool selected) const
{
    return CollectionRules::bankCell(column, selected);
}

void MirraneBankListClass::DoubleClick()
{
    const int r = ListIndex();
    // Nothing happens with no row selected.
    if (r >= 0)
        editName(r);
}

void MirraneBankListClass::mousePressEvent(QMouseEvent *e)
{
    if (beforeUse)
        beforeUse();
    QTableWidget::mousePressEvent(e);
}

void MirraneBankListClass::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (beforeUse)
        beforeUse();
    if (e->button() == Qt::LeftButton)
        DoubleClick();
    e->accept();
}

void MirraneBankListClass::nameEdited(int row)
{
    // A factory list never renames.
    if (!factory && FileH::MrC && row == Lastrow)
        FileH::MrC->EXE_renameMirraneBank(Lastrow);
}

// 0 turns off the editor's byte bound for factory lists.
qsizetype MirraneBankListClass::nameBytes() const { return factory ? 0 : KdTextBound::NameBytes; }

QString MirraneBankListClass::storedName(int row) const
{
    // Null, so closeEditor keeps what was typed.
    if (factory)
        return QString();
    MirraneClass *m = FileH::MrC.get();
    // Rows outside 0 to uCount, or no collection, give a null string.
    if (!m || row < 0 || row > m->uCount)
        return {};
    return QString::fromUtf8(m->BANK_NAME[row]);
}

// ---- the Write window's preset lists ----

List_BoxClass::List_BoxClass(QWidget *parent, const QList<int> &columnWidths) : CollectionList(parent, columnWidths)
{
    setFont(KdWindowKit::systemFontPx(12));
}

CollectionRules::CellPaint List_BoxClass::cellPaint(int, int column, bool selected) const
{
    // Colours come from writeListCell and depend only on the column and selection.
    return CollectionRules::writeListCell(column, selected);
}
