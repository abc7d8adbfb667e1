#pragma once
// The bank viewer: the 100 preset names of the user bank as text, and the two patch-name
// exports (Cubase script, Cakewalk instrument file) with a File menu for their paths.

#include "core/SingleWindow.h"

#include <QByteArray>
#include <QWidget>

class QMenuBar;
class QPlainTextEdit;
class QPushButton;

class PatchView : public QWidget {
    Q_OBJECT
public:
    // The one viewer; closing only hides it until the program quits.
    static PatchView *instance() { return SingleWindow<PatchView>::instance(); }
    static bool exists() { return SingleWindow<PatchView>::exists(); }

    QPushButton *Command1() const { return command1_; }   // "Create Cubase Script"
    QPushButton *Command2() const { return command2_; }   // "Create Cakewalk INS"
    QPlainTextEdit *Text1() const { return text1_; }
    QMenuBar *menuBar() const { return menuBar_; }
    // The area below the menu bar, in which the controls keep their positions.
    QWidget *content() const { return content_; }

    void Command2_Action();
    void Command1_Action();
    // True cancels the close: the window hides unless the program is quitting.
    bool Event_CancelClose(bool quitting);
    void Event_Resized();
    void Form_Activate();
    void mnuCCP_Click();
    void mnue_Click();
    void mnuFnt_Click() {}
    void mnuP_Click() {}
    void mnuPS_Click() {}
    void mnuWCC_Click();
    void Display_Print();
    // File menu: choose where the next export goes.
    void setCubasePath();
    void setCakewalkPath();

    // The listing of the user bank's names, as Display_Print shows it.
    static QByteArray listing();
    // What Text1 shows of a generated file (cut after 32000 bytes).
    static QByteArray shownText(const QByteArray &text);

protected:
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    friend class SingleWindow<PatchView>;
    PatchView();
    void showBytes(const QByteArray &text);
    void runExport(bool (*create)(QByteArray &));

    QMenuBar *menuBar_;
    QWidget *content_;
    QPushButton *command2_;
    QPushButton *command1_;
    QPlainTextEdit *text1_;
    bool printed_ = false;
};
