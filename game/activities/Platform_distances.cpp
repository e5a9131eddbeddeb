#include "Platform_distances.h"

void TPlatformDistances::SetDistance(const TPlatform* a, const TPlatform* b, double distance) {
    table[{a, b}] = distance;
}

double TPlatformDistances::GetDistance(const TPlatform* a, const TPlatform* b) const {
    const auto found = table.find({a, b});
    return found == table.end() ? 0.0 : found->second;
}
