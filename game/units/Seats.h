#pragma once
// The seats (or convention delegates) of one election in one political unit: what is at stake, how it is
// handed out, the election's vote shares there, and the result of the last allocation. The seats of an
// abstract unit answer their counts by summing the seats of the same party's elections in the units below.
// The same record is a poll's result for a unit.

#include "Key_list.h"
#include "Perc.h"
#include "Save_lines.h"

#include <cstdint>
#include <QString>
#include <vector>

class TElection;
class TGameEngine;
class TLeader;
class TParties;
class TParty;
class TPU;

namespace SeatMethod {
constexpr int Fpp = 0;
constexpr int Pr = 1;
constexpr int DirectPopularVote = 2;
constexpr int Preferences = 3;
} // namespace SeatMethod

class TSeats {
public:
    // Election null only for a poll's result read back before it is relinked.
    explicit TSeats(TElection* election) : Election(election) {}
    TSeats(const TSeats&) = delete;
    TSeats& operator=(const TSeats&) = delete;

    // The same party's seats in the units directly below, in child order; not owned, never saved.
    std::vector<TSeats*> Children;
    // The unit name and party id a saved record was read with; empty otherwise.
    QString UnitName;
    QString PartyId;
    int Method = SeatMethod::Fpp;
    TPerc Perc{this};
    TElection* Election;
    // Proportional threshold, in percent of the vote.
    double Threshold = 0;
    std::int64_t TotalSeats = 0;
    std::int64_t WonSeats = 0;
    std::int64_t RemainingSeats = 0;
    // Seats per candidate (data: the TLeader) and, for a first-past-the-post projection too close to call,
    // the seats of each candidate tied for first place.
    TInt64KeyList CandidateSeats;
    TInt64KeyList TiedSeats;

    void ResetAllocation();
    // Method, votes, seat lists and counts; the target keeps its children, election and saved names.
    void CopyTo(TSeats& target) const;
    // Links a poll's result read back from a save to its election, by the unit name (first match under the
    // universal unit) and party id it was saved with. An attached record is left alone. False, and no link,
    // when the game has no such unit, party or election: never a stand-in election of another unit.
    bool RelinkElection(TPU* universal, const TParties& parties);

    // "FPP" 0, "PR" 1, in any letter case, untrimmed. Any other type is first past the post, the method a
    // new record has.
    static int ParseMethod(const QString& text);
    // A campaign's seat type, as game creation reads it: any of the four method names (MethodText) in any
    // letter case, blanks around it ignored; -1 for any other text, so that no seat is silently left with a
    // method that seats nobody.
    static int MethodFromCampaignText(const QString& text);
    // "" for an unknown code.
    static QString MethodText(int method);
    QString GetMethodText() const { return MethodText(Method); }
    bool IsMethod(int method) const { return Method == method; }

    std::int64_t GetCandidateSeats(const TLeader* candidate) const;
    std::int64_t GetCandidateSeatsAt(int index) const;
    TLeader* GetCandidateAt(int index) const;
    int GetCandidateCount() const { return CandidateSeats.Count(); }
    void SetCandidateSeats(std::int64_t seats, TLeader* candidate);
    void AddCandidateSeats(std::int64_t seats, TLeader* candidate);
    std::int64_t GetTiedSeats(const TLeader* candidate) const;
    void SetTiedSeats(std::int64_t seats, TLeader* candidate);
    void AddTiedSeats(std::int64_t seats, TLeader* candidate);

    // Seats where the party leads at exactly (or at least) a race level; level 0 counts the toss-ups. For a
    // direct popular vote: undecided votes (0), the party's leaning (2) or committed (3) votes.
    std::int64_t SeatCount(const TParty* party, int level, bool atLeast);
    std::int64_t CandidateSeatCount(const TLeader* candidate, int level, bool atLeast, bool onlyDecided);
    // Seats of elections below (or of this one) not yet decided.
    std::int64_t UndecidedSeatCount() const;
    // The parties leading the most seats, in the game's party order; returns that number of seats.
    std::int64_t LeadingParties(std::vector<TParty*>& list, const TGameEngine& engine);
    // The seats of the leading candidate, or with merging of the leading coalition bloc (named by the
    // candidate whose entry took in its partners' seats); the leaders go into the list.
    std::int64_t LargestBlocSeats(std::vector<TLeader*>& list, bool onlyDecided, bool mergeCoalitions);
    std::int64_t LargestPartyBlocSeats(std::vector<TParty*>& list, bool mergeCoalitions,
                                       const TGameEngine& engine);
    static std::int64_t MajorityFor(std::int64_t seats) { return seats / 2 + 1; }
    std::int64_t MajorityThreshold() const { return MajorityFor(TotalSeats); }
    TParty* MajorityHolder(bool byBloc, const TGameEngine& engine);
    TLeader* PlacedBySeats(int n) const;
    // The seats as a share of this record's total; 0 when it has none.
    double SeatShare(std::int64_t seats) const;

    // ---- Allocation ----
    // Hands out the seats by the method from the counted votes, unless the election is decided. final breaks
    // a first-past-the-post tie by a draw; digits rounds the percentages (-1: not rounded).
    void Allocate(bool final, int digits);
    void AllocateFpp(bool final);
    void AllocatePr(int digits);
    void AllocateDirectPopularVote();
    void AllocatePreferences(bool final, int digits);

    // ---- Saved lines ----
    void Save(TSaveWriter& writer) const;
    // Into a new record. With an election, the record belongs to it; without, a unit finds the election by
    // the saved party; with neither, the record stays detached until RelinkElection.
    void Load(TSaveReader& reader, TPU* unit, const TParties& parties, TElection* election);

    bool IsFundamental() const;
    bool IsDecided() const;

private:
    void Award(std::int64_t seats, TLeader* candidate);
};

// The winner of a preference count of the record's votes: the candidates in the race ranked by their share
// of the total vote, the last one's share passed on to the first until two are left; the first wins. Null
// when no candidate in the race has votes.
TLeader* PreferenceWinner(const TSeats& seats, int digits);
