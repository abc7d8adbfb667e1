#pragma once
// The program's own question box (three answers) and message box (one OK). Every bank
// and library command asks and tells through them, by way of the dialog seam.

#include "core/CoreWindowKit.h"
#include "core/SingleWindow.h"

#include <array>

class QLabel;
class QPushButton;

namespace KdBoxes {
// Sets label's text and sizes box to show it whole: 327×88 with a 316×48 text area when
// the text fits there; a longer text makes the box taller, and a word or path too long
// for a line makes it wider, up to the screen. The buttons stay centred below the text.
void fitText(QDialog *box, QLabel *label, const QString &text);
}

// Question box: "&Cancel", "&NO" and "&OK" left to right. A button leaves its index in
// A_____A::OKselect (0 Cancel, 1 OK, 2 NO) and closes the box; Return presses "&OK".
class MesQ : public ButtonOnlyDialog {
    Q_OBJECT
public:
    // The open box, or a fresh one whose label reads "-".
    static MesQ *instance() { return SingleWindow<MesQ>::instance(); }

    QLabel *Label() const { return label_; }
    // The question's text; the box grows to show every line of a long one (see fitText).
    void setText(const QString &text);
    QPushButton *cmdOK(int index) const;
    void cmdOK_Action(int index);

protected:
    void showEvent(QShowEvent *e) override;

private:
    friend class SingleWindow<MesQ>;
    MesQ();
    QLabel *label_;
    std::array<QPushButton *, 3> cmdOK_{};
};

// Message box: a notice and one "OK". Shown application-modal without waiting; it never
// touches A_____A::OKselect.
class MesX : public ButtonOnlyDialog {
    Q_OBJECT
public:
    static MesX *instance() { return SingleWindow<MesX>::instance(); }
    // Shows a notice and returns at once. While another notice is on screen the new one
    // waits for that one's OK instead of replacing its text, so no notice goes unread; a
    // text that is already showing or waiting is not queued again.
    static void notify(const QString &text);
    // Brings a notice on screen back in front after a window shown or raised later (the
    // main window at start-up) covered it; nothing when none is showing.
    static void raiseShown();

    QLabel *Label() const { return label_; }
    // The notice's text; the box grows to show every line of a long one.
    void setText(const QString &text);
    QPushButton *cmdOK() const { return cmdOK_; }
    void cmdOK_Action();

protected:
    void showEvent(QShowEvent *e) override;

private:
    friend class SingleWindow<MesX>;
    MesX();
    QLabel *label_;
    QPushButton *cmdOK_;
};
