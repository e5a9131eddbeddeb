#include "Research.h"

#include "Game_engine.h"
#include "Leader.h"
#include "Number_limits.h"
#include "Political_unit.h"
#include "Random_helpers.h"
#include "Save_steps.h"
#include "Value_ranges.h"

#include <algorithm>
#include <limits>

TBreakthrough::TBreakthrough(TIssue* issue, TPlayer* target, int kind, TPU* unit)
    : kind(kind), startProgress(kind == Scandal ? 0.5 : 1.0), progress(startProgress), issue(issue),
      target(kind == Insight ? nullptr : target), unit(unit) {}

void TBreakthrough::AddProgress(double amount) {
    progress = std::clamp(progress + amount, 0.0, 100.0);
}

void TBreakthrough::Complete() {
    state = Completed;
    if (kind != Scandal)
        return;
    damage = Chance(25) ? 1 : 0;
    if (Chance(5))
        damage = 2;
}

bool TBreakthrough::AppliesTo(const TPU* where) const {
    if (!where || where == unit)
        return true;
    if (kind != Insight || !unit)
        return false;
    if (unit->Parent && where == unit->Parent)
        return true;
    const TPU* parent = where->Parent;
    return parent && parent->Parent && parent == unit->Parent;
}

void TBreakthrough::Save(TSaveWriter& writer) const {
    WriteLine(writer, kind);
    WriteLine(writer, state);
    WriteLine(writer, startProgress);
    WriteLine(writer, progress);
    WriteLine(writer, damage);
    WriteLine(writer, issue ? issue->Id : QString());
    if (target && target->Leader)
        WriteLine(writer, target->Leader->Id);
    else
        WriteLine(writer, nullptr);
    WriteLine(writer, unit ? unit->Name : QString());
    WriteLine(writer, usesLeft);
}

void TBreakthrough::Load(TSaveReader& reader, const TGameEngine& engine) {
    kind = ReadIntInRange(reader, Insight, Scandal);
    state = ReadIntInRange(reader, BeingResearched, Completed);
    startProgress = ValueRanges::ReadReal(reader, ValueRanges::Rule);
    progress = ValueRanges::ReadReal(reader, ValueRanges::Rule);
    // Completion draws 0 to 2; a higher level counts as Medium wherever it is used, a negative one only a
    // damaged save holds.
    damage = ReadIntInRange(reader, 0, std::numeric_limits<int>::max());
    issue = ReadReference(reader, QStringLiteral("issue"),
                          [&](const QString& id) { return engine.Issues.FindIssue(id); });
    target =
        reader.TakeNull() ? nullptr : ReadReference(reader, QStringLiteral("leader"), [&](const QString& id) {
            return engine.Players.FindPlayerByLeaderId(id);
        });
    unit = ReadUnitReference(reader, engine.RootUnit.get());
    usesLeft = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
}

TBreakthrough* TResearch::StartBreakthrough(TIssue* issue, TPlayer* target, int kind, TPU* unit) {
    breakthroughs.push_back(std::make_unique<TBreakthrough>(issue, target, kind, unit));
    dailyCost = 1;
    return breakthroughs.back().get();
}

TBreakthrough* TResearch::AddCompletedBreakthrough(TIssue* issue, TPlayer* target, int kind, TPU* unit) {
    auto record = std::make_unique<TBreakthrough>(issue, target, kind, unit);
    record->Complete();
    breakthroughs.push_back(std::move(record));
    return breakthroughs.back().get();
}

void TResearch::HaltResearchFor(const TPU* unit) {
    if (TBreakthrough* record = findBreakthroughBeingResearched(unit))
        record->state = TBreakthrough::Halted;
}

void TResearch::DeleteBreakthrough(int index) {
    if (index < 0 || index >= GetBreakthroughCount())
        return;
    breakthroughs.erase(breakthroughs.begin() + index);
}

int TResearch::FindCompleted(const TIssue* issue, const TPlayer* target) const {
    for (int i = 0; i < GetBreakthroughCount(); ++i) {
        const TBreakthrough& record = *breakthroughs[static_cast<std::size_t>(i)];
        if (record.IsCompleted() && (!record.issue || record.issue == issue) &&
            (!record.target || record.target == target))
            return i;
    }
    return -1;
}

void TResearch::ConsumeCompletedBreakthrough(const TIssue* issue, const TPlayer* target) {
    DeleteBreakthrough(FindCompleted(issue, target));
}

void TResearch::ConsumeCompletedInsight(const TIssue* issue) {
    for (int i = 0; i < GetBreakthroughCount(); ++i) {
        const TBreakthrough& record = *breakthroughs[static_cast<std::size_t>(i)];
        if (record.IsCompleted() && !record.IsScandal() && (!record.issue || record.issue == issue)) {
            DeleteBreakthrough(i);
            return;
        }
    }
}

namespace {
// Records on "the same issue" are matched by the issue's id, so that a unit's copy of an issue finds the
// records researched on the national one.
bool SameIssue(const TIssue* a, const TIssue* b) {
    return a && b && a->Id == b->Id;
}
} // namespace

void TResearch::UseCompletedOnIssue(const TIssue* issue, const TPU* unit) {
    for (auto& record : breakthroughs)
        if (record->IsCompleted() && SameIssue(record->issue, issue) && record->AppliesTo(unit))
            record->usesLeft = 0;
}

void TResearch::RestoreUsesOnIssue(const TIssue* issue, const TPU* unit) {
    for (auto& record : breakthroughs)
        if (record->IsCompleted() && SameIssue(record->issue, issue) && record->AppliesTo(unit))
            record->usesLeft = 2;
}

template <typename Pred> int TResearch::CountIf(Pred pred) const {
    return static_cast<int>(std::count_if(breakthroughs.begin(), breakthroughs.end(),
                                          [&](const auto& record) { return pred(*record); }));
}

bool TResearch::IsResearchingFor(const TPU* unit) const {
    return findBreakthroughBeingResearched(unit) != nullptr;
}

TBreakthrough* TResearch::findBreakthroughBeingResearched(const TPU* unit) const {
    for (const auto& record : breakthroughs)
        if (record->IsInResearch() && record->AppliesTo(unit))
            return record.get();
    return nullptr;
}

TIssue* TResearch::GetIssueBeingResearched(const TPU* unit) const {
    const TBreakthrough* record = findBreakthroughBeingResearched(unit);
    return record ? record->issue : nullptr;
}

TPlayer* TResearch::GetTargetBeingResearched(const TPU* unit) const {
    const TBreakthrough* record = findBreakthroughBeingResearched(unit);
    return record ? record->target : nullptr;
}

int TResearch::GetProgressFor(const TPU* unit) const {
    const TBreakthrough* record = findBreakthroughBeingResearched(unit);
    return record ? SaturatedInt(record->progress) : 0;
}

int TResearch::CountCompletedFor(const TPU* unit) const {
    return CountIf(
        [&](const TBreakthrough& r) { return r.IsCompleted() && !r.IsScandal() && r.AppliesTo(unit); });
}

int TResearch::CountInsightsInResearchFor(const TPU* unit) const {
    return CountIf(
        [&](const TBreakthrough& r) { return r.IsInResearch() && !r.IsScandal() && r.AppliesTo(unit); });
}

int TResearch::CountScandalsInResearchFor(const TPU* unit) const {
    return CountIf(
        [&](const TBreakthrough& r) { return r.IsInResearch() && r.IsScandal() && r.AppliesTo(unit); });
}

int TResearch::CountCompletedOnIssueFor(const TIssue* issue, const TPU* unit) const {
    return CountIf([&](const TBreakthrough& r) {
        return r.IsCompleted() && !r.IsScandal() && SameIssue(r.issue, issue) && r.AppliesTo(unit);
    });
}

int TResearch::CountUsableFor(const TIssue* issue, const TPlayer* target, const TPU* unit) const {
    return CountIf([&](const TBreakthrough& r) {
        return r.IsCompleted() && r.usesLeft == 2 && r.issue == issue && r.target == target &&
               r.AppliesTo(unit);
    });
}

bool TResearch::AdvanceOneDay(TPlayer* player, double targetValue, TBreakthrough& record,
                              double researchStrength) {
    if (!record.IsInResearch())
        return false;
    if (Chance(record.progress)) {
        record.Complete();
        if (player && record.unit)
            player->AddNoteLine(
                QStringLiteral("Research breakthrough for %1!").arg(record.unit->Description.Name),
                TNotes::Breakthroughs);
        return true;
    }
    record.AddProgress(record.IsScandal() ? TScandals::GetScandalProgressPerDay(researchStrength, targetValue)
                                          : GetInsightProgressPerDay(researchStrength));
    return false;
}

double TResearch::GetInsightProgressPerDay(double researchStrength) {
    return ScaleAttributeToFive(researchStrength) + 1;
}

double TResearch::ChanceThisTurn(const TBreakthrough& record, double dailyIncrease) const {
    double failing = 1;
    double progress = record.progress;
    const int days = engine ? engine->Calendar.DaysPerTurn : 1;
    for (int day = 0; day < days; ++day) {
        failing = failing * (100 - progress) / 100;
        progress += dailyIncrease;
    }
    return (1 - failing) * 100;
}

double TResearch::GetInsightChanceThisTurn(const TBreakthrough& record, double researchStrength) const {
    return ChanceThisTurn(record, GetInsightProgressPerDay(researchStrength));
}

double TResearch::GetScandalChanceThisTurn(const TBreakthrough& record, double targetValue,
                                           double researchStrength) const {
    return ChanceThisTurn(record, TScandals::GetScandalProgressPerDay(researchStrength, targetValue));
}

int TResearch::TScandals::CountCompletedFor(const TPU* unit) const {
    return owner->CountIf(
        [&](const TBreakthrough& r) { return r.IsCompleted() && r.IsScandal() && r.AppliesTo(unit); });
}

int TResearch::TScandals::CountUsedUpFor(const TPU* unit) const {
    return owner->CountIf(
        [&](const TBreakthrough& r) { return r.IsScandal() && r.usesLeft == 0 && r.AppliesTo(unit); });
}

int TResearch::TScandals::CountNotInResearch() const {
    return owner->CountIf([](const TBreakthrough& r) { return r.IsScandal() && !r.IsInResearch(); });
}

TBreakthrough* TResearch::TScandals::GetCompletedFor(int position, const TPU* unit) const {
    int seen = 0;
    for (const auto& record : owner->breakthroughs) {
        if (!record->IsCompleted() || !record->IsScandal() || !record->AppliesTo(unit))
            continue;
        if (seen++ == position)
            return record.get();
    }
    return nullptr;
}

QString TResearch::TScandals::GetDamageString(int index) const {
    switch (owner->GetBreakthrough(index).damage) {
    case 0:
        return QStringLiteral("Low");
    case 1:
        return QStringLiteral("Medium");
    case 2:
        return QStringLiteral("High");
    default:
        return QString();
    }
}

double TResearch::TScandals::GetScandalProgressPerDay(double researchStrength, double targetValue) {
    const double perDay =
        (10 * ScaleAttributeToFive(researchStrength) + 25 * ScaleAttributeToModifier(targetValue)) / 100 / 2;
    return std::max(perDay, 0.0);
}

void TResearch::Save(TSaveWriter& writer) const {
    WriteCount(writer, GetBreakthroughCount());
    for (const auto& record : breakthroughs)
        record->Save(writer);
    WriteLine(writer, dailyCost);
}

void TResearch::Load(TSaveReader& reader) {
    const int count = ReadCount(reader, 9);
    for (int i = 0; i < count; ++i) {
        auto record = std::make_unique<TBreakthrough>();
        record->Load(reader, *engine);
        breakthroughs.push_back(std::move(record));
    }
    dailyCost = ValueRanges::ReadWhole(reader, ValueRanges::Money);
}
