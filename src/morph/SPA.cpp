/*
 * Runs the "Single Parameter Adjustment:" window. ShowMe copies each selected bank slot into a
 * working copy in BpM_ and stores its slot number at the same index in PNO_, with PatchCount_
 * holding the last index (-1 when there are none). AdjBox_Change and ChangeOnePar pass the chosen
 * row and value to adj_. Adjust_Click sends every working copy through adj_ and stores the results
 * back by position. SendTKD_Action writes whole-image copies back into A_____A::VOST_PRG and hands
 * the slots to M_TRN, so ShowMe has to run before either button does anything.
 */
#include "morph/SPA.h"

#include "core/CoreWindowKit.h"
#include "core/Dialogs.h"
#include "core/GlobalState.h"
#include "genetics/GeneRows.h"
#include "library/Vost_Bank.h"
#include "params/LabelModule.h"
#include "params/ParamTables.h"
#include "params/WindowViews.h"
#include "protocol/PairPacking.h"
#include "protocol/PresetState.h"
#include "transfer/M_TRN.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace {
using KdWindowKit::Row;
using KdWindowKit::SystemPx;
using KdWindowKit::make;

// Factory for the AdjSlid row. The row table takes a function from a parent to a widget, and this
// one sets the horizontal orientation.
QWidget *makeHScroll(QWidget *parent) { return new QScrollBar(Qt::Horizontal, parent); }

// The controls in creation (and tab) order.
const Row rows[] = {
    {"PushButton2", make<QPushButton>, "Change", {494, 151, 109, 20}, SystemPx(12)},
    {"AdjBox", make<QComboBox>, nullptr, {252, 119, 182, 20}, SystemPx(12)},
    {"AdjSlid", makeHScroll, nullptr, {252, 151, 182, 16}, {}},
    {"PushButton3", make<QPushButton>, "OK", {615, 182, 69, 20}, SystemPx(12)},
    {"StaticText2", make<QLabel>, "Change Parameter:", {252, 96, 180, 20}, SystemPx(13)},
    {"StaticText3", make<QLabel>, "New value:", {479, 96, 74, 20}, SystemPx(13)},
    {"AdjMinMax", make<QLabel>, "-", {553, 96, 100, 20}, SystemPx(13)},
    {"AdjField", make<QLabel>, "0", {479, 119, 98, 20}, SystemPx(14, true)},
    {"Kids", make<QTreeWidget>, nullptr, {0, 13, 230, 196}, KdWindowKit::ArialPx(11)},
    {"SendTKD", make<QPushButton>, "Send To KD", {494, 182, 109, 20}, SystemPx(12)},
};

// Window background, filled by paintEvent.
const QColor Ground(0xE6, 0xE6, 0xE6);
// Fixed height of every list row. It is returned by KidsDelegate::sizeHint, and the list also sets
// uniform row heights.
constexpr int KidsRowHeight = 14;

// The working copies' list: every cell on black; the selected row's text black on the
// list's highlight, slot numbers 0AD2F5 and names EEC035 elsewhere.
class KidsDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Black goes down first, so an unselected cell is black and a selected one gets the highlight
    // on top. The text colour depends first on selection and then on the column. Text is drawn
    // without antialiasing, inset 3 px on the left and 2 px on the right.
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Saving and restoring keeps this cell's font and pen from carrying into the next cell the
        // view paints.
        p->save();
        p->fillRect(option.rect, Qt::black);
        const bool selected = option.state & QStyle::State_Selected;
        if (selected)
            p->fillRect(option.rect, option.palette.brush(QPalette::Highlight));
        const QColor text = selected ? QColor(Qt::black) : index.column() == 0 ? QColor(0x0A, 0xD2, 0xF5) : QColor(0xEE, 0xC0, 0x35);
        QFont f = option.font;
        f.setStyleStrategy(QFont::NoAntialias);
        p->setFont(f);
        p->setPen(text);
        p->drawText(option.rect.adjusted(3, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
        p->restore();
    }
    // Keeps the style's width but forces the height to KidsRowHeight.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), KidsRowHeight};
    }
};

// Sets a label's text colour through its palette. Plain text format stops Qt from treating a
// caption as rich text.
void colour(QLabel *l, QRgb rgb)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(rgb));
    l->setPalette(p);
    l->setTextFormat(Qt::PlainText);
}
} // namespace

// WA_DeleteOnClose means each close destroys the window. Connections are made after takeControls
// so the control pointers exist, and Event_Open comes last so its first AdjBox_Change reaches a
// wired slider.
SPA::SPA()
{
    setObjectName(QStringLiteral("SPA"));
    setWindowTitle(QStringLiteral("Single Parameter Adjustment:"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(64, 64);
    resize(Width, Height);
    takeControls();
    connect(PushButton2_, &QPushButton::clicked, this, &SPA::Adjust_Click);
    connect(PushButton3_, &QPushButton::clicked, this, &SPA::PushButton3_Action);
    connect(SendTKD_, &QPushButton::clicked, this, &SPA::SendTKD_Action);
    connect(AdjBox_, &QComboBox::currentIndexChanged, this, &SPA::AdjBox_Change);
    connect(AdjSlid_, &QScrollBar::valueChanged, this, &SPA::ChangeOnePar);
    connect(Kids_->header(), &QHeaderView::sectionPressed, this, &SPA::Kids_HeaderPressed);
    connect(Kids_, &QTreeWidget::itemSelectionChanged, this, &SPA::Kids_Change);
    Event_Open();
}

SPA::~SPA() = default;

// Builds the controls from the rows table and looks each one up by its object name.
void SPA::takeControls()
{
    const auto c = KdWindowKit::build(this, rows);
    PushButton2_ = c.get<QPushButton>("PushButton2");
    PushButton3_ = c.get<QPushButton>("PushButton3");
    SendTKD_ = c.get<QPushButton>("SendTKD");
    AdjBox_ = c.get<QComboBox>("AdjBox");
    AdjSlid_ = c.get<QScrollBar>("AdjSlid");
    AdjField_ = c.get<QLabel>("AdjField");
    AdjMinMax_ = c.get<QLabel>("AdjMinMax");
    StaticText2_ = c.get<QLabel>("StaticText2");
    StaticText3_ = c.get<QLabel>("StaticText3");
    Kids_ = c.get<QTreeWidget>("Kids");
    PushButton2_->setToolTip(QStringLiteral("Change selected parameter in selected presets"));
    for (QLabel *l : {StaticText2_, StaticText3_, AdjField_})
        colour(l, 0x000000);
    colour(AdjMinMax_, 0x000080);
    AdjMinMax_->setAlignment(Qt::AlignCenter);
    AdjField_->setAlignment(Qt::AlignCenter);
    AdjSlid_->setRange(0, 100);
    AdjSlid_->setSingleStep(1);
    AdjSlid_->setPageStep(1);
    AdjSlid_->setTracking(true);
    Kids_->setColumnCount(2);
    Kids_->setHeaderLabels({QStringLiteral("No."), QStringLiteral("Presets")});
    Kids_->setRootIsDecorated(false);
    Kids_->setUniformRowHeights(true);
    Kids_->setSelectionMode(QAbstractItemView::SingleSelection);
    Kids_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Kids_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Kids_->setItemDelegate(new KidsDelegate(Kids_));
    Kids_->header()->setStretchLastSection(false);
    Kids_->setSortingEnabled(true);
    // Column -1 keeps the insertion order until a header is clicked.
    Kids_->sortByColumn(-1, Qt::AscendingOrder);
}

// Column widths 45 + 170 = 215 fit inside the 230 px list.
void SPA::Event_Open()
{
    Kids_->setColumnWidth(0, 45);
    Kids_->setColumnWidth(1, 170);
    {
        // While the box fills, its signal is blocked, so adding items does not call AdjBox_Change
        // once per item. The one explicit call below sets the first row. Example: row 7 is
        // labelled "07 " followed by rowName(7).
        const QSignalBlocker quiet(AdjBox_);
        for (std::int64_t r = 0; r < KD_Module::MappedRowCount; ++r)
            AdjBox_->addItem(QStringLiteral("%1 %2")
                                 .arg(r, 2, 10, QLatin1Char('0'))
                                 .arg(KdGenetics::rowName(int(r))));
        AdjBox_->setCurrentIndex(0);
    }
    AdjBox_Change(0);
}

// PatchCount_ counts copies during the loop and is decremented afterwards to become the last
// index. Example: selected slots 4, 9 and 12 give PatchCount_ 2, and the first is listed as "05".
// Slots outside 0..99 and any slot past the hundredth copy are skipped. Sorting is off during
// filling so new items are appended in selection order.
void SPA::ShowMe()
{
    PatchCount_ = 0;
    Kids_->setSortingEnabled(false);
    Kids_->clear();
    for (int slot : MainWindowView::current().selectedBankSlots()) {
        if (slot < 0 || slot > 99 || PatchCount_ > 99)
            continue;
        BpM_[std::size_t(PatchCount_)] = A_____A::VOST_PRG[slot];
        auto *item = new QTreeWidgetItem(Kids_);
        item->setText(0, QStringLiteral("%1").arg(slot + 1, 2, 10, QLatin1Char('0')));
        item->setText(1, BpM_[std::size_t(PatchCount_)].name());
        PNO_[std::size_t(PatchCount_)] = slot;
        ++PatchCount_;
    }
    Kids_->setSortingEnabled(true);
    --PatchCount_;
    // No usable slot leaves -1. The user is told, and the window closes instead of showing.
    if (PatchCount_ < 0) {
        Dialogs::current().okBox(QStringLiteral("No Presets selected!"));
        close();
        return;
    }
    show();
}

// Every slot in the working set is collected in list order, so front and back are the first and
// last listed, not the lowest and highest. Only copies that hold a whole image are stored back
// into VOST_PRG. With PatchCount_ at -1 nothing is sent.
void SPA::SendTKD_Action()
{
    std::vector<int> adjusted;
    for (int k = 0; k <= PatchCount_; ++k) {
        adjusted.push_back(PNO_[std::size_t(k)]);
        if (KD_Pack::isWholeImage(BpM_[std::size_t(k)].Data))
            A_____A::VOST_PRG[PNO_[std::size_t(k)]] = BpM_[std::size_t(k)];
    }
    if (adjusted.empty())
        return;
    M_TRN::instance()->ShowTransFew(777, adjusted.front(), adjusted.back(), adjusted);
}

// Redraws the whole bank grid before closing, so adjusted slots show their new state.
void SPA::PushButton3_Action()
{
    Vost_Bank_Module::Bank_DisplayAll();
    close();
}

// A header press raises A_____A::GONOT; the next selection change in the list lowers it again.
void SPA::Kids_HeaderPressed(int column)
{
    (void)column;
    A_____A::GONOT = true;
}

void SPA::Kids_Change()
{
    if (A_____A::GONOT)
        A_____A::GONOT = false;
}

// The list keeps its width and stretches down to 10 px above the window's bottom edge.
void SPA::ResizeMe()
{
    Kids_->resize(Kids_->width(), height() - Kids_->y() - 10);
}

void SPA::closeEvent(QCloseEvent *e)
{
    // Withdraws this window from the single-window registry, so the next instance() builds a fresh
    // one.
    SingleWindowRule::retire(this);
    e->accept();
}

void SPA::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.fillRect(rect(), Ground);
}

void SPA::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    ResizeMe();
}

// adj_.choose gives no range for a row it rejects, and then nothing changes.
void SPA::AdjBox_Change(int row)
{
    const auto range = adj_.choose(row);
    if (!range)
        return;
    {
        // The slider's signal is blocked while its range changes, so clamping the old value does
        // not call ChangeOnePar with it.
        const QSignalBlocker quiet(AdjSlid_);
        AdjSlid_->setRange(int(range->min), int(range->max));
    }
    AdjMinMax_->setText(range->text);
    AdjField_->clear();
    // Moving to the minimum emits valueChanged, which runs ChangeOnePar and fills AdjField through
    // adj_.move.
    if (AdjSlid_->value() != range->min)
        AdjSlid_->setValue(int(range->min));
}

void SPA::ChangeOnePar(int value)
{
    // adj_.move can return no text, which leaves the field unchanged.
    if (const auto text = adj_.move(value))
        AdjField_->setText(*text);
}

// Each copy is paired with its slot number in index order. The rewritten list is copied back by
// position, limited by both sizes, so copies beyond a shorter result keep their old contents.
void SPA::Adjust_Click()
{
    QList<KdAdjust::WorkingCopy> copies;
    for (int k = 0; k <= PatchCount_; ++k)
        copies.append({PNO_[std::size_t(k)], BpM_[std::size_t(k)]});
    const QList<KdAdjust::WorkingCopy> done = adj_.rewriteList(copies);
    for (int k = 0; k < done.size() && k <= PatchCount_; ++k)
        BpM_[std::size_t(k)] = done[k].preset;
}
