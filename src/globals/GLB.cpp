/*
 * Builds the Global Settings window from a layout table, fills it from a received global-data
 * reply, and turns each edit into a record change followed by a full resend. Display checks
 * KD_Module::Global_Data, keeps its 23-byte head in GHead_, unpacks the values into GParV and sets
 * the controls while the Filling guard holds GONOT. The control signals that this triggers
 * therefore send nothing. Edits reach the record through GlobalRecord helpers, and then SendGlobal
 * rebuilds the message from GHead_ and the current GParV. Clicks on value labels arrive through an
 * event filter, and each activation requests a fresh dump.
 */
#include "globals/GLB.h"

#include "keyboard/KeyPlay.h"
#include "keyboard/KeyRoute.h"
#include "core/CoreWindowKit.h"
#include "core/Dialogs.h"
#include "core/GlobalState.h"
#include "globals/GlobalRecord.h"
#include "midi/Midi_Module.h"
#include "params/LabelModule.h"
#include "params/ParamState.h"
#include "protocol/Global_Module.h"
#include "protocol/KD_Protocol.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QtDebug>

using Global_Module::GParV;
namespace GR = GlobalRecord;

namespace {
using KdWindowKit::make;
using KdWindowKit::SystemPx;

// A sunken horizontal line, used as a layout-table maker like the control factories below.
QWidget *makeSeparator(QWidget *parent)
{
    auto *f = new QFrame(parent);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

constexpr auto Label = make<QLabel>;
constexpr auto Check = make<QCheckBox>;
constexpr auto Slider = KdWindowKit::makeHorizontalSlider;

// The controls in creation (and tab) order.
constexpr KdWindowKit::Row Layout[] = {
    {"PPP_0", Label, "Analogue Mode", {15, 7, 112, 20}, SystemPx(12)},
    {"PPP_1", Label, "Midi Channel IN", {15, 62, 112, 20}, SystemPx(12)},
    {"PPP_2", Label, "Midi Channel OUT", {15, 107, 112, 20}, SystemPx(12)},
    {"PPP_4", Label, "Keyboard Priority", {182, 7, 112, 20}, SystemPx(12)},
    {"ParRX", Check, "-", {175, 88, 17, 20}, SystemPx(12)},
    {"ParTx", Check, "-", {175, 62, 17, 20}, SystemPx(12)},
    {"PPP_6", Label, "Program Change Send", {200, 61, 156, 20}, SystemPx(12)},
    {"PPP_7", Label, "Program Change Receive", {200, 87, 162, 20}, SystemPx(12)},
    {"ParLC", Check, "-", {309, 30, 17, 20}, SystemPx(12)},
    {"PPP_5", Label, "Local Control", {335, 30, 91, 20}, SystemPx(12)},
    {"PPP_3", Label, "Tune", {15, 188, 33, 20}, SystemPx(12)},
    {"ParHT", Slider, nullptr, {200, 188, 166, 24}, {}},
    {"ParCT", Label, "0", {394, 188, 55, 20}, SystemPx(12)},
    {"Separator1", makeSeparator, nullptr, {-2, 172, 483, 4}, {}},
    {"Separator2", makeSeparator, nullptr, {-2, 220, 483, 4}, {}},
    {"ParH_13", Slider, nullptr, {618, -27, 132, 24}, {}},
    {"PPP_9", Label, "LED Contrast", {519, -28, 87, 20}, SystemPx(12)},
    {"ParH_12", Slider, nullptr, {618, 3, 132, 24}, {}},
    {"PPP_8", Label, "LCD Contrast", {519, 2, 87, 20}, SystemPx(12)},
    {"ParL_4", Label, "----", {15, 31, 112, 20}, SystemPx(12)},
    {"ParL_6", Label, "----", {15, 82, 112, 20}, SystemPx(12)},
    {"ParL_7", Label, "----", {15, 134, 112, 20}, SystemPx(12)},
    {"ParL_17", Label, "----", {58, 188, 112, 20}, SystemPx(12)},
    {"ParL_8", Label, "----", {182, 31, 112, 20}, SystemPx(12)},
    {"PPP_10", Label, "LFO Sync", {175, 107, 91, 20}, SystemPx(12)},
    {"ParL_9", Label, "----", {175, 134, 112, 20}, SystemPx(12)},
    {"ParL_10", Label, "----", {306, 134, 112, 20}, SystemPx(12)},
};

// The ParL indexes that exist; each is a record index except 9 and 10, which are the LFO source
// and division labels.
constexpr int ValueLabels[] = {4, 6, 7, 8, 9, 10, 17};
constexpr QRgb Background = 0xFF022140;
constexpr QRgb Orange = 0xFFFF8040;
constexpr QRgb BlueCaption = 0xFF9DFFFF;
constexpr QRgb OrangeCaption = 0xFFF9B006;

// Only the text colour changes; the rest of the label's palette is kept.
void setTextColour(QLabel *l, QRgb colour)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    l->setPalette(p);
}

// GONOT set while the window fills its controls, clear again on every way out.
struct Filling {
    // Handlers test GONOT and return early, so signals raised by programmatic setChecked or
    // setValue calls write nothing and send nothing.
    Filling() { A_____A::GONOT = true; }
    ~Filling() { A_____A::GONOT = false; }
    Filling(const Filling &) = delete;
    Filling &operator=(const Filling &) = delete;
};
} // namespace

GLB::GLB() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("GLB"));
    setWindowTitle(QStringLiteral("Global Settings"));
    // Closing deletes the window, and closeEvent retires it from the single-window registry.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(481, 244);
    setFocusPolicy(Qt::StrongFocus);
    buildControls();
    // Key presses routed to this window are offered to Event_KeyDown, which plays them as notes.
    KeyRoute::add(this, [this](const QString &k) { return Event_KeyDown(k); });

    connect(ParRX_, &QCheckBox::toggled, this, &GLB::ParRX_Action);
    connect(ParTx_, &QCheckBox::toggled, this, &GLB::ParTx_Action);
    connect(ParLC_, &QCheckBox::toggled, this, &GLB::ParLC_Action);
    connect(ParHT_, &QSlider::valueChanged, this, &GLB::ParHT_ValueChanged);
    // The index is captured, so one handler serves both contrast sliders.
    for (int i : {12, 13})
        connect(ParH_[i], &QSlider::valueChanged, this, [this, i] { ParH_ValueChanged(i); });
    // Presses on value labels are caught in eventFilter and turned into ParL_MouseDown calls.
    for (int i : ValueLabels)
        ParL_[i]->installEventFilter(this);
}

void GLB::buildControls()
{
    const KdWindowKit::Controls c = KdWindowKit::build(this, Layout);
    // Each lookup depends on the Layout name matching: PPP_0 to PPP_10 must all be present, or the
    // entry is left unset.
    for (int i = 0; i <= 10; ++i)
        PPP_[i] = c.get<QLabel>(QStringLiteral("PPP_%1").arg(i).toLatin1().constData());
    for (int i : ValueLabels)
        ParL_[i] = c.get<QLabel>(QStringLiteral("ParL_%1").arg(i).toLatin1().constData());
    ParH_[12] = c.get<QSlider>("ParH_12");
    ParH_[13] = c.get<QSlider>("ParH_13");
    ParRX_ = c.get<QCheckBox>("ParRX");
    ParTx_ = c.get<QCheckBox>("ParTx");
    ParLC_ = c.get<QCheckBox>("ParLC");
    ParHT_ = c.get<QSlider>("ParHT");
    ParCT_ = c.get<QLabel>("ParCT");
    Separator1_ = c.get<QFrame>("Separator1");
    Separator2_ = c.get<QFrame>("Separator2");

    for (QLabel *l : PPP_)
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int i : {0, 4})
        PPP_[i]->setAlignment(Qt::AlignCenter);
    for (int i : ValueLabels)
        ParL_[i]->setAlignment(Qt::AlignCenter);
    ParCT_->setAlignment(Qt::AlignCenter);
    // All labels turn white first, and ParCT is then recoloured, so the orange colour must come
    // after this loop.
    for (QLabel *l : findChildren<QLabel *>()) {
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        setTextColour(l, 0xFFFFFFFF);
    }
    setTextColour(ParCT_, Orange);

    // The 0..2047 range matches the 11-bit tuneValue; tracking sends on every drag step.
    ParHT_->setRange(0, 2047);
    ParHT_->setTracking(true);
    for (int i : {12, 13}) {
        ParH_[i]->setRange(0, 15);
        // Without tracking, the contrast sliders emit valueChanged and send only when they are
        // released.
        ParH_[i]->setTracking(false);
    }
    for (QSlider *s : {ParHT_, ParH_[12], ParH_[13]}) {
        s->setSingleStep(1);
        s->setPageStep(1);
        s->setTickPosition(QSlider::NoTicks);
    }
    // The contrast sliders and their captions are built and wired but stay hidden.
    for (QWidget *w : {static_cast<QWidget *>(ParH_[12]), static_cast<QWidget *>(ParH_[13]),
                       static_cast<QWidget *>(PPP_[8]), static_cast<QWidget *>(PPP_[9])})
        w->hide();
}

// Out-of-range indexes give nullptr rather than touching the arrays, and ParL also gives nullptr
// for its unused slots.
QLabel *GLB::PPP(int index) const { return index >= 0 && index <= 10 ? PPP_[index] : nullptr; }
QLabel *GLB::ParL(int index) const { return index >= 0 && index < int(ParL_.size()) ? ParL_[index] : nullptr; }
QSlider *GLB::ParH(int index) const { return index == 12 || index == 13 ? ParH_[index] : nullptr; }

// ---- Showing ----

void GLB::ShowMe()
{
    // Any nonzero KdColor selects the blue captions.
    const QRgb colour = A_____A::KdColor != 0 ? BlueCaption : OrangeCaption;
    for (QLabel *l : PPP_)
        setTextColour(l, colour);
    show();
    raise();
    activateWindow();
}

void GLB::Display()
{
    const QByteArray &m = KD_Module::Global_Data;
    QString why;
    // A bad reply leaves GHead_, GParV and the controls as they were.
    if (!GR::isGoodReply(m, &why)) {
        qWarning("Global Settings: reply of %d bytes ignored: %s", int(m.size()), qPrintable(why));
        return;
    }
    // The head is kept only from a good reply, so SendGlobal starts sending only after this point.
    GHead_ = m.left(GR::HeadSize);
    Filling busy;
    Global_Module::UnpackGlobal(Global_Module::GetGlobalData(m));
    LfoSour_ = GR::lfoSource();
    LfoDev_ = GR::lfoDivision();
    ParL_[GR::LfoSourceLabel]->setText(LabelModule::Lab_GlobLFOSrc(LfoSour_));
    ParL_[GR::LfoDivisionLabel]->setText(LabelModule::Lab_GlobLFODiv(LfoDev_));
    for (int i : {GR::AnalogMode, GR::MidiChanIn, GR::MidiChanOut, GR::KbdPriority})
        ParL_[i]->setText(GR::ValLab(i, GParV[i]));
    // A contrast value above the slider maximum of 15 leaves that slider at its previous position.
    for (int i : {GR::LcdContrast, GR::LedContrast})
        if (GParV[i] <= ParH_[i]->maximum())
            ParH_[i]->setValue(int(GParV[i]));
    ParTx_->setChecked(GParV[GR::MidiFlags] & GR::ProgramChangeSend);
    ParRX_->setChecked(GParV[GR::MidiFlags] & GR::ProgramChangeReceive);
    // Local Control is shown ticked when its bit is clear.
    ParLC_->setChecked(!(GParV[GR::MidiFlags] & GR::LocalControlOff));
    // Only mode 1 shows the tune slider and number. For example, a stored 5 reads as 1, shows "ON"
    // and makes both visible.
    const std::int64_t mode = GParV[GR::TuneMode] % 4;
    ParL_[GR::TuneMode]->setText(GR::ValLab(GR::TuneMode, mode));
    ParCT_->setVisible(mode == 1);
    ParHT_->setVisible(mode == 1);
    const int t = GR::tuneValue();
    ParHT_->setValue(t);
    // The tune is shown centred on 1024, so t = 1024 shows 0 and t = 0 shows -1024.
    ParCT_->setText(QString::number(t - 1024));
}

void GLB::SendGlobal()
{
    // Without the head of a good reply there is no message to send.
    if (GHead_.isEmpty())
        return;
    Midi_Module::Send_sysex(true, GR::buildMessage(GHead_));
}

// ---- Edits ----

void GLB::PopGLB(int index, const QPoint &screenPos)
{
    const auto items = GR::menuItems(index);
    // Index 9 gives no items, so it has no menu here; ParL_MouseDown toggles it instead.
    if (items.empty())
        return;
    QStringList texts;
    for (const auto &item : items)
        texts << item.first;
    const int chosen = Dialogs::current().popupMenuAt(texts, screenPos);
    // A cancelled menu, or any index outside the list, changes nothing and sends nothing.
    if (chosen < 0 || chosen >= int(items.size()))
        return;
    const int tag = items[std::size_t(chosen)].second;
    // The division label is not a record index: the tag is combined with the current source into
    // LfoSync. For example, division 3 with source 1 stores 13.
    if (index == GR::LfoDivisionLabel) {
        LfoDev_ = tag;
        GR::setLfoSync(LfoDev_, LfoSour_);
        ParL_[index]->setText(LabelModule::Lab_GlobLFODiv(LfoDev_));
    } else {
        // For the other labels the tag is the record value itself, for example a MIDI channel from
        // 1 to 16.
        GParV[index] = tag;
        ParL_[index]->setText(GR::ValLab(index, tag));
    }
    SendGlobal();
}

void GLB::setFlagBox(QCheckBox *box, qint64 bit, bool setWhenTicked)
{
    if (A_____A::GONOT)
        return;
    // For Local Control the bit is set when the box is unticked, because the bit means "off".
    GR::setMidiFlag(bit, box->isChecked() == setWhenTicked);
    SendGlobal();
}

void GLB::ParRX_Action() { setFlagBox(ParRX_, GR::ProgramChangeReceive, true); }
void GLB::ParTx_Action() { setFlagBox(ParTx_, GR::ProgramChangeSend, true); }
void GLB::ParLC_Action() { setFlagBox(ParLC_, GR::LocalControlOff, false); }

void GLB::ParHT_ValueChanged()
{
    if (A_____A::GONOT)
        return;
    GR::setTune(ParHT_->value());
    // The number is read back from the record, so it shows what setTune stored.
    ParCT_->setText(QString::number(GR::tuneValue() - 1024));
    SendGlobal();
}

void GLB::ParH_ValueChanged(int index)
{
    // The check rejects any index other than 12 or 13 before ParH_ is indexed.
    if (A_____A::GONOT || !ParH(index))
        return;
    GParV[index] = ParH_[index]->value();
    SendGlobal();
}

bool GLB::ParL_MouseDown(int index)
{
    QLabel *label = ParL(index);
    if (!label)
        return false;
    if (index == GR::LfoSourceLabel) {
        // The source toggles between 0 and 1; LfoSync is rebuilt with the current division.
        LfoSour_ = LfoSour_ == 0 ? 1 : 0;
        GR::setLfoSync(LfoDev_, LfoSour_);
        label->setText(LabelModule::Lab_GlobLFOSrc(LfoSour_));
        SendGlobal();
    } else {
        // The menu opens at the label's bottom-left corner, so it appears just below the value.
        PopGLB(index, label->mapToGlobal(QPoint(0, label->height())));
    }
    // The press is never consumed, so the label still receives it.
    return false;
}

// ---- Window events ----

void GLB::Event_Activate()
{
    // The old reply is dropped before a new dump is requested.
    KD_Module::Global_Data.clear();
    KD_Module::Dump_Reqest(5, 0);
    setFocus(Qt::ActiveWindowFocusReason);
}

bool GLB::Event_KeyDown(const QString &key)
{
    return Key_Play_Module::PlayNoteON(key);
}

bool GLB::event(QEvent *e)
{
    // Activation is only observed here; the base class still handles the event.
    if (e->type() == QEvent::WindowActivate)
        Event_Activate();
    return QWidget::event(e);
}

bool GLB::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonPress)
        for (int i : ValueLabels)
            if (watched == ParL_[i])
                return ParL_MouseDown(i);
    return QWidget::eventFilter(watched, e);
}

void GLB::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The window background is painted first, then a black rounded box is drawn behind each value
    // label.
    p.fillRect(rect(), QColor::fromRgb(Background));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (int i : ValueLabels)
        p.drawRoundedRect(ParL_[i]->geometry(), 2, 2);
}

void GLB::closeEvent(QCloseEvent *e)
{
    // Retiring the window makes the next instance() create a fresh window.
    SingleWindowRule::retire(this);
    QWidget::closeEvent(e);
}

