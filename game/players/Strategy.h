#pragma once
// One player's campaign plan for one election phase: an entry for every fundamental unit of the game with
// the unit's priority (its score) and whether it is one of the player's target units. The planning rewrites
// scores, flags and the order; the computer players read the plan and draw units from it by weight.

#include "Key_list.h"
#include "Save_lines.h"

#include <memory>
#include <QStringList>
#include <vector>

class TPU;

class TStrategy {
public:
    struct TUnitEntry {
        TPU* unit = nullptr;
        bool in = false;
    };

    TStrategy() = default;
    TStrategy(const TStrategy&) = delete;
    TStrategy& operator=(const TStrategy&) = delete;

    bool primaries = false;
    // Key: the score; item: a TUnitEntry the strategy owns. The planning sorts it (highest score first).
    TIntKeyList units;

    // One entry with score 0, not in the plan, per fundamental unit under the unit, in the tree's order.
    void Init(const TPU& unit, bool primaries);

    int GetCount() const { return units.Count(); }
    // -1 when the unit has no entry; every query below takes the first entry holding the unit.
    int IndexOfUnit(const TPU* unit) const;
    bool IsUnitIn(const TPU* unit) const;
    void SetUnitIn(const TPU* unit, bool in);
    void ClearAllIn();
    // The index must lie within the list.
    TPU* GetUnit(int index) const;
    // Null outside the list.
    TUnitEntry* GetEntryAt(int index) const;
    // -1 outside the list.
    int GetScoreAt(int index) const;
    // -1 when the unit has no entry.
    int GetUnitScore(const TPU* unit) const;
    // Nothing when the unit has no entry; the order stays.
    void SetUnitScore(const TPU* unit, int score);
    // A fraction of all scores; 0 when they sum to 0.
    double GetUnitScoreShare(const TPU* unit) const;
    // One draw weighted by score; null, after the draw, when the scores weigh nothing or the plan is empty.
    TPU* PickRandomUnit() const;
    // One draw among the unit's direct children, each weighted by the scores of the entries directly under
    // it; null when they weigh nothing.
    TPU* ChooseChildUnit(const TPU& unit) const;
    // Appends one line per entry: "Name: In, Score: 1, Score Perc.: 33.3".
    void DescribeUnits(QStringList& lines) const;

    // The flag, the count, then per entry its score, its unit's name and its flag.
    void Save(TSaveWriter& writer) const;
    // Replaces the entries with those read; a unit name no unit under root has is a damaged save.
    void Load(TSaveReader& reader, TPU* root);

private:
    TUnitEntry* Add(TPU* unit, int score, bool in);

    std::vector<std::unique_ptr<TUnitEntry>> entries;
};
