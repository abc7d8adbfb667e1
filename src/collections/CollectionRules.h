#pragma once
// The arithmetic and tables behind the collection windows, kept apart from the widgets:
// where the lists stand at a given height, the colours of their cells, what a click on a
// preset cell does, which menu items the factory view hides, and the Write Preset
// window's title and page places. Colours are 0xRRGGBB.

#include <QString>

#include <cstdint>

namespace CollectionRules {
constexpr int RowHeight = 22;

// Whole rows in a list that starts at top in a container height high (6 pixels kept
// below it); never below 0.
int wholeRows(int containerHeight, int top, int rowHeight = RowHeight);
// The height of a list of rows rows: the rows plus its 2-pixel border.
constexpr int listHeight(int rows, int rowHeight = RowHeight) { return rows * rowHeight + 2; }

// The collection panel at a height: bank and factory list, "Programs:" label and preset
// list. A preset list with no whole row is hidden (shown is false).
struct PanelPlaces {
    int bankTop, bankHeight, labelPTop, progTop, progRows, progHeight;
    bool progShown;
};
PanelPlaces panelPlaces(int panelHeight);

// The Write Preset window's pages at a page height.
struct WritePagePlaces {
    int bankTop, bankHeight, progTop, progRows, progHeight;
    bool progShown;
};
WritePagePlaces collectionPagePlaces(int pageHeight);
WritePagePlaces userBankPagePlaces(int pageHeight);

// Cell colours. selected: the row is the list index or one of the selected rows.
struct CellPaint {
    std::uint32_t background;
    std::uint32_t text;
    bool drawsDisplay;   // the display face is drawn instead of the background colour
};
// The preset list of the collection panel (4 columns; column 3 carries the send arrow).
CellPaint presetCell(int row, int column, bool selected);
// The bank and factory lists: the selected row, other rows on the display face.
CellPaint bankCell(int column, bool selected);
// The Write window's preset lists: the display face, the framework's highlight on top.
CellPaint writeListCell(int column, bool selected);
constexpr std::uint32_t BelowLastRow = 0x000000;

// What a press on a preset-list cell does.
enum class Click {
    Ignore,          // only the list's own selection happens
    Swallow,         // nothing at all: not even a selection
    MakeCurrent,     // column 1: the slot becomes the current slot
    ChangeCategory,  // column 2: the category pop-up for the slot
    Send,            // column 3: send the preset to the edit buffer
    Select,          // column 0: the list's own selection only
};
Click presetClick(int row, int column, int rowCount, bool busy, bool nameEmpty, bool contextual);

// Whether a Menu_Mirrane item is shown: the ten collection-changing items only in the
// mirrane view.
bool menuItemShown(const QString &itemName, bool mirraneView);

// The Write Preset window's page choice.
struct WriteType {
    QString title;
    int mirrLeft, progLeft, top;
    bool mirrVisible, progVisible;
};
WriteType writeType(bool mirrane, const QString &synthName);
}
