/*
 * Keeps the library in memory as one vector of presets per category and mirrors it into the main
 * window through MainWindowView. Additions go through AddPresetToLibLg, which copies the preset,
 * stamps its category and checks the result; Libra_AddItem then redraws either the shown rows or
 * only a count label. The changed_ flag is set by each addition, each deletion and each clear of a
 * non-empty category. Libra_NewLibrary, resetLibrary and setChanged clear it, and offerSaveAtQuit
 * reads it to decide whether to ask.
 */
#include "library/Vost_Lib_Module.h"

#include "core/GlobalState.h"
#include "library/LibraryFiles.h"
#include "library/LibraryViews.h"
#include "params/WindowViews.h"
#include "protocol/ProtocolViews.h"
#include "protocol/KD_Protocol.h"
#include "library/QRN_FileM_Module.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vost_Lib_Module {
// Fails to compile if the in-memory category count differs from the file format's, so each
// category a file holds has a vector here.
static_assert(Categories == LibraryFormat::Categories);

std::int64_t Cur_InLib = 0;

namespace {
bool changed_ = false;
// Indexed by category 0..31; a place is a vector position, so deleting an item shifts every later
// item down one place.
std::array<std::vector<Vost_Prog>, Categories> items;

bool validCategory(std::int64_t c) { return c >= 0 && c < Categories; }
}

Vost_Prog &LIB_VOST(int category, int place)
{
    // Place must lie in 0..size-1: a category holding 3 items accepts places 0, 1 and 2 only.
    if (!validCategory(category) || place < 0 || place >= static_cast<int>(items[category].size()))
        throw std::out_of_range("library item " + std::to_string(category) + "/" + std::to_string(place));
    return items[category][place];
}

int LIB_SIZE(int category) { return validCategory(category) ? static_cast<int>(items[category].size()) : 0; }

QString countText(int category)
{
    const int n = LIB_SIZE(category);
    // Example: 7 items gives "(7)", none gives "-".
    return n == 0 ? QStringLiteral("-") : QLatin1Char('(') + QString::number(n) + QLatin1Char(')');
}

// Zero-pads the one-based number to three digits: place 0 gives "001", place 41 gives "042"; from
// place 999 on the number has more digits and no padding.
QString rowNumberText(int place) { return QStringLiteral("%1").arg(place + 1, 3, 10, QLatin1Char('0')); }

bool AddPresetToLibLg(const Vost_Prog &preset, int category)
{
    if (!validCategory(category) || !KD_Image::isValid(preset.Data))
        return false;
    std::vector<Vost_Prog> &cat = items[category];
    // A full category of 10001 items refuses the addition; no older item is dropped.
    if (static_cast<int>(cat.size()) >= Capacity)
        return false;
    Vost_Prog copy;
    copy.Data = preset.Data;
    copy.SetCat(category);
    // Rewriting the category repacks the whole image; an image whose values lie outside
    // the packing's ranges would come back with bytes above 0x7F, and is not kept.
    if (!KD_Image::isValid(copy.Data) || copy.GetCat() != category)
        return false;
    cat.push_back(std::move(copy));
    // The flag is set only when an item was really stored.
    changed_ = true;
    return true;
}

void Libra_AddItem(const Vost_Prog &preset, int category)
{
    if (!AddPresetToLibLg(preset, category))
        return;
    // For the shown category the whole list is redrawn so the new row appears; for any other
    // category only its count label changes.
    if (category == A_____A::Cur_Cat)
        Libra_DisplayCat(category);
    else
        MainWindowView::current().setCategoryCount(category, countText(category));
}

void Libra_AddCurrent()
{
    Vost_Prog record;
    record.Data = KD_Module::PackVost();
    // AddPresetToLibLg stamps the category again on its own copy.
    record.SetCat(static_cast<int>(A_____A::Cur_Cat));
    Libra_AddItem(record, static_cast<int>(A_____A::Cur_Cat));
}

void Libra_DeleteItems(int place, int category)
{
    if (!validCategory(category) || place < 0 || place >= LIB_SIZE(category))
        return;
    // The grid is not redrawn here.
    items[category].erase(items[category].begin() + place);
    changed_ = true;
}

void Libra_ClearCat(int category)
{
    if (!validCategory(category))
        return;
    MainWindowView &view = MainWindowView::current();
    view.clearLibraryRows();
    // Clearing an empty category leaves the changed flag as it was.
    if (!items[category].empty())
        changed_ = true;
    items[category].clear();
    items[category].shrink_to_fit();
    view.setCategoryCount(category, countText(category));
    if (category == A_____A::Cur_Cat)
        Libra_DisplayCat(category);
}

bool Libra_CheckYes()
{
    for (int c = 0; c < Categories; ++c)
        if (!items[c].empty())
            return true;
    QRN_Initial_Module::MxBOX(QStringLiteral("Nothing in the Library!"));
    return false;
}

void Libra_NewLibrary()
{
    if (!Libra_CheckYes())
        return;
    QRN_Initial_Module::MqBOX(QStringLiteral("Would you like to save changes to the library?"));
    // OKselect is left by MqBOX: 1 saves first, 2 goes on without saving, and any other value
    // leaves the library untouched.
    switch (A_____A::OKselect) {
    case 1:
        // A cancelled dialog or a failed save keeps the library: nothing unsaved is lost.
        if (!QRN_FileM_Module::Save_File_As(QRN_FileM_Module::FileDialogKind::LibrarySave, QString()))
            return;
        break;
    case 2:
        break;
    default:
        return;
    }
    MainWindowView &view = MainWindowView::current();
    view.clearLibraryRows();
    for (int c = 0; c < Categories; ++c) {
        items[c].clear();
        items[c].shrink_to_fit();
        view.setCategoryCount(c, countText(c));
    }
    // The emptied library counts as saved, so offerSaveAtQuit will not ask about it.
    changed_ = false;
}

void Libra_DisplayCat(int category)
{
    if (!validCategory(category))
        return;
    // Cur_Cat is set first, so Libra_AddItem treats this category as the shown one from now on.
    A_____A::Cur_Cat = category;
    MainWindowView &view = MainWindowView::current();
    // Every label goes back to 12-point regular before the chosen one becomes 13-point bold, so
    // the previous choice loses its emphasis; the marker sits 4 pixels below the chosen label's
    // top.
    for (int c = 0; c < Categories; ++c)
        view.setCategoryLabelStyle(c, false, 12);
    view.setCategoryLabelStyle(category, true, 13);
    view.setCategoryMarkerTop(view.categoryLabelTop(category) + 4);
    QList<QPair<QString, QString>> rows;
    const std::vector<Vost_Prog> &cat = items[category];
    rows.reserve(static_cast<qsizetype>(cat.size()));
    for (int p = 0; p < static_cast<int>(cat.size()); ++p)
        rows.append({rowNumberText(p), cat[p].name()});
    view.showLibraryRows(rows);
    view.setCategoryCount(category, countText(category));
}

void Libra_DispNumsInCat()
{
    MainWindowView &view = MainWindowView::current();
    for (int c = 0; c < Categories; ++c)
        view.setCategoryCount(c, countText(c));
}

bool changed() { return changed_; }
void setChanged(bool on) { changed_ = on; }

bool offerSaveAtQuit()
{
    bool holdsPresets = false;
    for (const auto &cat : items)
        holdsPresets = holdsPresets || !cat.empty();
    // Nothing is asked when nothing changed or when every category is empty, for example after the
    // last item was deleted.
    if (!changed_ || !holdsPresets)
        return true;
    QRN_Initial_Module::MqBOX(QStringLiteral("Would you like to save changes to the library?"));
    switch (A_____A::OKselect) {
    // The quit goes on only when the save succeeds.
    case 1: return QRN_FileM_Module::Save_File_As(QRN_FileM_Module::FileDialogKind::LibrarySave, QString());
    case 2: return true;
    default: return false;
    }
}

void resetLibrary()
{
    changed_ = false;
    for (auto &cat : items) {
        cat.clear();
        cat.shrink_to_fit();
    }
    // The selected row returns to the first place.
    Cur_InLib = 0;
}
} // namespace Vost_Lib_Module
