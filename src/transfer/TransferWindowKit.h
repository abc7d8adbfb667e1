#pragma once
// What the transfer windows share: the window frame, buttons that Return does not press
// unless made the default, a precise single-shot or repeating timer, and the pacing and
// progress bars.

#include <QDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace TransferKit {
// A fixed-size dialog with a close box and a minimise box.
void frame(QDialog *w, const char *name, const QString &title, QSize size);
// Only the default button answers Return.
void buttons(std::initializer_list<QPushButton *> all, QPushButton *defaultButton);
QTimer *timer(QObject *parent, const char *name, int periodMs, bool singleShot);
QWidget *makeHScroll(QWidget *parent);
// A pacing scroll bar over minimum..maximum at value, stepping 1 and 20.
void pacing(QScrollBar *bar, int minimum, int maximum, int value);
// A progress bar over 0..100 at 0, without its text.
void progress(QProgressBar *bar);
} // namespace TransferKit
