#pragma once
// A running mate or deputy: who it is, its qualities and skills, where it campaigns and the bonuses it
// brings. A party's list owns the running mates it offers; a player holds the one it has taken.

#include "Activities.h"
#include "Key_list.h"
#include "Person_name.h"
#include "Portrait.h"
#include "Save_lines.h"
#include "Sex.h"

#include <memory>
#include <QString>
#include <vector>

class TParty;
class TPlayer;
class TPU;

class ViceLeader {
public:
    // A unit of the game and the running mate's bonus there.
    struct TRegionalBonus {
        TPU* Unit = nullptr;
        int Bonus = 0;
    };

    // An empty record, for a saved game to fill.
    ViceLeader() { Portrait.Kind = 1; }
    // A new game's record: a zero barnstorm count for every fundamental unit of the list, in its order, full
    // Energy Points and both skill counters at their start. The campaign data follow.
    explicit ViceLeader(const std::vector<TPU*>& units);
    ViceLeader(const ViceLeader&) = delete;
    ViceLeader& operator=(const ViceLeader&) = delete;

    TSex Sex;
    // Made when the vice leader becomes a running mate; none before.
    std::unique_ptr<TActivities> Activities;
    // Key: the count; item: the fundamental TPU.
    TIntKeyList BarnstormCounts;
    // Key: the percentage bonus; item: the TPU. In the campaign's order.
    TIntKeyList RegionalBonuses;
    QString Id;
    TParty* Party = nullptr;
    // The player that has taken the running mate; null in a party's list.
    TPlayer* Player = nullptr;
    int PoliticalPointsCost = 0;
    // Kept in the saved game only.
    int ReservedNumber = 0;
    TName Name;
    TPU* HomeUnit = nullptr;
    TPortrait Portrait;
    int ReservedCode = 0;
    // Unit ids: where the running mate is, and where it returns at the end of a day.
    QString Location;
    QString BaseLocation;
    bool ReservedFlag1 = false;
    bool ReservedFlag2 = false;
    bool ReservedFlag3 = false;
    double Leadership = 0;
    double Integrity = 0;
    double Experience = 0;
    double IssueFamiliarity = 0;
    int IssueFamiliarityCounter = 0;
    double Charisma = 0;
    double Stamina = 0;
    double Debating = 0;
    int DebatingCounter = 0;
    TPlayer* RunningMateOf = nullptr;
    double EnergyPoints = 0;
    double StaminaLevel = 0;

    // -1 when the unit has no count; of a unit listed twice, the first entry counts.
    int GetBarnstormCount(const TPU* unit) const;
    // Unbounded; nothing for a unit without a count.
    void AddBarnstormCount(const TPU* unit, int amount);
    // Adds to every count and keeps each at 0 or more.
    void AddToBarnstormCounts(int amount);
    // Adds the amount; a total below 0 becomes 0.
    void AddEnergyPoints(double amount);

    // Appends the unit's bonus; returns its position, -1 when the list could not grow.
    int AddRegionalBonus(int bonus, TPU* unit) { return RegionalBonuses.Add(bonus, unit); }
    int GetRegionalBonusCount() const { return RegionalBonuses.Count(); }
    // A null unit and a bonus of -1 outside 0..count-1.
    TRegionalBonus GetRegionalBonusAt(int index) const;

    // A day of debate preparation or of issue study: one draw, 5 progress points four times in five and 15
    // otherwise, the counter held at 101 once the level is 10. Returns the note for the player, which opens
    // with the last name.
    QString DebatingProgress();
    QString IssueFamiliarityProgress();

    // The id line first, the sex last; the links and the two unit lists are not in it.
    void Save(TSaveWriter& writer) const;
    // Reads the block after its id line, which the caller has read and passes in.
    void Load(TSaveReader& reader, const QString& id, TParty* party, TPlayer* player);
};

// A player's running-mate place in its block: the record, or the absent-object line when there is none. An
// id that reads like that line is written escaped, so it never stands for "no running mate".
void SaveRunningMateSlot(TSaveWriter& writer, const ViceLeader* runningMate);
// Null for the absent-object line; otherwise a new record read from the block, of the party and the player.
std::unique_ptr<ViceLeader> LoadRunningMateSlot(TSaveReader& reader, TParty* party, TPlayer* player);
