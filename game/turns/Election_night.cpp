// The record election night leaves behind for the deals, the government talks and the high score.

#include "Game_engine.h"

std::int64_t TGameEngine::TElectionNight::FindPairValue(const TPU* unit, const TLeader* leader) const {
    if (!leader)
        return 0;
    for (const TPairValue& pair : Pairs)
        if (pair.Unit == unit && pair.Leader == leader)
            return pair.Value;
    return 0;
}

void TGameEngine::TElectionNight::SetPairValue(const TPU* unit, const TLeader* leader, std::int64_t value) {
    if (!unit || !leader)
        return;
    bool found = false;
    for (TPairValue& pair : Pairs)
        if (pair.Unit == unit && pair.Leader == leader) {
            pair.Value = value;
            found = true;
        }
    if (!found)
        Pairs.push_back({unit, leader, value});
}

std::int64_t TGameEngine::TElectionNight::NationalSeats(const TLeader* leader) const {
    return FindPairValue(Engine->RootUnit.get(), leader);
}

void TGameEngine::TElectionNight::Clear() {
    Pairs.clear();
    UniversalTally.TotalSeats = 0;
    UniversalTally.ResetAllocation();
    UniversalTally.Perc.Clear();
    CalledWinner = nullptr;
    Winner = nullptr;
    NightOver = false;
    Outcome = TOutcomeKind::Undecided;
    CoalitionPartners.clear();
    SupplyPartners.clear();
}

void TGameEngine::TElectionNight::RunNight() {
    NightOver = true;
}
