// The links creation makes once every reader has run: conventions to their units, players to their themes
// and endorser standings, and surrogates who are players' leaders set free.

#include "Campaign_tx.h"
#include "Endorsers_setup.h"
#include "Game_engine.h"
#include "Setup_read.h"

#include <tinyxml2.h>

void TGameEngine::TSetup::LinkConventionUnits() {
    TPU* root = Engine->RootUnit.get();
    for (int i = 0; i < Engine->Parties.GetPartyCount(); ++i) {
        TParty* party = Engine->Parties.GetParty(i);
        TConvention& convention = party->Convention();
        convention.PoliticalUnit = root ? root->FindChildByName(convention.PoliticalUnitId) : nullptr;
        if (convention.PoliticalUnit || !root)
            continue;
        // A convention held nowhere would leave its delegates without a unit; the whole country holds it.
        if (!convention.PoliticalUnitId.isEmpty())
            Report.Add(QStringLiteral("parties.xml"),
                       QStringLiteral("parties/party[%1]/convention/political_unit@id").arg(party->Id),
                       QStringLiteral("'%1' is no unit directly below %2; the convention is held in %2")
                           .arg(convention.PoliticalUnitId, root->Name));
        // Named as well, so a saved game finds the place again: a name no unit has would not load.
        convention.PoliticalUnit = root;
        convention.PoliticalUnitId = root->Name;
    }
}

void TGameEngine::TSetup::InitThemesAndEndorserStances() {
    for (const auto& player : Engine->Players.List) {
        Theme& theme = player->PlayerTheme;
        if (static_cast<int>(theme.SlotIssues.size()) != Theme::SlotCount)
            theme = Theme(Engine->Issues);
        for (int slot = 0; slot < Theme::SlotCount; ++slot)
            theme.SetSlotIssue(Engine->Issues.GetIssue(slot), slot);
        for (int slot = 0; slot < Theme::SlotCount; ++slot)
            theme.SetSlotWho(player.get(), slot);
    }
    MakeEndorserStandings(*Engine, *Engine->CampaignStore);
}

void TGameEngine::TSurrogates::DetachPlayerLeaders() {
    for (const auto& surrogate : List) {
        for (const auto& player : Engine->Players.List) {
            if (!player->Leader || player->Leader->Id != surrogate->Id)
                continue;
            if (surrogate->ActivityLog)
                surrogate->ActivityLog->Clear();
            surrogate->WorksFor.clear();
            break;
        }
    }
}
