#pragma once
// The national economy: one whole level (3 neutral, 1 or below gloomy, 4 or above booming) that walks one
// step at a time toward targets drawn by weight from the campaign's pool. A reached target leaves the pool;
// a step is rare (one day in 10,000), and every change is news that credits or blames the incumbent party.

#include "Save_lines.h"

#include <memory>
#include <QString>
#include <vector>

class TGameEngine;
class TLeader;
class TParty;

struct TEconomyTarget {
    // The level this target leads to.
    int economy_target = 0;
    // Weight in the draw of the next target.
    int chance = 0;
    // 1 slow, 2 normal, 3 fast; kept and saved, read by no rule.
    int speed = 0;
};

class TEconomy {
public:
    explicit TEconomy(TGameEngine* engine) : engine(engine) {}
    TEconomy(const TEconomy&) = delete;
    TEconomy& operator=(const TEconomy&) = delete;

    // 1, 2 or 3 for "slow", "normal", "fast" in any letter case; 0 for any other text.
    static int ParseSpeed(const QString& text);

    // The economy takes the entry and adds its chance to the total; null is refused.
    void AddTarget(std::unique_ptr<TEconomyTarget> entry);
    int GetTargetCount() const { return static_cast<int>(targets.size()); }
    // Null outside 0..count-1.
    TEconomyTarget* GetTarget(int index) const;
    // One draw below the chance total, always; the first entry whose running sum of chances reaches the draw
    // becomes the target, none when no entry does.
    void PickTarget();
    void RemoveReachedTarget();
    // The day's move: picks a target when there is none, then with one draw moves the level a step toward a
    // target it differs from. A target equal to the level stays for good, and the level with it.
    void Step();
    // The day's economy phase: the step, then for a change the incumbent party's story, its candidate's
    // standing on "experience" in every fundamental unit, and an alert to every player.
    void DailyEffects();

    // The step, the chance total, the count and each entry's three lines, the target's place in the pool
    // (-1 for none), the level.
    void Save(TSaveWriter& writer) const;
    // Replaces the pool with the saved one. The total is taken as saved, not recomputed. A target place
    // outside the pool is a damaged save.
    void Load(TSaveReader& reader);

    // The level change of the day being processed, 0 or 1; 0 between days.
    int step = 0;
    // Kept up to date as entries come and go.
    int chance_total = 0;
    // One of the pool's entries, or none.
    TEconomyTarget* target = nullptr;
    int level = 3;
    TGameEngine* const engine;

private:
    // The candidate the day's story is about: the party's first active candidate or, in a game with
    // primaries, the leader of its latest poll's national result (a draw among those within the tie margin).
    TLeader* NewsCandidate(const TParty& party) const;

    // In the order added.
    std::vector<std::unique_ptr<TEconomyTarget>> targets;
};
