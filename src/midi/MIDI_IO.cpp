/*
 * The MIDI setup window: port lists for the synthesizer's input and output and for a controller
 * keyboard, a global channel chooser, a note-velocity slider and a status line. Controls come from
 * the Layout table through KdWindowKit, and their fields are fetched back by name. Two strip
 * buttons switch pages with SetViews, which parks every page control off-screen and then places
 * the chosen page's controls. Each activation copies the piano module's volume and channel into
 * the controls, rescans the ports and polls. Four timers blink the status while offline, search
 * for the interface once, release notes of keys no longer held, and idle.
 */
#include "midi/MIDI_IO.h"
#include "midi/Midi_Module.h"

#include "controls/DrawnControls.h"
#include "core/CoreWindowKit.h"
#include "core/GlobalState.h"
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
using KdWindowKit::make;
using KdWindowKit::SystemPx;

// Set through setNotePlayer; while it is null, every note-off step is skipped.
MIDI_IO::NotePlayer *notePlayer = nullptr;

// Shown in the status line at open, on MacX only.
const QString ImportantText =
    QStringLiteral("Important: Some MIDI Interfaces require device connections in the Utilities/AudioMIDISetup");

// The window's controls in creation order; SetViews places the page controls again.
constexpr KdWindowKit::Row Layout[] = {
    {"Welcl", make<QPushButton>, "Done", {498, 244, 69, 22}, SystemPx(12)},
    {"Gtt", make<QPushButton>, "Poll", {411, 244, 69, 22}, SystemPx(12)},
    {"SliderVol", KdWindowKit::makeHorizontalSlider, nullptr, {47, 231, 117, 16}, {}},
    {"LabVol", make<QLabel>, "-", {183, 227, 32, 20}, SystemPx(12)},
    {"CB_KB", make<MidiListClass>, nullptr, {243, 67, 117, 39}, {}},
    {"CB_IN", make<MidiListClass>, nullptr, {26, 67, 97, 39}, {}},
    {"CB_OUT", make<MidiListClass>, nullptr, {134, 67, 86, 39}, {}},
    {"StatC", make<QLabel>, "-", {5, 8, 579, 17}, SystemPx(12)},
    {"MSButton1", make<MSButton>, nullptr, {1, 31, 198, 16}, {}},
    {"MSButton2", make<MSButton>, nullptr, {202, 31, 198, 16}, {}},
    {"cbi_LB", make<QLabel>, "MIDI IN PORT", {8, 57, 170, 20}, SystemPx(12)},
    {"cbo_LB", make<QLabel>, "MIDI OUT PORT", {155, 57, 170, 20}, SystemPx(12)},
    {"cbk_LB", make<QLabel>, "MIDI IN (Midi Controller) ", {332, 57, 170, 20}, SystemPx(12)},
    {"MSButton3", make<MSButton>, nullptr, {403, 31, 198, 16}, {}},
    {"MChannel", make<MChannelClass>, nullptr, {180, 136, 100, 16}, {}},
    {"mSChanCap", make<QLabel>, "MIDI Global Channel:", {56, 134, 122, 20}, SystemPx(12)},
    {"ChKbd_LB", make<QLabel>, "Activate MIDI Controller port", {579, 109, 213, 20}, SystemPx(12)},
    {"ChKbd", make<msCheckClass>, nullptr, {545, 109, 22, 16}, {}},
};

// The look of every text label of the window: its alignment and colour.
struct LabelLook {
    // A getter applied to this in buildControls, so the table can name labels before the window
    // exists.
    QLabel *(MIDI_IO::*label)() const;
    Qt::Alignment align;
    QRgb colour;
};
constexpr QRgb White = 0xFFFFFFFF;
const LabelLook LabelLooks[] = {
    {&MIDI_IO::LabVol, Qt::AlignHCenter, 0xFFD2D2FF},    // (210, 210, 255)
    {&MIDI_IO::StatC, Qt::AlignHCenter, 0xFFD5D5FF},     // (213, 213, 255)
    {&MIDI_IO::cbi_LB, Qt::AlignHCenter, White},
    {&MIDI_IO::cbo_LB, Qt::AlignHCenter, White},
    {&MIDI_IO::cbk_LB, Qt::AlignHCenter, White},
    {&MIDI_IO::mSChanCap, Qt::AlignLeft, White},
    {&MIDI_IO::ChKbd_LB, Qt::AlignLeft, White},
};

// The window's timers, their intervals and handlers; none runs until started.
struct TimerRow {
    // A pointer to the MIDI_IO field that makeTimers fills with the new timer.
    QTimer *MIDI_IO::*timer;
    int ms;
    void (MIDI_IO::*handler)();
};
} // namespace

// Stores the pointer only; the window neither owns nor deletes the player.
void MIDI_IO::setNotePlayer(NotePlayer *p) { notePlayer = p; }

// Returned by reference so a caller can replace the check; by default it asks KeyState.
std::function<bool(int)> &MIDI_IO::keyIsDown()
{
    static std::function<bool(int)> f = [](int code) { return KeyState::instance().isDown(code); };
    return f;
}

// Title, close and minimize buttons only, with no help button. The window is not modal, so it runs
// beside the main window.
MIDI_IO::MIDI_IO()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("MIDI_IO"));
    setWindowTitle(QStringLiteral("MIDI Setup"));
    setModal(false);
    setFixedSize(604, 275);
    // Only on MacX is the window deleted when closed; elsewhere closeEvent hides it and keeps it.
    if (ZZZZA::MacX)
        setAttribute(Qt::WA_DeleteOnClose);
    (void)KeyState::instance();
    // Builds the controls before the timers and connections, because both use the field pointers
    // that buildControls sets.
    buildControls();
    makeTimers();

    connect(Welcl_, &QPushButton::clicked, this, &MIDI_IO::Welcl_Action);
    connect(Gtt_, &QPushButton::clicked, this, &MIDI_IO::Gtt_Action);
    connect(SliderVol_, &QSlider::valueChanged, this, &MIDI_IO::SliderVol_ValueChanged);
    connect(CB_KB_, &MidiListClass::Action, this, &MIDI_IO::CB_KB_Action);
    connect(CB_IN_, &MidiListClass::Action, this, &MIDI_IO::CB_IN_Action);
    connect(CB_OUT_, &MidiListClass::Action, this, &MIDI_IO::CB_OUT_Action);
    connect(MSButton1_, &MSButton::Changed, this, &MIDI_IO::MSButton1_Changed);
    connect(MSButton2_, &MSButton::Changed, this, &MIDI_IO::MSButton2_Changed);
    connect(MChannel_, &MChannelClass::Changed, this, &MIDI_IO::MChannel_Changed);
    connect(ChKbd_, &msCheckClass::Clicked, this, &MIDI_IO::ChKbd_Clicked);
    // A repeating 500 ms timer; its first tick stops it unless the status reads offline by then.
    TimerConn_->start();

    // The controls' own open steps, then the window's.
    for (MSButton *b : {MSButton1_, MSButton2_, MSButton3_})
        b->Event_Open();
    // The controls open before the window's own Event_Open, which sets the channel chooser and the
    // page.
    for (MidiListClass *l : {CB_KB_, CB_IN_, CB_OUT_})
        l->Event_Open();
    MChannel_->Event_Open();
    ChKbd_->Event_Open();
    StatC_Open();
    Event_Open();
}

// Each get takes a Layout row's name, so renaming a row needs the same change here.
void MIDI_IO::buildControls()
{
    const KdWindowKit::Controls c = KdWindowKit::build(this, Layout);
    Welcl_ = c.get<QPushButton>("Welcl");
    Gtt_ = c.get<QPushButton>("Gtt");
    SliderVol_ = c.get<QSlider>("SliderVol");
    LabVol_ = c.get<QLabel>("LabVol");
    CB_KB_ = c.get<MidiListClass>("CB_KB");
    CB_IN_ = c.get<MidiListClass>("CB_IN");
    CB_OUT_ = c.get<MidiListClass>("CB_OUT");
    StatC_ = c.get<QLabel>("StatC");
    MSButton1_ = c.get<MSButton>("MSButton1");
    MSButton2_ = c.get<MSButton>("MSButton2");
    cbi_LB_ = c.get<QLabel>("cbi_LB");
    cbo_LB_ = c.get<QLabel>("cbo_LB");
    cbk_LB_ = c.get<QLabel>("cbk_LB");
    MSButton3_ = c.get<MSButton>("MSButton3");
    MChannel_ = c.get<MChannelClass>("MChannel");
    mSChanCap_ = c.get<QLabel>("mSChanCap");
    ChKbd_LB_ = c.get<QLabel>("ChKbd_LB");
    ChKbd_ = c.get<msCheckClass>("ChKbd");

    // Done is the default button, so Return closes the window. The Poll button stays hidden and
    // never becomes the default.
    Welcl_->setDefault(true);
    Gtt_->setToolTip(QStringLiteral("Request Vantor Device ID"));
    Gtt_->setAutoDefault(false);
    Gtt_->hide();
    // Note velocities run 0..127, one per step and 20 per page.
    SliderVol_->setRange(0, 127);
    SliderVol_->setValue(0);
    SliderVol_->setSingleStep(1);
    SliderVol_->setPageStep(20);
    SliderVol_->setTickPosition(QSlider::NoTicks);
    SliderVol_->setTracking(true);
    StatC_->setWordWrap(true);

    // Text is drawn on the window's own painted background, with no fill and no selection.
    for (const LabelLook &look : LabelLooks) {
        QLabel *l = (this->*look.label)();
        l->setAlignment(look.align | Qt::AlignVCenter);
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->setAutoFillBackground(false);
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(look.colour));
        l->setPalette(p);
    }

    // The third strip gets a null caption, so it shows no text and has no page of its own.
    const std::pair<MSButton *, const char *> strips[] = {
        {MSButton1_, "MIDI PORTS"}, {MSButton2_, "MIDI IN - KEYBOARD CONTROLLER"}, {MSButton3_, nullptr}};
    for (const auto &[b, caption] : strips) {
        b->Caption = QString::fromLatin1(caption);
        b->Style = 16;
        b->FontSize = 12;
        b->topOffset = 0;
        b->Down = false;
        b->ForeColor = Qt::black;
    }
}

// Every timer is precise; only SearchForIF fires once. Nothing starts here.
void MIDI_IO::makeTimers()
{
    const TimerRow timers[] = {
        {&MIDI_IO::WinMidiTimer_, 100, &MIDI_IO::WinMidiTimer_Action},
        {&MIDI_IO::TimerNote_, 10, &MIDI_IO::TimerNote_Action},
        {&MIDI_IO::TimerConn_, 500, &MIDI_IO::TimerConn_Action},
        {&MIDI_IO::SearchForIF_, 1000, &MIDI_IO::SearchForIF_Action},
    };
    for (const TimerRow &row : timers) {
        auto *t = new QTimer(this);
        t->setInterval(row.ms);
        t->setTimerType(Qt::PreciseTimer);
        connect(t, &QTimer::timeout, this, row.handler);
        // Writes the new timer through the member pointer into its field.
        this->*row.timer = t;
    }
    SearchForIF_->setSingleShot(true);
}

// ---- Opening, activation and closing ----

void MIDI_IO::Event_Open()
{
    // Page 0, the port lists, is the opening page.
    MChannel_->SetChannel(Key_Piano_Module::Midi_CH);
    SetViews(0);
}

// The controls are set with A_____A::GONOT raised, and it is lowered before DisplayDevices raises
// it again for its own selections. The controller box follows the stored keyboard number (on when
// it is 0 or more), and MC_Enabled copies the box.
void MIDI_IO::Event_Activate()
{
    A_____A::GONOT = true;
    SliderVol_->setValue(int(Key_Piano_Module::MidiVolume));
    LabVol_->setText(QString::number(Key_Piano_Module::MidiVolume));
    MChannel_->SetChannel(Key_Piano_Module::Midi_CH);
    ChKbd_->SetValue(Midi_Module::MIDI_KBD_NUMBER >= 0);
    Midi_Module::MC_Enabled = ChKbd_->mValue;
    A_____A::GONOT = false;
    DisplayDevices();
}

// Activation runs before the base handling, which still gets every event.
bool MIDI_IO::event(QEvent *e)
{
    // Only a real return to the front refreshes and polls, once.
    if (e->type() == QEvent::WindowActivate)
        Event_Activate();
    return QDialog::event(e);
}

// Returns true to cancel: only when not on MacX and the application is not quitting. Off MacX, a
// close while running hides the window; on MacX, or while quitting, it closes.
bool MIDI_IO::Event_CancelClose(bool appQuitting) { return !ZZZZA::MacX && !appQuitting; }

void MIDI_IO::closeEvent(QCloseEvent *e)
{
    // Hiding keeps the window and its selections for the next time it is shown.
    if (Event_CancelClose(Migration_Module::QUITED)) {
        e->ignore();
        hide();
        return;
    }
    QDialog::closeEvent(e);
    // Only an accepted close of a delete-on-close (MacX) window ends held notes, here over keys
    // 0..256. It then retires the window so the next instance call builds a fresh one.
    if (e->isAccepted() && testAttribute(Qt::WA_DeleteOnClose)) {
        // The release poll goes with the window: end the notes of keys still held.
        if (notePlayer)
            for (int k = 0; k <= 256; ++k)
                if (notePlayer->NOTE_KEY(k))
                    notePlayer->PlayNoteOff(k);
        SingleWindowRule::retire(this);
    }
}

void MIDI_IO::Welcl_Action() { close(); }

// The first strip shows the port lists and the second the controller page.
void MIDI_IO::MSButton1_Changed() { SetViews(0); }
void MIDI_IO::MSButton2_Changed() { SetViews(1); }

// ---- Port lists and picks ----

void MIDI_IO::DisplayDevices()
{
    using namespace Midi_Module;
    // The device names are rescanned before the lists are refilled, so the lists show the current
    // ports.
    Module_MIDI::GetDeviceNames();
    CB_KB_->Set_Ports_In();
    CB_IN_->Set_Ports_In();
    CB_OUT_->Set_Ports_Out();
    A_____A::GONOT = true;

    // A synthesizer port outside its list falls back to row 0 (0 even for an empty list).
    auto selectSynthPort = [](MidiListClass *list, std::int64_t &number) {
        // With 3 ports and a stored number of 5, row 0 is selected and the number becomes 0. With
        // no ports, nothing is selected and the number still becomes 0.
        if (list->count() > 0 && number < list->count()) {
            list->SELECT_PORT(int(number));
        } else {
            if (list->count() > 0)
                list->SELECT_PORT(0);
            number = 0;
        }
    };
    selectSynthPort(CB_IN_, MIDI_IN_NUMBER);

    // The controller has no fallback. A number outside the list deselects it and turns the box
    // off; a negative number with ports present is passed as given, and the box is cleared because
    // the number is below 0.
    if (CB_KB_->count() > 0 && MIDI_KBD_NUMBER < CB_KB_->count()) {
        CB_KB_->SELECT_PORT(int(MIDI_KBD_NUMBER));
        ChKbd_->SetValue(MIDI_KBD_NUMBER >= 0);
    } else {
        CB_KB_->SELECT_PORT(-1);
        ChKbd_->SetValue(false);
    }

    selectSynthPort(CB_OUT_, MIDI_OUT_NUMBER);

    A_____A::GONOT = false;
    // Polls after every refresh, including each activation.
    POLL();
}

void MIDI_IO::CB_OUT_Action()
{
    // Reopens both synthesizer ports with the current rows of both lists.
    Module_MIDI::REACTIVATE_MIDI(CB_IN_->selectedRow(), CB_OUT_->selectedRow());
}

void MIDI_IO::CB_IN_Action()
{
    const int row = CB_IN_->selectedRow();
    // A port cannot be both the synthesizer input and the controller: picking the controller's row
    // as input turns the controller box off.
    if (row == CB_KB_->selectedRow() && ChKbd_->mValue)
        ChKbd_->SetValue(false);
    Module_MIDI::REACTIVATE_MIDI(row, CB_OUT_->selectedRow());
}

void MIDI_IO::CB_KB_Action()
{
    const int row = CB_KB_->selectedRow();
    if (row == CB_IN_->selectedRow())
        return;   // never the synthesizer's own input
    // With the box on, the new row becomes the controller port and is opened. With the box off,
    // the controller is closed and its stored name is cleared.
    if (ChKbd_->mValue) {
        Midi_Module::MIDI_KBD_NUMBER = row;
        Module_MIDI::KbdActivate();
    } else {
        Module_MIDI::KbdDeactivate();
        Midi_Module::MIDI_KBD_STRING.clear();
    }
}

// MC_Enabled follows the box, and the controller port is reopened or closed to match it.
void MIDI_IO::ChKbd_Clicked()
{
    Midi_Module::MC_Enabled = ChKbd_->mValue;
    SetMidiControlPort(CB_KB_->selectedRow());
}

void MIDI_IO::SetMidiControlPort(int row)
{
    // Even when enabled, a row below 0 (nothing selected) closes the controller.
    if (Midi_Module::MC_Enabled && row >= 0) {
        Midi_Module::MIDI_KBD_NUMBER = row;
        Module_MIDI::KbdActivate();
    } else {
        Module_MIDI::KbdDeactivate();
        Midi_Module::MIDI_KBD_STRING.clear();
    }
}

// Only clears the box; the port is not closed here.
void MIDI_IO::controllerSwitchedOff() { ChKbd_->SetValue(false); }

void MIDI_IO::MChannel_Changed(std::int64_t channel) { Key_Piano_Module::Midi_CH = channel; }

void MIDI_IO::SliderVol_ValueChanged()
{
    // The slider's 0..127 value is the velocity stored for piano notes, and the label echoes it.
    Key_Piano_Module::MidiVolume = SliderVol_->value();
    LabVol_->setText(QString::number(SliderVol_->value()));
}

// ---- Status and timers ----

void MIDI_IO::setStatusLook(const QColor &colour, bool bold)
{
    // Used by both status states, which differ in colour and weight.
    QPalette p = StatC_->palette();
    p.setColor(QPalette::WindowText, colour);
    StatC_->setPalette(p);
    QFont f = StatC_->font();
    f.setBold(bold);
    StatC_->setFont(f);
}

void MIDI_IO::StatC_Open()
{
    if (ZZZZA::MacX)
        StatC_->setText(ImportantText);
}

// Red bold "Not Connected", and the 500 ms connection timer restarts repeating, so the status
// blinks.
void MIDI_IO::SetOffLine()
{
    StatC_->setVisible(true);
    StatC_->setText(QStringLiteral("Not Connected"));
    setStatusLook(QColor(0xFF, 0x59, 0x59), true);
    TimerConn_->setSingleShot(false);
    TimerConn_->start();
}

// Stopping the timer ends any blinking; the text stays shown.
void MIDI_IO::SetOnLine(const QString &text)
{
    StatC_->setVisible(true);
    StatC_->setText(text);
    setStatusLook(QColor(0xFF, 0xFF, 0xFF), false);
    TimerConn_->stop();
}

// Offline is read back from the status text: any text beginning with N or n counts, as "Not
// Connected" does.
bool MIDI_IO::isOffline() const { return StatC_->text().startsWith(QLatin1Char('N'), Qt::CaseInsensitive); }

// While offline, each 500 ms tick flips visibility, so the text blinks once a second, and the
// lists are refreshed when the port set has changed. Otherwise the white look is restored, the
// text is shown and the timer stops.
void MIDI_IO::TimerConn_Action()
{
    if (isOffline()) {
        StatC_->setVisible(StatC_->isHidden());
        if (DeviceList_Changed())
            DisplayDevices();
        return;
    }
    setStatusLook(QColor(0xFF, 0xFF, 0xFF), false);
    StatC_->setVisible(true);
    TimerConn_->stop();
}

bool MIDI_IO::DeviceList_Changed() { return Module_MIDI::DeviceList_Changed(); }

void MIDI_IO::SearchForIF_Action()
{
    using namespace Midi_Module;
    // Port name lists are 1-based while port numbers are 0-based, hence i - 1. Each matching input
    // is opened in turn, so the last match stays. Only the first matching output is opened and
    // polled; with no output match there is no poll.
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
    // On each 10 ms tick, every key 0..127 that is not held but whose note still sounds gets a
    // note-off. The timer stops on the first tick that finds no key held.
    bool anyHeld = false;
    for (int k = 0; k <= 127; ++k) {
        if (keyIsDown()(k))
            anyHeld = true;
        else if (notePlayer && notePlayer->NOTE_KEY(k))
            notePlayer->PlayNoteOff(k);
    }
    if (!anyHeld)
        TimerNote_->stop();
}

// RtMidi needs no periodic call: the Windows flavour's timer runs and does nothing.
void MIDI_IO::WinMidiTimer_Action() {}

void MIDI_IO::Gtt_Action() { Midi_Module::POLL(); }

// Fires once, one second after arming.
void MIDI_IO::armInterfaceSearch()
{
    SearchForIF_->setSingleShot(true);
    SearchForIF_->start();
}

// Repeats every 100 ms until stopped.
void MIDI_IO::startIdleTimer()
{
    WinMidiTimer_->setSingleShot(false);
    WinMidiTimer_->start();
}

// Repeats every 10 ms until TimerNote_Action finds no key held.
void MIDI_IO::startNoteRelease()
{
    TimerNote_->setSingleShot(false);
    TimerNote_->start();
}

// ---- Layout and drawing ----

void MIDI_IO::SetViews(int page)
{
    // Strips sit at y 24 and the status line at y 3, 18 pixels high.
    for (MSButton *b : {MSButton1_, MSButton2_, MSButton3_})
        b->move(b->x(), 24);
    StatC_->setGeometry(StatC_->x(), 3, StatC_->width(), 18);
    // The caption ends 3 pixels left of the channel chooser. Where the system font is wider
    // than the 122-pixel box allows, the box grows to the left, so the caption is never cut.
    const qreal textWidth = QFontMetricsF(mSChanCap_->font()).horizontalAdvance(mSChanCap_->text());
    // Text 130.2 pixels wide gives a width of 131 at x 18, so its right edge is at 149, three
    // pixels left of the chooser at 152. Narrower text keeps 122 pixels at x 27, with the same
    // right edge.
    const int capWidth = std::max(122, int(std::ceil(textWidth)));
    mSChanCap_->setGeometry(27 + 122 - capWidth, 180, capWidth, 20);
    MChannel_->move(152, 180);
    // All three lists get one size, so both pages share the same geometry.
    for (QWidget *l : {static_cast<QWidget *>(CB_IN_), static_cast<QWidget *>(CB_OUT_), static_cast<QWidget *>(CB_KB_)})
        l->resize(270, 100);
    for (QLabel *l : {cbi_LB_, cbo_LB_, cbk_LB_})
        l->resize(270, 20);

    // Each page control is moved above or left of the window and hidden. Any page other than 0 or
    // 1 leaves all of them hidden.
    auto away = [](QWidget *w, int x, int y) {
        w->move(x, y);
        w->hide();
    };
    away(CB_IN_, CB_IN_->x(), -156);
    away(CB_OUT_, CB_OUT_->x(), -156);
    away(cbi_LB_, cbi_LB_->x(), -176);
    away(cbo_LB_, cbo_LB_->x(), -176);
    away(CB_KB_, CB_KB_->x(), -1156);
    away(cbk_LB_, cbk_LB_->x(), -196);
    away(ChKbd_, -1350, ChKbd_->y());
    away(ChKbd_LB_, -1350, ChKbd_LB_->y());

    auto place = [](QWidget *w, int x, int y) {
        w->move(x, y);
        w->show();
    };
    // The port labels and lists sit side by side at x 20 and 302. The controller page puts its
    // list at x 20 and its box and caption to the right.
    if (page == 0) {
        place(cbi_LB_, 20, 44);
        place(cbo_LB_, 302, 44);
        place(CB_IN_, 20, 70);
        place(CB_OUT_, 302, 70);
    } else if (page == 1) {
        place(CB_KB_, 20, 70);
        place(cbk_LB_, 20, 44);
        place(ChKbd_, 350, 90);
        place(ChKbd_LB_, 380, 90);
    }
}

// In a dark appearance only white text is drawn over the system background; otherwise the window
// is filled with grey 65 under light-blue text. The velocity caption sits 8 pixels above the
// slider.
void MIDI_IO::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    const bool dark = KdWindowKit::darkAppearance(this);
    if (dark) {
        g.setPen(QColor(255, 255, 255));
    } else {
        g.fillRect(0, 0, width(), height(), QColor(65, 65, 65));
        g.setPen(QColor(213, 213, 255));
    }
    g.setFont(KdWindowKit::systemFontPx(12));
    g.drawText(SliderVol_->x(), SliderVol_->y() - 8, QStringLiteral("Piano Note Velocity"));
}
