// A computer player's television ads: how fast it may spend on them, the new ad it makes, where each finished
// ad runs today, and the ads it drops.
#include "Ad_types.h"
#include "Campaign_regional.h"
#include "Election.h"
#include "Game_engine.h"
#include "Leader.h"
#include "Party.h"
#include "Perc.h"
#include "Player.h"
#include "Political_unit.h"
#include "Poll.h"
#include "Random_helpers.h"
#include "Relations.h"
#include "Seats.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The spending stances in which the player spends just in time (2 is treated as they are).
bool SpendsJustInTime(const TPlayer& player) {
    const int stance = player.Strategies.FinancialMode;
    return stance >= 1 && stance <= 3;
}

// A computer ad is always made at the top budget level.
constexpr int HighQuality = 2;
constexpr double NominationOpenMargin = 50;
constexpr double BaseThreshold = 50;
// The part of the candidate's funds one day's placements may commit, percent.
constexpr double DailyFundsShare = 30;

double PaceMargin(const TLeader* leader) {
    return leader->Party && leader->Party->IsNominationOpen() ? NominationOpenMargin : 0.0;
}

// The fundamental units where an ad may run: every one for an ad made for the universal unit, else its own
// unit and the units directly below it.
bool InScope(const TAd& ad, const TPU* unit, const TPU* root) {
    if (!ad.LocalizedTo)
        return false;
    return ad.LocalizedTo == root || unit == ad.LocalizedTo || unit->Parent == ad.LocalizedTo;
}

bool RunsInAnyFundamental(const TAd& ad, const TPU& root) {
    for (int i = 0; i < root.GetFundamentalCount(); ++i) {
        const TPU* unit = root.GetFundamental(i);
        if (ad.RunningUnits.IndexOfData(unit) < 0 || ad.IsRunningInUnit(unit))
            return true;
    }
    return false;
}

} // namespace

int TGameEngine::TStrategies::GetUnitStrategyValue(const TPU* unit, TPlayer* player) const {
    return std::max(0, player->GetCurrentStrategy().GetUnitScore(unit));
}

// ---- spending pace ----

bool TGameEngine::TComputerPlayers::IsAdSpendingOnPace(TPlayer* player, double margin) const {
    if (SpendsJustInTime(*player))
        return true;
    const TLeader* leader = player->Leader;
    if (!leader)
        return false;
    const TCalendar& calendar = Engine->Calendar;
    const TDateValue reference = calendar.GeneralElectionStartDate > calendar.CurrentDate
                                     ? calendar.CurrentDate
                                     : calendar.GeneralElectionStartDate;
    const int daysAtReference = calendar.GetDaysToAdBanFrom(reference);
    if (daysAtReference == 0)
        return true;
    const double elapsed = 1.0 - static_cast<double>(calendar.GetDaysToAdBan()) / daysAtReference;

    double moneyLeft = std::trunc(leader->Funds.Funds);
    for (int i = 0; i < player->Ads.GetAdCount(); ++i)
        moneyLeft = std::trunc(moneyLeft - player->Ads.GetAd(i)->GetBroadcastCost());
    const double periodBudget = leader->Funds.CanFundraise ? leader->Funds.StartingFunds
                                : leader->Party            ? leader->Party->BlockGrant
                                                           : 0.0;
    const double budget = std::trunc(periodBudget + 1.0);
    // No budget to measure against: any spending is ahead of it.
    if (budget == 0)
        return false;
    const double spent = 1.0 - moneyLeft / budget;
    return spent <= elapsed + margin;
}

// ---- a new ad ----

void TGameEngine::TComputerPlayers::DecideNewAd(TPlayer* player) {
    TLeader* leader = player->Leader;
    TPU* root = Engine->RootUnit.get();
    if (!leader || !root)
        return;
    if (!IsAdSpendingOnPace(player, PaceMargin(leader)))
        return;
    if (player->Ads.GetAdCount() >= Engine->AdTypes.MaxPerPlayer)
        return;
    const bool canAfford = player->Hq && player->Hq->CanAfford(1);
    if (!canAfford && Chance(50))
        return;

    // Only a type with a top budget level can carry a computer ad; the draw is among those.
    std::vector<TAdType*> types;
    for (int i = 0; i < Engine->AdTypes.GetCount(); ++i)
        if (TAdType* type = Engine->AdTypes.GetAdType(i); type->GetQualityByLevel(HighQuality))
            types.push_back(type);
    if (types.empty())
        return;
    TAdType* type = types[static_cast<std::size_t>(RandomBelow(static_cast<int>(types.size())))];

    TPU* unit = nullptr;
    bool fromScores = false;
    if (RandomIntRange(0, 1) == 1) {
        unit = ChooseAdUnitByScores(player);
        fromScores = unit != nullptr;
    }
    if (!unit)
        unit = PickStrategyUnit(player);
    bool regionPick = false;
    if (!ProductInfo.IsPresidential && RandomIntRange(0, 1) == 1) {
        if (TPU* region = player->GetCurrentStrategy().ChooseChildUnit(*root)) {
            unit = region;
            regionPick = true;
        }
    }
    if (!regionPick && RandomIntRange(0, 2) == 0)
        unit = root;
    // A strategy that weighs no unit gives none: no ad today.
    if (!unit)
        return;

    TPlayer* target = ChooseTargetOpponent(unit, player);
    TIssue* issue = ChooseBestIssue(unit, player, target);
    std::vector<TPU*> units;
    root->CollectSubtree(units);
    const TParty* party = leader->Party;
    if ((ProductInfo.IsCongressional || ProductInfo.IsPrimeMinister) && party &&
        root->CountOnBallot(party->Id) == 1) {
        std::vector<TPU*> standing;
        root->GetFundamentalsOnBallot(standing, party->Id);
        unit = standing.front();
    }

    TAd* ad =
        player->Ads.CreateAd(player, type, HighQuality, units, unit, false, Engine->Calendar.CurrentDate);
    ad->Unconfirmed = false;
    ad->IssueFocus = issue;
    ad->FocusPlayer = target;
    ad->ComputerLocalized = fromScores;
    TResearch* research = player->Research.get();
    if (issue && research && research->CountUsableFor(issue, nullptr, nullptr) > 0) {
        ad->UsesInsight = true;
        // As a player's ad with an insight gets it: the computer's must not be the weaker for lack of it.
        ad->InsightBonus = Engine->AdTypes.AdHighlySuccessfulInsightBonus;
        research->UseCompletedOnIssue(issue, nullptr);
    }
}

TPU* TGameEngine::TComputerPlayers::ChooseAdUnitByScores(TPlayer* player) const {
    const TPU* root = Engine->RootUnit.get();
    const TLeader* leader = player->Leader;
    if (!root || !leader)
        return nullptr;
    const TElection* national = root->FindElection(nullptr);
    if (national && national->DirectPopVote)
        return nullptr;
    if (!player->IsFocusOnGeneralElection())
        return nullptr;
    const TStrategy& strategy = player->GetCurrentStrategy();
    const TPlayers& players = Engine->Players;
    TDoubleKeyList scores;
    for (int i = 0; i < root->GetFundamentalCount(); ++i) {
        TPU* unit = root->GetFundamental(i);
        if (!strategy.IsUnitIn(unit) || player->Ads.CountInProduction(unit) > 0)
            continue;
        const double own = player->Ads.GetEffectInUnit(player, unit);
        const TPerc* shares = TPoll::PercForUnit(player->CurrentPolls.GeneralPoll, unit);
        if (!shares || shares->Placed(1) != leader)
            continue;
        TDoubleKeyList stronger;
        for (int n = 0; n < players.GetActivePlayerCount(); ++n) {
            TPlayer* other = players.GetActivePlayer(n);
            if (other == player)
                continue;
            const double theirs = other->Ads.GetEffectInUnit(other, unit);
            if (own < theirs)
                stronger.Add(theirs, other);
        }
        if (stronger.Count() == 0)
            continue;
        double outspent = 0.0;
        for (int k = 0; k < stronger.Count(); ++k)
            outspent += stronger.KeyAt(k);
        scores.Add(outspent - own, unit);
    }
    if (scores.Count() == 0)
        return nullptr;
    scores.Sort(1);
    return static_cast<TPU*>(scores.DataAt(0));
}

// ---- placement and clean-up ----

bool TGameEngine::TComputerPlayers::ReviewFinishedAd(TAds& ads, int& index, TPlayer* player) {
    const TAd* ad = ads.GetAd(index);
    if (!ad || ad->TurnsLeft > 0)
        return false;
    const TPlayer* target = ad->FocusPlayer;
    const TRelations* relations = player->Leader ? player->Leader->Relations.get() : nullptr;
    const bool dropped =
        ad->Halted || !target || (target != player && (!relations || !relations->CanAttack(target->Leader)));
    if (!dropped)
        return true;
    ads.DeleteAdAt(index);
    --index;
    return false;
}

void TGameEngine::TComputerPlayers::PlaceAds(TPlayer* player) {
    const TLeader* leader = player->Leader;
    const TPU* root = Engine->RootUnit.get();
    if (!leader || !root)
        return;
    const TParty* party = leader->Party;
    const double margin = PaceMargin(leader);
    const double funds = leader->Funds.Funds;
    double threshold = BaseThreshold;
    const TScenarioFactors& factors = Engine->ScenarioFactors;
    const int stance = player->Strategies.FinancialMode;
    // Without both coefficients the money cannot be weighed: the plain threshold holds.
    if (ProductInfo.IsPresidential && (stance == 2 || stance == 3) && factors.MoneyCoefficient != 0 &&
        factors.FundraisingCoefficient != 0)
        threshold = std::trunc(BaseThreshold + (funds / -1000000.0) * (100.0 / factors.MoneyCoefficient) *
                                                   (2200.0 / factors.FundraisingCoefficient));
    double committed = 0.0;
    TAds& ads = player->Ads;
    for (int i = 0; i < ads.GetAdCount(); ++i) {
        if (!ReviewFinishedAd(ads, i, player))
            continue;
        TAd* ad = ads.GetAd(i);
        const TPlayer* target = ad->FocusPlayer;
        const TParty* targetParty = target->Leader ? target->Leader->Party : nullptr;
        for (int u = 0; u < root->GetFundamentalCount(); ++u) {
            TPU* unit = root->GetFundamental(u);
            if (!InScope(*ad, unit, root))
                continue;
            ad->SetRunningInUnit(unit, false);
            if (ad->GetPower(player, unit) <= 0)
                continue;
            const TElection* general = unit->FindElection(nullptr);
            if (!general || !general->Campaigns.IsPartyOnBallot(targetParty))
                continue;
            const TCampaignRegional* line = party ? general->Campaigns.FindById(party->Id) : nullptr;
            const int value = line && (line->ComputerFocus || line->ComputerPriority)
                                  ? 100
                                  : Engine->Strategies.GetUnitStrategyValue(unit, player);
            if (!ad->ComputerLocalized && value < threshold)
                continue;
            const TSeats* seats = unit->SeatsP.FindRaceSeats(player, target);
            if (!seats || seats->TotalSeats == 0)
                continue;
            if (!IsAdSpendingOnPace(player, margin))
                continue;
            if (committed + ad->GetBroadcastCost() >= funds * DailyFundsShare / 100.0)
                continue;
            ad->SetRunningInUnit(unit, true);
        }
        committed += ad->GetBroadcastCost();
    }
}

void TGameEngine::TComputerPlayers::DeleteIdleAds(TPlayer* player) {
    const TPU* root = Engine->RootUnit.get();
    if (!root)
        return;
    TAds& ads = player->Ads;
    for (int i = 0; i < ads.GetAdCount(); ++i) {
        const TAd* ad = ads.GetAd(i);
        if (ad->TurnsLeft > 0 || RunsInAnyFundamental(*ad, *root))
            continue;
        ads.DeleteAdAt(i);
        --i;
    }
}
