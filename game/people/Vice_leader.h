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
    // An empty record, for a saved game to fill.
    ViceLeader() { Portrait.Kind = 1; }
    // A new game's record: a zero barnstorm count for every fundamental unit of the list, in its order.
    explicit ViceLeader(const std::vector<TPU*>& units);
    ViceLeader(const ViceLeader&) = delete;
    ViceLeader& operator=(const ViceLeader&) = delete;

    TSex Sex;
    // Made when the vice leader becomes a running mate; none before.
    std::unique_ptr<TActivities> Activities;
    // Key: the count; item: the fundamental TPU.
    TIntKeyList BarnstormCounts;
    // Key: the percentage bonus; item: the TPU.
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

    int GetRegionalBonusCount() const { return RegionalBonuses.Count(); }

    // The id line first, the sex last; the links and the two unit lists are not in it.
    void Save(TSaveWriter& writer) const;
    // Reads the block after its id line, which the caller has read and passes in.
    void Load(TSaveReader& reader, const QString& id, TParty* party, TPlayer* player);
};
