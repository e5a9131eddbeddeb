// What attacking themes cost day by day: relations with the campaigns attacked, and the risk of bad press.

#include "Game_engine.h"
#include "Leader.h"
#include "Party.h"
#include "Random_helpers.h"

void TGameEngine::TNegativeThemes::RunDailyEffects(const TProduct& product) {
    ApplyRelationsPenalty();
    AddNegativeThemeNews(product);
}

void TGameEngine::TNegativeThemes::ApplyRelationsPenalty() {
    for (int i = 0; i < Engine->Players.GetActivePlayerCount(); ++i) {
        TPlayer* player = Engine->Players.GetActivePlayer(i);
        const Theme& theme = player->PlayerTheme;
        for (int slot = 0; slot < Theme::SlotCount; ++slot) {
            TPlayer* target = theme.GetSlotWho(slot);
            if (!theme.IsSlotFilled(slot) || !target || target == player)
                continue;
            if (Chance(33.0))
                Engine->ChangeMutualRelations(-1.0, player, target);
        }
    }
}

void TGameEngine::TNegativeThemes::AddNegativeThemeNews(const TProduct& product) {
    for (int i = 0; i < Engine->Players.GetActivePlayerCount(); ++i) {
        TPlayer* player = Engine->Players.GetActivePlayer(i);
        const TLeader* leader = player->Leader;
        const Theme& theme = player->PlayerTheme;
        // A slot with an issue counts as an attack unless it is aimed at the player itself.
        int attacking = 0;
        for (int slot = 0; slot < Theme::SlotCount; ++slot)
            if (theme.IsSlotFilled(slot) && theme.GetSlotWho(slot) != player)
                ++attacking;
        if (!Chance(2.0 * attacking) || !leader)
            continue;
        const double spin = ScaleAttributeToFive(leader->SpinStrength);
        const int power = spin <= 3 ? 2 : 3;
        if (spin < 3 && !Chance(spin * 20))
            continue;
        Engine->Notes.AddNote(player,
                              QStringLiteral("We received a negative news article because our theme is "
                                             "attacking other candidates."),
                              true, TNotes::Alerts);
        const QString who = product.IsCongressional || product.IsPrimeMinister
                                ? (leader->Party ? leader->Party->Name : QString())
                                : leader->Name.LastName;
        if (TIssue* issue = theme.GetRandomIssueNotTargeting(player))
            Engine->News.AddStory(player, issue, power, -1, who + QStringLiteral(" Campaign Too Negative?"),
                                  0);
    }
}
