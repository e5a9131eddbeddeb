#include "Game_engine.h"

#include "Leader.h"
#include "Number_limits.h"
#include "Party.h"
#include "Player.h"
#include "Relations.h"

#include <cmath>

// The small questions the turn phases and the windows ask the engine many times a turn.

namespace {

template <typename T> T* ItemOf(const std::vector<std::unique_ptr<T>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size()))
        return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

bool WorksActivelyFor(const TSurrogate& surrogate, const TPlayer* player) {
    return surrogate.Active && player && player->Leader && surrogate.WorksFor == player->Leader->Id;
}

} // namespace

// ---- calendar ----

bool TGameEngine::TCalendar::IsFirstDayOfTurn() const {
    return DayOfTurn == 0;
}

bool TGameEngine::TCalendar::IsLastDayOfTurn() const {
    return DayOfTurn == DaysPerTurn - 1;
}

bool TGameEngine::TCalendar::IsGameStartDay() const {
    return CurrentDate == StartDate;
}

bool TGameEngine::TCalendar::TurnHadMonthStart() const {
    for (int back = 1; back <= DaysPerTurn; ++back) {
        int year = 0;
        int month = 0;
        int day = 0;
        if (DecodeDateValue(CurrentDate - back, year, month, day) && day == 1)
            return true;
    }
    return false;
}

int TGameEngine::TCalendar::GetDaysToConvention(const TParty& party) const {
    const double days = std::trunc(party.Convention().StartDate - CurrentDate);
    return days < 0 ? 0 : SaturatedInt(days);
}

// ---- debates ----

TDebate* TGameEngine::TDebates::GetLeaderDebate(int index) const {
    return ItemOf(LeaderDebates, index);
}

TDebate* TGameEngine::TDebates::GetViceLeaderDebate(int index) const {
    return ItemOf(ViceLeaderDebates, index);
}

void TGameEngine::TDebates::CollectDebatesOnDate(std::vector<TDebate*>& list, TDateValue date,
                                                 const TParty* party, bool viceLeader) const {
    if (party) {
        for (int i = 0; i < party->GetDebateCount(); ++i)
            if (TDebate* debate = party->GetDebate(i); debate->Date == date)
                list.push_back(debate);
        return;
    }
    for (const auto& debate : viceLeader ? ViceLeaderDebates : LeaderDebates)
        if (debate->Date == date)
            list.push_back(debate.get());
}

// ---- news ----

int TGameEngine::TNews::GetDayCount() const {
    return static_cast<int>(Days.size());
}

TDailyNews* TGameEngine::TNews::GetDay(int index) const {
    return ItemOf(Days, index);
}

// ---- surrogates ----

int TGameEngine::TSurrogates::GetActiveSurrogateCount(const TPlayer* player) const {
    int count = 0;
    for (const auto& surrogate : List)
        if (WorksActivelyFor(*surrogate, player))
            ++count;
    return count;
}

TSurrogate* TGameEngine::TSurrogates::GetActiveSurrogate(const TPlayer* player, int n) const {
    if (n < 0)
        return nullptr;
    for (const auto& surrogate : List)
        if (WorksActivelyFor(*surrogate, player) && n-- == 0)
            return surrogate.get();
    return nullptr;
}

// ---- relations ----

void TGameEngine::ChangeMutualRelations(double amount, const TPlayer* a, const TPlayer* b) {
    if (!a || !b || !a->Leader || !b->Leader || !a->Leader->Relations || !b->Leader->Relations)
        return;
    a->Leader->Relations->ChangeRelation(b, amount);
    b->Leader->Relations->ChangeRelation(a, amount);
}

// ---- high score ----

int TGameEngine::THighscore::GetHistoricalScore(int won, int total, int percent) {
    if (total == 0)
        return 0;
    const int a = SaturatedInt(1.9 * (percent - 50) - 5);
    const int s = SaturatedAdd(SaturatedInt(100.0 * (1.2 * won - total / 2.0) / total + a), 20);
    return s < 0 ? 0 : s;
}
