#include "Game_engine.h"
#include "Leader.h"
#include "Player.h"

#include <gtest/gtest.h>

namespace {

struct TNightWorld {
    TGameEngine engine;
    TPU* nation = nullptr;
    TPU region{&engine, QStringLiteral("North"), nullptr};
    TLeader first;
    TLeader second;
    TPlayer governing;

    TNightWorld() {
        engine.RootUnit = std::make_unique<TPU>(&engine, QStringLiteral("Nation"), nullptr);
        nation = engine.RootUnit.get();
    }
};

} // namespace

TEST(ElectionNight, PairsAreFoundByUnitAndLeaderAndAbsentPairsCountZero) {
    TNightWorld world;
    TGameEngine::TElectionNight& night = world.engine.ElectionNight;
    EXPECT_EQ(night.NationalSeats(&world.first), 0) << "before the night nothing is counted";

    night.SetPairValue(world.nation, &world.first, 170);
    night.SetPairValue(&world.region, &world.first, 12);
    night.SetPairValue(world.nation, &world.second, 4'000'000'000LL);
    EXPECT_EQ(night.FindPairValue(world.nation, &world.first), 170);
    EXPECT_EQ(night.FindPairValue(&world.region, &world.first), 12);
    EXPECT_EQ(night.NationalSeats(&world.second), 4'000'000'000LL) << "counts are 64-bit";
    EXPECT_EQ(night.FindPairValue(&world.region, &world.second), 0);
    EXPECT_EQ(night.FindPairValue(world.nation, nullptr), 0);

    night.SetPairValue(world.nation, &world.first, 171);
    EXPECT_EQ(night.NationalSeats(&world.first), 171) << "setting a pair again replaces its value";
    EXPECT_EQ(night.Pairs.size(), 3u);
    night.SetPairValue(world.nation, nullptr, 5);
    night.SetPairValue(nullptr, &world.first, 5);
    EXPECT_EQ(night.Pairs.size(), 3u) << "a pair without a unit or a leader is not kept";
}

TEST(ElectionNight, TheChamberGivesTheMajorityAndClearingEmptiesTheRecord) {
    TNightWorld world;
    TGameEngine::TElectionNight& night = world.engine.ElectionNight;
    night.UniversalTally.TotalSeats = 338;
    EXPECT_EQ(night.UniversalTally.MajorityThreshold(), 170);
    night.SetPairValue(world.nation, &world.first, 170);
    night.CalledWinner = night.Winner = &world.governing;
    night.NightOver = true;

    night.Clear();
    EXPECT_TRUE(night.Pairs.empty());
    EXPECT_EQ(night.UniversalTally.TotalSeats, 0);
    EXPECT_EQ(night.CalledWinner, nullptr);
    EXPECT_EQ(night.Winner, nullptr);
    EXPECT_FALSE(night.NightOver);
}
