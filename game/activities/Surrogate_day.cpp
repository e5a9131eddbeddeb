// The surrogates' day: the computer plans the automatic surrogates' barnstorms, each working surrogate
// barnstorms and holds a fundraiser as planned, a surrogate whose points are spent stops working, and the
// day's records are cleared.
#include "Campaign_regional.h"
#include "Game_engine.h"
#include "Issue.h"
#include "Leader.h"
#include "Message_service.h"
#include "Notes.h"
#include "Number_limits.h"
#include "Number_text.h"
#include "Player.h"
#include "Political_unit.h"
#include "Random_helpers.h"

#include <algorithm>
#include <cmath>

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

// ---- The day's work ----

namespace {

constexpr int Barnstorming = 4;
constexpr int Fundraiser = 5;
constexpr int MostVisits = 10;

TActivity* FirstOnDate(const TActivities& log, int kind, TDateValue date) {
    std::vector<TActivity*> records;
    log.CollectOnDate(records, kind, date);
    return records.empty() ? nullptr : records.front();
}

// The unit the record names, when the candidate stands there; otherwise null, logged: the day's clearing
// removes the record.
TPU* WorkUnit(TGameEngine& engine, const TLeader& leader, const TSurrogate& surrogate,
              const TActivity& record) {
    TPU* unit = engine.RootUnit ? engine.RootUnit->FindByName(record.UnitName) : nullptr;
    if (unit && unit->GetLeaderCampaign(&leader))
        return unit;
    MessageService().Log(QStringLiteral("%1's activity in \"%2\" skipped: %3")
                             .arg(surrogate.Id, record.UnitName,
                                  unit ? QStringLiteral("the candidate has no ballot line there")
                                       : QStringLiteral("no such unit")));
    return nullptr;
}

void Barnstorm(TGameEngine& engine, TPlayer* player, TLeader& leader, TSurrogate& surrogate,
               TActivity& record) {
    TPU* unit = WorkUnit(engine, leader, surrogate, record);
    if (!unit)
        return;
    leader.Funds.AddAmount(-engine.LeaderActivities.CostCrusader, engine.Surrogates.Name + QLatin1Char('s'));
    engine.LeaderActivities.ResolveBarnstormOrRally(player, 2, unit, &surrogate, record, false);
    if (surrogate.GetPointsFor(unit->Name) < MostVisits)
        surrogate.AddPointsFor(unit->Name, 1);
    surrogate.ActivityLog->RemoveActivity(&record);
    surrogate.Location = unit;
    surrogate.PlannedLocation.clear();
}

void HoldFundraiser(TGameEngine& engine, TPlayer* player, TLeader& leader, TSurrogate& surrogate,
                    TActivity& record) {
    const TPoll* poll = engine.PollStore.National.Latest();
    if (!poll) {
        MessageService().Log(QStringLiteral("%1's fundraiser in \"%2\" skipped: no national poll yet")
                                 .arg(surrogate.Id, record.UnitName));
        return;
    }
    TPU* unit = WorkUnit(engine, leader, surrogate, record);
    if (!unit)
        return;
    // A surrogate's fundraiser is paid as the planner estimates it: with the vice-leader flag clear.
    const double amount = engine.GetFundraiserAmount(poll, player, unit, false, &surrogate, true);
    leader.Funds.AddAmount(amount, QStringLiteral("miscellaneous"));
    engine.Notes.AddNote(player,
                         QStringLiteral("Fundraising > ") + surrogate.PersonName.LastName +
                             QStringLiteral(" > ") + engine.ScenarioTexts.CurrencySymbol + QLatin1Char(' ') +
                             FormatThousands(amount, 0, false) + QLatin1Char('.'),
                         true, TNotes::Progress);
    if (amount != 0) {
        const double strength = leader.FundraisingStrength;
        if (Chance(ScaleAttributeToFive(strength)))
            engine.News.AddStory(player, engine.Issues.FindIssue(QStringLiteral("leadership")),
                                 SaturatedInt((strength + 1) / 2), 1,
                                 surrogate.PersonName.FullName() + QStringLiteral(" Fundraiser!"), 0);
    }
    leader.Funds.AddRaised(amount);
    TCampaignRegional* line = unit->GetLeaderCampaign(&leader);
    const int r = RandomBelow(100);
    line->FundraisingYield = std::max(1, SaturatedInt(line->FundraisingYield - r / 10.0));
    surrogate.ActivityLog->RemoveActivity(&record);
    surrogate.Location = engine.RootUnit->FindByName(surrogate.HomeUnit);
    surrogate.PlannedLocation.clear();
}

} // namespace

void TGameEngine::TLeaderActivities::RunSurrogateActivities() {
    PlanAutomaticSurrogates();
    const TDateValue today = Engine->Calendar.CurrentDate;
    TPlayers& players = Engine->Players;
    for (int n = 0; n < players.GetActivePlayerCount(); ++n) {
        TPlayer* player = players.GetActivePlayer(n);
        TLeader* leader = player->Leader;
        int j = 0;
        while (j < Engine->Surrogates.GetActiveSurrogateCount(player)) {
            TSurrogate* surrogate = Engine->Surrogates.GetActiveSurrogate(player, j);
            if (surrogate->ActivityLog) {
                const bool hasFunds = leader->Funds.Funds > 0;
                TActivity* barnstorm = FirstOnDate(*surrogate->ActivityLog, Barnstorming, today);
                if (barnstorm && hasFunds)
                    Barnstorm(*Engine, player, *leader, *surrogate, *barnstorm);
                if (TActivity* fundraiser = FirstOnDate(*surrogate->ActivityLog, Fundraiser, today))
                    HoldFundraiser(*Engine, player, *leader, *surrogate, *fundraiser);
            }
            if (surrogate->PointsLeft > 0) {
                ++j;
                continue;
            }
            Engine->Notes.AddNote(player,
                                  QStringLiteral("Used all Surrogate Points for ") +
                                      surrogate->PersonName.FullName() +
                                      QStringLiteral(" - has stopped active work as a ") +
                                      Engine->Surrogates.Name + QStringLiteral(" for us!"),
                                  true, TNotes::Alerts);
            Engine->Surrogates.ReleaseSurrogate(player, surrogate->Id);
            // The next surrogate has moved into this place. One the release did not reach (another of the
            // pool shares its id) is passed over rather than met again.
            if (surrogate->Active)
                ++j;
        }
    }
    ClearSurrogateActivities();
}
