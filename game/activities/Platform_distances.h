#pragma once
// The game's table of distances between platforms: how far apart two sets of positions stand, as the
// campaign activities measure it. One row per registration, in registration order, each listing every other
// platform registered, in the order they came. Voter groups read a distance every day for every candidate,
// so a look-up is a hash of the two platforms' addresses; the rows only keep which pairs the refresh fills.

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

class TGameEngine;
class TPlatform;

class TPlatformDistances {
public:
    struct TRow {
        const TPlatform* Platform = nullptr;
        // The other platforms, in the order they were registered.
        std::vector<const TPlatform*> Others;
    };

    // Adds a row for the platform and an entry for it in every existing row, each at distance 0 until the
    // next refresh. A platform set twice gets a second row; a pair that has a distance keeps it.
    void Set(const TPlatform* platform);
    int GetRowCount() const { return static_cast<int>(rows.size()); }
    // Null outside 0..count-1.
    const TRow* GetRow(int index) const;
    // The first row of the platform, or null.
    const TRow* FindRow(const TPlatform* platform) const;

    // Stores the distance for the ordered pair; the pair the other way round is a separate entry.
    void SetDistance(const TPlatform* a, const TPlatform* b, double distance);
    // 0 when the pair has no entry.
    double GetDistance(const TPlatform* a, const TPlatform* b) const;
    // Every entry of every row gets the engine's leader distance from the row's platform to the entry's,
    // with the divisor as it stands.
    void RefreshAll(const TGameEngine& engine);
    void Clear();
    bool IsEmpty() const { return rows.empty() && table.empty(); }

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
    std::vector<TRow> rows;
    std::unordered_map<TPair, double, THash> table;
};
