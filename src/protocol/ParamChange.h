#pragma once
// The one path by which a parameter change made in the program is stored, shown on both
// front panels and sent to the synthesizer.

#include <cstdint>

namespace KD_Module {
// Stores the change (the value truncated toward zero), shows the stored value on the
// registered panels (main panel while A_____A::EDIT_B_ON, editing panel while
// A_____A::EDIT_KD_ON; neither while UpdEdit is set) and sends it the way its row in
// params/Parameters.h says: as its control change, the name sequence (the name characters)
// or an edit-buffer dump. Knob values arrive in stored form (65535 minus what the panel
// shows).
void ChangeParam(std::int64_t id, float value);
} // namespace KD_Module
