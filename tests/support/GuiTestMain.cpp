#include "app/App.h"
#include "core/CoreWindowKit.h"
#include "core/SelectKD.h"
#include "support/RuntimeFolder.h"

#include <gtest/gtest.h>

namespace {
// A forced appearance lasts one test.
class AppearanceReset : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo &) override { KdWindowKit::setDarkAppearanceOverride(std::nullopt); }
};
}

int main(int argc, char **argv)
{
    // The offscreen platform must be chosen before the application object exists; a test
    // that drives a real X server (under Xvfb) asks for it with KD_TEST_PLATFORM=xcb.
    if (qEnvironmentVariable("KD_TEST_PLATFORM") != QLatin1String("xcb"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const RuntimeFolder runtime;   // outlives the application object
    App app(argc, argv);
    // Start-up's model choice would wait for a user; unless a test scripts a button, the
    // window goes away unanswered.
    SelectKD::modalRunner() = [](SelectKD *w) { delete w; };
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new AppearanceReset);
    return RUN_ALL_TESTS();
}
