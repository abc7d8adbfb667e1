#include "params/LabelModule.h"

#include "core/Dialogs.h"
#include "core/GlobalState.h"
#include "params/NameAlphabet.h"

#include <array>
#include <limits>

namespace LabelModule {
namespace {

template <std::size_t N>
QString pick(const std::array<const char *, N> &list, std::int64_t index)
{
    if (index < 0 || index >= static_cast<std::int64_t>(N))
        return QString();
    return QString::fromLatin1(list[static_cast<std::size_t>(index)]);
}

constexpr std::array<const char *, 23> ClockDiv{
    "1/32 T", "1/32", "1/16 T", "1/16", "1/8 T", "1/16 DOT", "1/8", "1/4 T", "1/8 DOT", "1/4", "1/2 T", "1/4 DOT",
    "1/2", "WH T", "1/2 DOT", "WH", "WH + 1/4", "WH + 1/2", "WH + 1/2 DT", "2 WH", "3 WH", "4 WH", "GLOBAL"};

// 64-bit integer arithmetic that saturates instead of overflowing.
std::int64_t addSat(std::int64_t a, std::int64_t b)
{
    std::int64_t r;
    if (__builtin_add_overflow(a, b, &r))
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return r;
}

QString decimal(std::int64_t n) { return QString::number(n); }

bool isKnobLabelId(std::int64_t id)
{
    // The knob rule: the named knobs plus the unnamed 62, 64 and 70..82 even.
    switch (id) {
    case 25: case 43: case 45: case 47: case 49: case 51: case 53: case 55: case 57: case 91:
        return true;
    default:
        return (id >= 61 && id <= 65) || (id >= 69 && id <= 83);
    }
}

QString knobText(std::int64_t value)
{
    const std::int64_t res = A_____A::BITRES;
    if (res == 0)
        return QStringLiteral("0");
    if (res == -1) // the one division that can overflow
        return decimal(value == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<std::int64_t>::max()
                                                                          : -value);
    return decimal(value / res);
}

struct Named {
    std::int64_t id;
    const char *name;
};
constexpr Named Names[] = {
    {16, "Mod Source "},       {17, "Mod Destination "}, {18, "Osc 1 Octave "},    {19, "Osc 2 Octave "},
    {20, "Octave Transpose"},  {25, "LFO Rate"},         {43, "Volume Attack"},    {45, "Volume Decay"},
    {47, "Volume Sustain"},    {49, "Volume Release"},   {51, "Filter Attack"},    {53, "Filter Decay"},
    {55, "Filter Sustain"},    {57, "Filter Release"},   {61, "Osc 1 Wave"},       {63, "Osc 1 Level"},
    {65, "Glide Rate"},        {69, "Osc 2 Wave"},       {71, "Osc 2 Level"},      {73, "Osc 2 Freq"},
    {75, "CutOff"},            {77, "Resonance"},        {79, "Kbd Amount"},       {81, "EG Amount"},
    {83, "Overload"},          {91, "Mod Amount"},       {200, "Glide On/Off"},    {201, "Osc 1-2 Sync"},
    {202, "Output On/Off"},    {203, "Filter Poles"},    {204, "Gate Trigger Mode"}, {206, "Filter Vel. Sens"},
    {207, "LFO Noise  On/Off"}, {208, "LFO Random On/Off"}, {209, "EGR Release On/Off"}, {211, "Pitch Wheel Up"},
    {212, "Pitch Wheel Down"}, {213, "Mod 2 Destination"}, {214, "Kbd Priority"},   {550, "Glide"},
    {551, "LFO Kbd Trig"},     {552, "Volume Sens"},     {553, "Tune Scale"},      {602, "Arp On/Off"},
    {603, "Latch On/Off"},     {604, "Arp Clock Source"}, {605, "Arp Clock Division"}, {606, "Arp octaves"},
    {607, "Arp Pattern"},      {608, "Arp Mode"},        {609, "Arp Rate"},
};

using ListFn = QString (*)(std::int64_t);
constexpr struct {
    std::int64_t id;
    ListFn list;
} Lists[] = {
    {16, Lab_ModSrc},      {17, Lab_ModDest},     {18, Lab_OscOct},     {19, Lab_OscOct},
    {20, Lab_OctaveUpDn},  {200, Lab_OffOn},      {201, Lab_OffOn},     {204, Lab_OnOffRst},
    {207, Lab_Mod6},       {208, Lab_Mod5},       {209, Lab_OffOn},     {211, Lab_PitchUp},
    {212, Lab_PitchDn},    {213, Lab_Mod2Dest},   {214, Lab_KbdPrior},  {550, Lab_GlideON},
    {551, Lab_OffOnAuto},  {553, Lab_TuneScale},  {602, Lab_OffOn},     {603, Lab_OffOn},
    {604, Lab_ArpClockSrc}, {605, Lab_ArpClockDiv}, {606, Lab_ArpOctave}, {607, Lab_ArpPattern},
    {608, Lab_ArpMode},    {609, Lab_ArpRate},
};
} // namespace

QString Preset_Lab(std::int64_t id)
{
    if (id >= 1 && id <= 13)
        return QStringLiteral("Name Character ") + decimal(id);
    for (const Named &n : Names)
        if (n.id == id)
            return QString::fromLatin1(n.name);
    return QString();
}

QString Get_Label(std::int64_t id, std::int64_t value)
{
    if (id >= 1 && id <= 13)
        return KD_Module::NameChar(value);
    if (isKnobLabelId(id))
        return knobText(value);
    switch (id) {
    case 203:
        return decimal(addSat(value, 1));
    case 206:
        return decimal(addSat(value, -8));
    case 552:
        return decimal(value);
    default:
        break;
    }
    for (const auto &l : Lists)
        if (l.id == id)
            return l.list(value);
    Dialogs::current().beep();
    return QString();
}

QString Lab_ArpClockDiv(std::int64_t i) { return pick(ClockDiv, i); }
QString Lab_GlobLFODiv(std::int64_t i) { return Lab_ArpClockDiv(i); }
QString Lab_ArpClockSrc(std::int64_t i) { return pick(std::array<const char *, 3>{"INTERNAL", "MIDI", "GLOBAL"}, i); }
QString Lab_GlobLFOSrc(std::int64_t i) { return pick(std::array<const char *, 2>{"INTERNAL", "MIDI CLOCK"}, i); }
QString Lab_ArpOctave(std::int64_t i)
{
    return pick(std::array<const char *, 7>{"+1", "+2", "+3", "-3", "-2", "-1", "0"}, i);
}
QString Lab_ArpPattern(std::int64_t i) { return pick(std::array<const char *, 3>{"UP", "DOWN", "ORDER"}, i); }
QString Lab_ArpMode(std::int64_t i) { return pick(std::array<const char *, 3>{"LOOP", "BACK/FORTH", "ONCE"}, i); }
QString Lab_OffOn(std::int64_t i) { return pick(std::array<const char *, 2>{"OFF", "ON"}, i); }
QString Lab_OnOffRst(std::int64_t i) { return pick(std::array<const char *, 3>{"ON", "OFF", "RESET"}, i); }
QString Lab_OffOnAuto(std::int64_t i) { return pick(std::array<const char *, 3>{"OFF", "ON", "AUTO"}, i); }
QString Lab_GlideON(std::int64_t i) { return pick(std::array<const char *, 2>{"ON", "LEGATO"}, i); }
QString Lab_Mod5(std::int64_t i) { return pick(std::array<const char *, 2>{"FILTER", "S-H"}, i); }
QString Lab_Mod6(std::int64_t i) { return pick(std::array<const char *, 2>{"OSC 2", "NOISE"}, i); }
QString Lab_ModSrc(std::int64_t i)
{
    return pick(std::array<const char *, 6>{"TRIANGLE", "SQUARE", "SAW 1", "SAW 2", "FILT ENV", "OSC 2"}, i);
}
QString Lab_ModDest(std::int64_t i) { return pick(std::array<const char *, 4>{"PITCH", "FILTER", "WAVE", "OSC 2"}, i); }
QString Lab_Mod2Dest(std::int64_t i)
{
    return pick(std::array<const char *, 5>{"OFF", "PITCH", "FILTER", "WAVE", "OSC 2"}, i);
}
QString Lab_OscOct(std::int64_t i) { return pick(std::array<const char *, 4>{"16'", "'8'", "4'", "2"}, i); }
QString Lab_OctaveUpDn(std::int64_t i)
{
    return pick(std::array<const char *, 5>{"OCTAVE -2", "OCTAVE -1", "OCTAVE 0", "OCTAVE +1", "OCTAVE +2"}, i);
}
QString Lab_PitchUp(std::int64_t i) { return pick(std::array<const char *, 7>{"0", "+2", "+3", "+4", "+5", "+7", "+12"}, i); }
QString Lab_PitchDn(std::int64_t i) { return pick(std::array<const char *, 7>{"0", "-2", "-3", "-4", "-5", "-7", "-12"}, i); }
QString Lab_KbdPrior(std::int64_t i) { return pick(std::array<const char *, 4>{"GLOB", "LOW", "HIGH", "LAST"}, i); }

QString Lab_TuneScale(std::int64_t i) { return i == 32 ? QStringLiteral("GLOBAL") : decimal(i); }

QString Lab_ArpRate(std::int64_t i)
{
    const double tempo = 21.0 + 0.1 * static_cast<double>(i);
    QString text = QString::number(tempo, 'f', 1);
    if (text.endsWith(QLatin1String(".0")))
        text.chop(2);
    if (text == QLatin1String("-0")) // a tempo a hair below zero rounds to 0
        text = QStringLiteral("0");
    return text + QStringLiteral(" BPM");
}
} // namespace LabelModule
