// The main window's six timer actions.

#include "mainwindow/MBANK.h"

#include "core/Dialogs.h"
#include "core/GlobalState.h"
#include "core/IntroCon.h"
#include "mainwindow/ModeTimer.h"
#include "panel/KD_Class.h"
#include "params/ParamState.h"
#include "params/Parameters.h"
#include "params/ParamStore.h"
#include "protocol/KD_Protocol.h"
#include "protocol/Mirrane_Module.h"
#include "protocol/ProtocolViews.h"

namespace {
constexpr std::int64_t FirstKnob = 25;
constexpr std::int64_t LastKnob = 91;

// Clears the five routing flags and the morpher's library add however the time-out ends.
struct ClearFlags {
    ~ClearFlags()
    {
        Mirrane_Module::resetFlags();
        KD_Module::AddToLib_ON = false;
    }
};
} // namespace

void MBANK::TimerReq_Action()
{
    TimerReq()->setRunMode(0);
    KD_Module::Dump_Reqest(4, A_____A::Cur_PRG);
}

void MBANK::TimerKB_Action()
{
    for (std::int64_t i = FirstKnob; i <= LastKnob; ++i) {
        if (!Vost_Edit_Module::UpdKn[i])
            continue;
        Vost_Edit_Module::UpdKn[i] = false;
        const std::int64_t v = KD_Module::get_MParV(i);
        KDC()->SetValue(i, v, true);
        if (A_____A::EDIT_KD_ON)
            if (ParamView *edit = EditWindowView::current().panel())
                edit->SetValue(i, v, true);
    }
    Vost_Edit_Module::CCtmr = 0;
    TimerKB()->setRunMode(0);
}

void MBANK::ArpTimer_Action()
{
    const std::int64_t v = KD_Module::get_MParV(KD_Param::ArpRate);
    if (A_____A::EDIT_KD_ON)
        if (ParamView *edit = EditWindowView::current().panel())
            edit->SetValue(KD_Param::ArpRate, v, true);
    KDC()->SetValue(KD_Param::ArpRate, v, true);
}

void MBANK::TimerIntr_Action()
{
    const QWidget *content = centralWidget();
    IntroPanel()->ShowIntro(content->width(), content->height());
}

void MBANK::TimerED_Action()
{
    using namespace Mirrane_Module;
    ClearFlags clear;
    // Each flag is read at its own step: a box runs the event loop, and a dump served
    // under it clears what it served.
    if (WRITE_ADD_toLIB || WRITE_ADD_toMIRR || WRITE_ADD_toCOPY || KD_Module::AddToLib_ON)
        Dialogs::current().okBox(QStringLiteral("Check connection."));
    if (WRITE_ADD_toSAVE || WRITE_ADD_toWRITE)
        Dialogs::current().okBox(QStringLiteral("Check connection."));
    if (WRITE_ADD_toWRITE)
        WritePresetView::current().Show();
    if (WRITE_ADD_toLIB)
        InputTargets::current().Libra_AddCurrent();
}

void MBANK::PArMIDITimer_Action() { PArMIDITimer()->setRunMode(0); }
