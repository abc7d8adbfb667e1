#pragma once
// A timer driven by a run mode: 0 off, 1 fires once one period after being set, 2 fires
// every period until set to 0. Setting 1 or 2 (re)starts the period, also while the timer
// counts. In mode 1 RunMode() already reads 0 when the action runs.

#include <QObject>
#include <QTimer>

#include <functional>

class ModeTimer : public QObject {
    Q_OBJECT
public:
    ModeTimer(const char *name, int periodMs, int runMode, QObject *parent);

    int Period() const { return timer_.interval(); }
    int RunMode() const { return mode_; }
    void setRunMode(int mode);
    bool counting() const { return timer_.isActive(); }
    // The window method the tick calls.
    void setAction(std::function<void()> action) { action_ = std::move(action); }

private:
    void tick();
    QTimer timer_;
    int mode_ = 0;
    std::function<void()> action_;
};
