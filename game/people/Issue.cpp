#include "Issue.h"

#include "Leader.h"
#include "Number_text.h"
#include "Party.h"
#include "Save_steps.h"
#include "Value_ranges.h"

#include <array>
#include <cmath>
#include <cstdlib>

TIssuePosition::TIssuePosition(int value, bool strength) {
    SetValue(value, strength);
}

void TIssuePosition::SetValue(int value, bool strength) {
    Value = value;
    ValueText = TIssue::Text(value, strength);
}

void TIssuePosition::Save(TSaveWriter& writer) const {
    WriteLine(writer, Id);
    WriteLine(writer, ValueText);
    WriteLine(writer, Description);
    WriteLine(writer, Value);
    WriteLine(writer, Fundraising);
}

void TIssuePosition::Load(TSaveReader& reader) {
    Id = reader.ReadText();
    ValueText = reader.ReadText();
    Description = reader.ReadText();
    Value = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    Fundraising = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
}

int TIssue::AddPosition(std::unique_ptr<TIssuePosition> position) {
    Positions.push_back(std::move(position));
    return static_cast<int>(Positions.size()) - 1;
}

void TIssue::AddStrengthPositions() {
    for (int strength = 0; strength <= 10; ++strength) {
        auto position = std::make_unique<TIssuePosition>(strength, true);
        TextOf(position->Id, strength, true);
        position->Description = Text(strength, true);
        position->Fundraising = 0;
        AddPosition(std::move(position));
    }
}

TIssuePosition* TIssue::GetPositionAt(int index) const {
    if (index < 0 || index >= static_cast<int>(Positions.size()))
        return nullptr;
    return Positions[static_cast<std::size_t>(index)].get();
}

TIssuePosition* TIssue::FindPosition(const QString& id) const {
    const QString upper = id.toUpper();
    for (const auto& position : Positions)
        if (position->Id.toUpper() == upper)
            return position.get();
    return nullptr;
}

double TIssue::GetValueFor(const TLeader* leader) const {
    return Momentum.KeyAt(Momentum.IndexOfData(leader));
}

void TIssue::SetValueFor(const TLeader* leader, double value) {
    Momentum.SetKey(Momentum.IndexOfData(leader), value);
}

void TIssue::ShiftValueFor(const TLeader* leader, double delta) {
    const int index = Momentum.IndexOfData(leader);
    if (index < 0)
        return;
    Momentum.SetKey(index, AddWithinRange(Momentum.KeyAt(index), delta, -2.0, 2.0));
}

double TIssue::GetSecondValueFor(const TLeader* leader) const {
    return WeightedMomentum.KeyAt(WeightedMomentum.IndexOfData(leader));
}

void TIssue::SetSecondValueFor(const TLeader* leader, double value) {
    WeightedMomentum.SetKey(WeightedMomentum.IndexOfData(leader), value);
}

void TIssue::AddImportanceProgress(int amount) {
    ImportanceProgress += std::abs(static_cast<double>(amount));
    if (ImportanceProgress <= 100.0)
        return;
    if (Importance >= 4.0) {
        ImportanceProgress = 100.0;
        return;
    }
    Importance += 1.0;
    ImportanceProgress -= 100.0;
}

quint32 TIssue::GetImportanceColour() const {
    // A level too large for an int has no colour of its own either.
    const double level = std::trunc(Importance);
    return ImportanceColour(level >= 1.0 && level <= 4.0 ? static_cast<int>(level) : 0);
}

quint32 TIssue::ImportanceColour(int level) {
    constexpr std::array<quint32, 4> Colours{0xFFFFFF00u, 0xFFFF8000u, 0xFFFF0000u, 0xFFFF00FFu};
    if (level < 1 || level > static_cast<int>(Colours.size()))
        return 0xFFFFFFFFu;
    return Colours[static_cast<std::size_t>(level - 1)];
}

bool TIssue::IsValidPosition(unsigned int position) {
    return position >= 1 && position <= 7;
}

int TIssue::StrengthLevel(double value) {
    for (int level = 0; level <= 10; ++level)
        if (value == static_cast<double>(level))
            return level;
    return 5;
}

int TIssue::Parse(const QString& text) {
    return ParseIssueValue(text);
}

int TIssue::ParseType(const QString& typeText) {
    return ParseIssueType(typeText);
}

QString TIssue::ImportanceText(int level) {
    return IssueImportanceWord(level);
}

int TIssue::ParseImportance(const QString& word) {
    return ParseIssueImportance(word);
}

QString TIssue::Text(int value, bool strength) {
    if (strength)
        return IssueStrengthWord(value) + QStringLiteral(", ") + QString::number(value);
    const QString word = IssuePositionWord(value);
    return word.isEmpty() ? QStringLiteral("Unknown") : word;
}

QString& TIssue::TextOf(QString& result, int value, bool strength) {
    result = Text(value, strength);
    return result;
}

void TIssue::Save(TSaveWriter& writer, bool withUnitPart) const {
    WriteLine(writer, Id);
    WriteLine(writer, Name);
    WriteLine(writer, Index);
    WriteLine(writer, Centre);
    WriteLine(writer, AttributeMark);
    WriteLine(writer, ScandalsApply);
    WriteLine(writer, Kind);
    WriteCount(writer, static_cast<qsizetype>(Positions.size()));
    for (const auto& position : Positions)
        position->Save(writer);
    if (!withUnitPart)
        return;
    SaveLeaderKeys(writer, Momentum);
    SaveLeaderKeys(writer, WeightedMomentum);
    WriteLine(writer, Importance);
    WriteLine(writer, ImportanceProgress);
}

void TIssue::Load(TSaveReader& reader, const TParties* parties) {
    Id = reader.ReadText();
    Name = reader.ReadText();
    Index = reader.ReadInt();
    Centre = ValueRanges::ReadReal(reader, ValueRanges::Rule);
    // Flags were written "1" or "0"; any other whole number still counts as set.
    AttributeMark = reader.ReadInt() != 0;
    ScandalsApply = reader.ReadInt() != 0;
    Kind = reader.ReadInt();
    const int count = ReadCount(reader, 5);
    for (int i = 0; i < count; ++i) {
        auto position = std::make_unique<TIssuePosition>();
        position->Load(reader);
        AddPosition(std::move(position));
    }
    if (!parties)
        return;
    Momentum.Clear();
    LoadLeaderKeys(reader, *parties, Momentum);
    WeightedMomentum.Clear();
    LoadLeaderKeys(reader, *parties, WeightedMomentum);
    Importance = ValueRanges::ReadReal(reader, ValueRanges::Rule);
    ImportanceProgress = ValueRanges::ReadReal(reader, ValueRanges::Rule);
}

void SaveLeaderKeys(TSaveWriter& writer, const TDoubleKeyList& list) {
    WriteCount(writer, list.Count());
    for (int i = 0; i < list.Count(); ++i) {
        WriteLine(writer, list.KeyAt(i));
        // Entries are only ever added for a candidate, so the item is never null.
        WriteLine(writer, static_cast<const TLeader*>(list.DataAt(i))->Id);
    }
}

void LoadLeaderKeys(TSaveReader& reader, const TParties& parties, TDoubleKeyList& list) {
    const int count = ReadCount(reader, 2);
    for (int i = 0; i < count; ++i) {
        const double value = ValueRanges::ReadReal(reader, ValueRanges::Rule);
        TLeader* leader = ReadReference(reader, QStringLiteral("candidate"),
                                        [&](const QString& id) { return parties.FindLeaderById(id); });
        list.Add(value, leader);
    }
}

int TIssueNumbers::ValueFor(const QString& issueId) const {
    for (const TEntry& entry : Items)
        if (entry.IssueId == issueId)
            return entry.Value;
    return 0;
}
