#include "Platform_distances.h"

#include "Game_engine.h"

void TPlatformDistances::Set(const TPlatform* platform) {
    TRow row;
    row.Platform = platform;
    for (TRow& other : rows) {
        row.Others.push_back(other.Platform);
        other.Others.push_back(platform);
        table.try_emplace({platform, other.Platform}, 0.0);
        table.try_emplace({other.Platform, platform}, 0.0);
    }
    rows.push_back(std::move(row));
}

const TPlatformDistances::TRow* TPlatformDistances::GetRow(int index) const {
    if (index < 0 || index >= GetRowCount())
        return nullptr;
    return &rows[static_cast<std::size_t>(index)];
}

const TPlatformDistances::TRow* TPlatformDistances::FindRow(const TPlatform* platform) const {
    for (const TRow& row : rows)
        if (row.Platform == platform)
            return &row;
    return nullptr;
}

void TPlatformDistances::SetDistance(const TPlatform* a, const TPlatform* b, double distance) {
    table[{a, b}] = distance;
}

double TPlatformDistances::GetDistance(const TPlatform* a, const TPlatform* b) const {
    const auto found = table.find({a, b});
    return found == table.end() ? 0.0 : found->second;
}

void TPlatformDistances::RefreshAll(const TGameEngine& engine) {
    for (const TRow& row : rows)
        for (const TPlatform* other : row.Others)
            SetDistance(row.Platform, other, engine.IssuesG.GetLeaderDistance(row.Platform, other));
}

void TPlatformDistances::Clear() {
    rows.clear();
    table.clear();
}
