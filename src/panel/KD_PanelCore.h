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
#include <optional>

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
    // Redraws a knob (kind 5, value in display form) or the arpeggiator rate while it is
    // turned: the frame only when it changes, and the caption.
    void SetValueKN(std::int64_t id, std::int64_t value, bool redraw);
    // The one road of a change made on the panel: stores, shows and sends it (knobs in
    // display form), then writes the status line.
    void ValueChanged(std::int64_t id, std::int64_t value);
    void Action();
    void reDraw(bool erase);
    void reDrawRect(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h, bool erase);

    // The mouse as the widget hands it on, in panel pixels. A press returns true when it
    // starts a gesture (a knob turn or an envelope drag); only such a claimed press gets
    // the drags and the release that follow. Positions outside the panel pass unchanged.
    bool Event_MouseDown(std::int64_t x, std::int64_t y);
    void Event_MouseDrag(std::int64_t x, std::int64_t y);
    void Event_MouseUp(std::int64_t x, std::int64_t y);
    // Hover: keeps the position for the wheel and hides the pointer over an envelope point.
    void Event_MouseMove(std::int64_t x, std::int64_t y);
    // One step of the control under the hover position; true when a control lay there.
    bool Event_MouseWheel(std::int64_t x, std::int64_t y, std::int64_t dx, std::int64_t dy);
    // The control under a point: its number, 500 for the display, -1 for none.
    float FindContIndex(std::int64_t x, std::int64_t y) const;
    // The knob's value for a pointer relative to its corner; nothing on its centre.
    std::optional<std::int64_t> KnobImg_Turn(std::int64_t id, std::int64_t x, std::int64_t y, std::int64_t radius) const;
    static std::int64_t ToggleValue(std::int64_t v) { return v == 0 ? 1 : 0; }

    // The gesture rule over the handlers above, as the widget's events arrive.
    bool press(std::int64_t x, std::int64_t y);
    // leftHeld: the left button is down; anyHeld: some button is.
    void pointerMoved(std::int64_t x, std::int64_t y, bool leftHeld, bool anyHeld);
    void release(std::int64_t x, std::int64_t y);
    // A wheel event; one without any motion is dropped.
    bool wheel(std::int64_t dx, std::int64_t dy);
    bool pressClaimed() const { return pressClaimed_; }
    bool pointerHidden() const { return pointerHidden_; }

    // Where the large panel writes its status line (its window's status label); the compact
    // panel draws it in its own strip.
    std::function<void(const QString &)> statusTarget;
    // The last status line.
    const QString &statusText() const { return statusText_; }
    static constexpr QRgb StatusBack = 0xFF3D4242;
    static constexpr QRgb StatusInk = 0xFFC6ECFF;
    static QRect statusStrip() { return QRect(12, 295, 250, 16); }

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

    // The pointer is hidden (over an envelope point) or shown again.
    virtual void pointerHiddenChanged(bool hidden) { (void)hidden; }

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
    void Increment(std::int64_t id, std::int64_t step);
    void ChangeEnvV(std::int64_t x, std::int64_t y);
    void ChangeEnvF(std::int64_t x, std::int64_t y);
    void changeEnvelope(std::int64_t x, std::int64_t y, const std::int64_t (&ids)[4]);
    void setEnvelopeParam(std::int64_t id, std::int64_t value);
    bool pressEnvelope(EnvelopSM &graph, std::int64_t x, std::int64_t y, const std::int64_t (&ids)[4]);
    bool stepOctave(bool up);
    void Status(std::int64_t id);
    void drawStatus(bool redraw);
    void Show_Menu(std::int64_t id);
    void ArpPop(std::int64_t id);
    void showMenu(std::int64_t id);
    void redrawStatusAfterRescale();
    void markKnobShown(std::int64_t id) { shown_[std::size_t(id)] = Shown::Knob; }

    std::array<std::unique_ptr<VornCnt>, 1000> records_;
    enum class Shown : unsigned char { No, Knob, Switch, Field };
    std::array<Shown, 1000> shown_{};
    bool octaveShown_ = false;
    bool lcdShown_ = false;
    bool pressClaimed_ = false;
    bool pointerHidden_ = false;
    QString statusText_;
};
