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
    static constexpr double VotesPerPoint = 100;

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

    // Hands the candidates' players to the engine in the order they were added, each with its two strategies
    // over the tree below the root.
    void SeatPlayers() {
        for (auto& player : players) {
            player->Engine = &engine;
            player->Index = engine.PlayerCount();
            player->Strategies.Strategy[0].Init(*engine.RootUnit, false);
            player->Strategies.Strategy[1].Init(*engine.RootUnit, true);
            engine.Players.List.push_back(std::move(player));
        }
        players.clear();
    }

    // The record's votes become the given committed votes, padded with undecided votes to 100 in all;
    // counted as whole votes, 100 to a point, so that shares to a hundredth of a point stay exact.
    static void SetVotes(TPerc& perc, const std::vector<std::pair<TLeader*, double>>& votes) {
        perc.Clear();
        double sum = 0;
        for (const auto& [candidate, count] : votes) {
            perc.AddVotes(Currency(count * VotesPerPoint), candidate, VoteCategory::Committed, true, false);
            sum += count;
        }
        if (sum < 100)
            perc.AddVotes(Currency((100 - sum) * VotesPerPoint), votes.front().first, VoteCategory::Undecided,
                          true, false);
        perc.Tabulate(CountingMode::Plain);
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
