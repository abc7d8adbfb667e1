/*
 * Tests breed, which builds 100 kids from the two parent slots of VOST_PRG, and adjustBank. breed
 * takes every random choice from a Draw callback, so each test scripts the answers and predicts
 * every kid's rows. Each type is checked for the draws it makes and how it uses them. The tests
 * also cover excluded rows, parents without a preset, and restoring the global work area and
 * preset name after a run or an exception.
 */
#include "GeneticsFixture.h"

#include "genetics/Breeding.h"
#include "genetics/WorkArea.h"
#include "protocol/PairPacking.h"

#include <stdexcept>

using namespace KdGenetics;

namespace {
// Records the bounds of each draw. It answers through a scripted function that also gets the
// zero-based index of the call, counted across the whole run. draw() captures this, so the log
// must outlive the run.
struct DrawLog {
    std::vector<std::pair<std::int64_t, std::int64_t>> calls;
    std::function<std::int64_t(std::int64_t, std::int64_t, std::size_t)> answer;
    Draw draw()
    {
        return [this](std::int64_t a, std::int64_t b) {
            calls.emplace_back(a, b);
            return answer(a, b, calls.size() - 1);
        };
    }
};

constexpr int CutoffRow = 16;      // "CutOff", a knob
constexpr int OctaveRow = 0;       // "Octave Transpose", 0..4
} // namespace

// The parents sit in slots 3 and 8, the slots every test passes to breed, with categories 5 and 9
// so the kids' category shows which parent it came from.
class BreedingTest : public GeneticsFixture {
protected:
    void SetUp() override
    {
        GeneticsFixture::SetUp();
        mommy = sample(1, 5);
        daddy = sample(2, 9);
        A_____A::VOST_PRG[3] = mommy;
        A_____A::VOST_PRG[8] = daddy;
    }
    Vost_Prog mommy, daddy;
    // breed fills this with the parents' rows: column 0 mommy, column 1 daddy.
    ParentTable parents;
    // Left at its default; the tests pass it wherever no row is excluded.
    ExclusionFlags none;
};

TEST_F(BreedingTest, MixAndMutateTakeEachRowFromTheDrawnParentOneDrawPerRowInOrder)
{
    const auto m = rowsOf(mommy).first, d = rowsOf(daddy).first;
    for (int type : {Mix, Mutate}) {
        SCOPED_TRACE(type);
        ExclusionFlags ex;
        // With rows 4 and 50 excluded, each kid takes 61 - 2 = 59 draws, so 100 kids make 5900,
        // each over 0..1.
        ex.set(4, true);
        ex.set(50, true);
        DrawLog log;
        // Draw number n answers 1 (daddy) when n is a multiple of 3, otherwise 0 (mommy). For kid
        // 0, row 0 comes from daddy and rows 1 and 2 from mommy.
        log.answer = [](std::int64_t, std::int64_t, std::size_t n) { return static_cast<std::int64_t>(n % 3 == 0); };
        const RunResult run = breed(type, 3, 8, ex, parents, log.draw());
        ASSERT_TRUE(run.kids);
        ASSERT_EQ(log.calls.size(), 100u * 59u);
        for (const auto &c : log.calls)
            ASSERT_EQ(c, std::make_pair(std::int64_t{0}, std::int64_t{1}));
        std::size_t n = 0;
        for (int k = 0; k < 100; ++k) {
            const auto [kid, cat] = rowsOf((*run.kids)[static_cast<std::size_t>(k)]);
            EXPECT_EQ(cat, 5);   // unmapped values from parent 0
            for (int r = 0; r < RowCount; ++r) {
                const auto i = static_cast<std::size_t>(r);
                if (ex.get(r)) {
                    EXPECT_EQ(kid[i], m[i]) << k << "/" << r;
                    continue;
                }
                // n advances only on rows that were drawn, matching the order in which breed asks:
                // kid by kid, row by row, skipping excluded rows.
                EXPECT_EQ(kid[i], n % 3 == 0 ? d[i] : m[i]) << k << "/" << r;
                ++n;
            }
        }
        EXPECT_EQ(parents.column[0], m);
        EXPECT_EQ(parents.column[1], d);
    }
}

TEST_F(BreedingTest, MorphDrawsNothingRunsFromMommyToDaddyAndRoundsDown)
{
    // CutOff 0 -> 99 and Octave Transpose 4 -> 0 show the rounding of the real factor.
    const auto upTo10 = [](int r) { return std::min<std::int64_t>(10, KD_Module::truncToInt(A_____A::SlidMax[rowId(r)])); };
    // Mommy holds Octave 4, CutOff 0 and every other row at 10 or its maximum if lower. Daddy
    // holds 0 everywhere except CutOff 99, so each row steps in one direction.
    A_____A::VOST_PRG[3] = preset([&](int r) { return r == OctaveRow ? 4 : r == CutoffRow ? 0 : upTo10(r); });
    A_____A::VOST_PRG[8] = preset([](int r) { return r == OctaveRow ? 0 : r == CutoffRow ? 99 : 0; });
    DrawLog log;
    // Any draw would throw and fail the run, so Morph is shown to use no randomness at all.
    log.answer = [](auto, auto, auto) -> std::int64_t { throw std::logic_error("Morph draws nothing"); };
    const RunResult run = breed(Morph, 3, 8, none, parents, log.draw());
    ASSERT_TRUE(run.kids);
    EXPECT_TRUE(log.calls.empty());
    const auto kids = *run.kids;
    // The ends are exact: kid 0 is mommy's rows and kid 99 is daddy's.
    EXPECT_EQ(rowsOf(kids[0]).first, rowsOf(A_____A::VOST_PRG[3]).first);
    EXPECT_EQ(rowsOf(kids[99]).first, rowsOf(A_____A::VOST_PRG[8]).first);
    struct Case {
        int kid, row;
        std::int64_t value;
    };
    for (const Case &c : std::vector<Case>{{1, 1, 9},             // LFO Rate 10 -> 0: the second kid has 9
                                           {27, CutoffRow, 26},    // 99 x (27 / 99.0) is just below 27
                                           {54, CutoffRow, 53},
                                           {50, CutoffRow, 50},
                                           {1, OctaveRow, 3},      // 4 + floor(-4/99)
                                           {98, OctaveRow, 0}})
        EXPECT_EQ(rowsOf(kids[static_cast<std::size_t>(c.kid)]).first[static_cast<std::size_t>(c.row)], c.value)
            << "kid " << c.kid << " row " << c.row;
}

TEST_F(BreedingTest, RandomDrawsEachRowsRangeAndNormalisesTheName)
{
    DrawLog log;
    // Every draw answers its upper bound, so each kid gets each row's maximum.
    log.answer = [](std::int64_t, std::int64_t b, std::size_t) { return b; };
    const RunResult run = breed(Random, 3, 8, none, parents, log.draw());
    ASSERT_TRUE(run.kids);
    ASSERT_EQ(log.calls.size(), 100u * 61u);
    for (int r = 0; r < RowCount; ++r) {
        const std::int64_t id = rowId(r);
        // The first 61 calls belong to kid 0, one per row in order, each over
        // 0..truncToInt(SlidMax) of that row's parameter.
        EXPECT_EQ(log.calls[static_cast<std::size_t>(r)],
                  std::make_pair(std::int64_t{0}, KD_Module::truncToInt(A_____A::SlidMax[id])))
            << r;
    }
    const auto kid = rowsOf((*run.kids)[42]).first;
    EXPECT_EQ(kid[CutoffRow], 65535);
    ASSERT_EQ(rowId(36), KD_Param::VolumeSens);
    EXPECT_EQ(kid[36], 15);   // "Volume Sens" ends at 15
    for (int r = NameRowFirst; r < RowCount; ++r)
        EXPECT_EQ(kid[static_cast<std::size_t>(r)], 0) << r;   // 83 shows as a space, stored as 0
    EXPECT_EQ((*run.kids)[42].name(), QString(13, QLatin1Char(' ')));

    // Out-of-range draws are clamped; the lower bound holds too.
    log.calls.clear();
    // Even-numbered draws undershoot by 1000 and odd ones overshoot. Kid 0's row 0 (call 0) clamps
    // to 0 and row 1 (call 1) clamps to 65535.
    log.answer = [](std::int64_t a, std::int64_t b, std::size_t n) { return n % 2 ? b + 1000 : a - 1000; };
    const auto clamped = breed(Random, 3, 8, none, parents, log.draw());
    const auto k0 = rowsOf((*clamped.kids)[0]).first;
    EXPECT_EQ(k0[0], 0);
    EXPECT_EQ(k0[1], 65535);
}

TEST_F(BreedingTest, EveryRowExcludedGivesCopiesOfMommy)
{
    ExclusionFlags all;
    for (int r = 0; r < RowCount; ++r)
        all.set(r, true);
    for (int type : {Mix, Morph, Mutate, Random}) {
        DrawLog log;
        log.answer = [](auto, auto, auto) { return std::int64_t{1}; };
        const auto run = breed(type, 3, 8, all, parents, log.draw());
        EXPECT_TRUE(log.calls.empty());
        // Every type makes no draw, and the kid at type * 20 matches mommy in rows and category.
        EXPECT_EQ(rowsOf((*run.kids)[type * 20]), rowsOf(mommy)) << type;
    }
}

TEST_F(BreedingTest, AParentWithoutAPresetStopsTheRunBeforeAnything)
{
    Vost_Prog shortOne;
    shortOne.Data = mommy.Data.left(168);
    // Slot 0 is empty and slot 1 holds only the first 168 bytes of a preset. Together with slot
    // -1, this gives three ways a parent can lack a preset, in either position.
    A_____A::VOST_PRG[0] = Vost_Prog{};
    A_____A::VOST_PRG[1] = shortOne;
    // A known sample is loaded into the work area so that any change made by a refused run would
    // show.
    KD_Module::UnPackVost(sample(11).Data);
    const auto area = workArea();
    for (auto [s0, s1] : {std::pair{0, 8}, std::pair{3, 1}, std::pair{3, 0}, std::pair{-1, 8}}) {
        DrawLog log;
        log.answer = [](auto, auto, auto) { return std::int64_t{0}; };
        const RunResult run = breed(Mix, s0, s1, none, parents, log.draw());
        EXPECT_FALSE(run.kids);
        EXPECT_EQ(run.message, QStringLiteral("No Data, Dump the Preset first!"));
        EXPECT_TRUE(log.calls.empty());
        EXPECT_EQ(workArea(), area);
    }
}

TEST_F(BreedingTest, TheWorkAreaIsRestoredAfterARunAndAfterAThrowMidRun)
{
    KD_Module::UnPackVost(sample(11).Data);
    const auto area = workArea();
    std::array<std::int64_t, 13> names{};
    for (int j = 0; j < 13; ++j)
        names[static_cast<std::size_t>(j)] = A_____A::PresetName[j];

    DrawLog log;
    // Call 3000 falls in kid 49 (61 draws a kid), so the progress callback has already run with k
    // above 0 when the exception leaves breed.
    log.answer = [](auto, auto, std::size_t n) -> std::int64_t {
        if (n == 3000)
            throw std::runtime_error("source failed");
        return 1;
    };
    int progressed = -1;
    EXPECT_THROW(breed(Mix, 3, 8, none, parents, log.draw(), [&](int k) { progressed = k; }), std::runtime_error);
    EXPECT_GT(progressed, 0);
    // The work area and the 13 PresetName entries are back as they were even though breed left by
    // an exception.
    EXPECT_EQ(workArea(), area);
    for (int j = 0; j < 13; ++j)
        EXPECT_EQ(A_____A::PresetName[j], names[static_cast<std::size_t>(j)]);

    log.answer = [](auto, auto, auto) { return std::int64_t{0}; };
    ASSERT_TRUE(breed(Mix, 3, 8, none, parents, log.draw()).kids);
    EXPECT_EQ(workArea(), area);
}

TEST_F(BreedingTest, AdjustBankRewritesEverySlotAndLeavesTheUserBank)
{
    for (int s = 0; s < 100; ++s)
        A_____A::VOST_PRG[s] = s == 50 ? Vost_Prog{} : sample(s);
    const auto bank = A_____A::VOST_PRG;
    KdAdjust::Adjustment adj;
    adj.choose(OctaveRow);
    adj.move(2);
    int last = -1;
    // The progress callback's last call carries 99, the final kid. Slots 3 and 8 are still checked
    // as parents.
    const RunResult run = adjustBank(adj, 3, 8, [&](int k) { last = k; });
    ASSERT_TRUE(run.kids);
    EXPECT_EQ(last, 99);
    for (int s = 0; s < 100; ++s) {
        const auto &kid = (*run.kids)[static_cast<std::size_t>(s)];
        if (s == 50) {
            EXPECT_TRUE(kid.Data.isEmpty());
            continue;
        }
        auto expected = rowsOf(bank[s]);
        expected.first[OctaveRow] = 2;
        EXPECT_EQ(rowsOf(kid), expected) << s;
    }
    // adjustBank writes only to the kids it returns; the user bank VOST_PRG is compared whole and
    // must be untouched.
    for (int s = 0; s < 100; ++s)
        EXPECT_EQ(A_____A::VOST_PRG[s], bank[s]);
    // Slot 50 is empty, so naming it as a parent stops the whole run.
    EXPECT_FALSE(adjustBank(adj, 50, 8).kids);
}
