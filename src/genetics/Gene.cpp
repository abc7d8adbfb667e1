/*
 * Builds the single Preset Genetics window. Its fixed-position controls come from the TopRows and
 * AdjustRows tables, alongside four GeneList columns for the two parent banks, the kids and the
 * top offspring, an arrow button between them, an exclusion panel, and a menu bar whose items are
 * bound to handlers by name. Construction builds the menu and controls, wires them, sizes the
 * window and ends with Event_Open, which fills the grid, the adjustment pop-up and the parent
 * lists and clears the kids. GeneCanvas routes painting and resizing back here, and ResizeMe keeps
 * the adjustment panel at the bottom with the lists stretched above it. Closing sets TopKidsCount
 * back to zero and retires the window.
 */
#include "genetics/Gene.h"

#include "controls/DrawnControls.h"
#include "core/CoreWindowKit.h"
#include "core/GlobalState.h"
#include "core/MenuTable.h"
#include "genetics/ExclusionPanel.h"
#include "genetics/GeneticsViews.h"
#include "keyboard/KeyPlay.h"
#include "keyboard/KeyRoute.h"
#include "params/WindowViews.h"
#include "protocol/PresetState.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>

using KdWindowKit::Row;
using KdWindowKit::SystemPx;
using KdWindowKit::make;

namespace {
// The content's design size, which the coordinates in the row tables assume.
constexpr int DesignW = 892;
constexpr int DesignH = 526;

// The window's content: paints the backdrop and the captions of the check boxes, and lays
// the controls out again whenever its height changes.
class GeneCanvas : public QWidget {
public:
    explicit GeneCanvas(Gene *owner) : QWidget(owner), owner_(owner) { setFocusPolicy(Qt::StrongFocus); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        owner_->paintContent(p);
    }
    // Every height change re-anchors the bottom panel through ResizeMe.
    void resizeEvent(QResizeEvent *) override { owner_->ResizeMe(); }

private:
    Gene *owner_;
};

// The adjustment panel's box: a one-pixel frame, light grey in the dark appearance.
class SpaCanvas : public QWidget {
public:
    explicit SpaCanvas(QWidget *parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(KdWindowKit::darkAppearance(this) ? QColor(0xC0, 0xC0, 0xC0) : QColor(Qt::black));
        // The frame is drawn to width − 1 and height − 1 so the one-pixel line stays inside the
        // widget.
        p.drawRect(0, 0, width() - 1, height() - 1);
    }
};

// A separate factory is needed because a QScrollBar made from its parent alone is vertical, and
// this slider must be horizontal.
QWidget *makeScrollBar(QWidget *parent) { return new QScrollBar(Qt::Horizontal, parent); }

// The first four rows must stay GenQ0..GenQ3 in this order: buildControls takes the breed buttons
// from TopRows[0..3] and maps position i to GenQ_Action(i).
constexpr Row TopRows[] = {
    {"GenQ0", make<QPushButton>, "Mix", {8, 5, 69, 18}, SystemPx(11)},
    {"GenQ1", make<QPushButton>, "Morph", {81, 5, 69, 18}, SystemPx(11)},
    {"GenQ2", make<QPushButton>, "Mutate", {154, 5, 69, 18}, SystemPx(11)},
    {"GenQ3", make<QPushButton>, "Random", {227, 5, 69, 18}, SystemPx(11)},
    {"AutoA", make<QCheckBox>, nullptr, {312, 7, 15, 14}, {}},
    {"PushButton1", make<QPushButton>, "Edit", {430, 6, 60, 18}, SystemPx(11)},
    {"PBar", make<QProgressBar>, nullptr, {502, 8, 326, 7}, {}},
    {"StatA", make<QLabel>, "Selected:", {46, 27, 61, 18}, SystemPx(11)},
    {"Stat", make<QLabel>, "-", {109, 27, 170, 20}, SystemPx(11)},
    {"Label1", make<QLabel>, "Exclude Preset Parameters:", {568, 27, 179, 13}, SystemPx(13)},
    {"GeneRT", make<QPushButton>, "Reset", {569, 327, 60, 18}, SystemPx(11)},
    {"SpaCan", make<SpaCanvas>, nullptr, {8, 426, 524, 96}, {}},
};

// On SpaCan, whose top left is 8, 426 in the window.
constexpr Row AdjustRows[] = {
    {"StaticText1", make<QLabel>, "Single Parameter Adjustment:", {29, 6, 182, 20}, SystemPx(13)},
    {"AdjMinMax", make<QLabel>, "-", {233, 6, 124, 20}, SystemPx(12)},
    {"AdjBox", make<QComboBox>, nullptr, {29, 32, 182, 20}, SystemPx(12)},
    {"AdjField", make<QLineEdit>, "", {233, 32, 124, 22}, SystemPx(12)},
    {"PushButton2", make<QPushButton>, "Change", {382, 34, 69, 18}, SystemPx(11)},
    {"AdjSlid", makeScrollBar, nullptr, {29, 64, 182, 16}, {}},
    {"Stat2", make<QLabel>, "-", {5, 83, 320, 13}, SystemPx(10)},
};

using K = KdMenuTable::ItemKind;
// Items name their parent menu, and AddMenuHandlers binds commands by these names, so renaming an
// item needs its handler line changed too; "-" rows are separators.
constexpr KdMenuTable::Item MenuGen[] = {
    {"FileMenu", "&File", nullptr, nullptr, K::Menu},
    {"mnuST", "Save Top OffSpring As Library File", "Cmd+S", "FileMenu", K::Command},
    {"mnuPasteLib", "Paste Top Offspring To Library", "Cmd+Option+V", "FileMenu", K::Command},
    {"UntitledMenu1", "-", nullptr, "FileMenu", K::Separator},
    {"mnuCT", "Clear Top Offspring", nullptr, "FileMenu", K::Command},
    {"FileRefreshParentBanks", "Refresh Parent Banks", nullptr, "FileMenu", K::Command},
    {"FileReplaceZephrinBankwithKids", "Replace Kestle Dorran Bank with The Kids Bank", nullptr, "FileMenu", K::Command},
    {"UntitledMenu0", "-", nullptr, "FileMenu", K::Separator},
    {"FileClose", "Close", "Cmd+W", "FileMenu", K::Command},
    {"FunctionsMenu", "Functions", nullptr, nullptr, K::Menu},
    {"FunctionsMix", "Mix", "Cmd+I", "FunctionsMenu", K::Command},
    {"FunctionsMorph", "Morph", "Cmd+H", "FunctionsMenu", K::Command},
    {"FunctionsMutate", "Mutate", "Cmd+U", "FunctionsMenu", K::Command},
    {"FunctionsRandom", "Random", "Cmd+R", "FunctionsMenu", K::Command},
};
} // namespace

Gene *Gene::instance()
{
    // Existence is tested before instance() creates the window, so only a newly made window is
    // shown here; an existing one is returned without being shown or raised.
    const bool fresh = !SingleWindow<Gene>::exists();
    Gene *g = SingleWindow<Gene>::instance();
    if (fresh)
        g->show();
    return g;
}

Gene *Gene::showWindow()
{
    Gene *g = instance();
    g->show();
    g->raise();
    g->activateWindow();
    return g;
}

Gene::Gene()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Preset Genetics"));
    // The canvas must be the central widget before buildControls runs, because every control is
    // parented to it.
    setCentralWidget(new GeneCanvas(this));
    centralWidget()->setMinimumSize(500, DesignH);
    buildMenuBar();
    buildControls();
    AddMenuHandlers();
    KeyRoute::add(this, [this](const QString &key) { return Event_KeyDown(key); });
    // The window's height adds the menu bar's, so the content area is the design 892 × 526.
    resize(DesignW, DesignH + menuBar()->sizeHint().height());
    centralWidget()->resize(DesignW, DesignH);
    // Event_Open runs last, once every control it fills exists.
    Event_Open();
}

void Gene::buildControls()
{
    QWidget *c = centralWidget();
    const KdWindowKit::Controls top = KdWindowKit::build(c, TopRows);
    for (int i = 0; i < 4; ++i) {
        // Position i matches the BreedType values 0..3 (Mix, Morph, Mutate, Random).
        genQ_[static_cast<std::size_t>(i)] = top.get<QPushButton>(TopRows[i].name);
        connect(genQ_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { GenQ_Action(i); });
    }
    autoA_ = top.get<QCheckBox>("AutoA");
    edit_ = top.get<QPushButton>("PushButton1");
    pbar_ = top.get<QProgressBar>("PBar");
    statA_ = top.get<QLabel>("StatA");
    stat_ = top.get<QLabel>("Stat");
    reset_ = top.get<QPushButton>("GeneRT");
    spaCan_ = top.get<QWidget>("SpaCan");
    // The adjustment controls are built on SpaCan, so the AdjustRows coordinates are relative to
    // it.
    const KdWindowKit::Controls adj = KdWindowKit::build(spaCan_, AdjustRows);
    adjBox_ = adj.get<QComboBox>("AdjBox");
    adjSlid_ = adj.get<QScrollBar>("AdjSlid");
    adjField_ = adj.get<QLineEdit>("AdjField");
    adjMinMax_ = adj.get<QLabel>("AdjMinMax");
    change_ = adj.get<QPushButton>("PushButton2");
    stat2_ = adj.get<QLabel>("Stat2");

    pr0_ = new GeneList(QStringLiteral("No."), QStringLiteral("Mommy"), {QColor(0xD3, 0xA4, 0x12)}, c);
    pr1_ = new GeneList(QStringLiteral("No"), QStringLiteral("Daddy"), {QColor(0xD3, 0xA4, 0x12)}, c);
    kids_ = new GeneList(QStringLiteral("No."), QStringLiteral("The Kids"), {QColor(0x8B, 0xBE, 0xF1)}, c);
    top_ = new GeneList(QStringLiteral("No."), QStringLiteral("Top Offspring"), {QColor(0xFC, 0xD3, 0x81)}, c);
    bevMove_ = new ArrowButton(1, c);
    excl_ = new KdGenetics::ExclusionPanel(c, KdGenetics::GeneticsPlace);

    // These controls take no focus, leaving key presses to the canvas, which has strong focus.
    for (QWidget *w : std::initializer_list<QWidget *>{genQ_[0], genQ_[1], genQ_[2], genQ_[3], autoA_, edit_, reset_,
                                                       change_, adjBox_, adjSlid_})
        w->setFocusPolicy(Qt::NoFocus);
    pbar_->setRange(0, 128);
    pbar_->setTextVisible(false);
    pbar_->hide();
    statA_->hide();
    stat_->hide();
    autoA_->setChecked(true);
    stat2_->setAlignment(Qt::AlignCenter);
    stat2_->setStyleSheet(QStringLiteral("color: #0000FF"));
    adjMinMax_->setAlignment(Qt::AlignCenter);
    auto *title = spaCan_->findChild<QLabel *>(QStringLiteral("StaticText1"));
    title->setAlignment(Qt::AlignCenter);
    KdWindowKit::shrinkToFit(title, title->font());
    QPalette field = adjField_->palette();
    field.setColor(QPalette::Base, Qt::white);
    field.setColor(QPalette::Text, Qt::black);
    adjField_->setPalette(field);
    adjField_->setToolTip(QStringLiteral("Parameter Value"));
    change_->setToolTip(QStringLiteral("Change selected parameter in Mommy's Bank"));
    reset_->setToolTip(QStringLiteral("Reset Exclude Preset Parameters"));
    // The slider starts at 0..100 with single and page steps of 1. Tracking sends valueChanged
    // during a drag, so ChangeOnePar runs at each position.
    adjSlid_->setRange(0, 100);
    adjSlid_->setSingleStep(1);
    adjSlid_->setPageStep(1);
    adjSlid_->setTracking(true);
    wireControls();
}

void Gene::wireControls()
{
    pr0_->setGeometry(8, 44, 230, 174);
    pr1_->setGeometry(302, 44, 230, 174);
    kids_->setGeometry(8, 226, 230, 196);
    top_->setGeometry(302, 226, 230, 196);
    bevMove_->setGeometry(252, 229, 34, 140);
    for (GeneList *l : {pr0_, pr1_})
        l->setSelectionMode(QAbstractItemView::SingleSelection);
    for (GeneList *l : {kids_, top_}) {
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        l->setDragEnabled(true);
        l->setDragDropMode(QAbstractItemView::DragOnly);
    }
    top_->setAcceptDrops(true);
    // This is set after the loop's DragOnly, so the top list both drags and takes drops while the
    // kids list only drags.
    top_->setDragDropMode(QAbstractItemView::DragDrop);
    // Drags and drops go through handlers on GeneList, each given the row or the dropped data.
    kids_->dragHandler = [this](int row) { return Kids_DragRow(row); };
    top_->dragHandler = [this](int row) { return TopList_DragRow(row); };
    top_->dropHandler = [this](const QMimeData *m) { TopList_DropObject(m); };

    connect(pr0_, &QTreeWidget::itemSelectionChanged, this, [this] { PrList_Change(0); });
    connect(pr1_, &QTreeWidget::itemSelectionChanged, this, [this] { PrList_Change(1); });
    connect(kids_, &QTreeWidget::itemSelectionChanged, this, &Gene::Kids_Change);
    connect(top_, &QTreeWidget::itemSelectionChanged, this, &Gene::TopList_Change);
    for (GeneList *l : {pr0_, pr1_, kids_, top_})
        connect(l, &GeneList::headerPressed, this, &Gene::HeaderPressed);
    connect(bevMove_, &ArrowButton::Action, this, &Gene::BevMove_Action);
    connect(reset_, &QPushButton::clicked, this, &Gene::ResetC_Click);
    connect(edit_, &QPushButton::clicked, this, &Gene::PushButton1_Action);
    connect(change_, &QPushButton::clicked, this, &Gene::Adjust_Click);
    connect(adjBox_, &QComboBox::currentIndexChanged, this, &Gene::AdjBox_Change);
    connect(adjSlid_, &QScrollBar::valueChanged, this, &Gene::ChangeOnePar);
    // Any flag change repaints the canvas.
    connect(excl_, &KdGenetics::ExclusionPanel::flagsChanged, centralWidget(), qOverload<>(&QWidget::update));
}

void Gene::buildMenuBar()
{
    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("MenuGen"));
    menu_.build(bar, MenuGen);
    setMenuBar(bar);
}

void Gene::AddMenuHandler(const char *item, std::function<bool()> handler)
{
    // Item names are Latin-1, and each handler is stored under the same name MenuGen gives its
    // item.
    menu_.add(QString::fromLatin1(item), std::move(handler));
}

void Gene::AddMenuHandlers()
{
    AddMenuHandler("mnuST", [this] { mnuST_Click(); return false; });
    AddMenuHandler("mnuCT", [this] { mnuCT_Click(); return false; });
    AddMenuHandler("mnuPasteLib", [this] { mnuPasteLib_Click(); return false; });
    // Close only hides the window. hide sends no close event, so closeEvent's resets do not run
    // and the window, its lists and TopKidsCount stay as they were.
    AddMenuHandler("FileClose", [this] { hide(); return false; });
    AddMenuHandler("FileRefreshParentBanks", [this] { refreshParentBanks(); return false; });
    AddMenuHandler("FileReplaceZephrinBankwithKids", [this] { replaceBankWithKids(); return false; });
    AddMenuHandler("FunctionsMix", [this] { GenR_Click(KdGenetics::Mix); return false; });
    AddMenuHandler("FunctionsMorph", [this] { GenR_Click(KdGenetics::Morph); return false; });
    AddMenuHandler("FunctionsMutate", [this] { GenR_Click(KdGenetics::Mutate); return false; });
    AddMenuHandler("FunctionsRandom", [this] { GenR_Click(KdGenetics::Random); return false; });
}

QAction *Gene::menuItem(const QString &name) const { return menu_.action(name); }

bool Gene::choose(const QString &name) { return menu_.run(name); }

void Gene::Event_Open()
{
    A_____A::Win_GENE = 1;
    excl_->fill();
    {
        // Signals are blocked while the 61 rows are added and row 0 chosen, so AdjBox_Change runs
        // once, explicitly below, rather than on the first insertion.
        const QSignalBlocker block(adjBox_);
        for (int r = 0; r < KdGenetics::RowCount; ++r)
            adjBox_->addItem(QStringLiteral("%1 %2").arg(r, 2, 10, QLatin1Char('0')).arg(KdGenetics::rowName(r)));
        adjBox_->setCurrentIndex(0);
    }
    AdjBox_Change();
    // Every kid record is reset to an empty Vost_Prog whenever the window opens.
    for (int k = 0; k < KdGenetics::KidCount; ++k)
        A_____A::MW_Kid[k] = Vost_Prog{};
    fillParentLists();
    MainWindowView::current().DisplayBank();
}

void Gene::ResizeMe()
{
    // Resize events can arrive before buildControls has made the controls, because the central
    // widget is set first.
    if (!spaCan_)
        return;
    const int h = centralWidget()->height();
    // Example at the design height 526: SpaCan, 96 high, goes to 426, and the kids list at 226
    // gets 426 − 226 − 4 = 196, the design sizes. A taller window only grows the lists, the grid
    // and the arrow button.
    spaCan_->move(spaCan_->x(), h - spaCan_->height() - 4);
    QWidget *grid = PPGrid();
    grid->resize(grid->width(), h - grid->y() - 4);
    kids_->resize(kids_->width(), spaCan_->y() - kids_->y() - 4);
    // Top Offspring always takes the kids list's height.
    top_->resize(top_->width(), kids_->height());
    bevMove_->resize(bevMove_->width(), spaCan_->y() - bevMove_->y() - 4);
}

void Gene::paintContent(QPainter &p)
{
    QColor text(Qt::black);
    // The dark appearance keeps the system background and uses light text; the light appearance
    // paints the grey backdrop.
    if (KdWindowKit::darkAppearance(this))
        text = QColor(0xE8, 0xE8, 0xE8);
    else
        p.fillRect(0, 0, centralWidget()->width(), centralWidget()->height(), QColor(0xAD, 0xAD, 0xAD));
    p.setPen(text);
    p.setFont(KdWindowKit::arialPx(11));
    // The caption sits to the right of the AutoA check box at 312.
    p.drawText(332, 19, QStringLiteral("Auto Audition"));
    excl_->paintCaptions(p, text);
}

bool Gene::Event_KeyDown(const QString &key)
{
    // Note playing is tried first; a key it takes shows the piano status line and goes no further.
    if (Key_Play_Module::PlayNoteON(key)) {
        stat2_->setText(Key_Piano_Module::StatusStr);
        return true;
    }
    // Return or Enter opens the editor, and any other key returns false, unhandled here.
    if (key == QLatin1String("\r") || key == QLatin1String("\n")) {
        PushButton1_Action();
        return true;
    }
    return false;
}

void Gene::PushButton1_Action() { GeneticsEditorView::current().showEditorOver(this); }

void Gene::ResetC_Click() { excl_->reset(); }

bool Gene::event(QEvent *e)
{
    // Activation puts focus on the canvas so keys reach it.
    if (e->type() == QEvent::WindowActivate)
        centralWidget()->setFocus(Qt::ActiveWindowFocusReason);
    return QMainWindow::event(e);
}

void Gene::closeEvent(QCloseEvent *event)
{
    // TopKidsCount goes back to zero and the single-window instance is retired before the close is
    // accepted.
    A_____A::TopKidsCount = 0;
    SingleWindowRule::retire(this);
    event->accept();
}

QPushButton *Gene::GenQ(int index) const
{
    // Any index outside 0..3 gives nullptr.
    return index >= 0 && index < 4 ? genQ_[static_cast<std::size_t>(index)] : nullptr;
}

QCheckBox *Gene::EXCL(int box) const { return excl_->EXCL(box); }

QTreeWidget *Gene::PPGrid() const { return excl_->PPGrid(); }
