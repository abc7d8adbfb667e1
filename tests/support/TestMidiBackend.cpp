/*
 * Opening an input or output records the chosen index for that port. An index outside the listed
 * ports is refused, and the current choice stays unchanged. Closing an input sets it back to -1.
 */
#include "support/TestMidiBackend.h"

bool TestMidiBackend::openInput(Input port, int index)
{
    if (index < 0 || index >= inputs.size())
        return false;
    (port == Input::Synth ? openSynthIn : openKbdIn) = index;
    return true;
}

void TestMidiBackend::closeInput(Input port) { (port == Input::Synth ? openSynthIn : openKbdIn) = -1; }

bool TestMidiBackend::openOutput(int index)
{
    if (index < 0 || index >= outputs.size())
        return false;
    openOut = index;
    return true;
}
