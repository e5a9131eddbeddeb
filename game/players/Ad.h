#pragma once
// One political television ad of one player: produced day by day at a budget level, possibly delayed, turned
// out normal or highly successful, then run in the units where its owner switches it on. The ads list of its
// owner holds it; the owner is not stored in the ad, so the operations that need it take it.

#include "Date_value.h"
#include "Key_list.h"
#include "Save_lines.h"

#include <memory>
#include <QStringList>
#include <vector>

class TAdType;
class TGameEngine;
class TIssue;
class TPlayer;
class TPU;

class TAd {
public:
    // Empty, for a load to fill.
    explicit TAd(TGameEngine* engine);
    // A new ad about player (the owner for a positive ad), made from the ad type at budget level qualityLevel
    // (0 "LOW", 1 "MED", 2 "HIGH"), able to run in units (every unit gets an entry, off, with no runs),
    // localized to unit. A targeted ad takes one production day less.
    TAd(TPlayer* player, TGameEngine* engine, int qualityLevel, TAdType* adType,
        const std::vector<TPU*>& units, TPU* unit, bool targeted, TDateValue date);
    TAd(const TAd&) = delete;
    TAd& operator=(const TAd&) = delete;
    ~TAd();

    // Production days still to go; produced at 0 or below.
    int TurnsLeft = 0;
    int TurnsToMake = 0;
    // Days put back on TurnsLeft when production is delayed.
    int DelayTurns = 0;
    bool Targeted = false;
    int BasePower = 0;
    int AttackPowerBonus = 0;
    double CharismaBonus = 0;
    bool UsesInsight = false;
    double CreationCost = 0;
    // One entry per unit (the data, not owned): key 1 when the ad runs there, else 0.
    TIntKeyList RunningUnits;
    // The same units in the same order: key the days the ad has run there.
    TIntKeyList RunCounts;
    bool Unconfirmed = false;
    bool ProductionStarted = false;
    bool Halted = false;
    bool JustCompleted = false;
    // 0 backfired, 1 normal, 2 highly successful.
    int Quality = 1;
    // Percent, as are the two bonuses added to it.
    double ChanceHighlySuccessful = 0;
    double AdsStrengthBonus = 0;
    double InsightBonus = 0;
    double AttackBackfireChance = 0;
    // -1 for no limit.
    int MaxRunsPerUnit = 0;
    // One of the catalogue's for an ad made in play; the ad's own copy for an ad read from a saved game.
    TAdType* AdType = nullptr;
    TGameEngine* Engine = nullptr;
    TIssue* IssueFocus = nullptr;
    TPlayer* FocusPlayer = nullptr;
    TPU* LocalizedTo = nullptr;
    int QualityLevel = 0;
    bool UniversalDistribution = false;
    TDateValue CreationDate = 0;
    bool ComputerLocalized = false;

    // Points the ad at another type. The copy a loaded ad carried is released once nothing uses it.
    void SetAdType(TAdType* adType);
    // Copies from the ad type's level for QualityLevel what production depends on: its cost, its length
    // (one day less when targeted) and its chance of success. A type without that level gives an ad that
    // costs nothing, takes no days and is never highly successful.
    void TakeQualityLevel();

    // One game day of production. A delay is reported in messages (the owner's notes) when a turn is one
    // day; with longer turns the player sees only the longer production.
    void AdvanceProduction(QStringList& messages);
    // When production reaches its end: false with a 5 percent chance (delayed), else true with the outcome
    // drawn. One draw, or two when not delayed.
    bool DecideOutcome();
    void FinishProduction();
    // Halts the ad and switches it off everywhere; the run counts stay.
    void StopEverywhere();

    // A unit the ad has no entry for is never running, has no runs and ignores changes.
    void SetRunningInUnit(const TPU* unit, bool on);
    bool IsRunningInUnit(const TPU* unit) const;
    void IncrementRunsInUnit(const TPU* unit);
    int GetRunsInUnit(const TPU* unit) const;

    // The power in a unit, 0 or more, to one decimal. owner holds the ad in its list. Terms that need an
    // absent issue, focus player or leader count as nothing.
    double GetPower(const TPlayer* owner, const TPU* unit) const;
    double GetIssuePower(const TPlayer* owner, const TPU* unit) const;
    // One day of running.
    double GetBroadcastCost() const;
    // One turn of running, each unit's days cut to the runs the ad has left there.
    double GetTurnBroadcastCost() const;
    double GetRunningCostFactor() const { return 1.0; }

    // References are written as ids and unit names, an absent one as the absent-object line; the block
    // carries the complete block of the ad type.
    void Save(TSaveWriter& writer) const;
    // Into an empty ad. Every reference must resolve in the engine; the ad keeps the ad type it reads.
    void Load(TSaveReader& reader, TGameEngine* engine);

    // Lines of the block besides its two unit lists (2 per entry) and its ad type block.
    static constexpr int BlockFixedLines = 28;

private:
    std::unique_ptr<TAdType> ownAdType;
};
