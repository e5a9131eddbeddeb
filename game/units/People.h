#pragma once
// The simulated electorate of one political unit. Where votes are cast it is a set of voter groups that
// re-evaluate every candidate day by day; in an abstract unit it is a single group standing for the sum of
// its children. For every election of the unit it keeps a summary: each candidate's voters by how firmly
// they hold to him, a ten-bin histogram of favorability and the voter-weighted mean favorability. The vote
// count reads the summaries; campaign effects reach the voters through the interventions below.

#include "Date_value.h"
#include "Key_list.h"
#include "Person.h"
#include "Save_lines.h"

#include <array>
#include <cstdint>
#include <memory>
#include <QString>
#include <ranges>
#include <utility>
#include <vector>

class TElection;
class TGameEngine;
class TLeader;
class TParty;
class TPlayer;
class TPU;

// The scenario's "persons_count" kept to 500..20,000; 1,000 when it is missing or not a whole number.
std::int64_t PersonsCountSetting(const QString& scenarioValue);

class TPeople {
public:
    struct TLeaderVotes {
        TLeader* Leader = nullptr;
        std::int64_t Committed = 0;
        std::int64_t Leaning = 0;
        std::int64_t Undecided = 0;
        std::int64_t NotVoting = 0;

        // By vote type 0..3; 0 for any other.
        std::int64_t Get(int type) const;
    };

    struct TFavorabilityPoint {
        double Value = 0;
        std::int64_t Voters = 0;
        TDateValue Date = 0;
    };

    struct TLeaderHistory {
        TLeader* Leader = nullptr;
        // One point during a game.
        std::vector<TFavorabilityPoint> Points;
    };

    struct TLeaderHistogram {
        TLeader* Leader = nullptr;
        // Bin i holds favorabilities from 10 i to under 10 i + 10; 100 and above go to the last bin, below 0
        // to the first.
        std::array<double, 10> Shares{};
        std::array<std::int64_t, 10> Counts{};

        static int BinOf(double favorability) {
            const double bin = favorability / 10.0;
            if (!(bin >= 0))
                return 0;
            return bin >= 9 ? 9 : static_cast<int>(bin);
        }
        void AddVoters(double favorability, std::int64_t count) {
            Counts[static_cast<std::size_t>(BinOf(favorability))] += count;
        }
    };

    // One election of the unit: the summaries hold one entry per player's candidate, in player order.
    struct TElectionData {
        explicit TElectionData(TElection* election = nullptr) : Election(election) {}

        TElection* Election;
        std::vector<TLeaderVotes> Votes;
        // The voters taking part in the election.
        std::int64_t Voters = 0;
        std::vector<TLeaderHistory> Favorability;
        std::vector<TLeaderHistogram> Histograms;

        // Null when the candidate has no entry.
        TLeaderHistory* FindHistory(const TLeader* leader);
        const TLeaderHistory* FindHistory(const TLeader* leader) const;
        TLeaderHistogram* FindHistogram(const TLeader* leader);
        const TLeaderHistogram* FindHistogram(const TLeader* leader) const;
        TLeaderVotes* FindLeaderVotes(const TLeader* leader);
        const TLeaderVotes* FindLeaderVotes(const TLeader* leader) const;
        // Null outside the lists.
        TLeaderHistogram* GetHistogram(int index);
        TLeaderVotes* GetLeaderVotes(int index);

        // The last point's value and voters; 0 for a candidate without a history or a point.
        double GetFavorability(const TLeader* leader) const;
        std::int64_t GetFavorabilityVoters(const TLeader* leader) const;
        // Overwrites the first point (making one when the history has none yet); nothing for a candidate
        // without a history.
        void SetFavorability(const TLeader* leader, double value, std::int64_t voters, TDateValue date);
        // Type 0..3 adds to that count; any other type adds nothing.
        void AddVotes(const TLeader* leader, int type, std::int64_t count);
        // The other record's four counts, candidate by candidate.
        void AddVotesFrom(const TElectionData& other);
        std::int64_t GetVoteCount(const TLeader* leader, int type) const;

        void Save(TSaveWriter& writer) const;
        // Every reference must resolve: the party to an election of the unit, the ids to players'
        // candidates.
        void Load(TSaveReader& reader, const TPU& unit, const TGameEngine& engine);
    };

    explicit TPeople(TPU* unit = nullptr) : Unit(unit) {}
    TPeople(const TPeople&) = delete;
    TPeople& operator=(const TPeople&) = delete;

    TPU* Unit;
    std::int64_t Population = 0;
    std::int64_t EligibleVoters = 0;
    // In creation order.
    std::vector<TPerson> Persons;
    // The groups asked for at the build; only the build reads it.
    double PersonsCount = 0;
    // One per election of the unit, in the unit's election order.
    std::vector<std::unique_ptr<TElectionData>> Elections;
    // The records themselves, in list order.
    auto Records() {
        return std::views::transform(Elections, [](const auto& record) -> TElectionData& { return *record; });
    }
    auto Records() const {
        return std::views::transform(Elections,
                                     [](const auto& record) -> const TElectionData& { return *record; });
    }

    // ---- Build and look-ups ----
    // Fills an electorate fresh from its constructor at game creation: the unit's figures, a zeroed summary
    // per election and player, and the voter groups of equal size (one in an abstract unit).
    void Build(TPU* unit, const std::vector<std::unique_ptr<TPlayer>>& players, std::int64_t personsCount);
    int GetPersonCount() const { return static_cast<int>(Persons.size()); }
    // Null outside the lists.
    TPerson* GetPerson(int index);
    TElectionData* GetElectionData(int index);
    int GetElectionDataCount() const { return static_cast<int>(Elections.size()); }
    // The record of the same party's contest (the general election's for no party), so that any unit's
    // election finds its match here; null when there is none.
    TElectionData* FindElectionData(const TElection* election);
    const TElectionData* FindElectionData(const TElection* election) const;
    TElectionData* FindElectionDataByParty(const TParty* party);
    const TElectionData* FindElectionDataByParty(const TParty* party) const;

    // ---- Daily update ----
    // On the universal unit: every fundamental unit, then the universal unit's children, then itself.
    // Elsewhere nothing.
    void UpdateTree(const TBallot* candidates = nullptr, const TParty* party = nullptr);
    // One fundamental unit: the groups re-evaluated, then every summary counted from them. Gives what
    // UpdatePersons, CountHistograms, CountVotes and UpdateFavorability give in turn, in one pass.
    void UpdateFundamental(const TBallot* candidates = nullptr, const TParty* party = nullptr);
    void UpdatePersons(const TBallot* candidates = nullptr, const TParty* party = nullptr);
    void CountHistograms(const TBallot* candidates = nullptr, const TParty* party = nullptr);
    void CountVotes(const TBallot* candidates = nullptr, const TParty* party = nullptr);
    void ClearHistograms();
    void ClearVotes();
    // Each record's voters: the groups taking part, or the children's voters in an abstract unit.
    void CountVoters(const TBallot* candidates = nullptr, const TParty* party = nullptr);

    // ---- Summaries ----
    void UpdateSummaries(const TBallot* candidates = nullptr, const TParty* party = nullptr);
    // Abstract units: the children's histograms and vote counts added up.
    void SumHistograms(const TBallot* candidates = nullptr, const TParty* party = nullptr);
    void SumVotes();
    // Every unit: the voter-weighted mean favorabilities, dated today.
    void UpdateFavorability(const TBallot* candidates = nullptr, const TParty* party = nullptr);

    // ---- Results ----
    // The candidate's voters of that type in the election's record; 0 without a record or entry.
    std::int64_t GetVoteCount(const TElection* election, const TLeader* leader, int type) const;
    double GetLeaderFavorability(const TElection* election, const TLeader* leader) const;
    // One point more on every history: a copy of the last (0 for the first), dated today.
    void AddFavorabilityPoints();

    // ---- Interventions ----
    // Each group takes its share of the change (one draw a group); nothing, and no draw, for 0.
    void ChangeFavorability(const TLeader* leader, double amount);
    // Each undecided group with a contender in the list may break toward one of them (two draws).
    void NudgeUndecided(const TDoubleKeyList& swings);
    // A day's momentum: ChangeFavorability for each change in order, then, with a list of swings,
    // NudgeUndecided. The outcome and the draws are those of the calls one after the other; each group is
    // visited once, its changes' draws taken ahead.
    void ApplyMomentum(const std::vector<std::pair<const TLeader*, double>>& changes,
                       const TDoubleKeyList* swings);
    void AddVoterLeaderValue(const TLeader* keyLeader, double amount, const TLeader* leader, bool doubled);
    // On the universal unit: every fundamental unit's groups hand a leaving candidate's support on.
    void TransferSupportOnExit(const TLeader* leader);
    // The groups that prefer the leaving candidate in his party give his favorability to their second
    // choice there.
    void TransferSupport(const TLeader* leader);

    // ---- Saved block ----
    void Save(TSaveWriter& writer) const;
    // Appends what was saved; every reference must resolve.
    void Load(TSaveReader& reader, TPU* unit, const TGameEngine& engine);

private:
    void NudgeIfUndecided(TPerson& person, const TDoubleKeyList& swings, std::vector<TLeader*>& contenders,
                          TDoubleKeyList& weights);
    TDateValue Today() const;
    bool IsFundamental() const;
    TGameEngine* Engine() const;
};
