#include "keyboard/PianoZone.h"

#include <gtest/gtest.h>

using PianoKeys::PianoZone;

TEST(PianoZone, EveryBoundaryOfTheRanges)
{
    struct Case {
        int x, y, key, curX, curK;
    } cases[] = {
        // Black keys (top rows), each range edge, and the white key beside it.
        {9, 62, 0, 0, 0},      {10, 62, 1, 10, 1},   {20, 0, 1, 10, 1},   {21, 0, 2, 19, 2},
        {29, 10, 2, 19, 2},    {30, 10, 3, 30, 3},   {40, 10, 3, 30, 3},  {41, 10, 4, 36, 4},
        {50, 10, 5, 50, 5},    {60, 10, 5, 50, 5},   {61, 10, 6, 54, 6},  {81, 10, 7, 72, 7},
        {82, 10, 8, 82, 8},    {92, 10, 8, 82, 8},   {93, 10, 9, 91, 9},  {101, 10, 9, 91, 9},
        {102, 10, 10, 103, 10}, {112, 10, 10, 103, 10}, {113, 10, 11, 107, 11},
        // Below row 62 only white keys; a shared border pixel goes to the earlier key.
        {10, 63, 0, 0, 0},     {18, 63, 0, 0, 0},    {19, 63, 2, 19, 2},  {36, 63, 2, 19, 2},
        {37, 63, 4, 36, 4},    {54, 63, 4, 36, 4},   {55, 63, 6, 54, 6},  {72, 63, 6, 54, 6},
        {73, 63, 7, 72, 7},    {89, 63, 7, 72, 7},   {90, 63, 9, 91, 9},  {107, 63, 9, 91, 9},
        {108, 63, 11, 107, 11}, {123, 63, 11, 107, 11},
        // Next octaves.
        {124, 63, 12, 124, 0}, {248 + 82, 0, 32, 248 + 82, 8}, {371, 80, 35, 355, 11},
        // From octave 3 the keys from C up use the closing C picture.
        {372, 63, 36, 372, 0}, {372 + 73, 63, 43, 372 + 71, 12}, {372 + 55, 63, 42, 372 + 54, 6},
        {454, 0, 44, 443, 12}, {459, 0, 44, 443, 12}, {453, 0, 43, 443, 12}, {459, 70, 43, 443, 12},
        {676, 63, 66, 674, 6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " y " << c.y);
        const auto z = PianoZone(c.x, c.y);
        EXPECT_EQ(z.key, c.key);
        EXPECT_EQ(z.CurX, c.curX);
        EXPECT_EQ(z.CurK, c.curK);
    }
}

TEST(PianoZone, OutsideTheRangeFindsNothing)
{
    for (int x : {-1, -500, 677, 10000})
        EXPECT_EQ(PianoZone(x, 10).key, -1) << x;
}
