/*
 * Checks start-up as App::Event_Open runs it. The table build Load_Dorran must come after the
 * defaults step and before StartMeUp. Control changes fed to SysexFilter then reach the registered
 * views, and a value with no text sounds the alert once.
 */
#include "app/App.h"
#include "core/GlobalState.h"
#include "params/LabelModule.h"
#include "params/ParamStore.h"
#include "params/ParamTables.h"
#include "protocol/KD_Protocol.h"
#include "support/KdTestEnv.h"
#include "support/RecordingParamView.h"
#include "support/ScriptedDialogs.h"

class ParamStartupTest : public KdTestEnv {};

TEST_F(ParamStartupTest, TablesAreBuiltAfterTheDefaultsAndBeforeTheSettingsAreRead)
{
    App::Event_Open();
    const QStringList &steps = App::stepsRun();
    const auto at = steps.indexOf(QStringLiteral("Load_Dorran"));
    ASSERT_GE(at, 0);
    EXPECT_LT(steps.indexOf(QStringLiteral("Defaults")), at);
    EXPECT_LT(at, steps.indexOf(QStringLiteral("StartMeUp")));
    // Spot values of the built tables: 200 padding bytes, controller 3 for knob id 25, id 609 in
    // row 47, and a maximum of 2990 for id 609.
    EXPECT_EQ(KD_Module::ZERO_PAD.size(), 200);
    EXPECT_EQ(KD_Module::Pot_Map[25], 3);
    EXPECT_EQ(KD_Module::Par_Map[47], 609);
    EXPECT_EQ(A_____A::SlidMax[609], 2990.0f);
}

TEST_F(ParamStartupTest, ControlChangesFromTheSynthesizerReachThePanelsThroughTheInputFilter)
{
    App::Event_Open();
    RecordingViews views;
    views.registerAll();
    Midi_KD_Module::SysexFilter(QByteArray("\xB3\x41\x40", 3)); // any channel: glide on
    EXPECT_EQ(views.shown, (QList<ShownValue>{{"main", 200, 1, true}}));
    // A knob byte of 0x7F is stored reversed: 65535 - 512 * 127 = 511 for id 25. It also starts
    // the knob timer once.
    Midi_KD_Module::SysexFilter(QByteArray("\xB0\x03\x7F", 3)); // LFO rate knob fully up
    EXPECT_EQ(KD_Module::get_MParV(25), 511);
    EXPECT_EQ(views.knobTimerStarts, 1);
}

TEST_F(ParamStartupTest, AValueWithoutATextSoundsThePlatformAlert)
{
    ScriptedDialogs dialogs;
    // Id 202 has no text for value 1, so an empty string comes back with one beep. Id 200 does
    // have text, so its call adds no second beep.
    EXPECT_EQ(LabelModule::Get_Label(202, 1), QString());
    EXPECT_EQ(dialogs.shown, QStringList{QStringLiteral("beep")});
    EXPECT_EQ(LabelModule::Get_Label(200, 1), QStringLiteral("ON"));
    EXPECT_EQ(dialogs.shown.size(), 1);
}
