#pragma once
// The parameter model's changing state: flags and values that other parts of the program
// set while it runs. None of it is saved.

#include "core/CheckedArray.h"

#include <QByteArray>
#include <cstdint>

namespace KD_Module {
extern QByteArray Global_Data;                // the last global-data message received, whole
extern std::int64_t S_H_Cont;                 // the morph controller number
extern bool UpdEdit;                          // while set, ChangeParam shows nothing (but still sends)
extern bool AddToLib_ON;                      // the next edit-buffer dump also goes to the library
// KD_Module::mSH_Cont (main settings line 51) and TransPar (the windows' opacity) are
// declared with the core state.
} // namespace KD_Module

namespace KD_Module::ParamState {
// Every value above back to its initial value (empty, 0, false).
void reset();
} // namespace KD_Module::ParamState
