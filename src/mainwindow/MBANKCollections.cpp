// The main window's ways into the bank collection and the Write Preset window, and the
// choice of a user-bank slot that a write ends with.

#include "mainwindow/MBANK.h"
#include "mainwindow/MBANK_Ops.h"

#include "collections/MirrSnd.h"
#include "protocol/Mirrane_Module.h"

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

void MBANK::selectBankSlot(int slot)
{
    if (slot < 0 || slot > 99)
        return;
    setBankSelectedRow(slot);
    MBANK_Ops::Change_BankSelection(slot);
}
