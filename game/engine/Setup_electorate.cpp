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

    // Only kept with the game: no rule of play reads it, so a campaign without a usable figure gets 0, as the
    // campaign's own readers give, and the author is told.
    const QString file = CampaignFileName(TCampaignFile::Percentages);
    const tinyxml2::XMLElement* percentages =
        Engine->CampaignStore ? Engine->CampaignStore->Root(TCampaignFile::Percentages) : nullptr;
    const tinyxml2::XMLElement* alienated =
        percentages ? percentages->FirstChildElement("universal_alienated") : nullptr;
    UniversalAlienated = 0;
    if (!alienated) {
        Report.Add(file, QStringLiteral("percentages > universal_alienated"),
                   QStringLiteral("is missing; 0 is used"));
    } else {
        const QString text = SetupRead::ChildTextOf(percentages, "universal_alienated");
        try {
            UniversalAlienated = SetupRead::FiniteReal(file, SetupRead::Where(alienated), text);
        } catch (const ECreationError&) {
            Report.Add(file, SetupRead::Where(alienated),
                       QStringLiteral("'%1' is not a number; 0 is used").arg(text));
        }
    }

    Engine->IssuesG.UpdateDistanceDivisor();
    Engine->IssuesG.Distances.RefreshAll(*Engine);
    SetUpStartingSupport([this](TPU& unit) { AssignVoterGroups(unit); });
    StartVoterHistories();
    root->People.UpdateTree();
}
