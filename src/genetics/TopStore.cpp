/*
 * Keeps the top-offspring store as the first TopKidsCount entries of A_____A::TopKids, and copies
 * kids that hold a whole preset image over the user bank.
 */
#include "genetics/TopStore.h"

#include "core/GlobalState.h"
#include "protocol/PairPacking.h"
#include "protocol/PresetState.h"

namespace KdTop {
bool full() { return A_____A::TopKidsCount >= Capacity; }

bool add(const Vost_Prog &preset)
{
    // A negative count would index before the array, so it is refused just like a full store.
    if (!KD_Pack::isWholeImage(preset.Data) || full() || A_____A::TopKidsCount < 0)
        return false;
    Vost_Prog copy;
    copy.Data = preset.Data;
    A_____A::TopKids[A_____A::TopKidsCount] = copy;
    ++A_____A::TopKidsCount;
    return true;
}

// Old entries stay in the array; only the count forgets them.
void clear() { A_____A::TopKidsCount = 0; }

int replaceUserBankWithKids()
{
    int kept = 0;
    for (std::int64_t i = 0; i < 100; ++i) {
        // Kids without a whole image leave their user slot as it was and are counted.
        if (!KD_Pack::isWholeImage(A_____A::MW_Kid[i].Data)) {
            ++kept;
            continue;
        }
        Vost_Prog slot;
        slot.Data = A_____A::MW_Kid[i].Data;
        A_____A::VOST_PRG[i] = slot;
    }
    return kept;
}
} // namespace KdTop
