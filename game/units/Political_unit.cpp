#include "Political_unit.h"

#include "Campaign_regional.h"
#include "Game_engine.h"
#include "Message_service.h"
#include "Party.h"
#include "Player.h"
#include "Save_steps.h"

TPU* TPU::GetChild(int index) const {
    return index >= 0 && index < GetChildCount() ? children[static_cast<std::size_t>(index)].get() : nullptr;
}

TPU* TPU::AddChild(std::unique_ptr<TPU> child) {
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

TPU* TPU::FindByName(const QString& name) {
    if (Name == name)
        return this;
    for (const auto& child : children)
        if (child->Name == name)
            return child.get();
    for (const auto& child : children)
        if (TPU* found = child->FindByName(name))
            return found;
    return nullptr;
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
