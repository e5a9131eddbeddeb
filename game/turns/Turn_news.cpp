// The day's news record: opened from the latest kept day, the pending stories published into it, archived
// at the end of the day, and the spin dialog offered on it.

#include "Daily_news.h"
#include "Game_engine.h"
#include "Player.h"

#include <stdexcept>

void TGameEngine::TNews::StartNextDay() {
    // Creation keeps a first day and archiving never drops the last, so an empty news is a broken game, not
    // a day without news.
    if (Days.empty())
        throw std::logic_error("the news keeps no day to open the next day from");
    auto day = std::make_unique<TDailyNews>(Engine, Engine->Calendar.CurrentDate + 1.0);
    day->CopyStoriesFrom(*Days.back());
    Days.push_back(std::move(day));
    CurrentIndex = static_cast<int>(Days.size()) - 1;
}

void TGameEngine::TNews::PublishPendingStories() {
    TDailyNews* today = Current();
    if (!Pending || !today)
        return;
    for (const auto& pending : Pending->Stories) {
        auto story = NewStory();
        *story = *pending;
        today->AppendStory(std::move(story));
    }
    Pending->ClearStories();
}

void TGameEngine::TNews::ArchiveDayNews() {
    // The day that takes the game past its end date stays current without joining the archive.
    if (Engine->Calendar.CurrentDate > Engine->Calendar.EndDate)
        return;
    constexpr std::size_t kept = 7;
    while (Days.size() > kept) {
        Days.erase(Days.begin());
        --CurrentIndex;
    }
}

int TGameEngine::TNews::GetArchivedDayCount() const {
    const int count = GetDayCount();
    if (count > 0 && Days.back()->Date > Engine->Calendar.EndDate)
        return count - 1;
    return count;
}

void TGameEngine::TNews::OfferSpin() {
    const TCalendar& calendar = Engine->Calendar;
    const bool pastEnd = calendar.CurrentDate > calendar.EndDate;
    if (pastEnd && (calendar.DaysPerTurn == 1 || calendar.DayOfTurn == 0))
        return;
    const int dayIndex = GetArchivedDayCount() - 1;
    if (dayIndex < 0)
        return;
    TEngineHost& host = Engine->Host();
    for (int i = 0; i < Engine->Players.GetActivePlayerCount(); ++i) {
        TPlayer* player = Engine->Players.GetActivePlayer(i);
        if (player->PlayerType.IsComputer())
            continue;
        if (player->Spins && player->Spins->AutoSpin && !pastEnd)
            continue;
        host.ProcessPendingEvents();
        host.ShowSpinForm(player, dayIndex);
        host.ProcessPendingEvents();
    }
}
