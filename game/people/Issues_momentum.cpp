// The daily upkeep of momentum over the unit tree: decay toward 0 in the units where votes are cast, then
// the roll-up of abstract units and every unit's totals.

#include "Issues.h"

#include "Game_engine.h"
#include "Political_unit.h"
#include "Random_helpers.h"

namespace {

const TLeader* LeaderOfPlayer(const TGameEngine& engine, int index) {
    const TPlayer* player = engine.Players.GetPlayerAt(index);
    return player ? player->Leader : nullptr;
}

} // namespace

void TIssues::UpdateMomentum(int playerCount) {
    if (!PU)
        return;
    const TGameEngine& engine = *PU->Engine;
    if (PU->Kind.IsAbstract()) {
        for (int k = 0; k < PU->GetChildCount(); ++k)
            PU->GetChild(k)->Issues.UpdateMomentum(playerCount);
        const double population = PU->Description.Population;
        for (int j = 0; j < GetIssueCount(); ++j) {
            TIssue* issue = GetIssue(j);
            for (int i = 0; i < playerCount; ++i) {
                const TLeader* leader = LeaderOfPlayer(engine, i);
                if (!leader)
                    continue;
                double sum = 0.0;
                // The unit's own population is the divisor, so children that do not add up to it scale
                // the mean; a unit of no population has no voters to carry momentum.
                if (population != 0.0)
                    for (int k = 0; k < PU->GetChildCount(); ++k) {
                        const TPU* child = PU->GetChild(k);
                        if (const TIssue* childIssue = child->Issues.GetIssue(j))
                            sum +=
                                childIssue->GetValueFor(leader) * child->Description.Population / population;
                    }
                issue->SetValueFor(leader, sum);
            }
        }
    }
    for (int i = 0; i < playerCount; ++i) {
        const TLeader* leader = LeaderOfPlayer(engine, i);
        if (!leader)
            continue;
        Momentum.SetKey(i, 0.0);
        for (const auto& issue : Items) {
            issue->SetSecondValueFor(leader, issue->Importance * issue->GetValueFor(leader));
            Momentum.SetKey(i, Momentum.KeyAt(i) + issue->WeightedMomentum.KeyAt(i));
        }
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
