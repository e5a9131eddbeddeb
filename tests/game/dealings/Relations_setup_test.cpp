#include "Campaign_tx.h"
#include "Dealings_fixture.h"
#include "Qt_printers.h"
#include "Random_source.h"
#include "Test_support.h"

#include <gtest/gtest.h>

namespace {

// Three parties: R with A and B, L with C, G with D.
class StartingRelations : public testing::Test {
protected:
    TDealingsFixture game;
    TCampaignTx store;

    StartingRelations() {
        game.AddParty("R", {"A", "B"});
        game.AddParty("L", {"C"});
        game.AddParty("G", {"D"});
        MakePlayerRelations(game.engine);
    }

    void Campaign(const char* relationsXml) {
        ASSERT_EQ(store.NewDocument(TCampaignFile::Relations).Parse(relationsXml), tinyxml2::XML_SUCCESS);
    }

    double Value(int from, int to) const { return game.RelationsOf(from).RelationValues.KeyAt(to); }
    // Both directions hold the same value.
    void ExpectPair(int a, int b, double value) const {
        EXPECT_EQ(Value(a, b), value) << a << " toward " << b;
        EXPECT_EQ(Value(b, a), value) << b << " toward " << a;
    }
};

} // namespace

TEST_F(StartingRelations, EveryPlayerGetsRelationsTowardTheWholeListInPlayerOrder) {
    for (int owner = 0; owner < 4; ++owner) {
        const TRelations& relations = game.RelationsOf(owner);
        EXPECT_EQ(relations.Owner, game.leaders[static_cast<std::size_t>(owner)]);
        ASSERT_EQ(relations.RelationValues.Count(), 4);
        for (int p = 0; p < 4; ++p) {
            EXPECT_EQ(relations.Coalitions.DataAt(p), game.Player(p));
            EXPECT_EQ(relations.CabinetDeals.DataAt(p), game.leaders[static_cast<std::size_t>(p)]);
        }
    }
}

TEST_F(StartingRelations, PartyPairsDrawOnceForEachPairOfTheirCandidatesAndLeaderPairsDrawAgain) {
    Campaign(R"(<relations>
  <parties>
    <relation from="R" to="L" coalition="true">Very Good</relation>
    <relation from="G" to="R">Very Bad</relation>
    <relation from="L" to="G">Bad</relation>
  </parties>
  <leaders>
    <relation from="C" to="B">Normal</relation>
    <relation from="A" to="B">Good</relation>
    <relation from="D" to="A">None</relation>
  </leaders>
</relations>)");
    TScriptedRandomScope scope;
    // Party pairs in party order (R-L, R-G, L-G), each candidate of the first with each of the second; then
    // the leader pairs with a level of their own, in player order (A-B, B-C).
    scope.Script().wholes = {0, 12, 1, 2, 24, 24, 5};
    ReadRelations(game.engine, store);
    EXPECT_TRUE(scope.Script().wholes.empty());

    ExpectPair(0, 2, 88);      // A-C, R-L "Very Good"
    ExpectPair(1, 2, 38 + 5);  // B-C, replaced by their own "Normal"
    ExpectPair(0, 3, 1);       // A-D, R-G "Very Bad"; their own "None" keeps it
    ExpectPair(1, 3, 2);       // B-D
    ExpectPair(2, 3, 13 + 24); // C-D, L-G "Bad"
    ExpectPair(0, 1, 63 + 24); // A-B, one party, their own "Good"
    EXPECT_EQ(Value(0, 0), 50) << "nobody draws a relation toward himself";

    // The coalition of R and L binds each candidate of one to each of the other, both ways.
    for (const int r : {0, 1}) {
        EXPECT_TRUE(game.RelationsOf(r).IsInCoalition(game.Player(2)));
        EXPECT_TRUE(game.RelationsOf(2).IsInCoalition(game.Player(r)));
        EXPECT_FALSE(game.RelationsOf(r).IsInCoalition(game.Player(3)));
    }
    EXPECT_FALSE(game.RelationsOf(0).IsInCoalition(game.Player(1))) << "one party is no coalition";
    EXPECT_FALSE(game.RelationsOf(2).HasConfidenceAndSupply(game.Player(0)));
}

TEST_F(StartingRelations, APartyPairAtNoneDrawsNothingAndKeepsItsCoalition) {
    Campaign(R"(<relations>
  <parties>
    <relation from="R" to="L" coalition="true">None</relation>
    <relation from="R" to="G">Good</relation>
  </parties>
  <leaders/>
</relations>)");
    TScriptedRandomScope scope;
    // R-G (two draws) and L-G ("Normal", as parties without a stored relation are; one draw).
    scope.Script().wholes = {0, 1, 2};
    ReadRelations(game.engine, store);
    EXPECT_TRUE(scope.Script().wholes.empty());
    ExpectPair(0, 2, 50);
    ExpectPair(1, 2, 50);
    EXPECT_TRUE(game.RelationsOf(0).IsInCoalition(game.Player(2)));
    ExpectPair(0, 3, 63);
    ExpectPair(1, 3, 64);
    ExpectPair(2, 3, 40);
}

TEST_F(StartingRelations, ASeededGameStartsWithTheSameRelations) {
    Campaign(R"(<relations>
  <parties>
    <relation from="R" to="L">Very Good</relation>
    <relation from="R" to="G">Bad</relation>
    <relation from="L" to="G">Very Bad</relation>
  </parties>
  <leaders><relation from="A" to="B">Good</relation></leaders>
</relations>)");
    SeedRandom(20261217);
    const auto before = RandomDrawCount();
    ReadRelations(game.engine, store);
    EXPECT_EQ(RandomDrawCount() - before, 6u);
    std::vector<double> values;
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            values.push_back(Value(a, b));
    // Pinned once from this seed: A-B, A-C, A-D, B-C, B-D, C-D.
    EXPECT_EQ(values, (std::vector<double>{81, 90, 37, 90, 35, 2}));
}
