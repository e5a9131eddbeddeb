#pragma once
// The contests a leader has won on the current election day, in the order they were won. The elections
// belong to their political units; the list only points at them.

#include <vector>

class TElection;

class TContestWins {
public:
    void Add(TElection* election) { wins.push_back(election); }
    void Clear() { wins.clear(); }
    int Count() const { return static_cast<int>(wins.size()); }
    // Null outside 0..Count()-1.
    TElection* Get(int index) const {
        return index >= 0 && index < Count() ? wins[static_cast<std::size_t>(index)] : nullptr;
    }

private:
    std::vector<TElection*> wins;
};
