#include "Poll.h"

#include "Unit_tree.h"

#include <gtest/gtest.h>

namespace {

std::vector<QString> UnitNames(const std::vector<TSeats*>& records) {
    std::vector<QString> names;
    for (const TSeats* record : records)
        names.push_back(record->Election->Unit->Name);
    return names;
}

std::vector<TSeats*> Records(const TPoll& poll) {
    std::vector<TSeats*> records;
    for (int i = 0; i < poll.GetResultCount(); ++i)
        records.push_back(poll.GetResult(i));
    return records;
}

// The tree after a tally and allocation, and a national poll taken from its general elections.
class PollOverTree : public testing::Test {
protected:
    void SetUp() override {
        tree.Count(tree.n1, tree.n1->FindElection(nullptr), {{tree.a1, {50, 10, 5}}, {tree.b1, {30, 5, 0}}});
        tree.Count(tree.n2, tree.n2->FindElection(nullptr), {{tree.a1, {20, 5, 5}}, {tree.b1, {40, 10, 10}}});
        tree.Count(tree.s1, tree.s1->FindElection(nullptr), {{tree.a1, {40, 0, 0}}, {tree.b1, {30, 0, 10}}});
        tree.nation->TallyVotes(false);
        tree.nation->SeatsP.AllocateAll();
        poll = store.CreatePoll(nullptr, nullptr, true, 45000, QString());
        store.TakeElectionResults(nullptr, *poll);
    }
    TUnitTree tree;
    TGameEngine::TPollStore& store = tree.engine.PollStore;
    TPoll* poll = nullptr;
};

} // namespace

TEST_F(PollOverTree, RecordsInStoreOrderLinkedToTheirChildren) {
    EXPECT_EQ(poll->Taken, 1);
    EXPECT_EQ(poll->Id, "poll_general_date_3/15/2023");
    EXPECT_EQ(UnitNames(Records(*poll)),
              (std::vector<QString>{"N1", "N2", "S1", "NORTH", "SOUTH", "NATION"}));
    const auto record = [&](TPU* unit) { return TPoll::ResultForUnit(poll, unit); };
    EXPECT_EQ(record(nullptr), poll->GetResult(5));
    EXPECT_EQ(record(tree.nation)->Children, (std::vector<TSeats*>{record(tree.north), record(tree.south)}));
    EXPECT_EQ(record(tree.north)->Children, (std::vector<TSeats*>{record(tree.n1), record(tree.n2)}));
    EXPECT_TRUE(record(tree.n1)->Children.empty());
    EXPECT_NE(record(tree.n1), &tree.n1->FindElection(nullptr)->Seats) << "a copy, on the live election";
    EXPECT_EQ(record(tree.n1)->Election, tree.n1->FindElection(nullptr));
    EXPECT_EQ(TPoll::PercForUnit(poll, nullptr)->UnitTotal, 270);

    // Matched by the unit itself: a namesake elsewhere has no result here.
    TPU namesake(&tree.engine, "N1", nullptr);
    EXPECT_EQ(record(&namesake), nullptr);
    EXPECT_EQ(TPoll::ResultForUnit(nullptr, tree.n1), nullptr);
    EXPECT_EQ(TPoll::PercForUnit(nullptr, nullptr), nullptr);
    TPoll unfilled(nullptr, &tree.engine, 0);
    EXPECT_EQ(TPoll::ResultForUnit(&unfilled, nullptr), nullptr);

    // A second fill frees the old records and leaves no trace of them.
    poll->SetResults({&tree.n1->FindElection(nullptr)->Seats, &tree.north->FindElection(nullptr)->Seats});
    EXPECT_EQ(poll->GetResultCount(), 2);
    EXPECT_EQ(record(tree.north)->Children, std::vector<TSeats*>{record(tree.n1)});
}

TEST_F(PollOverTree, SumsTheFundamentalRecordsIntoTheNationalRecord) {
    // The poll phase's estimate for N1 gives the seat to b1; the sums follow.
    TSeats* n1 = TPoll::ResultForUnit(poll, tree.n1);
    n1->ResetAllocation();
    n1->AddCandidateSeats(1, tree.b1);
    n1->WonSeats = 1;
    n1->RemainingSeats = 0;
    n1->AddTiedSeats(2, tree.b2);
    n1->Perc.AddVotes(Currency(100), tree.b1, VoteCategory::Committed, true, true);
    TSeats* national = TPoll::ResultForUnit(poll, nullptr);
    national->AddCandidateSeats(9, tree.b2);
    poll->SumUpResults();

    EXPECT_EQ(national->TotalSeats, 4);
    EXPECT_EQ(national->WonSeats, 4);
    EXPECT_EQ(national->RemainingSeats, 0);
    EXPECT_EQ(national->GetCandidateSeats(tree.b1), 3);
    EXPECT_EQ(national->GetCandidateSeats(tree.a1), 1);
    EXPECT_EQ(national->CandidateSeats.IndexOfData(tree.b2), -1) << "no fundamental record has b2";
    EXPECT_EQ(national->TiedSeats.IndexOfData(tree.b2), -1)
        << "a tied entry without a seat entry adds nothing";
    EXPECT_EQ(national->Perc.GetCandidateVotes(tree.b1, VoteCategory::Committed).ToDouble(), 200);
    EXPECT_EQ(national->Perc.UnitTotal, 370);
    EXPECT_EQ(TPoll::ResultForUnit(poll, tree.north)->GetCandidateSeats(tree.b1), 3);
    EXPECT_EQ(TPoll::ResultForUnit(poll, tree.south)->GetCandidateSeats(tree.b1), 0);
    EXPECT_EQ(national->SeatCount(tree.b, 1, true), 3) << "seat counts sum the poll's own records";

    // The live elections are untouched.
    EXPECT_EQ(tree.nation->FindElection(nullptr)->Seats.GetCandidateSeats(tree.b1), 2);
}

TEST_F(PollOverTree, CopyIntoANewPoll) {
    poll->Owner = nullptr;
    TPlayer* owner = tree.a1->Player;
    TPoll* copy = store.CreatePoll(owner, tree.b, false, 45001, QString());
    EXPECT_EQ(copy->Id, "poll_primaries_a1_B_date_3/16/2023");
    poll->CopyTo(*copy);
    ASSERT_EQ(copy->GetResultCount(), poll->GetResultCount());
    for (int i = 0; i < copy->GetResultCount(); ++i) {
        EXPECT_NE(copy->GetResult(i), poll->GetResult(i));
        EXPECT_EQ(copy->GetResult(i)->Election, poll->GetResult(i)->Election);
        EXPECT_EQ(copy->GetResult(i)->TotalSeats, poll->GetResult(i)->TotalSeats);
    }
    EXPECT_EQ(TPoll::ResultForUnit(copy, nullptr)->Children.front(), TPoll::ResultForUnit(copy, tree.north));
    EXPECT_EQ(copy->Taken, 1);
    EXPECT_EQ(copy->Date, 45000);
    EXPECT_EQ(copy->Owner, owner);
    EXPECT_EQ(copy->Id, "poll_primaries_a1_B_date_3/16/2023");

    TPoll unfilled(nullptr, nullptr, 7);
    unfilled.CopyTo(*copy);
    EXPECT_EQ(copy->GetResultCount(), 6);
    EXPECT_EQ(copy->Taken, 0);
    EXPECT_EQ(copy->Date, 7);
    EXPECT_EQ(copy->Engine, nullptr);

    // Built ids are made unique in the store.
    EXPECT_EQ(store.CreatePoll(nullptr, nullptr, true, 45000, QString())->Id,
              "poll_general_date_3/15/2023_2");
    EXPECT_EQ(store.CreatePoll(nullptr, nullptr, true, 45000, QString())->Id,
              "poll_general_date_3/15/2023_3");
    EXPECT_EQ(store.FindPoll("poll_general_date_3/15/2023"), poll);
    EXPECT_EQ(store.FindPoll("nothing"), nullptr);
}

// Seats won in elections already held, and the majority of the national seat projection's leader.
TEST_F(PollOverTree, SeatsWonAndMajority) {
    EXPECT_EQ(poll->SeatsWon(nullptr), 0) << "before any election is held";
    EXPECT_FALSE(poll->LeaderHasSeatMajority());

    TSeats* national = TPoll::ResultForUnit(poll, nullptr);
    TSeats* n1 = TPoll::ResultForUnit(poll, tree.n1);
    tree.n1->FindElection(nullptr)->Decided = true;
    tree.north->FindElection(nullptr)->Decided = true;
    EXPECT_EQ(poll->SeatsWon(tree.a1), 1);
    EXPECT_EQ(poll->SeatsWon(tree.b1), 0) << "NORTH's record is decided but abstract";
    EXPECT_EQ(poll->SeatsWon(nullptr), 1);

    struct TCase {
        std::int64_t total, won;
        bool majority;
    };
    const TCase cases[] = {{650, 325, false}, {650, 326, true}, {651, 325, false}, {651, 326, true}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.won << " of " << c.total);
        national->TotalSeats = c.total;
        national->ResetAllocation();
        national->AddCandidateSeats(400, tree.a1);
        national->AddCandidateSeats(250, tree.b1);
        n1->ResetAllocation();
        n1->AddCandidateSeats(c.won, tree.a1);
        EXPECT_EQ(poll->LeaderHasSeatMajority(), c.majority);
    }
}

TEST_F(PollOverTree, CloseRaceByTheNationalVoteOfTheFirstTwoBySeats) {
    struct TCase {
        double first, second, threshold;
        bool close;
    };
    const TCase cases[] = {{40, 36, 5, true}, {40, 35, 5, false}, {35, 40, 0.5, true}};
    TSeats* national = TPoll::ResultForUnit(poll, nullptr);
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " vs " << c.second);
        national->Perc.Clear();
        national->Perc.AddVotes(Currency(c.first), tree.a1, VoteCategory::Committed, true, false);
        national->Perc.AddVotes(Currency(c.second), tree.b1, VoteCategory::Committed, true, false);
        national->Perc.AddVotes(Currency(100 - c.first - c.second), tree.b2, VoteCategory::Committed, true,
                                true);
        national->ResetAllocation();
        national->AddCandidateSeats(5, tree.a1);
        national->AddCandidateSeats(3, tree.b1);
        EXPECT_EQ(poll->IsCloseRace(c.threshold), c.close);
    }
    national->ResetAllocation();
    national->AddCandidateSeats(5, tree.a1);
    EXPECT_FALSE(poll->IsCloseRace(100)) << "one candidate with seats";
}

namespace {

// Three parties X, Y, Z, one candidate each, and one riding per party where that party leads clearly (or
// nobody does) with the given seats.
class PollStandings : public testing::Test {
protected:
    TPoll* Project(const std::vector<std::int64_t>& seats, bool tied = false) {
        const char* ids[] = {"X", "Y", "Z"};
        for (int p = 0; p < 3; ++p)
            candidates.push_back(world.AddPartyCandidate(ids[p], QString(ids[p]).toLower()));
        world.engine.RootUnit = world.MakeUnit("NATION", 1);
        TPU* nation = world.engine.RootUnit.get();
        TPU* region = nation->AddChild(world.MakeUnit("REGION", 1, nation));
        for (int r = 0; r < 3; ++r) {
            TPU* riding = region->AddChild(world.MakeUnit(QString("R%1").arg(r), 0, region));
            TElection* general = TVoteWorld::AddElection(*riding);
            general->Seats.TotalSeats = seats[static_cast<std::size_t>(r)];
            for (int p = 0; p < 3; ++p)
                general->Seats.Perc.AddVotes(Currency(tied || p != r ? 10 : 50), candidates[p],
                                             VoteCategory::Committed, true, false);
            general->Seats.Perc.Tabulate(0);
        }
        region->BuildElectionsFromChildren();
        nation->BuildElectionsFromChildren();
        nation->SeatsP.Init();
        TPoll* poll = world.engine.PollStore.CreatePoll(nullptr, nullptr, true, 0, "p");
        world.engine.PollStore.TakeElectionResults(nullptr, *poll);
        return poll;
    }
    TParty* Party(int index) { return world.engine.Parties.GetParty(index); }

    TVoteWorld world;
    std::vector<TLeader*> candidates;
};

} // namespace

TEST_F(PollStandings, PartiesPlacedBySeatsInTheExchangeSortOrder) {
    const TPoll* poll = Project({3, 3, 7});
    EXPECT_EQ(poll->GetPartyPlacedBySeats(1, nullptr), Party(2));
    EXPECT_EQ(poll->GetPartyPlacedBySeats(2, nullptr), Party(1));
    EXPECT_EQ(poll->GetPartyPlacedBySeats(3, nullptr), Party(0));
    EXPECT_EQ(poll->GetPartyPlacedBySeats(0, nullptr), nullptr);
    EXPECT_EQ(poll->GetPartyPlacedBySeats(4, nullptr), nullptr);
    EXPECT_EQ(poll->GetPartyPlacedBySeats(1, world.engine.RootUnit->FindByName("R0")), Party(0));
}

TEST_F(PollStandings, SeatLeadersShareTheHighestProjection) {
    const TPoll* poll = Project({5, 7, 7});
    std::vector<TParty*> leaders{Party(0)};
    poll->GetSeatLeaders(leaders, nullptr);
    EXPECT_EQ(leaders, (std::vector<TParty*>{Party(1), Party(2)}));
}

TEST_F(PollStandings, NobodyProjectedASeatMakesEveryPartyALeader) {
    const TPoll* poll = Project({5, 7, 7}, true);
    std::vector<TParty*> leaders;
    poll->GetSeatLeaders(leaders, nullptr);
    EXPECT_EQ(leaders, (std::vector<TParty*>{Party(0), Party(1), Party(2)}));
}

TEST(RaceColour, WhiteForATieElseTheLeadersShades) {
    TVoteWorld world;
    TParty* party = world.AddParty("P");
    party->LightColor = 1;
    party->MediumColor = 2;
    party->DarkColor = 3;
    TLeader* candidate = world.AddCandidate(party, "C");
    candidate->LightColor = 11;
    candidate->MediumColor = 12;
    candidate->DarkColor = 13;
    struct TCase {
        int level;
        bool withParty, withCandidate;
        quint32 colour;
    };
    const TCase cases[] = {
        {0, false, false, 0xFFFFFFFFu},
        {0, true, true, 0xFFFFFFFFu},
        {1, true, false, 1},
        {2, true, false, 2},
        {3, true, false, 2},
        {4, true, false, 3},
        {9, true, false, 2},
        {4, true, true, 13},
        {1, false, true, 11},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        EXPECT_EQ(RaceColour(c.level, c.withParty ? party : nullptr, c.withCandidate ? candidate : nullptr),
                  c.colour);
    }
}

TEST_F(PollOverTree, SeatSwingOfTheProjectionAgainstTheSeatsHeld) {
    // The poll projects A in N1 (1 seat) and S1 (1 seat), B in N2 (2 seats); A holds N2 and S1, B holds N1.
    tree.n1->FindElection(nullptr)->IncumbentPartyId = "B";
    tree.n2->FindElection(nullptr)->IncumbentPartyId = "A";
    tree.s1->FindElection(nullptr)->IncumbentPartyId = "A";
    struct TCase {
        TPU* unit;
        TParty* party;
        const char* text;
    };
    const TCase cases[] = {
        {tree.nation, tree.a, "A -1"}, {tree.nation, tree.b, "B +1"}, {tree.north, tree.a, "A -1"},
        {tree.south, tree.a, "A +-"},  {tree.n2, tree.b, "B +2"},     {tree.s1, tree.b, "B +-"},
    };
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.unit->Name.toStdString() + " " + k.party->Id.toStdString());
        EXPECT_EQ(k.unit->SeatsP.SwingText(poll, k.party), k.text);
    }

    // No projection, no swing: no poll, a unit the poll has no record for, or no party.
    TPU namesake(&tree.engine, "N1", nullptr);
    EXPECT_EQ(tree.n1->SeatsP.SwingText(nullptr, tree.a), "");
    EXPECT_EQ(namesake.SeatsP.SwingText(poll, tree.a), "");
    EXPECT_EQ(tree.n1->SeatsP.SwingText(poll, nullptr), "");
}
