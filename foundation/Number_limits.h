#pragma once
// Conversions to integers that never overflow: out-of-range values saturate and NaN gives 0. Values in range
// come out exactly as a plain cast gives them (reals truncated toward zero), so play does not change where
// the numbers are sound.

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

inline std::int64_t SaturatedInt64(double value) {
    return SaturatedInteger<std::int64_t>(value);
}
inline int SaturatedInt(double value) {
    return SaturatedInteger<int>(value);
}

// Sums and products of ints are made in 64 bits, where they cannot overflow, and brought back here.
constexpr int ClampToInt(std::int64_t value) {
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

constexpr int SaturatedAdd(int a, int b) {
    return ClampToInt(std::int64_t{a} + b);
}
constexpr int SaturatedSubtract(int a, int b) {
    return ClampToInt(std::int64_t{a} - b);
}
constexpr int SaturatedMultiply(int a, int b) {
    return ClampToInt(std::int64_t{a} * b);
}
