// Issues across the campaign: new ids, new issues copied from others, deleted issues, their order and
// pictures. The edits walk the places Id_references.h lists, so that what the integrity check reads is what
// they keep in step, and run as one edit of the store: refused or failed, they change nothing.

#include "Campaign_tx.h"
#include "Id_references.h"
#include "Issue_type.h"
#include "Store_xml.h"

#include <algorithm>
#include <cstring>
#include <vector>

using tinyxml2::XMLElement;
using namespace StoreXml;
using IdReferences::TTarget;

namespace {

const QString IdName = QStringLiteral("id");

bool Named(const XMLElement* element, const char* name) {
    return element && std::strcmp(element->Name(), name) == 0;
}

// Every element that names an issue, in the table's order; gathered before any is changed, so an edit may
// remove what it has seen.
std::vector<XMLElement*> IssueReferences(const TCampaignTx& store,
                                         std::initializer_list<TCampaignFile> files) {
    std::vector<XMLElement*> found;
    for (const IdReferences::TReference& reference : IdReferences::All()) {
        if (reference.target != TTarget::Issue ||
            std::find(files.begin(), files.end(), reference.file) == files.end())
            continue;
        for (XMLElement* element : IdReferences::ElementsAt(store.Root(reference.file), reference.path))
            found.push_back(element);
    }
    return found;
}

// A copy of the element under the new id, after the parent's last child.
XMLElement* AppendCopy(const XMLElement* source, XMLElement* parent, const QString& newId) {
    XMLElement* copy = source->DeepClone(parent->GetDocument())->ToElement();
    copy->SetAttribute("id", newId.toUtf8().constData());
    parent->InsertEndChild(copy);
    return copy;
}

QString OutcomeLabel(const XMLElement* outcome) {
    const XMLElement* event = ParentElement(ParentElement(outcome));
    return QStringLiteral("The outcome \"%1\" of the event \"%2\"")
        .arg(TCampaignTx::GetOutcomeHeadline(outcome), TCampaignTx::GetEventId(event));
}

} // namespace

// ---- Checks shared by the edits

void TCampaignTx::CheckIssue(const XMLElement* issue) const {
    const XMLElement* issues = Root(TCampaignFile::Issues);
    if (!issues || !Named(issue, "issue") || ParentElement(issue) != issues)
        throw EEditRefused(QStringLiteral("The issue is not one of the campaign's issues."));
    if (AttributeText(issue, "id").isEmpty())
        throw EEditRefused(QStringLiteral("The issue has no id, so no reference can be told to be its."));
}

void TCampaignTx::CheckNewIssueId(const XMLElement* issue, const QString& newId) const {
    CheckUsableId(newId);
    if (newId == QLatin1String("-1"))
        throw EEditRefused(QStringLiteral("\"-1\" cannot be an issue's id: the campaign files use it for no "
                                          "issue."));
    for (const XMLElement* other = Child(Root(TCampaignFile::Issues), "issue"); other;
         other = other->NextSiblingElement("issue"))
        if (other != issue && AttributeText(other, "id").compare(newId, Qt::CaseInsensitive) == 0)
            throw EEditRefused(
                QStringLiteral("The id \"%1\" is taken by another issue (letter case is ignored).")
                    .arg(newId));
}

// ---- Ids

TEditResult TCampaignTx::ChangeIssueId(XMLElement* issue, const QString& newId) {
    const auto files = {TCampaignFile::Issues, TCampaignFile::Parties, TCampaignFile::PoliticalUnits,
                        TCampaignFile::Events, TCampaignFile::Endorsers};
    return RunEdit(files, [&](TEditResult&) {
        CheckIssue(issue);
        CheckNewIssueId(issue, newId);
        const QString oldId = AttributeText(issue, "id");
        SetAttributeString(issue, IdName, newId);
        // References to an id another issue still bears are that issue's.
        if (FindIssue(oldId))
            return;
        for (XMLElement* element : IssueReferences(*this, files))
            if (AttributeText(element, "id") == oldId)
                element->SetAttribute("id", newId.toUtf8().constData());
    });
}

// ---- New and deleted issues

TEditResult TCampaignTx::AddIssue(XMLElement* issue, const QString& newId) {
    return RunEdit({TCampaignFile::Issues, TCampaignFile::Parties, TCampaignFile::PoliticalUnits},
                   [&](TEditResult& result) {
                       CheckIssue(issue);
                       CheckNewIssueId(nullptr, newId);
                       const QString sourceId = AttributeText(issue, "id");
                       // Only the universal unit's centre is copied: the units below it inherit from it.
                       std::vector<XMLElement*> entries = IssueReferences(*this, {TCampaignFile::Parties});
                       for (XMLElement* centre =
                                Child(Child(GetUniversalPoliticalUnit(), "issue_centers"), "issue");
                            centre; centre = centre->NextSiblingElement("issue"))
                           entries.push_back(centre);
                       for (XMLElement* entry : entries)
                           if (AttributeText(entry, "id") == sourceId)
                               AppendCopy(entry, ParentElement(entry), newId);
                       result.made = AppendCopy(issue, Root(TCampaignFile::Issues), newId);
                   });
}

TEditResult TCampaignTx::DeleteIssue(const QString& issueId) {
    const auto files = {TCampaignFile::Issues, TCampaignFile::Parties, TCampaignFile::PoliticalUnits,
                        TCampaignFile::Events, TCampaignFile::Endorsers};
    return RunEdit(files, [&](TEditResult& result) {
        const QString fallback = QString::fromLatin1(FallbackIssueId);
        if (issueId.isEmpty())
            throw EEditRefused(QStringLiteral("An issue without id cannot be told from the others."));
        if (issueId == fallback)
            throw EEditRefused(QStringLiteral("The issue \"%1\" cannot be deleted: scripted events fall back "
                                              "to it when the issue an outcome names is gone.")
                                   .arg(fallback));
        if (!FindIssue(fallback))
            throw EEditRefused(
                QStringLiteral("No issue can be deleted while the campaign has no issue \"%1\", "
                               "which scripted events fall back to when the issue an outcome "
                               "names is gone. Add that issue first.")
                    .arg(fallback));
        if (XMLElement* issue = FindIssue(issueId))
            DeleteElement(issue);
        if (FindIssue(issueId))
            return;
        const QString word = QString::fromLatin1(FallbackIssueValueWord);
        for (XMLElement* element : IssueReferences(*this, files)) {
            if (AttributeText(element, "id") != issueId)
                continue;
            if (!Named(element, "issue_affected")) {
                DeleteElement(element);
                continue;
            }
            XMLElement* outcome = ParentElement(element);
            element->SetAttribute("id", FallbackIssueId);
            for (XMLElement* effect = Child(Child(outcome, "effects"), "issue_position"); effect;
                 effect = effect->NextSiblingElement("issue_position"))
                SetEffectId(effect, word);
            SetOutcomeTargetIssueCenter(outcome, word);
            result.notes.append(QStringLiteral("%1 now moves the issue \"%2\" instead of \"%3\".")
                                    .arg(OutcomeLabel(outcome), fallback, issueId));
        }
    });
}

// ---- Order and pictures

XMLElement* TCampaignTx::ShiftLeaderDown(XMLElement* leader) {
    return ShiftElementDown(leader, Document(TCampaignFile::Parties), OwnLeaders(leader));
}

XMLElement* TCampaignTx::ShiftLeaderUp(XMLElement* leader) {
    return ShiftElementUp(leader, Document(TCampaignFile::Parties), OwnLeaders(leader));
}

XMLElement* TCampaignTx::ShiftPartyDown(XMLElement* party) {
    return ShiftElementDown(party, Document(TCampaignFile::Parties),
                            OwnParent(party, TCampaignFile::Parties));
}

XMLElement* TCampaignTx::ShiftPartyUp(XMLElement* party) {
    return ShiftElementUp(party, Document(TCampaignFile::Parties), OwnParent(party, TCampaignFile::Parties));
}

XMLElement* TCampaignTx::ShiftIssueDown(XMLElement* issue) {
    return ShiftElementDown(issue, Document(TCampaignFile::Issues), OwnParent(issue, TCampaignFile::Issues));
}

XMLElement* TCampaignTx::ShiftIssueUp(XMLElement* issue) {
    return ShiftElementUp(issue, Document(TCampaignFile::Issues), OwnParent(issue, TCampaignFile::Issues));
}

// The file's root when it holds the record (a party or an issue) directly, else null, which leaves the record
// where it is.
XMLElement* TCampaignTx::OwnParent(XMLElement* record, TCampaignFile file) const {
    XMLElement* root = Root(file);
    const char* name = file == TCampaignFile::Parties ? "party" : "issue";
    return root && Named(record, name) && ParentElement(record) == root ? root : nullptr;
}

// The leader's own list: parties may share leader ids, so the list is never looked up by the leader's id.
XMLElement* TCampaignTx::OwnLeaders(XMLElement* leader) const {
    XMLElement* leaders = ParentElement(leader);
    return Named(leader, "leader") && Named(leaders, "leaders") &&
                   OwnParent(ParentElement(leaders), TCampaignFile::Parties)
               ? leaders
               : nullptr;
}

bool TIssuesXml::SetIssuePicture(XMLElement* issue, const QString& fileName) {
    if (!issue || !IsSafePictureName(fileName))
        return false;
    SetOrAddChildText(issue, "picture", fileName);
    return true;
}
