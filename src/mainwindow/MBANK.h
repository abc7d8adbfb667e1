#pragma once
// The main window, the program's hub. It opens as the default window after start-up and
// asks before the program quits.

#include <QMainWindow>

class QAction;
class QPushButton;

class MBANK : public QMainWindow {
    Q_OBJECT
public:
    // The one main window, created on first use.
    static MBANK *instance();
    static bool exists();

    bool Event_CancelClose();

    // "MIDI" button and the MIDI menu's "MIDI Setup" (Ctrl+M): show the MIDI Setup window.
    QPushButton *PushButton2 = nullptr;
    QAction *mnuMS = nullptr;
    void PushButton2_Action();
    bool _mnuMS_Action();

protected:
    void closeEvent(QCloseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

Q_SIGNALS:
    void firstPainted();

private:
    MBANK();
    bool painted_ = false;
};
