// Game creation's voter groups: a unit's groups handed out to its starting-support records, run after run,
// with the stance, the favoured candidate's favorability and every rival's drawn from the records and the
// distances between the platforms.
#include "../units/Electorate_world.h"

#include "Leader.h"
#include "Qt_printers.h"
#include "Random_source.h"
#include "Test_support.h"

#include <gtest/gtest.h>

namespace {

// Two parties and three candidates (A1 and A2 of PA, B1 of PB), each with a player, and one riding. The
// parties' platforms are registered; the distances between the platforms are set by hand.
class TVoterGroupWorld : public TElectorateWorld {
public:
    TParty* pa = AddParty(QStringLiteral("PA"));
    TParty* pb = AddParty(QStringLiteral("PB"));
    TLeader* a1 = AddCandidate(pa, QStringLiteral("A1"));
    TLeader* a2 = AddCandidate(pa, QStringLiteral("A2"));
    TLeader* b1 = AddCandidate(pb, QStringLiteral("B1"));
    TPU* riding = nullptr;

    TVoterGroupWorld() {
        for (TParty* party : {pa, pb}) {
            party->Platform.Party = party;
            engine.IssuesG.Platforms.push_back(&party->Platform);
        }
        // Attribute totals 30, 25 and 35.
        SetTotal(a1, 30);
        SetTotal(a2, 25);
        SetTotal(b1, 35);
        // From each party's platform to each candidate's: what the groups' affinities read.
        Distance(&pa->Platform, a1, 10);
        Distance(&pa->Platform, a2, 20);
        Distance(&pa->Platform, b1, 60);
        Distance(&pb->Platform, a1, 50);
        Distance(&pb->Platform, a2, 40);
        Distance(&pb->Platform, b1, 5);
        // Between the candidates, both ways: what the rivals' gaps read.
        Between(a1, a2, 15);
        Between(a1, b1, 55);
        Between(a2, b1, 45);
    }

    // A riding of that many voter groups, built.
    TPU& Riding(int groups) {
        TPU& unit = AddUnit(Root(), QStringLiteral("R1"), 0, groups);
        AddElection(unit);
        unit.People.Build(&unit, engine.Players.List, 1000);
        riding = &unit;
        return unit;
    }
    TPerson& Group(int index) { return riding->People.Persons[static_cast<std::size_t>(index)]; }
    TGameEngine::TSetup& Setup() { return engine.Setup; }

    // The group's favorability of the candidate as the next recomputation shows it.
    double Favorability(TPerson& group, const TLeader* leader) {
        return group.GetAffinity(leader) * group.GetOpinion(leader) / 100.0;
    }

private:
    static void SetTotal(TLeader* leader, double total) {
        leader->Attributes.charisma = total - 20;
        leader->Attributes.leadership = 5;
        leader->Attributes.integrity = 5;
        leader->Attributes.experience = 5;
        leader->Attributes.issue_familiarity = 5;
        leader->Attributes.stamina = 9; // not part of the total
    }
    void Distance(const TPlatform* platform, const TLeader* leader, double distance) {
        engine.IssuesG.Distances.SetDistance(platform, &leader->Platform, distance);
    }
    void Between(const TLeader* a, const TLeader* b, double distance) {
        engine.IssuesG.Distances.SetDistance(&a->Platform, &b->Platform, distance);
        engine.IssuesG.Distances.SetDistance(&b->Platform, &a->Platform, distance);
    }
};

QString PartyOf(const TPerson& group) {
    return group.Party ? group.Party->Id : QStringLiteral("-");
}

TEST(VoterGroups, RunsFollowTheRecordsAndPlacesFollowTheirShares) {
    // 1000 groups and records of 60 (40/20/20/20) and 40 percent: 0-239 committed, 240-359 leaning, 360-479
    // undecided (no party), 480-599 alienated, 600-999 the second record's.
    TVoterGroupWorld world;
    world.Riding(1000);
    world.Setup().AddStartingSupport(60, 40, 20, 20, 20, nullptr, world.pa, -1, -1, -1);
    world.Setup().AddStartingSupport(40, 100, 0, 0, 0, nullptr, world.pb, -1, -1, -1);
    SeedRandom(55);
    world.Setup().AssignVoterGroups(*world.riding);
    struct TCase {
        int group, state;
        const char* party;
    };
    const TCase cases[] = {{0, 0, "PA"},  {239, 0, "PA"}, {240, 1, "PA"}, {359, 1, "PA"}, {360, 2, "-"},
                           {479, 2, "-"}, {480, 3, "-"},  {599, 3, "-"},  {600, 0, "PB"}, {999, 0, "PB"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.group);
        TPerson& group = world.Group(c.group);
        EXPECT_EQ(group.Attachment, c.state);
        EXPECT_EQ(PartyOf(group), QString::fromLatin1(c.party));
        // Every group of a run holds the platform of its favoured candidate's party.
        EXPECT_EQ(group.Platform, c.group < 600 ? &world.pa->Platform : &world.pb->Platform);
    }
    EXPECT_TRUE(world.Setup().Report.IsEmpty());
}

TEST(VoterGroups, WholePartsAreCutOnTheirOwnAndTheRestIsLeftUndecided) {
    // 7 groups and a record of 50 percent, 50/50/0: a run of 3, 1 committed, 1 leaning, none undecided,
    // so the third is alienated; groups 3-6 are reached by no record.
    TVoterGroupWorld world;
    world.Riding(7);
    for (TPerson& group : world.riding->People.Persons)
        group.Attachment = VoteType::Undecided; // as the electorate set-up leaves every group
    world.Setup().AddStartingSupport(50, 50, 50, 0, 0, world.a2, world.pa, -1, -1, -1);
    SeedRandom(7);
    world.Setup().AssignVoterGroups(*world.riding);
    const int states[] = {0, 1, 3, 2, 2, 2, 2};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(world.Group(i).Attachment, states[i]);
    }
    for (int i = 3; i < 7; ++i) {
        EXPECT_EQ(world.Group(i).Party, nullptr);
        EXPECT_EQ(world.Group(i).Platform, nullptr);
        EXPECT_EQ(world.Group(i).GetOpinion(world.a1), 0.0);
    }
}

TEST(VoterGroups, APrimariesRecordDrawsTheStanceFromThePartysGeneralFigures) {
    struct TCase {
        double committed, leaning;
        int draw; // the whole number 1..100 drawn
        int state;
        bool withParty;
    };
    const TCase cases[] = {{30, 20, 30, 0, true},
                           {30, 20, 50, 1, true},
                           {30, 20, 51, 2, false},
                           {100, 0, 100, 0, true},
                           {0, 0, 1, 2, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.committed << "/" << c.leaning << " draw " << c.draw);
        TVoterGroupWorld world;
        world.Riding(1);
        // The group's place is leaning; the drawn state goes to the group, the place still rules the draws.
        world.Setup().AddStartingSupport(100, 0, 100, 0, 0, world.b1, world.pb, c.committed, c.leaning, 0);
        TScriptedRandomScope random;
        random.Script().wholes = {c.draw - 1, 0};
        random.Script().units = {0, 0, 0, 0};
        world.Setup().AssignVoterGroups(*world.riding);
        EXPECT_TRUE(random.Script().wholes.empty());
        EXPECT_EQ(world.Group(0).Attachment, c.state);
        EXPECT_EQ(world.Group(0).Party, c.withParty ? world.pb : nullptr);
        // Leaning place: base 25, the nearest rival given 10.1 to 24.9 below it.
        EXPECT_NEAR(world.Favorability(world.Group(0), world.b1), 25, 1e-9);
    }
}

TEST(VoterGroups, EachPlaceShapesTheFavoritesAsTheDrawsSay) {
    // Four groups, one per place, of PA's record without a candidate: A1 is favoured, A2 and B1 are rivals.
    // Gaps: distance x 0.75 + 25 - party bonus + (30 - the rival's total).
    TVoterGroupWorld world;
    world.Riding(4);
    world.Setup().AddStartingSupport(100, 25, 25, 25, 25, nullptr, world.pa, -1, -1, -1);
    TScriptedRandomScope random;
    random.Script().wholes = {20, 35, 10, 20};
    random.Script().units = {0.5, 0.2, 0.1, 0.5, 0.0, 0.9, 0.0, 0.0, 0.0};
    world.Setup().AssignVoterGroups(*world.riding);
    EXPECT_TRUE(random.Script().wholes.empty());
    EXPECT_TRUE(random.Script().units.empty());

    struct TExpected {
        int state;
        const TParty* party;
        double a1, a2, b1; // favorabilities
        double affinityA1, affinityA2, affinityB1;
    };
    const TExpected expected[] = {
        // Committed: base 50 + 20. A2's gap 16.25 + 5 = 21.25 is 25 or less: 25.1 + 5.02 instead. B1's gap
        // 61.25 + 1.
        {0, world.pa, 70, 70 - 30.12, 70 - 62.25, 92.5, 85, 30},
        // Leaning: base 25 + 35. A2: (26.25 + 5) / 2 within 10.1..24.9; B1: (61.25 + 0) / 2.
        {1, world.pa, 60, 60 - 15.625, 60 - 30.625, 82.5, 75, 30},
        // Undecided, no party: base 25 + 10. A2: (41.25 + 9) / 4 held to 9.9; B1: 61.25 / 4.
        {2, nullptr, 35, 35 - 9.9, 35 - 15.3125, 67.5, 60, 30},
        // Alienated: base 20; twice the gaps leaves nothing for either rival.
        {3, nullptr, 20, 0, 0, 67.5, 60, 30},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        TPerson& group = world.Group(i);
        const TExpected& e = expected[i];
        EXPECT_EQ(group.Attachment, e.state);
        EXPECT_EQ(group.Party, e.party);
        EXPECT_NEAR(group.GetOpinion(world.a1), e.a1 * 100 / e.affinityA1, 1e-9);
        EXPECT_NEAR(group.GetOpinion(world.a2), e.a2 * 100 / e.affinityA2, 1e-9);
        EXPECT_NEAR(group.GetOpinion(world.b1), e.b1 * 100 / e.affinityB1, 1e-9);
    }
}

TEST(VoterGroups, RivalsAreRankedByGapWithTheFavouredLeftOut) {
    TVoterGroupWorld world;
    world.Riding(1);
    TPerson& group = world.Group(0);
    group.Party = world.pb;
    group.Attachment = VoteType::Committed;
    TDoubleKeyList rivals;
    rivals.Add(99, nullptr); // a leftover entry: the list is emptied first
    world.Setup().CollectRivals(world.b1, group, rivals);
    // A1: 55 x 0.75 + 25 - 0 + (35 - 30) = 71.25; A2: 45 x 0.75 + 25 + 10 = 68.75.
    ASSERT_EQ(rivals.Count(), 2);
    EXPECT_EQ(rivals.DataAt(0), world.a2);
    EXPECT_DOUBLE_EQ(rivals.KeyAt(0), 68.75);
    EXPECT_EQ(rivals.DataAt(1), world.a1);
    EXPECT_DOUBLE_EQ(rivals.KeyAt(1), 71.25);
    EXPECT_EQ(world.Setup().FindPartyPlatform(world.pb), &world.pb->Platform);
    TParty stranger(&world.engine);
    EXPECT_EQ(world.Setup().FindPartyPlatform(&stranger), nullptr);
}

TEST(VoterGroups, RecordsAskingForMoreGroupsThanTheUnitHasAreServedUntilTheyRunOut) {
    TVoterGroupWorld world;
    world.Riding(10);
    world.Setup().AddStartingSupport(70, 100, 0, 0, 0, nullptr, world.pa, -1, -1, -1);
    world.Setup().AddStartingSupport(50, 100, 0, 0, 0, nullptr, world.pb, -1, -1, -1);
    world.Setup().AddStartingSupport(20, 100, 0, 0, 0, nullptr, world.pb, -1, -1, -1);
    SeedRandom(3);
    world.Setup().AssignVoterGroups(*world.riding);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(world.Group(i).Party, i < 7 ? world.pa : world.pb) << i;
    // Reported once, naming the unit.
    ASSERT_EQ(world.Setup().Report.Lines().size(), 1u);
    EXPECT_TRUE(world.Setup().Report.Lines()[0].Element.contains(QStringLiteral("R1")));
}

TEST(VoterGroups, ASinglePlayerHasNoRivalsToRate) {
    TElectorateWorld world;
    TParty* party = world.AddParty(QStringLiteral("PA"));
    TLeader* only = world.AddCandidate(party, QStringLiteral("A1"));
    party->Platform.Party = party;
    world.engine.IssuesG.Platforms.push_back(&party->Platform);
    TPU& unit = world.AddUnit(world.Root(), QStringLiteral("R1"), 0, 3);
    unit.People.Build(&unit, world.engine.Players.List, 1000);
    world.engine.Setup.AddStartingSupport(100, 100, 0, 0, 0, nullptr, party, -1, -1, -1);
    TScriptedRandomScope random;
    random.Script().wholes = {0, 50, 25}; // only the three bases are drawn
    world.engine.Setup.AssignVoterGroups(unit);
    EXPECT_TRUE(random.Script().wholes.empty());
    const double affinity = unit.People.Persons[1].GetAffinity(only);
    EXPECT_NEAR(unit.People.Persons[1].GetOpinion(only), 100 * 100 / affinity, 1e-9);
}

TEST(VoterGroups, ASeededUnitIsPinned) {
    // 36 groups: PA's record without a candidate (18 groups, 7 committed, 3 leaning, 3 undecided, 5
    // alienated), B1's primaries record drawing from PB's general figures (10 groups), A2's (7 groups); the
    // last group is reached by none.
    TVoterGroupWorld world;
    world.Riding(36);
    for (TPerson& group : world.riding->People.Persons)
        group.Attachment = VoteType::Undecided;
    world.Setup().AddStartingSupport(50, 40, 20, 20, 20, nullptr, world.pa, -1, -1, -1);
    world.Setup().AddStartingSupport(30, 50, 25, 25, 0, world.b1, world.pb, 40, 30, 30);
    world.Setup().AddStartingSupport(20, 30, 30, 20, 20, world.a2, world.pa, -1, -1, -1);
    SeedRandom(20210301);
    const std::uint64_t before = RandomDrawCount();
    world.Setup().AssignVoterGroups(*world.riding);
    QStringList rows;
    for (int i = 0; i < 36; ++i) {
        TPerson& group = world.Group(i);
        rows << QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(PartyOf(group))
                    .arg(group.Attachment)
                    .arg(world.Favorability(group, world.a1), 0, 'f', 3)
                    .arg(world.Favorability(group, world.a2), 0, 'f', 3)
                    .arg(world.Favorability(group, world.b1), 0, 'f', 3);
    }
    // Party, support state, then the favorabilities of A1, A2 and B1.
    const QString expected = QStringLiteral("PA 0 63.000 24.746 0.000\n"
                                            "PA 0 98.000 69.373 32.690\n"
                                            "PA 0 99.000 49.247 37.615\n"
                                            "PA 0 71.000 23.055 1.330\n"
                                            "PA 0 99.000 52.612 29.550\n"
                                            "PA 0 64.000 24.140 0.000\n"
                                            "PA 0 52.000 16.455 0.000\n"
                                            "PA 1 37.000 20.265 6.201\n"
                                            "PA 1 100.000 85.651 68.972\n"
                                            "PA 1 81.000 67.110 48.839\n"
                                            "- 2 56.000 46.100 39.227\n"
                                            "- 2 30.000 20.100 14.614\n"
                                            "- 2 53.000 43.100 36.359\n"
                                            "- 3 16.000 0.000 0.000\n"
                                            "- 3 19.000 0.000 0.000\n"
                                            "- 3 15.000 0.000 0.000\n"
                                            "- 3 4.000 0.000 0.000\n"
                                            "- 3 21.000 0.000 0.000\n"
                                            "- 2 11.879 7.913 86.000\n"
                                            "PB 1 25.815 24.402 98.000\n"
                                            "PB 0 18.164 16.172 91.000\n"
                                            "PB 0 25.413 23.974 100.000\n"
                                            "PB 0 0.000 0.000 70.000\n"
                                            "PB 0 61.600 73.100 98.000\n"
                                            "- 2 45.263 58.100 83.000\n"
                                            "PB 1 45.674 54.100 64.000\n"
                                            "PB 1 8.516 17.100 27.000\n"
                                            "- 3 0.000 0.000 18.000\n"
                                            "PA 0 45.213 76.000 21.995\n"
                                            "PA 0 31.239 71.000 20.481\n"
                                            "PA 1 87.900 98.000 73.359\n"
                                            "PA 1 63.630 76.000 47.755\n"
                                            "- 2 91.955 100.000 86.144\n"
                                            "- 3 0.000 15.000 0.000\n"
                                            "- 3 0.000 18.000 0.000\n"
                                            "- 2 0.000 0.000 0.000");
    EXPECT_EQ(rows.join(QLatin1Char('\n')), expected);
    // A base and two rivals a group, each rival one noise and maybe one more; the 10 primaries groups also
    // draw their stance.
    EXPECT_EQ(RandomDrawCount() - before, 123u);
}

} // namespace
