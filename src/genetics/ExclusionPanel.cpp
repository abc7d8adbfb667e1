/*
 * Builds the two ways of excluding mapped rows and keeps them in step: a stack of group check
 * boxes down the host, and a three-column grid whose middle column carries each row's mark. The
 * boxes, clicks on a row's text and the delegate's check-box clicks all write ExclusionFlags.
 * setMark and onItemChanged keep marks and flags equal without raising flagsChanged twice.
 * GridDelegate paints every cell in the host's grid colour and draws and toggles the mark itself,
 * while the host paints the box captions through paintCaptions.
 */
#include "genetics/ExclusionPanel.h"

#include "core/CoreWindowKit.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <algorithm>

namespace KdGenetics {
namespace {
constexpr int BoxW = 15;
constexpr int BoxH = 14;
// Vertical distance both between boxes and between caption baselines, so each caption lines up
// beside its box.
constexpr int Step = 20;

constexpr int MarkColumn = 1;

// Fills each cell with the grid colour, then lets the view draw its selection highlight and
// the text: black on the selected row, white elsewhere, in either appearance. The check box
// of the narrow "E" column is drawn whole, centred in its cell, and answers clicks there.
class GridDelegate : public QStyledItemDelegate {
public:
    GridDelegate(QColor fill, QObject *parent) : QStyledItemDelegate(parent), fill_(fill) {}

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        p->fillRect(option.rect, fill_);
        QStyleOptionViewItem opt = option;
        const QColor text = (option.state & QStyle::State_Selected) ? QColor(Qt::black) : QColor(Qt::white);
        opt.palette.setColor(QPalette::Text, text);
        opt.palette.setColor(QPalette::HighlightedText, text);
        opt.palette.setColor(QPalette::WindowText, text);
        if (index.column() != MarkColumn) {
            QStyledItemDelegate::paint(p, opt, index);
            return;
        }
        initStyleOption(&opt, index);
        QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
        // The row's highlight without the style's own placing of the box, then the box.
        QStyleOptionViewItem cell = opt;
        cell.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        cell.text.clear();
        cell.state &= ~QStyle::State_HasFocus;
        style->drawControl(QStyle::CE_ItemViewItem, &cell, p, opt.widget);
        QStyleOptionViewItem box = opt;
        box.rect = markRect(opt);
        // The box looks the same on the selected row as on any other.
        box.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_NoChange | QStyle::State_HasFocus |
                       QStyle::State_Selected);
        // Any check state other than Checked, partial included, is drawn as an empty box.
        box.state |= opt.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, p, opt.widget);
    }

    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override
    {
        const QEvent::Type t = event->type();
        const bool mouse = t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease || t == QEvent::MouseButtonDblClick;
        // Keyboard and other non-mouse events, and every event outside column 1, keep the base
        // delegate's handling.
        if (index.column() != MarkColumn || !mouse)
            return QStyledItemDelegate::editorEvent(event, model, option, index);
        if (!(index.flags() & Qt::ItemIsUserCheckable) || !(index.flags() & Qt::ItemIsEnabled))
            return false;
        const auto *e = static_cast<QMouseEvent *>(event);
        // A click outside the square, or with another button, returns false, so clicking beside
        // the box in column 1 leaves the flag as it is; PPGrid_CellClick ignores that column too.
        if (e->button() != Qt::LeftButton || !markRect(option).contains(e->position().toPoint()))
            return false;
        // The press and a double click are taken; the release toggles, as on any check box.
        if (t != QEvent::MouseButtonRelease)
            return true;
        const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        // setData raises the tree's itemChanged, and onItemChanged turns the new mark into the
        // flag.
        return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }

    // The check box's square: the style's indicator size, made smaller where the cell is
    // narrower or lower, centred in the cell.
    static QRect markRect(const QStyleOptionViewItem &option)
    {
        const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
        int side = style->pixelMetric(QStyle::PM_IndicatorWidth, &option, option.widget);
        // Example: a 16-pixel indicator in the 16-pixel-wide "E" column of an 18-pixel row gives
        // min(16, 14, 16) = 14.
        side = std::min({side, option.rect.width() - 2, option.rect.height() - 2});
        QRect r(0, 0, side, side);
        r.moveCenter(option.rect.center());
        return r;
    }

private:
    QColor fill_;
};
} // namespace

ExclusionPanel::ExclusionPanel(QWidget *host, const ExclusionPlace &place) : QObject(host), place_(place)
{
    int top = place.firstBoxTop;
    for (const ExclusionGroup &g : ExclusionGroups) {
        auto *box = new QCheckBox(host);
        // Boxes are named and keyed by the group's own index rather than their position, so
        // indexes may skip; EXCL and the toggled handler both use g.box.
        box->setObjectName(QStringLiteral("EXCL%1").arg(g.box));
        box->setGeometry(place.boxLeft, top, BoxW, BoxH);
        box->setFocusPolicy(Qt::NoFocus);
        const int index = g.box;
        connect(box, &QCheckBox::toggled, this, [this, index](bool on) { EXCL_Action(index, on); });
        boxes_[g.box] = box;
        top += Step;
    }

    grid_ = new QTreeWidget(host);
    grid_->setObjectName(QStringLiteral("PPGrid"));
    grid_->setGeometry(place.grid);
    // The minimum section width is lowered to 10 so narrow widths, the 16-pixel "E" column among
    // them, are kept.
    grid_->header()->setMinimumSectionSize(10);
    grid_->setColumnCount(3);
    grid_->setHeaderLabels({QStringLiteral("No."), QStringLiteral("E"), QStringLiteral("Parameter")});
    grid_->setColumnWidth(0, 30);
    grid_->setColumnWidth(MarkColumn, 16);
    grid_->setColumnWidth(2, 170);
    grid_->setRootIsDecorated(false);
    grid_->setUniformRowHeights(true);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are never edited in place; marks change only through the delegate, row clicks and the
    // boxes.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setFont(KdWindowKit::systemFontPx(12));
    grid_->header()->setSectionsMovable(false);
    // The delegate is parented to the grid, which therefore deletes it.
    grid_->setItemDelegate(new GridDelegate(place.gridColour, grid_));
    QPalette pal = grid_->palette();
    // Base in the grid colour also covers the area below the last row, where the delegate does not
    // paint.
    pal.setColor(QPalette::Base, place.gridColour);
    grid_->setPalette(pal);

    connect(grid_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item, int column) {
        // A null item maps to row −1, which PPGrid_CellClick ignores.
        PPGrid_CellClick(item ? grid_->indexOfTopLevelItem(item) : -1, column);
    });
    connect(grid_, &QTreeWidget::itemChanged, this, &ExclusionPanel::onItemChanged);
}

void ExclusionPanel::fill()
{
    // filling_ stops onItemChanged from acting on check states set while the rows are built.
    filling_ = true;
    grid_->clear();
    for (int r = 0; r < RowCount; ++r) {
        auto *item = new QTreeWidgetItem;
        // Row numbers are zero-padded to two digits: 5 shows as "05", 60 as "60".
        item->setText(0, QStringLiteral("%1").arg(r, 2, 10, QLatin1Char('0')));
        item->setText(2, rowName(r));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // Marks are copied from the current flags, so a refill keeps earlier exclusions.
        item->setCheckState(1, flags_.get(r) ? Qt::Checked : Qt::Unchecked);
        grid_->addTopLevelItem(item);
    }
    filling_ = false;
}

void ExclusionPanel::reset()
{
    // Flags are cleared first, so setMark's itemChanged and each unchecked box's group action find
    // nothing left to change; the final emit covers the case where no box or mark changed.
    flags_.clear();
    for (int r = 0; r < RowCount; ++r)
        setMark(r, false);
    for (auto &[index, box] : boxes_)   // ascending: 0..10, then 16
        box->setChecked(false);
    emit flagsChanged();
}

QCheckBox *ExclusionPanel::EXCL(int box) const
{
    const auto it = boxes_.find(box);
    return it == boxes_.end() ? nullptr : it->second;
}

void ExclusionPanel::PPGrid_CellClick(int row, int column)
{
    // Column 1 is left to the delegate, so one click never toggles a row twice.
    if (row < 0 || row >= RowCount || column == 1)
        return;
    // The mark follows the value toggle returns, and the itemChanged that setMark raises then
    // finds the flag already matching.
    setMark(row, flags_.toggle(row));
    emit flagsChanged();
}

void ExclusionPanel::EXCL_Action(int box, bool checked)
{
    // Every row applyBox returns gets the box's state as its mark, and one flagsChanged follows
    // however many rows there are.
    for (std::int8_t r : flags_.applyBox(box, checked))
        setMark(r, checked);
    emit flagsChanged();
}

void ExclusionPanel::paintCaptions(QPainter &p, const QColor &text) const
{
    // save and restore leave the host's pen and font as they were.
    p.save();
    p.setPen(text);
    p.setFont(KdWindowKit::arialPx(11));
    int baseline = place_.firstBaseline;
    for (const ExclusionGroup &g : ExclusionGroups) {
        p.drawText(place_.captionX, baseline, QString::fromLatin1(g.caption));
        baseline += Step;
    }
    p.restore();
}

void ExclusionPanel::setMark(int row, bool checked)
{
    QTreeWidgetItem *item = grid_->topLevelItem(row);
    // Setting the state only on a real change avoids a needless itemChanged and repaint.
    if (item && item->checkState(1) != (checked ? Qt::Checked : Qt::Unchecked))
        item->setCheckState(1, checked ? Qt::Checked : Qt::Unchecked);
}

void ExclusionPanel::onItemChanged(QTreeWidgetItem *item, int column)
{
    // Changes in other columns, or made while filling, are not check-box clicks and are ignored.
    if (filling_ || column != 1 || !item)
        return;
    const int row = grid_->indexOfTopLevelItem(item);
    if (row < 0 || row >= RowCount)
        return;
    const bool mark = item->checkState(1) == Qt::Checked;
    // Emitting only when the flag differs keeps mark changes made by code, whose flags are already
    // set, from signalling a second time.
    if (flags_.get(row) != mark) {
        flags_.set(row, mark);
        emit flagsChanged();
    }
}
} // namespace KdGenetics
