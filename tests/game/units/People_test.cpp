#include "Electorate_world.h"
#include "People.h"
#include "Random_helpers.h"
#include "Random_source.h"
#include "Round_trip.h"
#include "Scripted_messages.h"
#include "Test_support.h"

#include <gtest/gtest.h>
#include <limits>
#include <QBuffer>

namespace {

TEST(PeopleBuild, GroupsOfEqualSizeUpToThePersonsCount) {
    struct TCase {
        const char* name;
        int kind;
        double eligible;
        std::int64_t personsCount;
        int groups;
        double size;
    };
    const TCase cases[] = {
        {"10,500 voters in 1,000 groups of 10; the remainder stands nowhere", 0, 10500, 1000, 1000, 10},
        {"fewer voters than groups: one voter each", 0, 300, 1000, 300, 1},
        {"no voters: no groups", 0, 0, 1000, 0, 0},
        {"fractions of a voter are cut", 0, 999.99, 1000, 999, 1},
        {"an abstract unit has one group of all its voters", 1, 5000000, 1000, 1, 5000000},
    };
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.name);
        TElectorateWorld world;
        TParty* party = world.AddParty(QStringLiteral("P"));
        TLeader* a = world.AddCandidate(party, QStringLiteral("A"));
        world.AddCandidate(party, QStringLiteral("B"));
        TPU& unit = world.AddUnit(world.Root(), QStringLiteral("UNIT"), k.kind, k.eligible);
        unit.Description.Population = 1234.9;
        TElectorateWorld::AddElection(unit);
        TElectorateWorld::AddElection(unit, party);
        unit.People.Build(&unit, world.engine.Players.List, k.personsCount);
        EXPECT_EQ(unit.People.Population, 1234);
        EXPECT_EQ(unit.People.EligibleVoters, static_cast<std::int64_t>(k.eligible));
        ASSERT_EQ(unit.People.GetPersonCount(), k.groups);
        for (const TPerson& person : unit.People.Persons) {
            EXPECT_EQ(person.Size, k.size);
            EXPECT_EQ(person.GetFavorabilityCount(), 2);
            EXPECT_EQ(person.Choices.size(), 2u);
        }
        // The records are made whatever the groups: one per election, one entry per candidate.
        ASSERT_EQ(unit.People.GetElectionDataCount(), 2);
        EXPECT_EQ(unit.People.FindElectionDataByParty(party), unit.People.GetElectionData(1));
        EXPECT_EQ(unit.People.GetElectionData(0)->Histograms.size(), 2u);
        EXPECT_EQ(unit.People.GetElectionData(1)->FindHistory(a)->Points.size(), 0u);
    }
}

TEST(PeopleBuild, PersonsCountIsTheScenarioValueKeptInItsRange) {
    const std::pair<const char*, std::int64_t> cases[] = {
        {"", 1000},       {"lots", 1000},   {"250", 500},     {"500", 500},
        {" 5000 ", 5000}, {"20000", 20000}, {"30000", 20000},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(PersonsCountSetting(QString::fromUtf8(text)), expected);
    }
}

// The nation, one region and two ridings, each with its general election. Candidates A of party PA and B of
// party PB.
class TTwoRidings : public TElectorateWorld {
public:
    TParty* pa = AddParty(QStringLiteral("PA"));
    TParty* pb = AddParty(QStringLiteral("PB"));
    TLeader* a = AddCandidate(pa, QStringLiteral("A"));
    TLeader* b = AddCandidate(pb, QStringLiteral("B"));
    TPU& region = AddUnit(Root(), QStringLiteral("REGION"), 1);
    TPU& first = AddUnit(region, QStringLiteral("FIRST"), 0, 3000);
    TPU& second = AddUnit(region, QStringLiteral("SECOND"), 0, 40);

    TTwoRidings() {
        AddElectionsEverywhere(Root(), {});
        first.People.Build(&first, engine.Players.List, 3);
        second.People.Build(&second, engine.Players.List, 2);
        region.People.Build(&region, engine.Players.List, 3);
        Root().People.Build(&Root(), engine.Players.List, 3);
        engine.Calendar.CurrentDate = 42000;

        // First riding, no party and no platform: affinity 75 for both.
        SetGroup(first, 0, 1000.7, 72, 41);
        SetGroup(first, 1, 499.99, 55, 48);
        SetGroup(first, 2, 300, 20, 15);
        // Second riding, loyal to PA: A's affinity is 100.
        for (TPerson& person : second.People.Persons)
            person.Party = pa;
        SetGroup(second, 0, 10, 80, 0);
        SetGroup(second, 1, 30, 40, 0);
    }
    void SetGroup(TPU& unit, int index, double size, double favorabilityA, double favorabilityB) {
        TPerson& person = *unit.People.GetPerson(index);
        person.Size = size;
        person.SetFavorability(a, favorabilityA);
        person.SetFavorability(b, favorabilityB);
    }
    TPeople::TElectionData& General(TPU& unit) { return *unit.People.FindElectionDataByParty(nullptr); }
};

TEST(PeopleUpdate, CountsTheRidingsAndSumsThemUpTheTree) {
    TTwoRidings world;
    world.Root().People.UpdateTree();

    // First riding: 1000 committed to A, 499 undecided, 300 alienated and counted nowhere.
    const TPeople::TElectionData& first = world.General(world.first);
    EXPECT_EQ(first.Voters, 1499);
    const TPeople::TLeaderHistogram& histogramA = *first.FindHistogram(world.a);
    EXPECT_EQ(histogramA.Counts[7], 1000);
    EXPECT_EQ(histogramA.Counts[5], 499);
    EXPECT_DOUBLE_EQ(histogramA.Shares[7], 1000.0 / 1499);
    EXPECT_EQ(first.FindHistogram(world.b)->Counts[4], 1499);
    EXPECT_EQ(first.FindHistogram(world.b)->Shares[4], 1.0);
    const TPeople::TLeaderVotes& votesA = *first.FindLeaderVotes(world.a);
    EXPECT_EQ(votesA.Committed, 1000);
    EXPECT_EQ(votesA.Leaning, 0);
    EXPECT_EQ(votesA.Undecided, 499);
    EXPECT_EQ(votesA.NotVoting, 0);
    EXPECT_EQ(first.FindLeaderVotes(world.b)->Get(0) + first.FindLeaderVotes(world.b)->Get(2), 0);
    const double meanA = (1000.7 * 72 + 499.99 * 55) / 1499;
    EXPECT_NEAR(first.GetFavorability(world.a), meanA, 1e-9);
    EXPECT_EQ(first.GetFavorabilityVoters(world.a), 1499);
    EXPECT_EQ(first.FindHistory(world.a)->Points.front().Date, 42000);

    // Second riding: groups of 10 and 30 at 80 and 40, mean 50.
    const TPeople::TElectionData& second = world.General(world.second);
    EXPECT_DOUBLE_EQ(second.GetFavorability(world.a), 50);
    EXPECT_EQ(second.GetFavorabilityVoters(world.a), 40);
    EXPECT_EQ(second.FindLeaderVotes(world.a)->Committed, 10);
    EXPECT_EQ(second.FindLeaderVotes(world.a)->Leaning, 30);

    // The region and the nation add the counts and weigh the means by voters.
    for (TPU* unit : {&world.region, &world.Root()}) {
        SCOPED_TRACE(unit->Name.toStdString());
        const TPeople::TElectionData& sum = world.General(*unit);
        EXPECT_EQ(sum.Voters, 1539);
        EXPECT_EQ(sum.FindLeaderVotes(world.a)->Committed, 1010);
        EXPECT_EQ(sum.FindLeaderVotes(world.a)->Leaning, 30);
        EXPECT_EQ(sum.FindLeaderVotes(world.a)->Undecided, 499);
        EXPECT_EQ(unit->People.GetVoteCount(world.first.FindElection(nullptr), world.a, VoteType::Undecided),
                  499);
        const std::array<std::int64_t, 10> binsA{0, 0, 0, 0, 30, 499, 0, 1000, 10, 0};
        EXPECT_EQ(sum.FindHistogram(world.a)->Counts, binsA);
        const double mean = (first.GetFavorability(world.a) * 1499 + 50.0 * 40) / 1539;
        EXPECT_DOUBLE_EQ(sum.GetFavorability(world.a), mean);
        EXPECT_DOUBLE_EQ(unit->People.GetPerson(0)->GetFavorability(world.a), mean);
    }
}

TEST(PeopleUpdate, OnlyTheUniversalUnitUpdatesTheTree) {
    TTwoRidings world;
    const QString before = BlockText(world.first.People);
    world.region.People.UpdateTree();
    world.first.People.UpdateTree();
    EXPECT_EQ(BlockText(world.first.People), before);
}

TEST(PeopleUpdate, ATreeDeeperThanThreeLevelsIsReported) {
    TElectorateWorld world;
    TParty* party = world.AddParty(QStringLiteral("P"));
    world.AddCandidate(party, QStringLiteral("A"));
    TPU& region = world.AddUnit(world.Root(), QStringLiteral("REGION"), 1);
    TPU& district = world.AddUnit(region, QStringLiteral("DISTRICT"), 1);
    world.AddUnit(district, QStringLiteral("RIDING"), 0, 100);
    world.AddElectionsEverywhere(world.Root(), {});
    world.BuildElectorates(10);
    TScriptedMessages messages;
    world.Root().People.UpdateTree();
    world.Root().People.UpdateTree();
    ASSERT_EQ(messages.logged.size(), 1);
    EXPECT_TRUE(messages.logged.front().contains(QStringLiteral("DISTRICT")));
}

// ---- The one-pass update gives what the four steps give ----

// Two regions of two ridings with a general election and PA's primary everywhere, candidates of three
// parties (one out of the race), groups of mixed platforms, parties and opinions drawn from a seed.
class TMixedTree : public TFourCandidateWorld {
public:
    explicit TMixedTree(std::uint64_t seed, int groups = 60) {
        c1->Player->Eliminated = true;
        for (int r = 0; r < 2; ++r) {
            TPU& region = AddUnit(Root(), QStringLiteral("REGION%1").arg(r), 1);
            for (int f = 0; f < 2; ++f)
                ridings.push_back(
                    &AddUnit(region, QStringLiteral("RIDING%1%2").arg(r).arg(f), 0, 1000 + 337 * f));
        }
        AddElectionsEverywhere(Root(), {pa});
        BuildElectorates(groups);
        TPlatform* left = AddPlatform(QStringLiteral("Left"));
        TPlatform* right = AddPlatform(QStringLiteral("Right"));
        SeedRandom(seed);
        for (TLeader* leader : {a1, a2, b1, c1}) {
            engine.IssuesG.Distances.SetDistance(left, &leader->Platform, RandomDouble(0, 40));
            engine.IssuesG.Distances.SetDistance(right, &leader->Platform, RandomDouble(0, 40));
        }
        TParty* parties[] = {nullptr, pa, pb};
        TPlatform* platforms[] = {nullptr, left, right};
        for (TPU* riding : ridings)
            for (int i = 0; i < riding->People.GetPersonCount(); ++i) {
                TPerson& person = *riding->People.GetPerson(i);
                person.Party = parties[RandomBelow(3)];
                person.Attachment = RandomBelow(2);
                person.Platform = platforms[RandomBelow(3)];
                person.Size += RandomDouble(0, 1);
                for (TLeader* leader : {a1, a2, b1, c1})
                    // Whole opinions now and then, so that equal favorabilities meet in the sort.
                    person.SetOpinion(leader, RandomBelow(4) == 0 ? 60 : RandomDouble(0, 100));
            }
    }
};

TEST(PeopleUpdate, TheOnePassUpdateEqualsTheFourSteps) {
    TMixedTree world(11);
    const TBallot ballot{world.a2, world.b1};
    struct TCase {
        const char* name;
        const TBallot* ballot;
        const TParty* party;
    };
    const TCase cases[] = {{"a day", nullptr, nullptr},
                           {"an election day of PA's primary", &ballot, world.pa}};
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.name);
        for (TPU* riding : world.ridings) {
            const QString start = BlockText(riding->People);
            riding->People.UpdatePersons(k.ballot, k.party);
            riding->People.CountHistograms(k.ballot, k.party);
            riding->People.CountVotes(k.ballot, k.party);
            riding->People.UpdateFavorability(k.ballot, k.party);
            const QString steps = BlockText(riding->People);

            TPU copy(&world.engine, &world.Root());
            TElectorateWorld::AddElection(copy);
            TElectorateWorld::AddElection(copy, world.pa);
            TSaveReader reader(start.toUtf8());
            copy.People.Load(reader, &copy, world.engine);
            copy.People.UpdateFundamental(k.ballot, k.party);
            EXPECT_EQ(BlockText(copy.People), steps);
            EXPECT_NE(steps, start);
        }
    }
}

// A day's momentum in one visit of the groups must leave each group, and the generator, as the changes made
// candidate by candidate and then the nudge leave them.
TEST(PeopleUpdate, TheOneVisitMomentumEqualsTheCallsOneAfterTheOther) {
    TMixedTree world(17);
    TDoubleKeyList swings;
    swings.Add(2.0, world.a2);
    swings.Add(3.5, world.b1);
    using TChanges = std::vector<std::pair<const TLeader*, double>>;
    struct TCase {
        const char* name;
        TChanges changes;
        const TDoubleKeyList* swings;
    };
    const TCase cases[] = {
        {"falls then rises with a nudge", {{world.a1, -4.0}, {world.a2, 2.0}, {world.b1, 3.5}}, &swings},
        {"a change of nothing is skipped", {{world.a2, 0.0}, {world.b1, 3.5}}, &swings},
        {"no nudge", {{world.b1, -2.5}, {world.a1, 6.0}}, nullptr},
    };
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.name);
        for (TPU* riding : world.ridings) {
            riding->People.UpdatePersons(nullptr, nullptr);
            const QString start = BlockText(riding->People);
            SeedRandom(99);
            std::uint64_t before = RandomDrawCount();
            for (const auto& [leader, amount] : k.changes)
                riding->People.ChangeFavorability(leader, amount);
            if (k.swings)
                riding->People.NudgeUndecided(*k.swings);
            const QString oneByOne = BlockText(riding->People);
            const std::uint64_t draws = RandomDrawCount() - before;
            const int next = RandomDrawBelow(1000000);

            TPU copy(&world.engine, &world.Root());
            TElectorateWorld::AddElection(copy);
            TElectorateWorld::AddElection(copy, world.pa);
            TSaveReader reader(start.toUtf8());
            copy.People.Load(reader, &copy, world.engine);
            SeedRandom(99);
            before = RandomDrawCount();
            copy.People.ApplyMomentum(k.changes, k.swings);
            EXPECT_EQ(BlockText(copy.People), oneByOne);
            EXPECT_NE(oneByOne, start);
            // The same draws: as many, and the generator left where the calls leave it.
            EXPECT_EQ(RandomDrawCount() - before, draws);
            EXPECT_EQ(RandomDrawBelow(1000000), next);
        }
    }
}

// ---- A day pinned with a seed ----

TEST(PeopleUpdate, OneSeededDayOfMomentumAndUpdate) {
    TMixedTree world(5, 40);
    world.engine.ScenarioFactors.IntraPartyCoefficient = 0.5;
    for (std::size_t i = 0; i < world.ridings.size(); ++i) {
        world.ridings[i]->Issues.SetMomentum(2.0 + static_cast<double>(i), world.a1);
        world.ridings[i]->Issues.SetMomentum(-1.5, world.b1);
        world.ridings[i]->Issues.SetMomentum(3.0, world.c1);
    }
    world.Root().People.UpdateTree();
    SeedRandom(2027);
    const std::uint64_t draws = RandomDrawCount();
    world.Root().PeopleP.ApplyMomentum(1.0);
    world.Root().People.UpdateTree();

    // A change of favorability draws once a group for each of the two candidates in the race with momentum;
    // each undecided group with a contender among those with positive momentum draws twice more.
    EXPECT_EQ(RandomDrawCount() - draws, 388u);
    const TPeople& nation = world.Root().People;
    const TPeople::TElectionData& general = *nation.FindElectionDataByParty(nullptr);
    const TPeople::TElectionData& primary = *nation.FindElectionDataByParty(world.pa);
    const std::int64_t pinned[][3] = {{398, 605, 315}, {539, 614, 339}, {448, 736, 538}};
    const TLeader* candidates[] = {world.a1, world.a2, world.b1};
    for (int c = 0; c < 3; ++c)
        for (int t = 0; t < 3; ++t)
            EXPECT_EQ(general.GetVoteCount(candidates[c], t), pinned[c][t]) << c << " " << t;
    EXPECT_EQ(general.Voters, 4532);
    EXPECT_EQ(primary.Voters, 2810);
    EXPECT_DOUBLE_EQ(general.GetFavorability(world.a1), 41.576076598044871);
}

// ---- Interventions ----

// One riding whose groups' favorabilities are set directly, in the list order A, B, E.
class TNudged : public TElectorateWorld {
public:
    TParty* p = AddParty(QStringLiteral("P"));
    TParty* q = AddParty(QStringLiteral("Q"));
    TParty* r = AddParty(QStringLiteral("R"));
    TLeader* a = AddCandidate(p, QStringLiteral("A"));
    TLeader* b = AddCandidate(q, QStringLiteral("B"));
    TLeader* e = AddCandidate(r, QStringLiteral("E"));
    TPU& riding = AddUnit(Root(), QStringLiteral("RIDING"), 0, 200);

    TNudged() {
        engine.Elections.GeneralElectionStarted = true;
        AddElection(riding);
        riding.People.Build(&riding, engine.Players.List, 2);
        Set(0, {55, 48, 30}, VoteType::Undecided);
        Set(1, {80, 20, 10}, VoteType::Committed);
        for (TPerson& person : riding.People.Persons)
            for (TLeader* leader : {a, b, e})
                person.SetOpinion(leader, 50);
    }
    void Set(int index, std::array<double, 3> favorabilities, int state) {
        TPerson& person = *riding.People.GetPerson(index);
        for (int i = 0; i < 3; ++i)
            person.SetFavorabilityAt(i, favorabilities[static_cast<std::size_t>(i)]);
        person.GetChoice(0)->State = state;
    }
};

TEST(PeopleInterventions, UndecidedGroupsBreakTowardAWeightedContender) {
    for (const int chanceDraw : {2499, 2500}) {
        SCOPED_TRACE(chanceDraw);
        TNudged world;
        TDoubleKeyList swings;
        swings.Add(2.5, world.b);
        swings.Add(4.0, world.e);
        TScriptedRandomScope random;
        // E is 25 below the favourite and no contender: B is the only weight. The committed group draws
        // nothing.
        random.Script().units = {0.99};
        random.Script().wholes = {chanceDraw};
        world.riding.People.NudgeUndecided(swings);
        EXPECT_EQ(world.riding.People.GetPerson(0)->GetOpinion(world.b), chanceDraw < 2500 ? 60 : 50);
        EXPECT_EQ(world.riding.People.GetPerson(0)->GetOpinion(world.e), 50);
        EXPECT_EQ(world.riding.People.GetPerson(1)->GetOpinion(world.b), 50);
        EXPECT_TRUE(random.Script().units.empty());
        EXPECT_TRUE(random.Script().wholes.empty());
    }
}

TEST(PeopleInterventions, AChangeOfNothingDrawsNothing) {
    TNudged world;
    const std::uint64_t draws = RandomDrawCount();
    world.Root().PeopleP.ChangeFavorability(world.a, 0);
    EXPECT_EQ(RandomDrawCount(), draws);
    world.Root().PeopleP.ChangeFavorability(world.a, 1);
    EXPECT_EQ(RandomDrawCount(), draws + 2) << "one draw a group";
}

TEST(PeopleInterventions, ALeavingCandidatesSupportGoesToTheSecondChoiceInHisParty) {
    TElectorateWorld world;
    TParty* p = world.AddParty(QStringLiteral("P"));
    TParty* q = world.AddParty(QStringLiteral("Q"));
    TLeader* l = world.AddCandidate(p, QStringLiteral("L"));
    TLeader* m = world.AddCandidate(p, QStringLiteral("M"));
    TLeader* n = world.AddCandidate(q, QStringLiteral("N"));
    TPU& riding = world.AddUnit(world.Root(), QStringLiteral("RIDING"), 0, 300);
    TElectorateWorld::AddElection(riding);
    TElectorateWorld::AddElection(riding, p);
    riding.People.Build(&riding, world.engine.Players.List, 3);
    // Loyal to P but held firmly (bonus 15); M stands at a distance that leaves him an affinity of 80.
    TPlatform* platform = world.AddPlatform(QStringLiteral("Left"));
    world.engine.IssuesG.Distances.SetDistance(platform, &m->Platform, 40.0 / 3);
    const double favorabilities[3][3] = {{62, 50, 30}, {60, 10, 70}, {50, 62, 30}};
    for (int i = 0; i < 3; ++i) {
        TPerson& person = *riding.People.GetPerson(i);
        person.Party = p;
        person.Attachment = 1;
        person.Platform = platform;
        person.SetFavorability(l, favorabilities[i][0]);
        person.SetFavorability(m, favorabilities[i][1]);
        person.SetFavorability(n, favorabilities[i][2]);
        person.Reevaluate(nullptr, nullptr);
    }
    ASSERT_NEAR(riding.People.GetPerson(0)->GetAffinity(m), 80, 1e-12);
    const double before[] = {riding.People.GetPerson(1)->GetOpinion(m),
                             riding.People.GetPerson(2)->GetOpinion(m)};

    world.Root().People.TransferSupportOnExit(l);

    // The group that preferred L within P: M now stands where L stood.
    EXPECT_NEAR(riding.People.GetPerson(0)->GetOpinion(m), 77.5, 1e-9);
    // Preferring N overall, the second group takes no part in P's primary; the third prefers M already.
    EXPECT_EQ(riding.People.GetPerson(1)->GetOpinion(m), before[0]);
    EXPECT_EQ(riding.People.GetPerson(2)->GetOpinion(m), before[1]);
}

// ---- Saved blocks ----

TEST(PeopleBlock, AnElectorateRoundTripsThroughItsBlock) {
    TMixedTree world(3, 4);
    world.Root().People.AddFavorabilityPoints();
    world.Root().People.UpdateTree();
    TPU& riding = *world.ridings[1];
    // A count past what a double holds exactly must come back as written.
    world.Root().People.FindElectionDataByParty(nullptr)->Voters = 9007199254740993;
    const auto reload = [&](TSaveReader& reader) {
        auto copy = std::make_unique<TPU>(&world.engine, &world.Root());
        TElectorateWorld::AddElection(*copy);
        TElectorateWorld::AddElection(*copy, world.pa);
        copy->People.Load(reader, copy.get(), world.engine);
        return copy;
    };
    for (TPU* unit : {&riding, world.Root().GetChild(0), &world.Root()}) {
        SCOPED_TRACE(unit->Name.toStdString());
        const QString written =
            ExpectRoundTrip([&](TSaveWriter& w) { unit->People.Save(w); },
                            [&](TSaveReader& r, TSaveWriter& w) { reload(r)->People.Save(w); });
        ExpectEveryCutFails(written, [&](TSaveReader& r) { reload(r); });
    }
    EXPECT_TRUE(BlockText(world.Root().People).contains(QStringLiteral("\n9007199254740993\n")));

    // Nothing but the figures: four lines.
    TPU empty(&world.engine, &world.Root());
    empty.People.Population = 12;
    EXPECT_EQ(BlockText(empty.People), QStringLiteral("12\n0\n0\n0\n"));
}

TEST(PeopleBlock, TheBlockHoldsExactlyTheLinesEachGroupWrites) {
    // The block writes its groups in bulk: whatever a group holds, the bytes must be those of its own lines
    // (a save differing by one byte reads back as another game).
    TMixedTree world(8, 3);
    world.Root().People.UpdateTree();
    TPU& riding = *world.ridings[0];
    // Ids that must be escaped or that read as the absent mark, and reals at the edges of their forms.
    world.pb->Id = QStringLiteral("NULL");
    world.a2->Id = QStringLiteral("A\\2\nx");
    TPlatform* odd = world.AddPlatform(QStringLiteral("Caf\u00e9 \\ left"));
    TPerson& first = *riding.People.GetPerson(0);
    first.Platform = odd;
    first.Party = world.pb;
    first.Size = 1e21;
    first.SetOpinion(world.a1, std::numeric_limits<double>::quiet_NaN());
    first.SetOpinion(world.a2, -std::numeric_limits<double>::infinity());
    first.SetOpinion(world.b1, 5e-324);
    first.SetFavorabilityAt(0, -0.0);
    first.SetFavorabilityAt(1, 0.1 + 0.2);
    first.Choices.front().Leader = world.a2;
    riding.People.GetPerson(1)->Party = nullptr;
    riding.People.GetPerson(1)->Platform = nullptr;

    TSaveWriter lines;
    WriteLine(lines, static_cast<long long>(riding.People.Population));
    WriteLine(lines, static_cast<long long>(riding.People.EligibleVoters));
    WriteLine(lines, riding.People.GetPersonCount());
    for (const TPerson& person : riding.People.Persons)
        person.Save(lines);
    TSaveWriter block;
    riding.People.Save(block);
    ASSERT_TRUE(block.Bytes().startsWith(lines.Bytes()));
    EXPECT_TRUE(block.Bytes().contains("\nNULL\n"));
    EXPECT_TRUE(block.Bytes().contains("\n\\NULL\n"));
}

TEST(PeopleBlock, AGroupsNumbersReadWithEitherSeparatorAndOnlyWhenTheGameCanHoldThem) {
    TMixedTree world(6, 1);
    TPU& riding = *world.ridings[0];
    const QStringList lines = BlockText(riding.People).split(QLatin1Char('\n'));
    // The figures and the group count, the choices (three lines each), then the size, the platform, the
    // entry count and the first entry.
    const int choices = lines[3].toInt();
    const int size = 4 + 3 * choices;
    const int favorability = size + 3;
    const int opinion = size + 5;
    const auto sizeOf = [](const TPerson& person) { return person.Size; };
    const auto opinionOf = [](const TPerson& person) { return person.GetOpinionAt(0); };
    struct TCase {
        const char* name;
        int line;
        QString text;
        double (*read)(const TPerson&);
        double expected;
    };
    const TCase cases[] = {
        {"a size with a decimal comma", size, QStringLiteral("1234,5"), sizeOf, 1234.5},
        {"an opinion with a decimal comma", opinion, QStringLiteral("12,25"), opinionOf, 12.25},
        {"a size in the fifteen-digit form", size, QStringLiteral("1.5E3"), sizeOf, 1500},
        {"a size that is not a number", size, QStringLiteral("NAN"), nullptr, 0},
        {"an infinite opinion", opinion, QStringLiteral("-INF"), nullptr, 0},
        {"a negative size", size, QStringLiteral("-1"), nullptr, 0},
        {"a negative favorability", favorability, QStringLiteral("-0.5"), nullptr, 0},
        {"a favorability that is not a number", favorability, QStringLiteral("12a"), nullptr, 0},
        {"a vote state outside its range", 6, QStringLiteral("4"), nullptr, 0},
    };
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.name);
        QStringList edited = lines;
        edited[k.line] = k.text;
        TPU copy(&world.engine, &world.Root());
        TElectorateWorld::AddElection(copy);
        TElectorateWorld::AddElection(copy, world.pa);
        TSaveReader reader(edited.join(QLatin1Char('\n')).toUtf8(), QStringLiteral("riding.sav"));
        if (k.read) {
            copy.People.Load(reader, &copy, world.engine);
            EXPECT_EQ(k.read(copy.People.Persons.front()), k.expected);
            continue;
        }
        try {
            copy.People.Load(reader, &copy, world.engine);
            ADD_FAILURE() << "loaded";
        } catch (const EDamagedSave& error) {
            EXPECT_EQ(error.Line(), k.line + 1);
            EXPECT_TRUE(error.Message().contains(QStringLiteral("\"riding.sav\"")))
                << error.Message().toStdString();
        }
    }
}

TEST(PeopleBlock, TheTreeSavesChildrenFirstAndLoadsInTheSameWalk) {
    TMixedTree world(4, 3);
    world.Root().People.UpdateTree();
    TSaveWriter whole;
    ASSERT_TRUE(world.Root().SaveElectorates(whole));
    const QByteArray expected = whole.Bytes();
    // Piece by piece into a file, unit after unit, gives the same text.
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    TSaveWriter pieces;
    ASSERT_TRUE(world.Root().SaveElectorates(pieces, &file));
    EXPECT_TRUE(pieces.IsEmpty());
    EXPECT_EQ(file.data(), expected);
    EXPECT_TRUE(QString::fromUtf8(expected).startsWith(BlockText(world.ridings[0]->People)));
    EXPECT_TRUE(QString::fromUtf8(expected).endsWith(BlockText(world.Root().People)));

    // A game of the same tree reads every electorate back.
    TMixedTree loaded(4, 0);
    for (TPU* unit : {loaded.Root().GetChild(0), loaded.Root().GetChild(1), &loaded.Root()})
        unit->People.Persons.clear();
    for (TPU* riding : loaded.ridings)
        riding->People.Elections.clear();
    for (int c = 0; c < 2; ++c)
        loaded.Root().GetChild(c)->People.Elections.clear();
    loaded.Root().People.Elections.clear();
    TSaveReader reader(expected);
    loaded.Root().LoadElectorates(reader);
    EXPECT_TRUE(reader.AtEnd());
    TSaveWriter again;
    loaded.Root().SaveElectorates(again);
    EXPECT_EQ(again.Bytes(), expected);
}

TEST(PeopleBlock, AReferenceTheGameLacksIsADamagedSave) {
    struct TCase {
        const char* name;
        QString from, to;
    };
    TMixedTree world(6, 1);
    TPU& riding = *world.ridings[0];
    const QString block = BlockText(riding.People);
    const TCase cases[] = {
        {"an unknown party of a record", QStringLiteral("\nPA\n4\nA1\n"), QStringLiteral("\nPZ\n4\nA1\n")},
        {"a party without a contest in the unit", QStringLiteral("\nPA\n4\nA1\n"),
         QStringLiteral("\nPB\n4\nA1\n")},
        {"an unknown candidate", QStringLiteral("\nB1\n0\n0\n0\n0\n"), QStringLiteral("\nZ1\n0\n0\n0\n0\n")},
        {"a count that is a real", QStringLiteral("\nB1\n0\n0\n0\n0\n"),
         QStringLiteral("\nB1\n0.5\n0\n0\n0\n")},
    };
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.name);
        ASSERT_TRUE(block.contains(k.from));
        QString edited = block;
        edited.replace(edited.indexOf(k.from), k.from.size(), k.to);
        TPU copy(&world.engine, &world.Root());
        TElectorateWorld::AddElection(copy);
        TElectorateWorld::AddElection(copy, world.pa);
        TSaveReader reader(edited.toUtf8());
        EXPECT_THROW(copy.People.Load(reader, &copy, world.engine), EDamagedSave);
    }
}

} // namespace
