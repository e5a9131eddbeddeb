#pragma once
// A small game for the players' tests: a unit tree (Rivira > North > Ashford, Bay; Rivira > South > Cove),
// two issues, and two players whose leaders belong to one party.
//
//   Rivira   universal  population 10,000,000   abbreviation RV
//   North    abstract   population  4,000,000   NO
//   Ashford  fundamental population 3,000,000   AS
//   Bay      fundamental population 1,000,000   BA
//   South    abstract   population  6,000,000   SO
//   Cove     fundamental population 6,000,000   CO

#include "Ad_types.h"
#include "Game_engine.h"
#include "Leader.h"
#include "Party.h"
#include "Player.h"
#include "Political_unit.h"

#include <memory>
#include <vector>

class TPlayersGame {
public:
    TPlayersGame() {
        auto root = std::make_unique<TPU>(&engine, nullptr);
        rivira = root.get();
        Describe(rivira, "Rivira", 1, 10'000'000, "RV");
        engine.RootUnit = std::move(root);
        north = AddUnit(rivira, "North", 1, 4'000'000, "NO");
        ashford = AddUnit(north, "Ashford", 0, 3'000'000, "AS");
        bay = AddUnit(north, "Bay", 0, 1'000'000, "BA");
        south = AddUnit(rivira, "South", 1, 6'000'000, "SO");
        cove = AddUnit(south, "Cove", 0, 6'000'000, "CO");

        housing = AddIssue("HOUSING");
        tax = AddIssue("TAX");

        owner = AddPlayer("MARA");
        rival = AddPlayer("OTTO");
    }

    std::vector<TPU*> AllUnits() const { return {rivira, north, ashford, bay, south, cove}; }

    // A party P whose candidates are the two players' leaders, as a running game holds them (the saved
    // player's reader finds its candidate there). The leaders keep their ids and player links; the players'
    // leaders are the party's candidates from then on.
    TParty* AddPartyOfThePlayers() {
        TParty* party = engine.Parties.Add(std::make_unique<TParty>(&engine));
        party->Id = QStringLiteral("P");
        for (TPlayer* player : {owner, rival}) {
            auto leader = std::make_unique<TLeader>();
            leader->Id = player->Leader->Id;
            leader->Player = player;
            player->Leader = party->AddCandidate(std::move(leader));
        }
        return party;
    }

    // An ad type with the three levels the game asks for: LOW (1000, 3 days, 10%), MED (5000, 2 days, 30%),
    // HIGH (20000, 1 day, 60%); costs scaled from 2,500 per 1,000,000 people, 40,000 nationally, 900 in Bay.
    std::unique_ptr<TAdType> MakeAdType(const QString& id = QStringLiteral("TV30")) const {
        auto type = std::make_unique<TAdType>();
        type->Id = id;
        type->Name = QStringLiteral("Thirty seconds");
        type->Description = QStringLiteral("A short spot");
        type->BasePower = 5;
        type->AttackBackfireChance = 15;
        type->AttackPowerBonus = 2;
        type->MaxTurnsCanRun = 10;
        type->AddQuality({QStringLiteral("Low"), 1000, 3, 10});
        type->AddQuality({QStringLiteral("MED"), 5000, 2, 30});
        type->AddQuality({QStringLiteral("high"), 20000, 1, 60});
        type->BroadcastCostDefault = 2500;
        type->Population = 1'000'000;
        type->BroadcastCostUniversal = 40000;
        type->BroadcastCosts.Add(900, bay);
        return type;
    }

    TGameEngine engine;
    TPU* rivira = nullptr;
    TPU* north = nullptr;
    TPU* ashford = nullptr;
    TPU* bay = nullptr;
    TPU* south = nullptr;
    TPU* cove = nullptr;
    TIssue* housing = nullptr;
    TIssue* tax = nullptr;
    TPlayer* owner = nullptr;
    TPlayer* rival = nullptr;

private:
    static void Describe(TPU* unit, const char* name, int kind, double population, const char* abbreviation) {
        unit->Name = QString::fromUtf8(name);
        unit->Kind.Value = kind;
        unit->Description.Population = population;
        unit->Description.Abbreviation = QString::fromUtf8(abbreviation);
    }

    TPU* AddUnit(TPU* parent, const char* name, int kind, double population, const char* abbreviation) {
        TPU* unit = parent->AddChild(std::make_unique<TPU>(&engine, parent));
        Describe(unit, name, kind, population, abbreviation);
        return unit;
    }

    TIssue* AddIssue(const char* id) {
        auto issue = std::make_unique<TIssue>();
        issue->Id = QString::fromUtf8(id);
        engine.Issues.Items.push_back(std::move(issue));
        return engine.Issues.Items.back().get();
    }

    TPlayer* AddPlayer(const char* leaderId) {
        auto leader = std::make_unique<TLeader>();
        leader->Id = QString::fromUtf8(leaderId);
        auto player = std::make_unique<TPlayer>(&engine);
        player->Leader = leader.get();
        leader->Player = player.get();
        leaders.push_back(std::move(leader));
        player->Index = static_cast<int>(engine.Players.List.size());
        engine.Players.List.push_back(std::move(player));
        return engine.Players.List.back().get();
    }

    std::vector<std::unique_ptr<TLeader>> leaders;
};
