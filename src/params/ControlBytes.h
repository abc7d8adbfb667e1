#pragma once
// Control-change bytes shared by everything that sends control changes to the synthesizer.

#include <cstdint>

namespace KD_Module {
// The control-change status byte on the user's channel (Midi_Module::ChannelStatus(B0)):
// B0 + Key_Piano_Module::Midi_CH, or B0 when the stored channel lies outside 0..15.
std::int64_t ccStatus();

// A data byte from a send formula: truncated toward zero and limited to 0..127.
std::int64_t ccDataByte(double x);

// Data bytes of filter velocity sensitivity (0, or 5 + 7n for n 1..16) and of the
// arpeggiator octave setting (1..6 -> 19, 38, 57, 71, 90, 109); anything else gives 0.
std::int64_t VelSenFlt_CC(std::int64_t n);
std::int64_t ArpOctave_CC(std::int64_t n);
} // namespace KD_Module
