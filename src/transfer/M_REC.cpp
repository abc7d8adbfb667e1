/*
 * Runs the whole-bank receive. Half a second after the window is built, the opening timer starts
 * the receive, and the Start button takes the same path. startReceive sets Receive_ON; when
 * Receive_TYPE is 1, it sends the first request itself: type 4, slot 0. After that the protocol
 * calls Fire_Req with each next request. Fire_Req stores the request and arms Timer1, which sends
 * it after the paced wait and arms the stall timer. Closing stops all three timers and clears the
 * receive flags; destruction without a close clears the flags too.
 */
#include "transfer/M_REC.h"

#include "core/CoreWindowKit.h"
#include "core/GlobalState.h"
#include "protocol/KD_Protocol.h"
#include "transfer/TransferModel.h"
#include "transfer/TransferWindowKit.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace {
using KdWindowKit::Row;
using KdWindowKit::SystemPx;
// The constructor finds each widget by its row name.
const Row rows[] = {
    {"StartCom", KdWindowKit::make<QPushButton>, "Start", {294, 62, 75, 20}, SystemPx(12)},
    {"HScroll1", TransferKit::makeHScroll, nullptr, {15, 62, 120, 15}, {}},
    {"Stat", KdWindowKit::make<QLabel>, "-", {15, 27, 333, 15}, SystemPx(12)},
    {"SSPanel1", KdWindowKit::make<QLabel>, "-", {15, 46, 120, 15}, SystemPx(12)},
    {"PBar", KdWindowKit::make<QProgressBar>, nullptr, {15, 5, 354, 14}, {}},
    {"PushButton1", KdWindowKit::make<QPushButton>, "Cancel", {207, 62, 75, 20}, SystemPx(12)},
};
// closeEvent sets kdClosed, so the destructor can tell whether the flags were already cleared.
bool closedFor(const M_REC *w) { return w->property("kdClosed").toBool(); }
} // namespace

M_REC::M_REC()
{
    TransferKit::frame(this, "M_REC", QStringLiteral("Receive Kestle Dorran Bank"), {384, 89});
    const auto c = KdWindowKit::build(this, rows);
    StartCom_ = c.get<QPushButton>("StartCom");
    HScroll1_ = c.get<QScrollBar>("HScroll1");
    Stat_ = c.get<QLabel>("Stat");
    SSPanel1_ = c.get<QLabel>("SSPanel1");
    PBar_ = c.get<QProgressBar>("PBar");
    PushButton1_ = c.get<QPushButton>("PushButton1");
    TransferKit::buttons({StartCom_, PushButton1_}, StartCom_);
    TransferKit::pacing(HScroll1_, 0, 100, 1);
    TransferKit::progress(PBar_);
    // Starts at 20 ms; HScroll1_ValueChanged replaces this with the paced period.
    Timer1_ = TransferKit::timer(this, "Timer1", 20, true);
    TimerStart_ = TransferKit::timer(this, "TimerStart", 500, true);
    // Runs for StallMs, that is 3000 ms.
    StallTimer_ = TransferKit::timer(this, "StallTimer", StallMs, true);
    connect(StartCom_, &QPushButton::clicked, this, &M_REC::StartCom_Action);
    connect(PushButton1_, &QPushButton::clicked, this, &M_REC::PushButton1_Action);
    connect(HScroll1_, &QScrollBar::valueChanged, this, &M_REC::HScroll1_ValueChanged);
    connect(Timer1_, &QTimer::timeout, this, &M_REC::Timer1_Action);
    connect(TimerStart_, &QTimer::timeout, this, &M_REC::TimerStart_Action);
    connect(StallTimer_, &QTimer::timeout, this, &M_REC::StallTimer_Action);
    // Opening: the receive starts by itself half a second later.
    TimerStart_->start();
}

M_REC::~M_REC()
{
    // Destroyed without closing (at quit): the receive is over all the same.
    if (!closedFor(this))
        clearFlags();
}

// A window that is already visible is only raised and activated; it is not moved or made modal
// again.
void M_REC::ShowWindow()
{
    M_REC *w = instance();
    if (!w->isVisible()) {
        w->setModal(true);
        w->move(KdWindowKit::centredTopLeft(w->size(), nullptr));
        w->show();
    }
    w->raise();
    w->activateWindow();
}

void M_REC::clearFlags()
{
    A_____A::Receive_ON = false;
    A_____A::Receive_TYPE = 0;
}

void M_REC::request(std::int64_t type, std::int64_t slot)
{
    KD_Module::Dump_Reqest(type, slot);
    // Armed after every request, so the stall notice appears only when nothing answers for StallMs
    // after the most recent request.
    StallTimer_->start();
}

void M_REC::startReceive()
{
    Stat_->setText(TransferTexts::CheckMidi);
    A_____A::Receive_ON = true;
    // The bar maximum is set to 128 on every start.
    PBar_->setMaximum(128);
    // For any other Receive_TYPE, no first request is sent here. The status keeps the check-MIDI
    // text while Receive_ON is set.
    if (A_____A::Receive_TYPE == 1) {
        Stat_->setText(TransferTexts::Requesting);
        request(4, 0);
    }
}

void M_REC::StartCom_Action() { startReceive(); }
void M_REC::TimerStart_Action() { startReceive(); }

void M_REC::Timer1_Action()
{
    Timer1_->stop();
    // Sends the request that Fire_Req stored, using its type and slot.
    request(FireReq, FireHH);
}

// An answer has arrived, so the stall countdown stops. The next request waits for Timer1's paced
// interval rather than going out at once.
void M_REC::Fire_Req(std::int64_t request, std::int64_t slot, std::int64_t extra)
{
    FireReq = request;
    FireHH = slot;
    FireLL = extra;
    StallTimer_->stop();
    Timer1_->start();   // restarts a waiting timer from now
}

// Only the status changes: Receive_ON stays set and nothing is resent.
void M_REC::StallTimer_Action() { Stat_->setText(TransferTexts::NoAnswer); }

void M_REC::HScroll1_ValueChanged()
{
    const int v = HScroll1_->value();
    // TimeIntRP keeps the chosen pacing in the global state, and Event_Activate reads it back from
    // there.
    A_____A::TimeIntRP = v;
    SSPanel1_->setText(TransferTexts::pacing(v));
    Timer1_->setInterval(TransferPacing::periodMs(v));
}

void M_REC::Event_Activate()
{
    // The stored pacing passes through TransferPacing::applied before it is shown. setValue emits
    // valueChanged only when the value differs, and that signal is what updates the label and
    // Timer1's interval.
    A_____A::TimeIntRP = TransferPacing::applied(A_____A::TimeIntRP, 2);
    HScroll1_->setValue(int(A_____A::TimeIntRP));
}

void M_REC::PushButton1_Action() { close(); }

bool M_REC::event(QEvent *e)
{
    // Runs on every show and every activation, not only the first.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        Event_Activate();
    return QDialog::event(e);
}

void M_REC::closeEvent(QCloseEvent *e)
{
    // Not QDialog's: it would reject(), which Escape must not reach.
    e->accept();
    // The timers are stopped first, so none of them fires into a closing window.
    Timer1_->stop();
    TimerStart_->stop();
    StallTimer_->stop();
    // Clears Receive_ON and Receive_TYPE, then marks the window closed for the destructor.
    clearFlags();
    setProperty("kdClosed", true);
    SingleWindowRule::retire(this);
}
