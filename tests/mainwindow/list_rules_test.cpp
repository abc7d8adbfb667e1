// The grids' click routing and cell colours, and the surface's hit test beside the
// category counts, as tables.

#include "mainwindow/ListRules.h"

#include <gtest/gtest.h>

namespace {
using ListRules::Click;

TEST(ListRules, ClickRouting)
{
    struct Case {
        ListRules::ClickInput in;
        Click want;
    };
    const Case cases[] = {
        {{false, 4, 100, 1, false, false}, Click::RowChanged},
        {{false, 4, 100, 2, false, false}, Click::ChangeCategory},
        {{false, 4, 100, 3, false, false}, Click::SendEdit},
        {{false, 4, 100, 0, false, false}, Click::SelectOnly},
        {{false, 0, 100, 1, false, false}, Click::RowChanged},
        {{false, 99, 100, 1, false, false}, Click::RowChanged},
        // Busy, outside the rows or contextual: the base class alone.
        {{true, 4, 100, 1, false, false}, Click::PassToBase},
        {{false, -1, 100, 1, false, false}, Click::PassToBase},
        {{false, 100, 100, 1, false, false}, Click::PassToBase},
        {{false, 0, 0, 1, false, false}, Click::PassToBase},
        {{false, 4, 100, 1, false, true}, Click::PassToBase},
        // An empty name swallows the click on every column; busy still wins.
        {{false, 4, 100, 0, true, false}, Click::Swallow},
        {{false, 4, 100, 3, true, false}, Click::Swallow},
        {{true, 4, 100, 3, true, false}, Click::PassToBase},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ListRules::click(c.in), c.want)
            << "busy " << c.in.busy << " row " << c.in.row << " col " << c.in.column << " empty " << c.in.nameEmpty
            << " ctx " << c.in.contextual;
}

TEST(ListRules, PopmenuNeedsACurrentRowInsideTheList)
{
    EXPECT_TRUE(ListRules::raisesPopmenu(0, 5, true));
    EXPECT_TRUE(ListRules::raisesPopmenu(4, 5, true));
    EXPECT_FALSE(ListRules::raisesPopmenu(-1, 5, true));
    EXPECT_FALSE(ListRules::raisesPopmenu(5, 5, true));
    EXPECT_FALSE(ListRules::raisesPopmenu(2, 5, false));
}

TEST(ListRules, CellColours)
{
    struct Case {
        ListRules::CellState s;
        std::uint32_t fill, text;
        bool icon;
    };
    const Case cases[] = {
        // Plain rows alternate, even rows (row 0 too) lighter; text colour by column.
        {{0, 0, 10, false, false}, 0x353535, 0xEEC139, false},
        {{1, 1, 10, false, false}, 0x242424, 0xFFFFFF, false},
        {{2, 2, 10, false, false}, 0x353535, 0x6098D7, false},
        {{3, 3, 10, false, false}, 0x242424, 0, true},
        // Current and every other selected row: blue, black text, in columns 0 and 1 only.
        {{2, 0, 10, true, true}, 0x0093D9, 0x000000, false},
        {{5, 1, 10, false, true}, 0x0093D9, 0x000000, false},
        {{5, 2, 10, false, true}, 0x242424, 0x6098D7, false},
        {{5, 3, 10, false, true}, 0x242424, 0, true},
        // Filler rows below the last row: alternating, no icon.
        {{10, 3, 10, false, false}, 0x353535, 0, false},
        {{11, 1, 10, false, false}, 0x242424, 0xFFFFFF, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.s.row << " col " << c.s.column);
        EXPECT_EQ(ListRules::cellFill(c.s), c.fill);
        EXPECT_EQ(ListRules::textColour(c.s), c.text);
        EXPECT_EQ(ListRules::drawsSendIcon(c.s), c.icon);
    }
}

TEST(SurfaceHit, StrictOnEveryEdge)
{
    int tops[24];
    for (int i = 0; i < 24; ++i)
        tops[i] = 29 + 22 * i;
    const int left = 627, width = 30;
    struct Case {
        int x, y, want;
    };
    const Case cases[] = {
        {628, tops[3] + 1, 3},            // one pixel inside the top-left corner
        {627, tops[3] + 1, -1},           // on the button's left edge
        {657, tops[3] + 1, -1},           // on its right edge
        {656, tops[3] + 15, 3},
        {628, tops[3], -1},               // on the row's top edge
        {628, tops[3] + 16, -1},          // in the gap below a row's 16 pixels
        {640, tops[0] + 8, 0},
        {640, tops[23] + 8, 23},
        {640, tops[23] + 22 + 8, -1},     // rows 24 to 31 are never hit
    };
    for (const Case &c : cases)
        EXPECT_EQ(SurfaceHit::targetCategory(c.x, c.y, left, width, tops), c.want) << c.x << "," << c.y;
    // Overlapping rows: the first wins.
    int close[24];
    for (int i = 0; i < 24; ++i)
        close[i] = 100 + 10 * i;
    EXPECT_EQ(SurfaceHit::targetCategory(640, 115, left, width, close), 0);
}
} // namespace
