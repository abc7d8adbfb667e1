#pragma once
// What the transfer windows share: the window frame, buttons that Return does not press
// unless made the default, and a precise single-shot or repeating timer.

#include <QDialog>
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
} // namespace TransferKit
