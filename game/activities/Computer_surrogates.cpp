// A computer player's surrogates: those at work go out barnstorming, and now and then the best one still
// available starts being made. With them, the surrogate pool's queries and the start of a creation, which
// the surrogates window uses too.

#include "Campaign_regional.h"
#include "Election.h"
#include "Game_engine.h"
#include "Hq.h"
#include "Leader.h"
#include "Number_limits.h"
#include "Party.h"
#include "Player.h"
#include "Political_unit.h"
#include "Random_helpers.h"
#include "Relations.h"
#include "Surrogate.h"

#include <algorithm>

namespace {

bool IsAvailableFor(const TSurrogate& surrogate, const TPlayer* player) {
    return !surrogate.Active && player && player->Leader && surrogate.WorksFor == player->Leader->Id;
}

} // namespace

// ---- the pool ----

int TGameEngine::TSurrogates::GetAvailableSurrogateCount(const TPlayer* player) const {
    int count = 0;
    for (const auto& surrogate : List)
        if (IsAvailableFor(*surrogate, player))
            ++count;
    return count;
}

TSurrogate* TGameEngine::TSurrogates::GetAvailableSurrogate(const TPlayer* player, int n) const {
    if (n < 0)
        return nullptr;
    for (const auto& surrogate : List)
        if (IsAvailableFor(*surrogate, player) && n-- == 0)
            return surrogate.get();
    return nullptr;
}

bool TGameEngine::TSurrogates::StartSurrogateCreation(TPlayer* player, const QString& id) {
    TSurrogate* surrogate = FindSurrogate(id);
    TLeader* leader = player ? player->Leader : nullptr;
    if (!surrogate || !leader || !leader->Relations)
        return false;
    if (leader->Relations->PipBalance() - surrogate->PipCost < 0)
        return false;
    surrogate->InCreation = true;
    surrogate->CreationTurns = 1;
    leader->Relations->AddPips(-surrogate->PipCost);
    return true;
}

int TGameEngine::TElections::CountUnitsOnBallot(const TLeader* leader, bool primaries) const {
    const TPU* root = Engine->RootUnit.get();
    if (!leader || !leader->Party || !root)
        return 0;
    const TParty* party = primaries ? leader->Party : nullptr;
    int count = 0;
    for (int i = 0; i < root->GetFundamentalCount(); ++i) {
        const TElection* election = root->GetFundamental(i)->FindElection(party);
        const TCampaignRegional* line = election ? election->Campaigns.FindById(leader->Party->Id) : nullptr;
        if (line && line->OnBallot)
            ++count;
    }
    return count;
}

// ---- the computer's decisions ----

void TGameEngine::TComputerPlayers::SendSurrogates(TPlayer* player) {
    const int count = Engine->Surrogates.GetActiveSurrogateCount(player);
    for (int i = 0; i < count; ++i) {
        TSurrogate* surrogate = Engine->Surrogates.GetActiveSurrogate(player, i);
        if (surrogate && surrogate->PointsLeft > 0)
            PlanSurrogateBarnstorm(player, surrogate);
    }
}

void TGameEngine::TComputerPlayers::CreateSurrogate(TPlayer* player) {
    TLeader* leader = player ? player->Leader : nullptr;
    TSurrogates& pool = Engine->Surrogates;
    if (!leader || !player->Hq || pool.GetSurrogateInCreation(player))
        return;
    if (player->Hq->GetCommandPointsLeft() < 1)
        return;
    const int units = Engine->RootUnit ? Engine->RootUnit->GetFundamentalCount() : 0;
    if (units == 0)
        return;
    const int onBallot =
        Engine->Elections.CountUnitsOnBallot(leader, !Engine->Elections.GeneralElectionStarted);
    double chance = onBallot * 50.0 / units;
    const int working = pool.GetActiveSurrogateCount(player);
    if (working > 0)
        chance /= working;
    if (!Chance(chance))
        return;
    // Worth: barnstorming power over the days it could still work once made.
    TIntKeyList candidates;
    const int daysToEnd = Engine->Calendar.GetDaysToEnd();
    for (int n = 0; n < pool.GetAvailableSurrogateCount(player); ++n) {
        TSurrogate* surrogate = pool.GetAvailableSurrogate(player, n);
        const int daysOnceMade = SaturatedSubtract(daysToEnd, surrogate->TurnsToMake);
        const int usable = std::min(surrogate->SurrogatePoints, daysOnceMade);
        candidates.Add(SaturatedMultiply(surrogate->BarnstormingPower, usable), surrogate);
    }
    if (candidates.Count() == 0)
        return;
    candidates.Sort(1);
    const auto* best = static_cast<const TSurrogate*>(candidates.DataAt(0));
    if (pool.StartSurrogateCreation(player, best->Id))
        player->Hq->SpendCommandPoints(pool.CpsPerTurnToCreate);
}
