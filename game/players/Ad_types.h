#pragma once
// The kinds of television ad a campaign offers (ads.xml): what producing one costs at each budget level, how
// strong it is, and what broadcasting it costs in each political unit. The engine's catalogue owns the ad
// types of the game; a political ad read from a saved game carries a copy of its own.

#include "Key_list.h"
#include "Save_lines.h"

#include <memory>
#include <QString>
#include <vector>

class TAd;
class TGameEngine;
class TPlayer;
class TPU;

// One budget level of an ad type. The game asks for the levels named "LOW", "MED" and "HIGH".
struct TAdQuality {
    QString Name;
    // Money spent to produce one ad, whole money units.
    int Budget = 0;
    // Game days the production takes.
    int TurnsToMake = 0;
    // Percent.
    int ChanceHighlySuccessful = 0;
};

class TAdType {
public:
    TAdType() = default;
    TAdType(const TAdType&) = delete;
    TAdType& operator=(const TAdType&) = delete;

    // In the order added; each level is owned by this ad type alone.
    std::vector<std::unique_ptr<TAdQuality>> Qualities;
    QString Id;
    QString Name;
    QString Description;
    // Broadcast nationally, costed in the universal unit.
    bool UniversalDistribution = false;
    int BasePower = 0;
    // Percent.
    int AttackBackfireChance = 0;
    int AttackPowerBonus = 0;
    // The most days an ad of this type runs in one unit; -1 for no limit.
    int MaxTurnsCanRun = 0;
    // Key: cost per game day in the unit that is the entry's data (a TPU of the game's tree, not owned).
    // Kept in the order added; an entry whose unit is null never matches.
    TDoubleKeyList BroadcastCosts;
    // Cost per game day in a unit of Population people; other units are scaled by their population.
    double BroadcastCostDefault = 0;
    double Population = 0;
    double BroadcastCostUniversal = 0;

    // Appends a copy of the level and returns its index.
    int AddQuality(const TAdQuality& quality);
    // The first level whose name, upper-cased, equals the text exactly; null when none does.
    TAdQuality* FindQuality(const QString& name) const;
    // Budget levels 0, 1 and 2 stand for "LOW", "MED" and "HIGH"; any other level has none.
    TAdQuality* GetQualityByLevel(int level) const;
    // Per game day. An explicit entry wins over everything, the universal unit's own cost over the cost
    // scaled by population.
    double GetBroadcastCostInUnit(const TPU* unit) const;

    // Lines of the block besides its quality levels (4 each) and cost entries (2 each).
    static constexpr int BlockFixedLines = 13;
    // Cost entries are written with their unit's name and read back by name under root; entries without a
    // unit have no form in the block and are left out.
    void Save(TSaveWriter& writer) const;
    // Into a freshly made ad type.
    void Load(TSaveReader& reader, TPU* root);
};

// The game's catalogue of ad types, in ads.xml order (saved order after a load), with the campaign's
// advertising settings.
class TAdTypes {
public:
    explicit TAdTypes(TGameEngine* engine) : Engine(engine) {}
    TAdTypes(const TAdTypes&) = delete;
    TAdTypes& operator=(const TAdTypes&) = delete;

    TGameEngine* const Engine;
    // The day's running ads of every player in the race, then the PAC ads.
    void RunDailyAds();
    // One day of the ad wherever it runs: every fundamental unit for a national run, those below each
    // running region, and each running fundamental unit; the run counters of the root and the regions count
    // the day too. The population reached is added to total.
    void RunAdInUnits(TPlayer* player, TAd& ad, double& total);
    // The ad's day in one fundamental unit: an attack ad's first run may backfire or stir a controversy;
    // on a day of the ad ban the ad is switched off there; otherwise the run is counted, its power moves
    // the standing and the unit's population is added to total.
    void RunAdInUnit(TPlayer* sponsor, TPU* unit, TAd& ad, double& total);
    // No fundamental unit has counted a run of the ad yet.
    bool IsFirstRun(const TAd& ad) const;
    // Switches the ad off in the root, the regions and the fundamental units where it has run its most;
    // true when it did so anywhere.
    bool EndFinishedRuns(TAd& ad) const;
    // The candidates' political action committees may each run an ad today.
    void RunPacAds();
    int MaxPerPlayer = 0;
    // Power added to an ad localized to an abstract unit below the universal unit, or to a fundamental unit.
    double BonusLocalizedRegion = 0;
    double BonusLocalizedConstituency = 0;
    // Percent per point of the leader's ads strength on the five-point scale.
    double AdsStrengthHighlySuccessfulMultiple = 0;
    // Percent added when an insight is used.
    double AdHighlySuccessfulInsightBonus = 0;

    int GetCount() const { return static_cast<int>(types.size()); }
    // Null outside 0..GetCount()-1.
    TAdType* GetAdType(int index) const;
    // Exact id, letter case included.
    TAdType* FindById(const QString& id) const;
    // Takes the ad type over; returns its position. Null is refused (-1): the catalogue holds no empty entry.
    int Add(std::unique_ptr<TAdType> adType);
    // The ad type after the given one, the first after the last; the first one for an ad type the catalogue
    // does not hold (by identity); null when the catalogue is empty.
    TAdType* GetNext(const TAdType* adType) const;
    // The chance of the ad type's quality level for the budget level, at most 100; 0 without an ad type or
    // without such a level.
    static int GetChanceHighlySuccessful(const TAdType* adType, int level);

    // A count line, then each ad type's block.
    void SaveTypes(TSaveWriter& writer) const;
    // Appends the ad types read after those already held.
    void LoadTypes(TSaveReader& reader, TPU* root);
    // The whole block: the ad types, then the five settings. The ad types' units are read under the engine's
    // root unit.
    void Save(TSaveWriter& writer) const;
    void Load(TSaveReader& reader);

private:
    std::vector<std::unique_ptr<TAdType>> types;
};
