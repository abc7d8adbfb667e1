#pragma once
// The rename window: a preset's 13-character name, limited as it is typed to the
// synthesizer's name alphabet, and its category. It only collects them; OK hands them to
// RenamePanel, which stores and sends. Not modal: ShowMe returns at once.

#include "core/SingleWindow.h"

#include <QDialog>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

class RenWin : public QDialog {
    Q_OBJECT
public:
    // The open window, or a fresh one: OK, Cancel and a window-manager close retire it.
    static RenWin *instance() { return SingleWindow<RenWin>::instance(); }

    // Fills the window for one rename and shows it. RenType "KDEDIT" (the edit buffer;
    // number = its category), "MBANKB" (a bank slot; number = the slot, 0..99, any other
    // slot opens nothing) or "MBANKL" (a library item; number = its row).
    static void ShowMe(const QString &RenType, const QString &name, std::int64_t number);

    QPushButton *PushOK() const { return pushOK_; }
    QPushButton *PushCancel() const { return pushCancel_; }
    QLineEdit *CurPName() const { return curPName_; }
    QLabel *CatText() const { return catText_; }

    void PushOK_Action();
    void PushCancel_Action();
    // On every change of the name field: keeps it at 13 characters of the alphabet.
    void CurPName_TextChange();
    // The category pop-up (a mouse release over the enabled category label).
    void CatMenu_pop();

    QString RenType;
    std::int64_t RenNum = 0;
    std::int64_t Ren_Cat = 0;

protected:
    void paintEvent(QPaintEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void reject() override {}

private:
    friend class SingleWindow<RenWin>;
    RenWin();
    void fill(const QString &type, const QString &name, std::int64_t number);
    void setName(const QString &name);
    void finish();

    QPushButton *pushOK_;
    QPushButton *pushCancel_;
    QLineEdit *curPName_;
    QLabel *catText_;
};
