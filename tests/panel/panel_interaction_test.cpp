// The interaction arithmetic without a panel: hit order, the knob's angle rule, the
// octave table, the wheel's knob step and the value menus.

#include "panel/PanelInteraction.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace KdPanel;

TEST(PanelHitOrder, ControlsThenOctaveThenDisplayThenArpAndGlideRow)
{
    const auto &o = hitOrder();
    // pos gives an id's index, or o.size() when find reaches the end, which is how absent ids are
    // detected.
    auto pos = [&](std::int64_t id) { return std::find(o.begin(), o.end(), id) - o.begin(); };
    // 53 entries, made of 52 records and the display, with 16 first and 553 last.
    EXPECT_EQ(o.size(), 53u);   // 52 records and the display
    EXPECT_EQ(o.front(), 16);
    EXPECT_LT(pos(91), pos(200));
    EXPECT_LT(pos(214), pos(900));
    // 901 comes right before the display and the display right before 602, so an octave button
    // beats the display and the display beats the arpeggiator row where they overlap.
    EXPECT_EQ(pos(901) + 1, pos(DisplayHit));
    EXPECT_EQ(pos(DisplayHit) + 1, pos(602));
    EXPECT_EQ(o.back(), 553);
    // Ids 15, 20, 202 and 205 are never hit-tested at all.
    for (std::int64_t never : {15, 20, 202, 205})
        EXPECT_EQ(pos(never), std::ptrdiff_t(o.size())) << never;

    // Borders are outside: the first column and row, and the ones just past the end.
    const Rect r{10, 20, 5, 4};
    EXPECT_FALSE(inside(r, 10, 21));
    EXPECT_FALSE(inside(r, 11, 20));
    EXPECT_TRUE(inside(r, 11, 21));
    EXPECT_TRUE(inside(r, 14, 23));
    EXPECT_FALSE(inside(r, 15, 22));
    EXPECT_FALSE(inside(r, 12, 24));
}

TEST(KnobAngle, ValueFollowsTheAngleClockwiseFromStraightDown)
{
    // The knob centre is (r, r); the value is the clockwise angle from straight down, less 32
    // degrees, over a 300-degree sweep times max.
    const std::int64_t r = 30;
    const struct {
        std::int64_t x, y, max, value;
        const char *where;
    } cases[] = {
        {r, r + 10, 65535, 0, "straight down: dead zone, low half"},
        {r - 1, r + 30, 65535, 0, "just left of down"},
        {r + 1, r + 30, 65535, 65535, "just right of down: dead zone, high half"},
        {r - 10, r, 65535, 12670, "left, level: 90 - 32 degrees"},
        {r, r - 10, 65535, 32330, "straight up: 180 - 32 degrees"},
        {r + 10, r, 65535, 51991, "right, level: 270 - 32 degrees"},
        {r + 10, r - 10, 65535, 42160, "right and above, 45 degrees"},
        {r + 5, r - 10, 65535, 38133, "quotient -0.5, not integer 0"},
        {r + 500, r - 1, 65535, 51966, "far outside the panel"},
        {r + 1, r + 30, 2990, 2989, "full sweep of the arpeggiator rate"},
        {r, r - 10, 2990, 1475, "arpeggiator rate at the top"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(knobValueAt(c.x, c.y, r, c.max), std::optional<std::int64_t>(c.value)) << c.where;
    // The exact centre has no angle, so the result is nullopt and the caller keeps the old value.
    EXPECT_EQ(knobValueAt(r, r, r, 65535), std::nullopt);
}

TEST(OctaveButtons, DownWalksTwoOneZeroUpWalksTwoThreeFourEachBackToTwo)
{
    // Indexed by the current value: down maps 0, 1, 2, 3, 4 to 2, 0, 1, 2, 2, and up maps them to
    // 2, 2, 3, 4, 2.
    const std::int64_t down[5] = {2, 0, 1, 2, 2}, up[5] = {2, 2, 3, 4, 2};
    for (int v = 0; v <= 4; ++v) {
        EXPECT_EQ(octaveStep(float(v), false), down[v]) << v;
        EXPECT_EQ(octaveStep(float(v), true), up[v]) << v;
    }
    // Values outside 0 to 4, and NaN, give nullopt in both directions.
    for (float bad : {-1.0f, 5.0f, 300.0f, std::nanf("")}) {
        EXPECT_EQ(octaveStep(bad, false), std::nullopt) << bad;
        EXPECT_EQ(octaveStep(bad, true), std::nullopt) << bad;
    }
}

TEST(WheelArithmetic, KnobStepsBy256OrToTheEnd)
{
    const struct {
        std::int64_t value;
        int d;
        std::int64_t next;
    } cases[] = {{100, -1, 0}, {65400, 1, 65535}, {300, -1, 44}, {1000, 1, 1256}, {0, -1, 0},
                 {65535, 1, 65535}, {256, -1, 0}, {65279, 1, 65535}, {5000, 0, 5000}};
    for (const auto &c : cases)
        EXPECT_EQ(c.value + knobWheelStep(c.value, 65535, c.d), c.next) << c.value << " " << c.d;
    // wheelDirection keeps only the sign of the delta.
    EXPECT_EQ(wheelDirection(120), 1);
    EXPECT_EQ(wheelDirection(-3), -1);
    EXPECT_EQ(wheelDirection(0), 0);
    // 211 and 212 are bounded at 6, the last value of their menus, whatever bound is passed in.
    EXPECT_EQ(wheelUpperBound(211, 65535), 6);
    EXPECT_EQ(wheelUpperBound(212, 65535), 6);
    EXPECT_EQ(wheelUpperBound(553, 32), 32);
}

TEST(ValueMenus, EntriesInOrderWithTheirValues)
{
    auto texts = [](std::int64_t id) {
        QStringList t;
        for (const MenuEntry &e : menuEntries(id))
            t << QStringLiteral("%1=%2").arg(e.text).arg(e.value);
        return t.join(' ');
    };
    EXPECT_EQ(texts(206), "-8=0 -7=1 -6=2 -5=3 -4=4 -3=5 -2=6 -1=7 0=8 +1=9 +2=10 +3=11 +4=12 +5=13 +6=14 +7=15 +8=16");
    EXPECT_EQ(texts(211), "0=0 +2=1 +3=2 +4=3 +5=4 +7=5 +12=6");
    EXPECT_EQ(texts(212), "0=0 -2=1 -3=2 -4=3 -5=4 -7=5 -12=6");
    EXPECT_EQ(texts(214), "GLOB=0 LOW=1 HIGH=2 LAST=3");
    EXPECT_EQ(texts(551), "OFF=0 ON=1 AUTO=2");
    EXPECT_EQ(texts(552), "0=0 1=1 2=2 3=3 4=4 5=5 6=6 7=7 8=8 9=9 10=10 11=11 12=12 13=13 14=14 15=15");
    EXPECT_TRUE(texts(553).startsWith("0=0 1=1 "));
    EXPECT_TRUE(texts(553).endsWith(" 30=30 31=31 GLOBAL=32"));
    EXPECT_EQ(menuEntries(553).size(), 33u);
    EXPECT_EQ(texts(604), "INTERNAL=0 MIDI=1 GLOBAL=2");
    EXPECT_EQ(texts(605), "1/32 T=0 1/32=1 1/16 T=2 1/16=3 1/8 T=4 1/16 DOT=5 1/8=6 1/4 T=7 1/8 DOT=8 1/4=9 "
                          "1/2 T=10 1/4 DOT=11 1/2=12 WH T=13 1/2 DOT=14 WH=15 WH + 1/4=16 WH + 1/2=17 "
                          "WH + 1/2 DT=18 2 WH=19 3 WH=20 4 WH=21 GLOBAL=22");
    // 606 lists its entries in order -3 to +3 while their values run 3 to 6 and then 0 to 2, so
    // position and value differ.
    EXPECT_EQ(texts(606), "-3=3 -2=4 -1=5 0=6 1=0 2=1 3=2");
    EXPECT_EQ(texts(607), "UP=0 DOWN=1 ORDER=2");
    EXPECT_EQ(texts(608), "LOOP=0 BACK/FORTH=1 ONCE=2");
    // Controls without a menu, and ids that are not controls, give an empty list.
    for (std::int64_t none : {210, 550, 25, 0, -1, 999})
        EXPECT_TRUE(menuEntries(none).empty()) << none;
}
