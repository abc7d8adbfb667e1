/*
 * Runs the Morpher dialog around a MorphEngine, whose MorphHost queries are answered from the A
 * and B pop-ups. A change in either pop-up reloads the engine's parent table. The exclusion
 * panel's flags are mirrored into engine_.ExcFPar, and both sliders and the controller pop-up are
 * forwarded to the engine. Each window activation sets A_____A::S_H_on and refreshes the slot
 * lists and parents. "Done", close and destruction clear the flag and stop the engine's timer
 * through stopRoute. Closing only hides the window unless the application is quitting.
 */
#include "morph/S_H.h"

#include "core/CategoryMenu.h"
#include "core/CoreWindowKit.h"
#include "core/GlobalState.h"
#include "core/Migration_Module.h"
#include "core/Pictures.h"
#include "genetics/ExclusionPanel.h"
#include "keyboard/KeyPlay.h"
#include "keyboard/KeyRoute.h"
#include "library/Vost_Lib_Module.h"
#include "params/ParamState.h"
#include "params/WindowViews.h"
#include "protocol/KD_Protocol.h"
#include "protocol/PresetState.h"
#include "protocol/ProtocolViews.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QTreeWidget>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

namespace {
using KdWindowKit::Row;
using KdWindowKit::SystemPx;
using KdWindowKit::make;

// The controls in creation (and tab) order.
const Row rows[] = {
    {"Command2", make<QPushButton>, "Done", {464, 70, 75, 19}, SystemPx(12)},
    {"ComboB", make<QComboBox>, nullptr, {337, 38, 202, 19}, SystemPx(12)},
    {"ParL28", make<QLabel>, "->  Morph To ->", {224, 40, 101, 15}, SystemPx(12)},
    {"ParV6", make<QLabel>, "0", {169, 71, 53, 15}, SystemPx(12)},
    {"Slider1", KdWindowKit::makeHorizontalSlider, nullptr, {10, 72, 150, 21}, {}},
    {"Stat", make<QLabel>, "-", {212, 68, 89, 20}, SystemPx(12)},
    {"BevelBank", make<QToolButton>, "A", {493, -57, 39, 18}, SystemPx(12)},
    {"MoreC", make<QPushButton>, "More", {377, 70, 75, 19}, SystemPx(12)},
    {"StaticText1", make<QLabel>, "Exclude Preset Parameters:", {226, 126, 179, 13}, SystemPx(13)},
    {"CntSelect", make<QComboBox>, nullptr, {10, 151, 182, 19}, SystemPx(12)},
    {"StaticText2", make<QLabel>, "Select Controller:", {10, 126, 114, 13}, SystemPx(13)},
    {"Slider2", KdWindowKit::makeHorizontalSlider, nullptr, {10, 191, 150, 16}, {}},
    {"ComboA", make<QComboBox>, nullptr, {10, 38, 202, 19}, SystemPx(12)},
    {"CCno", make<QLabel>, "CC#", {141, 126, 51, 13}, SystemPx(13)},
    {"MoreC1", make<QPushButton>, "Add", {10, 231, 75, 19}, SystemPx(12)},
    {"StaticText3", make<QLabel>, "Add to Library    Category", {10, 210, 182, 15}, SystemPx(13)},
    {"CatL", make<QLabel>, "----", {97, 234, 106, 13}, SystemPx(13)},
};

// Background colour, painted under the backdrop picture.
const QColor Ground(0x38, 0x3D, 0x3D);

// Sets a label's text colour through its palette, forces plain text, and centres the text when
// asked.
void colour(QLabel *l, QRgb rgb, bool centred)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(rgb));
    l->setPalette(p);
    l->setTextFormat(Qt::PlainText);
    if (centred)
        l->setAlignment(Qt::AlignCenter);
}

// Example: slot 7 reads "07 " followed by the trimmed name of VOST_PRG[7].
QString slotText(int slot)
{
    return QStringLiteral("%1 %2").arg(slot, 2, 10, QLatin1Char('0')).arg(A_____A::VOST_PRG[slot].trimName());
}
} // namespace

// Only a freshly built window is shown here. Later calls return the existing window as it is,
// which is why ShowMorpher shows it itself.
S_H *S_H::instance()
{
    const bool fresh = !SingleWindow<S_H>::exists();
    S_H *w = SingleWindow<S_H>::instance();
    if (fresh)
        w->show();
    return w;
}

void S_H::ShowMorpher()
{
    S_H *w = instance();
    w->show();
    w->raise();
    w->activateWindow();
}

// exec() blocks until the dialog hides. With reject() empty and Escape ignored, only "Done" or a
// close ends it.
void S_H::ShowMorpherModal()
{
    S_H *w = instance();
    w->hide();   // exec() makes only a hidden window modal
    w->exec();
}

// The engine takes this window as its host and as its QObject parent. The exclusion panel is made
// after takeControls and before connectControls, because connectControls wires its flagsChanged
// signal and takes focus from its children too.
S_H::S_H() : engine_(*this, this)
{
    setObjectName(QStringLiteral("S_H"));
    setWindowTitle(QStringLiteral("Morpher"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setFixedSize(Width, ExpandedHeight);
    takeControls();
    exclusions_ = new KdGenetics::ExclusionPanel(this, KdGenetics::MorpherPlace);
    connectControls();
    KeyRoute::add(this, [this](const QString &key) { return Event_KeyDown(key); });
    Event_Open();
}

S_H::~S_H()
{
    // The route never outlives the window it hands values to.
    stopRoute();
}

// Stat and BevelBank stay hidden. Slider2's range 0..125 matches the engine's MaxAmount, and
// Slider1 runs 0..1000. CatL gets an event filter so a click on it opens the category menu.
void S_H::takeControls()
{
    const auto c = KdWindowKit::build(this, rows);
    Command2_ = c.get<QPushButton>("Command2");
    MoreC_ = c.get<QPushButton>("MoreC");
    MoreC1_ = c.get<QPushButton>("MoreC1");
    ComboA_ = c.get<QComboBox>("ComboA");
    ComboB_ = c.get<QComboBox>("ComboB");
    CntSelect_ = c.get<QComboBox>("CntSelect");
    Slider1_ = c.get<QSlider>("Slider1");
    Slider2_ = c.get<QSlider>("Slider2");
    ParV6_ = c.get<QLabel>("ParV6");
    ParL28_ = c.get<QLabel>("ParL28");
    CCno_ = c.get<QLabel>("CCno");
    CatL_ = c.get<QLabel>("CatL");
    Stat_ = c.get<QLabel>("Stat");
    StaticText1_ = c.get<QLabel>("StaticText1");
    StaticText2_ = c.get<QLabel>("StaticText2");
    StaticText3_ = c.get<QLabel>("StaticText3");
    BevelBank_ = c.get<QToolButton>("BevelBank");

    colour(ParL28_, 0xFFFFFF, true);
    colour(ParV6_, 0x76C4F1, true);
    colour(Stat_, 0xFFFFFF, false);
    colour(CCno_, 0xC0C0C0, true);
    colour(CatL_, 0x88B8F9, true);
    for (QLabel *l : {StaticText1_, StaticText2_, StaticText3_})
        colour(l, 0xC0C0C0, false);
    Stat_->hide();
    BevelBank_->hide();
    Slider1_->setRange(0, 1000);
    Slider1_->setSingleStep(1);
    Slider1_->setPageStep(10);
    Slider2_->setRange(0, 125);
    Slider2_->setSingleStep(1);
    Slider2_->setPageStep(20);
    setFocusPolicy(Qt::StrongFocus);
    CatL_->installEventFilter(this);
}

void S_H::connectControls()
{
    // Seven entries, "Bank A" to "Bank G". Example: i = 2 gives "Bank C" and calls
    // BevelBank_Action(2).
    auto *bank = new QMenu(BevelBank_);
    for (int i = 0; i < 7; ++i)
        bank->addAction(QStringLiteral("Bank ") + QChar(u'A' + i), this, [this, i] { BevelBank_Action(i); });
    BevelBank_->setMenu(bank);
    BevelBank_->setPopupMode(QToolButton::InstantPopup);
    connect(exclusions_, &KdGenetics::ExclusionPanel::flagsChanged, this, [this] {
        // Any flag change copies every mapped row's exclusion into the engine, not just the row
        // that changed.
        for (int r = 0; r < KD_Param::MappedRowCount; ++r)
            engine_.ExcFPar[std::size_t(r)] = exclusions_->excluded(r);
    });
    // The controls take no focus, so a pop-up never swallows a note key.
    for (QWidget *w : findChildren<QWidget *>())
        w->setFocusPolicy(Qt::NoFocus);
    // A QDialog sends Enter to its default or auto-default button. Clearing both on every button
    // means Enter presses none of them.
    for (QPushButton *b : findChildren<QPushButton *>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(Command2_, &QPushButton::clicked, this, &S_H::Command2_Action);
    connect(MoreC_, &QPushButton::clicked, this, &S_H::MoreC_Action);
    connect(MoreC1_, &QPushButton::clicked, this, &S_H::MoreC1_Action);
    connect(ComboA_, &QComboBox::currentIndexChanged, this, &S_H::ComboA_Change);
    connect(ComboB_, &QComboBox::currentIndexChanged, this, &S_H::ComboB_Change);
    connect(CntSelect_, &QComboBox::currentIndexChanged, this, &S_H::CntSelect_Change);
    connect(Slider1_, &QSlider::valueChanged, this, &S_H::Slider1_ValueChanged);
    connect(Slider2_, &QSlider::valueChanged, this, &S_H::Slider2_ValueChanged);
}

// Opens collapsed to 107 px with "More" on the button, fills the exclusion panel, ticks box 16,
// and then loads the controller table.
void S_H::Event_Open()
{
    setFixedSize(Width, CollapsedHeight);
    MoreC_->setText(QStringLiteral("More"));
    exclusions_->fill();
    exclusions_->EXCL(16)->setChecked(true);
    SetController();
}

void S_H::SetController()
{
    const std::int64_t row = engine_.SetController();
    {
        // The pop-up is rebuilt with its signal blocked, so clear and addItem do not reach the
        // engine. The explicit CntSelect_Change below then stores the engine's row once.
        const QSignalBlocker quiet(CntSelect_);
        CntSelect_->clear();
        for (const auto &r : KD_Morph::Controllers)
            CntSelect_->addItem(QString::fromLatin1(r.caption));
        CntSelect_->setCurrentIndex(int(row));
    }
    CntSelect_Change(int(row));
}

void S_H::SetMorphBank(std::int64_t bank)
{
    // The current rows are read before clear(), which would otherwise reset them to -1. On the
    // first fill both are -1 and become 0.
    const int a = ComboA_->currentIndex(), b = ComboB_->currentIndex();
    mphbank_ = bank;
    {
        // Both pop-ups are refilled with all 100 slots while blocked, so ChangeParents does not
        // run on every intermediate index. The two explicit change calls below reload the parents
        // afterwards.
        const QSignalBlocker quietA(ComboA_), quietB(ComboB_);
        ComboA_->clear();
        ComboB_->clear();
        for (int i = 0; i < 100; ++i) {
            const QString text = slotText(i);
            ComboA_->addItem(text);
            ComboB_->addItem(text);
        }
        ComboA_->setCurrentIndex(a >= 0 ? a : 0);
        ComboB_->setCurrentIndex(b >= 0 ? b : 0);
    }
    ComboA_Change(ComboA_->currentIndex());
    ComboB_Change(ComboB_->currentIndex());
}

void S_H::ComboA_Change(int row)
{
    // Row -1 comes from an emptied pop-up and is ignored.
    if (row >= 0)
        ChangeParents();
}

void S_H::ComboB_Change(int row)
{
    if (row >= 0)
        ChangeParents();
}

// Every activation turns the morph route on, rebuilds the slot lists from VOST_PRG, and reloads
// the parents. It then takes focus so note keys reach the window.
void S_H::Event_Activate()
{
    A_____A::S_H_on = true;
    SetMorphBank(mphbank_);
    ChangeParents();
    setFocus(Qt::ActiveWindowFocusReason);
}

void S_H::stopRoute()
{
    // Stopping the timer drops any controller value still deferred, so no step is applied after
    // the route is off.
    A_____A::S_H_on = false;
    engine_.stopTimer();
}

// Returns true to cancel the close. The window is then hidden, and a close during application quit
// goes through.
bool S_H::Event_CancelClose(bool appQuitting)
{
    stopRoute();
    if (appQuitting)
        return false;
    hide();
    return true;
}

// The note player's result is handed back to KeyRoute.
bool S_H::Event_KeyDown(const QString &key) { return Key_Play_Module::PlayNoteON(key); }

void S_H::Command2_Action()
{
    // Packs the current panel values, stores them as tiroMstr, and transmits them before the route
    // stops.
    A_____A::tiroMstr = KD_Module::PackVost();
    KD_Module::Transmit_Panel(A_____A::tiroMstr);
    stopRoute();
    hide();
}

void S_H::MoreC_Action()
{
    // The button text decides the direction, switching between 107 and 400 px high.
    const bool more = MoreC_->text() == QLatin1String("More");
    MoreC_->setText(more ? QStringLiteral("Less") : QStringLiteral("More"));
    setFixedSize(Width, more ? ExpandedHeight : CollapsedHeight);
}

void S_H::MoreC1_Action()
{
    // Sets AddToLib_ON and asks for a dump, then starts the main window's request timeout.
    KD_Module::AddToLib_ON = true;
    KD_Module::Dump_Reqest(3, 0);
    MainWindowView::current().startRequestTimeout();
}

bool S_H::CatL_MouseDown(int x, int y)
{
    (void)x, (void)y;
    // A negative tag means no category was chosen; the label keeps its text.
    const int tag = CategoryMenu::choose();
    if (tag < 0)
        return false;
    MainWindowView::current().showCategory(tag);
    CatL_->setText(A_____A::CatLabel[A_____A::Cur_Cat]);
    // Returning false lets the press continue on to the label.
    return false;
}

void S_H::BevelBank_Action(int bank)
{
    SetMorphBank(bank);
    // Example: bank 2 shows "C" on the button.
    BevelBank_->setText(QString(QChar(u'A' + bank)));
}

// The pop-ups' current rows, which are -1 only while a pop-up is empty.
std::int64_t S_H::slotA() const { return ComboA_->currentIndex(); }
std::int64_t S_H::slotB() const { return ComboB_->currentIndex(); }
void S_H::setControllerText(const QString &text) { CCno_->setText(text); }
void S_H::setAmountText(const QString &text) { ParV6_->setText(text); }

bool S_H::event(QEvent *e)
{
    // Activation is handled before the base class sees the event.
    if (e->type() == QEvent::WindowActivate)
        Event_Activate();
    return QDialog::event(e);
}

bool S_H::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == CatL_ && e->type() == QEvent::MouseButtonPress) {
        const auto *m = static_cast<QMouseEvent *>(e);
        // Returns the menu handler's result, which is false, so the label still receives the
        // press.
        return CatL_MouseDown(int(m->position().x()), int(m->position().y()));
    }
    return QDialog::eventFilter(watched, e);
}

void S_H::closeEvent(QCloseEvent *e)
{
    // Migration_Module::QUITED tells Event_CancelClose whether the application is quitting.
    if (Event_CancelClose(Migration_Module::QUITED))
        e->ignore();
    else
        e->accept();
}

void S_H::keyPressEvent(QKeyEvent *e)
{
    // Escape would hide the window behind the route's back: it is passed on instead.
    if (e->key() == Qt::Key_Escape) {
        e->ignore();
        return;
    }
    QDialog::keyPressEvent(e);
}

void S_H::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    // The backdrop is drawn at the top-left only when the picture loaded. The exclusion captions
    // are painted last, in grey, over both.
    g.fillRect(rect(), Ground);
    const QPixmap &backdrop = _x_morphpic::morphpic();
    if (!backdrop.isNull())
        g.drawPixmap(0, 0, backdrop);
    exclusions_->paintCaptions(g, QColor(0xC0, 0xC0, 0xC0));
}

QCheckBox *S_H::EXCL(int box) const { return exclusions_->EXCL(box); }
QTreeWidget *S_H::PPGrid() const { return exclusions_->PPGrid(); }

void S_H::exclude(int box, bool on)
{
    // A box number with no checkbox is ignored.
    if (QCheckBox *b = EXCL(box))
        b->setChecked(on);
}

void S_H::excludeRow(int row, bool on)
{
    // A cell click toggles the row, so it is sent only when the current state differs from the one
    // asked for.
    if (exclusions_->excluded(row) != on)
        exclusions_->PPGrid_CellClick(row, 2);
}
