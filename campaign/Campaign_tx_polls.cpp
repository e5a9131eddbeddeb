// The polls of percentages.xml: their dates and lists, their entries and margins, the text lines of a poll,
// the polling organisations and the birth of polls.

#include "Campaign_tx.h"
#include "Convert_error.h"
#include "Date_text.h"
#include "Number_text.h"
#include "Percentages_xml.h"

#include <algorithm>
#include <string_view>

using tinyxml2::XMLElement;
using namespace StoreXml;
using PercentagesXml::FindChildWithAttribute;

namespace {

XMLElement* PollsElement(XMLElement* root) {
    return Child(root, "polls");
}

XMLElement* Organizations(XMLElement* root) {
    return Child(PollsElement(root), "organizations");
}

void SetDatePart(XMLElement* poll, const char* name, const QString& text) {
    if (XMLElement* date = Child(poll, "date"))
        ::SetAttributeString(date, QString::fromLatin1(name), text);
}

double TotalOfFirst(XMLElement* poll, const char* name, const char* idAttribute, const QString& id) {
    XMLElement* entry = FindChildWithAttribute(Child(poll, "percentages"), name, idAttribute, id);
    return entry ? TCampaignTx::GetPollEntryTotal(entry) : -1.0;
}

XMLElement* NewEntry(XMLElement* poll, const char* name, const char* idAttribute, const QString& id) {
    if (!poll)
        return nullptr;
    XMLElement* entry = ::NewChildElement(nullptr, QString::fromLatin1(name),
                                          ::ChildElement(poll, QStringLiteral("percentages"), true), false);
    ::SetAttributeString(entry, QString::fromLatin1(idAttribute), id);
    return entry;
}

// Lines of one kind of entry, highest total first.
template <typename F>
void AppendEntryLines(QStringList& lines, XMLElement* percentages, const char* name, F&& nameOf) {
    TDoubleKeyList entries;
    for (XMLElement* entry = Child(percentages, name); entry; entry = entry->NextSiblingElement(name)) {
        const double total = TCampaignTx::GetPollEntryTotal(entry);
        if (total != -1.0)
            entries.Add(total, entry);
    }
    entries.Sort(1);
    for (int i = 0; i < entries.Count(); ++i) {
        auto* entry = static_cast<XMLElement*>(entries.DataAt(i));
        lines.append(nameOf(entry) + QLatin1Char(' ') + RealToDisplayText(entries.KeyAt(i)) +
                     QLatin1Char('%'));
    }
}

} // namespace

// ---- Dates

std::optional<TDateValue> TElementXml::ReadElementYearMonthDay(XMLElement* element, QStringList* problems) {
    if (!element)
        return std::nullopt;
    try {
        return GetElementYearMonthDay(element);
    } catch (const EConvertError&) {
        PercentagesXml::AddProblem(
            problems, element,
            QStringLiteral("%1 dated %2/%3/%4 names no calendar day and is passed over")
                .arg(QString::fromUtf8(element->Name()), AttributeText(element, "month"),
                     AttributeText(element, "day"), AttributeText(element, "year")));
        return std::nullopt;
    }
}

std::optional<TDateValue> TPercentagesXml::GetPollDate(XMLElement* poll, QStringList* problems) {
    XMLElement* date = Child(poll, "date");
    if (!date && poll)
        PercentagesXml::AddProblem(problems, poll, QStringLiteral("a poll without a date is passed over"));
    return ReadElementYearMonthDay(date, problems);
}

void TPercentagesXml::SetPollDateYear(XMLElement* poll, const QString& year) {
    SetDatePart(poll, "year", year);
}

void TPercentagesXml::SetPollDateMonth(XMLElement* poll, const QString& month) {
    SetDatePart(poll, "month", month);
}

void TPercentagesXml::SetPollDateDay(XMLElement* poll, const QString& day) {
    SetDatePart(poll, "day", day);
}

QString TPercentagesXml::GetPollPoliticalUnitId(const XMLElement* poll) {
    return AttributeText(poll, "political_unit_id");
}

bool TPercentagesXml::GetPollGeneralElection(const XMLElement* poll) {
    return AttributeText(poll, "general_election") == QLatin1String("yes");
}

QString TPercentagesXml::GetPollPartyId(const XMLElement* poll) {
    return AttributeText(poll, "party_id");
}

// ---- Poll lists

void TCampaignTx::CollectPollsByDate(TIntKeyList& list, QStringList* problems) const {
    XMLElement* polls = PollsElement(PercentagesXml::Root(Document(TCampaignFile::Percentages)));
    if (!polls)
        return;
    for (XMLElement* poll = polls->FirstChildElement("poll"); poll; poll = poll->NextSiblingElement("poll"))
        if (const std::optional<TDateValue> date = GetPollDate(poll, problems))
            list.Add(static_cast<int>(*date), poll);
    list.Sort(1);
}

void TCampaignTx::CollectElectionPollsByDate(TIntKeyList& list, bool general, const QString& partyId,
                                             QStringList* problems) const {
    XMLElement* polls = PollsElement(PercentagesXml::Root(Document(TCampaignFile::Percentages)));
    if (!polls)
        return;
    for (XMLElement* poll = polls->FirstChildElement("poll"); poll; poll = poll->NextSiblingElement("poll")) {
        const bool taken = general ? GetPollGeneralElection(poll)
                                   : !GetPollGeneralElection(poll) && GetPollPartyId(poll) == partyId;
        if (!taken)
            continue;
        if (const std::optional<TDateValue> date = GetPollDate(poll, problems))
            list.Add(static_cast<int>(*date), poll);
    }
    list.Sort(1);
}

void TCampaignTx::CollectUnitElectionPollsByDate(TIntKeyList& list, bool general, const QString& partyId,
                                                 const QString& unitId, QStringList* problems) const {
    if (!PollsElement(PercentagesXml::Root(Document(TCampaignFile::Percentages))))
        return;
    CollectElectionPollsByDate(list, general, partyId, problems);
    if (unitId.isEmpty())
        return;
    for (int i = 0; i < list.Count();) {
        if (GetPollPoliticalUnitId(static_cast<XMLElement*>(list.DataAt(i))) != unitId)
            list.Delete(i);
        else
            ++i;
    }
}

// ---- Entries

void TElementXml::ListChildElementsByAttribute(XMLElement* parent, const QString& childName,
                                               const QString& attributeName, TElementItems& list) {
    const QByteArray name = childName.toUtf8();
    const QByteArray attribute = attributeName.toUtf8();
    for (XMLElement* child = Child(parent, name.constData()); child;
         child = child->NextSiblingElement(name.constData()))
        list.append({AttributeText(child, attribute.constData()), child});
}

XMLElement* TCampaignTx::FindPollLeader(XMLElement* poll, const QString& leaderId, bool create) {
    if (XMLElement* entry =
            FindChildWithAttribute(Child(poll, "percentages"), "leader", "leader_id", leaderId))
        return entry;
    return create ? AddPollLeaderEntry(poll, leaderId) : nullptr;
}

XMLElement* TCampaignTx::FindPollParty(XMLElement* poll, const QString& partyId) {
    if (XMLElement* entry = FindChildWithAttribute(Child(poll, "percentages"), "party", "party_id", partyId))
        return entry;
    return AddPollPartyEntry(poll, partyId);
}

XMLElement* TPercentagesXml::AddPollPartyEntry(XMLElement* poll, const QString& partyId) {
    XMLElement* entry = NewEntry(poll, "party", "party_id", partyId);
    ::SetAttributeString(entry, QStringLiteral("leader_id"), QString());
    ::SetAttributeString(entry, QStringLiteral("total"), QString());
    return entry;
}

XMLElement* TPercentagesXml::AddPollLeaderEntry(XMLElement* poll, const QString& leaderId) {
    XMLElement* entry = NewEntry(poll, "leader", "leader_id", leaderId);
    ::SetAttributeString(entry, QStringLiteral("total"), QString());
    return entry;
}

void TPercentagesXml::CollectPollLeaders(XMLElement* poll, TIntKeyList& list) {
    CollectChildElements(Child(poll, "percentages"), QStringLiteral("leader"), list);
}

void TPercentagesXml::CollectPollPartyEntries(XMLElement* poll, TIntKeyList& list) {
    CollectChildElements(Child(poll, "percentages"), QStringLiteral("party"), list);
}

QString TPercentagesXml::GetPollEntryPartyId(const XMLElement* entry) {
    return AttributeText(entry, "party_id");
}

QString TPercentagesXml::GetPollEntryLeaderId(const XMLElement* entry) {
    return AttributeText(entry, "leader_id");
}

double TPercentagesXml::GetPollEntryTotal(XMLElement* entry) {
    return GetAttributeDouble(entry, QStringLiteral("total"), -1.0);
}

void TPercentagesXml::SetPollEntryTotal(XMLElement* entry, double total) {
    SetAttributeDouble(entry, QStringLiteral("total"), total);
}

double TPercentagesXml::GetPollPartyTotal(XMLElement* poll, const QString& partyId) {
    return TotalOfFirst(poll, "party", "party_id", partyId);
}

double TPercentagesXml::GetPollLeaderTotal(XMLElement* poll, const QString& leaderId) {
    return TotalOfFirst(poll, "leader", "leader_id", leaderId);
}

double TPercentagesXml::GetPollUndecidedTotal(XMLElement* poll) {
    if (!poll)
        return 0.0;
    XMLElement* undecided = ::ChildElement(::ChildElement(poll, QStringLiteral("percentages"), true),
                                           QStringLiteral("undecided"), true);
    return GetAttributeDouble(undecided, QStringLiteral("total"), 0.0);
}

void TPercentagesXml::SetPollUndecidedTotal(XMLElement* poll, double total) {
    if (!poll)
        return;
    XMLElement* undecided = ::ChildElement(::ChildElement(poll, QStringLiteral("percentages"), true),
                                           QStringLiteral("undecided"), true);
    SetAttributeDouble(undecided, QStringLiteral("total"), total);
}

double TPercentagesXml::GetPollMargin(XMLElement* poll) {
    return GetAttributeDouble(poll, QStringLiteral("margin"), 0.0);
}

void TPercentagesXml::SetPollMargin(XMLElement* poll, double margin) {
    SetAttributeDouble(poll, QStringLiteral("margin"), margin);
}

void TCampaignTx::RenameLeaderInPolls(const QString& oldId, const QString& newId) {
    XMLElement* polls = PollsElement(PercentagesXml::Root(Document(TCampaignFile::Percentages)));
    if (!polls)
        return;
    for (XMLElement* poll = polls->FirstChildElement("poll"); poll; poll = poll->NextSiblingElement("poll")) {
        XMLElement* percentages = Child(poll, "percentages");
        // A party entry without a leader names no leader, whatever the old id.
        for (const char* name : {"party", "leader"})
            if (!(oldId.isEmpty() && name == std::string_view("party")))
                for (XMLElement* entry = FindChildWithAttribute(percentages, name, "leader_id", oldId); entry;
                     entry = PercentagesXml::FirstWithAttribute(entry->NextSiblingElement(name), name,
                                                                "leader_id", oldId))
                    ::SetAttributeString(entry, QStringLiteral("leader_id"), newId);
    }
}

void TCampaignTx::ListPollPercentages(QStringList& lines, XMLElement* poll) const {
    XMLElement* percentages = Child(poll, "percentages");
    AppendEntryLines(lines, percentages, "leader", [this](const XMLElement* entry) {
        const QString id = GetPollEntryLeaderId(entry);
        XMLElement* leader = FindLeaderInAnyParty(id);
        return leader ? GetLeaderFullName(leader) : id;
    });
    AppendEntryLines(lines, percentages, "party", [this](const XMLElement* entry) {
        const QString id = GetPollEntryPartyId(entry);
        return FindParty(id) ? GetPartyNameById(id) : id;
    });
}

// ---- Organisations

QString TPercentagesXml::GetPollOrganizationId(const XMLElement* poll) {
    return AttributeText(poll, "organization_id");
}

void TPercentagesXml::SetPollOrganizationId(XMLElement* poll, const QString& organizationId) {
    ::SetAttributeString(poll, QStringLiteral("organization_id"), organizationId);
}

void TPercentagesXml::SetPollPoliticalUnitId(XMLElement* poll, const QString& unitId) {
    ::SetAttributeString(poll, QStringLiteral("political_unit_id"), unitId);
}

QString TPercentagesXml::GetOrganizationId(const XMLElement* organization) {
    return AttributeText(organization, "id");
}

QString TPercentagesXml::GetOrganizationName(const XMLElement* organization) {
    return AttributeText(organization, "name");
}

void TPercentagesXml::SetOrganizationName(XMLElement* organization, const QString& name) {
    ::SetAttributeString(organization, QStringLiteral("name"), name);
}

bool TCampaignTx::SetOrganizationId(XMLElement* organization, const QString& newId) {
    if (!organization)
        return false;
    const QString oldId = GetOrganizationId(organization);
    if (newId == oldId)
        return true;
    for (XMLElement* other = FindOrganization(newId); other;
         other = PercentagesXml::FirstWithAttribute(other->NextSiblingElement("organization"), "organization",
                                                    "id", newId))
        if (other != organization)
            return false;
    ::SetAttributeString(organization, QStringLiteral("id"), newId);
    XMLElement* polls = PollsElement(PercentagesXml::Root(Document(TCampaignFile::Percentages)));
    for (XMLElement* poll = Child(polls, "poll"); poll; poll = poll->NextSiblingElement("poll"))
        if (GetPollOrganizationId(poll) == oldId)
            SetPollOrganizationId(poll, newId);
    return true;
}

XMLElement* TCampaignTx::FindOrganization(const QString& organizationId) const {
    return FindChildWithAttribute(Organizations(PercentagesXml::Root(Document(TCampaignFile::Percentages))),
                                  "organization", "id", organizationId);
}

XMLElement* TCampaignTx::FindOrganizationOfPoll(const XMLElement* poll) const {
    return FindOrganization(GetPollOrganizationId(poll));
}

QString TCampaignTx::GetOrganizationNameById(const QString& organizationId) const {
    return GetOrganizationName(FindOrganization(organizationId));
}

QString TCampaignTx::GetPollOrganizationName(const XMLElement* poll) const {
    return GetOrganizationNameById(GetPollOrganizationId(poll));
}

QString TCampaignTx::GetPollDisplayName(const XMLElement* poll) const {
    return GetPoliticalUnitDisplayNameById(GetPollPoliticalUnitId(poll)) + QStringLiteral(" > ") +
           GetPollOrganizationName(poll);
}

void TCampaignTx::CollectOrganizations(TIntKeyList& list, bool byName) const {
    TElementItems organizations;
    ListChildElementsByAttribute(Organizations(PercentagesXml::Root(Document(TCampaignFile::Percentages))),
                                 QStringLiteral("organization"), QStringLiteral("name"), organizations);
    if (byName)
        std::stable_sort(organizations.begin(), organizations.end(),
                         [](const TElementItem& a, const TElementItem& b) {
                             return QString::localeAwareCompare(a.text.toUpper(), b.text.toUpper()) < 0;
                         });
    for (const TElementItem& organization : organizations)
        list.Add(0, organization.element);
}

XMLElement* TCampaignTx::AddOrganization() {
    XMLElement* root = PercentagesXml::Root(Document(TCampaignFile::Percentages));
    if (!root)
        return nullptr;
    XMLElement* organizations = ::ChildElement(::ChildElement(root, QStringLiteral("polls"), true),
                                               QStringLiteral("organizations"), true);
    QString id = QStringLiteral("org_id");
    for (int n = 2; FindOrganization(id); ++n)
        id = QStringLiteral("org_id_%1").arg(n);
    XMLElement* organization =
        ::NewChildElement(nullptr, QStringLiteral("organization"), organizations, false);
    SetOrganizationId(organization, id);
    SetOrganizationName(organization, QStringLiteral("Name"));
    return organization;
}

void TCampaignTx::DeleteOrganization(XMLElement* organization) {
    XMLElement* polls = PollsElement(PercentagesXml::Root(Document(TCampaignFile::Percentages)));
    if (!organization || ParentElement(organization) != Child(polls, "organizations"))
        return;
    const QString id = GetOrganizationId(organization);
    ::DeleteElement(organization);
    for (XMLElement* poll = Child(polls, "poll"); poll;) {
        XMLElement* next = poll->NextSiblingElement("poll");
        if (GetPollOrganizationId(poll) == id)
            ::DeleteElement(poll);
        poll = next;
    }
}

XMLElement* TCampaignTx::NewPoll(const XMLElement* source, bool general, const QString& partyId) {
    XMLElement* root = PercentagesXml::Root(Document(TCampaignFile::Percentages));
    if (!root)
        return nullptr;
    XMLElement* polls = ::ChildElement(root, QStringLiteral("polls"), true);
    if (source)
        return CopyElement(source, polls);

    TIntKeyList organizations;
    CollectOrganizations(organizations, true);
    XMLElement* organization =
        organizations.Count() > 0 ? static_cast<XMLElement*>(organizations.DataAt(0)) : AddOrganization();
    XMLElement* poll = ::NewChildElement(nullptr, QStringLiteral("poll"), polls, false);
    SetPollOrganizationId(poll, GetOrganizationId(organization));
    SetPollPoliticalUnitId(poll, GetUniversalPoliticalUnitId());
    ::SetAttributeString(poll, QStringLiteral("general_election"),
                         general ? QStringLiteral("yes") : QStringLiteral("no"));
    if (!general)
        ::SetAttributeString(poll, QStringLiteral("party_id"), partyId);
    ::SetAttributeString(poll, QStringLiteral("margin"), QStringLiteral("0"));
    XMLElement* date = ::NewChildElement(nullptr, QStringLiteral("date"), poll, false);
    for (const char* part : {"year", "month", "day"})
        ::SetAttributeString(date, QString::fromLatin1(part), QStringLiteral("1"));
    ::NewChildElement(nullptr, QStringLiteral("undecided"),
                      ::NewChildElement(nullptr, QStringLiteral("percentages"), poll, false), false);
    return poll;
}

XMLElement* TElementXml::CopyElement(const XMLElement* source, XMLElement* newParent) {
    if (!source || !newParent)
        return nullptr;
    tinyxml2::XMLDocument* document = newParent->GetDocument();
    XMLElement* copy = source->ShallowClone(document)->ToElement();
    newParent->InsertEndChild(copy);
    CopyChildNodes(copy, source, document);
    return copy;
}
