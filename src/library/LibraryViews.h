#pragma once
// The windows above the library that bank and library code reaches: the bank transmit
// window, the genetics window and the Mirrane Banks window. Installed by the app wiring;
// the defaults show nothing and count nothing.

#include "core/View.h"
#include "protocol/Vost_Prog.h"

// The bank transmit window (M_TRN).
class TransmitWindowView : public View<TransmitWindowView> {
public:
    // M_TRN.ShowTransBank: the window for the whole user bank.
    virtual void ShowTransBank() {}
    // M_TRN.ShowTransMirr: the window for the bank the Mirrane Banks window shows.
    virtual void ShowTransMirr() {}
};

// The preset genetics window (Gene).
class GeneticsView : public View<GeneticsView> {
public:
    // The number of rows of its Top Offspring list.
    virtual int topOffspringRows() const { return 0; }
};

// The Mirrane Banks window (MirraneClass).
class MirraneView : public View<MirraneView> {
public:
    // Slot 0..99 of the bank the window shows (MirraneClass.MIRR_P).
    virtual Vost_Prog MIRR_P(int slot) const { return (void)slot, Vost_Prog{}; }
};
