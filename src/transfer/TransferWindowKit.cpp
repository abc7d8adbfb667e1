/*
 * Gives every transfer window the same setup. frame names the dialog, makes Qt delete it on close,
 * fixes its size and keeps only the title, close and minimise buttons. buttons turns off
 * auto-default, so Return presses only the chosen default. timer makes named precise timers
 * parented to the window, so they are deleted with it. pacing and progress set up the bars.
 */
#include "transfer/TransferWindowKit.h"

namespace TransferKit {
void frame(QDialog *w, const char *name, const QString &title, QSize size)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setWindowTitle(title);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                      | Qt::WindowMinimizeButtonHint);
    w->setFixedSize(size);
}

void buttons(std::initializer_list<QPushButton *> all, QPushButton *defaultButton)
{
    for (QPushButton *b : all) {
        b->setAutoDefault(false);
        b->setDefault(b == defaultButton);
    }
}

QTimer *timer(QObject *parent, const char *name, int periodMs, bool singleShot)
{
    auto *t = new QTimer(parent);
    t->setObjectName(QString::fromLatin1(name));
    // PreciseTimer asks for millisecond accuracy, which a 2 ms packet tick depends on.
    t->setTimerType(Qt::PreciseTimer);
    t->setInterval(periodMs);
    t->setSingleShot(singleShot);
    return t;
}

QWidget *makeHScroll(QWidget *parent) { return new QScrollBar(Qt::Horizontal, parent); }

void pacing(QScrollBar *bar, int minimum, int maximum, int value)
{
    bar->setRange(minimum, maximum);
    bar->setValue(value);
    bar->setSingleStep(1);
    bar->setPageStep(20);
}

void progress(QProgressBar *bar)
{
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
}
} // namespace TransferKit
