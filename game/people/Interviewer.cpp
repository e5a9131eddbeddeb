#include "Interviewer.h"

#include "Issue.h"
#include "Save_steps.h"
#include "Value_ranges.h"

TInterviewer::TInterviewer() : Stance(TIssue::Parse(QStringLiteral("center"))) {}

int TInterviewer::ParseLevel(const QString& text) {
    const QString upper = text.toUpper();
    if (upper == QLatin1String("MED"))
        return 1;
    if (upper == QLatin1String("HIGH"))
        return 2;
    return 0;
}

int TInterviewer::ParseLevelAnsi(const QString& text) {
    return ParseLevel(text) + 1;
}

void TInterviewer::Save(TSaveWriter& writer) const {
    WriteLine(writer, Name);
    WriteLine(writer, Stance);
    WriteLine(writer, Visibility);
    WriteLine(writer, Contentiousness);
}

void TInterviewer::Load(TSaveReader& reader) {
    Name = reader.ReadText();
    Stance = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    // The levels the campaign's words give.
    Visibility = ReadIntInRange(reader, 0, 2);
    Contentiousness = ReadIntInRange(reader, 1, 3);
}
