// The pot map's pure rules: the controller list, the source-mode byte and the field hit test.

#include "globals/PotMapModel.h"

#include <gtest/gtest.h>

namespace PM = PotMapModel;

// Row 0 is OFF, and row n is controller n - 1, whose text starts with that number. 86 of the 128
// controllers have no name after it, and any index outside 0..128 gives an empty text.
TEST(PotMapModel, ControllerList)
{
    const QStringList &rows = PM::controllerList();
    ASSERT_EQ(rows.size(), 129);
    EXPECT_EQ(rows[0], "OFF");
    EXPECT_EQ(rows[1], "0");
    EXPECT_EQ(rows[2], "1 MOD WHEEL");
    EXPECT_EQ(rows[3], "2");
    EXPECT_EQ(rows[13], "12");
    EXPECT_EQ(rows[68], "67 PEDAL SOF");
    EXPECT_EQ(rows[75], "74 BRIGHTNESS");
    EXPECT_EQ(rows[128], "127 POLY ON");
    int bare = 0;
    for (int n = 1; n < rows.size(); ++n) {
        EXPECT_TRUE(rows[n].startsWith(QString::number(n - 1))) << n;
        bare += rows[n] == QString::number(n - 1);
    }
    EXPECT_EQ(bare, 86);
    EXPECT_EQ(PM::controllerText(128), "127 POLY ON");
    EXPECT_EQ(PM::controllerText(129), "");
    EXPECT_EQ(PM::controllerText(-1), "");
}

TEST(PotMapModel, ModeByteSplitAndJoin)
{
    // Each pot takes two bits, pot n at bit 2n. 146 is binary 10 01 00 10, read from pot 3 down to
    // pot 0, so the pots are {2, 0, 1, 2}. Going the other way, {0, 1, 2, 0} gives 1 * 4 + 2 * 16
    // = 36.
    EXPECT_EQ(PM::splitModes(146), (std::array<int, 4>{2, 0, 1, 2}));
    EXPECT_EQ(PM::splitModes(0), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(PM::splitModes(255), (std::array<int, 4>{3, 3, 3, 3}));
    EXPECT_EQ(PM::joinModes({0, 1, 2, 0}), 36);
    EXPECT_EQ(PM::joinModes({2, 2, 2, 2}), 170);
    EXPECT_EQ(PM::joinModes(PM::splitModes(146)), 146);
    // Replacing one pot keeps a raw 3 in the others.
    EXPECT_EQ(PM::withMode(255, 1, 0), 0xF3);
    // Only the chosen pot's two bits are replaced: 146 - 2 + 1 = 145, and withMode(0, 3, 2) gives
    // 2 * 64 = 128.
    EXPECT_EQ(PM::withMode(146, 0, 1), 145);
    EXPECT_EQ(PM::withMode(0, 3, 2), 128);
}

// Both edges are excluded: a field at Left 8, Width 160 hits only for 8 < x < 168, and with Top
// 36, Height 15 only for 36 < y < 51. Field 3 starts at y 156, so y 171 misses it.
TEST(PotMapModel, FindIndexHasStrictBounds)
{
    std::array<LabelObject, 4> fields;
    for (int n = 0; n < 4; ++n) {
        fields[n].Left = 8;
        fields[n].Top = 36 + 40 * n;
        fields[n].Width = 160;
        fields[n].Height = 15;
    }
    struct Case {
        int x, y, index;
    } const cases[] = {
        {9, 37, 0},   {167, 50, 0}, {8, 40, -1},  {168, 40, -1}, {20, 36, -1}, {20, 51, -1},
        {20, 60, -1}, {20, 77, 1},  {20, 130, 2}, {20, 170, 3},  {20, 171, -1}, {20, 200, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PM::FindIndex(fields, c.x, c.y), c.index) << c.x << "," << c.y;
}
