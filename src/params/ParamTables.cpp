/*
 * Holds the parameter model's start-up tables and fills them from the KD_Param rows. Load_Dorran
 * writes the padding, both knob maps, Par_Map and SlidMax, and resetParamState empties them again
 * together with ParamState.
 */
#include "params/ParamTables.h"

#include "core/GlobalState.h"
#include "params/ParamState.h"
#include "params/Parameters.h"

namespace KD_Module {
QByteArray ZERO_PAD;
CheckedArray<std::int64_t, 128> Cont_Map;
CheckedArray<std::int64_t, 128> Pot_Map;
CheckedArray<std::int64_t, 257> Par_Map;

void Load_Dorran()
{
    ZERO_PAD = QByteArray(200, '\0');
    LabelModule::Load_ParMap();
    // KnobIds is built from Params, so find never returns null for these ids.
    for (std::int64_t id : KD_Param::KnobIds)
        Cont_Map[KD_Param::find(id)->cc.controller] = id;
    for (std::int64_t id : KD_Param::KnobIds)
        Pot_Map[id] = KD_Param::find(id)->cc.controller;
    // Only rows with a nonzero largest value set SlidMax. Byte 15 names no parameter, so it takes
    // its range from OtherRanges.
    for (const KD_Param::Param &p : KD_Param::Params)
        if (p.max != 0)
            A_____A::SlidMax[p.id] = static_cast<float>(p.max);
    for (const auto &r : KD_Param::OtherRanges)
        A_____A::SlidMax[r.id] = static_cast<float>(r.max);
}

void resetParamState()
{
    ZERO_PAD.clear();
    Cont_Map.fill(0);
    Pot_Map.fill(0);
    Par_Map.fill(0);
    ParamState::reset();
}
} // namespace KD_Module

namespace LabelModule {
void Load_ParMap()
{
    for (std::size_t row = 0; row < KD_Param::MappedIds.size(); ++row)
        KD_Module::Par_Map[static_cast<std::int64_t>(row)] = KD_Param::MappedIds[row];
}
} // namespace LabelModule
