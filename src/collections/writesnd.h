#pragma once
// The Write Preset window: stores the sound on the panel, under the name and category it
// shows, in a slot of the user bank (sent to the synthesizer too) or of a collection bank.
// Application-modal but shown without a nested event loop, because its openers run inside
// the MIDI dispatch and the request time-out. It deletes itself on close; the next opening
// builds a fresh one. The page chosen last (WRITE_TYPE) lasts the run.

#include "core/SingleWindow.h"

#include <QDialog>
#include <QTimer>

class QPushButton;
class WriteMirraneContainer;
class WriteProgContainer;

class writesnd : public QDialog {
    Q_OBJECT
public:
    // The window: the open one, or a new one.
    static writesnd *instance() { return SingleWindow<writesnd>::instance(); }
    static writesnd *existing() { return SingleWindow<writesnd>::existing(); }
    // Shows the window in front (filling both pages when it was not shown); returns at once.
    void Show();

    QPushButton *oks() const { return oks_; }
    QPushButton *scl() const { return scl_; }
    QPushButton *But_BANKS() const { return butBanks_; }
    QPushButton *But_MIRRANE() const { return butMirrane_; }
    WriteMirraneContainer *WriteMirr() const { return writeMirr_; }
    WriteProgContainer *WriteProg() const { return writeProg_; }
    QTimer *TimerResize() { return &timerResize_; }

    void oks_Action();
    void scl_Action() { close(); }
    void But_BANKS_Action() { set_Type(false); }
    void But_MIRRANE_Action() { set_Type(true); }
    void TimerResize_Action() { ResizeMe(); }
    // Fills both pages from the panel values and the collection.
    void Event_Activate();
    bool Event_KeyDown(const QString &key);
    void set_Type(bool mirrane);
    void ResizeMe();

protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    friend class SingleWindow<writesnd>;
    writesnd();
    QPushButton *oks_ = nullptr;
    QPushButton *scl_ = nullptr;
    QPushButton *butBanks_ = nullptr;
    QPushButton *butMirrane_ = nullptr;
    WriteMirraneContainer *writeMirr_ = nullptr;
    WriteProgContainer *writeProg_ = nullptr;
    QTimer timerResize_;
};
