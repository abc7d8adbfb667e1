// The outgoing parameter change (KD_Module::ChangeParam).

#include "protocol/ParamChange.h"

#include "core/GlobalState.h"
#include "midi/Midi_Module.h"
#include "params/ControlBytes.h"
#include "params/ParamStore.h"
#include "params/ParamState.h"
#include "params/ParamTables.h"
#include "params/Parameters.h"
#include "params/WindowViews.h"
#include "protocol/KD_Protocol.h"

#include <cmath>

namespace KD_Module {
namespace {
void sendCC(std::int64_t controller, std::int64_t data)
{
    Midi_Module::Send_CC(true, ccStatus(), controller, data);
}

void send(std::int64_t id, float value, std::int64_t c)
{
    const KD_Param::Param *p = KD_Param::find(id);
    if (!p)
        return;   // names no parameter: nothing was stored and nothing is sent
    // A NaN counts as 0 here as it does in the store, so what is sent matches what is shown.
    const double v = std::isnan(value) ? 0.0 : double(value);
    switch (p->sendBy) {
    case KD_Param::SendBy::Name:
        // The name only travels whole.
        SendName();
        return;
    case KD_Param::SendBy::Dump:
        // No controller of its own: the whole current panel as an edit-buffer dump.
        SendRaw();
        return;
    case KD_Param::SendBy::Controller:
        break;
    }
    switch (p->cc.rule) {
    case KD_Param::CcRule::None:
        return;
    case KD_Param::CcRule::Knob:
        sendCC(Pot_Map[id], knobByte(v));
        return;
    case KD_Param::CcRule::ArpRate: {
        const ArpRatePair bytes = arpRateBytes(v, c);
        sendCC(KD_Param::ArpRateHighController, bytes.high);
        sendCC(KD_Param::ArpRateLowController, bytes.low);
        return;
    }
    default:
        sendCC(p->cc.controller, ccByte(*p, v, c));
        return;
    }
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
