// Game creation's issues and party platforms: the national issues of issues.xml, and every party's position
// on each of them as parties.xml states it.
#include "Campaign_tx.h"
#include "Game_engine.h"
#include "Setup_read.h"
#include "Value_ranges.h"

#include <QHash>

using tinyxml2::XMLElement;

namespace {

// Value records of a position issue: one per child of "positions", taken as they stand.
void ReadPositions(const QString& file, const XMLElement* element, TIssue& issue) {
    const XMLElement* positions = element->FirstChildElement("positions");
    for (const XMLElement* child = positions ? positions->FirstChildElement() : nullptr; child;
         child = child->NextSiblingElement()) {
        auto position = std::make_unique<TIssuePosition>(
            TIssue::Parse(SetupRead::RequiredText(file, child, "name")), false);
        const char* id = child->Attribute("id");
        position->Id = id ? QString::fromUtf8(id) : QString();
        position->Description = SetupRead::RequiredText(file, child, "description");
        position->Fundraising = SetupRead::WholeIn(file, child, "fundraising", ValueRanges::Rule.WholeLo(),
                                                   ValueRanges::Rule.WholeHi());
        issue.AddPosition(std::move(position));
    }
}

// Saved games, platforms and units find issues by id, so an issue without one, or two with the same, could
// not be told apart.
void CheckIssueId(const QString& file, const XMLElement* element, const QString& id,
                  QHash<QString, const XMLElement*>& seen) {
    if (id.isEmpty())
        throw ECreationError(file, SetupRead::Where(element), id,
                             QStringLiteral("is no issue id: every issue needs an id of its own"));
    if (const XMLElement* first = seen.value(id))
        throw ECreationError(file, SetupRead::Where(element), id,
                             QStringLiteral("is also the id of %1: every issue needs an id of its own")
                                 .arg(SetupRead::Where(first)));
    seen.insert(id, element);
}

// The platform's entries by issue id; of two entries for one issue the first counts.
QHash<QString, const XMLElement*> PlatformEntries(const XMLElement* platform) {
    QHash<QString, const XMLElement*> entries;
    for (const XMLElement* entry = platform ? platform->FirstChildElement("issue") : nullptr; entry;
         entry = entry->NextSiblingElement()) {
        const char* id = entry->Attribute("id");
        const QString key = id ? QString::fromUtf8(id) : QString();
        if (!entries.contains(key))
            entries.insert(key, entry);
    }
    return entries;
}

} // namespace

void TGameEngine::TSetup::ReadIssues() {
    const TCampaignTx* campaign = Engine->CampaignStore.get();
    const XMLElement* root = campaign ? campaign->Root(TCampaignFile::Issues) : nullptr;
    if (!root)
        return;
    const QString file = CampaignFileName(TCampaignFile::Issues);
    QHash<QString, const XMLElement*> seen;
    for (const XMLElement* element = root->FirstChildElement("issue"); element;
         element = element->NextSiblingElement("issue")) {
        const QString id = TCampaignTx::GetIssueId(element);
        CheckIssueId(file, element, id, seen);
        auto issue = std::make_unique<TIssue>();
        issue->Id = id;
        issue->Name = SetupRead::RequiredText(file, element, "name");
        // Ids are unique, so the issue's own type is the one a look-up by its id finds.
        issue->Kind = TIssue::ParseType(SetupRead::RequiredText(file, element, "type"));
        issue->Importance = 2.0;
        issue->ScandalsApply = TCampaignTx::GetIssueScandalsApply(element);
        issue->Centre = 4.0;
        if (issue->IsAttribute()) {
            issue->Centre = 10.0;
            issue->AttributeMark = true;
            issue->AddStrengthPositions();
        } else {
            ReadPositions(file, element, *issue);
        }
        TIssue* added = issue.get();
        added->Index = Engine->Issues.AddIssue(std::move(issue));
    }
}

void TGameEngine::TSetup::ReadPartyPlatforms() {
    for (int i = 0; i < Engine->Parties.GetPartyCount(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        ReadPartyPlatform(Engine->Parties.GetParty(i),
                          at < PartyElements.size() ? PartyElements[at] : nullptr);
    }
}

void TGameEngine::TSetup::ReadPartyPlatform(TParty* party, const XMLElement* partyElement) {
    party->Platform.Party = party;
    Engine->IssuesG.RegisterPlatform(&party->Platform);
    const TCampaignTx* campaign = Engine->CampaignStore.get();
    const XMLElement* issues = campaign ? campaign->Root(TCampaignFile::Issues) : nullptr;
    if (!issues)
        return;
    if (!partyElement)
        partyElement = campaign->FindParty(party->Id);
    const QString partiesFile = CampaignFileName(TCampaignFile::Parties);
    const QString issuesFile = CampaignFileName(TCampaignFile::Issues);
    const XMLElement* platform = partyElement ? partyElement->FirstChildElement("platform") : nullptr;
    const QString where = platform       ? SetupRead::Where(platform)
                          : partyElement ? SetupRead::Where(partyElement) + QStringLiteral(" > platform")
                                         : QStringLiteral("parties > party[id=%1] > platform").arg(party->Id);
    if (!platform)
        Report.Add(partiesFile, where,
                   QStringLiteral("is missing: every position of the party is unknown (-1)"));
    const QHash<QString, const XMLElement*> entries = PlatformEntries(platform);
    for (const XMLElement* element = issues->FirstChildElement("issue"); element;
         element = element->NextSiblingElement("issue")) {
        if (TIssue::ParseType(GetElementText(element->FirstChildElement("type"))) == IssueKindAttribute)
            continue;
        const QString id = TCampaignTx::GetIssueId(element);
        TIssue* issue = Engine->Issues.FindIssue(id);
        // A plank must hold its issue: every look-up in a platform compares the planks' issues.
        if (!issue) {
            Report.Add(issuesFile, SetupRead::Where(element),
                       QStringLiteral("is no issue of the game: the party %1 takes no position on it")
                           .arg(party->Id));
            continue;
        }
        const XMLElement* entry = entries.value(id);
        const QString text = GetElementText(entry);
        const int position = TIssue::Parse(text);
        if (platform && !entry)
            Report.Add(
                partiesFile, where,
                QStringLiteral("holds no position on the issue %1: the position is unknown (-1)").arg(id));
        else if (entry && !TIssue::IsValidPosition(static_cast<unsigned int>(position)))
            Report.Add(partiesFile, SetupRead::Where(entry),
                       QStringLiteral("'%1' is not a position: the position is unknown (-1)").arg(text));
        party->Platform.AddIssue(position, issue, false);
    }
}
