#pragma once
// The routing flags of the edit-buffer requests. A requester sets its flag and asks the
// synthesizer for its edit buffer; the next panel load (KD_Module::Panel_Dump) serves every
// flag that is set, clearing each before its target runs, and the main window's time-out
// ends whatever is still pending.

namespace Mirrane_Module {
extern bool WRITE_ADD_toWRITE;   // open the Write Preset window
extern bool WRITE_ADD_toLIB;     // add the sound to the library
extern bool WRITE_ADD_toMIRR;    // store the sound in the shown collection bank's slot
extern bool WRITE_ADD_toCOPY;    // only tested and cleared by the time-out
extern bool WRITE_ADD_toSAVE;    // only tested and cleared by the time-out

void resetFlags();

// Ask the synthesizer for its edit buffer so that it is added to the current library
// category, stored in the shown collection slot, or offered in the Write Preset window:
// each sets its flag, sends the request and (re)starts the main window's time-out.
void req_DUMP_toLIB();
void req_DUMP_toMIRR();
void req_DUMP_toWRITE();
}
