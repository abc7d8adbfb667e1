#pragma once
// "Kestle Dorran Updater": offers the OS images found in the Resources folder for the
// chosen edition and hands the picked one to the OS image transfer window. No image ships
// with the program; a button whose image is missing stays disabled.

#include "core/SingleWindow.h"

#include <QDialog>
#include <QMap>

class QLabel;
class QPushButton;

class KDOSUP : public QDialog {
    Q_OBJECT
public:
    static KDOSUP *instance() { return SingleWindow<KDOSUP>::instance(); }
    static KDOSUP *existing() { return SingleWindow<KDOSUP>::existing(); }
    static bool exists() { return SingleWindow<KDOSUP>::exists(); }
    // The menu command "OS Updater": shows a fresh chooser modally and returns once it closed.
    static void Run();
    ~KDOSUP() override;

    // PushBut(1), PushBut(2), PushBut(4); nullptr for another index.
    QPushButton *PushBut(int index) const { return PushBut_.value(index); }
    QPushButton *canc() const { return canc_; }
    QLabel *NoImages() const { return NoImages_; }

    void PushBut_Action(int index);
    void canc_Action();

protected:
    void closeEvent(QCloseEvent *e) override;
    void reject() override {}

private:
    friend class SingleWindow<KDOSUP>;
    KDOSUP();
    void Event_Open();

    QMap<int, QPushButton *> PushBut_;
    QPushButton *canc_ = nullptr;
    QLabel *NoImages_ = nullptr;
    bool closed_ = false;
};
