#pragma once
// The parameters of a sound, one constant row each: id, name, largest value, whether it is
// one of the 16-bit knobs, where its value is held in A_____A::MParV, its control-change
// number with the rule that turns a value into a data byte and back, the list its value
// texts come from, and its mapped parameter row. Every other parameter table of the
// program (the knob controller map, Par_Map, SlidMax, the store's bit fields, the send and
// receive rules, the names and value texts) is read from these rows.
//
// Code that means one parameter names it by the constant below, never by its number.

#include <array>
#include <cstdint>

namespace KD_Param {
// Parameter ids.
inline constexpr std::int64_t NameFirst = 1;   // the 13 name characters, 1..13
inline constexpr std::int64_t NameLast = 13;
inline constexpr std::int64_t ModSource = 16;
inline constexpr std::int64_t ModDestination = 17;
inline constexpr std::int64_t Osc1Octave = 18;
inline constexpr std::int64_t Osc2Octave = 19;
inline constexpr std::int64_t OctaveTranspose = 20;
inline constexpr std::int64_t LfoRate = 25;
inline constexpr std::int64_t PotChoice1 = 27;   // the four pots' controller-list entries
inline constexpr std::int64_t PotChoice2 = 29;
inline constexpr std::int64_t PotChoice3 = 31;
inline constexpr std::int64_t PotChoice4 = 33;
inline constexpr std::int64_t PotSources = 35;   // mod + 4 x osc + 16 x flt + 64 x egr
inline constexpr std::int64_t Category = 38;
inline constexpr std::int64_t VolumeAttack = 43;
inline constexpr std::int64_t VolumeDecay = 45;
inline constexpr std::int64_t VolumeSustain = 47;
inline constexpr std::int64_t VolumeRelease = 49;
inline constexpr std::int64_t FilterAttack = 51;
inline constexpr std::int64_t FilterDecay = 53;
inline constexpr std::int64_t FilterSustain = 55;
inline constexpr std::int64_t FilterRelease = 57;
inline constexpr std::int64_t Osc1Wave = 61;
inline constexpr std::int64_t Osc1Level = 63;
inline constexpr std::int64_t GlideRate = 65;
inline constexpr std::int64_t Osc2Wave = 69;
inline constexpr std::int64_t Osc2Level = 71;
inline constexpr std::int64_t Osc2Freq = 73;
inline constexpr std::int64_t Cutoff = 75;
inline constexpr std::int64_t Resonance = 77;
inline constexpr std::int64_t KbdAmount = 79;
inline constexpr std::int64_t EgAmount = 81;
inline constexpr std::int64_t Overload = 83;
inline constexpr std::int64_t ModAmount = 91;
inline constexpr std::int64_t GlideOnOff = 200;
inline constexpr std::int64_t OscSync = 201;
inline constexpr std::int64_t OutputOnOff = 202;
inline constexpr std::int64_t FilterPoles = 203;
inline constexpr std::int64_t GateTrigger = 204;
inline constexpr std::int64_t FilterVelSens = 206;
inline constexpr std::int64_t LfoNoise = 207;
inline constexpr std::int64_t LfoRandom = 208;
inline constexpr std::int64_t ReleaseSwitch = 209;
inline constexpr std::int64_t PitchWheelUp = 211;
inline constexpr std::int64_t PitchWheelDown = 212;
inline constexpr std::int64_t Mod2Destination = 213;
inline constexpr std::int64_t KbdPriority = 214;
inline constexpr std::int64_t GlideMode = 550;
inline constexpr std::int64_t LfoKbdTrig = 551;
inline constexpr std::int64_t VolumeSens = 552;
inline constexpr std::int64_t TuneScale = 553;
inline constexpr std::int64_t ArpOnOff = 602;
inline constexpr std::int64_t ArpLatch = 603;
inline constexpr std::int64_t ArpClockSource = 604;
inline constexpr std::int64_t ArpClockDivision = 605;
inline constexpr std::int64_t ArpOctaves = 606;
inline constexpr std::int64_t ArpPattern = 607;
inline constexpr std::int64_t ArpMode = 608;
inline constexpr std::int64_t ArpRate = 609;

// Values of the preset image that no id reaches directly.
inline constexpr std::int64_t ArpRateHigh = 97;      // rate / 30 + 7; controller 4
inline constexpr std::int64_t ArpRateLow = 98;       // rate mod 30; controller 36
inline constexpr std::int64_t ClockDivisionValue = 109;

// Where a parameter's value is held.
enum class Store : std::uint8_t {
    Own,     // MParV(id)
    Field,   // a bit field of one packed byte (Param::field)
    Value,   // the whole of MParV(field.value)
    Split,   // ArpRateHigh and ArpRateLow
};

// A bit field: the value holding it, its first bit and width. readMod is the modulus a read
// takes after shifting (0: none); keepUpper says whether a write keeps the bits above it.
struct Field {
    std::int16_t value = 0;
    std::int8_t first = 0;
    std::int8_t width = 0;
    std::int16_t readMod = 0;
    bool keepUpper = false;
};

// How a value travels as a control change. v is the value, b the data byte; the data byte
// is always truncated toward zero and limited to 0..127.
enum class CcRule : std::uint8_t {
    None,           // no control change: the parameter is sent another way (sendBy)
    Scaled,         // b = v x scale; arriving b shows b / divisor (divisor 0: never arrives)
    OctaveStep,     // b = (v + 1) x scale; arriving b shows b / divisor - 1
    ClockDivision,  // b = 127 past ClockDivisionTop, else v x scale; 127 shows 22, else b / divisor
    VelocitySens,   // b = VelSensByte(v); arriving b shows the nearest v
    ArpOctave,      // b = ArpOctaveBytes[v]; arriving b shows the v of that byte, else 0
    Knob,           // b = 127 - stored / 512 on the knob's controller; arriving b stores 65535 - 512 b
    ArpRate,        // two controllers: ArpRateHighController then ArpRateLowController
};

struct Cc {
    CcRule rule = CcRule::None;
    std::int16_t controller = 0;
    std::int16_t scale = 0;
    std::int16_t divisor = 0;
};

inline constexpr std::int64_t ArpRateHighController = 4;
inline constexpr std::int64_t ArpRateLowController = 36;
inline constexpr std::int64_t ClockDivisionTop = 21;
// Data bytes of the arpeggiator octave settings 0..6; 0 also stands for "no setting".
inline constexpr std::array<std::int64_t, 7> ArpOctaveBytes{0, 19, 38, 57, 71, 90, 109};

// What goes out for a parameter that has no control change of its own.
enum class SendBy : std::uint8_t {
    Controller,   // its Cc
    Name,         // the whole name as the name control sequence
    Dump,         // the whole current panel as an edit-buffer dump
};

// The value texts of a parameter (LabelModule::Get_Label).
enum class Texts : std::uint8_t {
    None,
    NameChar,     // the name alphabet
    Knob,         // value / display resolution
    PlusOne,      // value + 1
    MinusEight,   // value - 8
    Decimal,      // the value itself
    ModSrc, ModDest, OscOct, OctaveUpDn, OffOn, OnOffRst, Mod5, Mod6, PitchUp, PitchDn, Mod2Dest,
    KbdPrior, GlideON, OffOnAuto, TuneScale, ArpClockSrc, ArpClockDiv, ArpOctave, ArpPattern,
    ArpMode, ArpRate,
};

struct Param {
    std::int64_t id;
    const char *name;     // exactly as the instrument labels it; nullptr for none
    std::int64_t max;     // largest value (the smallest is 0); 0 for a parameter without a range
    bool knob;            // one of the 21 sixteen-bit knobs, held inverted (65535 - shown)
    Store store;
    Field field;          // Store::Field; Store::Value uses field.value only
    Cc cc;
    SendBy sendBy;
    Texts texts;
    std::int8_t row;      // mapped parameter row 0..60, -1 for none
};

namespace detail {
constexpr Param own(std::int64_t id, const char *name, std::int64_t max, Cc cc, Texts t, int row,
                    SendBy by = SendBy::Controller)
{
    return {id, name, max, false, Store::Own, {}, cc, by, t, static_cast<std::int8_t>(row)};
}
constexpr Param nameChar(std::int64_t id, const char *name)
{
    return own(id, name, 83, {}, Texts::NameChar, static_cast<int>(47 + id), SendBy::Name);
}
constexpr Param knob(std::int64_t id, const char *name, std::int16_t controller, int row)
{
    return {id, name, 65535, true, Store::Own, {}, {CcRule::Knob, controller, 0, 0}, SendBy::Controller,
            Texts::Knob, static_cast<std::int8_t>(row)};
}
constexpr Param bits(std::int64_t id, const char *name, std::int64_t max, Field f, Cc cc, Texts t, int row,
                     SendBy by = SendBy::Controller)
{
    return {id, name, max, false, Store::Field, f, cc, by, t, static_cast<std::int8_t>(row)};
}
constexpr Cc scaled(std::int16_t controller, std::int16_t scale, std::int16_t divisor)
{
    return {CcRule::Scaled, controller, scale, divisor};
}
constexpr Cc scaled(std::int16_t controller, std::int16_t scale) { return scaled(controller, scale, scale); }
} // namespace detail

// clang-format off
inline constexpr Param Params[] = {
    // id, name, largest value, (bit field,) control change, value texts, mapped row
    detail::nameChar(1, "Name Character 1"),   detail::nameChar(2, "Name Character 2"),
    detail::nameChar(3, "Name Character 3"),   detail::nameChar(4, "Name Character 4"),
    detail::nameChar(5, "Name Character 5"),   detail::nameChar(6, "Name Character 6"),
    detail::nameChar(7, "Name Character 7"),   detail::nameChar(8, "Name Character 8"),
    detail::nameChar(9, "Name Character 9"),   detail::nameChar(10, "Name Character 10"),
    detail::nameChar(11, "Name Character 11"), detail::nameChar(12, "Name Character 12"),
    detail::nameChar(13, "Name Character 13"),
    detail::own(ModSource, "Mod Source ", 5, detail::scaled(68, 16), Texts::ModSrc, 2),
    detail::own(ModDestination, "Mod Destination ", 3, detail::scaled(69, 16), Texts::ModDest, 3),
    detail::own(Osc1Octave, "Osc 1 Octave ", 3, {CcRule::OctaveStep, 74, 16, 16}, Texts::OscOct, 5),
    detail::own(Osc2Octave, "Osc 2 Octave ", 3, {CcRule::OctaveStep, 75, 16, 16}, Texts::OscOct, 9),
    detail::own(OctaveTranspose, "Octave Transpose", 4, detail::scaled(89, 16), Texts::OctaveUpDn, 0),
    detail::knob(LfoRate, "LFO Rate", 3, 1),
    detail::own(PotChoice1, nullptr, 0, {}, Texts::None, -1, SendBy::Dump),
    detail::own(PotChoice2, nullptr, 0, {}, Texts::None, -1, SendBy::Dump),
    detail::own(PotChoice3, nullptr, 0, {}, Texts::None, -1, SendBy::Dump),
    detail::own(PotChoice4, nullptr, 0, {}, Texts::None, -1, SendBy::Dump),
    detail::own(PotSources, nullptr, 0, {}, Texts::None, -1, SendBy::Dump),
    detail::own(Category, nullptr, 0, detail::scaled(119, 1, 0), Texts::None, -1),
    detail::knob(VolumeAttack, "Volume Attack", 28, 18),
    detail::knob(VolumeDecay, "Volume Decay", 29, 19),
    detail::knob(VolumeSustain, "Volume Sustain", 30, 20),
    detail::knob(VolumeRelease, "Volume Release", 31, 21),
    detail::knob(FilterAttack, "Filter Attack", 23, 22),
    detail::knob(FilterDecay, "Filter Decay", 24, 23),
    detail::knob(FilterSustain, "Filter Sustain", 25, 24),
    detail::knob(FilterRelease, "Filter Release", 26, 25),
    detail::knob(Osc1Wave, "Osc 1 Wave", 9, 6),
    detail::knob(Osc1Level, "Osc 1 Level", 15, 7),
    detail::knob(GlideRate, "Glide Rate", 5, 8),
    detail::knob(Osc2Wave, "Osc 2 Wave", 11, 10),
    detail::knob(Osc2Level, "Osc 2 Level", 16, 11),
    detail::knob(Osc2Freq, "Osc 2 Freq", 10, 12),
    detail::knob(Cutoff, "CutOff", 19, 16),
    detail::knob(Resonance, "Resonance", 21, 17),
    detail::knob(KbdAmount, "Kbd Amount", 22, 13),
    detail::knob(EgAmount, "EG Amount", 27, 14),
    detail::knob(Overload, "Overload", 18, 15),
    detail::knob(ModAmount, "Mod Amount", 6, 4),
    //                                                        value first width readMod keepUpper
    detail::bits(GlideOnOff, "Glide On/Off", 1,              {15, 0, 1, 2, true},   detail::scaled(65, 64), Texts::OffOn, 26),
    detail::bits(OscSync, "Osc 1-2 Sync", 1,                 {15, 1, 1, 2, true},   detail::scaled(77, 64), Texts::OffOn, 27),
    detail::bits(OutputOnOff, "Output On/Off", 0,            {15, 2, 1, 2, true},   {}, Texts::None, -1, SendBy::Dump),
    detail::bits(FilterPoles, "Filter Poles", 3,             {15, 3, 2, 4, true},   detail::scaled(109, 32), Texts::PlusOne, 29),
    // writing 204 also clears bit 7 of its byte
    detail::bits(GateTrigger, "Gate Trigger Mode", 2,        {15, 5, 2, 4, false},  detail::scaled(112, 43), Texts::OnOffRst, 30),
    detail::bits(FilterVelSens, "Filter Vel. Sens", 16,      {14, 1, 5, 32, true},  {CcRule::VelocitySens, 110, 0, 0}, Texts::MinusEight, 32),
    detail::bits(LfoNoise, "LFO Noise  On/Off", 1,           {14, 6, 1, 2, true},   detail::scaled(105, 64), Texts::Mod6, 33),
    detail::bits(LfoRandom, "LFO Random On/Off", 1,          {14, 7, 1, 2, false},  detail::scaled(104, 64), Texts::Mod5, 34),
    detail::bits(ReleaseSwitch, "EGR Release On/Off", 1,     {36, 0, 1, 2, true},   detail::scaled(88, 64), Texts::OffOn, 35),
    detail::bits(PitchWheelUp, "Pitch Wheel Up", 6,          {36, 5, 3, 0, false},  detail::scaled(107, 16), Texts::PitchUp, 37),
    detail::bits(PitchWheelDown, "Pitch Wheel Down", 6,      {37, 0, 3, 8, true},   detail::scaled(108, 16), Texts::PitchDn, 38),
    detail::bits(Mod2Destination, "Mod 2 Destination", 4,    {37, 3, 3, 8, true},   detail::scaled(106, 25), Texts::Mod2Dest, 39),
    detail::bits(KbdPriority, "Kbd Priority", 3,             {37, 6, 2, 0, false},  detail::scaled(111, 32), Texts::KbdPrior, 31),
    detail::bits(GlideMode, "Glide", 1,                      {111, 0, 1, 2, true},  detail::scaled(94, 64), Texts::GlideON, 28),
    detail::bits(LfoKbdTrig, "LFO Kbd Trig", 0,              {111, 1, 2, 4, true},  detail::scaled(93, 43), Texts::OffOnAuto, -1),
    detail::bits(VolumeSens, "Volume Sens", 15,              {36, 1, 4, 16, true},  detail::scaled(92, 8), Texts::Decimal, 36),
    detail::bits(TuneScale, "Tune Scale", 0,                 {112, 0, 6, 64, true}, detail::scaled(113, 1), Texts::TuneScale, -1),
    detail::bits(ArpOnOff, "Arp On/Off", 1,                  {39, 0, 1, 2, true},   detail::scaled(90, 127, 64), Texts::OffOn, 40),
    detail::bits(ArpLatch, "Latch On/Off", 1,                {40, 7, 1, 4, false},  detail::scaled(91, 127, 64), Texts::OffOn, 41),
    // writing 604 also clears bits 3..7 of its byte
    detail::bits(ArpClockSource, "Arp Clock Source", 2,      {39, 1, 2, 4, false},  detail::scaled(114, 43), Texts::ArpClockSrc, 42),
    {ArpClockDivision, "Arp Clock Division", 22, false, Store::Value, {ClockDivisionValue},
     {CcRule::ClockDivision, 115, 6, 6}, SendBy::Controller, Texts::ArpClockDiv, 43},
    detail::bits(ArpOctaves, "Arp octaves", 6,               {40, 0, 3, 8, true},   {CcRule::ArpOctave, 116, 0, 0}, Texts::ArpOctave, 44),
    detail::bits(ArpPattern, "Arp Pattern", 2,               {40, 3, 2, 4, true},   detail::scaled(117, 43), Texts::ArpPattern, 45),
    detail::bits(ArpMode, "Arp Mode", 2,                     {40, 5, 2, 4, true},   detail::scaled(118, 43), Texts::ArpMode, 46),
    {ArpRate, "Arp Rate", 2990, false, Store::Split, {ArpRateHigh}, {CcRule::ArpRate, ArpRateHighController, 0, 0},
     SendBy::Controller, Texts::ArpRate, 47},
};
// clang-format on

// Largest values of ids that name no parameter: the packed switch byte 15 keeps one.
inline constexpr struct {
    std::int64_t id, max;
} OtherRanges[] = {{15, 3}};

inline constexpr std::int64_t LastId = ArpRate;
inline constexpr std::int64_t MappedRowCount = 61;   // rows 0..47 the sound, 48..60 the name
inline constexpr std::int64_t SoundRowCount = 48;

namespace detail {
constexpr std::array<std::int8_t, LastId + 1> buildIndex()
{
    std::array<std::int8_t, LastId + 1> index{};
    for (auto &i : index)
        i = -1;
    for (std::size_t n = 0; n < std::size(Params); ++n)
        index[static_cast<std::size_t>(Params[n].id)] = static_cast<std::int8_t>(n);
    return index;
}
inline constexpr auto Index = buildIndex();

constexpr std::array<std::int64_t, MappedRowCount> buildRows()
{
    std::array<std::int64_t, MappedRowCount> rows{};
    for (const Param &p : Params)
        if (p.row >= 0)
            rows[static_cast<std::size_t>(p.row)] = p.id;
    return rows;
}

constexpr std::array<std::int64_t, 21> buildKnobs()
{
    std::array<std::int64_t, 21> knobs{};
    std::size_t n = 0;
    for (const Param &p : Params)
        if (p.knob)
            knobs[n++] = p.id;
    return knobs;
}

constexpr bool rowsComplete()
{
    std::array<int, MappedRowCount> seen{};
    for (const Param &p : Params)
        if (p.row >= 0)
            ++seen[static_cast<std::size_t>(p.row)];
    for (int s : seen)
        if (s != 1)
            return false;
    return true;
}

constexpr std::size_t knobCount()
{
    std::size_t n = 0;
    for (const Param &p : Params)
        n += p.knob;
    return n;
}
} // namespace detail

static_assert(detail::rowsComplete(), "every mapped row names exactly one parameter");
static_assert(detail::knobCount() == 21, "21 knob parameters");

// The row of a parameter id; nullptr for an id that names no parameter.
constexpr const Param *find(std::int64_t id)
{
    if (id < 0 || id > LastId)
        return nullptr;
    const std::int8_t n = detail::Index[static_cast<std::size_t>(id)];
    return n < 0 ? nullptr : &Params[static_cast<std::size_t>(n)];
}

// The parameter id of each mapped row (KD_Module::Par_Map is filled from it): the ids that
// genetics, the morpher and the single-parameter adjustment read and write.
inline constexpr std::array<std::int64_t, MappedRowCount> MappedIds = detail::buildRows();

// The 21 knob ids in ascending order.
inline constexpr std::array<std::int64_t, 21> KnobIds = detail::buildKnobs();

constexpr bool isKnob(std::int64_t id)
{
    const Param *p = find(id);
    return p && p->knob;
}
} // namespace KD_Param
