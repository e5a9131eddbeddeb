// Accessors of issues.xml: issue records, the values an issue offers, and the descriptions of its positions.

#include "Campaign_tx.h"
#include "Store_xml.h"

#include "Issue_type.h"

#include <algorithm>

using tinyxml2::XMLElement;
using namespace StoreXml;

namespace {

XMLElement* FirstIssue(const TCampaignTx& store) {
    tinyxml2::XMLDocument* document = store.Document(TCampaignFile::Issues);
    XMLElement* issues = document ? document->FirstChildElement("issues") : nullptr;
    return issues ? issues->FirstChildElement("issue") : nullptr;
}

// Every record after the first is whatever element follows, as the campaign files have always been read.
XMLElement* NextRecord(XMLElement* record) {
    return record->NextSiblingElement();
}

QString IssueTypeText(const XMLElement* issue) {
    return ChildText(issue, "type");
}

XMLElement* FindPosition(XMLElement* issue, const QString& positionName) {
    const QString wanted = positionName.toUpper();
    for (XMLElement* position = Child(Child(issue, "positions"), "position"); position;
         position = position->NextSiblingElement("position")) {
        if (ChildText(position, "name").toUpper() == wanted)
            return position;
    }
    return nullptr;
}

} // namespace

XMLElement* TCampaignTx::FindIssue(const QString& id) const {
    return FirstWithId(FirstIssue(*this), nullptr, id);
}

QString TCampaignTx::GetIssueNameById(const QString& id) const {
    return GetIssueName(FindIssue(id));
}

QString TIssuesXml::GetIssueId(const XMLElement* issue) {
    return AttributeText(issue, "id");
}

QString TIssuesXml::GetIssueName(const XMLElement* issue) {
    return ChildText(issue, "name");
}

void TIssuesXml::SetIssueName(XMLElement* issue, const QString& name) {
    SetOrAddChildText(issue, "name", name.isEmpty() ? QStringLiteral("_") : name);
}

int TCampaignTx::GetIssueTypeById(const QString& id) const {
    const XMLElement* issue = FindIssue(id);
    return issue ? ParseIssueType(IssueTypeText(issue)) : IssueKindPosition;
}

bool TIssuesXml::GetIssueScandalsApply(const XMLElement* issue) {
    const QString text = ChildText(issue, "scandals_apply");
    return text == QLatin1String("1") || text == QLatin1String("yes");
}

void TIssuesXml::SetIssueScandalsApply(XMLElement* issue, bool apply) {
    SetOrAddChildText(issue, "scandals_apply", apply ? QStringLiteral("1") : QStringLiteral("0"));
}

void TCampaignTx::ListIssueIds(TElementItems& list, bool includeAttributeIssues, bool orderByName) const {
    TElementItems listed;
    for (XMLElement* issue = FirstIssue(*this); issue; issue = NextRecord(issue)) {
        if (!includeAttributeIssues && ParseIssueType(IssueTypeText(issue)) == IssueKindAttribute)
            continue;
        listed.append({orderByName ? GetIssueName(issue) : GetIssueId(issue), issue});
    }
    if (!orderByName) {
        list.append(listed);
        return;
    }
    std::stable_sort(listed.begin(), listed.end(), [](const TElementItem& a, const TElementItem& b) {
        return QString::localeAwareCompare(a.text.toUpper(), b.text.toUpper()) < 0;
    });
    list.clear();
    for (const TElementItem& item : listed)
        list.append({GetIssueId(item.element), item.element});
}

void TCampaignTx::ListIssueValueTexts(QStringList& list, const QString& id, bool allStrengths) const {
    if (GetIssueTypeById(id) == IssueKindPosition) {
        list << QStringLiteral("far_left") << QStringLiteral("left") << QStringLiteral("center_left")
             << QStringLiteral("center") << QStringLiteral("center_right") << QStringLiteral("right")
             << QStringLiteral("far_right");
        return;
    }
    if (allStrengths)
        list << QStringLiteral("very weak") << QStringLiteral("weak") << QStringLiteral("normal")
             << QStringLiteral("strong");
    list << QStringLiteral("very strong");
}

QString TCampaignTx::GetIssuePositionDescriptionById(const QString& issueId,
                                                     const QString& positionName) const {
    const XMLElement* position = FindPosition(FindIssue(issueId), positionName);
    return ChildText(position, "description");
}

void TCampaignTx::SetIssuePositionDescriptionById(const QString& issueId, const QString& positionName,
                                                  const QString& description) {
    XMLElement* position = FindPosition(FindIssue(issueId), positionName);
    if (!position)
        return;
    SetOrAddChildText(position, "description", description.isEmpty() ? QStringLiteral("_") : description);
}
