// A computer player's campaign theme: whom each slot is aimed at, and now and then the three issues.
#include "Game_engine.h"
#include "Issue.h"
#include "Leader.h"
#include "Player.h"
#include "Political_unit.h"
#include "Random_helpers.h"

#include <cmath>

namespace {

constexpr int DrawAmong = 3;

} // namespace

void TGameEngine::TComputerPlayers::ChooseTheme(TPlayer* player) {
    Theme& theme = player->PlayerTheme;
    for (int slot = 0; slot < Theme::SlotCount; ++slot) {
        const TPlayer* who = theme.GetSlotWho(slot);
        if (who && who->Eliminated)
            theme.SetSlotWho(player, slot);
    }

    const bool refill = Chance(10);
    if (refill || Engine->Calendar.IsGameStartDay()) {
        const TPlayer* rival = GetRandomWeightedTarget(player, DrawAmong);
        const TPU* root = Engine->RootUnit.get();
        if (rival && rival->Leader && player->Leader && root) {
            // The nation's figures weigh each issue; the slot takes the game's own record of it, the one
            // every other part of the game (and a saved game) knows the issue by.
            TDoubleKeyList ranked;
            for (int i = 0; i < Engine->Issues.GetIssueCount(); ++i) {
                const TIssue* nation = root->Issues.GetIssue(i);
                if (!nation)
                    continue;
                const double ownDistance =
                    std::abs(player->Leader->Platform.GetPosition(nation) - nation->Centre);
                const double rivalDistance =
                    std::abs(rival->Leader->Platform.GetPosition(nation) - nation->Centre);
                const double importance = nation->Importance + nation->ImportanceProgress / 100.0;
                ranked.Add((rivalDistance - ownDistance) + 2.0 * importance, Engine->Issues.GetIssue(i));
            }
            ranked.Sort(1);
            for (int slot = 0; slot < Theme::SlotCount && slot < ranked.Count(); ++slot)
                theme.SetSlotIssue(static_cast<TIssue*>(ranked.DataAt(slot)), slot);
        } else {
            for (int slot = 0; slot < Theme::SlotCount && slot < Engine->Issues.GetIssueCount(); ++slot)
                theme.SetSlotIssue(Engine->Issues.GetIssue(slot), slot);
        }
    }

    for (int slot = 0; slot < Theme::SlotCount; ++slot) {
        if (Chance(10)) {
            TPlayer* rival = GetRandomWeightedTarget(player, DrawAmong);
            theme.SetSlotWho(rival ? rival : player, slot);
        } else if (Chance(10)) {
            theme.SetSlotWho(player, slot);
        }
    }
}
