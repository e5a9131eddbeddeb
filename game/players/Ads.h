#pragma once
// A player's political ads, oldest first. The list owns its ads, makes and deletes them, hands each its
// daily production step and answers what the turn, the computer players and the screens ask about them.

#include "Ad.h"

#include <memory>
#include <QStringList>
#include <vector>

class TAds {
public:
    explicit TAds(TGameEngine* engine) : Engine(engine) {}
    TAds(const TAds&) = delete;
    TAds& operator=(const TAds&) = delete;

    TGameEngine* Engine;

    void SetEngine(TGameEngine* engine) { Engine = engine; }

    // Appends a new ad (see TAd's full constructor) and returns it. Without an ad type no ad can be made:
    // nothing is added and the result is null.
    TAd* CreateAd(TPlayer* player, TAdType* adType, int qualityLevel, const std::vector<TPU*>& units,
                  TPU* unit, bool targeted, TDateValue date);
    // Gives the ad another type and takes again what depends on it; production starts over at the new
    // length, with the chance of success the caller gives. Nothing is charged or refunded.
    static void ChangeAdType(TAd& ad, TAdType* adType, double chance);
    // Outside the list: std::out_of_range, and nothing changes.
    void DeleteAdAt(int index);
    // An ad the list does not hold: std::out_of_range, and nothing changes.
    void DeleteAd(const TAd* ad);

    // Every ad appends its own lines (a delay) to messages, the owner's notes.
    void AdvanceAll(QStringList& messages);

    int GetAdCount() const { return static_cast<int>(list.size()); }
    // Null outside the list.
    TAd* GetAd(int index) const;
    bool AnyInProduction() const;
    // Ads in production localized to that very unit; every ad in production for a null unit.
    int CountInProduction(const TPU* unit) const;
    // The oldest such ad, or null.
    TAd* GetFirstProductionCounter(const TPU* unit) const;
    // The summed power in the unit of the ads that are not halted: an ad counts where it runs, and once more
    // in every other unit when it runs nationally. player owns the list.
    double GetEffectInUnit(const TPlayer* player, const TPU* unit) const;

    // A count line, then each ad's block.
    void Save(TSaveWriter& writer) const;
    // Replaces the list with the ads read; an ad whose block fails to load is not added.
    void Load(TSaveReader& reader, TGameEngine* engine);

private:
    bool InProductionFor(const TAd& ad, const TPU* unit) const;

    std::vector<std::unique_ptr<TAd>> list;
};
