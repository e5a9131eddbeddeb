#pragma once
// Conversions from real to integer that never overflow: out-of-range values saturate and NaN gives 0.

#include <cmath>
#include <cstdint>
#include <limits>

template <typename Int> constexpr Int SaturatedInteger(double value) {
    if (std::isnan(value))
        return 0;
    // The limits as doubles: the upper one rounds up to a power of two, so compare with >=.
    constexpr double lowest = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double highest = static_cast<double>(std::numeric_limits<Int>::max());
    if (value <= lowest)
        return std::numeric_limits<Int>::min();
    if (value >= highest)
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(value);
}

inline std::int64_t SaturatedInt64(double value) { return SaturatedInteger<std::int64_t>(value); }
inline int SaturatedInt(double value) { return SaturatedInteger<int>(value); }
