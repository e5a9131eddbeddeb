#include "Pu_description.h"

#include "Game_engine.h"
#include "Number_text.h"
#include "Political_unit.h"
#include "Save_steps.h"
#include "Value_ranges.h"

int TPUDescription::AddCity(const QString& city) {
    Cities.append(city);
    return static_cast<int>(Cities.size()) - 1;
}

int TPUDescription::AddFillPosition(std::pair<int, int> point) {
    FillPositions.push_back(point);
    return GetFillPositionCount() - 1;
}

std::pair<int, int> TPUDescription::GetPair(int index) const {
    return index >= 0 && index < GetFillPositionCount() ? FillPositions[static_cast<std::size_t>(index)]
                                                        : std::pair<int, int>(0, 0);
}

void TPUDescription::Save(TSaveWriter& writer) const {
    WriteCount(writer, Cities.size());
    for (const QString& city : Cities)
        WriteLine(writer, city);
    WriteCount(writer, static_cast<qsizetype>(FillPositions.size()));
    for (const auto& [x, y] : FillPositions) {
        WriteLine(writer, x);
        WriteLine(writer, y);
    }
    for (const QString* text : {&Layer, &Name, &Abbreviation})
        WriteLine(writer, *text);
    WriteLine(writer, Population);
    WriteLine(writer, EligibleVoters);
    for (const QString* text : {&Capital, &Motto, &Logo, &MajorityPartyId, &Nickname, &Blurb})
        WriteLine(writer, *text);
    for (const int* number : {&YearOfEntry, &PollCloseTime, &TimeFinalResults, &HowOftenResultsUpdated,
                              &TimeFinalResultsFromPollClose, &AbbreviationX, &AbbreviationY})
        WriteLine(writer, *number);
}

void TPUDescription::Load(TSaveReader& reader) {
    const int cities = ReadCount(reader);
    for (int i = 0; i < cities; ++i)
        Cities.append(reader.ReadText());
    const int positions = ReadCount(reader, 2);
    for (int i = 0; i < positions; ++i) {
        const int x = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
        const int y = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
        FillPositions.emplace_back(x, y);
    }
    for (QString* text : {&Layer, &Name, &Abbreviation})
        *text = reader.ReadText();
    Population = ValueRanges::ReadReal(reader, ValueRanges::People);
    EligibleVoters = ValueRanges::ReadReal(reader, ValueRanges::People);
    for (QString* text : {&Capital, &Motto, &Logo, &MajorityPartyId, &Nickname, &Blurb})
        *text = reader.ReadText();
    for (int* number : {&YearOfEntry, &PollCloseTime, &TimeFinalResults, &HowOftenResultsUpdated,
                        &TimeFinalResultsFromPollClose, &AbbreviationX, &AbbreviationY})
        *number = reader.ReadInt();
}

QString TPUDescription::Text(const TProduct& product) const {
    QString text;
    if (!Nickname.isEmpty())
        text += Nickname + QStringLiteral(" / ");
    if (product.IsPresidential)
        text +=
            QStringLiteral("Population: ") + FormatThousands(Population, 0, false) + QStringLiteral(" / ");
    const bool root = Owner && Owner->Engine && Owner->Engine->RootUnit.get() == Owner;
    text += root ? QStringLiteral("Date of founding: ") : QStringLiteral("Date of entry into the union: ");
    text += QString::number(YearOfEntry) + QStringLiteral(" / Motto: ") + Motto + QLatin1Char('.');
    return text;
}
