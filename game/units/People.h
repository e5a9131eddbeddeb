#pragma once
// The simulated electorate of a political unit: for every election of the unit, how many voters are committed
// to, leaning to or undecided about each candidate, and how many do not vote. The unit's vote tally reads
// these counts. Holds what the tally needs; the voter groups and their daily update grow it.

#include <cstdint>
#include <memory>
#include <vector>

class TElection;
class TLeader;
class TPU;

// Vote types of a voter group's choice, as the electorate counts them.
namespace VoteType {
constexpr int Committed = 0;
constexpr int Leaning = 1;
constexpr int Undecided = 2;
constexpr int NotVoting = 3;
} // namespace VoteType

class TPeople {
public:
    // One candidate's voters in one election, by vote type.
    struct TLeaderVotes {
        TLeader* Leader = nullptr;
        std::int64_t Committed = 0;
        std::int64_t Leaning = 0;
        std::int64_t Undecided = 0;
        std::int64_t NotVoting = 0;

        // 0 for a type outside 0..3.
        std::int64_t Get(int voteType) const;
    };

    // The electorate's summary of one election of its unit.
    struct TElectionData {
        explicit TElectionData(TElection* election) : Election(election) {}

        TElection* Election;
        std::vector<TLeaderVotes> Votes;
        // Voters taking part.
        std::int64_t Voters = 0;

        // The candidate's entry; null when it has none.
        TLeaderVotes* FindLeaderVotes(const TLeader* leader);
        const TLeaderVotes* FindLeaderVotes(const TLeader* leader) const;
        // 0 for a candidate without an entry.
        std::int64_t GetVoteCount(const TLeader* leader, int voteType) const;
    };

    TPeople() = default;
    TPeople(const TPeople&) = delete;
    TPeople& operator=(const TPeople&) = delete;

    TPU* Unit = nullptr;
    // One record per election of the unit, in the order of its election list.
    std::vector<std::unique_ptr<TElectionData>> Elections;

    // The first record whose election belongs to the same party as the given one (no party: the general
    // election), so that any unit's election finds the same contest here; null when there is none.
    TElectionData* FindElectionData(const TElection* election) const;
    // The candidate's voters of the vote type in the election; 0 when the electorate keeps no count for the
    // election or the candidate.
    std::int64_t GetVoteCount(const TElection* election, const TLeader* leader, int voteType) const;
};
