#pragma once
// The panel's interaction arithmetic, without any GUI type: the order in which a point is
// tested against the controls, the knob's angle rule, the octave buttons' table (shared
// by a click and the wheel), the wheel's knob step and the entries of the value menus.

#include "panel/PanelTable.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace KdPanel {

// The number a hit on the preset-name display gives.
constexpr std::int64_t DisplayHit = 500;

// Strictly inside: left < x < left + w and top < y < top + h.
bool inside(const Rect &r, std::int64_t x, std::int64_t y);

// The candidates of a hit test in the order they are tried; the first one that contains
// the point wins. DisplayHit stands for the display at its place in the order.
const std::vector<std::int64_t> &hitOrder();

// The value of a knob with the given maximum for a pointer at (x, y) relative to the
// control's corner, its centre at (radius, radius): the angle clockwise from straight
// down, less the 32-degree dead half, held to 0..300 degrees, times max / 300. Nothing
// for the centre itself, which has no angle.
std::optional<std::int64_t> knobValueAt(std::int64_t x, std::int64_t y, std::int64_t radius, std::int64_t max);

// The octave transpose after a click (or a wheel step) on the down or the up button, from
// the stored value; nothing for a stored value outside 0..4.
std::optional<std::int64_t> octaveStep(float stored, bool up);

// Direction of a wheel event from its vertical delta: +1, -1 or 0.
int wheelDirection(std::int64_t deltaY);
// The step a wheel event gives a knob showing value: 256 either way, or what is left to
// the end of the range.
std::int64_t knobWheelStep(std::int64_t value, std::int64_t max, int direction);
// The highest value the wheel sets on a field: its record's maximum, except 211 and 212,
// whose menus stop at 6.
std::int64_t wheelUpperBound(std::int64_t id, std::int64_t max);

struct MenuEntry {
    QString text;
    std::int64_t value;
    bool operator==(const MenuEntry &) const = default;
};
// The entries of a value field's pop-up menu in order; empty for a control without one.
std::vector<MenuEntry> menuEntries(std::int64_t id);

} // namespace KdPanel
