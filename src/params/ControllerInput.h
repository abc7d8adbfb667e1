#pragma once
// Control changes that the synthesizer sends when its own knobs and switches move.

#include <cstdint>

namespace KD_Module {
// Handles one control change from the synthesizer: knob controllers store the inverted
// value and flag the knob for the main window's knob timer; the two arpeggiator-rate
// controllers store their half; switch controllers are only shown on the panels. A
// controller or value outside 0..127 is ignored.
void ActiveSensing(std::int64_t controller, std::int64_t value);
} // namespace KD_Module
