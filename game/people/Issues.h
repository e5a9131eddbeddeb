#pragma once
// An issue list: the game's national issues, or a political unit's own copies of them with each player's
// candidate's momentum in the unit as a whole. Every list holds the campaign's issues in the same order, so
// an index means the same issue everywhere. A unit's per-candidate lists follow the engine's player order
// (eliminated players included): entry i belongs to player i's candidate.

#include "Issue.h"

#include <memory>
#include <vector>

class TDailyNews;
class TLeader;
class TParties;
class TPlayer;
class TPU;

class TIssues {
public:
    // Without a unit: the national list.
    explicit TIssues(TPU* unit = nullptr) : PU(unit) {}
    TIssues(const TIssues&) = delete;
    TIssues& operator=(const TIssues&) = delete;

    TPU* const PU;
    // Owned, in the order added.
    std::vector<std::unique_ptr<TIssue>> Items;
    // Per player, in player order: the candidate (the item) and its momentum in the unit, the sum over the
    // unit's issues of importance times momentum. Empty in the national list.
    TDoubleKeyList Momentum;

    int GetIssueCount() const { return static_cast<int>(Items.size()); }
    // Null outside 0..count-1.
    TIssue* GetIssue(int index) const;
    // The first issue whose id equals the text exactly (letter case included), or null.
    TIssue* FindIssue(const QString& id) const;
    // The list takes the issue; returns its index.
    int AddIssue(std::unique_ptr<TIssue> issue);

    // Sets the candidate's entry, appending one when there is none; returns the entry's index.
    int SetMomentum(double value, TLeader* leader);
    // 0 (never -1) for an index or a candidate without an entry.
    double GetMomentumAt(int playerIndex) const;
    double GetMomentum(const TLeader* leader) const;

    // --- choices and averages ---
    // The mean importance over every issue; 0 for an empty list.
    double GetAverageImportance() const;
    // An issue drawn with odds in proportion to its importance, plus the day's news coverage of it when news
    // is given (one draw). Null, after the draw, when nothing can be chosen (no issue, or every weight 0):
    // the caller skips what it would have done with the issue.
    TIssue* GetRandomWeighted(const TDailyNews* news) const;
    // Any issue, all equally likely (one draw); null for an empty list.
    TIssue* GetRandomIssue() const;
    // One of the issues on which scandals apply, all equally likely (one draw); null when there is none.
    TIssue* GetRandomScandalIssue() const;
    // The mean position over the position issues, weighted by importance when asked: the voters' centres, or
    // the player's candidate's platform as this unit weighs it; on the 1..7 scale or as -100..100. Only a
    // unit's list can answer (the national list reports that and gives 0), and a list without weight gives 0.
    double GetAveragePosition(const TPlayer* player, bool weighted, bool asPercent) const;
    // The weighted average position rounded half away from zero.
    int GetRoundedAveragePosition(const TPlayer* player) const;

    // --- momentum upkeep (a unit's list only) ---
    // Rebuilds, children first, an abstract unit's momentum as its children's population-weighted mean, then
    // every unit's per-candidate weighted momentum and totals, for the first playerCount players.
    void UpdateMomentum(int playerCount);
    // Moves each non-zero momentum of a fundamental unit one step toward 0 with the game's daily decay
    // chance; a zero momentum draws nothing.
    void DecayMomentum();

    // A unit's list writes its issues with their unit part and then its momentum entries; the national list
    // only its issues. Load reads a unit's list when parties are given, every candidate id resolved in them.
    void Save(TSaveWriter& writer) const;
    void Load(TSaveReader& reader, const TParties* parties);
};

// A position on the 1..7 scale as -100 (far left) .. 100 (far right), the centre 4 at 0.
double PositionToPercent(double position);
