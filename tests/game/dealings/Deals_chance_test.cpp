#include "Deals_world.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using K = TOffer::TTermKind;

struct TChanceCase {
    const char* what;
    std::initializer_list<int> given;
    std::initializer_list<int> asked;
    int givenPips;
    int askedPips;
    int expected;
};

int ChanceOf(const TDealsWorld& world, const TChanceCase& row, int from = 0, int to = 1) {
    auto offer = world.Offer(from, to, row.given, row.asked);
    offer->GivenPips = row.givenPips;
    offer->ReceivedPips = row.askedPips;
    return world.engine.Offers.GetAcceptChance(*offer);
}

} // namespace

TEST(AcceptChance, PointsTermsAloneAndAdjustmentsBetweenComputerPlayers) {
    TDealsWorld world;
    world.SetRelations(0, 1, 100);
    const TChanceCase cases[] = {
        {"three points and no terms", {}, {}, 3, 0, 100},
        {"nothing at all", {}, {}, 0, 0, 0},
        {"thirty points asked for nothing, not limited", {}, {}, 0, 30, -150},
        {"a withdrawal alone", {K::OfferWithdrawal}, {}, 0, 0, 100},
        {"a withdrawal for a point is not alone", {K::OfferWithdrawal}, {}, 0, 1, 20},
        {"a cabinet slot alone", {K::OfferCabinetSlot}, {}, 0, 0, 100},
        {"cabinet and deputy slots: two adjustments",
         {K::OfferCabinetSlot, K::OfferDeputySlot},
         {},
         0,
         0,
         40},
        {"a change of position alone", {K::OfferChangeIssuePosition}, {}, 0, 0, 100},
        {"a change of position each way",
         {K::OfferChangeIssuePosition},
         {K::ReceiveChangeIssuePosition},
         0,
         0,
         0},
        {"asked deputy and cabinet slots", {}, {K::ReceiveDeputySlot, K::ReceiveCabinetSlot}, 10, 0, 10},
        {"an endorsement", {K::OfferEndorsement}, {}, 0, 0, 50},
        {"a surrogate", {K::OfferSurrogate}, {}, 0, 0, 60},
        {"a place on the other ticket", {}, {K::ReceiveVpSlot}, 0, 0, 25},
        {"only the first valued term counts", {K::OfferEndorsement, K::OfferSurrogate}, {}, 0, 0, 50},
        {"a pact at the best relation", {K::NonAggressionPact}, {}, 0, 0, 25},
        {"a pact and points", {K::NonAggressionPact}, {}, 2, 0, 35},
    };
    for (const TChanceCase& row : cases)
        EXPECT_EQ(ChanceOf(world, row), row.expected) << row.what;

    world.SetRelations(0, 1, 1);
    EXPECT_EQ(ChanceOf(world, {"pact at the worst relation", {K::NonAggressionPact}, {}, 0, 0, 0}), -74);
    world.SetRelations(0, 1, 62.5);
    EXPECT_EQ(ChanceOf(world, {"cut toward zero", {K::NonAggressionPact}, {}, 0, 0, 0}), -12);
    world.SetRelations(0, 1, 87.5);
    EXPECT_EQ(ChanceOf(world, {"cut toward zero", {K::NonAggressionPact}, {}, 0, 0, 0}), 12);
}

TEST(AcceptChance, AHumanOfferToAComputerDependsOnTheDifficulty) {
    TDealsWorld world;
    world.SetRelations(0, 1, 100);
    world.MakeHuman(0);
    const TChanceCase pact{"pact", {K::NonAggressionPact}, {}, 0, 0, 0};
    const TChanceCase withdrawal{"withdrawal alone", {K::OfferWithdrawal}, {}, 0, 0, 0};
    const TChanceCase withdrawalForAPoint{"withdrawal for a point", {K::OfferWithdrawal}, {}, 0, 1, 0};
    const std::pair<int, std::array<int, 3>> rows[] = {
        {0, {35, 100, 30}}, {1, {25, 100, 20}}, {2, {15, 100, 10}}};
    for (const auto& [difficulty, expected] : rows) {
        world.engine.GameSettings.ComputerDifficulty = difficulty;
        EXPECT_EQ(ChanceOf(world, pact), expected[0]) << difficulty;
        EXPECT_EQ(ChanceOf(world, withdrawal), expected[1]) << difficulty;
        EXPECT_EQ(ChanceOf(world, withdrawalForAPoint), expected[2]) << difficulty;
    }
    world.engine.GameSettings.ComputerDifficulty = 2;
    EXPECT_EQ(ChanceOf(world, pact, 1, 0), 25) << "a computer's offer to a human is not changed";
    world.MakeHuman(1);
    EXPECT_EQ(ChanceOf(world, pact), 25) << "nor one between two humans";
}

TEST(AcceptChance, CoalitionsAfterElectionNightWeighTheSeats) {
    TDealsWorld world;
    world.SetRelations(0, 1, 100);
    world.engine.Elections.Negotiating = true;
    // Chamber of 100: a majority of 51 and a margin of 5. The offering leader is A, the receiving one B; the
    // night adds 10.
    struct TSeatsCase {
        const char* what;
        int kind;
        std::int64_t offering;
        std::int64_t receiving;
        int expected;
    };
    const TSeatsCase cases[] = {
        {"alone and not slim", K::Coalition, 10, 60, 0},
        {"alone but slim", K::Coalition, 10, 53, 30},
        {"together", K::Coalition, 12, 40, 50},
        {"near", K::Coalition, 8, 40, 35},
        {"neither", K::Coalition, 5, 30, 10},
        {"support asked of a larger party", K::ReceiveConfidenceAndSupply, 12, 40, -100},
        {"support asked of an equal party", K::ReceiveConfidenceAndSupply, 30, 30, 75},
        {"support offered", K::OfferConfidenceAndSupply, 12, 40, 100},
    };
    for (const TSeatsCase& row : cases) {
        world.SetNight(100, {row.offering, row.receiving});
        EXPECT_EQ(ChanceOf(world, {row.what, {row.kind}, {}, 0, 0, 0}), row.expected) << row.what;
    }
    world.SetNight(100, {12, 40});
    world.SetRelations(0, 1, 80);
    EXPECT_EQ(ChanceOf(world, {"relations count twice", {K::Coalition}, {}, 0, 0, 0}), 10);
}

TEST(AcceptChance, ATermThatCannotBeWeighedIsNeverAccepted) {
    TDealsWorld world;
    world.SetRelations(0, 1, 100);
    // No general poll before the election, no counted chamber after it, no primaries poll for a withdrawal.
    EXPECT_EQ(ChanceOf(world, {"coalition without a poll", {K::Coalition}, {}, 20, 0, 0}), 0);
    EXPECT_EQ(ChanceOf(world, {"support without a poll", {}, {K::ReceiveConfidenceAndSupply}, 0, 0, 0}), 0);
    EXPECT_EQ(ChanceOf(world, {"withdrawal without a poll", {}, {K::ReceiveWithdrawal}, 20, 0, 0}), 0);
    EXPECT_EQ(ChanceOf(world, {"endorsement without a poll", {}, {K::ReceiveEndorsement}, 0, 0, 0}), 0);
    EXPECT_EQ(ChanceOf(world, {"ticket place without a poll", {K::OfferVpSlot}, {}, 0, 0, 0}), 0);
    world.engine.Elections.Negotiating = true;
    EXPECT_EQ(ChanceOf(world, {"talks before any night", {K::Coalition}, {}, 0, 0, 0}), 0);
    EXPECT_FALSE(world.engine.ComputerPlayers.GetWithdrawalWillingness(world.Player(1)).has_value());
}
