// The daily production of the players' ads: paying for the ads just ordered, a day of work on every ad, and
// the news of the ads finished today.
#include "Game_engine.h"
#include "Leader.h"
#include "Notes.h"
#include "Number_text.h"
#include "Party.h"
#include "Player.h"
#include "Political_unit.h"

namespace {

QString UnitName(const TAd& ad) {
    return ad.LocalizedTo ? ad.LocalizedTo->Description.Name : QString();
}

// How the notes name the player an ad is about. Where the local candidate names him, a unit without his
// ballot line has no local candidate: the notes name his party instead.
QString FocusLabel(const TAd& ad) {
    const TPlayer* focus = ad.FocusPlayer;
    const TLeader* leader = focus ? focus->Leader : nullptr;
    if (!leader)
        return QString();
    if (ProductInfo.IsPresidential || !ad.LocalizedTo)
        return leader->Name.LastName;
    if (ad.LocalizedTo->Kind.IsFundamental() && !ad.LocalizedTo->GetLeaderCampaign(leader))
        return leader->Party ? leader->Party->Name : leader->Name.LastName;
    return ad.LocalizedTo->GetCandidateLabel(focus, false);
}

QString OwnerLabel(const TPlayer& owner) {
    if (!owner.Leader)
        return QString();
    return ProductInfo.IsCongressional ? owner.Leader->Name.CommitteeAbbrev : owner.Leader->Name.LastName;
}

} // namespace

void TGameEngine::TCreationProgress::AdvanceAdProduction() {
    TPlayers& players = Engine->Players;
    for (int n = 0; n < players.GetActivePlayerCount(); ++n) {
        TPlayer* player = players.GetActivePlayer(n);
        TAds& ads = player->Ads;
        for (int i = 0; i < ads.GetAdCount(); ++i) {
            TAd* ad = ads.GetAd(i);
            if (ad->ProductionStarted)
                continue;
            ad->ProductionStarted = true;
            if (player->Leader)
                player->Leader->Funds.AddAmount(-ad->CreationCost, QStringLiteral("Ads - Create"));
            if (Engine->Calendar.DaysPerTurn == 1)
                Engine->Notes.AddNote(player,
                                      QStringLiteral("Started ad production (") + UnitName(*ad) +
                                          QStringLiteral(", cost ") + Engine->ScenarioTexts.CurrencySymbol +
                                          FormatThousands(ad->CreationCost, 0, false) + QStringLiteral(")."),
                                      true, TNotes::Progress);
        }
        ads.AdvanceAll(player->Notes);
        for (int i = 0; i < ads.GetAdCount(); ++i) {
            TAd* ad = ads.GetAd(i);
            if (!ad->JustCompleted)
                continue;
            ad->JustCompleted = false;
            FinishAdProduction(player, i);
            const QString issue = ad->IssueFocus ? ad->IssueFocus->Name : QString();
            QString text = QStringLiteral("Ad completed > ") + UnitName(*ad) + QStringLiteral(" > ");
            if (ad->FocusPlayer)
                text += FocusLabel(*ad) + QLatin1Char('/');
            text +=
                issue + QStringLiteral(". ") + QStringLiteral(" Go to ad screen to start running this ad.");
            Engine->Notes.AddNote(player, text, true, TNotes::Breakthroughs);
            if (!ad->FocusPlayer)
                continue;
            const QString news = OwnerLabel(*player) + QStringLiteral(" > completed ad > ") + UnitName(*ad) +
                                 QStringLiteral(" > ") + FocusLabel(*ad) + QLatin1Char('/') + issue +
                                 QLatin1Char('.');
            for (int k = 0; k < Engine->PlayerCount(); ++k) {
                TPlayer* other = players.GetPlayerAt(k);
                if (other != player)
                    Engine->Notes.AddNote(other, news, true, TNotes::Ads);
            }
        }
    }
}

void TGameEngine::TCreationProgress::FinishAdProduction(TPlayer* player, int index) {
    TAd* ad = player ? player->Ads.GetAd(index) : nullptr;
    if (!ad)
        return;
    if (ad->UsesInsight && player->Research)
        player->Research->ConsumeCompletedInsight(ad->IssueFocus);
    ad->FinishProduction();
}
