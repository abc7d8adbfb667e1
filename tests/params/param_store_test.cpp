/*
 * Checks get_MParV and set_MParV against the MParV array. Several ids share one stored value as
 * bit fields, and a write changes only its own field, clamped into the field's width. Plain ids
 * hold their value whole, and id 609 is split across values 97 and 98. Ids that name no parameter
 * read 0 and store nothing. truncToInt turns floats into integers toward zero, with NaN giving 0
 * and overflow pinned to the int64 limits.
 */
#include "core/GlobalState.h"
#include "params/ParamStore.h"
#include "support/KdTestEnv.h"

#include <cmath>
#include <limits>
#include <vector>

using namespace KD_Module;
using A_____A::MParV;

class ParamStoreTest : public KdTestEnv {};

// One write per bit field, on a byte whose other fields are all set (255) or all clear (0):
// the byte afterwards shows exactly which bits moved.
TEST_F(ParamStoreTest, BitFieldWritesTouchOnlyTheirField)
{
    // Worked case {203, 15, 0, 3, 24, 3}: writing 3 on a clear byte 15 gives 24 = 3 << 3, so id
    // 203 sits in bits 3 and 4. From 255 the cleared field leaves 255 - 24 = 231. In {212, 37, 0,
    // 100, 7, 7}, 100 is clamped to the three-bit maximum 7.
    const struct {
        std::int64_t id;
        int value;
        float before;
        std::int64_t write;
        float after;
        std::int64_t readBack;
    } cases[] = {
        {200, 15, 255, 0, 254, 0}, {201, 15, 0, 1, 2, 1},     {202, 15, 255, 0, 251, 0},
        {203, 15, 255, 0, 231, 0}, {203, 15, 0, 3, 24, 3},    {204, 15, 255, 0, 31, 0}, // 204 clears bit 7
        {204, 15, 0, 2, 64, 2},    {206, 14, 255, 0, 193, 0}, {206, 14, 0, 16, 32, 16},
        {207, 14, 255, 0, 191, 0}, {208, 14, 255, 0, 127, 0}, {208, 14, 0, 1, 128, 1},
        {209, 36, 255, 0, 254, 0}, {552, 36, 255, 0, 225, 0}, {552, 36, 0, 15, 30, 15},
        {211, 36, 255, 0, 31, 0},  {211, 36, 0, 6, 192, 6},   {212, 37, 255, 0, 248, 0},
        {213, 37, 255, 0, 199, 0}, {213, 37, 0, 4, 32, 4},    {214, 37, 255, 0, 63, 0},
        {214, 37, 0, 3, 192, 3},   {550, 111, 255, 0, 254, 0}, {551, 111, 255, 0, 249, 0},
        {553, 112, 255, 0, 192, 0}, {553, 112, 0, 32, 32, 32}, {602, 39, 255, 0, 254, 0},
        {604, 39, 255, 0, 1, 0},   {604, 39, 0, 2, 4, 2},     {606, 40, 255, 0, 248, 0},
        {607, 40, 255, 0, 231, 0}, {608, 40, 255, 0, 159, 0}, {603, 40, 255, 0, 127, 0},
        {603, 40, 0, 1, 128, 1},
        // Values beyond the field are limited to it and never spill into a neighbour.
        {201, 15, 0, 5, 2, 1},     {206, 14, 255, -1, 193, 0}, {552, 36, 0, 16, 30, 15},
        {212, 37, 0, 100, 7, 7},   {203, 15, 255, 99, 255, 3}, {553, 112, 0, INT64_MAX, 63, 63},
        {607, 40, 255, INT64_MIN, 231, 0},
    };
    for (const auto &c : cases) {
        // Clearing the whole store first means only the chosen byte can differ after the write.
        MParV.fill(0);
        MParV[c.value] = c.before;
        set_MParV(c.id, c.write);
        EXPECT_EQ(MParV[c.value], c.after) << "id " << c.id << " write " << c.write;
        EXPECT_EQ(get_MParV(c.id), c.readBack) << "id " << c.id;
    }
}

TEST_F(ParamStoreTest, NeighbouringFieldsKeepTheirValues)
{
    set_MParV(203, 3);
    set_MParV(204, 2);
    EXPECT_EQ(get_MParV(203), 3);
    EXPECT_EQ(get_MParV(204), 2);
    set_MParV(204, 0);
    EXPECT_EQ(get_MParV(203), 3);

    set_MParV(606, 5);
    set_MParV(607, 2);
    set_MParV(608, 1);
    set_MParV(603, 1);
    // Value 40 holds 606 in bits 0..2, 607 in bits 3..4, 608 in bits 5..6 and 603 in bit 7. Here
    // that gives 5 + 16 + 32 + 128 = 181, and each field still reads back alone.
    EXPECT_EQ(MParV[40], 5 + 2 * 8 + 1 * 32 + 128);
    EXPECT_EQ(get_MParV(606), 5);
    EXPECT_EQ(get_MParV(607), 2);
    EXPECT_EQ(get_MParV(608), 1);
    EXPECT_EQ(get_MParV(603), 1);
}

TEST_F(ParamStoreTest, ReadingCutsFieldsOutOfTheirBytes)
{
    // 128 sets only bit 7 of value 40. 127 sets every lower bit, so 606, 607 and 608 read their
    // field maxima 7, 3 and 3.
    MParV[40] = 128;
    EXPECT_EQ(get_MParV(603), 1);
    MParV[40] = 127;
    EXPECT_EQ(get_MParV(603), 0);
    EXPECT_EQ(get_MParV(606), 7);
    EXPECT_EQ(get_MParV(607), 3);
    EXPECT_EQ(get_MParV(608), 3);
    // 211 takes the top three bits of value 36 (255 to 31 clears 224). 552 takes bits 1 to 4 (255
    // to 225 clears 30).
    MParV[36] = 255;
    EXPECT_EQ(get_MParV(211), 7);
    EXPECT_EQ(get_MParV(552), 15);
    MParV[37] = 255;
    EXPECT_EQ(get_MParV(214), 3);
    // 605 is no bit field: it reads value 109 whole.
    MParV[109] = 22;
    EXPECT_EQ(get_MParV(605), 22);
}

TEST_F(ParamStoreTest, PlainIdsStoreAndReadTheirOwnValue)
{
    // Plain ids keep even 65535 unchanged in their own slot.
    for (std::int64_t id : {1, 13, 16, 20, 25, 91, 27, 35, 38}) {
        set_MParV(id, 65535);
        EXPECT_EQ(MParV[id], 65535.0f) << id;
        EXPECT_EQ(get_MParV(id), 65535) << id;
    }
    set_MParV(605, 21);
    EXPECT_EQ(MParV[109], 21.0f);
    // A fraction written straight into the store reads truncated toward zero.
    MParV[25] = 100.9f;
    EXPECT_EQ(get_MParV(25), 100);
    MParV[38] = -3.7f;
    EXPECT_EQ(get_MParV(38), -3);
}

TEST_F(ParamStoreTest, ArpeggiatorRateIsSplitOverTwoValues)
{
    // The stored halves fit rate = (MParV[97] - 7) * 30 + MParV[98]. For example, (106 - 7) * 30 +
    // 20 = 2990, and an all-zero pair reads (0 - 7) * 30 = -210.
    set_MParV(609, 2990);
    EXPECT_EQ(MParV[97], 106.0f);
    EXPECT_EQ(MParV[98], 20.0f);
    EXPECT_EQ(get_MParV(609), 2990);
    set_MParV(609, 0);
    EXPECT_EQ(MParV[97], 7.0f);
    EXPECT_EQ(MParV[98], 0.0f);
    set_MParV(609, 45);
    EXPECT_EQ(get_MParV(609), 45);
    // Before any preset has been loaded both halves are 0.
    MParV[97] = 0;
    MParV[98] = 0;
    EXPECT_EQ(get_MParV(609), -210);
}

TEST_F(ParamStoreTest, IdsThatNameNoParameterReadZeroAndStoreNothing)
{
    // Each slot gets its own pattern value, so any stray write shows in the comparison at the end.
    for (int i = 0; i <= 800; ++i)
        MParV[i] = float(i % 200);
    std::vector<float> before(MParV.begin(), MParV.end());
    // Gaps between ids, the two rate halves 97 and 98, ids past 800, negatives and the int64
    // limits all fail isParameterId.
    for (std::int64_t id : {std::int64_t(0), std::int64_t(14), std::int64_t(15), std::int64_t(26),
                            std::int64_t(28), std::int64_t(97), std::int64_t(98), std::int64_t(205),
                            std::int64_t(210), std::int64_t(601), std::int64_t(610), std::int64_t(800),
                            std::int64_t(801), std::int64_t(-1), INT64_MIN, INT64_MAX}) {
        EXPECT_FALSE(isParameterId(id)) << id;
        EXPECT_EQ(get_MParV(id), 0) << id;
        set_MParV(id, 77);
    }
    EXPECT_EQ(std::vector<float>(MParV.begin(), MParV.end()), before);
}

TEST_F(ParamStoreTest, TruncationIsTowardZeroAndNeverUndefined)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double in;
        std::int64_t out;
    } cases[] = {
        {2.9, 2},   {-2.9, -2}, {0.999, 0}, {std::nan(""), 0}, {inf, INT64_MAX}, {-inf, INT64_MIN},
        {1e30, INT64_MAX}, {-1e30, INT64_MIN}, {9223372036854775807.0, INT64_MAX},
    };
    for (const auto &c : cases)
        EXPECT_EQ(truncToInt(c.in), c.out) << c.in;

    // NaN behind a plain id reads 0.
    MParV[25] = std::nanf("");
    EXPECT_EQ(get_MParV(25), 0);
    // 1e30 under bit field 200 truncates to INT64_MAX, and the field takes its lowest bit, 1.
    MParV[15] = 1e30f;
    EXPECT_EQ(get_MParV(200), INT64_MAX % 2);
    // NaN in value 97 makes the rate read 0, not the -210 an all-zero pair gives.
    MParV[97] = std::nanf("");
    EXPECT_EQ(get_MParV(609), 0);
}
