/*
 * Resets the state the protocol keeps: Global_Module first, then the flags of Mirrane_Module.
 */
#include "protocol/KD_Protocol.h"

#include "protocol/Mirrane_Module.h"
#include "protocol/Global_Module.h"

void resetProtocolState()
{
    Global_Module::reset();
    Mirrane_Module::resetFlags();
}
