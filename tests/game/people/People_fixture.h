#pragma once
// A small game for the issue and platform tests: one engine with parties, candidates and the players who
// run them, in player order.

#include "Game_engine.h"

#include <initializer_list>
#include <memory>
#include <vector>

class TPeopleFixture {
public:
    TGameEngine engine;
    // The players' candidates, in player order.
    std::vector<TLeader*> leaders;

    // One party "P<n>" holding one candidate per id, each run by a new player.
    explicit TPeopleFixture(std::initializer_list<const char*> leaderIds) {
        auto party = std::make_unique<TParty>(&engine);
        party->Id = QStringLiteral("P");
        for (const char* id : leaderIds) {
            auto leader = std::make_unique<TLeader>();
            leader->Id = QString::fromLatin1(id);
            TLeader* added = party->AddCandidate(std::move(leader));
            auto player = std::make_unique<TPlayer>();
            player->Index = static_cast<int>(engine.Players.List.size());
            player->Leader = added;
            engine.Players.List.push_back(std::move(player));
            leaders.push_back(added);
        }
        engine.Parties.Add(std::move(party));
    }

    TPlayer* Player(int index) const { return engine.Players.GetPlayerAt(index); }
};

inline std::unique_ptr<TIssue> MakeIssue(const char* id, double importance, double centre = 4.0,
                                         int kind = IssueKindPosition) {
    auto issue = std::make_unique<TIssue>();
    issue->Id = QString::fromLatin1(id);
    issue->Name = issue->Id + QStringLiteral(" name");
    issue->Importance = importance;
    issue->Centre = centre;
    issue->Kind = kind;
    return issue;
}

// Gives every issue of the list, and the list itself, a 0 entry per player's candidate, as a new game does.
inline void AddMomentumEntries(TIssues& issues, const std::vector<TLeader*>& leaders) {
    for (TLeader* leader : leaders) {
        for (const auto& issue : issues.Items) {
            issue->Momentum.Add(0.0, leader);
            issue->WeightedMomentum.Add(0.0, leader);
        }
        issues.SetMomentum(0.0, leader);
    }
}
