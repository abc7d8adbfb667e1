/*
 * Runs the non-GUI tests under a bare QCoreApplication, inside a runtime folder that outlives it.
 */
#include "support/RuntimeFolder.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    const RuntimeFolder runtime;   // outlives the application object
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
