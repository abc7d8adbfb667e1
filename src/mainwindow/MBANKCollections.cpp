// The main window's ways into the bank collection and the Write Preset window, and the
// choice of a user-bank slot that a write ends with.

#include "mainwindow/MBANK.h"

#include "collections/MirrSnd.h"
#include "core/GlobalState.h"
#include "library/Vost_Bank.h"
#include "mainwindow/MainGrids.h"
#include "mainwindow/ModeTimer.h"
#include "midi/Midi_Module.h"
#include "protocol/KD_Protocol.h"
#include "protocol/Mirrane_Module.h"
#include "protocol/PresetState.h"

void MBANK::PushMIRR_Action() { MirrSnd::instance()->Show(); }

bool MBANK::_BankMirraneBanks_Action()
{
    PushMIRR_Action();
    return true;
}

bool MBANK::_MidiWriteCurrentPreset_Action()
{
    Mirrane_Module::req_DUMP_toWRITE();
    return true;
}

void MBANK::Change_BankSelection(int slot)
{
    if (slot < 0 || slot > 99)
        return;
    Vost_Bank_Module::Cur_InBank = slot;
    setBankSelectedRow(slot);
    const std::int64_t cc = Midi_Module::ChannelStatus(0xB0);
    Midi_Module::Send_CC(true, cc, 0, 0);
    Midi_Module::Send_CC(true, cc, 32, 0);
    if (!AutoA()->isChecked()) {
        A_____A::Cur_PRG = slot;
        // A program change is two bytes: status and program.
        Midi_Module::Send_CC(true, Midi_Module::ChannelStatus(0xC0), slot, 0);
        TimerReq()->setRunMode(1);
    } else if (!A_____A::VOST_PRG[slot].Data.isEmpty()) {
        KD_Module::Transmit_Panel(A_____A::VOST_PRG[slot].Data);
    }
    const Vost_Prog &p = A_____A::VOST_PRG[slot];
    A_____A::CurrentPrgName = QStringLiteral("P-%1  ").arg(A_____A::Cur_PRG, 2, 10, QLatin1Char('0')) + p.trimName()
                              + QStringLiteral("     ") + p.Category();
    EditWindowView::current().SetPatchName(A_____A::CurrentPrgName);
}
