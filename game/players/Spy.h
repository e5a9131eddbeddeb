#pragma once
// Spies a player sends into rival headquarters. A working spy tries once a day to get in, with a chance that
// grows by 2 percent an attempt, so that it is in by the 50th attempt at the latest; once in, it stays until
// it is caught, and feeds its owner's spin on news about the target.

#include "Save_lines.h"

#include <memory>
#include <QString>
#include <vector>

class TGameEngine;
class TPlayer;

struct TSpy {
    // An empty spy for a load.
    TSpy() = default;
    TSpy(int cost, TPlayer* target) : cost(cost), target(target) {}

    int infiltrations = 0;
    // Money per turn; always whole.
    double cost = 0;
    TPlayer* target = nullptr;
    // Percent used by the latest attempt: 1 before the first, then 2, 4, 6 ...
    int chance = 1;
    bool infiltrated = false;

    bool IsWorking() const { return !infiltrated; }
    // One draw; callers pass working spies only.
    bool AttemptInfiltration();

    void Save(TSaveWriter& writer) const;
    // The target by its leader's id; an id no player's leader has is a damaged save.
    void Load(TSaveReader& reader, const TGameEngine& engine);
};

class TSpies {
public:
    static constexpr int MaxSpiesPerTarget = 3;

    TSpies() = default;
    explicit TSpies(int cost) : cost(cost) {}
    TSpies(const TSpies&) = delete;
    TSpies& operator=(const TSpies&) = delete;

    int GetCost() const { return cost; }
    int GetSpyCount() const { return static_cast<int>(spies.size()); }
    // Outside the list: std::out_of_range.
    TSpy& GetSpy(int index) const { return *spies.at(static_cast<std::size_t>(index)); }

    // Nothing when the target already holds three of this player's spies, working or in.
    void CreateSpyOn(TPlayer* target);
    // Outside the list: std::out_of_range.
    void DeleteSpyAt(int index);

    int CountSpiesOn(const TPlayer* target, bool infiltratedOnly) const;
    bool HasWorkingSpyOn(const TPlayer* target) const { return FindWorkingSpyOn(target) >= 0; }
    // The first working spy on the target; -1 for none.
    int FindWorkingSpyOn(const TPlayer* target) const;
    // Never a spy that is in.
    TSpy* FindSpyOn(const TPlayer* target) const;
    bool HasWorkingSpy() const { return GetBestWorkingSpy() != nullptr; }
    // The highest chance, the earliest among equals; null without a working spy.
    TSpy* GetBestWorkingSpy() const;
    // The owner's note on success, an empty text on failure. Outside the list: std::out_of_range.
    QString AttemptInfiltration(int index);

    // A count line, five lines a spy, the cost.
    void Save(TSaveWriter& writer) const;
    // Into spies made with the default constructor.
    void Load(TSaveReader& reader, const TGameEngine& engine);

private:
    int cost = 0;
    std::vector<std::unique_ptr<TSpy>> spies;
};
