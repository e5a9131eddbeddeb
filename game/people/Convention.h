#pragma once
// A party's nominating convention: when it starts, the day of its vote, its nomination day and where it is
// held. Every party owns one from the moment it is built; a campaign without a convention leaves it empty.

#include "Date_value.h"
#include "Save_lines.h"

#include <QString>

class TParty;
class TPU;

class TConvention {
public:
    explicit TConvention(TParty* owner) : OwnerParty(owner) {}

    // Whole days; 0 means no date.
    TDateValue StartDate = 0;
    TDateValue EndDate = 0;
    TDateValue NominationDate = 0;
    TParty* const OwnerParty;
    // Linked from PoliticalUnitId after the units are read or loaded; not saved.
    TPU* PoliticalUnit = nullptr;
    QString PoliticalUnitId;
    QString Location;

    // Five lines: the three days, then the location before the unit id.
    void Save(TSaveWriter& writer) const;
    void Load(TSaveReader& reader);
};
