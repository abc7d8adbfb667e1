/*
 * Snapshots MParV(0..300) and UpdEdit on construction and writes them back in restore, which the
 * destructor calls again.
 */
#include "genetics/WorkArea.h"

#include "core/GlobalState.h"
#include "params/ParamState.h"
#include "params/ParamStore.h"
#include "params/Parameters.h"

namespace KdGenetics {
WorkAreaGuard::WorkAreaGuard()
{
    for (int i = 0; i < Saved; ++i)
        values_[static_cast<std::size_t>(i)] = A_____A::MParV[i];
    updEdit_ = KD_Module::UpdEdit;
}

WorkAreaGuard::~WorkAreaGuard() { restore(); }

void WorkAreaGuard::restore() const
{
    for (int i = 0; i < Saved; ++i)
        A_____A::MParV[i] = values_[static_cast<std::size_t>(i)];
    KD_Module::UpdEdit = updEdit_;
    // Runs after the values are back, so name character j comes from parameter NameFirst + j,
    // truncated to an int.
    for (std::int64_t j = 0; j <= KD_Param::NameLast - KD_Param::NameFirst; ++j)
        A_____A::PresetName[j] = KD_Module::truncToInt(A_____A::MParV[j + KD_Param::NameFirst]);
}
} // namespace KdGenetics
