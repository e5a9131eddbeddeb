#include "Election.h"
#include "Game_engine.h"
#include "Vice_leader.h"

#include <gtest/gtest.h>

TEST(SmallAccessors, SexIsMaleOrFemaleOrNeither) {
    const struct {
        int value;
        bool male, female;
    } cases[] = {{0, true, false}, {1, false, true}, {2, false, false}, {-1, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const TSex sex{c.value};
        EXPECT_EQ(sex.IsMale(), c.male);
        EXPECT_EQ(sex.IsFemale(), c.female);
    }
}

TEST(SmallAccessors, CountsStartAtZeroAndFollowTheirLists) {
    TGameEngine engine;
    EXPECT_EQ(engine.Parties.GetPartyCount(), 0);
    EXPECT_EQ(engine.Issues.GetIssueCount(), 0);

    TParty* party = engine.Parties.Add(std::make_unique<TParty>(&engine));
    EXPECT_EQ(engine.Parties.GetPartyCount(), 1);
    EXPECT_EQ(party->GetCandidateCount(), 0);
    EXPECT_EQ(party->GetDebateCount(), 0);
    TLeader* leader = party->AddCandidate(std::make_unique<TLeader>());
    party->AddDebate(std::make_unique<TDebate>());
    EXPECT_EQ(party->GetCandidateCount(), 1);
    EXPECT_EQ(party->GetDebateCount(), 1);
    EXPECT_EQ(leader->Party, party);
    EXPECT_EQ(party->GetCandidate(1), nullptr);
    EXPECT_EQ(party->GetDebate(-1), nullptr);

    TElection first;
    TElection second;
    EXPECT_EQ(leader->ContestWins.Count(), 0);
    leader->ContestWins.Add(&first);
    leader->ContestWins.Add(&second);
    EXPECT_EQ(leader->ContestWins.Count(), 2);
    EXPECT_EQ(leader->ContestWins.Get(1), &second);
    EXPECT_EQ(leader->ContestWins.Get(2), nullptr);
    leader->ContestWins.Clear();
    EXPECT_EQ(leader->ContestWins.Count(), 0);
    EXPECT_EQ(leader->ContestWins.Get(0), nullptr);

    ViceLeader running;
    EXPECT_EQ(running.GetRegionalBonusCount(), 0);
    running.RegionalBonuses.Add(2, nullptr);
    EXPECT_EQ(running.GetRegionalBonusCount(), 1);
}

TEST(SmallAccessors, PartiesAndLeadersAreFoundByExactId) {
    TGameEngine engine;
    for (const char* id : {"LIB", "CON"}) {
        TParty* party = engine.Parties.Add(std::make_unique<TParty>(&engine));
        party->Id = QString::fromLatin1(id);
        auto leader = std::make_unique<TLeader>();
        leader->Id = QStringLiteral("SHARED");
        party->AddCandidate(std::move(leader));
    }
    EXPECT_EQ(engine.Parties.FindPartyById(QStringLiteral("CON")), engine.Parties.GetParty(1));
    EXPECT_EQ(engine.Parties.FindPartyById(QStringLiteral("con")), nullptr);
    EXPECT_EQ(engine.Parties.FindLeaderById(QStringLiteral("SHARED")),
              engine.Parties.GetParty(0)->GetCandidate(0));
    EXPECT_EQ(engine.Parties.FindLeaderById(QStringLiteral("NOBODY")), nullptr);
}
