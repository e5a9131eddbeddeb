// The debate schedule and the media interviewers of scenario.xml.

#include "Campaign_tx.h"
#include "Store_xml.h"

#include <cstring>

using tinyxml2::XMLElement;
using namespace StoreXml;

namespace {

const QString PartyName = QStringLiteral("party");
const QString InterviewerName = QStringLiteral("interviewer");

bool IsNamed(const XMLElement* element, const char* name) {
    return element && std::strcmp(element->Name(), name) == 0;
}

// Const or not, as the caller holds the debate.
template <typename Element> Element* FindInvite(Element* invites, const QString& partyId) {
    for (Element* invite = Child(invites, "invite"); invite; invite = invite->NextSiblingElement("invite"))
        if (AttributeText(invite, "party_id") == partyId)
            return invite;
    return nullptr;
}

void AppendDebates(XMLElement* list, QList<XMLElement*>& debates) {
    for (XMLElement* debate = Child(list, "debate"); debate; debate = debate->NextSiblingElement("debate"))
        debates.append(debate);
}

void AppendTextChild(XMLElement* parent, const char* name, const char* text) {
    XMLElement* child = parent->InsertNewChildElement(name);
    child->InsertNewText(text);
}

} // namespace

// ---- Debates -------------------------------------------------------------------------------------------

void TCampaignTx::CollectGeneralElectionDebates(QList<XMLElement*>& debates) const {
    debates.clear();
    XMLElement* schedule = ChildElement(Root(TCampaignFile::Scenario), "debates", false);
    AppendDebates(ChildElement(schedule, "general_election", false), debates);
}

void TCampaignTx::CollectPrimariesDebates(QList<XMLElement*>& debates, const QString& partyId) const {
    debates.clear();
    XMLElement* schedule = ChildElement(Root(TCampaignFile::Scenario), "debates", false);
    XMLElement* primaries = ChildElement(schedule, "primaries", false);
    // A party without an id is not the party of the empty id.
    for (XMLElement* party = Child(primaries, "party"); party; party = party->NextSiblingElement("party"))
        if (party->Attribute("id") && HasId(party, partyId))
            AppendDebates(party, debates);
}

QString TScenarioXml::GetDebateDate(const XMLElement* debate) {
    return ChildText(debate, "date");
}

void TScenarioXml::SetDebateDate(XMLElement* debate, const QString& date) {
    // A debate without a date cannot be held, so the author's date is kept even then.
    SetOrAddChildText(debate, "date", date);
}

QString TScenarioXml::GetDebatePercentToQualify(const XMLElement* debate) {
    return ChildText(debate, "percent_to_qualify");
}

void TScenarioXml::SetDebatePercentToQualify(XMLElement* debate, const QString& percent) {
    SetOrAddChildText(debate, "percent_to_qualify", percent);
}

QString TScenarioXml::GetDebateType(const XMLElement* debate) {
    return ChildText(debate, "type");
}

void TScenarioXml::SetDebateType(XMLElement* debate, const QString& type) {
    SetChildText(debate, "type", type);
}

QString TScenarioXml::GetDebateMaxCandidatesCount(const XMLElement* debate) {
    const XMLElement* count = Child(debate, "max_candidates_count");
    return count ? AttributeText(count, "value") : QStringLiteral("-1");
}

void TScenarioXml::SetDebateMaxCandidatesCount(XMLElement* debate, const QString& count) {
    ::SetAttributeString(ChildElement(debate, "max_candidates_count", true), "value", count);
}

bool TScenarioXml::GetDebateInvites(const XMLElement* debate) {
    return AttributeText(Child(debate, "invites"), "value") == QLatin1String("yes");
}

void TScenarioXml::SetDebateInvites(XMLElement* debate, bool byInvitation) {
    ::SetAttributeString(ChildElement(debate, "invites", true), "value",
                         byInvitation ? QStringLiteral("yes") : QStringLiteral("no"));
}

void TScenarioXml::ListDebateInvitedPartyIds(const XMLElement* debate, QStringList& partyIds) {
    const XMLElement* invites = Child(debate, "invites");
    for (const XMLElement* invite = Child(invites, "invite"); invite;
         invite = invite->NextSiblingElement("invite")) {
        const QString id = AttributeText(invite, "party_id");
        if (!id.isEmpty())
            partyIds.append(id);
    }
}

bool TScenarioXml::IsDebatePartyInvited(const XMLElement* debate, const QString& partyId) {
    if (partyId.isEmpty())
        return false;
    return FindInvite(Child(debate, "invites"), partyId) != nullptr;
}

void TScenarioXml::SetDebatePartyInvited(XMLElement* debate, const QString& partyId, bool invited) {
    // An empty id names no party; an invite carrying one would only be skipped by every reader.
    XMLElement* invites = ChildElement(debate, "invites", false);
    if (!invites || partyId.isEmpty())
        return;
    XMLElement* invite = FindInvite(invites, partyId);
    if (invite && !invited)
        DeleteElement(invite);
    else if (!invite && invited)
        ::SetAttributeString(invites->InsertNewChildElement("invite"), "party_id", partyId);
}

void TCampaignTx::AddDebate(const XMLElement* party) {
    XMLElement* schedule = ChildElement(Root(TCampaignFile::Scenario), "debates", true);
    if (!schedule)
        return;
    XMLElement* list = nullptr;
    if (!party) {
        list = ChildElement(schedule, "general_election", true);
    } else {
        const QString id = AttributeText(party, "id");
        if (id.isEmpty())
            return;
        XMLElement* primaries = ChildElement(schedule, "primaries", true);
        list = FindChildElementByAttribute(primaries, PartyName, QStringLiteral("id"), id, true);
    }
    XMLElement* debate = list->InsertNewChildElement("debate");
    if (!party)
        AppendTextChild(debate, "type", "Leader");
    AppendTextChild(debate, "date", "01/01/0001");
    AppendTextChild(debate, "language", "English");
    AppendTextChild(debate, "percent_to_qualify", "0");
}

void TCampaignTx::RemoveDebate(XMLElement* debate, const QString& partyId) {
    // The debate goes only from the list the caller names, and always through its own parent: the editor
    // lists the debates of every primaries element of a party, so one may sit under a later duplicate.
    XMLElement* list = ParentElement(debate);
    XMLElement* schedule = nullptr;
    if (partyId.isEmpty()) {
        if (!IsNamed(list, "general_election"))
            return;
        schedule = ParentElement(list);
    } else {
        if (!IsNamed(list, "party") || !HasId(list, partyId))
            return;
        XMLElement* primaries = ParentElement(list);
        if (!IsNamed(primaries, "primaries"))
            return;
        schedule = ParentElement(primaries);
    }
    if (IsNamed(schedule, "debates") && ParentElement(schedule) == Root(TCampaignFile::Scenario))
        DeleteElement(debate);
}

// ---- Interviewers ------------------------------------------------------------------------------------

XMLElement* TCampaignTx::GetInterviewersElement() const {
    return ChildElement(Root(TCampaignFile::Scenario), "interviewers", false);
}

int TCampaignTx::GetInterviewerCount() const {
    return CountChildElements(GetInterviewersElement(), InterviewerName);
}

XMLElement* TCampaignTx::GetInterviewerByIndex(int index) const {
    return GetChildElementAt(GetInterviewersElement(), InterviewerName, index);
}

void TCampaignTx::ListInterviewers(TIntKeyList& interviewers) const {
    const int count = GetInterviewerCount();
    for (int index = 0; index < count; ++index)
        interviewers.Add(0, GetInterviewerByIndex(index));
}

QString TScenarioXml::GetInterviewerName(const XMLElement* interviewer) {
    return AttributeText(interviewer, "name");
}

QString TScenarioXml::GetInterviewerStance(const XMLElement* interviewer) {
    return AttributeText(interviewer, "stance");
}

QString TScenarioXml::GetInterviewerVisibility(const XMLElement* interviewer) {
    return AttributeText(interviewer, "visibility");
}

QString TScenarioXml::GetInterviewerContentiousness(const XMLElement* interviewer) {
    return AttributeText(interviewer, "contentiousness");
}

void TScenarioXml::SetInterviewerName(XMLElement* interviewer, const QString& name) {
    ::SetAttributeString(interviewer, "name", name);
}

void TScenarioXml::SetInterviewerStance(XMLElement* interviewer, const QString& stance) {
    ::SetAttributeString(interviewer, "stance", stance);
}

void TScenarioXml::SetInterviewerVisibility(XMLElement* interviewer, const QString& visibility) {
    ::SetAttributeString(interviewer, "visibility", visibility);
}

void TScenarioXml::SetInterviewerContentiousness(XMLElement* interviewer, const QString& level) {
    ::SetAttributeString(interviewer, "contentiousness", level);
}

void TScenarioXml::DeleteInterviewer(XMLElement* interviewer) {
    DeleteElement(interviewer);
}

XMLElement* TScenarioXml::DuplicateInterviewer(XMLElement* interviewer) {
    XMLElement* parent = ParentElement(interviewer);
    if (!parent)
        return nullptr;
    tinyxml2::XMLNode* copy = interviewer->DeepClone(parent->GetDocument());
    parent->InsertEndChild(copy);
    return copy->ToElement();
}
