// The command points a player's plans commit this turn, recomputed from the plans each time so that the
// figure never drifts from them.

#include "Activities.h"
#include "Ad.h"
#include "Campaign_regional.h"
#include "Endorser_offers.h"
#include "Game_engine.h"
#include "Hq.h"
#include "Leader.h"
#include "Number_text.h"
#include "Player.h"
#include "Research.h"
#include "Surrogate.h"
#include "Vice_leader.h"

#include <algorithm>

void TGameEngine::TCampaignPoints::ComputeUsedPoints(TPlayer* player, QStringList* lines) const {
    player->Hq->UsedCps = 0;
    const int activities = GetActivityPoints(player);
    const double regional = player->Hq->Creations ? player->Hq->Creations->GetTotalTurnCost() : 0.0;
    const int ads = GetAdCreationPoints(player);
    const int surrogate = GetSurrogateCreationPoints(player);
    const int research = GetResearchPoints(player);
    const int upgrades = GetAttributeUpgradePoints(player);
    const int endorsers = GetEndorserPoints(player);
    const int spin = GetRegionalSpinPoints(player);
    player->Hq->UsedCps = activities + regional + ads + surrogate + research + upgrades + endorsers + spin;
    if (!lines)
        return;
    const auto number = [](double value) { return RealToDisplayText(value); };
    lines->append(QStringLiteral("Activities: ") + number(activities));
    lines->append(QStringLiteral("Regional creation: ") + number(regional));
    lines->append(QStringLiteral("Ad creation: ") + number(ads));
    lines->append(QStringLiteral("Surrogate creation: ") + number(surrogate));
    lines->append(QStringLiteral("Researching insights or scandals: ") + number(research));
    lines->append(QStringLiteral("Campaign attribute creation: ") + number(upgrades));
    lines->append(QStringLiteral("Endorsers: ") + number(endorsers));
    lines->append(QStringLiteral("Regional Spin: ") + number(spin));
}

void TGameEngine::TCampaignPoints::UpdateAllUsedPoints() const {
    TCalendar& calendar = Engine->Calendar;
    for (int i = 0; i < Engine->PlayerCount(); ++i) {
        TPlayer* player = Engine->Players.GetPlayerAt(i);
        // The computer plans a day at a time, so only today's plans are its commitment.
        const int daysPerTurn = calendar.DaysPerTurn;
        if (player->PlayerType.IsComputer())
            calendar.DaysPerTurn = 1;
        UpdateUsedPoints(player);
        calendar.DaysPerTurn = daysPerTurn;
    }
}

int TGameEngine::TCampaignPoints::GetActivityPoints(const TPlayer* player) const {
    const TCalendar& calendar = Engine->Calendar;
    const TActivities* leaderLog = player->Leader ? player->Leader->Activities.get() : nullptr;
    const TActivities* viceLog = player->RunningMate ? player->RunningMate->Activities.get() : nullptr;
    int points = 0;
    for (int day = 0; day < calendar.DaysPerTurn; ++day) {
        const TDateValue date = calendar.CurrentDate + day;
        if (leaderLog)
            points += leaderLog->GetCommandPointsOnDate(date);
        if (viceLog)
            points += viceLog->GetCommandPointsOnDate(date);
    }
    return points;
}

int TGameEngine::TCampaignPoints::GetAdCreationPoints(const TPlayer* player) const {
    int points = 0;
    for (int i = 0; i < player->Ads.GetAdCount(); ++i)
        if (player->Ads.GetAd(i)->CreationDate == Engine->Calendar.CurrentDate)
            ++points;
    return points;
}

int TGameEngine::TCampaignPoints::GetSurrogateCreationPoints(const TPlayer* player) const {
    const TSurrogate* surrogate = Engine->Surrogates.GetSurrogateInCreation(player);
    if (!surrogate)
        return 0;
    const int days =
        std::min(surrogate->TurnsToMake - surrogate->CreationTurns + 1, Engine->Calendar.DaysPerTurn);
    return std::max(days * Engine->Surrogates.CpsPerTurnToCreate, 0);
}

int TGameEngine::TCampaignPoints::GetResearchPoints(const TPlayer* player) const {
    const TResearch* research = player->Research.get();
    if (!research)
        return 0;
    int points = 0;
    for (int i = 0; i < research->GetBreakthroughCount(); ++i)
        if (research->IsBeingResearched(i))
            points += research->GetDailyCost() * Engine->Calendar.DaysPerTurn;
    return points;
}

int TGameEngine::TCampaignPoints::GetAttributeUpgradePoints(const TPlayer* player) const {
    if (!player->Leader)
        return 0;
    int points = 0;
    for (const TLeader::TStrengthUpgrade& upgrade : player->Leader->Upgrades)
        if (upgrade.Active)
            points += upgrade.DailyPoints * Engine->CreationProgress.UpgradeCpsPerTime;
    return points * Engine->Calendar.DaysPerTurn;
}

int TGameEngine::TCampaignPoints::GetEndorserPoints(const TPlayer* player) const {
    if (!player->EndorserOffers)
        return 0;
    int points = 0;
    for (int i = 0; i < Engine->Endorsers.GetEndorserCount(); ++i)
        points += player->EndorserOffers->GetCpOffer(Engine->Endorsers.GetEndorser(i));
    return points;
}

int TGameEngine::TCampaignPoints::GetRegionalSpinPoints(const TPlayer* player) const {
    const TPU* root = Engine->RootUnit.get();
    if (!root || !player->Leader)
        return 0;
    int points = 0;
    for (int i = 0; i < root->GetFundamentalCount(); ++i) {
        const TCampaignRegional* line = root->GetFundamental(i)->GetLeaderCampaign(player->Leader);
        if (line && line->SpinScandal)
            ++points;
    }
    return points;
}

TSurrogate* TGameEngine::TSurrogates::GetSurrogateInCreation(const TPlayer* player) const {
    if (!player || !player->Leader)
        return nullptr;
    for (const auto& surrogate : List)
        if (surrogate->InCreation && surrogate->WorksFor == player->Leader->Id)
            return surrogate.get();
    return nullptr;
}
