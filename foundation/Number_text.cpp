#include "Number_text.h"

#include "Convert_error.h"
#include "Format_settings.h"
#include "Number_limits.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace {

// Gives the first "." (or, when there is none, the first ",") the process decimal separator, so a file
// written under either convention reads back. Later "." or "," stay and make the text invalid.
QString WithProcessSeparator(const QString& text, QChar separator) {
    QString result = text;
    qsizetype p = result.indexOf(QLatin1Char('.'));
    if (p < 0)
        p = result.indexOf(QLatin1Char(','));
    if (p >= 0 && result.at(p) != separator)
        result[p] = separator;
    return result;
}

bool IsBlank(QChar c) {
    return c.unicode() <= 32;
}
bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

[[noreturn]] void RejectReal(const QString& text) {
    throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
}

// Converts text whose decimal separator is the given character. The grammar is checked here and the
// value is read by a locale-free converter, so the machine's locale never changes the result.
double ConvertWithSeparator(const QString& text, QChar separator) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text.at(begin)))
        ++begin;
    while (end > begin && IsBlank(text.at(end - 1)))
        --end;
    const QString body = text.mid(begin, end - begin);

    const QString upper = body.toUpper();
    if (upper == QLatin1String("INF") || upper == QLatin1String("+INF"))
        return std::numeric_limits<double>::infinity();
    if (upper == QLatin1String("-INF"))
        return -std::numeric_limits<double>::infinity();
    if (upper == QLatin1String("NAN"))
        return std::numeric_limits<double>::quiet_NaN();

    std::string ascii;
    ascii.reserve(static_cast<std::size_t>(body.size()));
    qsizetype i = 0;
    bool negative = false;
    if (i < body.size() && (body.at(i) == QLatin1Char('-') || body.at(i) == QLatin1Char('+'))) {
        negative = body.at(i) == QLatin1Char('-');
        if (negative)
            ascii += '-';
        ++i;
    }
    // The decimal magnitude decides, when the value does not fit, between too large and too small.
    int mantissaDigits = 0;
    long long magnitude = 0;
    bool seenSignificant = false;
    while (i < body.size() && IsDigit(body.at(i))) {
        seenSignificant = seenSignificant || body.at(i) != QLatin1Char('0');
        if (seenSignificant)
            ++magnitude;
        ascii += static_cast<char>(body.at(i).unicode());
        ++mantissaDigits;
        ++i;
    }
    if (i < body.size() && body.at(i) == separator) {
        ascii += '.';
        ++i;
        while (i < body.size() && IsDigit(body.at(i))) {
            if (!seenSignificant && body.at(i) == QLatin1Char('0'))
                --magnitude;
            seenSignificant = seenSignificant || body.at(i) != QLatin1Char('0');
            ascii += static_cast<char>(body.at(i).unicode());
            ++mantissaDigits;
            ++i;
        }
    }
    if (mantissaDigits == 0)
        RejectReal(text);
    if (i < body.size() && (body.at(i) == QLatin1Char('E') || body.at(i) == QLatin1Char('e'))) {
        ascii += 'e';
        ++i;
        bool negativeExponent = false;
        if (i < body.size() && (body.at(i) == QLatin1Char('-') || body.at(i) == QLatin1Char('+'))) {
            negativeExponent = body.at(i) == QLatin1Char('-');
            ascii += static_cast<char>(body.at(i).unicode());
            ++i;
        }
        long long exponent = 0;
        int exponentDigits = 0;
        while (i < body.size() && IsDigit(body.at(i))) {
            exponent = std::min(exponent * 10 + body.at(i).digitValue(), 1'000'000'000LL);
            ascii += static_cast<char>(body.at(i).unicode());
            ++exponentDigits;
            ++i;
        }
        if (exponentDigits == 0)
            RejectReal(text);
        magnitude += negativeExponent ? -exponent : exponent;
    }
    if (i != body.size())
        RejectReal(text);

    double value = 0;
    const auto [last, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error == std::errc::result_out_of_range) {
        if (!seenSignificant || magnitude <= 0)
            return negative ? -0.0 : 0.0;
        RejectReal(text);
    }
    if (error != std::errc() || last != ascii.data() + ascii.size())
        RejectReal(text);
    return value;
}

// Adds one in the last place of a run of significant digits, read as 0.digits x 10^exponent.
void RaiseLastDigit(std::string& digits, int& exponent) {
    std::size_t at = digits.size();
    while (at > 0 && digits[at - 1] == '9')
        digits[--at] = '0';
    if (at > 0) {
        ++digits[at - 1];
        return;
    }
    digits.insert(digits.begin(), '1');
    digits.pop_back();
    ++exponent;
}

bool IsWithinDoubleRange(const std::string& digits, int exponent) {
    constexpr int highestExponent = std::numeric_limits<double>::max_exponent10 + 1;
    if (exponent < highestExponent)
        return true;
    const std::string text = "0." + digits + "e" + std::to_string(exponent);
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec != std::errc::result_out_of_range;
}

double SeparatorTolerantToDouble(const QString& text) {
    const QChar separator = DecimalSeparator();
    return ConvertWithSeparator(WithProcessSeparator(text, separator), separator);
}

} // namespace

double TextToDouble(const QString& text) {
    return SeparatorTolerantToDouble(text);
}

double AnsiTextToDouble(const QString& text) {
    return SeparatorTolerantToDouble(text);
}

QString ExactRealText(double value) {
    if (!std::isfinite(value))
        return RealToText(value);
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

QString RealToDisplayText(double value) {
    return RealToText(value, DecimalSeparator());
}

QString RealToText(double value, QChar separator) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0)
        return QStringLiteral("0");

    // Eighteen digits first, then rounded to fifteen on the sixteenth: rounding twice is what keeps this
    // form apart from a plain "%.15g" in rare cases.
    char expanded[40];
    std::snprintf(expanded, sizeof expanded, "%.17e", std::fabs(value));
    std::string digits;
    digits += expanded[0];
    digits.append(expanded + 2, 17);
    int exponent = std::atoi(expanded + 20) + 1;

    std::string kept = digits.substr(0, 15);
    if (digits[15] >= '5') {
        std::string raised = kept;
        int raisedExponent = exponent;
        RaiseLastDigit(raised, raisedExponent);
        // Rounding up the largest doubles gives a text above the double range, which no reader takes back;
        // there the digits are cut instead, so that every text written reads back.
        if (IsWithinDoubleRange(raised, raisedExponent)) {
            kept = raised;
            exponent = raisedExponent;
        }
    }
    while (!kept.empty() && kept.back() == '0')
        kept.pop_back();

    const QString d = QString::fromLatin1(kept.data(), static_cast<qsizetype>(kept.size()));
    const int count = static_cast<int>(d.size());
    QString text = value < 0 ? QStringLiteral("-") : QString();
    if (exponent >= -3 && exponent <= 15) {
        if (exponent <= 0) {
            text += QLatin1Char('0');
            text += separator;
            text += QString(-exponent, QLatin1Char('0'));
            text += d;
        } else if (count <= exponent) {
            text += d;
            text += QString(exponent - count, QLatin1Char('0'));
        } else {
            text += d.left(exponent);
            text += separator;
            text += d.mid(exponent);
        }
        return text;
    }
    text += d.at(0);
    if (count > 1) {
        text += separator;
        text += d.mid(1);
    }
    text += QLatin1Char('E');
    text += QString::number(exponent - 1);
    return text;
}

double RoundToDigits(double x, int digits) {
    double p = 1.0;
    for (int i = 0; i < digits; ++i)
        p *= 10.0;
    const double t = x > 0 ? x * p + 0.5 : x * p - 0.5;
    return static_cast<double>(SaturatedInt64(t)) / p;
}

std::int64_t TruncToInt64(double x) {
    return SaturatedInt64(x);
}

double ClampToRange(double lo, double hi, double value) {
    if (value < lo)
        return lo;
    if (value > hi)
        return hi;
    return value;
}

int ClampInt(int lo, int hi, int value) {
    if (value < lo)
        return lo;
    if (value > hi)
        return hi;
    return value;
}

double AddWithinRange(double value, double delta, double lo, double hi) {
    double sum = value + delta;
    if (sum < lo)
        sum = lo;
    if (sum > hi)
        sum = hi;
    return sum;
}

double AbsoluteDifference(double a, double b) {
    return a > b ? a - b : b - a;
}

double HighestKey(const TDoubleKeyList& list) {
    if (list.Count() == 0)
        return 0.0;
    double highest = list.KeyAt(0);
    for (int i = 1; i < list.Count(); ++i)
        if (list.KeyAt(i) > highest)
            highest = list.KeyAt(i);
    return highest;
}

QChar ThousandsSeparator() {
    return DecimalSeparator() == QLatin1Char(',') ? QChar('.') : QChar(',');
}

namespace {

// The magnitude times 10^decimals, rounded half away from zero on its first eighteen significant digits,
// as whole decimal digits ("0" for zero).
std::string ScaledDigits(double magnitude, int decimals) {
    if (magnitude == 0)
        return "0";
    char expanded[40];
    std::snprintf(expanded, sizeof expanded, "%.17e", magnitude);
    std::string digits;
    digits += expanded[0];
    digits.append(expanded + 2, 17);
    const int wholeDigits = std::atoi(expanded + 20) + 1 + decimals;
    if (wholeDigits >= static_cast<int>(digits.size()))
        return digits + std::string(static_cast<std::size_t>(wholeDigits) - digits.size(), '0');
    if (wholeDigits < 0)
        return "0";
    std::string kept = digits.substr(0, static_cast<std::size_t>(wholeDigits));
    if (digits[static_cast<std::size_t>(wholeDigits)] >= '5') {
        std::size_t at = kept.size();
        while (at > 0 && kept[at - 1] == '9')
            kept[--at] = '0';
        if (at == 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[at - 1];
    }
    return kept.empty() ? "0" : kept;
}

// What the player sees for a value at a number of decimals, without any sign. A value that rounds to
// zero shows no "-".
QString GroupedMagnitude(double magnitude, int decimals) {
    std::string digits = ScaledDigits(magnitude, decimals);
    if (static_cast<int>(digits.size()) <= decimals)
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    const std::size_t wholeLength = digits.size() - static_cast<std::size_t>(decimals);
    QString text;
    for (std::size_t i = 0; i < wholeLength; ++i) {
        if (i > 0 && (wholeLength - i) % 3 == 0)
            text += ThousandsSeparator();
        text += QLatin1Char(digits[i]);
    }
    if (decimals > 0) {
        text += DecimalSeparator();
        text += QString::fromLatin1(digits.data() + wholeLength, decimals);
    }
    return text;
}

} // namespace

QString FormatThousands(double value, int decimals, bool withSign) {
    if (!std::isfinite(value)) {
        const QString text = RealToText(value, DecimalSeparator());
        return withSign && value > 0 ? QLatin1Char('+') + text : text;
    }
    const int places = std::max(decimals, 0);
    const QString magnitude = GroupedMagnitude(std::fabs(value), places);
    if (withSign) {
        // The sign follows the value before rounding: 0.3 shown whole is "+0".
        if (value == 0)
            return QStringLiteral("+-");
        return (value > 0 ? QLatin1Char('+') : QLatin1Char('-')) + magnitude;
    }
    const bool roundsToZero = ScaledDigits(std::fabs(value), places) == "0";
    return value < 0 && !roundsToZero ? QLatin1Char('-') + magnitude : magnitude;
}

QString SignedNumberText(double value, bool withUnit, const QString& unit) {
    if (value == 0)
        return QStringLiteral("+-");
    const QString sign = value > 0 ? QStringLiteral("+") : QStringLiteral("-");
    const double magnitude = std::fabs(value);
    if (!withUnit)
        return sign + RealToText(magnitude, DecimalSeparator());
    return sign + unit + QLatin1Char(' ') + FormatThousands(magnitude, 0, false);
}

QString AbbreviateAmount(double value, bool withSign) {
    QString suffix;
    int decimals = 0;
    if (value >= 1e6) {
        if (value < 1e9) {
            suffix = QStringLiteral("M");
            decimals = std::fmod(value, 1e6) != 0 ? 1 : 0;
            value /= 1e6;
        } else if (value < 1e12) {
            suffix = QStringLiteral("B");
            decimals = std::fmod(value, 1e9) != 0 ? 1 : 0;
            value /= 1e9;
        }
    }
    QString text = FormatThousands(value, decimals, withSign);
    if (!suffix.isEmpty())
        text += QLatin1Char(' ') + suffix;
    return text;
}

bool ParseWholeNumber(QStringView text, qint64& value) {
    QStringView rest = text;
    while (!rest.isEmpty() && rest.front() == u' ')
        rest = rest.mid(1);
    bool negative = false;
    if (!rest.isEmpty() && (rest.front() == u'+' || rest.front() == u'-')) {
        negative = rest.front() == u'-';
        rest = rest.mid(1);
    }
    if (rest.isEmpty())
        return false;
    // Digits gather as a negative number, whose range is the larger one.
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    qint64 result = 0;
    for (const QChar c : rest) {
        if (c < u'0' || c > u'9')
            return false;
        const int digit = c.unicode() - u'0';
        if (result < (lowest + digit) / 10)
            return false;
        result = result * 10 - digit;
    }
    if (!negative && result == lowest)
        return false;
    value = negative ? result : -result;
    return true;
}

bool ParseWholeNumber(QStringView text, int& value) {
    qint64 wide = 0;
    if (!ParseWholeNumber(text, wide) || wide < std::numeric_limits<int>::min() ||
        wide > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(wide);
    return true;
}
