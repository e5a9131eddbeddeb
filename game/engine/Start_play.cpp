// The start of play of a new game: what the first turn finds already done, and the starting funds that
// creation read.

#include "Campaign_tx.h"
#include "Date_text.h"
#include "Game_engine.h"
#include "Leader.h"
#include "Party.h"
#include "Player.h"
#include "Product.h"
#include "Setup_read.h"
#include "Value_ranges.h"
#include "Vice_leader.h"

void TGameEngine::TSetup::StartPlay() {
    ApplyStartingBonuses();
    Engine->LeaderRoster.UpdateStaminaRates();
    if (TPU* root = Engine->RootUnit.get()) {
        root->People.UpdateTree();
        root->TallyVotes(false);
        root->SeatsP.AllocateAll();
    }
    Engine->PollStore.RunPolls();
    for (int i = 0; i < Engine->PlayerCount(); ++i) {
        const TLeader* leader = Engine->Players.GetPlayerAt(i)->Leader;
        if (leader)
            ApplyStartingFunds(leader->Party);
    }
    Engine->Strategies.StartTurn();
    Engine->GrantCommandPoints();
    // The first hand-over searches from the top of the list.
    Engine->CurrentPlayerIndex = -1;
}

void TGameEngine::TSetup::ApplyStartingBonuses() {
    for (int i = 0; i < Engine->PlayerCount(); ++i) {
        TPlayer* player = Engine->Players.GetPlayerAt(i);
        if (Engine->ViceLeadersEnabled && player->RunningMate) {
            player->RunningMateChosen = true;
            Engine->Nomination.ApplyViceLeaderBonuses(player);
        }
        // With primaries the percentage bonuses wait for the nominee.
        if (Engine->Elections.GeneralElectionStarted)
            Engine->Nomination.ApplyLeaderPercentageBonuses(player);
    }
}

void TGameEngine::TSetup::ReadStartingFunds() {
    StartingFunds.clear();
    TCampaignTx* store = Engine->CampaignStore.get();
    if (!store)
        return;
    const QString file = CampaignFileName(TCampaignFile::Parties);
    const TDateValue start = Engine->Calendar.StartDate;
    const QString year = QString::number(GetDateYear(start));
    const QString month = QString::number(GetDateMonth(start));
    const QString day = QString::number(GetDateDay(start));
    for (int p = 0; p < Engine->Parties.GetPartyCount(); ++p) {
        const TParty* party = Engine->Parties.GetParty(p);
        tinyxml2::XMLElement* partyElement = store->FindParty(party->Id);
        tinyxml2::XMLElement* leaders = partyElement ? partyElement->FirstChildElement("leaders") : nullptr;
        for (tinyxml2::XMLElement* element = leaders ? leaders->FirstChildElement("leader") : nullptr;
             element; element = element->NextSiblingElement("leader")) {
            const tinyxml2::XMLElement* status = element->FirstChildElement("status");
            const char* on = status ? status->Attribute("on") : nullptr;
            if (on && QString::fromUtf8(on) == QLatin1String("off"))
                continue;
            TLeader* leader = party->FindCandidateById(TCampaignTx::GetLeaderId(element));
            if (!leader)
                continue;
            QStringList problems;
            const QString text = store->GetLeaderFundsOnDate(element, year, month, day, &problems);
            for (const QString& problem : problems)
                Report.Add(file, SetupRead::Where(element), problem);
            const double own =
                CreationRead::RealIn(file, SetupRead::Where(element), text, ValueRanges::StartingFunds.Lo,
                                     ValueRanges::StartingFunds.Hi);
            StartingFunds.push_back({leader, own});
        }
    }
}

void TGameEngine::TSetup::ApplyStartingFunds(const TParty* party, const TProduct& product) {
    if (!party)
        return;
    const bool presidential = product.IsPresidential;
    const bool noPrimaries = Engine->Elections.GeneralElectionStarted;
    for (const TStartingFunds& entry : StartingFunds) {
        TLeader* leader = entry.Leader;
        if (leader->Party != party)
            continue;
        TLeader::TFunds& funds = leader->Funds;
        const double own = entry.Own;
        if (!presidential) {
            funds.StartingFunds = own + party->Funds;
            funds.Funds = funds.StartingFunds;
            funds.CanFundraise = true;
        } else if (!noPrimaries) {
            funds.StartingFunds = own;
            funds.Funds = own;
        } else {
            funds.StartingFunds = own + party->Funds;
            funds.CanFundraise = true;
            // The human is asked (his answer sets the funds); the computer decides here.
            if (leader->PlayerType == 0) {
                funds.Funds = own;
                Engine->Nomination.OfferBlockGrant(leader->Player);
                continue;
            }
            if (Engine->ComputerPlayers.ShouldAcceptBlockGrant(leader, own)) {
                funds.StartingFunds = party->BlockGrant;
                funds.CanFundraise = false;
            }
            funds.Funds = funds.StartingFunds;
        }
    }
}
