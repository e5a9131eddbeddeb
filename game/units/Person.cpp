#include "Person.h"

#include "Election.h"
#include "Game_engine.h"
#include "Number_text.h"
#include "Party.h"
#include "Perc.h"
#include "Platform_distances.h"
#include "Player.h"
#include "Political_unit.h"
#include "Product.h"
#include "Random_helpers.h"
#include "Save_steps.h"

#include <cmath>

double PlatformDistance(const TPlatform* a, const TPlatform* b, const TGameEngine* engine) {
    if (!a || !b || !engine)
        return 0;
    return engine->IssuesG.Distances.GetDistance(a, b);
}

namespace {
// IsInRace and ClampToRange as the hot loops below need them inline: they run for every candidate of every
// group every day.
inline bool InRace(const TLeader* leader) {
    return leader && !(leader->Player && leader->Player->Eliminated);
}

inline double Clamp(double lo, double hi, double value) {
    return value < lo ? lo : (value > hi ? hi : value);
}

const TParty* PartyOf(const TLeader* leader) {
    return leader ? leader->Party : nullptr;
}

const TGameEngine* EngineOf(const TLeader* leader) {
    return leader && leader->Party ? leader->Party->Engine : nullptr;
}

bool OnBallot(const TBallot& ballot, const TLeader* leader) {
    for (const TLeader* each : ballot)
        if (each == leader)
            return true;
    return false;
}

// A group's choice in an election ranks within the election's party, except in the general election.
const TParty* ChoiceParty(const TElection* election) {
    return election && !election->IsGeneral() ? election->Party : nullptr;
}
} // namespace

// ---- Filling ----

void TPerson::Init(const std::vector<std::unique_ptr<TPlayer>>& players, double size, const TPU& unit) {
    Size = size;
    entries.reserve(entries.size() + players.size());
    for (std::size_t i = 0; i < players.size(); ++i)
        entries.push_back({0.0, {players[i]->Leader, 0.0, static_cast<int>(i)}});
    Choices.reserve(Choices.size() + static_cast<std::size_t>(unit.GetElectionCount()));
    for (int i = 0; i < unit.GetElectionCount(); ++i)
        Choices.push_back({unit.GetElection(i), nullptr, VoteType::Committed});
}

// ---- Look-ups ----

int TPerson::IndexOfLeader(const TLeader* leader) const {
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].Item.Leader == leader)
            return static_cast<int>(i);
    return -1;
}

TPerson::TOpinion* TPerson::GetOpinionEntry(int index) {
    return index >= 0 && index < GetFavorabilityCount() ? &entries[static_cast<std::size_t>(index)].Item
                                                        : nullptr;
}

const TPerson::TOpinion* TPerson::GetOpinionEntry(int index) const {
    return const_cast<TPerson*>(this)->GetOpinionEntry(index);
}

double TPerson::GetFavorability(const TLeader* leader) const {
    return GetFavorabilityAt(IndexOfLeader(leader));
}

double TPerson::GetFavorabilityAt(int index) const {
    return index >= 0 && index < GetFavorabilityCount() ? entries[static_cast<std::size_t>(index)].Key : -1.0;
}

TLeader* TPerson::GetLeaderAt(int index) const {
    const TOpinion* entry = GetOpinionEntry(index);
    return entry ? entry->Leader : nullptr;
}

double TPerson::GetOpinionAt(int index) const {
    const TOpinion* entry = GetOpinionEntry(index);
    return entry ? entry->Opinion : 0.0;
}

double TPerson::GetOpinion(const TLeader* leader) const {
    return GetOpinionAt(IndexOfLeader(leader));
}

void TPerson::SetOpinion(const TLeader* leader, double value) {
    if (TOpinion* entry = GetOpinionEntry(IndexOfLeader(leader)))
        entry->Opinion = value;
}

void TPerson::SetFavorabilityAt(int index, double value) {
    if (index >= 0 && index < GetFavorabilityCount())
        entries[static_cast<std::size_t>(index)].Key = value;
}

TPerson::TChoice* TPerson::GetChoice(int index) {
    return index >= 0 && index < static_cast<int>(Choices.size()) ? &Choices[static_cast<std::size_t>(index)]
                                                                  : nullptr;
}

const TPerson::TChoice* TPerson::GetChoice(int index) const {
    return const_cast<TPerson*>(this)->GetChoice(index);
}

TPerson::TChoice* TPerson::GetChoiceForParty(const TParty* party) {
    for (TChoice& choice : Choices)
        if (choice.Election && choice.Election->Party == party)
            return &choice;
    return nullptr;
}

const TPerson::TChoice* TPerson::GetChoiceForParty(const TParty* party) const {
    return const_cast<TPerson*>(this)->GetChoiceForParty(party);
}

const TPerson::TChoice* TPerson::GetChoiceForElection(const TElection* election) const {
    return election ? GetChoiceForParty(election->Party) : nullptr;
}

// ---- Opinion and favorability ----

double TPerson::GetPartyBonus(const TLeader* leader) const {
    if (!Party || PartyOf(leader) != Party)
        return 0.0;
    return Attachment == 0 ? 25.0 : 15.0;
}

double TPerson::GetAversion(const TLeader* leader) const {
    const double distance =
        Platform && leader ? PlatformDistance(Platform, &leader->Platform, EngineOf(leader)) : 0.0;
    return DistanceWeight * distance + (25.0 - GetPartyBonus(leader));
}

double TPerson::GetAffinity(const TLeader* leader) const {
    return 100.0 - GetAversion(leader);
}

double TPerson::GetNeutralFavorability(const TLeader* leader) const {
    return GetAffinity(leader) * 50.0 / 100.0;
}

void TPerson::SortDescending(std::vector<TEntry>& list) {
    // The keyed lists' exchange sort, pair by pair: the order it leaves equal favorabilities in is the
    // game's tie rule, so no other sort may stand in for it. Where no two keys are equal its result is the
    // one descending order, which a few comparisons find: that is the daily case, and the exchanges run only
    // when keys tie (or one is not a number).
    const std::size_t count = list.size();
    // Yesterday's order mostly still holds: keys already strictly falling are the sort's own result.
    bool falling = true;
    for (std::size_t i = 1; i < count && falling; ++i)
        falling = list[i - 1].Key > list[i].Key;
    if (falling)
        return;
    constexpr std::size_t Few = 16;
    if (count > Few) {
        for (std::size_t i = 0; i < count; ++i)
            for (std::size_t j = 0; j < count; ++j)
                if (list[j].Key < list[i].Key)
                    std::swap(list[i], list[j]);
        return;
    }
    double keys[Few];
    unsigned char places[Few];
    for (std::size_t i = 0; i < count; ++i) {
        keys[i] = list[i].Key;
        places[i] = static_cast<unsigned char>(i);
    }
    for (std::size_t i = 1; i < count; ++i) {
        const double key = keys[i];
        const unsigned char place = places[i];
        std::size_t j = i;
        for (; j > 0 && keys[j - 1] < key; --j) {
            keys[j] = keys[j - 1];
            places[j] = places[j - 1];
        }
        keys[j] = key;
        places[j] = place;
    }
    bool distinct = true;
    for (std::size_t i = 0; i + 1 < count; ++i)
        distinct = distinct && keys[i] > keys[i + 1];
    if (!distinct) {
        for (std::size_t i = 0; i < count; ++i) {
            keys[i] = list[i].Key;
            places[i] = static_cast<unsigned char>(i);
        }
        for (std::size_t i = 0; i < count; ++i)
            for (std::size_t j = 0; j < count; ++j)
                if (keys[j] < keys[i]) {
                    std::swap(keys[i], keys[j]);
                    std::swap(places[i], places[j]);
                }
    }
    bool moved = false;
    for (std::size_t i = 0; i < count; ++i)
        moved = moved || places[i] != i;
    if (!moved)
        return;
    TEntry sorted[Few];
    for (std::size_t i = 0; i < count; ++i)
        sorted[i] = list[places[i]];
    std::copy(sorted, sorted + count, list.begin());
}

void TPerson::RecomputeFavorability(const double* affinities) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        TEntry& entry = entries[i];
        if (!InRace(entry.Item.Leader)) {
            entry.Key = 0.0;
            continue;
        }
        const double affinity = affinities ? affinities[i] : GetAffinity(entry.Item.Leader);
        entry.Key = Clamp(0.0, 100.0, entry.Item.Opinion * affinity / 100.0);
    }
    SortDescending(entries);
}

double TPerson::SetFavorability(const TLeader* leader, double x) {
    const double affinity = GetAffinity(leader);
    if (affinity == 0.0)
        return 50.0;
    TOpinion* entry = GetOpinionEntry(IndexOfLeader(leader));
    if (!entry)
        return 50.0;
    entry->Opinion = x / affinity * 100.0;
    return affinity * entry->Opinion / 100.0;
}

void TPerson::AddOpinion(const TLeader* leader, double amount) {
    if (TOpinion* entry = GetOpinionEntry(IndexOfLeader(leader)))
        entry->Opinion = ClampToRange(0.0, 100.0, entry->Opinion + amount);
}

const TPerson::TChoice* TPerson::RelevantChoice(const TLeader* leader) const {
    if (!IsPrimarySeason(EngineOf(leader)))
        return GetChoice(0);
    const TLeader* favourite = GetPreferred(nullptr, 1, nullptr, nullptr);
    if (!favourite)
        return nullptr;
    if (PartyOf(leader) == favourite->Party)
        return GetChoiceForParty(favourite->Party);
    return GetChoice(0);
}

void TPerson::ChangeFavorability(const TLeader* leader, double amount) {
    ChangeFavorability(leader, amount, ChanceDraw());
}

double TPerson::EffectSkipChance() {
    return ProductInfo.IsPresidential ? 96 : 85;
}

void TPerson::ChangeFavorability(const TLeader* leader, double amount, int draw) {
    if (ChanceHolds(EffectSkipChance(), draw))
        return;
    ChangeFavorabilityAt(IndexOfLeader(leader), GetAffinity(leader), leader, amount);
}

void TPerson::ChangeFavorabilityAt(int index, double affinity, const TLeader* leader, double amount) {
    // A candidate without an entry has no opinion to move.
    if (index < 0 || index >= GetFavorabilityCount())
        return;
    TEntry& entry = entries[static_cast<std::size_t>(index)];
    const double neutral = affinity * 50.0 / 100.0;
    const double favorability = entry.Key;
    const double damping = std::pow(std::fabs(favorability - neutral), 2) / 100.0 + 1.0;
    if ((favorability > neutral && amount > 0) || (favorability < neutral && amount < 0))
        amount /= damping;
    if (const TChoice* choice = RelevantChoice(leader)) {
        if (choice->IsCommitted() || choice->IsAlienated())
            amount /= 10.0;
        else if (choice->IsLeaning())
            amount /= 2.0;
    }
    entry.Item.Opinion = ClampToRange(0.0, 100.0, entry.Item.Opinion + amount);
}

void TPerson::AddSupportersOpinion(const TLeader* leader, double amount, const TLeader* supported,
                                   bool doubled) {
    if (amount < 0 || !supported)
        return;
    const TChoice* choice = GetChoiceForParty(supported->Party);
    if (!choice || choice->Leader != supported)
        return;
    if (choice->IsCommitted())
        amount *= 5.0;
    else if (choice->IsLeaning())
        amount *= 2.5;
    if (doubled)
        amount *= 2.0;
    AddOpinion(leader, amount);
}

// ---- Choices ----

int TPerson::PreferredIndex(const TParty* party, int n, const TBallot* ballot,
                            const TParty* ballotParty) const {
    int count = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const TLeader* leader = entries[i].Item.Leader;
        if (!InRace(leader))
            continue;
        if (ballot && (!ballotParty || ballotParty == leader->Party) && !OnBallot(*ballot, leader))
            continue;
        if (party && leader->Party != party)
            continue;
        if (++count == n)
            return static_cast<int>(i);
    }
    return -1;
}

TLeader* TPerson::GetPreferred(const TParty* party, int n, const TBallot* ballot,
                               const TParty* ballotParty) const {
    return GetLeaderAt(PreferredIndex(party, n, ballot, ballotParty));
}

int TPerson::ClassifyChoice(const TChoice& choice, const TBallot* ballot, const TParty* ballotParty) const {
    return ClassifyFrom(choice, PreferredIndex(ChoiceParty(choice.Election), 1, ballot, ballotParty), ballot,
                        ballotParty);
}

int TPerson::ClassifyFrom(const TChoice& choice, int top, const TBallot* ballot,
                          const TParty* ballotParty) const {
    const TElection* election = choice.Election;
    if (!election || election->IsGeneral()) {
        const double a = GetFavorabilityAt(top);
        if (a < LeanThreshold)
            return VoteType::NotVoting;
        const TParty* own = entries[static_cast<std::size_t>(top)].Item.Leader->Party;
        // From the second place on whatever the favourite's place, and without the ballot filter.
        for (std::size_t i = 1; i < entries.size(); ++i) {
            const TLeader* leader = entries[i].Item.Leader;
            if (InRace(leader) && leader->Party != own)
                return ClassifyLead(a, entries[i].Key);
        }
        return VoteType::Committed;
    }
    const TParty* party = election->Party;
    const double a = GetFavorabilityAt(top);
    if (a < LeanThreshold)
        return VoteType::NotVoting;
    const TParty* own = entries[static_cast<std::size_t>(top)].Item.Leader->Party;
    if (own && own->CountActiveCandidates() == 1)
        return a >= CommitThreshold ? VoteType::Committed : VoteType::Leaning;
    return ClassifyLead(a, GetFavorabilityAt(PreferredIndex(party, 2, ballot, ballotParty)));
}

void TPerson::Reevaluate(const TBallot* ballot, const TParty* ballotParty, const double* affinities) {
    RecomputeFavorability(affinities);
    for (TChoice& choice : Choices) {
        const int top = PreferredIndex(ChoiceParty(choice.Election), 1, ballot, ballotParty);
        choice.Leader = GetLeaderAt(top);
        choice.State = ClassifyFrom(choice, top, ballot, ballotParty);
    }
}

bool TPerson::TakesPart(const TElection* election, const TBallot* ballot, const TParty* ballotParty) const {
    const TChoice* choice = GetChoiceForElection(election);
    if (!choice || ClassifyChoice(*choice, ballot, ballotParty) == VoteType::NotVoting)
        return false;
    return PreferredIndex(nullptr, 1, ballot, ballotParty) ==
           PreferredIndex(election->Party, 1, ballot, ballotParty);
}

bool TPerson::IsPrimarySeason(const TGameEngine* engine) const {
    if (Party)
        return Party->IsNominationOpen();
    return !engine || !engine->Elections.GeneralElectionStarted;
}

bool TPerson::IsUndecided(const TGameEngine* engine) const {
    const TChoice* choice = nullptr;
    if (IsPrimarySeason(engine)) {
        const TLeader* favourite = GetPreferred(nullptr, 1, nullptr, nullptr);
        choice = favourite ? GetChoiceForParty(favourite->Party) : nullptr;
    } else {
        choice = GetChoice(0);
    }
    return !choice || choice->IsUndecided();
}

void TPerson::CollectCloseLeaders(std::vector<TLeader*>& out) const {
    if (entries.empty())
        return;
    // The entries are mostly in strictly falling order already (the last re-evaluation sorted them), and
    // then the sort would leave them as they are: no copy is needed.
    bool falling = true;
    for (std::size_t i = 1; i < entries.size() && falling; ++i)
        falling = entries[i - 1].Key > entries[i].Key;
    std::vector<TEntry> sorted;
    if (!falling) {
        sorted = entries;
        SortDescending(sorted);
    }
    const std::vector<TEntry>& ranked = falling ? entries : sorted;
    const double top = ranked.front().Key;
    out.push_back(ranked.front().Item.Leader);
    for (std::size_t i = 1; i < ranked.size() && top - ranked[i].Key <= LeanMargin; ++i)
        out.push_back(ranked[i].Item.Leader);
}

// ---- Saved block ----

namespace {
QString IdOf(const TParty* party) {
    return party ? party->Id : QString();
}

QString IdOf(const TLeader* leader) {
    return leader ? leader->Id : QString();
}

TPlatform* FindPlatform(const TGameEngine& engine, const QString& name) {
    return engine.IssuesG.FindPlatformById(name);
}

// A party id, where the empty line stands for no party (the general election).
TParty* ReadOptionalPartyId(TSaveReader& reader, const TGameEngine& engine) {
    const QString id = reader.ReadText();
    if (id.isEmpty())
        return nullptr;
    TParty* party = engine.Parties.FindPartyById(id);
    if (!party)
        FailUnknownId(reader, QStringLiteral("party"), id);
    return party;
}

// A candidate id, where the empty line stands for none.
std::pair<TLeader*, int> ReadOptionalPlayerLeader(TSaveReader& reader, const TGameEngine& engine) {
    const QString id = reader.ReadText();
    if (id.isEmpty())
        return {nullptr, -1};
    const auto& players = engine.Players.List;
    for (std::size_t i = 0; i < players.size(); ++i)
        if (players[i]->Leader && players[i]->Leader->Id == id)
            return {players[i]->Leader, static_cast<int>(i)};
    FailUnknownId(reader, QStringLiteral("candidate"), id);
}
} // namespace

void TPerson::TChoice::Save(TSaveWriter& writer) const {
    WriteLine(writer, IdOf(Election ? Election->Party : nullptr));
    WriteLine(writer, IdOf(Leader));
    WriteLine(writer, State);
}

void TPerson::TChoice::Load(TSaveReader& reader, const TPU& unit, const TGameEngine& engine) {
    const TParty* party = ReadOptionalPartyId(reader, engine);
    Election = unit.FindElection(party);
    if (!Election)
        reader.Fail(QStringLiteral("the unit \"%1\" has no election for the party \"%2\"")
                        .arg(unit.Name, IdOf(party)));
    Leader = ReadOptionalPlayerLeader(reader, engine).first;
    State = ReadIntInRange(reader, VoteType::Committed, VoteType::NotVoting);
}

void TPerson::Save(TSaveWriter& writer) const {
    WriteCount(writer, static_cast<qsizetype>(Choices.size()));
    for (const TChoice& choice : Choices)
        choice.Save(writer);
    WriteLine(writer, Size);
    WriteLine(writer, Platform ? Platform->Id : QString());
    WriteCount(writer, static_cast<qsizetype>(entries.size()));
    for (const TEntry& entry : entries) {
        WriteLine(writer, entry.Key);
        WriteLine(writer, IdOf(entry.Item.Leader));
        WriteLine(writer, entry.Item.Opinion);
    }
    if (Party)
        WriteLine(writer, Party->Id);
    else
        WriteLine(writer, nullptr);
    WriteLine(writer, Attachment);
}

void TPerson::Load(TSaveReader& reader, const TPU& unit, const TGameEngine& engine) {
    const int choices = ReadCount(reader, 3);
    for (int i = 0; i < choices; ++i) {
        Choices.emplace_back();
        Choices.back().Load(reader, unit, engine);
    }
    Size = reader.ReadReal();
    const QString platform = reader.ReadText();
    if (!platform.isEmpty()) {
        Platform = FindPlatform(engine, platform);
        if (!Platform)
            FailUnknownId(reader, QStringLiteral("platform"), platform);
    }
    const int count = ReadCount(reader, 3);
    for (int i = 0; i < count; ++i) {
        TEntry entry;
        entry.Key = reader.ReadReal();
        const auto [leader, slot] = ReadOptionalPlayerLeader(reader, engine);
        if (!leader)
            reader.Fail(QStringLiteral("a favorability without its candidate"));
        entry.Item = {leader, reader.ReadReal(), slot};
        entries.push_back(entry);
    }
    if (!reader.TakeNull()) {
        const QString id = reader.ReadText();
        Party = engine.Parties.FindPartyById(id);
        if (!Party)
            FailUnknownId(reader, QStringLiteral("party"), id);
    }
    Attachment = reader.ReadInt();
}
