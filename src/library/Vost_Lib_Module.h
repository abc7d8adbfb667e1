#pragma once
// The library: up to 10001 presets in each of 32 categories, one category shown at a time
// in the main window. Storage grows with use (one vector per category).

#include "library/QRN_Initial_Module.h"
#include "protocol/Vost_Prog.h"

#include <QString>
#include <cstdint>

namespace Vost_Lib_Module {
constexpr int Categories = 32;
constexpr int Capacity = 10001;

// Item place of category (0..31, 0..count-1); throws std::out_of_range outside.
Vost_Prog &LIB_VOST(int category, int place);
// Number of items of a category; 0 for a number outside 0..31.
int LIB_SIZE(int category);
// The selected row of the current category (written by the main window).
extern std::int64_t Cur_InLib;

// "(n)" for a category holding n items, "-" for an empty one.
QString countText(int category);
// Row texts of place p: p + 1 with at least three digits.
QString rowNumberText(int place);

void Libra_AddItem(const Vost_Prog &preset, int category);
// Steps of Libra_AddItem without touching the display; true when the item was added.
bool AddPresetToLibLg(const Vost_Prog &preset, int category);
void Libra_AddCurrent();
void Libra_DeleteItems(int place, int category);
void Libra_ClearCat(int category);
bool Libra_CheckYes();
void Libra_NewLibrary();
void Libra_DisplayCat(int category);
void Libra_DispNumsInCat();

// Whether the library changed since it was last saved, made new or loaded into an empty
// library: set by every change of an item or a category name.
bool changed();
void setChanged(bool on);
// At quit, after Yes: a changed library holding presets asks "Would you like to save
// changes to the library?"; OK saves it (Save_File_As 6), No goes on. False (Cancel, a
// cancelled dialog, a failed save) keeps the program running.
bool offerSaveAtQuit();

// Empties the library (tests and the library reset).
void resetLibrary();
}
