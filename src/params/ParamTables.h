#pragma once
// The parameter model's start-up tables: the dump padding, the knob controller map in both
// directions, the mapped parameter rows and the value ranges (A_____A::SlidMax), built by
// Load_Dorran from the parameter rows of params/Parameters.h. The model's changing state
// is in params/ParamState.h.

#include "core/CheckedArray.h"
#include "params/Parameters.h"

#include <QByteArray>
#include <cstdint>

namespace KD_Module {
extern QByteArray ZERO_PAD;                   // 200 bytes of 0 inside the preset and edit-buffer dumps
extern CheckedArray<std::int64_t, 128> Cont_Map; // controller number -> knob parameter id
extern CheckedArray<std::int64_t, 128> Pot_Map;  // knob parameter id -> controller number
extern CheckedArray<std::int64_t, 257> Par_Map;  // mapped parameter row -> parameter id (rows 0..60)

constexpr std::int64_t MappedRowCount = KD_Param::MappedRowCount;

// Builds the tables above (and A_____A::SlidMax). Runs once at start-up, after the user
// bank and the resolution and keyboard defaults, before the main settings file is read.
// Running it again leaves the same contents.
void Load_Dorran();

// The tables above back to empty, then the model's state (ParamState::reset).
void resetParamState();
} // namespace KD_Module

namespace LabelModule {
// Writes the 61 mapped parameter rows into KD_Module::Par_Map; other rows stay as they are.
void Load_ParMap();
}
