#include "Political_unit.h"

#include "Unit_tree.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

double Votes(const TPU* unit, const TParty* party, const TLeader* candidate, int category) {
    return unit->FindElection(party)->Seats.Perc.GetCandidateVotes(candidate, category).ToDouble();
}

class UnitTally : public testing::Test {
protected:
    void SetUp() override {
        general = [this](TPU* unit) { return unit->FindElection(nullptr); };
        tree.Count(tree.n1, general(tree.n1), {{tree.a1, {50, 10, 5}}, {tree.b1, {30, 5, 0}}});
        tree.Count(tree.n2, general(tree.n2), {{tree.a1, {20, 5, 5}}, {tree.b1, {40, 10, 10}}});
        tree.Count(tree.s1, general(tree.s1), {{tree.a1, {40, 0, 0}}, {tree.b1, {30, 0, 10}}});
        tree.Count(tree.s1, tree.s1->FindElection(tree.b), {{tree.b1, {7, 2, 1}}, {tree.b2, {3, 0, 0}}});
    }
    TUnitTree tree;
    std::function<TElection*(TPU*)> general;
};

} // namespace

TEST_F(UnitTally, ThreeLevelTreeTalliesAndAllocatesToTheNationalTotals) {
    tree.nation->TallyVotes(false);
    tree.nation->SeatsP.AllocateAll();

    struct TRow {
        TPU* unit;
        double a1Committed, a1Leaning, a1Undecided, b1Committed, b1Leaning, b1Undecided, total;
    };
    const TRow rows[] = {
        {tree.n1, 50, 10, 5, 30, 5, 0, 100},   {tree.n2, 20, 5, 5, 40, 10, 10, 90},
        {tree.s1, 40, 0, 0, 30, 0, 10, 80},    {tree.north, 70, 15, 10, 70, 15, 10, 190},
        {tree.south, 40, 0, 0, 30, 0, 10, 80}, {tree.nation, 110, 15, 10, 100, 15, 20, 270},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.unit->Name.toStdString());
        EXPECT_EQ(Votes(row.unit, nullptr, tree.a1, VoteCategory::Committed), row.a1Committed);
        EXPECT_EQ(Votes(row.unit, nullptr, tree.a1, VoteCategory::Leaning), row.a1Leaning);
        EXPECT_EQ(Votes(row.unit, nullptr, tree.a1, VoteCategory::Undecided), row.a1Undecided);
        EXPECT_EQ(Votes(row.unit, nullptr, tree.b1, VoteCategory::Committed), row.b1Committed);
        EXPECT_EQ(Votes(row.unit, nullptr, tree.b1, VoteCategory::Leaning), row.b1Leaning);
        EXPECT_EQ(Votes(row.unit, nullptr, tree.b1, VoteCategory::Undecided), row.b1Undecided);
        EXPECT_EQ(general(row.unit)->Seats.Perc.UnitTotal, row.total);
    }

    // One seat each in N1 and S1 for a1, both of N2's for b1.
    TSeats& national = general(tree.nation)->Seats;
    EXPECT_EQ(national.TotalSeats, 4);
    EXPECT_EQ(national.WonSeats, 4);
    EXPECT_EQ(national.RemainingSeats, 0);
    EXPECT_EQ(national.GetCandidateSeats(tree.a1), 2);
    EXPECT_EQ(national.GetCandidateSeats(tree.b1), 2);
    EXPECT_EQ(national.GetCandidateSeats(tree.b2), 0);
    EXPECT_EQ(general(tree.north)->Seats.GetCandidateSeats(tree.b1), 2);
    EXPECT_EQ(general(tree.north)->Seats.TotalSeats, 3);
    EXPECT_EQ(national.SeatCount(tree.a, 1, true), 2);
    EXPECT_EQ(national.SeatCount(tree.b, 1, true), 2);
}

// The counts are carried as the electorate made them: every candidate of a line's party, every line whether
// on the ballot or not, eliminated candidates too. Only a primary line naming no candidate is passed over.
TEST_F(UnitTally, EveryBallotLineAndCandidateIsCounted) {
    tree.b1->Player->Eliminated = true;
    general(tree.s1)->Campaigns.GetCampaign(1)->OnBallot = false;
    tree.nation->TallyVotes(false);

    const TPerc& s1 = general(tree.s1)->Seats.Perc;
    EXPECT_EQ(s1.GetCandidateVotes(tree.b1, VoteCategory::Committed).ToDouble(), 30);
    // b2 has no count in the electorate and still gets an entry, of 0, in each list.
    EXPECT_EQ(s1.RawCommitted.Count(), 3);
    EXPECT_EQ(s1.RawUndecided.Count(), 3);
    EXPECT_NE(s1.RawCommitted.IndexOfData(tree.b2), -1);

    // The caucus: b2's line is off the ballot and counted; the line naming no candidate adds nothing.
    const TPerc& caucus = tree.s1->FindElection(tree.b)->Seats.Perc;
    EXPECT_EQ(caucus.RawCommitted.Count(), 2);
    EXPECT_EQ(caucus.GetCandidateVotes(tree.b2, VoteCategory::Committed).ToDouble(), 3);
    // The caucus exists in SOUTH and the nation, not in NORTH: the nation sums SOUTH alone.
    EXPECT_EQ(tree.north->FindElection(tree.b), nullptr);
    EXPECT_EQ(Votes(tree.nation, tree.b, tree.b1, VoteCategory::Committed), 7);
    EXPECT_EQ(tree.nation->FindElection(tree.b)->Seats.Perc.UnitTotal, 13);
}

TEST_F(UnitTally, FinalTallyCountsTheUndecidedAsLeaningUntilTheNextTally) {
    tree.n1->TallyVotes(true);
    const TPerc& n1 = general(tree.n1)->Seats.Perc;
    EXPECT_EQ(n1.GetCandidateVotes(tree.a1, VoteCategory::Leaning).ToDouble(), 15);
    EXPECT_EQ(n1.RawUndecided.Count(), 0);
    EXPECT_EQ(n1.UnitTotal, 100);
    EXPECT_EQ(n1.GetCandidateVotes(tree.a1, VoteCategory::Total).ToDouble(), 65);

    tree.n1->TallyVotes(false);
    EXPECT_EQ(n1.GetCandidateVotes(tree.a1, VoteCategory::Leaning).ToDouble(), 10);
    EXPECT_EQ(n1.GetCandidateVotes(tree.a1, VoteCategory::Undecided).ToDouble(), 5);
}

TEST_F(UnitTally, DecidedElectionsKeepTheirCounts) {
    tree.nation->TallyVotes(false);
    general(tree.n1)->Decided = true;
    tree.Count(tree.n1, general(tree.n1), {{tree.a1, {1, 1, 1}}, {tree.b1, {99, 0, 0}}});
    tree.Count(tree.n2, general(tree.n2), {{tree.a1, {0, 0, 0}}, {tree.b1, {0, 0, 0}}});
    tree.nation->TallyVotes(false);

    EXPECT_EQ(Votes(tree.n1, nullptr, tree.b1, VoteCategory::Committed), 30);
    EXPECT_EQ(Votes(tree.north, nullptr, tree.b1, VoteCategory::Committed), 30) << "N1 frozen, N2 empty";
    EXPECT_EQ(Votes(tree.nation, nullptr, tree.a1, VoteCategory::Committed), 90);

    // A decided abstract election is not summed again, whatever its children do.
    general(tree.north)->Decided = true;
    tree.Count(tree.n2, general(tree.n2), {{tree.a1, {500, 0, 0}}});
    tree.nation->TallyVotes(false);
    EXPECT_EQ(Votes(tree.north, nullptr, tree.a1, VoteCategory::Committed), 50);
    EXPECT_EQ(Votes(tree.n2, nullptr, tree.a1, VoteCategory::Committed), 0) << "nor are its children";
}
