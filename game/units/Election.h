#pragma once
// One election of one political unit. Holds what the rules built so far need (its ballot lines); the
// election grows with the rules that need more of it.

#include "Campaigns.h"

class TPU;

class TElection {
public:
    explicit TElection(TPU* unit = nullptr) : Unit(unit) {}
    TElection(const TElection&) = delete;
    TElection& operator=(const TElection&) = delete;

    TPU* const Unit;
    TCampaigns Campaigns{this};
};
