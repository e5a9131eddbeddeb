#pragma once
// The contests a leader has won on the current election day, in the order they were won. The elections
// belong to their political units; the list only points at them.

#include "Key_list.h"

#include <vector>

class TElection;

class TContestWins {
public:
    // Returns the position of the win; the same election may be added twice.
    int Add(TElection* election) {
        wins.push_back(election);
        return Count() - 1;
    }
    void Clear() { wins.clear(); }
    int Count() const { return static_cast<int>(wins.size()); }
    // Null outside 0..Count()-1.
    TElection* Get(int index) const {
        return index >= 0 && index < Count() ? wins[static_cast<std::size_t>(index)] : nullptr;
    }

    // Every win keyed by the seats at stake in its election, most first, in the keyed lists' exchange order.
    TInt64KeyList GetSortedBySeats() const;

private:
    std::vector<TElection*> wins;
};
