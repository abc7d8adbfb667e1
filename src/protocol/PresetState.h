#pragma once
// The program's preset records: the user bank, the genetics results and the preset
// clipboard. Part of the global state (core/GlobalState.h holds the rest); they live here
// because a preset record is the protocol's type.

#include "core/CheckedArray.h"
#include "protocol/Vost_Prog.h"

namespace A_____A {
extern CheckedArray<Vost_Prog, 100> VOST_PRG;    // the user bank, slot = program number
extern CheckedArray<Vost_Prog, 100> MW_Kid;      // the genetics offspring
extern CheckedArray<Vost_Prog, 20001> TopKids;   // the genetics top offspring
void resetPresets();
}

namespace ZZZZA {
extern CheckedArray<Vost_Prog, 10001> COPX;      // the preset clipboard
void resetClipboard();
}
