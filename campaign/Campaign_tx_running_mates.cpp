// A party's vice-leader roster and each leader's running-mate list: counts, look-ups, names, and the
// editors' additions and removals.

#include "Parties_xml.h"
#include "Store_xml.h"

using tinyxml2::XMLElement;
using namespace StoreXml;

namespace {

XMLElement* ViceLeadersOf(XMLElement* element) {
    return Child(element, "viceleaders");
}

} // namespace

int TPartiesXml::GetViceLeaderCount(XMLElement* party) {
    return CountChildElements(ViceLeadersOf(party), QStringLiteral("viceleader"));
}

XMLElement* TPartiesXml::GetViceLeaderByIndex(XMLElement* party, int index) {
    return GetChildElementAt(ViceLeadersOf(party), QStringLiteral("viceleader"), index);
}

int TPartiesXml::GetLeaderViceLeaderCount(XMLElement* leader) {
    return CountChildElements(ViceLeadersOf(leader), QStringLiteral("viceleader"));
}

QString TPartiesXml::GetViceLeaderFullNameById(const QString& id, XMLElement* party) {
    // The roster comes first: an id that names a vice-leader and a leader gives the vice-leader's name.
    if (XMLElement* viceLeader = FindViceLeader(party, id))
        return GetLeaderFullName(viceLeader);
    return GetLeaderFullNameById(party, id);
}

void TPartiesXml::ListViceLeaderFullNames(XMLElement* party, const QStringList& ids, QStringList& names) {
    for (const QString& id : ids)
        names.append(GetViceLeaderFullNameById(id, party));
}

XMLElement* TPartiesXml::FindLeaderViceLeader(XMLElement* leader, const QString& id) {
    return FindChildById(ViceLeadersOf(leader), "viceleader", id);
}

void TPartiesXml::AddLeaderViceLeader(XMLElement* leader, const QString& id) {
    if (!leader)
        return;
    XMLElement* list = ::ChildElement(leader, QStringLiteral("viceleaders"), true);
    XMLElement* entry = NewChildElement(leader->GetDocument(), QStringLiteral("viceleader"), list, false);
    SetAttributeString(entry, QStringLiteral("id"), id);
}

void TPartiesXml::RemoveLeaderViceLeader(XMLElement* leader, const QString& id) {
    if (XMLElement* entry = FindLeaderViceLeader(leader, id))
        DeleteElement(entry);
}
