#pragma once
// The game's table of distances between platforms: how far apart two sets of positions stand, as the
// campaign activities measure it. Voter groups read it every day for every candidate, so a look-up is a
// hash of the two platforms' addresses.

#include <cstddef>
#include <functional>
#include <unordered_map>

class TPlatform;

class TPlatformDistances {
public:
    // Stores the distance for the ordered pair; the pair the other way round is a separate entry.
    void SetDistance(const TPlatform* a, const TPlatform* b, double distance);
    // 0 when the pair has no entry.
    double GetDistance(const TPlatform* a, const TPlatform* b) const;
    void Clear() { table.clear(); }
    bool IsEmpty() const { return table.empty(); }

private:
    struct TPair {
        const TPlatform* a;
        const TPlatform* b;
        bool operator==(const TPair&) const = default;
    };
    struct THash {
        std::size_t operator()(const TPair& pair) const {
            const std::size_t first = std::hash<const TPlatform*>()(pair.a);
            return first ^ (std::hash<const TPlatform*>()(pair.b) + 0x9e3779b97f4a7c15ULL + (first << 6) +
                            (first >> 2));
        }
    };
    std::unordered_map<TPair, double, THash> table;
};
