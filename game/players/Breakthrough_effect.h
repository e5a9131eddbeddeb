#pragma once
// A released scandal running in one political unit: its power moves by one each day as the players contest
// it, and it ends at 0. The engine's list of local scandals owns these records; they own nothing.

#include "Save_lines.h"

class TGameEngine;
class TIssue;
class TPlayer;
class TPU;

struct TBreakthroughEffect {
    // An empty record for a load.
    TBreakthroughEffect() = default;
    TBreakthroughEffect(TIssue* issue, TPlayer* target, TPU* unit, int power)
        : unit(unit), power(power), issue(issue), target(target) {}

    // Never the universal unit: a scandal there breaks nationally at once.
    TPU* unit = nullptr;
    // 9, 6 or 3 at release for damage 2, 1 or 0; the scandal ends at 0.
    int power = 0;
    TIssue* issue = nullptr;
    // The player the scandal hurts.
    TPlayer* target = nullptr;
    // Set once the scandal has made national news, which it does only once.
    bool nationalStory = false;
    // Days in a row the target has won the day's contest over the scandal.
    int targetWins = 0;

    // The unit by name, the power, the issue's id, the target's leader's id, the flag, the wins.
    void Save(TSaveWriter& writer) const;
    // Names resolve in the engine's unit tree, players (eliminated ones included) and national issues; one
    // that resolves to nothing is a damaged save.
    void Load(TSaveReader& reader, const TGameEngine& engine);
};
