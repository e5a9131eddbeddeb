#include "Surrogate.h"

#include "Convert_error.h"
#include "Game_engine.h"
#include "Political_unit.h"
#include "Save_steps.h"
#include "Value_ranges.h"

namespace {
// An entry's name is the text before its first "="; an entry without one names nothing.
QString NamePart(const QString& entry) {
    const qsizetype at = entry.indexOf(QLatin1Char('='));
    return at < 0 ? QString() : entry.left(at);
}

QString ValuePart(const QString& entry) {
    const qsizetype at = entry.indexOf(QLatin1Char('='));
    return at < 0 ? QString() : entry.mid(at + 1);
}

int ReadWhole(const QString& entry) {
    bool ok = false;
    const int value = ValuePart(entry).toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("\"%1\" does not end in a whole number").arg(entry));
    return value;
}

qsizetype FindTallyEntry(const QStringList& tally, const QString& unitName) {
    for (qsizetype i = 0; i < tally.size(); ++i)
        if (tally[i].contains(QLatin1Char('=')) &&
            NamePart(tally[i]).compare(unitName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString Entry(const QString& name, int value) {
    return name + QLatin1Char('=') + QString::number(value);
}

void WriteEntries(TSaveWriter& writer, const QStringList& entries) {
    WriteCount(writer, entries.size());
    for (const QString& entry : entries)
        WriteLine(writer, entry);
}

QStringList ReadEntries(TSaveReader& reader) {
    QStringList entries;
    const int count = ReadCount(reader);
    for (int i = 0; i < count; ++i)
        entries.append(reader.ReadText());
    return entries;
}

bool ReadFlag(TSaveReader& reader) {
    return reader.ReadInt() != 0;
}
} // namespace

TSurrogate::TSurrogate(const QStringList& unitNames, TGameEngine* engine, const QString& id)
    : Id(id), ActivityLog(std::make_unique<TActivities>(engine, id)) {
    for (const QString& name : unitNames)
        BarnstormTally.append(Entry(name, 0));
    Portrait.Kind = 2;
}

int TSurrogate::GetPointsFor(const QString& unitName) const {
    const qsizetype at = FindTallyEntry(BarnstormTally, unitName);
    return at < 0 ? 0 : ReadWhole(BarnstormTally[at]);
}

void TSurrogate::AddPointsFor(const QString& unitName, int amount) {
    const qsizetype at = FindTallyEntry(BarnstormTally, unitName);
    if (at < 0) {
        BarnstormTally.append(Entry(unitName, amount));
        return;
    }
    BarnstormTally[at] = Entry(unitName, ReadWhole(BarnstormTally[at]) + amount);
}

void TSurrogate::AddPointsToAll(int amount) {
    for (QString& entry : BarnstormTally)
        entry = Entry(NamePart(entry), std::max(ReadWhole(entry) + amount, 0));
}

bool TSurrogate::AdvanceCreation() {
    if (InCreation)
        ++CreationTurns;
    if (CreationTurns <= TurnsToMake)
        return false;
    CreationTurns = 0;
    Active = true;
    InCreation = false;
    Automatic = false;
    return true;
}

int TSurrogate::GetRegionalBonus(const TPU* unit) const {
    if (!unit)
        return 0;
    for (const QString& line : RegionalBonuses)
        if (line.contains(QLatin1Char('=')) && NamePart(line) == unit->Name)
            return ReadWhole(line);
    return 0;
}

int TSurrogate::CountBonusUnits(TPU* root, bool contestedOnly) const {
    if (!contestedOnly)
        return static_cast<int>(RegionalBonuses.size());
    if (!root)
        return 0;
    int count = 0;
    for (const QString& line : RegionalBonuses) {
        if (!line.contains(QLatin1Char('=')))
            continue;
        if (const TPU* unit = root->FindByName(NamePart(line)))
            count += unit->CountOffYear(false, nullptr);
    }
    return count;
}

void TSurrogate::Save(TSaveWriter& writer) const {
    WriteLine(writer, Id);
    WriteUnitReference(writer, Location);
    WriteLine(writer, PlannedLocation);
    WriteLine(writer, HomeUnit);
    PersonName.Save(writer);
    for (int value :
         {TurnsToMake, SurrogatePoints, PointsLeft, BarnstormingPower, FundraisingPower, SpinPower})
        WriteLine(writer, value);
    Portrait.Save(writer);
    WriteLine(writer, PipCost);
    WriteLine(writer, ReservedText);
    WriteEntries(writer, BarnstormTally);
    WriteLine(writer, WorksFor);
    WriteLine(writer, Active);
    WriteLine(writer, InCreation);
    WriteLine(writer, CreationTurns);
    WriteEntries(writer, RegionalBonuses);
    WriteLine(writer, Automatic);
    if (ActivityLog)
        ActivityLog->Save(writer);
    else
        TActivities(nullptr, Id).Save(writer);
}

void TSurrogate::Load(TSaveReader& reader, TGameEngine* engine) {
    Id = reader.ReadText();
    Location = ReadOptionalUnitReference(reader, engine->RootUnit.get());
    PlannedLocation = reader.ReadText();
    HomeUnit = reader.ReadText();
    PersonName.Load(reader);
    for (int* value :
         {&TurnsToMake, &SurrogatePoints, &PointsLeft, &BarnstormingPower, &FundraisingPower, &SpinPower})
        *value = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    Portrait.Load(reader);
    PipCost = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    ReservedText = reader.ReadText();
    BarnstormTally = ReadEntries(reader);
    // The writer only ever stores "name=count"; anything else would fail the barnstorms of a later turn.
    for (const QString& entry : BarnstormTally) {
        bool ok = false;
        ValuePart(entry).toInt(&ok);
        if (!ok || !entry.contains(QLatin1Char('=')))
            throw EDamagedSave(
                reader.Source(), reader.LineNumber() - 1,
                QStringLiteral("the barnstorm tally entry \"%1\" is not a unit name, \"=\" and a "
                               "whole number")
                    .arg(entry));
    }
    WorksFor = reader.ReadText();
    Active = ReadFlag(reader);
    InCreation = ReadFlag(reader);
    CreationTurns = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    RegionalBonuses = ReadEntries(reader);
    Automatic = ReadFlag(reader);
    ActivityLog = std::make_unique<TActivities>(engine, Id);
    ActivityLog->Load(reader);
}
