// A computer player's scandals: starting research on a rival and releasing what it has dug up.
#include "Game_engine.h"
#include "Hq.h"
#include "Issue.h"
#include "Leader.h"
#include "Player.h"
#include "Random_helpers.h"
#include "Relations.h"
#include "Research.h"

#include <cmath>

namespace {

constexpr int DrawAmong = 3;
// A single scandal is kept for the last days before the end, unless this chance fails.
constexpr double HoldBackChance = 95;
constexpr int LastDays = 3;

bool AnyScandalIssue(const TIssues& issues) {
    for (int i = 0; i < issues.GetIssueCount(); ++i)
        if (issues.GetIssue(i)->ScandalsApply)
            return true;
    return false;
}

} // namespace

void TGameEngine::TComputerPlayers::ReleaseScandals(TPlayer* player) {
    TResearch* research = player->Research.get();
    if (!research)
        return;
    const TRelations* relations = player->Leader ? player->Leader->Relations.get() : nullptr;
    const TCalendar& calendar = Engine->Calendar;
    for (int i = 0; i < research->GetBreakthroughCount(); ++i) {
        TBreakthrough& scandal = research->GetBreakthrough(i);
        if (!scandal.IsScandal() || !scandal.IsCompleted())
            continue;
        bool release = true;
        if (research->scandals.CountNotInResearch() == 1 && Chance(HoldBackChance) &&
            player->IsFocusOnGeneralElection())
            release = calendar.GetDaysToEnd() <= LastDays;
        const TLeader* target = scandal.target ? scandal.target->Leader : nullptr;
        if (!relations || !relations->CanAttack(target))
            release = false;
        if (release)
            research->SetBreakthroughUses(scandal, 0);
    }
}

void TGameEngine::TComputerPlayers::StartScandalResearch(TPlayer* player) {
    TPU* nation = Engine->RootUnit.get();
    TResearch* research = player->Research.get();
    THq* hq = player->Hq.get();
    if (!nation || !research || !hq || research->IsResearchingFor(nation))
        return;
    const int cost = research->GetDailyCost();
    if (!hq->CanAfford(cost))
        return;
    TPlayer* target = GetRandomWeightedTarget(player, DrawAmong);
    if (!target || target->Eliminated)
        return;
    // A campaign where no issue can carry a scandal has nothing to dig into.
    if (!AnyScandalIssue(Engine->Issues))
        return;
    TIssue* issue = Engine->Issues.GetRandomScandalIssue();
    research->StartBreakthrough(issue, target, TBreakthrough::Scandal, nation);
    hq->SpendCommandPoints(cost);
}
