#include "Party.h"

#include "Player.h"

namespace {

template <typename List> auto ItemAt(const List& items, int index) -> decltype(items.front().get()) {
    if (index < 0 || static_cast<std::size_t>(index) >= items.size())
        return nullptr;
    return items[static_cast<std::size_t>(index)].get();
}

} // namespace

TParty::TParty(TGameEngine* engine) : Engine(engine), convention(std::make_unique<TConvention>(this)) {}

TParty::~TParty() = default;

TLeader* TParty::GetCandidate(int index) const {
    return ItemAt(candidates, index);
}

TLeader* TParty::AddCandidate(std::unique_ptr<TLeader> leader) {
    leader->Party = this;
    candidates.push_back(std::move(leader));
    return candidates.back().get();
}

TLeader* TParty::GetFrontRunner() const {
    for (const auto& candidate : candidates)
        if (!(candidate->Player && candidate->Player->Eliminated))
            return candidate.get();
    return nullptr;
}

TDebate* TParty::GetDebate(int index) const {
    return ItemAt(debates, index);
}

TDebate* TParty::AddDebate(std::unique_ptr<TDebate> debate) {
    debates.push_back(std::move(debate));
    return debates.back().get();
}

void TParty::SetConvention(std::unique_ptr<TConvention> record) {
    if (record)
        convention = std::move(record);
}

TParty* TParties::GetParty(int index) const {
    return ItemAt(parties, index);
}

TParty* TParties::Add(std::unique_ptr<TParty> party) {
    parties.push_back(std::move(party));
    return parties.back().get();
}

TParty* TParties::FindPartyById(const QString& id) const {
    for (const auto& party : parties)
        if (party->Id == id)
            return party.get();
    return nullptr;
}

TLeader* TParties::FindLeaderById(const QString& id) const {
    for (const auto& party : parties)
        for (int i = 0; i < party->GetCandidateCount(); ++i)
            if (party->GetCandidate(i)->Id == id)
                return party->GetCandidate(i);
    return nullptr;
}
