#include "Relations.h"

#include "Leader.h"
#include "Player.h"
#include "Random_helpers.h"

#include <algorithm>
#include <array>

namespace {

constexpr double StartingRelation = 50.0;

struct TBand {
    int Low;
    int High;
    const char* Text;
};
// Also the order the texts are tested in: the first band whose top the value does not pass gives it.
constexpr std::array<TBand, 5> Bands = {
    {{0, 12, "Very Bad"}, {13, 37, "Bad"}, {38, 62, "Normal"}, {63, 87, "Good"}, {88, 100, "Very Good"}}};

void SetFlag(TIntKeyList& list, const void* item, bool set) {
    list.SetKey(list.IndexOfData(item), set ? 1 : 0);
}

// Something the list does not hold reads as set, so that a caller never takes it for a free target.
bool ReadFlag(const TIntKeyList& list, const void* item) {
    const int index = list.IndexOfData(item);
    return index < 0 || list.KeyAt(index) != 0;
}

} // namespace

TRelations::TRelations(TLeader* owner) : Owner(owner) {}

TRelations::TRelations(TLeader* owner, const std::vector<std::unique_ptr<TPlayer>>* players) : Owner(owner) {
    if (!players)
        return;
    for (const auto& player : *players) {
        RelationValues.Add(StartingRelation, player.get());
        Coalitions.Add(0, player.get());
        ConfidenceAndSupply.Add(0, player.get());
        DeputyDeals.Add(0, player.get());
        IssueChangeDeals.Add(0, player->Leader);
        CabinetDeals.Add(0, player->Leader);
    }
}

QString TRelations::RelationText(int value) {
    for (const TBand& band : Bands)
        if (value <= band.High)
            return QString::fromLatin1(band.Text);
    return QString::fromLatin1(Bands.back().Text);
}

int TRelations::RandomRelationForLevel(int level) {
    if (!IsBandLevel(level))
        return static_cast<int>(StartingRelation);
    const TBand& band = Bands[static_cast<std::size_t>(level)];
    return band.Low + RandomBelow(band.High - band.Low + 1);
}

double TRelations::GetRelation(const TPlayer* player) const {
    return std::clamp(RelationValues.KeyAt(RelationValues.IndexOfData(player)), 1.0, 100.0);
}

void TRelations::SetRelation(const TPlayer* player, double value) {
    RelationValues.SetKey(RelationValues.IndexOfData(player), value);
}

void TRelations::ChangeRelation(const TPlayer* player, double amount) {
    const int index = RelationValues.IndexOfData(player);
    if (index >= 0)
        RelationValues.SetKey(index, RelationValues.KeyAt(index) + amount);
}

void TRelations::SetCoalition(const TPlayer* player, bool inCoalition) {
    SetFlag(Coalitions, player, inCoalition);
}

bool TRelations::IsInCoalition(const TPlayer* player) const {
    return ReadFlag(Coalitions, player);
}

void TRelations::GetCoalitionPartners(std::vector<TPlayer*>& list) const {
    for (int i = 0; i < Coalitions.Count(); ++i)
        if (Coalitions.KeyAt(i) != 0)
            list.push_back(static_cast<TPlayer*>(Coalitions.DataAt(i)));
}

bool TRelations::HasCoalition() const {
    for (int i = 0; i < Coalitions.Count(); ++i)
        if (Coalitions.KeyAt(i) != 0)
            return true;
    return false;
}

void TRelations::SetConfidenceAndSupply(const TPlayer* player, bool agreed) {
    SetFlag(ConfidenceAndSupply, player, agreed);
}

bool TRelations::HasConfidenceAndSupply(const TPlayer* player) const {
    return ReadFlag(ConfidenceAndSupply, player);
}

void TRelations::SetDeputyDeal(const TPlayer* player, bool agreed) {
    SetFlag(DeputyDeals, player, agreed);
}

bool TRelations::HasDeputyDeal(const TPlayer* player) const {
    return ReadFlag(DeputyDeals, player);
}

void TRelations::SetIssueChangeDeal(const TLeader* leader, bool agreed) {
    SetFlag(IssueChangeDeals, leader, agreed);
}

bool TRelations::HasIssueChangeDeal(const TLeader* leader) const {
    return ReadFlag(IssueChangeDeals, leader);
}

void TRelations::SetCabinetDeal(const TLeader* leader, bool agreed) {
    SetFlag(CabinetDeals, leader, agreed);
}

bool TRelations::HasCabinetDeal(const TLeader* leader) const {
    return ReadFlag(CabinetDeals, leader);
}

int TRelations::AddPact(TLeader* leader) {
    if (TPact* pact = FindPact(leader)) {
        pact->DaysLeft = PactDays;
        return IndexOfPact(leader);
    }
    Pacts.push_back(std::make_unique<TPact>(TPact{leader, PactDays}));
    return static_cast<int>(Pacts.size()) - 1;
}

int TRelations::IndexOfPact(const TLeader* leader) const {
    for (std::size_t i = 0; i < Pacts.size(); ++i)
        if (Pacts[i]->Leader == leader)
            return static_cast<int>(i);
    return -1;
}

TRelations::TPact* TRelations::FindPact(const TLeader* leader) const {
    const int index = IndexOfPact(leader);
    return index < 0 ? nullptr : Pacts[static_cast<std::size_t>(index)].get();
}

void TRelations::RemovePact(const TLeader* leader) {
    const int index = IndexOfPact(leader);
    if (index >= 0)
        RemovePactAt(index);
}

void TRelations::RemovePactAt(int index) {
    if (index >= 0 && index < static_cast<int>(Pacts.size()))
        Pacts.erase(Pacts.begin() + index);
}

void TRelations::ExpirePacts() {
    std::size_t i = 0;
    while (i < Pacts.size()) {
        TPact& pact = *Pacts[i];
        if (--pact.DaysLeft > 0) {
            ++i;
            continue;
        }
        // The record behind moves into this place and is visited next, so each pact loses exactly one day.
        const TLeader* other = pact.Leader;
        RemovePactAt(static_cast<int>(i));
        if (Owner && Owner->Player)
            Owner->Player->Messages.AddMessage(QStringLiteral("Non-Aggression Pact with ") +
                                               (other ? other->Name.LastName : QString()) +
                                               QStringLiteral(" has expired."));
    }
}

bool TRelations::CanAttack(const TLeader* leader) const {
    if (leader == Owner)
        return false;
    const TPlayer* player = leader ? leader->Player : nullptr;
    if (player && player->Eliminated)
        return false;
    if (HasPact(leader))
        return false;
    // A leader without a player is in no list, so he reads as a partner: nobody to attack.
    return !IsInCoalition(player);
}
