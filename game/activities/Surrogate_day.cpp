// The surrogates' day: the computer plans the automatic surrogates' barnstorms, each working surrogate
// barnstorms and holds a fundraiser as planned, a surrogate whose points are spent stops working, and the
// day's records are cleared.
#include "Game_engine.h"
#include "Issue.h"
#include "Leader.h"
#include "Player.h"
#include "Political_unit.h"

void TGameEngine::TLeaderActivities::PlanAutomaticSurrogates() {
    TPlayers& players = Engine->Players;
    for (int n = 0; n < players.GetActivePlayerCount(); ++n) {
        TPlayer* player = players.GetActivePlayer(n);
        for (int j = 0; j < Engine->Surrogates.GetActiveSurrogateCount(player); ++j) {
            TSurrogate* surrogate = Engine->Surrogates.GetActiveSurrogate(player, j);
            if (surrogate->Automatic)
                Engine->ComputerPlayers.PlanSurrogateBarnstorm(player, surrogate);
        }
    }
}

void TGameEngine::TComputerPlayers::PlanSurrogateBarnstorm(TPlayer* player, TSurrogate* surrogate) const {
    if (!player || !surrogate || !surrogate->ActivityLog)
        return;
    TPU* unit = PickStrategyUnit(player);
    if (!unit)
        return;
    surrogate->Location = unit;
    surrogate->PlannedLocation = unit->Name;
    TActivity* record = surrogate->ActivityLog->AddActivity(Engine->Calendar.CurrentDate);
    record->Kind = 4;
    record->UnitName = surrogate->PlannedLocation;
    const TPlayer* target = ChooseTargetOpponent(unit, player);
    const TIssue* issue = ChooseBestIssue(unit, player, target);
    record->LeaderName = target && target->Leader ? target->Leader->Id : QString();
    record->IssueName = issue ? issue->Id : QString();
    --surrogate->PointsLeft;
}

void TGameEngine::TLeaderActivities::ClearSurrogateActivities() {
    const TDateValue today = Engine->Calendar.CurrentDate;
    for (int i = 0; i < Engine->PlayerCount(); ++i) {
        const TPlayer* player = Engine->Players.GetPlayerAt(i);
        for (int j = 0; j < Engine->Surrogates.GetActiveSurrogateCount(player); ++j) {
            TActivities* log = Engine->Surrogates.GetActiveSurrogate(player, j)->ActivityLog.get();
            if (!log)
                continue;
            std::erase_if(log->List, [today](const auto& record) { return record->Date == today; });
        }
    }
}
