#pragma once
// One endorser of a running game: a person or organisation of the campaign (or one of the candidates
// themselves, whose endorser id is the candidate's id) whose endorsement the players court with political
// influence points. It keeps its campaign settings, its status toward the players and the offers leaders
// have made to it; endorsing brings the endorsed candidate money, momentum, footsoldiers and possibly a
// surrogate, and withdrawing takes back what can be taken back.

#include "Date_value.h"
#include "Key_list.h"

#include <memory>
#include <QString>
#include <QStringList>
#include <vector>

class TGameEngine;
class TIssue;
class TLeader;
class TParties;
class TPlayer;
class TSaveReader;
class TSaveWriter;

// The political influence points (PIPs) one leader has put into courting one endorser.
class TEndorsementOffer {
public:
    // An empty record for a load to fill.
    TEndorsementOffer() = default;
    // The offer takes the list: key = PIPs put in, item = the TLeader who put them in.
    TEndorsementOffer(TLeader* leader, class TEndorser* endorser, std::unique_ptr<TIntKeyList> pipsByLeader);
    TEndorsementOffer(const TEndorsementOffer&) = delete;
    TEndorsementOffer& operator=(const TEndorsementOffer&) = delete;

    // Null only after a load that read the absent-object line.
    TLeader* Leader = nullptr;
    class TEndorser* Endorser = nullptr;
    std::unique_ptr<TIntKeyList> PipsByLeader;

    // The leader's id (or the absent-object line), the entry count, then each entry's PIPs and leader id. An
    // offer without a leader or without a list writes no entries.
    void Save(TSaveWriter& writer) const;
    // Every leader id an entry names must be a candidate of the parties.
    void Load(TSaveReader& reader, class TEndorser* endorser, const TParties& parties);
};

class TEndorser {
public:
    enum TStatusValue { Open = 0, Leaning = 1, Decided = 2, Endorsed = 3 };
    // The score toward an endorser at which a player wins its endorsement.
    static constexpr int EndorsementLevel = 100;

    // An endorser of a new game. The lists passed in are copied; unitNames may be null.
    TEndorser(const QString& id, TIssue* issue, int position, int monetaryBonus, const QString& name,
              bool hasEndDate, TDateValue endDate, int ppEffect, const QString& description, bool national,
              const QStringList* unitNames, const TIntKeyList& momentumByUnit,
              const TIntKeyList& footsoldiersByUnit, const TIntKeyList& footsoldierChanceByUnit,
              TGameEngine* engine);
    // An empty endorser for a saved game to fill (Load).
    explicit TEndorser(TGameEngine* engine);
    TEndorser(const TEndorser&) = delete;
    TEndorser& operator=(const TEndorser&) = delete;

    TGameEngine* Engine = nullptr;
    QString Name;
    QString Description;
    // A candidate's or a running mate's id makes the endorser that person.
    QString Id;
    int Status = Open;
    // Set exactly while the status is Endorsed.
    TPlayer* EndorsedPlayer = nullptr;
    // In the order made; the endorser owns them.
    std::vector<std::unique_ptr<TEndorsementOffer>> Offers;
    bool HasEndDate = false;
    // 0 when the campaign gives none (available from the first day).
    TDateValue StartDate = 0;
    // The day by which the endorser endorses its leading player; 0 when none.
    TDateValue EndDate = 0;
    // The player the status refers to: leaned to, decided for or endorsed; null while Open.
    TPlayer* StatusPlayer = nullptr;
    // The issue on which the endorser judges positions; null judges the whole platform.
    TIssue* Issue = nullptr;
    // 1 (Far-Left) .. 7 (Far-Right), or a strength 0..10 on an attribute issue; -1 for no position word.
    int Position = -1;
    // While set, only the positions whose flags are set are accepted.
    bool OnlyPos = false;
    bool OnlyPosFL = false;
    bool OnlyPosL = false;
    bool OnlyPosCL = false;
    bool OnlyPosC = false;
    bool OnlyPosCR = false;
    bool OnlyPosR = false;
    bool OnlyPosFR = false;
    // Score points one PIP offer brings.
    int PPEffect = 0;
    // Acts on the universal unit rather than on regions.
    bool National = false;
    // The units the campaign lists, by name, one per listed unit.
    QStringList UnitNames;
    // A whole number of currency units.
    double MonetaryBonus = 0;
    // Parallel lists, one entry per listed unit and, after an abstract one, one per fundamental unit below
    // it; items are the TPU, keys the momentum, the footsoldier tries and the percent chance of each try.
    TIntKeyList MomentumByUnit;
    TIntKeyList FootsoldiersByUnit;
    TIntKeyList FootsoldierChanceByUnit;
    // Summed once at creation, then only carried.
    int FootsoldiersTotal = 0;
    bool IsPotentialSurrogate = false;
    QString SurrogateId;

    // ---- status ----
    // The one way into and out of Endorsed: Endorsed (with a player) raises that player's score to the
    // endorsement level and records the endorsement on the candidate whose id the endorser bears; any other
    // status clears the endorsed player and that record. Posts nothing.
    void SetStatus(int status, TPlayer* player);
    bool HasEndorsed() const { return EndorsedPlayer != nullptr; }

    // ---- stance queries ----
    // Exact, letter case included.
    bool HasUnit(const QString& unitName) const;
    // -1 when the leader has made no offer.
    int FindOfferIndex(const TLeader* leader) const;
    // "Open", "Leaning", "Decided", "Endorsed"; "Error" for any other number.
    static QString StatusText(int status);
    // How far the leader stands from the endorser's position on the position scale, unrounded.
    double GetPositionDistance(const TLeader* leader) const;
    // The same as a percentage of the largest possible distance, unrounded.
    double GetPlatformDistance(const TLeader* leader) const;
    // Open for endorsements on the game's current date. Only an endorser with a deadline waits for its
    // start date.
    bool IsAvailableNow() const;

    // ---- worth and the position requirement ----
    // The worth to a candidate as a whole number: money, national momentum and national footsoldiers until
    // the endorser has endorsed, plus its potential surrogate's skills in any case.
    int GetRankingValue() const;
    // Positions 1..7; any other position changes nothing. The switch OnlyPos is left alone.
    void SetOnlyPosFlag(int position, bool flag);
    bool AllowsPosition(int position) const;
    // The leader's position on the endorser's issue, or its rounded platform mean, is accepted.
    bool AllowsLeaderPosition(const TLeader* leader) const;
    // Players whose leader fails the requirement lose their score toward the endorser; the endorsed one also
    // loses the endorsement unless the endorser is its own leader or running mate. Stops at the endorsed
    // player.
    void RecheckRequirement();

    // ---- endorsing and withdrawing ----
    // Gives the player's leader what the endorsement brings, marks the endorsement, tells every player and
    // the day's news, and gives back the PIPs other players' leaders offered.
    void Endorse(TPlayer* player);
    // Takes back the endorsement of the leader's player: news, momentum and footsoldiers off, the surrogate
    // released, every player told; the endorser is Open again.
    void Unendorse(TLeader* leader);

    // ---- the saved block ----
    void Save(TSaveWriter& writer) const;
    // Into an endorser from the empty constructor. Players, the issue, leaders and units are named by id or
    // name and must exist in the engine.
    void Load(TSaveReader& reader, const TParties& parties, TGameEngine& engine);

private:
    bool* OnlyPosFlag(int position);
    const bool* OnlyPosFlag(int position) const;
};
