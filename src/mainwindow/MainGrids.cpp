/*
 * Implements the grid widget on QTableWidget. Cells are KdCellItem objects that cache their elided
 * text, and KdCellDelegate paints them in colours that ListRules picks from the row, column, row
 * count, current row and selection. Mouse presses are sorted by ListRules::click into the grid's
 * own signals before the base class updates the selection. A double-click marks the name cell
 * editable, so the following click opens the delegate's line editor; its edits emit renameProg and
 * its closing emits editEnded. Drag data comes from the window-set dragSource, and drops only pass
 * on tags that MirraneDrag::acceptOwn returns.
 */
#include "mainwindow/MainGrids.h"

#include "collections/DragPicture.h"
#include "core/CoreWindowKit.h"
#include "core/GlobalState.h"
#include "core/Pictures.h"
#include "mainwindow/ListRules.h"
#include "midi/Midi_Module.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <climits>

namespace {
// Forces alpha to 255 whatever the top byte of c holds, so 0x336699 paints as the opaque
// 0xFF336699.
QColor rgb(std::uint32_t c) { return QColor(QRgb(0xFF000000u | c)); }
constexpr int RowHeight = 22;

// A grid cell that keeps what it shows: its text shortened to the width and font it was last
// painted with, made again only when one of the three changed.
class KdCellItem : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;
    QTableWidgetItem *clone() const override { return new KdCellItem(*this); }
    void setData(int role, const QVariant &value) override
    {
        // Any text change resets the cached width, so the next shown() call elides the text again.
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            shownWidth_ = -1;
        QTableWidgetItem::setData(role, value);
    }
    const QString &shown(const QFontMetrics &metrics, const QFont &font, int width) const
    {
        // Re-elides only when width or font differ from the last call. If a column narrows from
        // 120 to 100 pixels, the text is cut once, and later paints at 100 reuse shown_.
        if (width != shownWidth_ || font != shownFont_) {
            shown_ = metrics.elidedText(text(), Qt::ElideRight, width);
            shownWidth_ = width;
            shownFont_ = font;
        }
        return shown_;
    }

private:
    // Mutable because shown() is const and is called from the delegate's const paint().
    mutable QString shown_;
    mutable int shownWidth_ = -1;
    mutable QFont shownFont_;
};
}

// Paints whole cells in the grid's scheme; the style's selection and focus marks are never
// drawn. A cell's text is shortened to its width once per change of text, width or font,
// never on every paint. The name editor is filled once when it opens and never rewritten
// while open.
class KdCellDelegate : public QStyledItemDelegate {
public:
    KdCellDelegate(KdGrid *grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt(option);
        const bool selected = opt.state & QStyle::State_Selected;
        // The selection is kept in `selected` and handed to ListRules, so the style never draws
        // its own highlight or focus frame over the scheme's colours.
        opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        const ListRules::CellState s{index.row(), index.column(), grid_->rowCount(), index.row() == currentRow,
                                     selected};
        p->fillRect(opt.rect, rgb(ListRules::cellFill(s)));
        if (ListRules::drawsSendIcon(s)) {
            const QPixmap &pic = _x_SendMr_up::SendMr_up();
            if (!pic.isNull())
                p->drawPixmap(opt.rect.topLeft() + QPoint(4, 4), pic);
            // A cell with the send icon shows no text, even if its item holds some.
            return;
        }
        const QTableWidgetItem *item = grid_->item(index.row(), index.column());
        if (!item || item->text().isEmpty())
            return;
        // A 3-pixel inset on the left and 2 on the right; elision uses this inner width.
        const QRect r = opt.rect.adjusted(3, 0, -2, 0);
        const auto *cell = dynamic_cast<const KdCellItem *>(item);
        const QString shown = cell ? cell->shown(opt.fontMetrics, opt.font, r.width())
                                   : opt.fontMetrics.elidedText(item->text(), Qt::ElideRight, r.width());
        p->save();
        p->setFont(opt.font);
        p->setPen(rgb(ListRules::textColour(s)));
        p->drawText(r, Qt::AlignLeft | Qt::AlignVCenter, shown);
        p->restore();
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        auto *e = new QLineEdit(parent);
        e->setFrame(false);
        // The field takes at most 13 characters.
        e->setMaxLength(13);
        e->setStyleSheet(QStringLiteral("QLineEdit { background: #FFFFFF; color: #000000; }"));
        QString name = index.data(Qt::DisplayRole).toString();
        // Trailing spaces are chopped before editing, so a cell showing "Bass   " opens as "Bass".
        while (name.endsWith(QLatin1Char(' ')))
            name.chop(1);
        e->setText(name);
        // Records the editor and ties its edits to the row being renamed.
        grid_->editorOpened(e);
        return e;
    }
    // Left empty, so the view never rewrites the editor's text while it is open.
    void setEditorData(QWidget *, const QModelIndex &) const override {}
    // The store holds the name; the row is rewritten from it when editing ends.
    void setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &) const override {}

    // Set by KdGrid::paintEvent from ListIndex() before each paint; -1 when nothing is selected.
    int currentRow = -1;

private:
    KdGrid *grid_;
};

KdGrid::KdGrid(QWidget *parent) : QTableWidget(parent)
{
    setColumnCount(4);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    verticalHeader()->setMinimumSectionSize(RowHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    setColumnWidth(0, 30);
    setColumnWidth(1, 120);
    setColumnWidth(3, 55);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setShowGrid(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSortingEnabled(false);
    // Only a name cell made editable by a double-click edits, on the next click.
    setEditTriggers(QAbstractItemView::SelectedClicked);
    setWordWrap(false);
    setFont(KdWindowKit::arialPx(11));
    // Items the view creates from its prototype are KdCellItem, so they get the elision cache.
    setItemPrototype(new KdCellItem);
    setItemDelegate(new KdCellDelegate(this));
    // Right-clicks are turned into the Popmenu signal in mousePressEvent instead.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDropIndicatorShown(false);
    setDefaultDropAction(Qt::CopyAction);
    setDragDropOverwriteMode(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, rgb(ListRules::EvenRow));
    setPalette(pal);
    // When an editor closes for any reason, the flag is cleared and editEnded is emitted.
    connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] { editorClosed(); });
}

int KdGrid::ListIndex() const
{
    int lowest = INT_MAX;
    // Takes the smallest top over all selection ranges. With row 5 and rows 2–3 selected the
    // answer is 2; an empty selection leaves INT_MAX, reported as -1.
    for (const QItemSelectionRange &r : selectionModel()->selection())
        lowest = std::min(lowest, r.top());
    return lowest == INT_MAX ? -1 : lowest;
}

int KdGrid::SelCount() const { return int(selectionModel()->selectedRows().size()); }

bool KdGrid::Selected(int row) const
{
    return row >= 0 && row < rowCount() && selectionModel()->isRowSelected(row, QModelIndex());
}

void KdGrid::selectOnly(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    const QModelIndex i = model()->index(row, 0);
    // Clears every other selected row and moves the current index to column 0 of this row.
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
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
    if (QTableWidgetItem *it = item(row, column)) {
        // Skips setText when the text is unchanged, so the item keeps its cached elision.
        if (it->text() != text)
            it->setText(text);
        return;
    }
    auto *it = new KdCellItem(text);
    // New cells start read-only; see the edit trigger in the constructor.
    it->setFlags(it->flags() & ~Qt::ItemIsEditable);
    setItem(row, column, it);
}

int KdGrid::editingRow() const { return editor_ ? editorRow_ : -1; }

QString KdGrid::editorText() const { return editor_ ? editor_->text() : QString(); }

void KdGrid::editorOpened(QLineEdit *editor)
{
    editor_ = editor;
    editorRow_ = Lastrow;
    const int row = Lastrow;
    // The row is captured when the editor opens, so every keystroke reports that row even if
    // Lastrow changes later. Only user edits (textEdited) emit, not setText.
    connect(editor, &QLineEdit::textEdited, this, [this, row] { Q_EMIT renameProg(row); });
}

void KdGrid::editorClosed()
{
    // The row is read before the fields are cleared; editEnded is emitted only when an editor row
    // was recorded.
    const int row = editorRow_;
    editor_ = nullptr;
    editorRow_ = -1;
    // Removing the flag again means a later click on the selected name does not reopen the editor.
    if (QTableWidgetItem *it = item(Lastrow, 1))
        it->setFlags(it->flags() & ~Qt::ItemIsEditable);
    if (row >= 0)
        Q_EMIT editEnded(row);
}

void KdGrid::makeCurrent(int row)
{
    // Leaves the selection alone when the row is already the lowest selected one, so a selection
    // of several rows survives.
    if (ListIndex() != row)
        selectOnly(row);
}

void KdGrid::mousePressEvent(QMouseEvent *e)
{
    const QModelIndex at = indexAt(e->position().toPoint());
    const int row = at.isValid() ? at.row() : -1;
    // Remembered so startDrag uses the row the press landed on, not the lowest selected one.
    pressRow_ = row;
    const bool contextual = e->button() == Qt::RightButton;
    if (contextual) {
        // The popup decision uses the selection from before this press. The base handler then
        // runs, and the position is moved into the parent's coordinates by adding the grid's own x
        // and y.
        const bool pop = ListRules::raisesPopmenu(ListIndex(), rowCount(), true);
        const QPoint p = e->position().toPoint();
        QTableWidget::mousePressEvent(e);
        if (pop)
            Q_EMIT Popmenu(x() + p.x(), y() + p.y());
        return;
    }
    const ListRules::Click c = ListRules::click(
        {A_____A::GONOT, row, rowCount(), at.isValid() ? at.column() : -1, Cell(row, 1).isEmpty(), false});
    switch (c) {
    case ListRules::Click::Swallow:
        // Returning before the base handler leaves the selection unchanged.
        e->accept();
        return;
    case ListRules::Click::RowChanged:
        Q_EMIT Row_Changed(row);
        break;
    case ListRules::Click::ChangeCategory:
        makeCurrent(row);
        Q_EMIT ChangeCategory(row);
        break;
    case ListRules::Click::SendEdit:
        makeCurrent(row);
        Q_EMIT Send_Edit(row);
        // After a send from the grid, Midi_Module::Set_Silence runs.
        Midi_Module::Set_Silence();
        break;
    case ListRules::Click::PassToBase:
    case ListRules::Click::SelectOnly:
        break;
    }
    QTableWidget::mousePressEvent(e);
}

void KdGrid::mouseDoubleClickEvent(QMouseEvent *e)
{
    // Always accepted and never passed to the base, so the view's own double-click editing never
    // starts. The row is the lowest selected one, not the clicked one.
    e->accept();
    const int row = ListIndex();
    if (row < 0 || e->button() != Qt::LeftButton)
        return;
    Lastrow = row;
    QTableWidgetItem *it = item(row, 1);
    if (!it) {
        it = new KdCellItem;
        setItem(row, 1, it);
    }
    it->setFlags(it->flags() | Qt::ItemIsEditable);
    // LibListClass uses this hook to emit renameWanted.
    doubleClicked();
}

void KdGrid::keyPressEvent(QKeyEvent *e)
{
    // Typed characters and Space are the window's (note keys); the grid never searches.
    const Qt::KeyboardModifiers mods = e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (mods == Qt::NoModifier && !e->text().isEmpty() && e->text().at(0).isPrint()) {
        // Ignored events travel to the parent, which takes them as note keys; Ctrl shortcuts and
        // navigation keys still reach the table.
        e->ignore();
        return;
    }
    QTableWidget::keyPressEvent(e);
}

void KdGrid::paintEvent(QPaintEvent *e)
{
    // Set before the cells are painted, so every cell in this paint compares against the same
    // current row.
    static_cast<KdCellDelegate *>(itemDelegate())->currentRow = ListIndex();
    QTableWidget::paintEvent(e);
    // The filler rows below the last row, alternating as the rows above them.
    const int last = rowCount() - 1;
    // Filler starts under the last row, or at the top when the grid has no rows.
    int top = last >= 0 ? rowViewportPosition(last) + rowHeight(last) : 0;
    const int h = viewport()->height();
    if (top >= h)
        return;
    QPainter p(viewport());
    const int w = viewport()->width();
    // Filler rows continue numbering from rowCount(), so ListRules keeps the alternation going.
    for (int r = rowCount(); top < h; ++r, top += RowHeight) {
        for (int c = 0; c < 4; ++c) {
            const int cx = columnViewportPosition(c);
            // The last column runs to the viewport's right edge.
            const int cw = c == 3 ? w - cx : columnWidth(c);
            p.fillRect(QRect(cx, top, cw, RowHeight), rgb(ListRules::cellFill({r, c, rowCount(), false, false})));
        }
    }
}

void KdGrid::resizeEvent(QResizeEvent *e)
{
    QTableWidget::resizeEvent(e);
    stretchThirdColumn();
}

void KdGrid::stretchThirdColumn()
{
    // Fixed columns take 30+120+55 = 205 pixels; a 400-pixel viewport leaves 195 for column 2, and
    // anything narrower than 205 gives it 0.
    const int rest = viewport()->width() - 30 - 120 - 55;
    setColumnWidth(2, rest > 0 ? rest : 0);
}

void KdGrid::startDrag(Qt::DropActions)
{
    // A press outside every row leaves pressRow_ at -1, so the lowest selected row is used
    // instead.
    const int row = pressRow_ >= 0 ? pressRow_ : ListIndex();
    if (!dragSource)
        return;
    // A null dragSource result, such as an empty selection, starts no drag.
    if (QMimeData *data = dragSource(row))
        MirraneDrag::startDrag(this, data, MirraneDrag::get_DragPicture(row, window()->width(), RowHeight));
}

void KdGrid::dragEnterEvent(QDragEnterEvent *e) { MirraneDrag::acceptOwn(e); }

void KdGrid::dragMoveEvent(QDragMoveEvent *e) { MirraneDrag::acceptOwn(e); }

void KdGrid::dropEvent(QDropEvent *e)
{
    // Never the view's own drop: rows are not moved by a drop.
    const QString tag = MirraneDrag::acceptOwn(e);
    // acceptOwn gives an empty tag for drags from elsewhere. The base dropEvent is never called,
    // so rows are never moved by the view.
    if (!tag.isEmpty())
        Q_EMIT DropObject(tag);
}
