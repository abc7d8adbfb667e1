#pragma once
// "Single Parameter Adjustment:": sets one parameter to one value in working copies of
// the presets selected in the main window's bank grid; "Send To KD" writes the copies back
// into their slots and hands exactly those slots to the bank transmit window. The window
// is deleted when it closes; the next use builds a fresh one.

#include "core/SingleWindow.h"
#include "genetics/Adjustment.h"
#include "protocol/Vost_Prog.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTreeWidget;

class SPA : public QWidget {
    Q_OBJECT
public:
    // The window, made (opening steps run, hidden) when there is none.
    static SPA *instance() { return SingleWindow<SPA>::instance(); }
    static SPA *existing() { return SingleWindow<SPA>::existing(); }
    ~SPA() override;

    // Lists the selected slots of the bank grid as working copies and shows the window, or
    // says "No Presets selected!" and closes it.
    void ShowMe();
    void Adjust_Click();                // "Change"
    void ChangeOnePar(int value);
    void ResizeMe();

    void AdjBox_Change(int row);
    void PushButton3_Action();          // "OK"
    void SendTKD_Action();              // "Send To KD"
    void Kids_HeaderPressed(int column);
    void Kids_Change();

    // The working set: copy k came from slot PNO(k); PatchCount is the last index.
    const Vost_Prog &BpM(int k) const { return BpM_.at(std::size_t(k)); }
    int PNO(int k) const { return PNO_.at(std::size_t(k)); }
    int PatchCount() const { return PatchCount_; }
    std::int64_t AI() const { return adj_.AI(); }
    std::int64_t AIV() const { return adj_.AIV(); }

    QPushButton *PushButton2() const { return PushButton2_; }
    QPushButton *PushButton3() const { return PushButton3_; }
    QPushButton *SendTKD() const { return SendTKD_; }
    QComboBox *AdjBox() const { return AdjBox_; }
    QScrollBar *AdjSlid() const { return AdjSlid_; }
    QLabel *AdjField() const { return AdjField_; }
    QLabel *AdjMinMax() const { return AdjMinMax_; }
    QTreeWidget *Kids() const { return Kids_; }

    static constexpr int Width = 695, Height = 222;

protected:
    void closeEvent(QCloseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    friend class SingleWindow<SPA>;
    SPA();
    void takeControls();
    void Event_Open();

    std::array<Vost_Prog, 100> BpM_{};
    std::array<int, 100> PNO_{};
    int PatchCount_ = -1;
    KdAdjust::Adjustment adj_;
    QPushButton *PushButton2_ = nullptr, *PushButton3_ = nullptr, *SendTKD_ = nullptr;
    QComboBox *AdjBox_ = nullptr;
    QScrollBar *AdjSlid_ = nullptr;
    QLabel *AdjField_ = nullptr, *AdjMinMax_ = nullptr, *StaticText2_ = nullptr, *StaticText3_ = nullptr;
    QTreeWidget *Kids_ = nullptr;
};
