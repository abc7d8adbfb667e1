/*
 * The guard copies the panel values and the edit flag into its own fields when built, and its
 * destructor writes them back.
 */
#include "morph/WorkArea.h"

#include "core/GlobalState.h"
#include "params/ParamState.h"
#include "params/ParamStore.h"

namespace KD_WorkArea {
Guard::Guard() : updEdit_(KD_Module::UpdEdit)
{
    for (std::size_t i = 0; i < saved_.size(); ++i)
        saved_[i] = A_____A::MParV[std::int64_t(i)];
}

Guard::~Guard()
{
    for (std::size_t i = 0; i < saved_.size(); ++i)
        A_____A::MParV[std::int64_t(i)] = saved_[i];
    KD_Module::UpdEdit = updEdit_;
    // This runs after the restore, so each PresetName entry reads a restored value rather than a
    // borrowed one.
    for (std::int64_t j = 0; j <= 12; ++j)
        A_____A::PresetName[j] = KD_Module::truncToInt(A_____A::MParV[j + 1]);
}
} // namespace KD_WorkArea
