#pragma once
// What the application core's small windows share: their fonts, where they open, and a
// dialog that only its own buttons can close.

#include <QDialog>

class QWidget;

namespace KdWindowKit {
// The system font at a size in pixels (the layouts are in pixels, so are their fonts).
QFont systemFontPx(int px, bool bold = false);
// "Arial" at a size in pixels (Liberation Sans where Arial itself is not installed).
QFont arialPx(int px, bool bold = false);
// The primary screen's geometry ("the main screen").
QRect mainScreen();
// Top-left that centres a window of this size over host, or over the primary screen
// when there is no host. Integer halves truncate toward zero.
QPoint centredTopLeft(const QSize &size, const QWidget *host);
// The window the user was working in, not counting w itself.
QWidget *activeWindowBesides(const QWidget *w);
}

// A dialog without close, minimise or maximise buttons that closes only through its own
// buttons: Escape and a window-manager close are ignored, so a caller always finds the
// answer just given. It is deleted when it closes and never keeps the program running.
class ButtonOnlyDialog : public QDialog {
    Q_OBJECT
public:
    explicit ButtonOnlyDialog(QWidget *parent = nullptr);
    // True once a button has closed it; an accessor then builds a fresh window.
    bool closedByButton() const { return closing_; }

protected:
    void closeByButton(int result = QDialog::Accepted);
    void reject() override {}
    void closeEvent(QCloseEvent *e) override;

private:
    bool closing_ = false;
};
