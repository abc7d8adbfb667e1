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
    // MIDI menu: "Receive User Bank" (Ctrl+R), "Transmit User Bank" (Ctrl+T); Help menu:
    // "OS Updater", which returns once the chooser has closed.
    QAction *mnuRC() const { return mnuRC_; }
    QAction *mnuTR() const { return mnuTR_; }
    QAction *mnuuos() const { return mnuuos_; }
    bool _mnuRC_Action();
    bool _mnuTR_Action();
    bool _mnuUOS_Action();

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
    QAction *mnuRC_ = nullptr;
    QAction *mnuTR_ = nullptr;
    QAction *mnuuos_ = nullptr;
    bool painted_ = false;
};
