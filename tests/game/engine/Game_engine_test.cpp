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

TEST(GameEngine, ADefaultEngineIsEmptyAndItsPartsKnowIt) {
    TGameEngine engine;
    EXPECT_EQ(engine.Parties.GetPartyCount(), 0);
    EXPECT_EQ(engine.Issues.GetIssueCount(), 0);
    EXPECT_TRUE(engine.Debates.LeaderDebates.empty());
    EXPECT_TRUE(engine.Debates.ViceLeaderDebates.empty());
    EXPECT_TRUE(engine.Interviews.Interviewers.empty());
    EXPECT_EQ(engine.Parties.Engine, &engine);
    EXPECT_EQ(engine.Debates.Engine, &engine);
    EXPECT_EQ(engine.Interviews.Engine, &engine);
    EXPECT_EQ(engine.RegionalOps.Engine, &engine);
}
