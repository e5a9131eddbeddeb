#include "Spy.h"

#include "Game_engine.h"
#include "Leader.h"
#include "Number_limits.h"
#include "Random_helpers.h"
#include "Save_steps.h"
#include "Value_ranges.h"

bool TSpy::AttemptInfiltration() {
    chance = chance == 1 ? 2 : chance + 2;
    if (!Chance(chance))
        return false;
    ++infiltrations;
    infiltrated = true;
    return true;
}

void TSpy::Save(TSaveWriter& writer) const {
    WriteLine(writer, target && target->Leader ? target->Leader->Id : QString());
    WriteLine(writer, infiltrations);
    WriteLine(writer, SaturatedInt(cost));
    WriteLine(writer, infiltrated);
    WriteLine(writer, chance);
}

void TSpy::Load(TSaveReader& reader, const TGameEngine& engine) {
    target = ReadReference(reader, QStringLiteral("leader"),
                           [&](const QString& id) { return engine.Players.FindPlayerByLeaderId(id); });
    infiltrations = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    cost = ValueRanges::ReadWhole(reader, ValueRanges::Money);
    infiltrated = reader.ReadInt() != 0;
    chance = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
}

void TSpies::CreateSpyOn(TPlayer* target) {
    if (CountSpiesOn(target, false) < MaxSpiesPerTarget)
        spies.push_back(std::make_unique<TSpy>(cost, target));
}

void TSpies::DeleteSpyAt(int index) {
    GetSpy(index);
    spies.erase(spies.begin() + index);
}

int TSpies::CountSpiesOn(const TPlayer* target, bool infiltratedOnly) const {
    int count = 0;
    for (const auto& spy : spies)
        if (spy->target == target && (!infiltratedOnly || spy->infiltrated))
            ++count;
    return count;
}

int TSpies::FindWorkingSpyOn(const TPlayer* target) const {
    for (int i = 0; i < GetSpyCount(); ++i)
        if (spies[static_cast<std::size_t>(i)]->IsWorking() &&
            spies[static_cast<std::size_t>(i)]->target == target)
            return i;
    return -1;
}

TSpy* TSpies::FindSpyOn(const TPlayer* target) const {
    const int index = FindWorkingSpyOn(target);
    return index < 0 ? nullptr : spies[static_cast<std::size_t>(index)].get();
}

TSpy* TSpies::GetBestWorkingSpy() const {
    int best = -1;
    TSpy* found = nullptr;
    for (const auto& spy : spies)
        if (spy->IsWorking() && spy->chance > best) {
            best = spy->chance;
            found = spy.get();
        }
    return found;
}

QString TSpies::AttemptInfiltration(int index) {
    TSpy& spy = GetSpy(index);
    if (!spy.AttemptInfiltration())
        return QString();
    const TLeader* leader = spy.target ? spy.target->Leader : nullptr;
    return QStringLiteral("Our spy has infiltrated %1's headquarters!")
        .arg(leader ? leader->Name.LastName : QString());
}

void TSpies::Save(TSaveWriter& writer) const {
    WriteCount(writer, GetSpyCount());
    for (const auto& spy : spies)
        spy->Save(writer);
    WriteLine(writer, cost);
}

void TSpies::Load(TSaveReader& reader, const TGameEngine& engine) {
    const int count = ReadCount(reader, 5);
    for (int i = 0; i < count; ++i) {
        auto spy = std::make_unique<TSpy>();
        spy->Load(reader, engine);
        spies.push_back(std::move(spy));
    }
    cost = ValueRanges::ReadWhole(reader, ValueRanges::Money);
}
