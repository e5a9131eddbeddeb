#pragma once
// The research a player's campaign runs: insights into an issue in a unit, which strengthen ads, and scandals
// against a rival, which the daily scandal phase turns into bad news for the rival. Each item in research may
// complete each day with a chance equal to its progress in percent.

#include "Save_lines.h"

#include <memory>
#include <QString>
#include <vector>

class TGameEngine;
class TIssue;
class TPlayer;
class TPU;

struct TBreakthrough {
    static constexpr int Insight = 0;
    static constexpr int Scandal = 1;
    static constexpr int BeingResearched = 0;
    static constexpr int Halted = 1;
    static constexpr int Completed = 2;

    // An empty record for a load.
    TBreakthrough() = default;
    // An insight never keeps a target, whatever is passed.
    TBreakthrough(TIssue* issue, TPlayer* target, int kind, TPU* unit);

    int kind = Insight;
    int state = BeingResearched;
    double startProgress = 1.0;
    // Percent, kept within 0..100.
    double progress = 1.0;
    // 0 low, 1 medium, 2 high; rolled when a scandal completes.
    int damage = 0;
    TIssue* issue = nullptr;
    TPlayer* target = nullptr;
    TPU* unit = nullptr;
    // 2 free; 0 reserved by an ad being designed, or a scandal whose release is ordered.
    int usesLeft = 2;

    bool IsScandal() const { return kind == Scandal; }
    bool IsCompleted() const { return state == Completed; }
    bool IsInResearch() const { return state == BeingResearched; }
    // Clamped to 0..100.
    void AddProgress(double amount);
    // A scandal draws its damage: two draws, 25% then 5%; an insight draws nothing.
    void Complete();
    // Whether the record serves the unit: its own unit always; an insight also the unit's parent and, below
    // a grouping that is not the universal unit, the units that share that grouping. No unit: every record.
    bool AppliesTo(const TPU* where) const;

    void Save(TSaveWriter& writer) const;
    // The issue by id, the target by its leader's id or the absent-object line, the unit by name; any of them
    // that resolves to nothing is a damaged save.
    void Load(TSaveReader& reader, const TGameEngine& engine);
};

class TResearch {
public:
    explicit TResearch(TGameEngine* engine) : scandals(this, engine), engine(engine) {}
    TResearch(const TResearch&) = delete;
    TResearch& operator=(const TResearch&) = delete;

    int GetBreakthroughCount() const { return static_cast<int>(breakthroughs.size()); }
    // Outside the list: std::out_of_range.
    TBreakthrough& GetBreakthrough(int index) const {
        return *breakthroughs.at(static_cast<std::size_t>(index));
    }
    bool IsScandal(int index) const { return GetBreakthrough(index).IsScandal(); }
    bool IsBeingResearched(int index) const { return GetBreakthrough(index).IsInResearch(); }

    // Command points one item in research occupies per day.
    int GetDailyCost() const { return dailyCost; }

    // The callers check the command points and that nothing is in research for the unit.
    TBreakthrough* StartBreakthrough(TIssue* issue, TPlayer* target, int kind, TPU* unit);
    // Gained on the trail: completed at once (a scandal draws its damage), and the daily cost is left alone.
    TBreakthrough* AddCompletedBreakthrough(TIssue* issue, TPlayer* target, int kind, TPU* unit);
    // Nothing in research for the unit: nothing changes.
    void HaltResearchFor(const TPU* unit);
    // Outside the list: nothing.
    void DeleteBreakthrough(int index);
    // The first completed record whose issue and target are none or the given ones; -1 for none.
    int FindCompleted(const TIssue* issue, const TPlayer* target) const;
    void ConsumeCompletedBreakthrough(const TIssue* issue, const TPlayer* target);
    // A finished ad spends the first completed insight on its issue (or on none); a scandal is never an
    // ad's to spend.
    void ConsumeCompletedInsight(const TIssue* issue);

    void SetBreakthroughUses(TBreakthrough& record, int uses) { record.usesLeft = uses; }
    // Reserves, and frees again, the completed records on the issue that serve the unit.
    void UseCompletedOnIssue(const TIssue* issue, const TPU* unit);
    void RestoreUsesOnIssue(const TIssue* issue, const TPU* unit);

    bool IsResearchingFor(const TPU* unit) const;
    // The first record in research that serves the unit; null for none.
    TBreakthrough* findBreakthroughBeingResearched(const TPU* unit) const;
    TIssue* GetIssueBeingResearched(const TPU* unit) const;
    TPlayer* GetTargetBeingResearched(const TPU* unit) const;
    // Whole percent; 0 when nothing is in research for the unit.
    int GetProgressFor(const TPU* unit) const;
    int CountCompletedFor(const TPU* unit) const;
    int CountInsightsInResearchFor(const TPU* unit) const;
    int CountScandalsInResearchFor(const TPU* unit) const;
    // Reserved insights count too.
    int CountCompletedOnIssueFor(const TIssue* issue, const TPU* unit) const;
    // Completed, free, on that issue against that target (none matches only records without one).
    int CountUsableFor(const TIssue* issue, const TPlayer* target, const TPU* unit) const;

    // One day for the record; true when it completed on this call, after which the player gets a note. The
    // target value is the target leader's corruption (10 less the integrity for the integrity issue).
    bool AdvanceOneDay(TPlayer* player, double targetValue, TBreakthrough& record, double researchStrength);
    static double GetInsightProgressPerDay(double researchStrength);
    // Percent chance that the record completes within the coming turn; may exceed 100.
    double GetInsightChanceThisTurn(const TBreakthrough& record, double researchStrength) const;
    double GetScandalChanceThisTurn(const TBreakthrough& record, double targetValue,
                                    double researchStrength) const;

    struct TScandals {
        TScandals(TResearch* owner, TGameEngine* engine) : owner(owner), engine(engine) {}
        TResearch* const owner;
        TGameEngine* const engine;

        int CountCompletedFor(const TPU* unit) const;
        int CountUsedUpFor(const TPU* unit) const;
        // Completed or halted, wherever researched.
        int CountNotInResearch() const;
        // The completed scandal at that position among those that serve the unit; null past the last.
        TBreakthrough* GetCompletedFor(int position, const TPU* unit) const;
        // "Low", "Medium", "High". Outside the list: std::out_of_range.
        QString GetDamageString(int index) const;
        static double GetScandalProgressPerDay(double researchStrength, double targetValue);
    };
    TScandals scandals;

    // A count line, each record's nine lines, the daily cost.
    void Save(TSaveWriter& writer) const;
    // Into a research fresh from the constructor.
    void Load(TSaveReader& reader);

private:
    template <typename Pred> int CountIf(Pred pred) const;
    double ChanceThisTurn(const TBreakthrough& record, double dailyIncrease) const;

    std::vector<std::unique_ptr<TBreakthrough>> breakthroughs;
    int dailyCost = 1;
    TGameEngine* const engine;
};
