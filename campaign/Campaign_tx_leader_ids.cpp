// Leader and vice-leader ids across the campaign: new ids, renames, removals and a vice leader made a
// leader. Each edit walks the places Id_references.h lists, so that what the integrity check reads is what
// the edits keep in step, and runs as one edit of the store: refused or failed, it changes nothing.

#include "Campaign_tx.h"
#include "Id_references.h"
#include "Save_lines.h"
#include "Store_xml.h"

#include <algorithm>
#include <cstring>

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;
using namespace StoreXml;
using IdReferences::TTarget;

namespace {

const QString IdName = QStringLiteral("id");

const std::initializer_list<TCampaignFile> LeaderFiles = {
    TCampaignFile::Parties,   TCampaignFile::PoliticalUnits, TCampaignFile::Percentages,
    TCampaignFile::Relations, TCampaignFile::Events,         TCampaignFile::Endorsers};

bool Named(const XMLElement* element, const char* name) {
    return element && std::strcmp(element->Name(), name) == 0;
}

// Where a reference to a leader or vice leader stands: any place of that target, and the running-mate places
// of the person's own party only (other parties' lists cannot name the person).
template <typename F>
void ForEachPersonReference(const TCampaignTx& store, TTarget target, const XMLElement* party, F&& visit) {
    for (const IdReferences::TReference& reference : IdReferences::All()) {
        if (reference.target != target && reference.target != TTarget::RunningMate)
            continue;
        for (XMLElement* element : IdReferences::ElementsAt(store.Root(reference.file), reference.path))
            if (reference.target != TTarget::RunningMate || IdReferences::HoldingParty(element) == party)
                visit(reference, element);
    }
}

QStringList WithoutRepeats(QStringList list) {
    list.removeDuplicates();
    return list;
}

bool AnyViceLeaderHas(const TCampaignTx& store, const QString& id) {
    for (const XMLElement* party = Child(store.Root(TCampaignFile::Parties), "party"); party;
         party = party->NextSiblingElement("party"))
        if (FindChildById(Child(party, "viceleaders"), "viceleader", id))
            return true;
    return false;
}

} // namespace

// ---- New ids

bool TCampaignTx::IsUsableId(const QString& id) {
    if (id.isEmpty() || !id.isValidUtf16())
        return false;
    // A saved game writes the absent-object mark where a player has no running mate.
    if (id == NullLineText)
        return false;
    // Attribute values lose their line breaks and tabs on the next load, and the other control characters
    // cannot be written at all.
    for (const QChar c : id)
        if (c.unicode() < 0x20 || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF)
            return false;
    return true;
}

QString TCampaignTx::MakeUniqueLeaderId(const QString& proposedId) const {
    QStringList taken;
    ListAllLeaderIds(taken);
    ListAllViceLeaderIds(taken);
    if (proposedId == NullLineText)
        taken.append(proposedId);
    return UniqueId(proposedId, taken);
}

QString TCampaignTx::MakeUniquePartyId(const QString& proposedId) const {
    QStringList taken;
    ListPartyIds(taken);
    return UniqueId(proposedId, taken);
}

void TCampaignTx::CheckUsableId(const QString& id) {
    if (!IsUsableId(id))
        throw EEditRefused(
            QStringLiteral("\"%1\" cannot be an id: an id must not be empty nor \"NULL\", nor hold line "
                           "breaks, tabs or other control characters.")
                .arg(id));
}

void TCampaignTx::CheckNewLeaderId(const XMLElement* person, const QString& newId) const {
    CheckUsableId(newId);
    for (const XMLElement* party = Child(Root(TCampaignFile::Parties), "party"); party;
         party = party->NextSiblingElement("party"))
        for (const char* list : {"leaders", "viceleaders"})
            for (const XMLElement* other = Child(Child(party, list), nullptr); other;
                 other = other->NextSiblingElement())
                if (other != person && (Named(other, "leader") || Named(other, "viceleader")) &&
                    AttributeText(other, "id").compare(newId, Qt::CaseInsensitive) == 0)
                    throw EEditRefused(
                        QStringLiteral("The id \"%1\" is taken by another leader or vice leader (letter case "
                                       "is ignored).")
                            .arg(newId));
}

// The person must be the party's own, in this store, and carry an id: every place that lacks the attribute
// would match an empty one.
void TCampaignTx::CheckPerson(const XMLElement* person, const XMLElement* party, const char* list,
                              const char* name) const {
    if (!party || party->GetDocument() != Document(TCampaignFile::Parties) || !Named(person, name) ||
        ParentElement(person) != Child(party, list))
        throw EEditRefused(QStringLiteral("The %1 is not one of the party's.")
                               .arg(std::strcmp(name, "leader") == 0 ? QStringLiteral("leader")
                                                                     : QStringLiteral("vice leader")));
    if (AttributeText(person, "id").isEmpty())
        throw EEditRefused(QStringLiteral("The person has no id, so no reference can be told to be theirs."));
}

// ---- Renames

TEditResult TCampaignTx::ChangeLeaderId(XMLElement* leader, const QString& newId, XMLElement* party) {
    return RunEdit(LeaderFiles, [&](TEditResult&) {
        CheckPerson(leader, party, "leaders", "leader");
        CheckNewLeaderId(leader, newId);
        const QString oldId = AttributeText(leader, "id");
        RenamePersonReferences(static_cast<int>(TTarget::Leader), party, oldId, newId);
        SetAttributeString(leader, IdName, newId);
    });
}

TEditResult TCampaignTx::ChangeViceLeaderId(XMLElement* viceLeader, const QString& newId, XMLElement* party) {
    return RunEdit({TCampaignFile::Parties, TCampaignFile::Events}, [&](TEditResult&) {
        CheckPerson(viceLeader, party, "viceleaders", "viceleader");
        CheckNewLeaderId(viceLeader, newId);
        const QString oldId = AttributeText(viceLeader, "id");
        RenamePersonReferences(static_cast<int>(TTarget::ViceLeader), party, oldId, newId);
        SetAttributeString(viceLeader, IdName, newId);
    });
}

void TCampaignTx::RenamePersonReferences(int target, const XMLElement* party, const QString& oldId,
                                         const QString& newId) {
    ForEachPersonReference(*this, static_cast<TTarget>(target), party,
                           [&](const IdReferences::TReference& reference, XMLElement* element) {
                               if (AttributeText(element, reference.attribute) == oldId)
                                   element->SetAttribute(reference.attribute, newId.toUtf8().constData());
                           });
}

// ---- Removals

TEditResult TCampaignTx::RemoveLeader(XMLElement* leader, XMLElement* party) {
    return RunEdit(LeaderFiles, [&](TEditResult& result) {
        CheckPerson(leader, party, "leaders", "leader");
        const QString id = AttributeText(leader, "id");
        DeleteElement(leader);
        // Another leader under the same id keeps every reference alive.
        if (!FindLeaderInAnyParty(id))
            result.notes = RemovePersonReferences(static_cast<int>(TTarget::Leader), party, id);
    });
}

TEditResult TCampaignTx::RemoveViceLeader(XMLElement* party, const QString& id) {
    return RunEdit({TCampaignFile::Parties, TCampaignFile::Events}, [&](TEditResult& result) {
        if (id.isEmpty())
            throw EEditRefused(QStringLiteral("A vice leader without id cannot be told from the others."));
        if (XMLElement* viceLeader = FindViceLeader(party, id))
            DeleteElement(viceLeader);
        // The running-mate lists lose the id also when the roster had no such vice leader: a leader taken as
        // running mate is listed by id too.
        RemoveRunningMateEntries(party, id);
        if (!AnyViceLeaderHas(*this, id))
            result.notes = RemovePersonReferences(static_cast<int>(TTarget::ViceLeader), party, id);
    });
}

void TCampaignTx::RemoveRunningMateEntries(XMLElement* party, const QString& id) {
    for (XMLElement* leader = Child(Child(party, "leaders"), "leader"); leader;
         leader = leader->NextSiblingElement("leader")) {
        for (XMLElement* entry : IdReferences::ElementsAt(leader, "viceleaders>viceleader"))
            if (HasId(entry, id))
                DeleteElement(entry);
        if (XMLElement* status = Child(leader, "status"); AttributeText(status, "vice_leader_id") == id)
            status->SetAttribute("vice_leader_id", "");
    }
}

// Entries that only describe the person go; an optional reference is cleared; a relation goes whole; a poll
// left without leader figures goes. Conditions stay: without them an event meant for the person would
// apply to everyone, so they are named for the author instead, and the integrity check shows them.
QStringList TCampaignTx::RemovePersonReferences(int target, XMLElement* party, const QString& id) {
    QStringList eventsLeft;
    std::vector<XMLElement*> polls;
    ForEachPersonReference(*this, static_cast<TTarget>(target), party,
                           [&](const IdReferences::TReference& reference, XMLElement* element) {
                               if (AttributeText(element, reference.attribute) != id)
                                   return;
                               if (Named(ParentElement(element), "condition")) {
                                   eventsLeft.append(IdReferences::HoldingEventId(element));
                                   return;
                               }
                               if (reference.optional) {
                                   element->SetAttribute(reference.attribute, "");
                                   return;
                               }
                               XMLElement* poll = ParentElement(ParentElement(element));
                               if (Named(element, "leader") && Named(poll, "poll") &&
                                   std::find(polls.begin(), polls.end(), poll) == polls.end())
                                   polls.push_back(poll);
                               DeleteElement(element);
                           });
    for (XMLElement* poll : polls)
        if (!Child(Child(poll, "percentages"), "leader"))
            DeleteElement(poll);
    QStringList notes;
    for (const QString& event : WithoutRepeats(eventsLeft))
        notes.append(QStringLiteral("The event \"%1\" keeps its condition on \"%2\", who is no longer in the "
                                    "campaign; the event cannot happen until the condition is changed.")
                         .arg(event, id));
    return notes;
}

// ---- A vice leader made a leader

TEditResult TCampaignTx::ConvertViceLeaderToLeader(XMLElement* party, XMLElement* viceLeader) {
    return RunEdit({TCampaignFile::Parties, TCampaignFile::Events}, [&](TEditResult& result) {
        CheckPerson(viceLeader, party, "viceleaders", "viceleader");
        const QString id = AttributeText(viceLeader, "id");
        XMLElement* templateLeader = Child(Child(party, "leaders"), "leader");
        if (!templateLeader)
            throw EEditRefused(QStringLiteral("The party has no leader to model the new one on."));
        // The vice leader itself holds the id until the editor removes it; any other holder is a clash.
        if (XMLElement* holder = FindLeaderInAnyParty(id))
            throw EEditRefused(QStringLiteral("The id \"%1\" is already a leader's (%2).")
                                   .arg(id, GetLeaderFullName(holder)));

        XMLElement* leader = CopyLeaderElement(templateLeader, id, party);
        ForgetTemplateStanding(leader);
        SetLeaderTitle(leader, GetLeaderTitle(viceLeader));
        SetLeaderFirstName(leader, GetLeaderFirstName(viceLeader));
        SetLeaderLastName(leader, GetLeaderLastName(viceLeader));
        SetLeaderSex(leader, GetLeaderSex(viceLeader));
        SetLeaderHomePoliticalUnit(leader, GetLeaderHomePoliticalUnit(viceLeader));
        SetLeaderImageLarge(leader, GetViceLeaderImageLarge(viceLeader));
        SetLeaderImageSmall(leader, GetViceLeaderImageSmall(viceLeader));

        XMLElement* from = GetViceLeaderAttributes(viceLeader);
        XMLElement* to = ::ChildElement(leader, QStringLiteral("attributes"), true);
        SetLeaderLeadership(to, GetViceLeaderLeadership(from));
        SetLeaderIntegrity(to, GetViceLeaderIntegrity(from));
        SetLeaderExperience(to, GetViceLeaderExperience(from));
        SetLeaderIssueFamiliarityPrimaries(to, GetViceLeaderIssueFamiliarity(from));
        SetLeaderIssueFamiliarityGeneral(to, GetViceLeaderIssueFamiliarity(from));
        SetLeaderCharisma(to, GetViceLeaderCharisma(from));
        SetLeaderStamina(to, GetViceLeaderStamina(from));
        SetLeaderDebatingPrimaries(to, GetViceLeaderDebating(from));
        SetLeaderDebatingGeneral(to, GetViceLeaderDebating(from));

        XMLElement* bonuses = ::ChildElement(leader, QStringLiteral("percentage_bonuses"), true);
        bonuses->DeleteChildren();
        if (const XMLElement* own = Child(viceLeader, "percentage_bonuses"))
            CopyChildNodes(bonuses, own, Document(TCampaignFile::Parties));

        // The events meant the person as vice leader; from now on the person is a leader.
        ForEachPersonReference(*this, TTarget::ViceLeader, party,
                               [&](const IdReferences::TReference& reference, XMLElement* element) {
                                   if (reference.target == TTarget::ViceLeader &&
                                       AttributeText(element, reference.attribute) == id)
                                       element->SetName("leader");
                               });
        result.made = leader;
    });
}

// The template's place in the campaign is its own: the new leader starts with no money and no set-up
// choices or dated changes of its standing.
void TCampaignTx::ForgetTemplateStanding(XMLElement* leader) {
    if (XMLElement* funds = Child(leader, "funds")) {
        funds->DeleteChildren();
        funds->SetAttribute("primaries", "0");
        funds->SetAttribute("general", "0");
    }
    for (const char* name : {"status", "start"})
        while (XMLElement* element = Child(leader, name))
            DeleteElement(element);
}
