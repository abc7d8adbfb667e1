/*
 * Turns the main window's grid and surface input into decisions without touching any widget: how a
 * left click is handled, which colours a cell gets, and which category row a press chooses. All
 * state comes in as arguments, so equal input always gives equal output.
 */
#include "mainwindow/ListRules.h"

namespace ListRules {

Click click(const ClickInput &in)
{
    // These go to the base class before the name is looked at, so an out-of-range row never counts
    // as empty.
    if (in.busy || in.row < 0 || in.row >= in.rowCount || in.contextual)
        return Click::PassToBase;
    // An in-range row with an empty name swallows the click in every column, so an empty slot
    // never sends or changes category.
    if (in.nameEmpty)
        return Click::Swallow;
    switch (in.column) {
    case 1: return Click::RowChanged;
    case 2: return Click::ChangeCategory;
    case 3: return Click::SendEdit;
    default: return Click::SelectOnly;
    }
}

bool raisesPopmenu(int currentRow, int rowCount, bool contextual)
{
    return contextual && currentRow >= 0 && currentRow < rowCount;
}

namespace {
bool highlighted(const CellState &s)
{
    // Filler rows at or beyond rowCount are never highlighted.
    return s.row < s.rowCount && (s.current || s.selected) && (s.column == 0 || s.column == 1);
}
}

std::uint32_t cellFill(const CellState &s)
{
    if (highlighted(s))
        return Highlight;
    // Example: row 3 is odd and gets OddRow.
    return (s.row % 2) ? OddRow : EvenRow;
}

std::uint32_t textColour(const CellState &s)
{
    if (highlighted(s))
        return 0x000000;
    switch (s.column) {
    case 0: return 0xEEC139;
    case 1: return 0xFFFFFF;
    case 2: return 0x6098D7;
    default: return 0;
    }
}

bool drawsSendIcon(const CellState &s) { return s.column == 3 && s.row >= 0 && s.row < s.rowCount; }

} // namespace ListRules

namespace SurfaceHit {
int targetCategory(int x, int y, int buttonLeft, int buttonWidth, const int (&countTop)[24])
{
    if (!(buttonLeft < x && x < buttonLeft + buttonWidth))
        return -1;
    for (int i = 0; i < 24; ++i)
        if (countTop[i] < y && y < countTop[i] + 16)
            return i;
    return -1;
}
}
