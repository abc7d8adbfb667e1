#include "core/App.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // The offscreen platform must be chosen before the application object exists.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
