#include "Strategy_world.h"

#include <gtest/gtest.h>

namespace {

class StrategyModes : public testing::Test {
protected:
    StrategyModes() {
        player->Strategies.Mode = 1;
        player->Strategies.FinancialMode = 2;
        // B leads R5..R8: 40 seats.
        general = world.GeneralPoll({10, 10, 10, 10, -10, -10, -10, -10});
        player->CurrentPolls.GeneralPoll = general;
        primaries = world.PrimaryPoll();
        player->CurrentPolls.PrimaryPoll = primaries;
        // R1's primary is held: b1 won its delegates.
        world.Primary(1)->Decided = true;
        TSeats* r1 = TPoll::ResultForUnit(primaries, world.Riding(1));
        TStrategyWorld::SetVotes(r1->Perc, {{world.b1, 60}, {world.b2, 40}});
    }

    // The primaries poll: the national threshold (total / 2 + 1), b1's projected delegates and what R1,
    // already decided, holds for him.
    void SetDelegates(std::int64_t total, std::int64_t projected, std::int64_t heldInR1) {
        TSeats* national = TPoll::ResultForUnit(primaries, nullptr);
        national->TotalSeats = total;
        national->ResetAllocation();
        national->SetCandidateSeats(projected, world.b1);
        TPoll::ResultForUnit(primaries, world.Riding(1))->TotalSeats = heldInR1;
    }

    std::pair<int, int> Modes() {
        world.strategies.UpdateStrategyModes(player);
        return {player->Strategies.Mode, player->Strategies.FinancialMode};
    }

    TStrategyWorld world;
    TPlayer* player = world.b1->Player;
    TPoll* general = nullptr;
    TPoll* primaries = nullptr;
};

} // namespace

// The nomination-secured test: projected delegates strictly above 1.25 times the threshold, and delegates
// held from decided contests at least half of it.
TEST_F(StrategyModes, NominationSecured) {
    struct TCase {
        std::int64_t total, projected, held;
        int mode;
    };
    const TCase cases[] = {
        {9, 7, 3, 0},   // threshold 5: 7 > 6.25 and 3 >= 2.5
        {9, 7, 2, 2},   // 2 < 2.5
        {6, 5, 2, 2},   // threshold 4: exactly 1.25 x 4 is not enough
        {6, 6, 2, 0},   // 6 > 5 and 2 >= 2
        {14, 11, 4, 0}, // threshold 8: exactly half of it held is enough
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + " " + std::to_string(c.projected) + " " +
                     std::to_string(c.held));
        SetDelegates(c.total, c.projected, c.held);
        const auto [mode, financial] = Modes();
        EXPECT_EQ(mode, c.mode);
        EXPECT_EQ(financial, c.mode == 0 ? 1 : 3);
    }
}

TEST_F(StrategyModes, GroundsForTheGeneralElection) {
    SetDelegates(9, 0, 0);
    EXPECT_EQ(Modes(), std::make_pair(2, 3)) << "nothing speaks for the general election";

    world.b1->NominationSecured = true;
    EXPECT_EQ(Modes().first, 0) << "locked up";
    world.b1->NominationSecured = false;

    world.b2->Player->Eliminated = true;
    EXPECT_EQ(Modes().first, 0) << "the only candidate left";
    world.b2->Player->Eliminated = false;

    for (int n = 2; n <= TStrategyWorld::PrimaryCount; ++n)
        world.Primary(n)->Decided = true;
    EXPECT_TRUE(world.engine.Elections.ArePrimariesOver(world.b));
    EXPECT_EQ(Modes().first, 0) << "every primary held";
    world.Primary(5)->Decided = false;
    EXPECT_FALSE(world.engine.Elections.ArePrimariesOver(world.b));
    EXPECT_EQ(Modes().first, 2);

    world.engine.Elections.GeneralElectionStarted = true;
    EXPECT_TRUE(world.engine.Elections.ArePrimariesOver(world.b));
    EXPECT_EQ(Modes().first, 0);
    EXPECT_TRUE(world.engine.Elections.ArePrimariesOver(world.a)) << "A has no primaries at all";
}

// In the general election the pace follows the block grant and the seats B leads at race level 1 or more
// (40 here) against the majority threshold.
TEST_F(StrategyModes, FinancialModeInTheGeneralElection) {
    world.engine.Elections.GeneralElectionStarted = true;
    TSeats* national = TPoll::ResultForUnit(general, nullptr);
    struct TCase {
        std::int64_t total;
        bool canFundraise;
        int financial;
    };
    const TCase cases[] = {
        {79, true, 1},  // threshold 40: 40 is not more
        {77, true, 0},  // threshold 39
        {79, false, 0}, // the block grant taken
    };
    for (const TCase& c : cases) {
        national->TotalSeats = c.total;
        world.b1->Funds.CanFundraise = c.canFundraise;
        EXPECT_EQ(Modes(), std::make_pair(0, c.financial)) << c.total << " " << c.canFundraise;
    }
}

// Without the polls the choice needs, the player keeps its modes: no null is followed.
TEST_F(StrategyModes, MissingPollsKeepTheModes) {
    player->CurrentPolls.PrimaryPoll = nullptr;
    EXPECT_EQ(Modes(), std::make_pair(1, 2)) << "no primaries poll while the primaries matter";

    TPoll unfilled(nullptr, &world.engine, TStrategyWorld::Today);
    player->CurrentPolls.PrimaryPoll = &unfilled;
    EXPECT_EQ(Modes(), std::make_pair(1, 2)) << "a primaries poll without a national record";

    world.engine.Elections.GeneralElectionStarted = true;
    player->CurrentPolls.GeneralPoll = nullptr;
    EXPECT_EQ(Modes(), std::make_pair(1, 2)) << "no general-election poll";
    player->CurrentPolls.GeneralPoll = general;
    EXPECT_EQ(Modes().first, 0) << "the primaries poll is not needed once the general election is on";
}
