#include "midi/MIDI_IO.h"
#include "midi/Midi_Module.h"

#include "core/GlobalState.h"
#include "editor/EditorControls.h"
#include "midi/KeyState.h"
#include "midi/MidiListClass.h"
#include "midi/Midi_Module_State.h"
#include "midi/Module_MIDI.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {
QPointer<MIDI_IO> theWindow;
MIDI_IO::NotePlayer *notePlayer = nullptr;

QLabel *label(QWidget *parent, const QString &text, int x, int y, int w, int h, Qt::Alignment align,
              const QColor &colour)
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(x, y, w, h);
    l->setAlignment(align | Qt::AlignVCenter);
    l->setFont(KD_Fonts::system(12));
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setAutoFillBackground(false);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    return l;
}

MSButton *stripButton(QWidget *parent, const QString &caption, int x)
{
    auto *b = new MSButton(parent);
    b->setGeometry(x, 31, 198, 16);
    b->Caption = caption;
    b->Style = 16;
    b->FontSize = 12;
    b->topOffset = 0;
    b->Down = false;
    b->ForeColor = Qt::black;
    return b;
}

MidiListClass *portList(QWidget *parent, int x, int w)
{
    auto *l = new MidiListClass(parent);
    l->setGeometry(x, 67, w, 39);
    return l;
}

QTimer *timer(QObject *parent, int ms)
{
    auto *t = new QTimer(parent);
    t->setInterval(ms);
    t->setTimerType(Qt::PreciseTimer);
    return t;
}

const QString ImportantText =
    QStringLiteral("Important: Some MIDI Interfaces require device connections in the Utilities/AudioMIDISetup");
} // namespace

MIDI_IO *MIDI_IO::instance()
{
    if (!theWindow)
        theWindow = new MIDI_IO();
    return theWindow;
}

bool MIDI_IO::exists() { return !theWindow.isNull(); }

void MIDI_IO::setNotePlayer(NotePlayer *p) { notePlayer = p; }

std::function<bool(int)> &MIDI_IO::keyIsDown()
{
    static std::function<bool(int)> f = [](int code) { return KeyState::instance().isDown(code); };
    return f;
}

MIDI_IO::MIDI_IO()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("MIDI_IO"));
    setWindowTitle(QStringLiteral("MIDI Setup"));
    setModal(false);
    setFixedSize(604, 275);
    if (ZZZZA::MacX)
        setAttribute(Qt::WA_DeleteOnClose);
    (void)KeyState::instance();

    const QColor white(255, 255, 255);

    Welcl = new QPushButton(QStringLiteral("Done"), this);
    Welcl->setGeometry(498, 244, 69, 22);
    Welcl->setFont(KD_Fonts::system(12));
    Welcl->setDefault(true);
    connect(Welcl, &QPushButton::clicked, this, &MIDI_IO::Welcl_Action);

    Gtt = new QPushButton(QStringLiteral("Poll"), this);
    Gtt->setGeometry(411, 244, 69, 22);
    Gtt->setFont(KD_Fonts::system(12));
    Gtt->setToolTip(QStringLiteral("Request Vantor Device ID"));
    Gtt->setAutoDefault(false);
    Gtt->hide();
    connect(Gtt, &QPushButton::clicked, this, &MIDI_IO::Gtt_Action);

    WinMidiTimer = timer(this, 100);
    connect(WinMidiTimer, &QTimer::timeout, this, &MIDI_IO::WinMidiTimer_Action);
    TimerNote = timer(this, 10);
    connect(TimerNote, &QTimer::timeout, this, &MIDI_IO::TimerNote_Action);

    SliderVol = new QSlider(Qt::Horizontal, this);
    SliderVol->setGeometry(47, 231, 117, 16);
    SliderVol->setRange(0, 127);
    SliderVol->setValue(0);
    SliderVol->setSingleStep(1);
    SliderVol->setPageStep(20);
    SliderVol->setTickPosition(QSlider::NoTicks);
    SliderVol->setTracking(true);
    connect(SliderVol, &QSlider::valueChanged, this, &MIDI_IO::SliderVol_ValueChanged);

    LabVol = label(this, QStringLiteral("-"), 183, 227, 32, 20, Qt::AlignHCenter, QColor(210, 210, 255));

    CB_KB = portList(this, 243, 117);
    connect(CB_KB, &MidiListClass::Action, this, &MIDI_IO::CB_KB_Action);
    CB_IN = portList(this, 26, 97);
    connect(CB_IN, &MidiListClass::Action, this, &MIDI_IO::CB_IN_Action);
    CB_OUT = portList(this, 134, 86);
    connect(CB_OUT, &MidiListClass::Action, this, &MIDI_IO::CB_OUT_Action);

    StatC = label(this, QStringLiteral("-"), 5, 8, 579, 17, Qt::AlignHCenter, QColor(213, 213, 255));
    StatC->setWordWrap(true);

    MSButton1 = stripButton(this, QStringLiteral("MIDI PORTS"), 1);
    connect(MSButton1, &MSButton::Changed, this, &MIDI_IO::MSButton1_Changed);
    MSButton2 = stripButton(this, QStringLiteral("MIDI IN - KEYBOARD CONTROLLER"), 202);
    connect(MSButton2, &MSButton::Changed, this, &MIDI_IO::MSButton2_Changed);

    cbi_LB = label(this, QStringLiteral("MIDI IN PORT"), 8, 57, 170, 20, Qt::AlignHCenter, white);
    cbo_LB = label(this, QStringLiteral("MIDI OUT PORT"), 155, 57, 170, 20, Qt::AlignHCenter, white);
    cbk_LB = label(this, QStringLiteral("MIDI IN (Midi Controller) "), 332, 57, 170, 20, Qt::AlignHCenter, white);

    MSButton3 = stripButton(this, QString(), 403);

    MChannel = new MChannelClass(this);
    MChannel->setGeometry(180, 136, 100, 16);
    connect(MChannel, &MChannelClass::Changed, this, &MIDI_IO::MChannel_Changed);

    mSChanCap = label(this, QStringLiteral("MIDI Global Channel:"), 56, 134, 122, 20, Qt::AlignLeft, white);

    TimerConn = timer(this, 500);
    connect(TimerConn, &QTimer::timeout, this, &MIDI_IO::TimerConn_Action);
    TimerConn->start();

    ChKbd_LB = label(this, QStringLiteral("Activate MIDI Controller port"), 579, 109, 213, 20, Qt::AlignLeft, white);
    ChKbd = new msCheckClass(this);
    ChKbd->setGeometry(545, 109, 22, 16);
    connect(ChKbd, &msCheckClass::Clicked, this, &MIDI_IO::ChKbd_Clicked);

    SearchForIF = timer(this, 1000);
    SearchForIF->setSingleShot(true);
    connect(SearchForIF, &QTimer::timeout, this, &MIDI_IO::SearchForIF_Action);

    // The controls' own open steps, then the window's.
    for (MSButton *b : {MSButton1, MSButton2, MSButton3})
        b->Event_Open();
    for (MidiListClass *l : {CB_KB, CB_IN, CB_OUT})
        l->Event_Open();
    MChannel->Event_Open();
    ChKbd->Event_Open();
    StatC_Open();
    Event_Open();
}

// ---- Opening, activation and closing ----

void MIDI_IO::Event_Open()
{
    MChannel->SetChannel(Key_Piano_Module::Midi_CH);
    SetViews(0);
}

void MIDI_IO::Event_Activate()
{
    A_____A::GONOT = true;
    SliderVol->setValue(int(Key_Piano_Module::MidiVolume));
    LabVol->setText(QString::number(Key_Piano_Module::MidiVolume));
    MChannel->SetChannel(Key_Piano_Module::Midi_CH);
    ChKbd->SetValue(Midi_Module::MIDI_KBD_NUMBER >= 0);
    Midi_Module::MC_Enabled = ChKbd->mValue;
    A_____A::GONOT = false;
    DisplayDevices();
}

bool MIDI_IO::event(QEvent *e)
{
    // Only a real return to the front refreshes and polls, once.
    if (e->type() == QEvent::WindowActivate)
        Event_Activate();
    return QDialog::event(e);
}

bool MIDI_IO::Event_CancelClose(bool appQuitting) { return !ZZZZA::MacX && !appQuitting; }

void MIDI_IO::closeEvent(QCloseEvent *e)
{
    if (Event_CancelClose(Migration_Module::QUITED)) {
        e->ignore();
        hide();
        return;
    }
    QDialog::closeEvent(e);
}

void MIDI_IO::Welcl_Action() { close(); }

void MIDI_IO::MSButton1_Changed() { SetViews(0); }
void MIDI_IO::MSButton2_Changed() { SetViews(1); }

// ---- Port lists and picks ----

void MIDI_IO::DisplayDevices()
{
    using namespace Midi_Module;
    Module_MIDI::GetDeviceNames();
    CB_KB->Set_Ports_In();
    CB_IN->Set_Ports_In();
    CB_OUT->Set_Ports_Out();
    A_____A::GONOT = true;

    // A synthesizer port outside its list falls back to row 0 (0 even for an empty list).
    auto selectSynthPort = [](MidiListClass *list, std::int64_t &number) {
        if (list->count() > 0 && number < list->count()) {
            list->SELECT_PORT(int(number));
        } else {
            if (list->count() > 0)
                list->SELECT_PORT(0);
            number = 0;
        }
    };
    selectSynthPort(CB_IN, MIDI_IN_NUMBER);

    if (CB_KB->count() > 0 && MIDI_KBD_NUMBER < CB_KB->count()) {
        CB_KB->SELECT_PORT(int(MIDI_KBD_NUMBER));
        ChKbd->SetValue(MIDI_KBD_NUMBER >= 0);
    } else {
        CB_KB->SELECT_PORT(-1);
        ChKbd->SetValue(false);
    }

    selectSynthPort(CB_OUT, MIDI_OUT_NUMBER);

    A_____A::GONOT = false;
    POLL();
}

void MIDI_IO::CB_OUT_Action()
{
    Module_MIDI::REACTIVATE_MIDI(CB_IN->selectedRow(), CB_OUT->selectedRow());
}

void MIDI_IO::CB_IN_Action()
{
    const int row = CB_IN->selectedRow();
    if (row == CB_KB->selectedRow() && ChKbd->mValue)
        ChKbd->SetValue(false);
    Module_MIDI::REACTIVATE_MIDI(row, CB_OUT->selectedRow());
}

void MIDI_IO::CB_KB_Action()
{
    const int row = CB_KB->selectedRow();
    if (row == CB_IN->selectedRow())
        return;   // never the synthesizer's own input
    if (ChKbd->mValue) {
        Midi_Module::MIDI_KBD_NUMBER = row;
        Module_MIDI::KbdActivate();
    } else {
        Module_MIDI::KbdDeactivate();
        Midi_Module::MIDI_KBD_STRING.clear();
    }
}

void MIDI_IO::ChKbd_Clicked()
{
    Midi_Module::MC_Enabled = ChKbd->mValue;
    SetMidiControlPort(CB_KB->selectedRow());
}

void MIDI_IO::SetMidiControlPort(int row)
{
    if (Midi_Module::MC_Enabled && row >= 0) {
        Midi_Module::MIDI_KBD_NUMBER = row;
        Module_MIDI::KbdActivate();
    } else {
        Module_MIDI::KbdDeactivate();
        Midi_Module::MIDI_KBD_STRING.clear();
    }
}

void MIDI_IO::controllerSwitchedOff() { ChKbd->SetValue(false); }

void MIDI_IO::MChannel_Changed(std::int64_t channel) { Key_Piano_Module::Midi_CH = channel; }

void MIDI_IO::SliderVol_ValueChanged()
{
    Key_Piano_Module::MidiVolume = SliderVol->value();
    LabVol->setText(QString::number(SliderVol->value()));
}

// ---- Status and timers ----

void MIDI_IO::setStatusLook(const QColor &colour, bool bold)
{
    QPalette p = StatC->palette();
    p.setColor(QPalette::WindowText, colour);
    StatC->setPalette(p);
    QFont f = StatC->font();
    f.setBold(bold);
    StatC->setFont(f);
}

void MIDI_IO::StatC_Open()
{
    if (ZZZZA::MacX)
        StatC->setText(ImportantText);
}

void MIDI_IO::SetOffLine()
{
    StatC->setVisible(true);
    StatC->setText(QStringLiteral("Not Connected"));
    setStatusLook(QColor(0xFF, 0x59, 0x59), true);
    TimerConn->setSingleShot(false);
    TimerConn->start();
}

void MIDI_IO::SetOnLine(const QString &text)
{
    StatC->setVisible(true);
    StatC->setText(text);
    setStatusLook(QColor(0xFF, 0xFF, 0xFF), false);
    TimerConn->stop();
}

bool MIDI_IO::isOffline() const { return StatC->text().startsWith(QLatin1Char('N'), Qt::CaseInsensitive); }

void MIDI_IO::TimerConn_Action()
{
    if (isOffline()) {
        StatC->setVisible(StatC->isHidden());
        if (DeviceList_Changed())
            DisplayDevices();
        return;
    }
    setStatusLook(QColor(0xFF, 0xFF, 0xFF), false);
    StatC->setVisible(true);
    TimerConn->stop();
}

bool MIDI_IO::DeviceList_Changed() { return Module_MIDI::DeviceList_Changed(); }

void MIDI_IO::SearchForIF_Action()
{
    using namespace Midi_Module;
    const QString target = ZZZZA::MacX ? QStringLiteral("RT-9:RT-9") : QStringLiteral("RT-9");
    for (std::int64_t i = 1; i <= MIDIPORT_IN_COUNT; ++i)
        if (MIDIPORT_IN_NAME[i].compare(target, Qt::CaseInsensitive) == 0) {
            MIDI_IN_NUMBER = i - 1;
            Module_MIDI::InActivate();
        }
    for (std::int64_t j = 1; j <= MIDIPORT_OUT_COUNT; ++j)
        if (MIDIPORT_OUT_NAME[j].compare(target, Qt::CaseInsensitive) == 0) {
            MIDI_OUT_NUMBER = j - 1;
            Module_MIDI::OutActivate();
            POLL();
            return;
        }
}

void MIDI_IO::TimerNote_Action()
{
    bool anyHeld = false;
    for (int k = 0; k <= 127; ++k) {
        if (keyIsDown()(k))
            anyHeld = true;
        else if (notePlayer && notePlayer->NOTE_KEY(k))
            notePlayer->PlayNoteOff(k);
    }
    if (!anyHeld)
        TimerNote->stop();
}

// RtMidi needs no periodic call: the Windows flavour's timer runs and does nothing.
void MIDI_IO::WinMidiTimer_Action() {}

void MIDI_IO::Gtt_Action() { Midi_Module::POLL(); }

void MIDI_IO::armInterfaceSearch()
{
    SearchForIF->setSingleShot(true);
    SearchForIF->start();
}

void MIDI_IO::startIdleTimer()
{
    WinMidiTimer->setSingleShot(false);
    WinMidiTimer->start();
}

void MIDI_IO::startNoteRelease()
{
    TimerNote->setSingleShot(false);
    TimerNote->start();
}

// ---- Layout and drawing ----

void MIDI_IO::SetViews(int page)
{
    for (MSButton *b : {MSButton1, MSButton2, MSButton3})
        b->move(b->x(), 24);
    StatC->setGeometry(StatC->x(), 3, StatC->width(), 18);
    // The caption ends 3 pixels left of the channel chooser. Where the system font is wider
    // than the 122-pixel box allows, the box grows to the left, so the caption is never cut.
    const qreal textWidth = QFontMetricsF(mSChanCap->font()).horizontalAdvance(mSChanCap->text());
    const int capWidth = std::max(122, int(std::ceil(textWidth)));
    mSChanCap->setGeometry(27 + 122 - capWidth, 180, capWidth, 20);
    MChannel->move(152, 180);
    for (QWidget *l : {static_cast<QWidget *>(CB_IN), static_cast<QWidget *>(CB_OUT), static_cast<QWidget *>(CB_KB)})
        l->resize(270, 100);
    for (QLabel *l : {cbi_LB, cbo_LB, cbk_LB})
        l->resize(270, 20);

    auto away = [](QWidget *w, int x, int y) {
        w->move(x, y);
        w->hide();
    };
    away(CB_IN, CB_IN->x(), -156);
    away(CB_OUT, CB_OUT->x(), -156);
    away(cbi_LB, cbi_LB->x(), -176);
    away(cbo_LB, cbo_LB->x(), -176);
    away(CB_KB, CB_KB->x(), -1156);
    away(cbk_LB, cbk_LB->x(), -196);
    away(ChKbd, -1350, ChKbd->y());
    away(ChKbd_LB, -1350, ChKbd_LB->y());

    auto place = [](QWidget *w, int x, int y) {
        w->move(x, y);
        w->show();
    };
    if (page == 0) {
        place(cbi_LB, 20, 44);
        place(cbo_LB, 302, 44);
        place(CB_IN, 20, 70);
        place(CB_OUT, 302, 70);
    } else if (page == 1) {
        place(CB_KB, 20, 70);
        place(cbk_LB, 20, 44);
        place(ChKbd, 350, 90);
        place(ChKbd_LB, 380, 90);
    }
}

void MIDI_IO::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    // Qt 6.4 has no colour-scheme query: a dark window colour means the dark appearance.
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    if (dark) {
        g.setPen(QColor(255, 255, 255));
    } else {
        g.fillRect(0, 0, width(), height(), QColor(65, 65, 65));
        g.setPen(QColor(213, 213, 255));
    }
    g.setFont(KD_Fonts::system(12));
    g.drawText(SliderVol->x(), SliderVol->y() - 8, QStringLiteral("Piano Note Velocity"));
}
