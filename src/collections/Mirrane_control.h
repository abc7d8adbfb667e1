#pragma once
// The collection panel: the whole content of the Mirrane Banks window. The bank list (or,
// in the factory view, the factory list), the preset list, the view buttons, EDIT and a
// status line. The view lives in the collection object's ACTIVE flag.

#include <QPointer>
#include <QTimer>
#include <QWidget>

class MirraneBankListClass;
class MirraneProgListClass;
class QLabel;
class QPushButton;

class Mirrane_control : public QWidget {
    Q_OBJECT
public:
    explicit Mirrane_control(QWidget *parent);

    QTimer *TimerStat() { return &timerStat_; }
    MirraneProgListClass *Combo_Prog() const { return combo_Prog_; }
    MirraneBankListClass *Combo_Bank() const { return combo_Bank_; }
    QLabel *Stat() const { return stat_; }
    MirraneBankListClass *FacList() const { return facList_; }
    QLabel *LabelB() const { return labelB_; }
    QLabel *LabelP() const { return labelP_; }
    QPushButton *ButMirraneBanks() const { return butMirraneBanks_; }
    QPushButton *But_Factory() const { return but_Factory_; }
    QPushButton *But_Edit() const { return but_Edit_; }

    void TimerStat_Action();
    void Combo_Prog_updateStatus(const QString &text);
    void Combo_Bank_Change();
    void FacList_Change();
    void FacList_Open();
    void ButMirraneBanks_Action() { SwitchMirr(true); }
    void But_Factory_Action() { SwitchMirr(false); }
    void But_Edit_Action();
    // Binds and fills the lists, opens in the mirrane view and lays out.
    void Event_Open();
    void ResizeMe();
    void SwitchMirr(bool mirrane);

    // The window's screen position, for the preset list's context menu.
    int getParentLeft() const;
    int getParentTop() const;

    // Makes the collection work on this panel's lists again when another window took
    // them: in the mirrane view it refills them; in the factory view it binds them and
    // reloads the factory set shown, keeping the preset list's selection. True when it
    // had to.
    bool ensureOwnLists();
    bool ownsLists() const;

Q_SIGNALS:
    void Switch_Panels();

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    QTimer timerStat_;
    MirraneProgListClass *combo_Prog_ = nullptr;
    MirraneBankListClass *combo_Bank_ = nullptr;
    QLabel *stat_ = nullptr;
    MirraneBankListClass *facList_ = nullptr;
    QLabel *labelB_ = nullptr;
    QLabel *labelP_ = nullptr;
    QPushButton *butMirraneBanks_ = nullptr;
    QPushButton *but_Factory_ = nullptr;
    QPushButton *but_Edit_ = nullptr;
};
