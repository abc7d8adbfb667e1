/*
 * Turns four envelope values into pixel points. SetValueX and SetValueY store one value and then
 * recompute every point from all stored values. place must run first, because Height and Scale
 * feed every point.
 */
#include "panel/EnvelopeGeometry.h"

#include <cmath>

namespace KdPanel {
namespace {
std::int64_t truncScaled(double base, std::int64_t value, float scale, double sign)
{
    // std::trunc cuts toward zero, so positions are whole pixels rounded toward zero.
    return static_cast<std::int64_t>(std::trunc(base + sign * static_cast<double>(value) * static_cast<double>(scale)));
}
}

void EnvelopeGeometry::place(std::int64_t l, std::int64_t t, std::int64_t h, std::int64_t w, float s)
{
    const double sd = static_cast<double>(s);
    top = static_cast<std::int64_t>(std::trunc(static_cast<double>(t) * sd));
    left = static_cast<std::int64_t>(std::trunc(static_cast<double>(l) * sd));
    Height = static_cast<std::int64_t>(std::trunc(static_cast<double>(h) * sd));
    Width = static_cast<std::int64_t>(std::trunc(static_cast<double>(w) * sd));
    NumberOfLines = 4;
    box[1] = box[2] = box[4] = true;
    // Six pixels of height are reserved. With Height 58, Scale is 52 / 65355, so a level of
    // FullScale rises about 52 pixels above the baseline.
    const float sc = static_cast<float>(static_cast<double>(Height - 6) / static_cast<double>(FullScale));
    Scale = sc > 0 ? sc : 0.0f;   // a graph too small to draw stays flat
}

void EnvelopeGeometry::SetValueX(std::int64_t i, std::int64_t v)
{
    if (i < 0 || i > 12)
        return;
    // Time is inverted: a stored value of 65535 gives a zero-width segment, and a value of 0 gives
    // the widest one.
    ValueX[static_cast<std::size_t>(i)] = TimeFull - v;
    // Each X is the previous X plus its scaled width, so one change shifts every later point.
    // Points 5 to 10 keep ValueX 0 and stay on point 4.
    for (std::size_t k = 1; k <= 10; ++k)
        XX[k] = truncScaled(static_cast<double>(XX[k - 1]), ValueX[k], Scale, 1.0);
}

void EnvelopeGeometry::SetValueY(std::int64_t i, std::int64_t v)
{
    if (i < 0 || i > 12)
        return;
    ValueY[static_cast<std::size_t>(i)] = v;
    // Y grows downward, so a level is drawn upward from the baseline at Height minus Margin.
    for (std::size_t k = 0; k <= 10; ++k)
        YY[k] = truncScaled(static_cast<double>(Height - Margin), ValueY[k], Scale, -1.0);
}

void EnvelopeGeometry::setPoints(std::int64_t a, std::int64_t d, std::int64_t s, std::int64_t r)
{
    SetValueX(1, a);
    SetValueY(1, FullScale);
    SetValueX(2, d);
    SetValueY(2, FullScale - s);
    // The sustain plateau always spans 65535 - 20000 = 45535 time units.
    SetValueX(3, PlateauTime);
    SetValueY(3, FullScale - s);
    SetValueX(4, r);
    SetValueY(4, 0);
}

std::int64_t EnvelopeGeometry::FindPoint(std::int64_t x, std::int64_t y) const
{
    std::int64_t result = -1;
    // Point 0 is never tested. When points overlap, a later index overwrites an earlier match, so
    // the highest index wins.
    for (std::size_t i = 1; i <= 10; ++i)
        if (XX[i] - HitRadius < x && x < XX[i] + HitRadius && YY[i] - HitRadius < y && y < YY[i] + HitRadius)
            result = static_cast<std::int64_t>(i);
    return result;
}

} // namespace KdPanel
