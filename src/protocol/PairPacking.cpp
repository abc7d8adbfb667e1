/*
 * Implements the 7-bit pair packing, the search for a message's data start, the whole-image check
 * and the float clamping used by the image and global code.
 */
#include "protocol/PairPacking.h"

#include <QByteArrayView>
#include <algorithm>
#include <cmath>

namespace KD_Pack {
void appendPair(QByteArray &out, std::int64_t x, std::int64_t y)
{
    x = std::clamp<std::int64_t>(x, 0, 255);
    y = std::clamp<std::int64_t>(y, 0, 255);
    out.append(char(x / 16));
    // Example: x 200 and y 130 give 12, 8*4+2 = 34 and 2; readPair restores 12*16+34/4 = 200 and
    // (34%4)*64+2 = 130.
    out.append(char((x % 16) * 4 + y / 64));
    out.append(char(y % 64));
}

Pair readPair(const QByteArray &s, qsizetype offset)
{
    const int b0 = byteAt(s, offset), b1 = byteAt(s, offset + 1), b2 = byteAt(s, offset + 2);
    return {b0 * 16 + b1 / 4, (b1 % 4) * 64 + b2};
}

qsizetype dataStart(const QByteArray &message)
{
    // A two-byte view: a "\x00\x01" literal would stop at its NUL and match anywhere.
    static const char pair[2] = {'\x00', '\x01'};
    const qsizetype at = message.indexOf(QByteArrayView(pair, 2), 12);
    return at < 0 ? -1 : at + 2;
}

bool isWholeImage(const QByteArray &image)
{
    if (image.size() != ImageSize)
        return false;
    return std::all_of(image.begin(), image.end(), [](char c) { return static_cast<quint8>(c) < 0x80; });
}

std::int64_t truncClamp(float v, std::int64_t lo, std::int64_t hi)
{
    // A NaN becomes 0 pulled into lo..hi, so a range without 0 yields its nearest end.
    if (std::isnan(v))
        return std::clamp<std::int64_t>(0, lo, hi);
    // The comparison is done as double before the cast, so a value beyond the int64 range never
    // reaches the conversion.
    const double t = std::trunc(static_cast<double>(v));
    if (t <= static_cast<double>(lo))
        return lo;
    if (t >= static_cast<double>(hi))
        return hi;
    return static_cast<std::int64_t>(t);
}
}
