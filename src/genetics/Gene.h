#pragma once
// The genetics window "Preset Genetics": two parents from the user bank, 100 kids bred from
// them or made by the bank-wide adjustment, auditioned with a click, the good ones kept in
// Top Offspring; the exclusion groups and grid; its own menu bar MenuGen. One window at a
// time: Gene::instance() builds and shows it when none is open; "Close" in its menu hides
// it (everything kept), the close box discards it and the Top Offspring count.

#include "core/MenuTable.h"
#include "core/SingleWindow.h"
#include "genetics/Adjustment.h"
#include "genetics/Breeding.h"
#include "genetics/GeneList.h"
#include "protocol/Vost_Prog.h"

#include <QHash>
#include <QMainWindow>

#include <array>
#include <functional>

class ArrowButton;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollBar;

namespace KdGenetics {
class ExclusionPanel;
}

class Gene : public QMainWindow {
    Q_OBJECT
    friend class SingleWindow<Gene>;

public:
    static Gene *instance();
    static Gene *existing() { return SingleWindow<Gene>::existing(); }
    // The menu commands that open it: the window, built when none is open, shown in front.
    static Gene *showWindow();

    // ---- Breeding (GenQ buttons, Functions menu) ----
    // One run of type 0 Mix, 1 Morph, 2 Mutate, 3 Random. The draw is the engine's (tests
    // script it).
    void GenR_Click(int type, const KdGenetics::Draw &draw = KdGenetics::defaultDraw);
    void GenQ_Action(int index) { GenR_Click(index); }

    // ---- Lists ----
    void PrList_Change(int n);
    void Kids_Change();
    void TopList_Change();
    // A header press of any of the four lists.
    void HeaderPressed();
    GeneList::DragItem Kids_DragRow(int row);
    GeneList::DragItem TopList_DragRow(int row);
    void TopList_DropObject(const QMimeData *item);
    void fillParentLists();

    // ---- Top offspring ----
    bool AddToTopOf(const Vost_Prog &preset);
    void BevMove_Action();
    void mnuCT_Click();
    void mnuPasteLib_Click();
    void mnuST_Click();

    // ---- Adjustment ----
    void AdjBox_Change();
    void ChangeOnePar(int a);
    void Adjust_Click();

    // ---- Window ----
    void ResizeMe();
    bool Event_KeyDown(const QString &key);
    void PushButton1_Action();
    void ResetC_Click();
    void replaceBankWithKids();   // File > "Replace Kestle Dorran Bank with The Kids Bank"
    void refreshParentBanks();    // File > "Refresh Parent Banks"

    // ---- Menu bar MenuGen ----
    QAction *menuItem(const QString &name) const;
    // Runs the item's handler as a menu choice would; false when it has none.
    bool choose(const QString &name);

    // ---- Accessors ----
    QPushButton *GenQ(int index) const;
    QCheckBox *AutoA() const { return autoA_; }
    QPushButton *PushButton1() const { return edit_; }
    QProgressBar *PBar() const { return pbar_; }
    QLabel *StatA() const { return statA_; }
    QLabel *Stat() const { return stat_; }
    GeneList *PrList(int n) const { return n == 0 ? pr0_ : n == 1 ? pr1_ : nullptr; }
    GeneList *Kids() const { return kids_; }
    GeneList *TopList() const { return top_; }
    ArrowButton *BevMove() const { return bevMove_; }
    QPushButton *GeneRT() const { return reset_; }
    QWidget *SpaCan() const { return spaCan_; }
    QComboBox *AdjBox() const { return adjBox_; }
    QScrollBar *AdjSlid() const { return adjSlid_; }
    QLineEdit *AdjField() const { return adjField_; }
    QLabel *AdjMinMax() const { return adjMinMax_; }
    QPushButton *PushButton2() const { return change_; }
    QLabel *Stat2() const { return stat2_; }
    KdGenetics::ExclusionPanel *exclusions() const { return excl_; }
    QCheckBox *EXCL(int box) const;
    QTreeWidget *PPGrid() const;
    QWidget *content() const { return centralWidget(); }

    std::int64_t PRrow(int n) const { return (n == 0 || n == 1) ? prRow_[static_cast<std::size_t>(n)] : 0; }
    std::int64_t KDRow() const { return kdRow_; }
    std::int64_t TOrow() const { return toRow_; }
    const KdAdjust::Adjustment &adjustment() const { return adjust_; }
    const KdGenetics::ParentTable &parents() const { return parents_; }

    // The captions the window paints (for the canvas).
    void paintContent(QPainter &p);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    Gene();
    void buildControls();
    void buildMenuBar();
    void wireControls();
    void AddMenuHandlers();
    void AddMenuHandler(const char *item, std::function<bool()> handler);
    void Event_Open();
    // Puts a finished run's kids in place and lists them; a failed check shows its message.
    void takeKids(const KdGenetics::RunResult &run);
    void showChoice(GeneList *list, int row);
    std::function<void(int)> progress();

    std::array<QPushButton *, 4> genQ_{};
    QCheckBox *autoA_ = nullptr;
    QPushButton *edit_ = nullptr;
    QProgressBar *pbar_ = nullptr;
    QLabel *statA_ = nullptr;
    QLabel *stat_ = nullptr;
    GeneList *pr0_ = nullptr;
    GeneList *pr1_ = nullptr;
    GeneList *kids_ = nullptr;
    GeneList *top_ = nullptr;
    ArrowButton *bevMove_ = nullptr;
    QPushButton *reset_ = nullptr;
    QWidget *spaCan_ = nullptr;
    QComboBox *adjBox_ = nullptr;
    QScrollBar *adjSlid_ = nullptr;
    QLineEdit *adjField_ = nullptr;
    QLabel *adjMinMax_ = nullptr;
    QPushButton *change_ = nullptr;
    QLabel *stat2_ = nullptr;
    KdGenetics::ExclusionPanel *excl_ = nullptr;

    std::array<std::int64_t, 2> prRow_{};
    std::int64_t kdRow_ = 0;
    std::int64_t toRow_ = 0;
    std::int64_t GemBankM = 0;
    KdGenetics::ParentTable parents_;
    KdAdjust::Adjustment adjust_;
    KdMenuTable::Commands menu_;
};
