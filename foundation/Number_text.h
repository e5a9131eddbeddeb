#pragma once
// Reals to and from text, rounding and clamping, and the number texts shown to the player.
// Campaign files hold reals in the general real text form with "."; saved games hold them exactly; readers
// accept "." or ",".

#include "Key_list.h"
#include <cstdint>

#include <QChar>
#include <QString>
#include <QStringView>

// Reads a real written with "." or "," as decimal separator, whatever the process separator.
// Accepts blanks around the number, a sign, an exponent ("E" or "e") and the words "INF", "-INF" and "NAN".
// Throws EConvertError on anything else, and on a magnitude too large for a double.
double TextToDouble(const QString& text);
// The same, for the editor's filtered field texts.
double AnsiTextToDouble(const QString& text);

// Leading spaces (the space character only), one optional sign and decimal digits within the 64-bit range;
// nothing may follow. False, with the value untouched, for anything else.
bool ParseWholeNumber(QStringView text, qint64& value);
// The same within the 32-bit range.
bool ParseWholeNumber(QStringView text, int& value);

// The general real text form: at most 15 significant digits, no grouping, fixed notation for moderate
// magnitudes and "1.5E-7" style otherwise; "INF", "-INF" and "NAN" for the values that are not finite.
QString RealToText(double value, QChar separator = QChar('.'));
// The same with the player's decimal separator (DecimalSeparator), for numbers in texts shown.
QString RealToDisplayText(double value);
// The shortest text with "." that reads back to the very same double (saved games keep every real exactly, so
// a game saved and loaded goes on as if it had not been saved); "INF", "-INF" and "NAN" as above.
QString ExactRealText(double value);

// Rounds to a number of decimals (a negative count means 0), halves away from zero. Works on the binary
// value, so 0.285 to 2 decimals gives 0.28. Out-of-range results saturate; NaN gives 0.
double RoundToDigits(double x, int digits);
// Cuts toward zero; out-of-range values saturate and NaN gives 0.
std::int64_t TruncToInt64(double x);

// The lower bound is tested first, so with lo above hi a value below lo gives lo and any other gives hi.
// A NaN value comes back unchanged.
double ClampToRange(double lo, double hi, double value);
int ClampInt(int lo, int hi, int value);
// value + delta, raised to lo and then lowered to hi (so with lo above hi the result is hi).
double AddWithinRange(double value, double delta, double lo, double hi);
double AbsoluteDifference(double a, double b);

// The highest key, 0 for an empty list. The list is neither sorted nor otherwise changed.
double HighestKey(const TDoubleKeyList& list);

// The grouping character of the player-facing number texts: "." where the decimal separator is ",",
// otherwise ",".
QChar ThousandsSeparator();

// The value rounded to a number of decimals (halves away from zero), grouped by threes. With the sign
// flag a change is shown: "+" before a positive value and "+-" alone for exactly zero.
QString FormatThousands(double value, int decimals, bool withSign);
// A change with its sign: "+2.5", "-3", "+-" for zero; with the unit flag "+u 1,234,568" (whole, grouped).
QString SignedNumberText(double value, bool withUnit, const QString& unit);
// Millions and billions shortened to "2.5 M" or "3 B"; other amounts in full.
QString AbbreviateAmount(double value, bool withSign);
