/*
 * Checks the static panel table and its pure geometry and picture helpers. It covers which control
 * ids exist and with what kind and range, where a control's rectangle lands at a given scale, and
 * how the compact layout moves rows. It also covers which knob frame a value shows, where selector
 * LEDs sit, which picture a light button shows, and where captions and value-field text go. Scales
 * are panel width divided by 1016, and the expected pixels follow truncation toward zero, so a
 * change to a rounding rule moves these numbers.
 */
#include "panel/PanelTable.h"

#include <gtest/gtest.h>

using namespace KdPanel;

namespace {
// Scale of the 600-pixel compact panel against the 1016-pixel design width, about 0.5906; compact
// rectangles, the LCD corner, LED offsets and field text all use it.
constexpr float kCompact = 600.0f / 1016.0f;

// Looks up a control and returns its scaled rectangle. A missing id records a non-fatal failure
// and yields an empty Rect, so the rest of a table-driven test still runs.
Rect rectOf(int id, bool compact, float s)
{
    const ControlDef *c = findControl(id);
    EXPECT_NE(c, nullptr) << id;
    return c ? controlRect(*c, compact, s) : Rect{};
}
}

TEST(PanelTable, HoldsTheFiftyTwoControlsAndNothingElse)
{
    // The table must hold exactly 52 entries, so adding or removing a control changes this count.
    EXPECT_EQ(controlTable().size(), 52u);
    // Ids that must not resolve, among them 0 and ids such as 20 and 202 that have parameter names
    // elsewhere but no control here.
    for (int id : {20, 26, 62, 202, 500, 0, 999})
        EXPECT_EQ(findControl(id), nullptr) << id;
    // In these rows cntType is the id itself except for value fields (99) and knob 75 (5). max is
    // the largest value the control takes: 65535 for knobs and the field 210, and 2990 for the arp
    // rate knob.
    struct Row { int id, cntType, max; Kind kind; };
    for (const Row &r : {Row{900, 900, 2, Kind::OctaveDown}, Row{200, 200, 3, Kind::Toggle},
                         Row{206, 99, 16, Kind::ValueField}, Row{210, 99, 65535, Kind::ValueField},
                         Row{16, 16, 5, Kind::Selector}, Row{213, 213, 4, Kind::Selector},
                         Row{204, 204, 2, Kind::ThreeState}, Row{75, 5, 65535, Kind::Knob},
                         Row{609, 609, 2990, Kind::ArpRateKnob}, Row{605, 605, 22, Kind::ArpField},
                         Row{550, 550, 1, Kind::Toggle}, Row{553, 99, 32, Kind::ValueField}}) {
        const ControlDef *c = findControl(r.id);
        ASSERT_NE(c, nullptr) << r.id;
        EXPECT_EQ(c->cntType, r.cntType) << r.id;
        EXPECT_EQ(c->max, r.max) << r.id;
        EXPECT_EQ(c->kind, r.kind) << r.id;
    }
}

TEST(PanelTable, RectanglesAtSeveralWidths)
{
    // Each case gives control, layout, panel width and expected rectangle, with scale = width /
    // 1016. Widths truncate while the value-field heights stay 16: field 206 is 50x16 at 1016,
    // 100x16 at 2032 and 29x16 at 600 (50 × 0.5906 = 29.5). Rectangles are not clamped, so field
    // 210 at width 600 comes out at x −472.
    struct Case { int id; bool compact; int width; Rect expected; };
    const Case cases[] = {
        {49, false, 1016, {949, 160, 60, 60}},
        {206, false, 1016, {920, 455, 50, 16}},
        {551, false, 1016, {780, 455, 50, 20}},
        {606, false, 1016, {416, 581, 60, 20}},
        {25, false, 600, {8, 94, 35, 35}},
        {16, false, 600, {54, 98, 21, 21}},
        {609, true, 600, {354, 237, 35, 35}},
        {602, true, 600, {101, 243, 35, 35}},
        {604, true, 600, {189, 240, 47, 11}},
        {606, true, 600, {245, 266, 35, 11}},
        {206, true, 600, {543, 345, 29, 16}},
        {206, false, 2032, {1840, 910, 100, 16}},
        {210, false, 600, {-472, 245, 29, 16}},
        {43, false, 800, {586, 125, 47, 47}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(rectOf(c.id, c.compact, float(c.width) / 1016.0f), c.expected) << c.id << " at " << c.width;

    // The LCD corner truncates at compact scale: 61 × 0.5906 = 36.0 and 70 × 0.5906 = 41.3 give
    // 36,41.
    EXPECT_EQ(lcdCorner(1.0f), (Point{61, 70}));
    EXPECT_EQ(lcdCorner(kCompact), (Point{36, 41}));
    // Panel height is 636 scaled and truncated: 636 × 800/1016 = 500.8 gives 500.
    EXPECT_EQ(largePanelHeight(800.0f / 1016.0f), 500);
    EXPECT_EQ(largePanelHeight(1.0f), 636);
}

TEST(PanelTable, CompactPanelMovesTwoRowsOnly)
{
    // In compact layout the rows at y 413 and 543 trade places. Control 602 goes from 543 to 413,
    // and 203 goes from 413 to 543.
    EXPECT_EQ(gridPlace(*findControl(602), true).y, 413);
    EXPECT_EQ(gridPlace(*findControl(602), false).y, 543);
    EXPECT_EQ(gridPlace(*findControl(203), true).y, 543);
    EXPECT_EQ(gridPlace(*findControl(203), false).y, 413);
    // Across the whole table x never changes and y moves only by 0 or ±130. The upward move of 130
    // applies to exactly the ids 602 to 609.
    for (const ControlDef &c : controlTable()) {
        EXPECT_EQ(gridPlace(c, true).x, gridPlace(c, false).x);
        const int dy = gridPlace(c, true).y - gridPlace(c, false).y;
        EXPECT_TRUE(dy == 0 || dy == 130 || dy == -130) << c.id;
        EXPECT_EQ(dy == -130, c.id >= 602 && c.id <= 609) << c.id;
    }
}

TEST(KnobFrameRule, WorkedValues)
{
    struct Case { int kind; std::int64_t value; int frame; };
    // Kind 5 spans 0..65535: frame 1 starts at 512, 32757 is already frame 64, and frame 127
    // starts at 65003. Kind 609 spans 0..2990, with frame 1 at 24 and frame 127 at 2966. Values
    // below 0, above the range, or as large as ±2^62 clamp to frame 0 or 127.
    const Case cases[] = {
        {5, 0, 0}, {5, 511, 0}, {5, 512, 1}, {5, 3071, 6}, {5, 32757, 64}, {5, 32768, 64},
        {5, 65002, 126}, {5, 65003, 127}, {5, 65535, 127}, {5, 70000, 127}, {5, -600, 0},
        {609, 0, 0}, {609, 23, 0}, {609, 24, 1}, {609, 327, 14}, {609, 1495, 64},
        {609, 2965, 126}, {609, 2966, 127}, {609, 2990, 127},
        {5, std::int64_t(1) << 62, 127}, {5, -(std::int64_t(1) << 62), 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(knobFrame(c.kind, c.value), c.frame) << c.kind << " " << c.value;
    // Kinds 16 and 99 get no frame at all, which is different from frame 0.
    EXPECT_FALSE(knobFrame(16, 3).has_value());
    EXPECT_FALSE(knobFrame(99, 3).has_value());
}

TEST(KnobFrameRule, FrameSpansOfTheKnobs)
{
    // Counts how many of the 65536 kind-5 values land on each frame.
    std::array<int, 128> count{};
    for (int v = 0; v <= 65535; ++v)
        ++count[std::size_t(*knobFrame(5, v))];
    int of512 = 0, of511 = 0;
    for (int f = 0; f < 127; ++f) {
        of512 += count[std::size_t(f)] == 512;
        of511 += count[std::size_t(f)] == 511;
    }
    // The spans add up as 106 × 512 + 21 × 511 + 533 = 65536, so the frames are not equal slices
    // and frame 127 takes the remainder.
    EXPECT_EQ(of512, 106);
    EXPECT_EQ(of511, 21);
    EXPECT_EQ(count[127], 533);
}

TEST(SelectorLeds, PlacesAndMissingPositions)
{
    // ledOffset gives a selector position's LED offset inside the control at full scale. The third
    // argument chooses the lit or the unlit picture.
    EXPECT_EQ(ledOffset(17, 2, true), (Point{29, 5}));
    EXPECT_EQ(ledOffset(16, 5, true), (Point{29, 29}));
    // Position 0 of selector 16 sits at the left edge and position 5 at the right, both on the row
    // at y 29.
    EXPECT_EQ(ledOffset(16, 0, true), (Point{0, 29}));
    EXPECT_EQ(ledOffset(213, 4, true), (Point{29, 17}));
    // 213's 0 lights nothing but is drawn unlit where position 1 sits.
    EXPECT_FALSE(ledOffset(213, 0, true).has_value());
    EXPECT_EQ(ledOffset(213, 0, false), (Point{0, 17}));
    // Positions past a selector's range, negative positions and the toggle 200 have no LED.
    for (auto [id, pos] : {std::pair{17, 4}, {203, -1}, {16, 6}, {213, 7}, {213, 5}, {200, 0}})
        EXPECT_FALSE(ledOffset(id, pos, false).has_value()) << id << " " << pos;

    const Rect r17 = rectOf(17, false, kCompact);
    // ledPlace scales the offset and truncates it before adding: 29 × 0.5906 = 17.1 and 5 × 0.5906
    // = 2.95 give 17,2.
    EXPECT_EQ(ledPlace(r17, *ledOffset(17, 2, true), kCompact), (Point{r17.x + 17, r17.y + 2}));
    const Rect big = rectOf(17, false, 1.0f);
    EXPECT_EQ(ledPlace(big, Point{29, 17}, 1.0f), (Point{big.x + 29, big.y + 17}));
}

TEST(LightButtons, PictureByValue)
{
    struct Case { int id; int value; int picture; };
    const Case cases[] = {
        {200, 0, 0}, {200, 1, 1}, {200, 2, 2}, {200, 3, -1}, {201, -1, -1}, {603, 1, 1},
        {602, 0, 0}, {602, 1, 2}, {602, 2, -1},
        {204, 0, 1}, {204, 1, 0}, {204, 2, 2}, {204, 3, -1},
        {207, 0, 1}, {207, 1, 2}, {208, 2, -1}, {16, 0, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(lightButtonPicture(c.id, c.value), c.picture) << c.id << " " << c.value;

    // The two octave buttons take the octave value 0..4, and 2 shows both at picture 0. Going down
    // raises the first entry to 1 then 2, and going up raises the second. Fractional or
    // out-of-range values give −1 for both.
    EXPECT_EQ(octavePictures(0.0f), (std::array<int, 2>{2, 0}));
    EXPECT_EQ(octavePictures(1.0f), (std::array<int, 2>{1, 0}));
    EXPECT_EQ(octavePictures(2.0f), (std::array<int, 2>{0, 0}));
    EXPECT_EQ(octavePictures(3.0f), (std::array<int, 2>{0, 1}));
    EXPECT_EQ(octavePictures(4.0f), (std::array<int, 2>{0, 2}));
    for (float v : {2.5f, 5.0f, -1.0f})
        EXPECT_EQ(octavePictures(v), (std::array<int, 2>{-1, -1})) << v;
}

TEST(Captions, GroupsAndBoxes)
{
    const CaptionGroup *g43 = captionGroup(43);
    ASSERT_NE(g43, nullptr);
    // captionBox takes the control rectangle, its caption group, a text size and the scale; at
    // scale 1 control 43's caption box is 68 wide and 10 high.
    EXPECT_EQ(captionBox(rectOf(43, false, 1.0f), *g43, 10, 1.0f), (Rect{732, 218, 68, 10}));

    const float s923 = 0.9085f;
    const Rect knob{100, 200, 54, 54};
    // The same knob rectangle gives different boxes per group: group 25's box is wider and lower
    // than 209's. The text height truncates to 9 (10 × 0.9085 = 9.1).
    EXPECT_EQ(captionBox(knob, *captionGroup(25), 10, s923), (Rect{87, 252, 61, 9}));
    EXPECT_EQ(captionBox(knob, *captionGroup(209), 10, s923), (Rect{87, 239, 54, 9}));

    EXPECT_TRUE(captionGroup(75)->black);
    EXPECT_EQ(captionGroup(77)->dw, 70);
    EXPECT_EQ(captionGroup(77)->perByte, 3);
    EXPECT_EQ(captionGroup(609)->dw, 80);
    // None of these ids has a caption group, the buttons and value fields among them included.
    for (int id : {200, 201, 602, 603, 206, 214, 551, 604, 608, 20, 900})
        EXPECT_EQ(captionGroup(id), nullptr) << id;

    // The estimate centres length × character width in the box: (60 − 2 × 7) / 2 = 23. With 10
    // characters, (60 − 70) / 2 = −5, so long text starts left of the box.
    EXPECT_EQ(estimatedTextX(60, 2, 7, 1.0f), 23);
    EXPECT_EQ(estimatedTextX(60, 10, 7, 1.0f), -5);
    EXPECT_EQ(measuredTextX(10, 15.0), -2);   // -2.5 truncates toward zero
}

TEST(ValueFields, BoxAndTextPlace)
{
    // Field text size scales and truncates: 10 × 0.5906 = 5.9 gives 5.
    EXPECT_EQ(fieldTextSize(10, kCompact), 5);
    EXPECT_EQ(fieldTextSize(10, 1.0f), 10);
    // "BACK/FORTH" on the compact panel's 47-pixel field.
    EXPECT_EQ(estimatedTextX(47, 10, 6, kCompact), 6);
}
