// The ballots of the fundamental units' election events in political_units.xml: the leaders on each
// party's primary ballots and the parties on the general-election ballot.

#include "Campaign_tx.h"
#include "Store_xml.h"
#include "Unit_tree.h"

#include <QList>
#include <QSet>

using tinyxml2::XMLElement;
using namespace StoreXml;

namespace {

// Every primary event of the party in every fundamental unit of that id. A campaign holds one unit per id
// and often one primary per party, but a box in the editor must clear what it shows as set, so reading and
// setting both take all of them.
QList<XMLElement*> PrimaryEvents(XMLElement* universal, const QString& unitId, const QString& partyId) {
    const UnitTree::TIdMatch isWanted(unitId);
    QList<XMLElement*> events;
    UnitTree::ForEachFundamental(universal, [&](const XMLElement* unit, const XMLElement*) {
        if (!isWanted(unit))
            return;
        for (XMLElement* event = UnitTree::FirstEvent(unit); event; event = UnitTree::NextEvent(event))
            if (UnitTree::IsPrimaryOf(event, partyId))
                events.append(event);
    });
    return events;
}

// The general election of the first fundamental unit of that id that has one.
XMLElement* GeneralEvent(XMLElement* universal, const QString& unitId) {
    const UnitTree::TIdMatch isWanted(unitId);
    XMLElement* general = nullptr;
    UnitTree::FindFundamental(universal, [&](const XMLElement* unit, const XMLElement*) {
        if (isWanted(unit))
            general = UnitTree::FirstGeneralEvent(unit);
        return general != nullptr;
    });
    return general;
}

bool HoldsEntry(const XMLElement* ballot, const char* name, const QString& id) {
    return FindChildById(ballot, name, id) != nullptr;
}

// Every entry of the id goes: a duplicate left behind would keep the ballot reading as before.
void RemoveEntries(XMLElement* ballot, const char* name, const QString& id) {
    XMLElement* entry = FindChildById(ballot, name, id);
    while (entry) {
        XMLElement* next = FirstWithId(entry->NextSiblingElement(name), name, id);
        ::DeleteElement(entry);
        entry = next;
    }
}

XMLElement* BallotOf(XMLElement* event) {
    return ::ChildElement(event, QStringLiteral("ballot"), true);
}

} // namespace

// ---- Primary ballots

bool TCampaignTx::IsLeaderOnPrimaryBallot(const QString& unitId, const QString& partyId,
                                          const QString& leaderId) const {
    for (const XMLElement* event : PrimaryEvents(GetUniversalPoliticalUnit(), unitId, partyId))
        if (HoldsEntry(Child(event, "ballot"), "leader", leaderId))
            return true;
    return false;
}

void TCampaignTx::SetLeaderOnPrimaryBallot(const QString& unitId, const QString& partyId,
                                           const QString& leaderId, bool on) {
    for (XMLElement* event : PrimaryEvents(GetUniversalPoliticalUnit(), unitId, partyId)) {
        if (!on) {
            RemoveEntries(Child(event, "ballot"), "leader", leaderId);
            continue;
        }
        XMLElement* ballot = BallotOf(event);
        if (!HoldsEntry(ballot, "leader", leaderId))
            ::SetAttributeString(::NewChildElement(nullptr, QStringLiteral("leader"), ballot, false),
                                 QStringLiteral("id"), leaderId);
    }
}

// ---- The general-election ballot

bool TCampaignTx::IsPartyOnGeneralBallot(const QString& unitId, const QString& partyId) const {
    return HoldsEntry(Child(GeneralEvent(GetUniversalPoliticalUnit(), unitId), "ballot"), "party", partyId);
}

void TCampaignTx::SetPartyOnGeneralBallot(const QString& unitId, const QString& partyId, bool on) {
    SetPartyOnGeneralBallots({unitId}, partyId, on);
}

void TCampaignTx::SetPartyOnGeneralBallots(const QStringList& unitIds, const QString& partyId, bool on) {
    // Each id is served by the first unit of that id with a general election, as a single call would be,
    // in one walk however long the list.
    QSet<QString> pending(unitIds.begin(), unitIds.end());
    UnitTree::FindFundamental(GetUniversalPoliticalUnit(), [&](const XMLElement* unit, const XMLElement*) {
        const QString id = GetPoliticalUnitId(unit);
        if (!pending.contains(id))
            return false;
        XMLElement* event = UnitTree::FirstGeneralEvent(unit);
        if (!event)
            return false;
        pending.remove(id);
        if (!on)
            RemoveEntries(Child(event, "ballot"), "party", partyId);
        else if (XMLElement* ballot = BallotOf(event); !HoldsEntry(ballot, "party", partyId))
            AddBallotParty(ballot, partyId);
        return pending.isEmpty();
    });
}

void TUnitsXml::AddBallotParty(XMLElement* ballot, const QString& partyId) {
    XMLElement* entry = ::NewChildElement(nullptr, QStringLiteral("party"), ballot, false);
    if (!entry)
        return;
    ::SetAttributeString(entry, QStringLiteral("id"), partyId);
    ::SetAttributeString(entry, QStringLiteral("candidate"), QStringLiteral("Unknown"));
    ::SetAttributeString(entry, QStringLiteral("strength"), QStringLiteral("1"));
    ::SetAttributeString(entry, QStringLiteral("fundraising"), QStringLiteral("1"));
    ::SetAttributeString(entry, QStringLiteral("initial_funds"), QStringLiteral("0"));
}
