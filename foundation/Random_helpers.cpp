#include "Random_helpers.h"

#include "Random_source.h"

#include <algorithm>
#include <cstdint>
#include <limits>

bool Chance(double p) {
    // Drawn before looking at p, so a certain outcome still advances the generator.
    return ChanceHolds(p, ChanceDraw());
}

int ChanceDraw() {
    return RandomIntRange(0, 9999);
}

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

int WeightedRandomIndex(const TIntKeyList& list) {
    const std::int64_t total = list.Sum();
    const std::int64_t highest = std::min<std::int64_t>(total - 1, std::numeric_limits<int>::max());
    const int r = RandomIntRange(0, static_cast<int>(std::max<std::int64_t>(highest, -1)));
    std::int64_t running = 0;
    for (int i = 0; i < list.Count(); ++i) {
        running += list.KeyAt(i);
        if (r < running)
            return i;
    }
    return 0;
}

int WeightedRandomDoubleIndex(const TDoubleKeyList& list) {
    // A real draw over the whole total, so that fractional weights keep their share of the odds.
    const double total = list.Sum();
    const double r = RandomDouble(0, total > 0 ? total : 0);
    double running = 0;
    for (int i = 0; i < list.Count(); ++i) {
        running += list.KeyAt(i);
        if (running > r)
            return i;
    }
    return 0;
}
