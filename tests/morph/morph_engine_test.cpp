// The morph step, the controller table and the deferred controller value.
#include "MorphFixture.h"

#include "params/ControlBytes.h"
#include "params/ParamState.h"
#include "protocol/PairPacking.h"
#include "support/RecordingRoutes.h"

using namespace MorphFixture;

// Each case runs MorthPar at one amount and reads the returned image. The expectations follow
// floor(A + (B − A)·amount/99). For Cutoff 0 → 65535 at amount 50 that is 65535·50/99 = 33098.48,
// giving 33098. For Resonance 65535 → 0 it is 32436.5, giving 32436.
TEST_F(MorphTest, StepBlendsEachRowKindAndLeavesThePanelValues)
{
    using namespace KD_Param;
    // amount -> expected stored value of each id in the step's image.
    const struct {
        std::int64_t amount;
        std::map<std::int64_t, std::int64_t> expected;
    } cases[] = {
        {0, {{Cutoff, 0}, {Resonance, 65535}, {ArpClockDivision, 10}, {ArpRate, 0}, {VolumeSens, 0}, {OctaveTranspose, 1}}},
        {99, {{Cutoff, 65535}, {Resonance, 0}, {ArpClockDivision, 0}, {ArpRate, 10}, {VolumeSens, 15}, {OctaveTranspose, 3}}},
        // Falling rows round down, away from zero: 10 -> 0 at 50 is 4, 0 -> 10 is 5.
        {50, {{Cutoff, 33098}, {Resonance, 32436}, {ArpClockDivision, 4}, {ArpRate, 5}, {VolumeSens, 7}, {OctaveTranspose, 2}}},
        {100, {{ArpClockDivision, 0}, {ArpRate, 10}, {OctaveTranspose, 3}}},
        // Past B the clamps hold: 82746 -> 65535, -17212 -> 0, Volume Sens 18 -> 15.
        {125, {{Cutoff, 65535}, {Resonance, 0}, {ArpClockDivision, 0}, {ArpRate, 12}, {VolumeSens, 15}, {OctaveTranspose, 3}}},
    };
    // The panel's Cutoff is set to 1234 so that a step reading the panel instead of preset A would
    // show at amount 0, where 0 is expected.
    A_____A::MParV[KD_Param::Cutoff] = 1234;
    for (const auto &c : cases) {
        const auto before = panel();
        const QByteArray img = engine->MorthPar(c.amount);
        ASSERT_TRUE(KD_Pack::isWholeImage(img)) << c.amount;
        // The step also leaves its image in tiroMstr, which later checks read with valueIn.
        EXPECT_EQ(A_____A::tiroMstr, img);
        for (const auto &[id, v] : c.expected)
            EXPECT_EQ(valueIn(img, id), v) << "amount " << c.amount << " id " << id;
        // B's values wherever nothing morphed: the category is not a mapped row.
        EXPECT_EQ(valueIn(img, KD_Param::Category), 9);
        // The step may use the panel values 0..300 as a work area, but it must put every one of
        // them back.
        EXPECT_EQ(panel(), before) << c.amount;
    }
}

// With the name rows left out, amount 50 sends 49 messages in all, and none has a data byte above
// 127.
TEST_F(MorphTest, StepSendsEveryIncludedRowInRowOrderAndTheNameOnlyWhenIncluded)
{
    // Marks every row from SoundRowCount up to MappedRowCount as excluded, so only sound rows go
    // out and no name sequence follows.
    excludeName(true);
    engine->MorthPar(50);
    const auto plain = controlChanges();
    EXPECT_EQ(plain.size(), 49);   // 48 rows, the rate as two controllers
    EXPECT_EQ(plain.front().first, 89);   // row 0, Octave Transpose
    // The expected CutOff byte takes the blended 33098, divides it by 512, mirrors it from 127 and
    // passes it through ccDataByte.
    EXPECT_TRUE(plain.contains(qMakePair(19, int(KD_Module::ccDataByte(127 - 33098 / 512.0)))));   // CutOff
    for (const auto &[c, d] : plain)
        EXPECT_LE(d, 127);

    // Clears the recorded sends so the next count holds only the second step.
    midi.sent.clear();
    // Excluding the "Filter" group's rows (Overload, CutOff) removes them from what is sent.
    engine->ExcFPar[15] = engine->ExcFPar[16] = true;
    engine->MorthPar(50);
    const auto filtered = controlChanges();
    EXPECT_EQ(filtered.size(), 47);
    for (const auto &[c, d] : filtered)
        EXPECT_NE(c, 19);
    EXPECT_EQ(valueIn(A_____A::tiroMstr, KD_Param::Cutoff), 65535);   // B's value stays in the image

    midi.sent.clear();
    engine->ExcFPar[15] = engine->ExcFPar[16] = false;
    // With the name rows included again, amount 99 sends B's name after the 49 row messages.
    excludeName(false);
    engine->MorthPar(99);
    const auto named = controlChanges();
    ASSERT_EQ(named.size(), 49 + 17);   // the name sequence after the rows
    EXPECT_EQ(named[49], qMakePair(66, 19));
    EXPECT_EQ(KD_Module::UnPackVost(A_____A::tiroMstr), QStringLiteral("Omega        "));
}

TEST_F(MorphTest, AnEmptyOrUnchosenPresetMakesNoStep)
{
    // A valid step first gives tiroMstr and amountText known values, which each refused case must
    // leave untouched.
    const QByteArray last = engine->MorthPar(10);
    host.amountText = QStringLiteral("10 %");
    const auto before = panel();
    const struct {
        std::int64_t a, b;
        QByteArray slotData;
    } cases[] = {{0, 5, {}}, {5, 1, {}}, {0, 5, QByteArray(100, '\x01')}, {0, 5, QByteArray(169, '\x90')}, {-1, 1, {}}, {0, -1, {}}};
    for (const auto &c : cases) {
        A_____A::VOST_PRG[5].Data = c.slotData;
        host.a = c.a, host.b = c.b;
        midi.sent.clear();
        EXPECT_TRUE(engine->MorthPar(60).isEmpty());
        // The timer path and the hand slider must refuse the step too. A slider value of 700 would
        // otherwise show as 70 %.
        engine->MpValue = 70;
        engine->MpTimer_Action();
        engine->Slider1_ValueChanged(700);
        EXPECT_TRUE(midi.sent.isEmpty());
        EXPECT_EQ(A_____A::tiroMstr, last);
        EXPECT_EQ(host.amountText, QStringLiteral("10 %"));
        EXPECT_EQ(panel(), before);
    }
}

TEST_F(MorphTest, AnExceptionMidStepStillGivesBackTheWorkArea)
{
    const auto before = panel();
    A_____A::PresetName[0] = KD_Module::truncToInt(A_____A::MParV[1]);
    KD_Module::Par_Map[20] = 5000;   // a damaged row: reading its range throws
    EXPECT_ANY_THROW(engine->MorthPar(40));
    EXPECT_EQ(panel(), before);
    // UpdEdit is cleared on the throwing path just as after a normal step, and the panel comes
    // back from the work area.
    EXPECT_FALSE(KD_Module::UpdEdit);
    engine->MpValue = 40;
    EXPECT_ANY_THROW(engine->MpTimer_Action());
    EXPECT_FALSE(KD_Module::UpdEdit);
    EXPECT_EQ(panel(), before);
}

TEST_F(MorphTest, TheHandSliderMorphsAtOnceAndTheTimerStepQuietly)
{
    excludeName(true);
    // A slider value of 509 shows as "50 %": the slider counts tenths of a percent and the shown
    // figure truncates.
    engine->Slider1_ValueChanged(509);
    EXPECT_EQ(host.amountText, QStringLiteral("50 %"));
    EXPECT_EQ(controlChanges().size(), 49);
    // The hand path sends at once and never arms the controller timer.
    EXPECT_FALSE(engine->MpTimer().isActive());
}

TEST_F(MorphTest, ABurstArmsTheTimerOnceAndStepsAtTheLatestValue)
{
    excludeName(true);
    // The first controller value arms the timer; later values in the burst only overwrite MpValue.
    engine->ChangeMorph(19, 10);
    ASSERT_TRUE(engine->MpTimer().isActive());
    const int id = engine->MpTimer().timerId();
    engine->ChangeMorph(19, 127);
    engine->ChangeMorph(19, 99);
    EXPECT_EQ(engine->MpTimer().timerId(), id);   // the running period is not restarted
    EXPECT_EQ(engine->MpValue, 99);
    // The leading "-" marks a controller value that is waiting for the timer.
    EXPECT_EQ(host.controllerText, QStringLiteral("-CC# 19"));
    EXPECT_TRUE(midi.sent.isEmpty());

    // Firing the timer by hand runs one step at MpValue 99, stops the timer and sends B's values.
    engine->MpTimer_Action();
    EXPECT_FALSE(engine->MpTimer().isActive());
    EXPECT_EQ(host.amountText, QStringLiteral("99 %"));
    EXPECT_EQ(valueIn(A_____A::tiroMstr, KD_Param::Cutoff), 65535);
    EXPECT_EQ(controlChanges().size(), 49);
    EXPECT_FALSE(KD_Module::UpdEdit);

    engine->ChangeMorph(19, 127);
    // A controller value of 127 is held as 125, the amount whose clamps the first test checks.
    EXPECT_EQ(engine->MpValue, 125);
}

// Stored rows 0..22 are used as they are. Rows 40, −3 and 23 fall back to row 0 with controller
// −1. Rows 0 and 1 never simulate a knob, while the other rows send their controller from Slider2.
TEST_F(MorphTest, TheControllerRowDecidesTheRouteAndTheSimulator)
{
    // stored row -> the row used, its controller number, and whether the simulator sends.
    const struct {
        std::int64_t stored, row, cc;
        bool simulates;
    } cases[] = {{0, 0, -1, false}, {1, 1, 1, false}, {13, 13, 19, true}, {11, 11, 27, true}, {10, 10, 22, true},
                 {22, 22, 26, true}, {40, 0, -1, false}, {-3, 0, -1, false}, {23, 0, -1, false}};
    RecordingRoutes routes;
    A_____A::S_H_on = true;
    Key_Piano_Module::Midi_CH = 20;   // outside 0..15: channel 0
    for (const auto &c : cases) {
        KD_Module::mSH_Cont = c.stored;
        const std::int64_t row = engine->SetController();
        EXPECT_EQ(row, c.row) << c.stored;
        EXPECT_EQ(KD_Module::S_H_Cont, c.cc) << c.stored;
        // Choosing the returned row writes it back to mSH_Cont and shows its controller number,
        // which is "CC# -1" for row 0.
        engine->CntSelect_Change(row);
        EXPECT_EQ(KD_Module::mSH_Cont, c.row);
        EXPECT_EQ(host.controllerText, QStringLiteral("CC# ") + QString::number(c.cc));

        midi.sent.clear();
        routes.log.clear();
        engine->Slider2_ValueChanged(77);
        if (c.simulates) {
            ASSERT_EQ(midi.sent.size(), 1) << c.stored;
            // The simulated knob goes out on channel 0 with the slider's value. It is also handed
            // to the morph route as if it came from the synthesizer.
            EXPECT_EQ(midi.sent[0], QByteArray::fromHex("B0") + char(c.cc) + char(77));
            EXPECT_EQ(routes.calls(), QStringList{QStringLiteral("S_H.ChangeMorph(%1,77)").arg(c.cc)});
        } else {
            EXPECT_TRUE(midi.sent.isEmpty()) << c.stored;
            EXPECT_TRUE(routes.calls().isEmpty()) << c.stored;
        }
    }
    EXPECT_EQ(engine->tagOf(40), -1);
    engine->CntSelect_Change(-1);   // no row: nothing changes
    // The last case left mSH_Cont at 0, and a −1 choice keeps it there.
    EXPECT_EQ(KD_Module::mSH_Cont, 0);
}
