/*
 * Checks the text side of the parameters: the fixed option lists, formatted value texts,
 * Get_Label's value text by id and Preset_Lab's names. Lists are indexed from 0 and return an
 * empty string outside their range, which is how a panel menu knows where to stop. Get_Label
 * divides knob values by the shared BITRES, set to 512 before each test. It beeps through the
 * dialog seam only for ids without a value text, and ScriptedDialogs records those beeps so tests
 * can count them.
 */
#include "core/GlobalState.h"
#include "params/LabelModule.h"
#include "params/ParamTables.h"
#include "support/KdTestEnv.h"
#include "support/ScriptedDialogs.h"

#include <functional>

using namespace LabelModule;

class LabelsTest : public KdTestEnv {
protected:
    // The alert sounds through the dialog seam.
    ScriptedDialogs dialogs;
    // Counts the beep entries the scripted dialogs have recorded so far; tests compare the count
    // before and after.
    int beeps() const { return int(dialogs.shown.count(QStringLiteral("beep"))); }
    void SetUp() override
    {
        KdTestEnv::SetUp();
        // Knob value texts divide by BITRES, so with 512 the value 65535 reads 127.
        A_____A::BITRES = 512;
    }
    // A value menu as the panel builds it: items until the first empty text, at most 128.
    static QStringList menu(const std::function<QString(std::int64_t)> &list)
    {
        QStringList items;
        for (std::int64_t i = 0; i < 128; ++i) {
            const QString t = list(i);
            // The first empty text ends the menu, so a list with a hole would lose its later
            // items.
            if (t.isEmpty())
                break;
            items << t;
        }
        return items;
    }
};

TEST_F(LabelsTest, ListsAreDenseAndEmptyPastEitherEnd)
{
    const struct {
        std::function<QString(std::int64_t)> list;
        QStringList items;
    } cases[] = {
        {Lab_ArpClockSrc, {"INTERNAL", "MIDI", "GLOBAL"}},
        {Lab_GlobLFOSrc, {"INTERNAL", "MIDI CLOCK"}},
        {Lab_ArpOctave, {"+1", "+2", "+3", "-3", "-2", "-1", "0"}},
        {Lab_ArpPattern, {"UP", "DOWN", "ORDER"}},
        {Lab_ArpMode, {"LOOP", "BACK/FORTH", "ONCE"}},
        {Lab_OffOn, {"OFF", "ON"}},
        {Lab_OnOffRst, {"ON", "OFF", "RESET"}},
        {Lab_OffOnAuto, {"OFF", "ON", "AUTO"}},
        {Lab_GlideON, {"ON", "LEGATO"}},
        {Lab_Mod5, {"FILTER", "S-H"}},
        {Lab_Mod6, {"OSC 2", "NOISE"}},
        {Lab_ModSrc, {"TRIANGLE", "SQUARE", "SAW 1", "SAW 2", "FILT ENV", "OSC 2"}},
        {Lab_ModDest, {"PITCH", "FILTER", "WAVE", "OSC 2"}},
        {Lab_Mod2Dest, {"OFF", "PITCH", "FILTER", "WAVE", "OSC 2"}},
        {Lab_OscOct, {"16'", "'8'", "4'", "2"}},
        {Lab_OctaveUpDn, {"OCTAVE -2", "OCTAVE -1", "OCTAVE 0", "OCTAVE +1", "OCTAVE +2"}},
        {Lab_PitchUp, {"0", "+2", "+3", "+4", "+5", "+7", "+12"}},
        {Lab_PitchDn, {"0", "-2", "-3", "-4", "-5", "-7", "-12"}},
        {Lab_KbdPrior, {"GLOB", "LOW", "HIGH", "LAST"}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(menu(c.list), c.items);
        // Every list is dense from 0 and empty at −1 and at both 64-bit extremes.
        EXPECT_EQ(c.list(-1), QString());
        EXPECT_EQ(c.list(INT64_MIN), QString());
        EXPECT_EQ(c.list(INT64_MAX), QString());
    }

    // Clock and LFO divisions share one 23-entry list. Index 22 is GLOBAL, matching the clock
    // division field's maximum of 22.
    const QStringList divisions{"1/32 T", "1/32", "1/16 T", "1/16", "1/8 T", "1/16 DOT", "1/8", "1/4 T",
                                "1/8 DOT", "1/4", "1/2 T", "1/4 DOT", "1/2", "WH T", "1/2 DOT", "WH",
                                "WH + 1/4", "WH + 1/2", "WH + 1/2 DT", "2 WH", "3 WH", "4 WH", "GLOBAL"};
    EXPECT_EQ(menu(Lab_ArpClockDiv), divisions);
    EXPECT_EQ(menu(Lab_GlobLFODiv), divisions);
    EXPECT_EQ(beeps(), 0);
}

TEST_F(LabelsTest, FormattedTexts)
{
    // Tune scale 32 is GLOBAL; any other value, even a negative one, prints as a plain number.
    EXPECT_EQ(Lab_TuneScale(32), "GLOBAL");
    EXPECT_EQ(Lab_TuneScale(0), "0");
    EXPECT_EQ(Lab_TuneScale(31), "31");
    EXPECT_EQ(Lab_TuneScale(33), "33");
    EXPECT_EQ(Lab_TuneScale(-1), "-1");

    // Rate index i reads as 21 + i/10 BPM with a trailing .0 dropped: 5 gives 21.5, 2990 gives
    // 320, −210 gives 0 and −215 gives −0.5. The index is not clamped to 0..2990.
    const struct {
        std::int64_t index;
        const char *text;
    } rates[] = {{0, "21 BPM"}, {5, "21.5 BPM"}, {13, "22.3 BPM"}, {2990, "320 BPM"}, {1, "21.1 BPM"},
                 {99, "30.9 BPM"}, {-210, "0 BPM"}, {-215, "-0.5 BPM"}, {10000000, "1000021 BPM"}};
    for (const auto &r : rates)
        EXPECT_EQ(Lab_ArpRate(r.index), r.text) << r.index;
}

TEST_F(LabelsTest, ValueTextsByParameter)
{
    // Id 203 adds 1 and 206 subtracts 8, knobs divide by BITRES (1024 / 512 = 2), and name
    // characters 1 and 13 use the name alphabet. List-backed ids index their lists.
    const struct {
        std::int64_t id, value;
        const char *text;
    } cases[] = {
        {203, 0, "1"},      {203, 3, "4"},         {206, 0, "-8"},     {206, 8, "0"},     {206, 16, "8"},
        {552, 15, "15"},    {25, 65535, "127"},    {25, 511, "0"},     {62, 1024, "2"},   {82, 1024, "2"},
        {91, 65535, "127"}, {553, 32, "GLOBAL"},   {553, 12, "12"},    {609, 0, "21 BPM"}, {609, 2990, "320 BPM"},
        {1, 37, "a"},       {13, 1, "A"},          {1, 80, " "},       {606, 3, "-3"},    {18, 1, "'8'"},
        {18, 3, "2"},       {19, 0, "16'"},        {16, 5, "OSC 2"},   {17, 2, "WAVE"},   {20, 2, "OCTAVE 0"},
        {200, 1, "ON"},     {201, 0, "OFF"},       {204, 2, "RESET"},  {207, 1, "NOISE"}, {208, 1, "S-H"},
        {209, 1, "ON"},     {211, 6, "+12"},       {212, 6, "-12"},    {213, 0, "OFF"},   {214, 3, "LAST"},
        {550, 1, "LEGATO"}, {551, 2, "AUTO"},      {602, 1, "ON"},     {603, 0, "OFF"},   {604, 2, "GLOBAL"},
        {605, 22, "GLOBAL"}, {607, 2, "ORDER"},    {608, 1, "BACK/FORTH"},
        // Past the end of a list: empty, and no beep.
        {605, 23, ""},      {607, 3, ""},          {16, -1, ""},
        // 64-bit arithmetic without overflow.
        {203, INT64_MAX, "9223372036854775807"}, {206, INT64_MIN, "-9223372036854775808"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Get_Label(c.id, c.value), QString::fromLatin1(c.text)) << c.id << " " << c.value;
    EXPECT_EQ(beeps(), 0);

    // The divisor is read on each call: 256 gives 65535 / 256 = 255, 1 gives the raw value, and 0
    // gives 0. A divisor of −1 turns INT64_MIN into INT64_MAX.
    A_____A::BITRES = 256;
    EXPECT_EQ(Get_Label(25, 65535), "255");
    A_____A::BITRES = 1;
    EXPECT_EQ(Get_Label(25, 65535), "65535");
    A_____A::BITRES = 0;
    EXPECT_EQ(Get_Label(25, 65535), "0");
    A_____A::BITRES = -1;
    EXPECT_EQ(Get_Label(25, INT64_MIN), "9223372036854775807");
}

TEST_F(LabelsTest, IdsWithoutAValueTextBeepOncePerCall)
{
    for (std::int64_t id : {0, 14, 15, 38, 44, 58, 66, 202, 205, 210, 610, -1}) {
        const int before = beeps();
        // These ids have no value text, so each call returns empty and beeps exactly once.
        EXPECT_EQ(Get_Label(id, 1), QString()) << id;
        EXPECT_EQ(beeps(), before + 1) << id;
    }
}

TEST_F(LabelsTest, NamesAreExactIncludingTheirSpaces)
{
    // Names are compared byte for byte, so the trailing spaces on selector names and the double
    // space in the LFO noise name are part of the expected text. Ids without a name give an empty
    // string and, unlike Get_Label, no beep.
    const struct {
        std::int64_t id;
        const char *name;
    } cases[] = {
        {1, "Name Character 1"},   {13, "Name Character 13"}, {16, "Mod Source "},     {17, "Mod Destination "},
        {18, "Osc 1 Octave "},     {19, "Osc 2 Octave "},     {20, "Octave Transpose"}, {25, "LFO Rate"},
        {43, "Volume Attack"},     {45, "Volume Decay"},      {47, "Volume Sustain"},  {49, "Volume Release"},
        {51, "Filter Attack"},     {53, "Filter Decay"},      {55, "Filter Sustain"},  {57, "Filter Release"},
        {61, "Osc 1 Wave"},        {63, "Osc 1 Level"},       {65, "Glide Rate"},      {69, "Osc 2 Wave"},
        {71, "Osc 2 Level"},       {73, "Osc 2 Freq"},        {75, "CutOff"},          {77, "Resonance"},
        {79, "Kbd Amount"},        {81, "EG Amount"},         {83, "Overload"},        {91, "Mod Amount"},
        {200, "Glide On/Off"},     {201, "Osc 1-2 Sync"},     {202, "Output On/Off"},  {203, "Filter Poles"},
        {204, "Gate Trigger Mode"}, {206, "Filter Vel. Sens"}, {207, "LFO Noise  On/Off"}, {208, "LFO Random On/Off"},
        {209, "EGR Release On/Off"}, {211, "Pitch Wheel Up"}, {212, "Pitch Wheel Down"}, {213, "Mod 2 Destination"},
        {214, "Kbd Priority"},     {550, "Glide"},            {551, "LFO Kbd Trig"},   {552, "Volume Sens"},
        {553, "Tune Scale"},       {602, "Arp On/Off"},       {603, "Latch On/Off"},   {604, "Arp Clock Source"},
        {605, "Arp Clock Division"}, {606, "Arp octaves"},    {607, "Arp Pattern"},    {608, "Arp Mode"},
        {609, "Arp Rate"},         {64, ""},                  {70, ""},                {82, ""},
        {14, ""},                  {38, ""},                 {62, ""},                {210, ""},
        {0, ""},                   {-1, ""},                 {INT64_MAX, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Preset_Lab(c.id), QString::fromLatin1(c.name)) << c.id;
    EXPECT_EQ(beeps(), 0);
}

TEST_F(LabelsTest, EveryMappedRowHasANameAndAValueText)
{
    // Once the tables are loaded, every id in the first MappedRowCount rows of Par_Map needs a
    // name and a value text for 0, and none of these lookups may beep.
    KD_Module::Load_Dorran();
    for (std::int64_t row = 0; row < KD_Module::MappedRowCount; ++row) {
        const std::int64_t id = KD_Module::Par_Map[row];
        EXPECT_FALSE(Preset_Lab(id).isEmpty()) << id;
        EXPECT_FALSE(Get_Label(id, 0).isEmpty()) << id;
    }
    EXPECT_EQ(beeps(), 0);
}
