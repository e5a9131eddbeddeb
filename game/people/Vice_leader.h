#pragma once
// A running mate or deputy: its sex and the regional bonuses it brings (a political unit and the size of
// the bonus there).

#include "Key_list.h"
#include "Sex.h"

class ViceLeader {
public:
    TSex Sex;
    TIntKeyList RegionalBonuses;

    int GetRegionalBonusCount() const { return RegionalBonuses.Count(); }
};
