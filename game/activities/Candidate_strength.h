#pragma once
// How strongly a candidate stands in the race for his party's nomination: seven components added up, each
// of which can be listed on its own line. Computed afresh from the game at every call and changing nothing;
// the computer players ask it daily for every candidate, so every walk over the units goes through the
// units' own lists and never searches by id.

#include <QString>
#include <QStringList>

class TGameEngine;
class TLeader;
class TPU;

namespace CandidateStrength {

// The whole score, rounded halves away from zero; 0 for a candidate whose player has left the race. With a
// breakdown list, its seven component lines ("Perc. ", "Funds ", "Endorsers ", "Pers. Attr. ", "Camp. Attr.
// ", "Plat. ", "Ground ", each with "=" and the value to one decimal) are appended to what the list holds,
// also for a candidate out of the race. A component whose inputs the game lacks (no national primary seats,
// no poll, no position issue, a money coefficient of 0) counts 0.
int Score(const TGameEngine& engine, const TLeader* leader, bool partyPositions, QStringList* breakdown);

// Appends label + "=" + the value rounded to one decimal in the player's number format; nothing without a
// list.
void AddItem(QStringList* breakdown, const QString& label, double value);

// The leader's platform against his party's positions in the unit (with partyPositions) or against the
// unit's voters, weighted by the unit's importances, as the mean over the unit's position issues; none
// when the unit has no position issue.
bool PlatformGap(const TGameEngine& engine, const TLeader* leader, const TPU* unit, bool partyPositions,
                 double& gap);

} // namespace CandidateStrength
