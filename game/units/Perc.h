#pragma once
// The vote shares of one election in one political unit. Votes are fed into a raw set and counted into a
// counted set (plainly, scaled to a primary's turnout, or by instant runoff); every query reads the counted
// set. Votes are fixed-point counts with four decimals, per candidate and per vote category.

#include "Currency.h"
#include "Key_list.h"
#include "Save_lines.h"

#include <QString>
#include <vector>

class TElection;
class TGameEngine;
class TLeader;
class TParties;
class TParty;
class TSeats;

// Vote categories. Total is committed plus leaning; TotalWithUndecided can only be read.
namespace VoteCategory {
constexpr int Committed = 0;
constexpr int Leaning = 1;
constexpr int Undecided = 2;
constexpr int Total = 4;
constexpr int TotalWithUndecided = 5;
} // namespace VoteCategory

// Counting modes.
namespace CountingMode {
constexpr int Plain = 0;
constexpr int InstantRunoff = 1;
constexpr int InstantRunoffToTwo = 2;
} // namespace CountingMode

class TPerc {
public:
    // An empty record belonging to the seats object (null only for a record that is never counted).
    explicit TPerc(TSeats* seats) : Seats(seats) {}
    TPerc(const TPerc&) = delete;
    TPerc& operator=(const TPerc&) = delete;

    // Counted set. Each list holds one entry per candidate (data: the TLeader), in the order the
    // candidates first entered it.
    TCurrencyKeyList Total;
    TCurrencyKeyList Undecided;
    TCurrencyKeyList Leaning;
    TCurrencyKeyList Committed;
    // Raw set: the votes as fed.
    TCurrencyKeyList RawTotal;
    TCurrencyKeyList RawUndecided;
    TCurrencyKeyList RawLeaning;
    TCurrencyKeyList RawCommitted;
    // All votes of the unit (committed, leaning and undecided); the denominator of every percentage.
    double UnitTotal = 0;
    // The race of the two leading candidates as GetHowMuchAheadVotes last found it.
    int RaceLevel = 0;
    QString RaceText;
    // Placing caches, rebuilt on first use after the votes change; empty means not built.
    mutable TCurrencyKeyList CandidateRanking;
    mutable TCurrencyKeyList PartyRanking;
    int CountingMode = CountingMode::Plain;
    TSeats* Seats;

    // ---- Entering votes ----
    // Adds votes (possibly negative) to the candidate's entry of category 0, 1 or 2 of the raw or counted
    // set, and for 0 and 1 to its total. Returns the entry's index, -1 for another category.
    int AddVotes(Currency votes, TLeader* candidate, int category, bool raw, bool tabulate);
    // Adds to the candidate's total of the chosen set only.
    int AddToTotal(Currency votes, TLeader* candidate, bool raw);
    // Empties both sets and the caches; the counting mode and the race status stay.
    void Clear();
    void ClearCounted();
    // The other record gets these votes, unit total and race status; it keeps its own mode and owner.
    void CopyTo(TPerc& other) const;
    // Adds the other record's votes into the raw set and counts again (a parent summing its children).
    void AddFrom(const TPerc& other);
    // Empties the record, enters each candidate's final votes as raw committed votes and counts again.
    void ReplaceVotes(const TCurrencyKeyList& votes);

    // ---- Votes ----
    int GetCount(int category) const;
    TLeader* GetCandidateAt(int index, int category) const;
    // -1 vote for an index out of range, 0 for an unknown category.
    Currency GetVotesAt(int index, int category) const;
    Currency GetCandidateVotes(const TLeader* candidate, int category) const;
    // Over the party's own candidates; a null party sums every entry of the category.
    Currency GetPartyVotes(const TParty* party, int category) const;
    Currency GetUndecidedVotes() const;
    Currency GetRawVoteTotal() const;

    // ---- Percentages of UnitTotal and placings ----
    // digits < 0 leaves a percentage unrounded. A unit without votes gives 0.
    double GetPercentOfTotal(double amount, int digits) const;
    double GetCandidatePercent(const TLeader* candidate, int category, int digits) const;
    double GetPartyPercent(const TParty* party, int category, int digits) const;
    double GetUndecidedPercent(int digits) const;
    // 1-based; null out of range.
    TLeader* Placed(int n) const;
    TParty* PlacedParty(int n) const;
    // One more than the number placed for a candidate or party that has no place.
    int PlaceOf(const TLeader* candidate) const;
    int PartyPlaceOf(const TParty* party) const;
    // Appends the leader and the candidates within the tie margin of him (exactly level with exactOnly)
    // when there is any; true when the list holds anything afterwards. Candidates out of the race are
    // passed over.
    bool GetTiedLeaders(std::vector<TLeader*>& list, bool exactOnly, int digits) const;

    // ---- Counting ----
    void Tabulate(int mode);
    // A primary or caucus counted against the turnout its event gives.
    bool UsesTurnout() const;
    void CopyRawAndRound();
    void ScaleToTurnout();
    void ScaleListToTurnout(const TCurrencyKeyList& source, TCurrencyKeyList& destination);
    void InstantRunoff(bool downToTwo);
    // Makes the counted committed, leaning and undecided figures whole votes, handing the votes that a
    // turnout target lost to truncation to the largest remainders, and rebuilds the counted total.
    void AddRemainders();

    // ---- Margins and race levels, in percentage points of category 4 ----
    double CandidateMargin(int n, int digits) const;
    double PartyMargin(int n, int digits) const;
    double CandidateLead(const TLeader* candidate, int digits) const;
    double CandidateGap(const TLeader* candidate, int digits) const;
    double PartyLead(const TParty* party, int digits) const;
    void GetHowMuchAheadVotes(int digits);
    int GetCandidateRaceLevel();
    int GetPartyRaceLevel(bool byCandidate);
    bool IsPartyRaceTied(bool byCandidate) { return GetPartyRaceLevel(byCandidate) == 0; }

    // ---- Polls ----
    // Lays random relative noise of about margin percent on every raw figure, scales them back to their
    // old sum and counts again.
    void PollNoise(double margin);

    // ---- Saved lines ----
    void Save(TSaveWriter& writer) const;
    // Into a new record; every candidate must be one of the parties' candidates.
    void Load(TSaveReader& reader, const TParties& parties);

    // The election and the game through the owner; null when the record is not linked that far.
    TElection* Election() const;
    TGameEngine* Engine() const;

private:
    void ClearCaches() const;
};

// A candidate is in the race while his player (if he has one) has not been eliminated.
bool IsInRace(const TLeader* candidate);
