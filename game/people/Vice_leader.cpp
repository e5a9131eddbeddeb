#include "Vice_leader.h"

#include "Number_text.h"
#include "Political_unit.h"
#include "Random_helpers.h"
#include "Save_steps.h"
#include "Value_ranges.h"

#include <algorithm>

namespace {

// A running mate's training holds the counter here once the skill is at the top level.
constexpr double TopLevel = 10.0;
constexpr int CapTrigger = 100;
constexpr int CounterAtCap = CapTrigger + 1;

// One practice of a skill: the draw comes first, whatever the level and the counter. The note shows the step
// drawn even when the cap holds the counter lower.
QString Practise(const QString& lastName, double level, int& counter, const char* label,
                 const char* atMaximum) {
    const int step = Chance(80) ? 5 : 15;
    counter += step;
    const bool atCap = level >= TopLevel && counter >= CapTrigger;
    if (atCap)
        counter = CounterAtCap;
    QString text = lastName + QLatin1Char(' ') + QLatin1String(label) + QString::number(step) +
                   QStringLiteral(" to ") + QString::number(counter) + QLatin1Char('/') +
                   RealToDisplayText((level + 1) * 20) + QLatin1Char('.');
    if (atCap)
        text += QLatin1String(atMaximum);
    return text;
}

} // namespace

ViceLeader::ViceLeader(const std::vector<TPU*>& units) : ViceLeader() {
    for (TPU* unit : units)
        if (unit && unit->Kind.IsFundamental())
            BarnstormCounts.Add(0, unit);
    IssueFamiliarityCounter = 10;
    DebatingCounter = 10;
    EnergyPoints = 100.0;
}

int ViceLeader::GetBarnstormCount(const TPU* unit) const {
    return BarnstormCounts.KeyAt(BarnstormCounts.IndexOfData(unit));
}

void ViceLeader::AddBarnstormCount(const TPU* unit, int amount) {
    const int index = BarnstormCounts.IndexOfData(unit);
    if (index >= 0)
        BarnstormCounts.SetKey(index, BarnstormCounts.KeyAt(index) + amount);
}

void ViceLeader::AddToBarnstormCounts(int amount) {
    for (int i = 0; i < BarnstormCounts.Count(); ++i)
        BarnstormCounts.SetKey(i, std::max(0, BarnstormCounts.KeyAt(i) + amount));
}

void ViceLeader::AddEnergyPoints(double amount) {
    EnergyPoints += amount;
    if (EnergyPoints < 0.0)
        EnergyPoints = 0.0;
}

ViceLeader::TRegionalBonus ViceLeader::GetRegionalBonusAt(int index) const {
    if (index < 0 || index >= RegionalBonuses.Count())
        return {nullptr, -1};
    return {static_cast<TPU*>(RegionalBonuses.DataAt(index)), RegionalBonuses.KeyAt(index)};
}

QString ViceLeader::DebatingProgress() {
    return Practise(Name.LastName, Debating, DebatingCounter, "Debating Skill progress increased by ",
                    " Debating Skill is now at the maximum.");
}

QString ViceLeader::IssueFamiliarityProgress() {
    return Practise(Name.LastName, IssueFamiliarity, IssueFamiliarityCounter,
                    "Issue Familiarity progress increased by ", " Issue Familiarity is now at the maximum.");
}

void ViceLeader::Save(TSaveWriter& writer) const {
    WriteLine(writer, Id);
    WriteLine(writer, PoliticalPointsCost);
    WriteLine(writer, ReservedNumber);
    Name.Save(writer);
    Portrait.Save(writer);
    WriteLine(writer, ReservedCode);
    WriteLine(writer, Location);
    WriteLine(writer, BaseLocation);
    for (bool flag : {ReservedFlag1, ReservedFlag2, ReservedFlag3})
        WriteLine(writer, flag);
    for (double level : {Leadership, Integrity, Experience, IssueFamiliarity})
        WriteLine(writer, level);
    WriteLine(writer, IssueFamiliarityCounter);
    for (double level : {Charisma, Stamina, Debating})
        WriteLine(writer, level);
    WriteLine(writer, DebatingCounter);
    WriteLine(writer, EnergyPoints);
    WriteLine(writer, StaminaLevel);
    WriteLine(writer, Sex.Value);
}

void ViceLeader::Load(TSaveReader& reader, const QString& id, TParty* party, TPlayer* player) {
    Id = id;
    Party = party;
    Player = player;
    PoliticalPointsCost = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    ReservedNumber = reader.ReadInt();
    Name.Load(reader);
    Portrait.Load(reader);
    ReservedCode = reader.ReadInt();
    Location = reader.ReadText();
    BaseLocation = reader.ReadText();
    for (bool* flag : {&ReservedFlag1, &ReservedFlag2, &ReservedFlag3})
        *flag = ReadFlagLine(reader);
    for (double* level : {&Leadership, &Integrity, &Experience, &IssueFamiliarity})
        *level = ValueRanges::ReadReal(reader, ValueRanges::Rating);
    IssueFamiliarityCounter = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    for (double* level : {&Charisma, &Stamina, &Debating})
        *level = ValueRanges::ReadReal(reader, ValueRanges::Rating);
    DebatingCounter = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    EnergyPoints = ValueRanges::ReadReal(reader, ValueRanges::Rule);
    StaminaLevel = ValueRanges::ReadReal(reader, ValueRanges::Rating);
    Sex.Value = reader.ReadInt();
}

void SaveRunningMateSlot(TSaveWriter& writer, const ViceLeader* runningMate) {
    if (runningMate)
        runningMate->Save(writer);
    else
        WriteLine(writer, nullptr);
}

std::unique_ptr<ViceLeader> LoadRunningMateSlot(TSaveReader& reader, TParty* party, TPlayer* player) {
    if (reader.TakeNull())
        return nullptr;
    auto runningMate = std::make_unique<ViceLeader>();
    const QString id = reader.ReadText();
    runningMate->Load(reader, id, party, player);
    return runningMate;
}
