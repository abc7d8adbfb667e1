/*
 * Holds the hooks' default behaviours and installs them when the program starts, so each hook can
 * be called before any window replaces it.
 */
#include "library/LibraryHooks.h"

#include "core/GlobalState.h"

namespace LibraryHooks {
std::function<void()> showReceiveWindow;
std::function<void()> showTransBank;
std::function<bool()> geneticsOpened;
std::function<int()> topOffspringRows;
std::function<Vost_Prog(int)> mirranePreset;

void reset()
{
    showReceiveWindow = [] {};
    showTransBank = [] {};
    geneticsOpened = [] { return A_____A::Win_GENE != 0; };
    topOffspringRows = [] { return 0; };
    mirranePreset = [](int) { return Vost_Prog{}; };
}

namespace {
// Runs reset during static initialisation, so no hook is ever an empty std::function that would
// throw when called.
const bool initialised = (reset(), true);
}
} // namespace LibraryHooks
