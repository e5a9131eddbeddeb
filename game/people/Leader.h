#pragma once
// One candidate of a party: a party's leader or a contender for its nomination, with its qualities, campaign
// strengths, money, positions and the state of its campaign. Listed by its party; the fields are open to the
// rules, which read and change them directly.

#include "Activities.h"
#include "Contest_wins.h"
#include "Date_value.h"
#include "Issue.h"
#include "Key_list.h"
#include "Person_name.h"
#include "Platform.h"
#include "Portrait.h"
#include "Relations.h"
#include "Save_lines.h"
#include "Sex.h"

#include <array>
#include <memory>
#include <QString>
#include <QStringList>
#include <vector>

class TGameEngine;
class TIssues;
class TParty;
class TPlayer;
class TPU;
class ViceLeader;

class TLeader {
public:
    // The candidate's personal qualities, levels 0 to 10, and the counters of the two trainable skills.
    struct TAttributes {
        double charisma = 0;
        double stamina = 0;
        double leadership = 0;
        double integrity = 0;
        double experience = 0;
        double issue_familiarity = 0;
        double debating = 0;
        // Added to the debate score under the debates' own conditions; any value.
        double debating_bonus_alt = 0;
        double ambition = 0;
        double ideologue = 0;
        bool stay_in_primaries_until_convention = false;
        // Points gathered towards the next level of issue familiarity and of debating.
        int issue_familiarity_progress = 0;
        int debating_progress = 0;

        // 0 leadership, 1 integrity, 2 experience, 3 issue familiarity; -1 for any other text. Upper-cased,
        // untrimmed; issue familiarity is spelt with a blank or an underscore.
        static int KindFromText(const QString& text);
        // The level of that kind. Any other kind reads 0 and is logged (once per kind), never shown: the
        // look-up runs for every attribute issue of every candidate, every day.
        double GetStrength(int kind) const;
        // The same by name; an unknown name is logged once per name and reads 0.
        double GetStrengthByName(const QString& name) const;
        // Charisma, leadership, integrity, experience and issue familiarity added up.
        double GetStrengthTotal() const;

        // A day of issue study or debate preparation: one draw, 5 points four times in five and 15 otherwise,
        // held at one above the top threshold once the level is 10. Returns the note for the player.
        QString IssueFamiliarityProgress();
        QString DebatingProgress();
    };

    // The upgrade under way of one campaign strength.
    struct TStrengthUpgrade {
        bool Active = false;
        int DailyPoints = 0;
        int Progress = 0;
    };
    // The strengths in the order of Upgrades.
    enum TStrengthKind {
        Command,
        Strategic,
        Ads,
        Spin,
        Fundraising,
        Research,
        Polling,
        Ground,
        StrengthKinds
    };

    // The candidate's money. Every income and expense during play goes through AddAmount.
    struct TFunds {
        explicit TFunds(TLeader* leader) : Leader(leader) {}
        TLeader* const Leader;
        // May fall below zero.
        double Funds = 0;
        double StartingFunds = 0;
        // The net change through AddAmount since the current turn's processing began.
        double TurnChange = 0;
        bool CanFundraise = true;
        bool BlockGrantAccepted = false;
        // The block grant has been offered and answered (or the party's money handed over without one): a
        // second offer, after a reload among others, must not pay again.
        bool BlockGrantSettled = false;
        double TotalRaised = 0;
        double RaisedThisTurn = 0;
        double BackgroundRaisedThisTurn = 0;
        // One line per category spent on: its name, "=", the total in the saved real form (negative).
        QStringList Expenses;
        // The display lines last built from the expense list.
        QStringList ExpenseLines;

        // Adds the amount to the funds and the turn's change; a negative amount is booked under the category.
        void AddAmount(double amount, const QString& category);
        // Adds the amount to the category's line (found in any letter case, then named as in this call), or
        // appends a line. The total is the sum of the amounts as written.
        void BookExpense(const QString& amountText, const QString& category);
        // Money brought in by fundraising, counted for the game and the turn.
        void AddRaised(double amount);
        // Sorts the expense list by category, ignoring case, and refills ExpenseLines with one line per
        // category: the name, ": ", the game's currency symbol, " " and the amount spent, whole and unsigned.
        const QStringList& GetExpenseLines();
    };

    // Bonus points per issue, one entry per issue of the game, the issue named by its id (letter case
    // counts).
    struct TIssueBonuses : TIssueNumbers {
        explicit TIssueBonuses(TLeader* leader) : Leader(leader) {}
        TLeader* const Leader;

        // The first entry's bonus; 0 when no entry has the id.
        int GetBonus(const QString& issueId) const { return ValueFor(issueId); }
        // Changes every entry with the id; none is made.
        void AddBonus(const QString& issueId, int amount);
        // The count, then each entry's bonus and issue id.
        void Save(TSaveWriter& writer) const;
        // Empties the list and reads the saved entries; every id must name a national issue of the engine.
        void Load(TSaveReader& reader, const TGameEngine& engine);
    };

    // Recent barnstorming and rallies per fundamental unit.
    struct TBarnstormCounts {
        // Key: the count; item: the TPU.
        TIntKeyList Counts;

        // -1 when the unit has no entry.
        int GetCount(const TPU* unit) const;
        // Nothing when the unit has no entry.
        void AddCount(const TPU* unit, int amount);
        // Adds to every count and keeps each at 0 or more.
        void AddToAll(int amount);
    };

    // The candidate's results in its party's primaries and caucuses, one record per contest in the order
    // decided.
    struct TPrimaryResults {
        struct TUnitResult {
            QString UnitId;
            TDateValue Date = 0;
            double Delegates = 0;
            double VoteShare = 0;
            double Votes = 0;
        };
        explicit TPrimaryResults(TLeader* leader) : Leader(leader) {}
        TLeader* const Leader;
        std::vector<std::unique_ptr<TUnitResult>> Results;
        // The id of the universal unit: a query about it sums over every record.
        QString UniversalUnitId;
        // Won the party's convention on the first round as a human player's candidate; never cleared.
        bool FirstRoundConventionWin = false;

        TUnitResult* AddResult(const QString& unitId, TDateValue date, double delegates, double voteShare,
                               double votes);
        // The first record of the unit (ids compared exactly), or null.
        TUnitResult* FindResult(const TPU* unit) const;
        // For the universal unit (the unit whose id is UniversalUnitId) the sums over every record;
        // otherwise the first record's figure, 0 without one.
        double GetDelegates(const TPU* unit) const;
        // Only the records dated on or before the day.
        double GetDelegatesByDate(const TPU* unit, TDateValue date) const;
        double GetVotes(const TPU* unit) const;
        // For the universal unit, the candidate's share of his party's votes, to one decimal.
        double GetVoteShare(const TPU* unit) const;
        bool IsUniversal(const TPU* unit) const;
        // The universal unit's id, the count, five lines per record (the date as its day), then the flag.
        void Save(TSaveWriter& writer) const;
        // Appends the saved records.
        void Load(TSaveReader& reader);
    };

    // Political-unit ids: where the candidate is, where it is based, where it lives.
    struct TLocations {
        QString Current;
        QString Base;
        QString Home;
    };

    // The political action committee.
    struct TPac {
        // A whole number from the campaign.
        double Amount = 0;
        QString Name;
        QString Type;
    };

    // The weighted platform distance to every other candidate; rebuilt at the start of every turn.
    struct TIssueDistances {
        // Key: the distance; item: the other TLeader.
        TDoubleKeyList Distances;

        // 0 outside the list.
        double GetValueAt(int index) const;
        // 0 for a candidate without an entry.
        double GetDistance(const TLeader* other) const;
        // Changes the candidate's entry in place, or adds one; returns its position (as added, before the
        // list sorts itself again).
        int SetDistance(double value, TLeader* other);
    };

    // Percentage points the candidate enjoys in a political unit.
    struct TPercentageBonus {
        TPU* Unit = nullptr;
        int Bonus = 0;
    };

    // Candidacy status: 0 official, 1 undecided (an exploratory committee), 2 not seeking; a saved game may
    // hold others.
    struct TStatus {
        enum { Official = 0, Undecided = 1, NotSeeking = 2 };
        int Value = Official;
        bool IsOfficial() const { return Value == Official; }
        bool IsUndecided() const { return Value == Undecided; }
        bool IsNotSeeking() const { return Value == NotSeeking; }
    };
    // The campaign's status word: "official" 0, "undecided" 1, "not_seeking" 2, compared exactly; any other
    // text, the empty one included, is official.
    static int StatusFromText(const QString& text);

    // An empty candidate, for a saved game to fill.
    TLeader();
    // A new game's candidate: a zero barnstorm count for every fundamental unit below the root, in the
    // tree's order, and a zero bonus for every issue of the national list, in its order.
    TLeader(const TPU& root, const TIssues& issues);
    TLeader(const TLeader&) = delete;
    TLeader& operator=(const TLeader&) = delete;

    // Kept in the saved game only.
    int Reserved = 0;
    TAttributes Attributes;
    // Campaign strengths and corruption, levels 0 to 10.
    double CommandStrength = 0;
    double StrategicStrength = 0;
    double AdsStrength = 0;
    double SpinStrength = 0;
    double FundraisingStrength = 0;
    double ResearchStrength = 0;
    double PollingStrength = 0;
    double GroundStrength = 0;
    double Corruption = 0;
    std::array<TStrengthUpgrade, StrengthKinds> Upgrades{};
    TBarnstormCounts BarnstormCounts;
    // Days in a row the official candidate has not campaigned in person.
    int DaysOffTrail = 0;
    TStatus Status;
    TStatus InitialStatus;
    // Declaration and exploratory committee pending, carried out at the next candidacy step.
    bool Declared = false;
    bool ExploratoryCommittee = false;
    // ARGB.
    quint32 MediumColor = 0;
    quint32 LightColor = 0;
    quint32 DarkColor = 0;
    bool Nominee = false;
    bool NominationSecured = false;
    TPrimaryResults PrimaryResults{this};
    // The contests won on the current election day.
    TContestWins ContestWins;
    // A human candidate has secured the nomination and not yet been told.
    bool NominationNoticePending = false;
    // Election night found no workable majority and asked this leader to form a minority government. Not
    // saved.
    bool NoWorkableMajority = false;
    double Energy = 0;
    // The daily energy rate from stamina.
    double EnergyFromStamina = 0;
    TFunds Funds{this};
    QString Id;
    TPlatform Platform;
    TIssueBonuses IssueBonuses{this};
    TLocations Locations;
    TName Name;
    // The player whose candidate this one concentrates on in debates; not owned.
    TPlayer* DebateFocus = nullptr;
    TPac Pac;
    std::vector<TPercentageBonus> PercentageBonuses;
    TIssueDistances IssueDistances;
    TPortrait Portrait;
    // Only the leader of a player has relations; made when the game is created or loaded.
    std::unique_ptr<TRelations> Relations;
    TSex Sex;
    // 0 human, 1 computer.
    int PlayerType = 0;
    // The player that runs the campaign; linked when the player is made or read.
    TPlayer* Player = nullptr;
    TParty* Party = nullptr;
    // The place in the party's primaries delegate display.
    int SeatsDisplayPosition = 0;
    // The candidate this one backs; empty for none.
    QString EndorsedLeaderId;
    // Coalition talks found no workable majority for this candidate; not saved.
    bool GovernmentFailed = false;
    // Stories and notes published once per game.
    bool BigMoTold = false;
    bool CollapseTold = false;
    bool MomentumTold = false;
    bool NegativeMomentumTold = false;
    bool OutOfMoneyTold = false;
    // The activities planned for the candidate, made by game creation or by the load, named by the id.
    std::unique_ptr<TActivities> Activities;

    // Appends a campaign bonus; returns its position.
    int AddPercentageBonus(int bonus, TPU* unit);
    int GetPercentageBonusCount() const { return static_cast<int>(PercentageBonuses.size()); }
    // Null outside 0..GetPercentageBonusCount()-1.
    const TPercentageBonus* GetPercentageBonus(int index) const;
    // Fundamental units where a ballot drive is under way: for the candidate in his party's primaries, or
    // for his party in the general election.
    int CountBallotDrives(bool primaries) const;
    // A running mate made from the candidate, for the caller to own: his identity, name, qualities, home,
    // pictures, debating progress and energy, and his sex.
    std::unique_ptr<ViceLeader> MakeViceLeader() const;

    // The leader block. The issue bonuses, barnstorm counts and links to other objects are not in it.
    void Save(TSaveWriter& writer) const;
    // Reads the block into a leader just made empty; the party is set before the first line, the platform's
    // issues are found in the engine's national list.
    void Load(TSaveReader& reader, TParty* party, const TGameEngine& engine);
};

// The head start of a campaign strength in days: levels 0 to 10 give 0.5 to 5.5.
inline double ScaleAttributeToFive(double level) {
    return (level + 1) / 2;
}

// A level 0 to 10 as a modifier: -2.5 at 0, 0 at 5, +2.5 at 10.
inline double ScaleAttributeToModifier(double level) {
    return (level + 1) / 2 - 3;
}

// The points a counter must reach to pass a level: 30 at level 0 to 80 at level 10, unbounded.
inline double ScaleAttributeToPercent(double level) {
    return (level + 1) * 5 + 25;
}
