/*
 * Checks the parameter tables that Load_Dorran builds and the code that reads them. It covers the
 * padding bytes, the two inverse knob/controller maps, row order in Par_Map, ranges in
 * SlidMax/SlidMin and a full reset. ParametersTest then runs every row of KD_Param::Params through
 * storing, sending with ChangeParam, receiving with ActiveSensing, labels and image packing. This
 * shows each row keeps its range, its controller number and its bits to itself. A fake back end
 * records outgoing messages, and RecordingViews records what the panels are shown.
 */
#include "app/Subsystems.h"
#include "core/GlobalState.h"
#include "params/ControllerInput.h"
#include "params/LabelModule.h"
#include "protocol/ParamChange.h"
#include "params/ParamState.h"
#include "params/ParamStore.h"
#include "params/ParamTables.h"
#include "params/Parameters.h"
#include "protocol/KD_Protocol.h"
#include "support/KdTestEnv.h"
#include "support/ScriptedDialogs.h"
#include "support/RecordingParamView.h"
#include "support/FakeMidiBackend.h"

#include <map>
#include <set>
#include <vector>

using namespace KD_Module;

class ParamTablesTest : public KdTestEnv {
protected:
    // Every test starts from tables built once after a fresh environment.
    void SetUp() override
    {
        KdTestEnv::SetUp();
        Load_Dorran();
    }
};

TEST_F(ParamTablesTest, PaddingIsExactly200ZeroBytesAfterEveryBuild)
{
    EXPECT_EQ(ZERO_PAD, QByteArray(200, '\0'));
    // A second build still leaves exactly 200 bytes, not 400.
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
        // Cont_Map is indexed by controller and gives the knob id; Pot_Map is indexed by id and
        // gives the controller back.
        EXPECT_EQ(Cont_Map[p.controller], p.id) << p.controller;
        EXPECT_TRUE(isKnobId(p.id)) << p.id;
        EXPECT_EQ(Pot_Map[Cont_Map[p.controller]], p.controller);
        ids.insert(p.id);
    }
    EXPECT_EQ(ids.size(), 21u); // every knob parameter once
    // Controllers 4 and 36 carry no knob, and only the 21 listed controllers have a nonzero entry.
    EXPECT_EQ(Cont_Map[4], 0);
    EXPECT_EQ(Cont_Map[36], 0);
    int mapped = 0;
    for (std::int64_t id : Cont_Map)
        mapped += id != 0;
    EXPECT_EQ(mapped, 21);
}

TEST_F(ParamTablesTest, MappedRowsHoldTheirIdsInTableOrder)
{
    // Row 47 is the last sound row holding id 609. Rows 48 to 60 hold ids 1 to 13 in order, and
    // rows from 61 on are empty.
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
    // Every row below MappedRowCount names a real parameter, and no id appears twice.
    for (std::int64_t row = 0; row < MappedRowCount; ++row) {
        EXPECT_TRUE(isParameterId(Par_Map[row])) << row;
        ids.insert(Par_Map[row]);
    }
    EXPECT_EQ(ids.size(), std::size_t(MappedRowCount));
}

TEST_F(ParamTablesTest, RangesFollowTheTableEvenWhereTheyLookOdd)
{
    // Maxima are read as the table gives them. Ids 14, 26, 202, 551, 553 and 610 have maximum 0,
    // and id 900, which names no parameter, also reads 0.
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
    // Every knob reaches 65535, and every minimum is 0.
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
        // Each row is written at 0, half its maximum and its maximum.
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
    // A reset empties the padding, both maps, TransPar and the UpdEdit and AddToLib_ON flags.
    resetAllGlobalState();
    EXPECT_TRUE(ZERO_PAD.isEmpty());
    EXPECT_EQ(Cont_Map[3], 0);
    EXPECT_EQ(Par_Map[0], 0);
    EXPECT_EQ(TransPar[5], 0);
    EXPECT_FALSE(UpdEdit);
    EXPECT_FALSE(AddToLib_ON);
}

// Properties that must hold for every row of the parameter table, checked through the code
// that reads it (store, send, receive, labels, packing) rather than against a copy of it.
using KD_Param::CcRule;
using KD_Param::Param;
using KD_Param::Params;

namespace {
// A few values across a parameter's range: both ends and some between.
std::vector<std::int64_t> samples(std::int64_t max)
{
    // Ranges up to 64 are tested at every value. Larger ones use both ends, 29 to 31, a third, a
    // half and one below the top. For example, 2990 gives 0, 1, 29, 30, 31, 996, 1495, 2989 and
    // 2990.
    if (max <= 64) {
        std::vector<std::int64_t> all;
        for (std::int64_t v = 0; v <= max; ++v)
            all.push_back(v);
        return all;
    }
    return {0, 1, 29, 30, 31, max / 3, max / 2, max - 1, max};
}

bool isListText(KD_Param::Texts t)
{
    using KD_Param::Texts;
    // None, NameChar, Knob, PlusOne, MinusEight, Decimal, TuneScale and ArpRate are treated as
    // open-ended. Every other text kind is a fixed list whose end is checked at max + 1.
    switch (t) {
    case Texts::None: case Texts::NameChar: case Texts::Knob: case Texts::PlusOne: case Texts::MinusEight:
    case Texts::Decimal: case Texts::TuneScale: case Texts::ArpRate:
        return false;
    default:
        return true;
    }
}
} // namespace

class ParametersTest : public KdTestEnv {
protected:
    FakeMidiBackend midi;
    RecordingViews views;
    ScriptedDialogs dialogs;   // the value-text alert sounds through it
    int beeps() const { return int(dialogs.shown.count(QStringLiteral("beep"))); }
    void SetUp() override
    {
        // Tables are built, back-end output 0 is opened and all views are registered before each
        // test, with both edit flags set.
        KdTestEnv::SetUp();
        Load_Dorran();
        midi.createClient();
        midi.openOutput(0);
        views.registerAll();
        A_____A::EDIT_B_ON = A_____A::EDIT_KD_ON = true;
    }
    // The (controller, data) pairs of every control change sent since the last call.
    std::vector<std::pair<int, int>> takeSent()
    {
        // Only three-byte messages are counted as control changes. Clearing the record makes each
        // call see only the sends made since the last one.
        std::vector<std::pair<int, int>> out;
        for (const QByteArray &m : midi.sent)
            if (m.size() == 3)
                out.emplace_back(quint8(m[1]), quint8(m[2]));
        midi.sent.clear();
        return out;
    }
};

TEST_F(ParametersTest, RowsAreUniqueAndTheirKindsAgree)
{
    std::set<std::int64_t> ids;
    for (const Param &p : Params) {
        // insert reports false on a repeat, so a duplicated id fails here, and find must return
        // that very row.
        EXPECT_TRUE(ids.insert(p.id).second) << p.id;
        EXPECT_EQ(KD_Param::find(p.id), &p);
        EXPECT_TRUE(isParameterId(p.id));
        // Genetics and the adjustment window tell a knob by a maximum above 60000.
        EXPECT_EQ(p.knob, A_____A::SlidMax[p.id] > 60000) << p.id;
        // The knob flag must agree with the controller rule, the text kind and the SlidMax entry
        // all at once.
        EXPECT_EQ(p.knob, p.cc.rule == CcRule::Knob) << p.id;
        EXPECT_EQ(p.knob, p.texts == KD_Param::Texts::Knob) << p.id;
        EXPECT_EQ(float(p.max), A_____A::SlidMax[p.id]) << p.id;
    }
    // Scanning -5 to 1000 shows that no id outside Params passes isParameterId.
    for (std::int64_t id = -5; id <= 1000; ++id)
        if (!ids.count(id))
            EXPECT_FALSE(isParameterId(id)) << id;
    EXPECT_EQ(KD_Param::KnobIds.size(), 21u);
    for (std::int64_t id : KD_Param::KnobIds)
        EXPECT_TRUE(isKnobId(id)) << id;
}

// Incoming control changes are tested against the knob map first and the arpeggiator-rate
// pair next: a switch controller sharing one of their numbers would never be seen.
TEST_F(ParametersTest, EveryControllerNumberBelongsToOneParameter)
{
    // Maps each controller to the first id that claims it. emplace fails on a second claim, and
    // the message then names both ids.
    std::map<std::int64_t, std::int64_t> owner;
    auto claim = [&](std::int64_t controller, std::int64_t id) {
        EXPECT_GE(controller, 0);
        EXPECT_LE(controller, 127);
        const auto [it, fresh] = owner.emplace(controller, id);
        EXPECT_TRUE(fresh) << "controller " << controller << " used by " << it->second << " and " << id;
    };
    for (const Param &p : Params) {
        // The arpeggiator rate claims two controllers, one for each half.
        if (p.cc.rule == CcRule::ArpRate) {
            claim(KD_Param::ArpRateHighController, p.id);
            claim(KD_Param::ArpRateLowController, p.id);
        } else if (p.cc.rule != CcRule::None) {
            claim(p.cc.controller, p.id);
        }
    }
    // Every knob id survives Pot_Map followed by Cont_Map.
    for (std::int64_t id : KD_Param::KnobIds)
        EXPECT_EQ(Cont_Map[Pot_Map[id]], id);
}

// What ChangeParam sends for a value, fed back through ActiveSensing, shows that value.
TEST_F(ParametersTest, EverySwitchAndSelectorControllerRoundTripsItsWholeRange)
{
    for (const Param &p : Params) {
        if (p.cc.rule == CcRule::None || p.cc.rule == CcRule::Knob || p.cc.rule == CcRule::ArpRate)
            continue;
        // A Scaled rule with divisor 0 is still sent but never read back, so the views must stay
        // empty for it.
        const bool received = !(p.cc.rule == CcRule::Scaled && p.cc.divisor == 0);
        // Ids without a range are checked over their value texts.
        std::int64_t max = p.max;
        // With maximum 0, the range is taken from the labels: max grows while max + 1 still has a
        // text, stopping at 63.
        if (max == 0)
            while (!LabelModule::Get_Label(p.id, max + 1).isEmpty() && max < 63)
                ++max;
        for (std::int64_t v : samples(max)) {
            ChangeParam(p.id, float(v));
            const auto sent = takeSent();
            // Each change sends exactly one control change, which is then fed straight back in.
            ASSERT_EQ(sent.size(), 1u) << p.id;
            views.shown.clear();
            ActiveSensing(sent[0].first, sent[0].second);
            if (!received) {
                EXPECT_TRUE(views.shown.isEmpty()) << p.id;
                continue;
            }
            // A received value must reach both the main and the edit view, in that order.
            const QList<ShownValue> back{{"main", p.id, v, true}, {"edit", p.id, v, true}};
            EXPECT_EQ(views.shown, back) << "id " << p.id << " value " << v << " byte " << sent[0].second;
        }
    }
}

TEST_F(ParametersTest, KnobsAndTheArpeggiatorRateComeBackToTheirParameter)
{
    for (std::int64_t id : KD_Param::KnobIds) {
        for (std::int64_t b : {0, 1, 64, 126, 127}) {
            A_____A::MParV.fill(0.0f);
            // Byte b arrives reversed as 65535 - 512 * b, so 64 gives 32767 and 0 gives 65535.
            ActiveSensing(Pot_Map[id], b);
            EXPECT_EQ(get_MParV(id), 65535 - 512 * b) << id;
            // Sent back from the same stored value, a byte arrives one lower (0 stays 0).
            ChangeParam(id, float(get_MParV(id)));
            const auto sent = takeSent();
            ASSERT_EQ(sent.size(), 1u);
            // Sending 32767 back gives byte 63, one below the 64 that produced it.
            EXPECT_EQ(sent[0], std::make_pair(int(Pot_Map[id]), int(b > 0 ? b - 1 : 0))) << id;
        }
    }
    for (std::int64_t rate : samples(KD_Param::find(KD_Param::ArpRate)->max)) {
        // The rate goes out as two control changes. Feeding both into a zeroed store must rebuild
        // the same rate.
        ChangeParam(KD_Param::ArpRate, float(rate));
        const auto sent = takeSent();
        ASSERT_EQ(sent.size(), 2u);
        A_____A::MParV.fill(0.0f);
        for (const auto &[controller, data] : sent)
            ActiveSensing(controller, data);
        EXPECT_EQ(get_MParV(KD_Param::ArpRate), rate);
    }
    // The arpeggiator timer starts once per sampled rate: 9 times for the samples of 2990.
    EXPECT_EQ(views.arpTimerStarts, int(samples(2990).size()));
}

TEST_F(ParametersTest, EveryValueInRangeHasATextAndListsEndAtTheMaximum)
{
    for (const Param &p : Params) {
        if (p.texts == KD_Param::Texts::None)
            continue;
        for (std::int64_t v : samples(p.max))
            EXPECT_FALSE(LabelModule::Get_Label(p.id, p.knob ? 65535 - v : v).isEmpty()) << p.id << " " << v;
        if (isListText(p.texts) && p.max > 0)
            EXPECT_TRUE(LabelModule::Get_Label(p.id, p.max + 1).isEmpty()) << p.id;
    }
    // An empty label beeps, so no beep means no sampled value lacked text.
    EXPECT_EQ(beeps(), 0);
}

TEST_F(ParametersTest, MappedRowsNameParametersWithARangeAndEndWithTheName)
{
    // Each mapped row needs a parameter whose row field matches, a positive maximum and a preset
    // label. Rows from SoundRowCount on must be name characters with consecutive ids starting at
    // NameFirst.
    for (std::int64_t row = 0; row < KD_Param::MappedRowCount; ++row) {
        const Param *p = KD_Param::find(KD_Param::MappedIds[std::size_t(row)]);
        ASSERT_NE(p, nullptr) << row;
        EXPECT_EQ(p->row, row);
        EXPECT_GT(p->max, 0) << row;
        EXPECT_FALSE(LabelModule::Preset_Lab(p->id).isEmpty()) << row;
        const bool nameRow = row >= KD_Param::SoundRowCount;
        EXPECT_EQ(p->texts == KD_Param::Texts::NameChar, nameRow) << row;
        if (nameRow)
            EXPECT_EQ(p->id, KD_Param::NameFirst + row - KD_Param::SoundRowCount);
    }
}

// A write anywhere within one parameter's range leaves every other parameter as it was.
TEST_F(ParametersTest, WritingOneParameterNeverMovesAnother)
{
    for (const Param &p : Params) {
        for (std::int64_t v : samples(p.max)) {
            // Slots 0 to 300 get the mixed pattern (n * 37) % 256, so neighbouring bit fields
            // start neither all set nor all clear.
            for (int n = 0; n <= 300; ++n)
                A_____A::MParV[n] = float((n * 37) % 256);
            std::map<std::int64_t, std::int64_t> before;
            for (const Param &q : Params)
                before[q.id] = get_MParV(q.id);
            set_MParV(p.id, v);
            EXPECT_EQ(get_MParV(p.id), v) << p.id;
            for (const Param &q : Params)
                if (q.id != p.id)
                    ASSERT_EQ(get_MParV(q.id), before[q.id]) << "writing " << p.id << " moved " << q.id;
        }
    }
}

// A knob's high byte is the second value of one pair of the image and its low byte the
// first of the next, so the knob occupies four consecutive image bytes and nothing else.
TEST_F(ParametersTest, EveryKnobPacksIntoFourImageBytes)
{
    A_____A::MParV.fill(0.0f);
    // An image of an all-zero store is the reference against which each knob's bytes are found.
    const QByteArray blank = PackVost();
    for (std::int64_t id : KD_Param::KnobIds) {
        A_____A::MParV.fill(0.0f);
        set_MParV(id, 65535);
        const QByteArray image = PackVost();
        std::vector<qsizetype> changed;
        for (qsizetype i = 0; i < image.size(); ++i)
            if (image[i] != blank[i])
                changed.push_back(i);
        // A full knob changes four bytes that lie next to each other, since the last and first are
        // 3 apart.
        ASSERT_EQ(changed.size(), 4u) << id;
        EXPECT_EQ(changed.back() - changed.front(), 3) << id;

        // 0xA5C3 mixes set and clear bits in both halves. Packing it, zeroing the store and
        // unpacking must restore this knob and every other parameter.
        set_MParV(id, 0xA5C3);
        std::map<std::int64_t, std::int64_t> before;
        for (const Param &q : Params)
            before[q.id] = get_MParV(q.id);
        const QByteArray packed = PackVost();
        A_____A::MParV.fill(0.0f);
        UnPackVost(packed);
        EXPECT_EQ(get_MParV(id), 0xA5C3) << id;
        for (const Param &q : Params)
            EXPECT_EQ(get_MParV(q.id), before[q.id]) << "knob " << id << " read back into " << q.id;
    }
}
