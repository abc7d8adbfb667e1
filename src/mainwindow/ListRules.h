#pragma once
// The stateless rules of the main window's two grids and of its surface: what a click on a
// cell does, the colours a cell is painted in, and which category row a press beside the
// count labels chooses. Model code: Qt Core only; colours are 0xRRGGBB.

#include <cstdint>

namespace ListRules {

// What a left click on row r, column c of a grid does.
enum class Click {
    PassToBase,       // busy, outside the rows or a contextual click: the base class handles it
    Swallow,          // the row's name is empty: nothing at all happens
    RowChanged,       // column 1: Row_Changed(r), then the base class
    ChangeCategory,   // column 2: make r current, ChangeCategory(r), then the base class
    SendEdit,         // column 3: make r current, Send_Edit(r), all notes off, then the base class
    SelectOnly,       // column 0: no event, the base class selects the row
};

struct ClickInput {
    bool busy;          // A_____A::GONOT
    int row;            // -1 below the last row
    int rowCount;
    int column;
    bool nameEmpty;     // the text of column 1 of that row is empty
    bool contextual;    // right button or Control-click
};

Click click(const ClickInput &in);

// A contextual press raises Popmenu only while the list has a current row within its rows.
bool raisesPopmenu(int currentRow, int rowCount, bool contextual);

inline constexpr std::uint32_t Highlight = 0x0093D9;
inline constexpr std::uint32_t OddRow = 0x242424;
inline constexpr std::uint32_t EvenRow = 0x353535;

struct CellState {
    int row;
    int column;
    int rowCount;       // rows at or beyond it are the filler rows below the list
    bool current;       // the row is the lowest selected one
    bool selected;
};

// The fill of a whole cell: every selected or current row is blue in columns 0 and 1,
// other cells alternate by row (row 0 is even); filler rows alternate the same way.
std::uint32_t cellFill(const CellState &s);
// The text colour, or 0 (none) for column 3, which shows no text. Black on blue.
std::uint32_t textColour(const CellState &s);
// Whether the send picture is drawn: column 3 of an existing row.
bool drawsSendIcon(const CellState &s);

} // namespace ListRules

namespace SurfaceHit {
// A press at (x, y) in the content's coordinates beside the category counts: the first
// category i of 0..23 with countTop[i] < y < countTop[i] + 16, when buttonLeft < x <
// buttonLeft + buttonWidth (both strict); -1 when none.
int targetCategory(int x, int y, int buttonLeft, int buttonWidth, const int (&countTop)[24]);
}
