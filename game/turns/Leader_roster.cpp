#include "Game_engine.h"

#include "Leader.h"
#include "Party.h"
#include "Player.h"

// Paging through the candidates, as the windows that show one candidate at a time step through them.

namespace {

// The candidate's place in its party's list; -1 when the party does not list him.
int PlaceInParty(const TLeader* leader) {
    const TParty* party = leader ? leader->Party : nullptr;
    if (!party)
        return -1;
    for (int i = 0; i < party->GetCandidateCount(); ++i)
        if (party->GetCandidate(i) == leader)
            return i;
    return -1;
}

TLeader* LastCandidate(const TParty* party) {
    return party ? party->GetCandidate(party->GetCandidateCount() - 1) : nullptr;
}

TLeader* FirstCandidate(const TParty* party) {
    return party ? party->GetCandidate(0) : nullptr;
}

} // namespace

TLeader* TGameEngine::TLeaderRoster::FindLeaderById(const QString& id) const {
    for (const auto& player : Engine->Players.List)
        if (player->Leader && player->Leader->Id == id)
            return player->Leader;
    return nullptr;
}

int TGameEngine::TLeaderRoster::GetLeaderCount() const {
    return Engine->PlayerCount();
}

void TGameEngine::TLeaderRoster::ListCandidateNames(QStringList& names) const {
    const TParties& parties = Engine->Parties;
    for (int p = 0; p < parties.GetPartyCount(); ++p) {
        const TParty* party = parties.GetParty(p);
        for (int c = 0; c < party->GetCandidateCount(); ++c)
            names.append(party->GetCandidate(c)->Name.FullName());
    }
}

TLeader* TGameEngine::TLeaderRoster::GetNextLeaderInParty(const TLeader* leader) const {
    const int at = PlaceInParty(leader);
    if (at < 0)
        return nullptr;
    const TParty* party = leader->Party;
    return party->GetCandidate(at + 1 == party->GetCandidateCount() ? 0 : at + 1);
}

TLeader* TGameEngine::TLeaderRoster::GetPreviousLeaderInParty(const TLeader* leader) const {
    const int at = PlaceInParty(leader);
    if (at < 0)
        return nullptr;
    const TParty* party = leader->Party;
    return party->GetCandidate(at == 0 ? party->GetCandidateCount() - 1 : at - 1);
}

TLeader* TGameEngine::TLeaderRoster::GetNextLeader(const TLeader* leader) const {
    const int at = PlaceInParty(leader);
    if (at < 0)
        return nullptr;
    const TParty* party = leader->Party;
    if (at + 1 < party->GetCandidateCount())
        return party->GetCandidate(at + 1);
    return FirstCandidate(Engine->Parties.GetNextParty(party));
}

TLeader* TGameEngine::TLeaderRoster::GetPreviousLeader(const TLeader* leader) const {
    const int at = PlaceInParty(leader);
    if (at < 0)
        return nullptr;
    const TParty* party = leader->Party;
    if (at > 0)
        return party->GetCandidate(at - 1);
    return LastCandidate(Engine->Parties.GetPreviousParty(party));
}

// The current player's party shows only the current player's own candidate: paging enters that party at him
// and leaves it from there.
TLeader* TGameEngine::TLeaderRoster::GetNextLeaderToView(const TLeader* leader) const {
    const TPlayer* current = Engine->Players.Current;
    TLeader* own = current ? current->Leader : nullptr;
    if (!leader || !own)
        return GetNextLeader(leader);
    if (leader->Party == own->Party)
        return FirstCandidate(Engine->Parties.GetNextParty(leader->Party));
    TLeader* next = GetNextLeader(leader);
    return next && next->Party == own->Party ? own : next;
}

TLeader* TGameEngine::TLeaderRoster::GetPreviousLeaderToView(const TLeader* leader) const {
    const TPlayer* current = Engine->Players.Current;
    TLeader* own = current ? current->Leader : nullptr;
    if (!leader || !own)
        return GetPreviousLeader(leader);
    if (leader->Party == own->Party)
        return LastCandidate(Engine->Parties.GetPreviousParty(leader->Party));
    TLeader* previous = GetPreviousLeader(leader);
    return previous && previous->Party == own->Party ? own : previous;
}

void TGameEngine::TRunningMates::ListAllViceLeaders(std::vector<ViceLeader*>& list) const {
    const TParties& parties = Engine->Parties;
    for (int p = 0; p < parties.GetPartyCount(); ++p) {
        const TParty* party = parties.GetParty(p);
        for (int v = 0; v < party->GetViceLeaderCount(); ++v)
            list.push_back(party->GetViceLeader(v));
    }
    for (const auto& player : Engine->Players.List)
        if (player->RunningMate)
            list.push_back(player->RunningMate.get());
}
