#pragma once
// The editing window's top bar without its widget: the label table, the hit test and the
// hover machine. The widget feeds pointer positions in and draws the steps that come out.

#include "controls/LabelObject.h"

#include <array>
#include <optional>
#include <vector>

namespace VostBarModel {
// Label kinds of the bar.
constexpr int PushButton = 3;
constexpr int PresetBox = 5;
constexpr int StatusField = 8;

// Indexes of the bar's labels.
constexpr int Preset = 1;
constexpr int Status = 2;
constexpr int GlobalSetting = 10;
constexpr int PotMap = 11;

using Labels = std::array<std::optional<LabelObject>, 128>;

// The four labels: preset box, status field (no height, never hit), two buttons.
Labels Initialize();

// The label whose rectangle holds (x, y) strictly inside, testing 10, 11, 1, 2 in that
// order; -1 for none.
int FindButton(const Labels &labels, int x, int y);

// One label to draw, highlighted (on) or normal.
struct DrawStep {
    int index;
    bool on;
    bool operator==(const DrawStep &) const = default;
};

// What a pointer move or exit asks of the widget, in order: the draws, then the event.
struct HoverResult {
    std::vector<DrawStep> draws;
    std::optional<int> mouseOver;
    bool operator==(const HoverResult &) const = default;
};

// The highlight under the pointer: CurM is the highlighted label, 0 for none.
class Hover {
public:
    HoverResult move(const Labels &labels, int x, int y);
    HoverResult exit();
    int CurM() const { return curM_; }

private:
    int curM_ = 0;
};
} // namespace VostBarModel
