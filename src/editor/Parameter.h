#pragma once
// The value control: an integer between Min and Max changed by a vertical slider (kinds 30
// and 31), a click that toggles (1, 20-23), the arrow keys (1-4, 10-13, 20-23) or the wheel
// (every kind but the sliders). ValueChanged follows every change the user makes; SetValue
// sets the value from code and emits nothing. The sliders draw "SliderVBlue.bmp" with the
// thumb "ThumbBlue.bmp"; other kinds draw nothing.

#include <QWidget>
#include <cstdint>

class Parameter : public QWidget {
    Q_OBJECT
public:
    // The design settings are given here so that the open steps see them.
    Parameter(std::int64_t kind, std::int64_t min, std::int64_t max, QWidget *parent = nullptr);

    void SetMinMax(std::int64_t min, std::int64_t max);
    void Increment(std::int64_t step);
    void SetValue(std::int64_t v);
    void PaintVertic(QPainter &g);
    void reDraw(bool erase) { (void)erase, update(); }

    std::int64_t Value() const { return Value_; }
    std::int64_t mValue() const { return mValue_; }
    std::int64_t Min() const { return Min_; }
    std::int64_t Max() const { return Max_; }
    float Range() const { return Range_; }
    std::int64_t Offset() const { return Offset_; }
    std::int64_t CntType() const { return CntType_; }
    std::int64_t ValueLabWidth = 0;

signals:
    void ValueChanged();
    void ShowMenu();
    void MouseUp();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    std::int64_t Value_ = 0;
    std::int64_t Min_ = 0;
    std::int64_t Max_ = 0;
    std::int64_t mValue_ = -99;
    float Range_ = 0;
    std::int64_t CntType_ = 0;
    std::int64_t Offset_ = 0;
    bool taken_ = false;
};
