/*
 * Drives ActiveSensing with controller and value pairs and checks the shared store MParV, the knob
 * update flags, the timers and the panel calls recorded by RecordingViews. Knob controllers store
 * an inverted 16-bit value and flag the knob for a later timer pass, and the arpeggiator rate
 * arrives as two halves. Switch controllers are shown on the panels but never stored, and
 * out-of-range input is dropped. Before each test the fixture loads the parameter tables,
 * registers the recording views and marks the editing panel open.
 */
#include "core/GlobalState.h"
#include "params/ControlBytes.h"
#include "params/ControllerInput.h"
#include "params/ParamStore.h"
#include "params/ParamTables.h"
#include "support/KdTestEnv.h"
#include "support/RecordingParamView.h"

#include <vector>

using namespace KD_Module;
using A_____A::MParV;

class ControllerInputTest : public KdTestEnv {
protected:
    RecordingViews views;
    void SetUp() override
    {
        KdTestEnv::SetUp();
        Load_Dorran();
        views.registerAll();
        A_____A::EDIT_KD_ON = true;
    }
    // Copies the whole store, so a test can prove a call changed nothing.
    std::vector<float> store() const { return {MParV.begin(), MParV.end()}; }
};

TEST_F(ControllerInputTest, KnobBurstStoresInvertedValuesFlagsEachKnobAndStartsTheTimerOnce)
{
    ActiveSensing(3, 127);
    ActiveSensing(28, 0);
    ActiveSensing(19, 64);
    // Values are inverted in steps of 512: 127 stores 65535 − 127 × 512 = 511, 0 stores 65535, and
    // 64 stores 65535 − 32768 = 32767.
    EXPECT_EQ(MParV[25], 511.0f);
    EXPECT_EQ(MParV[43], 65535.0f);
    EXPECT_EQ(MParV[75], 32767.0f);
    EXPECT_TRUE(Vost_Edit_Module::UpdKn[25]);
    EXPECT_TRUE(Vost_Edit_Module::UpdKn[43]);
    EXPECT_TRUE(Vost_Edit_Module::UpdKn[75]);
    EXPECT_FALSE(Vost_Edit_Module::UpdKn[45]);
    // Three knob moves in one batch start the knob timer once, and CCtmr marks the batch as open.
    EXPECT_EQ(views.knobTimerStarts, 1);
    EXPECT_EQ(Vost_Edit_Module::CCtmr, 1);
    EXPECT_TRUE(views.shown.isEmpty()); // the timer's pass draws them

    // The pass ends the batch; the next knob move starts a new one.
    Vost_Edit_Module::CCtmr = 0;
    ActiveSensing(3, 0);
    EXPECT_EQ(views.knobTimerStarts, 2);
    EXPECT_EQ(get_MParV(25), 65535);
}

TEST_F(ControllerInputTest, KnobMovesBeforeTheMainWindowHasATimerLeaveTheBatchOpen)
{
    MainWindowView::install(nullptr);   // no main window yet
    EditWindowView::install(nullptr);
    ActiveSensing(3, 127);
    EXPECT_EQ(MParV[25], 511.0f);
    EXPECT_TRUE(Vost_Edit_Module::UpdKn[25]);
    // With no views installed nothing starts the timer, so the value and flag are kept but CCtmr
    // stays 0. The next move after registration then starts it.
    EXPECT_EQ(Vost_Edit_Module::CCtmr, 0);

    views.registerAll();
    ActiveSensing(5, 1);
    EXPECT_EQ(views.knobTimerStarts, 1);
    EXPECT_EQ(Vost_Edit_Module::CCtmr, 1);
}

TEST_F(ControllerInputTest, ArpeggiatorRatePairStoresBothHalvesAndStartsTheRateTimer)
{
    // Controller 4 carries one half of the rate and 36 the other. The first half alone neither
    // starts the rate timer nor draws anything.
    ActiveSensing(4, 10);
    EXPECT_EQ(MParV[97], 10.0f);
    EXPECT_EQ(views.arpTimerStarts, 0);
    ActiveSensing(36, 15);
    EXPECT_EQ(MParV[98], 15.0f);
    // The rate read back for 609 combines the two stored halves, 10 and 15, into 105.
    EXPECT_EQ(get_MParV(609), 105);
    EXPECT_EQ(views.arpTimerStarts, 1);
    EXPECT_TRUE(views.shown.isEmpty());
    EXPECT_EQ(views.knobTimerStarts, 0);
}

TEST_F(ControllerInputTest, SwitchControllersAreShownOnBothPanelsAndNeverStored)
{
    MParV[15] = 0; // filter poles 0
    const auto before = store();
    // Each case gives the controller, the 7-bit value, the control id and the position both panels
    // should show. Each switch divides the byte range its own way: 115 shows 22 at 127 and 21 at
    // 126, 116 shows 4 at 71 and 0 at 70, and 74 at 0 shows −1. For velocity sensitivity, 6 is
    // equally far from 0 and 12 and gives 1.
    const struct {
        std::int64_t controller, value, id, shown;
    } cases[] = {
        {65, 64, 200, 1},  {68, 80, 16, 5},   {69, 48, 17, 3},   {74, 16, 18, 0},   {74, 64, 18, 3},
        {74, 0, 18, -1},   {75, 127, 19, 6},  {77, 64, 201, 1},  {88, 127, 209, 1}, {89, 32, 20, 2},
        {90, 127, 602, 1}, {91, 64, 603, 1},  {92, 120, 552, 15}, {93, 86, 551, 2}, {94, 64, 550, 1},
        {104, 64, 208, 1}, {105, 64, 207, 1}, {106, 100, 213, 4}, {107, 96, 211, 6}, {108, 16, 212, 1},
        {109, 96, 203, 3}, {111, 96, 214, 3}, {112, 86, 204, 2}, {113, 32, 553, 32}, {114, 86, 604, 2},
        {115, 127, 605, 22}, {115, 126, 605, 21}, {116, 71, 606, 4}, {116, 70, 606, 0}, {117, 86, 607, 2},
        {118, 43, 608, 1},
        // Filter velocity sensitivity: the nearest n of 0 or 5 + 7n, within 0..16.
        {110, 0, 206, 0},  {110, 5, 206, 0},  {110, 6, 206, 1},  {110, 12, 206, 1}, {110, 15, 206, 1},
        {110, 16, 206, 2}, {110, 117, 206, 16}, {110, 127, 206, 16},
    };
    for (const auto &c : cases) {
        views.shown.clear();
        ActiveSensing(c.controller, c.value);
        // Each message is shown on the main panel first, then on the edit panel, with the same id
        // and value.
        const QList<ShownValue> expected{{"main", c.id, c.shown, true}, {"edit", c.id, c.shown, true}};
        EXPECT_EQ(views.shown, expected) << "controller " << c.controller << " value " << c.value;
    }
    // Nothing was stored: 203 still reads 0 even though controller 109 showed it at 3.
    EXPECT_EQ(store(), before);
    EXPECT_EQ(get_MParV(203), 0);
    EXPECT_EQ(views.knobTimerStarts + views.arpTimerStarts, 0);
}

TEST_F(ControllerInputTest, FilterVelocitySensitivityRoundTripsEverySentByte)
{
    for (std::int64_t n = 0; n <= 16; ++n) {
        views.shown.clear();
        // VelSenFlt_CC encodes a sensitivity as the byte that is sent. Decoding that byte must
        // show the same n for all 17 values.
        ActiveSensing(110, VelSenFlt_CC(n));
        ASSERT_FALSE(views.shown.isEmpty());
        EXPECT_EQ(views.shown.first().value, n);
    }
}

TEST_F(ControllerInputTest, PanelsShowOnlyWhereTheyAreOpen)
{
    A_____A::EDIT_KD_ON = false;
    A_____A::EDIT_B_ON = false; // the main panel is shown without this flag
    ActiveSensing(65, 64);
    // With the edit panel closed, only the main panel shows the value.
    EXPECT_EQ(views.shown, (QList<ShownValue>{{"main", 200, 1, true}}));

    views.shown.clear();
    A_____A::EDIT_KD_ON = true;
    views.setMainPanel(nullptr);
    ActiveSensing(105, 64);
    // With no main panel registered, only the edit panel shows it.
    EXPECT_EQ(views.shown, (QList<ShownValue>{{"edit", 207, 1, true}}));
}

TEST_F(ControllerInputTest, UnknownControllersAndMalformedBytesChangeNothing)
{
    const auto before = store();
    const struct {
        std::int64_t controller, value;
    } cases[] = {
        {7, 64},   {56, 64},  {66, 19},  {119, 5}, {127, 127}, {0, 1},    {33, 64},  {100, 1},
        {3, 128},  {3, -1},   {4, 200},  {36, -5}, {65, 128},  {-1, 0},   {128, 64}, {1000, 0},
        {INT64_MIN, 0}, {3, INT64_MAX},
    };
    // Unmapped controllers and bytes outside 0..127, 64-bit extremes included, change no store
    // entry, display, timer, batch counter or update flag.
    for (const auto &c : cases)
        ActiveSensing(c.controller, c.value);
    EXPECT_EQ(store(), before);
    EXPECT_TRUE(views.shown.isEmpty());
    EXPECT_EQ(views.knobTimerStarts + views.arpTimerStarts, 0);
    EXPECT_EQ(Vost_Edit_Module::CCtmr, 0);
    for (bool flag : Vost_Edit_Module::UpdKn)
        EXPECT_FALSE(flag);
}
