// The leader block of a saved game. The order of the lines is the saved game's, not the record's: the
// fundraising totals and the two lists come first and the rest of the funds after the nomination flags, and
// the strengths start with the strategic one while the upgrades start with command.
#include "Leader.h"

#include "Game_engine.h"
#include "Number_text.h"
#include "Save_steps.h"
#include "Value_ranges.h"

using ValueRanges::Rating;
using ValueRanges::ReadReal;
using ValueRanges::ReadWhole;
using ValueRanges::Rule;
using ValueRanges::Votes;

namespace {

constexpr int ResultLines = 5;

} // namespace

TLeader::TPrimaryResults::TUnitResult* TLeader::TPrimaryResults::AddResult(const QString& unitId,
                                                                           TDateValue date, double delegates,
                                                                           double voteShare, double votes) {
    auto result = std::make_unique<TUnitResult>();
    result->UnitId = unitId;
    result->Date = date;
    result->Delegates = delegates;
    result->VoteShare = voteShare;
    result->Votes = votes;
    Results.push_back(std::move(result));
    return Results.back().get();
}

void TLeader::TPrimaryResults::Save(TSaveWriter& writer) const {
    WriteLine(writer, UniversalUnitId);
    WriteCount(writer, static_cast<qsizetype>(Results.size()));
    for (const auto& result : Results) {
        WriteLine(writer, result->UnitId);
        WriteDayLine(writer, result->Date);
        WriteLine(writer, result->Delegates);
        WriteLine(writer, result->VoteShare);
        WriteLine(writer, result->Votes);
    }
    WriteLine(writer, FirstRoundConventionWin);
}

void TLeader::TPrimaryResults::Load(TSaveReader& reader) {
    UniversalUnitId = reader.ReadText();
    const int count = ReadCount(reader, ResultLines);
    for (int i = 0; i < count; ++i) {
        const QString unitId = reader.ReadText();
        const TDateValue date = ReadDayLine(reader);
        const double delegates = ReadReal(reader, Votes);
        const double voteShare = ReadReal(reader, Rule);
        const double votes = ReadReal(reader, Votes);
        AddResult(unitId, date, delegates, voteShare, votes);
    }
    FirstRoundConventionWin = ReadFlagLine(reader);
}

void TLeader::Save(TSaveWriter& writer) const {
    WriteLine(writer, Funds.TotalRaised);
    WriteLine(writer, Funds.RaisedThisTurn);
    WriteTextList(writer, Funds.Expenses);
    WriteTextList(writer, Funds.ExpenseLines);
    const TAttributes& a = Attributes;
    for (double level : {a.charisma, a.stamina, a.leadership, a.integrity, a.experience, a.issue_familiarity,
                         a.debating, a.debating_bonus_alt, a.ambition, a.ideologue})
        WriteLine(writer, level);
    WriteLine(writer, a.stay_in_primaries_until_convention);
    WriteLine(writer, EnergyFromStamina);
    WriteLine(writer, a.issue_familiarity_progress);
    WriteLine(writer, a.debating_progress);
    WriteLine(writer, DaysOffTrail);
    for (double level : {StrategicStrength, CommandStrength, AdsStrength, SpinStrength, FundraisingStrength,
                         ResearchStrength, PollingStrength, GroundStrength, Corruption})
        WriteLine(writer, level);
    WriteLine(writer, Pac.Amount);
    WriteLine(writer, Pac.Name);
    WriteLine(writer, Pac.Type);
    for (const TStrengthUpgrade& upgrade : Upgrades) {
        WriteLine(writer, upgrade.Active);
        WriteLine(writer, upgrade.DailyPoints);
        WriteLine(writer, upgrade.Progress);
    }
    WriteLine(writer, unsigned{MediumColor});
    WriteLine(writer, unsigned{LightColor});
    WriteLine(writer, unsigned{DarkColor});
    WriteLine(writer, Nominee);
    WriteLine(writer, NominationSecured);
    WriteLine(writer, NominationNoticePending);
    WriteLine(writer, Funds.Funds);
    WriteLine(writer, Funds.StartingFunds);
    WriteLine(writer, Funds.TurnChange);
    WriteLine(writer, Funds.CanFundraise);
    WriteLine(writer, Funds.BlockGrantAccepted);
    Portrait.Save(writer);
    WriteLine(writer, Locations.Current);
    WriteLine(writer, Locations.Base);
    WriteLine(writer, Locations.Home);
    WriteLine(writer, Id);
    Platform.Save(writer);
    WriteLine(writer, PlayerType);
    Name.Save(writer);
    WriteLine(writer, Reserved);
    WriteLine(writer, Sex.Value);
    WriteLine(writer, Energy);
    WriteLine(writer, SeatsDisplayPosition);
    WriteLine(writer, Status.Value);
    WriteLine(writer, InitialStatus.Value);
    WriteLine(writer, Declared);
    WriteLine(writer, ExploratoryCommittee);
    PrimaryResults.Save(writer);
    WriteLine(writer, EndorsedLeaderId);
    for (bool told : {BigMoTold, CollapseTold, MomentumTold, NegativeMomentumTold, OutOfMoneyTold})
        WriteLine(writer, told);
    WriteLine(writer, Funds.BlockGrantSettled);
}

void TLeader::Load(TSaveReader& reader, TParty* party, const TGameEngine& engine) {
    Party = party;
    Funds.TotalRaised = ReadReal(reader, ValueRanges::Funds);
    Funds.RaisedThisTurn = ReadReal(reader, ValueRanges::Funds);
    ReadTextList(reader, Funds.Expenses);
    ReadTextList(reader, Funds.ExpenseLines);
    TAttributes& a = Attributes;
    for (double* level :
         {&a.charisma, &a.stamina, &a.leadership, &a.integrity, &a.experience, &a.issue_familiarity,
          &a.debating, &a.debating_bonus_alt, &a.ambition, &a.ideologue})
        *level = ReadReal(reader, Rating);
    a.stay_in_primaries_until_convention = ReadFlagLine(reader);
    EnergyFromStamina = ReadReal(reader, Rule);
    a.issue_familiarity_progress = ReadWhole(reader, Rule);
    a.debating_progress = ReadWhole(reader, Rule);
    DaysOffTrail = ReadWhole(reader, Rule);
    for (double* level :
         {&StrategicStrength, &CommandStrength, &AdsStrength, &SpinStrength, &FundraisingStrength,
          &ResearchStrength, &PollingStrength, &GroundStrength, &Corruption})
        *level = ReadReal(reader, Rating);
    // Only ever a whole number: written as a real, read as a whole number.
    Pac.Amount = ReadWhole(reader, Rule);
    Pac.Name = reader.ReadText();
    Pac.Type = reader.ReadText();
    for (TStrengthUpgrade& upgrade : Upgrades) {
        upgrade.Active = ReadFlagLine(reader);
        upgrade.DailyPoints = ReadWhole(reader, Rule);
        upgrade.Progress = ReadWhole(reader, Rule);
    }
    MediumColor = ReadColourLine(reader);
    LightColor = ReadColourLine(reader);
    DarkColor = ReadColourLine(reader);
    Nominee = ReadFlagLine(reader);
    NominationSecured = ReadFlagLine(reader);
    NominationNoticePending = ReadFlagLine(reader);
    Funds.Funds = ReadReal(reader, ValueRanges::Funds);
    Funds.StartingFunds = ReadReal(reader, ValueRanges::Funds);
    Funds.TurnChange = ReadReal(reader, ValueRanges::Funds);
    Funds.CanFundraise = ReadFlagLine(reader);
    Funds.BlockGrantAccepted = ReadFlagLine(reader);
    Portrait.Load(reader);
    Locations.Current = reader.ReadText();
    Locations.Base = reader.ReadText();
    Locations.Home = reader.ReadText();
    Id = reader.ReadText();
    Platform.Load(reader, this, nullptr, engine);
    PlayerType = reader.ReadInt();
    Name.Load(reader);
    Reserved = reader.ReadInt();
    Sex.Value = reader.ReadInt();
    Energy = ReadReal(reader, Rule);
    SeatsDisplayPosition = reader.ReadInt();
    Status.Value = reader.ReadInt();
    InitialStatus.Value = reader.ReadInt();
    Declared = ReadFlagLine(reader);
    ExploratoryCommittee = ReadFlagLine(reader);
    PrimaryResults.Load(reader);
    EndorsedLeaderId = reader.ReadText();
    for (bool* told : {&BigMoTold, &CollapseTold, &MomentumTold, &NegativeMomentumTold, &OutOfMoneyTold})
        *told = ReadFlagLine(reader);
    Funds.BlockGrantSettled = ReadFlagLine(reader);
}
