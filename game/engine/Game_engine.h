#pragma once
// One running game. The engine is made of member parts held by value, each grouping the settings and the
// working state of one concern; the parts reach each other through their engine pointer. A default-made
// engine is empty and linked: every list exists and is empty, nothing has been read. Game creation from a
// campaign and the saved-game reader fill it; tests build the objects they need around an empty one.
//
// Adding a member part: declare its type in the section of its subsystem below (a nested struct, so that its
// name is TGameEngine::TName; its operations live in a source file of the subsystem's folder), then its
// member in the same section. A part that needs the engine takes it in its constructor and is declared as
// `TName Name{this};`, so no separate linking step has to be kept in step with the member list. Members are
// made in declared order and destroyed in reverse.

#include "Date_value.h"
#include "Engine_host.h"

#include <cstdint>
#include <memory>
#include <vector>

// Headers of the member parts, one block per subsystem.
// -- units --
#include "Political_unit.h"
#include "Poll.h"
#include "Polls.h"
#include "Race_status.h"

// -- people --
#include "Debate.h"
#include "Interviewer.h"
#include "Issues.h"
#include "Party.h"
#include "Platform.h"

// -- players --
#include "Ad_types.h"
#include "Daily_news.h"
#include "Economy.h"
#include "Player.h"
#include "Surrogate.h"

// -- dealings --
#include "Endorsers.h"
#include "Events.h"

// -- engine --
#include "Creation_report.h"
#include "Notes.h"
#include "Setup_elections.h"
class TCampaignTx;
namespace tinyxml2 {
class XMLElement;
}

// -- activities --
#include "Platform_distances.h"

// -- turns --

class TGameEngine {
    // First, so that the host exists before any part is made and after every part is gone.
    THeadlessHost headless;
    TEngineHost* host = &headless;

public:
    TGameEngine();
    ~TGameEngine();
    TGameEngine(const TGameEngine&) = delete;
    TGameEngine& operator=(const TGameEngine&) = delete;

    // The program around the game. Never null: the headless host until another is set.
    TEngineHost& Host() const { return *host; }
    // The host must outlive the engine or be replaced first; null puts the headless host back.
    void SetHost(TEngineHost* newHost);

    // ===== units: political units, elections, seats, vote shares, polls =====
    // The universal unit, root of the unit tree.
    std::unique_ptr<TPU> RootUnit;
    // The polls' settings, read from the scenario's "poll_percent_difference" (whole percentage points).
    struct TPollStore {
        explicit TPollStore(TGameEngine* engine) : Engine(engine) {}
        int EdgeMargin = 0;
        int TieMargin = 0;
        int LockMargin = 0;
        int InitialSeatPlusMinus = 0;
        TGameEngine* const Engine;
        // Every poll of the game, in creation order; the store alone frees them. Ids are unique in the store.
        std::vector<std::unique_ptr<TPoll>> Polls;
        // The national polls, oldest first.
        TPolls National;

        TRaceStatus GetRaceStatus(double margin, const QString& first, const QString& second,
                                  bool decided) const;

        // A new, unfilled poll under the id given or, for an empty one, an id built from the kind, the
        // owner's candidate, the party and the date, made unique with "_2", "_3", ...
        TPoll* CreatePoll(TPlayer* owner, const TParty* party, bool general, TDateValue date,
                          const QString& id);
        // Null when no poll has the id.
        TPoll* FindPoll(const QString& id) const;
        // Fills the poll with copies of the current seats of the party's elections (general elections for
        // none): the fundamental units left to right, the universal unit's children, then the universal unit.
        // A unit without that election has no record.
        void TakeElectionResults(const TParty* party, TPoll& poll) const;

        // The number of polls, each poll's id line and block, then the national list.
        void SavePolls(TSaveWriter& writer) const;
        // Two polls under one id are a damaged save: the lists could not tell them apart.
        void LoadPolls(TSaveReader& reader);
        // After the whole game is read: links every poll to the elections, then the national list, each
        // party's list and each player's current polls and lists to the polls.
        void ResolveLoaded();
    };
    TPollStore PollStore{this};

    // ===== people: issues, platforms, leaders, parties, debates, conventions, interviewers =====
    // The general-election debates; each party holds its own primaries debates.
    struct TDebates {
        explicit TDebates(TGameEngine* engine) : Engine(engine) {}
        std::vector<std::unique_ptr<TDebate>> LeaderDebates;
        std::vector<std::unique_ptr<TDebate>> ViceLeaderDebates;
        double EnergyPoints = 0;
        TGameEngine* const Engine;
    };
    // The media interviewers, in campaign order.
    struct TInterviews {
        explicit TInterviews(TGameEngine* engine) : Engine(engine) {}
        std::vector<std::unique_ptr<TInterviewer>> Interviewers;
        TGameEngine* const Engine;

        // A count line, then each interviewer's four lines.
        void Save(TSaveWriter& writer) const;
        void Load(TSaveReader& reader);
        // The first interviewer with exactly that name, or null.
        TInterviewer* FindInterviewerByName(const QString& name) const;
    };
    // The platforms of the game, registered so that each has an identifier of its own. Not owned: every
    // platform belongs to its party or its candidate.
    struct TIssuesG {
        explicit TIssuesG(TGameEngine* engine) : Engine(engine) {}
        std::vector<TPlatform*> Platforms;
        TGameEngine* const Engine;
        // How far apart the platforms stand; voter groups weigh candidates by it.
        using TPlatformDistances = ::TPlatformDistances;
        TPlatformDistances Distances;

        // The largest weighted gap two platforms can have over the universal unit's issues, cut to a whole
        // number; leader distances are percentages of it. Not saved: recomputed after a load.
        int DistanceDivisor = 0;

        // Adds the platform to the list and to the distance table. An empty identifier becomes "platform_"
        // and the owning party's id (else the owning candidate's), with "_2", "_3", ... added when a
        // registered platform has it already in any letter case. A platform registered twice is listed and
        // has a row twice.
        void RegisterPlatform(TPlatform* platform);
        // The first registered platform whose identifier equals the text exactly, or null.
        TPlatform* FindPlatformById(const QString& id) const;
        // After a load: empties the register, registers every party's platform in party order and then every
        // candidate's, party by party, and refreshes the divisor and the distances.
        void RegisterLoadedPlatforms();

        // --- distances, each a percentage of the largest gap possible; 0 where that gap is 0 ---
        // 6 x the sum of the universal unit's importances over the position issues, cut to a whole number.
        void UpdateDistanceDivisor();
        // Over the universal unit's position issues: the sum of the positions' differences times importance.
        double GetWeightedIssueDifference(const TPlatform* a, const TPlatform* b) const;
        // The weighted difference as a whole percentage of the divisor, cut toward zero.
        double GetLeaderDistance(const TPlatform* a, const TPlatform* b) const;
        // 6 x the sum of the unit's importances over the position issues, cut to a whole number.
        int GetMaxUnitDifference(const TPU* unit) const;
        // How far the leader's platform stands from the unit's voters (or, in party mode, from where his
        // party stands in the unit), weighted by the unit's importances, cut to a whole number.
        int GetUnitDifference(const TLeader* leader, const TPU* unit, bool partyMode) const;
        double GetUnitDistance(const TLeader* leader, const TPU* unit, bool partyMode) const;
        // The party's platform position moved by the unit's lean from the centre, kept to 1..7 (outside the
        // universal unit, on a position issue). Without an issue: the party's mean position over the unit's
        // issues, weighted by importance when asked; 0 for a unit without weight.
        double GetRegionalPartyPosition(const TPU* unit, const TParty* party, const TIssue* issue,
                                        bool weighted) const;
        int GetEndorserDifference(const TLeader* leader, const TEndorser* endorser) const;
        // The edge on the issue against the unit's voters: player's own when other is the player itself,
        // otherwise other's standing counted against it.
        double GetIssueEdgeVsVoters(const TPU* unit, const TPlayer* player, const TPlayer* other,
                                    const TIssue* issue) const;
        // How far the leader's platform stands from the endorser's position, issue by issue over the national
        // position issues weighted by the universal unit's importance, as a percentage of the widest
        // distance.
        double GetEndorserDistance(const TLeader* leader, const TEndorser* endorser) const;
    };
    TDebates Debates{this};
    // The national issues.
    TIssues Issues;
    TIssuesG IssuesG{this};
    TInterviews Interviews{this};
    TParties Parties{this};

    // ===== players: players, ads, headquarters, news, economy, research, spies, surrogates =====
    // The players in game order, eliminated ones included.
    struct TPlayers {
        std::vector<std::unique_ptr<TPlayer>> List;
        // Null outside 0..count-1.
        TPlayer* GetPlayerAt(int index) const;
        // The player of the first leader whose id equals the text exactly, or null.
        TPlayer* FindPlayerByLeaderName(const QString& id) const;
        // The player whose turn it is; null outside a turn.
        TPlayer* Current = nullptr;

        // The count, every player's block in list order, then every player's research and spies blocks: they
        // name other players, which must all have been read first.
        void Save(TSaveWriter& writer) const;
        // Replaces the list with the players read; a player whose place differs from its saved index is a
        // damaged save.
        void Load(TSaveReader& reader, TGameEngine* engine);
        // After the whole game has been read: drops the spin entries whose story the news no longer holds and
        // links every interview offer to its interviewer by name, dropping an offer whose interviewer the
        // game does not have.
        void LinkLoaded(const TGameEngine& engine);
    };
    TPlayers Players;
    int PlayerCount() const { return static_cast<int>(Players.List.size()); }
    // Every player's headquarters, eliminated players' included, get the points of the coming turn, never
    // less than half a point.
    void GrantCommandPoints();
    TAdTypes AdTypes{this};
    // Every surrogate of the game, one per campaign crusader, in creation order.
    struct TSurrogates {
        explicit TSurrogates(TGameEngine* engine) : Engine(engine) {}
        std::vector<std::unique_ptr<TSurrogate>> List;
        TGameEngine* const Engine;
        // The campaign's word for a surrogate, as notes name one.
        QString Word;

        // Null when no surrogate has the id.
        TSurrogate* FindSurrogate(const QString& id) const;
        // A count line, then each surrogate's block.
        void Save(TSaveWriter& writer) const;
        void Load(TSaveReader& reader);
    };
    TSurrogates Surrogates{this};
    // The news: the kept days (oldest first, the current day among them), the day whose stories join the
    // current day on the next processed day, and the counter that gives every story of the game its id.
    struct TNews {
        explicit TNews(TGameEngine* engine) : Engine(engine), Pending(std::make_unique<TDailyNews>(engine)) {}
        TGameEngine* const Engine;
        std::vector<std::unique_ptr<TDailyNews>> Days;
        // The position of the current day in Days; -1 for none.
        int CurrentIndex = -1;
        std::unique_ptr<TDailyNews> Pending;
        int StoryCounter = 0;

        // Null when there is no current day.
        TDailyNews* Current() const;
        // A story whose id is the counter's text; the counter moves on.
        std::unique_ptr<TNewsStory> NewStory();
        // The first story with the id over the kept days, oldest first; null when none holds it.
        TNewsStory* FindStory(const QString& id) const;
        // Posts a story on the current day, making the day when the news has none yet; kind 0 is an
        // ordinary campaign story.
        TNewsStory& AddStory(TPlayer* player, TIssue* issue, int extent, int slant, const QString& headline,
                             int kind);
    };
    TNews News{this};
    TEconomy Economy{this};

    // ===== dealings: endorsers, scripted events, relations, offers =====
    // Offers between players, and what an accepted withdrawal does.
    struct TOffers {
        explicit TOffers(TGameEngine* engine) : Engine(engine) {}
        TGameEngine* const Engine;

        // Takes the player's candidate out of the race; a player already out stays out. The electorate
        // passes the candidate's supporters on once it is simulated.
        void WithdrawFromRace(TPlayer* player) const;
    };
    TOffers Offers{this};
    TEndorsers Endorsers{this};
    TEvents Events{this};

    // ===== engine: calendar, scenario texts, settings, set-up =====
    struct TCalendar {
        // 1, or 7 when a turn is a week.
        int DaysPerTurn = 1;
        // The day being processed, and the game's first day.
        TDateValue CurrentDate = 0;
        TDateValue StartDate = 0;
        // 0 .. DaysPerTurn - 1 within the turn being processed.
        int DayOfTurn = 0;
        // The campaign's last day.
        TDateValue FinalDate = 0;
    };
    TCalendar Calendar;
    struct TElections {
        // Set once the parties' nominations are over for good; never cleared during play.
        bool PrimariesOver = false;
    };
    TElections Elections;
    // Scales the daily momentum before it reaches the voters.
    double IntraPartyCoefficient = 1.0;
    // The voter groups of every unit where votes are cast (the scenario's "persons_count", kept to
    // 500..20,000).
    std::int64_t PersonsCount = 1000;
    // Scenario settings the players' resources are granted and priced by.
    struct TPlayerRules {
        // Command points every candidate gets a day.
        double BaseCp = 0;
        // Command points a day per level of Command Strength on the five-point scale.
        int CpPerCommandStrength = 0;
        // Command points a day of work on a campaign-strength upgrade costs.
        int UpgradeCpsPerTime = 0;
        // Money a spy costs per turn.
        double SpyCostPerTurn = 0;
        bool PrimariesOn = false;
    };
    TPlayerRules PlayerRules;
    // The campaign the game is played from (its ranked-choice voter flows among others); not owned. Null
    // in a game built without one.
    TCampaignTx* Campaign = nullptr;
    // The scenario's money coefficient, a whole number.
    double MoneyCoefficient = 0;
    // The folder of the campaign being played, without a trailing separator; pictures are read from it.
    QString CampaignFolder;
    // The scenario's "currency_symbol", shown before amounts of money.
    QString CurrencySymbol;
    // The office the nominees run for: the scenario's leader "position".
    QString LeaderPosition;
    // The scenario's word for one seat ("what_called" of "seat_or_equivalent").
    QString SeatWord;
    // The game has running mates; from the campaign's switch.
    bool ViceLeadersEnabled = false;
    // Notes to the players.
    TNotes Notes{this};
    // Game creation: the readers that fill the engine from the campaign, and what they found wrong in it that
    // they could pass over.
    struct TSetup {
        explicit TSetup(TGameEngine* engine) : Engine(engine) {}
        TGameEngine* const Engine;
        TCreationReport Report;

        // --- parties, issues and platforms ---
        // One party for every party element with a leader in play, in document order, with its regional
        // units and convention; a fault in a value the rules need stops creation.
        void ReadParties();
        // The national issues, in document order; an empty or repeated issue id stops creation.
        void ReadIssues();
        // Every party's platform, registered before its planks are read, in party-list order.
        void ReadPartyPlatforms();
        // One plank per position issue of the campaign, in its order; partyElement is the party's element in
        // parties.xml (looked up by the party's id when null).
        void ReadPartyPlatform(TParty* party, const tinyxml2::XMLElement* partyElement = nullptr);
        // A picture name of a campaign file as the game may use it: a plain file name inside the folder
        // (sub-folder of the campaign folder). Any other name is reported and read as none; a plain name
        // whose file cannot be read as a picture is reported and kept, so the picture is drawn once it is
        // there.
        QString ReadPictureName(const QString& file, const QString& element, const QString& name,
                                const QString& folder);
        // The party element each party of the list was made from, in list order.
        std::vector<const tinyxml2::XMLElement*> PartyElements;

        // ---- The election records of the units (Setup_elections.cpp). Each reader takes the unit's (or
        // the event's) element of political_units.xml; a record is appended whole or not at all.
        // The index the readers below share, from the engine's campaign, parties and settings.
        TElectionSetupIndex BuildElectionIndex() const;
        // A unit where votes are cast gets a record per event; an abstract unit, built after its children,
        // records modelled on theirs.
        void ReadElectionEvents(const tinyxml2::XMLElement* unitElement, TPU* unit,
                                const TElectionSetupIndex& index);
        void ReadGeneralElection(const tinyxml2::XMLElement* event, TPU* unit,
                                 const TElectionSetupIndex& index);
        // A primary or caucus; an event whose party is not in the game gives no record.
        void ReadPrimaryElection(const tinyxml2::XMLElement* event, TPU* unit,
                                 const TElectionSetupIndex& index);
    };
    TSetup Setup{this};
    // Regional organisation settings, read from the scenario as whole numbers. The amounts named per turn
    // are charged every day of play, and the turns to create count days.
    struct TRegionalOps {
        struct TOperationRules {
            double TurnsToCreate = 0;
            double CpsPerTurnToCreate = 0;
            double CostPerTurnToCreate = 0;
            double CostPerTurn = 0;
        };
        explicit TRegionalOps(TGameEngine* engine) : Engine(engine) {}
        TOperationRules Ground;
        TOperationRules OrganizationalStrength;
        TOperationRules Targeted;
        double GotvPercentagePerPoint = 0;
        TGameEngine* const Engine;
    };
    TRegionalOps RegionalOps{this};

    // ===== activities: daily activities, computer players =====
    // Adds amount to the player's candidate's standing on the issue in every fundamental unit where one draw
    // at the percent chance succeeds, kept within -2..2. A unit without the issue still draws.
    void ShiftIssueStanding(const TPlayer* player, const TIssue* issue, double amount, int chance);
    // How the computer players judge the candidates.
    struct TComputerPlayers {
        explicit TComputerPlayers(TGameEngine* engine) : Engine(engine) {}
        TGameEngine* const Engine;

        // Higher is stronger; 0 for a candidate whose player has left the race. So far only the ground
        // organisation counts: Org. Strength and Footsoldiers over every unit, a tenth of a point per level.
        int GetCandidateStrength(const TLeader* leader, bool partyPositions) const;
        // Empties the list, then adds every candidate of the party in the party's order, keyed by strength;
        // the list is left unsorted.
        void RankPartyCandidates(TIntKeyList& list, bool partyPositions, const TParty* party) const;
    };
    TComputerPlayers ComputerPlayers{this};

    // ===== turns: turn loop, election days, government formation, score =====
    // What a party's nomination sets going beyond the party itself.
    struct TNomination {
        explicit TNomination(TGameEngine* engine) : Engine(engine) {}
        TGameEngine* const Engine;

        // Offers the player's candidate his party's federal block grant and applies the answer; true only
        // when it was offered and accepted. A party without a grant pays its funds, and says so.
        bool OfferBlockGrant(TPlayer* player) const;
        // The political influence points of a nomination: the integer part of 2.5 x (command strength + 1).
        void AwardNominationPips(TLeader* nominee) const;
        // In a game with running mates, every other candidate of the party joins its list of running
        // mates, unless one of the same id is listed already.
        void AddRivalsAsViceLeaders(const TLeader* nominee, TParty* party) const;
        void WithdrawRivals(const TLeader* nominee, const TParty* party) const;
        // Every player is told the convention's winner, as an alert.
        void AnnounceConventionWinner(const TLeader* nominee) const;
        // A computer nominee's points and, when he has none, a running mate drawn from those the campaign
        // lists for him, paid for from his points as far as they go.
        void ApplyComputerNomineeChoices(TLeader* nominee, TParty* party) const;
        // In every fundamental unit the party's general-election line takes the nominee's id and what his
        // primary line built further than it.
        void CarryBallotLinesToGeneral(const TLeader* nominee) const;
    };
    TNomination Nomination{this};
    // How candidates stand in the units from day to day.
    struct TUnitStandings {
        // The chance, in whole percent, that a unit's momentum on an issue moves a step back toward 0 in a
        // day.
        int ChanceDecayPerDay = 0;
    };
    TUnitStandings UnitStandings;
};
