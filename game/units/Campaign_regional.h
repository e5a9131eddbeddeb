#pragma once
// One ballot line: the campaign of one party (general election) or one candidate (primary or caucus) in
// the election of one political unit, with the regional organisation its player builds there (the ballot
// drive, Org. Strength, Footsoldiers, Targeting, Polling) and the rules over those levels and their prices.

#include "Date_value.h"
#include "Save_lines.h"

#include <QString>
#include <QStringList>

class TGameEngine;
class TLeader;
class TParty;
class TParties;

// The texts of a ballot entry as game creation reads them from the campaign, each already given its
// caller's default.
struct TBallotEntryTexts {
    QString candidate;
    QString incumbent;
    QString strength;
    QString fundraising;
    QString initialFunds;
    QString position;
    QString highscoreBonus;
    QString pointsRequired;
};

class TCampaignRegional {
public:
    // A line the saved-game reader fills: texts empty, dates zero.
    TCampaignRegional() = default;
    // A line from a ballot entry. A figure that is no number counts as 0 and, when problems is given, adds a
    // line naming the field and the text, so one bad value never stops a campaign from starting.
    TCampaignRegional(TParty* party, const QString& id, bool onBallot, const TBallotEntryTexts& texts,
                      QStringList* problems = nullptr);

    // Null only for a line built without one; a load always finds its party.
    TParty* Party = nullptr;
    // Primary or caucus: the candidate's id. General election: empty until the nominee is chosen.
    QString Id;
    bool OnBallot = false;
    bool BallotUnderWay = false;
    int BallotProgress = 0;
    int PointsRequired = 0;
    QString CandidateName;
    bool Incumbent = false;
    bool OrgStrengthUnderWay = false;
    double OrgStrengthProgress = 0;
    int OrgStrengthLevel = 0;
    // Kept, merged at nomination and saved; no rule reads it.
    int Fundraising = 0;
    // Percentage, 1 to 100, of the full money fundraisers still raise here.
    int FundraisingYield = 100;
    // Kept and saved; no rule reads it.
    double InitialFunds = 0;
    bool TargetingUnderWay = false;
    bool Targeted = false;
    double TargetingProgress = 0;
    bool FootsoldiersUnderWay = false;
    double FootsoldiersProgress = 0;
    // 0 to 5.
    int FootsoldiersLevel = 0;
    bool PollingOn = false;
    bool PollingUnderWay = false;
    double PollingProgress = 0;
    bool ComputerFocus = false;
    bool ComputerPriority = false;
    bool SpinScandal = false;
    TDateValue BallotStartDate = 0;
    TDateValue OrgStrengthStartDate = 0;
    TDateValue TargetingStartDate = 0;
    TDateValue FootsoldiersStartDate = 0;
    TDateValue PollingStartDate = 0;
    QString Position;
    double HighscoreBonus = 0;

    // The Org. Strength level, one higher while the unit is targeted.
    int GetOrgStrength() const;
    double GetGroundOps() const;

    // Days of head start a new creation gets, each appending its explanation to the caller's text:
    // Targeting, a Footsoldiers level, Polling, an Org. Strength level.
    double StrategicBonus(const TLeader& leader, QString& explanation) const;
    double GroundBonus(const TLeader& leader, QString& explanation) const;
    double PollingBonus(const TLeader& leader, QString& explanation) const;
    double TargetedFactor(QString& explanation) const;

    double OrgStrengthDaysToCreate() const;
    double FootsoldiersDaysToCreate(const TGameEngine& engine) const;
    double TargetingDaysToCreate(const TGameEngine& engine) const;
    double PollingDaysToCreate() const;

    // Money per day; oneMore asks what the organisation costs once its next level exists.
    double OrgStrengthUpkeep(const TGameEngine& engine, bool oneMore) const;
    double FootsoldiersUpkeep(const TGameEngine& engine, bool oneMore) const;
    double TargetedUpkeep(const TGameEngine& engine) const;

    // 33 lines. The party is written as its id and must be one of the game's parties when read back.
    void Save(TSaveWriter& writer) const;
    void Load(TSaveReader& reader, const TParties& parties);
    static constexpr int SavedLines = 33;
};
