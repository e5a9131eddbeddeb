#include "Game_engine.h"
#include "Issue.h"
#include "Political_unit.h"
#include "Random_helpers.h"

#include <cmath>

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

double TGameEngine::TLeaderActivities::ShiftUnitIssueStanding(TPU* unit, double amount, const TIssue* issue,
                                                              TPlayer* actor, const TPlayer* subject,
                                                              double cost) {
    if (!issue)
        issue = Engine->Issues.GetRandomIssue();
    TIssue* there = unit && issue ? unit->Issues.FindIssue(issue->Id) : nullptr;
    // A unit that does not hold the issue has no standing to move: nothing is charged or drawn.
    if (!there)
        return -1.0;
    if (actor && actor->Leader && cost != 0.0)
        actor->Leader->Funds.AddAmount(-cost, QStringLiteral("miscellaneous"));
    const double direction = amount < 0.0 ? -1.0 : 1.0;
    if (actor && actor->PlayerType.IsHuman()) {
        // The computer difficulty eases or hardens what a human player's actions achieve.
        const int difficulty = Engine->GameSettings.ComputerDifficulty;
        if (difficulty == 2 && amount > 1.0)
            amount -= 1.0;
        else if (difficulty == 0)
            amount += 1.0;
    }
    const TLeader* leader = subject ? subject->Leader : nullptr;
    double remaining = std::fabs(amount);
    do {
        if (Chance(remaining * 10.0)) {
            there->ShiftValueFor(leader, direction);
            there->AddImportanceProgress(1);
        }
        remaining -= 10.0;
    } while (remaining > 0.0);
    return there->GetValueFor(leader);
}
