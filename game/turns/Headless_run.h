#pragma once
// A whole game with computer players only and no window: the campaign's new-game settings written into the
// loaded store, the game created and played turn by turn to its end date, election night, and every player's
// score. Tests and benchmarks drive games through it; the program offers it no option of its own.

#include "Game_engine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <QString>
#include <QStringList>
#include <vector>

class TCampaignTx;

struct THeadlessRunOptions {
    std::uint64_t Seed = 1;
    // Voter groups per unit; 0 keeps the campaign's own "persons_count", or the game's default without one.
    int PersonsCount = 0;
    // Days a turn covers once play starts; 0 keeps the game's own (a day in the general election, a week in
    // the primaries).
    int DaysPerTurn = 0;
    // Whether the result carries the whole transcript.
    bool WantTranscript = false;
    // Told of every step of every turn (timing, injected failures); set on each engine the run plays.
    TGameEngine::TTurnObserver* Observer = nullptr;
    // Called after every turn that ran; may put another engine in place of the one given (a saved and loaded
    // copy) or leave a message that ends the run.
    std::function<QString(std::unique_ptr<TGameEngine>& engine)> AfterTurn;
};

struct THeadlessPartyResult {
    QString Party;
    std::int64_t Seats = 0;
    // Percent of the national vote, unrounded.
    double VoteShare = 0;
};

struct THeadlessScore {
    QString Leader;
    QString Party;
    double Score = 0;
    int Rating = 0;
    QString RatingWord;
    QStringList Lines;
};

struct THeadlessRunResult {
    // Empty when the game was played to its end; otherwise the creation error or the turn driver's report.
    QString Error;
    QString Campaign;
    std::uint64_t Seed = 0;
    int Turns = 0;
    // The universal unit's general election.
    TDateValue ElectionDate = 0;
    std::int64_t ChamberSeats = 0;
    std::vector<THeadlessPartyResult> Parties;
    TGameEngine::TElectionNight::TOutcomeKind Outcome = TGameEngine::TElectionNight::TOutcomeKind::Undecided;
    QString Winner;
    QStringList CoalitionPartners;
    QStringList SupplyPartners;
    std::vector<THeadlessScore> Scores;
    // Every message box of the run, and how many of them asked a question (a computer-only game asks none).
    QStringList Messages;
    int Questions = 0;
    // Lines without line breaks, in the order they happened; empty unless asked for.
    QStringList Transcript;

    bool Finished() const { return Error.isEmpty(); }
};

// The run on a loaded store, which the game takes over. The generator is seeded once, before creation.
THeadlessRunResult RunComputerOnlyGame(std::shared_ptr<TCampaignTx> store,
                                       const THeadlessRunOptions& options);

// The words the transcript uses for an outcome ("Majority", "Another election", ...).
QString OutcomeName(TGameEngine::TElectionNight::TOutcomeKind outcome);

// The new-game settings a computer-only game starts from, written into the store: every leader who plays
// played by the computer, the campaign's own primaries choice and default start date, and the voter detail.
void WriteComputerOnlySettings(TCampaignTx& store, int personsCount);
