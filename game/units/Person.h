#pragma once
// One simulated voter group of a unit's electorate: the voters it stands for, an optional party it identifies
// with, a platform standing for its views, a raw opinion of every candidate and the favorability that follows
// from it, and for every election of its unit the candidate it would vote for and how firmly.
//
// A unit holds up to twenty thousand groups and every one is re-evaluated every day, so a group is kept
// compact: its favorability entries and choices live in small arrays of its own, and the five thresholds,
// which nothing changes, are constants of the class.

#include "Save_lines.h"

#include <cstdint>
#include <memory>
#include <vector>

class TElection;
class TGameEngine;
class TLeader;
class TParty;
class TPlatform;
class TPlayer;
class TPU;

// The candidates on an election's ballot, handed to the rankings as a filter; null for no filter.
using TBallot = std::vector<TLeader*>;

// How firmly a voter group holds to its choice in an election; the electorate counts its voters by it.
namespace VoteType {
constexpr int Committed = 0;
constexpr int Leaning = 1;
constexpr int Undecided = 2;
// Alienated: the group does not vote.
constexpr int NotVoting = 3;
} // namespace VoteType

// A candidate whose player has not left the race (with the vote shares).
bool IsInRace(const TLeader* candidate);

class TPerson {
public:
    // The group's choice in one election of its unit.
    struct TChoice {
        TElection* Election = nullptr;
        // Null when nobody passes the group's filters.
        TLeader* Leader = nullptr;
        int State = VoteType::Committed;

        bool IsCommitted() const { return State == VoteType::Committed; }
        bool IsLeaning() const { return State == VoteType::Leaning; }
        bool IsUndecided() const { return State == VoteType::Undecided; }
        bool IsAlienated() const { return State == VoteType::NotVoting; }

        // The election's party id (empty for the general election), the leader's id (empty for none), the
        // state.
        void Save(TSaveWriter& writer) const;
        // The party must have an election in the unit and the leader must be a player's candidate.
        void Load(TSaveReader& reader, const TPU& unit, const TGameEngine& engine);
    };

    // The raw opinion of one candidate, which campaign effects move; the favorability follows from it.
    struct TOpinion {
        TLeader* Leader = nullptr;
        double Opinion = 0;
        // The candidate's place in the player list when the entry was made: a hint that lets the electorate
        // find the candidate's summaries without a search. Not saved.
        int Slot = -1;
    };

    // Fixed for every group.
    static constexpr double LeanThreshold = 25.0;
    static constexpr double CommitThreshold = 50.0;
    static constexpr double CommitMargin = 25.0;
    static constexpr double LeanMargin = 10.0;
    static constexpr double DistanceWeight = 0.75;

    // One record per election of the unit, in the unit's election order.
    std::vector<TChoice> Choices;
    double Size = 0;
    // Null: the group is at distance 0 from every candidate.
    TPlatform* Platform = nullptr;
    TParty* Party = nullptr;
    // How firmly the group holds to its party; only 0 or not 0 matters.
    int Attachment = 0;

    // ---- Filling ----
    // The size, a favorability entry of 0 for every player's candidate in player order, and a choice for
    // every election of the unit.
    void Init(const std::vector<std::unique_ptr<TPlayer>>& players, double size, const TPU& unit);
    // One favorability entry more, last in the list, as a saved group is read back.
    void AppendEntry(double favorability, const TOpinion& opinion) {
        entries.push_back({favorability, opinion});
    }

    // ---- Look-ups ----
    int GetFavorabilityCount() const { return static_cast<int>(entries.size()); }
    // -1 when the candidate has no entry.
    int IndexOfLeader(const TLeader* leader) const;
    // Null outside the list.
    TOpinion* GetOpinionEntry(int index);
    const TOpinion* GetOpinionEntry(int index) const;
    // -1.0 when the candidate has no entry, or outside the list.
    double GetFavorability(const TLeader* leader) const;
    double GetFavorabilityAt(int index) const;
    // Null outside the list.
    TLeader* GetLeaderAt(int index) const;
    double GetOpinionAt(int index) const;
    // The candidate must have an entry; one without reads 0 and takes nothing.
    double GetOpinion(const TLeader* leader) const;
    void SetOpinion(const TLeader* leader, double value);
    // Sets the key alone, as an abstract unit's group takes its children's means; nothing outside the list.
    void SetFavorabilityAt(int index, double value);
    // Null outside the list.
    TChoice* GetChoice(int index);
    const TChoice* GetChoice(int index) const;
    // The first choice whose election belongs to the party (none: the general election).
    TChoice* GetChoiceForParty(const TParty* party);
    const TChoice* GetChoiceForParty(const TParty* party) const;
    const TChoice* GetChoiceForElection(const TElection* election) const;

    // Calls visit(favorability, opinion entry) for every entry in list order; the electorate's counts walk
    // every group this way every day.
    template <typename Visit> void ForEachEntry(Visit&& visit) const {
        for (const TEntry& entry : entries)
            visit(entry.Key, entry.Item);
    }

    // ---- Opinion and favorability ----
    // 25 for a candidate of the group's own party held loosely, 15 held firmly, else 0.
    double GetPartyBonus(const TLeader* leader) const;
    double GetAversion(const TLeader* leader) const;
    double GetAffinity(const TLeader* leader) const;
    // The favorability the group would show at opinion 50.
    double GetNeutralFavorability(const TLeader* leader) const;
    // Every favorability from its opinion and the candidate's affinity (0 out of the race), then the list
    // ranked highest first by the keyed lists' exchange sort. affinities, when given, holds the affinity of
    // the candidate at each entry's place in the list, as GetAffinity computes it.
    void RecomputeFavorability(const double* affinities = nullptr);
    // Sets the opinion so that the next recomputation shows x; the opinion is not held to 0..100, so a
    // favorability above what the candidate's affinity allows is kept until the clamp of the recomputation.
    // Returns the favorability that opinion gives; 50 with nothing stored when the affinity is 0.
    double SetFavorability(const TLeader* leader, double x);
    // The opinion moved and kept within 0..100.
    void AddOpinion(const TLeader* leader, double amount);
    // A campaign effect's share for this group: one draw, then most groups skip it; the rest take it damped
    // away from the neutral favorability and by how firmly they hold their current choice.
    void ChangeFavorability(const TLeader* leader, double amount);
    // The same with its draw already taken (ChanceDraw).
    void ChangeFavorability(const TLeader* leader, double amount, int draw);
    // The chance, in percent, that a group passes a campaign effect over.
    static double EffectSkipChance();
    // The share of a campaign effect whose draw let it through, for the entry at index (none outside the
    // list), with the candidate's affinity as GetAffinity gives it: the electorate's momentum phase finds
    // both once for many changes.
    void ChangeFavorabilityAt(int index, double affinity, const TLeader* leader, double amount);
    // Supporters of the supported candidate warm to the leader: nothing for a negative amount or a group
    // whose choice in the supported candidate's party is someone else.
    void AddSupportersOpinion(const TLeader* leader, double amount, const TLeader* supported, bool doubled);

    // ---- Choices ----
    // The n-th (from 1) candidate in the race, within the party or over all parties when none, passing over
    // the candidates the ballot leaves out (only the ballot party's when one is given); null when none.
    TLeader* GetPreferred(const TParty* party, int n, const TBallot* ballot, const TParty* ballotParty) const;
    // 0 committed, 1 leaning, 2 undecided for a favourite at a with the runner-up at b.
    static int ClassifyLead(double a, double b) {
        const double lead = a - b;
        if (a >= CommitThreshold && lead >= CommitMargin)
            return VoteType::Committed;
        if (a >= LeanThreshold && lead >= LeanMargin)
            return VoteType::Leaning;
        return VoteType::Undecided;
    }
    int ClassifyChoice(const TChoice& choice, const TBallot* ballot, const TParty* ballotParty) const;
    // Recomputes the favorabilities, then every choice's candidate and state.
    void Reevaluate(const TBallot* ballot, const TParty* ballotParty, const double* affinities = nullptr);
    // Whether the group votes in the election: not alienated there, and its favourite over all parties is
    // also its favourite in the election's party.
    bool TakesPart(const TElection* election, const TBallot* ballot, const TParty* ballotParty) const;
    // While the group's party still picks its nominee; for a group without a party, until the primaries are
    // over.
    bool IsPrimarySeason(const TGameEngine* engine) const;
    // Undecided in its current race, or without one.
    bool IsUndecided(const TGameEngine* engine) const;
    // The favourite, then every following candidate within the lean margin of it.
    void CollectCloseLeaders(std::vector<TLeader*>& out) const;

    // ---- Saved block ----
    // The choices, the size, the platform's name, the favorability entries as they stand, the party id
    // ("NULL" for none) and the attachment.
    void Save(TSaveWriter& writer) const;
    // Into a group fresh from its constructor. Every name must resolve: a party, leader, platform or
    // election the game lacks is a damaged save.
    void Load(TSaveReader& reader, const TPU& unit, const TGameEngine& engine);

private:
    struct TEntry {
        double Key = 0;
        TOpinion Item;
    };
    // Index of the n-th preferred entry as GetPreferred counts it, or -1.
    int PreferredIndex(const TParty* party, int n, const TBallot* ballot, const TParty* ballotParty) const;
    // ClassifyChoice with the favourite's place already found.
    int ClassifyFrom(const TChoice& choice, int top, const TBallot* ballot, const TParty* ballotParty) const;
    // The choice a favorability change is weighed against; null when there is none.
    const TChoice* RelevantChoice(const TLeader* leader) const;
    static void SortDescending(std::vector<TEntry>& list);

    std::vector<TEntry> entries;
};

// The stored distance between two platforms; 0 when either is null or has none.
double PlatformDistance(const TPlatform* a, const TPlatform* b, const TGameEngine* engine);
// 100 less the aversion, from the platform distance and the party bonus, as every group computes it.
inline double AffinityFor(double distance, double partyBonus) {
    return 100.0 - (TPerson::DistanceWeight * distance + (25.0 - partyBonus));
}
