#include "People.h"

#include "Convert_error.h"
#include "Election.h"
#include "Game_engine.h"
#include "Message_service.h"
#include "Number_text.h"
#include "Party.h"
#include "Player.h"
#include "Political_unit.h"
#include "Product.h"
#include "Random_helpers.h"
#include "Save_steps.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>

std::int64_t PersonsCountSetting(const QString& scenarioValue) {
    bool ok = false;
    const qlonglong value = scenarioValue.trimmed().toLongLong(&ok);
    if (!ok)
        return 1000;
    return std::clamp<qlonglong>(value, 500, 20000);
}

namespace {
// The entry of a summary list for the candidate. hint is where the candidate usually stands (its place in
// the player list, as the build makes the lists); a list restored in another order is searched.
template <typename Entry> Entry* FindEntry(std::vector<Entry>& list, const TLeader* leader, int hint = -1) {
    if (hint >= 0 && hint < static_cast<int>(list.size()) &&
        list[static_cast<std::size_t>(hint)].Leader == leader)
        return &list[static_cast<std::size_t>(hint)];
    for (Entry& entry : list)
        if (entry.Leader == leader)
            return &entry;
    return nullptr;
}

template <typename Entry> int IndexOfEntry(const std::vector<Entry>& list, const TLeader* leader, int hint) {
    if (hint >= 0 && hint < static_cast<int>(list.size()) &&
        list[static_cast<std::size_t>(hint)].Leader == leader)
        return hint;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].Leader == leader)
            return static_cast<int>(i);
    return -1;
}

const TParty* PartyOfElection(const TElection* election) {
    return election ? election->Party : nullptr;
}

std::int64_t VotersOf(const TPerson& person) {
    return TruncToInt64(person.Size);
}

void AddToCount(TPeople::TLeaderVotes& votes, int type, std::int64_t count) {
    switch (type) {
    case VoteType::Committed:
        votes.Committed += count;
        break;
    case VoteType::Leaning:
        votes.Leaning += count;
        break;
    case VoteType::Undecided:
        votes.Undecided += count;
        break;
    case VoteType::NotVoting:
        votes.NotVoting += count;
        break;
    default:
        break;
    }
}

void ComputeShares(TPeople::TElectionData& record) {
    for (TPeople::TLeaderHistogram& histogram : record.Histograms)
        for (std::size_t i = 0; i < histogram.Counts.size(); ++i)
            histogram.Shares[i] =
                histogram.Counts[i] == 0 || record.Voters == 0
                    ? 0.0
                    : static_cast<double>(histogram.Counts[i]) / static_cast<double>(record.Voters);
}

// The affinity of each candidate to a group depends only on the group's platform, party and attachment, which
// many groups of a unit share: computed once per kind of group and update, not once per group and day.
class TAffinityCache {
public:
    // The affinities of the group's entries in its list's order, exactly as TPerson::GetAffinity gives them.
    const double* For(const TPerson& person) {
        TRow& row = RowFor(person);
        values.resize(static_cast<std::size_t>(person.GetFavorabilityCount()));
        double* value = values.data();
        person.ForEachEntry([&](double, const TPerson::TOpinion& entry) {
            const auto slot = static_cast<std::size_t>(entry.Slot);
            const bool known =
                entry.Slot >= 0 && slot < row.leaders.size() && row.leaders[slot] == entry.Leader;
            *value++ = known ? row.affinities[slot] : person.GetAffinity(entry.Leader);
        });
        return values.data();
    }

    // The affinity of the group's entry at index alone, as TPerson::GetAffinity gives it.
    double At(const TPerson& person, int index) {
        const TRow& row = RowFor(person);
        const TPerson::TOpinion& entry = *person.GetOpinionEntry(index);
        const auto slot = static_cast<std::size_t>(entry.Slot);
        if (entry.Slot >= 0 && slot < row.leaders.size() && row.leaders[slot] == entry.Leader)
            return row.affinities[slot];
        return person.GetAffinity(entry.Leader);
    }

private:
    struct TRow {
        const TPlatform* platform;
        const TParty* party;
        bool attached;
        std::vector<const TLeader*> leaders;
        std::vector<double> affinities;
    };

    TRow& RowFor(const TPerson& person) {
        const bool attached = person.Attachment != 0;
        const auto matches = [&](const TRow& row) {
            return row.platform == person.Platform && row.party == person.Party && row.attached == attached;
        };
        // Groups made together are often of one kind.
        if (last >= 0 && matches(rows[static_cast<std::size_t>(last)]))
            return rows[static_cast<std::size_t>(last)];
        TRow& row = Find(person, attached, matches);
        last = static_cast<int>(&row - rows.data());
        return row;
    }

    template <typename Matches> TRow& Find(const TPerson& person, bool attached, Matches&& matches) {
        for (std::size_t probe = HashOf(person.Platform, person.Party, attached);; ++probe) {
            int& slot = buckets[probe & (buckets.size() - 1)];
            if (slot < 0) {
                slot = AddRow(person, attached);
                if (rows.size() * 2 > buckets.size())
                    Rehash();
                return rows.back();
            }
            if (matches(rows[static_cast<std::size_t>(slot)]))
                return rows[static_cast<std::size_t>(slot)];
        }
    }

    static std::size_t HashOf(const TPlatform* platform, const TParty* party, bool attached) {
        const std::uint64_t mixed = reinterpret_cast<std::uintptr_t>(platform) * 0x9E3779B97F4A7C15ULL ^
                                    reinterpret_cast<std::uintptr_t>(party) * 0xC2B2AE3D27D4EB4FULL ^
                                    (attached ? 1u : 0u);
        return static_cast<std::size_t>(mixed ^ (mixed >> 29) ^ (mixed >> 47));
    }

    int AddRow(const TPerson& person, bool attached) {
        TRow row{person.Platform, person.Party, attached, {}, {}};
        person.ForEachEntry([&](double, const TPerson::TOpinion& entry) {
            if (entry.Slot < 0)
                return;
            const auto slot = static_cast<std::size_t>(entry.Slot);
            if (slot >= row.leaders.size()) {
                row.leaders.resize(slot + 1, nullptr);
                row.affinities.resize(slot + 1, 0.0);
            }
            row.leaders[slot] = entry.Leader;
            row.affinities[slot] = person.GetAffinity(entry.Leader);
        });
        rows.push_back(std::move(row));
        return static_cast<int>(rows.size() - 1);
    }

    // Kept at most half full, so that a probe always ends at a free slot.
    void Rehash() {
        buckets.assign(buckets.size() * 2, -1);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const TRow& row = rows[r];
            for (std::size_t probe = HashOf(row.platform, row.party, row.attached);; ++probe)
                if (int& slot = buckets[probe & (buckets.size() - 1)]; slot < 0) {
                    slot = static_cast<int>(r);
                    break;
                }
        }
    }

    std::vector<TRow> rows;
    int last = -1;
    std::vector<int> buckets = std::vector<int>(64, -1);
    std::vector<double> values;
};
} // namespace

// ---- Summary records ----

std::int64_t TPeople::TLeaderVotes::Get(int type) const {
    switch (type) {
    case VoteType::Committed:
        return Committed;
    case VoteType::Leaning:
        return Leaning;
    case VoteType::Undecided:
        return Undecided;
    case VoteType::NotVoting:
        return NotVoting;
    default:
        return 0;
    }
}

TPeople::TLeaderHistory* TPeople::TElectionData::FindHistory(const TLeader* leader) {
    return FindEntry(Favorability, leader);
}

const TPeople::TLeaderHistory* TPeople::TElectionData::FindHistory(const TLeader* leader) const {
    return const_cast<TElectionData*>(this)->FindHistory(leader);
}

TPeople::TLeaderHistogram* TPeople::TElectionData::FindHistogram(const TLeader* leader) {
    return FindEntry(Histograms, leader);
}

const TPeople::TLeaderHistogram* TPeople::TElectionData::FindHistogram(const TLeader* leader) const {
    return const_cast<TElectionData*>(this)->FindHistogram(leader);
}

TPeople::TLeaderVotes* TPeople::TElectionData::FindLeaderVotes(const TLeader* leader) {
    return FindEntry(Votes, leader);
}

const TPeople::TLeaderVotes* TPeople::TElectionData::FindLeaderVotes(const TLeader* leader) const {
    return const_cast<TElectionData*>(this)->FindLeaderVotes(leader);
}

TPeople::TLeaderHistogram* TPeople::TElectionData::GetHistogram(int index) {
    return index >= 0 && index < static_cast<int>(Histograms.size())
               ? &Histograms[static_cast<std::size_t>(index)]
               : nullptr;
}

TPeople::TLeaderVotes* TPeople::TElectionData::GetLeaderVotes(int index) {
    return index >= 0 && index < static_cast<int>(Votes.size()) ? &Votes[static_cast<std::size_t>(index)]
                                                                : nullptr;
}

double TPeople::TElectionData::GetFavorability(const TLeader* leader) const {
    const TLeaderHistory* history = FindHistory(leader);
    return history && !history->Points.empty() ? history->Points.back().Value : 0.0;
}

std::int64_t TPeople::TElectionData::GetFavorabilityVoters(const TLeader* leader) const {
    const TLeaderHistory* history = FindHistory(leader);
    return history && !history->Points.empty() ? history->Points.back().Voters : 0;
}

void TPeople::TElectionData::SetFavorability(const TLeader* leader, double value, std::int64_t voters,
                                             TDateValue date) {
    TLeaderHistory* history = FindHistory(leader);
    if (!history)
        return;
    if (history->Points.empty())
        history->Points.emplace_back();
    history->Points.front() = {value, voters, date};
}

void TPeople::TElectionData::AddVotes(const TLeader* leader, int type, std::int64_t count) {
    if (TLeaderVotes* votes = FindLeaderVotes(leader))
        AddToCount(*votes, type, count);
}

void TPeople::TElectionData::AddVotesFrom(const TElectionData& other) {
    for (TLeaderVotes& votes : Votes) {
        const TLeaderVotes* from = other.FindLeaderVotes(votes.Leader);
        if (!from)
            continue;
        votes.Committed += from->Committed;
        votes.Leaning += from->Leaning;
        votes.Undecided += from->Undecided;
        votes.NotVoting += from->NotVoting;
    }
}

std::int64_t TPeople::TElectionData::GetVoteCount(const TLeader* leader, int type) const {
    const TLeaderVotes* votes = FindLeaderVotes(leader);
    return votes ? votes->Get(type) : 0;
}

// ---- Build and look-ups ----

void TPeople::Build(TPU* unit, const std::vector<std::unique_ptr<TPlayer>>& players,
                    std::int64_t personsCount) {
    PersonsCount = static_cast<double>(personsCount);
    Unit = unit;
    Population = TruncToInt64(unit->Description.Population);
    EligibleVoters = TruncToInt64(unit->Description.EligibleVoters);
    if (ProductInfo.IsCongressional && unit->Kind.IsFundamental()) {
        const TElection* general = unit->FindElection(nullptr);
        if (general && general->OffYear) {
            Population = 1;
            EligibleVoters = 1;
        }
    }
    for (int e = 0; e < unit->GetElectionCount(); ++e) {
        auto record = std::make_unique<TElectionData>(unit->GetElection(e));
        for (const auto& player : players)
            record->Histograms.push_back({player->Leader, {}, {}});
        for (const auto& player : players)
            record->Votes.push_back({player->Leader, 0, 0, 0, 0});
        for (const auto& player : players)
            record->Favorability.push_back({player->Leader, {}});
        Elections.push_back(std::move(record));
    }
    double groups = PersonsCount > static_cast<double>(EligibleVoters) ? static_cast<double>(EligibleVoters)
                                                                       : PersonsCount;
    if (!unit->Kind.IsFundamental())
        groups = 1;
    if (!(groups > 0))
        return;
    const double size = static_cast<double>(TruncToInt64(static_cast<double>(EligibleVoters) / groups));
    Persons.reserve(Persons.size() + static_cast<std::size_t>(std::ceil(groups)));
    for (double i = 0; i < groups; ++i) {
        Persons.emplace_back();
        Persons.back().Init(players, size, *unit);
    }
}

TPerson* TPeople::GetPerson(int index) {
    return index >= 0 && index < GetPersonCount() ? &Persons[static_cast<std::size_t>(index)] : nullptr;
}

TPeople::TElectionData* TPeople::GetElectionData(int index) {
    return index >= 0 && index < GetElectionDataCount() ? Elections[static_cast<std::size_t>(index)].get()
                                                        : nullptr;
}

TPeople::TElectionData* TPeople::FindElectionData(const TElection* election) {
    return FindElectionDataByParty(PartyOfElection(election));
}

const TPeople::TElectionData* TPeople::FindElectionData(const TElection* election) const {
    return const_cast<TPeople*>(this)->FindElectionData(election);
}

TPeople::TElectionData* TPeople::FindElectionDataByParty(const TParty* party) {
    for (TElectionData& record : Records())
        if (record.Election && record.Election->Party == party)
            return &record;
    return nullptr;
}

const TPeople::TElectionData* TPeople::FindElectionDataByParty(const TParty* party) const {
    return const_cast<TPeople*>(this)->FindElectionDataByParty(party);
}

TDateValue TPeople::Today() const {
    return Unit && Unit->Engine ? Unit->Engine->Calendar.CurrentDate : 0;
}

bool TPeople::IsFundamental() const {
    return Unit && Unit->Kind.IsFundamental();
}

TGameEngine* TPeople::Engine() const {
    return Unit ? Unit->Engine : nullptr;
}

// ---- Daily update ----

void TPeople::UpdateTree(const TBallot* candidates, const TParty* party) {
    if (!Unit || !Unit->Kind.IsUniversal())
        return;
    // The update sums only the universal unit's children and the units where votes are cast: an abstract
    // unit deeper down would keep stale figures.
    for (int c = 0; c < Unit->GetChildCount(); ++c) {
        const TPU* child = Unit->GetChild(c);
        for (int g = 0; g < child->GetChildCount(); ++g)
            if (!child->GetChild(g)->Kind.IsFundamental())
                MessageService().LogOnce(
                    QStringLiteral(
                        "The unit \"%1\" lies below the three levels the electorate update sums; its "
                        "figures are not kept up to date.")
                        .arg(child->GetChild(g)->Name));
    }
    for (int i = 0; i < Unit->GetFundamentalCount(); ++i)
        Unit->GetFundamental(i)->People.UpdateFundamental(candidates, party);
    for (int c = 0; c < Unit->GetChildCount(); ++c)
        Unit->GetChild(c)->People.UpdateSummaries(candidates, party);
    UpdateSummaries(candidates, party);
}

void TPeople::UpdateFundamental(const TBallot* candidates, const TParty* party) {
    if (!IsFundamental()) {
        UpdateFavorability(candidates, party);
        return;
    }
    ClearHistograms();
    ClearVotes();
    std::vector<std::vector<double>> sums(Elections.size());
    std::vector<std::vector<std::int64_t>> counts(Elections.size());
    for (std::size_t r = 0; r < Elections.size(); ++r) {
        sums[r].assign(Elections[r]->Favorability.size(), 0.0);
        counts[r].assign(Elections[r]->Favorability.size(), 0);
    }
    TAffinityCache affinities;
    for (TPerson& person : Persons) {
        person.Reevaluate(candidates, party, affinities.For(person));
        const std::int64_t voters = VotersOf(person);
        const TLeader* favourite = nullptr;
        bool favouriteKnown = false;
        for (std::size_t r = 0; r < Elections.size(); ++r) {
            TElectionData& record = *Elections[r];
            const TElection* election = record.Election;
            const TPerson::TChoice* choice = person.GetChoiceForElection(election);
            // What TPerson::TakesPart finds, from the choice the re-evaluation has just made.
            if (!choice || choice->IsAlienated())
                continue;
            const TParty* contest = election->Party;
            const TParty* choiceParty = choice->Election->IsGeneral() ? nullptr : choice->Election->Party;
            if (!favouriteKnown) {
                // The general election's choice is the favourite over all parties.
                favourite = choiceParty ? person.GetPreferred(nullptr, 1, candidates, party) : choice->Leader;
                favouriteKnown = true;
            }
            const TLeader* inParty =
                choiceParty == contest ? choice->Leader : person.GetPreferred(contest, 1, candidates, party);
            if (inParty != favourite)
                continue;
            record.Voters += voters;
            double* sum = sums[r].data();
            std::int64_t* count = counts[r].data();
            int chosenSlot = -1;
            person.ForEachEntry([&](double favorability, const TPerson::TOpinion& entry) {
                if (entry.Leader == choice->Leader)
                    chosenSlot = entry.Slot;
                if (!contest || (entry.Leader && entry.Leader->Party == contest))
                    if (TLeaderHistogram* histogram = FindEntry(record.Histograms, entry.Leader, entry.Slot))
                        histogram->AddVoters(favorability, voters);
                const int h = IndexOfEntry(record.Favorability, entry.Leader, entry.Slot);
                if (h < 0)
                    return;
                sum[h] += person.Size * favorability;
                count[h] += voters;
            });
            if (TLeaderVotes* votes = FindEntry(record.Votes, choice->Leader, chosenSlot))
                AddToCount(*votes, choice->State, voters);
        }
    }
    const TDateValue today = Today();
    for (std::size_t r = 0; r < Elections.size(); ++r) {
        TElectionData& record = *Elections[r];
        ComputeShares(record);
        for (std::size_t h = 0; h < record.Favorability.size(); ++h) {
            const double mean = counts[r][h] > 0 ? sums[r][h] / static_cast<double>(counts[r][h]) : 0.0;
            record.SetFavorability(record.Favorability[h].Leader, mean, counts[r][h], today);
        }
    }
}

void TPeople::UpdatePersons(const TBallot* candidates, const TParty* party) {
    if (!IsFundamental())
        return;
    for (TPerson& person : Persons)
        person.Reevaluate(candidates, party);
}

void TPeople::ClearHistograms() {
    for (TElectionData& record : Records()) {
        record.Voters = 0;
        for (TLeaderHistogram& histogram : record.Histograms) {
            histogram.Counts.fill(0);
            histogram.Shares.fill(0.0);
        }
    }
}

void TPeople::ClearVotes() {
    for (TElectionData& record : Records())
        for (TLeaderVotes& votes : record.Votes)
            votes = {votes.Leader, 0, 0, 0, 0};
}

void TPeople::CountVoters(const TBallot* candidates, const TParty* party) {
    for (TElectionData& record : Records()) {
        if (IsFundamental()) {
            for (const TPerson& person : Persons)
                if (person.TakesPart(record.Election, candidates, party))
                    record.Voters += VotersOf(person);
            continue;
        }
        for (int c = 0; Unit && c < Unit->GetChildCount(); ++c)
            if (const TElectionData* below = Unit->GetChild(c)->People.FindElectionData(record.Election))
                record.Voters += below->Voters;
    }
}

void TPeople::CountHistograms(const TBallot* candidates, const TParty* party) {
    if (!IsFundamental())
        return;
    ClearHistograms();
    CountVoters(candidates, party);
    for (TElectionData& record : Records()) {
        const TParty* contest = PartyOfElection(record.Election);
        for (const TPerson& person : Persons) {
            if (!person.TakesPart(record.Election, candidates, party))
                continue;
            const std::int64_t voters = VotersOf(person);
            person.ForEachEntry([&](double favorability, const TPerson::TOpinion& entry) {
                if (contest && !(entry.Leader && entry.Leader->Party == contest))
                    return;
                if (TLeaderHistogram* histogram = record.FindHistogram(entry.Leader))
                    histogram->AddVoters(favorability, voters);
            });
        }
    }
    for (TElectionData& record : Records())
        ComputeShares(record);
}

void TPeople::CountVotes(const TBallot* candidates, const TParty* party) {
    if (!IsFundamental())
        return;
    ClearVotes();
    for (TElectionData& record : Records())
        for (const TPerson& person : Persons)
            if (person.TakesPart(record.Election, candidates, party)) {
                const TPerson::TChoice* choice = person.GetChoiceForElection(record.Election);
                record.AddVotes(choice->Leader, choice->State, VotersOf(person));
            }
}

// ---- Summaries ----

void TPeople::UpdateSummaries(const TBallot* candidates, const TParty* party) {
    SumHistograms(candidates, party);
    SumVotes();
    UpdateFavorability(candidates, party);
}

void TPeople::SumHistograms(const TBallot* candidates, const TParty* party) {
    if (IsFundamental() || !Unit)
        return;
    ClearHistograms();
    CountVoters(candidates, party);
    for (int c = 0; c < Unit->GetChildCount(); ++c) {
        for (const TElectionData& below : Unit->GetChild(c)->People.Records()) {
            TElectionData* record = FindElectionDataByParty(PartyOfElection(below.Election));
            if (!record)
                continue;
            for (const TLeaderHistogram& from : below.Histograms)
                if (TLeaderHistogram* to = record->FindHistogram(from.Leader))
                    for (std::size_t i = 0; i < to->Counts.size(); ++i)
                        to->Counts[i] += from.Counts[i];
        }
    }
    for (TElectionData& record : Records())
        ComputeShares(record);
}

void TPeople::SumVotes() {
    if (IsFundamental() || !Unit)
        return;
    ClearVotes();
    for (int c = 0; c < Unit->GetChildCount(); ++c)
        for (const TElectionData& below : Unit->GetChild(c)->People.Records())
            if (TElectionData* record = FindElectionDataByParty(PartyOfElection(below.Election)))
                record->AddVotesFrom(below);
}

void TPeople::UpdateFavorability(const TBallot* candidates, const TParty* party) {
    const bool fundamental = IsFundamental();
    const TDateValue today = Today();
    for (TElectionData& record : Records()) {
        std::vector<double> sums(record.Favorability.size(), 0.0);
        std::vector<std::int64_t> counts(record.Favorability.size(), 0);
        if (fundamental) {
            for (const TPerson& person : Persons) {
                if (!person.TakesPart(record.Election, candidates, party))
                    continue;
                const std::int64_t voters = VotersOf(person);
                person.ForEachEntry([&](double favorability, const TPerson::TOpinion& entry) {
                    const int h = IndexOfEntry(record.Favorability, entry.Leader, -1);
                    if (h < 0)
                        return;
                    sums[static_cast<std::size_t>(h)] += person.Size * favorability;
                    counts[static_cast<std::size_t>(h)] += voters;
                });
            }
        } else {
            for (int c = 0; Unit && c < Unit->GetChildCount(); ++c) {
                const TElectionData* below = Unit->GetChild(c)->People.FindElectionData(record.Election);
                if (!below)
                    continue;
                for (std::size_t h = 0; h < record.Favorability.size(); ++h) {
                    const TLeader* leader = record.Favorability[h].Leader;
                    const std::int64_t voters = below->GetFavorabilityVoters(leader);
                    sums[h] += below->GetFavorability(leader) * static_cast<double>(voters);
                    counts[h] += voters;
                }
            }
        }
        for (std::size_t h = 0; h < record.Favorability.size(); ++h) {
            const TLeader* leader = record.Favorability[h].Leader;
            const double mean = counts[h] > 0 ? sums[h] / static_cast<double>(counts[h]) : 0.0;
            record.SetFavorability(leader, mean, counts[h], today);
            if (!fundamental && !Persons.empty()) {
                TPerson& group = Persons.front();
                group.SetFavorabilityAt(group.IndexOfLeader(leader), mean);
            }
        }
    }
}

// ---- Results ----

std::int64_t TPeople::GetVoteCount(const TElection* election, const TLeader* leader, int type) const {
    const TElectionData* record = FindElectionData(election);
    return record ? record->GetVoteCount(leader, type) : 0;
}

double TPeople::GetLeaderFavorability(const TElection* election, const TLeader* leader) const {
    const TElectionData* record = FindElectionData(election);
    return record ? record->GetFavorability(leader) : 0.0;
}

void TPeople::AddFavorabilityPoints() {
    const TDateValue today = Today();
    for (TElectionData& record : Records())
        for (TLeaderHistory& history : record.Favorability) {
            TFavorabilityPoint point;
            if (!history.Points.empty())
                point = history.Points.back();
            point.Date = today;
            history.Points.push_back(point);
        }
}

// ---- Interventions ----

void TPeople::ChangeFavorability(const TLeader* leader, double amount) {
    if (amount == 0)
        return;
    for (TPerson& person : Persons)
        person.ChangeFavorability(leader, amount);
}

void TPeople::NudgeUndecided(const TDoubleKeyList& swings) {
    std::vector<TLeader*> contenders;
    TDoubleKeyList weights;
    for (TPerson& person : Persons)
        NudgeIfUndecided(person, swings, contenders, weights);
}

void TPeople::NudgeIfUndecided(TPerson& person, const TDoubleKeyList& swings,
                               std::vector<TLeader*>& contenders, TDoubleKeyList& weights) {
    if (!person.IsUndecided(Engine()))
        return;
    contenders.clear();
    person.CollectCloseLeaders(contenders);
    weights.RemoveAll();
    for (TLeader* contender : contenders) {
        const int index = swings.IndexOfData(contender);
        if (index != -1)
            weights.Add(swings.KeyAt(index), contender);
    }
    if (weights.Count() == 0)
        return;
    const int pick = WeightedRandomDoubleIndex(weights);
    if (Chance(weights.KeyAt(pick) * 10.0))
        person.AddOpinion(static_cast<const TLeader*>(weights.DataAt(pick)), TPerson::LeanMargin);
}

void TPeople::ApplyMomentum(const std::vector<std::pair<const TLeader*, double>>& changes,
                            const TDoubleKeyList* swings) {
    // A group's changes touch only its own opinions and read nothing they move (favorabilities and choices
    // stay until the next update), so group by group gives what leader by leader gives; only the draws must
    // come in the leader-by-leader order, and they are taken first. The phase runs for every riding every
    // day, so its buffers outlive the call.
    thread_local std::vector<std::pair<const TLeader*, double>> effective;
    thread_local std::vector<int> draws;
    thread_local std::vector<TLeader*> contenders;
    thread_local TDoubleKeyList weights;
    effective.clear();
    for (const auto& change : changes)
        if (change.second != 0)
            effective.push_back(change);
    const std::size_t groups = Persons.size();
    draws.resize(effective.size() * groups);
    for (int& draw : draws)
        draw = ChanceDraw();
    const double skip = TPerson::EffectSkipChance();
    TAffinityCache affinities;
    for (std::size_t g = 0; g < groups; ++g) {
        TPerson& person = Persons[g];
        for (std::size_t c = 0; c < effective.size(); ++c) {
            if (ChanceHolds(skip, draws[c * groups + g]))
                continue;
            const TLeader* leader = effective[c].first;
            const int index = person.IndexOfLeader(leader);
            if (index < 0)
                continue;
            person.ChangeFavorabilityAt(index, affinities.At(person, index), leader, effective[c].second);
        }
        if (swings)
            NudgeIfUndecided(person, *swings, contenders, weights);
    }
}

void TPeople::AddVoterLeaderValue(const TLeader* keyLeader, double amount, const TLeader* leader,
                                  bool doubled) {
    for (TPerson& person : Persons)
        person.AddSupportersOpinion(keyLeader, amount, leader, doubled);
}

void TPeople::TransferSupportOnExit(const TLeader* leader) {
    if (!Unit || !Unit->Kind.IsUniversal())
        return;
    for (int i = 0; i < Unit->GetFundamentalCount(); ++i)
        Unit->GetFundamental(i)->People.TransferSupport(leader);
}

void TPeople::TransferSupport(const TLeader* leader) {
    if (!Unit || !leader)
        return;
    const TElection* election = Unit->FindElection(leader->Party);
    // A unit without the party's contest has nobody choosing within the party.
    if (!election)
        return;
    for (TPerson& person : Persons) {
        if (!person.TakesPart(election, nullptr, nullptr))
            continue;
        if (person.GetPreferred(leader->Party, 1, nullptr, nullptr) != leader)
            continue;
        const double favorability = person.GetFavorability(leader);
        // The party's only candidate leaving leaves nobody to hand the support to.
        if (const TLeader* second = person.GetPreferred(leader->Party, 2, nullptr, nullptr))
            person.SetFavorability(second, favorability);
    }
}

// ---- Saved block ----

namespace {
QString LeaderId(const TLeader* leader) {
    return leader ? leader->Id : QString();
}

TLeader* ReadPlayerCandidate(TSaveReader& reader, const TGameEngine& engine) {
    return ReadReference(reader, QStringLiteral("candidate"), [&](const QString& id) -> TLeader* {
        const TPlayer* player = engine.Players.FindPlayerByLeaderId(id);
        return player ? player->Leader : nullptr;
    });
}
} // namespace

void TPeople::TElectionData::Save(TSaveWriter& writer) const {
    const TParty* party = PartyOfElection(Election);
    WriteLine(writer, party ? party->Id : QString());
    WriteCount(writer, static_cast<qsizetype>(Votes.size()));
    for (const TLeaderVotes& votes : Votes) {
        WriteLine(writer, LeaderId(votes.Leader));
        WriteLine(writer, static_cast<long long>(votes.Committed));
        WriteLine(writer, static_cast<long long>(votes.Leaning));
        WriteLine(writer, static_cast<long long>(votes.Undecided));
        WriteLine(writer, static_cast<long long>(votes.NotVoting));
    }
    WriteLine(writer, static_cast<long long>(Voters));
    WriteCount(writer, static_cast<qsizetype>(Favorability.size()));
    for (const TLeaderHistory& history : Favorability) {
        WriteLine(writer, LeaderId(history.Leader));
        WriteCount(writer, static_cast<qsizetype>(history.Points.size()));
        for (const TFavorabilityPoint& point : history.Points) {
            WriteLine(writer, point.Value);
            WriteLine(writer, static_cast<long long>(point.Voters));
            WriteDayLine(writer, point.Date);
        }
    }
    WriteCount(writer, static_cast<qsizetype>(Histograms.size()));
    for (const TLeaderHistogram& histogram : Histograms) {
        WriteLine(writer, LeaderId(histogram.Leader));
        for (double share : histogram.Shares)
            WriteLine(writer, share);
        for (std::int64_t count : histogram.Counts)
            WriteLine(writer, static_cast<long long>(count));
    }
}

void TPeople::TElectionData::Load(TSaveReader& reader, const TPU& unit, const TGameEngine& engine) {
    const QString partyId = reader.ReadText();
    const TParty* party = nullptr;
    if (!partyId.isEmpty()) {
        party = engine.Parties.FindPartyById(partyId);
        if (!party)
            FailUnknownId(reader, QStringLiteral("party"), partyId);
    }
    Election = unit.FindElection(party);
    if (!Election)
        reader.Fail(
            QStringLiteral("the unit \"%1\" has no election for the party \"%2\"").arg(unit.Name, partyId));
    const int votes = ReadCount(reader, 5);
    for (int i = 0; i < votes; ++i) {
        Votes.emplace_back();
        TLeaderVotes& entry = Votes.back();
        entry.Leader = ReadPlayerCandidate(reader, engine);
        entry.Committed = reader.ReadInt64();
        entry.Leaning = reader.ReadInt64();
        entry.Undecided = reader.ReadInt64();
        entry.NotVoting = reader.ReadInt64();
    }
    Voters = reader.ReadInt64();
    const int histories = ReadCount(reader, 2);
    for (int i = 0; i < histories; ++i) {
        Favorability.emplace_back();
        TLeaderHistory& history = Favorability.back();
        history.Leader = ReadPlayerCandidate(reader, engine);
        const int points = ReadCount(reader, 3);
        for (int p = 0; p < points; ++p) {
            history.Points.emplace_back();
            TFavorabilityPoint& point = history.Points.back();
            point.Value = reader.ReadReal();
            point.Voters = reader.ReadInt64();
            point.Date = ReadDayLine(reader);
        }
    }
    const int histograms = ReadCount(reader, 21);
    for (int i = 0; i < histograms; ++i) {
        Histograms.emplace_back();
        TLeaderHistogram& histogram = Histograms.back();
        histogram.Leader = ReadPlayerCandidate(reader, engine);
        for (double& share : histogram.Shares)
            share = reader.ReadReal();
        for (std::int64_t& count : histogram.Counts)
            count = reader.ReadInt64();
    }
}

namespace {
// The voter groups' lines made straight into one buffer, byte for byte what TPerson::Save writes line by
// line: a stock save holds some ten million of them. The text of each party, candidate and platform is made
// once.
class TGroupLinesWriter {
public:
    void Add(const TPerson& person) {
        Whole(static_cast<long long>(person.Choices.size()));
        for (const TPerson::TChoice& choice : person.Choices) {
            Line(parties, choice.Election ? choice.Election->Party : nullptr);
            Line(leaders, choice.Leader);
            Whole(choice.State);
        }
        Real(person.Size);
        Line(platforms, person.Platform);
        Whole(person.GetFavorabilityCount());
        person.ForEachEntry([&](double favorability, const TPerson::TOpinion& entry) {
            Real(favorability);
            Line(leaders, entry.Leader);
            Real(entry.Opinion);
        });
        if (person.Party)
            Line(parties, person.Party);
        else
            Append([](TSaveWriter& line) { WriteLine(line, nullptr); });
        Whole(person.Attachment);
    }
    void MoveTo(TSaveWriter& writer) {
        writer.AddSavedLines(buffer.data(), static_cast<qsizetype>(buffer.size()));
        buffer.clear();
    }

private:
    // The one line the writer makes, appended.
    template <typename Write> void Append(Write&& write) {
        TSaveWriter line;
        write(line);
        buffer.append(line.Bytes().constData(), static_cast<std::size_t>(line.Bytes().size()));
    }
    // An object's id, the empty line for none.
    template <typename T> void Line(std::unordered_map<const T*, std::string>& texts, const T* object) {
        auto [at, added] = texts.try_emplace(object);
        if (added) {
            TSaveWriter line;
            WriteLine(line, object ? object->Id : QString());
            at->second.assign(line.Bytes().constData(), static_cast<std::size_t>(line.Bytes().size()));
        }
        buffer += at->second;
    }
    void Whole(long long value) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        buffer.append(digits, end);
        buffer += '\n';
    }
    void Real(double value) {
        // The writer's shortest exact form is to_chars' own; what is not finite takes its special text.
        if (!std::isfinite(value)) {
            Append([value](TSaveWriter& line) { WriteLine(line, value); });
            return;
        }
        char digits[32];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        buffer.append(digits, end);
        buffer += '\n';
    }

    std::string buffer;
    std::unordered_map<const TParty*, std::string> parties;
    std::unordered_map<const TLeader*, std::string> leaders;
    std::unordered_map<const TPlatform*, std::string> platforms;
};
} // namespace

void TPeople::Save(TSaveWriter& writer) const {
    WriteLine(writer, static_cast<long long>(Population));
    WriteLine(writer, static_cast<long long>(EligibleVoters));
    WriteCount(writer, static_cast<qsizetype>(Persons.size()));
    TGroupLinesWriter groups;
    for (const TPerson& person : Persons)
        groups.Add(person);
    groups.MoveTo(writer);
    WriteCount(writer, static_cast<qsizetype>(Elections.size()));
    for (const TElectionData& record : Records())
        record.Save(writer);
}

namespace {
struct TViewHash {
    using is_transparent = void;
    std::size_t operator()(std::u16string_view text) const { return std::hash<std::u16string_view>{}(text); }
};

// Reads back what TPerson::Load reads, with the same checks and errors, at the pace of a stock save's
// millions of lines: each id's line is resolved once, and numbers are parsed straight from the line.
class TGroupLinesReader {
public:
    TGroupLinesReader(TSaveReader& reader, const TPU& unit, const TGameEngine& engine)
        : reader(reader), unit(unit), engine(engine) {}

    void Read(TPerson& person) {
        const int choices = ReadCount(reader, 3);
        person.Choices.reserve(static_cast<std::size_t>(choices));
        for (int i = 0; i < choices; ++i)
            person.Choices.push_back(ReadChoice());
        person.Size = Real("a number of voters", 0.0);
        const QStringView platform = Line("a text");
        if (!platform.isEmpty())
            person.Platform = Resolve(platforms, platform, [&](const QString& id) -> TPlatform* {
                TPlatform* found = engine.IssuesG.FindPlatformById(id);
                if (!found)
                    FailUnknownId(reader, QStringLiteral("platform"), id);
                return found;
            });
        const int count = ReadCount(reader, 3);
        for (int i = 0; i < count; ++i) {
            const double favorability = Real("a favorability", 0.0);
            const QStringView id = Line("a text");
            if (id.isEmpty())
                reader.Fail(QStringLiteral("a favorability without its candidate"));
            const auto [leader, slot] = Leader(id);
            const double opinion = Real("an opinion", -std::numeric_limits<double>::max());
            person.AppendEntry(favorability, {leader, opinion, slot});
        }
        const QStringView party = Line("a text");
        if (party != NullLineText)
            person.Party = Party(party);
        person.Attachment = Whole();
    }

private:
    TPerson::TChoice ReadChoice() {
        const QStringView partyLine = Line("a text");
        const TParty* party = partyLine.isEmpty() ? nullptr : Party(partyLine);
        TElection* election = Election(party);
        const QStringView leader = Line("a text");
        const int state = Whole();
        if (state < VoteType::Committed || state > VoteType::NotVoting)
            reader.Fail(QStringLiteral("%1 is outside %2 to %3")
                            .arg(state)
                            .arg(VoteType::Committed)
                            .arg(VoteType::NotVoting));
        return {election, leader.isEmpty() ? nullptr : Leader(leader).first, state};
    }

    TElection* Election(const TParty* party) {
        for (const auto& [known, election] : elections)
            if (known == party)
                return election;
        TElection* election = unit.FindElection(party);
        if (!election)
            reader.Fail(QStringLiteral("the unit \"%1\" has no election for the party \"%2\"")
                            .arg(unit.Name, party ? party->Id : QString()));
        elections.emplace_back(party, election);
        return election;
    }

    TParty* Party(QStringView line) {
        return Resolve(parties, line, [&](const QString& id) {
            TParty* found = engine.Parties.FindPartyById(id);
            if (!found)
                FailUnknownId(reader, QStringLiteral("party"), id);
            return found;
        });
    }

    // The candidate and his place in the player list.
    std::pair<TLeader*, int> Leader(QStringView line) {
        return Resolve(leaders, line, [&](const QString& id) -> std::pair<TLeader*, int> {
            const auto& players = engine.Players.List;
            for (std::size_t i = 0; i < players.size(); ++i)
                if (players[i]->Leader && players[i]->Leader->Id == id)
                    return {players[i]->Leader, static_cast<int>(i)};
            FailUnknownId(reader, QStringLiteral("candidate"), id);
        });
    }

    // What find gives for the line's text, found once per line text.
    template <typename T, typename Find>
    T Resolve(std::unordered_map<std::u16string, T, TViewHash, std::equal_to<>>& known, QStringView line,
              Find&& find) {
        const std::u16string_view key(line.utf16(), static_cast<std::size_t>(line.size()));
        if (const auto at = known.find(key); at != known.end())
            return at->second;
        // The line read alone unescapes it exactly as the reader does.
        TSaveReader alone(line.toUtf8());
        const T found = find(alone.ReadText());
        known.emplace(std::u16string(key), found);
        return found;
    }

    QStringView Line(const char* expected) {
        last = reader.TakeRawLine(expected);
        return last;
    }

    int Whole() {
        int value = 0;
        if (!ParseWholeNumber(Line("a whole number"), value))
            reader.Fail(QStringLiteral("%1 is not a whole number").arg(Quoted()));
        return value;
    }

    // A finite real from lowest up, written with "." or ",".
    double Real(const char* what, double lowest) {
        const QStringView line = Line("a number");
        double value = 0;
        if (!ParsePlainReal(line, value)) {
            try {
                value = TextToDouble(line.toString());
            } catch (const EConvertError&) {
                reader.Fail(QStringLiteral("%1 is not a number").arg(Quoted()));
            }
        }
        if (!std::isfinite(value) || value < lowest)
            reader.Fail(QStringLiteral("%1 is not %2 the game can hold").arg(Quoted(), QLatin1String(what)));
        return value;
    }

    // The writer's own form (and the same with a decimal comma); false for any other, which the general
    // conversion then judges.
    static bool ParsePlainReal(QStringView line, double& value) {
        constexpr qsizetype longest = 40;
        if (line.isEmpty() || line.size() > longest)
            return false;
        char digits[longest];
        for (qsizetype i = 0; i < line.size(); ++i) {
            const char16_t c = line[i].unicode();
            if (!((c >= u'0' && c <= u'9') || c == u'-' || c == u'.' || c == u',' || c == u'e' || c == u'E' ||
                  c == u'+'))
                return false;
            digits[i] = c == u',' ? '.' : static_cast<char>(c);
        }
        const auto [end, error] = std::from_chars(digits, digits + line.size(), value);
        return error == std::errc() && end == digits + line.size();
    }

    // The line last read, as the reader's own messages show it.
    QString Quoted() const {
        constexpr qsizetype shown = 40;
        const QStringView line = last;
        const QString cut =
            line.size() > shown ? line.left(shown).toString() + QStringLiteral("...") : line.toString();
        return QLatin1Char('"') + cut + QLatin1Char('"');
    }

    TSaveReader& reader;
    const TPU& unit;
    const TGameEngine& engine;
    QStringView last;
    std::vector<std::pair<const TParty*, TElection*>> elections;
    std::unordered_map<std::u16string, TParty*, TViewHash, std::equal_to<>> parties;
    std::unordered_map<std::u16string, std::pair<TLeader*, int>, TViewHash, std::equal_to<>> leaders;
    std::unordered_map<std::u16string, TPlatform*, TViewHash, std::equal_to<>> platforms;
};
} // namespace

void TPeople::Load(TSaveReader& reader, TPU* unit, const TGameEngine& engine) {
    Unit = unit;
    Population = reader.ReadInt64();
    EligibleVoters = reader.ReadInt64();
    // A group takes at least six lines, a record five.
    const int persons = ReadCount(reader, 6);
    Persons.reserve(Persons.size() + static_cast<std::size_t>(persons));
    TGroupLinesReader groups(reader, *unit, engine);
    for (int i = 0; i < persons; ++i) {
        Persons.emplace_back();
        groups.Read(Persons.back());
    }
    const int records = ReadCount(reader, 5);
    for (int i = 0; i < records; ++i) {
        Elections.push_back(std::make_unique<TElectionData>());
        Elections.back()->Load(reader, *unit, engine);
    }
}
