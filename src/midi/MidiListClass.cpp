/*
 * Paints every port row itself: the items carry no text, and RowDelegate hands each row to
 * ROW_DRAW with the painter moved to the row's corner and clipped to it. add_Row appends an empty
 * item and stores its name at the same index in PortName; Set_Ports_In and Set_Ports_Out rebuild
 * the rows from the module's port arrays. SELECT_PORT changes the selection with signals blocked
 * and BLOCKED set, so it never raises Action.
 */
#include "midi/MidiListClass.h"

#include "core/Pictures.h"
#include "core/CoreWindowKit.h"
#include "midi/Midi_Module_State.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace {
class RowDelegate : public QStyledItemDelegate {
public:
    explicit RowDelegate(MidiListClass *list) : QStyledItemDelegate(list), list_(list) {}
    void paint(QPainter *g, const QStyleOptionViewItem &opt, const QModelIndex &index) const override
    {
        g->save();
        // ROW_DRAW works from (0, 0), so the origin moves here; save and restore undo the move and
        // the clip for the next row.
        g->translate(opt.rect.topLeft());
        g->setClipRect(QRect(0, 0, opt.rect.width(), opt.rect.height()));
        list_->ROW_DRAW(opt.state.testFlag(QStyle::State_Selected), index.row(), *g, opt.rect.width(),
                        opt.rect.height());
        g->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return QSize(320, MidiListClass::RowHeight);
    }

private:
    MidiListClass *list_;
};
} // namespace

MidiListClass::MidiListClass(QWidget *parent) : QListWidget(parent)
{
    // A row added past the 130th still appears but gets no stored name, as add_Row checks the
    // size.
    for (int i = 0; i < 130; ++i)
        PortName << QString();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::NoFocus);
    setFont(KdWindowKit::systemFontPx(12));
    setFrameShape(QFrame::Box);
    setUniformItemSizes(true);
    // The area below the last row is black.
    QPalette pal = viewport()->palette();
    pal.setColor(QPalette::Base, Qt::black);
    viewport()->setPalette(pal);
    viewport()->setAutoFillBackground(true);
    setItemDelegate(new RowDelegate(this));
    connect(this, &QListWidget::itemSelectionChanged, this, &MidiListClass::selectionChanged_);
}

void MidiListClass::Event_Open()
{
    // Row height 22 comes from the delegate's size hint.
    doItemsLayout();
}

void MidiListClass::add_Row(const QString &name)
{
    addItem(QString());
    const int n = count();
    if (n - 1 < PortName.size())
        PortName[n - 1] = name;
}

void MidiListClass::Set_Ports_In()
{
    clear();
    // The module arrays are 1-based: entry i names row i - 1.
    for (std::int64_t i = 1; i <= Midi_Module::MIDIPORT_IN_COUNT; ++i)
        add_Row(Midi_Module::MIDIPORT_IN_NAME[i]);
}

void MidiListClass::Set_Ports_Out()
{
    clear();
    for (std::int64_t i = 1; i <= Midi_Module::MIDIPORT_OUT_COUNT; ++i)
        add_Row(Midi_Module::MIDIPORT_OUT_NAME[i]);
}

void MidiListClass::SELECT_PORT(int index)
{
    BLOCKED = true;
    {
        const QSignalBlocker block(this);
        if (index >= 0 && index < count()) {
            setCurrentRow(index);
        } else {
            // Any index outside the rows, -1 included, leaves none selected.
            clearSelection();
            setCurrentRow(-1);
        }
    }
    BLOCKED = false;
    viewport()->update();
}

int MidiListClass::selectedRow() const
{
    const QList<QListWidgetItem *> sel = selectedItems();
    return sel.isEmpty() ? -1 : row(sel.first());
}

void MidiListClass::selectionChanged_()
{
    // A deselection also fires the signal but gives row -1, so it raises nothing.
    if (!BLOCKED && selectedRow() >= 0)
        Q_EMIT Action();
}

void MidiListClass::ROW_DRAW(bool selected, int row, QPainter &g, int w, int h) const
{
    const QString name = row >= 0 && row < PortName.size() ? PortName[row] : QString();
    QFont f = KdWindowKit::arialPx(12);
    if (selected) {
        g.fillRect(0, 0, w, h, QColor(0xB3, 0xA4, 0x39));
    } else {
        const QPixmap &pic = _x_VoLCD_sm::VoLCD_sm();
        if (!pic.isNull())
            g.drawPixmap(QRect(0, 0, w, h), pic, QRect(0, 0, 240, h));
    }
    // Selected: bold gold number and white name; otherwise amber number, near-white name.
    f.setBold(selected);
    g.setFont(f);
    g.setPen(selected ? QColor(0xF0, 0xC6, 0x46) : QColor(0xEC, 0xB6, 0x13));
    // Row 0 shows the number 1.
    g.drawText(4, 15, QString::number(row + 1));
    g.setPen(selected ? QColor(0xFF, 0xFF, 0xFE) : QColor(0xF4, 0xF4, 0xF4));
    g.drawText(30, 15, name);
    g.setPen(QColor(0x8F, 0x8F, 0x8F));
    // A grey rule on the bottom pixel line separates the rows.
    g.drawLine(0, h - 1, w, h - 1);
}
