#include "People.h"

#include "Election.h"

std::int64_t TPeople::TLeaderVotes::Get(int voteType) const {
    switch (voteType) {
    case VoteType::Committed:
        return Committed;
    case VoteType::Leaning:
        return Leaning;
    case VoteType::Undecided:
        return Undecided;
    case VoteType::NotVoting:
        return NotVoting;
    default:
        return 0;
    }
}

TPeople::TLeaderVotes* TPeople::TElectionData::FindLeaderVotes(const TLeader* leader) {
    for (TLeaderVotes& entry : Votes)
        if (entry.Leader == leader)
            return &entry;
    return nullptr;
}

const TPeople::TLeaderVotes* TPeople::TElectionData::FindLeaderVotes(const TLeader* leader) const {
    for (const TLeaderVotes& entry : Votes)
        if (entry.Leader == leader)
            return &entry;
    return nullptr;
}

std::int64_t TPeople::TElectionData::GetVoteCount(const TLeader* leader, int voteType) const {
    const TLeaderVotes* entry = FindLeaderVotes(leader);
    return entry ? entry->Get(voteType) : 0;
}

TPeople::TElectionData* TPeople::FindElectionData(const TElection* election) const {
    if (!election)
        return nullptr;
    for (const auto& data : Elections)
        if (data->Election && data->Election->Party == election->Party)
            return data.get();
    return nullptr;
}

std::int64_t TPeople::GetVoteCount(const TElection* election, const TLeader* leader, int voteType) const {
    const TElectionData* data = FindElectionData(election);
    return data ? data->GetVoteCount(leader, voteType) : 0;
}
