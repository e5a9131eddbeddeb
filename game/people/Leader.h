#pragma once
// A candidate of a party. Holds what the ballot lines, debates and party lists use so far; the record
// grows with the rules that need more of it.

#include "Contest_wins.h"
#include "Platform.h"
#include "Sex.h"

#include <QString>

class TParty;

class TLeader {
public:
    QString Id;
    TParty* Party = nullptr;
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
};

// The head start of a campaign strength in days: levels 0 to 10 give 0.5 to 5.5.
inline double ScaleAttributeToFive(double level) {
    return (level + 1) / 2;
}
