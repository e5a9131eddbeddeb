#pragma once
// One campaign in the game: the player, the candidate it runs, and every resource of that campaign
// (headquarters and command points, research, spies, ads, computer strategies, spin allocations, interview
// offers, goals, messages and notes).

#include "Ads.h"
#include "Endorser_offers.h"
#include "Hq.h"
#include "Policy_speeches.h"
#include "Polls.h"
#include "Research.h"
#include "Spy.h"
#include "Strategy.h"
#include "Theme.h"
#include "Vice_leader.h"

#include <array>
#include <memory>
#include <optional>
#include <QString>
#include <QStringList>
#include <vector>

class TGameEngine;
class TInterviewer;
class TLeader;
class TNewsStory;
class TParties;
class TPoll;
class TPU;

// Who plays a campaign: 0 a human, 1 the computer; any other value is neither.
struct TPlayerType {
    int Value = 0;
    int Get() const { return Value; }
    void Set(int value) { Value = value; }
    bool IsHuman() const { return Value == 0; }
    bool IsComputer() const { return Value == 1; }
};

class TPlayer {
public:
    // A new player of the engine: its headquarters get the engine's base points, its spies the spy cost per
    // turn (whole money), its two strategies an entry for every fundamental unit of the engine's tree. A
    // saved game's player is made the same way; its load replaces what the block holds.
    explicit TPlayer(TGameEngine* engine = nullptr);
    TPlayer(const TPlayer&) = delete;
    TPlayer& operator=(const TPlayer&) = delete;

    TGameEngine* Engine = nullptr;
    // The player's place in the engine's player list.
    int Index = 0;
    // The candidate the player runs; the candidate belongs to its party's list.
    TLeader* Leader = nullptr;
    // Made over the game's issues when the game is created; filled from a saved game otherwise.
    Theme PlayerTheme;
    TPolicySpeeches PolicySpeeches;
    // The lines of the player's notes.
    QStringList Notes;
    // The heading category of each note line, held by value line by line; none for a blank separator or a
    // line appended to Notes directly. May be shorter than Notes: the lines past its end have none.
    QList<std::optional<int>> NoteCategories;
    // Appends the line with its category, keeping NoteCategories in step with Notes.
    void AddNoteLine(const QString& text, std::optional<int> category) {
        NoteCategories.resize(Notes.size());
        Notes.append(text);
        NoteCategories.append(category);
    }
    // The standing with every endorser; made by game creation or by the saved game\'s reader.
    std::unique_ptr<TEndorserOffers> EndorserOffers;
    TAds Ads;
    TPlayerType PlayerType;
    // Set when the candidate has left the race.
    bool Eliminated = false;
    // The running mate the player has taken; none until then.
    std::unique_ptr<ViceLeader> RunningMate;
    // Set once a running mate has been given to the player.
    bool RunningMateChosen = false;
    // The player may now pick a running mate; told at the start of each of its turns until it has.
    bool CanPickRunningMate = false;
    // The human takes this player over when the turn is handed on; counted as human from now.
    bool SwitchToHuman = false;
    // How many times the human went on with another candidate; each costs high-score points.
    int LeaderSwitches = 0;

    // Texts shown to the player at the start of its turn. Only a human reads them, so a computer player's
    // list never grows.
    struct TMessages {
        explicit TMessages(const TPlayer* player) : Player(player) {}
        QStringList Lines;
        // The new line's index, or -1 when the player is not human and nothing was kept.
        int AddMessage(const QString& text);
        const TPlayer* const Player;
    };
    TMessages Messages{this};
    // Replaced whole when a saved game is read.
    std::unique_ptr<TResearch> Research;
    std::unique_ptr<TSpies> Spies;

    // One election goal of the candidate: the kind ("seats", "minority_government", "official_opposition",
    // "percentage") and its value text, as the campaign gives them.
    struct TGoal {
        QString Name;
        QString Value;
    };
    struct TGoals {
        explicit TGoals(TPlayer* player) : Player(player) {}
        TPlayer* const Player;
        std::vector<TGoal> List;
        // Appends a copy; returns its position.
        int Add(const TGoal& goal);
        // A copy; an index outside the list throws std::out_of_range.
        TGoal GetGoal(int index) const;
        // The last "seats" goal whose value is not "-1", as a number; -1 when there is none. A value that is
        // no whole number throws EConvertError.
        int GetSeatsGoal() const;
        // The goals as one sentence without final punctuation ("Win at least 45% and 200 out of 338
        // seats"); empty when no goal counts. Reads the campaign's seat total and the game's seat word.
        QString GetGoalText() const;
    };
    TGoals Goals{this};

    std::unique_ptr<THq> Hq;

    // The allocations the player has made on news stories. An entry names its story by id, as the copies the
    // news makes from day to day keep the id; it is dropped once no kept day holds the story.
    struct TSpinEntry {
        QString StoryId;
        int Points = 0;
        // 0 spin, 1 neutralize, 2 flip, 3 help.
        int Action = 0;
    };
    struct TSpins {
        explicit TSpins(TPlayer* player) : Player(player) {}
        TPlayer* const Player;
        std::vector<TSpinEntry> Entries;
        bool AutoSpin = false;
        bool AutoSpinSurrogates = false;

        // The entry's story in the engine's news; null once the story has expired.
        TNewsStory* StoryOf(const TSpinEntry& entry) const;
        // Drops the entries whose story the news no longer holds.
        void DropExpired();

        // The story's entry, appended with 0 points and action spin when there is none. The reference
        // holds until the next entry is appended.
        TSpinEntry& FindOrAddSpin(const TNewsStory& story);
        // These four make the story's entry when it has none.
        int GetPoints(const TNewsStory& story) { return FindOrAddSpin(story).Points; }
        // The amount may be negative; nothing bounds the points.
        void AddPoints(const TNewsStory& story, int amount) { FindOrAddSpin(story).Points += amount; }
        int GetAction(const TNewsStory& story) { return FindOrAddSpin(story).Action; }
        // A code outside 0..3 is ignored: a save holding it could not be read back.
        void SetAction(const TNewsStory& story, int code);
        // From the candidate's Spin Strength: (strength + 1) / 2, cut to a whole number; 0 without one.
        int GetPointsOfTurn() const;
        int GetPointsAssigned() const;
        // May be below 0 when more points are placed than the turn gives.
        int GetPointsLeft() const { return GetPointsOfTurn() - GetPointsAssigned(); }
        // "spin", "neutralize", "flip", "help" in any letter case; 0 (spin) for any other word.
        static int ParseAction(const QString& word);
        // "Spin", "Neutralize", "Flip", "Help"; empty for any other code.
        static QString ActionText(int code);

        // The two flags, the count, then per entry its story's id, its points and its action.
        void Save(TSaveWriter& writer) const;
        // Replaces the entries with those read; an action outside 0..3 is a damaged save.
        void Load(TSaveReader& reader);
    };
    std::unique_ptr<TSpins> Spins;

    // Interviews offered to the player and not yet held. An offer names its interviewer by name until the
    // load's link step finds it.
    struct TInterviewOffer {
        QString InterviewerName;
        TInterviewer* Interviewer = nullptr;
        bool Accepted = false;
        // What the interview is expected to bring, in average news stories.
        double ExpectedEffect = 0;
        // The saved line the name was read from, for the link step's message; 0 for an offer made in play.
        int LoadedAtLine = 0;
    };
    struct TInterviewOffers {
        std::vector<TInterviewOffer> List;
        int GetOfferCount() const { return static_cast<int>(List.size()); }
        // Null outside the list. The pointer holds until the next offer is added.
        TInterviewOffer* GetOffer(int index);
        // A new offer of the interviewer, not accepted, expected effect 0. The same interviewer may offer
        // several. The pointer holds until the next offer is added.
        TInterviewOffer* AddOffer(TInterviewer* interviewer);
        int GetAcceptedCount() const;
        void Clear() { List.clear(); }

        // The count, then per offer the interviewer's name, the accepted flag and the value.
        void Save(TSaveWriter& writer) const;
        void Load(TSaveReader& reader);
    };
    std::unique_ptr<TInterviewOffers> InterviewOffers;

    // The polls the player sees now; they belong to the engine's poll store. A saved game holds their ids
    // until the store links them; an empty id stands for none.
    struct TCurrentPolls {
        TPoll* GeneralPoll = nullptr;
        TPoll* PrimaryPoll = nullptr;
        QString GeneralPollId;
        QString PrimaryPollId;
        // Where the ids were read, for the message of an id that names no poll.
        QString LoadedSource;
        int GeneralPollLine = 0;
        int PrimaryPollLine = 0;
    };
    TCurrentPolls CurrentPolls;
    // After the whole game has been read: the current polls from their ids, then the primaries and the
    // general-election poll histories. An id the store does not hold is a damaged save.
    void LinkPollsAfterLoad(const TGameEngine& engine);

    // The candidate's effective Org. Strength levels (one more where a unit is targeted), and his
    // Footsoldiers levels, summed over every fundamental unit; a unit without his ballot line adds 0.
    double GetTotalOrgStrength() const;
    double GetTotalFootsoldiers() const;
    // The histories of the player's polls.
    TPolls GeneralPolls;
    TPolls PrimaryPolls;

    struct TOptions {
        bool ShowDaysUntilPrimaries = true;
    };
    TOptions Options;
    // Kept in the saved game only.
    int ReservedCount = 10;

    // The computer player's plans: the first for the general election, the second for the primaries.
    struct TStrategies {
        std::array<TStrategy, 2> Strategy;
        // 0 "General Election", 1 "All Primaries", 2 "Next Primaries".
        int Mode = 0;
        // 0 "General Election Balanced", 1 "General Election Just in time", 2 "Primaries Balanced",
        // 3 "Primaries Just in time".
        int FinancialMode = 0;
    };
    TStrategies Strategies;
    // The first strategy in mode 0, the second otherwise.
    TStrategy& GetCurrentStrategy() { return Strategies.Strategy[Strategies.Mode == 0 ? 0 : 1]; }
    // The words of the mode and of the financial mode; empty for a value without words.
    QString GetFocusText() const;
    // The computer players choose whom to target by the focus: the general election (mode 0) or primaries.
    bool IsFocusOnGeneralElection() const { return Strategies.Mode == 0; }
    bool IsFocusOnPrimaries() const { return Strategies.Mode != 0; }
    QString GetFundingPlanText() const;

    // Out of 100, while a computer player's candidate is undecided.
    int DecisionScore = 50;
    // The day's reckoning of a computer player's undecided or not-seeking candidate: his ambition and
    // ideology, how many have declared, his standing in his party and in its national primary and his
    // momentum move DecisionScore. An official candidate, a human player's or one out of the race is left be.
    void UpdateCandidacyInclination();

    // The player's block: its own fields and members. The engine's player list writes the research and
    // spies blocks of every player after all players' blocks, since they name other players.
    void Save(TSaveWriter& writer) const;
    // Into a player fresh from the constructor. Stories and interviewers are found by the link step after
    // the whole game has been read (TGameEngine::TPlayers::LinkLoaded).
    void Load(TSaveReader& reader, const TParties& parties, TPU* root, TGameEngine* engine);
};
