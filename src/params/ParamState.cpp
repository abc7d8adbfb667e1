/*
 * Defines the parameter model's run-time state with its starting values; reset returns each value
 * to that start.
 */
#include "params/ParamState.h"

namespace KD_Module {
QByteArray Global_Data;
std::int64_t S_H_Cont = 0;
bool UpdEdit = false;
bool AddToLib_ON = false;
} // namespace KD_Module

namespace KD_Module::ParamState {
void reset()
{
    Global_Data.clear();
    S_H_Cont = 0;
    UpdEdit = false;
    AddToLib_ON = false;
}
} // namespace KD_Module::ParamState
