#pragma once
// Steps every saved block of the game shares over the line writer and reader, so that a count, a reference
// or a date is written and checked the same way everywhere: a load either completes or stops with the one
// damaged-save error naming the file and the line.

#include "Date_value.h"
#include "Save_lines.h"

#include <QString>
#include <QStringList>

// The number of items that follow.
void WriteCount(TSaveWriter& writer, qsizetype count);
// A count of items that take at least linesPerItem lines each. A negative count, or one whose items could not
// fit in the lines left, is a damaged save: a damaged count never makes a load run on past the end of the
// file or reserve room for millions of items.
int ReadCount(TSaveReader& reader, int linesPerItem = 1);

// A whole number that must lie in lo..hi (a kind, a level, an index into a fixed table).
int ReadIntInRange(TSaveReader& reader, int lo, int hi);
// The same for a real (a rate, a share, a sum of money) and for a 64-bit whole number.
double ReadRealInRange(TSaveReader& reader, double lo, double hi);
long long ReadInt64InRange(TSaveReader& reader, long long lo, long long hi);

// A date kept to the day: its day number cut toward zero.
void WriteDayLine(TSaveWriter& writer, TDateValue date);
TDateValue ReadDayLine(TSaveReader& reader);

// A flag read as a whole number: any value but 0 is set, as older saves may hold.
bool ReadFlagLine(TSaveReader& reader);
// A colour is written unsigned and read as a real cut toward zero, whose low 32 bits are the ARGB word.
quint32 ReadColourLine(TSaveReader& reader);
// A list of texts: its count, then one text a line. Reading appends to what the list holds.
void WriteTextList(TSaveWriter& writer, const QStringList& texts);
void ReadTextList(TSaveReader& reader, QStringList& texts);

// Fails on the line just read, naming what has no such id.
[[noreturn]] void FailUnknownId(const TSaveReader& reader, const QString& kind, const QString& id);

// Reads an id line and resolves it with find (id -> pointer, null when nothing has it). An id that resolves
// to nothing is a damaged save, never a null link kept for later. kind names the thing in the message
// ("party", "leader").
template <typename Find> auto ReadReference(TSaveReader& reader, const QString& kind, Find&& find) {
    const QString id = reader.ReadText();
    auto* found = find(id);
    if (!found)
        FailUnknownId(reader, kind, id);
    return found;
}

// As ReadReference, for a reference that may be absent: the absent-object line gives null.
template <typename Find>
auto ReadOptionalReference(TSaveReader& reader, const QString& kind, Find&& find)
    -> decltype(find(QString())) {
    if (reader.TakeNull())
        return nullptr;
    return ReadReference(reader, kind, std::forward<Find>(find));
}

// The same against a list of items (pointers or owning pointers) whose id idOf gives.
template <typename List, typename IdOf>
auto ReadReferenceIn(TSaveReader& reader, const List& items, const QString& kind, IdOf idOf) {
    return ReadReference(reader, kind, [&](const QString& id) {
        for (const auto& item : items)
            if (idOf(*item) == id)
                return &*item;
        return decltype(&**items.begin())(nullptr);
    });
}
