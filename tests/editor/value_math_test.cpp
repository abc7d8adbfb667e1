// The value control's arithmetic: scale, drag rule, thumb place, degenerate settings.

#include "editor/ValueMath.h"

#include <gtest/gtest.h>

using namespace ValueMath;

TEST(ValueMath, WheelScale)
{
    // 0..127 over a 90-pixel track with a 14-pixel thumb.
    EXPECT_FLOAT_EQ(range(0, 127, 90, 14), float(127.0 / 76.0));
    // The track no taller than the thumb: no scale, and nothing divides by it.
    EXPECT_EQ(range(0, 127, 14, 14), 0.0f);
    EXPECT_EQ(range(0, 127, 10, 14), 0.0f);
    EXPECT_EQ(thumbTop(127, 64, 0.0f), 0);
}

TEST(ValueMath, DragRule)
{
    const float r = range(0, 127, 90, 14);
    struct Case { std::int64_t y, expected; };
    const Case cases[] = {
        {-50, 127}, {0, 127}, {10, 127},     // top of travel
        {11, 126},                            // floor(1 * 1.67) = 1
        {48, 127 - 63},                       // floor(38 * 1.671) = 63
        {86, 1},                              // single-precision scale: 126.99… floors to 126
        {87, 0}, {500, 0},                    // far below: Min
    };
    for (const Case &c : cases)
        EXPECT_EQ(dragValue(c.y, 0, 127, r), c.expected) << "y " << c.y;
    // A zero scale gives Max everywhere; a range that does not start at 0 keeps its bounds.
    EXPECT_EQ(dragValue(80, 0, 127, 0.0f), 127);
    EXPECT_EQ(dragValue(1000, 20, 40, range(20, 40, 90, 14)), 20);
}

TEST(ValueMath, ThumbEnds)
{
    const float r = range(0, 127, 90, 14);
    EXPECT_EQ(thumbTop(127, 127, r), 0);
    EXPECT_EQ(thumbTop(127, 0, r), 76);
    EXPECT_EQ(thumbTop(127, 64, r), std::int64_t(63 / r));
}

TEST(ValueMath, Kinds)
{
    for (std::int64_t k : {1, 2, 3, 4, 10, 11, 12, 13, 20, 21, 22, 23})
        EXPECT_TRUE(steps(k)) << k;
    for (std::int64_t k : {0, 5, 9, 14, 19, 24, 30, 31})
        EXPECT_FALSE(steps(k)) << k;
    EXPECT_TRUE(slider(30) && slider(31) && !slider(0) && !slider(1));
}
