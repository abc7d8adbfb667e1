#pragma once
// The pop-up that shows a new octave or velocity for one second, centred on the screen,
// without taking the keyboard from the window being typed in.

#include "keyboard/KeyboardViews.h"

#include <QWidget>

class QLabel;
class QTimer;

class StatWin : public QWidget {
public:
    // The pop-up, made on first use; it closes itself a second after its last text.
    static StatWin *instance();
    static StatWin *existing();

    QLabel *Stat() const { return Stat_; }
    QTimer *Timer1() const { return Timer1_; }

    // Sets the text, restarts the countdown and shows the pop-up.
    void showStatus(const QString &text);
    void Timer1_Action();
    bool Event_KeyDown(const QString &key);

protected:
    void paintEvent(QPaintEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    StatWin();
    QLabel *Stat_ = nullptr;
    QTimer *Timer1_ = nullptr;
};

// KeyPopupView reaching the pop-up of the moment, made when needed.
struct StatWinPopup final : KeyPopupView {
    void showStatus(const QString &text) override { StatWin::instance()->showStatus(text); }
};
