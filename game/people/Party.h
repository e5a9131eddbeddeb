#pragma once
// The parties of a game, each with its candidates and running mates, its primaries debates and its
// convention, its delegate arithmetic and convention vote, and its saved record.

#include "Convention.h"
#include "Debate.h"
#include "Key_list.h"
#include "Leader.h"
#include "Polls.h"
#include "Vice_leader.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

class TGameEngine;
class TParties;
class TPerc;
class TPU;

class TParty {
public:
    explicit TParty(TGameEngine* engine);
    ~TParty();
    TParty(const TParty&) = delete;
    TParty& operator=(const TParty&) = delete;

    // The nomination and convention state, and the delegate arithmetic over the party's candidates.
    struct TDelegates {
        explicit TDelegates(TParty* party) : Party(party) {}
        TParty* const Party;
        // Unit ids of the party's primaries and caucuses counted so far, in counting order.
        QStringList HeldPrimaries;
        // Set for every party of a game played without primaries, and when the party's convention vote
        // ends: no running mate can then be left for later.
        bool NoPrimaries = false;
        // Set when the story of the convention's start has been published.
        bool ConventionAnnounced = false;

        // Every candidate, whatever his standing, most delegates in the unit first; the vote share breaks
        // ties between equal delegate counts. The list is emptied first.
        void GetOrderedDelegates(std::vector<TLeader*>& list, const TPU* unit) const;
        // Appends the units of the held contests found in the tree; an id that names none is passed over.
        void ListHeldContestUnits(std::vector<TPU*>& list) const;
        // The candidates' delegates in the unit, each candidate's fraction dropped as it is added.
        int GetWonDelegates(const TPU* unit) const;
        double GetTotalVotes(const TPU* unit) const;
        // Half the delegates won in the nation, cut to a whole number, plus one.
        int GetConventionMajority() const;
        // Delegates of contests not yet decided: the nation sums its fundamental units. A unit without the
        // party's election has none at stake.
        std::int64_t GetUnallocatedDelegates(const TPU* unit) const;
        int GetTotalDelegates(const TPU* unit) const;
        // Half of every delegate, won or at stake, plus one.
        int GetMajority() const;
        // Whether any of the party's primaries carries a turnout of its own.
        bool HasAnyElectionValueSet() const;
    };

    // The party's upcoming primaries and caucuses. Key: the day of the vote; item: the fundamental TPU.
    struct TPrimarySchedule : TIntKeyList {
        explicit TPrimarySchedule(TParty* party) : Party(party) {}
        TParty* const Party;

        // Every fundamental unit whose election for the party falls on the current day or later, earliest
        // first.
        void Rebuild(const TPU& root);
        // 0 outside the list.
        int GetDateAt(int index) const { return index >= 0 && index < Count() ? KeyAt(index) : 0; }
        int IndexOfUnit(const TPU* unit) const { return IndexOfData(unit); }
        // Units voting on the same day share the position of the first of them; -1 for a unit not listed.
        int GetDatePosition(const TPU* unit) const;
    };

    // The units in which the party runs as a regional party.
    struct TRegionalUnits {
        // Direct children of the universal unit; not owned.
        std::vector<TPU*> Units;
        // The campaign's ids, or after a load the saved ones until they are linked.
        QStringList UnitIds;
    };

    TGameEngine* const Engine;
    TParties* Parties;
    // ARGB.
    quint32 MediumColor = 0;
    quint32 LightColor = 0;
    quint32 DarkColor = 0;
    // False for a party the campaign keeps out of the debates.
    bool InDebates = true;
    TDelegates Delegates{this};
    double Funds = 0;
    double BlockGrant = 0;
    int BlockGrantHighscoreBonus = 0;
    QString Id;
    bool Incumbent = false;
    TPlatform Platform;
    // The picture a saved game carried; null in a new game, which reads PictureFile when asked.
    QImage Picture;
    // The picture's file name in the campaign's "party_images" folder; empty for none.
    QString PictureFile;
    // The "name", "abbreviation" and "name_noun" texts of the campaign's parties file.
    QString Name;
    QString Abbreviation;
    QString NounName;
    // Set when the party runs as a regional party in every unit.
    bool RegionalAllUnits = false;
    TPolls Polls;
    TPrimarySchedule PrimarySchedule{this};
    TRegionalUnits RegionalUnits;
    int SeatsDisplayPosition = 0;
    // Carried through saved games unchanged.
    QStringList SavedTexts;

    // The picture a saved game carried, else the one read from the campaign folder now; null when there is
    // none to read. Pictures are read when asked for and never kept: they are no part of the game's state.
    QImage LoadPicture() const;
    // The picture, or in its place a square of the party's medium colour.
    QImage GetPicture() const;

    // ---- Candidates, in the order of the campaign's parties file. The party owns them. ----
    int GetCandidateCount() const { return static_cast<int>(candidates.size()); }
    // Null outside 0..GetCandidateCount()-1.
    TLeader* GetCandidate(int index) const;
    // Takes the leader into the party's list and links it to the party.
    TLeader* AddCandidate(std::unique_ptr<TLeader> leader);
    // The first candidate whose id equals the text exactly, or null.
    TLeader* FindCandidateById(const QString& id) const;
    // A candidate is active while his player is in the race.
    static bool IsActive(const TLeader* candidate);
    // The first active candidate, else the first candidate; null only for a party without candidates.
    TLeader* GetFirstActiveCandidate() const;
    int CountActiveCandidates() const;
    int CountCandidatesWithStatus(int status) const;
    // Appends every candidate's id.
    void ListCandidateIds(QStringList& list) const;
    // Closed once a single candidate is left in the race or one has locked the nomination up.
    bool IsNominationOpen() const;
    TLeader* GetNominationLockedCandidate() const;
    // The first active candidate; the polls' leader once the party's polls can be read. Null only for a
    // party without candidates.
    TLeader* GetFrontRunner() const;
    // The name headlines give the party: its noun, or in the presidential edition the last name of the
    // candidate who has locked the nomination up.
    QString GetDisplayName(const TProduct& product = ProductInfo) const;
    bool HasNominee() const;
    // The first candidate marked as nominee, in list order; null when none is.
    TLeader* GetNominee() const;
    // How the campaign has the party pick its nominee: 0 no contest, 1 the convention, 2 primaries and then
    // the convention (also for a party the campaign does not know, or a game without a campaign).
    int GetNomineeSelection() const;
    // A national share in percent on a scale of whole steps of ten points, halves away from zero: 0 to 10.
    static int PollRatingFromShare(double percent);
    // The party's rating in a national result (the latest national poll's, for the universal unit), its
    // candidates' votes and undecided votes counted; 0 without a result.
    int GetPollRating(const TPerc* nationalResult) const;
    // Makes the candidate the party's nominee and settles what follows in one pass: the endorsement of his
    // own endorser record, the rivals out of the race under the computer (a human whose candidate left is
    // asked to go on as the nominee), a human nominee's benefits, the convention's follow-ups when the
    // nomination came from one, a computer nominee's choices, his primary campaign carried into the general
    // election, and last the lift of his campaign strengths. withoutConvention is set at the start of play.
    void MakeNominee(TLeader* nominee, bool withoutConvention);
    // Lifts each campaign strength of the nominee that stands below its general-election value in the
    // campaign to that value, and tells the nominee's player in one note what rose.
    void UpgradeNominee(TLeader* nominee) const;
    // The step both lifts share. raise(current, general) gives a strength's new value, or nothing to leave
    // it. The eight general-election values are all read before any strength changes. Returns the changes in
    // the notes' order ("Strategic 3 -> 5, Ads 4 -> 6"); empty when nothing changed, or when the campaign
    // does not know the candidate or his attributes (then nothing is read).
    // For a candidate who has locked up the nomination before the convention: each campaign strength more
    // than a point below its general-election value rises halfway to it, cut to a whole number, and the
    // candidate's player is told in one alert what rose.
    void BeginCampaignMerge(TLeader* candidate) const;
    QString RaiseToGeneralStrengths(
        TLeader& leader,
        const std::function<std::optional<double>(double current, double general)>& raise) const;
    // The convention vote, ballot by ballot, each step announced through the message service. Returns the
    // nominee (null only for a party without candidates), and marks the convention as held.
    TLeader* RunConvention();

    // ---- Running mates the party offers. The party owns them. ----
    int GetViceLeaderCount() const { return static_cast<int>(viceLeaders.size()); }
    ViceLeader* GetViceLeader(int index) const;
    // The first running mate whose id equals the text exactly, or null.
    ViceLeader* FindViceLeaderById(const QString& id) const;
    // Refused, false and the caller keeps it, when a running mate of the same id is listed.
    bool AddViceLeader(std::unique_ptr<ViceLeader>& viceLeader);
    // Takes the running mate out of the list for the caller to own; null when the list does not hold it.
    std::unique_ptr<ViceLeader> TakeViceLeader(const ViceLeader* viceLeader);

    // ---- The party's primaries debates, in schedule order. The party owns them. ----
    int GetDebateCount() const { return static_cast<int>(debates.size()); }
    TDebate* GetDebate(int index) const;
    TDebate* AddDebate(std::unique_ptr<TDebate> debate);

    // Appends the id, duplicates included; returns its index.
    int AddRegionalUnitId(const QString& id);

    // Never null: a party starts with an empty convention, which the scenario reader or the load replaces.
    TConvention& Convention() const { return *convention; }
    // Puts a new record in place of the old one, which is freed. A null record is refused (the party keeps
    // its own), since every party must hold one.
    void SetConvention(std::unique_ptr<TConvention> record);

    // The party's record; its polls and its candidates' issue bonuses are written by the collection.
    void Save(TSaveWriter& writer) const;
    // Fills a party fresh from its constructor; its units are linked afterwards by ResolveLoaded.
    void Load(TSaveReader& reader);
    // Once the whole body is read: the collection link, the primary schedule, the regional units and the
    // convention's unit. An id that names no unit is a damaged save of the reader's file.
    void ResolveLoaded(TPU& root, TParties& parties, const QString& source);

private:
    std::vector<std::unique_ptr<TLeader>> candidates;
    std::vector<std::unique_ptr<ViceLeader>> viceLeaders;
    std::vector<std::unique_ptr<TDebate>> debates;
    std::unique_ptr<TConvention> convention;
    // Where the load read the unit ids it links later, for the damaged-save message.
    std::vector<int> regionalIdLines;
    int conventionUnitLine = 0;
};

class TParties {
public:
    explicit TParties(TGameEngine* engine) : Engine(engine) {}
    TParties(const TParties&) = delete;
    TParties& operator=(const TParties&) = delete;

    TGameEngine* const Engine;

    int GetPartyCount() const { return static_cast<int>(parties.size()); }
    // Null outside 0..GetPartyCount()-1.
    TParty* GetParty(int index) const;
    TParty* Add(std::unique_ptr<TParty> party);
    // The first party whose id equals the text exactly (case included), or null.
    TParty* FindPartyById(const QString& id) const;
    // The first candidate with that id, over the parties in order and each party's candidates in order.
    TLeader* FindLeaderById(const QString& id) const;
    // The first running mate of that id in any party's list.
    ViceLeader* FindViceLeaderById(const QString& id) const;
    // The first running mate of that id taken by the player of a candidate still in the race.
    ViceLeader* FindActiveViceLeaderById(const QString& id) const;
    // Cyclic steps through the list; null for a party not in it.
    TParty* GetNextParty(const TParty* party) const;
    TParty* GetPreviousParty(const TParty* party) const;
    bool AllHaveNominees() const;
    // At game creation: a party whose campaign names no nominee selection ("none") has its first
    // candidate as nominee from the start. A party without candidates, or unknown to the campaign, is
    // left alone.
    void ApplyNoNomination();

    // The count, every party's record, then per party its polls and each candidate's issue bonuses.
    void Save(TSaveWriter& writer) const;
    // Into an empty collection of the engine being loaded.
    void Load(TSaveReader& reader);
    void ResolveLoaded(TPU& root, const QString& source);

private:
    std::vector<std::unique_ptr<TParty>> parties;
};
