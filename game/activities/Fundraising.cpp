// Money that comes in without an action of the player: the daily background fundraising, its estimate for the
// computer's block-grant decision, and the notes of the two kinds of money raised unasked.

#include "Game_engine.h"
#include "Leader.h"
#include "Notes.h"
#include "Number_limits.h"
#include "Number_text.h"
#include "Party.h"
#include "Perc.h"
#include "Player.h"
#include "Poll.h"
#include "Random_helpers.h"

#include <cmath>

namespace {

// The candidate's share of the total vote in the latest national poll, unrounded; 0 before the first poll or
// when it holds no national result.
double NationalPollShare(const TGameEngine& engine, const TLeader* leader) {
    const TPerc* national = TPoll::PercForUnit(engine.PollStore.National.Latest(), engine.RootUnit.get());
    return national ? national->GetCandidatePercent(leader, 4, -1) : 0.0;
}

QString MoneyText(const TGameEngine& engine, double amount) {
    return engine.ScenarioTexts.CurrencySymbol + QLatin1Char(' ') + FormatThousands(amount, 0, false);
}

} // namespace

double TGameEngine::DoBackgroundFundraising(TPlayer* player, bool book) {
    TLeader* leader = player ? player->Leader : nullptr;
    if (!leader || !leader->Funds.CanFundraise)
        return 0.0;
    const double share = NationalPollShare(*this, leader);
    const double momentum = UnitStandings.GetNationalMomentum(player);
    const double strength = ScaleAttributeToFive(leader->FundraisingStrength);
    double amount = (2.0 * share + 3.0 * momentum + strength) * ScenarioFactors.FundraisingCoefficient *
                    ScenarioFactors.MoneyCoefficient / 100.0;
    if (amount < 0)
        amount = 0;
    amount += RandomBelow(SaturatedInt(amount * 0.1));
    // An estimate (a block-grant decision) raises nothing, so it tells nothing: the turn's total is told
    // once, by the day's own fundraising.
    if (!book)
        return amount;
    leader->Funds.AddAmount(amount, QStringLiteral("miscellaneous"));
    leader->Funds.BackgroundRaisedThisTurn += amount;
    leader->Funds.AddRaised(amount);
    if (Calendar.IsLastDayOfTurn() && leader->Funds.BackgroundRaisedThisTurn > 0)
        AddBackgroundFundraisingNote(leader->Funds.BackgroundRaisedThisTurn, player);
    return amount;
}

void TGameEngine::TFundraising::RaiseForAllPlayers() {
    for (int i = 0; i < Engine->Players.GetActivePlayerCount(); ++i)
        Engine->DoBackgroundFundraising(Engine->Players.GetActivePlayer(i), true);
}

void TGameEngine::AddBackgroundFundraisingNote(double total, TPlayer* player) {
    Notes.AddNote(player, MoneyText(*this, total) + QStringLiteral(" in background fundraising."), true,
                  TNotes::Progress);
}

void TGameEngine::AddUnusedCPsFundraisingNote(int amount, TPlayer* player) {
    if (!player)
        return;
    const QString text = MoneyText(*this, amount) + QStringLiteral(" in fundraising from unused CPs.");
    if (!player->Notes.isEmpty() && player->Notes.last().isEmpty()) {
        player->Notes.removeLast();
        if (player->NoteCategories.size() > player->Notes.size())
            player->NoteCategories.resize(player->Notes.size());
    }
    Notes.AddNote(player, text, true, TNotes::Progress);
}

bool TGameEngine::TComputerPlayers::ShouldAcceptBlockGrant(const TLeader* leader, double funds) const {
    if (!leader || !leader->Party)
        return false;
    // Without a player there is no background income to weigh.
    const double daily = leader->Player ? Engine->DoBackgroundFundraising(leader->Player, false) : 0.0;
    const double projected = daily * Engine->Calendar.GetDaysToEnd() + funds + leader->Party->Funds;
    return leader->Party->BlockGrant > projected;
}
