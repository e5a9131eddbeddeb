#include "Dealings_fixture.h"
#include "Qt_printers.h"
#include "Random_source.h"
#include "Test_support.h"

#include <gtest/gtest.h>

namespace {

struct TFlagAccess {
    const char* name;
    bool (*read)(const TRelations&, const TPlayer*);
    void (*set)(TRelations&, const TPlayer*, bool);
};

// The leader-keyed deals are reached through the player's leader, as the deals themselves name them.
const TLeader* LeaderOf(const TPlayer* player) {
    return player ? player->Leader : nullptr;
}

const TFlagAccess FlagAccesses[] = {
    {"coalition", [](const TRelations& r, const TPlayer* p) { return r.IsInCoalition(p); },
     [](TRelations& r, const TPlayer* p, bool v) { r.SetCoalition(p, v); }},
    {"confidence and supply",
     [](const TRelations& r, const TPlayer* p) { return r.HasConfidenceAndSupply(p); },
     [](TRelations& r, const TPlayer* p, bool v) { r.SetConfidenceAndSupply(p, v); }},
    {"deputy", [](const TRelations& r, const TPlayer* p) { return r.HasDeputyDeal(p); },
     [](TRelations& r, const TPlayer* p, bool v) { r.SetDeputyDeal(p, v); }},
    {"issue change", [](const TRelations& r, const TPlayer* p) { return r.HasIssueChangeDeal(LeaderOf(p)); },
     [](TRelations& r, const TPlayer* p, bool v) { r.SetIssueChangeDeal(LeaderOf(p), v); }},
    {"cabinet", [](const TRelations& r, const TPlayer* p) { return r.HasCabinetDeal(LeaderOf(p)); },
     [](TRelations& r, const TPlayer* p, bool v) { r.SetCabinetDeal(LeaderOf(p), v); }},
};

} // namespace

TEST(Relations, NewRelationsStartNeutralTowardEveryPlayerAndEachFlagMovesOnlyItsOwnEntry) {
    TDealingsFixture game({"A", "B", "C"});
    TRelations& relations = game.RelationsOf(0);
    EXPECT_EQ(relations.Owner, game.leaders[0]);
    EXPECT_EQ(relations.PipBalance(), 0);
    EXPECT_TRUE(relations.Pacts.empty());
    EXPECT_FALSE(relations.HasCoalition());
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(relations.GetRelation(game.Player(p)), 50.0) << p;
        for (const TFlagAccess& flag : FlagAccesses)
            EXPECT_FALSE(flag.read(relations, game.Player(p))) << flag.name << " " << p;
    }

    for (const TFlagAccess& flag : FlagAccesses) {
        SCOPED_TRACE(flag.name);
        flag.set(relations, game.Player(1), true);
        EXPECT_TRUE(flag.read(relations, game.Player(1)));
        EXPECT_FALSE(flag.read(relations, game.Player(0)));
        EXPECT_FALSE(flag.read(relations, game.Player(2)));
        for (const TFlagAccess& other : FlagAccesses)
            if (&other != &flag) {
                EXPECT_FALSE(other.read(relations, game.Player(1))) << other.name << " moved too";
            }
        flag.set(relations, game.Player(1), false);
        EXPECT_FALSE(flag.read(relations, game.Player(1)));
    }
}

TEST(Relations, WhatTheListsDoNotHoldReadsAsSetAndIsNeverWritten) {
    TDealingsFixture game({"A", "B"});
    TDealingsFixture stranger({"X"});
    TRelations& relations = game.RelationsOf(0);
    for (const TPlayer* absent : std::vector<const TPlayer*>{nullptr, stranger.Player(0)}) {
        EXPECT_EQ(relations.GetRelation(absent), 1.0);
        relations.SetRelation(absent, 80);
        relations.ChangeRelation(absent, 10);
        for (const TFlagAccess& flag : FlagAccesses) {
            flag.set(relations, absent, false);
            EXPECT_TRUE(flag.read(relations, absent)) << flag.name;
        }
    }
    EXPECT_EQ(relations.RelationValues.Count(), 2);
    EXPECT_EQ(relations.GetRelation(game.Player(1)), 50.0);
    EXPECT_FALSE(relations.HasCoalition()) << "an absent player's coalition answer is not a coalition";

    // Relations made over no player list hold nothing at all.
    TRelations empty(game.leaders[0], nullptr);
    EXPECT_EQ(empty.Coalitions.Count() + empty.RelationValues.Count() + empty.CabinetDeals.Count(), 0);
    EXPECT_TRUE(empty.Pacts.empty());
    EXPECT_TRUE(empty.IsInCoalition(game.Player(0)));
}

TEST(Relations, ValuesAreStoredUnclampedAndReadWithin1To100) {
    TDealingsFixture game({"A", "B"});
    TRelations& relations = game.RelationsOf(0);
    const TPlayer* other = game.Player(1);
    relations.SetRelation(other, 150);
    EXPECT_EQ(relations.GetRelation(other), 100.0);
    relations.SetRelation(other, 0);
    EXPECT_EQ(relations.GetRelation(other), 1.0);

    relations.SetRelation(other, 105);
    relations.ChangeRelation(other, -3);
    EXPECT_EQ(relations.GetRelation(other), 100.0) << "102 is stored, 100 is read";
    relations.ChangeRelation(other, -3);
    EXPECT_EQ(relations.GetRelation(other), 99.0);
    EXPECT_EQ(relations.GetRelation(game.Player(0)), 50.0) << "only the named player's value moves";
}

TEST(Relations, EveryWholeNumberHasTheTextOfItsBand) {
    const struct {
        int value;
        const char* text;
    } cases[] = {{-5, "Very Bad"}, {0, "Very Bad"},   {12, "Very Bad"},   {13, "Bad"},
                 {37, "Bad"},      {38, "Normal"},    {62, "Normal"},     {63, "Good"},
                 {87, "Good"},     {88, "Very Good"}, {100, "Very Good"}, {250, "Very Good"}};
    for (const auto& c : cases)
        EXPECT_EQ(TRelations::RelationText(c.value), c.text) << c.value;
}

TEST(Relations, EachLevelDrawsOnceOverItsWholeBandAndALevelWithoutABandDrawsNothing) {
    const struct {
        int level;
        int size;
        int low;
    } bands[] = {{0, 13, 0}, {1, 25, 13}, {2, 25, 38}, {3, 25, 63}, {4, 13, 88}};
    TScriptedRandomScope scope;
    for (const auto& band : bands) {
        SCOPED_TRACE(band.level);
        // The lowest and the highest draw of the band give its two ends.
        scope.Script().wholes = {0, band.size - 1};
        EXPECT_EQ(TRelations::RandomRelationForLevel(band.level), band.low);
        EXPECT_EQ(TRelations::RandomRelationForLevel(band.level), band.low + band.size - 1);
    }
    const auto before = RandomDrawCount();
    for (const int level : {5, -1, 6})
        EXPECT_EQ(TRelations::RandomRelationForLevel(level), 50) << level;
    EXPECT_EQ(RandomDrawCount(), before);
}

TEST(Relations, CoalitionPartnersAreAppendedInPlayerOrder) {
    TDealingsFixture game({"A", "B", "C", "D"});
    TRelations& relations = game.RelationsOf(1);
    relations.SetCoalition(game.Player(3), true);
    relations.SetCoalition(game.Player(0), true);
    EXPECT_TRUE(relations.HasCoalition());

    TDealingsFixture stranger({"X"});
    std::vector<TPlayer*> partners{stranger.Player(0)};
    relations.GetCoalitionPartners(partners);
    EXPECT_EQ(partners, (std::vector<TPlayer*>{stranger.Player(0), game.Player(0), game.Player(3)}));

    // A key the save kept other than 1 still counts as a coalition.
    relations.SetCoalition(game.Player(0), false);
    relations.SetCoalition(game.Player(3), false);
    relations.Coalitions.SetKey(2, 7);
    EXPECT_TRUE(relations.IsInCoalition(game.Player(2)));
    EXPECT_TRUE(relations.HasCoalition());
}
