#pragma once
// A small game for the electorate tests: parties, candidates run by players of the engine's player list, and
// a three-level unit tree (the nation, regions, ridings) whose electorates can be built and updated.

#include "Election.h"
#include "Game_engine.h"
#include "Party.h"
#include "People.h"
#include "Player.h"
#include "Political_unit.h"

#include <memory>
#include <QString>
#include <vector>

class TElectorateWorld {
public:
    TGameEngine engine;

    TParty* AddParty(const QString& id) {
        auto party = std::make_unique<TParty>(&engine);
        party->Id = id;
        return engine.Parties.Add(std::move(party));
    }
    // A candidate of the party with a player of his own, last in the engine's player list.
    TLeader* AddCandidate(TParty* party, const QString& id) {
        auto leader = std::make_unique<TLeader>();
        leader->Id = id;
        TLeader* added = party->AddCandidate(std::move(leader));
        auto player = std::make_unique<TPlayer>(&engine);
        player->Index = engine.PlayerCount();
        player->Leader = added;
        added->Player = player.get();
        engine.Players.List.push_back(std::move(player));
        return added;
    }
    // A platform of the game's list, under the name.
    TPlatform* AddPlatform(const QString& name) {
        platforms.push_back(std::make_unique<TPlatform>());
        platforms.back()->Id = name;
        engine.IssuesG.Platforms.push_back(platforms.back().get());
        return platforms.back().get();
    }

    // The nation; regions and ridings are added under it.
    TPU& Root() {
        if (!engine.RootUnit) {
            engine.RootUnit = std::make_unique<TPU>(&engine, nullptr);
            engine.RootUnit->Name = QStringLiteral("NATION");
            engine.RootUnit->Kind.Value = 1;
        }
        return *engine.RootUnit;
    }
    TPU& AddUnit(TPU& parent, const QString& name, int kind, double eligibleVoters = 0) {
        auto unit = std::make_unique<TPU>(&engine, &parent);
        unit->Name = name;
        unit->Kind.Value = kind;
        unit->Description.EligibleVoters = eligibleVoters;
        unit->Description.Population = eligibleVoters * 1.25;
        return *parent.AddChild(std::move(unit));
    }
    static TElection* AddElection(TPU& unit, TParty* party = nullptr) {
        auto election =
            std::make_unique<TElection>(&unit, party ? ElectionType::Primary : ElectionType::General);
        election->Party = party;
        return unit.AddElection(std::move(election));
    }
    // Every unit gets the general election and a primary of each given party.
    void AddElectionsEverywhere(TPU& unit, const std::vector<TParty*>& primaries) {
        AddElection(unit);
        for (TParty* party : primaries)
            AddElection(unit, party);
        for (int c = 0; c < unit.GetChildCount(); ++c)
            AddElectionsEverywhere(*unit.GetChild(c), primaries);
    }
    // Builds every electorate as game creation does: the ridings, the regions, then the nation.
    void BuildElectorates(std::int64_t personsCount) {
        TPU& root = Root();
        for (int i = 0; i < root.GetFundamentalCount(); ++i)
            root.GetFundamental(i)->People.Build(root.GetFundamental(i), engine.Players.List, personsCount);
        for (int c = 0; c < root.GetChildCount(); ++c)
            if (!root.GetChild(c)->Kind.IsFundamental())
                root.GetChild(c)->People.Build(root.GetChild(c), engine.Players.List, personsCount);
        root.People.Build(&root, engine.Players.List, personsCount);
    }

private:
    std::vector<std::unique_ptr<TPlatform>> platforms;
};

// Three parties and four candidates: A1 and A2 of PA, B1 of PB, C1 of PC; trees of ridings are built on it.
class TFourCandidateWorld : public TElectorateWorld {
public:
    TParty* pa = AddParty(QStringLiteral("PA"));
    TParty* pb = AddParty(QStringLiteral("PB"));
    TParty* pc = AddParty(QStringLiteral("PC"));
    TLeader* a1 = AddCandidate(pa, QStringLiteral("A1"));
    TLeader* a2 = AddCandidate(pa, QStringLiteral("A2"));
    TLeader* b1 = AddCandidate(pb, QStringLiteral("B1"));
    TLeader* c1 = AddCandidate(pc, QStringLiteral("C1"));
    std::vector<TPU*> ridings;
};

// The text of an electorate's block, for comparing two electorates whole.
inline QString BlockText(const TPeople& people) {
    TSaveWriter writer;
    people.Save(writer);
    return QString::fromUtf8(writer.Bytes());
}
