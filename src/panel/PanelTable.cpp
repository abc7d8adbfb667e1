/*
 * Holds the panel's control table and turns its grid entries into pixel geometry and picture
 * choices. A caller finds a control by id, takes its grid place for the compact or large layout
 * and scales it with controlRect. LEDs and captions are then placed relative to that scaled
 * rectangle through ledPlace and captionBox. Knob values map to one of 128 frames, and light
 * buttons and octave buttons map to picture indices 0..2, with -1 for none. All tables are
 * constexpr, and nothing here keeps state between calls.
 */
#include "panel/PanelTable.h"

#include "params/Parameters.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace KdPanel {
namespace {
namespace P = KD_Param;
using S = SizeGroup;
using K = Kind;
// id, CntType, Max, grid x, grid y, compact y, size group, kind
constexpr std::array<ControlDef, 52> kTable{{
    {900, 900, 2, 405, 48, 48, S::Square36, K::OctaveDown},
    {901, 901, 2, 457, 48, 48, S::Square36, K::OctaveUp},
    {200, 200, 3, 319, 48, 48, S::Square36, K::Toggle},
    {201, 201, 1, 319, 281, 281, S::Square36, K::Toggle},
    {203, 203, 3, 558, 413, 543, S::Square36, K::Selector},
    {204, 204, 2, 395, 411, 541, S::Square36, K::ThreeState},
    {206, 99, 16, 920, 455, 585, S::Field50x16, K::ValueField},
    {207, 207, 1, 240, 411, 541, S::Square36, K::Toggle},
    {208, 208, 1, 172, 411, 541, S::Square36, K::Toggle},
    {209, 209, 1, 319, 411, 541, S::Square36, K::Toggle},
    {ValueFieldId, 99, 65535, -800, 416, 416, S::Field50x16, K::ValueField},
    {211, 99, 65535, 55, 538, 668, S::Field50x16, K::ValueField},
    {212, 99, 65535, 55, 581, 711, S::Field50x16, K::ValueField},
    {213, 213, 4, 62, 413, 543, S::Square36, K::Selector},
    {214, 99, 3, 780, 408, 538, S::Field50x16, K::ValueField},
    {16, 16, 5, 92, 167, 167, S::Square36, K::Selector},
    {17, 17, 3, 92, 282, 282, S::Square36, K::Selector},
    {18, 18, 3, 176, 173, 173, S::Square36, K::Selector},
    {19, 19, 3, 398, 173, 173, S::Square36, K::Selector},
    {25, 5, 65535, 15, 160, 160, S::Square60, K::Knob},
    {43, 5, 65535, 745, 160, 160, S::Square60, K::Knob},
    {45, 5, 65535, 813, 160, 160, S::Square60, K::Knob},
    {47, 5, 65535, 881, 160, 160, S::Square60, K::Knob},
    {49, 5, 65535, 949, 160, 160, S::Square60, K::Knob},
    {51, 5, 65535, 745, 271, 271, S::Square60, K::Knob},
    {53, 5, 65535, 813, 271, 271, S::Square60, K::Knob},
    {55, 5, 65535, 881, 271, 271, S::Square60, K::Knob},
    {57, 5, 65535, 949, 271, 271, S::Square60, K::Knob},
    {61, 5, 65535, 162, 271, 271, S::Square60, K::Knob},
    {63, 5, 65535, 230, 271, 271, S::Square60, K::Knob},
    {65, 5, 65535, 308, 160, 160, S::Square60, K::Knob},
    {69, 5, 65535, 386, 271, 271, S::Square60, K::Knob},
    {71, 5, 65535, 456, 271, 271, S::Square60, K::Knob},
    {73, 5, 65535, 456, 160, 160, S::Square60, K::Knob},
    {75, 5, 65535, 567, 160, 160, S::Square60, K::Knob},
    {77, 5, 65535, 636, 160, 160, S::Square60, K::Knob},
    {79, 5, 65535, 533, 271, 271, S::Square60, K::Knob},
    {81, 5, 65535, 601, 271, 271, S::Square60, K::Knob},
    {83, 5, 65535, 669, 271, 271, S::Square60, K::Knob},
    {91, 5, 65535, 15, 271, 271, S::Square60, K::Knob},
    {602, 602, 1, 172, 543, 413, S::Square60, K::Toggle},
    {603, 603, 1, 240, 543, 413, S::Square60, K::Toggle},
    {604, 604, 2, 321, 538, 408, S::Field80, K::ArpField},
    {605, 605, 22, 321, 581, 451, S::Field80, K::ArpField},
    {606, 606, 6, 416, 581, 451, S::Field60, K::ArpField},
    {607, 607, 2, 490, 538, 408, S::Field80, K::ArpField},
    {608, 608, 2, 490, 581, 451, S::Field80, K::ArpField},
    {609, 609, 2990, 601, 533, 403, S::Square60, K::ArpRateKnob},
    {550, 550, 1, 467, 411, 541, S::Square36, K::Toggle},
    {551, 99, 2, 780, 455, 585, S::Field50, K::ValueField},
    {552, 99, 15, 920, 408, 538, S::Field50, K::ValueField},
    {553, 99, 32, 672, 455, 585, S::Field50, K::ValueField},
}};

// Each LED's offset from the selector's top-left corner, in design pixels, one per position: the
// left column is taken bottom-up, then the right column top-down.
constexpr std::array<Point, 4> kLed4{{{0, 17}, {0, 5}, {29, 5}, {29, 17}}};
constexpr std::array<Point, 6> kLed16{{{0, 29}, {0, 17}, {0, 5}, {29, 5}, {29, 17}, {29, 29}}};
// Positions 0 and 1 of this selector share one place; ledOffset refuses position 0 when a lit
// place is asked for.
constexpr std::array<Point, 5> kLed213{{{0, 17}, {0, 17}, {0, 5}, {29, 5}, {29, 17}}};

// Caption placement per control family: dy is the drop below the control's top and dw the box
// width, both scaled by captionBox. black marks a caption on a light plate, and perByte is the
// width estimate that estimatedTextX uses.
constexpr CaptionGroup kGroup1{44, 60, false, 7};
constexpr CaptionGroup kGroup2{48, 63, false, 7};
constexpr CaptionGroup kGroup3{42, 59, false, 7};
constexpr CaptionGroup kGroup4{58, 70, true, 3};
constexpr CaptionGroup kGroup5{58, 68, false, 0};
constexpr CaptionGroup kGroup6{58, 80, false, 7};
} // namespace

const std::array<ControlDef, 52> &controlTable() { return kTable; }

const ControlDef *findControl(std::int64_t id)
{
    // Linear scan over all 52 rows that returns the first match, so a duplicated id would only
    // ever find its earlier row.
    for (const ControlDef &c : kTable)
        if (c.id == id)
            return &c;
    return nullptr;
}

std::int64_t scalePos(double v, float scale)
{
    // Example: 745 at scale 1.5 gives 1117.5, truncated to 1117. Truncation goes toward zero, so a
    // negative product such as -3.5 becomes -3.
    return static_cast<std::int64_t>(std::trunc(v * static_cast<double>(scale)));
}

std::int64_t scaleSize(double k, float scale)
{
    // Rounding the double product to float first can lift a value lying just under an integer onto
    // it. The result can then be one pixel larger than scalePos gives for the same inputs.
    const float product = static_cast<float>(k * static_cast<double>(scale));
    return static_cast<std::int64_t>(std::trunc(product));
}

Point gridPlace(const ControlDef &c, bool compact) { return {c.x, compact ? c.compactY : c.y}; }

Rect controlRect(const ControlDef &c, bool compact, float scale)
{
    const Point g = gridPlace(c, compact);
    // Width and height start at zero and are filled per size group; a group the switch does not
    // handle leaves a 0 x 0 rectangle.
    Rect r{scalePos(g.x, scale), scalePos(g.y, scale), 0, 0};
    switch (c.size) {
    // Example: a Square60 knob at (745, 160) at scale 1.5 becomes x 1117, y 240, 90 x 90.
    case S::Square60: r.w = r.h = scaleSize(60, scale); break;
    case S::Square36: r.w = r.h = scaleSize(36, scale); break;
    // The 16-pixel height of this group stays unscaled at every scale.
    case S::Field50x16: r.w = scaleSize(50, scale); r.h = 16; break;
    case S::Field50: r.w = scaleSize(50, scale); r.h = scaleSize(20, scale); break;
    case S::Field80: r.w = scaleSize(80, scale); r.h = scaleSize(20, scale); break;
    case S::Field60: r.w = scalePos(60, scale); r.h = scaleSize(20, scale); break;
    }
    return r;
}

// At scale 1 the display corner is (61, 70); at other scales each coordinate is truncated on its
// own.
Point lcdCorner(float scale) { return {scalePos(61, scale), scalePos(70, scale)}; }

std::int64_t largePanelHeight(float scale) { return scalePos(GridHeight, scale); }

std::optional<std::int64_t> knobFrameUnclamped(std::int64_t cntType, std::int64_t value, std::int64_t min)
{
    double full = 0, step = 0;
    // Only two controller types have a frame rule: 5 for the knobs with 65535 steps and 609 for
    // the arpeggiator rate with 2990 steps. Each step constant maps its full range onto about 300
    // degrees.
    if (cntType == 5) {
        full = 65535;
        step = 0.0045777;
    } else if (cntType == 609) {
        full = 2990;
        step = 0.1003344;
    } else {
        return std::nullopt;
    }
    // The angle runs from 300 at value = min + full down to near 0 at value = min, and each frame
    // covers 2.343 degrees. Example: kind 609 at value 1495 gives t = 1495 and an angle of 300 -
    // 150 = 150, so the frame is trunc(64.02) = 64.
    const double d = static_cast<double>(value) - static_cast<double>(min);
    const double t = full - d;
    const float angle = static_cast<float>(300.0 - t * step);
    const double frame = std::trunc(static_cast<double>(angle) / 2.343);
    // Values beyond any integer range stay far outside 0..127 and compare unequal to a frame.
    constexpr double limit = 1e9;
    // The test is written as a negated comparison so that infinity and NaN also land on the upper
    // limit; both limits keep the cast to int64 in range.
    if (!(frame < limit))
        return std::int64_t(limit);
    if (frame < -limit)
        return -std::int64_t(limit);
    return static_cast<std::int64_t>(frame);
}

std::optional<int> knobFrame(std::int64_t cntType, std::int64_t value, std::int64_t min)
{
    const auto frame = knobFrameUnclamped(cntType, value, min);
    if (!frame)
        return std::nullopt;
    // The knob pictures run 0..127, so the unclamped 128 at the top of the range, and any value
    // below min, are held to the ends.
    return static_cast<int>(std::clamp<std::int64_t>(*frame, 0, 127));
}

bool isSelector(std::int64_t id)
{
    return id == P::ModSource || id == P::ModDestination || id == P::Osc1Octave || id == P::Osc2Octave
           || id == P::FilterPoles || id == P::Mod2Destination;
}

std::optional<Point> ledOffset(std::int64_t id, std::int64_t position, bool forLit)
{
    // ModSource and Mod2Destination are tested before isSelector, because isSelector also accepts
    // them and would limit them to the four-place table.
    if (id == P::ModSource) {
        if (position >= 0 && position < 6)
            return kLed16[static_cast<std::size_t>(position)];
    } else if (id == P::Mod2Destination) {
        // When forLit is set, position 0 of this selector has no place; an unlit request still
        // gets position 0, at the same offset as position 1.
        if (position >= (forLit ? 1 : 0) && position < 5)
            return kLed213[static_cast<std::size_t>(position)];
    } else if (isSelector(id)) {
        // Every other selector has four positions. A position outside a selector's range, and any
        // id that is not a selector, gives nullopt.
        if (position >= 0 && position < 4)
            return kLed4[static_cast<std::size_t>(position)];
    }
    return std::nullopt;
}

Point ledPlace(const Rect &control, Point offset, float scale)
{
    const double s = static_cast<double>(scale);
    // Each coordinate is the unscaled control corner plus the scaled design offset, truncated
    // once. Example: control x 1117 and offset 29 at scale 1.5 give 1160.5, so 1160.
    return {static_cast<std::int64_t>(std::trunc(static_cast<double>(control.x) + offset.x * s)),
            static_cast<std::int64_t>(std::trunc(static_cast<double>(control.y) + offset.y * s))};
}

bool isLightButton(std::int64_t id)
{
    switch (id) {
    case P::GlideOnOff: case P::OscSync: case P::GateTrigger: case P::LfoNoise: case P::LfoRandom:
    case P::ReleaseSwitch: case P::GlideMode: case P::ArpOnOff: case P::ArpLatch:
        return true;
    default:
        return false;
    }
}

int lightButtonPicture(std::int64_t id, std::int64_t value)
{
    switch (id) {
    case P::GlideOnOff: case P::OscSync: case P::ReleaseSwitch: case P::GlideMode: case P::ArpLatch:
        // For these buttons the value is the picture index (0 unlit, 1 lit, 2 red); any value
        // outside 0..2 draws nothing.
        return (value >= 0 && value <= 2) ? static_cast<int>(value) : -1;
    case P::ArpOnOff:
        // ArpOnOff skips the lit picture: on shows red.
        return value == 0 ? 0 : value == 1 ? 2 : -1;
    case P::GateTrigger:
        // GateTrigger swaps the first two: value 0 lights the button, value 1 leaves it unlit, and
        // 2 shows red.
        return value == 0 ? 1 : value == 1 ? 0 : value == 2 ? 2 : -1;
    case P::LfoNoise: case P::LfoRandom:
        // For the two LFO buttons, value 0 is lit and 1 is red; no value leaves them unlit.
        return value == 0 ? 1 : value == 1 ? 2 : -1;
    default:
        return -1;
    }
}

std::array<int, 2> octavePictures(float value)
{
    // Returns {down, up}. Value 2 is the middle octave with both buttons unlit; 0 and 1 show the
    // down button red and then lit, while 3 and 4 show the up button lit and then red. Values are
    // compared exactly, so 2.5, or anything outside 0..4, gives {-1, -1}.
    if (value == 0.0f) return {2, 0};
    if (value == 1.0f) return {1, 0};
    if (value == 2.0f) return {0, 0};
    if (value == 3.0f) return {0, 1};
    if (value == 4.0f) return {0, 2};
    return {-1, -1};
}

const CaptionGroup *captionGroup(std::int64_t id)
{
    // The switch comes first, so its ids keep these groups even where they also fall in a range
    // tested below.
    switch (id) {
    case P::GateTrigger: case P::LfoNoise: case P::LfoRandom: case P::ReleaseSwitch: case P::GlideMode:
        return &kGroup1;
    case P::ModSource: return &kGroup2;
    case P::ModDestination: case P::Osc1Octave: case P::Osc2Octave: case P::FilterPoles: case P::Mod2Destination:
        return &kGroup3;
    case P::Cutoff: case P::Resonance: return &kGroup4;
    case P::ArpRate: return &kGroup6;
    default: break;
    }
    // The other knobs, and the values between the oscillator knobs.
    if (id == P::LfoRate || id == P::ModAmount || (id >= P::Osc1Wave && id <= P::GlideRate)
        || (id >= P::Osc2Wave && id <= P::Overload))
        return &kGroup5;
    // Only odd ids in the envelope range get a caption; the even ids between them get none.
    if (id >= P::VolumeAttack && id <= P::FilterRelease && id % 2 == 1)
        return &kGroup5;
    return nullptr;
}

Rect captionBox(const Rect &control, const CaptionGroup &g, std::int64_t labelSize, float scale)
{
    const double s = static_cast<double>(scale);
    // Example: control (1117, 240), group 5 (dy 58, dw 68), label size 10 and scale 1.5 give the
    // box (1104, 327, 102, 15).
    return {control.x - 13, static_cast<std::int64_t>(std::trunc(static_cast<double>(control.y) + g.dy * s)),
            static_cast<std::int64_t>(std::trunc(g.dw * s)),
            static_cast<std::int64_t>(std::trunc(static_cast<double>(labelSize) * s))};
}

std::int64_t estimatedTextX(std::int64_t boxWidth, std::int64_t bytes, int perByte, float scale)
{
    // Example: box width 102, 5 bytes and 7 per byte at scale 1.5 give trunc(5 x 10.5) = 52, so x
    // = trunc(50 / 2) = 25. A text wider than its box gives a negative x, truncated toward zero.
    const double e = std::trunc(static_cast<double>(bytes) * (perByte * static_cast<double>(scale)));
    return static_cast<std::int64_t>(std::trunc((static_cast<double>(boxWidth) - e) / 2.0));
}

std::int64_t measuredTextX(std::int64_t boxWidth, double textWidth)
{
    // Example: a measured width of 40.6 in a 102-pixel box gives x = trunc(30.7) = 30.
    return static_cast<std::int64_t>(std::trunc((static_cast<double>(boxWidth) - textWidth) / 2.0));
}

std::int64_t fieldTextSize(std::int64_t labelSize, float scale)
{
    // Example: label size 10 at scale 1.5 gives 15, so the field box is 23 high.
    return static_cast<std::int64_t>(std::trunc(static_cast<double>(labelSize) * static_cast<double>(scale)));
}

bool isValueField(std::int64_t id)
{
    const ControlDef *c = findControl(id);
    // Both plain value fields and arpeggiator fields count; an id without a table row gives false.
    return c && (c->kind == Kind::ValueField || c->kind == Kind::ArpField);
}


} // namespace KdPanel
