// Pair packing, the packed preset image and the global data packing.

#include "ProtocolFixture.h"

#include "protocol/Global_Module.h"
#include "protocol/PairPacking.h"

#include <cmath>
#include <limits>

namespace {
using Packing = ProtocolTest;

// Builds bytes from ints so rows can spell out values in decimal; each int is cut to a char.
QByteArray bytes(std::initializer_list<int> l)
{
    QByteArray b;
    for (int v : l)
        b.append(char(v));
    return b;
}

TEST_F(Packing, PairRuleTable)
{
    struct Case {
        int x, y;
        QByteArray packed;
    };
    // Three bytes carry two 8-bit values: x's high nibble, then x's low nibble shifted up 2 joined
    // with y's top two bits, then y's low six bits. For 171, 205: 171 >> 4 = 10, (11 << 2) | (205
    // >> 6) = 47, 205 & 63 = 13, so every byte stays below 64.
    const Case cases[] = {
        {171, 205, bytes({10, 47, 13})},
        {0, 0, bytes({0, 0, 0})},
        {255, 255, bytes({15, 63, 63})},
        {16, 64, bytes({1, 1, 0})},
        {15, 63, bytes({0, 60, 63})},
    };
    for (const Case &c : cases) {
        QByteArray out;
        KD_Pack::appendPair(out, c.x, c.y);
        EXPECT_EQ(out, c.packed) << c.x << "," << c.y;
        const KD_Pack::Pair back = KD_Pack::readPair(c.packed, 0);
        EXPECT_EQ(back.x, c.x);
        EXPECT_EQ(back.y, c.y);
    }
}

TEST_F(Packing, KnobValueSpansFourBytesAndValue112KeepsItsHighBits)
{
    A_____A::MParV[25] = 40000.0f;   // high byte 156, low byte 64
    A_____A::MParV[112] = 37.0f;
    const QByteArray img = KD_Module::PackVost();
    ASSERT_EQ(img.size(), 169);
    // The groups at offset 36 read back as the pairs (0, 156) and (64, 0). The knob's high byte is
    // the second value of one group and its low byte the first value of the next, so the knob
    // spans bytes 37 to 40.
    EXPECT_EQ(img.mid(36, 6), bytes({0, 2, 28, 4, 0, 0}));
    // The single closing byte holds the high nibble of value 112: 37 >> 4 = 2.
    EXPECT_EQ(quint8(img[168]), 2);

    A_____A::MParV[113] = 99.0f;
    A_____A::MParV[26] = 1.0f;
    // Unpack gives value 26 the knob's low byte, 64, and sets value 113 to 0.
    KD_Module::UnPackVost(img);
    EXPECT_EQ(A_____A::MParV[25], 40000.0f);
    EXPECT_EQ(A_____A::MParV[26], 64.0f);     // keeps the low byte
    EXPECT_EQ(A_____A::MParV[112], 32.0f);    // bits 3-0 never travel
    EXPECT_EQ(A_____A::MParV[113], 0.0f);
}

TEST_F(Packing, PackTruncatesAndClampsEveryValue)
{
    struct Case {
        int id;
        float value;
        float expected;   // after pack + unpack
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Pack truncates toward zero, then limits byte values to 0..255 and knob values to 0..65535:
    // 12.9 becomes 12, 300 becomes 255 and 70000 becomes 65535, while NaN packs as 0.
    const Case cases[] = {
        {30, 12.9f, 12.0f},
        {25, 40000.7f, 40000.0f},
        {30, 300.0f, 255.0f},
        {30, -5.0f, 0.0f},
        {30, nan, 0.0f},
        {30, 1e30f, 255.0f},
        {25, 70000.0f, 65535.0f},
        {25, -1.0f, 0.0f},
        {25, nan, 0.0f},
        {91, 1e30f, 65535.0f},
    };
    for (const Case &c : cases) {
        // Every value is zeroed first so only c.id can shape the image, and each packed byte must
        // stay below 64.
        A_____A::MParV.fill(0.0f);
        A_____A::MParV[c.id] = c.value;
        const QByteArray img = KD_Module::PackVost();
        ASSERT_EQ(img.size(), 169);
        EXPECT_TRUE(std::all_of(img.begin(), img.end(), [](char b) { return quint8(b) < 64; })) << c.id << " " << c.value;
        KD_Module::UnPackVost(img);
        EXPECT_EQ(A_____A::MParV[c.id], c.expected) << c.id << " " << c.value;
    }
}

TEST_F(Packing, ImagesThatKeepThePairInvariantRoundTrip)
{
    for (unsigned seed : {1u, 2u, 99u, 12345u}) {
        const QByteArray img = image(QStringLiteral("Round %1").arg(seed), int(seed % 32), seed);
        const QString name = KD_Module::UnPackVost(img);
        // Unpack returns the name padded to 13 characters, and a valid image packs back byte for
        // byte.
        EXPECT_EQ(name, QStringLiteral("Round %1").arg(seed).leftJustified(13));
        EXPECT_EQ(A_____A::PresetName[0], 18);   // "R"
        EXPECT_EQ(KD_Module::PackVost(), img) << seed;
    }
    // The extreme image: every group's first byte 15, the others 63, the last byte 15.
    QByteArray top;
    for (int g = 0; g < 56; ++g)
        top += bytes({15, 63, 63});
    top += char(15);
    KD_Module::UnPackVost(top);
    EXPECT_EQ(KD_Module::PackVost(), top);
}

TEST_F(Packing, ShortOrLongStringsTouchOnlyValues0To113)
{
    const QByteArray img = image();
    // Missing bytes read as 0 through all 57 groups, and the knob pairs join those zeros.
    A_____A::MParV.fill(5000.0f);
    // An empty string unpacks to 13 spaces and zeros values 0..113, but leaves value 114 and above
    // untouched.
    EXPECT_EQ(KD_Module::UnPackVost(QByteArray()), QString(13, QLatin1Char(' ')));
    for (int n = 0; n <= 113; ++n)
        ASSERT_EQ(A_____A::MParV[n], 0.0f) << n;
    EXPECT_EQ(A_____A::MParV[114], 5000.0f);

    A_____A::MParV.fill(5000.0f);
    KD_Module::UnPackVost(img.left(100));   // knob 91 lies at offsets 136..139
    // Bytes from offset 100 on are missing, so knob 91 reads 0, while value 1 still comes from the
    // first group.
    EXPECT_EQ(A_____A::MParV[91], 0.0f);
    EXPECT_EQ(A_____A::MParV[1], float(KD_Pack::readPair(img, 0).y));

    // A longer string (a whole message, say) never reaches past value 113.
    A_____A::MParV.fill(7.0f);
    // Sixty extra 0x3F bytes after the 169-byte image reach neither value 114 nor 120, and packing
    // returns the image alone.
    KD_Module::UnPackVost(img + QByteArray(60, '\x3F'));
    EXPECT_EQ(A_____A::MParV[114], 7.0f);
    EXPECT_EQ(A_____A::MParV[120], 7.0f);
    EXPECT_EQ(KD_Module::PackVost(), img);
}

TEST_F(Packing, PresetDataIsFoundAfterTheFirstPairFromOffset12)
{
    const QByteArray img = image();
    const QByteArray dump = presetDump(5, img);
    // At most 169 bytes after the pair are returned, so the 300-byte cut gives only the 83 bytes
    // from offset 217.
    EXPECT_EQ(KD_Module::GetPresetData(dump), img);
    EXPECT_EQ(KD_Module::GetPresetData(dump.left(300)), dump.mid(217, 83));
    EXPECT_EQ(KD_Module::GetPresetData(editDump(img)), img);

    // No pair at all, or only one that begins before offset 12: nothing.
    QByteArray noPair = QByteArray::fromHex("F004050503") + QByteArray(30, '\x02') + img;
    EXPECT_TRUE(KD_Module::GetPresetData(noPair).isEmpty());
    // The 00 01 placed at offsets 10 and 11 begins before offset 12, so it does not count.
    QByteArray early = QByteArray::fromHex("F00405050300") + QByteArray(5, '\x02');
    early[10] = 0;
    early.append('\x01');   // 00 01 at offsets 10..11
    early += QByteArray(20, '\x02') + img;
    EXPECT_TRUE(KD_Module::GetPresetData(early).isEmpty());
    // A pair beginning exactly at offset 12 counts.
    QByteArray at12 = QByteArray(12, '\x02') + QByteArray::fromHex("0001") + img;
    EXPECT_EQ(KD_Module::GetPresetData(at12), img);
}

TEST_F(Packing, GlobalDataUnpacksAllValuesAndPacksValues0To67)
{
    // GParV filled with 9 shows that an empty input zeroes all 128 values and returns an empty
    // result.
    Global_Module::GParV.fill(9);
    EXPECT_TRUE(Global_Module::UnpackGlobal(QByteArray()).isEmpty());
    for (int i = 0; i < 128; ++i)
        ASSERT_EQ(Global_Module::GParV[i], 0);

    // 200 bytes: the last 8 are ignored; 191 bytes: the missing byte is 0.
    QByteArray data(200, '\x01');
    Global_Module::UnpackGlobal(data);
    EXPECT_EQ(Global_Module::GParV[126], 1 * 16 + 0);
    EXPECT_EQ(Global_Module::GParV[127], 1 * 64 + 1);
    Global_Module::UnpackGlobal(data.left(191));
    EXPECT_EQ(Global_Module::GParV[127], 1 * 64 + 0);

    // The closing F7 of a short message, and anything after it, reads as 0.
    Global_Module::UnpackGlobal(bytes({1, 2, 3, 0xF7, 5, 6}));
    // Value 0 = (1 << 4) | (2 >> 2) = 16 and value 1 = ((2 & 3) << 6) | 3 = 131; F7 and all bytes
    // after it count as 0.
    EXPECT_EQ(Global_Module::GParV[0], 16);
    EXPECT_EQ(Global_Module::GParV[1], 131);
    EXPECT_EQ(Global_Module::GParV[2], 0);
    EXPECT_EQ(Global_Module::GParV[3], 0);

    Global_Module::GParV.fill(0);
    Global_Module::GParV[0] = 171;
    Global_Module::GParV[1] = 205;
    Global_Module::GParV[100] = 77;
    QByteArray packed = Global_Module::PackGlobal();
    // PackGlobal writes 34 groups, 102 bytes, so only values 0..67 travel, and 171, 205 packs as
    // in the pair table.
    ASSERT_EQ(packed.size(), 102);
    EXPECT_EQ(packed.left(3), bytes({10, 47, 13}));
    Global_Module::GParV[0] = 1000;
    Global_Module::GParV[1] = -3;
    // Out-of-range values are limited before packing: 1000 becomes 255, giving 15 and 60, and −3
    // becomes 0.
    EXPECT_EQ(Global_Module::PackGlobal().left(3), bytes({15, 60, 0}));

    // In-range packed data survives unpack + pack.
    QByteArray valid;
    // g % 16 and the two % 64 terms keep each byte inside its position's range, so the data
    // survives unpacking and packing.
    for (int g = 0; g < 64; ++g)
        valid += bytes({g % 16, (g * 7) % 64, (g * 13) % 64});
    Global_Module::UnpackGlobal(valid);
    EXPECT_EQ(Global_Module::PackGlobal(), valid.left(102));
}

TEST_F(Packing, GlobalDataMessageKeepsItsTailFromThePair)
{
    QByteArray m = QByteArray::fromHex("F0040507") + QByteArray(17, '\0') + bytes({0, 1, 4, 5, 6, 0xF7});
    // GetGlobalData returns everything after the 00 01 pair, F7 included; twenty bytes of 05 hold
    // no pair and give nothing.
    EXPECT_EQ(Global_Module::GetGlobalData(m), bytes({4, 5, 6, 0xF7}));
    EXPECT_TRUE(Global_Module::GetGlobalData(QByteArray::fromHex("F0040507") + QByteArray(20, '\x05')).isEmpty());
}
} // namespace
