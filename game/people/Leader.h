#pragma once
// A candidate of a party. Holds what the ballot lines, debates and party lists use so far; the record
// grows with the rules that need more of it.

#include "Contest_wins.h"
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
};

// The head start of a campaign strength in days: levels 0 to 10 give 0.5 to 5.5.
inline double ScaleAttributeToFive(double level) {
    return (level + 1) / 2;
}
