#pragma once
// How far the first placed candidate or party is ahead of the second: a level and the text polls show.

#include <QString>

namespace RaceLevel {
constexpr int Tie = 0;
constexpr int Edge = 1;
constexpr int Ahead = 2;
constexpr int Solid = 3;
constexpr int Safe = 4;
} // namespace RaceLevel

struct TRaceStatus {
    int Level = RaceLevel::Tie;
    QString Text;
};

// Grades a lead in percentage points: 20 or more safe, 11 or more solid, above the edge margin ahead, above
// the tie margin (above 0 once the election is decided) edge, else a tie (also for a lead that is no number).
TRaceStatus GetRaceStatus(double margin, const QString& first, const QString& second, bool decided,
                          int edgeMargin, int tieMargin);
