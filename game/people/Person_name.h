#pragma once
// A person's name as the campaign gives it. Candidates, running mates and surrogates each hold one; the
// committee abbreviation belongs to the congressional edition's candidates only.

#include "Product.h"
#include "Save_lines.h"

#include <QString>

struct TName {
    QString FirstName;
    QString LastName;
    QString Title;
    QString CommitteeAbbrev;

    // Plain joins: an empty part still leaves its blank, and the abbreviation takes no part.
    QString FullName() const { return FirstName + QLatin1Char(' ') + LastName; }
    QString FullNameWithTitle() const { return Title + QLatin1Char(' ') + FullName(); }

    // First name, last name, title; the abbreviation as a fourth line only with the committee.
    void Save(TSaveWriter& writer, bool withCommittee = TProduct().IsCongressional) const;
    // Reads the lines Save writes; without the committee the abbreviation is left as it is.
    void Load(TSaveReader& reader, bool withCommittee = TProduct().IsCongressional);
};
