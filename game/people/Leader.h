#pragma once
// A candidate of a party. Holds what the ballot lines, debates and party lists use so far; the record
// grows with the rules that need more of it.

#include "Activities.h"
#include "Contest_wins.h"
#include "Issue.h"
#include "Person_name.h"
#include "Platform.h"
#include "Relations.h"
#include "Sex.h"

#include <memory>
#include <QString>

class TParty;
class TPlayer;

class TLeader {
public:
    QString Id;
    TName Name;
    TParty* Party = nullptr;
    // The player whose candidate this is; null until the game links them (a candidate without one counts as
    // in the race).
    TPlayer* Player = nullptr;
    QString LastName;
    // Set once the candidate is his party's nominee.
    bool Nominee = false;
    // Only the leader of a player has relations; made when the game is created or loaded.
    std::unique_ptr<TRelations> Relations;
    TSex Sex;
    // Campaign strengths, levels 0 to 10 (the primaries or the general-election value in force).
    double StrategicStrength = 0;
    double PollingStrength = 0;
    double GroundStrength = 0;
    TContestWins ContestWins;

    // The candidate's personal qualities, levels 0 to 10.
    struct TAttributes {
        double leadership = 0;
        double integrity = 0;
        double experience = 0;
        double issue_familiarity = 0;

        // 0 leadership, 1 integrity, 2 experience, 3 issue familiarity; -1 for any other text. Upper-cased,
        // untrimmed; issue familiarity is spelt with a blank or an underscore.
        static int KindFromText(const QString& text);
        // The level of that kind. Any other kind is reported as an error and reads as the middle level, 5.
        double GetStrength(int kind) const;
        double GetStrengthByName(const QString& name) const { return GetStrength(KindFromText(name)); }
    };
    TAttributes Attributes;
    TPlatform Platform;

    // The candidacy: 0 official; other values are candidates not (or no longer) officially running.
    struct TStatus {
        int Value = 0;
        bool IsOfficial() const { return Value == 0; }
    };
    TStatus Status;

    // The leader's bonus on each issue it has one for.
    struct TIssueBonuses : TIssueNumbers {
        int GetBonus(const QString& issueId) const { return ValueFor(issueId); }
    };
    TIssueBonuses IssueBonuses;

    // The activities planned for the candidate, made by game creation or by the load, named by the id.
    std::unique_ptr<TActivities> Activities;
};

// The head start of a campaign strength in days: levels 0 to 10 give 0.5 to 5.5.
inline double ScaleAttributeToFive(double level) {
    return (level + 1) / 2;
}

// A level 0 to 10 as a modifier: -2.5 at 0, 0 at 5, +2.5 at 10.
inline double ScaleAttributeToModifier(double level) {
    return (level + 1) / 2 - 3;
}
