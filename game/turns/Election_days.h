#pragma once
// Election days: the operations the day's election phase and the conventions run on the engine's elections
// and nomination parts. Each works on the engine it is given and keeps nothing between calls.

#include "Date_value.h"
#include "Key_list.h"

#include <vector>

class TElection;
class TGameEngine;
class TParty;

class TElectionDays {
public:
    explicit TElectionDays(TGameEngine& engine) : Engine(engine) {}
    TGameEngine& Engine;

    // Holds the listed elections in order (finished, a party's result copied into its polls and counted, the
    // winner noted), then announces the day's winners.
    void ElectionDay(const std::vector<TElection*>& elections) const;
    // A primary or caucus counted to whole votes (CountWholeVotes), its delegates allocated again from them,
    // and a result record for every candidate of the party.
    void Do(TElection& election) const;
    // The first-placed candidate is told to everyone and entered in the day's winners with his seats.
    void RecordWinner(TElection& election, TInt64KeyList& winners) const;
    // One headline per winner, in list order, and the lock-up of a nomination the latest poll shows won;
    // every winner's contest wins are emptied.
    void AnnounceResults(const TInt64KeyList& winners) const;
    // A held primary or caucus written into the party's latest poll (a copy of it when it is older than
    // today), and that poll made every candidate's latest primaries poll.
    void RecordElectionResult(const TElection& election) const;
    // For the windows: appends the primaries and caucuses of every party without a nominee (only of the
    // party, when one is given), party by party and unit by unit: those held on the date, and those with
    // delegates at stake held in the last turn.
    void GetPartyElectionsOn(std::vector<TElection*>& list, TDateValue date, const TParty* party) const;
    void GetRecentPartyElections(std::vector<TElection*>& list, const TParty* party) const;
    // The date lies within the turn just played: before the current date, and no more than a turn's days
    // before it.
    bool IsInLastTurn(TDateValue date) const;
    // The nation's votes and seats brought up to date, then the party's convention vote, whose winner becomes
    // the nominee.
    void HoldConventionVote(TParty* party) const;
};

// The party's candidates on the election's ballot, in the party's order, keyed by whole votes: the shares of
// the total vote laid on the turnout (the counted votes themselves without one), cut to whole votes, and the
// votes the cutting lost handed out one each to the largest remainders. What cannot be handed out is logged.
TCurrencyKeyList CountWholeVotes(const TElection& election);
