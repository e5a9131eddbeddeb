// The daily upkeep of the players' regional organisation, their ground work, and the recovery of what
// fundraisers leave of a unit's money.

#include "Campaign_regional.h"
#include "Election.h"
#include "Game_engine.h"
#include "Leader.h"
#include "Number_limits.h"
#include "Political_unit.h"
#include "Product.h"

#include <cmath>
#include <functional>

namespace {

// Units outer, active players inner; a unit where the player's candidate has no line is passed over.
void ForEachUnitLine(TGameEngine& engine,
                     const std::function<void(TPU*, TPlayer*, TCampaignRegional&)>& visit) {
    TPU* root = engine.RootUnit.get();
    if (!root)
        return;
    for (int u = 0; u < root->GetFundamentalCount(); ++u) {
        TPU* unit = root->GetFundamental(u);
        for (int i = 0; i < engine.Players.GetActivePlayerCount(); ++i) {
            TPlayer* player = engine.Players.GetActivePlayer(i);
            TCampaignRegional* line = player->Leader ? unit->GetLeaderCampaign(player->Leader) : nullptr;
            if (line)
                visit(unit, player, *line);
        }
    }
}

bool HasFunds(const TPlayer* player) {
    return player->Leader->Funds.Funds > 0;
}

} // namespace

void TGameEngine::TRegionalOps::ChargeOrgStrengthUpkeep(const TProduct&) {
    ForEachUnitLine(*Engine, [this](TPU*, TPlayer* player, TCampaignRegional& line) {
        if (HasFunds(player))
            player->Leader->Funds.AddAmount(-line.OrgStrengthUpkeep(*Engine, false),
                                            QStringLiteral("Organizational Strength"));
    });
}

void TGameEngine::TRegionalOps::ChargeTargetedUpkeep() {
    ForEachUnitLine(*Engine, [this](TPU*, TPlayer* player, TCampaignRegional& line) {
        if ((line.Targeted || line.TargetingUnderWay) && HasFunds(player))
            player->Leader->Funds.AddAmount(-line.TargetedUpkeep(*Engine),
                                            QStringLiteral("Targeted Districts"));
    });
}

void TGameEngine::TRegionalOps::RunGroundOps(const TProduct& product) {
    ForEachUnitLine(*Engine, [this, &product](TPU* unit, TPlayer* player, TCampaignRegional& line) {
        const double factor = GetGroundOpsTimingFactor(player, unit, product);
        if (!HasFunds(player))
            return;
        double cost = line.FootsoldiersUpkeep(*Engine, false);
        // Footsoldiers kept waiting for a vote too far off cost a tenth.
        if (factor == 0.0)
            cost *= 0.1;
        player->Leader->Funds.AddAmount(-cost, QStringLiteral("Ground Ops"));
        double work = line.GetGroundOps() * factor;
        if (work == 0.0)
            return;
        TPlayer* target = Engine->ComputerPlayers.ChooseTargetOpponent(unit, player);
        const TIssue* issue = Engine->ComputerPlayers.ChooseBestIssue(unit, player, target);
        if (target != player)
            work = -work;
        Engine->LeaderActivities.ShiftUnitIssueStanding(unit, work, issue, player, target, 0);
    });
}

double TGameEngine::TRegionalOps::GetGroundOpsTimingFactor(const TPlayer* player, const TPU* unit,
                                                           const TProduct& product) const {
    int days = Engine->Calendar.GetDaysToEnd();
    if (product.IsPresidential && unit && player && player->Leader) {
        if (const TElection* primary = unit->FindElection(player->Leader->Party)) {
            const int toPrimary =
                SaturatedInt(std::trunc(primary->Date) - std::trunc(Engine->Calendar.CurrentDate));
            if (toPrimary >= 0)
                days = toPrimary;
        }
    }
    struct TStep {
        int days;
        double factor;
    };
    static const TStep steps[] = {{7, 1.0},  {20, 0.5},   {40, 0.3},  {60, 0.2},
                                  {80, 0.1}, {100, 0.05}, {200, 0.01}};
    for (const TStep& step : steps)
        if (days <= step.days)
            return step.factor;
    return 0.0;
}

void TGameEngine::TLeaderActivities::RecoverFundraisingPotential() {
    TPU* root = Engine->RootUnit.get();
    if (!root)
        return;
    for (int i = 0; i < Engine->Players.GetActivePlayerCount(); ++i) {
        const TPlayer* player = Engine->Players.GetActivePlayer(i);
        for (int u = 0; u < root->GetFundamentalCount(); ++u) {
            TCampaignRegional* line =
                player->Leader ? root->GetFundamental(u)->GetLeaderCampaign(player->Leader) : nullptr;
            if (line)
                line->FundraisingYield = std::min(line->FundraisingYield + 5, 100);
        }
    }
}
