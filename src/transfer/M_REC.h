#pragma once
// "Receive Kestle Dorran Bank": fetches the synthesizer's user bank, one dump request after
// each dump, at the pause the user sets. The protocol moves its bar and status and hands it
// the next request (ReceiveWindowView, installed by the app wiring). Closing destroys it.

#include "core/SingleWindow.h"

#include <QDialog>
#include <cstdint>

class QLabel;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QTimer;

class M_REC : public QDialog {
    Q_OBJECT
public:
    static M_REC *instance() { return SingleWindow<M_REC>::instance(); }
    static M_REC *existing() { return SingleWindow<M_REC>::existing(); }
    static bool exists() { return SingleWindow<M_REC>::exists(); }
    // Shows the window (made if needed, placed and modal) or brings the open one to the front.
    static void ShowWindow();
    ~M_REC() override;

    // Seconds without an answer before the stall notice.
    static constexpr int StallMs = 3000;

    QPushButton *StartCom() const { return StartCom_; }
    QTimer *Timer1() const { return Timer1_; }
    QScrollBar *HScroll1() const { return HScroll1_; }
    QLabel *Stat() const { return Stat_; }
    QLabel *SSPanel1() const { return SSPanel1_; }
    QProgressBar *PBar() const { return PBar_; }
    QPushButton *PushButton1() const { return PushButton1_; }
    QTimer *TimerStart() const { return TimerStart_; }
    QTimer *StallTimer() const { return StallTimer_; }

    std::int64_t FireReq = 0, FireHH = 0, FireLL = 0;

    void StartCom_Action();
    void Timer1_Action();
    void HScroll1_ValueChanged();
    void PushButton1_Action();
    void TimerStart_Action();
    void StallTimer_Action();
    void Event_Activate();
    void Fire_Req(std::int64_t request, std::int64_t slot, std::int64_t extra);

protected:
    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void reject() override {}

private:
    friend class SingleWindow<M_REC>;
    M_REC();
    void startReceive();
    void request(std::int64_t type, std::int64_t slot);
    void clearFlags();

    QPushButton *StartCom_ = nullptr;
    QTimer *Timer1_ = nullptr;
    QScrollBar *HScroll1_ = nullptr;
    QLabel *Stat_ = nullptr;
    QLabel *SSPanel1_ = nullptr;
    QProgressBar *PBar_ = nullptr;
    QPushButton *PushButton1_ = nullptr;
    QTimer *TimerStart_ = nullptr;
    QTimer *StallTimer_ = nullptr;
};
