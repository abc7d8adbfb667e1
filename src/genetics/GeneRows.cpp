/*
 * Maps each of the 61 rows to a parameter id through KD_Param::MappedIds and to a label through
 * LabelModule. It holds the twelve exclusion groups and the per-row exclusion flags. readRows
 * takes every row's value from the panel through KD_Module::get_MParV. Get_Parent therefore stores
 * whatever preset is on the panel when it is called.
 */
#include "genetics/GeneRows.h"

#include "params/LabelModule.h"
#include "params/ParamStore.h"
#include "params/Parameters.h"

namespace KdGenetics {
namespace {
using R = std::array<std::int8_t, 13>;
}

// Each entry holds a box index, a caption, its rows, and how many of the 13 slots are used; the
// slots past count lie outside rowList. Some rows belong to two groups: 2 (LFO, Modulation), 9
// (Oscilatior 2, Octavetransp.) and 33, 34, 39 (Modulation, Advanced Pst.).
const std::array<ExclusionGroup, 12> ExclusionGroups{{
    {16, "Name", R{48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60}, 13},
    {0, "LFO", R{2}, 1},
    {1, "Modulation", R{2, 3, 4, 33, 34, 39}, 6},
    {2, "Oscillator 1", R{5, 6, 7}, 3},
    {3, "Oscilatior 2", R{9, 10, 11, 12}, 4},
    {4, "Filter", R{15, 16}, 2},
    {8, "KB/EG Overl", R{13, 14}, 2},
    {5, "Filter Env.", R{18, 19, 20, 21}, 4},
    {6, "Volume Env.", R{22, 23, 24, 25}, 4},
    {7, "Octavetransp.", R{0, 9}, 2},
    {9, "Advanced Pst.", R{29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39}, 11},
    {10, "Arp Settings.", R{40, 41, 42, 43, 44, 45, 46, 47}, 8},
}};

std::int64_t rowId(int row)
{
    // Out of range gives 0, and rowName then returns an empty name rather than the label for id 0.
    if (row < 0 || row >= RowCount)
        return 0;
    return KD_Param::MappedIds[static_cast<std::size_t>(row)];
}

QString rowName(int row)
{
    if (row < 0 || row >= RowCount)
        return {};
    return LabelModule::Preset_Lab(rowId(row));
}

std::array<int, 12> boxIndexes()
{
    std::array<int, 12> out{};
    // The order follows ExclusionGroups, so box 16 comes first.
    for (std::size_t i = 0; i < ExclusionGroups.size(); ++i)
        out[i] = ExclusionGroups[i].box;
    return out;
}

const ExclusionGroup *groupOfBox(int box)
{
    // The first group with that box wins; box 11 gives nullptr.
    for (const ExclusionGroup &g : ExclusionGroups)
        if (g.box == box)
            return &g;
    return nullptr;
}

bool ExclusionFlags::get(int row) const
{
    return row >= 0 && row < RowCount && flags_[static_cast<std::size_t>(row)];
}

void ExclusionFlags::set(int row, bool excluded)
{
    if (row >= 0 && row < RowCount)
        flags_[static_cast<std::size_t>(row)] = excluded;
}

bool ExclusionFlags::toggle(int row)
{
    if (row < 0 || row >= RowCount)
        return false;
    bool &f = flags_[static_cast<std::size_t>(row)];
    f = !f;
    return f;
}

void ExclusionFlags::clear() { flags_.fill(false); }

std::span<const std::int8_t> ExclusionFlags::applyBox(int box, bool checked)
{
    const ExclusionGroup *g = groupOfBox(box);
    if (!g)
        return {};
    // Every row in the table lies in 0..60, so no bound check is made here.
    for (std::int8_t r : g->rowList())
        flags_[static_cast<std::size_t>(r)] = checked;
    return g->rowList();
}

bool ExclusionFlags::any() const
{
    for (bool f : flags_)
        if (f)
            return true;
    return false;
}

RowValues readRows()
{
    RowValues v{};
    // Reads every row at this moment, so it has to be called while the wanted preset's values are
    // on the panel.
    for (int r = 0; r < RowCount; ++r)
        v[static_cast<std::size_t>(r)] = KD_Module::get_MParV(rowId(r));
    return v;
}

void ParentTable::Get_Parent(int p)
{
    if (p == 0 || p == 1)
        column[static_cast<std::size_t>(p)] = readRows();
}

std::int64_t ParentTable::at(int p, int row) const
{
    if ((p != 0 && p != 1) || row < 0 || row >= RowCount)
        return 0;
    // Values come back in their stored form, for example an inverted knob value.
    return column[static_cast<std::size_t>(p)][static_cast<std::size_t>(row)];
}
} // namespace KdGenetics
