#pragma once
// One running game: the engine owns every part of it.
//
// The class layout, in declared order (members are made in this order and destroyed in reverse). Each member
// part is a nested struct named TGameEngine::TName whose operations live in a source file of its subsystem's
// folder; a part that needs the engine takes it in its constructor and is declared `TName Name{this};`.
// Later work adds operations and fields to these parts, never a part of its own. Other names a part or flag
// goes by are listed so that they are looked for here:
//
//   Member                       Type                Other names
//   headless, host               THeadlessHost       the program around the game (ours)
//   Fundraising                  TFundraising        TFinances
//   LeaderActivities             TLeaderActivities
//   AdTypes                      TAdTypes
//   ComputerPlayers              TComputerPlayers
//   CampaignStore                shared TCampaignTx  Campaign
//   CampaignFolder               QString
//   ScenarioFactors              TScenarioFactors    TCoefficients; MoneyCoefficient, IntraPartyCoefficient
//   Nomination                   TNomination
//   CampaignPoints               TCampaignPoints     BaseCp, CpPerCommandStrength of TPlayerRules
//   Setup                        TSetup
//   Calendar                     TCalendar           EndDate: FinalDate; PollWeekday: PollDay
//   Debates                      TDebates
//   Economy                      TEconomy
//   Elections                    TElections          four flags, see below
//   Endorsers                    TEndorsers
//   Events                       TEvents
//   Highscore                    THighscore
//   Interviews                   TInterviews         TInterviewers
//   IssuesG                      TIssuesG            also does the turn-start refresh of TIssueRefresh
//   Issues                       TIssues             the national issues
//   LeaderRoster                 TLeaderRoster
//   UnitStandings                TUnitStandings
//   ScenarioTexts                TScenarioTexts      CurrencySymbol, LeaderPosition; SeatName: SeatWord
//   News                         TNews               Current(): Today
//   Notes                        TNotes
//   Offers                       TOffers
//   ElectionNight                TElectionNight      TElectionForm's tally and outcome; Winner: the governing
//                                                    player, TOutcome::Winner
//   GameSettings                 TGameSettings       the settings block; PersonsCount
//   NoLongerNegotiating          bool
//   Parties                      TParties
//   Players                      TPlayers
//   CurrentPlayerIndex           int
//   RootUnit                     TPU                 the universal unit
//   PollStore                    TPollStore          LockMargin, EdgeMargin, TieMargin: PercentDifference*
//   PreferenceVoting             TPreferenceVoting
//   RegionalOps                  TRegionalOps        TOperationRules: TOpCosts
//   RelationsG                   TRelationsG         TPlayerRelations
//   Scandals                     TScandals           TScandalOps, TScandalsG
//   SpyOps                       TSpyOps             TSpyRules, TSpying, TSpiesG; SpyCostPerTurn
//   Strategies                   TStrategies         TRaceStatus, TStrategyPlanner
//   Surrogates                   TSurrogates         Name: Word
//   NegativeThemes               TNegativeThemes     TNegativeTheme
//   CreationProgress             TCreationProgress   UpgradeCpsPerTime of TPlayerRules
//   RunningMates                 TRunningMates       TViceLeaders, TRunningMate
//   ViceLeadersEnabled           bool
//   VicePresidentPartyId         QString
//
// The four flags of TElections:
//   Negotiating                            PostElection, GeneralElectionHeld, the negotiations flag, the
//                                          election-over flag
//   AllowMinorityWithoutWorkableMajority
//   FundamentalUnitsIdenticalToSecondary
//   GeneralElectionStarted                 NoPrimaries, PrimariesOff, PrimariesOver, GeneralElectionPhase,
//                                          InGeneralElection, the general-election flag, the primaries-over
//                                          flag; "primaries on" is its opposite at creation

#include "Date_value.h"
#include "Engine_host.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <QImage>
#include <QString>
#include <vector>

#include "Ad_types.h"
#include "Breakthrough_effect.h"
#include "Creation_report.h"
#include "Daily_news.h"
#include "Debate.h"
#include "Economy.h"
#include "Endorsers.h"
#include "Events.h"
#include "Interviewer.h"
#include "Issues.h"
#include "Key_list.h"
#include "Notes.h"
#include "Offer.h"
#include "Party.h"
#include "Platform.h"
#include "Platform_distances.h"
#include "Player.h"
#include "Political_unit.h"
#include "Poll.h"
#include "Polls.h"
#include "Race_status.h"
#include "Setup_elections.h"
#include "Setup_support.h"
#include "Surrogate.h"

#include <tinyxml2.h>

class TCampaignTx;
class TElection;
struct TGameCreation;
struct TCampaignFolders;
struct TLoadedGame;

class TGameEngine {
    // First, so that the host exists before any part is made and after every part is gone.
    THeadlessHost headless;
    TEngineHost* host = &headless;
    // A turn, or a hand-over, is running: the host lets window events run meanwhile, and a second one asked
    // for then is refused.
    bool turnUnderWay = false;
    bool handOverUnderWay = false;

public:
    // The empty engine a saved game is read into; tests build the objects they need around one.
    TGameEngine();
    // A new game from the campaign store. The store is shared with whoever else holds it (the window, a
    // simulation run); a null store makes the empty engine.
    explicit TGameEngine(std::shared_ptr<TCampaignTx> store);
    ~TGameEngine();
    TGameEngine(const TGameEngine&) = delete;
    TGameEngine& operator=(const TGameEngine&) = delete;

    // A new game from the campaign: every creation reader in its fixed order, the first day's news, the
    // endorsements and nominations the starting cast settles, and the first player made current. The game
    // comes back whole, or not at all with the error that stopped it; either way with the report of what was
    // passed over. The store is only read; the host (the headless one when null) gets the pending events
    // between the readers and must outlive the game or be replaced first.
    static TGameCreation Create(std::shared_ptr<TCampaignTx> store, TEngineHost* host = nullptr);

    // ---- Saved games (Saved_game.cpp, Saved_game.h). Saving and loading draw no random number, so a
    // reloaded game goes on exactly as the unsaved one would have.
    // The whole file: the version line, the edition line, the caller's header lines (a count, then one a
    // line), then the body. Throws ESaveRefused while government talks are under way: the body does not hold
    // them.
    QByteArray SaveGameBytes(const QStringList& header) const;
    // The same bytes written to the path at once through a save file, so the old file stays whole unless the
    // new one was written in full. Empty when saved; otherwise the message to show, naming the file.
    QString SaveGame(const QString& path, const QStringList& header) const;
    // A new game read from the bytes (source names the file in messages), its campaign found by name in the
    // folders and loaded. The game comes back whole with the header lines, or not at all with the
    // damaged-save error; nothing else is touched. The host (headless when null) must outlive the game.
    static TLoadedGame LoadGameBytes(const QByteArray& bytes, const QString& source,
                                     const TCampaignFolders& folders, TEngineHost* host = nullptr);
    static TLoadedGame LoadGame(const QString& path, const TCampaignFolders& folders,
                                TEngineHost* host = nullptr);
    // The body alone, in its fixed order.
    void SaveGameState(TSaveWriter& writer) const;
    // Reads the body into this engine, which must be as TGameEngine() leaves it, loads the campaign it names
    // from the folders, then restores every link and what the body does not hold.
    void LoadGameState(TSaveReader& reader, const TCampaignFolders& folders);

    // The relation of each player's leader toward the other changes by the amount, unclamped (readings are
    // kept to 1..100). Players without a leader or relations are left alone.
    void ChangeMutualRelations(double amount, const TPlayer* a, const TPlayer* b);
    // Each leader's relation toward the other's player becomes the value, unclamped; a leader without
    // relations, or whose relations do not list the other's player, keeps his.
    void SetMutualRelations(TLeader* a, TLeader* b, int value);
    // The map marker of the player's campaign with its top-left corner at (x, y), moved into the picture when
    // negative: mode 0 the candidate's, 1 the running mate's. Parts outside the picture are left out; any
    // other mode is logged and draws nothing, as does a player this game does not list.
    void DrawPlayerGraphic(int mode, const TPlayer* player, QImage& picture, int x, int y) const;

    // The program around the game. Never null: the headless host until another is set.
    TEngineHost& Host() const { return *host; }
    // The host must outlive the engine or be replaced first; null puts the headless host back.
    void SetHost(TEngineHost* newHost);

    // ---- The turn (Turn_driver.cpp, Turn_handover.cpp) ----
    // One turn for every player: the turn-start steps, the phases of each day of the turn in their fixed
    // order, then the closing steps. False when no turn ran to its end: the game is halted, a turn or a
    // hand-over is already under way (the host lets window events run meanwhile), or a step failed. A failure
    // is reported with the step it came in, halts the game and never leaves the engine.
    bool ProcessTurns();
    // The current human player ends the turn: the next human player of the list becomes current, the turn
    // running in between once every one of them has moved. Nothing without a human player in the race. False
    // when it was refused or the turn it ran failed; the current player then stays as it was.
    bool EndPlayerTurn();
    // A turn failed half way: the game runs no further turn. The reason is the text that was reported.
    bool IsHalted() const { return Halted; }
    bool Halted = false;
    QString HaltReason;
    // Told the name of every step of a turn before it runs (tests record the order with it); null in play.
    struct TTurnObserver {
        virtual ~TTurnObserver() = default;
        virtual void StepStarting(const char* name) = 0;
    };
    TTurnObserver* TurnObserver = nullptr;
    // The day's command points left are spent; for computer players every day, for humans on the turn's last.
    void FundraiseFromUnusedCPs();
    // One day of the player's background fundraising; booked only with the flag, so that a computer can weigh
    // the block grant on an estimate (one draw either way). On the turn's last day the turn's total is told.
    double DoBackgroundFundraising(TPlayer* player, bool book);
    void AddBackgroundFundraisingNote(double total, TPlayer* player);
    // Replaces a blank last note line rather than following it.
    void AddUnusedCPsFundraisingNote(int amount, TPlayer* player);
    // The money one fundraiser raises in the unit, at least 0 and unrounded: the one formula for the
    // candidate's, the running mate's (vice set: half, with the running mate's charisma) and a surrogate's
    // ((fundraising power + 1) / 10, or half with vice set), and for every estimate (spread off). A
    // surrogate's fundraiser is paid with vice clear, as the planner estimates it. Without a national result
    // in the poll or a ballot line of the candidate in the unit there is nothing to raise: 0, without a draw.
    double GetFundraiserAmount(const TPoll* poll, const TPlayer* player, const TPU* unit, bool vice,
                               const TSurrogate* surrogate, bool spread) const;
    // Every fundamental unit keyed by what a fundraiser there would raise (no draw), highest first.
    void RankUnitsByFundraiserAmount(TDoubleKeyList& list, const TPoll* poll, const TPlayer* player,
                                     bool vice, const TSurrogate* surrogate) const;

    // A part that holds nothing but its way back to the engine (its operations come with their rules).
    struct TEnginePart {
        explicit TEnginePart(TGameEngine* engine) : Engine(engine) {}
        TGameEngine* const Engine;
    };

    // The money steps: fundraiser amounts, the daily miscellaneous charges.
    struct TFundraising : TEnginePart {
        using TEnginePart::TEnginePart;
        // Every player's change of funds over the turn starts again from 0.
        void ResetTurnMoneyChange();
        // The per-turn totals start again on a turn's first day, then every player raises money unasked.
        void DailyFundraising();
        // On a turn's first day only: the money raised and the donations of the turn go back to 0 for every
        // player in the race.
        void ResetTurnTotals();
        void RaiseForAllPlayers();
    };
    TFundraising Fundraising{this};

    // The daily personal activities of leaders, running mates and surrogates.
    struct TLeaderActivities : TEnginePart {
        using TEnginePart::TEnginePart;
        // Barnstorm settings: the visits to one unit before a penalty, and what a crusader's visit costs.
        int TimesLeaderWithoutPenalty = 0;
        int TimesViceLeaderWithoutPenalty = 0;
        int TimesCrusaderWithoutPenalty = 0;
        double CostCrusader = 0;

        // ---- the day ----
        void RecoverFundraisingPotential();
        void RestIdleLeaders();
        void RestIdleViceLeaders();
        void RunScheduledActivities();
        void RestoreEnergyFromStamina();
        // Whole unused command points become the leader's stamina rate in Energy Points each, up to 100.
        void ConvertUnusedCommandPoints();
        void RunSurrogateActivities();
        // Every automatic surrogate of a player in the race gets the day's barnstorm the computer plans.
        void PlanAutomaticSurrogates();
        // Every active surrogate of every player loses its records of the current date, whatever their kind.
        void ClearSurrogateActivities();
        void ReportLeadersOffCampaignTrail();
        void DecayVisitCounts();
        // Moves the subject's standing on the unit's copy of the issue (a random national issue when none is
        // given) by whole steps in the amount's direction: a step for every full 10 of the amount and one
        // more with the rest's chance, each also adding to the issue's importance progress. A human actor's
        // amount is eased or hardened by the computer difficulty; the cost is charged to the actor's
        // candidate. Returns the standing after the change; -1 when the unit holds no such issue.
        double ShiftUnitIssueStanding(TPU* unit, double amount, const TIssue* issue, TPlayer* actor,
                                      const TPlayer* subject, double cost);
        // Every player, eliminated ones included, may make a policy speech on the issue again.
        void MakePolicySpeechAvailableToAll(const TIssue* issue);

        // ---- barnstorms and rallies. Actor kinds: 0 the player's candidate in person, 1 the running mate,
        // 2 a surrogate (passed beside it) ----
        // Who held it, as the reports name it: kinds 0 and 1 the last name, kind 2 the surrogate word, the
        // surrogate's full name and the candidate's party abbreviation in parentheses ("Canvasser Ola Nord
        // (SD)"); empty for any other kind or a campaigner who is missing.
        QString GetActorName(const TPlayer* player, int kind, const TSurrogate* surrogate) const;
        // How strong an appearance on the issue in the unit is, for the target (the player himself) or
        // against him (a rival); a null target is the player. Neither rounded nor bounded. When lines is
        // given, the explanation is added to it, one factor a line, and nothing in it is removed; asking for
        // it changes no value. Kind 0 and 1 lines join into "Economy Power = 7.5 (Starting: +1, ...)", the
        // headline put above whatever the list held; a surrogate's lines go below it. Any other kind without
        // a surrogate is 0 and writes nothing. A unit where the candidate has no ballot line counts no
        // organisation; one where the campaigner keeps no visit count (not where votes are cast) reads -1.
        double BarnstormPower(const TPlayer* player, const TIssue* issue, const TPlayer* target, int kind,
                              const TPU* unit, const TSurrogate* surrogate, QStringList* lines,
                              bool rally) const;
        // Carries out a barnstorm or rally its caller has let take place and paid for: the power's draws
        // for the activity's issue and target, each theme slot's draws, a momentum change and a note for
        // every success, the failure note when none succeeded, then the day's trail story and the five
        // incidents. An activity whose issue or target leader names nothing, a running mate's without one,
        // or a surrogate's without the surrogate, is logged and skipped without a draw.
        void ResolveBarnstormOrRally(TPlayer* player, int kind, TPU* unit, const TSurrogate* surrogate,
                                     const TActivity& activity, bool rally);
        // One successful draw: the target's standing on the issue in the unit moves a step (up for the actor
        // himself, down for a rival), and the phrase tells the standing weighted by the issue's importance
        // there (" +6 to Nord's momentum."; the parliamentary and congressional editions name the party and
        // the local candidate); empty when the standing is 0 after it, or when nothing could move.
        QString AddBarnstormMomentum(TPlayer* actor, const TPlayer* target, const TIssue* issue, TPU* unit,
                                     const TProduct& product = ProductInfo);
        // The note of one successful draw: to the acting player alone, to everyone in the congressional
        // edition.
        void ReportBarnstormSuccess(const TPU* unit, TPlayer* player, const TSurrogate* surrogate, int kind,
                                    const TIssue* issue, const QString& momentum, bool rally,
                                    const TProduct& product = ProductInfo) const;
        // The acting player's note when nothing succeeded; nothing after a success.
        void ReportBarnstormFailure(const TPU* unit, TPlayer* player, int kind, const TSurrogate* surrogate,
                                    bool success, bool rally) const;
        // Perhaps a campaign-trail story in the day's news (the leader's Spin decides the chance), told for
        // or against the player a randomly drawn theme slot is aimed at.
        void AddBarnstormHeadline(TPlayer* player, const TActivity& activity, int kind,
                                  const TSurrogate* surrogate, const TProduct& product = ProductInfo);
        // The five incidents of the trail, run in this order after every barnstorm or rally, each with draws
        // of its own. A gaffe only when nothing succeeded; insight and intuition bonus only for the candidate
        // in person.
        void CheckGaffe(TPlayer* player, int kind, const TSurrogate* surrogate, bool success);
        void CheckPieHit(TPlayer* player, int kind, const TSurrogate* surrogate);
        void CheckProtesters(TPlayer* player, int kind, const TSurrogate* surrogate);
        void CheckIssueInsight(TPlayer* player, int kind, const TSurrogate* surrogate);
        void CheckIntuitionBonus(TPlayer* player, int kind, const TSurrogate* surrogate);

        // ---- fundraisers ----
        // A day of fundraising in the activity's unit: the money to the candidate, a note, perhaps a story,
        // and the unit gives less for a while. One without a unit, a national poll or a ballot line of the
        // candidate there is logged and skipped: no energy spent, no draw taken.
        void DoLeaderFundraiser(TLeader* leader, const TActivity& activity);
        void DoViceLeaderFundraiser(ViceLeader* mate, const TActivity& activity);

        // ---- the candidate's and the running mate's own days ----
        // A practice day: the skill's progress, 5 Energy Points, the progress note. The record is not read.
        void DoLeaderIssueKnowledge(TLeader* leader, const TActivity& activity);
        void DoLeaderDebatePrep(TLeader* leader, const TActivity& activity);
        void DoViceLeaderIssueKnowledge(ViceLeader* mate, const TActivity& activity);
        void DoViceLeaderDebatePrep(ViceLeader* mate, const TActivity& activity);
        // An appearance in the activity's unit: 10 Energy Points, the visit counted, for the candidate the
        // end of his days off the trail and the intuition roll, then the resolution. A rally is paid for from
        // the candidate's funds and held only while they are above 0. One whose unit, issue or target leader
        // names nothing is logged and skipped without cost or draw.
        void DoLeaderBarnstorm(TLeader* leader, const TActivity& activity);
        void DoLeaderRally(TLeader* leader, const TActivity& activity);
        void DoViceLeaderBarnstorm(ViceLeader* mate, const TActivity& activity);
        void DoViceLeaderRally(ViceLeader* mate, const TActivity& activity);
        // The records dated exactly the current day go from every player's candidate's (running mate's)
        // list, eliminated players included.
        void ClearLeaderActivities();
        void ClearViceLeaderActivities();
        // The records of the list dated exactly the current day, destroyed; the others keep their order.
        void RemoveActivitiesOfDay(TActivities& list) const;

        // ---- estimates, for the day's steps and the planner ----
        // People a rally of that power draws in the unit, whole, never below 0.
        double GetRallyAttendance(double power, const TPU* unit) const;
        // The candidate's (or with vice the running mate's) policy speech on the universal unit's issue of
        // that id, never below 0; an id naming no issue there counts importance 0.
        double GetPolicySpeechPower(const TPlayer* player, bool vice, const QString& issueId) const;
        // The percent chance that a speech in the news backfires, doubled for one about another player.
        int GetPolicySpeechBackfireChance(const TPlayer* player, bool vice, const TPlayer* target) const;

        // The three limits, then the cost.
        void Save(TSaveWriter& writer) const;
        void Load(TSaveReader& reader);
    };
    TLeaderActivities LeaderActivities{this};

    TAdTypes AdTypes{this};

    // The computer players' decisions.
    struct TComputerPlayers : TEnginePart {
        using TEnginePart::TEnginePart;

        // Higher is stronger; 0 for a candidate whose player has left the race. So far only the ground
        // organisation counts: Org. Strength and Footsoldiers over every unit, a tenth of a point per level.
        int GetCandidateStrength(const TLeader* leader, bool partyPositions) const;
        // Empties the list, then adds every candidate of the party in the party's order, keyed by strength;
        // the list is left unsorted.
        void RankPartyCandidates(TIntKeyList& list, bool partyPositions, const TParty* party) const;
        // A unit of the player's current strategy, drawn by score (one draw). Null when the scores weigh
        // nothing: the caller then skips its action.
        TPU* PickStrategyUnit(TPlayer* player) const;

        // ---- the day ----
        void ComputerPlayersDecide();
        // ---- one computer player's day (Computer_day.cpp, Computer_plans.cpp, Computer_regional.cpp,
        // Computer_endorsers.cpp, Computer_surrogates.cpp) ----
        // Told the player and the step before each step of a computer player's day runs (tests record the
        // day's draws with it); null in play.
        struct TStepObserver {
            virtual ~TStepObserver() = default;
            virtual void StepStarting(const TPlayer* player, const char* step) = 0;
        };
        TStepObserver* StepObserver = nullptr;
        // The fixed steps, then the eleven activity kinds in the order drawn for the player.
        void DecideForPlayer(TPlayer* player);
        // Kinds 0..10 in a random order: eleven draws below 11, a kind already taken giving way to the next
        // free one upward, 10 wrapping to 0. Appends to the list, which should be empty.
        void DrawActivityOrder(TIntKeyList& order) const;
        // One activity kind of the day; kinds 4 to 7 only for an official candidate.
        void RunActivityKind(TPlayer* player, int kind);
        // The candidate's and the running mate's personal plans of the day. Each step pays its command points
        // before it records its activity; a step that cannot pay is skipped and the next one still runs.
        void DoLeaderActivities(TPlayer* player);
        void DoViceLeaderActivities(TPlayer* player);
        bool LeaderRests(const TLeader* leader) const;
        void LeaderIssueKnowledge(TLeader* leader);
        void LeaderDebatePrep(TLeader* leader);
        // Without a poll to weigh the units by, no fundraiser is planned and nothing is drawn.
        void LeaderFundraiser(TLeader* leader);
        void LeaderBarnstorm(TLeader* leader);
        void LeaderPolicySpeech(TLeader* leader);
        bool ViceLeaderRests(const ViceLeader* vice) const;
        void ViceLeaderIssueKnowledge(ViceLeader* vice);
        void ViceLeaderDebatePrep(ViceLeader* vice);
        void ViceLeaderFundraiser(ViceLeader* vice);
        void ViceLeaderBarnstorm(ViceLeader* vice);
        // The regional campaign: focus units, Targeting, and ground organisation in one unit.
        void ChooseFocusUnits(TPlayer* player);
        void TargetUnits(TPlayer* player);
        void BuildGroundOrganisation(TPlayer* player);
        // In the general campaign of a vote by seats: the unit the player leads in its own poll where the
        // stronger rivals' Ground Ops exceed its own by the most; null when there is none.
        TPU* ChooseGroundOpsUnit(TPlayer* player) const;
        // One PIP and one command point offered to the endorser most worth courting.
        void CourtEndorsers(TPlayer* player);
        // Every active surrogate with days left goes out barnstorming.
        void SendSurrogates(TPlayer* player);
        // Now and then the best surrogate still available starts being made.
        void CreateSurrogate(TPlayer* player);
        // In the primaries: a ballot drive for the earliest primary still within reach.
        void StartBallotDrive(TPlayer* player);
        // Every human player in the race has its strategy modes re-derived from its latest polls.
        void RefreshHumanRaceStatus();
        void ProcessCandidacies();
        // Every computer player in the race makes its offers of the day (MakeDailyOffers).
        void RunNegotiations();
        // ---- offers of the computer players (Deals_computer.cpp) ----
        // Government talks first while they run, then a pact in the general campaign or, in the primaries,
        // the decision whether to give up.
        void MakeDailyOffers(TPlayer* player);
        // A coalition proposal, or confidence and supply when no coalition offer could be made.
        void NegotiateGovernment(TPlayer* player);
        // The best-liked proposal of the kind (6 or 16) to another computer player with whom the player would
        // hold a majority; true when one was made, accepted or not.
        bool ProposeGovernment(TPlayer* player, int kind);
        // Rolls the offer's chance: carried out or refused. The offer stays the caller's.
        void MakeOffer(TOffer& offer);
        void OfferPacts(TPlayer* player);
        // One offer per computer partner with a chance above 0, keyed by the chance; the offers go to the
        // owned list, the keyed list holds them too.
        void CollectOffers(TPlayer* player, int kind, TIntKeyList& list,
                           std::vector<std::unique_ptr<TOffer>>& owned);
        void ConsiderWithdrawal(TPlayer* player);
        // How ready the player is to leave his party's race; none without a primaries poll that has a
        // record for the nation.
        std::optional<double> GetWithdrawalWillingness(const TPlayer* player) const;
        // Every computer player, and every human who leaves spin to the computer, puts all its points left
        // on its best story for spin; with automatic surrogates, a weak push there gets a surrogate's help.
        void AutoSpin();
        // How much the story is worth spinning for the player: 0 for a story closed to spin, 50 for its own
        // (75 a scandal), -1 for a player it may not attack, else from the story's extent, the leaders'
        // relation, the theme's aim and the party race.
        int GetStoryScore(const TPlayer* player, const TNewsStory& story) const;
        // Appends the current day's stories open to spin, keyed by their score, and sorts the list highest
        // first (equal scores stay as the list's sort leaves them).
        void RankStoriesForSpin(const TPlayer* player, TIntKeyList& list) const;
        // Whether the computer's candidate takes the federal block grant rather than raise his own money,
        // given the funds he has before any party money: a day's estimated background income (one draw)
        // times the whole days left, plus those funds and the party's, against the grant.
        bool ShouldAcceptBlockGrant(const TLeader* leader, double funds) const;
        // Whom to work against in the unit: an opponent, or the player himself to promote his own campaign.
        // One draw, except that a player without a poll figure for the unit takes none beyond it.
        TPlayer* ChooseTargetOpponent(const TPU* unit, TPlayer* player) const;
        // The national issue that scores best for the player and the target in the unit; null without issues.
        TIssue* ChooseBestIssue(const TPU* unit, const TPlayer* player, const TPlayer* target) const;
        // A scandal on the issue has made the national news: each computer player (eliminated ones too)
        // whose theme lacks the issue takes it, with one draw at 60 percent, into its first slot whose issue
        // matters less in the universal unit.
        void ReactToScandalIssue(TIssue* issue);
        // Whether the player may court the endorser: its candidate meets the endorser's position
        // requirement and, for a national endorser, runs for a national party.
        bool CanCourtEndorser(const TEndorser* endorser, const TPlayer* player) const;
        // Sends the surrogate to a unit of the player's strategy and plans a barnstorm there for the current
        // date, taking one of its points left. Nothing when the strategy weighs no unit.
        void PlanSurrogateBarnstorm(TPlayer* player, TSurrogate* surrogate) const;
        // Every opponent the player may attack, scored on his standing, momentum and relation, highest first
        // (key: the score; item: the opponent's TPlayer). No draw.
        void ScoreTargets(TPlayer* player, TDoubleKeyList& list) const;
        // An opponent drawn among the count best-scored, by score; null, without a draw, when there is none.
        TPlayer* GetRandomWeightedTarget(TPlayer* player, int count) const;

        // ---- a computer player's ads, campaign theme and scandals ----
        // Whether the player may spend more on ads: always while it spends just in time or its nomination is
        // open; otherwise when the share of the period's budget gone after one more day of every ad it holds
        // is at most the share of the ad days gone plus the margin (added as it is: 50 lets nearly anything
        // through). A budget that truncates to 0 is over pace.
        bool IsAdSpendingOnPace(TPlayer* player, double margin) const;
        // At most one new ad (quality "HIGH"): its type, unit, target, issue and insight drawn and chosen;
        // nothing when the pace, the ad limit or (half the time) the command points forbid it.
        void DecideNewAd(TPlayer* player);
        // The unit of the player's strategy where its candidate leads its own poll and its rivals outspend it
        // on ads by the most; null when none qualifies. No draw.
        TPU* ChooseAdUnitByScores(TPlayer* player) const;
        // Every finished ad that stays is switched on or off unit by unit for today.
        void PlaceAds(TPlayer* player);
        // Deletes the finished ads that run in no fundamental unit.
        void DeleteIdleAds(TPlayer* player);
        // True for a finished ad that stays. A stopped ad, or one on a target the player may no longer
        // attack, is deleted and the index stepped back by one; an ad in production is left alone (false).
        bool ReviewFinishedAd(TAds& ads, int& index, TPlayer* player);
        // The theme's targets and, on the first day and one day in ten, its issues.
        void ChooseTheme(TPlayer* player);
        // Releases the player's completed scandals, holding a single one back for the last days while the
        // general election is its focus; never one on a target it may not attack.
        void ReleaseScandals(TPlayer* player);
        // A new national scandal research on a drawn rival, when none runs and the points allow.
        void StartScandalResearch(TPlayer* player);
    };
    TComputerPlayers ComputerPlayers{this};

    // The campaign the game is played from (its ranked-choice voter flows among others). Null in a game
    // built without one, and while a saved game is being read.
    std::shared_ptr<TCampaignTx> CampaignStore;
    // The folder of the campaign being played, without a trailing separator; pictures are read from it and a
    // loaded game reopens its campaign from it.
    QString CampaignFolder;

    // The scenario's coefficients and the colour of ties.
    struct TScenarioFactors {
        // A whole number in the campaign; a factor on money amounts, what a fundraiser raises among them.
        double MoneyCoefficient = 0;
        // A second factor on what a fundraiser raises.
        double FundraisingCoefficient = 0;
        // Scales the daily momentum within a party before it reaches the voters.
        double IntraPartyCoefficient = 1.0;
        double InterPartyCoefficient = 1.0;
        quint32 TiedColor = 0;

        // The four coefficients, then the colour as an unsigned number.
        void Save(TSaveWriter& writer) const;
        void Load(TSaveReader& reader);
    };
    TScenarioFactors ScenarioFactors;

    // What a party's nomination sets going beyond the party itself.
    struct TNomination {
        explicit TNomination(TGameEngine* engine) : Engine(engine) {}
        TGameEngine* const Engine;

        // Offers the player's candidate his party's federal block grant and applies the answer; true only
        // when it was offered and accepted. A party without a grant pays its funds, and says so.
        bool OfferBlockGrant(TPlayer* player) const;
        // The political influence points of a nomination: the integer part of 2.5 x (command strength + 1).
        // Warms the voters within each unit of the player's candidate's percentage bonuses to him: twice the
        // bonus, 5 points at a time. Each call applies them in full again.
        void ApplyLeaderPercentageBonuses(const TPlayer* player) const;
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

        // Warms the voters of each unit of the running mate's regional bonuses to the player's candidate,
        // as the candidate's own percentage bonuses do.
        void ApplyViceLeaderBonuses(const TPlayer* player) const;
        // ---- the turn ----
        void RunConventionDays();
        // Before the general campaign: every party's coming convention, as AnnounceConvention gives it.
        void AnnounceConventions();
        // A convention opening within six days, or today, of a party without a nominee is told to every
        // player.
        void AnnounceConvention(const TParty* party) const;
    };
    TNomination Nomination{this};

    // Command-point accounting.
    struct TCampaignPoints : TEnginePart {
        using TEnginePart::TEnginePart;
        // Command points every candidate gets a day.
        double BaseCp = 0;
        // Command points a day per level of Command Strength on the five-point scale.
        int CpPerCommandStrength = 0;

        // ---- command points committed (Campaign_points.cpp) ----
        // The player's plans recomputed into the command points they commit this turn, stored as used; with
        // lines, the eight components are appended to them as label and value.
        void ComputeUsedPoints(TPlayer* player, QStringList* lines = nullptr) const;
        void UpdateUsedPoints(TPlayer* player) const { ComputeUsedPoints(player, nullptr); }
        // Every player, eliminated ones included; a computer player's turn counts as one day.
        void UpdateAllUsedPoints() const;
        int GetActivityPoints(const TPlayer* player) const;
        int GetAdCreationPoints(const TPlayer* player) const;
        int GetSurrogateCreationPoints(const TPlayer* player) const;
        int GetResearchPoints(const TPlayer* player) const;
        int GetAttributeUpgradePoints(const TPlayer* player) const;
        int GetEndorserPoints(const TPlayer* player) const;
        int GetRegionalSpinPoints(const TPlayer* player) const;
        // ---- the day ----
        void ApplyOverspendingPenalty();
        // The turn's command points of every player, then the points their plans commit.
        void RefreshPoints();
    };
    TCampaignPoints CampaignPoints{this};

    // Game creation: the readers that fill the engine from the campaign, their working lists, and what they
    // found wrong in the campaign that they could pass over.
    struct TSetup {
        explicit TSetup(TGameEngine* engine) : Engine(engine) {}
        // Set once a new game has been built or a saved game read.
        bool Created = false;
        // The "universal_alienated" figure of the percentages; saved.
        double UniversalAlienated = 0;
        TGameEngine* const Engine;
        // Working lists of the support-figure readers, empty outside them and never saved.
        TDoubleKeyList GeneralShares;
        TDoubleKeyList PrimaryPartyShares;
        TDoubleKeyList PrimaryCandidateEstimates;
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

        // ---- Start of play (Start_play.cpp) ----
        // Once, for a new game, before its first turn: the starting bonuses, the first day's electorate,
        // votes, seats and polls, the starting funds, the strategies and the first turn's command points; no
        // player's turn is under way after it.
        void StartPlay();
        void ApplyStartingBonuses();
        // Creation reads every playing leader's own funds on the start date, so that a campaign whose funds
        // are no number stops creation rather than the start of play; the start of play applies them.
        void ReadStartingFunds();
        // A game that opens on the general election settles the federal block grant at once: a computer
        // nominee decides, a human one is offered it.
        void ApplyStartingFunds(const TParty* party, const TProduct& product = ProductInfo);
        struct TStartingFunds {
            TLeader* Leader = nullptr;
            double Own = 0;
        };
        // In party order and, within a party, in document order; never saved.
        std::vector<TStartingFunds> StartingFunds;

        // ---- Relations, scripted events, debates, interviewers, ad types, endorsers and the links that
        // follow them (Setup_relations.cpp ... Setup_links.cpp, run by Game_creation.cpp).
        // Every reader in creation order, with the host's pending events between them.
        void CreateGame();
        // The starting relations between the players' leaders: party pairs, then the leaders' own.
        void ReadRelations();
        // Every event of events.xml in document order. A condition kind, effect target or effect type word
        // the game does not know, and an event without outcomes, are reported: such an event never fires.
        void ReadScriptedEvents();
        void ReadEventConditions(TEvent& event, const tinyxml2::XMLElement* element);
        void ReadEventOutcomes(TEvent& event, const tinyxml2::XMLElement* element);
        // The debate schedule, the energy a debate costs and the French-debates flag; primaries debates only
        // in a game with primaries. A party id of no party is reported and its debates left out.
        void ReadDebates();
        void ReadInterviewers();
        // The ad types of ads.xml in document order; a cost entry naming no unit is reported and dropped.
        void ReadAdTypes();
        // The endorsers still in the race at the start, and one surrogate working for nobody per crusader.
        void ReadEndorsers();
        // Every party's convention held in the child of the universal unit it names; one naming no child is
        // reported and held in the universal unit.
        void LinkConventionUnits();
        // Every player's default theme slots and standing with the endorsers, with the campaign's initial
        // stances; a stance that is neither "NONE" nor a whole number stops creation.
        void InitThemesAndEndorserStances();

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
        // The campaign's scenario-wide settings, first of the creation readers. Reads the store and never
        // writes to it; a required value that is missing or does not convert ends creation (ECreationError).
        void ReadScenarioSettings();

        // --- political units ---
        // The universal unit, its units and theirs, from one walk of political_units.xml: each unit's
        // description and issues, the abstract units' figures summed and the issue values rolled up. Two
        // units of one id beside each other stop creation; a fourth level is reported and not read.
        void ReadPoliticalUnits();
        // The names, texts, times, cities and map points; a value the element lacks is the parent's as read.
        // A fundamental unit also gets its population and eligible voters.
        void ReadPoliticalUnitDescription(TPU& unit, const tinyxml2::XMLElement* element, const TPU* parent);
        // A copy of every national issue with the unit's importance and centre; a value to inherit is the
        // parent's as already read. A word that names no importance or position is kept as -1 and reported.
        void ReadPoliticalUnitIssues(TPU& unit, const tinyxml2::XMLElement* element, const TPU* parent);
        // Every abstract unit's population and eligible voters: the sums over the units below it.
        void SumAbstractFigures();
        // Every unit with the element it was read from, parents before their children.
        std::vector<std::pair<TPU*, const tinyxml2::XMLElement*>> UnitElements;

        // ---- Candidates, players and running mates (Setup_leaders.cpp, Setup_vice_leaders.cpp). Values are
        // read from the element in hand; a fault the game cannot pass over stops creation with file and
        // field. Every party's candidates in party order, each with its player: the player list runs party by
        // party and within a party in document order. Then goals, relations and starting influence points,
        // the parties' running mates and, in a game without primaries, each player's own running mate.
        void ReadLeaders();
        // Appends to the party's candidates every leader of its "leaders" element that is not switched off,
        // in document order, each with its surrogates, platform and percentage bonuses.
        void CreateLeader(TParty* party, const tinyxml2::XMLElement* leaders);
        // One goal per child of "goals", in document order: the child's name and its text, unconverted.
        void ReadPlayerGoals(TPlayer* player, const tinyxml2::XMLElement* goals);
        // The candidate's planks from its "platform"; the platform is registered even when empty. A plank
        // whose issue the game does not have is reported and left out.
        void ReadPlatform(TLeader* leader, const tinyxml2::XMLElement* leaderElement);
        // The entries of the element's "percentage_bonuses"; one that names no unit is reported and left out.
        void ReadLeaderPercentageBonuses(TLeader* leader, const tinyxml2::XMLElement* element);
        void ReadViceLeaderPercentageBonuses(ViceLeader* viceLeader, const tinyxml2::XMLElement* element);
        // The party's running mates: its "viceleaders" definitions, then its leaders not in play, in
        // document order; an element with a candidate's id, or an id already listed, is passed over.
        void ReadViceLeaders(TParty* party, const tinyxml2::XMLElement* viceLeaders,
                             const tinyxml2::XMLElement* partyElement);
        // Identity, home unit, portrait, sex, cost and skills from the definition or leader element.
        void CreateViceLeader(ViceLeader* viceLeader, const tinyxml2::XMLElement* element);
        // Without primaries: each playing leader's player takes the running mate its status names, else the
        // first of its own running-mate list; a running mate another player has taken is not shared.
        void AttachRunningMates();
        // The party element each party of the list was made from, else found by the party's id.
        const tinyxml2::XMLElement* PartyElementOf(const TParty* party) const;

        // ---- Starting support of a fundamental unit (Setup_support.cpp).
        // One supporter's share of the unit being set up, in percent. The unit's voter groups are handed out
        // to the records one run after another in list order, so the order decides who gets which groups.
        struct TStartingSupport {
            // Share of all the unit's voter groups the record covers.
            double Total = 0;
            // Of the record's voter groups; the groups beyond the first three are the alienated ones.
            double Committed = 0;
            double Leaning = 0;
            double Undecided = 0;
            double Alienated = 0;
            // The candidate the groups favour; null for the party's first candidate still in the race.
            TLeader* Leader = nullptr;
            TParty* Party = nullptr;
            // The party's own general-election figures of the unit for a primaries record, -1 when unused:
            // then the groups' stance follows their place in the record instead of a draw.
            double GeneralCommitted = -1;
            double GeneralLeaning = -1;
            double GeneralUndecided = -1;
        };
        // The records of the unit being set up, in the order appended; never saved.
        std::vector<TStartingSupport> StartingSupport;
        void AddStartingSupport(double total, double committed, double leaning, double undecided,
                                double alienated, TLeader* leader, TParty* party, double generalCommitted,
                                double generalLeaning, double generalUndecided);
        void ClearStartingSupport();
        // The look-ups the readers below share, made once per creation (Setup_support_read.cpp).
        TSupportSetupIndex BuildSupportIndex() const;
        // Every fundamental unit in the root's order: its records are made, then handOut gets the unit while
        // they are in the list. A unit without figures in percentages.xml is reported and passed over.
        void SetUpStartingSupport(const std::function<void(TPU&)>& handOut);
        // One unit's records (the list emptied first); false when the unit has no figures at all.
        bool SetUpUnitStartingSupport(TPU& unit, const TSupportSetupIndex& index);
        // The general election: one record per player, from the polls or from the percentages.
        void SetUpGeneralStartingSupport(const TSupportUnit& unit, const TSupportSetupIndex& index);
        void SetUpGeneralFromPolls(const TSupportUnit& unit, const TSupportSetupIndex& index);
        void ComputeGeneralPollEstimates(const TSupportUnit& unit, const TSupportSetupIndex& index);
        void AddGeneralPollStartingSupport(double estimate, const TSupportUnit& unit, TLeader* leader,
                                           double estimateSum);
        void SetUpGeneralFromPercentages(const TSupportUnit& unit, const TSupportSetupIndex& index);
        // False, reported, when no player's party keeps any share.
        bool ComputeGeneralShares(const TSupportUnit& unit, const TSupportSetupIndex& index);
        void AddGeneralStartingSupport(TLeader* leader, const TSupportUnit& unit,
                                       const TSupportSetupIndex& index);
        // The primaries: one record per listed candidate of each of the unit's parties, party after party.
        void RankPartiesByPolls(const TSupportUnit& unit, const TSupportSetupIndex& index);
        void SetUpPrimaryStartingSupport(const TSupportUnit& unit, const tinyxml2::XMLElement* partyElement,
                                         TParty* party, const TSupportSetupIndex& index);
        void SetUpPrimaryFromPolls(const TSupportUnit& unit, const tinyxml2::XMLElement* partyElement,
                                   TParty* party, const TSupportSetupIndex& index);
        void ComputePrimaryPollEstimates(const TParty* party, const TSupportUnit& unit,
                                         const TSupportSetupIndex& index);
        void AddPrimaryPollStartingSupport(double estimate, const TSupportUnit& unit, TLeader* leader,
                                           TParty* party, double estimateSum, const double (&general)[3]);
        // False, reported, when no party keeps any share; the percentages path reads these shares.
        bool ComputePrimaryPartyShares(const TSupportUnit& unit, const TSupportSetupIndex& index);
        void SetUpPrimaryFromPercentages(const TSupportUnit& unit, const tinyxml2::XMLElement* partyElement,
                                         TParty* party, const TSupportSetupIndex& index);
        void AddPrimaryStartingSupport(const tinyxml2::XMLElement* leaderElement, const TSupportUnit& unit,
                                       TParty* party, TLeader* leader, double leaderTotal,
                                       double leaderTotalSum);
        // The party's own general-election committed, leaning and undecided figures in the unit (0 for a
        // party the unit does not list); false when its element has no general_election.
        bool ReadPartyGeneralFigures(const TSupportUnit& unit, const TParty* party, double (&figures)[3]);
        // Whole percent; 0 in a unit exempt from shifts. A party's relative shift is asked with no leader, a
        // candidate's with no party.
        int GetRelativePercentageShift(const TParty* party, const TLeader* leader, const TSupportUnit& unit,
                                       const TSupportSetupIndex& index) const;
        int GetPercentagePointShift(const TParty* party, const TSupportUnit& unit,
                                    const TSupportSetupIndex& index) const;

        // ---- Standings and electorates (Setup_electorate.cpp, Setup_voter_groups.cpp).
        // A standing, a weighted standing and a momentum entry of 0 for every player's candidate, in player
        // order, in every unit below the unit, and in the unit itself when it is the root. Once per game.
        void CreateMomentumEntries(TPU* unit);
        // Every unit's electorate made ready for play: built, the campaign's universal alienated figure read
        // (a missing or non-numeric one stops creation), the distances refreshed, the starting support handed
        // out, a first point on every series and the first update over the tree.
        void SetUpElectorates();
        // The electorate of every fundamental unit, then of the root's children, then of the root; every
        // group starts undecided, of no party.
        void BuildVoterGroups();
        // One point more on every series of every electorate, in the order of BuildVoterGroups.
        void StartVoterHistories();
        // Hands the unit's voter groups out to the records of StartingSupport, run after run in list order,
        // and draws every group's stance and favorabilities. Records asking for more groups than the unit has
        // are served until the groups run out, and the unit is reported.
        void AssignVoterGroups(TPU& unit);
        // The first registered platform of the party, or null.
        TPlatform* FindPartyPlatform(const TParty* party) const;
        // Every other player's candidate with the gap at which the group rates him below the favoured one,
        // smallest gap first; the list is emptied first.
        void CollectRivals(const TLeader* favoured, const TPerson& group, TDoubleKeyList& rivals) const;
        // The rival list, reused from one voter group to the next.
        TDoubleKeyList Rivals;
    };
    TSetup Setup{this};

    struct TCalendar {
        // The game's first day, its last day, the day being processed and the start of the general election.
        TDateValue StartDate = 0;
        TDateValue EndDate = 0;
        TDateValue CurrentDate = 0;
        TDateValue GeneralElectionStartDate = 0;
        // 1, or 7 when a turn is a week.
        int DaysPerTurn = 1;
        // 0 .. DaysPerTurn - 1 within the turn being processed; once a turn is over, the days it processed.
        int DayOfTurn = 0;
        // The weekday polls are taken on, 0 Sunday to 6 Saturday.
        int PollWeekday = 0;
        // Ads run only while the current date is earlier than the end date less this many days; -1 never
        // bars them, -2 always does.
        int AdBanDaysBeforeElection = 0;
        // Carried through the saved game only.
        QString Label;

        // The turn's figures, the label and the ad ban, then the four dates as day numbers. A days-per-turn,
        // day-of-turn or weekday no turn could have is a damaged save.
        void Save(TSaveWriter& writer) const;
        void Load(TSaveReader& reader);

        bool IsFirstDayOfTurn() const;
        bool IsLastDayOfTurn() const;
        // The current date is the campaign's first day, time of day included.
        bool IsGameStartDay() const;
        // One of the turn's days before the current date (as many as a turn has) opened a month.
        bool TurnHadMonthStart() const;
        // Whole days from the current date to the end date.
        int GetDaysToEnd() const;
        // Whole days from the date (time of day cut off) to the end date; from day 0, the campaign's length.
        int GetDaysToEndFrom(TDateValue date) const;
        // The day the players learn of the ad ban: its first day, or the campaign's first day when ads are
        // barred throughout; never without a ban.
        bool IsAdBanNoticeDay() const;
        // Ads may run on the current date under the ban setting.
        bool AreAdsAllowed() const;
        // Whole days from the current date (or from the date; one of day 0 counts from the start date) to the
        // first day of the ad ban; 0 or less once it has begun. Without a dated ban, to the end date.
        int GetDaysToAdBan() const;
        int GetDaysToAdBanFrom(TDateValue date) const;
        // Whole days until the party's convention opens; 0 from its first day on.
        int GetDaysToConvention(const TParty& party) const;
        // "SUN" 0 .. "SAT" 6 in any letter case; any other text, blanks around a word included, is Sunday.
        static int ParseWeekday(const QString& word);
        // The date's weekday in the poll numbering, 0 Sunday .. 6 Saturday.
        static int WeekdayOf(TDateValue date);
        bool IsPollDay() const { return WeekdayOf(CurrentDate) == PollWeekday; }
        // The day being processed is over: the current date moves on by one day.
        void AdvanceDate() { CurrentDate += 1.0; }
    };
    TCalendar Calendar;

    // The general-election debates; each party holds its own primaries debates.
    struct TDebates {
        explicit TDebates(TGameEngine* engine) : Engine(engine) {}
        std::vector<std::unique_ptr<TDebate>> LeaderDebates;
        std::vector<std::unique_ptr<TDebate>> ViceLeaderDebates;
        // What taking part in a debate costs each participant; a whole number in the scenario and in saves.
        int EnergyPoints = 0;
        TGameEngine* const Engine;

        // The leaders' debates, the running mates' debates (each a count, then the debates), then the cost.
        // Reading appends.
        void Save(TSaveWriter& writer) const;
        void Load(TSaveReader& reader);

        // Null outside the list.
        TDebate* GetLeaderDebate(int index) const;
        TDebate* GetViceLeaderDebate(int index) const;
        // Appends the debates held on exactly that date value: the party's primaries debates with a party,
        // else the running mates' or the leaders' debates.
        void CollectDebatesOnDate(std::vector<TDebate*>& list, TDateValue date, const TParty* party,
                                  bool viceLeader) const;
        int GetLeaderDebateCount() const { return static_cast<int>(LeaderDebates.size()); }
        int GetViceLeaderDebateCount() const { return static_cast<int>(ViceLeaderDebates.size()); }
        // The debates dated today or later.
        int CountUpcomingLeaderDebates() const;
        int CountUpcomingViceLeaderDebates() const;

        // ---- holding a debate (Debate_score.cpp, Debate_runner.cpp) ----
        // The score of the player's leader (its running mate in a running mates' debate) and its explanation,
        // appended to lines when given and joined into summary. A real run draws its chances, spends the
        // debater's energy and leaves the participant's record on the debate; an estimate changes nothing and
        // draws nothing. The exchanges of a real run read every participant's focus: set them all first.
        double GetDebateScore(TDebate& debate, const TPlayer& player, bool realRun, bool viceLeaderDebate,
                              QString& summary, const TIntKeyList& participants,
                              QStringList* lines = nullptr);
        // Every computer participant's leader (running mate) focuses on the target of a theme slot drawn at
        // random when that target takes part, else on its own player. One draw per computer participant. A
        // running mate's focus is its RunningMateOf link, which the saved game keeps as its debate focus.
        void ChooseComputerFocus(const TIntKeyList& participants, bool viceLeaders) const;
        // Holds a leaders' or a primaries debate among the participants (players, keys 0): focus, scores,
        // ranking (keys become whole scores, highest first), the results note and the news. Nothing happens
        // for a single participant.
        void ResolveDebate(TDebate& debate, TIntKeyList& participants);
        // The stories of the good and of the bad side of a held debate, from the ranked participants.
        void AddWinnerHeadlines(const TDebate& debate, const TIntKeyList& participants) const;
        void AddLoserHeadlines(const TDebate& debate, const TIntKeyList& participants) const;

        // ---- the day (Debate_day.cpp) ----
        void RunDebateDay(const TProduct& product = ProductInfo);
        void DoLeaderDebates();
        void DoViceLeaderDebates();
        void DoPrimariesDebates();
        // Appends the players who qualify for the debate, each with key 0, in the order they debate. A player
        // the latest poll cannot place (no poll, no national record, not ranked under a place limit) does not
        // qualify, nor one without the debater of the debate's kind. When no candidate qualifies for a
        // primaries debate, the players of all the party's candidates take part; returns how many qualified.
        void CollectLeaderDebaters(const TDebate& debate, TIntKeyList& participants) const;
        void CollectViceLeaderDebaters(const TDebate& debate, TIntKeyList& participants) const;
        int CollectPrimariesDebaters(const TParty& party, const TDebate& debate,
                                     TIntKeyList& participants) const;
        void AnnounceUpcomingDebates(const TProduct& product = ProductInfo);
    };
    TDebates Debates{this};

    TEconomy Economy{this};

    // Elections, government formation and the election flags of the scenario.
    struct TElections : TEnginePart {
        using TEnginePart::TEnginePart;
        // Government talks are under way: set when election night ends or opens the talks; never cleared,
        // not saved.
        bool Negotiating = false;
        bool AllowMinorityWithoutWorkableMajority = false;
        bool FundamentalUnitsIdenticalToSecondary = false;
        // The general-election campaign has begun: set at creation when the scenario has no primaries, and
        // on the general election's start date; never cleared during play.
        bool GeneralElectionStarted = false;

        // The general-election campaign has begun, or the party has no undecided election left in any
        // fundamental unit (also when it has none there at all).
        bool ArePrimariesOver(const TParty* party) const;

        // ---- the day ----
        // On the general election's start date the general campaign begins.
        void CheckGeneralCampaignStart();
        void RunDailyElections();
        // With primaries, on the day before the general election's start date: BeginGeneralElection.
        void CheckGeneralElectionStart();
        // Everyone is told the general election has begun, the news carries it, and the party coefficients
        // become 1.
        void BeginGeneralElection();
        // Appends every fundamental unit below the unit whose general election has the leader's party on the
        // ballot.
        void ListPartyBallotUnits(const TLeader* leader, const TPU* unit, std::vector<TPU*>& list) const;
        // The fundamental units where the line of the leader's party is on the ballot: in the party's
        // primaries with the flag, else in the general election.
        int CountUnitsOnBallot(const TLeader* leader, bool primaries) const;
    };
    TElections Elections{this};

    TEndorsers Endorsers{this};
    TEvents Events{this};

    // The high score: a player's campaign rated by twenty items in a fixed order, and the words that rate a
    // whole score.
    struct THighscore : TEnginePart {
        using TEnginePart::TEnginePart;
        // The score of a historical winner from the electoral votes won of the total and the popular vote in
        // whole percent; never below 0, and 0 for a total of 0.
        static int GetHistoricalScore(int won, int total, int percent);
        // 0 for 110 and above down to 11 below 15.
        static int GetRating(int score);
        // "Unknown" for a rating outside 0..11.
        static QString GetRatingWord(int rating);
        // The word, after "the " with the article.
        static QString GetRatingText(int rating, bool withArticle);
        // Every "percentage" and "seats" goal that is set (not "-1") is met: the leader's national share and
        // his party's seats, read from the player's general-election poll when he has one, else from the
        // general election. False for a player without goals. Creation lets only whole numbers through.
        bool IsPartyGoalReached(const TPlayer* player) const;
        // The player's score, the items' sum floored at 0. The forecast reads the player's general-election
        // poll, otherwise the general election's result is scored. With lines, each item that counts appends
        // its line (signed points, then its text), and "Total: " with the total comes last.
        double Compute(const TPlayer* player, bool forecast, QStringList* lines) const;
    };
    THighscore Highscore{this};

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
        // Every active player's accepted offers are held (the leader pays 5 energy each), all offers go, and
        // the day's new ones are made; nothing in the US congressional edition.
        void RunInterviewDay(const TProduct& product = ProductInfo);
        // Two draws, strength against challenge; a clear result is a story about a drawn issue and a note.
        void ResolveInterview(TPlayer* player, const TPlayer::TInterviewOffer& offer, bool forViceLeader);

        // What the interviewee brings: 5 x the sum of charisma, issue familiarity, debating and experience on
        // the five-point scale, plus half a percent of each skill counter; the running mate's own when asked.
        double GetIntervieweeStrength(const TPlayer* player, bool forViceLeader) const;
        // 10 x the interviewer's contentiousness plus 10 x how far its stance lies from the player's weighted
        // average position over the universal unit's issues.
        double GetInterviewerChallenge(const TPlayer* player, const TPlayer::TInterviewOffer& offer) const;
        // The daily chance of an offer in percent, possibly above 100: the candidate's command and spin
        // strengths, his national momentum and the day's news about him; halved for the running mate.
        int GetDailyOfferChance(const TPlayer* player, bool forViceLeader) const;
        // The expected outcome of the interview in news stories.
        double GetOfferValue(const TPlayer* player, bool forViceLeader,
                             const TPlayer::TInterviewOffer& offer) const;
        // The day's offers: a sure one per full 100 of the chance and one more with the rest, up to five
        // pending; accepted at once when the value is above -0.25 for a computer player or under Auto Spin.
        void MakeOffers(TPlayer* player, bool forViceLeader) const;
    };
    TInterviews Interviews{this};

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
        // Every player's candidate's weighted issue difference to every other player's candidate, eliminated
        // players included, stored both ways.
        void RefreshLeaderDistances();
        // Judges every plank a player in the race has switched since the last check (supporters alienated,
        // a flip-flop story, or nothing), tells the player and settles the plank.
        void ProcessPlankChanges();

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
        // The research dialog's line for an item: the issue's name, " / ", then the target, marked
        // "Attacking " when it is not the current player; the target is named by his candidate's label in the
        // unit (his last name in the presidential edition). Either part may be missing.
        QString GetResearchLabel(const TPlayer* target, const TIssue* issue, const TPU* unit,
                                 const TProduct& product = ProductInfo) const;

        // --- national and regional issue values from the units where votes are cast ---
        // Each issue's centre (or importance and its progress) becomes the mean of the fundamental units'
        // below the unit, weighted by their population over the unit's own; a unit of no population takes
        // their plain mean, 0 with none below. A fundamental unit keeps its own.
        void RollUpUnitIssuePositions(TPU* unit) const;
        void RollUpUnitIssueImportance(TPU* unit) const;
        // The universal unit's direct children, then the universal unit.
        void RollUpIssuePositions() const;
        void RollUpIssueWeights() const;
        // The edge on the issue against the unit's voters: player's own when other is the player itself,
        // otherwise other's standing counted against it.
        // Rounded to one decimal, halves away from zero. A unit without the issue gives 0.
        double GetIssueEdgeVsVoters(const TPU* unit, const TPlayer* player, const TPlayer* other,
                                    const TIssue* issue) const;
        // The same against where the player's party stands in the unit, unrounded: what counts while a party
        // is still choosing its nominee.
        double GetIssueEdgeVsParty(const TPU* unit, const TPlayer* player, const TPlayer* other,
                                   const TIssue* issue) const;
        // The player's intuition on the issue: his candidate's bonus on it when other is he himself (or
        // null), otherwise minus the other's candidate's bonus.
        int GetIntuitionEdge(const TPlayer* player, const TPlayer* other, const TIssue* issue) const;
        // The edge against the party's stand in a primary contest (both candidates of one party that has no
        // nominee yet, before the general election), otherwise against the voters; a null other is the
        // player.
        double GetIssueEdge(const TPlayer* player, const TPlayer* other, const TPU* unit,
                            const TIssue* issue) const;
        // Both candidates of one party that has no nominee yet, before the general election.
        bool IsPrimaryContest(const TPlayer* player, const TPlayer* other) const;
        // The player's theme level on the national issue of that id, plus the edge against the target (the
        // party edge in primaries mode), plus the target's leader's bonus on the issue for the player himself
        // or minus it against an opponent. An id naming no national issue scores 0.
        double GetIssueScore(const TPlayer* player, const QString& issueId, const TPU* unit,
                             const TPlayer* target, bool primaries) const;
        // Appends every national issue, best first by the unit's importance x 10 plus the score; with the
        // speech flag, only issues on which the player still has a policy speech.
        // Whether every unit holds the game's issues in the national order, as creation makes them and the
        // daily phases that index a unit's issues by national position rely on.
        bool UnitsHoldNationalIssueOrder() const;
        void RankIssues(std::vector<TIssue*>& list, const TPU* unit, const TPlayer* player,
                        const TPlayer* target, bool primaries, bool speeches) const;
        // How far the leader's platform stands from the endorser's position, issue by issue over the national
        // position issues weighted by the universal unit's importance, as a percentage of the widest
        // distance.
        double GetEndorserDistance(const TLeader* leader, const TEndorser* endorser) const;
    };
    TIssuesG IssuesG{this};
    // The national issues.
    TIssues Issues;

    // Leader queries and the leaders' daily steps.
    struct TLeaderRoster : TEnginePart {
        using TEnginePart::TEnginePart;
        // Energy a leader loses for each command point committed beyond the turn's; no setting changes it.
        int EnergyPerExcessCp = 10;
        // Campaign-attribute upkeep setting.
        double MaintainCost = 0;

        // The leader of the first player, eliminated ones included, whose leader has exactly that id.
        TLeader* FindLeaderById(const QString& id) const;
        // One leader per player, eliminated players included.
        int GetLeaderCount() const;
        // Appends every party's candidates' names, parties and candidates in their game order.
        void ListCandidateNames(QStringList& names) const;
        // Paging through the candidates, wrapping around. Within the party; across the parties; and for
        // viewing, where the current player's party is represented by the current player's candidate alone.
        // A candidate his party does not list gives null.
        TLeader* GetNextLeaderInParty(const TLeader* leader) const;
        TLeader* GetPreviousLeaderInParty(const TLeader* leader) const;
        TLeader* GetNextLeader(const TLeader* leader) const;
        TLeader* GetPreviousLeader(const TLeader* leader) const;
        TLeader* GetNextLeaderToView(const TLeader* leader) const;
        TLeader* GetPreviousLeaderToView(const TLeader* leader) const;
        // ---- the day ----
        void StopSpendingWhenOutOfFunds();
        // Nothing in the congressional edition.
        void RunSkillDrift(const TProduct& product = ProductInfo);
        void UpdateIssueFamiliarity(const TProduct& product = ProductInfo);
        void UpdateDebatingSkill(const TProduct& product = ProductInfo);
        // Every player's, eliminated ones included; running mates' only while they are in play.
        void UpdateStaminaRates();
    };
    TLeaderRoster LeaderRoster{this};

    // How candidates stand in the units from day to day.
    struct TUnitStandings : TEnginePart {
        using TEnginePart::TEnginePart;
        // The chance, in whole percent, that a unit's momentum on an issue moves a step back toward 0 in a
        // day.
        int ChanceDecayPerDay = 0;
        // Momentum settings.
        int RequiredForBigMo = 0;
        int RequiredForMedMo = 0;
        // Divides each active player's national figure in the daily headquarters step; no setting changes
        // it, not saved.
        double StandingDivisor = 2.0;

        // The player's momentum over the fundamental units weighted by their population, over the universal
        // unit's population; 0 for a nation of no population.
        double GetNationalMomentum(const TPlayer* player) const;
        // The four momentum announcements, each made once per candidate and game: a story, and for the two
        // extreme bands an alert to every player.
        void AnnounceBigMo();
        void AnnounceCollapse();
        void AnnounceMomentum();
        void AnnounceNegativeMomentum();

        // Every abstract unit's standings from its children's, weighted by population (0 in a unit of no
        // population), then every unit's weighted standings and momentum totals, over every player.
        void RollUpStandings();
        // ---- the day ----
        // Every player's standings on every issue of every unit where votes are cast move a step toward 0,
        // each with the daily decay chance.
        void DecayIssueStandings();
        // Each unit issue's importance progress falls a little a day; run out, the issue loses a level.
        void DecayIssueImportance();
        // The four announcements in their order.
        void RunMomentumNews();
        // Each active player's headquarters morale: his national momentum over the divisor, cut to a whole
        // number.
        void UpdateHQMorale();
    };
    TUnitStandings UnitStandings{this};

    // The scenario's own words in displayed texts.
    struct TScenarioTexts {
        // The scenario's word for one seat ("what_called" of "seat_or_equivalent").
        QString SeatName;
        QString SeatAbbreviation;
        // Shown before amounts of money.
        QString CurrencySymbol;
        // The office the nominees run for.
        QString LeaderPosition;
        QString LeaderInstitution;
        QString LeaderAppointedBy;
        // Carried through the saved game only.
        QString Spare;

        // Seven text lines, the currency symbol first.
        void Save(TSaveWriter& writer) const;
        void Load(TSaveReader& reader);
    };
    TScenarioTexts ScenarioTexts;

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
        // The scenario's first headline.
        QString InitialHeadline;
        // Scandal setting: the chance in whole percent that a scandal story runs out on a day.
        int ChanceScandalExhaustsItselfPerDay = 0;
        // Per player counted this turn: the sum of its stories' powers, in the order first counted. Emptied
        // on a turn's first day and not saved: a turn's days run in one go.
        TIntKeyList NewsPowerTally;

        // Null when there is no current day.
        TDailyNews* Current() const;
        int GetDayCount() const;
        // Day 0 is the oldest kept; null outside the list.
        TDailyNews* GetDay(int index) const;
        // A story whose id is the counter's text; the counter moves on.
        std::unique_ptr<TNewsStory> NewStory();
        // The first story with the id over the kept days, oldest first; null when none holds it.
        TNewsStory* FindStory(const QString& id) const;
        // Posts a story on the current day, making the day when the news has none yet; kind 0 is an
        // ordinary campaign story.
        TNewsStory& AddStory(TPlayer* player, TIssue* issue, int extent, int slant, const QString& headline,
                             int kind);

        // ---- the day (Turn_news.cpp) ----
        // The day being processed gets its news, opened with copies of the latest kept day's stories; it is
        // kept with the other days from then on. A news without a kept day is an error.
        void StartNextDay();
        void SpinStories();
        // The pending stories join the day as new stories, keeping their ids; the pending day is emptied.
        void PublishPendingStories();
        // Only in the US presidential edition: a one-percent chance a day for each active player of a
        // concert, a small favourable story and a note.
        void RunPopConcerts(const TProduct& product = ProductInfo);
        // The four steps below, in their order.
        void ProcessDailyNews();
        void AddInitialHeadline();
        void SortDailyStories();
        void ApplyNewsPower();
        void CloseFadingStories();

        // ---- spin (Spin.cpp) ----
        // The player's whole push on the story today: assigned points, accepted interviews, surrogates
        // spinning it today and infiltrated spies; the explanation is written on every call (empty unless
        // more than assigned points count). Makes the player's entry for the story when it has none.
        double GetSpinPoints(TPlayer* player, const TNewsStory& story, QString& explanation) const;
        // One try per hundred points, each after a relations change: successes (key the try's points) and,
        // when none succeeded, one failure (key the remainder) are appended.
        void AttemptSpin(TNewsStory& story, TPlayer* player, TIntKeyList& successes, TIntKeyList& failures);
        // The group's last member decides the change; every member is named in the spin report.
        void ApplySpinOutcome(TNewsStory& story, const TIntKeyList& group) const;
        // Spinning another player's story cools both leaders' relations, helping it warms them.
        void ApplySpinToRelations(const TNewsStory& story, TPlayer* player);
        // Ordinary stories close after one spin pass; lasting ones by the daily scandal chance.
        void ExhaustStory(TNewsStory& story);
        // Every spin entry goes, and the surrogates' spin work of today on the day's stories.
        void ClearSpins();
        // Unless the game is past its end date the day is archived: the oldest days go until seven are kept.
        void ArchiveDayNews();
        // Every human player in the race who does not leave spin to the computer is shown the spin dialog on
        // the latest archived day.
        void OfferSpin();
        // The day just processed is not among the archived days once the game has passed its end date.
        int GetArchivedDayCount() const;

        // The kept days, the current day's place among them, the pending day, the story counter, the first
        // headline and the scandal chance. Reading appends the days; a block without a day, or whose current
        // day is not one of the days read, is a damaged save.
        void Save(TSaveWriter& writer) const;
        void Load(TSaveReader& reader);
    };
    TNews News{this};

    // Notes to the players.
    TNotes Notes{this};

    // Deals between players: how likely the receiving side accepts one, and carrying it out term by term
    // (Deals*.cpp). Every announcement goes through the message service; the offer stays its maker's.
    struct TOffers {
        explicit TOffers(TGameEngine* engine) : Engine(engine) {}
        TGameEngine* const Engine;

        // The chance in whole percent that the receiving side takes the offer: -100..100, below -100 only
        // for an offer of points alone. Reads only. A term whose value needs a poll or an election-night
        // count that is missing makes the offer unacceptable: 0.
        int GetAcceptChance(const TOffer& offer) const;
        // The values behind it; none when what they are read from is missing.
        std::optional<double> CoalitionValue(const TOffer& offer) const;
        std::optional<double> OfferConfidenceValue(const TOffer& offer) const;
        std::optional<double> ReceiveConfidenceValue(const TOffer& offer) const;
        double PactValue(const TOffer& offer) const;
        double OwnWithdrawalValue(const TOffer& offer) const;
        std::optional<double> WithdrawalValue(const TOffer& offer) const;

        // Carries out an accepted offer: its state becomes 3, then the points change hands and every term
        // handler runs in its fixed order. An offer already carried out is refused (false) and logged.
        bool Execute(TOffer& offer);
        void ExecutePips(const TOffer& offer);
        void ExecuteNonAggressionPact(const TOffer& offer);
        void ExecuteCoalition(const TOffer& offer);
        void ExecuteConfidenceAndSupply(const TOffer& offer);
        void ExecuteDeputySlot(const TOffer& offer);
        void ExecuteOfferVPSlot(const TOffer& offer);
        void ExecuteReceiveVPSlot(const TOffer& offer);
        // Endorsing also carries out the surrogate term of the same side.
        void ExecuteOfferEndorsement(const TOffer& offer);
        void ExecuteReceiveEndorsement(const TOffer& offer);
        void ExecuteOfferWithdrawal(const TOffer& offer);
        void ExecuteReceiveWithdrawal(const TOffer& offer);
        // Both cabinet-slot promises: the one given and the one asked.
        void ExecuteCabinetSlot(const TOffer& offer);
        void ExecuteIssueChange(const TOffer& offer);
        // A refused offer: the two leaders think a point less of each other.
        void RefuseOffer(const TOffer& offer);
        // The two sides stop campaigning against each other: debate aims, theme slots and attack ads.
        void EndHostilities(const TOffer& offer);

        // Takes the player's candidate out of the race: his voters turn to their next choice in his party
        // first, then the player leaves. A player already out stays out.
        void WithdrawFromRace(TPlayer* player) const;
        // What other leaders hold from this one in carried-out deals, over every player's leader, eliminated
        // players included: some player holds the leader's deputy slot; how many players hold a change of
        // issue position or a cabinet slot from him.
        bool IsDeputySlotTaken(const TLeader* leader) const;
        int CountIssueChangeDeals(const TLeader* leader) const;
        int CountCabinetSlotDeals(const TLeader* leader) const;

    private:
        // The endorsement or withdrawal of the leader, with its story and messages.
        void Endorse(TLeader* withdrawing, TLeader* endorsed);
        void Withdraw(TLeader* withdrawing);
        void MakeRunningMate(TLeader* ticketHead, TLeader* runningMate, bool announce, bool switchToHuman);
        // An agreement's story of the day, its box (unless told not to) and the alert to both players.
        void AnnounceAgreement(const TOffer& offer, TPlayer* storyPlayer, const TLeader* powerOf,
                               const QString& storyText, const QString& text, bool showBox);
        // Raises both sides' relations by the amount while the offering side's reading is below 100; the
        // readings before and after, or none when nothing changed.
        std::optional<std::pair<int, int>> RaiseRelations(const TOffer& offer, double amount);
    };
    TOffers Offers{this};

    // What election night settled, kept after the night for the deals and talks that follow it and for the
    // high score. Filled on election night (tests fill it by hand); empty before. Not saved: once the night
    // has ended the election-over flag is set and the game can no longer be saved, and before it the record
    // is empty, so a loaded game always starts with it empty.
    struct TElectionNight : TEnginePart {
        explicit TElectionNight(TGameEngine* engine) : TEnginePart(engine) {}
        // One count of the night: what a leader's party won in a unit (seats, or whole votes when the night
        // counts the popular vote).
        struct TPairValue {
            const TPU* Unit = nullptr;
            const TLeader* Leader = nullptr;
            std::int64_t Value = 0;
        };
        // In the order the pairs were first set.
        std::vector<TPairValue> Pairs;
        // The whole chamber as counted on the night: its total seats give the majority threshold.
        TSeats UniversalTally{nullptr};
        // The player whose candidate was called the winner during the night; null while none is.
        TPlayer* CalledWinner = nullptr;
        // The player who forms the government once the outcome is decided; null when nobody does.
        TPlayer* Winner = nullptr;
        // The night has run to its end.
        bool NightOver = false;
        // How the night ended: who governs, and with whom.
        enum class TOutcomeKind {
            Undecided,
            Majority,
            Coalition,
            ConfidenceAndSupply,
            Minority,
            AnotherElection
        };
        TOutcomeKind Outcome = TOutcomeKind::Undecided;
        // The parties governing beside the winner: coalition partners, and partners giving confidence and
        // supply.
        std::vector<TPlayer*> CoalitionPartners;
        std::vector<TPlayer*> SupplyPartners;

        // The value of the first entry holding exactly the unit and the leader; 0 when there is none (a null
        // leader matches nothing).
        std::int64_t FindPairValue(const TPU* unit, const TLeader* leader) const;
        // Sets every entry holding the pair, or appends one when none does; a null leader or unit is ignored.
        void SetPairValue(const TPU* unit, const TLeader* leader, std::int64_t value);
        // The leader's count in the universal unit.
        std::int64_t NationalSeats(const TLeader* leader) const;
        // Back to the empty record of a game before its election night.
        void Clear();
        // The night without a window: the seat table from the universal unit's general election, who has
        // won, the talks when nobody can govern alone, and the post-election flag. Every message goes through
        // the message service; nothing is asked. Runs once: a night that is over does nothing.
        void RunNight();
        void RunNight(const TProduct& product);

        // ---- the count (Election_night.cpp) ----
        // The night counts whole votes instead of seats: the chamber is elected by direct popular vote.
        bool ByPopularVote = false;
        // What the leading bloc needs to be called the winner: a majority of the seats, or of the votes
        // counted for the players' candidates.
        std::int64_t SeatsNeeded = 0;
        // One candidate per party, keyed by its count with its coalition partners placed below it merged in;
        // largest bloc first.
        TInt64KeyList BlocRanking;
        // Fills the pairs (every active player's candidate in the nation, its direct children and its
        // fundamental units) and the chamber's tally from the final results of the general election.
        void CountResults();
        void RankBlocs();
        // The call on the final numbers: the leading bloc's player wins when it reaches what is needed.
        void CheckCall(const TProduct& product);

        // ---- the outcome (Election_outcome.cpp) ----
        // Nobody was called: a popular-vote win or tie, else the search for a workable government.
        void DecideWinner(const TProduct& product);
        // The first player, by own seats, whose seats with those of the players its candidate counts as
        // coalition or confidence-and-supply partners reach the majority; null when none does.
        TPlayer* FindWorkableMajority() const;
        // Announces the player's government with its partners and makes the player the winner.
        void FormGovernment(TPlayer* player);
        // The winner's partners: the players in the race holding seats toward whom the winner's candidate
        // has a coalition (CoalitionPartners) or only a confidence-and-supply agreement (SupplyPartners).
        void CollectPartners();
        // The deals that bind the new government, one message each; nothing without a winner.
        void AnnounceGovernmentTerms();

        // ---- the talks (Government_talks.cpp) ----
        // Opens the government talks and runs their rounds; the player heading the workable government they
        // produced, or null.
        TPlayer* StartNegotiations();
        // A human player's turn in the talks, which a window answers: true when the player made an offer,
        // false when he declared he negotiates no longer. Without one, a human's turn passes with no offer.
        std::function<bool(TPlayer*)> HumanTalksTurn;
        // Rounds the last talks began.
        int TalkRounds = 0;
    };
    TElectionNight ElectionNight{this};

    // The game's switches, from the scenario and the new-game choices, or from the saved game.
    struct TGameSettings {
        // A simulation run: turns report no progress to the window.
        bool Simulation = false;
        bool SpiesOn = false;
        bool FogOfWarOn = false;
        // 1 when the scenario's political action committees run ads, else 0.
        int PacOn = 0;
        int ComputerDifficulty = 0;
        // The voter groups of every unit where votes are cast, kept to 500..20,000.
        std::int64_t PersonsCount = 1000;
        // Some debate of the campaign is held in French.
        bool FrenchDebates = false;
        bool ShowSeatSwingInfo = false;

        // Eight lines in the order above; a difficulty, PAC switch or persons count out of its range is a
        // damaged save.
        void Save(TSaveWriter& writer) const;
        void Load(TSaveReader& reader);
    };
    TGameSettings GameSettings;
    // The human player has said, during government talks, that he negotiates with nobody any more. Not saved.
    bool NoLongerNegotiating = false;

    TParties Parties{this};

    // The players in game order, eliminated ones included.
    struct TPlayers {
        explicit TPlayers(TGameEngine* engine) : Engine(engine) {}
        TGameEngine* const Engine;
        std::vector<std::unique_ptr<TPlayer>> List;
        // Null outside 0..count-1.
        TPlayer* GetPlayerAt(int index) const;
        // The player's place in the list; -1 for a player the list does not hold, or none.
        int IndexOf(const TPlayer* player) const;
        // The players still in the race, in list order; null outside 0..count-1.
        int GetActivePlayerCount() const;
        TPlayer* GetActivePlayer(int n) const;
        // The first player still in the race that is not the given one.
        TPlayer* GetFirstOtherActivePlayer(const TPlayer* player) const;
        // Questions about the human and computer players; eliminated players count unless the name says
        // active. A player the list does not hold, or none, is never found: each answers false for it.
        bool HasComputerPlayer() const;
        TPlayer* GetFirstHumanPlayer() const;
        bool IsFirstHumanPlayer(const TPlayer* player) const;
        bool HasSeveralActiveHumans() const;
        bool IsValidPlayer(const TPlayer* player) const;
        bool HasHumanPlayerAfter(const TPlayer* player) const;
        bool NoHumanPlayerAfter(const TPlayer* player) const;
        // A player in the race is human or is to be taken over by the human.
        bool IsAnyHumanPlaying() const;
        // The player of the first leader (in player order, eliminated players included) whose id equals the
        // text exactly, or null.
        TPlayer* FindPlayerByLeaderId(const QString& id) const;
        // The player whose turn it is; null outside a turn.
        TPlayer* Current = nullptr;
        // The human players still in the race; one only flagged to be taken over does not count yet.
        int GetActiveHumanCount() const;
        // Makes the player current and its place the engine's current index; nothing for a player the list
        // does not hold, or none.
        void SetCurrentPlayer(TPlayer* player);
        // Every player in the race has its notes put in category order under their headings.
        void ArrangeNotes();

        // The count, every player's block in list order, then every player's research and spies blocks: they
        // name other players, which must all have been read first.
        void Save(TSaveWriter& writer) const;
        // Replaces the list with the players read; a player whose place differs from its saved index is a
        // damaged save.
        void Load(TSaveReader& reader, TGameEngine* engine);
        // After the whole game has been read: drops the spin entries whose story the news no longer holds and
        // links every interview offer to its interviewer by name. An offer whose interviewer the game does
        // not have is a damaged save at the offer's line of source.
        void LinkLoaded(const TGameEngine& engine, const QString& source = QString());
        // After the electorates: every player's ads, theme and policy speeches, then every player's
        // candidate's activities, relations, barnstorm counts, percentage bonuses and debate focus.
        void SavePlayerBlocks(TSaveWriter& writer) const;
        // A count that differs from the list's, a unit or focus that names nothing, is a damaged save.
        void LoadPlayerBlocks(TSaveReader& reader);
    };
    TPlayers Players{this};
    int PlayerCount() const { return static_cast<int>(Players.List.size()); }
    // The place of the current player in the list; -1 when no player's turn is under way.
    int CurrentPlayerIndex = -1;
    // Every player's headquarters, eliminated players' included, get the points of the coming turn, never
    // less than half a point.
    void GrantCommandPoints();

    // The universal unit, root of the unit tree.
    std::unique_ptr<TPU> RootUnit;
    // Adds amount to the player's candidate's standing on the issue in every fundamental unit where one draw
    // at the percent chance succeeds, kept within -2..2. A unit without the issue still draws.
    void ShiftIssueStanding(const TPlayer* player, const TIssue* issue, double amount, int chance);

    // Every poll of the game, the polling settings and the national polls.
    struct TPollStore {
        explicit TPollStore(TGameEngine* engine) : Engine(engine) {}
        TGameEngine* const Engine;
        // Polling settings: what a poll of a seat and a national poll cost, and the seat count's starting
        // plus-or-minus.
        double CostSeat = 0;
        double CostNational = 0;
        int InitialSeatPlusMinus = 0;
        // Carried through the saved game only.
        int Reserved = 0;
        // The margins of "poll_percent_difference", in whole percentage points.
        int LockMargin = 0;
        int EdgeMargin = 0;
        int TieMargin = 0;
        // Every poll of the game, in creation order; the store alone frees them. Ids are unique in the store.
        std::vector<std::unique_ptr<TPoll>> Polls;
        // The national polls, oldest first.
        TPolls National;

        TRaceStatus GetRaceStatus(double margin, const QString& first, const QString& second,
                                  bool decided) const;

        // ---- The day's polls ----
        // The national poll, the open parties' polls, the players' own polls, then the players' histories:
        // every history gains exactly one entry a call. Fresh public polls come on the poll weekday and
        // whenever a history is still empty; on other days the latest poll stands again.
        void RunPolls();
        void UpdateNationalPoll();
        void UpdatePartyPolls();
        // Every player, eliminated ones included: the general poll, then the primaries poll.
        void UpdatePlayerPolls();
        // A computer player sees the national poll; a human one a new poll of his own, polled afresh (and
        // paid for) in the units where he runs tracking polling.
        void UpdatePlayerGeneralPoll(TPlayer* player);
        // Nothing once the party has a nominee; the party's poll for a computer or eliminated player.
        void UpdatePlayerPrimariesPoll(TPlayer* player);
        void RecordPlayerPolls();
        // The margin of error in percent: 0 without fog of war, the setting for no player, else the setting
        // less the leader's Polling strength on the five-point scale, never below 0.
        double GetSeatPlusMinus(const TPlayer* player) const;
        // The record becomes the election's standing, blurred by the margin while the election is undecided
        // and not off-year, with the seats allocated as a projection.
        void TakeUnitPoll(TElection& election, TSeats& record, double margin) const;
        // The poll-day headlines of the general race and of one party's race.
        void PostNationalPollHeadline(const TProduct& product = ProductInfo);
        void PostPartyPollHeadline(TParty* party);

        // A new, unfilled poll under the id given or, for an empty one, an id built from the kind, the
        // owner's candidate, the party and the date, made unique with "_2", "_3", ...
        TPoll* CreatePoll(TPlayer* owner, const TParty* party, bool general, TDateValue date,
                          const QString& id);
        // Null when no poll has the id.
        TPoll* FindPoll(const QString& id) const;
        // The poll the player's decisions read by its focus: its own, or with publicPoll the latest national
        // (general election) or party poll. Null while there is none.
        TPoll* GetFocusPoll(const TPlayer* player, bool publicPoll) const;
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
        // The whole block: the seat margin and the two costs, the polls, then the reserved number and the
        // three margins of poll_percent_difference.
        void Save(TSaveWriter& writer) const;
        void Load(TSaveReader& reader);
    };
    TPollStore PollStore{this};

    // The preferential-voting document; only read while the preference-voting switch is on.
    struct TPreferenceVoting : TEnginePart {
        using TEnginePart::TEnginePart;
        std::unique_ptr<tinyxml2::XMLDocument> Document;
        // Program-wide; nothing turns it on.
        static bool SwitchOn;
        // With the switch on, loads preference_voting.xml of the campaign folder and nothing else; false
        // when that failed (the failed document is kept). With the switch off, changes nothing.
        bool Read();
    };
    TPreferenceVoting PreferenceVoting{this};

    // Regional organisation settings, read from the scenario as whole numbers. The amounts named per turn
    // are charged every day of play, and the turns to create count days.
    struct TRegionalOps {
        struct TOperationRules {
            double TurnsToCreate = 0;
            double CpsPerTurnToCreate = 0;
            double CostPerTurnToCreate = 0;
            double CostPerTurn = 0;

            // Four real lines in the order above.
            void Save(TSaveWriter& writer) const;
            void Load(TSaveReader& reader);
        };
        explicit TRegionalOps(TGameEngine* engine) : Engine(engine) {}
        TOperationRules Ground;
        TOperationRules OrganizationalStrength;
        TOperationRules Targeted;
        double GotvPercentagePerPoint = 0;
        TGameEngine* const Engine;

        // Ground, organizational strength and targeted, then the get-out-the-vote figure.
        void Save(TSaveWriter& writer) const;
        void Load(TSaveReader& reader);
        // ---- the day ----
        // Every player in the race pays, unit by unit, the upkeep of its built Org. Strength and Footsoldiers
        // (a tenth of the Footsoldiers' where the vote is too far off for ground work to count).
        void ChargeOrgStrengthUpkeep(const TProduct& product = ProductInfo);
        // Every player in the race pays the upkeep of each unit it has targeted.
        void ChargeTargetedUpkeep();
        // Ground work moves the standings wherever a player's ground organisation acts, weighed by how near
        // the vote is.
        void RunGroundOps(const TProduct& product = ProductInfo);
        // How much ground work counts in the unit for the player, 0 to 1, by the days left to the vote that
        // counts there (the party's primary in the presidential edition while it is ahead, else the end).
        double GetGroundOpsTimingFactor(const TPlayer* player, const TPU* unit,
                                        const TProduct& product = ProductInfo) const;
    };
    TRegionalOps RegionalOps{this};

    // The daily relations step and the expiry of pacts.
    struct TRelationsG : TEnginePart {
        using TEnginePart::TEnginePart;
        // On Saturdays, every pair of players in the race whose relation, as the earlier one sees it, is
        // below 50 gains a point both ways.
        void RecoverRelations();
        // Every pact of every player in the race loses a day; those that run out end.
        void CountDownPacts();
    };
    TRelationsG RelationsG{this};

    // The local scandals under way, in the order they broke; each runs in its unit until it exhausts itself.
    struct TScandals : TEnginePart {
        using TEnginePart::TEnginePart;
        std::vector<std::unique_ptr<TBreakthroughEffect>> Effects;

        // A count line, then each record's block.
        void Save(TSaveWriter& writer) const;
        // Appends the records read.
        void Load(TSaveReader& reader);
        // The day's scandals: the running ones take their course first, then the leaked ones break, so a
        // scandal that breaks locally today first runs tomorrow.
        void RunDailyScandals(const TProduct& product = ProductInfo);
        // One day of every local scandal: its damage, its national story once it reaches power 9, the
        // contest of the campaigns in its unit, and its end at power 0 or when its target has left.
        void UpdateLocalScandals(const TProduct& product = ProductInfo);
        // Every player's leaked scandals break: the universal unit's nationally, any other as a local
        // scandal. Either way the research item goes.
        void ExposeScandals(const TProduct& product = ProductInfo);
    };
    TScandals Scandals{this};

    // The spy settings of the scenario and the daily spy step.
    struct TSpyOps : TEnginePart {
        using TEnginePart::TEnginePart;
        double ChanceCaughtPerDay = 0;
        int IncreasesSpinningPercentage = 0;
        int IfCaughtRelationsCost = 0;
        // Money a spy costs per turn.
        double CostPerTurn = 0;

        // The chance, the two whole numbers, the cost.
        void Save(TSaveWriter& writer) const;
        void Load(TSaveReader& reader);
        // Every spy of every player in the race costs its owner its upkeep and may be caught, which costs
        // relations, may become a scandal story and removes the spy.
        void RunDailySpies();
    };
    TSpyOps SpyOps{this};

    // The computer players' strategy refresh and the unit scores their decisions use.
    struct TStrategies : TEnginePart {
        using TEnginePart::TEnginePart;

        // The turn-start refresh: every player's modes then targets, in list order, then every score.
        void StartTurn();
        // The player's strategy mode (general election or next primaries) and financial mode. A poll the
        // choice needs that is missing, or has no national record, leaves both as they were.
        void UpdateStrategyModes(TPlayer* player) const;
        // The general-election targets from the player's poll and seat target; outside the general-election
        // campaign every unit becomes a primaries target. Without a poll with a national record no unit is
        // a general-election target this turn.
        void ChooseTargets(TPlayer* player) const;
        void ChooseGeneralTargets(TStrategy& strategy, const TPlayer* player, const TPoll* poll,
                                  std::int64_t seatTarget) const;
        void TargetAllUnits(TPlayer* player) const;
        // Every candidate's player, party by party: each unit's score, then each strategy highest first.
        void ScoreAllPlayers() const;
        // 0 or more; 0 for a unit that is not a target of the strategy.
        int ComputeUnitScore(const TPU* unit, const TPlayer* player, const TStrategy& strategy) const;
        // The formulas behind it; each may be negative.
        int ScorePrimary(const TPU* unit, const TPlayer* player) const;
        int ScorePrimaryJustInTime(const TPU* unit, const TPlayer* player) const;
        int ScoreGeneralByVotes(const TPU* unit, const TPlayer* player) const;
        int ScoreGeneralBySeats(const TPU* unit, const TPlayer* player) const;
        // The unit's score in the player's current strategy; 0 without an entry or for a negative score.
        int GetUnitStrategyValue(const TPU* unit, TPlayer* player) const;
    };
    TStrategies Strategies{this};

    // Every surrogate of the game, one per campaign crusader, in creation order.
    struct TSurrogates {
        explicit TSurrogates(TGameEngine* engine) : Engine(engine) {}
        std::vector<std::unique_ptr<TSurrogate>> List;
        TGameEngine* const Engine;
        // Surrogate settings: the days a new surrogate takes and the command points it costs a day meanwhile.
        int TurnsToCreate = 0;
        int CpsPerTurnToCreate = 0;
        // The campaign's word for a surrogate, as notes name one, and its short form.
        QString Name;
        QString NameAbbrev;

        // A surrogate from a leader's crusader (parties.xml) working for the leader, or from an endorser's
        // (endorsers.xml, no leader), appended to the pool. One whose home unit is no unit of the game is
        // reported and left out (null); a bonus entry naming no unit where votes are cast is reported and
        // dropped.
        TSurrogate* CreateSurrogate(const tinyxml2::XMLElement* crusader, TLeader* leader);
        // Null when no surrogate has the id.
        TSurrogate* FindSurrogate(const QString& id) const;
        // The surrogate stops working or being made: a creation's PIPs go back to the player's candidate and
        // its points left are full again. An id of no surrogate changes nothing.
        void ReleaseSurrogate(TPlayer* player, const QString& id);
        // The surrogates at work for the player's candidate, in pool order; null outside 0..count-1.
        int GetActiveSurrogateCount(const TPlayer* player) const;
        TSurrogate* GetActiveSurrogate(const TPlayer* player, int n) const;
        // A count line, each surrogate's block, then the four settings. Reading appends the surrogates.
        void Save(TSaveWriter& writer) const;
        void Load(TSaveReader& reader);
        // A surrogate who is some player's leader (same id, exactly) keeps no planned activity and works for
        // nobody.
        void DetachPlayerLeaders();
        // The first surrogate of the pool being made for the player's candidate, or null.
        TSurrogate* GetSurrogateInCreation(const TPlayer* player) const;
        // The surrogates of the player's candidate not at work, those being made included, in pool order;
        // null outside 0..count-1.
        int GetAvailableSurrogateCount(const TPlayer* player) const;
        TSurrogate* GetAvailableSurrogate(const TPlayer* player, int n) const;
        // The surrogate starts being made, its PIPs paid by the player's candidate; false, changing nothing,
        // for an id no surrogate has or a candidate short of PIPs. Command points are the caller's to pay.
        bool StartSurrogateCreation(TPlayer* player, const QString& id);
        // The spin records, of any day, that the player's active surrogates hold on the story.
        int CountSpinActivities(const TPlayer* player, const TNewsStory& story) const;
        // The player's active surrogate with the best power for the kind (4 barnstorming, 5 fundraising,
        // 7 spin; any other kind finds none): one draw among those sharing the best power, none when it is
        // alone at the top. Null without an active surrogate.
        TSurrogate* ChooseBestSurrogate(const TPlayer* player, int kind) const;
    };
    TSurrogates Surrogates{this};

    // The daily negative-theme step: the relations cost of attacking themes, then the risk of bad press.
    struct TNegativeThemes : TEnginePart {
        using TEnginePart::TEnginePart;
        void RunDailyEffects(const TProduct& product = ProductInfo);
        // Every theme slot of a player in the race aimed at another player has a 33 percent chance of
        // costing both leaders a point of relations.
        void ApplyRelationsPenalty();
        // A player in the race draws 2 percent per attacking slot, then (with a low spin strength) a second
        // time, for a "Campaign Too Negative?" story and an alert.
        void AddNegativeThemeNews(const TProduct& product = ProductInfo);
    };
    TNegativeThemes NegativeThemes{this};

    // Progress of campaign-attribute upgrades and other creations.
    struct TCreationProgress : TEnginePart {
        using TEnginePart::TEnginePart;
        double UpgradeCostPerTime = 0;
        // Command points a day of work on a campaign-strength upgrade costs.
        int UpgradeCpsPerTime = 0;
        // Everything under construction moves on a day, in a fixed order that is also the order of the day's
        // draws.
        void RunDailyProgress(const TProduct& product = ProductInfo);
        // Each slot of every player in the race draws at even odds for a point of theme progress; a bonus
        // that rises is told to the player.
        void GrowThemeBonuses();
        // A day of every project in research; a human player's project that completes before the turn's last
        // day gives back the command points of the days left.
        void ProgressResearch();
        // For every player in the race and every other player, the first of its spies on that player still
        // outside tries to get in.
        void AdvanceSpies();
        // Each player in the race moves his first surrogate in creation on a day, and hears when it is made.
        void ProgressSurrogateCreation();
        // Each player in the race pays for ads not yet started, every ad takes its day of production, and the
        // ads finished today are announced.
        void AdvanceAdProduction();
        // The endorsers' day (presidential and prime-minister editions): scores grow, then each endorser not
        // yet endorsed leans, decides or endorses by its ranking, and tied computer players bid.
        void DecideEndorsements();
        void GainEndorserScores();
        // The active players keyed by their score with the endorser at the index, highest first.
        void RankPlayersForEndorser(TIntKeyList& ranking, int endorserIndex) const;
        void BidOnEndorserTie(TEndorser* endorser, const TIntKeyList& ranking) const;
        // Each campaign strength's upgrade under way gains its daily points; past the threshold of its level
        // the strength rises a level, otherwise the day is paid for while there are funds.
        void AdvanceCommandStrength();
        void AdvanceStrategicStrength();
        void AdvanceAdStrength();
        void AdvanceSpinStrength();
        void AdvanceFundraisingStrength();
        void AdvanceResearchStrength();
        void AdvancePollingStrength();
        void AdvanceGroundStrength();
        void AdvanceStrength(int kind);
        // The regional set-ups on every player's ballot lines in the units where votes are cast.
        void AdvancePolling();
        void ClearSecondFocusMarks();
        void AdvanceTargeting();
        void AdvanceOrgStrength();
        void AdvanceFootsoldiers();
        void AdvanceBallotAccess();
        // The ad at the index of the player's list is produced; a breakthrough it draws on is used up.
        void FinishAdProduction(TPlayer* player, int index);
    };
    TCreationProgress CreationProgress{this};

    // The running mates of all parties and players together.
    struct TRunningMates : TEnginePart {
        using TEnginePart::TEnginePart;
        // Appends every party's pool of running mates, parties in order, then each player's running mate in
        // player order: the order of the running mates' saved blocks.
        void ListAllViceLeaders(std::vector<ViceLeader*>& list) const;
        // Puts the running mate into the player's slot. A running mate the slot held goes back to its
        // party's list (freed when the party lists one of that id already) without its activities.
        void SetRunningMate(TPlayer* player, std::unique_ptr<ViceLeader> mate) const;
        // Completes the choice of the running mate the player's slot holds: bonuses, a fresh activity log,
        // the news of the choice and the message to every player. Each call announces again.
        void ConfirmRunningMate(TPlayer* player) const;
        // Every running mate's activities, barnstorm counts, regional bonuses, debate focus and home unit,
        // in the order above; the running mates themselves come with their parties and players.
        void Save(TSaveWriter& writer) const;
        // A count that differs from the running mates already read, or a reference that names nothing, is
        // a damaged save.
        void Load(TSaveReader& reader);
    };
    TRunningMates RunningMates{this};

    // The game has running mates; from the campaign's switch.
    bool ViceLeadersEnabled = false;
    // The vice-president's party (congressional edition).
    QString VicePresidentPartyId;
};

// What TGameEngine::Create gives: the game, or no game and the error that stopped its creation.
struct TGameCreation {
    std::unique_ptr<TGameEngine> Engine;
    std::optional<ECreationError> Error;
    TCreationReport Report;
};
