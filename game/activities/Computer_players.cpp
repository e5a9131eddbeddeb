#include "Game_engine.h"

#include "Candidate_strength.h"
#include "Leader.h"
#include "Party.h"
#include "Player.h"

namespace {

// The candidates a ranking walks: the party's, whatever their status, or with no party every player's
// leader, players out of the race included.
int RosterCount(const TGameEngine& engine, const TParty* party) {
    return party ? party->GetCandidateCount() : static_cast<int>(engine.Players.List.size());
}

TLeader* RosterCandidate(const TGameEngine& engine, const TParty* party, int index) {
    if (party)
        return party->GetCandidate(index);
    return engine.Players.List[static_cast<std::size_t>(index)]->Leader;
}

} // namespace

int TGameEngine::TComputerPlayers::GetCandidateStrength(const TLeader* leader, bool partyPositions) const {
    return CandidateStrength::Score(*Engine, leader, partyPositions, nullptr);
}

void TGameEngine::TComputerPlayers::RankPartyCandidates(TIntKeyList& list, bool partyPositions,
                                                        const TParty* party) const {
    list.Clear();
    for (int i = 0; i < RosterCount(*Engine, party); ++i) {
        TLeader* candidate = RosterCandidate(*Engine, party, i);
        list.Add(GetCandidateStrength(candidate, partyPositions), candidate);
    }
}
