/*
 * Turns parameter ids and values into the text the panels show. Get_Label tries the knob form
 * first. Otherwise it uses the Texts kind from the parameter table, which valueText dispatches to
 * a decimal form or to one of the Lab_ lists. Preset_Lab gives only the parameter's name. Every
 * list lookup goes through pick, so an index outside a list yields an empty string, and the
 * integer offsets saturate instead of overflowing.
 */
#include "params/LabelModule.h"

#include "core/Dialogs.h"
#include "core/GlobalState.h"
#include "params/NameAlphabet.h"
#include "params/Parameters.h"

#include <array>
#include <limits>

namespace LabelModule {
namespace {

template <std::size_t N>
QString pick(const std::array<const char *, N> &list, std::int64_t index)
{
    // Negative and too-large indices both return an empty string.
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
    // The compiler builtin reports overflow, and the result is held at the int64 end in the
    // direction of b's sign, the only direction in which adding b can overflow.
    if (__builtin_add_overflow(a, b, &r))
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return r;
}

QString decimal(std::int64_t n) { return QString::number(n); }

// Values that share the knob text without naming a parameter: the low bytes of the knob
// values 61, 63 and 69..81 odd.
constexpr std::int64_t UnnamedKnobValues[] = {62, 64, 70, 72, 74, 76, 78, 80, 82};

bool isKnobLabelId(std::int64_t id)
{
    if (KD_Param::isKnob(id))
        return true;
    for (std::int64_t n : UnnamedKnobValues)
        if (n == id)
            return true;
    return false;
}

QString knobText(std::int64_t value)
{
    const std::int64_t res = A_____A::BITRES;
    // BITRES divides every knob value, so a zero divisor shows "0" instead of dividing.
    if (res == 0)
        return QStringLiteral("0");
    if (res == -1) // the one division that can overflow
        return decimal(value == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<std::int64_t>::max()
                                                                          : -value);
    // Division truncates toward zero: value 1000 with BITRES 512 shows 1, and -1000 shows -1.
    return decimal(value / res);
}

QString valueText(KD_Param::Texts t, std::int64_t value)
{
    using KD_Param::Texts;
    switch (t) {
    // None leaves the switch and returns the empty string below.
    case Texts::None: break;
    case Texts::NameChar: return KD_Module::NameChar(value);
    case Texts::Knob: return knobText(value);
    // PlusOne shows 0 as 1, and MinusEight shows 8 as 0; both saturate at the int64 ends.
    case Texts::PlusOne: return decimal(addSat(value, 1));
    case Texts::MinusEight: return decimal(addSat(value, -8));
    case Texts::Decimal: return decimal(value);
    case Texts::ModSrc: return Lab_ModSrc(value);
    case Texts::ModDest: return Lab_ModDest(value);
    case Texts::OscOct: return Lab_OscOct(value);
    case Texts::OctaveUpDn: return Lab_OctaveUpDn(value);
    case Texts::OffOn: return Lab_OffOn(value);
    case Texts::OnOffRst: return Lab_OnOffRst(value);
    case Texts::Mod5: return Lab_Mod5(value);
    case Texts::Mod6: return Lab_Mod6(value);
    case Texts::PitchUp: return Lab_PitchUp(value);
    case Texts::PitchDn: return Lab_PitchDn(value);
    case Texts::Mod2Dest: return Lab_Mod2Dest(value);
    case Texts::KbdPrior: return Lab_KbdPrior(value);
    case Texts::GlideON: return Lab_GlideON(value);
    case Texts::OffOnAuto: return Lab_OffOnAuto(value);
    case Texts::TuneScale: return Lab_TuneScale(value);
    case Texts::ArpClockSrc: return Lab_ArpClockSrc(value);
    case Texts::ArpClockDiv: return Lab_ArpClockDiv(value);
    case Texts::ArpOctave: return Lab_ArpOctave(value);
    case Texts::ArpPattern: return Lab_ArpPattern(value);
    case Texts::ArpMode: return Lab_ArpMode(value);
    case Texts::ArpRate: return Lab_ArpRate(value);
    }
    return QString();
}
} // namespace

QString Preset_Lab(std::int64_t id)
{
    const KD_Param::Param *p = KD_Param::find(id);
    return p && p->name ? QString::fromLatin1(p->name) : QString();
}

QString Get_Label(std::int64_t id, std::int64_t value)
{
    // Knob ids, including the unnamed low-byte values, are checked before the table, so no Texts
    // kind is ever looked up for them.
    if (isKnobLabelId(id))
        return knobText(value);
    if (const KD_Param::Param *p = KD_Param::find(id); p && p->texts != KD_Param::Texts::None)
        return valueText(p->texts, value);
    // An id with neither a knob form nor a Texts kind beeps and gives an empty label.
    Dialogs::current().beep();
    return QString();
}

QString Lab_ArpClockDiv(std::int64_t i) { return pick(ClockDiv, i); }
// The global LFO division shares the arpeggiator's 23 clock-division texts; index 22 is GLOBAL.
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

// Only 32 is named; every other value, negatives included, shows as its decimal.
QString Lab_TuneScale(std::int64_t i) { return i == 32 ? QStringLiteral("GLOBAL") : decimal(i); }

QString Lab_ArpRate(std::int64_t i)
{
    // The tempo is 21 plus a tenth of the value: 0 shows "21 BPM" and 5 shows "21.5 BPM". Whole
    // tempos lose the ".0" of the fixed one-decimal text.
    const double tempo = 21.0 + 0.1 * static_cast<double>(i);
    QString text = QString::number(tempo, 'f', 1);
    if (text.endsWith(QLatin1String(".0")))
        text.chop(2);
    if (text == QLatin1String("-0")) // a tempo a hair below zero rounds to 0
        text = QStringLiteral("0");
    return text + QStringLiteral(" BPM");
}
} // namespace LabelModule
