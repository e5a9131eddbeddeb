#pragma once
// Date values: a double counting days from 30 December 1899 (day 0), the fraction holding the time of day.

#include <QDate>

using TDateValue = double;

constexpr int MinDateYear = 1;
constexpr int MaxDateYear = 9999;

bool IsValidCalendarDate(int year, int month, int day);
// Raises EConvertError for a date that does not exist or lies outside years 1 to 9999.
TDateValue EncodeDateValue(int year, int month, int day);
bool TryEncodeDateValue(int year, int month, int day, TDateValue& value);
// The calendar date of the value's day (the fraction is cut toward zero, as -1.25 is 29 December 1899, 6 am); false outside years 1 to 9999.
bool DecodeDateValue(TDateValue value, int& year, int& month, int& day);

QDate DateValueToQDate(TDateValue value);
TDateValue QDateToDateValue(const QDate& date);
