#include "../activities/Strategy_world.h"
#include "Offer.h"

#include <gtest/gtest.h>

namespace {

// B's primaries: 1000 delegates (majority 501); the poll projects b1 600 and b2 300, and R1's contest, held,
// gave b1 150 of them. b1 is human, b2 and a1 computers.
class WithdrawalWillingness : public testing::Test {
protected:
    WithdrawalWillingness() {
        primaries = world.PrimaryPoll();
        for (TLeader* leader : {world.b1, world.b2})
            leader->Player->CurrentPolls.PrimaryPoll = primaries;
        TSeats* national = TPoll::ResultForUnit(primaries, nullptr);
        national->TotalSeats = 1000;
        national->ResetAllocation();
        national->SetCandidateSeats(600, world.b1);
        national->SetCandidateSeats(300, world.b2);
        world.Primary(1)->Decided = true;
        SetDecided(150);
    }
    void SetDecided(std::int64_t seats) {
        TSeats* r1 = TPoll::ResultForUnit(primaries, world.Riding(1));
        r1->ResetAllocation();
        r1->SetCandidateSeats(seats, world.b1);
    }
    double Willingness(const TLeader* leader) const {
        return *world.engine.ComputerPlayers.GetWithdrawalWillingness(leader->Player);
    }
    // a1 asks the leader to withdraw.
    int ChanceOfAskedWithdrawal(TLeader* leader) const {
        TOffer offer(world.a1, leader);
        auto term = std::make_unique<TOfferTerm>();
        term->Kind = TOffer::ReceiveWithdrawal;
        offer.AddTerm(std::move(term), false);
        return world.engine.Offers.GetAcceptChance(offer);
    }

    TStrategyWorld world;
    TPoll* primaries = nullptr;
};

} // namespace

TEST_F(WithdrawalWillingness, TheRunnerUpWeighsHisDelegatesAgainstTheFrontRunnersWonOnes) {
    // 100 - 100 x 300 / 151, halved less 5, 25 for Ideologue 0, 10 less for a human front-runner.
    EXPECT_NEAR(Willingness(world.b2), (100 - 100 * 300.0 / 151) / 2 - 5 + 25 - 10, 1e-9);
    EXPECT_EQ(ChanceOfAskedWithdrawal(world.b2), -39);

    // A front-runner past a majority of won delegates: 20 more (no further 10: he is human).
    SetDecided(510);
    EXPECT_NEAR(Willingness(world.b2), (100 - 100 * 300.0 / 511) / 2 - 5 + 25 - 10 + 20, 1e-9);
    EXPECT_EQ(ChanceOfAskedWithdrawal(world.b2), 50);
}

TEST_F(WithdrawalWillingness, TheFrontRunnerNeverGivesUpAndTheStayFlagHoldsThroughThePrimaries) {
    EXPECT_DOUBLE_EQ(Willingness(world.b1), -1010);
    EXPECT_EQ(ChanceOfAskedWithdrawal(world.b1), -100);

    world.b2->Attributes.stay_in_primaries_until_convention = true;
    EXPECT_DOUBLE_EQ(Willingness(world.b2), 0);
    world.engine.Elections.GeneralElectionStarted = true;
    EXPECT_LT(Willingness(world.b2), -30) << "the flag holds only while the primaries run";
}
