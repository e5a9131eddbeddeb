#include "Field_filters.h"

#include "Convert_error.h"
#include "Format_settings.h"
#include "Number_text.h"

#include <limits>

namespace {
const QString Digits = QStringLiteral("0123456789");
const QString DigitsAndSeparators = QStringLiteral("0123456789.,");

bool HoldsName(const QStringList& list, const QString& name) {
    return list.contains(name, Qt::CaseInsensitive);
}

qsizetype FirstSeparator(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char('.') || text[i] == QLatin1Char(','))
            return i;
    return -1;
}

bool HasDigit(const QString& text) {
    for (const QChar c : text)
        if (c.isDigit())
            return true;
    return false;
}

// The digits, sign and separator that may form a number, in the order typed.
QString NumberCharacters(const QString& text, bool minusAllowed, bool decimalsAllowed) {
    const QString kept =
        KeepAllowedCharacters(text, minusAllowed ? DigitsAndSeparators + '-' : DigitsAndSeparators);
    // A minus sign counts only in front.
    QString number = kept.left(1) + KeepAllowedCharacters(kept.mid(1), DigitsAndSeparators);
    const qsizetype separator = FirstSeparator(number);
    if (separator < 0)
        return number;
    if (!decimalsAllowed)
        return number.left(separator);
    return number.left(separator + 1) + KeepAllowedCharacters(number.mid(separator + 1), Digits);
}

double NumberValue(const QString& number) {
    try {
        return TextToDouble(number);
    } catch (const EConvertError&) {
        // Only a run of digits too long for a double gets here: it lies beyond any limit.
        const double huge = std::numeric_limits<double>::infinity();
        return number.startsWith(QLatin1Char('-')) ? -huge : huge;
    }
}
} // namespace

QString KeepAllowedCharacters(const QString& text, const QString& allowed) {
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text)
        if (allowed.contains(c))
            kept += c;
    return kept;
}

QString UniqueListName(const QString& name, const QStringList& list, const QString& separator) {
    if (!HoldsName(list, name))
        return name;
    for (qint64 n = 2;; ++n) {
        const QString candidate = name + separator + QString::number(n);
        if (!HoldsName(list, candidate))
            return candidate;
    }
}

QString SanitiseNumberText(const QString& text, double maximum, double minimum, bool decimalsAllowed) {
    const QChar separator = DecimalSeparator();
    const QString number = NumberCharacters(text, minimum < 0, decimalsAllowed);
    if (!HasDigit(number))
        return RealToText(minimum, separator);
    double value = NumberValue(number);
    if (value > maximum)
        value = maximum;
    if (minimum > value)
        value = minimum;
    return RealToText(value, separator);
}
