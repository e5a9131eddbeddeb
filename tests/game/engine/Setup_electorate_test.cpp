// Game creation's last steps over the unit tree: the standing and momentum entries of every player, and the
// electorates made ready for the first turn.
#include "../units/Electorate_world.h"

#include "Borrowed_store.h"
#include "Campaign_tx.h"
#include "Leader.h"
#include "Qt_printers.h"
#include "Random_source.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

namespace {

std::unique_ptr<TIssue> Issue(const char* id, double importance) {
    auto issue = std::make_unique<TIssue>();
    issue->Id = QString::fromLatin1(id);
    issue->Importance = importance;
    return issue;
}

// Three players (A1, A2 of PA, B1 of PB) and a tree: the nation, region A with ridings A1 and A2, region B
// without ridings. Every unit holds two issues except region B, which holds none.
class TEntriesWorld : public TElectorateWorld {
public:
    TParty* pa = AddParty(QStringLiteral("PA"));
    TParty* pb = AddParty(QStringLiteral("PB"));
    std::vector<TLeader*> leaders{AddCandidate(pa, QStringLiteral("A1")),
                                  AddCandidate(pa, QStringLiteral("A2")),
                                  AddCandidate(pb, QStringLiteral("B1"))};
    TPU& regionA = WithIssues(AddUnit(Root(), QStringLiteral("RA"), 1));
    TPU& ridingA1 = WithIssues(AddUnit(regionA, QStringLiteral("RA1"), 0, 100));
    TPU& ridingA2 = WithIssues(AddUnit(regionA, QStringLiteral("RA2"), 0, 100));
    TPU& regionB = AddUnit(Root(), QStringLiteral("RB"), 1);

    TEntriesWorld() { WithIssues(Root()); }

    static TPU& WithIssues(TPU& unit) {
        unit.Issues.AddIssue(Issue("ECON", 2));
        unit.Issues.AddIssue(Issue("TAX", 3));
        return unit;
    }
    // Each per-candidate list of the unit holds (0, the candidate of player p) at p, for every player.
    void ExpectEntries(const TPU& unit) const {
        SCOPED_TRACE(unit.Name.toStdString());
        const int players = static_cast<int>(leaders.size());
        for (const auto& issue : unit.Issues.Items)
            for (const TDoubleKeyList* list : {&issue->Momentum, &issue->WeightedMomentum}) {
                ASSERT_EQ(list->Count(), players);
                for (int p = 0; p < players; ++p) {
                    EXPECT_EQ(list->DataAt(p), leaders[static_cast<std::size_t>(p)]);
                    EXPECT_EQ(list->KeyAt(p), 0.0);
                }
            }
        ASSERT_EQ(unit.Issues.Momentum.Count(), players);
        for (int p = 0; p < players; ++p) {
            EXPECT_EQ(unit.Issues.Momentum.DataAt(p), leaders[static_cast<std::size_t>(p)]);
            EXPECT_EQ(unit.Issues.GetMomentumAt(p), 0.0);
        }
    }
    static bool HasNoEntries(const TPU& unit) {
        for (const auto& issue : unit.Issues.Items)
            if (issue->Momentum.Count() != 0 || issue->WeightedMomentum.Count() != 0)
                return false;
        return unit.Issues.Momentum.Count() == 0;
    }
};

TEST(MomentumEntries, EveryUnitGetsOneEntryPerPlayerInPlayerOrder) {
    TEntriesWorld world;
    world.engine.Setup.CreateMomentumEntries(&world.Root());
    for (const TPU* unit : {&world.Root(), &world.regionA, &world.ridingA1, &world.ridingA2, &world.regionB})
        world.ExpectEntries(*unit);
    // A unit without issues still has its momentum entries; a standing now reads 0 instead of -1.
    EXPECT_EQ(world.regionB.Issues.Momentum.Count(), 3);
    EXPECT_EQ(world.ridingA2.Issues.GetIssue(1)->GetValueFor(world.leaders[2]), 0.0);
}

TEST(MomentumEntries, AUnitOtherThanTheRootGivesOnlyTheUnitsBelowIt) {
    TEntriesWorld world;
    world.engine.Setup.CreateMomentumEntries(&world.regionA);
    EXPECT_TRUE(TEntriesWorld::HasNoEntries(world.Root()));
    EXPECT_TRUE(TEntriesWorld::HasNoEntries(world.regionA));
    EXPECT_TRUE(TEntriesWorld::HasNoEntries(world.regionB));
    world.ExpectEntries(world.ridingA1);
    world.ExpectEntries(world.ridingA2);

    // Without players nothing is added anywhere.
    TElectorateWorld empty;
    TEntriesWorld::WithIssues(empty.Root());
    TPU& riding = TEntriesWorld::WithIssues(empty.AddUnit(empty.Root(), QStringLiteral("R"), 0, 10));
    empty.engine.Setup.CreateMomentumEntries(&empty.Root());
    EXPECT_TRUE(TEntriesWorld::HasNoEntries(empty.Root()));
    EXPECT_TRUE(TEntriesWorld::HasNoEntries(riding));
}

// Two players, A1 of PA and B1 of PB, with their parties' platforms registered; the nation holds one region
// of ridings R1 (listed in percentages.xml) and R2 (not listed), 50 eligible voters each, with a general
// election in every unit. No unit holds an issue, so the distance divisor is 0.
class TElectorateSetupWorld : public TElectorateWorld {
public:
    TCampaignTx store;
    TParty* pa = AddParty(QStringLiteral("PA"));
    TParty* pb = AddParty(QStringLiteral("PB"));
    TLeader* a1 = AddCandidate(pa, QStringLiteral("A1"));
    TLeader* b1 = AddCandidate(pb, QStringLiteral("B1"));
    TPU& region = AddUnit(Root(), QStringLiteral("REG"), 1);
    TPU& r1 = AddUnit(region, QStringLiteral("R1"), 0, 50);
    TPU& r2 = AddUnit(region, QStringLiteral("R2"), 0, 50);

    explicit TElectorateSetupWorld(const QString& alienated = QStringLiteral("<universal_alienated>12,5"
                                                                             "</universal_alienated>")) {
        engine.CampaignStore = BorrowStore(store);
        engine.Elections.GeneralElectionStarted = true;
        engine.GameSettings.PersonsCount = 20;
        engine.Calendar.StartDate = EncodeDateValue(2021, 3, 1);
        engine.Calendar.CurrentDate = engine.Calendar.StartDate;
        region.Description.EligibleVoters = 100;
        region.Description.Population = 125;
        Root().Description.EligibleVoters = 100;
        Root().Description.Population = 125;
        AddElectionsEverywhere(Root(), {});
        for (TParty* party : {pa, pb}) {
            party->Platform.Party = party;
            engine.IssuesG.RegisterPlatform(&party->Platform);
        }
        for (TLeader* leader : {a1, b1}) {
            leader->Platform.Leader = leader;
            engine.IssuesG.RegisterPlatform(&leader->Platform);
        }
        Parse(
            TCampaignFile::Percentages,
            QStringLiteral(
                R"(<percentages use_polls_general="no" use_polls_primaries="no">%1<political_units>)"
                R"(<political_unit id="R1"><parties>)"
                R"(<party id="PA"><general_election total="60" committed="30" leaning="15" undecided="20"/></party>)"
                R"(<party id="PB"><general_election total="40" committed="20" leaning="20" undecided="25"/></party>)"
                R"(</parties></political_unit></political_units></percentages>)")
                .arg(alienated));
        Parse(TCampaignFile::PoliticalUnits,
              QStringLiteral(R"(<political_units><political_unit id="NATION"><political_units>)"
                             R"(<political_unit id="REG"><political_units><political_unit id="R1"/>)"
                             R"(<political_unit id="R2"/></political_units></political_unit>)"
                             R"(</political_units></political_unit></political_units>)"));
    }
    void Parse(TCampaignFile file, const QString& xml) {
        ASSERT_EQ(store.NewDocument(file).Parse(xml.toUtf8().constData()), tinyxml2::XML_SUCCESS);
    }
};

TEST(ElectorateSetup, EveryUnitIsReadyForTheFirstTurn) {
    TElectorateSetupWorld world;
    SeedRandom(9);
    world.engine.Setup.SetUpElectorates();
    EXPECT_EQ(world.engine.Setup.UniversalAlienated, 12.5);

    // Built: 20 groups in each riding, one in the region and in the nation.
    EXPECT_EQ(world.r1.People.GetPersonCount(), 20);
    EXPECT_EQ(world.r2.People.GetPersonCount(), 20);
    EXPECT_EQ(world.region.People.GetPersonCount(), 1);
    EXPECT_EQ(world.Root().People.GetPersonCount(), 1);
    // Every series of every unit holds one point, dated today.
    for (const TPU* unit : {&world.r1, &world.r2, &world.region, &world.Root()}) {
        SCOPED_TRACE(unit->Name.toStdString());
        ASSERT_EQ(unit->People.GetElectionDataCount(), 1);
        for (const TPeople::TLeaderHistory& history : unit->People.Records().front().Favorability) {
            ASSERT_EQ(history.Points.size(), 1u);
            EXPECT_EQ(history.Points.front().Date, world.engine.Calendar.CurrentDate);
        }
    }
    // R1's groups got their support (12 of PA's, then 8 of PB's); R2, not listed, keeps its groups as built,
    // undecided and of no party, and the report names it.
    EXPECT_EQ(world.r1.People.Persons[0].Party, world.pa);
    EXPECT_EQ(world.r1.People.Persons[12].Party, world.pb);
    EXPECT_EQ(world.r1.People.Persons[0].Platform, &world.pa->Platform);
    for (const TPerson& group : world.r2.People.Persons) {
        EXPECT_EQ(group.Party, nullptr);
        EXPECT_EQ(group.Platform, nullptr);
        EXPECT_EQ(group.Attachment, VoteType::Undecided);
        EXPECT_EQ(group.GetOpinion(world.a1), 0.0);
    }
    bool reported = false;
    for (const TCreationReportLine& line : world.engine.Setup.Report.Lines())
        reported = reported || line.Element.contains(QStringLiteral("R2"));
    EXPECT_TRUE(reported);
    // The first update has counted R1's voters up to the nation.
    const TElection* general = world.Root().FindElection(nullptr);
    std::int64_t voters = 0;
    for (const TLeader* leader : {world.a1, world.b1})
        for (int type = 0; type < 3; ++type)
            voters += world.Root().People.GetVoteCount(general, leader, type);
    EXPECT_GT(voters, 0);
    // With a divisor of 0 every distance is 0, and nothing failed on it.
    EXPECT_EQ(world.engine.IssuesG.DistanceDivisor, 0);
    EXPECT_EQ(world.engine.IssuesG.Distances.GetDistance(&world.a1->Platform, &world.b1->Platform), 0.0);
}

// Only kept with the game: a campaign without a usable figure plays with 0, and the author is told.
TEST(ElectorateSetup, AUniversalAlienatedFigureThatIsNoNumberIsZeroAndReported) {
    {
        TElectorateSetupWorld world(QStringLiteral("<universal_alienated>12,5</universal_alienated>"));
        world.engine.Setup.SetUpElectorates();
        EXPECT_EQ(world.engine.Setup.UniversalAlienated, 12.5);
    }
    for (const char* fragment :
         {"", "<universal_alienated>lots</universal_alienated>",
          "<universal_alienated></universal_alienated>", "<universal_alienated>NaN</universal_alienated>"}) {
        SCOPED_TRACE(fragment);
        TElectorateSetupWorld world(QString::fromLatin1(fragment));
        world.engine.Setup.SetUpElectorates();
        EXPECT_EQ(world.engine.Setup.UniversalAlienated, 0);
        const QStringList report = world.engine.Setup.Report.Texts();
        EXPECT_TRUE(report.join(QLatin1Char('|')).contains(QStringLiteral("percentages.xml, percentages")))
            << report.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(report.join(QLatin1Char('|')).contains(QStringLiteral("universal_alienated")));
    }
}

} // namespace
