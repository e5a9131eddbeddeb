#include "Random_helpers.h"

#include "Random_source.h"

#include <cstdint>
#include <limits>

int RandomIntRange(int lo, int hi) {
    // Computed wide so that extreme bounds cannot overflow; a span beyond the int range is cut to it.
    const std::int64_t span = static_cast<std::int64_t>(hi) - lo + 1;
    if (span <= 0) {
        RandomDrawBelow(0);
        return lo;
    }
    const int n =
        span > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(span);
    return lo + RandomDrawBelow(n);
}

int RandomBelow(int n) {
    return RandomDrawBelow(n < 0 ? 0 : n);
}

double RandomDouble(double lo, double hi) {
    return lo + RandomDrawUnit() * (hi - lo);
}
