#pragma once
// Control-change bytes shared by everything that sends control changes to the synthesizer,
// and the one conversion between a parameter value and its data byte, in both directions.

#include "params/Parameters.h"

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

// The data byte that carries value v of a parameter whose rule is Scaled, OctaveStep,
// ClockDivision, VelocitySens or ArpOctave (c is v truncated toward zero). Knob values go
// through knobByte, the arpeggiator rate through arpRateBytes.
std::int64_t ccByte(const KD_Param::Param &p, double v, std::int64_t c);

// The value a data byte arriving on the parameter's controller stands for.
std::int64_t valueOfByte(const KD_Param::Param &p, std::int64_t b);

// The parameter that data bytes arriving on this controller are shown as: rules Scaled
// (with a divisor), OctaveStep, ClockDivision, VelocitySens and ArpOctave; nullptr for the
// knob and arpeggiator-rate controllers and for every controller without a rule.
const KD_Param::Param *receivedOn(std::int64_t controller);

// A knob: the data byte of a stored (inverted) value, and the stored value of a data byte.
std::int64_t knobByte(double stored);
std::int64_t knobStored(std::int64_t b);

// The arpeggiator rate's two data bytes, for ArpRateHighController and ArpRateLowController.
struct ArpRatePair {
    std::int64_t high, low;
};
ArpRatePair arpRateBytes(double v, std::int64_t c);
} // namespace KD_Module
