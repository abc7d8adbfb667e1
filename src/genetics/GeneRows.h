#pragma once
// The 61 mapped parameter rows that genetics, the morpher and the single-parameter
// adjustment work on, the twelve exclusion groups over them, the exclusion flags a window
// keeps per row, and the parent value table read from the current panel values.

#include <QString>

#include <array>
#include <cstdint>
#include <span>

namespace KdGenetics {
inline constexpr int RowCount = 61;          // mapped rows 0..60; 48..60 the name characters
inline constexpr int NameRowFirst = 48;

// The parameter id of a mapped row; 0 for a row outside 0..60.
std::int64_t rowId(int row);
// "Octave Transpose", "Mod Source ", "Name Character 1" …: the row's name as the grid and
// the adjustment pop-up show it; empty outside 0..60.
QString rowName(int row);

// One exclusion group box: its control index, the caption the window paints beside it and
// the rows it flags or clears.
struct ExclusionGroup {
    int box;
    const char *caption;
    std::array<std::int8_t, 13> rows;
    int count;
    std::span<const std::int8_t> rowList() const { return {rows.data(), static_cast<std::size_t>(count)}; }
};

// The twelve boxes in their order on screen, top to bottom.
extern const std::array<ExclusionGroup, 12> ExclusionGroups;
// The box indexes in screen order (0..10 and 16).
std::array<int, 12> boxIndexes();
// The group of a box index; nullptr for an index without a box.
const ExclusionGroup *groupOfBox(int box);

// One flag per mapped row; true leaves the row out of breeding and morphing.
class ExclusionFlags {
public:
    bool get(int row) const;             // false outside 0..60
    void set(int row, bool excluded);    // a row outside 0..60 changes nothing
    bool toggle(int row);                // the new flag; false and no change outside 0..60
    void clear();
    // Sets every row of the box's group to checked; returns the rows written (none for an
    // index without a box). Rows shared with other groups follow the box last changed.
    std::span<const std::int8_t> applyBox(int box, bool checked);
    bool any() const;

private:
    std::array<bool, RowCount> flags_{};
};

// The values of the 61 mapped rows of one preset, as KD_Module::get_MParV returns them
// (knobs in their stored, inverted form, bit fields as small numbers, name characters as
// alphabet indexes).
using RowValues = std::array<std::int64_t, RowCount>;

// Reads the mapped rows from the current panel values (A_____A::MParV).
RowValues readRows();

// The parent value table: two columns of row values.
struct ParentTable {
    std::array<RowValues, 2> column{};
    // Fills column p (0 or 1) from the current panel values; any other p changes nothing.
    void Get_Parent(int p);
    std::int64_t at(int p, int row) const;   // 0 outside the table
};
} // namespace KdGenetics
