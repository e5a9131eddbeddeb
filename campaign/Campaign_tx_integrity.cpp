// The campaign integrity check: every id one file names must be defined by the file that owns it, and no id
// may be defined twice in its id space.

#include "Campaign_tx.h"
#include "Id_references.h"
#include "Store_xml.h"

#include <algorithm>
#include <cstring>
#include <QHash>
#include <QSet>
#include <string>
#include <vector>

using tinyxml2::XMLElement;
using namespace StoreXml;
using IdReferences::TTarget;

namespace {

enum class TSpace { Party, Leader, ViceLeader, Crusader, Issue, Unit, Event, Endorser };

struct TDefinition {
    TCampaignFile file;
    const char* path; // element names from the root, joined by ">"
    TSpace space;
};

const char* const UnitLevels[] = {
    "political_unit",
    "political_unit>political_units>political_unit",
    "political_unit>political_units>political_unit>political_units>political_unit",
};

const TDefinition FixedDefinitions[] = {
    {TCampaignFile::Parties, "party", TSpace::Party},
    {TCampaignFile::Parties, "party>leaders>leader", TSpace::Leader},
    {TCampaignFile::Parties, "party>viceleaders>viceleader", TSpace::ViceLeader},
    {TCampaignFile::Parties, "party>leaders>leader>crusaders>crusader", TSpace::Crusader},
    {TCampaignFile::Endorsers, "endorser>crusader", TSpace::Crusader},
    {TCampaignFile::Issues, "issue", TSpace::Issue},
    {TCampaignFile::Events, "scripted_events>event", TSpace::Event},
    {TCampaignFile::Endorsers, "endorser", TSpace::Endorser},
};

QString SpaceWord(TSpace space) {
    switch (space) {
    case TSpace::Party:
        return QStringLiteral("party");
    case TSpace::Leader:
        return QStringLiteral("leader");
    case TSpace::ViceLeader:
        return QStringLiteral("vice leader");
    case TSpace::Crusader:
        return QStringLiteral("surrogate");
    case TSpace::Issue:
        return QStringLiteral("issue");
    case TSpace::Unit:
        return QStringLiteral("political unit");
    case TSpace::Event:
        return QStringLiteral("event");
    case TSpace::Endorser:
        return QStringLiteral("endorser");
    }
    return {};
}

QString TargetWord(TTarget target) {
    switch (target) {
    case TTarget::Party:
        return QStringLiteral("party");
    case TTarget::Leader:
        return QStringLiteral("leader");
    case TTarget::ViceLeader:
        return QStringLiteral("vice leader");
    case TTarget::RunningMate:
        return QStringLiteral("running mate");
    case TTarget::Issue:
        return QStringLiteral("issue");
    case TTarget::Unit:
        return QStringLiteral("political unit");
    case TTarget::Event:
        return QStringLiteral("event");
    }
    return {};
}

QString Where(TCampaignFile file, int line) {
    return line > 0 ? QStringLiteral("%1, line %2").arg(CampaignFileName(file)).arg(line)
                    : CampaignFileName(file);
}

bool IsPartyMember(const XMLElement* party, const QString& id) {
    return FindChildById(Child(party, "leaders"), "leader", id) ||
           FindChildById(Child(party, "viceleaders"), "viceleader", id);
}

class TChecker {
public:
    explicit TChecker(const TCampaignTx& store) : store(store) {}

    QList<TIntegrityProblem> Run() {
        for (const TDefinition& definition : FixedDefinitions)
            Define(definition.file, definition.path, definition.space);
        for (const char* level : UnitLevels)
            Define(TCampaignFile::PoliticalUnits, level, TSpace::Unit);

        for (const IdReferences::TReference& reference : IdReferences::All())
            Check(reference);

        std::stable_sort(problems.begin(), problems.end(),
                         [](const TIntegrityProblem& a, const TIntegrityProblem& b) {
                             if (a.file != b.file)
                                 return static_cast<int>(a.file) < static_cast<int>(b.file);
                             return a.line < b.line;
                         });
        return problems;
    }

private:
    struct TFirst {
        TCampaignFile file;
        int line;
    };

    void Define(TCampaignFile file, const char* path, TSpace space) {
        // Leaders and vice leaders share one id space: a vice leader may not take a leader's id.
        const TSpace shared = space == TSpace::ViceLeader ? TSpace::Leader : space;
        QHash<QString, TFirst>& firsts = firstDefinitions[static_cast<int>(shared)];
        for (const XMLElement* element : IdReferences::ElementsAt(store.Root(file), path)) {
            const QString id = AttributeText(element, "id");
            defined[static_cast<int>(space)].insert(id);
            const QString key = id.toCaseFolded();
            const auto first = firsts.constFind(key);
            if (first == firsts.constEnd()) {
                firsts.insert(key, {file, element->GetLineNum()});
                continue;
            }
            TIntegrityProblem problem =
                Problem(TIntegrityProblem::TKind::Duplicate, file, element, SpaceWord(space), id);
            problem.firstDefinedAt = Where(first->file, first->line);
            problems.append(problem);
        }
    }

    void Check(const IdReferences::TReference& reference) {
        for (const XMLElement* element :
             IdReferences::ElementsAt(store.Root(reference.file), reference.path)) {
            const QString id = AttributeText(element, reference.attribute);
            if (reference.optional && IdReferences::IsNone(id))
                continue;
            if (!Resolves(reference.target, element, id))
                problems.append(Problem(TIntegrityProblem::TKind::Dangling, reference.file, element,
                                        TargetWord(reference.target), id));
        }
    }

    bool Resolves(TTarget target, const XMLElement* element, const QString& id) const {
        switch (target) {
        case TTarget::Party:
            return Defined(TSpace::Party, id);
        case TTarget::Leader:
            return Defined(TSpace::Leader, id);
        case TTarget::ViceLeader:
            return Defined(TSpace::ViceLeader, id);
        case TTarget::RunningMate:
            return IsPartyMember(IdReferences::HoldingParty(element), id);
        case TTarget::Issue:
            return Defined(TSpace::Issue, id);
        case TTarget::Unit:
            return Defined(TSpace::Unit, id);
        case TTarget::Event:
            return Defined(TSpace::Event, id);
        }
        return false;
    }

    bool Defined(TSpace space, const QString& id) const {
        return defined[static_cast<int>(space)].contains(id);
    }

    static TIntegrityProblem Problem(TIntegrityProblem::TKind kind, TCampaignFile file,
                                     const XMLElement* element, const QString& what, const QString& id) {
        TIntegrityProblem problem;
        problem.kind = kind;
        problem.file = file;
        problem.path = IdReferences::ElementPath(element);
        problem.line = element->GetLineNum();
        problem.what = what;
        problem.id = id;
        return problem;
    }

    const TCampaignTx& store;
    std::array<QSet<QString>, 8> defined;
    std::array<QHash<QString, TFirst>, 8> firstDefinitions;
    QList<TIntegrityProblem> problems;
};

} // namespace

QString TIntegrityProblem::Text() const {
    const QString place = Where(file, line) + QStringLiteral(", ") + path + QStringLiteral(": ");
    if (kind == TKind::Duplicate)
        return place + QStringLiteral("the %1 id \"%2\" is already defined at %3 (letter case ignored).")
                           .arg(what, id, firstDefinedAt);
    return place + QStringLiteral("the %1 \"%2\" is defined nowhere.").arg(what, id);
}

QList<TIntegrityProblem> TCampaignTx::CheckCampaignIntegrity() const {
    return TChecker(*this).Run();
}
