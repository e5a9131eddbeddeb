#include "Deals_world.h"
#include "Scripted_messages.h"
#include "Test_support.h"

#include <gtest/gtest.h>

namespace {

using K = TOffer::TTermKind;

// Computer players A, B and C and the human D, in the general campaign.
class ComputerOffersTest : public testing::Test {
protected:
    TDealsWorld world{"A", "B", "C", "D"};
    TScriptedRandomScope random;
    TScriptedMessages shown;

    void SetUp() override {
        world.MakeHuman(3);
        world.engine.Elections.GeneralElectionStarted = true;
        // How B, C and D see A decides their answer to A.
        world.SetRelations(0, 1, 100);
        world.SetRelations(0, 2, 90);
        world.SetRelations(0, 3, 100);
    }
    void Draw(int whole) { random.Script().wholes.push_back(whole); }
    bool PactBetween(int a, int b) const { return world.RelationsOf(a).HasPact(world.Leader(b)); }
};

} // namespace

TEST_F(ComputerOffersTest, APactGoesToTheComputerPartnerLikeliestToTakeIt) {
    Draw(2499); // B's chance is 25
    world.engine.ComputerPlayers.OfferPacts(world.Player(0));
    EXPECT_TRUE(PactBetween(0, 1));
    EXPECT_TRUE(PactBetween(1, 0));
    EXPECT_FALSE(PactBetween(0, 2));
    EXPECT_FALSE(PactBetween(0, 3)) << "pacts are never offered to a human";
}

TEST_F(ComputerOffersTest, ARefusedPactCostsRelationsAndPartnersInAPactOrCoalitionAreLeftOut) {
    Draw(2500);
    world.engine.ComputerPlayers.OfferPacts(world.Player(0));
    EXPECT_FALSE(PactBetween(0, 1));
    EXPECT_DOUBLE_EQ(world.RelationsOf(1).GetRelation(world.Player(0)), 99);

    world.RelationsOf(0).SetCoalition(world.Player(1), true);
    Draw(1499); // C's chance is 15
    world.engine.ComputerPlayers.OfferPacts(world.Player(0));
    EXPECT_TRUE(PactBetween(0, 2));
    // Nobody is left: no offer, no draw.
    world.engine.ComputerPlayers.OfferPacts(world.Player(0));
    EXPECT_TRUE(random.Script().wholes.empty());
}

TEST_F(ComputerOffersTest, TheTalksProposeTheBestLikedMajorityToAnotherComputerPlayer) {
    world.engine.Elections.Negotiating = true;
    world.SetNight(100, {40, 15, 30, 60});
    world.RelationsOf(0).AddPips(2);
    // B: together 40, the night 10, 2 points 10: 60. C: 40 less 20 for the relation: 40.
    Draw(5999);
    EXPECT_TRUE(world.engine.ComputerPlayers.ProposeGovernment(world.Player(0), K::Coalition));
    EXPECT_TRUE(world.RelationsOf(0).IsInCoalition(world.Player(1)));
    EXPECT_FALSE(world.RelationsOf(0).IsInCoalition(world.Player(2)));
    EXPECT_EQ(world.RelationsOf(0).PipBalance(), 0) << "the whole balance is offered";
    EXPECT_EQ(world.RelationsOf(1).PipBalance(), 2);
    EXPECT_EQ(shown.Texts(), QStringList{"Ason and Bson agree to Coalition!"})
        << "after the election the relation gain is not shown";
}

TEST_F(ComputerOffersTest, TheTalksNeedSeatsAMajorityAndForSupportNoLargerPartner) {
    world.engine.Elections.Negotiating = true;
    TGameEngine::TComputerPlayers& computers = world.engine.ComputerPlayers;
    world.SetNight(100, {0, 15, 30, 60});
    EXPECT_FALSE(computers.ProposeGovernment(world.Player(0), K::Coalition)) << "no seats, no proposal";

    world.SetNight(100, {40, 10, 0, 60});
    EXPECT_FALSE(computers.ProposeGovernment(world.Player(0), K::Coalition)) << "one seat short of 51";
    world.SetNight(100, {20, 15, 40, 60});
    EXPECT_FALSE(computers.ProposeGovernment(world.Player(0), K::ReceiveConfidenceAndSupply))
        << "C is larger, B too small";
    EXPECT_TRUE(random.Script().wholes.empty());

    world.SetNight(100, {40, 11, 0, 60});
    Draw(9999);
    EXPECT_TRUE(computers.ProposeGovernment(world.Player(0), K::Coalition)) << "exactly 51 qualifies";
    EXPECT_FALSE(world.RelationsOf(0).IsInCoalition(world.Player(1))) << "refused";
}

TEST_F(ComputerOffersTest, SupportIsSoughtOnlyWhenNoCoalitionCouldBeOffered) {
    world.engine.Elections.Negotiating = true;
    world.SetNight(100, {40, 15, 0, 60});
    world.SetRelations(0, 1, 70);
    // Coalition: 40 + 10 - 60 = -10, never offered; support asked of the smaller B: 40.
    Draw(3999);
    world.engine.ComputerPlayers.NegotiateGovernment(world.Player(0));
    EXPECT_TRUE(world.RelationsOf(0).HasConfidenceAndSupply(world.Player(1)));

    world.SetRelations(0, 1, 100);
    Draw(9999); // the coalition (50) is refused: no support is asked the same turn
    world.engine.ComputerPlayers.NegotiateGovernment(world.Player(0));
    EXPECT_FALSE(world.RelationsOf(0).IsInCoalition(world.Player(1)));
    EXPECT_TRUE(random.Script().wholes.empty());
}
