#pragma once
// First-start question: which edition of the synthesizer is connected. The choice is
// stored in A_____A::KDModel and the main settings file is written at once, so the next
// start does not ask again.

#include "core/CoreWindowKit.h"
#include "core/SingleWindow.h"

#include <functional>

class QLabel;
class QPushButton;

class SelectKD : public ButtonOnlyDialog {
    Q_OBJECT
public:
    // The open window, or a fresh one once a button has closed it.
    static SelectKD *instance() { return SingleWindow<SelectKD>::instance(); }

    QLabel *StaticText1() const { return staticText1_; }
    // index 1 "Velaris", 2 "Corva"; anything else nullptr.
    QPushButton *Command1(int index) const;
    // Either button: set the edition, write the main settings file, close. A failed write
    // is reported and the window closes all the same.
    void Command1_Action(int index);

    // Start-up's step: shows the window modally when no edition is stored yet.
    static void AskWhenNoModel();
    // How AskWhenNoModel shows the window (exec() unless a test replaces it).
    static std::function<void(SelectKD *)> &modalRunner();

protected:
    void showEvent(QShowEvent *e) override;

private:
    friend class SingleWindow<SelectKD>;
    SelectKD();
    QLabel *staticText1_;
    QPushButton *command1_[2];
};
