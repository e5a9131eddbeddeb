#pragma once
// A poll: a snapshot, on one game date, of the general elections or of one party's primaries across the
// political-unit tree: one result record per unit, the national record last. The engine's poll store creates,
// owns and frees every poll; poll lists and players only point at them.

#include "Date_value.h"
#include "Save_lines.h"
#include "Seats.h"

#include <memory>
#include <QString>
#include <QtGlobal>
#include <vector>

class TGameEngine;
class TLeader;
class TParties;
class TParty;
class TPlayer;
class TPU;

class TPoll {
public:
    TPoll(TPlayer* owner, TGameEngine* engine, TDateValue date) : Engine(engine), Owner(owner), Date(date) {}
    TPoll(const TPoll&) = delete;
    TPoll& operator=(const TPoll&) = delete;

    TGameEngine* Engine;
    // The player whose private poll this is; null for the national, party and election-result polls and for
    // every poll read back from a save.
    TPlayer* Owner;
    TDateValue Date;
    // 1 once filled from the elections themselves.
    int Taken = 0;
    // The poll store's key; poll lists are saved as these.
    QString Id;

    // A poll that was never filled has no records at all, which its saved block tells apart from none.
    bool HasResults() const { return hasResults; }
    int GetResultCount() const { return static_cast<int>(results.size()); }
    // Null outside 0..count-1.
    TSeats* GetResult(int index) const;

    // The records become copies of the sources (not taken over), on the same elections, and are linked.
    void SetResults(const std::vector<TSeats*>& sources);
    // Each abstract unit's record lists the records of its direct children, in record order.
    void LinkResults();
    // The target gets copies of these records (new ones on the same elections when it has none), the taken
    // flag, the date and the engine; it keeps its owner and id.
    void CopyTo(TPoll& target) const;

    // The record made from the unit's election; with no unit, the national record (the last one). Null for
    // no poll or a unit the poll has no record for.
    static TSeats* ResultForUnit(const TPoll* poll, const TPU* unit);
    static TPerc* PercForUnit(const TPoll* poll, const TPU* unit);

    // ---- Standings and sums ----
    // Empties the unit's record: votes, seat lists and counts.
    void ClearResult(const TPU* unit);
    // The unit's record becomes the sum of the records of the fundamental units below it.
    void SumUpUnit(const TPU* unit);
    // Rebuilds the records of the universal unit's children and of the universal unit from the fundamental
    // records.
    void SumUpResults();
    // Seats the candidate (every candidate for none) has won in fundamental elections already held.
    int SeatsWon(const TLeader* candidate) const;
    // The leader of the national seat projection has already won a majority of all seats.
    bool LeaderHasSeatMajority() const;
    // The first two by national seats are less than threshold points apart in the national vote.
    bool IsCloseRace(double threshold) const;
    // The party at place n (from 1) by projected seats in the unit (national for none); null outside the
    // parties.
    TParty* GetPartyPlacedBySeats(int n, const TPU* unit) const;
    // The parties sharing the highest projected seat count in the unit, in party order; every party when no
    // party is projected a seat.
    void GetSeatLeaders(std::vector<TParty*>& list, const TPU* unit) const;

    // ---- Saved lines ----
    // The records (a count line, or the absent-object line for a poll never filled), the taken flag, the day.
    void Save(TSaveWriter& writer) const;
    // Into a new poll; the records stay unlinked until ResolveLoaded.
    void Load(TSaveReader& reader, const TParties& parties);
    // Links each record to the election of the unit and party it was saved with. A unit, party or election
    // the game does not have is a damaged save, reported at the record's line.
    void ResolveLoaded(TPU* universal, const TParties& parties);

private:
    std::vector<std::unique_ptr<TSeats>> results;
    bool hasResults = false;
    // Where each record read from a save began, for the messages of ResolveLoaded.
    std::vector<int> loadedLines;
    QString loadedSource;
};

// The colour of a race level (0 tie, 1 edge, 2 ahead, 3 solid, 4 safe): white for a tie, else the leading
// candidate's colours (the party's when no candidate is given), light for an edge, dark when safe, medium
// otherwise.
quint32 RaceColour(int level, const TParty* party, const TLeader* candidate);
