/*
 * Computes the answers KD_PanelCore's input handlers need without touching any GUI state.
 * FindContIndex walks hitOrder with inside, and a knob drag turns the pointer into a value with
 * knobValueAt. A click and the wheel share octaveStep, the wheel uses the direction, step and
 * bound helpers, and the pop-up menus take their texts and values from menuEntries. The only state
 * is hitOrder's list, built once on first use.
 */
#include "panel/PanelInteraction.h"

#include "params/LabelModule.h"
#include "params/ParamStore.h"
#include "params/Parameters.h"

#include <cmath>

namespace KdPanel {
namespace P = KD_Param;

bool inside(const Rect &r, std::int64_t x, std::int64_t y)
{
    // Strict on all sides, so a point on the edge hits nothing: for Rect{10, 10, 20, 20}, x 10
    // misses and x 11 hits.
    return r.x < x && x < r.x + r.w && r.y < y && y < r.y + r.h;
}

const std::vector<std::int64_t> &hitOrder()
{
    static const std::vector<std::int64_t> order = [] {
        std::vector<std::int64_t> o;
        // Only ids 15..91 are checked against the table. The later groups are added as they are,
        // and FindContIndex skips any of them without a record.
        for (std::int64_t id = 15; id <= 91; ++id)
            if (findControl(id))
                o.push_back(id);
        for (std::int64_t id : {200, 201, 203, 204})
            o.push_back(id);
        for (std::int64_t id = 206; id <= 214; ++id)
            o.push_back(id);
        o.push_back(900);
        o.push_back(901);
        o.push_back(DisplayHit);
        for (std::int64_t id = 602; id <= 609; ++id)
            o.push_back(id);
        for (std::int64_t id = 550; id <= 553; ++id)
            o.push_back(id);
        return o;
    }();
    return order;
}

std::optional<std::int64_t> knobValueAt(std::int64_t x, std::int64_t y, std::int64_t radius, std::int64_t max)
{
    // d() is called only where y differs from radius, so its division never has a zero
    // denominator.
    if (x == radius && y == radius)
        return std::nullopt;
    // d, a and k are single precision, as the knob has always computed them.
    auto d = [&] {
        const double q = static_cast<double>(x - radius) / static_cast<double>(y - radius);
        // 57.295828 is degrees per radian.
        return static_cast<float>(57.295828 * std::atan(q));
    };
    float a = 0;
    if (x > radius) {
        if (y < radius)
            a = 180.0f - d();
        else if (y == radius)
            a = 270.0f;
        else
            a = (90.0f - d()) + 270.0f;
    } else if (x == radius) {
        // Straight above the centre is 180 degrees, straight below is 0.
        a = y < radius ? 180.0f : 0.0f;
    } else {
        if (y > radius)
            a = -d();
        else if (y < radius)
            a = (90.0f - d()) + 90.0f;
        else
            a = 90.0f;
    }
    // Straight right gives 270, less 32 is 238, and with max 65535 (k 218.45) the value is 51991.
    // Straight up gives 148, which is 32330.
    a = a - 32.0f;
    if (a < 0.0f)
        a = 0.0f;
    if (a > 300.0f)
        a = 300.0f;
    const float k = static_cast<float>(static_cast<double>(max) / 300.0);
    const float v = k * a;
    return KD_Module::truncToInt(v);
}

std::optional<std::int64_t> octaveStep(float stored, bool up)
{
    // NaN and anything outside 0..4 give nothing.
    if (std::isnan(stored) || stored < 0.0f || stored >= 5.0f)
        return std::nullopt;
    static constexpr std::int64_t down[5] = {2, 0, 1, 2, 2};
    static constexpr std::int64_t upward[5] = {2, 2, 3, 4, 2};
    // Fractions are truncated: a stored 2.7 uses index 2, giving 3 up and 1 down.
    const auto i = std::size_t(KD_Module::truncToInt(stored));
    return up ? upward[i] : down[i];
}

int wheelDirection(std::int64_t deltaY) { return deltaY > 0 ? 1 : (deltaY < 0 ? -1 : 0); }

std::int64_t knobWheelStep(std::int64_t value, std::int64_t max, int direction)
{
    // From 100, down steps -100 to land on 0; from 1000 it steps -256.
    if (direction < 0)
        return value > 256 ? -256 : -value;
    // With max 65535 and value 65400, up steps 135 to land on the top.
    if (direction > 0)
        return value < max - 256 ? 256 : max - value;
    return 0;
}

std::int64_t wheelUpperBound(std::int64_t id, std::int64_t max)
{
    // Their menus have seven fixed entries, valued 0..6.
    return (id == P::PitchWheelUp || id == P::PitchWheelDown) ? 6 : max;
}

std::vector<MenuEntry> menuEntries(std::int64_t id)
{
    std::vector<MenuEntry> e;
    // Each number's value is the number itself.
    auto numbers = [&](int last) {
        for (int n = 0; n <= last; ++n)
            e.push_back({QString::number(n), n});
    };
    // Each text's value is its position.
    auto fixed = [&](std::initializer_list<const char *> texts) {
        std::int64_t v = 0;
        for (const char *t : texts)
            e.push_back({QString::fromLatin1(t), v++});
    };
    // Stops at the first empty label, so at most 128 entries.
    auto fromList = [&](QString (*label)(std::int64_t)) {
        for (std::int64_t j = 0; j <= 127; ++j) {
            const QString t = label(j);
            if (t.isEmpty())
                break;
            e.push_back({t, j});
        }
    };
    switch (id) {
    case P::FilterVelSens:
        // Texts -8..+8 map to values 0..16: "-8" is 0 and "+3" is 11.
        for (int n = -8; n <= 8; ++n)
            e.push_back({n > 0 ? QStringLiteral("+%1").arg(n) : QString::number(n), n + 8});
        break;
    case P::PitchWheelUp: fixed({"0", "+2", "+3", "+4", "+5", "+7", "+12"}); break;
    case P::PitchWheelDown: fixed({"0", "-2", "-3", "-4", "-5", "-7", "-12"}); break;
    case P::KbdPriority: fixed({"GLOB", "LOW", "HIGH", "LAST"}); break;
    case P::LfoKbdTrig: fixed({"OFF", "ON", "AUTO"}); break;
    case P::VolumeSens: numbers(15); break;
    case P::TuneScale:
        numbers(31);
        // GLOBAL follows 0..31 with value 32.
        e.push_back({QStringLiteral("GLOBAL"), 32});
        break;
    case P::ArpClockSource: fromList(&LabelModule::Lab_ArpClockSrc); break;
    case P::ArpClockDivision: fromList(&LabelModule::Lab_ArpClockDiv); break;
    case P::ArpPattern: fromList(&LabelModule::Lab_ArpPattern); break;
    case P::ArpMode: fromList(&LabelModule::Lab_ArpMode); break;
    case P::ArpOctaves:
        // Values are not positions: "1" is stored as 0 and "-3" as 3.
        e = {{"-3", 3}, {"-2", 4}, {"-1", 5}, {"0", 6}, {"1", 0}, {"2", 1}, {"3", 2}};
        break;
    default: break;
    }
    return e;
}

} // namespace KdPanel
