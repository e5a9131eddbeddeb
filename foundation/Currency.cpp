#include "Currency.h"

#include "Number_limits.h"

#include <cmath>

Currency::Currency(double value) : raw(SaturatedInt64(std::round(value * Scale))) {}

std::int64_t Currency::Round() const {
    const std::int64_t whole = raw / Scale;
    const std::int64_t rest = raw % Scale;
    if (rest >= Scale / 2)
        return whole + 1;
    if (rest <= -Scale / 2)
        return whole - 1;
    return whole;
}

QString Currency::ToText() const {
    const bool negative = raw < 0;
    // Work in unsigned so that the smallest value does not overflow when negated.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    QString text = QString::number(magnitude / Scale);
    std::uint64_t fraction = magnitude % Scale;
    if (fraction != 0) {
        QString digits = QString::number(fraction).rightJustified(4, '0');
        while (digits.endsWith('0'))
            digits.chop(1);
        text += '.' + digits;
    }
    return negative ? '-' + text : text;
}

Currency Currency::operator*(double factor) const {
    return FromRaw(SaturatedInt64(std::round(static_cast<double>(raw) * factor)));
}

Currency Currency::operator/(double divisor) const {
    if (divisor == 0)
        return FromRaw(0);
    return FromRaw(SaturatedInt64(std::round(static_cast<double>(raw) / divisor)));
}

double Currency::operator/(Currency divisor) const {
    if (divisor.raw == 0)
        return 0;
    return static_cast<double>(raw) / static_cast<double>(divisor.raw);
}
