#pragma once
// "Kestle Dorran OS Update": sends the OS image in A_____A::SYSEXSTR to the synthesizer in
// packets of whole SysEx messages, paced to the wire by its packet timer, and closes once
// the image can have left. An image that has begun to go out goes out whole: Exit and the
// close box wait until the last packet is sent. Shown modally by the OS image chooser.

#include "core/SingleWindow.h"
#include "transfer/TransferModel.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QScrollBar;
class QTimer;

class M_UP : public QDialog {
    Q_OBJECT
public:
    static M_UP *instance() { return SingleWindow<M_UP>::instance(); }
    static M_UP *existing() { return SingleWindow<M_UP>::existing(); }
    static bool exists() { return SingleWindow<M_UP>::exists(); }

    // Period of the packet timer.
    static constexpr int PacketTickMs = 2;

    QPushButton *StartCom() const { return StartCom_; }
    QPushButton *PushButton1() const { return PushButton1_; }
    QScrollBar *HScroll1() const { return HScroll1_; }
    QLabel *Stat() const { return Stat_; }
    QLabel *StatP() const { return StatP_; }
    QTimer *Timer1() const { return Timer1_; }
    QTimer *Timer2() const { return Timer2_; }
    QTimer *PacketTimer() const { return PacketTimer_; }
    int PackSize = OsImage::DefaultPacket;
    OsTransfer::State state() const { return transfer_.state(); }
    std::int64_t closeAtMs() const { return transfer_.closeAtMs(); }

    void StartCom_Action();
    void PushButton1_Action();
    void HScroll1_ValueChanged();
    void Timer1_Action();
    void Timer2_Action() {}
    void PacketTimer_Action();
    void Event_Activate();
    void SendOS();
    // The identity reply during an update: nothing is confirmed, so it changes nothing.
    void Success(const QByteArray &reply) { (void)reply; }

protected:
    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void reject() override {}

private:
    friend class SingleWindow<M_UP>;
    M_UP();
    void follow(OsTransfer::State s);

    OsTransfer transfer_;
    bool started_ = false;
    QPushButton *StartCom_ = nullptr;
    QPushButton *PushButton1_ = nullptr;
    QScrollBar *HScroll1_ = nullptr;
    QLabel *Stat_ = nullptr;
    QLabel *StatP_ = nullptr;
    QTimer *Timer1_ = nullptr;
    QTimer *Timer2_ = nullptr;
    QTimer *PacketTimer_ = nullptr;
};
