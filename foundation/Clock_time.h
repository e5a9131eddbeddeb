#pragma once
// Clock times as the campaign files keep them: one number, hour times 100 plus minute ("2359", "930", "000").

#include <QString>

// The readers raise EConvertError for a text that is no whole number or no time of day (hour 0 to 23,
// minute 0 to 59).
QString TimeTextHour12(const QString& timeText);  // "01" to "12"; midnight's hour reads "12"
QString TimeTextMinutes(const QString& timeText); // "00" to "59"
QString TimeTextAmPm(const QString& timeText);    // "AM" before noon, else "PM"

// The time text of the three picker texts; a meridiem other than "AM" or "PM" (in any case) leaves the hour
// on the 24-hour clock. Raises EConvertError unless the parts make a time of day.
QString MakeTimeText(const QString& hourText, const QString& minuteText, const QString& meridiemText);
