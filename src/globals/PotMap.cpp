/*
 * Runs the Pot Map window: a panel of four pot fields, three mode buttons per pot and a hidden
 * controller list. ShowMe reads the pots' source byte and controller values from MParV. Picking a
 * list row or clicking a mode button writes through KD_Module::ChangeParam and redraws from the
 * written value. The list opens under the field of the pot that asked for it, and it records that
 * pot in ComX_ for the later choice. The eventFilter hides the list once the focus truly leaves
 * it.
 */
#include "globals/PotMap.h"

#include "core/CoreWindowKit.h"
#include "core/GlobalState.h"
#include "core/Pictures.h"
#include "globals/ButClass.h"
#include "globals/PotMapClass.h"
#include "globals/PotMapModel.h"
#include "params/Parameters.h"
#include "params/ParamStore.h"
#include "protocol/ParamChange.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QPainter>

namespace {
using KdWindowKit::make;
using KdWindowKit::SystemPx;

constexpr auto Button = make<ButClass>;
constexpr auto Label = make<QLabel>;

// The controls in creation (and tab) order: the panel, the mode buttons by index and pot,
// the controller list, the value texts and their heading.
constexpr KdWindowKit::Row Layout[] = {
    {"POTMAPC", make<PotMapClass>, nullptr, {0, 0, 180, 253}, {}},
    {"Mod_B_0", Button, nullptr, {192, 35, 60, 20}, {}},
    {"OSC_B_0", Button, nullptr, {192, 75, 60, 20}, {}},
    {"FLT_B_0", Button, nullptr, {192, 115, 60, 20}, {}},
    {"EGR_B_0", Button, nullptr, {192, 155, 60, 20}, {}},
    {"Mod_B_1", Button, nullptr, {264, 35, 60, 20}, {}},
    {"OSC_B_1", Button, nullptr, {264, 75, 60, 20}, {}},
    {"FLT_B_1", Button, nullptr, {264, 115, 60, 20}, {}},
    {"EGR_B_1", Button, nullptr, {264, 155, 60, 20}, {}},
    {"Mod_B_2", Button, nullptr, {336, 35, 60, 20}, {}},
    {"OSC_B_2", Button, nullptr, {336, 75, 60, 20}, {}},
    {"FLT_B_2", Button, nullptr, {336, 115, 60, 20}, {}},
    {"EGR_B_2", Button, nullptr, {336, 155, 60, 20}, {}},
    {"ComboBox1", make<QComboBox>, nullptr, {465, 78, 180, 20}, SystemPx(12)},
    {"mOD_t", Label, "0", {419, 35, 30, 20}, SystemPx(12)},
    {"oSC_T", Label, "0", {419, 75, 30, 20}, SystemPx(12)},
    {"fLt_T", Label, "0", {419, 115, 30, 20}, SystemPx(12)},
    {"eGR_T", Label, "0", {419, 155, 30, 20}, SystemPx(12)},
    {"StaticText1", Label, "Value", {428, 6, 100, 20}, SystemPx(12)},
};

// The index is the pot number; button names are built as "<set>_<mode index>".
constexpr const char *SetNames[] = {"Mod_B", "OSC_B", "FLT_B", "EGR_B"};
constexpr const char *ValueNames[] = {"mOD_t", "oSC_T", "fLt_T", "eGR_T"};
constexpr QRgb WindowGrey = 0xFF292929;

// Each mode index's off and on pictures.
using PictureAccessor = const QPixmap &(*)();
// The index is the mode index, which is also the button column.
constexpr std::pair<PictureAccessor, PictureAccessor> ModePictures[] = {
    {&_x_INT_but_Off::INT_but_Off, &_x_INT_but_On::INT_but_On},
    {&_x_Ext_but_Off::Ext_but_Off, &_x_Ext_but_On::Ext_but_On},
    {&_x_Bth_but_Off::Bth_but_Off, &_x_Bth_but_On::Bth_but_On},
};

// Each pot takes two parameters: the controller at PotChoice1 + 2 × pot and its value one after.
// For example, pot 2 uses PotChoice1 + 4 and + 5.
std::int64_t controllerId(int pot) { return KD_Param::PotChoice1 + 2 * pot; }
std::int64_t storedValue(std::int64_t id) { return KD_Module::truncToInt(A_____A::MParV[id]); }

void setTextColour(QLabel *l, QRgb colour)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    l->setPalette(p);
}
} // namespace

PotMap *PotMap::instance()
{
    // Whether the window existed is checked before instance() creates it, so only a freshly made
    // window is shown here.
    const bool made = !exists();
    PotMap *w = SingleWindow<PotMap>::instance();
    if (made)
        w->show();
    return w;
}

PotMap::PotMap() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("PotMap"));
    setWindowTitle(QStringLiteral("Pot Map"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(477, 195);
    setFocusPolicy(Qt::StrongFocus);
    buildControls();

    connect(POTMAPC_, &PotMapClass::ShowMenu, this, &PotMap::POTMAPC_ShowMenu);
    connect(ComboBox1_, &QComboBox::activated, this, &PotMap::ComboBox1_Change);
    ComboBox1_->installEventFilter(this);
    for (int pot = 0; pot < 4; ++pot)
        for (int i = 0; i < 3; ++i)
            connect(buttons_[pot][i], &ButClass::Click, this, [this, pot, i] { ModeButton_Click(pot, i); });
    POTMAPC_->ShowMe(0, 0);   // the window's open step
}

void PotMap::buildControls()
{
    const KdWindowKit::Controls c = KdWindowKit::build(this, Layout);
    POTMAPC_ = c.get<PotMapClass>("POTMAPC");
    for (int pot = 0; pot < 4; ++pot) {
        for (int i = 0; i < 3; ++i) {
            ButClass *b = c.get<ButClass>(QStringLiteral("%1_%2").arg(QLatin1String(SetNames[pot])).arg(i).toLatin1().constData());
            // The buttons' open step: their pictures, not yet shown.
            b->PicOn = {ModePictures[i].first(), ModePictures[i].second()};
            buttons_[pot][i] = b;
        }
        // The value labels are indexed by pot, in the same order as ValueNames.
        values_[pot] = c.get<QLabel>(ValueNames[pot]);
        values_[pot]->setAlignment(Qt::AlignCenter);
        setTextColour(values_[pot], 0xFF00C6C6);
    }
    StaticText1_ = c.get<QLabel>("StaticText1");
    StaticText1_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextColour(StaticText1_, 0xFF808080);

    // The combo box's open step: the panel at (0, 0) and the controller list.
    ComboBox1_ = c.get<QComboBox>("ComboBox1");
    ComboBox1_->setEditable(false);
    // The list drops down below the box, a screenful at most, so the panel stays in view.
    ComboBox1_->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    ComboBox1_->setMaxVisibleItems(16);
    // The list stays hidden until a pot asks for it.
    ComboBox1_->hide();
    POTMAPC_->ShowMe(0, 0);
    // Row number equals controller value, which both POTMAPC_ShowMenu and ComboBox1_Change rely
    // on.
    ComboBox1_->addItems(PotMapModel::controllerList());
}

ButClass *PotMap::modeButton(int pot, int index) const
{
    return pot >= 0 && pot < 4 && index >= 0 && index < 3 ? buttons_[pot][index] : nullptr;
}

QLabel *PotMap::valueLabel(int pot) const { return pot >= 0 && pot < 4 ? values_[pot] : nullptr; }

int PotMap::mode(int pot) const { return pot >= 0 && pot < 4 ? modes_[pot] : 0; }

// ---- Reading back ----

void PotMap::lightRows(std::int64_t byte)
{
    // Every button is switched off first, so at most one per pot is lit afterwards.
    for (auto &row : buttons_)
        for (ButClass *b : row)
            b->SetValue(0);
    modes_ = PotMapModel::splitModes(byte);
    for (int pot = 0; pot < 4; ++pot)
        if (ButClass *b = modeButton(pot, modes_[pot]))   // a raw 3 lights nothing
            b->SetValue(1);
}

void PotMap::ShowMe()
{
    lightRows(storedValue(KD_Param::PotSources));
    for (int pot = 0; pot < 4; ++pot) {
        POTMAPC_->DrawControl(pot, PotMapModel::controllerText(storedValue(controllerId(pot))), true);
        // Each pot's value is the parameter right after its controller.
        values_[pot]->setText(QString::number(storedValue(controllerId(pot) + 1)));
    }
    show();
    raise();
    activateWindow();
}

// ---- The controller list ----

void PotMap::POTMAPC_ShowMenu(int pot)
{
    if (pot < 0 || pot >= 4)
        return;
    ComboBox1_->hide();
    const std::int64_t row = storedValue(controllerId(pot));
    // A stored value with no matching row selects nothing, so index -1 is used.
    ComboBox1_->setCurrentIndex(row >= 0 && row < ComboBox1_->count() ? int(row) : -1);
    const LabelObject &f = POTMAPC_->ParC[std::size_t(pot)];
    // The field's coordinates are relative to the panel, so the panel's position is added to place
    // the list under the field in window coordinates.
    PopUpList(pot, POTMAPC_->x() + f.Left, POTMAPC_->y() + f.Top + f.Height);
}

void PotMap::PopUpList(int pot, int left, int top)
{
    // ComX_ remembers the pot until ComboBox1_Change uses it.
    ComX_ = pot;
    ComboBox1_->move(left, top);
    ComboBox1_->show();
    ComboBox1_->raise();
    ComboBox1_->setFocus(Qt::OtherFocusReason);
    ComboBox1_->showPopup();
}

void PotMap::ComboBox1_Change(int row)
{
    // Ignores activations while the list is hidden and also ignores "no row".
    if (ComboBox1_->isHidden() || row < 0)
        return;
    // The row number is written as the controller value.
    KD_Module::ChangeParam(controllerId(ComX_), float(row));
    POTMAPC_->DrawControl(ComX_, ComboBox1_->itemText(row), true);
    ComboBox1_->hide();
}

void PotMap::ComboBox1_LostFocus() { ComboBox1_->hide(); }

// ---- Source modes ----

void PotMap::ModeButton_Click(int pot, int index)
{
    // Only this pot's two bits change; the other pots keep what the sound holds now.
    const std::int64_t byte = PotMapModel::withMode(storedValue(KD_Param::PotSources), pot, index);
    KD_Module::ChangeParam(KD_Param::PotSources, float(byte));
    // The buttons are relit from the written byte rather than re-read from MParV.
    lightRows(byte);
}

// ---- Window events ----

void PotMap::Event_Activate() { setFocus(Qt::ActiveWindowFocusReason); }

bool PotMap::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate)
        Event_Activate();
    return QWidget::event(e);
}

bool PotMap::eventFilter(QObject *watched, QEvent *e)
{
    // Opening the list takes the focus from the box into the list: that is no loss. The
    // box hides only once the focus has gone elsewhere with the list closed.
    if (watched == ComboBox1_ && e->type() == QEvent::FocusOut) {
        const auto *f = static_cast<QFocusEvent *>(e);
        if (f->reason() != Qt::PopupFocusReason && !ComboBox1_->view()->isVisible())
            ComboBox1_LostFocus();
    }
    return QWidget::eventFilter(watched, e);
}

void PotMap::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Only the grey background is painted; the controls draw themselves.
    p.fillRect(rect(), QColor::fromRgb(WindowGrey));
}

void PotMap::closeEvent(QCloseEvent *e)
{
    // Retiring the window lets the next instance() create and show a fresh one.
    SingleWindowRule::retire(this);
    QWidget::closeEvent(e);
}
