#pragma once
// One election of one political unit: the unit's general election (no party), or one party's primary or
// caucus there. It owns the election's seats (with their vote shares) and its ballot lines.

#include "Campaigns.h"
#include "Date_value.h"
#include "Save_lines.h"
#include "Seats.h"

#include <QString>
#include <vector>

class TLeader;
class TParties;
class TParty;
class TPU;

namespace ElectionType {
constexpr int General = 0;
constexpr int Primary = 1;
constexpr int Caucus = 2;
} // namespace ElectionType

class TElection {
public:
    explicit TElection(TPU* unit = nullptr, int type = ElectionType::General) : Unit(unit), Type(type) {}
    TElection(const TElection&) = delete;
    TElection& operator=(const TElection&) = delete;

    TPU* const Unit;
    TSeats Seats{this};
    TCampaigns Campaigns{this};
    // The election day: whole days.
    TDateValue Date = 0;
    int Type;
    // The unit's seat is not contested in this game.
    bool OffYear = false;
    // General election: the id of the party holding the seat before the election.
    QString IncumbentPartyId;
    // General election of a fundamental unit: the universal unit's settings.
    bool DirectPopVote = false;
    // Carried and saved; no rule reads it.
    bool TwoRound = false;
    // The universal unit's second-round day, carried with the flag; no rule reads it yet.
    TDateValue TwoRoundDate = 0;
    bool RankedChoice = false;
    // The party of a primary or caucus; null for the general election.
    TParty* Party = nullptr;
    // Set once the election has been held and its seats allocated.
    bool Decided = false;
    // Primary or caucus: 0 open, 1 closed.
    int Closed = 0;
    int ProfileBonus = 0;
    // Primary or caucus: the votes cast, -1 when the campaign gives none.
    double Turnout = 0;

    // "GENERAL" 0, "PRIMARY" 1, "CAUCUS" 2, in any letter case, untrimmed; -1 for any other word, so that
    // the scenario reader can pass such an event over.
    static int ParseType(const QString& word);
    // "General", "Primary", "Caucus"; "" for another type.
    static QString TypeText(int type);
    bool IsGeneral() const { return Type == ElectionType::General; }

    // Election day: decides the election. Where votes are cast the day's last campaigning moves the voters,
    // who then choose among the candidates on the ballot; every election of the unit is counted with the
    // undecided voters leaning, this one's seats allocated and the election marked decided (once only). An
    // abstract unit first finishes the same party's election in every child that holds one, then sums.
    void Finish();
    // The ground push of the election's ballot lines on their candidates in the unit; called by Finish.
    void GetOutTheVote();
    // How many times a candidate's ground push counts in a unit where he has this weight: the weight cut to a
    // whole number, plus one, when that is 1 or more; else 1.
    static double GroundPushMultiplier(double weight);
    // Appends the election's candidates who are on the ballot and in the race.
    void CollectBallotCandidates(std::vector<TLeader*>& list) const;

    // The type, the seats block, the ballot-line block, then the election's own fields.
    void Save(TSaveWriter& writer) const;
    // Into a new record of its unit. A party that resolves to nothing, or a party on a general election (or
    // none on a primary), is a damaged save.
    void Load(TSaveReader& reader, const TParties& parties);
};
