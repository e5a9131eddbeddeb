#pragma once
// A small game for the party tests: a nation of two regions with two ridings each, one party whose primaries
// are held in the ridings, and candidates each run by a player of their own.

#include "Election.h"
#include "Game_engine.h"
#include "Party.h"
#include "People_fixture.h"
#include "Player.h"
#include "Political_unit.h"

#include <memory>
#include <QString>
#include <vector>

class TPartyWorld {
public:
    TGameEngine engine;
    TPU* nation = nullptr;
    std::vector<TPU*> regions;
    std::vector<TPU*> ridings;
    TParty* party = nullptr;

    TPartyWorld() {
        auto root = std::make_unique<TPU>(&engine, nullptr);
        root->Name = QStringLiteral("RIVIRA");
        root->Kind.Value = 1;
        root->Description.Name = QStringLiteral("Rivira");
        nation = root.get();
        engine.RootUnit = std::move(root);
        for (int r = 0; r < 2; ++r) {
            auto region = std::make_unique<TPU>(&engine, nation);
            region->Name = QStringLiteral("R%1").arg(r + 1);
            region->Kind.Value = 1;
            TPU* added = nation->AddChild(std::move(region));
            regions.push_back(added);
            for (int f = 0; f < 2; ++f) {
                auto riding = std::make_unique<TPU>(&engine, added);
                riding->Name = QStringLiteral("F%1").arg(2 * r + f + 1);
                ridings.push_back(added->AddChild(std::move(riding)));
            }
        }
        engine.Issues.AddIssue(MakeIssue("TAXES", 1.0));
        engine.ScenarioTexts.LeaderPosition = QStringLiteral("Premier");
        party = AddParty(QStringLiteral("P"));
    }

    TParty* AddParty(const QString& id) {
        auto made = std::make_unique<TParty>(&engine);
        made->Id = id;
        made->Name = id + QStringLiteral(" Alliance");
        made->NounName = id + QStringLiteral("s");
        return engine.Parties.Add(std::move(made));
    }

    // A candidate run by a player of his own, of the given type (0 human, 1 computer).
    TLeader* AddCandidate(const QString& id, int playerType = 1, TParty* to = nullptr) {
        auto leader = std::make_unique<TLeader>();
        leader->Id = id;
        leader->Name.FirstName = id;
        leader->Name.LastName = QStringLiteral("Doe");
        leader->PrimaryResults.UniversalUnitId = nation->Name;
        TLeader* added = (to ? to : party)->AddCandidate(std::move(leader));
        auto player = std::make_unique<TPlayer>(&engine);
        player->Leader = added;
        player->PlayerType.Value = playerType;
        player->Index = engine.PlayerCount();
        added->Player = player.get();
        engine.Players.List.push_back(std::move(player));
        return added;
    }

    // The party's primary in a riding, on the given day, with the delegates at stake.
    TElection* AddPrimary(TPU* riding, TDateValue date, std::int64_t delegates = 10) {
        auto election = std::make_unique<TElection>(riding, ElectionType::Primary);
        election->Party = party;
        election->Date = date;
        election->Turnout = -1;
        election->Seats.TotalSeats = delegates;
        return riding->AddElection(std::move(election));
    }
};
