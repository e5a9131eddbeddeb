#include "Poll.h"

#include "Game_engine.h"
#include "Number_limits.h"
#include "Party.h"
#include "Political_unit.h"
#include "Save_steps.h"

namespace {

const TPU* UnitOf(const TSeats& record) {
    return record.Election ? record.Election->Unit : nullptr;
}

// The least a saved record takes: unit and party, method, the vote shares' eight counts, total and mode, the
// two seat-list counts, the three seat counts and the threshold.
constexpr int LeastRecordLines = 19;

} // namespace

TSeats* TPoll::GetResult(int index) const {
    return index >= 0 && index < GetResultCount() ? results[static_cast<std::size_t>(index)].get() : nullptr;
}

void TPoll::SetResults(const std::vector<TSeats*>& sources) {
    results.clear();
    hasResults = true;
    for (const TSeats* source : sources) {
        results.push_back(std::make_unique<TSeats>(source->Election));
        source->CopyTo(*results.back());
    }
    LinkResults();
}

void TPoll::LinkResults() {
    for (const auto& record : results) {
        record->Children.clear();
        const TPU* unit = UnitOf(*record);
        if (!unit || unit->Kind.IsFundamental())
            continue;
        for (const auto& other : results) {
            const TPU* below = UnitOf(*other);
            if (below && below->Parent == unit)
                record->Children.push_back(other.get());
        }
    }
}

void TPoll::CopyTo(TPoll& target) const {
    if (hasResults) {
        if (target.results.empty()) {
            for (const auto& record : results)
                target.results.push_back(std::make_unique<TSeats>(record->Election));
        }
        target.hasResults = true;
        // A target with fewer records than this poll takes what it has room for.
        const std::size_t count = std::min(results.size(), target.results.size());
        for (std::size_t i = 0; i < count; ++i)
            results[i]->CopyTo(*target.results[i]);
        target.LinkResults();
    }
    target.Taken = Taken;
    target.Date = Date;
    target.Engine = Engine;
}

TSeats* TPoll::ResultForUnit(const TPoll* poll, const TPU* unit) {
    if (!poll || poll->results.empty())
        return nullptr;
    if (!unit)
        return poll->results.back().get();
    // By the unit itself: names are not unique, and a namesake's record is not this unit's result.
    for (const auto& record : poll->results)
        if (UnitOf(*record) == unit)
            return record.get();
    return nullptr;
}

TPerc* TPoll::PercForUnit(const TPoll* poll, const TPU* unit) {
    TSeats* record = ResultForUnit(poll, unit);
    return record ? &record->Perc : nullptr;
}

// ---- Standings and sums ----

void TPoll::ClearResult(const TPU* unit) {
    TSeats* record = ResultForUnit(this, unit);
    if (!record)
        return;
    record->Perc.Clear();
    record->ResetAllocation();
    record->TotalSeats = 0;
    record->WonSeats = 0;
    record->RemainingSeats = 0;
}

void TPoll::SumUpUnit(const TPU* unit) {
    ClearResult(unit);
    TSeats* record = ResultForUnit(this, unit);
    if (!record || !unit)
        return;
    for (int i = 0; i < unit->GetFundamentalCount(); ++i) {
        const TSeats* below = ResultForUnit(this, unit->GetFundamental(i));
        if (!below)
            continue;
        record->Perc.AddFrom(below->Perc);
        record->WonSeats += below->WonSeats;
        record->RemainingSeats += below->RemainingSeats;
        record->TotalSeats += below->TotalSeats;
        for (int e = 0; e < below->GetCandidateCount(); ++e) {
            TLeader* candidate = below->GetCandidateAt(e);
            record->AddCandidateSeats(below->GetCandidateSeats(candidate), candidate);
            record->AddTiedSeats(below->GetTiedSeats(candidate), candidate);
        }
    }
}

void TPoll::SumUpResults() {
    TPU* universal = Engine ? Engine->RootUnit.get() : nullptr;
    if (!universal)
        return;
    for (int i = 0; i < universal->GetChildCount(); ++i) {
        const TPU* child = universal->GetChild(i);
        // A fundamental unit right under the nation is a record of its own, not a sum to rebuild.
        if (!child->Kind.IsFundamental())
            SumUpUnit(child);
    }
    SumUpUnit(universal);
}

int TPoll::SeatsWon(const TLeader* candidate) const {
    std::int64_t sum = 0;
    for (const auto& record : results) {
        const TPU* unit = UnitOf(*record);
        if (!unit || unit->Kind.IsAbstract() || !record->Election->Decided)
            continue;
        sum += candidate ? record->GetCandidateSeats(candidate) : record->TotalSeats;
    }
    return ClampToInt(sum);
}

bool TPoll::LeaderHasSeatMajority() const {
    const TSeats* national = ResultForUnit(this, nullptr);
    if (!national)
        return false;
    const TLeader* leader = national->PlacedBySeats(1);
    return static_cast<std::int64_t>(SeatsWon(leader)) >= national->MajorityThreshold();
}

bool TPoll::IsCloseRace(double threshold) const {
    const TSeats* national = ResultForUnit(this, nullptr);
    if (!national)
        return false;
    const TLeader* first = national->PlacedBySeats(1);
    const TLeader* second = national->PlacedBySeats(2);
    if (!first || !second)
        return false;
    const double a = national->Perc.GetCandidatePercent(first, VoteCategory::Total, -1);
    const double b = national->Perc.GetCandidatePercent(second, VoteCategory::Total, -1);
    return a - b < threshold;
}

TParty* TPoll::GetPartyPlacedBySeats(int n, const TPU* unit) const {
    TSeats* record = ResultForUnit(this, unit);
    if (!record || !Engine)
        return nullptr;
    const TParties& parties = Engine->Parties;
    TInt64KeyList projections;
    for (int p = 0; p < parties.GetPartyCount(); ++p) {
        TParty* party = parties.GetParty(p);
        projections.Add(record->SeatCount(party, 1, true), party);
    }
    projections.Sort(1);
    return n >= 1 && n <= projections.Count() ? static_cast<TParty*>(projections.DataAt(n - 1)) : nullptr;
}

void TPoll::GetSeatLeaders(std::vector<TParty*>& list, const TPU* unit) const {
    TSeats* record = ResultForUnit(this, unit);
    if (!record || !Engine)
        return;
    const TParties& parties = Engine->Parties;
    std::int64_t best = 0;
    for (int p = 0; p < parties.GetPartyCount(); ++p) {
        TParty* party = parties.GetParty(p);
        const std::int64_t seats = record->SeatCount(party, 1, true);
        if (seats > best) {
            list.clear();
            best = seats;
        }
        if (seats == best)
            list.push_back(party);
    }
}

quint32 RaceColour(int level, const TParty* party, const TLeader* candidate) {
    constexpr quint32 White = 0xFFFFFFFFu;
    if (level == 0 || (!party && !candidate))
        return White;
    const quint32 light = candidate ? candidate->LightColor : party->LightColor;
    const quint32 medium = candidate ? candidate->MediumColor : party->MediumColor;
    const quint32 dark = candidate ? candidate->DarkColor : party->DarkColor;
    switch (level) {
    case 1:
        return light;
    case 4:
        return dark;
    default:
        return medium;
    }
}

// ---- Saved lines ----

void TPoll::Save(TSaveWriter& writer) const {
    if (!hasResults) {
        WriteLine(writer, nullptr);
    } else {
        WriteCount(writer, static_cast<qsizetype>(results.size()));
        for (const auto& record : results)
            record->Save(writer);
    }
    WriteLine(writer, Taken);
    WriteDayLine(writer, Date);
}

void TPoll::Load(TSaveReader& reader, const TParties& parties) {
    results.clear();
    loadedLines.clear();
    loadedSource = reader.Source();
    hasResults = !reader.TakeNull();
    const int count = hasResults ? ReadCount(reader, LeastRecordLines) : 0;
    for (int i = 0; i < count; ++i) {
        loadedLines.push_back(reader.LineNumber());
        results.push_back(std::make_unique<TSeats>(nullptr));
        results.back()->Load(reader, nullptr, parties, nullptr);
    }
    Taken = reader.ReadInt();
    Date = ReadDayLine(reader);
}

void TPoll::ResolveLoaded(TPU* universal, const TParties& parties) {
    for (std::size_t i = 0; i < results.size(); ++i) {
        TSeats& record = *results[i];
        if (record.RelinkElection(universal, parties))
            continue;
        const int line = i < loadedLines.size() ? loadedLines[i] : 0;
        throw EDamagedSave(
            loadedSource, line,
            QStringLiteral("the poll \"%1\" has a result for \"%2\" (party %3), which the game does "
                           "not hold")
                .arg(Id, record.UnitName, record.PartyId));
    }
    LinkResults();
}
