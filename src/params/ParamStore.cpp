#include "params/ParamStore.h"

#include "core/GlobalState.h"

#include <cmath>
#include <limits>

namespace KD_Module {
namespace {
// One bit field: the value holding it, its first bit and width. readMod is the modulus
// the read takes after shifting (0: none, the field reaches the top of the byte);
// keepUpper says whether a write keeps the bits above the field.
struct BitField {
    std::int64_t id;
    int value;
    int first;
    int width;
    std::int64_t readMod;
    bool keepUpper;
};

constexpr BitField Fields[] = {
    {200, 15, 0, 1, 2, true},   {201, 15, 1, 1, 2, true},  {202, 15, 2, 1, 2, true},
    {203, 15, 3, 2, 4, true},   {204, 15, 5, 2, 4, false}, // 204 also clears bit 7
    {206, 14, 1, 5, 32, true},  {207, 14, 6, 1, 2, true},  {208, 14, 7, 1, 2, false},
    {209, 36, 0, 1, 2, true},   {552, 36, 1, 4, 16, true}, {211, 36, 5, 3, 0, false},
    {212, 37, 0, 3, 8, true},   {213, 37, 3, 3, 8, true},  {214, 37, 6, 2, 0, false},
    {550, 111, 0, 1, 2, true},  {551, 111, 1, 2, 4, true}, {553, 112, 0, 6, 64, true},
    {602, 39, 0, 1, 2, true},   {604, 39, 1, 2, 4, false}, // 604 also clears bits 3..7
    {606, 40, 0, 3, 8, true},   {607, 40, 3, 2, 4, true},  {608, 40, 5, 2, 4, true},
    {603, 40, 7, 1, 4, false},
};

const BitField *fieldOf(std::int64_t id)
{
    for (const BitField &f : Fields)
        if (f.id == id)
            return &f;
    return nullptr;
}

bool isPlainId(std::int64_t id)
{
    return (id >= 1 && id <= 13) || (id >= 16 && id <= 20) || isKnobId(id) || id == 27 || id == 29
           || id == 31 || id == 33 || id == 35 || id == 38;
}

std::int64_t P(std::int64_t n) { return truncToInt(A_____A::MParV[n]); }
} // namespace

std::int64_t truncToInt(double v)
{
    if (std::isnan(v))
        return 0;
    // 2^63 is exactly representable; anything at or beyond it saturates.
    constexpr double Limit = 9223372036854775808.0;
    if (v >= Limit)
        return std::numeric_limits<std::int64_t>::max();
    if (v < -Limit)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(v);
}

bool isKnobId(std::int64_t id)
{
    switch (id) {
    case 25: case 43: case 45: case 47: case 49: case 51: case 53: case 55: case 57:
    case 61: case 63: case 65: case 69: case 71: case 73: case 75: case 77: case 79:
    case 81: case 83: case 91:
        return true;
    default:
        return false;
    }
}

bool isParameterId(std::int64_t id) { return isPlainId(id) || fieldOf(id) || id == 605 || id == 609; }

std::int64_t get_MParV(std::int64_t id)
{
    if (isPlainId(id))
        return P(id);
    if (const BitField *f = fieldOf(id)) {
        const std::int64_t shifted = P(f->value) / (std::int64_t{1} << f->first);
        return f->readMod ? shifted % f->readMod : shifted;
    }
    if (id == 605)
        return P(109);
    if (id == 609)
        return truncToInt(double(A_____A::MParV[98]) + (double(A_____A::MParV[97]) - 7.0) * 30.0);
    return 0;
}

void set_MParV(std::int64_t id, std::int64_t value)
{
    if (isPlainId(id)) {
        A_____A::MParV[id] = static_cast<float>(value);
    } else if (const BitField *f = fieldOf(id)) {
        const std::int64_t largest = (std::int64_t{1} << f->width) - 1;
        const std::int64_t v = value < 0 ? 0 : (value > largest ? largest : value);
        const std::int64_t old = P(f->value);
        const std::int64_t low = std::int64_t{1} << f->first;
        const std::int64_t high = std::int64_t{1} << (f->first + f->width);
        std::int64_t byte = v * low + old % low;
        if (f->keepUpper)
            byte += (old / high) * high;
        A_____A::MParV[f->value] = static_cast<float>(byte);
    } else if (id == 605) {
        A_____A::MParV[109] = static_cast<float>(value);
    } else if (id == 609) {
        const std::int64_t q = value / 30;
        A_____A::MParV[97] = static_cast<float>(q + 7);
        A_____A::MParV[98] = static_cast<float>(value - q * 30);
    }
}
} // namespace KD_Module
