#include "Game_engine.h"

#include "Scripted_host.h"

#include <gtest/gtest.h>

TEST(GameEngine, RunsHeadlessUntilAHostIsSetAndAfterItIsRemoved) {
    TGameEngine engine;
    TEngineHost* headless = &engine.Host();
    EXPECT_NE(dynamic_cast<THeadlessHost*>(headless), nullptr);

    TScriptedHost scripted;
    engine.SetHost(&scripted);
    engine.Host().ReportProgress(QStringLiteral("Reading parties"), 2, 5);
    engine.Host().ProcessPendingEvents();
    ASSERT_EQ(scripted.progress.size(), 1u);
    EXPECT_EQ(scripted.progress[0].done, 2);
    EXPECT_EQ(scripted.pendingEventCalls, 1);

    engine.SetHost(nullptr);
    EXPECT_EQ(&engine.Host(), headless);
}
