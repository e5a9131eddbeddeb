#include "Game_engine.h"
#include "Issue.h"
#include "Political_unit.h"
#include "Random_helpers.h"

void TGameEngine::ShiftIssueStanding(const TPlayer* player, const TIssue* issue, double amount, int chance) {
    TPU* root = RootUnit.get();
    if (!root || !issue || !player || !player->Leader)
        return;
    for (int i = 0; i < root->GetFundamentalCount(); ++i) {
        TPU* unit = root->GetFundamental(i);
        if (!Chance(chance))
            continue;
        if (TIssue* there = unit->Issues.FindIssue(issue->Id))
            there->ShiftValueFor(player->Leader, amount);
    }
}
