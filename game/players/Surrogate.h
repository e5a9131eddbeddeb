#pragma once
// A surrogate campaigner: bought with political influence points, made over a number of days of play, then
// barnstorming, spinning and raising funds for the leader it works for until its points run out. The game
// keeps one per campaign crusader for the whole game, in the engine's surrogate pool.

#include "Activities.h"
#include "Person_name.h"
#include "Portrait.h"
#include "Save_lines.h"

#include <memory>
#include <QString>
#include <QStringList>

class TGameEngine;
class TPU;

class TSurrogate {
public:
    // An empty record for a load.
    TSurrogate() = default;
    // At game creation: one tally entry at 0 per name, in the order given, repeats kept.
    TSurrogate(const QStringList& unitNames, TGameEngine* engine, const QString& id);
    TSurrogate(const TSurrogate&) = delete;
    TSurrogate& operator=(const TSurrogate&) = delete;

    QString Id;
    TPU* Location = nullptr;
    // The unit of the day's planned barnstorm, by name; empty when none.
    QString PlannedLocation;
    QString HomeUnit;
    TName PersonName;
    // Days of play that the creation takes.
    int TurnsToMake = 0;
    int SurrogatePoints = 0;
    int PointsLeft = 0;
    int BarnstormingPower = 0;
    int FundraisingPower = 0;
    int SpinPower = 0;
    TPortrait Portrait;
    int PipCost = 0;
    // Kept only so that its saved line reads back.
    QString ReservedText;
    // Per fundamental unit, "name=count": the surrogate's recent barnstorms there.
    QStringList BarnstormTally;
    // The id of the leader worked for; empty for nobody.
    QString WorksFor;
    bool Active = false;
    bool InCreation = false;
    int CreationTurns = 0;
    // "unit name=bonus" lines from the campaign, in its order; a line may name a unit the game lacks.
    QStringList RegionalBonuses;
    bool Automatic = false;
    std::unique_ptr<TActivities> ActivityLog;

    // The unit's count; names match whatever their letter case, the first entry wins. A unit without an
    // entry has barnstormed nowhere yet: 0.
    int GetPointsFor(const QString& unitName) const;
    // The entry takes the letter case passed in; a unit without an entry gets one at the end.
    void AddPointsFor(const QString& unitName, int amount);
    // Never below 0.
    void AddPointsToAll(int amount);

    // One day of creation; true on the day the surrogate becomes active.
    bool AdvanceCreation();
    // The first line naming the unit exactly; 0 without one. A bonus that is not a whole number
    // (a campaign's own text) raises EConvertError.
    int GetRegionalBonus(const TPU* unit) const;
    // Without contestedOnly, the number of bonus lines. With it, the fundamental units holding their general
    // election this cycle that the lines cover under the root, line by line: a unit named twice counts twice,
    // and a line naming no unit of the tree (the campaign may hold such lines) covers nothing.
    int CountBonusUnits(TPU* root, bool contestedOnly) const;

    void Save(TSaveWriter& writer) const;
    // Into a record from the empty constructor. The location is the absent-object line or a unit name that
    // must exist; tally entries must be "name=whole number".
    void Load(TSaveReader& reader, TGameEngine* engine);
};
