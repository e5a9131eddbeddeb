#include "Party.h"

#include "Campaign_tx.h"
#include "Election.h"
#include "File_utilities.h"
#include "Game_engine.h"
#include "Number_limits.h"
#include "Player.h"
#include "Political_unit.h"

#include <cmath>
#include <cstring>

namespace {

template <typename List> auto ItemAt(const List& items, int index) -> decltype(items.front().get()) {
    if (index < 0 || static_cast<std::size_t>(index) >= items.size())
        return nullptr;
    return items[static_cast<std::size_t>(index)].get();
}

template <typename List> auto FindId(const List& items, const QString& id) -> decltype(items.front().get()) {
    for (const auto& item : items)
        if (item->Id == id)
            return item.get();
    return nullptr;
}

} // namespace

TParty::TParty(TGameEngine* engine)
    : Engine(engine), Parties(engine ? &engine->Parties : nullptr),
      convention(std::make_unique<TConvention>(this)) {}

TParty::~TParty() = default;

namespace {

// The size of the campaigns' party pictures.
constexpr int PlaceholderSide = 101;

} // namespace

QImage TParty::LoadPicture() const {
    if (!Picture.isNull())
        return Picture;
    // The name is checked again: a name set by hand must not reach outside the folder either.
    if (!Engine || !IsValidFolderName(PictureFile))
        return QImage();
    return QImage(Engine->CampaignFolder + QStringLiteral("/party_images/") + PictureFile);
}

QImage TParty::GetPicture() const {
    QImage picture = LoadPicture();
    if (picture.isNull()) {
        picture = QImage(PlaceholderSide, PlaceholderSide, QImage::Format_ARGB32);
        picture.fill(MediumColor);
    }
    return picture;
}

// ---- Candidates ----

TLeader* TParty::GetCandidate(int index) const {
    return ItemAt(candidates, index);
}

TLeader* TParty::AddCandidate(std::unique_ptr<TLeader> leader) {
    leader->Party = this;
    candidates.push_back(std::move(leader));
    return candidates.back().get();
}

TLeader* TParty::FindCandidateById(const QString& id) const {
    return FindId(candidates, id);
}

bool TParty::IsActive(const TLeader* candidate) {
    return !(candidate->Player && candidate->Player->Eliminated);
}

TLeader* TParty::GetFirstActiveCandidate() const {
    for (const auto& candidate : candidates)
        if (IsActive(candidate.get()))
            return candidate.get();
    return GetCandidate(0);
}

int TParty::CountActiveCandidates() const {
    int count = 0;
    for (const auto& candidate : candidates)
        count += IsActive(candidate.get()) ? 1 : 0;
    return count;
}

int TParty::CountCandidatesWithStatus(int status) const {
    int count = 0;
    for (const auto& candidate : candidates)
        count += candidate->Status.Value == status ? 1 : 0;
    return count;
}

void TParty::ListCandidateIds(QStringList& list) const {
    for (const auto& candidate : candidates)
        list.append(candidate->Id);
}

bool TParty::IsNominationOpen() const {
    return CountActiveCandidates() != 1 && !GetNominationLockedCandidate();
}

TLeader* TParty::GetNominationLockedCandidate() const {
    for (const auto& candidate : candidates)
        if (candidate->NominationSecured)
            return candidate.get();
    return nullptr;
}

TLeader* TParty::GetFrontRunner() const {
    return GetFirstActiveCandidate();
}

QString TParty::GetDisplayName(const TProduct& product) const {
    if (product.IsPresidential)
        if (const TLeader* locked = GetNominationLockedCandidate())
            return locked->Name.LastName;
    return NounName;
}

bool TParty::HasNominee() const {
    return GetNominee() != nullptr;
}

// ---- Running mates ----

ViceLeader* TParty::GetViceLeader(int index) const {
    return ItemAt(viceLeaders, index);
}

ViceLeader* TParty::FindViceLeaderById(const QString& id) const {
    return FindId(viceLeaders, id);
}

std::unique_ptr<ViceLeader> TParty::TakeViceLeader(const ViceLeader* viceLeader) {
    for (auto it = viceLeaders.begin(); it != viceLeaders.end(); ++it)
        if (it->get() == viceLeader) {
            std::unique_ptr<ViceLeader> taken = std::move(*it);
            viceLeaders.erase(it);
            return taken;
        }
    return nullptr;
}

bool TParty::AddViceLeader(std::unique_ptr<ViceLeader>& viceLeader) {
    if (!viceLeader || FindViceLeaderById(viceLeader->Id))
        return false;
    viceLeaders.push_back(std::move(viceLeader));
    return true;
}

// ---- Debates, regional units, convention ----

TDebate* TParty::GetDebate(int index) const {
    return ItemAt(debates, index);
}

TDebate* TParty::AddDebate(std::unique_ptr<TDebate> debate) {
    debates.push_back(std::move(debate));
    return debates.back().get();
}

int TParty::AddRegionalUnitId(const QString& id) {
    RegionalUnits.UnitIds.append(id);
    return static_cast<int>(RegionalUnits.UnitIds.size()) - 1;
}

void TParty::SetConvention(std::unique_ptr<TConvention> record) {
    if (record)
        convention = std::move(record);
}

// ---- Primary schedule ----

void TParty::TPrimarySchedule::Rebuild(const TPU& root) {
    Clear();
    const TDateValue today = Party->Engine ? Party->Engine->Calendar.CurrentDate : 0;
    for (int i = 0; i < root.GetFundamentalCount(); ++i) {
        TPU* unit = root.GetFundamental(i);
        const TElection* election = unit->FindElection(Party);
        if (!election)
            continue;
        if (std::trunc(election->Date - today) >= 0)
            Add(SaturatedInt(election->Date), unit);
    }
    Sort(0);
}

int TParty::TPrimarySchedule::GetDatePosition(const TPU* unit) const {
    const int position = IndexOfUnit(unit);
    const int day = GetDateAt(position);
    for (int i = 0; i < Count(); ++i)
        if (KeyAt(i) == day)
            return i;
    return position;
}

// ---- The collection ----

TParty* TParties::GetParty(int index) const {
    return ItemAt(parties, index);
}

TParty* TParties::Add(std::unique_ptr<TParty> party) {
    party->Parties = this;
    parties.push_back(std::move(party));
    return parties.back().get();
}

TParty* TParties::FindPartyById(const QString& id) const {
    return FindId(parties, id);
}

TLeader* TParties::FindLeaderById(const QString& id) const {
    for (const auto& party : parties)
        if (TLeader* leader = party->FindCandidateById(id))
            return leader;
    return nullptr;
}

ViceLeader* TParties::FindViceLeaderById(const QString& id) const {
    for (const auto& party : parties)
        if (ViceLeader* viceLeader = party->FindViceLeaderById(id))
            return viceLeader;
    return nullptr;
}

ViceLeader* TParties::FindActiveViceLeaderById(const QString& id) const {
    for (const auto& party : parties)
        for (int i = 0; i < party->GetCandidateCount(); ++i) {
            const TPlayer* player = party->GetCandidate(i)->Player;
            if (player && !player->Eliminated && player->RunningMate && player->RunningMate->Id == id)
                return player->RunningMate.get();
        }
    return nullptr;
}

TParty* TParties::GetNextParty(const TParty* party) const {
    for (std::size_t i = 0; i < parties.size(); ++i)
        if (parties[i].get() == party)
            return parties[(i + 1) % parties.size()].get();
    return nullptr;
}

TParty* TParties::GetPreviousParty(const TParty* party) const {
    for (std::size_t i = 0; i < parties.size(); ++i)
        if (parties[i].get() == party)
            return parties[(i + parties.size() - 1) % parties.size()].get();
    return nullptr;
}

bool TParties::AllHaveNominees() const {
    for (const auto& party : parties)
        if (!party->HasNominee())
            return false;
    return true;
}

void TParties::ApplyNoNomination() {
    const TCampaignTx* campaign = Engine ? Engine->CampaignStore.get() : nullptr;
    if (!campaign)
        return;
    for (const auto& party : parties) {
        // Read from the element as it stands: the store's getter writes the default it falls back to.
        const tinyxml2::XMLElement* element = campaign->FindParty(party->Id);
        const tinyxml2::XMLElement* selection =
            element ? element->FirstChildElement("nominee_selection") : nullptr;
        const char* word = selection ? selection->Attribute("value") : nullptr;
        if (!word || std::strcmp(word, "none") != 0)
            continue;
        party->MakeNominee(party->GetCandidate(0), true);
    }
}
