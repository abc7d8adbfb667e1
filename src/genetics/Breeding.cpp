/*
 * Breeds and adjusts presets entirely in the shared work area. A parent's packed image is unpacked
 * into the current panel values, rows are overwritten with set_MParV, and PackVost turns the
 * result into a new kid record. breed and adjustBank both start with the parent check and hold a
 * WorkAreaGuard for the whole run, so the panel values they overwrite come back when they return.
 * rowValue is the per-row rule that breed applies to every row that is not excluded.
 */
#include "genetics/Breeding.h"

#include "core/GlobalState.h"
#include "core/RandomSource.h"
#include "genetics/WorkArea.h"
#include "params/ParamStore.h"
#include "protocol/KD_Protocol.h"
#include "protocol/PairPacking.h"
#include "protocol/PresetState.h"

#include <cmath>

namespace KdGenetics {
namespace {
// A slot counts only when it lies inside VOST_PRG and its data is a whole packed image, so an
// empty or partial dump fails the check.
bool holdsPreset(std::int64_t slot)
{
    return A_____A::VOST_PRG.inRange(slot) && KD_Pack::isWholeImage(A_____A::VOST_PRG[slot].Data);
}

std::int64_t clampToRange(std::int64_t id, std::int64_t v)
{
    // Both bounds are truncated to integers. The maximum is applied before the minimum, so a range
    // whose minimum lay above its maximum would give the minimum.
    const std::int64_t max = KD_Module::truncToInt(A_____A::SlidMax[id]);
    const std::int64_t min = KD_Module::truncToInt(A_____A::SlidMin[id]);
    if (v > max)
        v = max;
    if (v < min)
        v = min;
    return v;
}

Vost_Prog packed()
{
    Vost_Prog kid;
    kid.Data = KD_Module::PackVost();
    kid.SetName(kid.name());
    return kid;
}
} // namespace

std::int64_t defaultDraw(std::int64_t a, std::int64_t b) { return RandomSource::InRange(a, b); }

bool parentsHoldPresets(std::int64_t slot0, std::int64_t slot1) { return holdsPreset(slot0) && holdsPreset(slot1); }

std::int64_t rowValue(int type, int row, int kid, const ParentTable &parents, const Draw &draw)
{
    const std::int64_t p0 = parents.at(0, row);
    const std::int64_t p1 = parents.at(1, row);
    switch (type) {
    case Mix:
        return parents.at(static_cast<int>(draw(0, 1)), row);
    case Morph: {
        // kid / 99 runs from 0 to 1, so kid 0 keeps parent 0 and kid 99 reaches parent 1. With p0
        // 20, p1 10 and kid 50: −10 × 0.505 = −5.05, floored to −6, which gives 14.
        const double factor = kid / 99.0;
        return p0 + KD_Module::truncToInt(std::floor(static_cast<double>(p1 - p0) * factor));
    }
    case Mutate: {
        const std::int64_t pn = parents.at(static_cast<int>(draw(0, 1)), row);
        return p0 + KD_Module::truncToInt(std::floor(static_cast<double>(pn - p0)));
    }
    case Random: {
        const std::int64_t id = rowId(row);
        return draw(KD_Module::truncToInt(A_____A::SlidMin[id]), KD_Module::truncToInt(A_____A::SlidMax[id]));
    }
    default:
        return p0;
    }
}

RunResult breed(int type, std::int64_t slot0, std::int64_t slot1, const ExclusionFlags &excluded, ParentTable &parents,
                const Draw &draw, const Progress &progress)
{
    if (!parentsHoldPresets(slot0, slot1))
        return {std::nullopt, NoParentData};

    WorkAreaGuard guard;
    // Parent 1 is unpacked and read first so that parent 0, unpacked last, stays in the work area
    // and becomes every kid's base.
    KD_Module::UnPackVost(A_____A::VOST_PRG[slot1].Data);
    parents.Get_Parent(1);
    KD_Module::UnPackVost(A_____A::VOST_PRG[slot0].Data);
    parents.Get_Parent(0);

    std::array<float, WorkAreaGuard::Saved> base{};
    for (int i = 0; i < WorkAreaGuard::Saved; ++i)
        base[static_cast<std::size_t>(i)] = A_____A::MParV[i];

    Kids kids;
    for (int k = 0; k < KidCount; ++k) {
        // Each kid restarts from parent 0's values, so rows changed for one kid never carry into
        // the next.
        for (int i = 0; i < WorkAreaGuard::Saved; ++i)
            A_____A::MParV[i] = base[static_cast<std::size_t>(i)];
        for (int r = 0; r < RowCount; ++r) {
            // An excluded row keeps parent 0's value and takes no draw.
            if (excluded.get(r))
                continue;
            const std::int64_t id = rowId(r);
            KD_Module::set_MParV(id, clampToRange(id, rowValue(type, r, k, parents, draw)));
        }
        kids[static_cast<std::size_t>(k)] = packed();
        if (progress)
            progress(k);
    }
    return {std::move(kids), {}};
}

RunResult adjustBank(const KdAdjust::Adjustment &adjustment, std::int64_t slot0, std::int64_t slot1,
                     const Progress &progress)
{
    if (!parentsHoldPresets(slot0, slot1))
        return {std::nullopt, NoParentData};

    WorkAreaGuard guard;
    Kids kids;
    for (int k = 0; k < KidCount; ++k) {
        // Only the parent check uses slot0 and slot1; kid k is rewritten from user-bank slot k,
        // whichever presets the parents are.
        kids[static_cast<std::size_t>(k)] = adjustment.rewriteOne(A_____A::VOST_PRG[k]);
        if (progress)
            progress(k);
    }
    return {std::move(kids), {}};
}
} // namespace KdGenetics
