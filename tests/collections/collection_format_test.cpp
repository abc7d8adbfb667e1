/*
 * Checks CollectionFormat's parse and serialize on the layout the tests build: whole 16900-byte
 * banks, the 10-byte "endofbanks" marker, then one CR LF–ended name per bank. One test pins the
 * exact bytes of a one-bank file. A table of inputs fixes which files are refused and which are
 * accepted, with the banks and names that parse should return. Further tests cover the 1001-bank
 * limit with its overLimit flag, and a byte-for-byte round trip.
 */
#include "collections/CollectionFormat.h"
#include "CollectionFixtures.h"
#include "core/TextBound.h"

#include <gtest/gtest.h>

using namespace CollectionFixtures;
using CollectionFormat::parse;
using CollectionFormat::serialize;

TEST(CollectionFile, OneBankWithAFourByteNameIsBankMarkerNameCrLf)
{
    CollectionFormat::Collection c{{bank(1)}, {"Pads"}};
    const QByteArray f = serialize(c);
    // 16916 bytes: one bank of 16900, the 10-byte marker, the 4 bytes of "Pads" and the 2 bytes of
    // CR LF.
    EXPECT_EQ(f.size(), 16900 + 10 + 6);
    EXPECT_EQ(f, bank(1) + "endofbanks" + "Pads\r\n");
    const auto back = parse(f);
    ASSERT_TRUE(back.collection);
    EXPECT_EQ(back.collection->banks, c.banks);
    EXPECT_EQ(back.collection->names, c.names);
}

TEST(CollectionFile, RefusalsAndAcceptances)
{
    const QByteArray b0 = bank(0), b1 = bank(1), b2 = bank(2);
    // 8450 is half of 16900, so the bytes before the marker are two whole banks and half of a
    // third. The case below expects only the two whole banks to be returned.
    QByteArray halfBank = b0 + b1 + b2.left(8450);   // two and a half banks
    QByteArray markerInside = b0;                    // "endofbanks" inside bank 1, off a boundary
    markerInside += b1;
    // The marker text is written at offset 17400, inside the second bank and not on a multiple of
    // 16900. The case expects it to be read as bank data, with the real marker after 33800 bytes
    // used instead.
    markerInside.replace(16900 + 500, 10, "endofbanks");
    markerInside += "endofbanks" + QByteArray("A\r\nB\r\n");
    struct Case {
        const char *what;
        QByteArray file;
        int banks;                 // -1: refused
        // Names expected back. "BANK n" (counted from 1) stands wherever a name line is empty,
        // absent or not ended by CR LF. Long names are cut to KdTextBound::NameBytes, and the cut
        // moves back when the bound falls inside a multi-byte character.
        QList<QByteArray> names;
    } cases[] = {
        {"empty", {}, -1, {}},
        {"16899 bytes", b0.left(16899), -1, {}},
        {"no marker", b0 + b1, -1, {}},
        {"marker at 16899", b0.left(16899) + "endofbanks" + "x\r\n", -1, {}},
        {"marker only", QByteArray("endofbanks"), -1, {}},
        {"two and a half banks", file({halfBank}, "A\r\nB\r\n"), 2, {"A", "B"}},
        {"empty line", file({b0, b1}, "A\r\n\r\n"), 2, {"A", "BANK 2"}},
        {"missing lines", file({b0, b1}, "A\r\n"), 2, {"A", "BANK 2"}},
        {"no name section", file({b0, b1}, ""), 2, {"BANK 1", "BANK 2"}},
        {"extra lines", file({b0}, "A\r\nB\r\nC\r\n"), 1, {"A"}},
        {"CR CR", file({b0, b1}, "A\r\rB\r\n"), 2, {"A", "BANK 2"}},
        {"lone CR before a name", file({b0, b1}, "A\rB\r\n"), 2, {"A", "B"}},
        {"tail without CR", file({b0, b1}, "A\r\nB"), 2, {"A", "BANK 2"}},
        {"marker inside a bank, boundary wins", markerInside, 2, {"A", "B"}},
        {"high bytes in names kept", file({b0}, "\xC3\xA9t\xE9\r\n"), 1, {"\xC3\xA9t\xE9"}},
        {"long name cut, the next one read", file({b0, b1}, QByteArray(20'000'000, 'n') + "\r\nB\r\n"), 2,
         {QByteArray(KdTextBound::NameBytes, 'n'), "B"}},
        {"cut before a character the bound falls in", file({b0}, QByteArray(KdTextBound::NameBytes - 1, 'n') + "\xC3\xA9\r\n"), 1,
         {QByteArray(KdTextBound::NameBytes - 1, 'n')}},
    };
    for (const Case &c : cases) {
        // For each accepted case, the loop below compares every bank with the matching 16900-byte
        // slice of the input, so banks must come back unaltered from the start of the file.
        const auto p = parse(c.file);
        // A banks value of -1 marks a refusal; only the absence of a collection is checked for it.
        if (c.banks < 0) {
            EXPECT_FALSE(p.collection) << c.what;
            continue;
        }
        ASSERT_TRUE(p.collection) << c.what;
        EXPECT_EQ(p.collection->banks.size(), c.banks) << c.what;
        EXPECT_EQ(p.collection->names, c.names) << c.what;
        for (int i = 0; i < c.banks; ++i)
            EXPECT_EQ(p.collection->banks[i], c.file.mid(i * 16900, 16900)) << c.what << " bank " << i;
    }
}

TEST(CollectionFile, MoreThan1001BanksIsRefusedAsOverLimit)
{
    const QByteArray b = bank(3);
    QByteArray many;
    // Room for 1002 banks plus the marker, so the buffer of about 17 MB is not regrown on each
    // append.
    many.reserve(16900 * 1002 + 20);
    for (int i = 0; i < 1001; ++i)
        many += b;
    // 1001 banks is the largest count accepted. One more bank is refused, and overLimit is set so
    // a caller can tell the limit apart from damage.
    const auto atLimit = parse(many + "endofbanks");
    ASSERT_TRUE(atLimit.collection);
    EXPECT_EQ(atLimit.collection->banks.size(), 1001);
    many += b;
    const auto over = parse(many + "endofbanks");
    EXPECT_FALSE(over.collection);
    EXPECT_TRUE(over.overLimit);
}

TEST(CollectionFile, WhatItWritesItReadsBackByteForByte)
{
    // The second name equals the default a blank line would give, and the third is a two-byte
    // UTF-8 character. Serialize must still reproduce the input exactly.
    const QByteArray f = file({bank(0), bank(1), bank(2)}, "One\r\nBANK 2\r\n\xC3\xA9\r\n");
    const auto p = parse(f);
    ASSERT_TRUE(p.collection);
    EXPECT_EQ(serialize(*p.collection), f);
}
