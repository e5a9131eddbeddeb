// The daily upkeep of momentum over the unit tree: decay toward 0 in the units where votes are cast, then
// the roll-up of abstract units and every unit's totals.

#include "Issues.h"

#include "Game_engine.h"
#include "Political_unit.h"
#include "Random_helpers.h"

#include <algorithm>

// Entry i of every per-candidate list is player i's, so the roll-up reads and writes by place and never
// searches for a candidate: it runs over every unit, issue and player several times a day.
void TIssues::UpdateMomentum(int playerCount) {
    if (!PU)
        return;
    if (PU->Kind.IsAbstract()) {
        const int children = PU->GetChildCount();
        for (int k = 0; k < children; ++k)
            PU->GetChild(k)->Issues.UpdateMomentum(playerCount);
        // The unit's own population is the divisor, so children that do not add up to it scale the mean; a
        // unit of no population has no voters to carry a standing.
        const double population = PU->Description.Population;
        for (int j = 0; j < GetIssueCount(); ++j) {
            TDoubleKeyList& values = Items[static_cast<std::size_t>(j)]->Momentum;
            const int players = std::min(playerCount, values.Count());
            for (int i = 0; i < players; ++i) {
                double sum = 0.0;
                if (population != 0.0)
                    for (int k = 0; k < children; ++k) {
                        const TPU* child = PU->GetChild(k);
                        const TIssue* childIssue = child->Issues.GetIssue(j);
                        if (childIssue && i < childIssue->Momentum.Count())
                            sum += child->Description.Population / population * childIssue->Momentum.KeyAt(i);
                    }
                values.SetKey(i, sum);
            }
        }
    }
    for (int i = 0; i < playerCount; ++i) {
        double total = 0.0;
        for (const auto& issue : Items) {
            if (i >= issue->Momentum.Count() || i >= issue->WeightedMomentum.Count())
                continue;
            const double weighted = issue->Momentum.KeyAt(i) * issue->Importance;
            issue->WeightedMomentum.SetKey(i, weighted);
            total += weighted;
        }
        Momentum.SetKey(i, total);
    }
}

void TIssues::DecayMomentum() {
    if (!PU)
        return;
    const TGameEngine& engine = *PU->Engine;
    const int chance = engine.UnitStandings.ChanceDecayPerDay;
    for (int i = 0; i < engine.PlayerCount(); ++i)
        for (const auto& issue : Items) {
            // A player without an entry has no momentum here to decay, and draws nothing.
            if (i >= issue->Momentum.Count())
                continue;
            const double value = issue->Momentum.KeyAt(i);
            if (value > 0.0 && Chance(chance))
                issue->Momentum.SetKey(i, value - 1.0);
            else if (value < 0.0 && Chance(chance))
                issue->Momentum.SetKey(i, value + 1.0);
        }
}
