#pragma once
// A running mate or deputy: its sex and the regional bonuses it brings (a political unit and the size of
// the bonus there).

#include "Activities.h"
#include "Key_list.h"
#include "Sex.h"

#include <memory>

class ViceLeader {
public:
    TSex Sex;
    TIntKeyList RegionalBonuses;
    // Made when the vice leader becomes a running mate; none before.
    std::unique_ptr<TActivities> Activities;

    int GetRegionalBonusCount() const { return RegionalBonuses.Count(); }
};
