#include "Hq.h"

#include "Campaign_regional.h"
#include "Game_engine.h"
#include "Number_limits.h"
#include "Number_text.h"
#include "Save_steps.h"
#include "Value_ranges.h"

#include <cmath>

namespace {

// Days of work are whole in the ballot lines' rules; the fraction is dropped toward zero.
int CutDays(double days) {
    return SaturatedInt(days);
}

} // namespace

// ---- Creations ----

QString THq::TRegionalCreations::TCreation::GetKindText() const {
    switch (Kind) {
    case Ballot:
        return QStringLiteral("Ballot");
    case Targeting:
        return QStringLiteral("Targeting");
    case OrgStrength:
        return QStringLiteral("Org. Strength");
    case Footsoldiers:
        return QStringLiteral("Footsoldiers");
    case Polling:
        return QStringLiteral("Polling");
    default:
        return QStringLiteral("Error");
    }
}

void THq::TRegionalCreations::TCreation::Save(TSaveWriter& writer) const {
    WriteLine(writer, Kind);
    WriteUnitReference(writer, Unit);
    WriteLine(writer, Progress);
    WriteLine(writer, Required);
    WriteDayLine(writer, StartDate);
}

void THq::TRegionalCreations::TCreation::Load(TSaveReader& reader, const TGameEngine& engine) {
    Kind = ReadIntInRange(reader, Ballot, Kinds - 1);
    Unit = ReadUnitReference(reader, engine.RootUnit.get());
    Progress = ValueRanges::ReadReal(reader, ValueRanges::Rule);
    Required = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    StartDate = ReadDayLine(reader);
}

void THq::TRegionalCreations::Rebuild() {
    Items.clear();
    const TPU* root = Engine ? Engine->RootUnit.get() : nullptr;
    if (!root || !Player)
        return;
    const TGameEngine& engine = *Engine;
    for (int i = 0; i < root->GetFundamentalCount(); ++i) {
        TPU* unit = root->GetFundamental(i);
        const TCampaignRegional* line = unit->GetLeaderCampaign(Player->Leader);
        if (!line)
            continue;
        auto add = [&](int kind, double progress, double required, TDateValue start) {
            auto creation = std::make_unique<TCreation>(start);
            creation->Kind = kind;
            creation->Unit = unit;
            creation->Progress = progress;
            creation->Required = CutDays(required);
            Items.push_back(std::move(creation));
        };
        if (line->BallotUnderWay)
            add(Ballot, line->BallotProgress, line->PointsRequired, line->BallotStartDate);
        if (line->TargetingUnderWay)
            add(Targeting, line->TargetingProgress, line->TargetingDaysToCreate(engine),
                line->TargetingStartDate);
        if (line->OrgStrengthUnderWay)
            add(OrgStrength, line->OrgStrengthProgress, line->OrgStrengthDaysToCreate(),
                line->OrgStrengthStartDate);
        if (line->FootsoldiersUnderWay)
            add(Footsoldiers, line->FootsoldiersProgress, line->FootsoldiersDaysToCreate(engine),
                line->FootsoldiersStartDate);
        if (line->PollingUnderWay)
            add(Polling, line->PollingProgress, line->PollingDaysToCreate(), line->PollingStartDate);
    }
}

double THq::TRegionalCreations::GetPointsPerDay(int costKind) const {
    switch (costKind) {
    case Ballot:
        return 1.0;
    case Targeting:
        return Engine ? Engine->RegionalOps.Targeted.CpsPerTurnToCreate : 0;
    case OrgStrength:
    case Polling:
        return 0.5;
    case Footsoldiers:
        return Engine ? Engine->RegionalOps.Ground.CpsPerTurnToCreate : 0;
    default:
        if (costKind >= FirstUpgradeCostKind && costKind <= LastUpgradeCostKind)
            return Engine ? Engine->CreationProgress.UpgradeCpsPerTime : 0;
        return 1.0;
    }
}

double THq::TRegionalCreations::GetTurnCost(int costKind, double required, double progress,
                                            double scale) const {
    double days = scale * (required - progress);
    const int daysPerTurn = Engine ? Engine->Calendar.DaysPerTurn : 1;
    if (days > daysPerTurn)
        days = daysPerTurn;
    const double cost = GetPointsPerDay(costKind) * days;
    return cost < 0 ? 0 : cost;
}

double THq::TRegionalCreations::GetTotalTurnCost() const {
    double total = 0;
    for (const auto& creation : Items)
        total += GetTurnCost(creation->Kind, creation->Required, creation->Progress, 1);
    return total;
}

double THq::TRegionalCreations::GetKindFactor(int kind) const {
    if (!Engine)
        return 0;
    if (kind == OrgStrength)
        return Engine->RegionalOps.OrganizationalStrength.CostPerTurnToCreate;
    if (kind == Footsoldiers)
        return Engine->RegionalOps.Ground.CostPerTurnToCreate;
    return 0;
}

void THq::TRegionalCreations::Save(TSaveWriter& writer) const {
    WriteCount(writer, GetCount());
    for (const auto& creation : Items)
        creation->Save(writer);
}

void THq::TRegionalCreations::Load(TSaveReader& reader) {
    Items.clear();
    const int count = ReadCount(reader, 5);
    for (int i = 0; i < count; ++i) {
        auto creation = std::make_unique<TCreation>();
        creation->Load(reader, *Engine);
        Items.push_back(std::move(creation));
    }
}

// ---- Headquarters ----

THq::THq(TPlayer* player, double baseCps, TGameEngine* engine)
    : BaseCps(baseCps), Creations(std::make_unique<TRegionalCreations>(engine, player)), Player(player),
      Engine(engine) {}

double THq::GetDailyCommandPoints() const {
    const TLeader* leader = Player ? Player->Leader : nullptr;
    const int perStrength = Engine ? Engine->CampaignPoints.CpPerCommandStrength : 0;
    double sum = BaseCps + Morale;
    if (leader)
        sum += ScaleAttributeToFive(leader->CommandStrength) * perStrength +
               ScaleAttributeToFive(leader->Attributes.leadership);
    return sum < 1.0 ? 1.0 : sum;
}

double THq::ComputeTurnCommandPoints(int daysPerTurn) const {
    double daily = GetDailyCommandPoints();
    if (Player && Player->PlayerType.IsHuman()) {
        const double daysLeft = Engine ? Engine->Calendar.EndDate - Engine->Calendar.CurrentDate + 1 : 1;
        daily *= daysPerTurn <= daysLeft ? daysPerTurn : daysLeft;
    }
    return BonusCps + daily;
}

double THq::GetActivityPointsOnDate(TDateValue date) const {
    if (!Player)
        return 0;
    double points = 0;
    if (Player->Leader && Player->Leader->Activities)
        points += Player->Leader->Activities->GetCommandPointsOnDate(date);
    if (Player->RunningMate && Player->RunningMate->Activities)
        points += Player->RunningMate->Activities->GetCommandPointsOnDate(date);
    return points;
}

QString THq::CommandPointsText() const {
    const double left = TurnCps - UsedCps;
    const bool current = Engine && Player && Engine->Players.Current == Player;
    QString text = current ? RealToDisplayText(left) : QStringLiteral("x");
    text += QLatin1Char('/');
    double total = TurnCps;
    if (Player && Player->PlayerType.IsComputer() && Engine)
        total *= Engine->Calendar.DaysPerTurn;
    text += RealToDisplayText(total);
    if (left < 0)
        text += QStringLiteral(" * -EPs");
    return text;
}

void THq::Save(TSaveWriter& writer) const {
    WriteLine(writer, BonusCps);
    WriteLine(writer, TurnCps);
    WriteLine(writer, UsedCps);
    WriteLine(writer, BaseCps);
    WriteLine(writer, Morale);
    Creations->Save(writer);
}

void THq::Load(TSaveReader& reader, TPlayer* player, TGameEngine* engine) {
    Player = player;
    Engine = engine;
    BonusCps = ValueRanges::ReadReal(reader, ValueRanges::Rule);
    TurnCps = ValueRanges::ReadReal(reader, ValueRanges::Rule);
    UsedCps = ValueRanges::ReadReal(reader, ValueRanges::Rule);
    BaseCps = ValueRanges::ReadReal(reader, ValueRanges::Rule);
    Morale = ValueRanges::ReadReal(reader, ValueRanges::Rule);
    Creations = std::make_unique<TRegionalCreations>(engine, player);
    Creations->Load(reader);
}
