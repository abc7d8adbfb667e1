#pragma once
// Parameters by id over the current panel values A_____A::MParV, stored where their row
// in params/Parameters.h says: most ids are the index of their value; switches and small
// selectors are bit fields of a packed byte, the arpeggiator clock division is a value of
// its own and the arpeggiator rate is split over two values. Ids that name no parameter
// read 0 and store nothing, so no caller can reach an array with them.
//
// Knob parameters (KD_Param::KnobIds) are held inverted: the stored number is 65535 minus
// what the user sees.

#include <cstdint>

namespace KD_Module {
// The one conversion from a floating value to an integer: truncation toward zero, NaN
// gives 0, values beyond the 64-bit range saturate.
std::int64_t truncToInt(double v);

// Kinds of parameter id.
bool isKnobId(std::int64_t id);      // the 21 sixteen-bit knob parameters
bool isParameterId(std::int64_t id); // any id that names a parameter

// The parameter's current value (bit fields cut out of their byte, 609 joined).
std::int64_t get_MParV(std::int64_t id);

// Stores a value: plain ids take it as it is; a bit field is first limited to its width
// (below 0 gives 0, above gives the field's largest value) and the byte's other fields
// are kept. Nothing is shown or sent. Only MParV entries below 300 are ever written.
void set_MParV(std::int64_t id, std::int64_t value);
} // namespace KD_Module
