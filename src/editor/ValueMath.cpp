/*
 * Holds the arithmetic behind Parameter, with no widget state: kind tests, the value-per-pixel
 * scale, the drag mapping and the thumb's place.
 */
#include "editor/ValueMath.h"

#include "params/ParamStore.h"

#include <cmath>

namespace ValueMath {
bool steps(std::int64_t kind)
{
    return (kind >= 1 && kind <= 4) || (kind >= 10 && kind <= 13) || (kind >= 20 && kind <= 23);
}

bool slider(std::int64_t kind) { return kind == 30 || kind == 31; }

float range(std::int64_t min, std::int64_t max, std::int64_t controlHeight, std::int64_t thumbHeight)
{
    const std::int64_t travel = controlHeight - thumbHeight;
    if (travel <= 0)
        return 0.0f;
    // For example, 0..127 over 90 pixels with a 10-pixel thumb gives 127 / 80 = 1.5875.
    return float(double(max - min) / double(travel));
}

std::int64_t dragValue(std::int64_t y, std::int64_t min, std::int64_t max, float range)
{
    // Positions start 10 pixels down; anything above that counts as 0 and gives max. For example,
    // y 50 at 1.5875 is floor(63.5) = 63, so 127 - 63 = 64.
    std::int64_t p = y - 10;
    if (p < 0)
        p = 0;
    std::int64_t v = max - KD_Module::truncToInt(std::floor(double(p) * double(range))) + min;
    if (v > max)
        v = max;
    if (v < min)
        v = min;
    return v;
}

std::int64_t thumbTop(std::int64_t max, std::int64_t value, float range)
{
    if (range == 0.0f)
        return 0;
    // For example, value 64 at 1.5875 is 63 / 1.5875, about 39.7, cut to an integer.
    return KD_Module::truncToInt(double(max - value) / double(range));
}
} // namespace ValueMath
