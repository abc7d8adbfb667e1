#pragma once
// The two pages of the Write Preset window: the user-bank page (WriteProgContainer: a
// slot of the synthesizer's user bank, sent at once) and the collection page
// (WriteMirraneContainer: a slot of a collection bank, on the computer only). Both have
// the name field, the category label with its pop-up and the "Destination:" label.

#include <QLabel>
#include <QWidget>

#include <functional>

class List_BoxClass;
class MirraneBankListClass;
class QLineEdit;

// The category label: a press opens the category pop-up.
class CategLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    std::function<void()> onPress;

protected:
    void mousePressEvent(QMouseEvent *e) override;
};

class WritePage : public QWidget {
    Q_OBJECT
public:
    explicit WritePage(QWidget *parent);
    int categX = 0;
    QLineEdit *sper() const { return sper_; }
    CategLabel *Categ() const { return categ_; }
    // The category pop-up; a chosen category goes to both pages of the window.
    void Categ_MouseDown();
    // Sets the category and its label.
    void setCategory(std::int64_t category);
    virtual void resizeMe() = 0;

protected:
    void buildTop(int destinationTop, unsigned nameText, unsigned nameBack, unsigned labelColour);
    QLineEdit *sper_ = nullptr;
    CategLabel *categ_ = nullptr;
};

class WriteMirraneContainer : public WritePage {
    Q_OBJECT
public:
    explicit WriteMirraneContainer(QWidget *parent);
    List_BoxClass *Combo_Prog() const { return combo_Prog_; }
    MirraneBankListClass *Combo_Bank() const { return combo_Bank_; }
    void Combo_Bank_Change();
    void Combo_Prog_Change();
    // Stores the current sound in the selected collection slot; true when stored.
    bool action();
    void resizeMe() override;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    List_BoxClass *combo_Prog_ = nullptr;
    MirraneBankListClass *combo_Bank_ = nullptr;
};

class WriteProgContainer : public WritePage {
    Q_OBJECT
public:
    explicit WriteProgContainer(QWidget *parent);
    List_BoxClass *Combo_PRG() const { return combo_PRG_; }
    // Stores the current sound in the selected user-bank slot, sends it there and makes
    // the slot the main window's current one; false (nothing done) with no slot chosen.
    bool Action();
    void resizeMe() override;

protected:
    void resizeEvent(QResizeEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    List_BoxClass *combo_PRG_ = nullptr;
};
