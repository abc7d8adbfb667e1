#pragma once
// The panel's fixed tables and arithmetic, without any GUI type: the 52 controls with
// their kinds, bounds and places on the 1016 x 636 design grid, the scaled rectangles,
// the knob frame rule, the LED places of the selectors, the light-button pictures by
// value, the caption and field boxes. Every pixel value is truncated toward zero; a
// grid value times the 32-bit scale is formed in double precision.

#include <array>
#include <cstdint>
#include <optional>

namespace KdPanel {

constexpr int GridWidth = 1016;
constexpr int GridHeight = 636;
constexpr std::uint32_t GroundColor = 0x001522;  // the panel's ground
constexpr std::uint32_t LabelColor = 0x80CEFD;   // value captions and field texts
constexpr std::uint32_t KnobRingColor = 0x494949;
// The value field under the display: a control of the panel, not a parameter.
constexpr std::int64_t ValueFieldId = 210;

enum class Kind { Knob, ArpRateKnob, Selector, ThreeState, Toggle, ValueField, ArpField, OctaveDown, OctaveUp };
enum class SizeGroup { Square60, Square36, Field50x16, Field50, Field80, Field60 };

struct ControlDef {
    int id;
    int cntType;    // 5 for a knob, 99 for a value menu field, the id otherwise
    int max;
    int x, y;       // top-left corner on the design grid (large panel)
    int compactY;   // y on the compact panel
    SizeGroup size;
    Kind kind;
};

struct Rect {
    std::int64_t x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Rect &) const = default;
};
struct Point {
    std::int64_t x = 0, y = 0;
    bool operator==(const Point &) const = default;
};

// The 52 controls in the order the panel creates them.
const std::array<ControlDef, 52> &controlTable();
// The control of an id, or null for an id without a control (20, 500, 26, ...).
const ControlDef *findControl(std::int64_t id);

// Grid value times scale, truncated (position form).
std::int64_t scalePos(double v, float scale);
// Size constant times scale rounded to single precision, then truncated (size form).
std::int64_t scaleSize(double k, float scale);

// The control's base place on the grid of a compact or a large panel.
Point gridPlace(const ControlDef &c, bool compact);
// The control's rectangle in panel pixels.
Rect controlRect(const ControlDef &c, bool compact, float scale);
// Top-left corner of the display.
Point lcdCorner(float scale);
// Height of the large panel at a scale: trunc(636 x scale).
std::int64_t largePanelHeight(float scale);

// Knob frame 0..127 for a knob of kind 5 or 609; nullopt for any other kind.
std::optional<int> knobFrame(std::int64_t cntType, std::int64_t value, std::int64_t min = 0);
// The same frame before it is held to 0..127 (65515..65535 give 128): a knob that is
// being turned compares this with the frame it shows.
std::optional<std::int64_t> knobFrameUnclamped(std::int64_t cntType, std::int64_t value, std::int64_t min = 0);

// Design offset of a selector's LED for a position, or nullopt where the selector has
// no LED there. litOnly: the place of a position that may be lit (213's 0 is only ever
// drawn unlit, at the place of position 1).
std::optional<Point> ledOffset(std::int64_t id, std::int64_t position, bool forLit);
bool isSelector(std::int64_t id);
// LED top-left corner in panel pixels: trunc(left + dx x scale), trunc(top + dy x scale).
Point ledPlace(const Rect &control, Point offset, float scale);

// Light button picture for a value: 0 unlit, 1 lit, 2 red, -1 none.
bool isLightButton(std::int64_t id);
int lightButtonPicture(std::int64_t id, std::int64_t value);
// Pictures of the octave-down and octave-up buttons for parameter 20, -1 for neither.
std::array<int, 2> octavePictures(float value);

struct CaptionGroup {
    int dy;
    int dw;
    bool black;      // 75 and 77 sit on a light plate
    int perByte;     // estimate per byte, 0 where the text is measured
};
// The caption group of an id, or null for an id that gets no caption.
const CaptionGroup *captionGroup(std::int64_t id);
// The caption box below a control rectangle; the 13-pixel offset does not scale.
Rect captionBox(const Rect &control, const CaptionGroup &g, std::int64_t labelSize, float scale);
// Minimum panel width for captions.
constexpr int CaptionMinWidth = 700;
// x of an estimated text: trunc((w - trunc(bytes x (perByte x scale))) / 2).
std::int64_t estimatedTextX(std::int64_t boxWidth, std::int64_t bytes, int perByte, float scale);
// x of a measured text: trunc((w - m) / 2).
std::int64_t measuredTextX(std::int64_t boxWidth, double textWidth);

// A value field's text size th and its box height th + 8.
std::int64_t fieldTextSize(std::int64_t labelSize, float scale);
bool isValueField(std::int64_t id);

} // namespace KdPanel
