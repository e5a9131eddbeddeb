// Game creation's starting support of a fundamental unit: the records its voter groups are handed out to.
#include "Game_engine.h"
#include "Party.h"

#include <gtest/gtest.h>

namespace {

TEST(StartingSupportRecords, KeepEveryValueInTheOrderAppendedUntilCleared) {
    TGameEngine engine;
    TGameEngine::TSetup& setup = engine.Setup;
    setup.ClearStartingSupport(); // an empty list stays empty
    EXPECT_TRUE(setup.StartingSupport.empty());

    TParty first(&engine);
    TParty second(&engine);
    setup.AddStartingSupport(60, 40, 20, 20, 20, nullptr, &first, -1, -1, -1);
    setup.AddStartingSupport(30, 10, 20, 30, 40, nullptr, &second, 55, 25, 20);
    setup.AddStartingSupport(10, 0, 0, 0, 100, nullptr, &first, 0, 0, 100);

    ASSERT_EQ(setup.StartingSupport.size(), 3u);
    const TGameEngine::TSetup::TStartingSupport& record = setup.StartingSupport[1];
    EXPECT_EQ(record.Total, 30);
    EXPECT_EQ(record.Committed, 10);
    EXPECT_EQ(record.Leaning, 20);
    EXPECT_EQ(record.Undecided, 30);
    EXPECT_EQ(record.Alienated, 40);
    EXPECT_EQ(record.Leader, nullptr);
    EXPECT_EQ(record.Party, &second);
    EXPECT_EQ(record.GeneralCommitted, 55);
    EXPECT_EQ(record.GeneralLeaning, 25);
    EXPECT_EQ(record.GeneralUndecided, 20);
    EXPECT_EQ(setup.StartingSupport[0].Total, 60);
    EXPECT_EQ(setup.StartingSupport[0].GeneralCommitted, -1);
    EXPECT_EQ(setup.StartingSupport[2].Total, 10);

    setup.ClearStartingSupport();
    EXPECT_TRUE(setup.StartingSupport.empty());
    setup.AddStartingSupport(100, 50, 25, 25, 0, nullptr, &second, -1, -1, -1);
    ASSERT_EQ(setup.StartingSupport.size(), 1u);
    EXPECT_EQ(setup.StartingSupport.front().Party, &second);
}

} // namespace
