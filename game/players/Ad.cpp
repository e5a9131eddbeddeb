#include "Ad.h"

#include "Ad_types.h"
#include "Game_engine.h"
#include "Number_text.h"
#include "Player.h"
#include "Political_unit.h"
#include "Random_helpers.h"
#include "Save_steps.h"
#include "Value_ranges.h"

namespace {

// The chance that a finished production is delayed, percent.
constexpr double DelayChance = 5;

void SaveUnitList(TSaveWriter& writer, const TIntKeyList& list) {
    WriteCount(writer, list.Count());
    for (int i = 0; i < list.Count(); ++i) {
        WriteLine(writer, list.KeyAt(i));
        WriteUnitReference(writer, static_cast<const TPU*>(list.DataAt(i)));
    }
}

void LoadUnitList(TSaveReader& reader, TPU* root, TIntKeyList& list, int highestKey) {
    const int count = ReadCount(reader, 2);
    list.Clear();
    for (int i = 0; i < count; ++i) {
        const int key = ReadIntInRange(reader, 0, highestKey);
        list.Add(key, ReadUnitReference(reader, root));
    }
}

const TLeader* LeaderOf(const TPlayer* player) {
    return player ? player->Leader : nullptr;
}

} // namespace

TAd::TAd(TGameEngine* engine) : Engine(engine) {}

TAd::TAd(TPlayer* player, TGameEngine* engine, int qualityLevel, TAdType* adType,
         const std::vector<TPU*>& units, TPU* unit, bool targeted, TDateValue date)
    : Targeted(targeted), Unconfirmed(true), AdType(adType), Engine(engine), FocusPlayer(player),
      LocalizedTo(unit), QualityLevel(qualityLevel), CreationDate(date) {
    if (AdType) {
        BasePower = AdType->BasePower;
        AttackBackfireChance = AdType->AttackBackfireChance;
        AttackPowerBonus = AdType->AttackPowerBonus;
        MaxRunsPerUnit = AdType->MaxTurnsCanRun;
        UniversalDistribution = AdType->UniversalDistribution;
    }
    TakeQualityLevel();
    for (TPU* each : units) {
        RunningUnits.Add(0, each);
        RunCounts.Add(0, each);
    }
}

TAd::~TAd() = default;

void TAd::SetAdType(TAdType* adType) {
    AdType = adType;
    if (ownAdType && ownAdType.get() != adType)
        ownAdType.reset();
}

void TAd::TakeQualityLevel() {
    const TAdQuality* quality = AdType ? AdType->GetQualityByLevel(QualityLevel) : nullptr;
    CreationCost = quality ? quality->Budget : 0;
    TurnsLeft = quality ? quality->TurnsToMake : 0;
    if (Targeted && TurnsLeft != 0)
        --TurnsLeft;
    TurnsToMake = TurnsLeft;
    DelayTurns = TurnsLeft;
    ChanceHighlySuccessful = quality ? quality->ChanceHighlySuccessful : 0;
}

void TAd::AdvanceProduction(QStringList& messages) {
    ProductionStarted = true;
    if (TurnsLeft <= 0)
        return;
    --TurnsLeft;
    if (TurnsLeft > 0)
        return;
    if (DecideOutcome()) {
        JustCompleted = true;
        return;
    }
    TurnsLeft += DelayTurns;
    if (Engine && Engine->Calendar.DaysPerTurn == 1)
        messages.append(QStringLiteral("Ad production delayed."));
}

bool TAd::DecideOutcome() {
    if (Chance(DelayChance))
        return false;
    const double p = (ChanceHighlySuccessful + InsightBonus) + AdsStrengthBonus;
    Quality = Chance(p) ? 2 : 1;
    return true;
}

void TAd::FinishProduction() {
    ProductionStarted = true;
    TurnsLeft = 0;
    if (Quality != 2)
        Quality = 1;
}

void TAd::StopEverywhere() {
    Halted = true;
    for (int i = 0; i < RunningUnits.Count(); ++i)
        RunningUnits.SetKey(i, 0);
}

void TAd::SetRunningInUnit(const TPU* unit, bool on) {
    RunningUnits.SetKey(RunningUnits.IndexOfData(unit), on ? 1 : 0);
}

bool TAd::IsRunningInUnit(const TPU* unit) const {
    const int entry = RunningUnits.IndexOfData(unit);
    return entry >= 0 && RunningUnits.KeyAt(entry) != 0;
}

void TAd::IncrementRunsInUnit(const TPU* unit) {
    const int entry = RunCounts.IndexOfData(unit);
    RunCounts.SetKey(entry, RunCounts.KeyAt(entry) + 1);
}

int TAd::GetRunsInUnit(const TPU* unit) const {
    const int entry = RunCounts.IndexOfData(unit);
    return entry >= 0 ? RunCounts.KeyAt(entry) : 0;
}

double TAd::GetPower(const TPlayer* owner, const TPU* unit) const {
    // The sums keep this order: the rounding to one decimal depends on it.
    double p = 0.0 + BasePower;
    if (FocusPlayer && FocusPlayer != owner)
        p = p + AttackPowerBonus;
    if (Quality == 1)
        p = p + 1.0;
    else if (Quality == 2)
        p = p + 3.0;
    p = CharismaBonus + p;
    if (LocalizedTo && Engine) {
        if (LocalizedTo->Kind.IsFundamental())
            p = p + Engine->AdTypes.BonusLocalizedConstituency;
        else if (LocalizedTo->Parent)
            p = p + Engine->AdTypes.BonusLocalizedRegion;
    }
    p = GetIssuePower(owner, unit) + p;
    const TLeader* focusLeader = LeaderOf(FocusPlayer);
    if (focusLeader && !focusLeader->Status.IsOfficial())
        p = p / 2.0;
    if (Quality == 0)
        p = 0.0;
    if (p < 0.0)
        p = 0.0;
    return RoundToDigits(p, 1);
}

double TAd::GetIssuePower(const TPlayer* owner, const TPU* unit) const {
    if (!IssueFocus)
        return 0.0;
    double v = 0.0 + (owner ? owner->PlayerTheme.GetIssueLevel(IssueFocus->Id) : 0);
    if (Engine && owner && FocusPlayer)
        v = Engine->IssuesG.GetIssueEdgeVsVoters(unit, owner, FocusPlayer, IssueFocus) + v;
    const TLeader* focusLeader = LeaderOf(FocusPlayer);
    const int bonus = focusLeader ? focusLeader->IssueBonuses.GetBonus(IssueFocus->Id) : 0;
    if (FocusPlayer == owner)
        v = v + bonus;
    else
        v = v - bonus;
    return v;
}

double TAd::GetBroadcastCost() const {
    if (!AdType)
        return 0.0;
    if (UniversalDistribution)
        return AdType->GetBroadcastCostInUnit(Engine ? Engine->RootUnit.get() : nullptr);
    double cost = 0.0;
    for (int i = 0; i < RunningUnits.Count(); ++i)
        if (RunningUnits.KeyAt(i) != 0)
            cost += AdType->GetBroadcastCostInUnit(static_cast<const TPU*>(RunningUnits.DataAt(i)));
    return cost;
}

double TAd::GetTurnBroadcastCost() const {
    if (!AdType || !Engine)
        return 0.0;
    const int daysPerTurn = Engine->Calendar.DaysPerTurn;
    if (UniversalDistribution)
        return AdType->GetBroadcastCostInUnit(Engine->RootUnit.get()) * daysPerTurn;
    double cost = 0.0;
    for (int i = 0; i < RunningUnits.Count(); ++i) {
        if (RunningUnits.KeyAt(i) == 0)
            continue;
        const auto* unit = static_cast<const TPU*>(RunningUnits.DataAt(i));
        double days = daysPerTurn;
        if (MaxRunsPerUnit != -1 && days > MaxRunsPerUnit - GetRunsInUnit(unit))
            days = MaxRunsPerUnit - GetRunsInUnit(unit);
        cost += AdType->GetBroadcastCostInUnit(unit) * days;
    }
    return cost;
}

void TAd::Save(TSaveWriter& writer) const {
    WriteLine(writer, TurnsLeft);
    WriteLine(writer, TurnsToMake);
    WriteLine(writer, DelayTurns);
    WriteLine(writer, Targeted);
    WriteLine(writer, BasePower);
    WriteLine(writer, AttackPowerBonus);
    WriteLine(writer, CharismaBonus);
    WriteLine(writer, UsesInsight);
    WriteLine(writer, CreationCost);
    SaveUnitList(writer, RunningUnits);
    SaveUnitList(writer, RunCounts);
    WriteLine(writer, Unconfirmed);
    WriteLine(writer, ProductionStarted);
    WriteLine(writer, Halted);
    WriteLine(writer, JustCompleted);
    WriteLine(writer, Quality);
    WriteLine(writer, ChanceHighlySuccessful);
    WriteLine(writer, AdsStrengthBonus);
    WriteLine(writer, InsightBonus);
    WriteLine(writer, AttackBackfireChance);
    WriteLine(writer, MaxRunsPerUnit);
    if (AdType)
        AdType->Save(writer);
    else
        TAdType().Save(writer);
    if (IssueFocus)
        WriteLine(writer, IssueFocus->Id);
    else
        WriteLine(writer, nullptr);
    const TLeader* focusLeader = LeaderOf(FocusPlayer);
    if (focusLeader)
        WriteLine(writer, focusLeader->Id);
    else
        WriteLine(writer, nullptr);
    WriteUnitReference(writer, LocalizedTo);
    WriteLine(writer, QualityLevel);
    WriteLine(writer, UniversalDistribution);
    WriteDayLine(writer, CreationDate);
    WriteLine(writer, ComputerLocalized);
}

void TAd::Load(TSaveReader& reader, TGameEngine* engine) {
    Engine = engine;
    TPU* const root = engine ? engine->RootUnit.get() : nullptr;
    TurnsLeft = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    TurnsToMake = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    DelayTurns = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    Targeted = reader.ReadBool();
    BasePower = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    AttackPowerBonus = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    CharismaBonus = ValueRanges::ReadReal(reader, ValueRanges::Rule);
    UsesInsight = reader.ReadBool();
    CreationCost = ValueRanges::ReadReal(reader, ValueRanges::Money);
    LoadUnitList(reader, root, RunningUnits, 1);
    LoadUnitList(reader, root, RunCounts, std::numeric_limits<int>::max());
    Unconfirmed = reader.ReadBool();
    ProductionStarted = reader.ReadBool();
    Halted = reader.ReadBool();
    JustCompleted = reader.ReadBool();
    Quality = ReadIntInRange(reader, 0, 2);
    ChanceHighlySuccessful = ValueRanges::ReadReal(reader, ValueRanges::Rule);
    AdsStrengthBonus = ValueRanges::ReadReal(reader, ValueRanges::Rule);
    InsightBonus = ValueRanges::ReadReal(reader, ValueRanges::Rule);
    AttackBackfireChance = ValueRanges::ReadReal(reader, ValueRanges::Rule);
    MaxRunsPerUnit = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    auto adType = std::make_unique<TAdType>();
    adType->Load(reader, root);
    ownAdType = std::move(adType);
    AdType = ownAdType.get();
    IssueFocus = ReadOptionalReference(reader, QStringLiteral("issue"), [engine](const QString& id) {
        return engine ? engine->Issues.FindIssue(id) : nullptr;
    });
    FocusPlayer = ReadOptionalReference(reader, QStringLiteral("leader"), [engine](const QString& id) {
        return engine ? engine->Players.FindPlayerByLeaderId(id) : nullptr;
    });
    LocalizedTo = ReadOptionalUnitReference(reader, root);
    QualityLevel = ReadIntInRange(reader, 0, 2);
    UniversalDistribution = reader.ReadBool();
    CreationDate = ReadDayLine(reader);
    ComputerLocalized = reader.ReadBool();
}
