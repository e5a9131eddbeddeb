#include "Perc.h"

#include "Campaign_tx.h"
#include "Election.h"
#include "Game_engine.h"
#include "Number_text.h"
#include "Party.h"
#include "Player.h"
#include "Political_unit.h"
#include "Random_helpers.h"
#include "Save_steps.h"
#include "Seats.h"
#include "Value_ranges.h"

#include <algorithm>
#include <cmath>

bool IsInRace(const TLeader* candidate) {
    return candidate && !(candidate->Player && candidate->Player->Eliminated);
}

namespace {

TLeader* LeaderAt(const TCurrencyKeyList& list, int index) {
    return static_cast<TLeader*>(list.DataAt(index));
}

// Adds to the candidate's entry, or appends one; the entry's index (-1 when no room could be made).
int AddToEntry(TCurrencyKeyList& list, Currency votes, TLeader* candidate) {
    const int index = list.IndexOfData(candidate);
    if (index < 0)
        return list.Add(votes, candidate);
    list.SetKey(index, list.KeyAt(index) + votes);
    return index;
}

Currency VotesIn(const TCurrencyKeyList& list, const TLeader* candidate) {
    const int index = list.IndexOfData(candidate);
    return index < 0 ? Currency() : list.KeyAt(index);
}

} // namespace

TElection* TPerc::Election() const {
    return Seats ? Seats->Election : nullptr;
}

TGameEngine* TPerc::Engine() const {
    const TElection* election = Election();
    return election && election->Unit ? election->Unit->Engine : nullptr;
}

void TPerc::ClearCaches() const {
    CandidateRanking.Clear();
    PartyRanking.Clear();
}

// ---- Entering votes ----

int TPerc::AddVotes(Currency votes, TLeader* candidate, int category, bool raw, bool tabulate) {
    TCurrencyKeyList* list = nullptr;
    switch (category) {
    case VoteCategory::Committed:
        list = raw ? &RawCommitted : &Committed;
        break;
    case VoteCategory::Leaning:
        list = raw ? &RawLeaning : &Leaning;
        break;
    case VoteCategory::Undecided:
        list = raw ? &RawUndecided : &Undecided;
        break;
    default:
        break;
    }
    int index = -1;
    if (list) {
        index = AddToEntry(*list, votes, candidate);
        if (category != VoteCategory::Undecided)
            AddToTotal(votes, candidate, raw);
    }
    if (raw)
        UnitTotal = GetRawVoteTotal().ToDouble();
    ClearCaches();
    if (tabulate)
        Tabulate(CountingMode);
    return index;
}

int TPerc::AddToTotal(Currency votes, TLeader* candidate, bool raw) {
    return AddToEntry(raw ? RawTotal : Total, votes, candidate);
}

void TPerc::Clear() {
    ClearCounted();
    RawTotal.Clear();
    RawUndecided.Clear();
    RawLeaning.Clear();
    RawCommitted.Clear();
    UnitTotal = 0;
    ClearCaches();
}

void TPerc::ClearCounted() {
    Total.Clear();
    Undecided.Clear();
    Leaning.Clear();
    Committed.Clear();
}

void TPerc::CopyTo(TPerc& other) const {
    if (&other == this)
        return;
    other.Total = Total;
    other.Undecided = Undecided;
    other.Leaning = Leaning;
    other.Committed = Committed;
    other.RawTotal = RawTotal;
    other.RawUndecided = RawUndecided;
    other.RawLeaning = RawLeaning;
    other.RawCommitted = RawCommitted;
    other.RaceLevel = RaceLevel;
    other.RaceText = RaceText;
    other.UnitTotal = UnitTotal;
    other.ClearCaches();
}

void TPerc::AddFrom(const TPerc& other) {
    // A record counted against a turnout or by instant runoff passes on its counted result, since its raw
    // figures are not what its unit voted.
    const bool counted = other.UsesTurnout() || other.CountingMode == CountingMode::InstantRunoff ||
                         other.CountingMode == CountingMode::InstantRunoffToTwo;
    const struct {
        const TCurrencyKeyList& list;
        int category;
    } sources[] = {{counted ? other.Leaning : other.RawLeaning, VoteCategory::Leaning},
                   {counted ? other.Committed : other.RawCommitted, VoteCategory::Committed},
                   {counted ? other.Undecided : other.RawUndecided, VoteCategory::Undecided}};
    for (const auto& source : sources)
        for (int i = 0; i < source.list.Count(); ++i)
            AddVotes(source.list.KeyAt(i), LeaderAt(source.list, i), source.category, true, false);
    Tabulate(CountingMode);
}

void TPerc::ReplaceVotes(const TCurrencyKeyList& votes) {
    Clear();
    for (int i = 0; i < votes.Count(); ++i)
        AddVotes(votes.KeyAt(i), LeaderAt(votes, i), VoteCategory::Committed, true, false);
    Tabulate(CountingMode);
}

// ---- Votes ----

namespace {

const TCurrencyKeyList* CountedList(const TPerc& perc, int category) {
    switch (category) {
    case VoteCategory::Committed:
        return &perc.Committed;
    case VoteCategory::Leaning:
        return &perc.Leaning;
    case VoteCategory::Undecided:
        return &perc.Undecided;
    case VoteCategory::Total:
        return &perc.Total;
    default:
        return nullptr;
    }
}

} // namespace

int TPerc::GetCount(int category) const {
    const TCurrencyKeyList* list = CountedList(*this, category);
    return list ? list->Count() : 0;
}

TLeader* TPerc::GetCandidateAt(int index, int category) const {
    const TCurrencyKeyList* list = CountedList(*this, category);
    return list ? LeaderAt(*list, index) : nullptr;
}

Currency TPerc::GetVotesAt(int index, int category) const {
    const TCurrencyKeyList* list = CountedList(*this, category);
    return list ? list->KeyAt(index) : Currency();
}

Currency TPerc::GetCandidateVotes(const TLeader* candidate, int category) const {
    if (category == VoteCategory::TotalWithUndecided)
        return VotesIn(Total, candidate) + VotesIn(Undecided, candidate);
    const TCurrencyKeyList* list = CountedList(*this, category);
    return list ? VotesIn(*list, candidate) : Currency();
}

Currency TPerc::GetPartyVotes(const TParty* party, int category) const {
    Currency sum;
    if (party) {
        for (int i = 0; i < party->GetCandidateCount(); ++i)
            sum += GetCandidateVotes(party->GetCandidate(i), category);
        return sum;
    }
    for (int i = 0; i < GetCount(category); ++i)
        sum += GetCandidateVotes(GetCandidateAt(i, category), category);
    return sum;
}

Currency TPerc::GetUndecidedVotes() const {
    return Undecided.Sum();
}

Currency TPerc::GetRawVoteTotal() const {
    return RawUndecided.Sum() + RawLeaning.Sum() + RawCommitted.Sum();
}

// ---- Percentages and placings ----

double TPerc::GetPercentOfTotal(double amount, int digits) const {
    // Also 0 for a unit total that is no number: a unit without votes has no shares.
    const double percent = UnitTotal > 0 ? amount / UnitTotal * 100.0 : 0;
    if (digits >= 0 && percent > 0)
        return RoundToDigits(percent, digits);
    return percent;
}

double TPerc::GetCandidatePercent(const TLeader* candidate, int category, int digits) const {
    if (category == VoteCategory::TotalWithUndecided)
        return GetCandidatePercent(candidate, VoteCategory::Total, digits) +
               GetCandidatePercent(candidate, VoteCategory::Undecided, digits);
    const TCurrencyKeyList* list = CountedList(*this, category);
    return list ? GetPercentOfTotal(VotesIn(*list, candidate).ToDouble(), digits) : 0;
}

double TPerc::GetPartyPercent(const TParty* party, int category, int digits) const {
    return GetPercentOfTotal(GetPartyVotes(party, category).ToDouble(), digits);
}

double TPerc::GetUndecidedPercent(int digits) const {
    const double percent = GetPercentOfTotal(GetUndecidedVotes().ToDouble(), digits);
    return digits >= 0 ? RoundToDigits(percent, digits) : percent;
}

TLeader* TPerc::Placed(int n) const {
    if (CandidateRanking.Count() == 0) {
        CandidateRanking = Total;
        CandidateRanking.Sort(1);
    }
    return n >= 1 ? LeaderAt(CandidateRanking, n - 1) : nullptr;
}

TParty* TPerc::PlacedParty(int n) const {
    if (PartyRanking.Count() == 0) {
        for (int i = 0; i < Total.Count(); ++i) {
            const TLeader* candidate = LeaderAt(Total, i);
            TParty* party = candidate ? candidate->Party : nullptr;
            AddToEntry(PartyRanking, GetCandidateVotes(candidate, VoteCategory::Total),
                       reinterpret_cast<TLeader*>(party));
        }
        PartyRanking.Sort(1);
    }
    return n >= 1 ? static_cast<TParty*>(PartyRanking.DataAt(n - 1)) : nullptr;
}

int TPerc::PlaceOf(const TLeader* candidate) const {
    const int count = Total.Count();
    for (int place = 1; place <= count; ++place)
        if (Placed(place) == candidate)
            return place;
    return count + 1;
}

int TPerc::PartyPlaceOf(const TParty* party) const {
    PlacedParty(1);
    const int count = PartyRanking.Count();
    for (int place = 1; place <= count; ++place)
        if (PlacedParty(place) == party)
            return place;
    return count + 1;
}

bool TPerc::GetTiedLeaders(std::vector<TLeader*>& list, bool exactOnly, int digits) const {
    // The leader is the first placed candidate still in the race: a candidate who left cannot lead a tie.
    const int count = Total.Count();
    int place = 1;
    TLeader* leader = nullptr;
    while (place <= count && !leader) {
        TLeader* candidate = Placed(place++);
        if (IsInRace(candidate))
            leader = candidate;
    }
    if (!leader)
        return !list.empty();
    const double lead = GetCandidatePercent(leader, VoteCategory::Total, digits);
    const TGameEngine* engine = Engine();
    const double margin = engine ? engine->PollStore.TieMargin : 0;
    std::vector<TLeader*> close;
    double difference = 0;
    while (place <= count && margin >= difference) {
        TLeader* candidate = Placed(place++);
        if (!IsInRace(candidate))
            continue;
        difference = lead - GetCandidatePercent(candidate, VoteCategory::Total, digits);
        if (exactOnly ? difference == 0 : margin >= difference)
            close.push_back(candidate);
    }
    if (!close.empty()) {
        list.push_back(leader);
        list.insert(list.end(), close.begin(), close.end());
    }
    return !list.empty();
}

// ---- Counting ----

void TPerc::Tabulate(int mode) {
    CountingMode = mode;
    switch (mode) {
    case CountingMode::Plain:
        if (UsesTurnout())
            ScaleToTurnout();
        else
            CopyRawAndRound();
        break;
    case CountingMode::InstantRunoff:
        InstantRunoff(false);
        break;
    case CountingMode::InstantRunoffToTwo:
        InstantRunoff(true);
        break;
    default:
        break;
    }
    ClearCaches();
}

bool TPerc::UsesTurnout() const {
    const TElection* election = Election();
    return election && !election->IsGeneral() && election->Turnout != -1;
}

void TPerc::CopyRawAndRound() {
    Undecided = RawUndecided;
    Leaning = RawLeaning;
    Committed = RawCommitted;
    Total.Clear();
    AddRemainders();
}

void TPerc::ScaleToTurnout() {
    ClearCounted();
    ScaleListToTurnout(RawLeaning, Leaning);
    ScaleListToTurnout(RawCommitted, Committed);
    ScaleListToTurnout(RawUndecided, Undecided);
    AddRemainders();
    UnitTotal = (Leaning.Sum() + Committed.Sum() + Undecided.Sum()).ToDouble();
}

void TPerc::ScaleListToTurnout(const TCurrencyKeyList& source, TCurrencyKeyList& destination) {
    const double raw = GetRawVoteTotal().ToDouble();
    const TElection* election = Election();
    const double turnout = election ? election->Turnout : 0;
    for (int i = 0; i < source.Count(); ++i) {
        const double share = raw > 0 ? source.KeyAt(i).ToDouble() / raw * 100 : 0;
        destination.Add(Currency(turnout * share / 100), source.DataAt(i));
    }
}

void TPerc::AddRemainders() {
    struct TCategory {
        TCurrencyKeyList* list;
        int category;
        TDoubleKeyList remainders;
        TCurrencyKeyList wholes;
    };
    TCategory categories[] = {{&Leaning, VoteCategory::Leaning, {}, {}},
                              {&Committed, VoteCategory::Committed, {}, {}},
                              {&Undecided, VoteCategory::Undecided, {}, {}}};
    double wholeSum = 0;
    for (TCategory& c : categories) {
        for (int i = 0; i < c.list->Count(); ++i) {
            const Currency votes = c.list->KeyAt(i);
            const Currency whole(TruncToInt64(votes.ToDouble()));
            c.remainders.Add((votes - whole).ToDouble(), c.list->DataAt(i));
            c.wholes.Add(whole, c.list->DataAt(i));
        }
        c.remainders.Sort(1);
        wholeSum += c.wholes.Sum().ToDouble();
    }
    const std::int64_t sum = TruncToInt64(wholeSum);
    const TElection* election = Election();
    const std::int64_t target = UsesTurnout() ? TruncToInt64(election->Turnout) : sum;
    // One vote per pass to the largest remainder left, ties going to leaning, then committed.
    for (std::int64_t pass = 0; pass < target - sum; ++pass) {
        double best = -1;
        TCategory* chosen = nullptr;
        for (TCategory& c : categories) {
            const double remainder = c.remainders.Count() > 0 ? c.remainders.KeyAt(0) : 0;
            if (remainder > best) {
                best = remainder;
                chosen = &c;
            }
        }
        // A pass that finds nothing to give changes nothing, so every pass after it would find nothing too.
        if (chosen->remainders.Count() == 0)
            break;
        const int index = chosen->wholes.IndexOfData(chosen->remainders.DataAt(0));
        chosen->wholes.SetKey(index, chosen->wholes.KeyAt(index) + Currency(1));
        chosen->remainders.Delete(0);
    }
    for (TCategory& c : categories) {
        c.list->Clear();
        for (int i = 0; i < c.wholes.Count(); ++i)
            AddVotes(c.wholes.KeyAt(i), LeaderAt(c.wholes, i), c.category, false, false);
    }
}

namespace {

// The share, in percent, of an eliminated candidate's votes that goes to each candidate still in the count.
// The campaign's voter flows give each party its share; candidates of one party split their party's share
// evenly; without flows to go by, every candidate left gets an equal share.
std::vector<double> TransferShares(TGameEngine* engine, const TLeader* eliminated,
                                   const TCurrencyKeyList& ranking) {
    const int count = ranking.Count();
    TCampaignTx* store = engine ? engine->CampaignStore.get() : nullptr;
    TDoubleKeyList flows;
    for (int k = 0; k < count; ++k) {
        const TLeader* candidate = LeaderAt(ranking, k);
        const TParty* party = candidate->Party;
        void* element = store && party ? store->FindParty(party->Id) : nullptr;
        // A party the campaign does not list still needs an item of its own, so that a flow to an unknown
        // party (whose element is null too) cannot land on it.
        flows.Add(0, element ? element : const_cast<void*>(static_cast<const void*>(candidate)));
    }
    if (store) {
        const TParty* source = eliminated->Party;
        store->ApplyVoterFlows(source ? source->Id : QString(), flows);
    } else {
        for (int k = 0; k < count; ++k)
            flows.SetKey(k, 100.0 / count);
    }
    std::vector<double> shares(static_cast<std::size_t>(count), 0);
    for (int k = 0; k < count; ++k) {
        const TParty* party = LeaderAt(ranking, k)->Party;
        double partyShare = 0;
        int members = 0;
        for (int j = 0; j < count; ++j) {
            if (party ? LeaderAt(ranking, j)->Party == party : j == k) {
                partyShare += flows.KeyAt(j);
                ++members;
            }
        }
        shares[static_cast<std::size_t>(k)] = partyShare / members;
    }
    return shares;
}

} // namespace

void TPerc::InstantRunoff(bool downToTwo) {
    ClearCounted();
    CopyRawAndRound();
    TCurrencyKeyList ranking;
    for (int i = 0; i < RawTotal.Count(); ++i) {
        TLeader* candidate = LeaderAt(RawTotal, i);
        const Currency votes = VotesIn(RawLeaning, candidate) + VotesIn(RawCommitted, candidate) +
                               VotesIn(RawUndecided, candidate);
        if (votes > Currency(0))
            ranking.Add(votes, candidate);
    }
    ranking.Sort(1);
    while (ranking.Count() > 2) {
        const double lead = ranking.KeyAt(0).ToDouble() / ranking.Sum().ToDouble() * 100;
        if (lead > 50 && !downToTwo)
            break;
        const int last = ranking.Count() - 1;
        TLeader* eliminated = LeaderAt(ranking, last);
        ranking.Delete(last);
        const Currency moved[3] = {GetCandidateVotes(eliminated, VoteCategory::Committed),
                                   GetCandidateVotes(eliminated, VoteCategory::Leaning),
                                   GetCandidateVotes(eliminated, VoteCategory::Undecided)};
        const int categories[3] = {VoteCategory::Committed, VoteCategory::Leaning, VoteCategory::Undecided};
        const std::vector<double> shares = TransferShares(Engine(), eliminated, ranking);
        for (int k = 0; k < ranking.Count(); ++k) {
            for (int c = 0; c < 3; ++c) {
                const Currency part(shares[static_cast<std::size_t>(k)] * moved[c].ToDouble() / 100);
                AddVotes(part, LeaderAt(ranking, k), categories[c], false, false);
                ranking.SetKey(k, ranking.KeyAt(k) + part);
            }
        }
        for (int c = 0; c < 3; ++c)
            AddVotes(-moved[c], eliminated, categories[c], false, false);
        ranking.Sort(1);
        Q_ASSERT(GetCandidateVotes(eliminated, VoteCategory::Committed) == Currency(0));
    }
    UnitTotal = (Leaning.Sum() + Committed.Sum() + Undecided.Sum()).ToDouble();
}

// ---- Margins and race levels ----

double TPerc::CandidateMargin(int n, int digits) const {
    if (n < 1 || n > Total.Count())
        return 0;
    return GetCandidatePercent(Placed(n), VoteCategory::Total, digits) -
           GetCandidatePercent(Placed(n + 1), VoteCategory::Total, digits);
}

namespace {

// A place without a party reads as 0 percent (a null party would otherwise mean all candidates).
double PlacedPartyPercent(const TPerc& perc, int n, int digits) {
    const TParty* party = perc.PlacedParty(n);
    return party ? perc.GetPartyPercent(party, VoteCategory::Total, digits) : 0;
}

} // namespace

double TPerc::PartyMargin(int n, int digits) const {
    if (n < 1 || n > Total.Count())
        return 0;
    return PlacedPartyPercent(*this, n, digits) - PlacedPartyPercent(*this, n + 1, digits);
}

double TPerc::CandidateLead(const TLeader* candidate, int digits) const {
    const TLeader* leader = Placed(1);
    if (candidate == leader)
        return CandidateMargin(1, digits);
    return GetCandidatePercent(candidate, VoteCategory::Total, digits) -
           GetCandidatePercent(leader, VoteCategory::Total, digits);
}

double TPerc::CandidateGap(const TLeader* candidate, int digits) const {
    return std::abs(CandidateLead(candidate, digits));
}

double TPerc::PartyLead(const TParty* party, int digits) const {
    const TParty* leader = PlacedParty(1);
    if (party == leader)
        return PartyMargin(1, digits);
    return GetPartyPercent(party, VoteCategory::Total, digits) - PlacedPartyPercent(*this, 1, digits);
}

namespace {

TRaceStatus RaceStatusOf(const TPerc& perc, double margin, const QString& first, const QString& second) {
    const TGameEngine* engine = perc.Engine();
    const TElection* election = perc.Election();
    const bool decided = election && election->Decided;
    return GetRaceStatus(margin, first, second, decided, engine ? engine->PollStore.EdgeMargin : 0,
                         engine ? engine->PollStore.TieMargin : 0);
}

} // namespace

void TPerc::GetHowMuchAheadVotes(int digits) {
    const TLeader* first = Placed(1);
    if (!first)
        return;
    const TLeader* second = Placed(2);
    const TRaceStatus status = RaceStatusOf(*this, CandidateMargin(1, digits), first->Name.LastName,
                                            second ? second->Name.LastName : QString());
    RaceLevel = status.Level;
    RaceText = status.Text;
}

int TPerc::GetCandidateRaceLevel() {
    GetHowMuchAheadVotes(-1);
    return RaceLevel;
}

int TPerc::GetPartyRaceLevel(bool byCandidate) {
    if (byCandidate)
        return GetCandidateRaceLevel();
    const TParty* first = PlacedParty(1);
    // No party in the count: nobody leads, which is a tie.
    if (!first)
        return 0;
    const TParty* second = PlacedParty(2);
    const double margin = PlacedPartyPercent(*this, 1, -1) - PlacedPartyPercent(*this, 2, -1);
    return RaceStatusOf(*this, margin, first->Name, second ? second->Name : QString()).Level;
}

// ---- Polls ----

void TPerc::PollNoise(double margin) {
    if (UnitTotal == 0 || !(margin > 0))
        return;
    // Beyond 50 percent the noise could take more than a figure holds; no poll needs more.
    const double m = std::min(margin, 50.0);
    const double before = GetRawVoteTotal().ToDouble();
    // The sum the figures are scaled back from runs on the changes before they are rounded to stored figures.
    double after = before;
    for (int i = 0; i < RawTotal.Count(); ++i)
        RawTotal.SetKey(i, Currency());
    for (TCurrencyKeyList* list : {&RawCommitted, &RawLeaning, &RawUndecided}) {
        for (int i = 0; i < list->Count(); ++i) {
            const double percent = m + 1 + RandomDouble(0, m - 2);
            const double sign = RandomBelow(2) == 0 ? 1 : -1;
            const double votes = list->KeyAt(i).ToDouble();
            const double change = votes * (percent * 0.01) * sign;
            const Currency noisy = list->KeyAt(i) + Currency(change);
            list->SetKey(i, noisy < Currency(0) ? Currency() : noisy);
            after += change;
        }
    }
    // With nothing to scale (every figure 0) the figures stay as they are.
    const bool rescale = after > 0;
    for (TCurrencyKeyList* list : {&RawCommitted, &RawLeaning, &RawUndecided}) {
        for (int i = 0; i < list->Count(); ++i) {
            // Multiplied before dividing: the ratio of the sums alone is seldom exact in binary, and taken
            // first it tips a figure that lands on half a ten-thousandth of a vote to the wrong side.
            const Currency scaled =
                rescale ? Currency(list->KeyAt(i).ToDouble() * before / after) : list->KeyAt(i);
            list->SetKey(i, scaled);
            if (list != &RawUndecided)
                AddToTotal(scaled, LeaderAt(*list, i), true);
        }
    }
    Tabulate(CountingMode);
}

// ---- Saved lines ----

namespace {

void SaveList(TSaveWriter& writer, const TCurrencyKeyList& list) {
    WriteCount(writer, list.Count());
    for (int i = 0; i < list.Count(); ++i) {
        const TLeader* candidate = LeaderAt(list, i);
        WriteLine(writer, list.KeyAt(i).ToText());
        WriteLine(writer, candidate ? candidate->Id : QString());
    }
}

void LoadList(TSaveReader& reader, const TParties& parties, TCurrencyKeyList& list) {
    const int count = ReadCount(reader, 2);
    for (int i = 0; i < count; ++i) {
        const double votes = ValueRanges::ReadReal(reader, ValueRanges::Votes);
        if (!(std::abs(votes) < 1e14))
            reader.Fail(QStringLiteral("a vote count out of range"));
        TLeader* candidate = ReadReference(reader, QStringLiteral("candidate"),
                                           [&](const QString& id) { return parties.FindLeaderById(id); });
        list.Add(Currency(votes), candidate);
    }
}

} // namespace

void TPerc::Save(TSaveWriter& writer) const {
    for (const TCurrencyKeyList* list :
         {&Total, &Undecided, &Leaning, &Committed, &RawTotal, &RawUndecided, &RawLeaning, &RawCommitted})
        SaveList(writer, *list);
    WriteLine(writer, UnitTotal);
    WriteLine(writer, CountingMode);
}

void TPerc::Load(TSaveReader& reader, const TParties& parties) {
    for (TCurrencyKeyList* list :
         {&Total, &Undecided, &Leaning, &Committed, &RawTotal, &RawUndecided, &RawLeaning, &RawCommitted})
        LoadList(reader, parties, *list);
    UnitTotal = ValueRanges::ReadReal(reader, ValueRanges::Votes);
    CountingMode = reader.ReadInt();
}
