#include "params/ControlBytes.h"

#include "core/GlobalState.h"
#include "midi/Midi_Module.h"
#include "params/ParamStore.h"

namespace KD_Module {
std::int64_t ccStatus()
{
    // The one channel rule of the MIDI layer.
    return Midi_Module::ChannelStatus(0xB0);
}

std::int64_t ccDataByte(double x)
{
    const std::int64_t b = truncToInt(x);
    return b < 0 ? 0 : (b > 127 ? 127 : b);
}

std::int64_t VelSenFlt_CC(std::int64_t n)
{
    if (n >= 1 && n <= 16)
        return 5 + 7 * n;
    return 0;
}

std::int64_t ArpOctave_CC(std::int64_t n)
{
    switch (n) {
    case 1: return 19;
    case 2: return 38;
    case 3: return 57;
    case 4: return 71;
    case 5: return 90;
    case 6: return 109;
    default: return 0;
    }
}
} // namespace KD_Module
