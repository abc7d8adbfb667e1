/*
 * Wraps a QTimer whose single-shot or repeating mode follows the run mode. Each timeout runs the
 * stored action.
 */
#include "mainwindow/ModeTimer.h"

ModeTimer::ModeTimer(const char *name, int periodMs, int runMode, QObject *parent) : QObject(parent)
{
    setObjectName(QString::fromLatin1(name));
    timer_.setInterval(periodMs);
    connect(&timer_, &QTimer::timeout, this, &ModeTimer::tick);
    setRunMode(runMode);
}

void ModeTimer::setRunMode(int mode)
{
    // Any other value, for example 3, counts as 0 and stops the timer.
    mode_ = (mode == 1 || mode == 2) ? mode : 0;
    if (mode_ == 0) {
        timer_.stop();
        return;
    }
    timer_.setSingleShot(mode_ == 1);
    timer_.start();
}

void ModeTimer::tick()
{
    if (mode_ == 1)
        mode_ = 0;
    if (action_)
        action_();
}
