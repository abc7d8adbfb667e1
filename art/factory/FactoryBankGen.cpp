/*
 * Builds the factory preset banks by driving the global parameter state. For each slot, neutral()
 * resets to a plain patch, shape() applies a family's ranges using draws from a seeded xorshift
 * generator, and packed() turns the current state plus a generated name and category into one
 * preset image. makeBank() repeats this for 100 slots and concatenates the images, so the same
 * seed and weights give the same bank. Every draw advances the one generator, so adding, removing
 * or reordering any draw changes every later preset in that bank. bankFile31() wraps bank 3 with a
 * header and the names read back from each image.
 */
#include "app/Subsystems.h"
#include "FactoryBankGen.h"

#include "core/GlobalState.h"
#include "params/ParamStore.h"
#include "params/ParamTables.h"
#include "params/Parameters.h"
#include "protocol/KD_Protocol.h"
#include "protocol/Vost_Prog.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace KD_FactoryGen {
// Xorshift32 step: three shift-xor passes scramble the 32-bit state in place and return it. A
// state of zero stays zero, so the seed must be non-zero.
std::uint32_t Rng::next()
{
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
}

std::int64_t Rng::between(std::int64_t lo, std::int64_t hi)
{
    // An empty or inverted range returns lo without advancing the generator.
    if (hi <= lo)
        return lo;
    // The range is inclusive: between(46, 54) takes next() % 9, which gives 0..8, then adds 46 to
    // reach 46..54.
    return lo + static_cast<std::int64_t>(next() % static_cast<std::uint32_t>(hi - lo + 1));
}

namespace {
using namespace KD_Param;

// A knob as the user sees it, in percent (0..100) of its travel; stored inverted.
void knob(std::int64_t id, std::int64_t percent)
{
    if (percent < 0)
        percent = 0;
    if (percent > 100)
        percent = 100;
    // Out-of-range percents are clamped rather than rejected. The inversion maps 0% to 65535 and
    // 100% to 0; 50% gives 65535 - 3276750/100 = 65535 - 32767 = 32768 through integer division.
    KD_Module::set_MParV(id, 65535 - percent * 65535 / 100);
}

// Draws a percent in lo..hi inclusive and applies it as a knob; a non-empty range consumes one
// generator value per call.
void knobIn(Rng &r, std::int64_t id, std::int64_t lo, std::int64_t hi) { knob(id, r.between(lo, hi)); }

void set(std::int64_t id, std::int64_t v)
{
    // Every value inside the parameter's range.
    const std::int64_t max = KD_Module::truncToInt(A_____A::SlidMax[id]);
    // Clamps v to 0..SlidMax for that id, so a draw such as r.between(0, 5) never stores a value
    // past the parameter's top, and a negative v stores 0.
    KD_Module::set_MParV(id, v < 0 ? 0 : (v > max ? max : v));
}

// The settings every preset starts from: output on where the range allows, arpeggiator off,
// a middle arpeggiator rate, pitch wheel two steps each way.
void neutral()
{
    // Zeroing the whole array first means any parameter not named below, such as OscSync or
    // ArpOnOff, starts at 0 in every preset.
    A_____A::MParV.fill(0.0f);
    // Every listed knob first goes to 0 percent, stored as 65535, before the few knobs below get
    // their own positions.
    for (std::int64_t id : KnobIds)
        knob(id, 0);
    set(Osc1Octave, 1);
    set(Osc2Octave, 1);
    set(OctaveTranspose, 2);
    set(FilterPoles, 3);
    set(PitchWheelUp, 2);
    set(PitchWheelDown, 2);
    set(ArpRate, 990);   // 120 BPM
    set(ArpClockDivision, 6);
    knob(Osc1Level, 85);
    knob(Osc2Freq, 50);
    knob(Cutoff, 100);
    knob(VolumeSustain, 100);
    knob(VolumeRelease, 8);
    knob(VolumeDecay, 40);
    knob(FilterDecay, 40);
    knob(FilterSustain, 100);
    knob(KbdAmount, 50);
    knob(LfoRate, 40);
}

// The order matters: it indexes both the word table in wordsOf() and each recipe's weight array,
// and FamilyCount sizes both.
enum Family { Bass, Lead, SyncLead, Brass, Pad, Keys, Sequence, Effect, FamilyCount };

// Name parts for one family, plus the category numbers its presets may be tagged with; makeBank()
// picks one category uniformly.
struct Words {
    QStringList first, second;
    std::vector<int> categories;
};

const Words &wordsOf(Family f)
{
    // Built once on first call. Rows follow the Family order, so a new family needs a row in the
    // matching position.
    static const std::array<Words, FamilyCount> table = {{
        {{"Deep", "Round", "Fat", "Punch", "Rubber", "Dark", "Growl", "Thump", "Low", "Warm", "Firm", "Wood"},
         {"Bass", "Bottom", "Floor", "Sub", "Pluck"}, {8, 9, 10, 11}},
        {{"Solo", "Bright", "Soft", "Smooth", "Sharp", "Silver", "Singing", "Clear", "Wild", "Lucid"},
         {"Lead", "Line", "Voice", "Whistle", "Melody"}, {4, 5, 6}},
        {{"Sync", "Tear", "Rip", "Hard", "Metal", "Edge", "Snarl", "Laser"},
         {"Lead", "Sync", "Bite", "Scream", "Hook"}, {7}},
        {{"Brass", "Horn", "Fanfare", "Brassy", "Bold", "Proud", "Warm"},
         {"Stab", "Section", "Swell", "Horn", "Call"}, {12}},
        {{"Slow", "Wide", "Glass", "Silk", "Dawn", "Cloud", "Drift", "Velvet", "Misty", "Calm"},
         {"Pad", "Strings", "Sweep", "Choir", "Haze"}, {3, 14, 16}},
        {{"Glass", "Bell", "Toy", "Chime", "Soft", "Round", "Tine", "Clav"},
         {"Keys", "Bell", "Organ", "Piano", "Mallet"}, {1, 2, 18}},
        {{"Seq", "Arp", "Pulse", "Step", "Run", "Ticker", "Motor", "Loop"},
         {"Pattern", "Seq", "Arp", "Drive", "Motion"}, {15, 20}},
        {{"Noise", "Wind", "Storm", "Zap", "Drop", "Rain", "Alarm", "Ring"},
         {"FX", "Burst", "Sweep", "Hit", "Noise"}, {19, 21, 25, 26}},
    }};
    return table[f];
}

// The family's typical settings with seeded variation.
void shape(Family f, Rng &r)
{
    // Starting from neutral() wipes the previous slot's settings, so parameters a family leaves
    // alone are identical across presets.
    neutral();
    knobIn(r, Osc1Wave, 0, 100);
    knobIn(r, Osc2Wave, 0, 100);
    // Every family draws both waves and a near-middle Osc2Freq first. Cases that draw Osc2Freq
    // again overwrite it, but the earlier draw has still advanced the generator.
    knobIn(r, Osc2Freq, 46, 54);
    switch (f) {
    case Bass:
        set(Osc1Octave, r.between(0, 1));
        set(Osc2Octave, r.between(0, 1));
        knobIn(r, Osc2Level, 40, 90);
        knobIn(r, Cutoff, 15, 50);
        knobIn(r, Resonance, 5, 55);
        knobIn(r, EgAmount, 40, 85);
        knobIn(r, FilterDecay, 15, 50);
        knobIn(r, FilterSustain, 0, 30);
        knobIn(r, VolumeDecay, 30, 60);
        knobIn(r, VolumeSustain, 60, 100);
        knobIn(r, VolumeRelease, 3, 18);
        knobIn(r, Overload, 0, 45);
        set(GlideOnOff, r.between(0, 3) == 0);
        knobIn(r, GlideRate, 5, 25);
        set(KbdPriority, r.between(0, 2));
        break;
    case Lead:
        set(Osc1Octave, r.between(1, 2));
        set(Osc2Octave, r.between(1, 2));
        knobIn(r, Osc2Level, 50, 90);
        knobIn(r, Cutoff, 40, 80);
        knobIn(r, Resonance, 10, 60);
        knobIn(r, EgAmount, 20, 60);
        knobIn(r, VolumeRelease, 10, 30);
        knobIn(r, Overload, 10, 60);
        set(ModSource, 0);
        set(ModDestination, 0);
        knobIn(r, ModAmount, 5, 25);
        knobIn(r, LfoRate, 45, 65);
        set(GlideOnOff, r.between(0, 1));
        knobIn(r, GlideRate, 10, 40);
        break;
    case SyncLead:
        set(Osc1Octave, 1);
        set(Osc2Octave, r.between(1, 2));
        set(OscSync, 1);
        knobIn(r, Osc2Freq, 60, 95);
        knobIn(r, Osc2Level, 70, 100);
        knobIn(r, Cutoff, 50, 90);
        knobIn(r, Resonance, 0, 35);
        knobIn(r, ModAmount, 20, 55);
        set(ModSource, r.between(1, 3));
        set(ModDestination, r.between(1, 2));
        knobIn(r, Overload, 20, 70);
        break;
    case Brass:
        set(Osc1Octave, 1);
        set(Osc2Octave, 1);
        knobIn(r, Osc2Level, 60, 90);
        knobIn(r, Cutoff, 20, 45);
        knobIn(r, Resonance, 0, 20);
        knobIn(r, EgAmount, 50, 85);
        knobIn(r, FilterAttack, 10, 30);
        knobIn(r, FilterDecay, 30, 55);
        knobIn(r, FilterSustain, 30, 60);
        knobIn(r, VolumeAttack, 4, 15);
        knobIn(r, VolumeRelease, 10, 25);
        break;
    case Pad:
        set(Osc1Octave, r.between(1, 2));
        set(Osc2Octave, r.between(1, 2));
        knobIn(r, Osc2Level, 60, 95);
        knobIn(r, Osc2Freq, 48, 52);
        knobIn(r, Cutoff, 30, 60);
        knobIn(r, Resonance, 5, 40);
        knobIn(r, EgAmount, 20, 50);
        knobIn(r, FilterAttack, 30, 70);
        knobIn(r, FilterRelease, 40, 80);
        knobIn(r, VolumeAttack, 40, 80);
        knobIn(r, VolumeRelease, 50, 90);
        knobIn(r, LfoRate, 10, 30);
        knobIn(r, ModAmount, 5, 20);
        set(ModSource, r.between(0, 5));
        set(ModDestination, r.between(0, 3));
        break;
    case Keys:
        set(Osc1Octave, r.between(1, 3));
        set(Osc2Octave, r.between(2, 3));
        knobIn(r, Osc2Level, 30, 80);
        knobIn(r, Osc2Freq, 60, 100);
        knobIn(r, Cutoff, 40, 75);
        knobIn(r, Resonance, 0, 30);
        knobIn(r, EgAmount, 30, 60);
        knobIn(r, FilterDecay, 30, 60);
        knobIn(r, FilterSustain, 0, 20);
        knobIn(r, VolumeDecay, 40, 70);
        knobIn(r, VolumeSustain, 0, 40);
        knobIn(r, VolumeRelease, 20, 45);
        set(ReleaseSwitch, 1);
        set(VolumeSens, r.between(4, 12));
        break;
    case Sequence:
        set(Osc1Octave, r.between(0, 2));
        set(Osc2Octave, r.between(0, 2));
        knobIn(r, Osc2Level, 30, 80);
        knobIn(r, Cutoff, 25, 60);
        knobIn(r, Resonance, 20, 70);
        knobIn(r, EgAmount, 40, 80);
        knobIn(r, FilterDecay, 10, 30);
        knobIn(r, FilterSustain, 0, 15);
        knobIn(r, VolumeDecay, 15, 35);
        knobIn(r, VolumeSustain, 0, 30);
        set(ArpOnOff, 1);
        set(ArpOctaves, r.between(0, 3));
        set(ArpPattern, r.between(0, 2));
        set(ArpMode, r.between(0, 2));
        set(ArpClockDivision, r.between(3, 9));
        set(ArpRate, r.between(600, 1500));
        break;
    case Effect:
        set(Osc1Octave, r.between(0, 3));
        set(Osc2Octave, r.between(0, 3));
        knobIn(r, Osc2Level, 0, 100);
        knobIn(r, Osc2Freq, 0, 100);
        knobIn(r, Cutoff, 20, 90);
        knobIn(r, Resonance, 50, 100);
        knobIn(r, ModAmount, 40, 100);
        knobIn(r, LfoRate, 0, 100);
        set(ModSource, r.between(0, 5));
        set(ModDestination, r.between(0, 3));
        set(Mod2Destination, r.between(0, 4));
        set(LfoNoise, r.between(0, 1));
        set(LfoRandom, r.between(0, 1));
        knobIn(r, VolumeRelease, 20, 80);
        knobIn(r, Overload, 0, 100);
        break;
    // Never reached from makeBank(), whose weight walk only yields indexes below FamilyCount.
    case FamilyCount:
        break;
    }
}

// A name of up to 13 alphabet characters, not yet used in this bank.
QString nameFor(Family f, Rng &r, QSet<QString> &used)
{
    const Words &w = wordsOf(f);
    // Up to 40 random pairings are tried before falling back to numbered names. The used set spans
    // the whole bank, so no two presets in it share a name.
    for (int attempt = 0; attempt < 40; ++attempt) {
        QString name = w.first[r.between(0, w.first.size() - 1)] + QLatin1Char(' ')
                       + w.second[r.between(0, w.second.size() - 1)];
        // Rejects names over 13 characters, such as "Singing Melody" at 14, and pairs that repeat
        // one word, such as "Horn Horn" from the Brass lists.
        if (name.size() > 13 || name.split(QLatin1Char(' ')).first() == name.split(QLatin1Char(' ')).last())
            continue;
        if (!used.contains(name)) {
            used.insert(name);
            return name;
        }
    }
    // Every pair taken: number the family's second word.
    for (int n = 2;; ++n) {
        // The fallback joins the family's first entry in its first-word list with a counter
        // starting at 2, such as "Deep 2" then "Deep 3" for Bass, cut to 13 characters.
        const QString name = (w.first.first() + QLatin1Char(' ') + QString::number(n)).left(13);
        if (!used.contains(name)) {
            used.insert(name);
            return name;
        }
    }
}

QByteArray packed(const QString &name, int category)
{
    // Takes the bytes PackVost() returns at this point and then writes the name and category into
    // them, so it must run after this preset's parameters are set.
    Vost_Prog p;
    p.Data = KD_Module::PackVost();
    p.SetName(name);
    p.SetCat(category);
    return p.Data;
}

struct BankRecipe {
    std::uint32_t seed;
    // Weights are relative counts in Family order. Each shipped recipe sums to 100, so a weight is
    // the percent chance that a slot draws that family.
    std::array<int, FamilyCount> weight;   // how often each family is drawn
};

QByteArray makeBank(const BankRecipe &recipe, bool defaultFirst)
{
    // Resetting and reloading before generation keeps the bank independent of earlier state; the
    // reset at the end clears the last preset's settings.
    resetAllGlobalState();
    KD_Module::Load_Dorran();
    Rng r(recipe.seed);
    QSet<QString> used;
    QByteArray out;
    int total = 0;
    for (int w : recipe.weight)
        total += w;
    for (int slot = 0; slot < 100; ++slot) {
        // The default slot resets and reloads the globals itself and uses no draw from r, so slot
        // 1 gets the values slot 0 would otherwise have had. Reserving "Init Sound" keeps the name
        // unique.
        if (slot == 0 && defaultFirst) {
            out += defaultPreset();
            used.insert(QStringLiteral("Init Sound"));
            continue;
        }
        // Families in runs of a few presets, as a bank is usually laid out.
        std::int64_t pick = r.between(0, total - 1);
        // Subtracts each weight in turn until pick falls inside one. With bank 0's weights, pick
        // 35 passes Bass (35-16=19) and Lead (19-14=5), then lands on SyncLead because 5 < 8.
        int f = 0;
        while (pick >= recipe.weight[f]) {
            pick -= recipe.weight[f];
            ++f;
        }
        const Family family = static_cast<Family>(f);
        shape(family, r);
        const std::vector<int> &cats = wordsOf(family).categories;
        // The category is drawn after shape() and the name after that; this order of draws is part
        // of what fixes each bank's content.
        const int category = cats[static_cast<std::size_t>(r.between(0, static_cast<std::int64_t>(cats.size()) - 1))];
        out += packed(nameFor(family, r, used), category);
    }
    resetAllGlobalState();
    return out;
}
} // namespace

// Builds the single neutral preset on freshly reset and reloaded globals, named Init Sound with
// category 0, and leaves those neutral settings in the globals.
QByteArray defaultPreset()
{
    resetAllGlobalState();
    KD_Module::Load_Dorran();
    neutral();
    return packed(QStringLiteral("Init Sound"), 0);
}

QByteArray bankImages(int bank)
{
    // Banks 0, 1 and 3 each have a fixed seed and weight table. Only bank 1 starts with the
    // default preset, and any other number yields an empty array.
    switch (bank) {
    case 0:
        return makeBank({0x51A7E001u, {16, 14, 8, 8, 16, 12, 14, 12}}, false);
    case 1:
        return makeBank({0xC0A7A002u, {18, 16, 10, 12, 14, 10, 10, 10}}, true);
    case 3:
        return makeBank({0x3100D003u, {14, 12, 12, 8, 18, 14, 12, 10}}, false);
    default:
        return QByteArray();
    }
}

QByteArray bankFile31()
{
    // Reads the images back in 169-byte slices, one per slot, to recover each stored name; this
    // relies on makeBank() writing 100 images of that size.
    const QByteArray images = bankImages(3);
    QByteArray names;
    for (int n = 0; n < 100; ++n) {
        Vost_Prog p;
        p.Data = images.mid(n * 169, 169);
        names += p.name().toLatin1();
    }
    // The file is the literal header, then the 100 images, then the names as Latin-1 bytes in slot
    // order with nothing added between them.
    return QByteArrayLiteral("KDPresetBnk>") + images + names;
}
} // namespace KD_FactoryGen
