#pragma once
// Byte-level helpers shared by the preset image, the global data and the message code.
// Two 8-bit values travel as three 7-bit bytes (4, 6 and 6 bits): x div 16,
// (x mod 16) * 4 + y div 64, y mod 64.

#include <QByteArray>
#include <array>
#include <cstdint>

namespace KD_Pack {
constexpr qsizetype ImageSize = 169;     // 56 groups for values 0..111, one byte for value 112
constexpr int ImageGroups = 56;
constexpr int ValueCount = 114;          // values 0..113 (113 never travels)

// The byte at an offset as 0..255; 0 for an offset outside the string.
inline int byteAt(const QByteArray &s, qsizetype offset)
{
    if (offset < 0 || offset >= s.size())
        return 0;
    return static_cast<quint8>(s[offset]);
}

// Appends the three bytes of the pair (x, y). Each value is clamped to 0..255 first, so
// every byte written is below 64 whatever the caller holds.
void appendPair(QByteArray &out, std::int64_t x, std::int64_t y);

// The two values of the group at the offset; bytes past the end read as 0.
struct Pair {
    int x;
    int y;
};
Pair readPair(const QByteArray &s, qsizetype offset);

// Offset just after the first 00 01 pair that begins at offset 12 or later; -1 when none.
qsizetype dataStart(const QByteArray &message);

// True for an image the program may store or send: exactly 169 bytes, all below 0x80.
bool isWholeImage(const QByteArray &image);

// A float panel value made a whole number: fraction dropped, NaN as 0, clamped to lo..hi.
std::int64_t truncClamp(float v, std::int64_t lo, std::int64_t hi);
}
