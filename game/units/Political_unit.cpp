#include "Political_unit.h"

#include "Campaign_regional.h"
#include "Game_engine.h"
#include "Message_service.h"
#include "Number_text.h"
#include "Party.h"
#include "Player.h"
#include "Poll.h"
#include "Race_status.h"
#include "Save_steps.h"

TPU* TPU::GetChild(int index) const {
    return index >= 0 && index < GetChildCount() ? children[static_cast<std::size_t>(index)].get() : nullptr;
}

TPU* TPU::AddChild(std::unique_ptr<TPU> child) {
    if (!child)
        return nullptr;
    children.push_back(std::move(child));
    ForgetFundamentals();
    return children.back().get();
}

void TPU::ForgetFundamentals() {
    for (TPU* unit = this; unit; unit = unit->Parent) {
        unit->fundamentals.clear();
        unit->fundamentalsKnown = false;
    }
}

const std::vector<TPU*>& TPU::Fundamentals() const {
    if (!fundamentalsKnown) {
        fundamentals.clear();
        for (const auto& child : children) {
            if (child->Kind.IsFundamental()) {
                fundamentals.push_back(child.get());
            } else {
                const std::vector<TPU*>& below = child->Fundamentals();
                fundamentals.insert(fundamentals.end(), below.begin(), below.end());
            }
        }
        fundamentalsKnown = true;
    }
    return fundamentals;
}

int TPU::GetFundamentalCount() const {
    return static_cast<int>(Fundamentals().size());
}

TPU* TPU::GetFundamental(int index) const {
    const std::vector<TPU*>& units = Fundamentals();
    return index >= 0 && index < static_cast<int>(units.size()) ? units[static_cast<std::size_t>(index)]
                                                                : nullptr;
}

TPU* TPU::FindChildByName(const QString& name) const {
    for (const auto& child : children)
        if (child->Name == name)
            return child.get();
    return nullptr;
}

TPU* TPU::FindByName(const QString& name) {
    if (Name == name)
        return this;
    if (TPU* child = FindChildByName(name))
        return child;
    for (const auto& child : children)
        if (TPU* found = child->FindByName(name))
            return found;
    return nullptr;
}

// ---- Tree counts and lists ----

void TPU::ListChildNames(QStringList& names) const {
    for (const auto& child : children)
        names.append(child->Name);
}

void TPU::ListAbstractChildNames(QStringList& names, bool contestedOnly) const {
    for (const auto& child : children) {
        if (child->Kind.IsFundamental())
            continue;
        if (contestedOnly && child->CountOffYear(false, nullptr) == 0)
            continue;
        names.append(child->Name);
    }
}

void TPU::ListFundamentalNames(QStringList& names, bool contestedOnly) const {
    for (const TPU* unit : Fundamentals()) {
        const TElection* general = unit->FindElection(nullptr);
        if (contestedOnly && !(general && !general->OffYear))
            continue;
        names.append(unit->Name);
    }
}

void TPU::CollectSubtree(std::vector<TPU*>& units) {
    units.push_back(this);
    for (const auto& child : children)
        child->CollectSubtree(units);
}

int TPU::CountOffYear(bool offYear, const TParty* party) const {
    const auto counts = [&](const TPU* unit) {
        const TElection* election = unit->FindElection(party);
        return election && election->OffYear == offYear ? 1 : 0;
    };
    if (Kind.IsFundamental())
        return counts(this);
    int count = 0;
    for (const TPU* unit : Fundamentals())
        count += counts(unit);
    return count;
}

int TPU::CountContestedOnBallot(const TParty* party, const TPlayer* player) const {
    const TParty* playerParty = player && player->Leader ? player->Leader->Party : nullptr;
    if (!playerParty)
        return 0;
    int count = 0;
    for (const TPU* unit : Fundamentals()) {
        const TElection* election = unit->FindElection(party);
        if (!election || election->OffYear)
            continue;
        const TCampaignRegional* line = election->Campaigns.FindById(playerParty->Id);
        if (line && line->OnBallot)
            ++count;
    }
    return count;
}

TElection* TPU::GetElection(int index) const {
    return index >= 0 && index < GetElectionCount() ? elections[static_cast<std::size_t>(index)].get()
                                                    : nullptr;
}

TElection* TPU::AddElection(std::unique_ptr<TElection> election) {
    elections.push_back(std::move(election));
    return elections.back().get();
}

TElection* TPU::FindElection(const TParty* party) const {
    for (const auto& election : elections)
        if (election->Party == party)
            return election.get();
    return nullptr;
}

void TPU::BuildElectionsFromChildren() {
    if (!Kind.IsAbstract())
        return;
    for (const auto& child : children) {
        for (const auto& model : child->elections) {
            if (FindElection(model->Party))
                continue;
            auto election = std::make_unique<TElection>(this, model->Type);
            election->Turnout = model->Turnout;
            election->Seats.Method = model->Seats.Method;
            election->Party = model->Party;
            election->DirectPopVote = model->DirectPopVote;
            election->Date = model->Date;
            election->RankedChoice = model->RankedChoice;
            for (int i = 0; i < model->Campaigns.GetCampaignCount(); ++i)
                election->Campaigns.AddCampaign(model->Campaigns.GetCampaign(i)->Party, QString(), true,
                                                TBallotEntryTexts{});
            AddElection(std::move(election));
        }
    }
}

// ---- Vote tally ----

namespace {

// The candidates a ballot line stands for: in a general election every candidate of its party, in a primary
// or caucus the party's candidate whose id the line carries (none when no candidate has it).
std::vector<TLeader*> LineCandidates(const TElection& election, const TCampaignRegional& line) {
    std::vector<TLeader*> candidates;
    if (!line.Party)
        return candidates;
    for (int i = 0; i < line.Party->GetCandidateCount(); ++i) {
        TLeader* candidate = line.Party->GetCandidate(i);
        if (election.IsGeneral()) {
            candidates.push_back(candidate);
        } else if (candidate->Id == line.Id) {
            candidates.push_back(candidate);
            break;
        }
    }
    return candidates;
}

} // namespace

void TPU::TallyVotes(bool final) {
    for (const auto& election : elections)
        TallyElection(election.get(), final);
}

void TPU::TallyElection(TElection* election, bool final) {
    if (!election)
        return;
    TPerc& perc = election->Seats.Perc;
    if (Kind.IsFundamental()) {
        if (!election->Decided)
            perc.Clear();
        for (int i = 0; i < election->Campaigns.GetCampaignCount(); ++i) {
            for (TLeader* candidate : LineCandidates(*election, *election->Campaigns.GetCampaign(i))) {
                for (int type = VoteType::Committed; type <= VoteType::Undecided; ++type) {
                    // A decided election keeps its counts; a candidate missing from them gets an entry of 0.
                    const std::int64_t voters =
                        election->Decided ? 0 : People.GetVoteCount(election, candidate, type);
                    const int category = type == VoteType::Undecided && final ? VoteCategory::Leaning : type;
                    perc.AddVotes(Currency(voters), candidate, category, true, false);
                }
            }
        }
        perc.Tabulate(perc.CountingMode);
        return;
    }
    if (!Kind.IsAbstract() || election->Decided)
        return;
    perc.Clear();
    for (const auto& child : children) {
        TElection* same = child->FindElection(election->Party);
        if (!same)
            continue;
        child->TallyElection(same, final);
        perc.AddFrom(same->Seats.Perc);
    }
}

// ---- Saved lines ----

namespace {

// The least a unit block takes: name, kind, children and elections lines, and the description's 20.
constexpr int LeastUnitLines = 24;

} // namespace

void TPU::Save(TSaveWriter& writer) const {
    WriteLine(writer, Name);
    WriteLine(writer, Kind.GetValue());
    WriteCount(writer, static_cast<qsizetype>(children.size()));
    for (const auto& child : children)
        child->Save(writer);
    if (elections.empty()) {
        WriteLine(writer, nullptr);
    } else {
        WriteCount(writer, static_cast<qsizetype>(elections.size()));
        for (const auto& election : elections)
            election->Save(writer);
    }
    Description.Save(writer);
    Issues.Save(writer);
    WriteLine(writer, PictureIndex);
}

void TPU::Load(TSaveReader& reader, const TParties& parties) {
    Name = reader.ReadText();
    Kind.SetValue(reader.ReadInt());
    // A tree written without a children list reads as a unit without children.
    const int childCount = reader.TakeNull() ? 0 : ReadCount(reader, LeastUnitLines);
    for (int i = 0; i < childCount; ++i)
        AddChild(std::make_unique<TPU>(Engine, this))->Load(reader, parties);
    const int electionCount = reader.TakeNull() ? 0 : ReadCount(reader);
    for (int i = 0; i < electionCount; ++i) {
        auto election = std::make_unique<TElection>(this, ElectionType::General);
        election->Load(reader, parties);
        AddElection(std::move(election));
    }
    Description.Load(reader);
    Issues.Load(reader, &parties);
    PictureIndex = reader.ReadInt();
}

// ---- Seats over the tree ----

void TPU::TSeatsP::Init() {
    if (Owner->Parent) {
        ShowMessageBox(QStringLiteral("TPU::TSeatsP::Init () error, should be UPU"));
        return;
    }
    for (TPU* unit : Owner->Fundamentals())
        LinkChildSeats(unit);
    for (const auto& child : Owner->children)
        LinkChildSeats(child.get());
    LinkChildSeats(Owner);
}

void TPU::TSeatsP::LinkChildSeats(TPU* unit) {
    for (const auto& election : unit->elections) {
        std::vector<TSeats*>& links = election->Seats.Children;
        links.clear();
        for (const auto& child : unit->children)
            if (TElection* same = child->FindElection(election->Party))
                links.push_back(&same->Seats);
    }
}

TSeats* TPU::TSeatsP::FindSeats(const TParty* party) const {
    TElection* election = Owner->FindElection(party);
    return election ? &election->Seats : nullptr;
}

void TPU::TSeatsP::AllocateAll() {
    for (const auto& election : Owner->elections)
        AllocateForParty(election->Party);
}

void TPU::TSeatsP::AllocateForParty(const TParty* party) {
    TSeats* seats = FindSeats(party);
    if (!seats)
        return;
    if (Owner->Kind.IsFundamental()) {
        seats->Allocate(false, -1);
        return;
    }
    seats->ResetAllocation();
    seats->TotalSeats = 0;
    seats->WonSeats = 0;
    seats->RemainingSeats = 0;
    for (const auto& child : Owner->children) {
        if (!child->FindElection(party))
            continue;
        child->SeatsP.AllocateForParty(party);
        const TSeats* below = child->SeatsP.FindSeats(party);
        seats->TotalSeats += below->TotalSeats;
        seats->WonSeats += below->WonSeats;
        seats->RemainingSeats += below->RemainingSeats;
        if (!Owner->Engine)
            continue;
        const TParties& parties = Owner->Engine->Parties;
        for (int p = 0; p < parties.GetPartyCount(); ++p) {
            const TParty* each = parties.GetParty(p);
            for (int c = 0; c < each->GetCandidateCount(); ++c) {
                TLeader* candidate = each->GetCandidate(c);
                seats->AddCandidateSeats(below->GetCandidateSeats(candidate), candidate);
                seats->AddTiedSeats(below->GetTiedSeats(candidate), candidate);
            }
        }
    }
}

std::int64_t TPU::TSeatsP::CountIncumbentSeats(const TParty* party) const {
    if (!party)
        return 0;
    const auto held = [&](const TPU* unit) -> std::int64_t {
        const TElection* general = unit->FindElection(nullptr);
        return general && general->IncumbentPartyId == party->Id ? general->Seats.TotalSeats : 0;
    };
    if (Owner->Kind.IsFundamental())
        return held(Owner);
    std::int64_t sum = 0;
    for (const TPU* unit : Owner->Fundamentals())
        sum += held(unit);
    return sum;
}

QString TPU::TSeatsP::SwingText(const TPoll* poll, const TParty* party) const {
    TSeats* projection = TPoll::ResultForUnit(poll, Owner);
    if (!party || !projection)
        return QString();
    const std::int64_t held = CountIncumbentSeats(party);
    const std::int64_t projected = projection->SeatCount(party, RaceLevel::Edge, true);
    return party->Abbreviation + QLatin1Char(' ') +
           SignedNumberText(static_cast<double>(projected - held), false, QString());
}

TSeats* TPU::TSeatsP::FindRaceSeats(const TPlayer* player, const TPlayer* opponent) const {
    const TParty* party = nullptr;
    const TParty* own = player && player->Leader ? player->Leader->Party : nullptr;
    const TParty* other = opponent && opponent->Leader ? opponent->Leader->Party : nullptr;
    if (own && own->IsNominationOpen() && other == own)
        party = own;
    return FindSeats(party);
}

// ---- Ballot lines ----

TCampaignRegional* TPU::GetGeneralBallotLine(const QString& partyId) const {
    const TElection* general = FindElection(nullptr);
    return general ? general->Campaigns.FindById(partyId) : nullptr;
}

TCampaignRegional* TPU::GetLeaderCampaign(const TLeader* leader) const {
    if (!leader)
        return nullptr;
    if (leader->Nominee)
        return leader->Party ? GetGeneralBallotLine(leader->Party->Id) : nullptr;
    const TElection* election = leader->Party ? FindElection(leader->Party) : nullptr;
    return election ? election->Campaigns.FindById(leader->Id) : nullptr;
}

bool TPU::IsContested() const {
    const TElection* general = FindElection(nullptr);
    return general && !general->OffYear;
}

bool TPU::IsPartyOnBallot(const QString& partyId) const {
    const TCampaignRegional* line = GetGeneralBallotLine(partyId);
    return line && line->OnBallot;
}

int TPU::CountOnBallot(const QString& partyId) const {
    if (Kind.IsFundamental())
        return IsContested() && IsPartyOnBallot(partyId) ? 1 : 0;
    return CountFundamentalsOnBallot(partyId);
}

int TPU::CountFundamentalsOnBallot(const QString& partyId) const {
    int count = 0;
    for (const TPU* unit : Fundamentals())
        if (unit->IsContested() && unit->IsPartyOnBallot(partyId))
            ++count;
    return count;
}

void TPU::GetFundamentalsOnBallot(std::vector<TPU*>& list, const QString& partyId) const {
    for (TPU* unit : Fundamentals())
        if (unit->IsContested() && unit->IsPartyOnBallot(partyId))
            list.push_back(unit);
}

void TPU::GetContestedFundamentals(std::vector<TPU*>& list) const {
    for (TPU* unit : Fundamentals())
        if (unit->IsContested())
            list.push_back(unit);
}

int TPU::CountTargetedUnits(const TPlayer* player) const {
    int count = 0;
    for (const TPU* unit : Fundamentals()) {
        const TCampaignRegional* line = player ? unit->GetLeaderCampaign(player->Leader) : nullptr;
        if (line && line->Targeted)
            ++count;
    }
    return count;
}

int TPU::CountTargetingInCreation(const TPlayer* player) const {
    int count = 0;
    for (const TPU* unit : Fundamentals()) {
        const TCampaignRegional* line = player ? unit->GetLeaderCampaign(player->Leader) : nullptr;
        if (line && line->TargetingUnderWay)
            ++count;
    }
    return count;
}

QString TPU::GetCandidateLabel(const TPlayer* player, bool shortForm, const TProduct& product) const {
    const TLeader* leader = player ? player->Leader : nullptr;
    if (!leader)
        return QString();
    if (!product.IsCongressional && !product.IsPrimeMinister)
        return leader->Name.LastName;
    const TParty* party = leader->Party;
    if (!Kind.IsFundamental())
        return party ? party->NounName : QString();
    const TCampaignRegional* line = GetLeaderCampaign(leader);
    // A unit without the candidate's line names him by his last name.
    if (!line)
        return leader->Name.LastName;
    QString label = line->CandidateName;
    if (shortForm) {
        const qsizetype blank = label.indexOf(QLatin1Char(' '));
        if (blank >= 0 && label.size() > 1)
            label = label.mid(blank + 1);
    } else {
        if (!label.isEmpty())
            label += QLatin1Char(' ');
        label += QLatin1Char('(') + (party ? party->Abbreviation : QString()) + QLatin1Char(')');
    }
    if (!line->OnBallot)
        label += QStringLiteral(" (not on ballot)");
    return label;
}

void WriteUnitReference(TSaveWriter& writer, const TPU* unit) {
    if (unit)
        WriteLine(writer, unit->Name);
    else
        WriteLine(writer, nullptr);
}

TPU* ReadUnitReference(TSaveReader& reader, TPU* root) {
    return ReadReference(reader, QStringLiteral("political unit"),
                         [root](const QString& name) { return root ? root->FindByName(name) : nullptr; });
}

TPU* ReadOptionalUnitReference(TSaveReader& reader, TPU* root) {
    if (reader.TakeNull())
        return nullptr;
    return ReadUnitReference(reader, root);
}
