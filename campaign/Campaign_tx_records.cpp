// Small record helpers of the editors and the new-game set-up: leader fields, the scandals rule of the
// issues, the order of entity elements, unique issue ids, issue pictures and a leader's goal text.

#include "Campaign_tx.h"

#include "Convert_error.h"
#include "Number_text.h"

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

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
    const XMLElement* root = Root(TCampaignFile::Issues);
    for (const XMLElement* issue = root ? root->FirstChildElement("issue") : nullptr; issue;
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

void TCampaignTx::SetPoliticalUnitExemptShifts(XMLElement* politicalUnit, bool exempt) {
    SetAttributeBool(politicalUnit, QStringLiteral("exempt_shifts"), exempt);
}

// TinyXML-2 unlinks a node that is already in the tree before inserting it, so these move the element
// itself: nothing is copied, and nothing the element holds can be left behind.
XMLElement* TCampaignTx::ShiftElementDown(XMLElement* element, XMLDocument* /*document*/,
                                          XMLElement* parent) {
    if (!element || !parent || element->Parent() != parent)
        return element;
    if (XMLElement* next = element->NextSiblingElement(element->Name()))
        parent->InsertAfterChild(next, element);
    else
        parent->InsertEndChild(element);
    return element;
}

XMLElement* TCampaignTx::ShiftElementUp(XMLElement* element, XMLDocument* /*document*/, XMLElement* parent) {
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
    const XMLElement* root = Root(TCampaignFile::Issues);
    for (const XMLElement* issue = root ? root->FirstChildElement("issue") : nullptr; issue;
         issue = issue->NextSiblingElement("issue")) {
        const char* id = issue->Attribute("id");
        usedIds << QString::fromUtf8(id ? id : "");
    }
    QString candidate = proposedId;
    for (int suffix = 2; usedIds.contains(candidate, Qt::CaseInsensitive); ++suffix)
        candidate = proposedId + QLatin1Char('_') + QString::number(suffix);
    return candidate;
}

QString TCampaignTx::GetIssuePicture(const XMLElement* issue) {
    return GetElementText(issue ? issue->FirstChildElement("picture") : nullptr);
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
    const XMLElement* scenario = Root(TCampaignFile::Scenario);
    const XMLElement* seatWord = scenario ? scenario->FirstChildElement("seat_or_equivalent") : nullptr;
    const char* word = seatWord ? seatWord->Attribute("what_called") : nullptr;
    try {
        text += QStringLiteral(" out of ") + GetTotalGeneralElectionSeats();
    } catch (const EConvertError&) {
        // A seat number the file does not give as a number leaves the total unknown, not the goal.
    }
    return text + QLatin1Char(' ') + QString::fromUtf8(word ? word : "") + QLatin1Char('s');
}

QString TCampaignTx::GetTotalGeneralElectionSeats() const {
    double total = 0;
    const XMLElement* universal = Root(TCampaignFile::PoliticalUnits);
    universal = universal ? universal->FirstChildElement("political_unit") : nullptr;
    const XMLElement* regions = universal ? universal->FirstChildElement("political_units") : nullptr;
    for (const XMLElement* region = regions ? regions->FirstChildElement("political_unit") : nullptr; region;
         region = region->NextSiblingElement("political_unit")) {
        const XMLElement* units = region->FirstChildElement("political_units");
        for (const XMLElement* unit = units ? units->FirstChildElement("political_unit") : nullptr; unit;
             unit = unit->NextSiblingElement("political_unit")) {
            const XMLElement* events = unit->FirstChildElement("election_events");
            for (const XMLElement* event = events ? events->FirstChildElement("event") : nullptr; event;
                 event = event->NextSiblingElement("event")) {
                if (GetElementText(event->FirstChildElement("type")).toUpper() != QLatin1String("GENERAL"))
                    continue;
                const XMLElement* seat = event->FirstChildElement("seat");
                total += TextToDouble(GetElementText(seat ? seat->FirstChildElement("number") : nullptr));
                break;
            }
        }
    }
    return RealToText(total);
}

int TCampaignTx::GetPartyCount() const {
    return CountChildElements(Root(TCampaignFile::Parties), QStringLiteral("party"));
}

XMLElement* TCampaignTx::GetPartyByIndex(int index) const {
    return GetChildElementAt(Root(TCampaignFile::Parties), QStringLiteral("party"), index);
}

QString TCampaignTx::GetPartyIdByIndex(int index) const {
    const XMLElement* party = GetPartyByIndex(index);
    const char* id = party ? party->Attribute("id") : nullptr;
    return QString::fromUtf8(id ? id : "");
}

QString TCampaignTx::GetPartyName(const XMLElement* party) {
    return GetElementText(party ? party->FirstChildElement("name") : nullptr);
}

namespace {

QString GoalText(const XMLElement* leader, const char* goal) {
    const XMLElement* goals = leader ? leader->FirstChildElement("goals") : nullptr;
    return GetElementText(goals ? goals->FirstChildElement(goal) : nullptr);
}

} // namespace

QString TCampaignTx::GetLeaderGoalPercentage(const XMLElement* leader) {
    return GoalText(leader, "percentage");
}

QString TCampaignTx::GetLeaderGoalSeats(const XMLElement* leader) {
    return GoalText(leader, "seats");
}
