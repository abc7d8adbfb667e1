/*
 * Maps global-record fields to value texts and menu items, derives and edits packed fields within
 * GParV, validates a received reply and builds the outgoing message. The edits use mod and div
 * arithmetic so that neighbouring bits of the same field are kept.
 */
#include "globals/GlobalRecord.h"

#include "params/LabelModule.h"
#include "protocol/Global_Module.h"

using Global_Module::GParV;

namespace GlobalRecord {
namespace {
QString fromList(std::int64_t value, std::initializer_list<const char *> texts)
{
    // A value outside the list gives an empty text, for example 3 in a three-entry list.
    if (value < 0 || value >= std::int64_t(texts.size()))
        return {};
    return QString::fromLatin1(texts.begin()[value]);
}

int byteAt(const QByteArray &m, qsizetype i) { return static_cast<quint8>(m[i]); }
} // namespace

QString ValLab(int index, std::int64_t value)
{
    switch (index) {
    case AnalogMode:
        return fromList(value, {"PASS-THRU", "SNAP", "TRACK"});
    case MidiChanIn:
    case MidiChanOut:
        return QStringLiteral("Channel ") + QString::number(value);
    case KbdPriority:
        return fromList(value, {"LOW NOTE", "HIGH NOTE", "LAST NOTE"});
    case TuneMode:
        // This mod keeps the index non-negative: -1 becomes 3, which has no text, and 5 becomes 1,
        // "ON".
        return fromList(((value % 4) + 4) % 4, {"OFF", "ON", "AUTO"});
    default:
        return {};
    }
}

// For example, TuneLow 0 and TuneHigh 12 give 0 + 256 × 4 = 1024.
int tuneValue() { return int(GParV[TuneLow] + 256 * (GParV[TuneHigh] % 8)); }
int lfoSource() { return int(GParV[LfoSync] % 2); }
int lfoDivision() { return int(GParV[LfoSync] / 4); }

void setMidiFlag(std::int64_t bit, bool set)
{
    std::int64_t v = GParV[MidiFlags];
    // The bit is cleared first and then added if needed, so the result is the same whatever its
    // previous state.
    if (v & bit)
        v -= bit;
    if (set)
        v += bit;
    GParV[MidiFlags] = v;
}

void setTune(int t)
{
    GParV[TuneLow] = t % 256;
    // Only TuneHigh's lowest three bits are replaced. For example, TuneHigh 8 with t = 1024 stores
    // TuneLow 0 and TuneHigh 12.
    GParV[TuneHigh] = GParV[TuneHigh] - GParV[TuneHigh] % 8 + t / 256;
}

void setLfoSync(int division, int source) { GParV[LfoSync] = std::int64_t(division) * 4 + source; }

bool isGoodReply(const QByteArray &m, QString *reason)
{
    const auto fail = [reason](const char *why) {
        if (reason)
            *reason = QString::fromLatin1(why);
        return false;
    };
    if (m.size() < 2 || byteAt(m, 0) != 0xF0 || byteAt(m, m.size() - 1) != 0xF7)
        return fail("not one whole SysEx message");
    for (qsizetype i = 1; i + 1 < m.size(); ++i)
        if (byteAt(m, i) >= 0x80)
            return fail("a status byte inside the message");
    qsizetype pair = -1;
    // The search starts at offset 12, and the first 00 01 pair found must end the 23-byte head.
    for (qsizetype i = 12; i + 1 < m.size(); ++i)
        if (m[i] == 0 && m[i + 1] == 1) {
            pair = i;
            break;
        }
    if (pair < 0)
        return fail("no 00 01 pair from offset 12");
    if (pair != HeadSize - 2)
        return fail("the 00 01 pair is not at offsets 21-22");
    const qsizetype data = HeadSize;
    // The data before F7 must hold at least 64 groups of 3 bytes, that is 192 bytes.
    if (m.size() - 1 - data < 192)
        return fail("fewer than 64 groups of values");
    for (int g = 0; g < 64; ++g)
        if (byteAt(m, data + 3 * g) > 0x0F || byteAt(m, data + 3 * g + 1) > 0x3F || byteAt(m, data + 3 * g + 2) > 0x3F)
            return fail("a group out of range");
    return true;
}

QByteArray buildMessage(const QByteArray &head)
{
    // Cutting to 98 bytes before the F7 is appended keeps the message at most 99 bytes long.
    QByteArray m = (head + Global_Module::PackGlobal()).left(MessageSize - 1);
    m.append(char(0xF7));
    return m;
}

std::vector<std::pair<QString, int>> menuItems(int index)
{
    std::vector<std::pair<QString, int>> items;
    switch (index) {
    case AnalogMode:
    case KbdPriority:
    case TuneMode:
        for (int v = 0; v <= 2; ++v)
            items.emplace_back(ValLab(index, v), v);
        break;
    case MidiChanIn:
    case MidiChanOut:
        for (int n = 1; n <= 16; ++n)
            items.emplace_back(ValLab(index, n), n);
        break;
    case LfoDivisionLabel:
        for (int k = 0; k <= 127; ++k) {
            const QString text = LabelModule::Lab_GlobLFODiv(k);
            // The division menu ends at the first index without a label.
            if (text.isEmpty())
                break;
            items.emplace_back(text, k);
        }
        break;
    default:
        break;
    }
    return items;
}
} // namespace GlobalRecord
