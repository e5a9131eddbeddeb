#include "Seats.h"

#include "Election.h"
#include "Game_engine.h"
#include "Number_limits.h"
#include "Party.h"
#include "Player.h"
#include "Political_unit.h"
#include "Random_helpers.h"
#include "Save_steps.h"
#include "Value_ranges.h"

#include <cmath>

namespace {

TLeader* LeaderAt(const TInt64KeyList& list, int index) {
    return static_cast<TLeader*>(list.DataAt(index));
}

std::int64_t SeatsIn(const TInt64KeyList& list, const TLeader* candidate) {
    const int index = list.IndexOfData(candidate);
    return index < 0 ? 0 : list.KeyAt(index);
}

void SetSeatsIn(TInt64KeyList& list, std::int64_t seats, TLeader* candidate, bool add) {
    const int index = list.IndexOfData(candidate);
    if (index < 0)
        list.Add(seats, candidate);
    else
        list.SetKey(index, add ? list.KeyAt(index) + seats : seats);
}

// The running maximum over the entries: entries level with the best so far join the list, a better one
// starts it again.
template <typename Item, typename Value>
std::int64_t Leading(std::vector<Item*>& list, const std::vector<Item*>& items, Value&& value) {
    std::int64_t best = 0;
    for (Item* item : items) {
        const std::int64_t v = value(item);
        if (v == best) {
            list.push_back(item);
        } else if (v > best) {
            list.clear();
            list.push_back(item);
            best = v;
        }
    }
    return best;
}

// Coalition blocs: entries sorted by seats; from the last entry up to the second, an entry whose coalition
// has a first partner with an entry of its own hands its seats to that partner's entry. The leading bloc's
// entry and every entry level with it go into the list.
template <typename Item, typename Value, typename Partner>
std::int64_t LargestBloc(std::vector<Item*>& list, const std::vector<Item*>& items, Value&& value,
                         Partner&& partnerOf) {
    TInt64KeyList blocs;
    for (Item* item : items)
        blocs.Add(value(item), item);
    if (blocs.Count() == 0)
        return 0;
    blocs.Sort(1);
    for (int d = blocs.Count() - 1; d >= 1; --d) {
        bool inCoalition = false;
        Item* partner = partnerOf(static_cast<Item*>(blocs.DataAt(d)), inCoalition);
        if (!inCoalition)
            continue;
        const int h = partner ? blocs.IndexOfData(partner) : -1;
        if (h >= 0 && h != d) {
            blocs.SetKey(h, blocs.KeyAt(h) + blocs.KeyAt(d));
            blocs.Delete(d);
        }
        blocs.Sort(1);
    }
    list.push_back(static_cast<Item*>(blocs.DataAt(0)));
    for (int i = blocs.Count() - 1; i >= 1; --i)
        if (blocs.KeyAt(i) == blocs.KeyAt(0))
            list.push_back(static_cast<Item*>(blocs.DataAt(i)));
    return blocs.KeyAt(0);
}

// The leader of a candidate's first coalition partner; inCoalition tells whether he has a coalition at all.
TLeader* FirstPartnerLeader(const TLeader* candidate, bool& inCoalition) {
    inCoalition = candidate && candidate->Relations && candidate->Relations->HasCoalition();
    if (!inCoalition)
        return nullptr;
    std::vector<TPlayer*> partners;
    candidate->Relations->GetCoalitionPartners(partners);
    return partners.empty() || !partners.front() ? nullptr : partners.front()->Leader;
}

std::vector<TParty*> PartiesOf(const TGameEngine& engine) {
    std::vector<TParty*> parties;
    for (int i = 0; i < engine.Parties.GetPartyCount(); ++i)
        parties.push_back(engine.Parties.GetParty(i));
    return parties;
}

} // namespace

bool TSeats::IsFundamental() const {
    if (Election && Election->Unit)
        return Election->Unit->Kind.IsFundamental();
    return Children.empty();
}

bool TSeats::IsDecided() const {
    return Election && Election->Decided;
}

void TSeats::ResetAllocation() {
    CandidateSeats.Clear();
    TiedSeats.Clear();
    RemainingSeats = TotalSeats;
    WonSeats = 0;
}

void TSeats::CopyTo(TSeats& target) const {
    if (&target == this)
        return;
    target.Method = Method;
    Perc.CopyTo(target.Perc);
    target.CandidateSeats = CandidateSeats;
    target.TiedSeats = TiedSeats;
    target.TotalSeats = TotalSeats;
    target.WonSeats = WonSeats;
    target.RemainingSeats = RemainingSeats;
    target.Threshold = Threshold;
}

bool TSeats::RelinkElection(TPU* universal, const TParties& parties) {
    if (Election)
        return true;
    TPU* unit = universal ? universal->FindByName(UnitName) : nullptr;
    if (!unit)
        return false;
    const TParty* party = nullptr;
    if (PartyId != NullLineText) {
        party = parties.FindPartyById(PartyId);
        if (!party)
            return false;
    }
    Election = unit->FindElection(party);
    return Election != nullptr;
}

int TSeats::ParseMethod(const QString& text) {
    return text.toUpper() == QLatin1String("PR") ? SeatMethod::Pr : SeatMethod::Fpp;
}

int TSeats::MethodFromCampaignText(const QString& text) {
    const QString upper = text.trimmed().toUpper();
    for (int method :
         {SeatMethod::Fpp, SeatMethod::Pr, SeatMethod::DirectPopularVote, SeatMethod::Preferences})
        if (upper == MethodText(method).toUpper())
            return method;
    return -1;
}

QString TSeats::MethodText(int method) {
    switch (method) {
    case SeatMethod::Fpp:
        return QStringLiteral("FPP");
    case SeatMethod::Pr:
        return QStringLiteral("PR");
    case SeatMethod::DirectPopularVote:
        return QStringLiteral("FPP, Direct Pop. Vote");
    case SeatMethod::Preferences:
        return QStringLiteral("Preferences");
    default:
        return QString();
    }
}

std::int64_t TSeats::GetCandidateSeats(const TLeader* candidate) const {
    return SeatsIn(CandidateSeats, candidate);
}

std::int64_t TSeats::GetCandidateSeatsAt(int index) const {
    return index >= 0 && index < CandidateSeats.Count() ? CandidateSeats.KeyAt(index) : 0;
}

TLeader* TSeats::GetCandidateAt(int index) const {
    return LeaderAt(CandidateSeats, index);
}

void TSeats::SetCandidateSeats(std::int64_t seats, TLeader* candidate) {
    SetSeatsIn(CandidateSeats, seats, candidate, false);
}

void TSeats::AddCandidateSeats(std::int64_t seats, TLeader* candidate) {
    SetSeatsIn(CandidateSeats, seats, candidate, true);
}

std::int64_t TSeats::GetTiedSeats(const TLeader* candidate) const {
    return SeatsIn(TiedSeats, candidate);
}

void TSeats::SetTiedSeats(std::int64_t seats, TLeader* candidate) {
    SetSeatsIn(TiedSeats, seats, candidate, false);
}

void TSeats::AddTiedSeats(std::int64_t seats, TLeader* candidate) {
    SetSeatsIn(TiedSeats, seats, candidate, true);
}

// ---- Counts ----

std::int64_t TSeats::SeatCount(const TParty* party, int level, bool atLeast) {
    if (Method == SeatMethod::DirectPopularVote) {
        switch (level) {
        case 0:
            return Perc.GetUndecidedVotes().Trunc();
        case 2:
            return Perc.GetPartyVotes(party, VoteCategory::Leaning).Trunc();
        case 3:
            return Perc.GetPartyVotes(party, VoteCategory::Committed).Trunc();
        default:
            return 0;
        }
    }
    if (IsFundamental()) {
        const int race = Perc.GetPartyRaceLevel(false);
        if (level == 0)
            return race == 0 ? TotalSeats : 0;
        const bool leads = party == Perc.PlacedParty(1) && (race == level || (atLeast && race > level));
        return leads ? TotalSeats : 0;
    }
    std::int64_t sum = 0;
    for (TSeats* child : Children)
        sum += child->SeatCount(party, level, atLeast);
    return sum;
}

std::int64_t TSeats::CandidateSeatCount(const TLeader* candidate, int level, bool atLeast, bool onlyDecided) {
    if (!IsFundamental()) {
        std::int64_t sum = 0;
        for (TSeats* child : Children)
            sum += child->CandidateSeatCount(candidate, level, atLeast, onlyDecided);
        return sum;
    }
    if (onlyDecided && !IsDecided())
        return 0;
    switch (Method) {
    case SeatMethod::Fpp: {
        const int race = Perc.GetCandidateRaceLevel();
        if (level == 0)
            return race == 0 ? TotalSeats : 0;
        const bool leads = candidate == Perc.Placed(1) && (race == level || (atLeast && race > level));
        return leads ? TotalSeats : 0;
    }
    // The preference winner's seats count as won seats, as proportional ones do.
    case SeatMethod::Pr:
    case SeatMethod::Preferences:
        return level == 1 ? GetCandidateSeats(candidate) : 0;
    case SeatMethod::DirectPopularVote:
        return GetCandidateSeats(candidate);
    default:
        return 0;
    }
}

std::int64_t TSeats::UndecidedSeatCount() const {
    if (IsFundamental())
        return IsDecided() ? 0 : TotalSeats;
    std::int64_t sum = 0;
    for (const TSeats* child : Children)
        sum += child->UndecidedSeatCount();
    return sum;
}

std::int64_t TSeats::LeadingParties(std::vector<TParty*>& list, const TGameEngine& engine) {
    return Leading(list, PartiesOf(engine), [&](const TParty* party) { return SeatCount(party, 1, true); });
}

std::int64_t TSeats::LargestBlocSeats(std::vector<TLeader*>& list, bool onlyDecided, bool mergeCoalitions) {
    std::vector<TLeader*> candidates;
    for (int i = 0; i < CandidateSeats.Count(); ++i)
        candidates.push_back(GetCandidateAt(i));
    const auto value = [&](const TLeader* candidate) {
        return CandidateSeatCount(candidate, 1, true, onlyDecided);
    };
    if (!mergeCoalitions)
        return Leading(list, candidates, value);
    return LargestBloc(list, candidates, value, FirstPartnerLeader);
}

std::int64_t TSeats::LargestPartyBlocSeats(std::vector<TParty*>& list, bool mergeCoalitions,
                                           const TGameEngine& engine) {
    if (!mergeCoalitions)
        return LeadingParties(list, engine);
    // A party's coalition is its front-runner's; the partner's seats sit with the partner's party.
    const auto partnerParty = [](const TParty* party, bool& inCoalition) -> TParty* {
        const TLeader* partner = FirstPartnerLeader(party->GetFrontRunner(), inCoalition);
        return partner ? partner->Party : nullptr;
    };
    return LargestBloc(
        list, PartiesOf(engine), [&](const TParty* party) { return SeatCount(party, 1, true); },
        partnerParty);
}

TParty* TSeats::MajorityHolder(bool byBloc, const TGameEngine& engine) {
    std::vector<TParty*> list;
    if (byBloc) {
        const std::int64_t seats = LargestPartyBlocSeats(list, true, engine);
        return list.size() == 1 && seats >= MajorityThreshold() ? list.front() : nullptr;
    }
    LeadingParties(list, engine);
    if (list.empty())
        return nullptr;
    return SeatCount(list.front(), 1, true) >= MajorityThreshold() ? list.front() : nullptr;
}

TLeader* TSeats::PlacedBySeats(int n) const {
    if (n < 1 || n > CandidateSeats.Count())
        return nullptr;
    TInt64KeyList sorted = CandidateSeats;
    sorted.Sort(1);
    return LeaderAt(sorted, n - 1);
}

double TSeats::SeatShare(std::int64_t seats) const {
    return TotalSeats > 0 ? static_cast<double>(seats) / static_cast<double>(TotalSeats) : 0;
}

// ---- Allocation ----

void TSeats::Award(std::int64_t seats, TLeader* candidate) {
    SetCandidateSeats(seats, candidate);
    WonSeats += seats;
    RemainingSeats -= seats;
}

void TSeats::Allocate(bool final, int digits) {
    if (IsDecided())
        return;
    ResetAllocation();
    switch (Method) {
    case SeatMethod::Fpp:
        AllocateFpp(final);
        break;
    case SeatMethod::Pr:
        AllocatePr(digits);
        break;
    case SeatMethod::DirectPopularVote:
        AllocateDirectPopularVote();
        break;
    case SeatMethod::Preferences:
        AllocatePreferences(final, digits);
        break;
    default:
        break;
    }
}

void TSeats::AllocateFpp(bool final) {
    std::vector<TLeader*> leaders;
    if (Perc.GetTiedLeaders(leaders, final, -1)) {
        if (!final) {
            for (TLeader* candidate : leaders)
                SetTiedSeats(TotalSeats, candidate);
            return;
        }
        // The drawn candidate is given one more vote so that the published result shows him ahead.
        TLeader* drawn = leaders[static_cast<std::size_t>(RandomBelow(static_cast<int>(leaders.size())))];
        Perc.AddVotes(Currency(1), drawn, VoteCategory::Committed, true, true);
        Award(TotalSeats, drawn);
        return;
    }
    for (int place = 1; place <= Perc.GetCount(VoteCategory::Total); ++place) {
        TLeader* candidate = Perc.Placed(place);
        if (IsInRace(candidate)) {
            Award(TotalSeats, candidate);
            return;
        }
    }
}

void TSeats::AllocatePr(int digits) {
    TDoubleKeyList shares;
    for (int i = 0; i < Perc.GetCount(VoteCategory::Total); ++i) {
        TLeader* candidate = Perc.GetCandidateAt(i, VoteCategory::Total);
        if (!IsInRace(candidate))
            continue;
        const double share = Perc.GetCandidatePercent(candidate, VoteCategory::Total, digits);
        if (share > 0 && Threshold >= 0 && share >= Threshold)
            shares.Add(share, candidate);
    }
    // Nobody over the threshold: the first placed candidate still in the race takes the seats.
    if (shares.Count() == 0) {
        for (int place = 1; place <= Perc.GetCount(VoteCategory::Total); ++place) {
            TLeader* candidate = Perc.Placed(place);
            if (IsInRace(candidate)) {
                shares.Add(Perc.GetCandidatePercent(candidate, VoteCategory::Total, digits), candidate);
                break;
            }
        }
    }
    shares.Sort(1);
    TDoubleKeyList awards;
    if (TotalSeats > 1) {
        const double sum = shares.Sum();
        if (sum > 0)
            for (int i = 0; i < shares.Count(); ++i)
                shares.SetKey(i, 100 * shares.KeyAt(i) / sum);
        TDoubleKeyList fractions;
        for (int i = 0; i < shares.Count(); ++i) {
            const double quota = shares.KeyAt(i) * static_cast<double>(TotalSeats) / 100;
            const double whole = std::trunc(quota);
            fractions.Add(quota - whole, shares.DataAt(i));
            awards.Add(whole, shares.DataAt(i));
        }
        fractions.Sort(1);
        // Leftover seats go to the largest fractions, and round again when there are more seats than
        // candidates to take them (a lone candidate with no share), so that no seat is left unallocated.
        const std::int64_t leftover = TotalSeats - SaturatedInt64(awards.Sum());
        for (std::int64_t n = 0; n < leftover && fractions.Count() > 0; ++n) {
            const int index = awards.IndexOfData(fractions.DataAt(static_cast<int>(n % fractions.Count())));
            awards.SetKey(index, awards.KeyAt(index) + 1);
        }
    } else if (shares.Count() > 0) {
        awards.Add(static_cast<double>(TotalSeats), shares.DataAt(0));
    }
    for (int i = 0; i < Perc.GetCount(VoteCategory::Total); ++i) {
        TLeader* candidate = Perc.GetCandidateAt(i, VoteCategory::Total);
        if (!candidate)
            continue;
        const int index = awards.IndexOfData(candidate);
        if (index >= 0)
            Award(SaturatedInt64(awards.KeyAt(index)), candidate);
        else
            SetCandidateSeats(0, candidate);
    }
}

void TSeats::AllocateDirectPopularVote() {
    Currency sum;
    for (int i = 0; i < Perc.GetCount(VoteCategory::Total); ++i) {
        TLeader* candidate = Perc.GetCandidateAt(i, VoteCategory::Total);
        const Currency votes = Perc.GetCandidateVotes(candidate, VoteCategory::Total);
        SetCandidateSeats(votes.Trunc(), candidate);
        sum += votes;
    }
    const Currency undecided = Perc.GetUndecidedVotes();
    sum += undecided;
    RemainingSeats = undecided.Trunc();
    TotalSeats = sum.Trunc();
    WonSeats = TotalSeats - RemainingSeats;
}

void TSeats::AllocatePreferences(bool, int digits) {
    if (TLeader* winner = PreferenceWinner(*this, digits))
        Award(TotalSeats, winner);
}

TLeader* PreferenceWinner(const TSeats& seats, int digits) {
    const TPerc& perc = seats.Perc;
    TDoubleKeyList shares;
    for (int i = 0; i < perc.GetCount(VoteCategory::Total); ++i) {
        TLeader* candidate = perc.GetCandidateAt(i, VoteCategory::Total);
        if (IsInRace(candidate))
            shares.Add(perc.GetCandidatePercent(candidate, VoteCategory::Total, digits), candidate);
    }
    if (shares.Count() == 0)
        return nullptr;
    shares.Sort(1);
    while (shares.Count() > 2) {
        const int last = shares.Count() - 1;
        shares.SetKey(0, shares.KeyAt(0) + shares.KeyAt(last));
        shares.Delete(last);
    }
    return static_cast<TLeader*>(shares.DataAt(0));
}

// ---- Saved lines ----

namespace {

void SaveSeatList(TSaveWriter& writer, const TInt64KeyList& list) {
    WriteCount(writer, list.Count());
    for (int i = 0; i < list.Count(); ++i) {
        const TLeader* candidate = LeaderAt(list, i);
        WriteLine(writer, static_cast<long long>(list.KeyAt(i)));
        WriteLine(writer, candidate ? candidate->Id : QString());
    }
}

void LoadSeatList(TSaveReader& reader, const TParties& parties, TInt64KeyList& list) {
    const int count = ReadCount(reader, 2);
    for (int i = 0; i < count; ++i) {
        const std::int64_t seats = reader.ReadInt64();
        TLeader* candidate = ReadReference(reader, QStringLiteral("candidate"),
                                           [&](const QString& id) { return parties.FindLeaderById(id); });
        list.Add(seats, candidate);
    }
}

} // namespace

void TSeats::Save(TSaveWriter& writer) const {
    const TPU* unit = Election ? Election->Unit : nullptr;
    WriteLine(writer, unit ? unit->Name : UnitName);
    const QString partyId = Election ? (Election->Party ? Election->Party->Id : NullLineText) : PartyId;
    // No party is the absent-object mark itself, never a text that reads back as "NULL".
    if (partyId == NullLineText)
        WriteLine(writer, nullptr);
    else
        WriteLine(writer, partyId);
    WriteLine(writer, Method);
    Perc.Save(writer);
    SaveSeatList(writer, CandidateSeats);
    SaveSeatList(writer, TiedSeats);
    WriteLine(writer, static_cast<long long>(TotalSeats));
    WriteLine(writer, static_cast<long long>(WonSeats));
    WriteLine(writer, static_cast<long long>(RemainingSeats));
    WriteLine(writer, Threshold);
}

void TSeats::Load(TSaveReader& reader, TPU* unit, const TParties& parties, TElection* election) {
    UnitName = reader.ReadText();
    PartyId = reader.ReadText();
    Election = election;
    if (!election && unit) {
        const TParty* party = nullptr;
        if (PartyId != NullLineText) {
            party = parties.FindPartyById(PartyId);
            if (!party)
                FailUnknownId(reader, QStringLiteral("party"), PartyId);
        }
        Election = unit->FindElection(party);
    }
    Method = reader.ReadInt();
    Perc.Load(reader, parties);
    LoadSeatList(reader, parties, CandidateSeats);
    LoadSeatList(reader, parties, TiedSeats);
    TotalSeats = reader.ReadInt64();
    WonSeats = reader.ReadInt64();
    RemainingSeats = reader.ReadInt64();
    Threshold = ValueRanges::ReadReal(reader, ValueRanges::Rule);
}
