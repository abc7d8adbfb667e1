/*
 * Holds the pot map's state-free helpers: the controller list, built once on first use from a
 * table of names led by their controller numbers; packing and unpacking of four two-bit source
 * modes in one byte; and the strict-inside hit test over the panel's fields.
 */
#include "globals/PotMapModel.h"

namespace PotMapModel {
namespace {
const char *const Named[] = {
    "1 Mod Wheel", "5 Glide Rate", "6 Mod Amount", "7 Volume", "8 Balance", "9 Osc 1 Wave",
    "10 Osc 2 Freq", "11 Osc 2 Wave", "15 Osc 1 Level", "16 Osc 2 Level", "18 Filter Overload",
    "19 Filter Cutoff", "21 Filter Resonance", "22 Filter Kbd Amount", "23 Attack Filter",
    "24 Decay Filter", "25 Sustain Filter", "26 Release Filter", "27 Filter EGR A", "28 Attack Volume",
    "29 Decay Volume", "30 Sustain Volume", "31 Release Volume", "64 Pedal Ext", "65 Portamento",
    "67 Pedal Sof", "72 Release", "73 Attack", "74 Brightness", "76 Octave", "91 Reverb", "92 Tremolo",
    "93 Chorus", "94 Celeste", "95 Phaser", "120 All Sounds", "121 Reset", "123 All Note", "124 Omni Off",
    "125 Omni On", "126 Mono On", "127 Poly On",
};
} // namespace

const QStringList &controllerList()
{
    static const QStringList rows = [] {
        QString cc[128];
        for (const char *name : Named) {
            const QString text = QString::fromLatin1(name);
            // The text before the first space is the controller number and picks the slot, so "7
            // Volume" goes to slot 7; a later name with the same number would overwrite an earlier
            // one.
            cc[text.section(QLatin1Char(' '), 0, 0).toInt()] = text;
        }
        // "OFF" at row 0 shifts every controller down one row: controller n is row n + 1, so row 8
        // reads "7 VOLUME" and row 3 reads "2".
        QStringList list{QStringLiteral("OFF")};
        for (int n = 0; n < 128; ++n)
            list << (cc[n].isEmpty() ? QString::number(n) : cc[n].toUpper());
        return list;
    }();
    return rows;
}

QString controllerText(std::int64_t index)
{
    const QStringList &rows = controllerList();
    return index >= 0 && index < rows.size() ? rows[int(index)] : QString();
}

std::array<int, PotCount> splitModes(std::int64_t byte)
{
    std::array<int, PotCount> modes{};
    for (int k = 0; k < PotCount; ++k)
        modes[k] = int((byte >> (2 * k)) & 3);
    return modes;
}

std::int64_t joinModes(const std::array<int, PotCount> &modes)
{
    std::int64_t byte = 0;
    for (int k = 0; k < PotCount; ++k)
        byte += std::int64_t(modes[k] & 3) << (2 * k);
    return byte;
}

std::int64_t withMode(std::int64_t byte, int pot, int mode)
{
    const std::int64_t mask = std::int64_t(3) << (2 * pot);
    // Example: byte 0x1B with pot 1 set to mode 0 clears mask 0x0C and gives 0x13.
    return (byte & ~mask) | ((std::int64_t(mode) & 3) << (2 * pot));
}

int FindIndex(const std::array<LabelObject, PotCount> &fields, int x, int y)
{
    for (int i = 0; i < PotCount; ++i) {
        const LabelObject &f = fields[i];
        // Edge pixels are not inside: a field at Left 8, Width 160 accepts x 9..167 only, and the
        // first matching field wins.
        if (f.Left < x && x < f.Left + f.Width && f.Top < y && y < f.Top + f.Height)
            return i;
    }
    return -1;
}
} // namespace PotMapModel
