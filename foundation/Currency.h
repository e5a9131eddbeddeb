#pragma once
// Money and vote counts: a signed 64-bit integer holding the amount times 10,000.

#include <QString>
#include <compare>
#include <cstdint>

class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;
    constexpr Currency(int whole) : raw(static_cast<std::int64_t>(whole) * Scale) {}
    constexpr Currency(std::int64_t whole) : raw(whole * Scale) {}
    explicit Currency(double value);

    static constexpr Currency FromRaw(std::int64_t scaled) {
        Currency c;
        c.raw = scaled;
        return c;
    }
    constexpr std::int64_t Raw() const { return raw; }

    double ToDouble() const { return static_cast<double>(raw) / Scale; }
    // Whole units, rounded half away from zero.
    std::int64_t Round() const;
    // Whole units, cut toward zero.
    constexpr std::int64_t Trunc() const { return raw / Scale; }

    // Plain decimal text with up to four decimals and "." as separator, no grouping ("12.5", "-3", "0.0001").
    QString ToText() const;

    constexpr auto operator<=>(const Currency&) const = default;
    constexpr bool operator==(const Currency&) const = default;

    constexpr Currency operator-() const { return FromRaw(-raw); }
    constexpr Currency operator+(Currency o) const { return FromRaw(raw + o.raw); }
    constexpr Currency operator-(Currency o) const { return FromRaw(raw - o.raw); }
    Currency operator*(double factor) const;
    Currency operator/(double divisor) const;
    // The ratio of two amounts; 0 when the divisor is zero.
    double operator/(Currency divisor) const;
    constexpr Currency& operator+=(Currency o) {
        raw += o.raw;
        return *this;
    }
    constexpr Currency& operator-=(Currency o) {
        raw -= o.raw;
        return *this;
    }

private:
    std::int64_t raw = 0;
};
