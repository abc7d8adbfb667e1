/*
 * Reads and writes parameter values by id over A_____A::MParV, choosing the storage path from the
 * row that KD_Param::find returns for the id. Every read goes through truncToInt, so the stored
 * floats come back as integers truncated toward zero. A bit field is shifted out of its byte on
 * read and merged back into that byte on write. The arpeggiator rate is joined from two values on
 * read and split over them on write.
 */
#include "params/ParamStore.h"

#include "core/GlobalState.h"
#include "params/Parameters.h"

#include <cmath>
#include <limits>

namespace KD_Module {
namespace {
using KD_Param::Store;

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

bool isKnobId(std::int64_t id) { return KD_Param::isKnob(id); }

bool isParameterId(std::int64_t id) { return KD_Param::find(id) != nullptr; }

std::int64_t get_MParV(std::int64_t id)
{
    const KD_Param::Param *p = KD_Param::find(id);
    if (!p)
        return 0;
    switch (p->store) {
    case Store::Own:
        return P(id);
    case Store::Field: {
        const KD_Param::Field &f = p->field;
        // Shift down to the field, then cut off the bits above it. OscSync {15, 1, 1, 2} with byte
        // 6 gives 6 / 2 = 3, then 3 % 2 = 1.
        const std::int64_t shifted = P(f.value) / (std::int64_t{1} << f.first);
        return f.readMod ? shifted % f.readMod : shifted;
    }
    case Store::Value:
        return P(p->field.value);
    case Store::Split:
        // Rate = low + (high - 7) x 30. For example, high 9 and low 12 give 12 + 2 x 30 = 72.
        return truncToInt(double(A_____A::MParV[KD_Param::ArpRateLow])
                          + (double(A_____A::MParV[KD_Param::ArpRateHigh]) - 7.0) * 30.0);
    }
    return 0;
}

void set_MParV(std::int64_t id, std::int64_t value)
{
    const KD_Param::Param *p = KD_Param::find(id);
    if (!p)
        return;
    switch (p->store) {
    case Store::Own:
        A_____A::MParV[id] = static_cast<float>(value);
        break;
    case Store::Field: {
        const KD_Param::Field &f = p->field;
        const std::int64_t largest = (std::int64_t{1} << f.width) - 1;
        const std::int64_t v = value < 0 ? 0 : (value > largest ? largest : value);
        const std::int64_t old = P(f.value);
        const std::int64_t low = std::int64_t{1} << f.first;
        const std::int64_t high = std::int64_t{1} << (f.first + f.width);
        // The bits below the field are always kept, and the bits above it only with keepUpper.
        // FilterPoles {15, 3, 2} with old byte 86 and value 1: low is 8 and high is 32, so 1 x 8 +
        // 86 % 8 = 14, plus (86 / 32) x 32 = 64, gives 78.
        std::int64_t byte = v * low + old % low;
        if (f.keepUpper)
            byte += (old / high) * high;
        A_____A::MParV[f.value] = static_cast<float>(byte);
        break;
    }
    case Store::Value:
        A_____A::MParV[p->field.value] = static_cast<float>(value);
        break;
    case Store::Split: {
        // Inverse of the read above: 72 gives q = 2, so high becomes 9 and low becomes 12.
        const std::int64_t q = value / 30;
        A_____A::MParV[KD_Param::ArpRateHigh] = static_cast<float>(q + 7);
        A_____A::MParV[KD_Param::ArpRateLow] = static_cast<float>(value - q * 30);
        break;
    }
    }
}
} // namespace KD_Module
