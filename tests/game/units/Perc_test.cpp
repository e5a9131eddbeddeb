#include "Perc.h"

#include "Borrowed_store.h"
#include "Campaign_tx.h"
#include "Round_trip.h"
#include "Test_support.h"
#include "Vote_world.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

Currency Votes(double v) {
    return Currency(v);
}

} // namespace

TEST(PercVotes, EntriesTotalsAndUnitTotal) {
    TOneUnit world;
    TLeader* a = world.AddPartyCandidate("P", "A");
    TLeader* b = world.AddPartyCandidate("Q", "B");
    TPerc& perc = world.perc;

    EXPECT_EQ(perc.GetCount(VoteCategory::Total), 0);
    EXPECT_EQ(perc.GetCandidateAt(0, VoteCategory::Total), nullptr);
    EXPECT_EQ(perc.GetVotesAt(0, VoteCategory::Total), Votes(-1));
    EXPECT_EQ(perc.UnitTotal, 0);

    EXPECT_EQ(perc.AddVotes(Votes(10), a, VoteCategory::Committed, true, false), 0);
    EXPECT_EQ(perc.AddVotes(Votes(5), a, VoteCategory::Leaning, true, false), 0);
    EXPECT_EQ(perc.AddVotes(Votes(4), b, VoteCategory::Undecided, true, false), 0);
    EXPECT_EQ(perc.RawTotal.Count(), 1) << "undecided votes never reach the total";
    EXPECT_EQ(perc.RawTotal.KeyAt(0), Votes(15));
    EXPECT_EQ(perc.UnitTotal, 19);
    EXPECT_EQ(perc.GetCount(VoteCategory::Total), 0) << "nothing is counted before a tabulation";

    // Other categories add nothing, but the unit total and the count still follow.
    EXPECT_EQ(perc.AddVotes(Votes(7), a, 4, true, true), -1);
    EXPECT_EQ(perc.AddVotes(Votes(7), a, 3, true, false), -1);
    EXPECT_EQ(perc.GetCandidateVotes(a, VoteCategory::Total), Votes(15));

    // An entry brought down to 0 keeps its place.
    perc.AddVotes(Votes(-10), a, VoteCategory::Committed, true, true);
    EXPECT_EQ(perc.GetCount(VoteCategory::Committed), 1);
    EXPECT_EQ(perc.GetCandidateVotes(a, VoteCategory::Committed), Votes(0));
    EXPECT_EQ(perc.GetCandidateVotes(a, VoteCategory::TotalWithUndecided), Votes(5));
    EXPECT_EQ(perc.GetCandidateVotes(b, VoteCategory::TotalWithUndecided), Votes(4));
    EXPECT_EQ(perc.GetCandidateVotes(b, 3), Votes(0));
    EXPECT_EQ(perc.GetPartyVotes(nullptr, VoteCategory::Total), Votes(5));
    EXPECT_EQ(perc.GetPartyVotes(nullptr, VoteCategory::TotalWithUndecided), Votes(0));
    EXPECT_EQ(perc.GetPartyVotes(b->Party, VoteCategory::Undecided), Votes(4));

    perc.RaceLevel = 3;
    perc.RaceText = "kept";
    perc.CountingMode = 2;
    perc.Clear();
    EXPECT_EQ(perc.GetCount(VoteCategory::Total), 0);
    EXPECT_EQ(perc.RawCommitted.Count(), 0);
    EXPECT_EQ(perc.UnitTotal, 0);
    EXPECT_EQ(perc.RaceLevel, 3);
    EXPECT_EQ(perc.RaceText, "kept");
    EXPECT_EQ(perc.CountingMode, 2);
}

TEST(PercVotes, CopyAndSumOfChildren) {
    TVoteWorld world;
    TLeader* a = world.AddPartyCandidate("P", "A");
    TLeader* b = world.AddPartyCandidate("Q", "B");
    auto nation = world.MakeUnit("NATION", 1);
    TElection* general = TVoteWorld::AddElection(*nation);
    TPerc source(nullptr);
    source.AddVotes(Votes(30), a, VoteCategory::Committed, true, false);
    source.AddVotes(Votes(20), b, VoteCategory::Leaning, true, false);
    source.AddVotes(Votes(5), b, VoteCategory::Undecided, true, true);
    source.RaceText = "race";

    TPerc& copy = general->Seats.Perc;
    copy.CountingMode = 1;
    EXPECT_EQ(copy.Placed(1), nullptr);
    source.CopyTo(copy);
    EXPECT_EQ(copy.Placed(1), a) << "the copy's placings are rebuilt";
    EXPECT_EQ(copy.GetCandidateVotes(b, VoteCategory::Total), Votes(20));
    EXPECT_EQ(copy.UnitTotal, 55);
    EXPECT_EQ(copy.RaceText, "race");
    EXPECT_EQ(copy.CountingMode, 1);
    EXPECT_EQ(copy.Seats, &general->Seats);

    copy.Clear();
    copy.CountingMode = 0;
    copy.AddFrom(source);
    copy.AddFrom(source);
    EXPECT_EQ(copy.GetCandidateVotes(a, VoteCategory::Committed), Votes(60));
    EXPECT_EQ(copy.GetCandidateVotes(b, VoteCategory::Undecided), Votes(10));
    EXPECT_EQ(copy.UnitTotal, 110);
}

TEST(PercVotes, ReplaceVotesRebuildsFromOneList) {
    TOneUnit world;
    TLeader* a = world.AddPartyCandidate("P", "A");
    TLeader* b = world.AddPartyCandidate("Q", "B");
    world.Vote({{a, 5}, {b, 50}});
    TCurrencyKeyList final;
    final.Add(Votes(100), a);
    final.Add(Votes(800), b);
    final.Add(Votes(50), a);
    world.perc.ReplaceVotes(final);
    EXPECT_EQ(world.perc.RawCommitted.Count(), 2);
    EXPECT_EQ(world.perc.GetCandidateVotes(a, VoteCategory::Total), Votes(150));
    EXPECT_EQ(world.perc.GetCandidateVotes(b, VoteCategory::Committed), Votes(800));
    EXPECT_EQ(world.perc.RawLeaning.Count(), 0);
    EXPECT_EQ(world.perc.UnitTotal, 950);
    EXPECT_EQ(world.perc.Placed(1), b);

    world.perc.CountingMode = 7;
    world.perc.ReplaceVotes(final);
    EXPECT_EQ(world.perc.GetCount(VoteCategory::Total), 0)
        << "a mode that counts nothing leaves the count empty";
}

// The exchange sort decides every tie of the placings.
TEST(PercPlacings, TiesFollowTheExchangeSort) {
    struct TCase {
        const char* name;
        std::vector<double> votes;
        std::vector<int> order;
    };
    const TCase cases[] = {
        {"two level ahead of one", {20, 20, 10}, {1, 0, 2}},
        {"two level behind none", {10, 20, 20}, {1, 2, 0}},
        {"three level", {30, 30, 30, 10}, {1, 2, 0, 3}},
        {"all level", {5, 5, 5}, {0, 1, 2}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TOneUnit world;
        std::vector<TLeader*> candidates;
        for (std::size_t i = 0; i < c.votes.size(); ++i)
            candidates.push_back(world.AddPartyCandidate(QString("P%1").arg(i), QString("C%1").arg(i)));
        for (std::size_t i = 0; i < c.votes.size(); ++i)
            world.Vote({{candidates[i], c.votes[i]}});
        for (std::size_t place = 0; place < c.order.size(); ++place) {
            EXPECT_EQ(world.perc.Placed(static_cast<int>(place) + 1),
                      candidates[static_cast<std::size_t>(c.order[place])]);
            EXPECT_EQ(world.perc.PlaceOf(candidates[static_cast<std::size_t>(c.order[place])]),
                      static_cast<int>(place) + 1);
        }
        EXPECT_EQ(world.perc.Placed(0), nullptr);
        EXPECT_EQ(world.perc.Placed(static_cast<int>(c.votes.size()) + 1), nullptr);
    }
}

TEST(PercPlacings, PartiesAndPercentages) {
    TOneUnit world;
    TParty* p = world.AddParty("P");
    TLeader* p1 = world.AddCandidate(p, "P1");
    TLeader* p2 = world.AddCandidate(p, "P2");
    TLeader* q = world.AddPartyCandidate("Q", "Q1");
    world.Vote({{p1, 30}, {q, 40}, {p2, 25}});
    world.perc.AddVotes(Votes(5), q, VoteCategory::Undecided, true, true);
    EXPECT_EQ(world.perc.PlacedParty(1), p);
    EXPECT_EQ(world.perc.PlacedParty(2), q->Party);
    EXPECT_EQ(world.perc.PlacedParty(3), nullptr);
    EXPECT_EQ(world.perc.PartyPlaceOf(q->Party), 2);
    EXPECT_EQ(world.perc.Placed(1), q);
    // 100 votes in the unit.
    EXPECT_DOUBLE_EQ(world.perc.GetPartyPercent(p, VoteCategory::Total, -1), 55);
    EXPECT_DOUBLE_EQ(world.perc.GetCandidatePercent(q, VoteCategory::TotalWithUndecided, -1), 45);
    EXPECT_DOUBLE_EQ(world.perc.GetUndecidedPercent(0), 5);

    struct TCase {
        double unitTotal, votes;
        int digits;
        double percent;
    };
    const TCase cases[] = {{200, 50, -1, 25}, {3, 1, 0, 33}, {3, 1, -1, 100.0 / 3}, {8, 1, 0, 13},
                           {0, 50, -1, 0},    {-5, 1, 0, 0}, {NAN, 1, -1, 0}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.unitTotal);
        world.perc.UnitTotal = c.unitTotal;
        EXPECT_DOUBLE_EQ(world.perc.GetPercentOfTotal(c.votes, c.digits), c.percent);
    }
}

TEST(PercPlacings, CategoryFivePercentRoundsEachPart) {
    TOneUnit world;
    TLeader* a = world.AddPartyCandidate("P", "A");
    TLeader* b = world.AddPartyCandidate("Q", "B");
    world.perc.AddVotes(Votes(3334), a, VoteCategory::Committed, true, false);
    world.perc.AddVotes(Votes(1004), a, VoteCategory::Undecided, true, false);
    world.perc.AddVotes(Votes(5662), b, VoteCategory::Committed, true, true);
    EXPECT_NEAR(world.perc.GetCandidatePercent(a, VoteCategory::TotalWithUndecided, 1), 43.3, 1e-9);
}

TEST(PercPlacings, TiedLeadersWithinTheTieMargin) {
    TOneUnit world;
    world.engine.PollStore.TieMargin = 2;
    TLeader* a = world.AddPartyCandidate("P", "A");
    TLeader* b = world.AddPartyCandidate("Q", "B");
    TLeader* c = world.AddPartyCandidate("R", "C");
    TLeader* d = world.AddPartyCandidate("S", "D");
    world.Vote({{a, 400}, {b, 390}, {c, 375}, {d, 200}});
    world.perc.UnitTotal = 1000;

    std::vector<TLeader*> close;
    EXPECT_TRUE(world.perc.GetTiedLeaders(close, false, -1));
    EXPECT_EQ(close, (std::vector<TLeader*>{a, b}));

    std::vector<TLeader*> exact;
    EXPECT_FALSE(world.perc.GetTiedLeaders(exact, true, -1));
    EXPECT_TRUE(exact.empty());

    // A candidate out of the race is passed over, the leader included.
    b->Player->Eliminated = true;
    close.clear();
    EXPECT_FALSE(world.perc.GetTiedLeaders(close, false, -1)) << "C is 2.5 behind A";
    b->Player->Eliminated = false;
    a->Player->Eliminated = true;
    EXPECT_TRUE(world.perc.GetTiedLeaders(close, false, -1));
    EXPECT_EQ(close, (std::vector<TLeader*>{b, c})) << "B leads, C 1.5 behind";
}

// Whole votes: truncation, then the largest remainders take what a turnout target lost.
TEST(PercRounding, LargestRemaindersToTheTurnout) {
    struct TFigure {
        int category;
        double votes;
    };
    struct TCase {
        const char* name;
        double turnout; // -1: no turnout (general election or none set)
        std::vector<TFigure> figures;
        std::vector<double> whole;
    };
    using C = TFigure;
    const int committed = VoteCategory::Committed, leaning = VoteCategory::Leaning,
              undecided = VoteCategory::Undecided;
    const TCase cases[] = {
        {"truncated only", -1, {C{committed, 10.6}, C{committed, 5.5}}, {10, 5}},
        {"two largest remainders",
         500,
         {C{committed, 166.6667}, C{committed, 166.6667}, C{committed, 166.6666}},
         {167, 167, 166}},
        {"level remainders go to the first after the sort",
         21,
         {C{committed, 10.5}, C{committed, 10.5}},
         {11, 10}},
        {"three with a level pair",
         31,
         {C{committed, 10.5}, C{committed, 10.5}, C{committed, 10.2}},
         {10, 11, 10}},
        {"leaning wins a level remainder", 31, {C{leaning, 10.5}, C{committed, 20.5}}, {11, 20}},
        {"one vote per figure at most",
         40,
         {C{leaning, 10.0}, C{committed, 10.5}, C{undecided, 10.2}},
         {11, 11, 11}},
        {"whole parts above the turnout", 12, {C{committed, 10.6}, C{committed, 5.5}}, {10, 5}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TOneUnit world;
        TParty* party = world.AddParty("P");
        if (c.turnout >= 0) {
            world.election->Type = ElectionType::Primary;
            world.election->Party = party;
            world.election->Turnout = c.turnout;
        }
        std::vector<TLeader*> candidates;
        for (std::size_t i = 0; i < c.figures.size(); ++i) {
            candidates.push_back(world.AddCandidate(party, QString("C%1").arg(i)));
            TCurrencyKeyList& list = c.figures[i].category == committed ? world.perc.Committed
                                     : c.figures[i].category == leaning ? world.perc.Leaning
                                                                        : world.perc.Undecided;
            list.Add(Votes(c.figures[i].votes), candidates.back());
        }
        world.perc.AddRemainders();
        for (std::size_t i = 0; i < c.figures.size(); ++i)
            EXPECT_EQ(world.perc.GetCandidateVotes(candidates[i], c.figures[i].category), Votes(c.whole[i]))
                << i;
        // The undecided never reach the total.
        for (std::size_t i = 0; i < c.figures.size(); ++i)
            EXPECT_EQ(world.perc.GetCandidateVotes(candidates[i], VoteCategory::Total),
                      c.figures[i].category == undecided ? Votes(0) : Votes(c.whole[i]));
    }
}

TEST(PercCounting, PlainCountScalesAPrimaryToItsTurnout) {
    TOneUnit world;
    TParty* party = world.AddParty("P");
    TLeader* a = world.AddCandidate(party, "A");
    TLeader* b = world.AddCandidate(party, "B");
    world.election->Type = ElectionType::Caucus;
    world.election->Party = party;
    world.election->Turnout = 500;
    world.Vote({{a, 600}, {b, 400}});
    for (int count = 0; count < 2; ++count) {
        EXPECT_EQ(world.perc.GetCandidateVotes(a, VoteCategory::Committed), Votes(300));
        EXPECT_EQ(world.perc.GetCandidateVotes(b, VoteCategory::Total), Votes(200));
        EXPECT_EQ(world.perc.UnitTotal, 500);
        world.perc.Tabulate(CountingMode::Plain);
    }
    EXPECT_EQ(world.perc.GetRawVoteTotal(), Votes(1000)) << "the raw set is never changed by a count";

    // Without a turnout the plain copy keeps the unit total as fed.
    world.election->Turnout = -1;
    world.perc.Tabulate(CountingMode::Plain);
    EXPECT_EQ(world.perc.GetCandidateVotes(a, VoteCategory::Committed), Votes(600));
    EXPECT_EQ(world.perc.UnitTotal, 500);

    world.perc.Tabulate(3);
    EXPECT_EQ(world.perc.CountingMode, 3);
    EXPECT_EQ(world.perc.GetCandidateVotes(a, VoteCategory::Committed), Votes(600))
        << "mode 3 counts nothing";
}

// Instant runoff against the test campaign's voter flows: SOC, CON and GRN.
class PercRunoff : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(store.LoadFolder(FixturePath("campaigns/rivira-mini")));
        world.engine.CampaignStore = BorrowStore(store);
        store.SetVoterFlowPercentage("GRN", "SOC", 60);
        store.SetVoterFlowPercentage("GRN", "CON", 40);
        soc = world.AddParty("SOC");
        con = world.AddParty("CON");
        grn = world.AddParty("GRN");
    }
    TCampaignTx store;
    TOneUnit world;
    TParty* soc = nullptr;
    TParty* con = nullptr;
    TParty* grn = nullptr;
};

TEST_F(PercRunoff, EliminatedVotesFollowTheFlows) {
    TLeader* a = world.AddCandidate(soc, "A");
    TLeader* b = world.AddCandidate(con, "B");
    TLeader* d = world.AddCandidate(grn, "D");
    for (int mode : {CountingMode::InstantRunoff, CountingMode::InstantRunoffToTwo}) {
        SCOPED_TRACE(mode);
        world.perc.Clear();
        world.perc.CountingMode = mode;
        world.Vote({{a, 40}, {b, 35}, {d, 25}});
        EXPECT_EQ(world.perc.GetCandidateVotes(a, VoteCategory::Committed), Votes(55));
        EXPECT_EQ(world.perc.GetCandidateVotes(b, VoteCategory::Total), Votes(45));
        EXPECT_EQ(world.perc.GetCandidateVotes(d, VoteCategory::Total), Votes(0));
        EXPECT_EQ(world.perc.GetCount(VoteCategory::Total), 3) << "the eliminated keep their entries";
        EXPECT_EQ(world.perc.UnitTotal, 100);
        EXPECT_EQ(world.perc.GetRawVoteTotal(), Votes(100));
    }
}

TEST_F(PercRunoff, MajorityStopsOnlyTheFirstMode) {
    TLeader* a = world.AddCandidate(soc, "A");
    TLeader* b = world.AddCandidate(con, "B");
    TLeader* d = world.AddCandidate(grn, "D");
    world.perc.CountingMode = CountingMode::InstantRunoff;
    world.Vote({{a, 60}, {b, 30}, {d, 10}});
    EXPECT_EQ(world.perc.GetCandidateVotes(d, VoteCategory::Total), Votes(10)) << "A holds a majority";
    world.perc.Tabulate(CountingMode::InstantRunoffToTwo);
    EXPECT_EQ(world.perc.GetCandidateVotes(d, VoteCategory::Total), Votes(0));
    EXPECT_EQ(world.perc.GetCandidateVotes(a, VoteCategory::Total), Votes(66));
    EXPECT_EQ(world.perc.GetCandidateVotes(b, VoteCategory::Total), Votes(34));

    // Exactly half is no majority.
    world.perc.Clear();
    world.Vote({{a, 50}, {b, 30}, {d, 20}});
    world.perc.Tabulate(CountingMode::InstantRunoff);
    EXPECT_EQ(world.perc.GetCandidateVotes(d, VoteCategory::Total), Votes(0));
}

TEST_F(PercRunoff, LevelLastPlacesFollowTheExchangeSort) {
    struct TCase {
        std::vector<double> votes;
        int out;
    };
    const TCase cases[] = {{{5, 1, 1}, 2}, {{1, 5, 1}, 2}, {{1, 1, 5}, 0}};
    for (const TCase& c : cases) {
        TOneUnit world;
        world.engine.CampaignStore = BorrowStore(store);
        std::vector<TLeader*> candidates;
        TParty* parties[] = {soc, con, grn};
        for (std::size_t i = 0; i < 3; ++i)
            candidates.push_back(world.AddCandidate(parties[i], QString("X%1").arg(i)));
        world.perc.CountingMode = CountingMode::InstantRunoffToTwo;
        for (std::size_t i = 0; i < 3; ++i)
            world.perc.AddVotes(Votes(c.votes[i]), candidates[i], VoteCategory::Committed, true, false);
        world.perc.Tabulate(CountingMode::InstantRunoffToTwo);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(world.perc.GetCandidateVotes(candidates[i], VoteCategory::Total) == Votes(0),
                      static_cast<int>(i) == c.out)
                << c.votes[0] << " " << c.votes[1] << " " << c.votes[2] << " candidate " << i;
    }
}

TEST_F(PercRunoff, PartyCandidatesShareTheirPartysTransfer) {
    TLeader* a1 = world.AddCandidate(soc, "A1");
    TLeader* a2 = world.AddCandidate(soc, "A2");
    TLeader* b = world.AddCandidate(con, "B");
    TLeader* d = world.AddCandidate(grn, "D");
    world.perc.CountingMode = CountingMode::InstantRunoff;
    world.Vote({{a1, 30}, {a2, 25}, {b, 35}, {d, 10}});
    // D's 10 votes: 6 to SOC split 3 and 3, 4 to CON; then nobody has half, and A2 (28) goes out.
    EXPECT_EQ(world.perc.GetCandidateVotes(d, VoteCategory::Total), Votes(0));
    EXPECT_EQ(world.perc.GetRawVoteTotal(), Votes(100));
    const Currency handed = world.perc.GetCandidateVotes(a1, VoteCategory::Total) +
                            world.perc.GetCandidateVotes(a2, VoteCategory::Total) +
                            world.perc.GetCandidateVotes(b, VoteCategory::Total);
    EXPECT_EQ(handed, Votes(100)) << "no more votes are handed out than there were";
}

TEST_F(PercRunoff, FlowsThatReachNobodyAreSplitEvenly) {
    // GRN's flows reach only SOC and CON; with both gone its votes go evenly to the candidates left.
    store.SetVoterFlowPercentage("SOC", "GRN", 0);
    store.SetVoterFlowPercentage("SOC", "CON", 0);
    TParty* other = world.AddParty("OTHER");
    TLeader* a = world.AddCandidate(soc, "A");
    TLeader* g = world.AddCandidate(grn, "G");
    TLeader* o = world.AddCandidate(other, "O");
    world.perc.CountingMode = CountingMode::InstantRunoff;
    world.Vote({{g, 45}, {o, 45}, {a, 10}});
    EXPECT_EQ(world.perc.GetCandidateVotes(g, VoteCategory::Total), Votes(50));
    EXPECT_EQ(world.perc.GetCandidateVotes(o, VoteCategory::Total), Votes(50));

    // Without a campaign every candidate left gets an equal share too.
    world.engine.CampaignStore.reset();
    world.perc.Tabulate(CountingMode::InstantRunoff);
    EXPECT_EQ(world.perc.GetCandidateVotes(g, VoteCategory::Total), Votes(50));
}

TEST(PercRaceLevels, LevelsAtEachBoundary) {
    struct TCase {
        double margin;
        bool decided;
        int level;
        const char* text;
    };
    const TCase cases[] = {
        {20, false, 4, "This is X country."}, {19.99, false, 3, "X solid."},   {11, false, 3, "X solid."},
        {10.99, false, 2, "X ahead."},        {5.5, false, 2, "X ahead."},     {5, false, 1, "X edge."},
        {1.01, false, 1, "X edge."},          {1, false, 0, "X vs. Y tie!"},   {0.5, true, 1, "X edge."},
        {0, true, 0, "X vs. Y tie!"},         {NAN, false, 0, "X vs. Y tie!"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.margin);
        const TRaceStatus status = GetRaceStatus(c.margin, "X", "Y", c.decided, 5, 1);
        EXPECT_EQ(status.Level, c.level);
        EXPECT_EQ(status.Text, c.text);
    }
}

TEST(PercRaceLevels, MarginsLeadsAndTheRecordsRace) {
    TOneUnit world;
    world.engine.PollStore.EdgeMargin = 5;
    world.engine.PollStore.TieMargin = 1;
    TLeader* x = world.AddPartyCandidate("P", "X");
    TLeader* y = world.AddPartyCandidate("Q", "Y");
    EXPECT_EQ(world.perc.GetCandidateRaceLevel(), 0);
    EXPECT_TRUE(world.perc.IsPartyRaceTied(true));
    EXPECT_TRUE(world.perc.IsPartyRaceTied(false));
    EXPECT_EQ(world.perc.CandidateMargin(1, -1), 0);

    world.Vote({{x, 50}, {y, 38}});
    world.perc.AddVotes(Votes(12), y, VoteCategory::Undecided, true, true);
    EXPECT_DOUBLE_EQ(world.perc.CandidateMargin(1, -1), 12);
    EXPECT_DOUBLE_EQ(world.perc.CandidateMargin(2, -1), 38) << "no third counts as 0";
    EXPECT_EQ(world.perc.CandidateMargin(3, -1), 0);
    EXPECT_DOUBLE_EQ(world.perc.CandidateLead(y, -1), -12);
    EXPECT_DOUBLE_EQ(world.perc.CandidateGap(y, -1), 12);
    EXPECT_DOUBLE_EQ(world.perc.CandidateLead(x, -1), 12);
    EXPECT_DOUBLE_EQ(world.perc.PartyMargin(1, -1), 12);
    EXPECT_DOUBLE_EQ(world.perc.PartyLead(y->Party, -1), -12);

    EXPECT_EQ(world.perc.GetPartyRaceLevel(false), 3);
    EXPECT_EQ(world.perc.RaceText, "") << "the party race leaves the record's race alone";
    EXPECT_EQ(world.perc.GetPartyRaceLevel(true), 3);
    EXPECT_EQ(world.perc.RaceText, "Xson solid.");
}

TEST(PercPollNoise, NoChangeWithoutMarginOrVotes) {
    TOneUnit world;
    TLeader* a = world.AddPartyCandidate("P", "A");
    world.Vote({{a, 40}});
    TScriptedRandomScope draws; // any draw fails the test
    world.perc.PollNoise(0);
    world.perc.PollNoise(-3);
    world.perc.UnitTotal = 0;
    world.perc.PollNoise(3);
    EXPECT_EQ(world.perc.RawCommitted.KeyAt(0), Votes(40));
}

TEST(PercPollNoise, RelativeNoiseThenTheOldSum) {
    TOneUnit world;
    TLeader* a = world.AddPartyCandidate("P", "A");
    TLeader* b = world.AddPartyCandidate("Q", "B");
    TLeader* u = world.AddPartyCandidate("R", "U");
    world.perc.AddVotes(Votes(1000), a, VoteCategory::Committed, true, false);
    world.perc.AddVotes(Votes(500), a, VoteCategory::Leaning, true, false);
    world.perc.AddVotes(Votes(1000), b, VoteCategory::Committed, true, false);
    world.perc.AddVotes(Votes(0), b, VoteCategory::Leaning, true, false);
    world.perc.AddVotes(Votes(300), u, VoteCategory::Undecided, true, true);
    TScriptedRandomScope draws;
    // Margin 2: every figure moves by exactly 3 percent; a real draw, then the coin, per entry.
    draws.Script().units = {0.5, 0.5, 0.5, 0.5, 0.5};
    draws.Script().wholes = {0, 1, 0, 0, 0}; // committed A up, B down; leaning A up, B up; undecided U up
    world.perc.PollNoise(2);
    // Perturbed: 1030, 970 | 515, 0 | 309: sum 2824 against 2800 before.
    const double scale = 2800.0 / 2824.0;
    EXPECT_EQ(world.perc.RawCommitted.KeyAt(0), Votes(1030 * scale));
    EXPECT_EQ(world.perc.RawCommitted.KeyAt(1), Votes(970 * scale));
    EXPECT_EQ(world.perc.RawLeaning.KeyAt(1), Votes(0));
    EXPECT_EQ(world.perc.RawTotal.KeyAt(0), Votes(1030 * scale) + Votes(515 * scale));
    EXPECT_EQ(world.perc.RawTotal.Count(), 2) << "the undecided gain no total";
    EXPECT_NEAR(world.perc.GetRawVoteTotal().ToDouble(), 2800, 0.001);
    EXPECT_EQ(world.perc.GetCandidateVotes(a, VoteCategory::Total),
              Votes(std::trunc(1030 * scale) + std::trunc(515 * scale)));
}

// Rows where the last ten-thousandth of a vote depends on how the rescale is worked out. Margin 2 moves every
// figure by exactly 3 percent; the coins say up (0) or down (1) per figure.
TEST(PercPollNoise, RescaleRoundsAsTheExactFigure) {
    struct TCase {
        const char* what;
        std::vector<double> committed;
        std::vector<int> coins;
        std::vector<double> expected;
    };
    const TCase cases[] = {
        // 23 up to 23.69 and 223 down to 216.31: the sum goes from 246 to 240. 23.69 x 246 / 240 is
        // 24.28225, half a unit, which rounds up; scaled by 246 / 240 = 1.025 first (a hair below 1.025 in
        // binary) it comes out 24.2822. 216.31 x 246 / 240 = 221.71775 rounds up either way.
        {"product before quotient", {23, 223}, {0, 1}, {24.2823, 221.7178}},
        // 100.0017 down 3 percent is 97.001649, stored as 97.0016. Scaled back against the unrounded sum,
        // 97.0016 x 100.0017 / 97.001649 = 100.00164948...; against the stored 97.0016 it would be
        // 100.0017 again.
        {"sum of the unrounded changes", {100.0017}, {1}, {100.0016}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        TOneUnit world;
        std::vector<TLeader*> candidates;
        for (size_t i = 0; i < c.committed.size(); ++i) {
            const QString name = QString::number(i);
            candidates.push_back(world.AddPartyCandidate("P" + name, "C" + name));
            world.perc.AddVotes(Votes(c.committed[i]), candidates.back(), VoteCategory::Committed, true,
                                false);
        }
        TScriptedRandomScope draws;
        draws.Script().units.assign(c.coins.size(), 0.5);
        draws.Script().wholes.assign(c.coins.begin(), c.coins.end());
        world.perc.PollNoise(2);
        for (size_t i = 0; i < c.expected.size(); ++i) {
            const int at = static_cast<int>(i);
            EXPECT_EQ(world.perc.RawCommitted.KeyAt(at), Votes(c.expected[i])) << i;
            EXPECT_EQ(world.perc.RawTotal.KeyAt(world.perc.RawTotal.IndexOfData(candidates[i])),
                      Votes(c.expected[i]))
                << i;
        }
    }
}

TEST(PercPollNoise, LargeMarginsAndEmptyFiguresStaySane) {
    TOneUnit world;
    TLeader* a = world.AddPartyCandidate("P", "A");
    TLeader* b = world.AddPartyCandidate("Q", "B");
    world.perc.AddVotes(Votes(0), a, VoteCategory::Committed, true, false);
    world.perc.AddVotes(Votes(0), b, VoteCategory::Committed, true, false);
    world.perc.UnitTotal = 10;
    SeedRandom(7);
    world.perc.PollNoise(5);
    EXPECT_EQ(world.perc.RawCommitted.KeyAt(0), Votes(0)) << "all zero stays zero, no 0/0";
    EXPECT_EQ(world.perc.RawCommitted.KeyAt(1), Votes(0));

    world.perc.Clear();
    world.Vote({{a, 100}, {b, 100}});
    for (int round = 0; round < 50; ++round) {
        const double before = world.perc.GetRawVoteTotal().ToDouble();
        world.perc.PollNoise(400);
        EXPECT_GE(world.perc.RawCommitted.KeyAt(0), Votes(0));
        EXPECT_GE(world.perc.RawCommitted.KeyAt(1), Votes(0));
        // Each perturbed figure's rounding (half a unit) is scaled up with it, by as much as 100 when the
        // noise takes 99 percent off every figure, then rounded once more.
        EXPECT_NEAR(world.perc.GetRawVoteTotal().ToDouble(), before, 2 * 0.0001 * (0.5 * 100 + 0.5))
            << "rounding to a ten-thousandth only";
    }
}

TEST(PercSavedLines, RoundTripKeepsEveryVote) {
    TOneUnit world;
    TLeader* a = world.AddPartyCandidate("P", "A");
    TLeader* b = world.AddPartyCandidate("Q", "B");
    world.perc.AddVotes(Votes(1234.5678), a, VoteCategory::Committed, true, false);
    world.perc.AddVotes(Votes(0.05), b, VoteCategory::Leaning, true, false);
    world.perc.AddVotes(Votes(3), b, VoteCategory::Undecided, true, false);
    world.perc.Tabulate(CountingMode::InstantRunoff);
    world.perc.UnitTotal = 1237.6178123;

    const QString written = ExpectRoundTrip([&](TSaveWriter& w) { world.perc.Save(w); },
                                            [&](TSaveReader& r, TSaveWriter& w) {
                                                TPerc loaded(nullptr);
                                                loaded.Load(r, world.engine.Parties);
                                                EXPECT_EQ(loaded.CountingMode, 1);
                                                EXPECT_EQ(loaded.UnitTotal, world.perc.UnitTotal);
                                                EXPECT_EQ(loaded.RawCommitted.KeyAt(0), Votes(1234.5678));
                                                EXPECT_EQ(loaded.Placed(1), a);
                                                loaded.Save(w);
                                            });
    EXPECT_EQ(written.count('\n'), 10 + 2 * (2 + 1 + 1 + 1 + 2 + 1 + 1 + 1));

    TPerc empty(nullptr);
    TSaveWriter emptyBlock;
    empty.Save(emptyBlock);
    EXPECT_EQ(QString::fromUtf8(emptyBlock.Bytes()), "0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n");

    ExpectEveryCutFails(written, [&](TSaveReader& r) { TPerc(nullptr).Load(r, world.engine.Parties); });
    QString unknown = written;
    unknown.replace("\nA\n", "\nNOBODY\n");
    TSaveReader reader(unknown.toUtf8());
    EXPECT_THROW(TPerc(nullptr).Load(reader, world.engine.Parties), EDamagedSave);
}
