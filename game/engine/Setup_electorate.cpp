// Game creation's last steps over the unit tree: every unit's standing and momentum entries, one per player
// in player order, and the electorates made ready for the first turn. The daily phases read the entries by a
// player's place in the list and never create one, so both steps run once, when the player list is complete.
#include "Campaign_tx.h"
#include "Game_engine.h"
#include "Leader.h"
#include "Player.h"
#include "Political_unit.h"
#include "Setup_read.h"

namespace {

// A standing and a weighted standing on every issue and the momentum of the unit, each 0, for every player.
void AddUnitEntries(TPU& unit, const TGameEngine& engine) {
    TIssues& issues = unit.Issues;
    for (int p = 0; p < engine.PlayerCount(); ++p) {
        TLeader* leader = engine.Players.GetPlayerAt(p)->Leader;
        for (int k = 0; k < issues.GetIssueCount(); ++k) {
            TIssue* issue = issues.GetIssue(k);
            issue->Momentum.Add(0.0, leader);
            issue->WeightedMomentum.Add(0.0, leader);
        }
        // Entry p must stay player p's even for a player without a candidate, which a search would not
        // tell from another.
        if (leader)
            issues.SetMomentum(0.0, leader);
        else
            issues.Momentum.Add(0.0, nullptr);
    }
}

} // namespace

void TGameEngine::TSetup::CreateMomentumEntries(TPU* unit) {
    if (!unit)
        return;
    if (unit == Engine->RootUnit.get())
        AddUnitEntries(*unit, *Engine);
    for (int c = 0; c < unit->GetChildCount(); ++c) {
        TPU* child = unit->GetChild(c);
        AddUnitEntries(*child, *Engine);
        if (child->GetChildCount() > 0)
            CreateMomentumEntries(child);
    }
}

void TGameEngine::TSetup::SetUpElectorates() {
    TPU* root = Engine->RootUnit.get();
    if (!root)
        return;
    BuildVoterGroups();

    // Campaigns always carry it and nothing offers a default, so a campaign without a number here is broken.
    const QString file = CampaignFileName(TCampaignFile::Percentages);
    const tinyxml2::XMLElement* percentages =
        Engine->CampaignStore ? Engine->CampaignStore->Root(TCampaignFile::Percentages) : nullptr;
    if (!percentages)
        CreationRead::Missing(file, QStringLiteral("percentages"));
    const tinyxml2::XMLElement* alienated = SetupRead::Required(file, percentages, "universal_alienated");
    const char* text = alienated->GetText();
    UniversalAlienated =
        SetupRead::FiniteReal(file, SetupRead::Where(alienated), QString::fromUtf8(text ? text : ""));

    Engine->IssuesG.UpdateDistanceDivisor();
    Engine->IssuesG.Distances.RefreshAll(*Engine);
    SetUpStartingSupport([this](TPU& unit) { AssignVoterGroups(unit); });
    StartVoterHistories();
    root->People.UpdateTree();
}
