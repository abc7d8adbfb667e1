#pragma once
// "Transmit Kestle Dorran Bank": sends the user bank (7), the shown collection bank copied
// into the user bank (77), or a range or list of adjusted (777), one dump per tick at the pace
// the user sets. Nothing goes out before Start. Closing destroys it and redraws the bank.

#include "core/SingleWindow.h"
#include "transfer/TransferModel.h"

#include <QDialog>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QTimer;

class M_TRN : public QDialog {
    Q_OBJECT
public:
    static M_TRN *instance() { return SingleWindow<M_TRN>::instance(); }
    static M_TRN *existing() { return SingleWindow<M_TRN>::existing(); }
    static bool exists() { return SingleWindow<M_TRN>::exists(); }
    ~M_TRN() override;

    QPushButton *StartCom() const { return StartCom_; }
    QScrollBar *HScroll1() const { return HScroll1_; }
    QLabel *SSPanel1() const { return SSPanel1_; }
    QLabel *Stat() const { return Stat_; }
    QProgressBar *PBar() const { return PBar_; }
    QPushButton *PushButton1() const { return PushButton1_; }
    QTimer *Timer1() const { return Timer1_; }
    // The number of the next slot to send (the bar shows it).
    int counter() const { return run_.counter(); }
    std::int64_t TFrom() const { return run_.TFrom(); }
    std::int64_t TTo() const { return run_.TTo(); }

    // The opening methods: set the mode (and range) and show the window.
    void ShowTransBank();
    void ShowTransMirr();
    // The slots changed by the single-parameter adjustment, when given, are the only ones
    // mode 777 sends; without them it sends every slot of the range.
    void ShowTransFew(std::int64_t mode, std::int64_t from, std::int64_t to, const std::vector<int> &adjusted = {});

    void StartCom_Action();
    void Timer1_Action();
    void HScroll1_ValueChanged();
    void PushButton1_Action();
    void Event_Activate();

protected:
    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void reject() override {}

private:
    friend class SingleWindow<M_TRN>;
    M_TRN();
    void showWindow();
    void showCounter();
    void endRun();
    void closed();

    BankTransmitRun run_;
    bool closed_ = false;
    QPushButton *StartCom_ = nullptr;
    QScrollBar *HScroll1_ = nullptr;
    QLabel *SSPanel1_ = nullptr;
    QLabel *Stat_ = nullptr;
    QProgressBar *PBar_ = nullptr;
    QPushButton *PushButton1_ = nullptr;
    QTimer *Timer1_ = nullptr;
};
