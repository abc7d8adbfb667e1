#include "params/NameAlphabet.h"

namespace KD_Module {
namespace {
// Index 0 is the space; then A-Z, 0-9, a-z and eleven signs, in the synthesizer's order.
constexpr char Alphabet[] = " ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz!#$%&()*?@-";
static_assert(sizeof(Alphabet) - 1 == NameAlphabetSize);
} // namespace

char NameCharByte(std::int64_t index)
{
    if (index < 0 || index >= NameAlphabetSize)
        return ' ';
    return Alphabet[index];
}

QString NameChar(std::int64_t index) { return QString(QLatin1Char(NameCharByte(index))); }

std::int64_t NameCharIndex(std::uint8_t byte)
{
    for (std::int64_t i = 0; i < NameAlphabetSize; ++i)
        if (static_cast<std::uint8_t>(Alphabet[i]) == byte)
            return i;
    return 0;
}
} // namespace KD_Module
