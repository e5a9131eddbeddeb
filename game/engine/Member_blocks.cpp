// The saved blocks of the engine's member parts that hold the campaign's settings and the game's calendar,
// debates, news and polls. Each Load reads exactly what its Save writes; what the game could not have
// written stops the load with the damaged-save error.

#include "Game_engine.h"
#include "Save_steps.h"
#include "Value_ranges.h"

using ValueRanges::Coefficient;
using ValueRanges::Money;
using ValueRanges::ReadReal;
using ValueRanges::ReadWhole;
using ValueRanges::Rule;

namespace {

// The least a saved debate takes: its day, four figures, its party, the running-mate flag and two counts.
constexpr int LeastDebateLines = 9;
// The least a saved day of news takes: its day and its story count.
constexpr int LeastDayLines = 2;
// The persons count a game can be set up with.
constexpr long long LeastPersonsCount = 500;
constexpr long long MostPersonsCount = 20000;

void SaveDebates(TSaveWriter& writer, const std::vector<std::unique_ptr<TDebate>>& debates) {
    WriteCount(writer, static_cast<qsizetype>(debates.size()));
    for (const auto& debate : debates)
        debate->Save(writer);
}

void LoadDebates(TSaveReader& reader, std::vector<std::unique_ptr<TDebate>>& debates) {
    const int count = ReadCount(reader, LeastDebateLines);
    for (int i = 0; i < count; ++i) {
        auto debate = std::make_unique<TDebate>();
        debate->Load(reader);
        debates.push_back(std::move(debate));
    }
}

} // namespace

// ---- Barnstorm rules ----

void TGameEngine::TLeaderActivities::Save(TSaveWriter& writer) const {
    WriteLine(writer, TimesLeaderWithoutPenalty);
    WriteLine(writer, TimesViceLeaderWithoutPenalty);
    WriteLine(writer, TimesCrusaderWithoutPenalty);
    WriteLine(writer, CostCrusader);
}

void TGameEngine::TLeaderActivities::Load(TSaveReader& reader) {
    TimesLeaderWithoutPenalty = ReadWhole(reader, Rule);
    TimesViceLeaderWithoutPenalty = ReadWhole(reader, Rule);
    TimesCrusaderWithoutPenalty = ReadWhole(reader, Rule);
    CostCrusader = ReadReal(reader, Money);
}

// ---- Advertising ----

void TAdTypes::Save(TSaveWriter& writer) const {
    SaveTypes(writer);
    WriteLine(writer, MaxPerPlayer);
    WriteLine(writer, BonusLocalizedRegion);
    WriteLine(writer, BonusLocalizedConstituency);
    WriteLine(writer, AdsStrengthHighlySuccessfulMultiple);
    WriteLine(writer, AdHighlySuccessfulInsightBonus);
}

void TAdTypes::Load(TSaveReader& reader) {
    LoadTypes(reader, Engine->RootUnit.get());
    MaxPerPlayer = ReadWhole(reader, Rule);
    BonusLocalizedRegion = ReadReal(reader, Rule);
    BonusLocalizedConstituency = ReadReal(reader, Rule);
    AdsStrengthHighlySuccessfulMultiple = ReadReal(reader, Rule);
    AdHighlySuccessfulInsightBonus = ReadReal(reader, Rule);
}

// ---- Calendar and debates ----

void TGameEngine::TCalendar::Save(TSaveWriter& writer) const {
    WriteLine(writer, DaysPerTurn);
    WriteLine(writer, DayOfTurn);
    WriteLine(writer, PollWeekday);
    WriteLine(writer, Label);
    WriteLine(writer, AdBanDaysBeforeElection);
    for (const TDateValue date : {StartDate, EndDate, CurrentDate, GeneralElectionStartDate})
        WriteDayLine(writer, date);
}

void TGameEngine::TCalendar::Load(TSaveReader& reader) {
    DaysPerTurn = ReadIntInRange(reader, 1, 7);
    // A game is saved between turns, when the count stands at the days the last turn processed.
    DayOfTurn = ReadIntInRange(reader, 0, DaysPerTurn);
    PollWeekday = ReadIntInRange(reader, 0, 6);
    Label = reader.ReadText();
    AdBanDaysBeforeElection = ReadWhole(reader, Rule);
    StartDate = ReadDayLine(reader);
    EndDate = ReadDayLine(reader);
    CurrentDate = ReadDayLine(reader);
    GeneralElectionStartDate = ReadDayLine(reader);
}

void TGameEngine::TDebates::Save(TSaveWriter& writer) const {
    SaveDebates(writer, LeaderDebates);
    SaveDebates(writer, ViceLeaderDebates);
    WriteLine(writer, EnergyPoints);
}

void TGameEngine::TDebates::Load(TSaveReader& reader) {
    LoadDebates(reader, LeaderDebates);
    LoadDebates(reader, ViceLeaderDebates);
    EnergyPoints = reader.ReadInt();
}

// ---- Scenario settings ----

void TGameEngine::TScenarioFactors::Save(TSaveWriter& writer) const {
    WriteLine(writer, MoneyCoefficient);
    WriteLine(writer, FundraisingCoefficient);
    WriteLine(writer, IntraPartyCoefficient);
    WriteLine(writer, InterPartyCoefficient);
    WriteLine(writer, static_cast<unsigned>(TiedColor));
}

void TGameEngine::TScenarioFactors::Load(TSaveReader& reader) {
    MoneyCoefficient = ReadReal(reader, Coefficient);
    FundraisingCoefficient = ReadReal(reader, Coefficient);
    IntraPartyCoefficient = ReadReal(reader, Rule);
    InterPartyCoefficient = ReadReal(reader, Rule);
    TiedColor = ReadColourLine(reader);
}

void TGameEngine::TGameSettings::Save(TSaveWriter& writer) const {
    WriteLine(writer, Simulation);
    WriteLine(writer, SpiesOn);
    WriteLine(writer, FogOfWarOn);
    WriteLine(writer, PacOn);
    WriteLine(writer, ComputerDifficulty);
    WriteLine(writer, static_cast<long long>(PersonsCount));
    WriteLine(writer, FrenchDebates);
    WriteLine(writer, ShowSeatSwingInfo);
}

void TGameEngine::TGameSettings::Load(TSaveReader& reader) {
    Simulation = ReadFlagLine(reader);
    SpiesOn = ReadFlagLine(reader);
    FogOfWarOn = ReadFlagLine(reader);
    PacOn = ReadIntInRange(reader, 0, 1);
    ComputerDifficulty = ReadIntInRange(reader, 0, 2);
    PersonsCount = reader.ReadInt64();
    if (PersonsCount < LeastPersonsCount || PersonsCount > MostPersonsCount)
        reader.Fail(QStringLiteral("%1 voter groups a unit is outside %2 to %3")
                        .arg(PersonsCount)
                        .arg(LeastPersonsCount)
                        .arg(MostPersonsCount));
    FrenchDebates = ReadFlagLine(reader);
    // Older saves may hold this flag as a real.
    ShowSeatSwingInfo = reader.ReadReal() != 0.0;
}

void TGameEngine::TRegionalOps::TOperationRules::Save(TSaveWriter& writer) const {
    WriteLine(writer, TurnsToCreate);
    WriteLine(writer, CpsPerTurnToCreate);
    WriteLine(writer, CostPerTurnToCreate);
    WriteLine(writer, CostPerTurn);
}

void TGameEngine::TRegionalOps::TOperationRules::Load(TSaveReader& reader) {
    TurnsToCreate = ReadReal(reader, Rule);
    CpsPerTurnToCreate = ReadReal(reader, Rule);
    CostPerTurnToCreate = ReadReal(reader, Money);
    CostPerTurn = ReadReal(reader, Money);
}

void TGameEngine::TRegionalOps::Save(TSaveWriter& writer) const {
    Ground.Save(writer);
    OrganizationalStrength.Save(writer);
    Targeted.Save(writer);
    WriteLine(writer, GotvPercentagePerPoint);
}

void TGameEngine::TRegionalOps::Load(TSaveReader& reader) {
    Ground.Load(reader);
    OrganizationalStrength.Load(reader);
    Targeted.Load(reader);
    GotvPercentagePerPoint = ReadReal(reader, Rule);
}

void TGameEngine::TScenarioTexts::Save(TSaveWriter& writer) const {
    for (const QString* text : {&CurrencySymbol, &SeatName, &SeatAbbreviation, &LeaderPosition,
                                &LeaderInstitution, &LeaderAppointedBy, &Spare})
        WriteLine(writer, *text);
}

void TGameEngine::TScenarioTexts::Load(TSaveReader& reader) {
    for (QString* text : {&CurrencySymbol, &SeatName, &SeatAbbreviation, &LeaderPosition, &LeaderInstitution,
                          &LeaderAppointedBy, &Spare})
        *text = reader.ReadText();
}

void TGameEngine::TSpyOps::Save(TSaveWriter& writer) const {
    WriteLine(writer, ChanceCaughtPerDay);
    WriteLine(writer, IncreasesSpinningPercentage);
    WriteLine(writer, IfCaughtRelationsCost);
    WriteLine(writer, CostPerTurn);
}

void TGameEngine::TSpyOps::Load(TSaveReader& reader) {
    ChanceCaughtPerDay = ReadReal(reader, Rule);
    IncreasesSpinningPercentage = ReadWhole(reader, Rule);
    IfCaughtRelationsCost = ReadWhole(reader, Rule);
    CostPerTurn = ReadReal(reader, Money);
}

// ---- News ----

void TGameEngine::TNews::Save(TSaveWriter& writer) const {
    WriteCount(writer, static_cast<qsizetype>(Days.size()));
    for (const auto& day : Days)
        day->Save(writer);
    WriteLine(writer, CurrentIndex);
    Pending->Save(writer);
    WriteLine(writer, StoryCounter);
    WriteLine(writer, InitialHeadline);
    WriteLine(writer, ChanceScandalExhaustsItselfPerDay);
}

void TGameEngine::TNews::Load(TSaveReader& reader) {
    // A game always keeps the day being played; a block without one was not written by a game.
    const int count = ReadCount(reader, LeastDayLines);
    if (count == 0)
        reader.Fail(QStringLiteral("the news keeps no day"));
    const int first = static_cast<int>(Days.size());
    for (int i = 0; i < count; ++i) {
        auto day = std::make_unique<TDailyNews>(Engine);
        day->Load(reader, *Engine);
        Days.push_back(std::move(day));
    }
    CurrentIndex = first + ReadIntInRange(reader, 0, count - 1);
    auto pending = std::make_unique<TDailyNews>(Engine);
    pending->Load(reader, *Engine);
    Pending = std::move(pending);
    StoryCounter = reader.ReadInt();
    InitialHeadline = reader.ReadText();
    ChanceScandalExhaustsItselfPerDay = ReadWhole(reader, Rule);
}

// ---- Polls ----

void TGameEngine::TPollStore::Save(TSaveWriter& writer) const {
    WriteLine(writer, InitialSeatPlusMinus);
    WriteLine(writer, CostSeat);
    WriteLine(writer, CostNational);
    SavePolls(writer);
    WriteLine(writer, Reserved);
    WriteLine(writer, LockMargin);
    WriteLine(writer, EdgeMargin);
    WriteLine(writer, TieMargin);
}

void TGameEngine::TPollStore::Load(TSaveReader& reader) {
    InitialSeatPlusMinus = ReadWhole(reader, Rule);
    CostSeat = ReadReal(reader, Money);
    CostNational = ReadReal(reader, Money);
    LoadPolls(reader);
    Reserved = reader.ReadInt();
    LockMargin = ReadWhole(reader, Rule);
    EdgeMargin = ReadWhole(reader, Rule);
    TieMargin = ReadWhole(reader, Rule);
}
