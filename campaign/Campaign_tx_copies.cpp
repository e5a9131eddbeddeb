// Copies: a whole campaign folder under a new name in the user campaigns folder, and a leader, a vice leader
// or a surrogate copied within the campaign (a leader with its places on the primary ballots and in the
// primaries figures).

#include "Campaign_tx.h"
#include "Store_xml.h"
#include "Unit_tree.h"

#include "File_utilities.h"
#include "Folders.h"
#include "Message_service.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string_view>
#include <vector>

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;
using tinyxml2::XMLNode;
using namespace StoreXml;

namespace {

const QString InvalidFolderNameText =
    QStringLiteral("Invalid folder name! Characters such as *, ?, <, >, /, \\, "
                   "|, \", and : are not valid for folder names.");

// A broken link counts: nothing can be made under its name either.
bool Occupied(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

void ShowFolderError(const QString& text) {
    ShowMessageBox(text, nullptr, QStringLiteral("File Error"));
}

QString WithoutTrailingSeparators(QString path) {
    while (!path.isEmpty() && (path.back() == QLatin1Char('/') || path.back() == QLatin1Char('\\')))
        path.chop(1);
    return path;
}

bool IsInside(const QString& inner, const QString& outer) {
    const QString innerPath = QFileInfo(inner).canonicalFilePath();
    const QString outerPath = QFileInfo(outer).canonicalFilePath();
    return !innerPath.isEmpty() && !outerPath.isEmpty() && innerPath.startsWith(outerPath + QLatin1Char('/'));
}

// Links are removed, never followed, so a link in the tree cannot take a folder elsewhere with it.
bool RemoveTree(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink())
        return QFile::remove(path);
    return !info.exists() || QDir(path).removeRecursively();
}

// The copy is made beside the target and put in its place only when it is whole; the folder it replaces is
// moved aside first and comes back when the swap fails. So the target holds either its old files or exactly
// the source's, and a failed copy leaves nothing behind.
bool CopyIntoPlace(const QString& source, const QString& userFolder, const QString& name,
                   const QString& target) {
    if (IsInside(source, target)) {
        ShowFolderError(
            QStringLiteral("The folder %1 cannot be replaced by a folder inside it.").arg(Shown(target)));
        return false;
    }
    const QString staging = CreateUniqueFolder(userFolder, name + QStringLiteral(".saving"));
    if (staging.isEmpty()) {
        ShowFolderError(QStringLiteral("Unable to create a folder in %1.").arg(Shown(userFolder)));
        return false;
    }
    const TFileOutcome copied = CopyFolder(source, staging);
    if (!copied) {
        RemoveTree(staging);
        ShowFolderError(copied.message);
        return false;
    }
    QString aside;
    if (Occupied(target)) {
        aside = FirstFreeName(target + QStringLiteral(".old"), Occupied);
        if (aside.isEmpty() || !QDir().rename(target, aside)) {
            RemoveTree(staging);
            ShowFolderError(QStringLiteral("Unable to replace the folder %1.").arg(Shown(target)));
            return false;
        }
    }
    if (!QDir().rename(staging, target)) {
        if (!aside.isEmpty())
            QDir().rename(aside, target);
        RemoveTree(staging);
        ShowFolderError(QStringLiteral("Unable to create the folder %1.").arg(Shown(target)));
        return false;
    }
    if (!aside.isEmpty() && !RemoveTree(aside))
        ShowFolderError(
            QStringLiteral("The scenario was copied, but its old folder could not be removed from %1.")
                .arg(Shown(aside)));
    return true;
}

} // namespace

QString TCampaignTx::MakeUniqueFolderName(const QString& path) {
    QString candidate = path;
    for (qint64 number = 2; Occupied(candidate); ++number)
        candidate = path + QLatin1Char(' ') + QString::number(number);
    return candidate;
}

QString TCampaignTx::SaveAsFolder(const QString& sourceFolder) {
    const auto userScenariosFolder = [] {
        const QString folder = GetUserScenariosFolder();
        if (folder.isEmpty())
            ShowMessageBox(QStringLiteral("Error finding user campaigns folder."));
        return folder;
    };
    QString userFolder = userScenariosFolder();
    if (userFolder.isEmpty())
        return {};
    const QString sourceName = ExtractLastPathPart(WithoutTrailingSeparators(sourceFolder));
    QString name = sourceName.isEmpty()
                       ? QString()
                       : ExtractLastPathPart(MakeUniqueFolderName(JoinPath(userFolder, sourceName)));

    for (;;) {
        TTextPromptRequest request;
        request.caption = QStringLiteral("Scenario Folder Name");
        request.prompt = QStringLiteral("Enter the new folder name of your scenario.");
        request.value = name;
        QString typed;
        if (!MessageService().PromptText(request, typed))
            return {};
        name = typed;

        userFolder = userScenariosFolder();
        if (userFolder.isEmpty())
            return {};
        const QString target = ChildFolderPath(userFolder, name);
        if (target.isEmpty()) {
            ShowMessageBox(InvalidFolderNameText, nullptr, QStringLiteral("Error"));
            continue;
        }
        const QFileInfo existing(target);
        if (existing.exists()) {
            // The campaign's own folder: the caller's save writes into it, and a copy onto itself would only
            // fail.
            if (existing == QFileInfo(sourceFolder))
                return target;
            if (!existing.isDir()) {
                ShowMessageBox(
                    QStringLiteral("A file of that name is in the way. Please choose another name."), nullptr,
                    QStringLiteral("Error"));
                continue;
            }
            if (!AskYesNo(QStringLiteral("This scenario already exists. Overwrite?"), nullptr,
                          QStringLiteral("Message")))
                continue;
        }
        return CopyIntoPlace(sourceFolder, userFolder, name, target) ? target : QString();
    }
}

// ---- A leader copied within the campaign

namespace {

bool Holds(const XMLDocument* document, const XMLNode* node) {
    return document && node && node->GetDocument() == document;
}

std::vector<XMLElement*> ChildrenNamed(XMLElement* parent, const char* name) {
    std::vector<XMLElement*> children;
    for (XMLElement* child = Child(parent, name); child; child = child->NextSiblingElement(name))
        children.push_back(child);
    return children;
}

// Matches are gathered before any entry is added, so that the entries added are not matched again.
std::vector<XMLElement*> ChildrenWithId(XMLElement* parent, const char* name, const QString& id) {
    std::vector<XMLElement*> matches;
    for (XMLElement* child : ChildrenNamed(parent, name))
        if (HasId(child, id))
            matches.push_back(child);
    return matches;
}

} // namespace

XMLElement* TCampaignTx::CopyLeader(XMLElement* sourceLeader, const QString& newId, XMLElement* party) {
    XMLElement* copy = CopyLeaderElement(sourceLeader, newId, party);
    if (copy) {
        CopyLeaderPrimaryBallotEntries(sourceLeader, copy);
        CopyLeaderPercentages(sourceLeader, copy);
    }
    return copy;
}

XMLElement* TCampaignTx::CopyLeaderElement(XMLElement* sourceLeader, const QString& newId,
                                           XMLElement* party) {
    XMLDocument* parties = Document(TCampaignFile::Parties);
    XMLElement* leaders = ::ChildElement(party, QStringLiteral("leaders"), false);
    if (!Holds(parties, leaders) || !Holds(parties, sourceLeader) ||
        sourceLeader->Name() != std::string_view("leader"))
        return nullptr;
    XMLElement* copy = ::NewChildElement(parties, QStringLiteral("leader"), leaders, false);
    CopyChildNodes(copy, sourceLeader, parties);
    ::SetAttributeString(copy, QStringLiteral("id"), newId);
    // The copy's surrogates still carry the source's ids; each is renamed in turn, so that it also steers
    // clear of the ids its siblings have just been given.
    for (XMLElement* crusader :
         ChildrenNamed(::ChildElement(copy, QStringLiteral("crusaders"), false), "crusader"))
        ::SetAttributeString(crusader, QStringLiteral("id"),
                             MakeUniqueCrusaderId(AttributeText(crusader, "id")));
    return copy;
}

// ---- New vice leaders and surrogates

namespace {

void RefuseUnlessFree(const QString& id, bool taken, const QString& space) {
    if (!TCampaignTx::IsUsableId(id))
        throw EEditRefused(
            QStringLiteral("\"%1\" cannot be an id: an id must not be empty nor \"NULL\", nor hold line "
                           "breaks, tabs or other control characters.")
                .arg(id));
    if (taken)
        throw EEditRefused(
            QStringLiteral("The id \"%1\" is taken by another %2 (letter case is ignored).").arg(id, space));
}

bool Named(const XMLElement* element, const char* name) {
    return element && element->Name() == std::string_view(name);
}

// The new entry: a copy of every child of the source under the new id, at the end of the list.
XMLElement* AppendCopy(XMLElement* list, const char* name, const XMLElement* source, const QString& newId) {
    XMLDocument* document = list->GetDocument();
    XMLElement* copy = ::NewChildElement(document, QString::fromLatin1(name), list, false);
    TCampaignTx::CopyChildNodes(copy, source, document);
    ::SetAttributeString(copy, QStringLiteral("id"), newId);
    return copy;
}

} // namespace

TEditResult TCampaignTx::CopyViceLeader(XMLElement* source, const QString& newId, XMLElement* party) {
    return RunEdit({TCampaignFile::Parties}, [&](TEditResult& result) {
        XMLDocument* parties = Document(TCampaignFile::Parties);
        if (!Holds(parties, source) || !Named(source, "viceleader") || !Holds(parties, party) ||
            ParentElement(party) != Root(TCampaignFile::Parties))
            throw EEditRefused(QStringLiteral("The vice leader or the party is not one of this campaign's."));
        RefuseUnlessFree(newId, MakeUniqueLeaderId(newId) != newId, QStringLiteral("leader or vice leader"));
        result.made = AppendCopy(::ChildElement(party, QStringLiteral("viceleaders"), true), "viceleader",
                                 source, newId);
    });
}

TEditResult TCampaignTx::CopyCrusader(XMLElement* source, const QString& newId, XMLElement* leader) {
    return RunEdit({TCampaignFile::Parties}, [&](TEditResult& result) {
        XMLDocument* parties = Document(TCampaignFile::Parties);
        const bool sourceKnown = Holds(parties, source) || Holds(Document(TCampaignFile::Endorsers), source);
        if (!sourceKnown || !Named(source, "crusader") || !Holds(parties, leader) || !Named(leader, "leader"))
            throw EEditRefused(QStringLiteral("The surrogate or the leader is not one of this campaign's."));
        RefuseUnlessFree(newId, MakeUniqueCrusaderId(newId) != newId, QStringLiteral("surrogate"));
        result.made =
            AppendCopy(::ChildElement(leader, QStringLiteral("crusaders"), true), "crusader", source, newId);
    });
}

TEditResult TCampaignTx::AddEndorserCrusader(const QString& crusaderId, XMLElement* endorser,
                                             const QString& homePoliticalUnitId) {
    return RunEdit({TCampaignFile::Endorsers}, [&](TEditResult& result) {
        XMLDocument* endorsers = Document(TCampaignFile::Endorsers);
        if (!Holds(endorsers, endorser) || !Named(endorser, "endorser"))
            throw EEditRefused(QStringLiteral("The endorser is not one of this campaign's."));
        RefuseUnlessFree(crusaderId, MakeUniqueCrusaderId(crusaderId) != crusaderId,
                         QStringLiteral("surrogate"));

        static const struct {
            const char* name;
            const char* text;
        } Template[] = {
            {"title", "title_here"},         {"first_name", "first_name_here"},
            {"last_name", "last_name_here"}, {"home_political_unit", nullptr},
            {"political_points_cost", "1"},  {"barnstorming_power", "1"},
            {"fundraising_power", "1"},      {"spin_power", "1"},
            {"last_for_days", "5"},          {"political_unit_bonuses", nullptr},
        };
        XMLElement* crusader = ::NewChildElement(endorsers, QStringLiteral("crusader"), endorser, false);
        for (const auto& field : Template) {
            XMLElement* child =
                ::NewChildElement(endorsers, QString::fromLatin1(field.name), crusader, false);
            if (field.text)
                child->InsertEndChild(endorsers->NewText(field.text));
        }
        ::SetAttributeString(Child(crusader, "home_political_unit"), QStringLiteral("id"),
                             homePoliticalUnitId);
        ::SetAttributeString(crusader, QStringLiteral("id"), crusaderId);
        result.made = crusader;
    });
}

void TCampaignTx::CopyLeaderPrimaryBallotEntries(const XMLElement* sourceLeader,
                                                 const XMLElement* newLeader) {
    XMLDocument* units = Document(TCampaignFile::PoliticalUnits);
    if (!units || !sourceLeader || !newLeader)
        return;
    const QString sourceId = AttributeText(sourceLeader, "id");
    const QString newId = AttributeText(newLeader, "id");
    // Every fundamental unit holds its own primaries: a leader missing from any of their ballots could not be
    // voted for there.
    UnitTree::ForEachFundamental(GetUniversalPoliticalUnit(), [&](const XMLElement* unit, const XMLElement*) {
        for (XMLElement* event = UnitTree::FirstEvent(unit); event; event = UnitTree::NextEvent(event)) {
            if (UnitTree::IsGeneralEvent(event))
                continue;
            XMLElement* ballot = ::ChildElement(event, QStringLiteral("ballot"), false);
            for (size_t i = 0, n = ChildrenWithId(ballot, "leader", sourceId).size(); i < n; ++i)
                ::SetAttributeString(::NewChildElement(units, QStringLiteral("leader"), ballot, false),
                                     QStringLiteral("id"), newId);
        }
    });
}

void TCampaignTx::CopyLeaderDefaultShift(const QString& sourceId, const QString& newId) {
    XMLDocument* percentages = Document(TCampaignFile::Percentages);
    XMLElement* root = percentages ? percentages->RootElement() : nullptr;
    if (!root || root->Name() != std::string_view("percentages"))
        return;
    XMLElement* shift = ::ChildElement(::ChildElement(root, QStringLiteral("shift"), false),
                                       QStringLiteral("primaries"), false);
    for (XMLElement* row : ChildrenWithId(shift, "relative_percentage", sourceId)) {
        XMLElement* added =
            ::NewChildElement(percentages, QStringLiteral("relative_percentage"), shift, false);
        ::SetAttributeString(added, QStringLiteral("id"), newId);
        if (const XMLNode* value = row->FirstChild())
            added->InsertEndChild(value->ShallowClone(percentages));
    }
}

void TCampaignTx::CopyLeaderPercentages(const XMLElement* sourceLeader, const XMLElement* newLeader) {
    XMLDocument* percentages = Document(TCampaignFile::Percentages);
    XMLElement* root = percentages ? percentages->RootElement() : nullptr;
    if (!root || root->Name() != std::string_view("percentages") || !sourceLeader || !newLeader)
        return;
    const QString sourceId = AttributeText(sourceLeader, "id");
    const QString newId = AttributeText(newLeader, "id");
    CopyLeaderDefaultShift(sourceId, newId);

    static const char* const Figures[] = {"total", "undecided", "alienated", "leaning", "committed"};
    for (XMLElement* unit :
         ChildrenNamed(::ChildElement(root, QStringLiteral("political_units"), false), "political_unit"))
        for (XMLElement* party :
             ChildrenNamed(::ChildElement(unit, QStringLiteral("parties"), false), "party")) {
            XMLElement* primaries = ::ChildElement(party, QStringLiteral("primaries"), false);
            for (XMLElement* row : ChildrenNamed(primaries, "leader")) {
                if (GetAttributeString(row, QStringLiteral("id"), QString()) != sourceId)
                    continue;
                XMLElement* added =
                    ::NewChildElement(percentages, QStringLiteral("leader"), primaries, false);
                SetAttributeString(added, QStringLiteral("id"), newId);
                for (const char* figure : Figures)
                    SetAttributeString(added, QString::fromLatin1(figure),
                                       GetAttributeString(row, QString::fromLatin1(figure), QString()));
            }
        }
}
