#include "core/App.h"
#include "core/GlobalState.h"
#include "params/ParamTables.h"
#include "support/KdTestEnv.h"

class ParamStartupTest : public KdTestEnv {};

TEST_F(ParamStartupTest, TablesAreBuiltAfterTheDefaultsAndBeforeTheSettingsAreRead)
{
    App::Event_Open();
    const QStringList &steps = App::stepsRun();
    const auto at = steps.indexOf(QStringLiteral("Load_Dorran"));
    ASSERT_GE(at, 0);
    EXPECT_LT(steps.indexOf(QStringLiteral("Defaults")), at);
    EXPECT_LT(at, steps.indexOf(QStringLiteral("StartMeUp")));
    EXPECT_EQ(KD_Module::ZERO_PAD.size(), 200);
    EXPECT_EQ(KD_Module::Pot_Map[25], 3);
    EXPECT_EQ(KD_Module::Par_Map[47], 609);
    EXPECT_EQ(A_____A::SlidMax[609], 2990.0f);
}
