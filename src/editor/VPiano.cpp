/*
 * Builds and runs the V-Piano tool window. Piano keys send notes at Key_Piano_Module::MidiVolume,
 * two Parameter sliders send pitch bend and modulation, and the two labels show and change the
 * MIDI channel and the velocity. One window is kept in a QPointer: instance() makes it with the
 * main window as parent, and a close clears the pointer and deletes the window. The constructor
 * builds the children, connects them, registers its computer-key handler, then draws the backdrop
 * and fills the labels. Activation refreshes the labels; deactivation, hiding and closing release
 * held keys and centre a held pitch wheel.
 */
#include "editor/VPiano.h"

#include "core/CoreWindowKit.h"
#include "core/GlobalState.h"
#include "core/Migration_Module.h"
#include "core/Pictures.h"
#include "editor/Parameter.h"
#include "keyboard/GrandPiano_Class.h"
#include "keyboard/KeyPlay.h"
#include "keyboard/KeyRoute.h"
#include "midi/Midi_Module.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

namespace {
// A QPointer also turns null when the window is deleted, so instance() then makes a new one.
QPointer<VPiano> current;
const QColor Ground(0x29, 0x29, 0x29);

// Finds the main window by the object name "MBANK"; with none the piano is made with no parent.
QWidget *mainWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("MBANK"))
            return w;
    return nullptr;
}

QLabel *valueLabel(QWidget *parent, const QRect &r, const char *tip)
{
    auto *l = new QLabel(parent);
    l->setGeometry(r);
    l->setTextFormat(Qt::PlainText);
    l->setFont(KdWindowKit::systemFontPx(12));
    l->setStyleSheet(QStringLiteral("color: #A6A6FF;"));
    l->setToolTip(QString::fromLatin1(tip));
    return l;
}
} // namespace

UpDownArrows::UpDownArrows(QWidget *parent) : QWidget(parent) { setFixedSize(13, 23); }

void UpDownArrows::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0xA6, 0xA6, 0xFF));
    // Up arrow in the upper half and down arrow in the lower half of the 23-pixel height.
    g.drawPolygon(QPolygon({QPoint(2, 9), QPoint(11, 9), QPoint(6, 2)}));
    g.drawPolygon(QPolygon({QPoint(2, 14), QPoint(11, 14), QPoint(6, 21)}));
}

void UpDownArrows::mousePressEvent(QMouseEvent *e)
{
    // The halves split at 11.5, so y 11 raises Up and y 12 raises Down.
    if (e->position().y() < height() / 2.0)
        emit Up();
    else
        emit Down();
}

VPiano *VPiano::instance()
{
    // Made but not shown; showing is left to the caller.
    if (!current)
        current = new VPiano(mainWindow());
    return current;
}

VPiano *VPiano::existing() { return current; }

VPiano::VPiano(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("VPiano"));
    setWindowTitle(QStringLiteral("V-Piano"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(638, 134);
    GrandPiano_ = new GrandPiano_Class(this);
    GrandPiano_->move(100, 19);
    // Pitch wheel: kind 31 over 0..127, starting at the centre value 64.
    WheelC11_ = new Parameter(31, 0, 127, this);
    WheelC11_->setGeometry(23, 21, 18, 90);
    WheelC11_->SetValue(64);
    ModC11_ = new Parameter(30, 0, 127, this);
    ModC11_->setGeometry(59, 21, 18, 90);
    midibox_ = valueLabel(this, {572, 26, 40, 13}, "Midi Channel");
    LabVol_ = valueLabel(this, {572, 51, 46, 13}, "Piano Note Velocity");
    UpDownArrows1_ = new UpDownArrows(this);
    UpDownArrows1_->move(572, 76);
    UpDownArrows1_->setToolTip(QStringLiteral("Piano Note Velocity"));
    // Presses on the channel label go through eventFilter to the channel menu.
    midibox_->installEventFilter(this);
    connect(GrandPiano_, &GrandPiano_Class::Key_ON, this, &VPiano::GrandPiano_Key_ON);
    connect(GrandPiano_, &GrandPiano_Class::Key_OFF, this, &VPiano::GrandPiano_Key_OFF);
    connect(ModC11_, &Parameter::ValueChanged, this, &VPiano::ModC11_ValueChanged);
    connect(WheelC11_, &Parameter::ValueChanged, this, &VPiano::WheelC11_ValueChanged);
    connect(WheelC11_, &Parameter::MouseUp, this, &VPiano::WheelC11_MouseUp);
    connect(UpDownArrows1_, &UpDownArrows::Up, this, &VPiano::UpDownArrows1_Up);
    connect(UpDownArrows1_, &UpDownArrows::Down, this, &VPiano::UpDownArrows1_Down);
    // The handler's return tells the router whether this window used the key.
    KeyRoute::add(this, [this](const QString &k) { return Event_KeyDown(k); });
    // The backdrop uses the sliders' positions, so it is drawn after they are placed.
    Event_Open();
    Event_Activate();
}

void VPiano::Event_Open()
{
    // The image is 200 high, taller than the 134-pixel window; only its top part shows.
    backdrop_ = QImage(width(), 200, QImage::Format_RGB32);
    backdrop_.fill(Ground);
    QPainter g(&backdrop_);
    // A missing picture is skipped, leaving the ground colour.
    auto draw = [&g](const QPixmap &p, int x, int y) {
        if (!p.isNull())
            g.drawPixmap(x, y, p);
    };
    draw(_x_PianoarrS::PianoarrS(), WheelC11_->x() - 8, WheelC11_->y());
    draw(_x_PianoarrL::PianoarrL(), ModC11_->x() + ModC11_->width() + 2, WheelC11_->y());
    draw(_x_PianoVost::PianoVost(), width() / 2 - 22, 4);
}

void VPiano::Event_Activate()
{
    LabVol_->setText(QStringLiteral("Vel.") + QString::number(Key_Piano_Module::MidiVolume));
    // The low four bits of the status are the channel 0..15, shown as 1..16.
    midibox_->setText(QStringLiteral("Chn. ") + QString::number((Midi_Module::ChannelStatus(0) & 0x0F) + 1));
}

void VPiano::GrandPiano_Key_ON(int key)
{
    using namespace Key_Piano_Module;
    // Keys are offset by 53, e.g. key 7 plays note 60.
    const int note = key + 53;
    FirePiano(note, int(MidiVolume));
    // Note names are looked up only up to 140; higher notes show no name.
    GrandPiano_->SetParamerStat(QStringLiteral("Play Chn: ") + QString::number((Midi_Module::ChannelStatus(0) & 0x0F) + 1)
                                + QStringLiteral(" Key: ") + (note <= 140 ? KeyListCol[note] : QString())
                                + QStringLiteral(" Vel: ") + QString::number(MidiVolume));
}

void VPiano::GrandPiano_Key_OFF(int key)
{
    // MIDI note off (0x80) for the same note on the current channel, velocity 0.
    Midi_Module::Send_CC(true, Midi_Module::ChannelStatus(0x80), key + 53, 0);
}

void VPiano::ModC11_ValueChanged()
{
    const auto v = ModC11_->Value();
    GrandPiano_->SetParamerStat(QStringLiteral("Modul: ") + QString::number(v));
    // MIDI control change (0xB0) for controller 1, modulation, with the slider value.
    Midi_Module::Send_CC(true, Midi_Module::ChannelStatus(0xB0), 1, v);
}

void VPiano::WheelC11_ValueChanged()
{
    const auto v = WheelC11_->Value();
    // Marks the wheel as off centre, so Event_Deactivate knows to centre it.
    pitchHeld_ = true;
    GrandPiano_->SetParamerStat(QStringLiteral("Pitch: ") + QString::number(v));
    // MIDI pitch bend (0xE0) with the slider value as the high byte and 0 as the low byte.
    Midi_Module::Send_CC(true, Midi_Module::ChannelStatus(0xE0), 0, v);
}

void VPiano::WheelC11_MouseUp()
{
    pitchHeld_ = false;
    // SetValue emits nothing, so the centred bend 0x40 is sent here.
    WheelC11_->SetValue(64);
    Midi_Module::Send_CC(true, Midi_Module::ChannelStatus(0xE0), 0, 0x40);
}

void VPiano::UpDownArrows1_Down()
{
    // Velocity stays within 1..127; the arrows can never reach 0.
    if (Key_Piano_Module::MidiVolume > 1)
        --Key_Piano_Module::MidiVolume;
    LabVol_->setText(QStringLiteral("Vel.") + QString::number(Key_Piano_Module::MidiVolume));
}

void VPiano::UpDownArrows1_Up()
{
    if (Key_Piano_Module::MidiVolume < 127)
        ++Key_Piano_Module::MidiVolume;
    LabVol_->setText(QStringLiteral("Vel.") + QString::number(Key_Piano_Module::MidiVolume));
}

void VPiano::midibox_MouseDown() { MIDI_Channel_pop(); }

void VPiano::MIDI_Channel_pop()
{
    QStringList items;
    for (int i = 1; i <= 16; ++i)
        items << QStringLiteral("Channel ") + QString::number(i);
    const int chosen = Migration_Module::PopClickMenu(items, 0, 0);
    // Any index outside 0..15 leaves the channel as it is.
    if (chosen < 0 || chosen > 15)
        return;
    Key_Piano_Module::Midi_CH = chosen;
    midibox_->setText(QStringLiteral("Chn. ") + QString::number(chosen + 1));
}

void VPiano::Event_Deactivate()
{
    // Releases held piano keys so no note keeps sounding after focus leaves.
    GrandPiano_->releaseAll();
    if (pitchHeld_)
        WheelC11_MouseUp();
}

bool VPiano::Event_KeyDown(const QString &key)
{
    // A key that plays no note returns false so the router can pass it on.
    if (!Key_Play_Module::PlayNoteON(key))
        return false;
    if (!Key_Piano_Module::StatusStr.isEmpty())
        GrandPiano_->SetParamerStat(Key_Piano_Module::StatusStr);
    return true;
}

bool VPiano::event(QEvent *e)
{
    // The base handler still runs for every event after these hooks.
    if (e->type() == QEvent::WindowActivate)
        Event_Activate();
    else if (e->type() == QEvent::WindowDeactivate)
        Event_Deactivate();
    return QWidget::event(e);
}

bool VPiano::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == midibox_ && e->type() == QEvent::MouseButtonPress) {
        midibox_MouseDown();
        // The press is consumed here and goes no further.
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

void VPiano::paintEvent(QPaintEvent *)
{
    QPainter(this).drawImage(0, 0, backdrop_);
}

void VPiano::hideEvent(QHideEvent *e)
{
    Event_Deactivate();
    QWidget::hideEvent(e);
}

void VPiano::closeEvent(QCloseEvent *e)
{
    Event_Deactivate();
    // Clears the pointer only when it still points at this window.
    if (current == this)
        current = nullptr;
    QWidget::closeEvent(e);
}
