/*
 * Pins the character set used for preset names. Index 0 is the space, 1–26 upper case, 27–36
 * digits, 37–62 lower case and 63–73 a fixed run of punctuation; every other index, negative ones
 * included, gives a space. NameCharIndex inverts the mapping byte by byte and case-sensitively,
 * sending any byte outside the set to index 0. A name made only of set characters therefore
 * survives the round trip unchanged.
 */
#include "params/NameAlphabet.h"

#include <gtest/gtest.h>

using namespace KD_Module;

TEST(NameAlphabet, IndexesGiveTheirCharactersAndEverythingElseASpace)
{
    const struct {
        std::int64_t index;
        const char *text;
    } cases[] = {
        {0, " "},  {1, "A"},  {26, "Z"}, {27, "0"}, {36, "9"}, {37, "a"},  {62, "z"},
        {63, "!"}, {64, "#"}, {65, "$"}, {66, "%"}, {67, "&"}, {68, "("},  {69, ")"},
        {70, "*"}, {71, "?"}, {72, "@"}, {73, "-"}, {74, " "}, {83, " "},  {-1, " "},
        {INT64_MIN, " "}, {INT64_MAX, " "},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(NameChar(c.index), QString::fromLatin1(c.text)) << c.index;
        EXPECT_EQ(NameCharByte(c.index), c.text[0]) << c.index;
    }
}

TEST(NameAlphabet, InverseIsByteExactAndCaseSensitive)
{
    EXPECT_EQ(NameCharIndex('a'), 37);
    EXPECT_EQ(NameCharIndex('A'), 1);
    EXPECT_EQ(NameCharIndex('0'), 27);
    EXPECT_EQ(NameCharIndex('-'), 73);
    // Not in the alphabet: the space's index.
    for (std::uint8_t b : {std::uint8_t('.'), std::uint8_t(','), std::uint8_t('_'), std::uint8_t('/'),
                           std::uint8_t(0xE9), std::uint8_t(0), std::uint8_t(0xFF)})
        EXPECT_EQ(NameCharIndex(b), 0) << int(b);

    // Every index maps to a distinct character and back.
    for (std::int64_t i = 0; i < NameAlphabetSize; ++i)
        EXPECT_EQ(NameCharIndex(std::uint8_t(NameCharByte(i))), i);

    const QByteArray name("Fat Bass-2 (x)");
    QByteArray back;
    for (char ch : name)
        back += NameChar(NameCharIndex(std::uint8_t(ch))).toLatin1();
    EXPECT_EQ(back, name);
}
