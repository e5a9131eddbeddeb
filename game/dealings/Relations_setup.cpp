#include "Relations_setup.h"

#include "Campaign_tx.h"
#include "Game_engine.h"

namespace {

// Only leaders that players run have relations to seed.
bool Seedable(const TLeader* leader) {
    return leader && leader->Player && leader->Relations;
}

// One draw, the same value both ways; a level without a band draws nothing.
void SeedPair(TLeader& a, TLeader& b, int level) {
    if (!TRelations::IsBandLevel(level))
        return;
    const double value = TRelations::RandomRelationForLevel(level);
    a.Relations->SetRelation(b.Player, value);
    b.Relations->SetRelation(a.Player, value);
}

void SeedParties(TCampaignTx& store, const TParty& first, const TParty& second) {
    const int level = store.GetPartyRelation(first.Id, second.Id);
    const bool coalition = store.GetPartyRelationCoalition(first.Id, second.Id);
    for (int i = 0; i < first.GetCandidateCount(); ++i) {
        TLeader* a = first.GetCandidate(i);
        if (!Seedable(a))
            continue;
        for (int j = 0; j < second.GetCandidateCount(); ++j) {
            TLeader* b = second.GetCandidate(j);
            if (!Seedable(b))
                continue;
            SeedPair(*a, *b, level);
            a->Relations->SetCoalition(b->Player, coalition);
            b->Relations->SetCoalition(a->Player, coalition);
            a->Relations->SetConfidenceAndSupply(b->Player, false);
            b->Relations->SetConfidenceAndSupply(a->Player, false);
        }
    }
}

} // namespace

void MakePlayerRelations(TGameEngine& engine) {
    for (const auto& player : engine.Players.List)
        if (player->Leader)
            player->Leader->Relations = std::make_unique<TRelations>(player->Leader, &engine.Players.List);
}

void ReadRelations(TGameEngine& engine, TCampaignTx& store) {
    const TParties& parties = engine.Parties;
    for (int i = 0; i < parties.GetPartyCount(); ++i)
        for (int j = i + 1; j < parties.GetPartyCount(); ++j)
            SeedParties(store, *parties.GetParty(i), *parties.GetParty(j));

    const auto& players = engine.Players.List;
    for (std::size_t i = 0; i < players.size(); ++i) {
        TLeader* a = players[i]->Leader;
        if (!Seedable(a))
            continue;
        for (std::size_t j = i + 1; j < players.size(); ++j) {
            TLeader* b = players[j]->Leader;
            if (Seedable(b))
                SeedPair(*a, *b, store.GetLeaderRelation(a->Id, b->Id));
        }
    }
}
