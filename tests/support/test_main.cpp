// Test entry point: a Qt application object (offscreen), standard paths in test mode so that nothing
// touches the real home folder, and a fixed seed for the random generator.

#include "Random_source.h"

#include <QGuiApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    SeedRandom(20261216);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
