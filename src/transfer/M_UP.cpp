/*
 * Builds the OS update window and drives an OsTransfer from its timers. Start locks the controls
 * and arms the single-shot Timer1. When it fires 200 ms later, SendOS begins the transfer with the
 * image in A_____A::SYSEXSTR and the chosen packet size, and each PacketTimer tick steps it.
 * follow turns every returned state into the window's response: it keeps the packet timer running
 * while packets go out or the wire time runs down, shows the reason on failure, and closes on
 * Done. Exit and the close box are refused only while the state is Sending.
 */
#include "transfer/M_UP.h"

#include "core/CoreWindowKit.h"
#include "core/GlobalState.h"
#include "transfer/TransferWindowKit.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace {
using KdWindowKit::Row;
using KdWindowKit::SystemPx;
// The constructor looks each control up by the name in its row, so a renamed row must be renamed
// there too.
const Row rows[] = {
    {"StartCom", KdWindowKit::make<QPushButton>, "Start", {303, 64, 75, 17}, SystemPx(12)},
    {"PushButton1", KdWindowKit::make<QPushButton>, "Cancel", {211, 64, 75, 17}, SystemPx(12)},
    {"HScroll1", TransferKit::makeHScroll, nullptr, {20, 67, 120, 17}, {}},
    {"Stat", KdWindowKit::make<QLabel>, "-", {29, 14, 316, 15}, SystemPx(12)},
    {"StatP", KdWindowKit::make<QLabel>, "-", {29, 45, 222, 15}, SystemPx(12)},
};
} // namespace

M_UP::M_UP()
{
    TransferKit::frame(this, "M_UP", QStringLiteral("Kestle Dorran OS Update"), {416, 92});
    const auto c = KdWindowKit::build(this, rows);
    StartCom_ = c.get<QPushButton>("StartCom");
    PushButton1_ = c.get<QPushButton>("PushButton1");
    HScroll1_ = c.get<QScrollBar>("HScroll1");
    Stat_ = c.get<QLabel>("Stat");
    StatP_ = c.get<QLabel>("StatP");
    TransferKit::buttons({StartCom_, PushButton1_}, StartCom_);
    // The scroll bar holds the packet size in bytes directly, over MinPacket..MaxPacket, and
    // HScroll1_ValueChanged copies it into PackSize.
    TransferKit::pacing(HScroll1_, OsImage::MinPacket, OsImage::MaxPacket, OsImage::DefaultPacket);
    // Timer1 is single-shot, so Start leads to exactly one SendOS. Timer2 repeats every 500 ms
    // with an empty handler. PacketTimer repeats every PacketTickMs.
    Timer1_ = TransferKit::timer(this, "Timer1", 200, true);
    Timer2_ = TransferKit::timer(this, "Timer2", 500, false);
    PacketTimer_ = TransferKit::timer(this, "PacketTimer", PacketTickMs, false);
    connect(StartCom_, &QPushButton::clicked, this, &M_UP::StartCom_Action);
    connect(PushButton1_, &QPushButton::clicked, this, &M_UP::PushButton1_Action);
    connect(HScroll1_, &QScrollBar::valueChanged, this, &M_UP::HScroll1_ValueChanged);
    connect(Timer1_, &QTimer::timeout, this, &M_UP::Timer1_Action);
    connect(Timer2_, &QTimer::timeout, this, &M_UP::Timer2_Action);
    connect(PacketTimer_, &QTimer::timeout, this, &M_UP::PacketTimer_Action);
}

// event calls this on every Show and every WindowActivate, so before Start, refocusing the window
// puts PackSize back to DefaultPacket.
void M_UP::Event_Activate()
{
    // After Start the status and the packet size stay as they are.
    if (started_)
        return;
    Stat_->setText(TransferTexts::loaded(A_____A::SYSEXSTR.size()));
    PackSize = OsImage::DefaultPacket;
    StatP_->setText(TransferTexts::packetSize(PackSize));
}

void M_UP::HScroll1_ValueChanged()
{
    PackSize = HScroll1_->value();
    StatP_->setText(TransferTexts::packetSize(PackSize));
}

void M_UP::StartCom_Action()
{
    if (started_)
        return;
    started_ = true;
    StartCom_->setEnabled(false);
    HScroll1_->setEnabled(false);
    PushButton1_->setText(QStringLiteral("Exit"));
    // The status only changes here when Update_ON is above zero; otherwise it keeps the "Loaded
    // Sysex" text.
    if (A_____A::Update_ON > 0)
        Stat_->setText(TransferTexts::TransmitingOs);
    Timer1_->start();
}

void M_UP::Timer1_Action()
{
    Timer1_->stop();
    SendOS();
}

// begin sends the first packet at once and returns the first step's state. An empty image returns
// Done, so the window closes without sending.
void M_UP::SendOS() { follow(transfer_.begin(A_____A::SYSEXSTR, PackSize, TransferClock::nowMs())); }

void M_UP::PacketTimer_Action() { follow(transfer_.step(TransferClock::nowMs())); }

// Checking isActive avoids restarting a running timer, which would push its next tick back on
// every call. In Waiting, Exit is re-enabled even though the close moment has not come. On Failed,
// invalid() tells a malformed image apart from a failed send.
void M_UP::follow(OsTransfer::State s)
{
    switch (s) {
    case OsTransfer::State::Idle:
        return;
    case OsTransfer::State::Sending:
        PushButton1_->setEnabled(false);
        if (!PacketTimer_->isActive())
            PacketTimer_->start();
        return;
    case OsTransfer::State::Waiting:
        PushButton1_->setEnabled(true);
        if (!PacketTimer_->isActive())
            PacketTimer_->start();
        return;
    case OsTransfer::State::Failed:
        PacketTimer_->stop();
        Stat_->setText(transfer_.invalid() ? TransferTexts::NotValidOs : TransferTexts::OsOutputFailed);
        PushButton1_->setEnabled(true);
        return;
    case OsTransfer::State::Done:
        PacketTimer_->stop();
        close();
        return;
    }
}

// Outside Sending this closes at once, including in Waiting before closeAtMs, and clears Update_ON
// for the rest of the program.
void M_UP::PushButton1_Action()
{
    if (transfer_.state() == OsTransfer::State::Sending)
        return;
    A_____A::Update_ON = 0;
    close();
}

bool M_UP::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        Event_Activate();
    return QDialog::event(e);
}

void M_UP::closeEvent(QCloseEvent *e)
{
    // Refusing the close keeps a partly sent image from being cut off mid-packet.
    if (transfer_.state() == OsTransfer::State::Sending) {
        e->ignore();
        return;
    }
    e->accept();
    // The timers are stopped so no tick reaches a window that WA_DeleteOnClose is about to delete.
    Timer1_->stop();
    Timer2_->stop();
    PacketTimer_->stop();
    SingleWindowRule::retire(this);
}
