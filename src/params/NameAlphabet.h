#pragma once
// The preset-name alphabet: the synthesizer stores each of a name's 13 characters as an
// index 0..73 into this fixed table. Every place that shows, sends or stores a name goes
// through it.

#include <QString>
#include <cstdint>

namespace KD_Module {
constexpr std::int64_t NameAlphabetSize = 74;

// The character of an index as a one-character text; any index outside 0..73 (negative
// ones included) gives a space.
QString NameChar(std::int64_t index);

// The same character as its byte (Latin-1; every entry is ASCII). Outside 0..73: ' '.
char NameCharByte(std::int64_t index);

// The inverse: the index of a character byte, compared byte for byte and case-sensitive;
// a byte that is not in the alphabet gives 0, the space.
std::int64_t NameCharIndex(std::uint8_t byte);
} // namespace KD_Module
