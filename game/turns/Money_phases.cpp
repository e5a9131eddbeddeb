// The day's phases that settle command points and money: the overspending penalty, unused points turned into
// money, and a campaign that has run out of money.

#include "Ad.h"
#include "Campaign_regional.h"
#include "Game_engine.h"
#include "Hq.h"
#include "Leader.h"
#include "Notes.h"
#include "Number_limits.h"
#include "Number_text.h"
#include "Perc.h"
#include "Player.h"
#include "Political_unit.h"
#include "Poll.h"
#include "Random_helpers.h"

#include <cmath>

void TGameEngine::TCampaignPoints::ApplyOverspendingPenalty() {
    if (!Engine->Calendar.IsFirstDayOfTurn())
        return;
    for (int i = 0; i < Engine->Players.GetActivePlayerCount(); ++i) {
        TPlayer* player = Engine->Players.GetActivePlayer(i);
        if (!player->Hq || !player->Leader)
            continue;
        const THq& hq = *player->Hq;
        if (hq.UsedCps > hq.TurnCps)
            player->Leader->Energy += (hq.TurnCps - hq.UsedCps) * Engine->LeaderRoster.EnergyPerExcessCp;
    }
}

void TGameEngine::FundraiseFromUnusedCPs() {
    for (int i = 0; i < Players.GetActivePlayerCount(); ++i) {
        TPlayer* player = Players.GetActivePlayer(i);
        TLeader* leader = player->Leader;
        if (!leader || !player->Hq)
            continue;
        if (player->PlayerType.IsHuman() && !Calendar.IsLastDayOfTurn())
            continue;
        const std::int64_t whole = TruncToInt64(player->Hq->GetCommandPointsLeft());
        if (whole <= 0)
            continue;
        const double points = static_cast<double>(whole);
        player->Hq->SpendCommandPoints(points);
        if (!leader->Funds.CanFundraise)
            continue;
        // An empty poll list, or a latest poll without a national result, weighs nothing, as for the
        // background fundraising.
        const TPerc* national = TPoll::PercForUnit(PollStore.National.Latest(), RootUnit.get());
        const double share = national ? national->GetCandidatePercent(leader, 4, -1) : 0.0;
        double amount = 2 * share + UnitStandings.GetNationalMomentum(player) +
                        3.0 * ScaleAttributeToFive(leader->FundraisingStrength);
        amount = amount * ScenarioFactors.FundraisingCoefficient *
                 (ScenarioFactors.MoneyCoefficient / 100.0) * (points / 3.0);
        if (amount < 0)
            amount = 0;
        amount += RandomBelow(SaturatedInt(amount * 0.1));
        if (amount <= 0)
            continue;
        leader->Funds.AddAmount(amount, QStringLiteral("miscellaneous"));
        AddUnusedCPsFundraisingNote(SaturatedInt(amount), player);
        leader->Funds.AddRaised(amount);
    }
}

void TGameEngine::TLeaderRoster::StopSpendingWhenOutOfFunds() {
    for (int i = 0; i < Engine->Players.GetActivePlayerCount(); ++i) {
        TPlayer* player = Engine->Players.GetActivePlayer(i);
        TLeader* leader = player->Leader;
        if (!leader || !(leader->Funds.Funds < 0))
            continue;
        TNotes& notes = Engine->Notes;
        if (!leader->OutOfMoneyTold && leader->Funds.StartingFunds > 0) {
            const int daysLeft = Engine->Calendar.GetDaysToEnd();
            const bool computer = leader->PlayerType == 1;
            if (!(computer && daysLeft < 3)) {
                leader->OutOfMoneyTold = true;
                notes.AddNote(player, QStringLiteral("Our campaign is out of money!"), true, TNotes::Alerts);
                if (player->PlayerType.IsHuman())
                    Engine->News.AddStory(player, nullptr, 3, -1,
                                          leader->Name.LastName + QStringLiteral("'s Campaign Out Of Funds!"),
                                          0);
            }
        }
        for (int a = 0; a < player->Ads.GetAdCount();) {
            TAd* ad = player->Ads.GetAd(a);
            if (ad->TurnsLeft == 0) {
                ++a;
                continue;
            }
            const QString unitName = ad->LocalizedTo ? ad->LocalizedTo->Description.Name : QString();
            player->Ads.DeleteAdAt(a);
            notes.AddNote(player,
                          QStringLiteral("Cancelled ad being created for ") + unitName + QLatin1Char('!'),
                          true, TNotes::Alerts);
        }
        for (int a = 0; a < player->Ads.GetAdCount(); ++a)
            player->Ads.GetAd(a)->Halted = true;
        notes.AddNote(player, QStringLiteral("All ads running are halted!"), true, TNotes::Alerts);
        if (TPU* root = Engine->RootUnit.get()) {
            for (int u = 0; u < root->GetFundamentalCount(); ++u) {
                // A unit without the leader's ballot line is passed over.
                if (TCampaignRegional* line = root->GetFundamental(u)->GetLeaderCampaign(leader))
                    line->PollingOn = false;
            }
        }
        notes.AddNote(player, QStringLiteral("All private polling halted!"), true, TNotes::Alerts);
    }
}
