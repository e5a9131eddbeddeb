#pragma once
// Filters behind the campaign editor's fields, and names made distinct from those already in a list.

#include <QString>
#include <QStringList>

// The text without every character that does not occur in allowed (compared exactly, case included).
QString KeepAllowedCharacters(const QString& text, const QString& allowed);

// The name itself when the list does not hold it (ignoring case); otherwise the first of name + separator
// + 2, 3, ... that the list does not hold.
QString UniqueListName(const QString& name, const QStringList& list, const QString& separator);

// Reduces a typed field text to a number within the limits and gives it back as number text with the
// process decimal separator. Either "." or "," is taken as the decimal separator; only the first one
// counts. A field without decimals keeps the whole part ("2.5" gives "2"). A text with no digit gives
// the minimum. With crossed limits the minimum wins. Never throws.
QString SanitiseNumberText(const QString& text, double maximum, double minimum, bool decimalsAllowed);
