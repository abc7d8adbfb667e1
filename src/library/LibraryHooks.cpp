#include "library/LibraryHooks.h"

#include "core/GlobalState.h"

namespace LibraryHooks {
std::function<void()> showReceiveWindow;
std::function<void()> showTransBank;
std::function<bool()> geneticsOpened;
std::function<int()> topOffspringRows;
std::function<Vost_Prog(int)> mirranePreset;
std::function<void(const Vost_Prog &, int)> transmitPreset;
std::function<void(const QByteArray &)> transmitPanel;
std::function<QByteArray()> packVost;

void reset()
{
    showReceiveWindow = [] {};
    showTransBank = [] {};
    geneticsOpened = [] { return A_____A::Win_GENE != 0; };
    topOffspringRows = [] { return 0; };
    mirranePreset = [](int) { return Vost_Prog{}; };
    transmitPreset = [](const Vost_Prog &, int) {};
    transmitPanel = [](const QByteArray &) {};
    packVost = [] { return QByteArray(); };
}

namespace {
const bool initialised = (reset(), true);
}
} // namespace LibraryHooks
