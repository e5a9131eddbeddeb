#include "../engine/Creation_fixture.h"

#include "Issue.h"
#include "Leader.h"
#include "Notes.h"
#include "Political_unit.h"
#include "Qt_printers.h"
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

    game->CreationProgress.ProgressSurrogateCreation();
    EXPECT_TRUE(surrogate->InCreation);
    EXPECT_EQ(player->Notes.count(note), 0);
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
