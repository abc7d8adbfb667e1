// Control changes from the synthesizer (KD_Module::ActiveSensing).

#include "params/ControllerInput.h"

#include "core/GlobalState.h"
#include "params/ControlBytes.h"
#include "params/ParamTables.h"
#include "params/Parameters.h"
#include "params/WindowViews.h"

namespace KD_Module {
void ActiveSensing(std::int64_t controller, std::int64_t value)
{
    if (controller < 0 || controller > 127 || value < 0 || value > 127)
        return;

    if (const std::int64_t id = Cont_Map[controller]; id != 0) {
        A_____A::MParV[id] = static_cast<float>(knobStored(value));
        Vost_Edit_Module::UpdKn[id] = true;
        // One timer start per batch; the timer's pass sets CCtmr back to 0. Without a
        // registered timer nothing would ever reset it, so it stays 0.
        if (Vost_Edit_Module::CCtmr == 0 && MainWindowView::current().hasKnobTimer()) {
            Vost_Edit_Module::CCtmr = 1;
            MainWindowView::current().startKnobTimer();
        }
        return;
    }
    if (controller == KD_Param::ArpRateHighController) {
        A_____A::MParV[KD_Param::ArpRateHigh] = static_cast<float>(value);
        return;
    }
    if (controller == KD_Param::ArpRateLowController) {
        A_____A::MParV[KD_Param::ArpRateLow] = static_cast<float>(value);
        MainWindowView::current().startArpTimer();
        return;
    }
    // Every other known controller is only shown.
    const KD_Param::Param *p = receivedOn(controller);
    if (!p)
        return;
    const std::int64_t shown = valueOfByte(*p, value);
    if (ParamView *v = MainWindowView::current().panel())
        v->SetValue(p->id, shown, true);
    if (A_____A::EDIT_KD_ON)
        if (ParamView *v = EditWindowView::current().panel())
            v->SetValue(p->id, shown, true);
}
} // namespace KD_Module
