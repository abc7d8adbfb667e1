#pragma once
// The Display commands of both menu bars: sets the panels' colour scheme (A_____A::KdColor,
// 1 blue, 0 orange) and rebuilds and repaints the editing panel (while its window is open,
// shown or hidden) and the main window's panel. Writes no file.

#include <cstdint>

namespace KdDisplay {
void SetPanelColour(std::int64_t kdColor);
}
