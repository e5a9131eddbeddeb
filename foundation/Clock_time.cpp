#include "Clock_time.h"

#include "Convert_error.h"
#include "Date_text.h"

namespace {

constexpr int HoursPerDay = 24;
constexpr int MinutesPerHour = 60;

bool IsTimeOfDay(qint64 hour, qint64 minute) {
    return hour >= 0 && hour < HoursPerDay && minute >= 0 && minute < MinutesPerHour;
}

[[noreturn]] void RaiseNotATime(const QString& text) {
    throw EConvertError(QStringLiteral("'%1' is not a valid time").arg(text));
}

struct TClockTime {
    int hour = 0;
    int minute = 0;
};

TClockTime ReadTimeText(const QString& timeText) {
    const int number = WholeTextToInt(timeText);
    const TClockTime time{number / 100, number % 100};
    if (number < 0 || !IsTimeOfDay(time.hour, time.minute))
        RaiseNotATime(timeText);
    return time;
}

QString TwoDigits(int number) {
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

} // namespace

QString TimeTextHour12(const QString& timeText) {
    const int hour = ReadTimeText(timeText).hour;
    if (hour == 0)
        return TwoDigits(12);
    return TwoDigits(hour > 12 ? hour - 12 : hour);
}

QString TimeTextMinutes(const QString& timeText) {
    return TwoDigits(ReadTimeText(timeText).minute);
}

QString TimeTextAmPm(const QString& timeText) {
    return ReadTimeText(timeText).hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
}

QString MakeTimeText(const QString& hourText, const QString& minuteText, const QString& meridiemText) {
    // Wide enough that adding the afternoon's twelve hours cannot overflow.
    qint64 hour = WholeTextToInt(hourText);
    const int minute = WholeTextToInt(minuteText);
    const QString meridiem = meridiemText.toUpper();
    if (meridiem == QLatin1String("PM") && hour != 12)
        hour += 12;
    else if (meridiem == QLatin1String("AM") && hour == 12)
        hour = 0;
    if (!IsTimeOfDay(hour, minute))
        RaiseNotATime((hourText + QLatin1Char(':') + minuteText + QLatin1Char(' ') + meridiemText).trimmed());
    return QString::number(hour) + TwoDigits(minute);
}
