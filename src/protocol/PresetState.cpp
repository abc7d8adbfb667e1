/*
 * Defines the user bank, genetics and clipboard arrays of preset records; the reset functions
 * refill every slot with default-constructed records.
 */
#include "protocol/PresetState.h"

namespace A_____A {
CheckedArray<Vost_Prog, 100> VOST_PRG;
CheckedArray<Vost_Prog, 100> MW_Kid;
CheckedArray<Vost_Prog, 20001> TopKids;

void resetPresets()
{
    VOST_PRG.fill(Vost_Prog{});
    MW_Kid.fill(Vost_Prog{});
    TopKids.fill(Vost_Prog{});
}
} // namespace A_____A

namespace ZZZZA {
CheckedArray<Vost_Prog, 10001> COPX;
void resetClipboard() { COPX.fill(Vost_Prog{}); }
}
