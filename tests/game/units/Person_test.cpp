#include "Electorate_world.h"
#include "Person.h"
#include "Random_helpers.h"
#include "Random_source.h"
#include "Round_trip.h"
#include "Test_support.h"

#include <gtest/gtest.h>

namespace {

// One riding with its general election and the primary of party P: candidates A and C of P, B of Q, in
// that player order.
class TOneGroup : public TElectorateWorld {
public:
    TParty* p = AddParty(QStringLiteral("P"));
    TParty* q = AddParty(QStringLiteral("Q"));
    TLeader* a = AddCandidate(p, QStringLiteral("A"));
    TLeader* c = AddCandidate(p, QStringLiteral("C"));
    TLeader* b = AddCandidate(q, QStringLiteral("B"));
    TPU& riding = AddUnit(Root(), QStringLiteral("RIDING"), 0, 1000);
    TElection* general = AddElection(riding);
    TElection* primary = AddElection(riding, p);
    TPerson group;

    TOneGroup() { group.Init(engine.Players.List, 100, riding); }
};

TEST(PersonThresholds, CommittedLeaningUndecidedAlienated) {
    struct TCase {
        const char* name;
        bool general;
        // Favorabilities of A and C (party P) and B (party Q), in that list order.
        double a, c, b;
        bool cOut, bOut;
        int expected;
    };
    const TCase cases[] = {
        {"a favourite at exactly 25 leading by exactly 10 leans", true, 25, 0, 15, false, false, 1},
        {"a favourite just under 25 does not vote", true, 24.99, 0, 10, false, false, 3},
        {"exactly 50 with a lead of exactly 25 is committed", true, 50, 0, 25, false, false, 0},
        {"50 with a lead just under 25 leans", true, 50, 0, 25.5, false, false, 1},
        {"a large lead under 50 only leans", true, 49.9, 0, 9.9, false, false, 1},
        {"a lead under 10 leaves the group undecided", true, 60, 0, 51, false, false, 2},
        {"the runner-up of the favourite's own party does not count", true, 60, 59, 30, false, false, 0},
        {"nobody of another party left in the race: committed", true, 30, 20, 29, false, true, 0},
        {"primary: the runner-up within the party, 20 behind, leans", false, 40, 20, 35, false, false, 1},
        {"primary: 50 leading the party by 25 is committed", false, 50, 25, 30, false, false, 0},
        {"primary: lead under 10 in the party, undecided", false, 40, 31, 35, false, false, 2},
        {"primary with one active candidate: 50 commits", false, 50, 0, 10, true, false, 0},
        {"primary with one active candidate: 49 leans", false, 49, 0, 10, true, false, 1},
        {"primary with one active candidate: under 25 does not vote", false, 24, 0, 10, true, false, 3},
    };
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.name);
        TOneGroup world;
        world.c->Player->Eliminated = k.cOut;
        world.b->Player->Eliminated = k.bOut;
        world.group.SetFavorabilityAt(0, k.a);
        world.group.SetFavorabilityAt(1, k.c);
        world.group.SetFavorabilityAt(2, k.b);
        const TPerson::TChoice* choice = world.group.GetChoice(k.general ? 0 : 1);
        EXPECT_EQ(world.group.ClassifyChoice(*choice, nullptr, nullptr), k.expected);
    }
}

TEST(PersonOpinion, AFavorabilitySetAboveTheAffinityIsKeptUntilTheClamp) {
    TOneGroup world;
    // Own party, held loosely (bonus 25), at distance 80: affinity 100 - 0.75 x 80 = 40.
    world.group.Party = world.p;
    world.group.Platform = world.AddPlatform(QStringLiteral("Centre"));
    world.engine.IssuesG.Distances.SetDistance(world.group.Platform, &world.a->Platform, 80);
    ASSERT_EQ(world.group.GetAffinity(world.a), 40.0);

    EXPECT_EQ(world.group.SetFavorability(world.a, 80), 80.0);
    EXPECT_EQ(world.group.GetOpinion(world.a), 200.0) << "the opinion is stored above 100, not clamped";
    world.group.Reevaluate(nullptr, nullptr);
    EXPECT_EQ(world.group.GetFavorability(world.a), 80.0);

    // The opinion survives a save as it stands.
    TSaveWriter writer;
    world.group.Save(writer);
    TSaveReader reader(writer.Bytes());
    TPerson loaded;
    loaded.Load(reader, world.riding, world.engine);
    EXPECT_EQ(loaded.GetOpinion(world.a), 200.0);

    // Any change through the opinion's own rule brings it back to 0..100.
    world.group.AddOpinion(world.a, 0.5);
    EXPECT_EQ(world.group.GetOpinion(world.a), 100.0);
    world.group.Reevaluate(nullptr, nullptr);
    EXPECT_EQ(world.group.GetFavorability(world.a), 40.0);
}

TEST(PersonOpinion, ZeroAffinityStoresNothing) {
    TOneGroup world;
    world.group.Platform = world.AddPlatform(QStringLiteral("Far"));
    // 0.75 x 100 + 25 = 100: no affinity at all.
    world.engine.IssuesG.Distances.SetDistance(world.group.Platform, &world.b->Platform, 100);
    world.group.SetOpinion(world.b, 30);
    EXPECT_EQ(world.group.SetFavorability(world.b, 80), 50.0);
    EXPECT_EQ(world.group.GetOpinion(world.b), 30.0);
}

TEST(PersonOpinion, ChangesAreSkippedDampedAndScaledByFirmness) {
    struct TCase {
        const char* name;
        int draw;
        int state;
        double amount;
        double expectedOpinion;
    };
    // No party, no platform: affinity 75, neutral favorability 37.5; opinion 80 gives favorability 60, so a
    // rise is damped by 22.5 x 22.5 / 100 + 1 = 6.0625.
    const TCase cases[] = {
        {"most groups skip the change", 8499, VoteType::Undecided, 6.0625, 80},
        {"undecided takes it damped", 8500, VoteType::Undecided, 6.0625, 81},
        {"leaning takes half", 9999, VoteType::Leaning, 6.0625, 80.5},
        {"committed takes a tenth", 9999, VoteType::Committed, 6.0625, 80.1},
        {"alienated takes a tenth", 9999, VoteType::NotVoting, 6.0625, 80.1},
        {"a fall toward the neutral point is not damped", 9999, VoteType::Undecided, -6.0625, 73.9375},
    };
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.name);
        TOneGroup world;
        world.engine.Elections.GeneralElectionStarted = true;
        world.group.SetOpinion(world.a, 80);
        world.group.Reevaluate(nullptr, nullptr);
        world.group.GetChoice(0)->State = k.state;
        TScriptedRandomScope random;
        random.Script().wholes = {k.draw};
        world.group.ChangeFavorability(world.a, k.amount);
        EXPECT_DOUBLE_EQ(world.group.GetOpinion(world.a), k.expectedOpinion);
        EXPECT_TRUE(random.Script().wholes.empty());
    }
}

TEST(PersonOpinion, SupportersFollowTheirCandidateByFirmness) {
    struct TCase {
        const char* name;
        int state;
        bool choosesC;
        double amount;
        bool doubled;
        double expectedRise;
    };
    const TCase cases[] = {
        {"committed", VoteType::Committed, true, 4, false, 20},
        {"committed, doubled", VoteType::Committed, true, 4, true, 40},
        {"leaning", VoteType::Leaning, true, 4, false, 10},
        {"leaning, doubled", VoteType::Leaning, true, 4, true, 20},
        {"undecided", VoteType::Undecided, true, 4, false, 4},
        {"undecided, doubled", VoteType::Undecided, true, 4, true, 8},
        {"a group choosing someone else in the party", VoteType::Committed, false, 4, false, 0},
        {"a negative amount", VoteType::Committed, true, -4, false, 0},
    };
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.name);
        TOneGroup world;
        world.group.SetOpinion(world.b, 50);
        TPerson::TChoice* choice = world.group.GetChoiceForParty(world.p);
        choice->Leader = k.choosesC ? world.c : world.a;
        choice->State = k.state;
        world.group.AddSupportersOpinion(world.b, k.amount, world.c, k.doubled);
        EXPECT_EQ(world.group.GetOpinion(world.b), 50 + k.expectedRise);
    }
}

TEST(PersonChoices, CloseLeadersStopAtTheFirstBeyondTheMargin) {
    TOneGroup world;
    // A, C, B in the list; the contenders come in favorability order.
    world.group.SetFavorabilityAt(0, 48);
    world.group.SetFavorabilityAt(1, 55);
    world.group.SetFavorabilityAt(2, 45);
    std::vector<TLeader*> close;
    world.group.CollectCloseLeaders(close);
    EXPECT_EQ(close, (std::vector<TLeader*>{world.c, world.a, world.b}));
    world.group.SetFavorabilityAt(2, 44.99);
    close.clear();
    world.group.CollectCloseLeaders(close);
    EXPECT_EQ(close, (std::vector<TLeader*>{world.c, world.a}));
}

TEST(PersonChoices, TheBallotFiltersOnlyItsOwnParty) {
    TOneGroup world;
    // Affinity 75 for everyone: A 60, B 45, C 30, ranked in that order.
    world.group.SetOpinion(world.a, 80);
    world.group.SetOpinion(world.b, 60);
    world.group.SetOpinion(world.c, 40);
    world.group.Reevaluate(nullptr, nullptr);
    ASSERT_EQ(world.group.GetLeaderAt(1), world.b);
    const TBallot ballot{world.c};
    // A is left off P's ballot; B of the other party is not filtered.
    EXPECT_EQ(world.group.GetPreferred(nullptr, 1, &ballot, world.p), world.b);
    EXPECT_EQ(world.group.GetPreferred(world.p, 1, &ballot, world.p), world.c);
    // Without a ballot party the list filters everyone.
    EXPECT_EQ(world.group.GetPreferred(nullptr, 1, &ballot, nullptr), world.c);
    EXPECT_EQ(world.group.GetPreferred(world.q, 1, &ballot, nullptr), nullptr);
}

TEST(PersonChoices, TheRankingKeepsTheKeyedListsTieOrder) {
    TElectorateWorld world;
    TParty* p = world.AddParty(QStringLiteral("P"));
    std::vector<TLeader*> leaders;
    for (int i = 0; i < 7; ++i)
        leaders.push_back(world.AddCandidate(p, QStringLiteral("L%1").arg(i)));
    TPU& riding = world.AddUnit(world.Root(), QStringLiteral("RIDING"), 0, 10);
    TPerson group;
    group.Init(world.engine.Players.List, 10, riding);
    SeedRandom(99);
    const double opinions[] = {0, 20, 40, 40, 60, 80, 100};
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        // Few distinct opinions make ties common; every few rounds all differ.
        for (TLeader* leader : leaders)
            group.SetOpinion(leader, round % 4 == 0 ? RandomDouble(0, 100) : opinions[RandomBelow(7)]);
        TDoubleKeyList expected;
        for (int i = 0; i < group.GetFavorabilityCount(); ++i)
            expected.Add(group.GetOpinionAt(i) * group.GetAffinity(group.GetLeaderAt(i)) / 100.0,
                         group.GetLeaderAt(i));
        expected.Sort(1);
        group.Reevaluate(nullptr, nullptr);
        for (int i = 0; i < group.GetFavorabilityCount(); ++i) {
            EXPECT_EQ(group.GetLeaderAt(i), expected.DataAt(i)) << i;
            EXPECT_EQ(group.GetFavorabilityAt(i), expected.KeyAt(i)) << i;
        }
    }
}

// ---- The saved block ----

class TSavedGroup : public TElectorateWorld {
public:
    TParty* p1 = AddParty(QStringLiteral("P1"));
    TParty* p2 = AddParty(QStringLiteral("P2"));
    TLeader* l1 = AddCandidate(p1, QStringLiteral("L1"));
    TLeader* l2 = AddCandidate(p2, QStringLiteral("L2"));
    TPU& riding = AddUnit(Root(), QStringLiteral("RIDING"), 0, 1000);
    TElection* general = AddElection(riding);
    TElection* primary = AddElection(riding, p1);
    TPerson group;

    TSavedGroup() {
        group.Init(engine.Players.List, 1250, riding);
        group.SetFavorabilityAt(0, 71.25);
        group.SetOpinion(l1, 95);
        group.SetFavorabilityAt(1, 40.5);
        group.SetOpinion(l2, 54);
        group.GetChoice(0)->Leader = l1;
        group.GetChoice(1)->Leader = l1;
        group.GetChoice(1)->State = VoteType::Leaning;
        group.Platform = AddPlatform(QStringLiteral("Centre"));
        group.Party = p1;
    }
    void Save(const TPerson& person, TSaveWriter& writer) const { person.Save(writer); }
    TPerson Load(TSaveReader& reader) const {
        TPerson loaded;
        loaded.Load(reader, riding, engine);
        return loaded;
    }
};

TEST(PersonBlock, WritesTheGroupLineByLineAndReadsItBack) {
    TSavedGroup world;
    const QString written = ExpectRoundTrip([&](TSaveWriter& w) { world.group.Save(w); },
                                            [&](TSaveReader& r, TSaveWriter& w) { world.Load(r).Save(w); });
    EXPECT_EQ(written,
              QStringLiteral("2\n\nL1\n0\nP1\nL1\n1\n1250\nCentre\n2\n71.25\nL1\n95\n40.5\nL2\n54\nP1\n0\n"));
    ExpectEveryCutFails(written, [&](TSaveReader& r) { world.Load(r); });

    // No party, platform or choices: the absent forms.
    TPerson bare;
    bare.Size = 3.5;
    ExpectRoundTrip([&](TSaveWriter& w) { bare.Save(w); },
                    [&](TSaveReader& r, TSaveWriter& w) { world.Load(r).Save(w); });
    TSaveWriter w;
    bare.Save(w);
    EXPECT_EQ(QString::fromUtf8(w.Bytes()), QStringLiteral("0\n3.5\n\n0\nNULL\n0\n"));
}

TEST(PersonBlock, ANameTheGameLacksIsADamagedSave) {
    struct TCase {
        const char* name;
        int line;
        const char* text;
    };
    const TCase cases[] = {
        {"a choice's party", 4, "P9"},
        {"a party without a contest in the unit", 4, "P2"},
        {"a choice's candidate", 5, "L9"},
        {"a state out of range", 6, "4"},
        {"the platform", 8, "Nowhere"},
        {"a favorability's candidate", 11, "L9"},
        {"a favorability without a candidate", 11, ""},
        {"the group's party", 16, "P9"},
        {"a size that is no number", 7, "many"},
    };
    TSavedGroup world;
    TSaveWriter writer;
    world.group.Save(writer);
    const QStringList lines = QString::fromUtf8(writer.Bytes()).split(QLatin1Char('\n'));
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.name);
        QStringList edited = lines;
        edited[k.line] = QString::fromUtf8(k.text);
        TSaveReader reader(edited.join(QLatin1Char('\n')).toUtf8());
        EXPECT_THROW(world.Load(reader), EDamagedSave);
    }
}

} // namespace
