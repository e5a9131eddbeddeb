#include "Player.h"

#include "Campaign_regional.h"
#include "Election.h"
#include "Party.h"
#include "Players_fixture.h"

#include <gtest/gtest.h>

namespace {

// The players' game with party P whose candidates are MARA (the owner's, an undecided computer candidate)
// and OTTO (the rival's). Every unit holds P's primary; the fundamental ones count by direct popular vote:
// Ashford 5 seats, Bay 2, Cove 1, 8 in all. Ground decides strength: a footsoldier level is a tenth of a
// point, on top of the 3.1 that two candidates with every quality at 0 and no poll, money or issues share.
class Candidacy : public testing::Test {
protected:
    void SetUp() override {
        party = game.AddPartyOfThePlayers();
        mara = game.owner->Leader;
        otto = game.rival->Leader;
        game.owner->PlayerType.Set(1);
        mara->Status.Value = TLeader::TStatus::Undecided;
        otto->Status.Value = TLeader::TStatus::Undecided;
        for (TPU* unit : game.AllUnits()) {
            TElection* primary = unit->AddElection(std::make_unique<TElection>(unit, ElectionType::Primary));
            primary->Party = party;
            primary->Seats.Method = SeatMethod::DirectPopularVote;
            for (const TLeader* leader : {mara, otto})
                primary->Campaigns.AddCampaign(party, leader->Id, true, TBallotEntryTexts{});
        }
        Primary(game.ashford).Seats.TotalSeats = 5;
        Primary(game.bay).Seats.TotalSeats = 2;
        Primary(game.cove).Seats.TotalSeats = 1;
        Primary(game.rivira).Seats.TotalSeats = 8;
        game.rivira->SeatsP.Init();
    }

    TElection& Primary(TPU* unit) const { return *unit->FindElection(party); }
    void Ground(TLeader* leader, int footsoldiers) {
        game.ashford->GetLeaderCampaign(leader)->FootsoldiersLevel = footsoldiers;
    }
    void Lead(TLeader* leader) {
        Primary(game.rivira).Seats.Perc.AddVotes(Currency(1000), leader, VoteCategory::Committed, true, true);
    }
    int Update(int start) {
        game.owner->DecisionScore = start;
        game.owner->UpdateCandidacyInclination();
        return game.owner->DecisionScore;
    }

    TPlayersGame game;
    TParty* party = nullptr;
    TLeader* mara = nullptr;
    TLeader* otto = nullptr;
};

} // namespace

TEST_F(Candidacy, TheLeadingCandidateAddsHisCharacterAndThreeBonuses) {
    Ground(mara, 20);
    Lead(mara);
    EXPECT_EQ(game.engine.ComputerPlayers.GetCandidateStrength(mara, true), 5);
    EXPECT_EQ(game.engine.ComputerPlayers.GetCandidateStrength(otto, true), 3);
    // Open field +1, strongest in the party +1, first nationally +1, and the character's two modifiers.
    struct TCase {
        double ambition, ideologue;
        int start, result;
    };
    const TCase cases[] = {{5, 5, 50, 53}, {10, 0, 50, 53}, {10, 10, 50, 58},
                           {0, 3, 50, 49}, {0, 3, -3, -3},  {5, 5, 99, 102}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ambition << " " << c.ideologue << " from " << c.start);
        mara->Attributes.ambition = c.ambition;
        mara->Attributes.ideologue = c.ideologue;
        EXPECT_EQ(Update(c.start), c.result);
    }
}

TEST_F(Candidacy, AStrongerRivalAndADecidedRaceWeighAgainstRunning) {
    mara->Attributes.ambition = 5;
    mara->Attributes.ideologue = 5;
    Ground(mara, 20);
    Ground(otto, 50);
    Lead(otto);
    Lead(otto);
    Lead(mara);
    game.rivira->Issues.SetMomentum(0.26, otto);
    game.rivira->Issues.SetMomentum(0.04, mara);
    otto->Status.Value = TLeader::TStatus::Official;

    // One declared +1; the gap of 3 to the strongest -0.3; own momentum 0.0; the front-runner's -0.3; no
    // contest decided, 8 of 8 seats open, +1.
    EXPECT_EQ(Update(50), 51);

    // Ashford decided for Otto: 5 won against 3 open, -10; his 5 delegates widen the gap to 4.
    Primary(game.ashford).Decided = true;
    Primary(game.ashford).Seats.AddCandidateSeats(5, otto);
    EXPECT_EQ(Update(50), 40) << "50 + 1 - 0.4 - 0.3 - 10 = 40.3";

    // A second declared candidate closes the open field.
    mara->Status.Value = TLeader::TStatus::NotSeeking;
    auto third = std::make_unique<TLeader>();
    third->Id = QStringLiteral("ZED");
    party->AddCandidate(std::move(third));
    EXPECT_EQ(Update(50), 39) << "not seeking still weighs up running";
}

TEST_F(Candidacy, NothingChangesForAnOfficialHumanOrEliminatedCandidate) {
    Lead(mara);
    EXPECT_NE(Update(50), 50);
    mara->Status.Value = TLeader::TStatus::Official;
    EXPECT_EQ(Update(50), 50);
    mara->Status.Value = TLeader::TStatus::Undecided;
    game.owner->PlayerType.Set(0);
    EXPECT_EQ(Update(50), 50);
    game.owner->PlayerType.Set(1);
    game.owner->Eliminated = true;
    EXPECT_EQ(Update(50), 50);
    EXPECT_EQ(game.engine.ComputerPlayers.GetCandidateStrength(mara, true), 0) << "out of the race";
}

TEST_F(Candidacy, ANationalPrimaryWithoutVotesTellsNothing) {
    mara->Attributes.ambition = 5;
    mara->Attributes.ideologue = 5;
    Ground(mara, 20);
    // Open field +1, strongest +1; nobody placed in the primary.
    EXPECT_EQ(Update(50), 52);
}
