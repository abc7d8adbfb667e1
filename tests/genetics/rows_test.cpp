/*
 * Checks the gene row tables and the helpers built on them. It covers the exclusion groups' boxes,
 * captions and row lists, the row names, and how ExclusionFlags is written box by box. With the
 * shared fixture, it also checks that ParentTable reads the current panel values and that
 * WorkAreaGuard puts the work area back after a throw. A local helper flattens a group's rows into
 * a vector so they can be compared with the expected lists.
 */
#include "GeneticsFixture.h"

#include "genetics/GeneRows.h"
#include "genetics/WorkArea.h"
#include "params/ParamState.h"

#include <set>
#include <stdexcept>

using namespace KdGenetics;

namespace {
// Returns an empty vector when groupOfBox finds no group, so a missing group fails any comparison
// with a non-empty expected list.
std::vector<int> rowsOfBox(int box)
{
    std::vector<int> out;
    if (const ExclusionGroup *g = groupOfBox(box))
        for (auto r : g->rowList())
            out.push_back(r);
    return out;
}
} // namespace

TEST(GeneRows, GroupsCoverExactlyTheirRowsInScreenOrder)
{
    struct Case {
        int box;
        const char *caption;
        std::vector<int> rows;
    };
    // Entries follow the index order of ExclusionGroups, not box order: box 8 sits between boxes 4
    // and 5. Captions are compared exactly as spelled.
    const std::vector<Case> table{
        {16, "Name", {48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60}},
        {0, "LFO", {2}},
        {1, "Modulation", {2, 3, 4, 33, 34, 39}},
        {2, "Oscillator 1", {5, 6, 7}},
        {3, "Oscilatior 2", {9, 10, 11, 12}},
        {4, "Filter", {15, 16}},
        {8, "KB/EG Overl", {13, 14}},
        {5, "Filter Env.", {18, 19, 20, 21}},
        {6, "Volume Env.", {22, 23, 24, 25}},
        {7, "Octavetransp.", {0, 9}},
        {9, "Advanced Pst.", {29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39}},
        {10, "Arp Settings.", {40, 41, 42, 43, 44, 45, 46, 47}},
    };
    ASSERT_EQ(ExclusionGroups.size(), table.size());
    // A set, so rows that belong to two groups (2, 9, 33, 34, 39) are counted once.
    std::set<int> grouped;
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(table[i].caption);
        EXPECT_EQ(ExclusionGroups[i].box, table[i].box);
        EXPECT_STREQ(ExclusionGroups[i].caption, table[i].caption);
        EXPECT_EQ(rowsOfBox(table[i].box), table[i].rows);
        grouped.insert(table[i].rows.begin(), table[i].rows.end());
    }
    for (int r : {1, 8, 17, 26, 27, 28})
        EXPECT_FALSE(grouped.count(r)) << r;
    // Rows run 0..60 (rowName(61) is empty), so 61 rows minus the six ungrouped ones leaves 55
    // distinct grouped rows.
    EXPECT_EQ(grouped.size(), 61u - 6u);
    // Box ids that appear nowhere in the table must give no group.
    for (int bad : {-1, 11, 15, 17})
        EXPECT_EQ(groupOfBox(bad), nullptr) << bad;
}

TEST(GeneRows, RowNamesAreTheParameterNamesAsShown)
{
    EXPECT_EQ(rowName(0), QStringLiteral("Octave Transpose"));
    // Trailing and doubled spaces are part of the expected names.
    EXPECT_EQ(rowName(2), QStringLiteral("Mod Source "));
    EXPECT_EQ(rowName(33), QStringLiteral("LFO Noise  On/Off"));
    EXPECT_EQ(rowName(47), QStringLiteral("Arp Rate"));
    EXPECT_EQ(rowName(48), QStringLiteral("Name Character 1"));
    EXPECT_EQ(rowName(60), QStringLiteral("Name Character 13"));
    EXPECT_EQ(rowName(61), QString());
    EXPECT_EQ(rowName(-1), QString());
}

TEST(GeneRows, ABoxWritesOnlyItsRowsAndTheLastChangeWinsOnSharedRows)
{
    ExclusionFlags f;
    f.applyBox(1, true);
    for (int r : {2, 3, 4, 33, 34, 39})
        EXPECT_TRUE(f.get(r)) << r;
    f.applyBox(0, false);           // "LFO" clears the shared row 2 only
    EXPECT_FALSE(f.get(2));
    EXPECT_TRUE(f.get(3));
    f.applyBox(9, false);           // "Advanced Pst." clears 33, 34, 39 from "Modulation"
    EXPECT_FALSE(f.get(33));
    EXPECT_TRUE(f.get(4));
    // A box with no group changes no flag and reports nothing changed.
    EXPECT_TRUE(f.applyBox(12, true).empty());
    EXPECT_FALSE(f.toggle(61));
    EXPECT_FALSE(f.get(61));
    // Row 1 belongs to no group but still toggles, and toggle returns the new state; an index past
    // row 60 returns false and stays unset.
    EXPECT_TRUE(f.toggle(1));
    f.clear();
    EXPECT_FALSE(f.any());
}

class ParentAndGuard : public GeneticsFixture {};

TEST_F(ParentAndGuard, GetParentReadsTheCurrentPanelValues)
{
    const Vost_Prog a = sample(1), b = sample(2);
    ParentTable t;
    // Get_Parent copies whatever UnPackVost last put on the panel, so each program must be
    // unpacked just before its column is read.
    KD_Module::UnPackVost(b.Data);
    t.Get_Parent(1);
    KD_Module::UnPackVost(a.Data);
    t.Get_Parent(0);
    EXPECT_EQ(t.column[0], rowsOf(a).first);
    EXPECT_EQ(t.column[1], rowsOf(b).first);
    // Only columns 0 and 1 exist, and at() gives 0 for a row past the end.
    t.Get_Parent(2);  // no such column: nothing changes
    EXPECT_EQ(t.column[1], rowsOf(b).first);
    EXPECT_EQ(t.at(1, 61), 0);
}

TEST_F(ParentAndGuard, AThrowLeavesWorkAreaNameAndUpdEditAsTheyWere)
{
    const Vost_Prog current = sample(5), other = sample(9);
    KD_Module::UnPackVost(current.Data);
    // The snapshot is taken after these writes, so the guard is expected to restore them, not the
    // values from before the unpack.
    A_____A::MParV[300] = 17;
    KD_Module::UpdEdit = false;
    const auto before = workArea();
    // The preset name is copied separately because the test compares it on its own, slot by slot.
    std::array<std::int64_t, 13> names{};
    for (int j = 0; j < 13; ++j)
        names[static_cast<std::size_t>(j)] = A_____A::PresetName[j];

    EXPECT_THROW(
        {
            WorkAreaGuard guard;
            KD_Module::UpdEdit = true;
            KD_Module::UnPackVost(other.Data);
            A_____A::MParV[300] = 99;
            throw std::runtime_error("mid-run");
        },
        std::runtime_error);

    // Every change made inside the guard's scope must be undone by the time the exception leaves
    // it.
    EXPECT_EQ(workArea(), before);
    EXPECT_FALSE(KD_Module::UpdEdit);
    for (int j = 0; j < 13; ++j)
        EXPECT_EQ(A_____A::PresetName[j], names[static_cast<std::size_t>(j)]) << j;
}
