#pragma once
// Calendar dates as the "mm/dd/yyyy" texts of the campaign files, and as the English words shown to the
// player.

#include "Date_value.h"

#include <QString>

// Leading spaces, an optional sign and decimal digits that fit 32 bits; anything else raises EConvertError
// ("'text' is not a valid integer value"). Date and clock-time texts from files go through this one reading.
int WholeTextToInt(const QString& text);

QString RemoveSpaces(QString text);

bool IsLeapYear(int year);

// Builds "mm/dd/yyyy" from typed parts. Spaces are removed and an empty part counts as 1; the year is kept
// to 1..9999, the month to 1..12 and the day to 1..the month's real length, so the text always names a real
// date. A part that is not a whole number raises EConvertError.
QString ComposeDateText(const QString& monthText, const QString& dayText, const QString& yearText);

// The parts of a date text; each part may have any length (7/4/2016 reads as 07/04/2016). A part that is not
// a whole number raises EConvertError. Without a "/" the month and the year read the whole text.
int GetMonthFromDateText(const QString& dateText);
int GetDayFromDateText(const QString& dateText);
int GetYearFromDateText(const QString& dateText);

// Raise EConvertError for a part that is no whole number or for parts that name no date of years 1 to 9999.
TDateValue DateFromText(const QString& dateText);
TDateValue DateFromParts(const QString& yearText, const QString& monthText, const QString& dayText);

// The day, kept to 1..the month's real length, written without leading zeros.
QString FitDayToMonth(const QString& yearText, const QString& monthText, const QString& dayText);

// The parts of the value's calendar day; 0 for a value that lies outside years 1 to 9999.
int GetDateMonth(TDateValue value);
int GetDateDay(TDateValue value);
int GetDateYear(TDateValue value);
// 1 = Sunday ... 7 = Saturday; 0 for a value that lies outside years 1 to 9999.
int DayOfWeek(TDateValue value);

// Fixed English names, whatever the system's language; a number outside the table gives "".
QString WeekdayName(int weekday, bool shortForm);
QString MonthName(int month, bool shortForm);
QString OrdinalSuffix(int number);

// "Tuesday, November 8th, 2016" with every part wanted; "" for a value that lies outside years 1 to 9999.
QString DateText(TDateValue value, bool withYear, bool withMonth, bool withDay, bool withWeekday,
                 bool shortMonth, bool shortWeekday);
