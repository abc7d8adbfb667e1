/*
 * Transmits bank presets in one of several modes. Each Show function opens the run state run_ in a
 * mode and shows the window; sending begins only when Start asks run_ to start, which also starts
 * Timer1. On every Timer1 timeout, run_.tick performs one step, and its outcome drives the status,
 * the counter bar and whether the run ends or the window closes. The slider sets Timer1's
 * interval. Whether the window is closed or destroyed first, closed() runs exactly once, clearing
 * every transfer flag and redrawing the bank display.
 */
#include "transfer/M_TRN.h"

#include "core/CoreWindowKit.h"
#include "core/GlobalState.h"
#include "params/WindowViews.h"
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
    {"StartCom", KdWindowKit::make<QPushButton>, "Start", {298, 62, 75, 20}, SystemPx(12)},
    {"HScroll1", TransferKit::makeHScroll, nullptr, {15, 62, 120, 17}, {}},
    {"SSPanel1", KdWindowKit::make<QLabel>, "10 mS", {13, 44, 122, 12}, SystemPx(12)},
    {"Stat", KdWindowKit::make<QLabel>, "-", {13, 28, 316, 15}, SystemPx(12)},
    {"PBar", KdWindowKit::make<QProgressBar>, nullptr, {14, 14, 348, 12}, {}},
    {"PushButton1", KdWindowKit::make<QPushButton>, "Cancel", {206, 62, 75, 20}, SystemPx(12)},
};
} // namespace

M_TRN::M_TRN()
{
    TransferKit::frame(this, "M_TRN", QStringLiteral("Transmit Kestle Dorran Bank"), {387, 88});
    const auto c = KdWindowKit::build(this, rows);
    StartCom_ = c.get<QPushButton>("StartCom");
    HScroll1_ = c.get<QScrollBar>("HScroll1");
    SSPanel1_ = c.get<QLabel>("SSPanel1");
    Stat_ = c.get<QLabel>("Stat");
    PBar_ = c.get<QProgressBar>("PBar");
    PushButton1_ = c.get<QPushButton>("PushButton1");
    TransferKit::buttons({StartCom_, PushButton1_}, StartCom_);
    TransferKit::pacing(HScroll1_, 1, 100, 1);
    TransferKit::progress(PBar_);
    // Starts at 10 ms; HScroll1_ValueChanged replaces this with the paced period.
    Timer1_ = TransferKit::timer(this, "Timer1", 10, false);
    connect(StartCom_, &QPushButton::clicked, this, &M_TRN::StartCom_Action);
    connect(PushButton1_, &QPushButton::clicked, this, &M_TRN::PushButton1_Action);
    connect(HScroll1_, &QScrollBar::valueChanged, this, &M_TRN::HScroll1_ValueChanged);
    connect(Timer1_, &QTimer::timeout, this, &M_TRN::Timer1_Action);
}

M_TRN::~M_TRN()
{
    // Destroyed without closing (at quit): the transfer is over all the same.
    if (!closed_)
        closed();
}

// A window that is already visible is only raised and activated; it is not moved or made modal
// again.
void M_TRN::showWindow()
{
    if (!isVisible()) {
        setModal(true);
        move(KdWindowKit::centredTopLeft(size(), nullptr));
        show();
    }
    raise();
    activateWindow();
}

void M_TRN::ShowTransBank()
{
    // The mode is set here, but nothing is sent until StartCom_Action calls run_.start.
    run_.open(7);
    showWindow();
}

void M_TRN::ShowTransMirr()
{
    // Same as ShowTransBank, but opens run_ in mode 77.
    run_.open(77);
    showWindow();
}

void M_TRN::ShowTransFew(std::int64_t mode, std::int64_t from, std::int64_t to, const std::vector<int> &adjusted)
{
    run_.openFew(mode, from, to, adjusted);
    // An invalid range only sets the status text; the window still opens, and StartCom_Action goes
    // through run_.start like any other run.
    if (!run_.rangeValid())
        Stat_->setText(TransferTexts::InvalidRange);
    showWindow();
}

// Clamped to the bar's maximum. For example, a counter of 130 with a maximum of 128 shows 128.
void M_TRN::showCounter() { PBar_->setValue(std::min(run_.counter(), PBar_->maximum())); }

void M_TRN::StartCom_Action()
{
    QString why;
    // A refused start shows run_'s reason, and the timer is not started.
    if (!run_.start(&why)) {
        Stat_->setText(why);
        return;
    }
    // When run_ does not ask for it, the bar keeps its previous maximum.
    if (run_.startSetsBar())
        PBar_->setMaximum(run_.barMaximum());
    showCounter();
    // Start stays disabled while the run is going, so no second run can begin on top of it; endRun
    // enables it again.
    StartCom_->setEnabled(false);
    Timer1_->start();
}

void M_TRN::endRun()
{
    Timer1_->stop();
    StartCom_->setEnabled(true);
}

void M_TRN::Timer1_Action()
{
    const BankTransmitRun::Tick t = run_.tick();
    using O = BankTransmitRun::Outcome;
    switch (t.outcome) {
    // The step sent nothing, so the display is left as it is.
    case O::Nothing:
        return;
    case O::Sent:
    case O::Skipped:
        Stat_->setText(t.status);
        showCounter();
        return;
    // Failed and RangeDone both leave the window open, with Start enabled for another run.
    case O::Failed:
        // Transmit_ON stays set, as in Range done, until the window closes.
        Stat_->setText(t.status);
        endRun();
        return;
    case O::RangeDone:
        Stat_->setText(t.status);
        PBar_->setValue(0);
        endRun();
        return;
    case O::Close:
        PBar_->setValue(0);
        // Timer1 stops before close(), so no further tick reaches run_ while the window closes;
        // closeEvent then runs closed().
        Timer1_->stop();
        close();
        return;
    }
}

void M_TRN::HScroll1_ValueChanged()
{
    const int v = HScroll1_->value();
    A_____A::TimeIntTP = v;
    SSPanel1_->setText(TransferTexts::pacing(v));
    // An active timer is restarted so the new interval counts from now; a stopped timer stays
    // stopped.
    const bool running = Timer1_->isActive();
    Timer1_->stop();
    Timer1_->setInterval(TransferPacing::periodMs(v));
    if (running)
        Timer1_->start();   // the new interval counts from now
}

void M_TRN::Event_Activate()
{
    // During an OS update the pacing controls and the bar are hidden and Start is enabled; the
    // stored pacing is neither read nor changed.
    const bool update = A_____A::Update_ON > 0;
    HScroll1_->setVisible(!update);
    SSPanel1_->setVisible(!update);
    PBar_->setVisible(!update);
    if (update) {
        StartCom_->setEnabled(true);
        return;
    }
    // Same as the receive window, but normalised with 1. setValue updates the label and the
    // interval only when the value changes.
    A_____A::TimeIntTP = TransferPacing::applied(A_____A::TimeIntTP, 1);
    HScroll1_->setValue(int(A_____A::TimeIntTP));
}

void M_TRN::PushButton1_Action()
{
    // Cleared before close(); closed() clears it again together with the other flags.
    A_____A::Transmit_ON = false;
    close();
}

bool M_TRN::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        Event_Activate();
    return QDialog::event(e);
}

void M_TRN::closed()
{
    // closed_ is set first, so that neither closeEvent nor the destructor runs this a second time.
    closed_ = true;
    Timer1_->stop();
    A_____A::Receive_ON = false;
    A_____A::Transmit_ON = false;
    A_____A::Receive_TYPE = 0;
    A_____A::Update_ON = 0;
    // Once all four flags are clear, the main window redraws the bank, so it shows whatever the
    // run changed.
    MainWindowView::current().DisplayBank();
}

void M_TRN::closeEvent(QCloseEvent *e)
{
    // Not QDialog's: it would reject(), which Escape must not reach.
    e->accept();
    // closed() runs once, whether the window is closed by an event or destroyed without a close.
    if (!closed_)
        closed();
    SingleWindowRule::retire(this);
}
