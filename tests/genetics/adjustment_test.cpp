/*
 * Tests the single-parameter adjustment: choose(row) takes a mapped row and returns its range
 * text, move(position) turns a slider position into a stored value and returns that value's label,
 * and rewriteOne, rewriteList and rewriteAll write the stored value into preset images. choose
 * reads the global BITRES once and the chosen scale stays in force until the next choose. Results
 * are read back by unpacking images into the global MParV work area, directly or through the
 * fixture's rowsOf.
 */
#include "GeneticsFixture.h"

#include "genetics/Adjustment.h"
#include "params/LabelModule.h"
#include "protocol/PairPacking.h"

using namespace KdAdjust;

class AdjustmentTest : public GeneticsFixture {};

namespace {
// Linear search from a parameter id to its mapped row. It returns -1 for an id that no row maps,
// and choose(-1) then fails.
int rowOf(std::int64_t id)
{
    for (int r = 0; r < KdGenetics::RowCount; ++r)
        if (KdGenetics::rowId(r) == id)
            return r;
    return -1;
}
} // namespace

TEST_F(AdjustmentTest, RangesLabelsAndStoredValuesByKindAndResolution)
{
    struct Case {
        std::int64_t id;
        std::int64_t resolution;
        const char *range;
        std::int64_t position;
        std::int64_t stored;
    };
    // Each case gives the resolution in force at choose, the expected range text, a slider
    // position and the value it must store. Cutoff runs inverted: at resolution 1, position 0
    // stores 65535. At 256 it stores 65535 - 10 * 256 = 62975, and LfoRate at 255 stores 65535 -
    // 255 * 256 = 255.
    const std::vector<Case> table{
        {KD_Param::OctaveTranspose, 1, "(0 - 4)", 3, 3},
        {KD_Param::Cutoff, 1, "(0 - 65535)", 0, 65535},
        {KD_Param::Cutoff, 1, "(0 - 65535)", 65535, 0},
        {KD_Param::Cutoff, 256, "(0 - 255)", 10, 62975},
        {KD_Param::LfoRate, 256, "(0 - 255)", 255, 255},
        {KD_Param::ModAmount, 512, "(0 - 127)", 127, 511},
        {KD_Param::GlideOnOff, 256, "(0 - 1)", 1, 1},
        {KD_Param::ArpRate, 512, "(0 - 2990)", 2990, 2990},
        {KD_Param::NameFirst, 1, "(0 - 83)", 5, 5},
    };
    for (const Case &c : table) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << " res " << c.resolution << " pos " << c.position);
        // BITRES is global and choose reads it, so it is set before the choice.
        A_____A::BITRES = c.resolution;
        Adjustment adj;
        const auto range = adj.choose(rowOf(c.id));
        ASSERT_TRUE(range);
        EXPECT_EQ(range->text, QString::fromLatin1(c.range));
        EXPECT_EQ(adj.AI(), c.id);
        const auto text = adj.move(c.position);
        ASSERT_TRUE(text);
        EXPECT_EQ(adj.storedValue(), c.stored);
        EXPECT_EQ(*text, LabelModule::Get_Label(c.id, c.stored));

        // rewriteOne applies the stored value to another preset. Unpacking the result overwrites
        // MParV, which the next case does not rely on.
        const Vost_Prog out = adj.rewriteOne(sample(4));
        KD_Module::UnPackVost(out.Data);
        EXPECT_EQ(KD_Module::get_MParV(c.id), c.stored);
    }
}

TEST_F(AdjustmentTest, NothingHappensWithoutAChosenRow)
{
    Adjustment adj;
    EXPECT_FALSE(adj.move(3));
    // 61 is one past the last mapped row, so it is refused like -1. AIV stays 0 when nothing has
    // been chosen.
    EXPECT_FALSE(adj.choose(61));
    EXPECT_FALSE(adj.choose(-1));
    EXPECT_EQ(adj.AIV(), 0);
}

TEST_F(AdjustmentTest, RewriteChangesOneParameterAndNormalisesTheName)
{
    Adjustment adj;
    adj.choose(rowOf(KD_Param::Resonance));
    adj.move(1000);
    const Vost_Prog src = sample(7, 12);
    const auto [before, cat] = rowsOf(src);
    const auto [after, catAfter] = rowsOf(adj.rewriteOne(src));
    for (int r = 0; r < KdGenetics::RowCount; ++r) {
        if (KdGenetics::rowId(r) != KD_Param::Resonance)
            EXPECT_EQ(after[static_cast<std::size_t>(r)], before[static_cast<std::size_t>(r)]) << r;
    }
    // Resonance is inverted like Cutoff, so position 1000 stores 65535 - 1000. The category comes
    // from the source image.
    EXPECT_EQ(after[static_cast<std::size_t>(rowOf(KD_Param::Resonance))], 65535 - 1000);
    EXPECT_EQ(catAfter, 12);

    // A name character set to 80 shows as a space and is stored as 0; 5 is "E".
    adj.choose(rowOf(KD_Param::NameFirst));
    adj.move(80);
    Vost_Prog named = adj.rewriteOne(src);
    EXPECT_EQ(rowsOf(named).first[KdGenetics::NameRowFirst], 0);
    EXPECT_EQ(named.name().at(0), QLatin1Char(' '));
    adj.move(5);
    EXPECT_EQ(adj.rewriteOne(src).name().at(0), QLatin1Char('E'));
}

TEST_F(AdjustmentTest, ASlotWithoutAPresetIsCopiedAsItIs)
{
    Adjustment adj;
    adj.choose(rowOf(KD_Param::Cutoff));
    adj.move(0);
    Vost_Prog empty;
    Vost_Prog shortOne;
    shortOne.Data = QByteArray(100, '\x05');
    Vost_Prog high = sample(1);
    high.Data[7] = char(0x90);
    // An empty image, a 100-byte one, and a full sample with byte 7 set to 0x90 all come back byte
    // for byte.
    for (const Vost_Prog &p : {empty, shortOne, high})
        EXPECT_EQ(adj.rewriteOne(p).Data, p.Data);
}

TEST_F(AdjustmentTest, AResolutionChangeAfterTheChoiceKeepsValueAndLabelInStep)
{
    A_____A::BITRES = 256;
    Adjustment adj;
    adj.choose(rowOf(KD_Param::Cutoff));
    A_____A::BITRES = 1;                 // changed in the editing window meanwhile
    const auto text = adj.move(255);     // the slider still ends at 255
    // The scale fixed at choose (256) still applies: AIV is 255 * 256 = 65280 and the stored value
    // is 65535 - 65280 = 255. A fresh choose picks up resolution 1 and the full range.
    EXPECT_EQ(adj.AIV(), 255 * 256);
    EXPECT_EQ(adj.storedValue(), 65535 - 255 * 256);
    EXPECT_EQ(*text, LabelModule::Get_Label(KD_Param::Cutoff, 65535 - 255 * 256));
    EXPECT_EQ(adj.choose(rowOf(KD_Param::Cutoff))->text, QStringLiteral("(0 - 65535)"));

    // Positions past the range never store outside it.
    adj.move(70000);
    // Position 70000 is clamped to the top of the range, and the inversion turns that into 0.
    // OctaveTranspose clamps 9 to 4 and -3 to 0.
    EXPECT_EQ(adj.storedValue(), 0);
    adj.choose(rowOf(KD_Param::OctaveTranspose));
    adj.move(9);
    EXPECT_EQ(adj.storedValue(), 4);
    adj.move(-3);
    EXPECT_EQ(adj.storedValue(), 0);
}

TEST_F(AdjustmentTest, ListFormsKeepOrderSlotsAndTheWorkArea)
{
    KD_Module::UnPackVost(sample(3).Data);
    const auto area = workArea();
    Adjustment adj;
    adj.choose(rowOf(KD_Param::FilterPoles));
    adj.move(2);
    QList<WorkingCopy> copies{{42, sample(1)}, {7, Vost_Prog{}}, {99, sample(2)}};
    // Slot numbers and order pass through unchanged. The empty preset stays empty, and the other
    // rows of sample(2) are kept.
    const QList<WorkingCopy> out = adj.rewriteList(copies);
    ASSERT_EQ(out.size(), 3);
    EXPECT_EQ(out[0].slot, 42);
    EXPECT_EQ(out[1].slot, 7);
    EXPECT_EQ(out[2].slot, 99);
    EXPECT_TRUE(out[1].preset.Data.isEmpty());
    EXPECT_EQ(rowsOf(out[2].preset).first[static_cast<std::size_t>(rowOf(KD_Param::FilterPoles))], 2);
    EXPECT_EQ(rowsOf(out[2].preset).first[0], rowsOf(sample(2)).first[0]);
    // The first 301 work-area values are compared before and after, so neither list form may leave
    // MParV changed.
    EXPECT_EQ(workArea(), area);

    const QList<Vost_Prog> all = adj.rewriteAll({sample(1), sample(2)});
    ASSERT_EQ(all.size(), 2);
    EXPECT_TRUE(KD_Pack::isWholeImage(all[1].Data));
    EXPECT_EQ(workArea(), area);
}
