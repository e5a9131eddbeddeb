#include "Dealings_fixture.h"
#include "Qt_printers.h"

#include <gtest/gtest.h>

namespace {

QString Expired(const char* lastName) {
    return QStringLiteral("Non-Aggression Pact with %1 has expired.").arg(QString::fromLatin1(lastName));
}

std::vector<int> DaysLeft(const TRelations& relations) {
    std::vector<int> days;
    for (const auto& pact : relations.Pacts)
        days.push_back(pact->DaysLeft);
    return days;
}

} // namespace

TEST(InfluencePoints, TheBalanceHasNoLimitEitherWay) {
    TDealingsFixture game({"A"});
    TRelations& relations = game.RelationsOf(0);
    relations.AddPips(2);
    relations.AddPips(-3);
    EXPECT_EQ(relations.PipBalance(), -1);
    relations.AddPips(0);
    EXPECT_EQ(relations.PipBalance(), -1);
}

TEST(Pacts, MakingTwiceRenewsInPlaceAndANewLeaderGoesLast) {
    TDealingsFixture game({"A", "B", "C", "D"});
    TRelations& relations = game.RelationsOf(0);
    EXPECT_EQ(relations.AddPact(game.leaders[1]), 0);
    EXPECT_EQ(relations.AddPact(game.leaders[2]), 1);
    relations.ExpirePacts();
    relations.ExpirePacts();
    EXPECT_EQ(relations.AddPact(game.leaders[1]), 0);
    EXPECT_EQ(DaysLeft(relations), (std::vector<int>{20, 18}));
    EXPECT_EQ(relations.AddPact(game.leaders[3]), 2);
    EXPECT_EQ(relations.IndexOfPact(game.leaders[3]), 2);
    EXPECT_EQ(relations.FindPact(game.leaders[2])->DaysLeft, 18);

    EXPECT_TRUE(game.RelationsOf(1).Pacts.empty()) << "only the asking side's list changes";

    for (const TLeader* none : {game.leaders[0], static_cast<TLeader*>(nullptr)}) {
        EXPECT_EQ(relations.IndexOfPact(none), -1);
        EXPECT_EQ(relations.FindPact(none), nullptr);
        EXPECT_FALSE(relations.HasPact(none));
        relations.RemovePact(none);
    }
    EXPECT_EQ(relations.Pacts.size(), 3u);
    relations.RemovePact(game.leaders[1]);
    EXPECT_EQ(relations.IndexOfPact(game.leaders[2]), 0) << "the pacts behind move up";
    EXPECT_TRUE(game.Player(0)->Messages.Lines.isEmpty()) << "ending a pact by hand posts nothing";
}

TEST(Pacts, APactRunsTwentyDaysAndEndsWithAMessageToAHumanOwner) {
    TDealingsFixture game({"A", "B"});
    TRelations& relations = game.RelationsOf(0);
    relations.AddPact(game.leaders[1]);
    for (int day = 0; day < 19; ++day)
        relations.ExpirePacts();
    ASSERT_TRUE(relations.HasPact(game.leaders[1]));
    EXPECT_EQ(relations.FindPact(game.leaders[1])->DaysLeft, 1);
    EXPECT_TRUE(game.Player(0)->Messages.Lines.isEmpty());

    relations.ExpirePacts();
    EXPECT_FALSE(relations.HasPact(game.leaders[1]));
    EXPECT_EQ(game.Player(0)->Messages.Lines, QStringList{Expired("Bson")});
}

TEST(Pacts, OneRunLowersEveryPactOnceAndEndsThoseThatRunOut) {
    const struct {
        std::vector<int> before;
        std::vector<int> after;
        std::vector<const char*> messages;
    } cases[] = {
        {{1, 5, 1}, {4}, {"Bson", "Dson"}},
        {{1, 2}, {1}, {"Bson"}},
        {{1, 1, 1}, {}, {"Bson", "Cson", "Dson"}},
        {{3, 1, 2}, {2, 1}, {"Cson"}},
    };
    for (const auto& c : cases) {
        TDealingsFixture game({"A", "B", "C", "D"});
        TRelations& relations = game.RelationsOf(0);
        for (std::size_t i = 0; i < c.before.size(); ++i) {
            relations.AddPact(game.leaders[i + 1]);
            relations.Pacts[i]->DaysLeft = c.before[i];
        }
        SCOPED_TRACE(testing::PrintToString(c.before));
        relations.ExpirePacts();
        EXPECT_EQ(DaysLeft(relations), c.after);
        QStringList expected;
        for (const char* name : c.messages)
            expected << Expired(name);
        EXPECT_EQ(game.Player(0)->Messages.Lines, expected);
    }
}

TEST(Pacts, AComputerOwnersPactEndsWithoutAMessage) {
    TDealingsFixture game({"A", "B"});
    game.Player(0)->PlayerType.Value = 1;
    TRelations& relations = game.RelationsOf(0);
    relations.AddPact(game.leaders[1]);
    relations.FindPact(game.leaders[1])->DaysLeft = 1;
    relations.ExpirePacts();
    EXPECT_TRUE(relations.Pacts.empty());
    EXPECT_TRUE(game.Player(0)->Messages.Lines.isEmpty());
}

TEST(AttackPermission, OnlyAnotherPlayerInTheRaceWithoutPactOrCoalitionMayBeAttacked) {
    TDealingsFixture game({"A", "B", "C", "D", "E", "F"});
    TLeader* outsider = game.engine.Parties.GetParty(0)->AddCandidate(std::make_unique<TLeader>());
    TRelations& relations = game.RelationsOf(0);
    game.Player(1)->Eliminated = true;
    relations.AddPact(game.leaders[2]);
    relations.SetCoalition(game.Player(3), true);
    // The other side's pact binds only the other side, and the other deals and the relation bind nobody.
    game.RelationsOf(4).AddPact(game.leaders[0]);
    relations.SetConfidenceAndSupply(game.Player(4), true);
    relations.SetDeputyDeal(game.Player(4), true);
    relations.SetCabinetDeal(game.leaders[4], true);
    relations.SetIssueChangeDeal(game.leaders[4], true);
    relations.SetRelation(game.Player(4), 100);
    relations.SetRelation(game.Player(5), -40);

    const struct {
        const TLeader* target;
        bool allowed;
        const char* why;
    } cases[] = {
        {game.leaders[0], false, "himself"},
        {game.leaders[1], false, "out of the race"},
        {game.leaders[2], false, "under a pact"},
        {game.leaders[3], false, "a coalition partner"},
        {game.leaders[4], true, "deals and a good relation"},
        {game.leaders[5], true, "a bad relation"},
        {outsider, false, "no player"},
        {nullptr, false, "nobody"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(relations.CanAttack(c.target), c.allowed) << c.why;
}
