#pragma once
// The editing window's menu bar as a table, in build order, and the Resolution ticks.

#include "core/MenuTable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace KdEditMenu {
std::span<const KdMenuTable::Item> items();

// The ticks of mnuRes0 ("  8 BIT"), mnuRes1 ("16  BIT") and mnuRes2 ("  7 BIT") for a
// display step; nothing for a step that is none of 1, 256 and 512.
std::optional<std::array<bool, 3>> resolutionTicks(std::int64_t bitres);
}
