#include "Date_value.h"

#include "Convert_error.h"

#include <cmath>

namespace {
const qint64 DayZeroJulian = QDate(1899, 12, 30).toJulianDay();
}

bool IsValidCalendarDate(int year, int month, int day) {
    return year >= MinDateYear && year <= MaxDateYear && QDate::isValid(year, month, day);
}

bool TryEncodeDateValue(int year, int month, int day, TDateValue& value) {
    if (!IsValidCalendarDate(year, month, day))
        return false;
    value = static_cast<double>(QDate(year, month, day).toJulianDay() - DayZeroJulian);
    return true;
}

TDateValue EncodeDateValue(int year, int month, int day) {
    TDateValue value = 0;
    if (!TryEncodeDateValue(year, month, day, value))
        throw EConvertError(QStringLiteral("Invalid date: %1/%2/%3").arg(month).arg(day).arg(year));
    return value;
}

bool DecodeDateValue(TDateValue value, int& year, int& month, int& day) {
    const QDate date = DateValueToQDate(value);
    if (!date.isValid() || date.year() < MinDateYear || date.year() > MaxDateYear)
        return false;
    year = date.year();
    month = date.month();
    day = date.day();
    return true;
}

QDate DateValueToQDate(TDateValue value) {
    if (!std::isfinite(value) || std::fabs(value) > 4.0e6)
        return {};
    return QDate::fromJulianDay(DayZeroJulian + static_cast<qint64>(std::trunc(value)));
}

TDateValue QDateToDateValue(const QDate& date) {
    if (!date.isValid())
        return 0;
    return static_cast<double>(date.toJulianDay() - DayZeroJulian);
}
