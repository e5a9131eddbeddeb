#include "Research.h"

#include "Ads.h"
#include "Fixed_random.h"
#include "Players_fixture.h"
#include "Qt_printers.h"
#include "Random_source.h"
#include "Round_trip.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class ResearchTest : public testing::Test {
protected:
    ResearchTest() { game.ashford->Description.Name = QStringLiteral("Ashford County"); }

    TResearch& Research() { return *game.owner->Research; }

    TPlayersGame game;
};

} // namespace

TEST_F(ResearchTest, ANewResearchHoldsNothing) {
    EXPECT_EQ(Research().GetBreakthroughCount(), 0);
    EXPECT_EQ(Research().GetDailyCost(), 1);
    for (TPU* unit : game.AllUnits()) {
        EXPECT_FALSE(Research().IsResearchingFor(unit));
        EXPECT_EQ(Research().GetProgressFor(unit), 0);
        EXPECT_EQ(Research().GetIssueBeingResearched(unit), nullptr);
        EXPECT_EQ(Research().CountCompletedFor(unit), 0);
        EXPECT_EQ(Research().scandals.CountCompletedFor(unit), 0);
    }
    Research().HaltResearchFor(game.ashford);
    Research().DeleteBreakthrough(0);
    EXPECT_THROW(Research().GetBreakthrough(0), std::out_of_range);
}

TEST_F(ResearchTest, StartingSetsTheKindsOwnStartAndDropsAnInsightsTarget) {
    const TBreakthrough* scandal =
        Research().StartBreakthrough(game.tax, game.rival, TBreakthrough::Scandal, game.bay);
    const TBreakthrough* insight =
        Research().StartBreakthrough(game.housing, game.rival, TBreakthrough::Insight, game.ashford);

    EXPECT_EQ(scandal->kind, 1);
    EXPECT_EQ(scandal->state, 0);
    EXPECT_DOUBLE_EQ(scandal->startProgress, 0.5);
    EXPECT_DOUBLE_EQ(scandal->progress, 0.5);
    EXPECT_EQ(scandal->damage, 0);
    EXPECT_EQ(scandal->usesLeft, 2);
    EXPECT_EQ(scandal->target, game.rival);

    EXPECT_DOUBLE_EQ(insight->progress, 1.0);
    EXPECT_EQ(insight->target, nullptr);
    EXPECT_EQ(Research().GetDailyCost(), 1);
    EXPECT_TRUE(Research().IsScandal(0));
    EXPECT_FALSE(Research().IsScandal(1));
}

// Rivira > North > Ashford, Bay; Rivira > South > Cove.
TEST_F(ResearchTest, ARecordServesItsUnitAndAnInsightItsNeighbours) {
    struct Case {
        int kind;
        TPU* researchedIn;
        TPU* asked;
        bool applies;
    };
    const Case cases[] = {
        {TBreakthrough::Insight, game.ashford, game.ashford, true},
        {TBreakthrough::Insight, game.ashford, game.bay, true},
        {TBreakthrough::Insight, game.ashford, game.north, true},
        {TBreakthrough::Insight, game.ashford, nullptr, true},
        {TBreakthrough::Insight, game.ashford, game.rivira, false},
        {TBreakthrough::Insight, game.ashford, game.cove, false},
        {TBreakthrough::Insight, game.north, game.rivira, true},
        {TBreakthrough::Insight, game.north, game.south, false},
        {TBreakthrough::Insight, game.north, game.ashford, false},
        {TBreakthrough::Insight, game.rivira, game.rivira, true},
        {TBreakthrough::Insight, game.rivira, game.north, false},
        {TBreakthrough::Scandal, game.ashford, game.ashford, true},
        {TBreakthrough::Scandal, game.ashford, nullptr, true},
        {TBreakthrough::Scandal, game.ashford, game.bay, false},
        {TBreakthrough::Scandal, game.ashford, game.north, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " in " << c.researchedIn->Name.toStdString()
                                        << ", asked " << (c.asked ? c.asked->Name.toStdString() : "none"));
        const TBreakthrough record(game.housing, game.rival, c.kind, c.researchedIn);
        EXPECT_EQ(record.AppliesTo(c.asked), c.applies);
    }
}

TEST_F(ResearchTest, WithoutLuckAnInsightClimbsToCertaintyAndThenCompletes) {
    TRandomSourceOverride never(NeverSucceeds());
    TBreakthrough* record =
        Research().StartBreakthrough(game.housing, nullptr, TBreakthrough::Insight, game.ashford);

    for (double expected : {5.0, 9.0, 13.0}) {
        EXPECT_FALSE(Research().AdvanceOneDay(game.owner, 0, *record, 5));
        EXPECT_DOUBLE_EQ(record->progress, expected);
    }
    for (int day = 0; day < 22; ++day)
        EXPECT_FALSE(Research().AdvanceOneDay(game.owner, 0, *record, 5));
    EXPECT_DOUBLE_EQ(record->progress, 100);
    EXPECT_EQ(Research().GetProgressFor(game.bay), 100);
    EXPECT_TRUE(game.owner->Notes.isEmpty());

    EXPECT_TRUE(Research().AdvanceOneDay(game.owner, 0, *record, 5));
    EXPECT_TRUE(record->IsCompleted());
    EXPECT_EQ(game.owner->Notes, QStringList{QStringLiteral("Research breakthrough for Ashford County!")});
    // Done: no further day changes it.
    EXPECT_FALSE(Research().AdvanceOneDay(game.owner, 0, *record, 5));
    EXPECT_EQ(Research().CountCompletedFor(game.north), 1);
}

TEST_F(ResearchTest, WithLuckTheFirstDayCompletesAndAScandalTurnsOutHigh) {
    TRandomSourceOverride always(AlwaysSucceeds());
    TBreakthrough* insight =
        Research().StartBreakthrough(game.housing, nullptr, TBreakthrough::Insight, game.ashford);
    TBreakthrough* scandal =
        Research().StartBreakthrough(game.tax, game.rival, TBreakthrough::Scandal, game.cove);

    EXPECT_TRUE(Research().AdvanceOneDay(game.owner, 0, *insight, 5));
    EXPECT_DOUBLE_EQ(insight->progress, 1.0);
    EXPECT_EQ(insight->damage, 0);
    EXPECT_TRUE(Research().AdvanceOneDay(game.owner, 5, *scandal, 5));
    EXPECT_DOUBLE_EQ(scandal->progress, 0.5);
    EXPECT_EQ(scandal->damage, 2);
    EXPECT_EQ(Research().scandals.GetDamageString(1), QStringLiteral("High"));
    EXPECT_EQ(game.owner->Notes.size(), 2);
    EXPECT_TRUE(game.rival->Notes.isEmpty());
}

TEST_F(ResearchTest, AHaltedRecordNeitherDrawsNorMoves) {
    TRandomSourceOverride always(AlwaysSucceeds());
    TBreakthrough* record =
        Research().StartBreakthrough(game.housing, nullptr, TBreakthrough::Insight, game.ashford);
    Research().HaltResearchFor(game.bay);
    const std::uint64_t draws = RandomDrawCount();
    EXPECT_FALSE(Research().AdvanceOneDay(game.owner, 0, *record, 5));
    EXPECT_EQ(RandomDrawCount(), draws);
    EXPECT_EQ(record->state, TBreakthrough::Halted);
    EXPECT_EQ(Research().scandals.CountNotInResearch(), 0);
}

TEST_F(ResearchTest, DailyRatesFollowTheStrengths) {
    struct Case {
        double research;
        double target;
        double insight;
        double scandal;
    };
    const Case cases[] = {{5, 5, 4, 0.15}, {10, 10, 6.5, 0.5875}, {0, 0, 1.5, 0}, {0, 10, 1.5, 0.3375}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "research " << c.research << ", target " << c.target);
        EXPECT_DOUBLE_EQ(TResearch::GetInsightProgressPerDay(c.research), c.insight);
        EXPECT_DOUBLE_EQ(TResearch::TScandals::GetScandalProgressPerDay(c.research, c.target), c.scandal);
    }
}

TEST_F(ResearchTest, AScandalWithoutRateKeepsItsHalfPercentDailyChance) {
    TRandomSourceOverride never(NeverSucceeds());
    TBreakthrough* scandal =
        Research().StartBreakthrough(game.tax, game.rival, TBreakthrough::Scandal, game.cove);
    for (int day = 0; day < 5; ++day)
        EXPECT_FALSE(Research().AdvanceOneDay(game.owner, 0, *scandal, 0));
    EXPECT_DOUBLE_EQ(scandal->progress, 0.5);
    EXPECT_DOUBLE_EQ(Research().GetScandalChanceThisTurn(*scandal, 0, 0), 0.5);
}

TEST_F(ResearchTest, TheTurnsChanceCompoundsOverItsDays) {
    TBreakthrough* record =
        Research().StartBreakthrough(game.housing, nullptr, TBreakthrough::Insight, game.ashford);
    EXPECT_DOUBLE_EQ(Research().GetInsightChanceThisTurn(*record, 5), 1.0);
    record->progress = 100;
    EXPECT_DOUBLE_EQ(Research().GetInsightChanceThisTurn(*record, 5), 100);

    record->progress = 1;
    game.engine.Calendar.DaysPerTurn = 7;
    // Fails every day with 99%, 95%, 91%, ... of the progress 1, 5, 9, ...
    double failing = 1;
    for (double progress = 1; progress < 28; progress += 4)
        failing *= (100 - progress) / 100;
    EXPECT_NEAR(Research().GetInsightChanceThisTurn(*record, 5), (1 - failing) * 100, 1e-9);
}

TEST_F(ResearchTest, CompletedRecordsAreFoundCountedReservedAndSpent) {
    TRandomSourceOverride never(NeverSucceeds()); // scandals complete low
    Research().AddCompletedBreakthrough(game.tax, game.rival, TBreakthrough::Scandal, game.cove);
    Research().AddCompletedBreakthrough(game.housing, nullptr, TBreakthrough::Insight, game.ashford);
    Research().AddCompletedBreakthrough(game.tax, game.owner, TBreakthrough::Scandal, game.bay);
    Research().StartBreakthrough(game.tax, nullptr, TBreakthrough::Insight, game.bay);
    EXPECT_EQ(Research().scandals.GetDamageString(0), QStringLiteral("Low"));

    EXPECT_EQ(Research().FindCompleted(game.tax, game.owner), 2);
    EXPECT_EQ(Research().FindCompleted(game.tax, nullptr), -1);
    EXPECT_EQ(Research().FindCompleted(game.housing, game.rival), 1);

    EXPECT_EQ(Research().scandals.GetCompletedFor(0, game.bay), &Research().GetBreakthrough(2));
    EXPECT_EQ(Research().scandals.GetCompletedFor(1, nullptr), &Research().GetBreakthrough(2));
    EXPECT_EQ(Research().scandals.GetCompletedFor(2, nullptr), nullptr);
    EXPECT_EQ(Research().CountInsightsInResearchFor(game.north), 1);
    EXPECT_EQ(Research().GetIssueBeingResearched(game.ashford), game.tax);

    Research().UseCompletedOnIssue(game.housing, game.bay);
    EXPECT_EQ(Research().CountCompletedOnIssueFor(game.housing, game.bay), 1);
    EXPECT_EQ(Research().CountUsableFor(game.housing, nullptr, game.bay), 0);
    Research().RestoreUsesOnIssue(game.housing, game.bay);
    EXPECT_EQ(Research().CountUsableFor(game.housing, nullptr, game.bay), 1);
    EXPECT_EQ(Research().CountUsableFor(game.tax, nullptr, nullptr), 0);

    Research().SetBreakthroughUses(Research().GetBreakthrough(0), 0);
    EXPECT_EQ(Research().scandals.CountUsedUpFor(game.cove), 1);
    EXPECT_EQ(Research().scandals.CountNotInResearch(), 2);

    Research().ConsumeCompletedBreakthrough(game.housing, nullptr);
    EXPECT_EQ(Research().GetBreakthroughCount(), 3);
    EXPECT_EQ(Research().CountCompletedFor(game.ashford), 0);
    Research().ConsumeCompletedBreakthrough(game.housing, nullptr);
    EXPECT_EQ(Research().GetBreakthroughCount(), 3);
}

// An attack ad that uses an insight spends the insight on its issue, never a scandal on the same issue and
// target that comes first in the list; with no insight left it spends nothing.
TEST_F(ResearchTest, AFinishedAdSpendsAnInsightAndNeverAScandal) {
    TRandomSourceOverride never(NeverSucceeds());
    Research().AddCompletedBreakthrough(game.tax, game.rival, TBreakthrough::Scandal, game.cove);
    Research().AddCompletedBreakthrough(game.tax, nullptr, TBreakthrough::Insight, game.cove);
    TAdType* type = game.engine.AdTypes.GetAdType(game.engine.AdTypes.Add(game.MakeAdType()));
    for (int ad = 0; ad < 2; ++ad) {
        SCOPED_TRACE(ad);
        TAd* attack = game.owner->Ads.CreateAd(game.owner, type, 1, game.AllUnits(), game.cove, true, 45000);
        ASSERT_NE(attack, nullptr);
        attack->IssueFocus = game.tax;
        attack->FocusPlayer = game.rival;
        attack->UsesInsight = true;
        game.engine.CreationProgress.FinishAdProduction(game.owner, ad);
        ASSERT_EQ(Research().GetBreakthroughCount(), 1);
        EXPECT_TRUE(Research().GetBreakthrough(0).IsScandal());
    }
}

TEST_F(ResearchTest, TheBlockRoundTripsAndRefusesDamage) {
    EXPECT_EQ(ExpectRoundTrip([&](TSaveWriter& w) { Research().Save(w); },
                              [&](TSaveReader& r, TSaveWriter& w) {
                                  TResearch loaded(&game.engine);
                                  loaded.Load(r);
                                  loaded.Save(w);
                              }),
              QStringLiteral("0\n1\n"));

    {
        TRandomSourceOverride never(NeverSucceeds());
        Research().AddCompletedBreakthrough(game.tax, game.rival, TBreakthrough::Scandal, game.cove);
    }
    TBreakthrough* halted =
        Research().StartBreakthrough(game.housing, nullptr, TBreakthrough::Insight, game.bay);
    halted->progress = 37.125;
    Research().HaltResearchFor(game.bay);
    Research().StartBreakthrough(game.tax, nullptr, TBreakthrough::Insight, game.rivira);

    const QString written =
        ExpectRoundTrip([&](TSaveWriter& w) { Research().Save(w); },
                        [&](TSaveReader& r, TSaveWriter& w) {
                            TResearch loaded(&game.engine);
                            loaded.Load(r);
                            ASSERT_EQ(loaded.GetBreakthroughCount(), 3);
                            const TBreakthrough& scandal = loaded.GetBreakthrough(0);
                            EXPECT_EQ(scandal.target, game.rival);
                            EXPECT_EQ(scandal.issue, game.tax);
                            EXPECT_EQ(scandal.unit, game.cove);
                            EXPECT_EQ(loaded.GetBreakthrough(1).state, TBreakthrough::Halted);
                            EXPECT_EQ(loaded.GetBreakthrough(1).progress, 37.125);
                            EXPECT_EQ(loaded.GetBreakthrough(2).unit, game.rivira);
                            loaded.Save(w);
                        });
    EXPECT_TRUE(
        written.startsWith(QStringLiteral("3\n1\n2\n0.5\n0.5\n0\nTAX\nOTTO\nCove\n2\n0\n1\n1\n37.125\n")))
        << written.toStdString();
    ExpectEveryCutFails(written, [&](TSaveReader& r) { TResearch(&game.engine).Load(r); });

    const char* damaged[] = {
        "1\n0\n0\n1\n1\n0\nNOPE\nNULL\nBay\n2\n1\n",  // no such issue
        "1\n1\n0\n1\n1\n0\nTAX\nNOBODY\nBay\n2\n1\n", // no such leader
        "1\n0\n0\n1\n1\n0\nTAX\nNULL\nAtlantis\n2\n1\n",
        "1\n3\n0\n1\n1\n0\nTAX\nNULL\nBay\n2\n1\n", // no such kind
        "1\n0\n0\n1\nlots\n0\nTAX\nNULL\nBay\n2\n1\n",
        "1\n1\n2\n1\n1\n-1\nTAX\nNULL\nBay\n0\n1\n", // a severity below Low
    };
    // A severity above High loads, and counts as Medium wherever it is used.
    TSaveReader reader{QByteArray("1\n1\n2\n1\n1\n5\nTAX\nNULL\nBay\n0\n1\n"), QStringLiteral("test.sav")};
    TResearch loaded(&game.engine);
    loaded.Load(reader);
    EXPECT_EQ(loaded.GetBreakthrough(0).damage, 5);
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        TSaveReader reader{QByteArray(text), QStringLiteral("test.sav")};
        EXPECT_THROW(TResearch(&game.engine).Load(reader), EDamagedSave);
    }
}
