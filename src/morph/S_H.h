#pragma once
// "Morpher": two presets of the user bank, A and B, and a controller that morphs the
// synthesizer's sound between them (the engine is morph/MorphEngine.h). A slider morphs by
// hand, another stands in for the chosen knob, "Add" stores the synthesizer's sound in a
// library category and "Done" puts the edited sound back on the instrument. The window is
// made once and only hidden afterwards; the controller reaches it only while it is active.

#include "core/SingleWindow.h"
#include "morph/MorphEngine.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QToolButton;
class QCheckBox;
class QTreeWidget;
namespace KdGenetics {
class ExclusionPanel;
}

class S_H : public QDialog, private KD_Morph::MorphHost {
    Q_OBJECT
public:
    // The window, made (opening steps run) and shown when there is none.
    static S_H *instance();
    static S_H *existing() { return SingleWindow<S_H>::existing(); }
    // The main window's Options › "Morpher": shows and raises it, without blocking.
    static void ShowMorpher();
    // The editing window's Generator › "Morpher": shows it modally until it hides.
    static void ShowMorpherModal();
    ~S_H() override;

    // The morph operations (the engine does the work).
    void SetMorphBank(std::int64_t bank);
    QByteArray MorthPar(std::int64_t a) { return engine_.MorthPar(a); }
    void Get_Parent(int k) { engine_.Get_Parent(k); }
    void SetController();
    void ChangeMorph(std::int64_t cc, std::int64_t value) { engine_.ChangeMorph(cc, value); }
    void ChangeParents() { engine_.ChangeParents(); }

    // Events and handlers.
    void Event_Open();
    void Event_Activate();
    bool Event_CancelClose(bool appQuitting);
    bool Event_KeyDown(const QString &key);
    void Command2_Action();      // "Done"
    void MoreC_Action();         // "More" / "Less"
    void MoreC1_Action();        // "Add"
    bool CatL_MouseDown(int x, int y);
    void BevelBank_Action(int bank);
    void CntSelect_Change(int row) { engine_.CntSelect_Change(row); }
    void MpTimer_Action() { engine_.MpTimer_Action(); }
    void Slider1_ValueChanged(int value) { engine_.Slider1_ValueChanged(value); }
    void Slider2_ValueChanged(int value) { engine_.Slider2_ValueChanged(value); }
    void ComboA_Change(int row);
    void ComboB_Change(int row);

    // The exclusion boxes and the parameter grid (shared with the genetics window).
    QCheckBox *EXCL(int box) const;
    QTreeWidget *PPGrid() const;
    KdGenetics::ExclusionPanel *exclusions() const { return exclusions_; }
    // Ticks a group box, or toggles one row's exclusion as a click in its row does.
    void exclude(int box, bool on);
    void excludeRow(int row, bool on);

    KD_Morph::MorphEngine &engine() { return engine_; }
    std::int64_t Mphbank() const { return mphbank_; }

    QPushButton *Command2() const { return Command2_; }
    QPushButton *MoreC() const { return MoreC_; }
    QPushButton *MoreC1() const { return MoreC1_; }
    QComboBox *ComboA() const { return ComboA_; }
    QComboBox *ComboB() const { return ComboB_; }
    QComboBox *CntSelect() const { return CntSelect_; }
    QSlider *Slider1() const { return Slider1_; }
    QSlider *Slider2() const { return Slider2_; }
    QLabel *ParV(int i) const { return i == 6 ? ParV6_ : nullptr; }
    QLabel *ParL(int i) const { return i == 28 ? ParL28_ : nullptr; }
    QLabel *CCno() const { return CCno_; }
    QLabel *CatL() const { return CatL_; }
    QLabel *Stat() const { return Stat_; }
    QToolButton *BevelBank() const { return BevelBank_; }

    static constexpr int Width = 552, CollapsedHeight = 107, ExpandedHeight = 400;

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void reject() override {}

private:
    friend class SingleWindow<S_H>;
    S_H();
    void takeControls();
    void connectControls();
    void stopRoute();

    // MorphHost
    std::int64_t slotA() const override;
    std::int64_t slotB() const override;
    void setControllerText(const QString &text) override;
    void setAmountText(const QString &text) override;

    KD_Morph::MorphEngine engine_;
    std::int64_t mphbank_ = 0;
    QPushButton *Command2_ = nullptr, *MoreC_ = nullptr, *MoreC1_ = nullptr;
    QComboBox *ComboA_ = nullptr, *ComboB_ = nullptr, *CntSelect_ = nullptr;
    QSlider *Slider1_ = nullptr, *Slider2_ = nullptr;
    QLabel *ParV6_ = nullptr, *ParL28_ = nullptr, *CCno_ = nullptr, *CatL_ = nullptr, *Stat_ = nullptr;
    QLabel *StaticText1_ = nullptr, *StaticText2_ = nullptr, *StaticText3_ = nullptr;
    QToolButton *BevelBank_ = nullptr;
    KdGenetics::ExclusionPanel *exclusions_ = nullptr;
};
