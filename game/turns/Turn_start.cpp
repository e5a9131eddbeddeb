// The turn's opening steps: leader distances, the players' notes and expense lists emptied, the money change
// of the turn reset, and the header every player's notes open with.

#include "Date_text.h"
#include "Game_engine.h"
#include "Leader.h"
#include "Notes.h"
#include "Player.h"

void TGameEngine::TIssuesG::RefreshLeaderDistances() {
    for (const auto& player : Engine->Players.List) {
        TLeader* leader = player->Leader;
        if (!leader)
            continue;
        for (const auto& other : Engine->Players.List) {
            TLeader* otherLeader = other->Leader;
            if (!otherLeader || otherLeader == leader)
                continue;
            const double difference = GetWeightedIssueDifference(&leader->Platform, &otherLeader->Platform);
            leader->IssueDistances.SetDistance(difference, otherLeader);
        }
    }
}

void TNotes::ClearPlayerNotes() const {
    if (!Engine)
        return;
    for (const auto& player : Engine->Players.List) {
        player->Notes.clear();
        player->NoteCategories.clear();
    }
}

void TNotes::ClearExpenseLists() const {
    if (!Engine)
        return;
    for (const auto& player : Engine->Players.List)
        if (player->Leader)
            player->Leader->Funds.Expenses.clear();
}

void TGameEngine::TFundraising::ResetTurnMoneyChange() {
    for (const auto& player : Engine->Players.List)
        if (player->Leader)
            player->Leader->Funds.TurnChange = 0.0;
}

void TNotes::AddTurnHeader() const {
    if (!Engine)
        return;
    const TGameEngine::TCalendar& calendar = Engine->Calendar;
    const auto longDate = [](TDateValue date) {
        return DateText(date, true, true, true, true, false, false);
    };
    QString text = QStringLiteral("Summary for: ") + longDate(calendar.CurrentDate);
    if (calendar.DaysPerTurn > 1)
        text += QStringLiteral(" to ") + longDate(calendar.CurrentDate + (calendar.DaysPerTurn - 1));
    AddNote(nullptr, text, false, Title);
}
