/*
 * Keeps the five routing flags and sends the edit-buffer requests that set them; Panel_Dump and
 * the main window's time-out clear them later.
 */
#include "protocol/Mirrane_Module.h"

#include "params/WindowViews.h"
#include "protocol/KD_Protocol.h"

namespace Mirrane_Module {
bool WRITE_ADD_toWRITE = false;
bool WRITE_ADD_toLIB = false;
bool WRITE_ADD_toMIRR = false;
bool WRITE_ADD_toCOPY = false;
bool WRITE_ADD_toSAVE = false;

void resetFlags()
{
    WRITE_ADD_toWRITE = WRITE_ADD_toLIB = WRITE_ADD_toMIRR = WRITE_ADD_toCOPY = WRITE_ADD_toSAVE = false;
}

namespace {
// The flag is set before the type 3 request is sent, so the panel load that answers it finds the
// flag set.
void request(bool &flag)
{
    flag = true;
    KD_Module::Dump_Reqest(3, 0);
    MainWindowView::current().startRequestTimeout();
}
}

void req_DUMP_toLIB() { request(WRITE_ADD_toLIB); }
void req_DUMP_toMIRR() { request(WRITE_ADD_toMIRR); }
void req_DUMP_toWRITE() { request(WRITE_ADD_toWRITE); }
}
