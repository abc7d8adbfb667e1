#include "core/GlobalState.h"
#include "params/ParamStore.h"
#include "params/ParamState.h"
#include "params/ParamTables.h"
#include "support/KdTestEnv.h"

#include <set>

using namespace KD_Module;

class ParamTablesTest : public KdTestEnv {
protected:
    void SetUp() override
    {
        KdTestEnv::SetUp();
        Load_Dorran();
    }
};

TEST_F(ParamTablesTest, PaddingIsExactly200ZeroBytesAfterEveryBuild)
{
    EXPECT_EQ(ZERO_PAD, QByteArray(200, '\0'));
    Load_Dorran();
    EXPECT_EQ(ZERO_PAD, QByteArray(200, '\0'));
}

TEST_F(ParamTablesTest, KnobControllerMapsAreExactInverses)
{
    // Controller number and the knob it carries, as the synthesizer numbers them.
    const struct {
        std::int64_t controller, id;
    } pairs[] = {
        {3, 25},  {5, 65},  {6, 91},  {9, 61},  {10, 73}, {11, 69}, {15, 63}, {16, 71}, {18, 83}, {19, 75}, {21, 77},
        {22, 79}, {23, 51}, {24, 53}, {25, 55}, {26, 57}, {27, 81}, {28, 43}, {29, 45}, {30, 47}, {31, 49},
    };
    std::set<std::int64_t> ids;
    for (const auto &p : pairs) {
        EXPECT_EQ(Cont_Map[p.controller], p.id) << p.controller;
        EXPECT_TRUE(isKnobId(p.id)) << p.id;
        EXPECT_EQ(Pot_Map[Cont_Map[p.controller]], p.controller);
        ids.insert(p.id);
    }
    EXPECT_EQ(ids.size(), 21u); // every knob parameter once
    EXPECT_EQ(Cont_Map[4], 0);
    EXPECT_EQ(Cont_Map[36], 0);
    int mapped = 0;
    for (std::int64_t id : Cont_Map)
        mapped += id != 0;
    EXPECT_EQ(mapped, 21);
}

TEST_F(ParamTablesTest, MappedRowsHoldTheirIdsInTableOrder)
{
    EXPECT_EQ(Par_Map[0], 20);
    EXPECT_EQ(Par_Map[1], 25);
    EXPECT_EQ(Par_Map[31], 214);
    EXPECT_EQ(Par_Map[32], 206);
    EXPECT_EQ(Par_Map[47], 609);
    for (std::int64_t row = 48; row <= 60; ++row)
        EXPECT_EQ(Par_Map[row], row - 47);
    for (std::int64_t row = 61; row <= 256; ++row)
        EXPECT_EQ(Par_Map[row], 0) << row;

    std::set<std::int64_t> ids;
    for (std::int64_t row = 0; row < MappedRowCount; ++row) {
        EXPECT_TRUE(isParameterId(Par_Map[row])) << row;
        ids.insert(Par_Map[row]);
    }
    EXPECT_EQ(ids.size(), std::size_t(MappedRowCount));
}

TEST_F(ParamTablesTest, RangesFollowTheTableEvenWhereTheyLookOdd)
{
    const struct {
        std::int64_t id;
        float max;
    } cases[] = {
        {1, 83},    {13, 83},   {14, 0},    {15, 3},     {16, 5},   {17, 3},   {18, 3},   {19, 3},
        {20, 4},    {26, 0},    {27, 0},    {35, 0},     {38, 0},   {200, 1},  {201, 1},  {207, 1},
        {208, 1},   {209, 1},   {550, 1},   {602, 1},    {603, 1},  {202, 0},  {203, 3},  {204, 2},
        {206, 16},  {211, 6},   {212, 6},   {213, 4},    {214, 3},  {551, 0},  {552, 15}, {553, 0},
        {604, 2},   {605, 22},  {606, 6},   {607, 2},    {608, 2},  {609, 2990}, {610, 0}, {900, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(A_____A::SlidMax[c.id], c.max) << c.id;
    for (std::int64_t id : {25, 43, 45, 47, 49, 51, 53, 55, 57, 61, 63, 65, 69, 71, 73, 75, 77, 79, 81, 83, 91})
        EXPECT_EQ(A_____A::SlidMax[id], 65535.0f) << id;
    for (float m : A_____A::SlidMin)
        EXPECT_EQ(m, 0.0f);
}

// Genetics and the morpher save and restore only MParV(0..300) and write every mapped row
// anywhere within its range: each such write must land below 300 and read back as written.
TEST_F(ParamTablesTest, EveryMappedRowStoresItsWholeRangeBelowValue300)
{
    for (std::int64_t row = 0; row < MappedRowCount; ++row) {
        const std::int64_t id = Par_Map[row];
        const auto max = static_cast<std::int64_t>(A_____A::SlidMax[id]);
        for (std::int64_t v : {std::int64_t(0), max / 2, max}) {
            for (int i = 0; i <= 800; ++i)
                A_____A::MParV[i] = i < 300 ? 255.0f : -5.0f;
            set_MParV(id, v);
            EXPECT_EQ(get_MParV(id), v) << "id " << id;
            for (int i = 300; i <= 800; ++i)
                ASSERT_EQ(A_____A::MParV[i], -5.0f) << "id " << id << " wrote " << i;
        }
    }
}

TEST_F(ParamTablesTest, ResetEmptiesEverything)
{
    TransPar[5] = 80;
    UpdEdit = AddToLib_ON = true;
    resetAllGlobalState();
    EXPECT_TRUE(ZERO_PAD.isEmpty());
    EXPECT_EQ(Cont_Map[3], 0);
    EXPECT_EQ(Par_Map[0], 0);
    EXPECT_EQ(TransPar[5], 0);
    EXPECT_FALSE(UpdEdit);
    EXPECT_FALSE(AddToLib_ON);
}
