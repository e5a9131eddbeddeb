#include "Person_name.h"

#include "Product.h"

void TName::Save(TSaveWriter& writer) const {
    WriteLine(writer, First);
    WriteLine(writer, Last);
    WriteLine(writer, Title);
    if (ProductInfo.IsCongressional)
        WriteLine(writer, Fourth);
}

void TName::Load(TSaveReader& reader) {
    First = reader.ReadText();
    Last = reader.ReadText();
    Title = reader.ReadText();
    if (ProductInfo.IsCongressional)
        Fourth = reader.ReadText();
}

void TPortrait::Save(TSaveWriter& writer) const {
    WriteLine(writer, Kind);
    WriteLine(writer, Large);
    WriteLine(writer, Small);
}

void TPortrait::Load(TSaveReader& reader) {
    Kind = reader.ReadInt();
    Large = reader.ReadText();
    Small = reader.ReadText();
}
