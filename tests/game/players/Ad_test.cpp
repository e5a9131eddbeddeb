#include "Ad.h"

#include "Players_fixture.h"
#include "Qt_printers.h"
#include "Random_source.h"
#include "Round_trip.h"
#include "Test_support.h"

#include <gtest/gtest.h>

namespace {

class AdTest : public testing::Test {
protected:
    AdTest() {
        game.engine.AdTypes.BonusLocalizedConstituency = 2;
        game.engine.AdTypes.BonusLocalizedRegion = 1.5;
        type = game.engine.AdTypes.GetAdType(game.engine.AdTypes.Add(game.MakeAdType()));
    }

    // A positive ad of the owner at a budget level, able to run everywhere, localized to the universal unit.
    std::unique_ptr<TAd> MakeAd(int level = 1, bool targeted = false) {
        return std::make_unique<TAd>(game.owner, &game.engine, level, type, game.AllUnits(), game.rivira,
                                     targeted, 45000);
    }

    // The owner's theme over the game's issues, at these levels.
    void SetThemeLevels(int taxLevel, int housingLevel) {
        Theme& theme = game.owner->PlayerTheme;
        theme = Theme(game.engine.Issues);
        theme.IssueLevels.SetKey(theme.IssueLevels.IndexOfData(game.tax), taxLevel);
        theme.IssueLevels.SetKey(theme.IssueLevels.IndexOfData(game.housing), housingLevel);
    }

    TPlayersGame game;
    TAdType* type = nullptr;
};

QString SavedText(const TAd& ad) {
    TSaveWriter writer;
    ad.Save(writer);
    return QString::fromUtf8(writer.Bytes());
}

} // namespace

TEST_F(AdTest, ANewAdTakesItsLevelAndRunsNowhere) {
    struct TCase {
        int level;
        bool targeted;
        int turns;
        double cost;
        double chance;
    };
    const TCase cases[] = {
        {0, false, 3, 1000, 10}, {0, true, 2, 1000, 10}, {2, false, 1, 20000, 60},
        {2, true, 0, 20000, 60}, {7, true, 0, 0, 0}, // a level the type lacks
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.targeted ? ", targeted" : ""));
        const auto ad = MakeAd(c.level, c.targeted);
        EXPECT_EQ(ad->TurnsLeft, c.turns);
        EXPECT_EQ(ad->TurnsToMake, c.turns);
        EXPECT_EQ(ad->DelayTurns, c.turns);
        EXPECT_EQ(ad->CreationCost, c.cost);
        EXPECT_EQ(ad->ChanceHighlySuccessful, c.chance);
    }
    type->Qualities[0]->TurnsToMake = 0;
    EXPECT_EQ(MakeAd(0, true)->TurnsLeft, 0);

    const auto ad = MakeAd();
    EXPECT_TRUE(ad->Unconfirmed);
    EXPECT_EQ(ad->Quality, 1);
    EXPECT_EQ(ad->FocusPlayer, game.owner);
    EXPECT_EQ(ad->IssueFocus, nullptr);
    EXPECT_EQ(ad->BasePower, 5);
    EXPECT_EQ(ad->AttackBackfireChance, 15);
    EXPECT_EQ(ad->MaxRunsPerUnit, 10);
    EXPECT_EQ(ad->RunningUnits.Count(), 6);
    EXPECT_EQ(ad->RunCounts.Count(), 6);
    for (TPU* unit : game.AllUnits()) {
        EXPECT_FALSE(ad->IsRunningInUnit(unit));
        EXPECT_EQ(ad->GetRunsInUnit(unit), 0);
    }
}

TEST_F(AdTest, ProductionCountsDownThenDrawsDelayOrOutcome) {
    struct TCase {
        const char* what;
        std::vector<int> draws;
        int daysPerTurn;
        double insight;
        double strength;
        int quality;
        int turnsLeft;
        bool completed;
        int messages;
    };
    const TCase cases[] = {
        {"delayed, one day per turn", {499}, 1, 0, 0, 1, 2, false, 1},
        {"delayed, seven days per turn", {499}, 7, 0, 0, 1, 2, false, 0},
        {"highly successful", {500, 2999}, 1, 0, 0, 2, 0, true, 0},
        {"normal", {500, 3000}, 1, 0, 0, 1, 0, true, 0},
        {"bonuses add to the chance", {9999, 4499}, 1, 10, 5, 2, 0, true, 0},
        {"bonuses, just missed", {9999, 4500}, 1, 10, 5, 1, 0, true, 0},
        {"a certain chance still draws", {9999, 9999}, 1, 70, 0, 2, 0, true, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        game.engine.Calendar.DaysPerTurn = c.daysPerTurn;
        const auto ad = MakeAd(1); // two days, 30%
        ad->InsightBonus = c.insight;
        ad->AdsStrengthBonus = c.strength;
        TScriptedRandomScope random;
        QStringList notes{QStringLiteral("earlier note")};
        ad->AdvanceProduction(notes); // no draw on the first day
        EXPECT_TRUE(ad->ProductionStarted);
        EXPECT_EQ(ad->TurnsLeft, 1);
        random.Script().wholes.assign(c.draws.begin(), c.draws.end());
        ad->AdvanceProduction(notes);
        EXPECT_TRUE(random.Script().wholes.empty());
        EXPECT_EQ(ad->Quality, c.quality);
        EXPECT_EQ(ad->TurnsLeft, c.turnsLeft);
        EXPECT_EQ(ad->JustCompleted, c.completed);
        EXPECT_EQ(notes.size(), 1 + c.messages);
        if (c.messages) {
            EXPECT_EQ(notes.last(), QStringLiteral("Ad production delayed."));
        }
    }
}

TEST_F(AdTest, AProducedAdDrawsNothing) {
    const auto ad = MakeAd(2, true); // one day, targeted: made at once
    TScriptedRandomScope random;     // any draw fails the test
    QStringList notes;
    ad->AdvanceProduction(notes);
    ad->AdvanceProduction(notes);
    EXPECT_TRUE(ad->ProductionStarted);
    EXPECT_EQ(ad->TurnsLeft, 0);
    EXPECT_EQ(ad->Quality, 1);
    EXPECT_FALSE(ad->JustCompleted);
    EXPECT_TRUE(notes.isEmpty());
}

TEST_F(AdTest, SeededProductionGivesTheSameOutcomes) {
    // Forty one-day ads at 60%: which are delayed (D) and which turn out highly successful (2), for one seed.
    // A delayed ad draws once, any other twice.
    SeedRandom(20161019);
    const auto drawsBefore = RandomDrawCount();
    QString outcomes;
    QStringList notes;
    for (int i = 0; i < 40; ++i) {
        const auto ad = MakeAd(2);
        ad->AdvanceProduction(notes);
        outcomes += ad->JustCompleted ? QString::number(ad->Quality) : QStringLiteral("D");
    }
    EXPECT_EQ(outcomes, QStringLiteral("12111211112211212121212212112222D1212211"));
    EXPECT_EQ(RandomDrawCount() - drawsBefore, 2 * 40 - outcomes.count(QLatin1Char('D')));
    EXPECT_EQ(notes.size(), outcomes.count(QLatin1Char('D')));
}

TEST_F(AdTest, FinishingKeepsOnlyAHighlySuccessfulOutcome) {
    const int outcomes[][2] = {{0, 1}, {1, 1}, {2, 2}};
    for (const auto& outcome : outcomes) {
        const auto ad = MakeAd();
        ad->Quality = outcome[0];
        ad->FinishProduction();
        EXPECT_EQ(ad->Quality, outcome[1]);
        EXPECT_EQ(ad->TurnsLeft, 0);
        EXPECT_TRUE(ad->ProductionStarted);
    }
}

TEST_F(AdTest, RunningFlagsAndCounts) {
    const auto ad = MakeAd();
    ad->SetRunningInUnit(game.ashford, true);
    ad->SetRunningInUnit(game.cove, true);
    ad->SetRunningInUnit(game.cove, false);
    ad->IncrementRunsInUnit(game.ashford);
    ad->IncrementRunsInUnit(game.ashford);
    EXPECT_TRUE(ad->IsRunningInUnit(game.ashford));
    EXPECT_FALSE(ad->IsRunningInUnit(game.cove));
    EXPECT_EQ(ad->GetRunsInUnit(game.ashford), 2);

    TPU stranger(&game.engine, nullptr);
    ad->SetRunningInUnit(&stranger, true);
    ad->IncrementRunsInUnit(&stranger);
    EXPECT_FALSE(ad->IsRunningInUnit(&stranger));
    EXPECT_EQ(ad->GetRunsInUnit(&stranger), 0);

    ad->StopEverywhere();
    EXPECT_TRUE(ad->Halted);
    EXPECT_FALSE(ad->IsRunningInUnit(game.ashford));
    EXPECT_EQ(ad->GetRunsInUnit(game.ashford), 2);

    const TAd nowhere(game.owner, &game.engine, 1, type, {}, game.rivira, false, 45000);
    EXPECT_EQ(nowhere.RunningUnits.Count(), 0);
    EXPECT_EQ(nowhere.GetBroadcastCost(), 0.0);
}

TEST_F(AdTest, PowerInAUnit) {
    struct TCase {
        const char* what;
        bool attack;
        int base;
        int quality;
        double charisma;
        TPU* TPlayersGame::*localized;
        int themeLevel;
        int ownerBonus;
        int rivalBonus;
        bool focusUnofficial;
        double power;
    };
    const TCase cases[] = {
        {"positive, constituency", false, 5, 2, 0.5, &TPlayersGame::ashford, 2, 0, 0, false, 12.5},
        {"about an unofficial candidate", false, 5, 2, 0.5, &TPlayersGame::ashford, 2, 0, 0, true, 6.3},
        {"backfired", false, 5, 0, 0.5, &TPlayersGame::ashford, 2, 0, 0, false, 0},
        {"positive, region, own bonus", false, 5, 1, 0, &TPlayersGame::north, 0, 3, 4, false, 10.5},
        {"attack, nationally", true, 5, 1, 0, &TPlayersGame::rivira, 2, 4, 3, false, 7},
        {"a negative sum", true, -20, 1, 0, &TPlayersGame::rivira, 0, 0, 0, false, 0},
        {"2.25 rounds up", false, 0, 1, 1.25, &TPlayersGame::rivira, 0, 0, 0, false, 2.3},
        {"2.24 rounds down", false, 0, 1, 1.24, &TPlayersGame::rivira, 0, 0, 0, false, 2.2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto ad = MakeAd();
        ad->IssueFocus = game.housing;
        ad->FocusPlayer = c.attack ? game.rival : game.owner;
        ad->BasePower = c.base;
        ad->Quality = c.quality;
        ad->CharismaBonus = c.charisma;
        ad->LocalizedTo = game.*c.localized;
        SetThemeLevels(9, c.themeLevel);
        game.owner->Leader->IssueBonuses.Items = {{QStringLiteral("HOUSING"), c.ownerBonus}};
        game.rival->Leader->IssueBonuses.Items = {{QStringLiteral("HOUSING"), c.rivalBonus}};
        ad->FocusPlayer->Leader->Status.Value = c.focusUnofficial ? 1 : 0;
        EXPECT_DOUBLE_EQ(ad->GetPower(game.owner, game.ashford), c.power);
        game.owner->Leader->Status.Value = 0;
        game.rival->Leader->Status.Value = 0;
    }
}

TEST_F(AdTest, PowerWithoutAnIssueOrAPlayerCountsThemAsNothing) {
    const auto ad = MakeAd();
    SetThemeLevels(0, 4);
    ad->FocusPlayer = nullptr;
    EXPECT_DOUBLE_EQ(ad->GetPower(game.owner, game.ashford), 6); // base 5 + normal outcome 1
    ad->IssueFocus = game.housing;
    EXPECT_DOUBLE_EQ(ad->GetIssuePower(game.owner, game.ashford), 4);
}

TEST_F(AdTest, BroadcastCostPerDayAndPerTurn) {
    const auto ad = MakeAd();
    ad->SetRunningInUnit(game.ashford, true); // 7,500 a day
    ad->SetRunningInUnit(game.bay, true);     // 900 a day
    EXPECT_DOUBLE_EQ(ad->GetBroadcastCost(), 8400);
    ad->SetRunningInUnit(game.bay, false);

    struct TCase {
        int daysPerTurn;
        int maxRuns;
        int runs;
        double cost;
    };
    const TCase cases[] = {{7, 10, 5, 5 * 7500}, {7, 10, 10, 0}, {7, -1, 10, 7 * 7500}, {1, 10, 5, 7500}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.daysPerTurn << " days, " << c.runs << " of " << c.maxRuns);
        game.engine.Calendar.DaysPerTurn = c.daysPerTurn;
        ad->MaxRunsPerUnit = c.maxRuns;
        ad->RunCounts.SetKey(ad->RunCounts.IndexOfData(game.ashford), c.runs);
        EXPECT_DOUBLE_EQ(ad->GetTurnBroadcastCost(), c.cost);
    }

    ad->UniversalDistribution = true;
    game.engine.Calendar.DaysPerTurn = 7;
    EXPECT_DOUBLE_EQ(ad->GetBroadcastCost(), 40000);
    EXPECT_DOUBLE_EQ(ad->GetTurnBroadcastCost(), 7 * 40000);
    ad->StopEverywhere();
    EXPECT_DOUBLE_EQ(ad->GetBroadcastCost(), 40000);
    EXPECT_EQ(ad->GetRunningCostFactor(), 1.0);
}

TEST_F(AdTest, BlockRoundTripsIntoAnAdWithItsOwnAdType) {
    auto ad = std::make_unique<TAd>(game.rival, &game.engine, 2, type,
                                    std::vector<TPU*>{game.ashford, game.bay, game.cove}, game.north, true,
                                    45000.75);
    ad->IssueFocus = game.tax;
    ad->SetRunningInUnit(game.bay, true);
    ad->IncrementRunsInUnit(game.bay);
    ad->IncrementRunsInUnit(game.bay);
    ad->CharismaBonus = 2.5;
    ad->MaxRunsPerUnit = -1;
    ad->ComputerLocalized = true;
    const QString written = ExpectRoundTrip([&](TSaveWriter& w) { ad->Save(w); },
                                            [&](TSaveReader& r, TSaveWriter& w) {
                                                TAd loaded(&game.engine);
                                                loaded.Load(r, &game.engine);
                                                EXPECT_NE(loaded.AdType, type);
                                                EXPECT_EQ(loaded.AdType->Id, type->Id);
                                                EXPECT_EQ(loaded.FocusPlayer, game.rival);
                                                EXPECT_EQ(loaded.IssueFocus, game.tax);
                                                EXPECT_EQ(loaded.LocalizedTo, game.north);
                                                EXPECT_EQ(loaded.CreationDate, 45000);
                                                EXPECT_EQ(loaded.GetRunsInUnit(game.bay), 2);
                                                EXPECT_TRUE(loaded.IsRunningInUnit(game.bay));
                                                loaded.Save(w);
                                            });
    EXPECT_TRUE(written.contains(
        QStringLiteral("\n3\n0\nAshford\n1\nBay\n0\nCove\n3\n0\nAshford\n2\nBay\n0\nCove\n")))
        << written.toStdString();
    EXPECT_TRUE(written.endsWith(QStringLiteral("\nTAX\nOTTO\nNorth\n2\n0\n45000\n1\n")))
        << written.toStdString();
    ExpectEveryCutFails(written, [&](TSaveReader& r) { TAd(&game.engine).Load(r, &game.engine); });
}

TEST_F(AdTest, AbsentReferencesRoundTripAndUnknownOnesStopTheLoad) {
    const TAd nowhere(nullptr, &game.engine, 0, type, {}, nullptr, false, 45000);
    const QString written = ExpectRoundTrip([&](TSaveWriter& w) { nowhere.Save(w); },
                                            [&](TSaveReader& r, TSaveWriter& w) {
                                                TAd loaded(&game.engine);
                                                loaded.Load(r, &game.engine);
                                                EXPECT_EQ(loaded.FocusPlayer, nullptr);
                                                EXPECT_EQ(loaded.IssueFocus, nullptr);
                                                EXPECT_EQ(loaded.LocalizedTo, nullptr);
                                                loaded.Save(w);
                                            });
    EXPECT_EQ(written.count(QLatin1Char('\n')), 28 + 13 + 12 + 2);

    const QString tail = QStringLiteral("\nNULL\nNULL\nNULL\n0\n0\n45000\n0\n");
    ASSERT_TRUE(written.endsWith(tail));
    const QString head = written.left(written.size() - tail.size());
    const QString damaged[] = {
        head + QStringLiteral("\nWELFARE\nNULL\nNULL\n0\n0\n45000\n0\n"),
        head + QStringLiteral("\nNULL\nNOBODY\nNULL\n0\n0\n45000\n0\n"),
        head + QStringLiteral("\nNULL\nNULL\nAtlantis\n0\n0\n45000\n0\n"),
        head + QStringLiteral("\nNULL\nNULL\nNULL\n3\n0\n45000\n0\n"),
    };
    for (const QString& text : damaged) {
        SCOPED_TRACE(text.right(40).toStdString());
        TSaveReader reader(text.toUtf8(), QStringLiteral("test.sav"));
        EXPECT_THROW(TAd(&game.engine).Load(reader, &game.engine), EDamagedSave);
    }
}

TEST_F(AdTest, ALoadedAdLetsGoOfItsOwnTypeForAnother) {
    const auto ad = MakeAd();
    TSaveReader reader(SavedText(*ad).toUtf8(), QStringLiteral("test.sav"));
    TAd loaded(&game.engine);
    loaded.Load(reader, &game.engine);
    TAdType* own = loaded.AdType;
    loaded.SetAdType(own);
    EXPECT_EQ(loaded.AdType, own);
    EXPECT_EQ(loaded.AdType->Id, QStringLiteral("TV30"));
    loaded.SetAdType(type);
    EXPECT_EQ(loaded.AdType, type);
}
