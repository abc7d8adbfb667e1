#pragma once
// The main window, the program's hub. It opens as the default window after start-up and
// asks before the program quits.

#include "core/SingleWindow.h"

#include <QMainWindow>

class QAction;
class QPushButton;

class MBANK : public QMainWindow {
    Q_OBJECT
public:
    // The one main window, created on first use.
    static MBANK *instance() { return SingleWindow<MBANK>::instance(); }

    bool Event_CancelClose();

    // "MIDI" button and the MIDI menu's "MIDI Setup" (Ctrl+M): show the MIDI Setup window.
    QPushButton *PushButton2() const { return PushButton2_; }
    QAction *mnuMS() const { return mnuMS_; }
    void PushButton2_Action();
    bool _mnuMS_Action();

protected:
    void closeEvent(QCloseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

Q_SIGNALS:
    void firstPainted();

private:
    friend class SingleWindow<MBANK>;
    MBANK();
    QPushButton *PushButton2_ = nullptr;
    QAction *mnuMS_ = nullptr;
    bool painted_ = false;
};
