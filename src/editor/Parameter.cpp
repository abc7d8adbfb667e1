/*
 * Holds an integer Value between Min and Max and changes it from pointer drags on the two slider
 * kinds, or from keys, clicks and the wheel on the other kinds, using ValueMath for the slider
 * arithmetic. mValue is the last value drawn: SetValue repaints only when a non-negative value
 * differs from it. Increment emits ValueChanged and repaints only the step kinds. A slider drag is
 * a press that sets taken_, moves that set and emit values, and a release that emits MouseUp.
 * Range comes from the height the widget has when SetMinMax runs, so a later resize leaves it
 * unchanged.
 */
#include "editor/Parameter.h"

#include "core/GlobalState.h"
#include "core/Migration_Module.h"
#include "core/Pictures.h"
#include "editor/ValueMath.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

Parameter::Parameter(std::int64_t kind, std::int64_t min, std::int64_t max, QWidget *parent)
    : QWidget(parent), Min_(min), Max_(max), CntType_(kind)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // The open steps.
    mValue_ = -99;
    Value_ = Min_;
    // Sliders take the track picture's size before SetMinMax computes Range from the height;
    // without the picture the size stays as it is.
    if (ValueMath::slider(CntType_)) {
        const QPixmap &track = _x_SliderVBlue::SliderVBlue();
        if (!track.isNull())
            resize(track.size());
    }
    SetMinMax(Min_, Max_);
}

void Parameter::SetMinMax(std::int64_t min, std::int64_t max)
{
    Min_ = min;
    Max_ = max;
    // ValueLabWidth is still 0 in the constructor, so Offset is then half the width, e.g. 9 for a
    // width of 18.
    Offset_ = width() / 2 - ValueLabWidth / 2;
    if (!ValueMath::slider(CntType_)) {
        Range_ = 0;
        return;
    }
    const QPixmap &thumb = _x_ThumbBlue::ThumbBlue();
    // For example, 0..127 with a height of 90 and a 10-pixel thumb gives 127 / 80 = 1.5875 value
    // units per pixel.
    Range_ = thumb.isNull() ? 0.0f : ValueMath::range(Min_, Max_, height(), thumb.height());
    // Kind 31 is put back to 64 on every SetMinMax call.
    if (CntType_ == 31)
        SetValue(64);
}

void Parameter::SetValue(std::int64_t v)
{
    // The value is always stored; only a non-negative value that differs from the drawn one is
    // drawn.
    Value_ = v;
    if (v >= 0 && v != mValue_) {
        mValue_ = v;
        reDraw(false);
    }
}

void Parameter::Increment(std::int64_t step)
{
    const std::int64_t n = Value_ + step;
    // Steps that would leave Min..Max, and a step of 0, change nothing and emit nothing.
    if (n < Min_ || n > Max_ || n == Value_)
        return;
    Value_ = n;
    // Value_ is already updated, so listeners read the new value; kinds outside ValueMath::steps
    // emit without repainting.
    emit ValueChanged();
    if (ValueMath::steps(CntType_))
        SetValue(Value_);
}

void Parameter::PaintVertic(QPainter &g)
{
    if (A_____A::BlockPar)
        return;
    // An offscreen image at pixel ratio 1 keeps the picture coordinates in widget pixels.
    QImage pic(width(), height(), QImage::Format_ARGB32_Premultiplied);
    pic.setDevicePixelRatio(1);
    pic.fill(Qt::transparent);
    if (ValueMath::slider(CntType_)) {
        QPainter p(&pic);
        Migration_Module::draw_picture(&p, _x_SliderVBlue::SliderVBlue(), 0, 0);
        // For example, Value 64 with Max 127 and Range 1.5875 puts the thumb's top at about 39.
        Migration_Module::draw_picture(&p, _x_ThumbBlue::ThumbBlue(), 4, int(ValueMath::thumbTop(Max_, Value_, Range_)));
    }
    g.drawImage(0, 0, pic);
}

void Parameter::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    PaintVertic(g);
}

void Parameter::keyPressEvent(QKeyEvent *event)
{
    if (ValueMath::steps(CntType_)) {
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            Increment(-1);
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            Increment(+1);
            break;
        default:
            break;
        }
    }
    // The key is ignored even when it stepped the value, so it still reaches the parent.
    event->ignore();
}

void Parameter::mousePressEvent(QMouseEvent *event)
{
    taken_ = false;
    const std::int64_t k = CntType_;
    if (k == 0) {
        // Kind 0 asks for its menu only below y 17; presses in the top strip do nothing.
        if (event->position().y() > 17)
            emit ShowMenu();
    } else if (k == 1 || (k >= 20 && k <= 23)) {
        // A toggle: a positive value steps down and 0 steps up, e.g. 1 to 0 and 0 to 1, within
        // Min..Max.
        Increment(Value_ > 0 ? -1 : +1);
    } else if (ValueMath::slider(k)) {
        // The press is taken so that moves and the release come back here; the value changes only
        // when the pointer moves.
        taken_ = true;
        event->accept();
        return;
    }
    event->ignore();
}

void Parameter::mouseMoveEvent(QMouseEvent *event)
{
    if (!taken_ || !(event->buttons() & Qt::LeftButton))
        return event->ignore();
    const std::int64_t v = ValueMath::dragValue(std::int64_t(event->position().y()), Min_, Max_, Range_);
    // Moves that land on the drawn value are dropped, so a pointer resting within one value emits
    // once.
    if (v == mValue_)
        return;
    SetValue(v);
    emit ValueChanged();
}

void Parameter::mouseReleaseEvent(QMouseEvent *event)
{
    if (!taken_)
        return event->ignore();
    taken_ = false;
    emit MouseUp();
}

void Parameter::wheelEvent(QWheelEvent *event)
{
    // Ignored first so the wheel also reaches the parent; each event is one step, whatever its
    // delta.
    event->ignore();
    if (ValueMath::slider(CntType_))
        return;
    const int dy = event->angleDelta().y();
    if (dy < 0)
        Increment(-1);
    else if (dy > 0)
        Increment(+1);
}
