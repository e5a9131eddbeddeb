#include "Campaign_regional.h"

#include "Convert_error.h"
#include "Game_engine.h"
#include "Leader.h"
#include "Number_text.h"
#include "Party.h"
#include "Save_steps.h"
#include "Value_ranges.h"

#include <cmath>

namespace {

// Ballot figures come from campaign files: a text that is no number counts as 0 with a problem line.
class TFigureReader {
public:
    explicit TFigureReader(QStringList* problems) : problems(problems) {}

    int Whole(const QString& field, const QString& text) {
        if (text.isEmpty())
            return 0;
        int value = 0;
        if (ParseWholeNumber(text, value))
            return value;
        Report(field, text, QStringLiteral("a whole number"));
        return 0;
    }

    double Real(const QString& field, const QString& text) {
        if (text.isEmpty())
            return 0;
        try {
            const double value = TextToDouble(text);
            if (std::isfinite(value))
                return value;
        } catch (const EConvertError&) {
        }
        Report(field, text, QStringLiteral("a number"));
        return 0;
    }

private:
    void Report(const QString& field, const QString& text, const QString& expected) {
        if (problems)
            problems->append(QStringLiteral("ballot entry \"%1\": \"%2\" is not %3; 0 is used")
                                 .arg(field, text, expected));
    }

    QStringList* problems;
};

// " + Targeted +1 = 4": the help text reads with single blanks.
QString TargetedSuffix(bool targeted, double result) {
    return QStringLiteral(" + Targeted") + (targeted ? QStringLiteral(" +1") : QStringLiteral(" +0")) +
           QStringLiteral(" = ") + RealToDisplayText(result);
}

} // namespace

TCampaignRegional::TCampaignRegional(TParty* party, const QString& id, bool onBallot,
                                     const TBallotEntryTexts& texts, QStringList* problems)
    : Party(party), Id(id), OnBallot(onBallot), CandidateName(texts.candidate),
      Incumbent(texts.incumbent == QLatin1String("true")), Position(texts.position) {
    TFigureReader figures(problems);
    PointsRequired = figures.Whole(QStringLiteral("points_required"), texts.pointsRequired);
    OrgStrengthLevel = figures.Whole(QStringLiteral("strength"), texts.strength);
    Fundraising = figures.Whole(QStringLiteral("fundraising"), texts.fundraising);
    InitialFunds = figures.Real(QStringLiteral("initial_funds"), texts.initialFunds);
    HighscoreBonus = figures.Real(QStringLiteral("highscore_bonus"), texts.highscoreBonus);
}

int TCampaignRegional::GetOrgStrength() const {
    return OrgStrengthLevel + (Targeted ? 1 : 0);
}

double TCampaignRegional::GetGroundOps() const {
    return static_cast<double>(FootsoldiersLevel) * GetOrgStrength();
}

double TCampaignRegional::StrategicBonus(const TLeader& leader, QString& explanation) const {
    const double scaled = ScaleAttributeToFive(leader.StrategicStrength);
    explanation += QStringLiteral("Strategic +") + RealToDisplayText(scaled);
    return scaled;
}

double TCampaignRegional::GroundBonus(const TLeader& leader, QString& explanation) const {
    const double scaled = ScaleAttributeToFive(leader.GroundStrength);
    const double result = scaled + (Targeted ? 1 : 0);
    explanation += QStringLiteral("Ground +") + RealToDisplayText(scaled) + TargetedSuffix(Targeted, result);
    return result;
}

double TCampaignRegional::PollingBonus(const TLeader& leader, QString& explanation) const {
    const double scaled = ScaleAttributeToFive(leader.PollingStrength);
    const double result = scaled + (Targeted ? 1 : 0);
    explanation += QStringLiteral("Polling +") + RealToDisplayText(scaled) + TargetedSuffix(Targeted, result);
    return result;
}

double TCampaignRegional::TargetedFactor(QString& explanation) const {
    const double result = Targeted ? 2 : 1;
    explanation += QStringLiteral("1") + TargetedSuffix(Targeted, result);
    return result;
}

double TCampaignRegional::OrgStrengthDaysToCreate() const {
    // Each level takes five days more than the one below it.
    return (static_cast<double>(OrgStrengthLevel) + 1) * 5;
}

double TCampaignRegional::FootsoldiersDaysToCreate(const TGameEngine& engine) const {
    return engine.RegionalOps.Ground.TurnsToCreate;
}

double TCampaignRegional::TargetingDaysToCreate(const TGameEngine& engine) const {
    return engine.RegionalOps.Targeted.TurnsToCreate;
}

double TCampaignRegional::PollingDaysToCreate() const {
    return 5;
}

double TCampaignRegional::OrgStrengthUpkeep(const TGameEngine& engine, bool oneMore) const {
    return (static_cast<double>(OrgStrengthLevel) + (oneMore ? 1 : 0)) *
           engine.RegionalOps.OrganizationalStrength.CostPerTurn;
}

double TCampaignRegional::FootsoldiersUpkeep(const TGameEngine& engine, bool oneMore) const {
    return (static_cast<double>(FootsoldiersLevel) + (oneMore ? 1 : 0)) *
           engine.RegionalOps.Ground.CostPerTurn;
}

double TCampaignRegional::TargetedUpkeep(const TGameEngine& engine) const {
    return engine.RegionalOps.Targeted.CostPerTurn;
}

void TCampaignRegional::Save(TSaveWriter& writer) const {
    WriteLine(writer, Party ? Party->Id : QString());
    WriteLine(writer, Id);
    WriteLine(writer, OnBallot);
    WriteLine(writer, BallotUnderWay);
    WriteLine(writer, BallotProgress);
    WriteLine(writer, PointsRequired);
    WriteLine(writer, CandidateName);
    WriteLine(writer, Incumbent);
    WriteLine(writer, OrgStrengthUnderWay);
    WriteLine(writer, OrgStrengthProgress);
    WriteLine(writer, OrgStrengthLevel);
    WriteLine(writer, Fundraising);
    WriteLine(writer, FundraisingYield);
    WriteLine(writer, InitialFunds);
    WriteLine(writer, TargetingUnderWay);
    WriteLine(writer, Targeted);
    WriteLine(writer, TargetingProgress);
    WriteLine(writer, FootsoldiersUnderWay);
    WriteLine(writer, FootsoldiersProgress);
    WriteLine(writer, FootsoldiersLevel);
    WriteLine(writer, PollingOn);
    WriteLine(writer, PollingUnderWay);
    WriteLine(writer, PollingProgress);
    WriteLine(writer, ComputerFocus);
    WriteLine(writer, ComputerPriority);
    WriteLine(writer, SpinScandal);
    WriteLine(writer, Position);
    WriteLine(writer, HighscoreBonus);
    WriteDayLine(writer, BallotStartDate);
    WriteDayLine(writer, OrgStrengthStartDate);
    WriteDayLine(writer, TargetingStartDate);
    WriteDayLine(writer, FootsoldiersStartDate);
    WriteDayLine(writer, PollingStartDate);
}

void TCampaignRegional::Load(TSaveReader& reader, const TParties& parties) {
    Party = ReadReference(reader, QStringLiteral("party"),
                          [&](const QString& id) { return parties.FindPartyById(id); });
    Id = reader.ReadText();
    OnBallot = reader.ReadBool();
    BallotUnderWay = reader.ReadBool();
    BallotProgress = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    PointsRequired = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    CandidateName = reader.ReadText();
    Incumbent = reader.ReadBool();
    OrgStrengthUnderWay = reader.ReadBool();
    OrgStrengthProgress = ValueRanges::ReadReal(reader, ValueRanges::Rule);
    OrgStrengthLevel = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    Fundraising = ValueRanges::ReadWhole(reader, ValueRanges::Money);
    FundraisingYield = ValueRanges::ReadWhole(reader, ValueRanges::Money);
    InitialFunds = ValueRanges::ReadReal(reader, ValueRanges::Funds);
    TargetingUnderWay = reader.ReadBool();
    Targeted = reader.ReadBool();
    TargetingProgress = ValueRanges::ReadReal(reader, ValueRanges::Rule);
    FootsoldiersUnderWay = reader.ReadBool();
    FootsoldiersProgress = ValueRanges::ReadReal(reader, ValueRanges::Rule);
    FootsoldiersLevel = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    PollingOn = reader.ReadBool();
    PollingUnderWay = reader.ReadBool();
    PollingProgress = ValueRanges::ReadReal(reader, ValueRanges::Rule);
    ComputerFocus = reader.ReadBool();
    ComputerPriority = reader.ReadBool();
    SpinScandal = reader.ReadBool();
    Position = reader.ReadText();
    HighscoreBonus = ValueRanges::ReadReal(reader, ValueRanges::Rule);
    BallotStartDate = ReadDayLine(reader);
    OrgStrengthStartDate = ReadDayLine(reader);
    TargetingStartDate = ReadDayLine(reader);
    FootsoldiersStartDate = ReadDayLine(reader);
    PollingStartDate = ReadDayLine(reader);
}
