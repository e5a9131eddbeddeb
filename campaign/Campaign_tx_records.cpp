// Small record helpers of the editors and the new-game set-up: leader fields, the scandals rule of the
// issues, the order of entity elements, unique issue ids, issue pictures and a leader's goal text.

#include "Campaign_tx.h"
#include "Store_xml.h"

#include "Convert_error.h"
#include "Number_text.h"

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;
using namespace StoreXml;

namespace {

// A goal is a whole number; one the file does not give as such is no goal at all.
int GoalNumber(const QString& text) {
    int value = 0;
    return ParseIntegerText(text, value) ? value : 0;
}

} // namespace

void TCampaignTx::EnsureLeaderCommitteeAbbrev(XMLElement* leader) {
    if (!leader || leader->FirstChildElement("committee_abbrev"))
        return;
    XMLDocument* document = leader->GetDocument();
    XMLElement* defaultOn = leader->FirstChildElement("default_on");
    if (!defaultOn) {
        defaultOn = NewChildElement(document, QStringLiteral("default_on"), leader, true);
        SetElementText(defaultOn, QStringLiteral("0"));
    }
    XMLElement* abbreviation = document->NewElement("committee_abbrev");
    leader->InsertAfterChild(defaultOn, abbreviation);
    SetElementText(abbreviation, GetLeaderLastName(leader));
}

void TCampaignTx::SetLeaderStayInPrimariesUntilConvention(XMLElement* leader, const QString& value) {
    XMLElement* rule = ChildElement(leader, QStringLiteral("stay_in_primaries_until_convention"), true);
    SetAttributeString(rule, QStringLiteral("value"), value);
}

QString TCampaignTx::GetPartyNameByIndex(int index) const {
    XMLElement* party = GetPartyByIndex(index);
    return party ? GetPartyName(party) : QString();
}

bool TCampaignTx::AnyIssueScandalsApply() const {
    for (const XMLElement* issue = Child(Root(TCampaignFile::Issues), "issue"); issue;
         issue = issue->NextSiblingElement("issue"))
        if (GetIssueScandalsApply(issue))
            return true;
    return false;
}

XMLElement* TCampaignTx::ShiftEndorserDown(XMLElement* endorser) {
    return ShiftElementDown(endorser, Document(TCampaignFile::Endorsers), Root(TCampaignFile::Endorsers));
}

XMLElement* TCampaignTx::ShiftEndorserUp(XMLElement* endorser) {
    return ShiftElementUp(endorser, Document(TCampaignFile::Endorsers), Root(TCampaignFile::Endorsers));
}

void TUnitsXml::SetPoliticalUnitExemptShifts(XMLElement* politicalUnit, bool exempt) {
    SetAttributeBool(politicalUnit, QStringLiteral("exempt_shifts"), exempt);
}

// TinyXML-2 unlinks a node that is already in the tree before inserting it, so these move the element
// itself: nothing is copied, and nothing the element holds can be left behind.
XMLElement* TElementXml::ShiftElementDown(XMLElement* element, XMLDocument* /*document*/,
                                          XMLElement* parent) {
    if (!element || !parent || element->Parent() != parent)
        return element;
    if (XMLElement* next = element->NextSiblingElement(element->Name()))
        parent->InsertAfterChild(next, element);
    else
        parent->InsertEndChild(element);
    return element;
}

XMLElement* TElementXml::ShiftElementUp(XMLElement* element, XMLDocument* /*document*/, XMLElement* parent) {
    if (!element || !parent || element->Parent() != parent)
        return element;
    XMLElement* previous = element->PreviousSiblingElement(element->Name());
    XMLElement* beforePrevious = previous ? previous->PreviousSiblingElement(element->Name()) : nullptr;
    if (beforePrevious)
        parent->InsertAfterChild(beforePrevious, element);
    else
        parent->InsertFirstChild(element);
    return element;
}

QString TCampaignTx::MakeUniqueIssueId(const QString& proposedId) const {
    QStringList usedIds;
    AppendIds(Child(Root(TCampaignFile::Issues), "issue"), "issue", usedIds);
    QString candidate = proposedId;
    for (int suffix = 2; usedIds.contains(candidate, Qt::CaseInsensitive); ++suffix)
        candidate = proposedId + QLatin1Char('_') + QString::number(suffix);
    return candidate;
}

QString TIssuesXml::GetIssuePicture(const XMLElement* issue) {
    return ChildText(issue, "picture");
}

QString TCampaignTx::GetLeaderGoalText(XMLElement* leader) const {
    QString text;
    const int percentage = GoalNumber(GetLeaderGoalPercentage(leader));
    if (percentage > 0)
        text = QStringLiteral("Win at least %1%").arg(percentage);
    const int seats = GoalNumber(GetLeaderGoalSeats(leader));
    if (seats <= 0)
        return text;

    text += text.isEmpty() ? QStringLiteral("Win at least ") : QStringLiteral(" and ");
    text += QString::number(seats);
    const QString word =
        AttributeText(Child(Root(TCampaignFile::Scenario), "seat_or_equivalent"), "what_called");
    try {
        text += QStringLiteral(" out of ") + GetTotalGeneralElectionSeats();
    } catch (const EConvertError&) {
        // A seat number the file does not give as a number leaves the total unknown, not the goal.
    }
    return text + QLatin1Char(' ') + word + QLatin1Char('s');
}
