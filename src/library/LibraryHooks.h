#pragma once
// Windows of later subsystems that the bank and library code reaches. Each hook has a
// safe default until its window registers itself: nothing is shown, nothing is counted.

#include "protocol/Vost_Prog.h"

#include <functional>

namespace LibraryHooks {
// Shows the bank receive window (M_REC.M_REC), which runs the whole-bank receive.
extern std::function<void()> showReceiveWindow;
// M_TRN.ShowTransBank: the bank transmit window for the whole user bank.
extern std::function<void()> showTransBank;
// Whether the preset genetics window was opened in this run, and the number of rows of
// its Top Offspring list.
extern std::function<bool()> geneticsOpened;
extern std::function<int()> topOffspringRows;
// Slot 0..99 of the bank the Mirrane Banks window shows (MirraneClass.MIRR_P).
extern std::function<Vost_Prog(int)> mirranePreset;

// Puts every hook back to its default (tests).
void reset();
}
