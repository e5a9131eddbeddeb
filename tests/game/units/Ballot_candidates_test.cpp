#include "Election.h"

#include "Vote_world.h"

#include <gtest/gtest.h>

// Three parties in one riding: P with three candidates, the second out of the race; Q off the general ballot;
// R on it. Ballot lines stand in the order R, Q, P, so the list follows the ballot, then each party's own
// order.
class BallotCandidates : public testing::Test {
protected:
    void SetUp() override {
        for (const char* id : {"P1", "P2", "P3"})
            p.push_back(world.AddCandidate(partyP, id));
        p[1]->Player->Eliminated = true;
        q1 = world.AddCandidate(partyQ, "Q1");
        r1 = world.AddCandidate(partyR, "R1");
        general->Campaigns.AddCampaign(partyR, QString(), true, {});
        general->Campaigns.AddCampaign(partyQ, QString(), false, {});
        general->Campaigns.AddCampaign(partyP, QString(), true, {});
    }
    // A party election of P with the candidates' own ballot lines: P1 and P2 on the ballot, P3 off.
    TElection* PartyElection(TPU& unit, int type) {
        TElection* election = TVoteWorld::AddElection(unit, partyP);
        election->Type = type;
        for (int i = 0; i < 3; ++i)
            election->Campaigns.AddCampaign(partyP, p[static_cast<std::size_t>(i)]->Id, i < 2, {});
        return election;
    }

    TVoteWorld world;
    TParty* partyP = world.AddParty("P");
    TParty* partyQ = world.AddParty("Q");
    TParty* partyR = world.AddParty("R");
    std::vector<TLeader*> p;
    TLeader* q1 = nullptr;
    TLeader* r1 = nullptr;
    std::unique_ptr<TPU> riding = world.MakeUnit("RIDING", 0);
    TElection* general = TVoteWorld::AddElection(*riding);
};

TEST_F(BallotCandidates, TheGeneralElectionTakesEveryCandidateInTheRaceOfEachPartyOnTheBallot) {
    std::vector<TLeader*> list{q1};
    general->CollectBallotCandidates(list);
    EXPECT_EQ(list, (std::vector<TLeader*>{q1, r1, p[0], p[2]})) << "appended after what the list held";
}

TEST_F(BallotCandidates, APartyElectionTakesItsCandidatesOnTheBallotAndInTheRace) {
    for (int type : {ElectionType::Primary, ElectionType::Caucus}) {
        SCOPED_TRACE(type);
        const auto unit = world.MakeUnit("RIDING", 0);
        std::vector<TLeader*> list;
        PartyElection(*unit, type)->CollectBallotCandidates(list);
        EXPECT_EQ(list, (std::vector<TLeader*>{p[0]}));
    }
}

TEST_F(BallotCandidates, NobodyOnTheBallotOrInTheRaceGivesNoCandidate) {
    for (TLeader* candidate : p)
        candidate->Player->Eliminated = true;
    r1->Player->Eliminated = true;
    std::vector<TLeader*> list;
    general->CollectBallotCandidates(list);
    PartyElection(*riding, ElectionType::Primary)->CollectBallotCandidates(list);
    EXPECT_TRUE(list.empty());

    TElection empty(riding.get());
    empty.CollectBallotCandidates(list);
    EXPECT_TRUE(list.empty());
}
