#pragma once
// The front panel without its window: the control records, the scaled pictures, the
// back buffer BUFF and every drawing operation. The widget KD_Class adds the window
// side (geometry, paint event); tests drive this part directly and record the
// invalidated rectangles through the sink.

#include "core/CheckedArray.h"
#include "panel/EnvelopSM.h"
#include "panel/PanelTable.h"
#include "params/ParamView.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

// One panel control.
struct VornCnt {
    std::int64_t Value = 0;
    std::int64_t Min = 0;
    std::int64_t Max = 0;
    QString Caption;
    std::int64_t CntType = 0;
    std::int64_t KnobIndex = 0;
    std::int64_t mValue = 0;
    std::int64_t Left = 0, Top = 0, Width = 0, Height = 0;
    std::int64_t sTag = 0;
};

class KD_PanelCore : public ParamView {
public:
    // The open steps: records, design grid, graphs and a blank back buffer of the
    // control's creation size.
    KD_PanelCore(bool small, std::int64_t labelSize, std::int64_t width, std::int64_t height);
    ~KD_PanelCore() override;
    KD_PanelCore(const KD_PanelCore &) = delete;
    KD_PanelCore &operator=(const KD_PanelCore &) = delete;

    // The record of a control id; null for ids outside 0..999 or without a control.
    VornCnt *ParC(std::int64_t id) const;

    // Public operations.
    // Shows one parameter value on its control (knobs in stored, inverted form); ids
    // without a control are ignored.
    void SetValue(std::int64_t id, std::int64_t value, bool redraw) override;
    void SetLCD(const QString &name, bool redraw) override;
    void Paint_Label(std::int64_t id, bool redraw);
    void Resize(std::int64_t w);
    void ScaleDown();
    void DisplayVost();
    void Action();
    void reDraw(bool erase);
    void reDrawRect(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h, bool erase);

    // Every invalidation goes here, in panel pixels (the whole control for reDraw).
    std::function<void(const QRect &)> invalidationSink;

    // The control's place and size as the panel sets them.
    std::int64_t ctlLeft = 0, ctlTop = 0, ctlWidth = 0, ctlHeight = 0;

    // Fields.
    std::array<std::int64_t, 1001> ConL{};
    std::array<std::int64_t, 1001> conT{};
    std::array<QImage, 128> KnobSm;
    float ScaleD = 0;
    float TotalWidth = 0;
    std::int64_t CurPar = 0;
    std::int64_t Totalheight = 0;
    QImage LCD;
    std::int64_t LabelSize = 0;
    QColor LabelColorA1;
    QString CName;
    std::int64_t CurX = 0, CurY = 0;
    bool PaintLabelON = false;
    QImage SwitchLEDon, SwitchLEDoff;
    const bool Small;
    EnvelopSM EnvF, EnvV;
    QImage backdropX;
    std::int64_t LCD_top = 0, LCD_Left = 0;
    bool EnV_ON = false, EnF_ON = false;
    std::int64_t KnobWidth = 0;
    std::int64_t eValueX = 0;
    std::array<QImage, 3> SwitchSQ;
    std::int64_t EnvInx = 0;
    std::int64_t eValueY = 0;
    QImage BUFF;
    std::int64_t msX = 0, msY = 0;

protected:
    // The widget takes ctlWidth x ctlHeight and, when move is true, ctlLeft, ctlTop.
    virtual void applyGeometry(bool move) { (void)move; }

    // The panel's own drawing steps, for the panel control's other operations.
    void PaintKnob(std::int64_t id, bool redraw);
    void PaintSwitch(std::int64_t id, bool redraw);
    void PaintPopLab(std::int64_t id, bool redraw);

private:
    void Initialize();
    void LoadScale();
    void ParCLTWH();
    void ParCLTWHap();
    void RedrawFromRecords();
    bool rescale();
    QRect drawLabel(std::int64_t id);
    QRect drawImageInBuffer(const QImage &img, std::int64_t x, std::int64_t y);
    void copyGraph(EnvelopSM &graph, bool redraw);
    void invalidate(const QRect &r);

    std::array<std::unique_ptr<VornCnt>, 1000> records_;
    enum class Shown : unsigned char { No, Knob, Switch, Field };
    std::array<Shown, 1000> shown_{};
    bool octaveShown_ = false;
    bool lcdShown_ = false;
};
