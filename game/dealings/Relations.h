#pragma once
// A candidate's relations with the other players. Holds what the seat counts need so far (the coalition
// partners); the record grows with the rules that need more of it.

#include <vector>

class TPlayer;

class TRelations {
public:
    // The players the candidate is in a coalition with, in the relations' player order.
    std::vector<TPlayer*> CoalitionPartners;

    bool HasCoalition() const { return !CoalitionPartners.empty(); }
    // Appends the partners to the list.
    void GetCoalitionPartners(std::vector<TPlayer*>& list) const {
        list.insert(list.end(), CoalitionPartners.begin(), CoalitionPartners.end());
    }
};
