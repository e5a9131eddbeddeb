#include "Date_text.h"

#include "Convert_error.h"
#include "Number_text.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

[[noreturn]] void RaiseNotAnInteger(const QString& text) {
    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

int DaysInMonth(int year, int month) {
    static constexpr std::array<int, 12> lengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int index = std::clamp(month, 1, 12) - 1;
    return index == 1 && IsLeapYear(year) ? 29 : lengths[index];
}

QString PaddedNumber(int number, int width) {
    return QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
}

// The text between the first and the second "/" (or the end); empty when there is no "/".
QString MiddlePart(const QString& dateText) {
    const qsizetype first = dateText.indexOf(QLatin1Char('/'));
    if (first < 0)
        return {};
    const qsizetype second = dateText.indexOf(QLatin1Char('/'), first + 1);
    return second < 0 ? dateText.mid(first + 1) : dateText.mid(first + 1, second - first - 1);
}

TDateValue EncodeDateOrRaise(int year, int month, int day) {
    TDateValue value = 0;
    if (!TryEncodeDateValue(year, month, day, value))
        throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    return value;
}

struct TCalendarDay {
    int year = 0;
    int month = 0;
    int day = 0;
};

TCalendarDay CalendarDayOf(TDateValue value) {
    TCalendarDay result;
    if (!DecodeDateValue(value, result.year, result.month, result.day))
        return {};
    return result;
}

} // namespace

int WholeTextToInt(const QString& text) {
    int value = 0;
    if (!ParseWholeNumber(text, value))
        RaiseNotAnInteger(text);
    return value;
}

QString RemoveSpaces(QString text) {
    text.remove(QLatin1Char(' '));
    return text;
}

bool IsLeapYear(int year) {
    if (year % 400 == 0)
        return true;
    if (year % 100 == 0)
        return false;
    return year % 4 == 0;
}

QString ComposeDateText(const QString& monthText, const QString& dayText, const QString& yearText) {
    const auto partNumber = [](const QString& part) {
        const QString compact = RemoveSpaces(part);
        return compact.isEmpty() ? 1 : WholeTextToInt(compact);
    };
    const int monthNumber = partNumber(monthText);
    const int dayNumber = partNumber(dayText);
    const int year = std::clamp(partNumber(yearText), MinDateYear, MaxDateYear);
    const int month = std::clamp(monthNumber, 1, 12);
    const int day = std::clamp(dayNumber, 1, DaysInMonth(year, month));
    return PaddedNumber(month, 2) + QLatin1Char('/') + PaddedNumber(day, 2) + QLatin1Char('/') +
           PaddedNumber(year, 4);
}

int GetMonthFromDateText(const QString& dateText) {
    return WholeTextToInt(dateText.section(QLatin1Char('/'), 0, 0));
}

int GetDayFromDateText(const QString& dateText) {
    return WholeTextToInt(MiddlePart(dateText));
}

int GetYearFromDateText(const QString& dateText) {
    return WholeTextToInt(dateText.section(QLatin1Char('/'), -1));
}

TDateValue DateFromText(const QString& dateText) {
    const int year = GetYearFromDateText(dateText);
    const int month = GetMonthFromDateText(dateText);
    const int day = GetDayFromDateText(dateText);
    return EncodeDateOrRaise(year, month, day);
}

TDateValue DateFromParts(const QString& yearText, const QString& monthText, const QString& dayText) {
    const int year = WholeTextToInt(yearText);
    const int month = WholeTextToInt(monthText);
    const int day = WholeTextToInt(dayText);
    return EncodeDateOrRaise(year, month, day);
}

QString FitDayToMonth(const QString& yearText, const QString& monthText, const QString& dayText) {
    const int year = WholeTextToInt(yearText);
    const int month = WholeTextToInt(monthText);
    const int day = WholeTextToInt(dayText);
    return QString::number(std::clamp(day, 1, DaysInMonth(year, month)));
}

int GetDateMonth(TDateValue value) {
    return CalendarDayOf(value).month;
}

int GetDateDay(TDateValue value) {
    return CalendarDayOf(value).day;
}

int GetDateYear(TDateValue value) {
    return CalendarDayOf(value).year;
}

int DayOfWeek(TDateValue value) {
    const TCalendarDay date = CalendarDayOf(value);
    if (date.year == 0)
        return 0;
    // Qt counts Monday = 1 ... Sunday = 7.
    return QDate(date.year, date.month, date.day).dayOfWeek() % 7 + 1;
}

QString WeekdayName(int weekday, bool shortForm) {
    static const std::array<const char*, 7> full = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};
    // Tuesday and Thursday are told apart by two letters, as the game has always shown them.
    static const std::array<const char*, 7> brief = {"Sun.", "Mon.", "Tu.", "Wed.", "Th.", "Fri.", "Sat."};
    if (weekday < 1 || weekday > 7)
        return {};
    return QString::fromLatin1(shortForm ? brief[weekday - 1] : full[weekday - 1]);
}

QString MonthName(int month, bool shortForm) {
    static const std::array<const char*, 12> full = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};
    static const std::array<const char*, 12> brief = {"Jan.", "Feb.", "Mar.", "Apr.", "May",  "Jun.",
                                                      "Jul.", "Aug.", "Sep.", "Oct.", "Nov.", "Dec."};
    if (month < 1 || month > 12)
        return {};
    return QString::fromLatin1(shortForm ? brief[month - 1] : full[month - 1]);
}

QString OrdinalSuffix(int number) {
    const int lastTwo = number % 100;
    if (lastTwo >= 11 && lastTwo <= 13)
        return QStringLiteral("th");
    switch (number % 10) {
    case 1:
        return QStringLiteral("st");
    case 2:
        return QStringLiteral("nd");
    case 3:
        return QStringLiteral("rd");
    default:
        return QStringLiteral("th");
    }
}

QString DateText(TDateValue value, bool withYear, bool withMonth, bool withDay, bool withWeekday,
                 bool shortMonth, bool shortWeekday) {
    const TCalendarDay date = CalendarDayOf(value);
    if (date.year == 0)
        return {};
    QString body;
    if (withMonth)
        body = MonthName(date.month, shortMonth);
    if (withDay) {
        if (!body.isEmpty())
            body += QLatin1Char(' ');
        body += QString::number(date.day) + OrdinalSuffix(date.day);
    }
    if (withYear) {
        // "November 8th, 2016" but "November 2016": the comma only parts a day number from the year.
        if (!body.isEmpty())
            body += withDay ? QStringLiteral(", ") : QStringLiteral(" ");
        body += QString::number(date.year);
    }
    if (!withWeekday)
        return body;
    const QString weekday = WeekdayName(DayOfWeek(value), shortWeekday);
    return body.isEmpty() ? weekday : weekday + QStringLiteral(", ") + body;
}
