// Accessors of issues.xml: issue records, the values an issue offers, and the descriptions of its positions.

#include "Campaign_tx.h"

#include "Issue_type.h"

#include <algorithm>
#include <cstring>

using tinyxml2::XMLElement;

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
    return GetElementText(issue->FirstChildElement("type"));
}

XMLElement* FindPosition(XMLElement* issue, const QString& positionName) {
    XMLElement* positions = issue ? issue->FirstChildElement("positions") : nullptr;
    const QString wanted = positionName.toUpper();
    for (XMLElement* position = positions ? positions->FirstChildElement("position") : nullptr; position;
         position = position->NextSiblingElement("position")) {
        if (GetElementText(position->FirstChildElement("name")).toUpper() == wanted)
            return position;
    }
    return nullptr;
}

} // namespace

XMLElement* TCampaignTx::FindIssue(const QString& id) const {
    const QByteArray wanted = id.toUtf8();
    for (XMLElement* issue = FirstIssue(*this); issue; issue = NextRecord(issue)) {
        const char* stored = issue->Attribute("id");
        if (std::strcmp(stored ? stored : "", wanted.constData()) == 0)
            return issue;
    }
    return nullptr;
}

QString TCampaignTx::GetIssueNameById(const QString& id) const {
    return GetIssueName(FindIssue(id));
}

QString TCampaignTx::GetIssueId(const XMLElement* issue) {
    const char* id = issue ? issue->Attribute("id") : nullptr;
    return id ? QString::fromUtf8(id) : QString();
}

QString TCampaignTx::GetIssueName(const XMLElement* issue) {
    return issue ? GetElementText(issue->FirstChildElement("name")) : QString();
}

void TCampaignTx::SetIssueName(XMLElement* issue, const QString& name) {
    SetElementText(ChildElement(issue, QStringLiteral("name"), true),
                   name.isEmpty() ? QStringLiteral("_") : name);
}

int TCampaignTx::GetIssueTypeById(const QString& id) const {
    const XMLElement* issue = FindIssue(id);
    return issue ? ParseIssueType(IssueTypeText(issue)) : IssueKindPosition;
}

bool TCampaignTx::GetIssueScandalsApply(const XMLElement* issue) {
    if (!issue)
        return false;
    const QString text = GetElementText(issue->FirstChildElement("scandals_apply"));
    return text == QLatin1String("1") || text == QLatin1String("yes");
}

void TCampaignTx::SetIssueScandalsApply(XMLElement* issue, bool apply) {
    SetElementText(ChildElement(issue, QStringLiteral("scandals_apply"), true),
                   apply ? QStringLiteral("1") : QStringLiteral("0"));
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
    return position ? GetElementText(position->FirstChildElement("description")) : QString();
}

void TCampaignTx::SetIssuePositionDescriptionById(const QString& issueId, const QString& positionName,
                                                  const QString& description) {
    XMLElement* position = FindPosition(FindIssue(issueId), positionName);
    if (!position)
        return;
    SetElementText(ChildElement(position, QStringLiteral("description"), true),
                   description.isEmpty() ? QStringLiteral("_") : description);
}
