/*
 * Converts between parameter values and MIDI control-change data bytes, in both directions.
 * Sending goes through ccByte, knobByte or arpRateBytes, and ccDataByte limits each result to
 * 0..127. Receiving finds the parameter for a controller in the compile-time Receivers table and
 * turns the byte back into a value with valueOfByte. Each parameter's CcRule picks the formula on
 * both sides.
 */
#include "params/ControlBytes.h"

#include "core/GlobalState.h"
#include "midi/Midi_Module.h"
#include "params/ParamStore.h"

namespace KD_Module {
using KD_Param::CcRule;

namespace {
// Filter velocity sensitivity arrives as 0 or 5 + 7n; the n whose byte lies nearest.
std::int64_t velSenOfByte(std::int64_t b)
{
    // Rounds to the nearest n: (b - 2) / 7 splits halfway between the sent bytes, so 12..15 give 1
    // and 16..22 give 2. Every byte from 114 up gives 16.
    if (b <= 5)
        return 0;
    const std::int64_t n = (b - 2) / 7;
    return n < 1 ? 1 : (n > 16 ? 16 : n);
}

std::int64_t arpOctaveOfByte(std::int64_t b)
{
    // Only an exact byte matches, and index 0 is skipped, so any unknown byte reads as 0.
    for (std::size_t n = 1; n < KD_Param::ArpOctaveBytes.size(); ++n)
        if (KD_Param::ArpOctaveBytes[n] == b)
            return static_cast<std::int64_t>(n);
    return 0;
}

constexpr bool arrives(const KD_Param::Param &p)
{
    switch (p.cc.rule) {
    // A Scaled rule without a divisor is not received, since valueOfByte divides by it.
    case CcRule::Scaled: return p.cc.divisor != 0;
    case CcRule::OctaveStep:
    case CcRule::ClockDivision:
    case CcRule::VelocitySens:
    case CcRule::ArpOctave: return true;
    default: return false;
    }
}

constexpr std::array<std::int8_t, 128> buildReceivers()
{
    std::array<std::int8_t, 128> r{};
    for (auto &n : r)
        n = -1;
    for (std::size_t n = 0; n < std::size(KD_Param::Params); ++n)
        if (arrives(KD_Param::Params[n]))
            r[static_cast<std::size_t>(KD_Param::Params[n].cc.controller)] = static_cast<std::int8_t>(n);
    return r;
}
constexpr auto Receivers = buildReceivers();
} // namespace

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
    if (n < 0 || n >= static_cast<std::int64_t>(KD_Param::ArpOctaveBytes.size()))
        return 0;
    return KD_Param::ArpOctaveBytes[static_cast<std::size_t>(n)];
}

std::int64_t ccByte(const KD_Param::Param &p, double v, std::int64_t c)
{
    switch (p.cc.rule) {
    case CcRule::Scaled: return ccDataByte(v * p.cc.scale);
    case CcRule::OctaveStep: return ccDataByte((v + 1) * p.cc.scale);
    // Any value above ClockDivisionTop goes out as 127, which valueOfByte reads back as
    // ClockDivisionTop + 1.
    case CcRule::ClockDivision: return ccDataByte(v > double(KD_Param::ClockDivisionTop) ? 127 : v * p.cc.scale);
    case CcRule::VelocitySens: return VelSenFlt_CC(c);
    case CcRule::ArpOctave: return ArpOctave_CC(c);
    default: return 0;
    }
}

std::int64_t valueOfByte(const KD_Param::Param &p, std::int64_t b)
{
    switch (p.cc.rule) {
    case CcRule::Scaled: return p.cc.divisor ? b / p.cc.divisor : 0;
    case CcRule::OctaveStep: return b / p.cc.divisor - 1;
    case CcRule::ClockDivision: return b == 127 ? KD_Param::ClockDivisionTop + 1 : b / p.cc.divisor;
    case CcRule::VelocitySens: return velSenOfByte(b);
    case CcRule::ArpOctave: return arpOctaveOfByte(b);
    default: return 0;
    }
}

const KD_Param::Param *receivedOn(std::int64_t controller)
{
    if (controller < 0 || controller > 127)
        return nullptr;
    const std::int8_t n = Receivers[static_cast<std::size_t>(controller)];
    return n < 0 ? nullptr : &KD_Param::Params[static_cast<std::size_t>(n)];
}

// Stored knob values are inverted: stored 0 gives byte 127, and stored 65535 gives 127 - 127.998,
// which truncates to 0.
std::int64_t knobByte(double stored) { return ccDataByte(127.0 - stored / 512.0); }

std::int64_t knobStored(std::int64_t b) { return 65535 - 512 * b; }

ArpRatePair arpRateBytes(double v, std::int64_t c)
{
    // Example: v = c = 1495 gives q = 49, so the high byte is 56 and the low byte is 1495 - 1470 =
    // 25.
    const std::int64_t q = c / 30;
    return {ccDataByte(double(q) + 7.0), ccDataByte(v - double(q) * 30.0)};
}
} // namespace KD_Module
