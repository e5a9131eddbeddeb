#include "Convention.h"

#include "Save_steps.h"

void TConvention::Save(TSaveWriter& writer) const {
    WriteDayLine(writer, StartDate);
    WriteDayLine(writer, EndDate);
    WriteDayLine(writer, NominationDate);
    WriteLine(writer, Location);
    WriteLine(writer, PoliticalUnitId);
}

void TConvention::Load(TSaveReader& reader) {
    StartDate = ReadDayLine(reader);
    EndDate = ReadDayLine(reader);
    NominationDate = ReadDayLine(reader);
    Location = reader.ReadText();
    PoliticalUnitId = reader.ReadText();
}
