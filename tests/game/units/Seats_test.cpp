#include "Seats.h"

#include "Round_trip.h"
#include "Test_support.h"
#include "Vote_world.h"

#include <gtest/gtest.h>

namespace {

struct TShare {
    double votes;
    bool eliminated = false;
};

struct TSeatCase {
    const char* name;
    int method;
    std::int64_t seats;
    double threshold;
    bool final;
    std::vector<TShare> shares;
    double undecided;
    std::vector<std::int64_t> won;  // per candidate; -1: no entry
    std::vector<std::int64_t> tied; // per candidate; -1: no entry
    std::int64_t total, wonSeats, remaining;
};

} // namespace

// Every method on one table. The tie margin is 2 points; shares are votes of 100 in the unit.
TEST(SeatAllocation, EveryMethodFromTheVotes) {
    using S = TShare;
    // clang-format off
    const TSeatCase cases[] = {
        {"proportional over the threshold", SeatMethod::Pr, 10, 10, false, {S{45}, S{35}, S{15}, S{5}}, 0, {5, 4, 1, 0}, {}, 10, 10, 0},
        {"proportional, all fractions level", SeatMethod::Pr, 10, 0, false, {S{45}, S{35}, S{15}, S{5}}, 0, {5, 4, 1, 0}, {}, 10, 10, 0},
        {"proportional, seven seats", SeatMethod::Pr, 7, 0, false, {S{40}, S{30}, S{30}}, 0, {3, 2, 2}, {}, 7, 7, 0},
        {"proportional, nobody qualifies", SeatMethod::Pr, 10, 50, false, {S{45}, S{35}, S{20}}, 0, {10, 0, 0}, {}, 10, 10, 0},
        {"proportional, one seat", SeatMethod::Pr, 1, 0, false, {S{30}, S{45}, S{25}}, 0, {0, 1, 0}, {}, 1, 1, 0},
        {"proportional, the eliminated take nothing", SeatMethod::Pr, 10, 10, false, {S{45, true}, S{35}, S{15}, S{5}}, 0, {0, 7, 3, 0}, {}, 10, 10, 0},
        {"proportional, nobody qualifies and the first is out", SeatMethod::Pr, 10, 50, false, {S{45, true}, S{35}, S{20}}, 0, {0, 10, 0}, {}, 10, 10, 0},
        {"proportional, every candidate out", SeatMethod::Pr, 10, 0, false, {S{60, true}, S{40, true}}, 0, {0, 0}, {}, 10, 0, 10},
        {"proportional, no votes at all", SeatMethod::Pr, 4, 0, false, {S{0}, S{0}}, 1, {4, 0}, {}, 4, 4, 0},
        {"first past the post", SeatMethod::Fpp, 3, 0, false, {S{40}, S{35}, S{25}}, 0, {3, -1, -1}, {}, 3, 3, 0},
        {"first past the post, the first is out", SeatMethod::Fpp, 3, 0, false, {S{40, true}, S{35}, S{25}}, 0, {-1, 3, -1}, {}, 3, 3, 0},
        {"first past the post, too close to call", SeatMethod::Fpp, 3, 0, false, {S{40}, S{39}, S{21}}, 0, {}, {3, 3, -1}, 3, 0, 3},
        {"first past the post, close to an eliminated leader", SeatMethod::Fpp, 3, 0, false, {S{40, true}, S{39}, S{21}}, 0, {-1, 3, -1}, {}, 3, 3, 0},
        {"direct popular vote", SeatMethod::DirectPopularVote, 9, 0, false, {S{1234.5678}, S{999.9999}}, 10.5, {1234, 999}, {}, 2245, 2235, 10},
        {"preferences", SeatMethod::Preferences, 5, 0, false, {S{30}, S{45}, S{25}}, 0, {-1, 5, -1}, {}, 5, 5, 0},
        {"an unknown method", 7, 5, 0, false, {S{30}, S{45}}, 0, {}, {}, 5, 0, 5},
    };
    // clang-format on
    for (const TSeatCase& c : cases) {
        SCOPED_TRACE(c.name);
        TOneUnit world;
        world.engine.PollStore.TieMargin = 2;
        world.seats.Method = c.method;
        world.seats.TotalSeats = c.seats;
        world.seats.Threshold = c.threshold;
        std::vector<TLeader*> candidates;
        for (std::size_t i = 0; i < c.shares.size(); ++i) {
            candidates.push_back(world.AddPartyCandidate(QString("P%1").arg(i), QString("C%1").arg(i)));
            candidates.back()->Player->Eliminated = c.shares[i].eliminated;
            world.perc.AddVotes(Currency(c.shares[i].votes), candidates.back(), VoteCategory::Committed, true,
                                false);
        }
        world.perc.AddVotes(Currency(c.undecided), candidates.front(), VoteCategory::Undecided, true, false);
        // Whole votes would lose the fractions the popular vote counts, so the counted set is the raw one.
        world.perc.Committed = world.perc.RawCommitted;
        world.perc.Undecided = world.perc.RawUndecided;
        world.perc.Total = world.perc.RawTotal;
        world.seats.Allocate(c.final, -1);
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            SCOPED_TRACE(i);
            const auto expectEntry = [&](const TInt64KeyList& list,
                                         const std::vector<std::int64_t>& expected) {
                const std::int64_t want = i < expected.size() ? expected[i] : -1;
                const int index = list.IndexOfData(candidates[i]);
                EXPECT_EQ(index < 0 ? -1 : list.KeyAt(index), want);
            };
            expectEntry(world.seats.CandidateSeats, c.won);
            expectEntry(world.seats.TiedSeats, c.tied);
        }
        EXPECT_EQ(world.seats.TotalSeats, c.total);
        EXPECT_EQ(world.seats.WonSeats, c.wonSeats);
        EXPECT_EQ(world.seats.RemainingSeats, c.remaining);
        EXPECT_EQ(world.seats.WonSeats + world.seats.RemainingSeats, world.seats.TotalSeats);
    }
}

TEST(SeatAllocation, FinalTieIsDrawnAndShowsInTheVotes) {
    TOneUnit world;
    world.seats.TotalSeats = 4;
    TLeader* a = world.AddPartyCandidate("P", "A");
    TLeader* b = world.AddPartyCandidate("Q", "B");
    world.Vote({{a, 50}, {b, 50}});
    TScriptedRandomScope draws;
    draws.Script().wholes = {1};
    world.seats.Allocate(true, -1);
    EXPECT_EQ(world.seats.GetCandidateSeats(b), 4);
    EXPECT_EQ(world.seats.CandidateSeats.IndexOfData(a), -1);
    EXPECT_EQ(world.perc.GetCandidateVotes(b, VoteCategory::Committed), Currency(51));
    EXPECT_EQ(world.perc.Placed(1), b);

    // Once decided, nothing changes any more.
    world.election->Decided = true;
    world.perc.AddVotes(Currency(100), a, VoteCategory::Committed, true, true);
    world.seats.Allocate(false, -1);
    EXPECT_EQ(world.seats.GetCandidateSeats(b), 4);
}

TEST(SeatAllocation, MethodWords) {
    EXPECT_EQ(TSeats::ParseMethod("fpp"), SeatMethod::Fpp);
    EXPECT_EQ(TSeats::ParseMethod("Pr"), SeatMethod::Pr);
    EXPECT_EQ(TSeats::ParseMethod(" PR"), SeatMethod::Fpp);
    EXPECT_EQ(TSeats::MethodText(2), "FPP, Direct Pop. Vote");
    EXPECT_EQ(TSeats::MethodText(3), "Preferences");
    EXPECT_EQ(TSeats::MethodText(7), "");
    struct TCase {
        std::int64_t seats, majority;
    };
    for (const TCase& c : {TCase{0, 1}, TCase{1, 1}, TCase{2, 2}, TCase{3, 2}, TCase{5, 3}, TCase{538, 270}})
        EXPECT_EQ(TSeats::MajorityFor(c.seats), c.majority) << c.seats;
    TSeats seats(nullptr);
    EXPECT_EQ(seats.SeatShare(3), 0) << "a record without seats has no shares";
    seats.TotalSeats = 4;
    EXPECT_EQ(seats.SeatShare(3), 0.75);
}

// A nation of two regions of two ridings each, one seat per riding, with two parties.
class SeatTree : public testing::Test {
protected:
    void SetUp() override {
        world.engine.PollStore.TieMargin = 1;
        p = world.AddParty("P");
        q = world.AddParty("Q");
        a = world.AddCandidate(p, "A");
        b = world.AddCandidate(q, "B");
        TVoteWorld::AddElection(*nation);
        for (int r = 0; r < 2; ++r) {
            TPU* region = nation->AddChild(world.MakeUnit(QString("REGION%1").arg(r), 1, nation.get()));
            TVoteWorld::AddElection(*region);
            for (int f = 0; f < 2; ++f) {
                TPU* riding =
                    region->AddChild(world.MakeUnit(QString("RIDING%1%2").arg(r).arg(f), 0, region));
                TElection* general = TVoteWorld::AddElection(*riding);
                general->Seats.TotalSeats = 1;
                ridings.push_back(riding);
            }
        }
        nation->SeatsP.Init();
    }
    // Votes for A and B in a riding, counted.
    void Vote(int riding, double forA, double forB) {
        TPerc& perc = ridings[static_cast<std::size_t>(riding)]->FindElection(nullptr)->Seats.Perc;
        perc.Clear();
        perc.AddVotes(Currency(forA), a, VoteCategory::Committed, true, false);
        perc.AddVotes(Currency(forB), b, VoteCategory::Committed, true, true);
    }
    TSeats& NationSeats() { return nation->FindElection(nullptr)->Seats; }

    TVoteWorld world;
    std::unique_ptr<TPU> nation = world.MakeUnit("NATION", 1);
    std::vector<TPU*> ridings;
    TParty* p = nullptr;
    TParty* q = nullptr;
    TLeader* a = nullptr;
    TLeader* b = nullptr;
};

TEST_F(SeatTree, LinksSumTheRidingsAndLevelsCount) {
    EXPECT_EQ(NationSeats().Children.size(), 2u);
    EXPECT_TRUE(ridings[0]->FindElection(nullptr)->Seats.Children.empty());
    nation->SeatsP.Init();
    EXPECT_EQ(NationSeats().Children.size(), 2u) << "linking twice links the same";

    Vote(0, 60, 40); // P solid... 20 points: safe
    Vote(1, 55, 45); // P ahead by 10 (edge setting 0)
    Vote(2, 40, 60); // Q safe
    Vote(3, 50, 50); // tie
    EXPECT_EQ(NationSeats().SeatCount(p, 1, true), 2);
    EXPECT_EQ(NationSeats().SeatCount(q, 1, true), 1);
    EXPECT_EQ(NationSeats().SeatCount(nullptr, 0, false), 1);
    EXPECT_EQ(NationSeats().SeatCount(p, 4, false), 1);
    EXPECT_EQ(NationSeats().SeatCount(p, 2, false), 1);
    EXPECT_EQ(NationSeats().SeatCount(p, 3, true), 1);

    std::vector<TParty*> leading;
    EXPECT_EQ(NationSeats().LeadingParties(leading, world.engine), 2);
    EXPECT_EQ(leading, (std::vector<TParty*>{p}));
    NationSeats().TotalSeats = 4;
    EXPECT_EQ(NationSeats().MajorityHolder(false, world.engine), nullptr) << "2 of 4 is no majority";
    Vote(3, 52, 48);
    EXPECT_EQ(NationSeats().MajorityHolder(false, world.engine), p);

    nation->SeatsP.AllocateAll();
    EXPECT_EQ(NationSeats().TotalSeats, 4);
    EXPECT_EQ(NationSeats().GetCandidateSeats(a), 3);
    EXPECT_EQ(NationSeats().GetCandidateSeats(b), 1);
    EXPECT_EQ(NationSeats().WonSeats + NationSeats().RemainingSeats, 4);
    nation->SeatsP.AllocateAll();
    EXPECT_EQ(NationSeats().GetCandidateSeats(a), 3) << "repeated projections do not add up";
    EXPECT_EQ(NationSeats().PlacedBySeats(1), a);
    EXPECT_EQ(NationSeats().PlacedBySeats(3), nullptr);
    EXPECT_EQ(NationSeats().CandidateSeatCount(a, 1, true, false), 3);
    EXPECT_EQ(NationSeats().CandidateSeatCount(a, 1, true, true), 0) << "nothing is decided yet";
    EXPECT_EQ(NationSeats().UndecidedSeatCount(), 4);
    ridings[0]->FindElection(nullptr)->Decided = true;
    EXPECT_EQ(NationSeats().CandidateSeatCount(a, 1, true, true), 1);
    EXPECT_EQ(NationSeats().UndecidedSeatCount(), 3);
}

TEST_F(SeatTree, ProjectedTiesAreSummedPerCandidate) {
    Vote(0, 50, 50);
    Vote(1, 50.5, 49.5);
    Vote(2, 70, 30);
    Vote(3, 30, 70);
    nation->SeatsP.AllocateAll();
    EXPECT_EQ(NationSeats().GetTiedSeats(a), 2);
    EXPECT_EQ(NationSeats().GetTiedSeats(b), 2);
    EXPECT_EQ(NationSeats().WonSeats, 2);
    EXPECT_EQ(NationSeats().RemainingSeats, 2);
}

TEST_F(SeatTree, CoalitionBlocsMergeIntoTheFirstPartner) {
    TLeader* c = world.AddPartyCandidate("R", "C");
    // Seats of a PR record: X 40, Y 30, Z 20 with Z in a coalition with Y.
    TSeats record(nullptr);
    record.Method = SeatMethod::Pr;
    record.SetCandidateSeats(40, a);
    record.SetCandidateSeats(30, b);
    record.SetCandidateSeats(20, c);
    c->Relations = std::make_unique<TRelations>(c, &world.players);
    c->Relations->SetCoalition(b->Player, true);
    std::vector<TLeader*> bloc;
    EXPECT_EQ(record.LargestBlocSeats(bloc, false, true), 50);
    EXPECT_EQ(bloc, (std::vector<TLeader*>{b}));
    bloc.clear();
    EXPECT_EQ(record.LargestBlocSeats(bloc, false, false), 40);
    EXPECT_EQ(bloc, (std::vector<TLeader*>{a}));
}

TEST_F(SeatTree, IncumbentsAndTheRaceBetweenTwoPlayers) {
    for (int i = 0; i < 4; ++i)
        ridings[static_cast<std::size_t>(i)]->FindElection(nullptr)->IncumbentPartyId = i < 3 ? "P" : "p";
    ridings[1]->FindElection(nullptr)->OffYear = true;
    EXPECT_EQ(nation->SeatsP.CountIncumbentSeats(p), 3) << "off-year seats count, ids match exactly";
    EXPECT_EQ(ridings[3]->SeatsP.CountIncumbentSeats(p), 0);

    TLeader* a2 = world.AddCandidate(p, "A2");
    TElection* primary = TVoteWorld::AddElection(*ridings[0], p, -1);
    a->NominationSecured = true;
    EXPECT_EQ(ridings[0]->SeatsP.FindRaceSeats(a->Player, a2->Player),
              &ridings[0]->FindElection(nullptr)->Seats);
    a->NominationSecured = false;
    EXPECT_EQ(ridings[0]->SeatsP.FindRaceSeats(a->Player, a2->Player), &primary->Seats);
    EXPECT_EQ(ridings[0]->SeatsP.FindRaceSeats(a->Player, b->Player),
              &ridings[0]->FindElection(nullptr)->Seats);
}

TEST_F(SeatTree, ChildrenWithoutThePartysElectionArePassedOver) {
    // Only the first riding holds P's primary; the regions and the nation hold it too.
    TVoteWorld::AddElection(*ridings[0], p, -1)->Seats.TotalSeats = 7;
    TVoteWorld::AddElection(*nation->GetChild(0), p, -1);
    TVoteWorld::AddElection(*nation, p, -1);
    nation->SeatsP.Init();
    nation->SeatsP.AllocateAll();
    EXPECT_EQ(nation->SeatsP.FindSeats(p)->TotalSeats, 7);
    EXPECT_EQ(nation->SeatsP.FindSeats(p)->Children.size(), 1u);
}

TEST(SeatSavedLines, RoundTripOfAnElectionsSeats) {
    TOneUnit world;
    TLeader* a = world.AddPartyCandidate("P", "A");
    TLeader* b = world.AddPartyCandidate("Q", "B");
    world.seats.Method = SeatMethod::Pr;
    world.seats.TotalSeats = 5000000000LL;
    world.seats.Threshold = 2.5;
    world.Vote({{a, 60}, {b, 40}});
    world.seats.Allocate(false, -1);
    world.seats.SetTiedSeats(3, b);
    const QString written =
        ExpectRoundTrip([&](TSaveWriter& w) { world.seats.Save(w); },
                        [&](TSaveReader& r, TSaveWriter& w) {
                            TSeats loaded(world.election);
                            loaded.Load(r, world.unit.get(), world.engine.Parties, world.election);
                            EXPECT_EQ(loaded.UnitName, "RIDING");
                            EXPECT_EQ(loaded.PartyId, "NULL");
                            EXPECT_EQ(loaded.GetCandidateSeats(a), 3000000000LL);
                            EXPECT_EQ(loaded.TotalSeats, 5000000000LL);
                            loaded.Save(w);
                        });
    EXPECT_TRUE(written.startsWith("RIDING\nNULL\n1\n"));
    ExpectEveryCutFails(written, [&](TSaveReader& r) {
        TSeats loaded(nullptr);
        loaded.Load(r, nullptr, world.engine.Parties, nullptr);
    });

    // A poll's record read without its election finds it by unit and party, later or at once.
    TSaveReader detached(written.toUtf8());
    TSeats poll(nullptr);
    poll.Load(detached, nullptr, world.engine.Parties, nullptr);
    EXPECT_EQ(poll.Election, nullptr);
    EXPECT_TRUE(poll.RelinkElection(world.unit.get(), world.engine.Parties));
    EXPECT_EQ(poll.Election, world.election);
    // A unit the tree lacks links nothing, never the universal unit's election.
    TSaveReader renamed(QString(written).replace("RIDING\n", "ELSEWHERE\n").toUtf8());
    TSeats stray(nullptr);
    stray.Load(renamed, nullptr, world.engine.Parties, nullptr);
    EXPECT_FALSE(stray.RelinkElection(world.unit.get(), world.engine.Parties));
    EXPECT_EQ(stray.Election, nullptr);
    TSaveReader withUnit(written.toUtf8());
    TSeats found(nullptr);
    found.Load(withUnit, world.unit.get(), world.engine.Parties, nullptr);
    EXPECT_EQ(found.Election, world.election);

    QString unknownParty = written;
    unknownParty.replace("RIDING\nNULL\n", "RIDING\nNOPARTY\n");
    TSaveReader damaged(unknownParty.toUtf8());
    TSeats lost(nullptr);
    EXPECT_THROW(lost.Load(damaged, world.unit.get(), world.engine.Parties, nullptr), EDamagedSave);
}

TEST(ElectionRecord, TypesAndSavedLines) {
    EXPECT_EQ(TElection::ParseType("general"), ElectionType::General);
    EXPECT_EQ(TElection::ParseType("Caucus"), ElectionType::Caucus);
    EXPECT_EQ(TElection::ParseType(" GENERAL"), -1);
    EXPECT_EQ(TElection::TypeText(1), "Primary");
    EXPECT_EQ(TElection::TypeText(3), "");

    TOneUnit world;
    TParty* p = world.AddParty("P");
    TLeader* a = world.AddCandidate(p, "A");
    TElection* primary = TVoteWorld::AddElection(*world.unit, p, -1);
    primary->Type = ElectionType::Caucus;
    primary->Date = 44300;
    primary->Decided = true;
    primary->Closed = 1;
    primary->ProfileBonus = -2;
    primary->RankedChoice = true;
    primary->Seats.Perc.AddVotes(Currency(12.25), a, VoteCategory::Leaning, true, true);
    world.election->IncumbentPartyId = "P";
    world.election->OffYear = true;
    for (TElection* election : {world.election, primary}) {
        const QString written = ExpectRoundTrip([&](TSaveWriter& w) { election->Save(w); },
                                                [&](TSaveReader& r, TSaveWriter& w) {
                                                    TElection loaded(world.unit.get());
                                                    loaded.Load(r, world.engine.Parties);
                                                    EXPECT_EQ(loaded.Party, election->Party);
                                                    EXPECT_EQ(loaded.Seats.Election, &loaded);
                                                    EXPECT_EQ(loaded.Turnout, election->Turnout);
                                                    loaded.Save(w);
                                                });
        ExpectEveryCutFails(
            written, [&](TSaveReader& r) { TElection(world.unit.get()).Load(r, world.engine.Parties); });
    }
    TSaveWriter general;
    world.election->Save(general);
    const QStringList lines = QString::fromUtf8(general.Bytes()).split('\n');
    EXPECT_EQ(lines.mid(lines.size() - 12, 11),
              (QStringList{"0", "-1", "0", "P", "0", "0", "1", "100", "0", "0", "0"}));
}
