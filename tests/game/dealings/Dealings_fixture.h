#pragma once
// A small game for the relations tests: parties whose candidates are each run by a player, in party order,
// and the relations every player's leader gets when the game is created.

#include "Game_engine.h"
#include "Relations_setup.h"

#include <initializer_list>
#include <memory>
#include <vector>

class TDealingsFixture {
public:
    TGameEngine engine;
    // The players' candidates, in player order.
    std::vector<TLeader*> leaders;

    // A party with one candidate per id, each run by a new player; its last name is the id and "son".
    TParty* AddParty(const char* partyId, std::initializer_list<const char*> leaderIds) {
        auto party = std::make_unique<TParty>(&engine);
        party->Id = QString::fromLatin1(partyId);
        for (const char* id : leaderIds) {
            auto leader = std::make_unique<TLeader>();
            leader->Id = QString::fromLatin1(id);
            leader->Name.LastName = leader->Id + QStringLiteral("son");
            TLeader* added = party->AddCandidate(std::move(leader));
            auto player = std::make_unique<TPlayer>();
            player->Index = static_cast<int>(engine.Players.List.size());
            player->Leader = added;
            added->Player = player.get();
            engine.Players.List.push_back(std::move(player));
            leaders.push_back(added);
        }
        return engine.Parties.Add(std::move(party));
    }

    // One party "P" with the given candidates, and their relations.
    explicit TDealingsFixture(std::initializer_list<const char*> leaderIds = {}) {
        if (leaderIds.size() == 0)
            return;
        AddParty("P", leaderIds);
        MakePlayerRelations(engine);
    }

    TPlayer* Player(int index) const { return engine.Players.GetPlayerAt(index); }
    TRelations& RelationsOf(int index) const { return *leaders[static_cast<std::size_t>(index)]->Relations; }
};
