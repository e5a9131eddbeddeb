#include "Game_engine.h"

#include "Leader.h"
#include "Number_text.h"
#include "Party.h"

int TGameEngine::TComputerPlayers::GetCandidateStrength(const TLeader* leader,
                                                        bool /*partyPositions*/) const {
    const TPlayer* player = leader ? leader->Player : nullptr;
    if (!player || player->Eliminated)
        return 0;
    const double ground = (player->GetTotalOrgStrength() + player->GetTotalFootsoldiers()) / 10;
    return static_cast<int>(RoundToDigits(ground, 0));
}

void TGameEngine::TComputerPlayers::RankPartyCandidates(TIntKeyList& list, bool partyPositions,
                                                        const TParty* party) const {
    list.Clear();
    if (!party)
        return;
    for (int i = 0; i < party->GetCandidateCount(); ++i) {
        TLeader* candidate = party->GetCandidate(i);
        list.Add(GetCandidateStrength(candidate, partyPositions), candidate);
    }
}
