// Game creation's running mates: every party's list, and in a game without primaries each player's own.
#include "Campaign_tx.h"
#include "Game_engine.h"
#include "Rating_scales.h"
#include "Setup_read.h"
#include "Value_ranges.h"

using SetupRead::AttributeOf;
using SetupRead::ChildTextOf;
using tinyxml2::XMLElement;

namespace {

QString PartiesFile() {
    return CampaignFileName(TCampaignFile::Parties);
}

QString Picture(TGameEngine::TSetup& setup, const QString& where, const QString& name) {
    if (name.isEmpty())
        return {};
    return setup.ReadPictureName(PartiesFile(), where, name, QStringLiteral("party_images/candidates"));
}

} // namespace

void TGameEngine::TSetup::ReadViceLeaders(TParty* party, const XMLElement* viceLeaders,
                                          const XMLElement* partyElement) {
    if (!Engine->RootUnit)
        return;
    const XMLElement* leaders = partyElement ? partyElement->FirstChildElement("leaders") : nullptr;
    std::vector<TPU*> units;
    Engine->RootUnit->CollectSubtree(units);
    for (const XMLElement* list : {viceLeaders, leaders}) {
        for (const XMLElement* element = list ? list->FirstChildElement() : nullptr; element;
             element = element->NextSiblingElement()) {
            const QString id = AttributeOf(element, "id");
            // A candidate is no running mate; of one id only the first element met counts.
            if (party->FindCandidateById(id) || party->FindViceLeaderById(id))
                continue;
            auto viceLeader = std::make_unique<ViceLeader>(units);
            CreateViceLeader(viceLeader.get(), element);
            ReadViceLeaderPercentageBonuses(viceLeader.get(), element);
            viceLeader->Party = party;
            party->AddViceLeader(viceLeader);
        }
    }
}

void TGameEngine::TSetup::CreateViceLeader(ViceLeader* viceLeader, const XMLElement* element) {
    const QString file = PartiesFile();
    ViceLeader& v = *viceLeader;
    v.Id = AttributeOf(element, "id");
    v.Name.Title = ChildTextOf(element, "title");
    v.Name.FirstName = ChildTextOf(element, "firstname");
    v.Name.LastName = ChildTextOf(element, "lastname");
    const XMLElement* home = element->FirstChildElement("home_political_unit");
    const QString homeId = AttributeOf(home, "id");
    v.HomeUnit = Engine->RootUnit ? Engine->RootUnit->FindByName(homeId) : nullptr;
    v.Location = v.HomeUnit ? v.HomeUnit->Name : QStringLiteral("0");
    v.BaseLocation = v.Location;
    if (!v.HomeUnit)
        Report.Add(file,
                   home ? SetupRead::AttributeWhere(home, "id")
                        : SetupRead::Where(element) + QStringLiteral(" > home_political_unit"),
                   QStringLiteral("'%1' is not a political unit: the running mate %2 has no home unit")
                       .arg(homeId, v.Id));
    if (const XMLElement* image = element->FirstChildElement("image")) {
        v.Portrait.ImageSmall =
            Picture(*this, SetupRead::AttributeWhere(image, "small"), AttributeOf(image, "small"));
        v.Portrait.ImageLarge =
            Picture(*this, SetupRead::AttributeWhere(image, "large"), AttributeOf(image, "large"));
    } else {
        const auto child = [&](const char* name) {
            const XMLElement* picture = element->FirstChildElement(name);
            return picture ? Picture(*this, SetupRead::Where(picture), GetElementText(picture)) : QString();
        };
        v.Portrait.ImageSmall = child("image_small");
        v.Portrait.ImageLarge = child("image_large");
    }
    v.Sex.Value = TSex::Parse(ChildTextOf(element, "sex"));
    v.PoliticalPointsCost = element->FirstChildElement("political_points_cost")
                                ? SetupRead::WholeIn(file, element, "political_points_cost",
                                                     ValueRanges::Rule.WholeLo(), ValueRanges::Rule.WholeHi())
                                : 1;
    const XMLElement* attributes = element->FirstChildElement("attributes");
    const auto skill = [&](const char* tenPointName, const char* legacyName) {
        return SetupRead::Rating(file, FindViceLeaderRating(attributes, tenPointName, legacyName));
    };
    v.Leadership = skill("leadership_10", "leadership");
    v.Integrity = skill("integrity_10", "integrity");
    v.Experience = skill("experience_10", "experience");
    v.IssueFamiliarity = skill("issue_familiarity_10", "issue_familiarity");
    v.Charisma = skill("charisma_10", "charisma");
    v.Stamina = skill("stamina_10", "stamina");
    v.Debating = skill("debating_10", "debating");
}

void TGameEngine::TSetup::ReadViceLeaderPercentageBonuses(ViceLeader* viceLeader, const XMLElement* element) {
    SetupRead::ReadPercentageBonuses(
        Report, PartiesFile(), element, Engine->RootUnit.get(), viceLeader->Id,
        [&](int bonus, TPU* unit) { viceLeader->AddRegionalBonus(bonus, unit); });
}

void TGameEngine::TSetup::AttachRunningMates() {
    const TCampaignTx* campaign = Engine->CampaignStore.get();
    if (!campaign)
        return;
    const QString file = PartiesFile();
    const TParties& parties = Engine->Parties;
    for (int i = 0; i < parties.GetPartyCount(); ++i) {
        TParty* party = parties.GetParty(i);
        const XMLElement* partyElement = PartyElementOf(party);
        const XMLElement* leaders = partyElement ? partyElement->FirstChildElement("leaders") : nullptr;
        for (const XMLElement* element = leaders ? leaders->FirstChildElement("leader") : nullptr; element;
             element = element->NextSiblingElement("leader")) {
            const XMLElement* status = element->FirstChildElement("status");
            if (AttributeOf(status, "on") == QLatin1String("off"))
                continue;
            const QString leaderId = AttributeOf(element, "id");
            TLeader* leader = party->FindCandidateById(leaderId);
            TPlayer* player = leader && leader->Party == party ? leader->Player : nullptr;
            if (!player || player->RunningMate)
                continue;
            const QString named = AttributeOf(status, "vice_leader_id");
            ViceLeader* mate = named.isEmpty() ? nullptr : party->FindViceLeaderById(named);
            if (!mate) {
                // As the leader choice offers: the first of the leader's own running-mate list.
                const XMLElement* own = element->FirstChildElement("viceleaders");
                const QString first = AttributeOf(own ? own->FirstChildElement("viceleader") : nullptr, "id");
                mate = first.isEmpty() ? nullptr : party->FindViceLeaderById(first);
                const QString where = status ? SetupRead::AttributeWhere(status, "vice_leader_id")
                                             : SetupRead::Where(element) + QStringLiteral(" > status");
                const QString why = named.isEmpty()
                                        ? QStringLiteral("names no running mate")
                                        : QStringLiteral("'%1' is no running mate of the party %2 "
                                                         "still free")
                                              .arg(named, party->Id);
                Report.Add(file, where,
                           mate ? QStringLiteral("%1: %2 runs with %3, the first of his list")
                                      .arg(why, leaderId, mate->Id)
                                : QStringLiteral("%1: %2 runs without a running mate").arg(why, leaderId));
            }
            if (!mate)
                continue;
            std::unique_ptr<ViceLeader> taken = party->TakeViceLeader(mate);
            taken->Player = player;
            taken->RunningMateOf = player;
            taken->Activities = std::make_unique<TActivities>(Engine, taken->Id);
            player->RunningMate = std::move(taken);
            player->RunningMateChosen = true;
        }
    }
}
