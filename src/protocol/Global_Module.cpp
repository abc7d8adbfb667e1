/*
 * Holds the 128 global values and converts them to and from the three-byte pair groups of the
 * global data message: UnpackGlobal fills GParV and PackGlobal reads it.
 */
#include "protocol/Global_Module.h"

#include "protocol/PairPacking.h"

using namespace KD_Pack;

namespace Global_Module {
CheckedArray<std::int64_t, 128> GParV;

QByteArray GetGlobalData(const QByteArray &message)
{
    const qsizetype start = dataStart(message);
    return start < 0 ? QByteArray() : message.mid(start);
}

QString UnpackGlobal(const QByteArray &data)
{
    QByteArray d = data.left(192);
    for (qsizetype i = 0; i < d.size(); ++i)
        if (static_cast<quint8>(d[i]) >= 0x80) {
            // Cutting at the first byte of 0x80 or more makes that byte and every later one read
            // as 0 through readPair.
            d.truncate(i);
            break;
        }
    for (int g = 0; g < 64; ++g) {
        const Pair p = readPair(d, 3 * g);
        GParV[2 * g] = p.x;
        GParV[2 * g + 1] = p.y;
    }
    return {};
}

QByteArray PackGlobal()
{
    QByteArray out;
    out.reserve(102);
    // Only values 0..67 are sent, 34 groups of 3 bytes.
    for (int g = 0; g < 34; ++g)
        appendPair(out, GParV[2 * g], GParV[2 * g + 1]);
    return out;
}

void reset() { GParV.fill(0); }
}
