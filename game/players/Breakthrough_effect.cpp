#include "Breakthrough_effect.h"

#include "Game_engine.h"
#include "Leader.h"
#include "Political_unit.h"
#include "Save_steps.h"
#include "Value_ranges.h"

void TBreakthroughEffect::Save(TSaveWriter& writer) const {
    WriteUnitReference(writer, unit);
    WriteLine(writer, power);
    WriteLine(writer, issue ? issue->Id : QString());
    WriteLine(writer, target && target->Leader ? target->Leader->Id : QString());
    WriteLine(writer, nationalStory);
    WriteLine(writer, targetWins);
}

void TBreakthroughEffect::Load(TSaveReader& reader, const TGameEngine& engine) {
    unit = ReadUnitReference(reader, engine.RootUnit.get());
    power = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    issue = ReadReference(reader, QStringLiteral("issue"),
                          [&](const QString& id) { return engine.Issues.FindIssue(id); });
    target = ReadReference(reader, QStringLiteral("leader"),
                           [&](const QString& id) { return engine.Players.FindPlayerByLeaderId(id); });
    nationalStory = ReadFlagLine(reader);
    targetWins = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
}

void TGameEngine::TScandals::Save(TSaveWriter& writer) const {
    WriteCount(writer, Effects.size());
    for (const auto& effect : Effects)
        effect->Save(writer);
}

void TGameEngine::TScandals::Load(TSaveReader& reader) {
    const int count = ReadCount(reader, 6);
    std::vector<std::unique_ptr<TBreakthroughEffect>> read;
    for (int i = 0; i < count; ++i) {
        auto effect = std::make_unique<TBreakthroughEffect>();
        effect->Load(reader, *Engine);
        read.push_back(std::move(effect));
    }
    for (auto& effect : read)
        Effects.push_back(std::move(effect));
}
