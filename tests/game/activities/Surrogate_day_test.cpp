#include "../engine/Creation_fixture.h"

#include "Campaign_regional.h"
#include "Issue.h"
#include "Leader.h"
#include "Notes.h"
#include "Number_text.h"
#include "Political_unit.h"
#include "Qt_printers.h"
#include "Random_source.h"
#include "Relations.h"
#include "Test_support.h"

#include <gtest/gtest.h>

namespace {

// The test campaign's crusader Nils Aas works for the first player's candidate; the fixture makes him active.
class SurrogateDay : public CreationFixture::TTestCampaignGame {
protected:
    void SetUp() override {
        TTestCampaignGame::SetUp();
        player = PlayerAt(0);
        surrogate = game->Surrogates.FindSurrogate(QStringLiteral("SOC_C1"));
        ASSERT_TRUE(surrogate);
        ASSERT_EQ(surrogate->WorksFor, player->Leader->Id);
        surrogate->Active = true;
        surrogate->PointsLeft = 5;
        TStrategy& strategy = player->GetCurrentStrategy();
        for (int i = 0; i < strategy.GetCount(); ++i)
            strategy.SetUnitScore(strategy.GetUnit(i), 0);
        strategy.SetUnitScore(Unit("SUD_ELV"), 10);
    }

    TPU* Unit(const char* name) const { return root->FindByName(QString::fromLatin1(name)); }

    TActivity* Plan(int kind, const char* unit, TDateValue date) const {
        TActivity* record = surrogate->ActivityLog->AddActivity(date);
        record->Kind = kind;
        record->UnitName = QString::fromLatin1(unit);
        return record;
    }

    TPlayer* player = nullptr;
    TSurrogate* surrogate = nullptr;
};

} // namespace

TEST_F(SurrogateDay, CreationTakesItsDaysThenAnnouncesTheSurrogate) {
    surrogate->Active = false;
    surrogate->InCreation = true;
    surrogate->CreationTurns = 1;
    surrogate->TurnsToMake = 3;
    surrogate->Automatic = true;
    const QString note = game->Surrogates.Name + QStringLiteral(" Mr. Nils Aas created!");

    // Made once the days counted exceed the length: days 2 and 3 still in creation, made on day 4.
    for (int day = 2; day <= 3; ++day) {
        game->CreationProgress.ProgressSurrogateCreation();
        EXPECT_TRUE(surrogate->InCreation) << day;
        EXPECT_EQ(surrogate->CreationTurns, day);
        EXPECT_EQ(player->Notes.count(note), 0) << day;
    }
    game->CreationProgress.ProgressSurrogateCreation();
    EXPECT_TRUE(surrogate->Active);
    EXPECT_FALSE(surrogate->InCreation || surrogate->Automatic);
    EXPECT_EQ(surrogate->CreationTurns, 0);
    EXPECT_EQ(player->Notes.count(note), 1);
    EXPECT_EQ(PlayerAt(1)->Notes.count(note), 0);
}

TEST_F(SurrogateDay, AnEliminatedPlayersSurrogateIsNotMade) {
    surrogate->Active = false;
    surrogate->InCreation = true;
    surrogate->CreationTurns = 1;
    surrogate->TurnsToMake = 0;
    player->Eliminated = true;
    game->CreationProgress.ProgressSurrogateCreation();
    EXPECT_TRUE(surrogate->InCreation);
}

// Only a creation gives its PIPs back, to the candidate of the player named; the points left are full again.
TEST_F(SurrogateDay, ReleaseRefundsACreationAndRestoresThePoints) {
    TRelations& pips = *PlayerAt(1)->Leader->Relations;
    const int before = pips.PipBalance();
    surrogate->PipCost = 15;
    surrogate->PointsLeft = -2;

    game->Surrogates.ReleaseSurrogate(PlayerAt(1), QStringLiteral("SOC_C1"));
    EXPECT_EQ(pips.PipBalance(), before) << "an active surrogate paid nothing back";
    EXPECT_FALSE(surrogate->Active);
    EXPECT_EQ(surrogate->PointsLeft, surrogate->SurrogatePoints);
    EXPECT_EQ(game->Surrogates.GetActiveSurrogateCount(player), 0);

    surrogate->InCreation = true;
    game->Surrogates.ReleaseSurrogate(PlayerAt(1), QStringLiteral("SOC_C1"));
    EXPECT_EQ(pips.PipBalance(), before + 15);
    EXPECT_FALSE(surrogate->InCreation);

    game->Surrogates.ReleaseSurrogate(PlayerAt(1), QStringLiteral("soc_c1"));
    EXPECT_EQ(game->Surrogates.FindSurrogate(QStringLiteral(" SOC_C1")), nullptr);
    EXPECT_EQ(pips.PipBalance(), before + 15);
}

// An automatic surrogate is sent to the strategy's unit with a barnstorm planned there for the day (the unit,
// the target and the issue drawn as a computer would) and one point less; one under the player's own
// planning gets nothing.
TEST_F(SurrogateDay, AutomaticSurrogatesArePlannedADayOfBarnstorming) {
    game->LeaderActivities.PlanAutomaticSurrogates();
    EXPECT_EQ(surrogate->ActivityLog->GetCount(), 0);

    surrogate->Automatic = true;
    TScriptedRandomScope scope;
    // The unit; then the target's draw: the player promotes himself.
    scope.Script().wholes = {0, 0};
    game->LeaderActivities.PlanAutomaticSurrogates();
    EXPECT_TRUE(scope.Script().wholes.empty());

    ASSERT_EQ(surrogate->ActivityLog->GetCount(), 1);
    const TActivity* record = surrogate->ActivityLog->GetActivity(0);
    EXPECT_EQ(record->Kind, 4);
    EXPECT_EQ(record->Date, game->Calendar.CurrentDate);
    EXPECT_EQ(record->UnitName, QStringLiteral("SUD_ELV"));
    EXPECT_EQ(record->LeaderName, player->Leader->Id);
    EXPECT_FALSE(record->IssueName.isEmpty());
    EXPECT_EQ(surrogate->Location, Unit("SUD_ELV"));
    EXPECT_EQ(surrogate->PlannedLocation, QStringLiteral("SUD_ELV"));
    EXPECT_EQ(surrogate->PointsLeft, 4);
}

TEST_F(SurrogateDay, TheDaysRecordsAreClearedAndLaterOnesKept) {
    const TDateValue today = game->Calendar.CurrentDate;
    Plan(4, "SUD_ELV", today);
    Plan(7, "", today);
    TActivity* tomorrow = Plan(5, "SUD_ELV", today + 1);
    game->LeaderActivities.ClearSurrogateActivities();
    ASSERT_EQ(surrogate->ActivityLog->GetCount(), 1);
    EXPECT_EQ(surrogate->ActivityLog->GetActivity(0), tomorrow);
}

// ---- The day ----

class SurrogateWork : public SurrogateDay {
protected:
    void SetUp() override {
        SurrogateDay::SetUp();
        CreationFixture::CountFirstDay(*game);
        leader = player->Leader;
        leader->Funds.Funds = 1000;
        game->LeaderActivities.CostCrusader = 750.5;
        surrogate->HomeUnit = QStringLiteral("NORD_FJELL");
    }

    TCampaignRegional* Line(const char* unit) const { return Unit(unit)->GetLeaderCampaign(leader); }

    TLeader* leader = nullptr;
};

// A barnstorm whose issue names nothing is resolved without a draw: what the day itself does shows alone.
TEST_F(SurrogateWork, ABarnstormIsPaidCountedAndMovesTheSurrogate) {
    Plan(4, "SUD_ELV", game->Calendar.CurrentDate);
    Plan(4, "NORD_HAVN", game->Calendar.CurrentDate);
    surrogate->AddPointsFor(QStringLiteral("SUD_ELV"), 9);

    TScriptedRandomScope scope;
    game->LeaderActivities.RunSurrogateActivities();

    EXPECT_DOUBLE_EQ(leader->Funds.Funds, 1000 - 750.5);
    EXPECT_EQ(surrogate->GetPointsFor(QStringLiteral("SUD_ELV")), 10);
    EXPECT_EQ(surrogate->GetPointsFor(QStringLiteral("NORD_HAVN")), 0) << "only the first is held";
    EXPECT_EQ(surrogate->Location, Unit("SUD_ELV"));
    EXPECT_TRUE(surrogate->PlannedLocation.isEmpty());
    EXPECT_EQ(surrogate->ActivityLog->GetCount(), 0) << "the second was cleared";

    // At 10 the count stays; without funds nobody barnstorms and nothing is charged.
    Plan(4, "SUD_ELV", game->Calendar.CurrentDate);
    game->LeaderActivities.RunSurrogateActivities();
    EXPECT_EQ(surrogate->GetPointsFor(QStringLiteral("SUD_ELV")), 10);
    leader->Funds.Funds = 0;
    Plan(4, "NORD_HAVN", game->Calendar.CurrentDate);
    game->LeaderActivities.RunSurrogateActivities();
    EXPECT_DOUBLE_EQ(leader->Funds.Funds, 0);
    EXPECT_EQ(surrogate->Location, Unit("SUD_ELV"));
    EXPECT_EQ(surrogate->ActivityLog->GetCount(), 0);
}

TEST_F(SurrogateWork, AnActivityNamingNoUnitIsSkippedAndCleared) {
    Plan(4, "NOWHERE", game->Calendar.CurrentDate);
    Plan(5, "NOWHERE", game->Calendar.CurrentDate);
    TScriptedRandomScope scope;
    game->LeaderActivities.RunSurrogateActivities();
    EXPECT_DOUBLE_EQ(leader->Funds.Funds, 1000);
    EXPECT_EQ(surrogate->ActivityLog->GetCount(), 0);
}

// The money of the unit's fundraiser (the surrogate's power counts, the vice-leader flag is clear), its note,
// the news chance, the totals, the unit's lower potential and the way home.
TEST_F(SurrogateWork, AFundraiserRaisesTellsAndLowersThePotential) {
    game->ScenarioFactors.FundraisingCoefficient = 1000;
    Plan(5, "SUD_ELV", game->Calendar.CurrentDate);
    surrogate->Location = Unit("SUD_ELV");
    const double amount = game->GetFundraiserAmount(game->PollStore.National.Latest(), player,
                                                    Unit("SUD_ELV"), false, surrogate, false);
    ASSERT_GT(amount * 10 / (surrogate->FundraisingPower + 1) * 0.1, 1) << "the spread draws its width";
    const double raised = leader->Funds.TotalRaised;

    TScriptedRandomScope scope;
    // The spread (up by 0), no story, the potential's fall (7: 0.7, cut off).
    scope.Script().wholes = {1, 0, 9999, 7};
    game->LeaderActivities.RunSurrogateActivities();
    EXPECT_TRUE(scope.Script().wholes.empty());

    EXPECT_DOUBLE_EQ(leader->Funds.Funds, 1000 + amount);
    EXPECT_DOUBLE_EQ(leader->Funds.TotalRaised, raised + amount);
    EXPECT_EQ(player->Notes.count(QStringLiteral("Fundraising > Aas > ") +
                                  game->ScenarioTexts.CurrencySymbol + QLatin1Char(' ') +
                                  FormatThousands(amount, 0, false) + QLatin1Char('.')),
              1);
    EXPECT_EQ(Line("SUD_ELV")->FundraisingYield, 99);
    EXPECT_EQ(surrogate->Location, Unit("NORD_FJELL"));
}

TEST_F(SurrogateWork, AFundraiserThatRaisesNothingStillLowersThePotential) {
    struct TCase {
        int potential;
        int draw;
        int after;
    };
    const TCase cases[] = {{50, 0, 50}, {50, 7, 49}, {50, 99, 40}, {4, 99, 1}};
    game->ScenarioFactors.FundraisingCoefficient = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.potential * 100 + c.draw);
        Line("SUD_ELV")->FundraisingYield = c.potential;
        Plan(5, "SUD_ELV", game->Calendar.CurrentDate);
        TScriptedRandomScope scope;
        // The spread's coin; no news chance for nothing raised.
        scope.Script().wholes = {0, c.draw};
        game->LeaderActivities.RunSurrogateActivities();
        EXPECT_TRUE(scope.Script().wholes.empty());
        EXPECT_EQ(Line("SUD_ELV")->FundraisingYield, c.after);
    }
    EXPECT_DOUBLE_EQ(leader->Funds.Funds, 1000);
}

// An automatic surrogate with its last point is planned, barnstorms and is released the same day; the
// player's note tells it.
TEST_F(SurrogateWork, TheLastPointEndsTheWorkTheSameDay) {
    surrogate->Automatic = true;
    surrogate->PointsLeft = 1;
    // Whatever the draws: the strategy weighs one unit only.
    SeedRandom(5);
    game->LeaderActivities.RunSurrogateActivities();

    EXPECT_FALSE(surrogate->Active);
    EXPECT_EQ(surrogate->PointsLeft, surrogate->SurrogatePoints);
    EXPECT_EQ(surrogate->GetPointsFor(QStringLiteral("SUD_ELV")), 1);
    EXPECT_EQ(
        player->Notes.count(QStringLiteral("Used all Surrogate Points for Nils Aas - has stopped active "
                                           "work as a ") +
                            game->Surrogates.Name + QStringLiteral(" for us!")),
        1);
    EXPECT_EQ(surrogate->ActivityLog->GetCount(), 0) << "its barnstorm was carried out";
}
