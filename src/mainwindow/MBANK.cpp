/*
 * Builds and runs the main window. The content widget paints the background and forwards left
 * presses, the controls come from MBANKLayout and live in a name-keyed registry that every
 * accessor reads, and MBANKBuilder wires timers, buttons and grids to the window's actions. There
 * is one window: instance() creates it and runs Event_Open once, which fills the bank grid, the
 * category labels and the library list. The MainWindowView methods at the end give the bank and
 * library code their grid, label and status operations. Closing asks Migration_Module::QuitApp,
 * stops every timer and leaves the event loop.
 */
#include "mainwindow/MBANK.h"

#include "keyboard/KeyPlay.h"
#include "keyboard/KeyRoute.h"
#include "controls/DrawnControls.h"
#include "core/CoreWindowKit.h"
#include "core/GlobalState.h"
#include "core/IntroCon.h"
#include "core/Pictures.h"
#include "core/Quit.h"
#include "editor/KDEDIT.h"
#include "library/QRN_FileM_Module.h"
#include "library/QRN_Initial_Module.h"
#include "library/Vost_Bank.h"
#include "library/Vost_Functions_Module.h"
#include "library/Vost_Lib_Module.h"
#include "mainwindow/MBANKLayout.h"
#include "mainwindow/MainGrids.h"
#include "mainwindow/ModeTimer.h"
#include "midi/MIDI_IO.h"
#include "panel/KD_Class.h"
#include "protocol/KD_Protocol.h"
#include "protocol/PresetState.h"
#include "protocol/Mirrane_Module.h"
#include "transfer/KDOSUP.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {
// The design size: the width is the fallback when no screen is known, and the height plus the menu
// bar gives the first window height.
constexpr int DesignW = 1038;
constexpr int DesignH = 820;

// The content area: absolute geometry, the window's background behind the controls.
class Content : public QWidget {
public:
    // The window is both parent and receiver of paints and presses, so the content cannot outlive
    // it.
    explicit Content(MBANK *w) : QWidget(w), window_(w) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        window_->paintContent(p);
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        if (e->button() == Qt::LeftButton)
            window_->Event_MouseDown(e->position().toPoint().x(), e->position().toPoint().y());
        QWidget::mousePressEvent(e);
    }

private:
    MBANK *window_;
};
} // namespace

// A static std::function, so it can be reassigned; without a primary screen it reports 1038, which
// makes Event_Open pick the 1020-pixel width.
std::function<int()> MBANK::availableWidth = [] {
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry().width() : DesignW;
};

MBANK *MBANK::instance()
{
    // existing() never creates the window; only a newly made one runs Event_Open, so repeated
    // calls open it once.
    if (MBANK *w = SingleWindow<MBANK>::existing())
        return w;
    // Because the instance is stored first, code reached from Event_Open that calls existing() or
    // openWindow() finds this window.
    MBANK *w = SingleWindow<MBANK>::instance();   // stored before the open event runs
    w->Event_Open();
    return w;
}

MBANK *MBANK::openWindow()
{
    MBANK *w = SingleWindow<MBANK>::existing();
    // Gives the window only from the start of Event_Open until closeEvent accepts a close; a close
    // already accepted yields nullptr.
    return (w && (w->opening_ || w->open_) && !w->closed_) ? w : nullptr;
}

// ---- Event bindings ----
struct MBANKBuilder {
    static void bind(MBANK *w)
    {
        // Each timer is paired with its member action so one loop binds all six.
        const std::pair<ModeTimer *, void (MBANK::*)()> timers[] = {
            {w->TimerReq(), &MBANK::TimerReq_Action},   {w->TimerKB(), &MBANK::TimerKB_Action},
            {w->PArMIDITimer(), &MBANK::PArMIDITimer_Action}, {w->ArpTimer(), &MBANK::ArpTimer_Action},
            {w->TimerIntr(), &MBANK::TimerIntr_Action}, {w->TimerED(), &MBANK::TimerED_Action},
        };
        for (auto [t, action] : timers)
            t->setAction([w, action] { (w->*action)(); });
        for (int i = 0; i < 32; ++i) {
            w->CatNu_Open(w->CatNu(i));
            w->CatN_Open(w->CatN(i));
        }
        for (int i = 0; i < 8; ++i) {
            MBANK_PushBB *b = w->PushBB(i);
            // The button is captured, so one handler serves all eight and tells them apart by
            // Index.
            QObject::connect(b, &QPushButton::clicked, w, [w, b] { w->PushBB_Action(b); });
        }
        QObject::connect(w->PushButton1(), &QPushButton::clicked, w, &MBANK::PushButton1_Action);
        QObject::connect(w->PushButton2(), &QPushButton::clicked, w, &MBANK::PushButton2_Action);
        w->PushButton1()->setDefault(true);
        QPalette statColour = w->Stat()->palette();
        statColour.setColor(QPalette::WindowText, QColor(0xC0C0C0));
        w->Stat()->setPalette(statColour);
        // EDIT: the editing window, made on first use, shows the current values in front.
        w->bindButton(w->PushButton1(), [] {
            KDEDIT *e = KDEDIT::instance();
            e->KDC()->DisplayVost();
            e->show();
            e->raise();
            e->activateWindow();
        });
        w->bindButton(w->PushMIRR(), [w] { w->PushMIRR_Action(); });
        QObject::connect(w->PushMIRR(), &QPushButton::clicked, w, &MBANK::PushMIRR_Action);
        w->wireGrids();
        // The one timer that runs from creation on.
        w->PArMIDITimer()->setRunMode(2);
    }
};

MBANK::MBANK()
{
    setObjectName(QStringLiteral("MBANK"));
    setWindowTitle(QStringLiteral("Kestle Dorran Editor"));
    auto *content = new Content(this);
    content->setObjectName(QStringLiteral("MBANKContent"));
    content->setMinimumSize(700, 400);
    content->setMaximumSize(3200, 3200);
    content->setFocusPolicy(Qt::StrongFocus);
    // The dark background is set once, before the first paint.
    QPalette pal = content->palette();
    pal.setColor(QPalette::Window, QColor(0x282828));
    content->setPalette(pal);
    content->setAutoFillBackground(true);
    setCentralWidget(content);
    // Keys routed to this window reach Event_KeyDown, whose result says whether the key was used.
    KeyRoute::add(this, [this](const QString &k) { return Event_KeyDown(k); });
    buildMenuBar();

    // Each layout row makes one control; indexed rows register as "name(index)", so CatN with
    // index 5 becomes "CatN(5)".
    for (const MBANKLayout::Row &row : MBANKLayout::rows())
        registerControl(QString::fromLatin1(row.name), row.index, MBANKLayout::create(row, content, this));
    QWidget *prev = nullptr;
    // Tab order follows creation order and skips controls that take no focus.
    for (const QString &name : std::as_const(order_))
        if (auto *w = qobject_cast<QWidget *>(registry_.value(name)); w && w->focusPolicy() != Qt::NoFocus) {
            if (prev)
                QWidget::setTabOrder(prev, w);
            prev = w;
        }
    // Binding follows creation because the builder finds every control by name in the registry.
    MBANKBuilder::bind(this);
    bindMenuHandlers();
    // The menu bar's height is added so the content keeps its 820-pixel design height.
    resize(DesignW, DesignH + menuBar()->sizeHint().height());
}

MBANK::~MBANK() = default;

void MBANK::registerControl(const QString &name, int index, QObject *control)
{
    // A negative index stands for an unindexed name.
    const QString key = index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
    registry_.insert(key, control);
    order_ << key;
}

QObject *MBANK::control(const QString &name, int index) const
{
    // A key never registered gives a null pointer, which is what the null checks in
    // setCategoryLabelStyle and setCategoryCount catch.
    return registry_.value(index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index));
}

QCheckBox *MBANK::AutoA() const { return controlAs<QCheckBox>(QStringLiteral("AutoA")); }
QCheckBox *MBANK::AutoL() const { return controlAs<QCheckBox>(QStringLiteral("AutoL")); }
ModeTimer *MBANK::TimerReq() const { return controlAs<ModeTimer>(QStringLiteral("TimerReq")); }
ModeTimer *MBANK::TimerKB() const { return controlAs<ModeTimer>(QStringLiteral("TimerKB")); }
ModeTimer *MBANK::PArMIDITimer() const { return controlAs<ModeTimer>(QStringLiteral("PArMIDITimer")); }
ModeTimer *MBANK::ArpTimer() const { return controlAs<ModeTimer>(QStringLiteral("ArpTimer")); }
ModeTimer *MBANK::TimerIntr() const { return controlAs<ModeTimer>(QStringLiteral("TimerIntr")); }
ModeTimer *MBANK::TimerED() const { return controlAs<ModeTimer>(QStringLiteral("TimerED")); }
MBANK_CatNu *MBANK::CatNu(int i) const { return controlAs<MBANK_CatNu>(QStringLiteral("CatNu"), i); }
MBANK_CatN *MBANK::CatN(int i) const { return controlAs<MBANK_CatN>(QStringLiteral("CatN"), i); }
MBANK_PushBB *MBANK::PushBB(int i) const { return controlAs<MBANK_PushBB>(QStringLiteral("PushBB"), i); }
MBANK_SSCommand1 *MBANK::SSCommand1(int i) const { return controlAs<MBANK_SSCommand1>(QStringLiteral("SSCommand1"), i); }
QLabel *MBANK::Stat() const { return controlAs<QLabel>(QStringLiteral("Stat")); }
QLabel *MBANK::StaticText1() const { return controlAs<QLabel>(QStringLiteral("StaticText1")); }
QLabel *MBANK::StaticText4() const { return controlAs<QLabel>(QStringLiteral("StaticText4")); }
LibListClass *MBANK::LibGrid() const { return controlAs<LibListClass>(QStringLiteral("LibGrid")); }
ProgListClass *MBANK::PrgGrid() const { return controlAs<ProgListClass>(QStringLiteral("PrgGrid")); }
QPushButton *MBANK::PushButton1() const { return controlAs<QPushButton>(QStringLiteral("PushButton1")); }
QPushButton *MBANK::PushButton2() const { return controlAs<QPushButton>(QStringLiteral("PushButton2")); }
QPushButton *MBANK::PushMIRR() const { return controlAs<QPushButton>(QStringLiteral("PushMIRR")); }
QLineEdit *MBANK::EditCat() const { return controlAs<QLineEdit>(QStringLiteral("EditCat")); }
KD_Class *MBANK::KDC() const { return controlAs<KD_Class>(QStringLiteral("KDC")); }
ArrowButton *MBANK::ArrowToLib() const { return controlAs<ArrowButton>(QStringLiteral("ArrowToLib")); }
ArrowButton *MBANK::ArrowToBank() const { return controlAs<ArrowButton>(QStringLiteral("ArrowToBank")); }
QWidget *MBANK::CatArr() const { return controlAs<QWidget>(QStringLiteral("CatArr")); }
IntroCon *MBANK::IntroPanel() const { return controlAs<IntroCon>(QStringLiteral("IntroPanel")); }

void MBANK_CatN::setCaption(const QString &text)
{
    setText(text);
    // Both setters refit with the stored caption font, so the label ends in the same state
    // whichever of them runs last.
    KdWindowKit::shrinkToFit(this, captionFont_);
}

void MBANK_CatN::setCaptionFont(const QFont &font)
{
    captionFont_ = font;
    KdWindowKit::shrinkToFit(this, captionFont_);
}

void MBANK::CatN_Open(MBANK_CatN *label)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, QColor(0xFFFFFA));
    label->setPalette(p);
}

void MBANK::CatNu_Open(MBANK_CatNu *label)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, QColor(0xFFFFFA));
    label->setPalette(p);
}

void MBANK::bindButton(QPushButton *button, std::function<void()> action)
{
    buttons_.insert(button, std::move(action));
    // Binding also enables the button; binding the same button again replaces its action.
    button->setEnabled(true);
}

void MBANK::PushBB_Action(MBANK_PushBB *button)
{
    using Kind = QRN_FileM_Module::FileDialogKind;
    // Indexes 0..7 run fixed commands; any other index falls back to an action stored by
    // bindButton.
    switch (button->Index) {
    case 0: Mirrane_Module::req_DUMP_toLIB(); break;
    case 1: QRN_FileM_Module::Load_File_As(Kind::BankOpen, {}); break;
    case 2: QRN_FileM_Module::Save_File_As(Kind::BankSave, {}); break;
    case 3: Vost_Functions_Module::RECEIVEALLFUN(0); break;
    case 4: Vost_Functions_Module::TRANSMITALLFUN(); break;
    case 5: QRN_FileM_Module::Load_File_As(Kind::LibraryOpen, {}); break;
    case 6:
        // The library is offered for saving only while a category holds presets; otherwise
        // Libra_CheckYes shows its message.
        if (Vost_Lib_Module::Libra_CheckYes())
            QRN_FileM_Module::Save_File_As(Kind::LibrarySave, {});
        break;
    case 7: Vost_Lib_Module::Libra_NewLibrary(); break;
    default:
        if (const auto a = buttons_.value(button))
            a();
        break;
    }
}

void MBANK::PushButton1_Action()
{
    // Runs the action stored by MBANKBuilder, which shows the editing window; before that binding
    // nothing happens.
    if (const auto a = buttons_.value(PushButton1()))
        a();
}

void MBANK::PushButton2_Action()
{
    MIDI_IO *w = MIDI_IO::instance();
    w->show();
    w->raise();
    w->activateWindow();
}

bool MBANK::_mnuMS_Action()
{
    PushButton2_Action();
    return true;
}

// ---- Window events ----
void MBANK::Event_Open()
{
    // Marks the window as opening so openWindow() returns it while Event_Open runs.
    opening_ = true;
    MakeBackGround();
    setBankPasteEnabled(false);
    setLibraryPasteEnabled(false);
    ProgListClass *grid = PrgGrid();
    // Setting 0 rows first drops any earlier contents; then 100 fresh rows, one per bank slot, are
    // numbered 0..99 in column 0.
    grid->setRowCount(0);
    grid->setRowCount(100);
    for (int n = 0; n < 100; ++n)
        grid->setCell(n, 0, QString::number(n));
    // Default names first, so a first start's bank grid shows every slot's category.
    QRN_Initial_Module::FillEmptyCat();
    Vost_Bank_Module::Bank_DisplayAll();
    // Labels 0..23 take their CatLabel captions, then label 0 is overwritten; labels 24..31 keep
    // their layout text.
    for (int i = 0; i <= 23; ++i)
        CatN(i)->setCaption(A_____A::CatLabel[i]);
    CatN(0)->setCaption(QStringLiteral("Library (Not Assigned)"));
    Vost_Lib_Module::Libra_DispNumsInCat();
    Vost_Lib_Module::Libra_DisplayCat(int(A_____A::Cur_Cat));
    KD_Class *kdc = KDC();
    // The panel's left edge is read before the resize and put back afterwards, and ctlLeft records
    // it.
    const int left = kdc->x();
    kdc->Resize(kdc->width());
    kdc->move(left, kdc->y());
    kdc->ctlLeft = left;
    // Clears the busy flag that the grid click rules read, so clicks on cells act from here on.
    A_____A::GONOT = false;
    if (A_____A::KDModel == 1)
        VostKDModelVelaris()->setChecked(true);
    else
        VostKDModelCorva()->setChecked(true);
    KD_Module::Dump_Reqest(3, 0);
    TimerIntr()->setRunMode(1);
    // Example: a 1366-pixel-wide screen gives 1272, a 1024-pixel screen 1020.
    const int width = availableWidth() < 1270 ? 1020 : 1272;
    resize(width, height());
    A_____A::EDIT_B_ON = true;
    opening_ = false;
    open_ = true;
}

void MBANK::Event_Activate()
{
    A_____A::EDIT_B_ON = true;
    // Focus goes to the content so key presses reach the window.
    centralWidget()->setFocus();
}

void MBANK::Event_Resized()
{
    ResizeMe();
    if (IntroPanel()->isVisible())
        IntroPanel()->HideMe();
    update();
}

bool MBANK::event(QEvent *e)
{
    // Activations after the close was accepted are ignored, so EDIT_B_ON is not set again.
    if (e->type() == QEvent::WindowActivate && !closed_)
        Event_Activate();
    return QMainWindow::event(e);
}

void MBANK::resizeEvent(QResizeEvent *e)
{
    QMainWindow::resizeEvent(e);
    // The layout is settled first so the children have their new geometry when Event_Resized runs.
    if (layout())
        layout()->activate();
    Event_Resized();
}

bool MBANK::_mnuRC_Action()
{
    Vost_Functions_Module::RECEIVEALLFUN(0);
    return true;
}

bool MBANK::_mnuTR_Action()
{
    Vost_Functions_Module::TRANSMITALLFUN();
    return true;
}

bool MBANK::_mnuUOS_Action()
{
    KDOSUP::Run();
    return true;
}

// True from QuitApp cancels the close.
bool MBANK::Event_CancelClose() { return Migration_Module::QuitApp(); }

void MBANK::closeEvent(QCloseEvent *e)
{
    // A second close after an accepted one is ignored, as is one that QuitApp cancels.
    if (closed_ || Event_CancelClose()) {
        e->ignore();
        return;
    }
    // Run mode 0 is given to all six timers before the loop ends.
    for (ModeTimer *t : {TimerReq(), TimerKB(), PArMIDITimer(), ArpTimer(), TimerIntr(), TimerED()})
        t->setRunMode(0);
    Vost_Edit_Module::CCtmr = 0;
    closed_ = true;
    open_ = false;
    e->accept();
    QCoreApplication::exit(0);
}

void MBANK::keyPressEvent(QKeyEvent *e)
{
    // Return from the category editor or a cell editor only ends that edit.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !qobject_cast<QLineEdit *>(focusWidget())) {
        // Return anywhere else acts as the EDIT button while that button is enabled, and is
        // consumed either way.
        if (PushButton1()->isEnabled())
            PushButton1_Action();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

// ---- Layout pass and painting ----
void MBANK::MakeBackGround()
{
    // The grids stretch to the content's height, leaving 90 pixels under the bank grid and 20
    // under the library grid; the status label then sits just below the bank grid.
    const int h = centralWidget()->height();
    PrgGrid()->resize(PrgGrid()->width(), h - PrgGrid()->y() - 90);
    LibGrid()->resize(LibGrid()->width(), h - LibGrid()->y() - 20);
    View_Hi();
    Stat()->move(Stat()->x(), PrgGrid()->y() + PrgGrid()->height());
}

void MBANK::View_Hi()
{
    KD_Class *kdc = KDC();
    // The panel's left edge is fixed at 664, and ctlLeft keeps the same value.
    kdc->move(664, kdc->y());
    kdc->ctlLeft = 664;
    const int t = PrgGrid()->y();
    ArrowToLib()->move(ArrowToLib()->x(), t + 2);
    ArrowToBank()->move(ArrowToBank()->x(), t + 162);
    for (int i = 0; i < 32; ++i) {
        // Labels stack 22 pixels apart from the bank grid's top: label 3 sits at top + 66.
        CatN(i)->move(CatN(i)->x(), t + 22 * i);
        CatNu(i)->move(CatNu(i)->x(), t + 22 * i);
    }
    // A Cur_Cat outside 0..31 places the marker at category 0.
    const int cat = (A_____A::Cur_Cat >= 0 && A_____A::Cur_Cat < 32) ? int(A_____A::Cur_Cat) : 0;
    // The 4-pixel offset is the one Libra_DisplayCat uses, so both place the marker alike.
    CatArr()->move(CatArr()->x(), CatN(cat)->y() + 4);
    SSCommand1(2)->move(SSCommand1(2)->x(), CatNu(cat)->y());
}

void MBANK::paintContent(QPainter &p)
{
    // painted_ makes the signal fire once per window.
    if (!painted_) {
        painted_ = true;
        // The children paint in the same pass; tell once it is all on screen.
        QTimer::singleShot(0, this, [this] { Q_EMIT firstPainted(); });
    }
    const QPixmap &logo = _x_vost_tm::vost_tm();
    // Without the logo picture neither the logo nor the label backgrounds are drawn.
    if (logo.isNull())
        return;
    p.drawPixmap(10, PrgGrid()->y() + PrgGrid()->height() + 14, logo);
    for (int i = 0; i < 32; ++i) {
        const QWidget *l = CatN(i);
        // Each category label gets a grey box reaching 6 pixels to its left and 2 below it.
        p.fillRect(QRect(l->x() - 6, l->y(), l->width() + 6, l->height() + 2), QColor(0x4F4F4F));
    }
}

// ---- MainWindowView ----
void MBANK::setStatus(const QString &text) { Stat()->setText(text); }

bool MBANK::Event_KeyDown(const QString &key)
{
    // A key that starts no note is reported unused, so other handlers may take it; a played note
    // updates the status line.
    if (!Key_Play_Module::PlayNoteON(key))
        return false;
    Stat()->setText(Key_Piano_Module::StatusStr);
    return true;
}

void MBANK::DisplayBank()
{
    // Rows 0..99 follow bank slots 0..99.
    for (int n = 0; n < 100; ++n)
        PrgGrid_SetRow(n, A_____A::VOST_PRG[n].name(), A_____A::VOST_PRG[n].Category());
}

void MBANK::PrgGrid_SetRow(std::int64_t row, const QString &name, const QString &category)
{
    // The row under edit keeps its editor, text and caret; it is rewritten when editing ends.
    if (row == PrgGrid()->editingRow())
        return;
    PrgGrid()->setCell(int(row), 1, name);
    PrgGrid()->setCell(int(row), 2, category);
}

QString MBANK::bankCell(int row, int column) const { return PrgGrid()->Cell(row, column); }

void MBANK::setBankSelectedRow(int row)
{
    // A row outside the grid is ignored.
    if (row >= 0 && row < PrgGrid()->rowCount())
        PrgGrid()->selectRow(row);
}

std::vector<int> MBANK::selectedBankSlots() const
{
    std::vector<int> chosen;
    const ProgListClass *g = PrgGrid();
    // Rows come out in ascending order.
    for (int row = 0; row < g->rowCount(); ++row)
        if (g->Selected(row))
            chosen.push_back(row);
    return chosen;
}

void MBANK::showLibraryRows(const QList<QPair<QString, QString>> &rows)
{
    LibListClass *g = LibGrid();
    const int edited = g->editingRow();
    // Updates rows in place only while a row is being edited and the row count is unchanged; any
    // other case rebuilds the whole grid.
    if (edited >= 0 && rows.size() == g->rowCount()) {
        // The row under edit is left alone; the others take the new texts.
        for (int r = 0; r < rows.size(); ++r) {
            g->setCell(r, 0, rows[r].first);
            if (r != edited)
                g->setCell(r, 1, rows[r].second);
        }
        return;
    }
    // Updates are off during the rebuild so the grid repaints once, and the selection is cleared
    // before and after so no row stays selected.
    g->setUpdatesEnabled(false);
    g->clearSelection();
    g->setRowCount(0);
    g->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        g->setCell(r, 0, rows[r].first);
        g->setCell(r, 1, rows[r].second);
    }
    g->clearSelection();
    g->setUpdatesEnabled(true);
}

void MBANK::clearLibraryRows() { LibGrid()->setRowCount(0); }

void MBANK::setCategoryLabelStyle(int category, bool bold, int pointSize)
{
    // A category with no registered label is skipped.
    if (MBANK_CatN *l = CatN(category))
        l->setCaptionFont(KdWindowKit::systemFontPx(pointSize, bold));
}

int MBANK::categoryLabelTop(int category) const
{
    const MBANK_CatN *l = CatN(category);
    return l ? l->y() : 0;
}

void MBANK::setCategoryMarkerTop(int top) { CatArr()->move(CatArr()->x(), top); }

void MBANK::setCategoryCount(int category, const QString &text)
{
    if (MBANK_CatNu *l = CatNu(category))
        l->setText(text);
}

void MBANK::bringToFront()
{
    show();
    raise();
    activateWindow();
}

ParamView *MBANK::panel() { return KDC(); }

void MBANK::DisplayVost() { KDC()->DisplayVost(); }

bool MBANK::startKnobTimer()
{
    TimerKB()->setRunMode(2);
    return true;
}

bool MBANK::startArpTimer()
{
    ArpTimer()->setRunMode(1);
    return true;
}

void MBANK::startRequestTimeout() { TimerED()->setRunMode(1); }
