// The day's phases that move the calendar on, start the general campaign, hand out the turn's command points
// and close the turn.

#include "Date_text.h"
#include "Game_engine.h"
#include "Leader.h"
#include "Notes.h"
#include "Party.h"
#include "Player.h"

#include <cmath>

// ---- Calendar and general campaign ----

void TGameEngine::TElections::CheckGeneralCampaignStart() {
    if (GeneralElectionStarted)
        return;
    if (Engine->Calendar.CurrentDate == Engine->Calendar.GeneralElectionStartDate)
        GeneralElectionStarted = true;
}

void TGameEngine::TElections::CheckGeneralElectionStart() {
    if (GeneralElectionStarted)
        return;
    if (Engine->Calendar.CurrentDate == Engine->Calendar.GeneralElectionStartDate - 1.0)
        BeginGeneralElection();
}

void TGameEngine::TElections::BeginGeneralElection() {
    const QString text = QStringLiteral("We have now entered the General Election.");
    Engine->Notes.AddNote(nullptr, text, false, TNotes::Alerts);
    Engine->News.AddStory(nullptr, nullptr, 3, 0, QStringLiteral("General Election Begins!"), 0);
    Engine->Notes.AddMessageToAll(text);
    Engine->ScenarioFactors.IntraPartyCoefficient = 1.0;
    Engine->ScenarioFactors.InterPartyCoefficient = 1.0;
}

void TGameEngine::TComputerPlayers::RefreshHumanRaceStatus() {
    for (int i = 0; i < Engine->Players.GetActivePlayerCount(); ++i) {
        TPlayer* player = Engine->Players.GetActivePlayer(i);
        if (player->PlayerType.IsHuman())
            Engine->Strategies.UpdateStrategyModes(player);
    }
}

// ---- Money of the turn ----

void TGameEngine::TFundraising::DailyFundraising() {
    ResetTurnTotals();
    RaiseForAllPlayers();
}

void TGameEngine::TFundraising::ResetTurnTotals() {
    if (!Engine->Calendar.IsFirstDayOfTurn())
        return;
    for (int i = 0; i < Engine->Players.GetActivePlayerCount(); ++i) {
        TLeader* leader = Engine->Players.GetActivePlayer(i)->Leader;
        if (!leader)
            continue;
        leader->Funds.RaisedThisTurn = 0;
        leader->Funds.BackgroundRaisedThisTurn = 0;
    }
}

void TGameEngine::TCampaignPoints::RefreshPoints() {
    Engine->GrantCommandPoints();
    UpdateAllUsedPoints();
}

// ---- Relations ----

void TGameEngine::TRelationsG::CountDownPacts() {
    for (int i = 0; i < Engine->Players.GetActivePlayerCount(); ++i) {
        const TLeader* leader = Engine->Players.GetActivePlayer(i)->Leader;
        if (leader && leader->Relations)
            leader->Relations->ExpirePacts();
    }
}

// ---- Closing the turn ----

void TGameEngine::TNomination::AnnounceConventions() {
    if (Engine->Elections.GeneralElectionStarted)
        return;
    for (int i = 0; i < Engine->Parties.GetPartyCount(); ++i)
        AnnounceConvention(Engine->Parties.GetParty(i));
}

void TGameEngine::TNomination::AnnounceConvention(const TParty* party) const {
    if (!party || party->HasNominee())
        return;
    const TDateValue start = party->Convention().StartDate;
    const double days = std::trunc(start) - std::trunc(Engine->Calendar.CurrentDate);
    if (days < 0 || days >= 7)
        return;
    const QString text = days == 0 ? party->Name + QStringLiteral(" Convention starts today!")
                                   : party->Name + QStringLiteral(" Convention starts on ") +
                                         WeekdayName(DayOfWeek(start), false) + QStringLiteral("!");
    Engine->Notes.AddNote(nullptr, text, false, TNotes::Alerts);
}

void TGameEngine::TPlayers::ArrangeNotes() {
    for (int i = 0; i < GetActivePlayerCount(); ++i)
        Engine->Notes.ArrangeNotes(*GetActivePlayer(i));
}

// ---- The hand-over ----

int TGameEngine::TPlayers::GetActiveHumanCount() const {
    int count = 0;
    for (int i = 0; i < GetActivePlayerCount(); ++i)
        if (GetActivePlayer(i)->PlayerType.IsHuman())
            ++count;
    return count;
}

void TGameEngine::TPlayers::SetCurrentPlayer(TPlayer* player) {
    const int index = IndexOf(player);
    if (index < 0)
        return;
    Current = player;
    Engine->CurrentPlayerIndex = index;
}
