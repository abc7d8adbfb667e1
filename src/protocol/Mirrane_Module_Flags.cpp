#include "protocol/Mirrane_Module.h"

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
}
