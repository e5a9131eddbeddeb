#include "Rating_scales.h"

#include <algorithm>
#include <cmath>

double FivePointToTenPoint(double level) {
    if (std::isnan(level))
        return 5;
    return 2 * std::clamp(level, 1.0, 5.0) - 1;
}

double TenPointToFivePoint(double level) {
    if (level <= 1)
        return 1;
    if (level <= 3)
        return 2;
    if (level <= 6)
        return 3;
    if (level <= 8)
        return 4;
    return 5;
}
