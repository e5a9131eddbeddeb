#include "Save_steps.h"

#include "Number_text.h"

void WriteCount(TSaveWriter& writer, qsizetype count) {
    WriteLine(writer, static_cast<long long>(count));
}

int ReadCount(TSaveReader& reader, int linesPerItem) {
    const int count = reader.ReadInt();
    if (count < 0)
        reader.Fail(QStringLiteral("a count of %1 items").arg(count));
    if (static_cast<qint64>(count) * qMax(linesPerItem, 1) > reader.LinesLeft())
        reader.Fail(
            QStringLiteral("%1 items cannot fit in the %2 lines left").arg(count).arg(reader.LinesLeft()));
    return count;
}

int ReadIntInRange(TSaveReader& reader, int lo, int hi) {
    const int value = reader.ReadInt();
    if (value < lo || value > hi)
        reader.Fail(QStringLiteral("%1 is outside %2 to %3").arg(value).arg(lo).arg(hi));
    return value;
}

double ReadRealInRange(TSaveReader& reader, double lo, double hi) {
    const double value = reader.ReadReal();
    if (value < lo || value > hi)
        reader.Fail(
            QStringLiteral("%1 is outside %2 to %3").arg(RealToText(value), RealToText(lo), RealToText(hi)));
    return value;
}

long long ReadInt64InRange(TSaveReader& reader, long long lo, long long hi) {
    const long long value = reader.ReadInt64();
    if (value < lo || value > hi)
        reader.Fail(QStringLiteral("%1 is outside %2 to %3").arg(value).arg(lo).arg(hi));
    return value;
}

void WriteDayLine(TSaveWriter& writer, TDateValue date) {
    WriteLine(writer, static_cast<long long>(TruncToInt64(date)));
}

TDateValue ReadDayLine(TSaveReader& reader) {
    // The calendar's years 1 to 9999; a day outside them is no date the game could have written.
    static const int first = static_cast<int>(EncodeDateValue(1, 1, 1));
    static const int last = static_cast<int>(EncodeDateValue(9999, 12, 31));
    return static_cast<TDateValue>(ReadIntInRange(reader, first, last));
}

void FailUnknownId(const TSaveReader& reader, const QString& kind, const QString& id) {
    reader.Fail(QStringLiteral("no %1 has the id \"%2\"").arg(kind, id));
}

bool ReadFlagLine(TSaveReader& reader) {
    return reader.ReadInt() != 0;
}

quint32 ReadColourLine(TSaveReader& reader) {
    return static_cast<quint32>(static_cast<quint64>(TruncToInt64(reader.ReadReal())) & 0xFFFFFFFFu);
}

void WriteTextList(TSaveWriter& writer, const QStringList& texts) {
    WriteCount(writer, texts.size());
    for (const QString& text : texts)
        WriteLine(writer, text);
}

void ReadTextList(TSaveReader& reader, QStringList& texts) {
    const int count = ReadCount(reader);
    for (int i = 0; i < count; ++i)
        texts.append(reader.ReadText());
}
