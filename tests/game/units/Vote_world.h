#pragma once
// A small game for the vote-share and seat tests: an empty engine with parties and candidates, and units
// with elections built around it.

#include "Election.h"
#include "Game_engine.h"
#include "Party.h"
#include "Player.h"
#include "Political_unit.h"

#include <memory>
#include <QString>
#include <vector>

class TVoteWorld {
public:
    TGameEngine engine;
    std::vector<std::unique_ptr<TPlayer>> players;

    TParty* AddParty(const QString& id) {
        auto party = std::make_unique<TParty>(&engine);
        party->Id = id;
        party->Name = id + QStringLiteral(" party");
        party->Abbreviation = id;
        party->NounName = id + QStringLiteral("s");
        return engine.Parties.Add(std::move(party));
    }
    // A candidate of the party, run by a player of his own.
    TLeader* AddCandidate(TParty* party, const QString& id) {
        auto leader = std::make_unique<TLeader>();
        leader->Id = id;
        leader->Name.LastName = id + QStringLiteral("son");
        TLeader* added = party->AddCandidate(std::move(leader));
        players.push_back(std::make_unique<TPlayer>());
        players.back()->Leader = added;
        added->Player = players.back().get();
        return added;
    }
    // A party of the same id with one candidate of the given id.
    TLeader* AddPartyCandidate(const QString& partyId, const QString& id) {
        return AddCandidate(AddParty(partyId), id);
    }

    // A unit of the tree: kind 0 casts votes, 1 sums its children.
    std::unique_ptr<TPU> MakeUnit(const QString& name, int kind, TPU* parent = nullptr) {
        auto unit = std::make_unique<TPU>(&engine, parent);
        unit->Name = name;
        unit->Kind.Value = kind;
        return unit;
    }
    static TElection* AddElection(TPU& unit, TParty* party = nullptr, double turnout = 100) {
        auto election =
            std::make_unique<TElection>(&unit, party ? ElectionType::Primary : ElectionType::General);
        election->Party = party;
        election->Turnout = turnout;
        return unit.AddElection(std::move(election));
    }
};

// One fundamental unit with its general election, for tests of one record.
class TOneUnit : public TVoteWorld {
public:
    std::unique_ptr<TPU> unit = MakeUnit(QStringLiteral("RIDING"), 0);
    TElection* election = AddElection(*unit);
    TSeats& seats = election->Seats;
    TPerc& perc = election->Seats.Perc;

    // Raw committed votes for each candidate, then a count in the record's mode.
    void Vote(const std::vector<std::pair<TLeader*, double>>& votes) {
        for (const auto& [candidate, count] : votes)
            perc.AddVotes(Currency(count), candidate, VoteCategory::Committed, true, false);
        perc.Tabulate(perc.CountingMode);
    }
};
