// Control changes from the synthesizer (KD_Module::ActiveSensing).

#include "params/ControllerInput.h"

#include "core/GlobalState.h"
#include "params/ParamTables.h"
#include "params/WindowViews.h"

namespace KD_Module {
namespace {
// Filter velocity sensitivity arrives as 0 or 5 + 7n; show the n whose byte lies nearest.
std::int64_t velSenFromByte(std::int64_t b)
{
    if (b <= 5)
        return 0;
    const std::int64_t n = (b - 2) / 7;
    return n < 1 ? 1 : (n > 16 ? 16 : n);
}

std::int64_t arpOctaveFromByte(std::int64_t b)
{
    switch (b) {
    case 19: return 1;
    case 38: return 2;
    case 57: return 3;
    case 71: return 4;
    case 90: return 5;
    case 109: return 6;
    default: return 0;
    }
}

// Controllers that are only shown: the parameter id and the shown value of a data byte.
bool panelOnly(std::int64_t controller, std::int64_t b, std::int64_t &id, std::int64_t &shown)
{
    switch (controller) {
    case 65: id = 200; shown = b / 64; return true;
    case 68: id = 16; shown = b / 16; return true;
    case 69: id = 17; shown = b / 16; return true;
    case 74: id = 18; shown = b / 16 - 1; return true;
    case 75: id = 19; shown = b / 16 - 1; return true;
    case 77: id = 201; shown = b / 64; return true;
    case 88: id = 209; shown = b / 64; return true;
    case 89: id = 20; shown = b / 16; return true;
    case 90: id = 602; shown = b / 64; return true;
    case 91: id = 603; shown = b / 64; return true;
    case 92: id = 552; shown = b / 8; return true;
    case 93: id = 551; shown = b / 43; return true;
    case 94: id = 550; shown = b / 64; return true;
    case 104: id = 208; shown = b / 64; return true;
    case 105: id = 207; shown = b / 64; return true;
    case 106: id = 213; shown = b / 25; return true;
    case 107: id = 211; shown = b / 16; return true;
    case 108: id = 212; shown = b / 16; return true;
    case 109: id = 203; shown = b / 32; return true;
    case 110: id = 206; shown = velSenFromByte(b); return true;
    case 111: id = 214; shown = b / 32; return true;
    case 112: id = 204; shown = b / 43; return true;
    case 113: id = 553; shown = b; return true;
    case 114: id = 604; shown = b / 43; return true;
    case 115: id = 605; shown = b == 127 ? 22 : b / 6; return true;
    case 116: id = 606; shown = arpOctaveFromByte(b); return true;
    case 117: id = 607; shown = b / 43; return true;
    case 118: id = 608; shown = b / 43; return true;
    default: return false;
    }
}
} // namespace

void ActiveSensing(std::int64_t controller, std::int64_t value)
{
    if (controller < 0 || controller > 127 || value < 0 || value > 127)
        return;

    if (const std::int64_t id = Cont_Map[controller]; id != 0) {
        A_____A::MParV[id] = static_cast<float>(65535 - 512 * value);
        Vost_Edit_Module::UpdKn[id] = true;
        // One timer start per batch; the timer's pass sets CCtmr back to 0. Without a
        // registered timer nothing would ever reset it, so it stays 0.
        if (Vost_Edit_Module::CCtmr == 0 && MainWindowView::current().hasKnobTimer()) {
            Vost_Edit_Module::CCtmr = 1;
            MainWindowView::current().startKnobTimer();
        }
        return;
    }
    if (controller == 4) {
        A_____A::MParV[97] = static_cast<float>(value);
        return;
    }
    if (controller == 36) {
        A_____A::MParV[98] = static_cast<float>(value);
        MainWindowView::current().startArpTimer();
        return;
    }
    std::int64_t id = 0, shown = 0;
    if (!panelOnly(controller, value, id, shown))
        return;
    if (ParamView *p = MainWindowView::current().panel())
        p->SetValue(id, shown, true);
    if (A_____A::EDIT_KD_ON)
        if (ParamView *p = EditWindowView::current().panel())
            p->SetValue(id, shown, true);
}
} // namespace KD_Module
