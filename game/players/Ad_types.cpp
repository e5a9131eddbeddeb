#include "Ad_types.h"

#include "Political_unit.h"
#include "Save_steps.h"
#include "Value_ranges.h"

#include <array>

int TAdType::AddQuality(const TAdQuality& quality) {
    Qualities.push_back(std::make_unique<TAdQuality>(quality));
    return static_cast<int>(Qualities.size()) - 1;
}

TAdQuality* TAdType::FindQuality(const QString& name) const {
    // Only the stored name is upper-cased: ads.xml may spell a level "High", while the game always asks in
    // capitals.
    for (const auto& quality : Qualities)
        if (quality->Name.toUpper() == name)
            return quality.get();
    return nullptr;
}

TAdQuality* TAdType::GetQualityByLevel(int level) const {
    static const std::array<QString, 3> names = {QStringLiteral("LOW"), QStringLiteral("MED"),
                                                 QStringLiteral("HIGH")};
    if (level < 0 || level >= static_cast<int>(names.size()))
        return nullptr;
    return FindQuality(names[static_cast<std::size_t>(level)]);
}

double TAdType::GetBroadcastCostInUnit(const TPU* unit) const {
    if (!unit)
        return 0;
    // A campaign that gives no reference population gives no cost by population.
    double cost = Population == 0 ? 0.0 : unit->Description.Population / Population * BroadcastCostDefault;
    if (unit->Kind.IsUniversal())
        cost = BroadcastCostUniversal;
    const int entry = BroadcastCosts.IndexOfData(unit);
    if (entry >= 0)
        cost = BroadcastCosts.KeyAt(entry);
    return cost;
}

void TAdType::Save(TSaveWriter& writer) const {
    WriteCount(writer, static_cast<qsizetype>(Qualities.size()));
    for (const auto& quality : Qualities) {
        WriteLine(writer, quality->Name);
        WriteLine(writer, quality->Budget);
        WriteLine(writer, quality->TurnsToMake);
        WriteLine(writer, quality->ChanceHighlySuccessful);
    }
    WriteLine(writer, Id);
    WriteLine(writer, Name);
    WriteLine(writer, Description);
    WriteLine(writer, UniversalDistribution);
    WriteLine(writer, BasePower);
    WriteLine(writer, AttackBackfireChance);
    WriteLine(writer, AttackPowerBonus);
    WriteLine(writer, MaxTurnsCanRun);
    int withUnit = 0;
    for (int i = 0; i < BroadcastCosts.Count(); ++i)
        if (BroadcastCosts.DataAt(i))
            ++withUnit;
    WriteCount(writer, withUnit);
    for (int i = 0; i < BroadcastCosts.Count(); ++i) {
        const auto* unit = static_cast<const TPU*>(BroadcastCosts.DataAt(i));
        if (!unit)
            continue;
        WriteLine(writer, BroadcastCosts.KeyAt(i));
        WriteLine(writer, unit->Name);
    }
    WriteLine(writer, BroadcastCostDefault);
    WriteLine(writer, Population);
    WriteLine(writer, BroadcastCostUniversal);
}

void TAdType::Load(TSaveReader& reader, TPU* root) {
    const int qualities = ReadCount(reader, 4);
    for (int i = 0; i < qualities; ++i) {
        auto quality = std::make_unique<TAdQuality>();
        quality->Name = reader.ReadText();
        quality->Budget = ValueRanges::ReadWhole(reader, ValueRanges::Money);
        quality->TurnsToMake = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
        quality->ChanceHighlySuccessful = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
        Qualities.push_back(std::move(quality));
    }
    Id = reader.ReadText();
    Name = reader.ReadText();
    Description = reader.ReadText();
    UniversalDistribution = reader.ReadBool();
    BasePower = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    AttackBackfireChance = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    AttackPowerBonus = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    MaxTurnsCanRun = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    const int costs = ReadCount(reader, 2);
    BroadcastCosts.Clear();
    for (int i = 0; i < costs; ++i) {
        const double cost = ValueRanges::ReadReal(reader, ValueRanges::Money);
        BroadcastCosts.Add(cost, ReadUnitReference(reader, root));
    }
    BroadcastCostDefault = ValueRanges::ReadReal(reader, ValueRanges::Money);
    Population = ValueRanges::ReadReal(reader, ValueRanges::People);
    BroadcastCostUniversal = ValueRanges::ReadReal(reader, ValueRanges::Money);
}

TAdType* TAdTypes::GetAdType(int index) const {
    if (index < 0 || index >= GetCount())
        return nullptr;
    return types[static_cast<std::size_t>(index)].get();
}

TAdType* TAdTypes::FindById(const QString& id) const {
    for (const auto& type : types)
        if (type->Id == id)
            return type.get();
    return nullptr;
}

int TAdTypes::Add(std::unique_ptr<TAdType> adType) {
    if (!adType)
        return -1;
    types.push_back(std::move(adType));
    return GetCount() - 1;
}

TAdType* TAdTypes::GetNext(const TAdType* adType) const {
    if (types.empty())
        return nullptr;
    for (std::size_t i = 0; i < types.size(); ++i)
        if (types[i].get() == adType)
            return types[(i + 1) % types.size()].get();
    return types.front().get();
}

int TAdTypes::GetChanceHighlySuccessful(const TAdType* adType, int level) {
    const TAdQuality* quality = adType ? adType->GetQualityByLevel(level) : nullptr;
    if (!quality)
        return 0;
    return qMin(quality->ChanceHighlySuccessful, 100);
}

void TAdTypes::SaveTypes(TSaveWriter& writer) const {
    WriteCount(writer, GetCount());
    for (const auto& type : types)
        type->Save(writer);
}

void TAdTypes::LoadTypes(TSaveReader& reader, TPU* root) {
    const int count = ReadCount(reader, TAdType::BlockFixedLines);
    for (int i = 0; i < count; ++i) {
        auto type = std::make_unique<TAdType>();
        type->Load(reader, root);
        types.push_back(std::move(type));
    }
}
