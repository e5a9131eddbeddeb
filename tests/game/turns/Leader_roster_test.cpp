#include "Game_engine.h"

#include "../people/Party_world.h"
#include "Vice_leader.h"

#include <gtest/gtest.h>

namespace {

// Three parties: P with A, B and C, Q with D alone, R with E and F; the current player runs E.
class LeaderRosterTest : public testing::Test {
protected:
    TPartyWorld world;
    TGameEngine::TLeaderRoster& roster = world.engine.LeaderRoster;
    TParty* q = world.AddParty(QStringLiteral("Q"));
    TParty* r = world.AddParty(QStringLiteral("R"));
    TLeader* a = world.AddCandidate(QStringLiteral("A"));
    TLeader* b = world.AddCandidate(QStringLiteral("B"));
    TLeader* c = world.AddCandidate(QStringLiteral("C"));
    TLeader* d = world.AddCandidate(QStringLiteral("D"), 1, q);
    TLeader* e = world.AddCandidate(QStringLiteral("E"), 0, r);
    TLeader* f = world.AddCandidate(QStringLiteral("F"), 1, r);

    void SetUp() override { world.engine.Players.Current = e->Player; }
};

} // namespace

TEST_F(LeaderRosterTest, PagingThroughTheCandidatesWrapsWithinAndAcrossParties) {
    struct TCase {
        TLeader* from;
        TLeader* nextInParty;
        TLeader* previousInParty;
        TLeader* next;
        TLeader* previous;
        TLeader* nextToView;
        TLeader* previousToView;
    };
    const TCase cases[] = {
        {a, b, c, b, f, b, e}, {b, c, a, c, a, c, a}, {c, a, b, d, b, d, b},
        {d, d, d, e, c, e, c}, {e, f, f, f, d, a, d}, {f, e, e, a, e, a, d},
    };
    for (const TCase& row : cases) {
        SCOPED_TRACE(row.from->Id.toStdString());
        EXPECT_EQ(roster.GetNextLeaderInParty(row.from), row.nextInParty);
        EXPECT_EQ(roster.GetPreviousLeaderInParty(row.from), row.previousInParty);
        EXPECT_EQ(roster.GetNextLeader(row.from), row.next);
        EXPECT_EQ(roster.GetPreviousLeader(row.from), row.previous);
        EXPECT_EQ(roster.GetNextLeaderToView(row.from), row.nextToView);
        EXPECT_EQ(roster.GetPreviousLeaderToView(row.from), row.previousToView);
    }

    TLeader stray;
    stray.Party = world.party;
    for (TLeader* leader : {&stray, static_cast<TLeader*>(nullptr)}) {
        EXPECT_EQ(roster.GetNextLeaderInParty(leader), nullptr);
        EXPECT_EQ(roster.GetPreviousLeaderInParty(leader), nullptr);
        EXPECT_EQ(roster.GetNextLeader(leader), nullptr);
        EXPECT_EQ(roster.GetPreviousLeader(leader), nullptr);
    }
}

TEST_F(LeaderRosterTest, InASinglePartyGameViewingWrapsToThePartysEnds) {
    TPartyWorld single;
    TLeader* x = single.AddCandidate(QStringLiteral("X"));
    TLeader* y = single.AddCandidate(QStringLiteral("Y"), 0);
    TLeader* z = single.AddCandidate(QStringLiteral("Z"));
    single.engine.Players.Current = y->Player;
    TGameEngine::TLeaderRoster& own = single.engine.LeaderRoster;
    EXPECT_EQ(own.GetNextLeader(z), x);
    EXPECT_EQ(own.GetNextLeaderToView(y), x);
    EXPECT_EQ(own.GetNextLeaderToView(z), x);
    EXPECT_EQ(own.GetPreviousLeaderToView(x), z);
}

TEST_F(LeaderRosterTest, LeadersAreFoundByExactIdAndListedByParty) {
    EXPECT_EQ(roster.FindLeaderById(QStringLiteral("E")), e);
    EXPECT_EQ(roster.FindLeaderById(QStringLiteral("e")), nullptr);
    EXPECT_EQ(roster.FindLeaderById(QStringLiteral("nobody")), nullptr);
    e->Player->Eliminated = true;
    EXPECT_EQ(roster.FindLeaderById(QStringLiteral("E")), e) << "eliminated players' leaders are searched";
    EXPECT_EQ(roster.GetLeaderCount(), 6);

    QStringList names{QStringLiteral("kept")};
    roster.ListCandidateNames(names);
    EXPECT_EQ(names, QStringList({"kept", "A Doe", "B Doe", "C Doe", "D Doe", "E Doe", "F Doe"}));
}

TEST_F(LeaderRosterTest, EveryViceLeaderIsListedPartyPoolsFirstThenRunningMates) {
    std::vector<ViceLeader*> list;
    world.engine.RunningMates.ListAllViceLeaders(list);
    EXPECT_TRUE(list.empty());

    auto pooled = std::make_unique<ViceLeader>();
    pooled->Id = QStringLiteral("pool");
    ASSERT_TRUE(q->AddViceLeader(pooled));
    auto mate = std::make_unique<ViceLeader>();
    mate->Id = QStringLiteral("mate");
    f->Player->RunningMate = std::move(mate);
    f->Player->Eliminated = true;

    list.push_back(nullptr);
    world.engine.RunningMates.ListAllViceLeaders(list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], nullptr) << "the list is only appended to";
    EXPECT_EQ(list[1]->Id, "pool");
    EXPECT_EQ(list[2]->Id, "mate");
}
