#include "Person_name.h"

void TName::Save(TSaveWriter& writer, bool withCommittee) const {
    WriteLine(writer, FirstName);
    WriteLine(writer, LastName);
    WriteLine(writer, Title);
    if (withCommittee)
        WriteLine(writer, CommitteeAbbrev);
}

void TName::Load(TSaveReader& reader, bool withCommittee) {
    FirstName = reader.ReadText();
    LastName = reader.ReadText();
    Title = reader.ReadText();
    if (withCommittee)
        CommitteeAbbrev = reader.ReadText();
}
