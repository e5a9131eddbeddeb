#include "Polls.h"

#include "Save_steps.h"

void TPolls::Save(TSaveWriter& writer) const {
    WriteCount(writer, PendingIds.size());
    for (const QString& id : PendingIds)
        WriteLine(writer, id);
}

void TPolls::Load(TSaveReader& reader) {
    PendingIds.clear();
    const int count = ReadCount(reader);
    for (int i = 0; i < count; ++i)
        PendingIds.append(reader.ReadText());
}
