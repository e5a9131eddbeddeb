#include "Strategy_world.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>

namespace {

class UnitScores : public testing::Test {
protected:
    UnitScores() {
        for (int n = 1; n <= TStrategyWorld::PrimaryCount; ++n)
            SetPrimaryVotes(n, 60, 40);
        world.b->PrimarySchedule.Rebuild(*world.nation);
    }

    void SetPrimaryVotes(int riding, double forB1, double forB2) {
        TStrategyWorld::SetVotes(world.Primary(riding)->Seats.Perc, {{world.b1, forB1}, {world.b2, forB2}});
    }

    TStrategyWorld world;
    TPlayer* player = world.b1->Player;
    TStrategy& general = player->Strategies.Strategy[0];
    TStrategy& primaries = player->Strategies.Strategy[1];
};

} // namespace

// The primaries by date: the next scores 100, the last of five 20; a first-past-the-post primary trailed
// by more than 15 points scores nothing, a proportional one always counts.
TEST_F(UnitScores, PrimariesInDateOrder) {
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(world.strategies.ScorePrimary(world.Riding(n), player), 120 - 20 * n) << n;
    EXPECT_EQ(world.strategies.ScorePrimary(world.Riding(6), player), 0) << "no primary there";

    SetPrimaryVotes(2, 42.25, 57.75);
    EXPECT_EQ(world.strategies.ScorePrimary(world.Riding(2), player), 0) << "15.5 behind";
    SetPrimaryVotes(2, 42.5, 57.5);
    EXPECT_EQ(world.strategies.ScorePrimary(world.Riding(2), player), 80) << "15 behind";
    SetPrimaryVotes(2, 10, 90);
    world.Primary(2)->Seats.Method = SeatMethod::Pr;
    EXPECT_EQ(world.strategies.ScorePrimary(world.Riding(2), player), 80) << "proportional";
}

// R1 holds 250 of the 1,000 national delegates.
TEST_F(UnitScores, PrimariesJustInTime) {
    world.Primary(1)->Seats.TotalSeats = 250;
    // R1 is the next primary in every case.
    for (int n = 2; n <= TStrategyWorld::PrimaryCount; ++n)
        world.Primary(n)->Date = TStrategyWorld::Today + 20 + n;
    struct TCase {
        const char* name;
        int daysAway;
        double forB1, forB2;
        int bonus;
        int score;
    };
    const TCase cases[] = {
        {"3 days, 5 behind", 3, 47.5, 52.5, 0, 149}, // 100, 125, +24, x1.0
        {"3 days, 5 ahead", 3, 52.5, 47.5, 0, 149},  // the gap to the second when first
        {"12 days, 20 behind", 12, 40, 60, 0, 115},  // 100, 125, no days term, 125 - 10
        {"3 days, bonus 2", 3, 47.5, 52.5, 2, 174},  // 120, 150, +24, x1.0
        {"today, level", 0, 50, 50, 0, 262},         // 100, 125, +50, x1.5
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        world.Primary(1)->Date = TStrategyWorld::Today + c.daysAway;
        world.Primary(1)->ProfileBonus = c.bonus;
        SetPrimaryVotes(1, c.forB1, c.forB2);
        world.b->PrimarySchedule.Rebuild(*world.nation);
        EXPECT_EQ(world.strategies.ScorePrimaryJustInTime(world.Riding(1), player), c.score);
    }
}

// Primary days share a rank; the rank sets the base: 100, 81, 64, then 15, then -15.
TEST_F(UnitScores, PrimariesJustInTimeByRank) {
    world.Primary(2)->Date = world.Primary(1)->Date;
    for (int n = 1; n <= 5; ++n)
        world.Primary(n)->Seats.TotalSeats = 1000;
    world.b->PrimarySchedule.Rebuild(*world.nation);
    // Ranks 0, 0, 2, 3, 4; every riding as many delegates as the nation: factor 2; gap 20: no scaling,
    // less 10. Days away 1, 1, 3, 4, 5 add 40, 40, 24, 18, 12.
    const int expected[] = {2 * 100 + 40 - 10, 2 * 100 + 40 - 10, 2 * 64 + 24 - 10, 2 * 15 + 18 - 10,
                            2 * 15 + 12 - 10};
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(world.strategies.ScorePrimaryJustInTime(world.Riding(n), player), expected[n - 1]) << n;
}

// A riding that passes the filters but is not among the upcoming primaries (its primary was held) has no
// day to count down to: its days term is 0.
TEST_F(UnitScores, PrimariesJustInTimeOffTheSchedule) {
    world.Primary(1)->Date = TStrategyWorld::Today - 1;
    world.Primary(1)->Seats.TotalSeats = 250;
    SetPrimaryVotes(1, 47.5, 52.5);
    world.b->PrimarySchedule.Rebuild(*world.nation);
    EXPECT_EQ(world.strategies.ScorePrimaryJustInTime(world.Riding(1), player), -18); // -15, then x1.25
    player->Strategies.FinancialMode = 3;
    primaries.SetUnitIn(world.Riding(1), true);
    EXPECT_EQ(world.strategies.ComputeUnitScore(world.Riding(1), player, primaries), 0);
}

// By seats: closeness from the whole-point lead in the player's poll, plus twice the riding's share of the
// national seats in percent (10 of 80: 25).
TEST_F(UnitScores, GeneralBySeats) {
    TPlayer* a = world.a1->Player;
    const struct {
        double lead;
        int score;
    } cases[] = {{0, 125}, {4, 85},  {4.9, 85}, {5, 75},  {9, 55},
                 {10, 26}, {40, 26}, {-3, 95},  {-5, 75}, {-30, 75}};
    for (const auto& c : cases) {
        a->CurrentPolls.GeneralPoll = world.GeneralPoll({c.lead});
        EXPECT_EQ(world.strategies.ScoreGeneralBySeats(world.Riding(1), a), c.score) << c.lead;
    }
    world.General(1)->Seats.TotalSeats = 80;
    EXPECT_EQ(world.strategies.ScoreGeneralBySeats(world.Riding(1), a), 250) << "all the nation's seats";
}

// By votes: the votes at stake against the national seats, less twice the distance to the voters; in 64
// bits and kept to the 32-bit range.
TEST_F(UnitScores, GeneralByVotes) {
    TElection* nation = world.nation->FindElection(nullptr);
    nation->DirectPopVote = true;
    TSeats& seats = world.General(1)->Seats;
    seats.Method = SeatMethod::DirectPopularVote;
    seats.Perc.AddVotes(Currency(10), world.a1, VoteCategory::Leaning, false, false);
    seats.Perc.AddVotes(Currency(20), world.a1, VoteCategory::Committed, false, false);
    seats.Perc.AddVotes(Currency(5), world.b1, VoteCategory::Undecided, false, false);
    nation->Seats.TotalSeats = 100;
    EXPECT_EQ(world.strategies.ScoreGeneralByVotes(world.Riding(1), world.a1->Player), 600);

    nation->Seats.TotalSeats = 1;
    seats.Perc.AddVotes(Currency(5'000'000), world.b1, VoteCategory::Undecided, false, false);
    EXPECT_EQ(world.strategies.ScoreGeneralByVotes(world.Riding(1), world.a1->Player),
              std::numeric_limits<int>::max());

    general.SetUnitIn(world.Riding(1), true);
    EXPECT_EQ(world.strategies.ComputeUnitScore(world.Riding(1), world.a1->Player,
                                                world.a1->Player->Strategies.Strategy[0]),
              0)
        << "not a target of a1's strategy";
    world.a1->Player->Strategies.Strategy[0].SetUnitIn(world.Riding(1), true);
    EXPECT_EQ(world.strategies.ComputeUnitScore(world.Riding(1), world.a1->Player,
                                                world.a1->Player->Strategies.Strategy[0]),
              std::numeric_limits<int>::max());
}

TEST_F(UnitScores, Filters) {
    player->CurrentPolls.GeneralPoll = world.GeneralPoll({});
    general.SetUnitIn(world.Riding(1), true);
    primaries.SetUnitIn(world.Riding(1), true);
    const auto generalScore = [&] {
        return world.strategies.ComputeUnitScore(world.Riding(1), player, general);
    };
    const auto primaryScore = [&] {
        return world.strategies.ComputeUnitScore(world.Riding(1), player, primaries);
    };
    EXPECT_EQ(generalScore(), 125);
    EXPECT_EQ(primaryScore(), 100);

    general.SetUnitIn(world.Riding(1), false);
    primaries.SetUnitIn(world.Riding(1), false);
    EXPECT_EQ(generalScore(), 0) << "not a target";
    EXPECT_EQ(primaryScore(), 0) << "not a target";
    general.SetUnitIn(world.Riding(1), true);
    primaries.SetUnitIn(world.Riding(1), true);

    world.General(1)->OffYear = true;
    EXPECT_EQ(generalScore(), 0) << "off-year";
    world.General(1)->OffYear = false;
    world.General(1)->Seats.TotalSeats = 0;
    EXPECT_EQ(generalScore(), 0) << "no seats";
    world.General(1)->Seats.TotalSeats = 10;

    // A primary held today is still upcoming: it scores while the player's mode is the general election.
    world.Primary(1)->Date = TStrategyWorld::Today;
    world.Primary(1)->Decided = true;
    world.b->PrimarySchedule.Rebuild(*world.nation);
    player->Strategies.Mode = 2;
    EXPECT_EQ(primaryScore(), 0) << "decided, campaigning in the primaries";
    player->Strategies.Mode = 0;
    EXPECT_EQ(primaryScore(), 100) << "decided today, campaigning for the general election";
}

// Every candidate's player, party by party: scores then the order, highest first; in the general-election
// phase the primaries strategy is left alone.
TEST_F(UnitScores, ScoreAllPlayers) {
    for (TPlayer* each : {world.a1->Player, world.b1->Player, world.b2->Player}) {
        each->CurrentPolls.GeneralPoll = world.GeneralPoll({0, 4, 5, 9, 10, -3, -5, 12});
        for (TPU* riding : world.ridings) {
            each->Strategies.Strategy[0].SetUnitIn(riding, true);
            each->Strategies.Strategy[1].SetUnitIn(riding, true);
        }
    }
    world.Primary(3)->Date = TStrategyWorld::Today - 1;
    world.strategies.ScoreAllPlayers();

    const auto scores = [](const TStrategy& strategy) {
        std::vector<std::pair<QString, int>> list;
        for (int i = 0; i < strategy.GetCount(); ++i)
            list.emplace_back(strategy.GetUnit(i)->Name, strategy.GetScoreAt(i));
        return list;
    };
    using TList = std::vector<std::pair<QString, int>>;
    EXPECT_EQ(scores(world.a1->Player->Strategies.Strategy[0]), (TList{{"R1", 125},
                                                                       {"R6", 95},
                                                                       {"R2", 85},
                                                                       {"R3", 75},
                                                                       {"R7", 75},
                                                                       {"R4", 55},
                                                                       {"R5", 26},
                                                                       {"R8", 26}}));
    EXPECT_EQ(
        scores(primaries),
        (TList{{"R1", 100}, {"R2", 75}, {"R4", 50}, {"R5", 25}, {"R3", 0}, {"R6", 0}, {"R7", 0}, {"R8", 0}}))
        << "R3's primary is past; the four left score by their place";
    EXPECT_EQ(scores(world.a1->Player->Strategies.Strategy[1]).front().second, 0) << "A has no primaries";

    world.engine.Elections.GeneralElectionStarted = true;
    world.Primary(1)->Decided = true;
    world.strategies.ScoreAllPlayers();
    EXPECT_EQ(scores(primaries).front(), std::make_pair(QString("R1"), 100)) << "left as it was";
}
