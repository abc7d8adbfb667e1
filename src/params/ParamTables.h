#pragma once
// The parameter model's start-up tables and module properties: the dump padding, the
// knob controller map in both directions, the mapped parameter rows and the value ranges
// (A_____A::SlidMax), built by Load_Dorran from the constant data in ParamTables.cpp.
// KD_Module::mSH_Cont (main settings line 51) is declared with the core state.

#include "core/CheckedArray.h"

#include <QByteArray>
#include <cstdint>

namespace KD_Module {
extern QByteArray ZERO_PAD;                   // 200 bytes of 0 inside the preset and edit-buffer dumps
extern CheckedArray<std::int64_t, 128> Cont_Map; // controller number -> knob parameter id
extern CheckedArray<std::int64_t, 128> Pot_Map;  // knob parameter id -> controller number
extern CheckedArray<std::int64_t, 257> Par_Map;  // mapped parameter row -> parameter id (rows 0..60)
extern CheckedArray<std::int64_t, 11> TransPar;  // opacity chosen per window, percent; 0 = none chosen
extern QByteArray Global_Data;                // the last global-data message received, whole
extern std::int64_t S_H_Cont;                 // the morph controller number
extern bool UpdEdit;                          // while set, ChangeParam shows nothing (but still sends)
extern bool AddToLib_ON;                      // the next edit-buffer dump also goes to the library

constexpr std::int64_t MappedRowCount = 61;

// Builds the tables above (and A_____A::SlidMax). Runs once at start-up, after the user
// bank and the resolution and keyboard defaults, before the main settings file is read.
// Running it again leaves the same contents.
void Load_Dorran();

// Every property above back to its initial value (empty, 0, false).
void resetParamState();
} // namespace KD_Module

namespace LabelModule {
// Writes the 61 mapped parameter rows into KD_Module::Par_Map; other rows stay as they are.
void Load_ParMap();
}
