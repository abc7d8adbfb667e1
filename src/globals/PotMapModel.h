#pragma once
// The pot map's pure rules: the controller list, the source-mode byte (parameter
// PotSources, two bits per pot) and the hit test of the panel's fields.

#include "controls/LabelObject.h"

#include <QStringList>
#include <array>
#include <cstdint>

namespace PotMapModel {
// The pots, in the order of their sections: MOD, OSC, FLT, EGR.
inline constexpr int PotCount = 4;

// The 129 rows of the controller list: "OFF", then controller 0..127 as its upper-cased
// name or its bare number.
const QStringList &controllerList();
// The row text of a stored list index; empty when the index has no row.
QString controllerText(std::int64_t index);

// The four two-bit modes of a source-mode byte (MOD lowest); a raw 3 stays 3.
std::array<int, PotCount> splitModes(std::int64_t byte);
std::int64_t joinModes(const std::array<int, PotCount> &modes);
// byte with only pot's two bits replaced by mode.
std::int64_t withMode(std::int64_t byte, int pot, int mode);

// The index 0..3 of the field whose inside (all four bounds strict) holds (x, y), or -1.
int FindIndex(const std::array<LabelObject, PotCount> &fields, int x, int y);
} // namespace PotMapModel
