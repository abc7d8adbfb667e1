// The outgoing parameter change (KD_Module::ChangeParam).

#include "protocol/ParamChange.h"

#include "core/GlobalState.h"
#include "midi/Midi_Module.h"
#include "params/ControlBytes.h"
#include "params/ParamStore.h"
#include "params/ParamTables.h"
#include "params/WindowViews.h"
#include "protocol/KD_Protocol.h"

#include <cmath>

namespace KD_Module {
namespace {
void sendCC(std::int64_t controller, double data)
{
    Midi_Module::Send_CC(true, ccStatus(), controller, ccDataByte(data));
}

// Ids with a controller of their own: the controller and the data byte's formula over the
// value as passed (v); sent as one control change.
bool simpleRow(std::int64_t id, double v, std::int64_t &controller, double &data)
{
    switch (id) {
    case 16: controller = 68; data = v * 16; return true;
    case 17: controller = 69; data = v * 16; return true;
    case 18: controller = 74; data = (v + 1) * 16; return true;
    case 19: controller = 75; data = (v + 1) * 16; return true;
    case 20: controller = 89; data = v * 16; return true;
    case 38: controller = 119; data = v; return true;
    case 200: controller = 65; data = v * 64; return true;
    case 201: controller = 77; data = v * 64; return true;
    case 203: controller = 109; data = v * 32; return true;
    case 204: controller = 112; data = v * 43; return true;
    case 207: controller = 105; data = v * 64; return true;
    case 208: controller = 104; data = v * 64; return true;
    case 209: controller = 88; data = v * 64; return true;
    case 211: controller = 107; data = v * 16; return true;
    case 212: controller = 108; data = v * 16; return true;
    case 213: controller = 106; data = v * 25; return true;
    case 214: controller = 111; data = v * 32; return true;
    case 550: controller = 94; data = v * 64; return true;
    case 551: controller = 93; data = v * 43; return true;
    case 552: controller = 92; data = v * 8; return true;
    case 553: controller = 113; data = v; return true;
    case 602: controller = 90; data = v * 127; return true;
    case 603: controller = 91; data = v * 127; return true;
    case 604: controller = 114; data = v * 43; return true;
    case 605: controller = 115; data = v > 21 ? 127 : v * 6; return true;
    case 607: controller = 117; data = v * 43; return true;
    case 608: controller = 118; data = v * 43; return true;
    default: return false;
    }
}

void send(std::int64_t id, float value, std::int64_t c)
{
    // A NaN counts as 0 here as it does in the store, so what is sent matches what is shown.
    const double v = std::isnan(value) ? 0.0 : double(value);
    std::int64_t controller = 0;
    double data = 0;
    if (isKnobId(id)) {
        sendCC(Pot_Map[id], 127.0 - v / 512.0);
    } else if (simpleRow(id, v, controller, data)) {
        sendCC(controller, data);
    } else if (id == 206) {
        sendCC(110, double(VelSenFlt_CC(c)));
    } else if (id == 606) {
        sendCC(116, double(ArpOctave_CC(c)));
    } else if (id == 609) {
        const std::int64_t q = c / 30;
        sendCC(4, double(q) + 7.0);
        sendCC(36, v - double(q) * 30.0);
    } else if (id >= 1 && id <= 13) {
        // The name only travels whole.
        SendName();
    } else if (id == 27 || id == 29 || id == 31 || id == 33 || id == 35 || id == 202) {
        // No controller of their own: the whole current panel as an edit-buffer dump.
        SendRaw();
    }
    // Any other id names no parameter: nothing was stored and nothing is sent.
}
} // namespace

void ChangeParam(std::int64_t id, float value)
{
    const std::int64_t c = truncToInt(value);
    set_MParV(id, c);
    const std::int64_t shown = get_MParV(id);
    if (!UpdEdit) {
        if (A_____A::EDIT_B_ON)
            if (ParamView *p = MainWindowView::current().panel())
                p->SetValue(id, shown, true);
        if (A_____A::EDIT_KD_ON)
            if (ParamView *p = EditWindowView::current().panel())
                p->SetValue(id, shown, true);
    }
    send(id, value, c);
}
} // namespace KD_Module
