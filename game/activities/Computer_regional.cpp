// A computer player's regional campaign: its focus units, where it starts Targeting and where it builds its
// ground organisation, all drawn from its current strategy; in the primaries, its ballot drives.

#include "Campaign_regional.h"
#include "Election.h"
#include "Game_engine.h"
#include "Hq.h"
#include "Leader.h"
#include "Number_limits.h"
#include "Party.h"
#include "Perc.h"
#include "Player.h"
#include "Political_unit.h"
#include "Poll.h"
#include "Product.h"
#include "Random_helpers.h"
#include "Strategy.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr int FocusUnits = 5;
// Targeting starts only among the best-ranked units, and is dropped at the far end once more are busy.
constexpr int TargetingRanks = 20;
// Org. Strength and Footsoldiers are built up to this level.
constexpr int TopLevel = 5;

bool NationDecidedByPopularVote(const TGameEngine& engine) {
    const TElection* election = engine.RootUnit ? engine.RootUnit->FindElection(nullptr) : nullptr;
    return election && election->DirectPopVote;
}

double DailyCost(const TPlayer& player, int kind) {
    return player.Hq && player.Hq->Creations ? player.Hq->Creations->GetPointsPerDay(kind) : 0;
}

double PointsLeft(const TPlayer& player) {
    return player.Hq ? player.Hq->GetCommandPointsLeft() : 0;
}

bool TargetingBusy(const TCampaignRegional& line) {
    return line.Targeted || line.TargetingUnderWay;
}

} // namespace

void TGameEngine::TComputerPlayers::ChooseFocusUnits(TPlayer* player) {
    const TLeader* leader = player ? player->Leader : nullptr;
    if (!leader)
        return;
    const TStrategy& strategy = player->GetCurrentStrategy();
    for (int i = 0; i < strategy.GetCount(); ++i) {
        if (TCampaignRegional* line = strategy.GetUnit(i)->GetLeaderCampaign(leader)) {
            line->ComputerFocus = false;
            line->ComputerPriority = false;
        }
    }
    int count = FocusUnits;
    if (!strategy.primaries && NationDecidedByPopularVote(*Engine))
        count += RandomIntRange(0, 5);
    for (int i = 0; i < count && i < strategy.GetCount(); ++i)
        if (TCampaignRegional* line = strategy.GetUnit(i)->GetLeaderCampaign(leader))
            line->ComputerFocus = true;
}

void TGameEngine::TComputerPlayers::TargetUnits(TPlayer* player) {
    const TLeader* leader = player ? player->Leader : nullptr;
    if (!leader || !player->Hq)
        return;
    const double cost = DailyCost(*player, THq::TRegionalCreations::Targeting);
    if (cost > PointsLeft(*player))
        return;
    const TStrategy& strategy = player->GetCurrentStrategy();
    const bool ballotMatters = ProductInfo.IsCongressional || ProductInfo.IsPrimeMinister;
    int started = 0;
    int busy = 0;
    for (int i = 0; i < strategy.GetCount(); ++i) {
        TCampaignRegional* line = strategy.GetUnit(i)->GetLeaderCampaign(leader);
        if (!line || (ballotMatters && !line->OnBallot))
            continue;
        if (TargetingBusy(*line)) {
            ++busy;
            continue;
        }
        if (i < TargetingRanks && started == 0) {
            QString explanation;
            line->TargetingUnderWay = true;
            line->TargetingProgress = line->StrategicBonus(*leader, explanation);
            line->TargetingStartDate = Engine->Calendar.CurrentDate;
            player->Hq->SpendCommandPoints(cost);
            ++started;
        }
    }
    if (busy <= TargetingRanks)
        return;
    for (int i = strategy.GetCount() - 1; i >= TargetingRanks; --i) {
        TCampaignRegional* line = strategy.GetUnit(i)->GetLeaderCampaign(leader);
        if (line && TargetingBusy(*line)) {
            line->Targeted = false;
            line->TargetingUnderWay = false;
            return;
        }
    }
}

void TGameEngine::TComputerPlayers::BuildGroundOrganisation(TPlayer* player) {
    const TLeader* leader = player ? player->Leader : nullptr;
    if (!leader || !player->Hq)
        return;
    TPU* unit = nullptr;
    if (RandomIntRange(0, 1) == 1)
        unit = ChooseGroundOpsUnit(player);
    if (!unit)
        unit = PickStrategyUnit(player);
    TCampaignRegional* line = unit ? unit->GetLeaderCampaign(leader) : nullptr;
    if (!line)
        return;
    QString explanation;
    if (line->FootsoldiersLevel < line->GetOrgStrength()) {
        const double cost = DailyCost(*player, THq::TRegionalCreations::Footsoldiers);
        if (cost > PointsLeft(*player) || line->FootsoldiersUnderWay || line->FootsoldiersLevel >= TopLevel)
            return;
        player->Hq->SpendCommandPoints(cost);
        line->FootsoldiersUnderWay = true;
        line->FootsoldiersProgress = line->GroundBonus(*leader, explanation);
        line->FootsoldiersStartDate = Engine->Calendar.CurrentDate;
        return;
    }
    if (line->OrgStrengthUnderWay || line->OrgStrengthLevel >= TopLevel)
        return;
    const int goal = SaturatedInt(ScaleAttributeToFive(leader->CommandStrength));
    if (line->OrgStrengthLevel >= goal)
        return;
    const double cost = DailyCost(*player, THq::TRegionalCreations::OrgStrength);
    if (!player->Hq->CanAfford(cost))
        return;
    player->Hq->SpendCommandPoints(cost);
    line->OrgStrengthUnderWay = true;
    line->OrgStrengthProgress = line->TargetedFactor(explanation);
    line->OrgStrengthStartDate = Engine->Calendar.CurrentDate;
}

TPU* TGameEngine::TComputerPlayers::ChooseGroundOpsUnit(TPlayer* player) const {
    const TLeader* leader = player ? player->Leader : nullptr;
    if (!leader || !Engine->RootUnit || NationDecidedByPopularVote(*Engine) ||
        !player->IsFocusOnGeneralElection())
        return nullptr;
    // Without a poll of its own the player cannot tell where it leads.
    const TPoll* poll = player->CurrentPolls.GeneralPoll;
    if (!poll)
        return nullptr;
    const TStrategy& strategy = player->GetCurrentStrategy();
    const TPlayers& players = Engine->Players;
    TDoubleKeyList list;
    const TPU* root = Engine->RootUnit.get();
    for (int i = 0; i < root->GetFundamentalCount(); ++i) {
        TPU* unit = root->GetFundamental(i);
        if (!strategy.IsUnitIn(unit))
            continue;
        const TCampaignRegional* line = unit->GetLeaderCampaign(leader);
        if (!line || line->FootsoldiersUnderWay || line->OrgStrengthUnderWay)
            continue;
        const double own = line->GetGroundOps();
        const TPerc* shares = TPoll::PercForUnit(poll, unit);
        if (!shares || shares->PlaceOf(leader) != 1)
            continue;
        double rivals = 0;
        bool stronger = false;
        for (int n = 0; n < players.GetActivePlayerCount(); ++n) {
            const TPlayer* other = players.GetActivePlayer(n);
            if (other == player || !other->Leader)
                continue;
            const TCampaignRegional* theirs = unit->GetLeaderCampaign(other->Leader);
            if (theirs && own < theirs->GetGroundOps()) {
                rivals += theirs->GetGroundOps();
                stronger = true;
            }
        }
        if (stronger)
            list.Add(rivals - own, unit);
    }
    if (list.Count() == 0)
        return nullptr;
    list.Sort(1);
    return static_cast<TPU*>(list.DataAt(0));
}

// ---- ballot drives ----

void TGameEngine::TComputerPlayers::StartBallotDrive(TPlayer* player) {
    TLeader* leader = player ? player->Leader : nullptr;
    if (!leader || !leader->Party || !player->Hq || !Engine->RootUnit)
        return;
    if (!leader->Status.IsOfficial() || Engine->Elections.GeneralElectionStarted)
        return;
    if (leader->CountBallotDrives(true) >= 1 || !leader->Party->IsNominationOpen())
        return;
    const std::int64_t today = SaturatedInt(Engine->Calendar.CurrentDate);
    const TPU* root = Engine->RootUnit.get();
    TIntKeyList candidates;
    for (int i = 0; i < root->GetFundamentalCount(); ++i) {
        TPU* unit = root->GetFundamental(i);
        const TElection* primary = unit->FindElection(leader->Party);
        const TCampaignRegional* line = primary ? primary->Campaigns.FindById(leader->Id) : nullptr;
        if (!line)
            continue;
        const std::int64_t day = SaturatedInt(primary->Date);
        if (day <= today || line->OnBallot || line->BallotUnderWay)
            continue;
        if (day - today > line->PointsRequired)
            candidates.Add(static_cast<int>(day), unit);
    }
    if (candidates.Count() == 0)
        return;
    candidates.Sort(0);
    TCampaignRegional* line =
        static_cast<TPU*>(candidates.DataAt(0))->FindElection(leader->Party)->Campaigns.FindById(leader->Id);
    const double cost =
        player->Hq->Creations ? player->Hq->Creations->GetPointsPerDay(THq::TRegionalCreations::Ballot) : 1.0;
    if (!player->Hq->CanAfford(cost))
        return;
    player->Hq->SpendCommandPoints(cost);
    line->BallotUnderWay = true;
    line->BallotProgress = line->Targeted ? 2 : 1;
    line->BallotStartDate = Engine->Calendar.CurrentDate;
}
