#include "panel/EnvelopeGeometry.h"

#include <gtest/gtest.h>

using KdPanel::EnvelopeGeometry;

namespace {
struct Pt { std::int64_t x, y; };
void expectPoints(const EnvelopeGeometry &e, std::initializer_list<Pt> pts)
{
    std::size_t i = 0;
    for (const Pt &p : pts) {
        EXPECT_EQ(e.XX[i], p.x) << "point " << i;
        EXPECT_EQ(e.YY[i], p.y) << "point " << i;
        ++i;
    }
}
}

TEST(EnvelopeGeometry, PlacedAndShapedAtFullSize)
{
    EnvelopeGeometry e;
    e.place(539, 39, 58, 200, 1.0f);
    EXPECT_EQ(e.left, 539);
    EXPECT_EQ(e.top, 39);
    EXPECT_EQ(e.Width, 200);
    EXPECT_EQ(e.Height, 58);
    EXPECT_FLOAT_EQ(e.Scale, 52.0f / 65355.0f);

    e.setPoints(0, 0, 0, 0);
    expectPoints(e, {{0, 55}, {52, 3}, {104, 3}, {140, 3}, {192, 55}});
    for (std::size_t i = 5; i <= 10; ++i)
        EXPECT_EQ(e.XX[i], 192);

    e.setPoints(65535, 65535, 65535, 65535);
    expectPoints(e, {{0, 55}, {0, 3}, {0, 55}, {36, 55}, {36, 55}});

    e.setPoints(32768, 32768, 32768, 32768);
    expectPoints(e, {{0, 55}, {26, 3}, {52, 29}, {88, 29}, {114, 55}});
}

TEST(EnvelopeGeometry, CompactPanel)
{
    const float s = 600.0f / 1016.0f;
    EnvelopeGeometry v, f;
    v.place(539, 39, 58, 200, s);
    f.place(785, 39, 58, 200, s);
    EXPECT_EQ(v.left, 318);
    EXPECT_EQ(v.top, 23);
    EXPECT_EQ(v.Width, 118);
    EXPECT_EQ(v.Height, 34);
    EXPECT_EQ(f.left, 463);
    v.setPoints(0, 0, 0, 0);
    expectPoints(v, {{0, 31}, {28, 3}, {56, 3}, {75, 3}, {103, 31}});
}

TEST(EnvelopeGeometry, HitTestPrefersTheHighestIndex)
{
    EnvelopeGeometry e;
    e.place(539, 39, 58, 200, 1.0f);
    e.setPoints(0, 0, 0, 0);
    EXPECT_EQ(e.FindPoint(57, 3), 1);
    EXPECT_EQ(e.FindPoint(58, 3), -1);     // six pixels away is no hit
    EXPECT_EQ(e.FindPoint(192, 55), 10);   // the release end is also 5..10
    EXPECT_EQ(e.FindPoint(0, 55), -1);     // point 0 is never reported

    // Attack and decay at 0 with sustain full: peak and decay end coincide.
    e.setPoints(65535, 65535, 0, 0);
    EXPECT_EQ(e.XX[1], 0);
    EXPECT_EQ(e.XX[2], 0);
    EXPECT_EQ(e.YY[2], 3);
    EXPECT_EQ(e.FindPoint(0, 3), 2);
}

TEST(EnvelopeGeometry, WideAndDegenerateGraphs)
{
    EnvelopeGeometry e;
    e.place(539, 39, 58, 200, 2.0f);
    e.setPoints(0, 0, 0, 0);
    EXPECT_EQ(e.Width, 400);
    EXPECT_EQ(e.XX[4], 406);   // past the right edge, cut off when drawn

    EnvelopeGeometry tiny;
    tiny.place(539, 39, 58, 200, 0.05f);   // 2 pixels high
    EXPECT_EQ(tiny.Scale, 0.0f);
    tiny.setPoints(0, 0, 0, 0);
    EXPECT_EQ(tiny.XX[4], 0);
    tiny.SetValueX(13, 5);   // outside the arrays: ignored
    tiny.SetValueY(-1, 5);
}

// The scale is a single-precision number: on tall graphs its rounding lifts the peak
// one pixel above the margin, and the handles must sit where the peak is drawn.
TEST(EnvelopeGeometry, TallGraphsUseTheSinglePrecisionScale)
{
    struct Case { int width; std::int64_t height; std::int64_t peakY; };
    for (const Case &c : {Case{2348, 134, 3}, Case{2365, 135, 2}, Case{2032, 116, 3}}) {
        EnvelopeGeometry e;
        e.place(539, 39, 58, 200, float(c.width) / 1016.0f);
        ASSERT_EQ(e.Height, c.height) << c.width;
        e.setPoints(0, 0, 0, 0);
        EXPECT_EQ(e.YY[1], c.peakY) << c.width;
        EXPECT_EQ(e.YY[4], c.height - 3) << c.width;
    }
}
