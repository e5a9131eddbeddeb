#include "Game_engine.h"
#include "Number_limits.h"

#include <cmath>
#include <cstdint>

int TGameEngine::TCalendar::ParseWeekday(const QString& word) {
    static const char* const words[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
    const QString upper = word.toUpper();
    for (int day = 0; day < 7; ++day)
        if (upper == QLatin1String(words[day]))
            return day;
    return 0;
}

int TGameEngine::TCalendar::WeekdayOf(TDateValue date) {
    // Day 0, 30 December 1899, was a Saturday; a date's time of day is cut toward zero, as everywhere.
    // Widened from int, so the shifts below cannot overflow.
    const std::int64_t day = SaturatedInt(date);
    return static_cast<int>(((day + 6) % 7 + 7) % 7);
}

int TGameEngine::TCalendar::GetDaysToEnd() const {
    return SaturatedInt(std::trunc(EndDate) - std::trunc(CurrentDate));
}

int TGameEngine::TCalendar::GetDaysToEndFrom(TDateValue date) const {
    double from = std::trunc(date);
    if (from == 0)
        from = std::trunc(StartDate);
    return SaturatedInt(std::trunc(EndDate) - from);
}

bool TGameEngine::TCalendar::IsAdBanNoticeDay() const {
    constexpr int noBan = -1;
    constexpr int bannedThroughout = -2;
    if (AdBanDaysBeforeElection == bannedThroughout)
        return CurrentDate == StartDate;
    if (AdBanDaysBeforeElection == noBan)
        return false;
    return CurrentDate == EndDate - AdBanDaysBeforeElection;
}
