/*
 * Computes where the collection windows' lists stand at a given height, the cell colours of the
 * three list kinds, what a press on a preset cell does, which menu items the factory view hides,
 * and the Write Preset window's page choice. Each places function sets the tops of the fixed upper
 * lists and then hands its struct to withPresetList, which fits as many whole preset rows as the
 * remaining height allows. Every function here is pure, with no state kept between calls.
 */
#include "collections/CollectionRules.h"

#include <QStringList>

namespace CollectionRules {
int wholeRows(int containerHeight, int top, int rowHeight)
{
    // Guards the division below: a zero or negative row height gives no rows.
    if (rowHeight <= 0)
        return 0;
    // Example: the panel at height 558 has progTop 180, so free is 558 - 180 - 6 = 372, which is
    // 16 whole rows of 22 (352) with 20 pixels left over.
    const int free = containerHeight - top - 6;
    return free <= 0 ? 0 : free / rowHeight;
}

namespace {
// The preset list from p.progTop down to the container's height: whole rows only, hidden
// when none fits.
template <class Places>
Places withPresetList(Places p, int containerHeight)
{
    // The template serves both PanelPlaces and WritePagePlaces, since each has progTop, progRows,
    // progHeight and progShown.
    p.progRows = wholeRows(containerHeight, p.progTop);
    p.progHeight = listHeight(p.progRows);
    p.progShown = p.progRows > 0;
    return p;
}
} // namespace

PanelPlaces panelPlaces(int panelHeight)
{
    PanelPlaces p{};
    constexpr int labelBTop = 50, labelHeight = 20;
    // Bank list 70, its height 4 * 22 + 2 = 90, label at 160, preset list at 180.
    p.bankTop = labelBTop + labelHeight;
    p.bankHeight = listHeight(4);
    p.labelPTop = p.bankTop + p.bankHeight;
    p.progTop = p.labelPTop + labelHeight;
    return withPresetList(p, panelHeight);
}

WritePagePlaces collectionPagePlaces(int pageHeight)
{
    WritePagePlaces p{};
    p.bankTop = 60;
    p.bankHeight = listHeight(4);
    // With no label on this page, the preset list starts right under the bank list, at 60 + 90 =
    // 150.
    p.progTop = p.bankTop + p.bankHeight;
    return withPresetList(p, pageHeight);
}

WritePagePlaces userBankPagePlaces(int pageHeight)
{
    WritePagePlaces p{};
    // This page has no bank list, so its bank fields stay zero from the value-initialised struct.
    p.progTop = 165;
    return withPresetList(p, pageHeight);
}

CellPaint presetCell(int row, int column, bool selected)
{
    // The selection colour applies to columns 0 and 1 only; columns 2 and 3 of a selected row keep
    // the striped background.
    if (selected && (column == 0 || column == 1))
        return {0x0093D9, 0x000000, false};
    // Even rows and odd rows alternate between two backgrounds.
    const std::uint32_t back = row % 2 == 0 ? 0x353535 : 0x242424;
    switch (column) {
    case 0: return {back, 0xEEC139, false};
    case 1: return {back, 0xFFFFFF, false};
    case 2: return {back, 0x6098D7, false};
    default: return {back, 0xFFFFFF, false};
    }
}

CellPaint bankCell(int column, bool selected)
{
    if (selected)
        return {0x0080C0, 0xFFFFEE, false};
    return {0x000000, column == 0 ? 0xD3A412u : 0xFFFFFFu, true};
}

CellPaint writeListCell(int column, bool selected)
{
    // A selected row keeps the display face and changes only its text colour, because these lists
    // draw the framework's highlight on top.
    if (selected)
        return {0x000000, 0xFFFFEE, true};
    switch (column) {
    case 0: return {0x000000, 0xD3A412, true};
    case 1: return {0x000000, 0xFFFFFF, true};
    default: return {0x000000, 0x6098D7, true};
    }
}

Click presetClick(int row, int column, int rowCount, bool busy, bool nameEmpty, bool contextual)
{
    // These checks come before nameEmpty, so an empty slot swallows only a plain press on a row
    // that exists.
    if (busy || contextual || row < 0 || row >= rowCount)
        return Click::Ignore;
    if (nameEmpty)
        return Click::Swallow;
    switch (column) {
    case 1: return Click::MakeCurrent;
    case 2: return Click::ChangeCategory;
    case 3: return Click::Send;
    default: return Click::Select;
    }
}

bool menuItemShown(const QString &itemName, bool mirraneView)
{
    static const QStringList hidden{
        QStringLiteral("EditPaste"),         QStringLiteral("EditClearBank"),
        QStringLiteral("sepMenu0"),          QStringLiteral("sepMenu1"),
        QStringLiteral("FileLoadBankFrom"),  QStringLiteral("FileLoadBankCollectionFile"),
        QStringLiteral("FileSaveBankCollectionFile"), QStringLiteral("EditNewCollection"),
        QStringLiteral("EditAddCurrentProgram"),      QStringLiteral("EditAddIntializedbank"),
    };
    // The mirrane view shows every item; otherwise only the ten listed names are hidden.
    return mirraneView || !hidden.contains(itemName);
}

WriteType writeType(bool mirrane, const QString &synthName)
{
    // The unused page is moved to left -2000, off screen, and flagged invisible.
    if (mirrane)
        return {QStringLiteral("Write Preset to Mirrane Banks"), 0, -2000, 30, true, false};
    return {QStringLiteral("Write Preset to ") + synthName, -2000, 0, 30, false, true};
}
}
