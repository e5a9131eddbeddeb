// Parties across the campaign: a copy under a new id, a new id and a deletion. The rename and the deletion
// walk the places Id_references.h lists, so that what the integrity check reads is what they keep in step;
// each runs as one edit of the store: refused or failed, it changes nothing.

#include "Campaign_tx.h"
#include "Id_references.h"
#include "Store_xml.h"
#include "Unit_tree.h"

#include <algorithm>
#include <cstring>
#include <vector>

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;
using namespace StoreXml;
using IdReferences::TTarget;

namespace {

const QString IdName = QStringLiteral("id");
const QString MajorityName = QStringLiteral("party_with_congressional_delegation_majority");

const std::initializer_list<TCampaignFile> PartyFiles = {
    TCampaignFile::Scenario,    TCampaignFile::Parties,     TCampaignFile::PoliticalUnits,
    TCampaignFile::Percentages, TCampaignFile::Relations,   TCampaignFile::Events,
    TCampaignFile::Endorsers,   TCampaignFile::RankedChoice};

bool Named(const XMLElement* element, const char* name) {
    return element && std::strcmp(element->Name(), name) == 0;
}

void SetId(XMLElement* element, const QString& id) {
    TCampaignTx::SetAttributeString(element, IdName, id);
}

template <typename F> void ForEachPartyReference(F&& visit) {
    for (const IdReferences::TReference& reference : IdReferences::All())
        if (reference.target == TTarget::Party)
            visit(reference);
}

void AddOnce(std::vector<XMLElement*>& list, XMLElement* element) {
    if (std::find(list.begin(), list.end(), element) == list.end())
        list.push_back(element);
}

// Adds a target for each party of the list but the source itself, each with the same whole share of 100. The
// points a whole share leaves over are not handed out: the count scales every source's flows to 100 anyway.
void AddEvenFlows(XMLElement* flow, const QString& sourceId, const QStringList& partyIds) {
    QStringList targets;
    for (const QString& id : partyIds)
        if (id != sourceId)
            targets.append(id);
    if (targets.isEmpty())
        return;
    const int share = 100 / static_cast<int>(targets.size());
    for (const QString& id : targets) {
        XMLElement* target =
            TCampaignTx::NewChildElement(flow->GetDocument(), QStringLiteral("target_party"), flow, false);
        SetId(target, id);
        ::SetAttributeInt(target, QStringLiteral("percentage"), share);
    }
}

// Keeps the list's first entry for the copy's one person, under that person's id; without such a person the
// entry would name someone of the source, so it goes too.
void KeepOneEntryFor(XMLElement* list, const char* name, const QString& id) {
    TCampaignTx::KeepFirstChildElement(list, QString::fromLatin1(name));
    XMLElement* entry = Child(list, name);
    if (entry && id.isEmpty())
        TCampaignTx::DeleteElement(entry);
    else if (entry)
        SetId(entry, id);
}

// The support figures of a copied row start at nothing: the source's figures on top of its own would make
// the unit's shares add up to more than the whole.
void ClearFigures(XMLElement* row) {
    static const char* const Figures[] = {"total", "undecided", "leaning", "committed"};
    for (XMLElement* child = row->FirstChildElement(); child; child = child->NextSiblingElement()) {
        for (const char* figure : Figures)
            if (child->Attribute(figure))
                child->SetAttribute(figure, "0");
        ClearFigures(child);
    }
}

} // namespace

// ---- Checks

void TCampaignTx::CheckParty(const XMLElement* party) const {
    if (!party || party->GetDocument() != Document(TCampaignFile::Parties) || !Named(party, "party") ||
        ParentElement(party) != Root(TCampaignFile::Parties))
        throw EEditRefused(QStringLiteral("The party is not one of this campaign's."));
    if (AttributeText(party, "id").isEmpty())
        throw EEditRefused(QStringLiteral("The party has no id, so no reference can be told to be its."));
}

void TCampaignTx::CheckNewPartyId(const XMLElement* party, const QString& newId) const {
    CheckUsableId(newId);
    for (const XMLElement* other = Child(Root(TCampaignFile::Parties), "party"); other;
         other = other->NextSiblingElement("party"))
        if (other != party && AttributeText(other, "id").compare(newId, Qt::CaseInsensitive) == 0)
            throw EEditRefused(
                QStringLiteral("The id \"%1\" is taken by another party (letter case is ignored).")
                    .arg(newId));
}

// ---- Small helpers of the party edits

void TPartiesXml::SetPartyId(XMLElement* party, const QString& id) {
    SetId(party, id);
}

QString TCampaignTx::GetCongressionalMajorityParty() const {
    return AttributeText(Child(GetUniversalPoliticalUnit(), MajorityName.toUtf8().constData()), "id");
}

void TCampaignTx::SetCongressionalMajorityParty(const QString& partyId) {
    XMLElement* universal = GetUniversalPoliticalUnit();
    if (!universal || (partyId.isEmpty() && !Child(universal, MajorityName.toUtf8().constData())))
        return;
    SetId(ChildElement(universal, MajorityName, true), partyId);
}

XMLElement* TUnitsXml::FindBallotParty(XMLElement* event, const QString& partyId) {
    return FindChildById(Child(event, "ballot"), "party", partyId);
}

void TElementXml::KeepFirstChildElement(XMLElement* parent, const QString& name) {
    const QByteArray utf8 = name.toUtf8();
    XMLElement* first = Child(parent, utf8.constData());
    if (!first)
        return;
    for (XMLElement* later = first->NextSiblingElement(utf8.constData()); later;) {
        XMLElement* next = later->NextSiblingElement(utf8.constData());
        DeleteElement(later);
        later = next;
    }
}

// ---- A party copied

TEditResult TCampaignTx::CopyParty(XMLElement* sourceParty, const QString& newPartyId) {
    return RunEdit(PartyFiles, [&](TEditResult& result) {
        CheckParty(sourceParty);
        CheckNewPartyId(nullptr, newPartyId);
        const QString oldId = AttributeText(sourceParty, "id");
        XMLDocument* parties = Document(TCampaignFile::Parties);
        XMLElement* party =
            NewChildElement(parties, QStringLiteral("party"), Root(TCampaignFile::Parties), false);
        CopyChildNodes(party, sourceParty, parties);
        SetId(party, newPartyId);

        // One of each, under ids of their own: the copies' ids are all still the source's.
        XMLElement* leaders = Child(party, "leaders");
        KeepFirstChildElement(leaders, QStringLiteral("leader"));
        XMLElement* leader = Child(leaders, "leader");
        const QString sourceLeaderId = AttributeText(leader, "id");
        QString newLeaderId;
        if (leader) {
            newLeaderId = MakeUniqueLeaderId(sourceLeaderId);
            SetId(leader, newLeaderId);
            XMLElement* crusaders = Child(leader, "crusaders");
            KeepFirstChildElement(crusaders, QStringLiteral("crusader"));
            if (XMLElement* crusader = Child(crusaders, "crusader"))
                SetId(crusader, MakeUniqueCrusaderId(AttributeText(crusader, "id")));
        }
        XMLElement* viceLeaders = Child(party, "viceleaders");
        KeepFirstChildElement(viceLeaders, QStringLiteral("viceleader"));
        QString newViceLeaderId;
        if (XMLElement* viceLeader = Child(viceLeaders, "viceleader")) {
            newViceLeaderId = MakeUniqueLeaderId(AttributeText(viceLeader, "id"));
            SetId(viceLeader, newViceLeaderId);
        }
        // A running mate is one of the party's own: the copied entry and choice named the source's people.
        if (leader) {
            KeepOneEntryFor(Child(leader, "viceleaders"), "viceleader", newViceLeaderId);
            if (XMLElement* status = Child(leader, "status");
                !IdReferences::IsNone(AttributeText(status, "vice_leader_id")))
                status->SetAttribute("vice_leader_id", newViceLeaderId.toUtf8().constData());
            if (!sourceLeaderId.isEmpty())
                CopyLeaderDefaultShift(sourceLeaderId, newLeaderId);
        }

        CopyPartyPercentages(oldId, newPartyId, newLeaderId);
        CopyPartyBallots(oldId, newPartyId, newLeaderId);
        CopyPartyDebates(oldId, newPartyId);
        AddPartyVoterFlows(newPartyId);
        result.made = party;
    });
}

void TCampaignTx::CopyPartyPercentages(const QString& oldId, const QString& newId,
                                       const QString& newLeaderId) {
    XMLDocument* percentages = Document(TCampaignFile::Percentages);
    for (XMLElement* unit =
             Child(Child(Root(TCampaignFile::Percentages), "political_units"), "political_unit");
         unit; unit = unit->NextSiblingElement("political_unit")) {
        XMLElement* rows = Child(unit, "parties");
        const XMLElement* source = FindChildById(rows, "party", oldId);
        if (!source)
            continue;
        XMLElement* row = NewChildElement(percentages, QStringLiteral("party"), rows, false);
        CopyChildNodes(row, source, percentages);
        SetId(row, newId);
        KeepOneEntryFor(Child(row, "primaries"), "leader", newLeaderId);
        ClearFigures(row);
    }
}

void TCampaignTx::CopyPartyBallots(const QString& oldId, const QString& newId, const QString& newLeaderId) {
    XMLDocument* units = Document(TCampaignFile::PoliticalUnits);
    UnitTree::ForEachFundamental(GetUniversalPoliticalUnit(), [&](XMLElement* unit, const XMLElement*) {
        if (XMLElement* general = UnitTree::FirstGeneralEvent(unit); FindBallotParty(general, oldId))
            AddBallotParty(Child(general, "ballot"), newId);
        XMLElement* primary = nullptr;
        for (XMLElement* event = UnitTree::FirstEvent(unit); event && !primary;
             event = UnitTree::NextEvent(event))
            if (!UnitTree::IsGeneralEvent(event) && HasId(Child(event, "party"), oldId))
                primary = event;
        if (!primary)
            return;
        XMLElement* copy =
            NewChildElement(units, QStringLiteral("event"), Child(unit, "election_events"), false);
        CopyChildNodes(copy, primary, units);
        SetId(Child(copy, "party"), newId);
        KeepOneEntryFor(Child(copy, "ballot"), "leader", newLeaderId);
    });
}

void TCampaignTx::CopyPartyDebates(const QString& oldId, const QString& newId) {
    XMLDocument* scenario = Document(TCampaignFile::Scenario);
    XMLElement* primaries = Child(Child(Root(TCampaignFile::Scenario), "debates"), "primaries");
    std::vector<XMLElement*> groups;
    for (XMLElement* group = Child(primaries, "party"); group; group = group->NextSiblingElement("party"))
        if (HasId(group, oldId))
            groups.push_back(group);
    for (const XMLElement* group : groups) {
        XMLElement* copy = NewChildElement(scenario, QStringLiteral("party"), primaries, false);
        CopyChildNodes(copy, group, scenario);
        SetId(copy, newId);
        // The copied party's own debates invite the copy.
        for (XMLElement* invite : IdReferences::ElementsAt(copy, "debate>invites>invite"))
            if (AttributeText(invite, "party_id") == oldId)
                SetAttributeString(invite, QStringLiteral("party_id"), newId);
    }
}

void TCampaignTx::AddPartyVoterFlows(const QString& newId) {
    XMLDocument* document = Document(TCampaignFile::RankedChoice);
    XMLElement* root = Root(TCampaignFile::RankedChoice);
    XMLElement* sources = Named(root, "ranked_choice") ? Child(root, "parties") : nullptr;
    if (!sources)
        return;
    for (XMLElement* source = Child(sources, "source_party"); source;
         source = source->NextSiblingElement("source_party"))
        if (XMLElement* flow = Child(source, "voter_flow")) {
            XMLElement* target = NewChildElement(document, QStringLiteral("target_party"), flow, false);
            SetId(target, newId);
            ::SetAttributeInt(target, QStringLiteral("percentage"), 0);
        }
    XMLElement* source = NewChildElement(document, QStringLiteral("source_party"), sources, false);
    SetId(source, newId);
    QStringList partyIds;
    ListPartyIds(partyIds);
    AddEvenFlows(NewChildElement(document, QStringLiteral("voter_flow"), source, false), newId, partyIds);
}

// ---- A party's new id

TEditResult TCampaignTx::ChangePartyId(XMLElement* party, const QString& newId) {
    return RunEdit(PartyFiles, [&](TEditResult&) {
        CheckParty(party);
        CheckNewPartyId(party, newId);
        const QString oldId = AttributeText(party, "id");
        const QByteArray newUtf8 = newId.toUtf8();
        ForEachPartyReference([&](const IdReferences::TReference& reference) {
            for (XMLElement* element : IdReferences::ElementsAt(Root(reference.file), reference.path))
                if (AttributeText(element, reference.attribute) == oldId)
                    element->SetAttribute(reference.attribute, newUtf8.constData());
        });
        SetPartyId(party, newId);
    });
}

// ---- A party deleted

TEditResult TCampaignTx::DeleteParty(XMLElement* party) {
    return RunEdit(PartyFiles, [&](TEditResult& result) {
        CheckParty(party);
        const QString id = AttributeText(party, "id");
        QStringList notes;
        // The party's people go through their own removals, which take the entries that name them.
        while (XMLElement* leader = Child(Child(party, "leaders"), "leader")) {
            if (AttributeText(leader, "id").isEmpty())
                DeleteElement(leader);
            else
                notes += RemoveLeader(leader, party).notes;
        }
        while (XMLElement* viceLeader = Child(Child(party, "viceleaders"), "viceleader")) {
            const QString viceLeaderId = AttributeText(viceLeader, "id");
            if (viceLeaderId.isEmpty())
                DeleteElement(viceLeader);
            else
                notes += RemoveViceLeader(party, viceLeaderId).notes;
        }
        DeleteElement(party);
        // Another party under the same id keeps every reference alive.
        if (!FindParty(id))
            notes += RemovePartyReferences(id);
        if (Edition && Edition->IsCongressional)
            for (XMLElement* leader = Child(Child(GetPartyByIndex(0), "leaders"), "leader"); leader;
                 leader = leader->NextSiblingElement("leader"))
                EnsureLeaderCommitteeAbbrev(leader);
        notes.removeDuplicates();
        result.notes = notes;
    });
}

// Entries that only describe the party go: its rows, shifts, ballot entries, primaries and caucuses, debate
// groups and invitations, polls and poll entries, relations, stances, effects and voter flows (the flows left
// keep their shares). A seat or a majority it held is left to no party. Conditions stay, as for a removed
// leader: without them an event meant for the party would apply to every party.
QStringList TCampaignTx::RemovePartyReferences(const QString& id) {
    QStringList eventsLeft;
    ForEachPartyReference([&](const IdReferences::TReference& reference) {
        std::vector<XMLElement*> doomed;
        std::vector<XMLElement*> polls;
        for (XMLElement* element : IdReferences::ElementsAt(Root(reference.file), reference.path)) {
            if (AttributeText(element, reference.attribute) != id)
                continue;
            XMLElement* parent = ParentElement(element);
            if (Named(parent, "condition")) {
                eventsLeft.append(IdReferences::HoldingEventId(element));
            } else if (Named(element, "poll")) {
                AddOnce(doomed, element);
            } else if (reference.optional) {
                element->SetAttribute(reference.attribute, "");
            } else if (Named(parent, "event")) {
                AddOnce(doomed, parent); // the party's primary or caucus
            } else {
                if (Named(ParentElement(parent), "poll"))
                    AddOnce(polls, ParentElement(parent));
                AddOnce(doomed, element);
            }
        }
        for (XMLElement* element : doomed)
            DeleteElement(element);
        for (XMLElement* poll : polls) {
            const XMLElement* figures = Child(poll, "percentages");
            if (!Child(figures, "party") && !Child(figures, "leader"))
                DeleteElement(poll);
        }
    });
    eventsLeft.removeDuplicates();
    QStringList notes;
    for (const QString& event : eventsLeft)
        notes.append(
            QStringLiteral("The event \"%1\" keeps its condition on the party \"%2\", which is no longer "
                           "in the campaign; the event cannot happen until the condition is changed.")
                .arg(event, id));
    return notes;
}
