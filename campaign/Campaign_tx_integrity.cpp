// The campaign integrity check: every id one file names must be defined by the file that owns it, and no id
// may be defined twice in its id space. The places are kept in two tables, so a new kind of reference is one
// more row.

#include "Campaign_tx.h"
#include "Store_xml.h"

#include <algorithm>
#include <cstring>
#include <QHash>
#include <QSet>
#include <string>
#include <vector>

using tinyxml2::XMLElement;
using namespace StoreXml;

namespace {

enum class TSpace { Party, Leader, ViceLeader, Crusader, Issue, Unit, Event, Endorser };

// What a reference must name. A running mate is a leader or vice leader of the party holding the entry.
enum class TTarget { Party, Leader, ViceLeader, RunningMate, Issue, Unit, Event };

struct TDefinition {
    TCampaignFile file;
    const char* path; // element names from the root, joined by ">"
    TSpace space;
};

struct TReference {
    TCampaignFile file;
    const char* path;
    const char* attribute;
    TTarget target;
    // An optional reference may be left empty, or "-1" where the files use that for "none".
    bool optional = false;
};

// The three levels of the unit tree, for the places every unit may hold.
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

const TReference FixedReferences[] = {
    {TCampaignFile::Scenario, "debates>primaries>party", "id", TTarget::Party},
    {TCampaignFile::Scenario, "debates>general_election>debate>invites>invite", "party_id", TTarget::Party},
    {TCampaignFile::Scenario, "debates>primaries>party>debate>invites>invite", "party_id", TTarget::Party},

    {TCampaignFile::Parties, "party>platform>issue", "id", TTarget::Issue},
    {TCampaignFile::Parties, "party>convention>political_unit", "id", TTarget::Unit},
    {TCampaignFile::Parties, "party>regional_party_political_units>political_unit", "id", TTarget::Unit,
     true},
    {TCampaignFile::Parties, "party>leaders>leader>home_political_unit", "id", TTarget::Unit, true},
    {TCampaignFile::Parties, "party>leaders>leader>platform>issue", "id", TTarget::Issue},
    {TCampaignFile::Parties, "party>leaders>leader>percentage_bonuses>political_unit", "id", TTarget::Unit},
    {TCampaignFile::Parties, "party>leaders>leader>viceleaders>viceleader", "id", TTarget::RunningMate},
    {TCampaignFile::Parties, "party>leaders>leader>status", "vice_leader_id", TTarget::RunningMate, true},
    {TCampaignFile::Parties, "party>leaders>leader>crusaders>crusader>home_political_unit", "id",
     TTarget::Unit, true},
    {TCampaignFile::Parties, "party>leaders>leader>crusaders>crusader>political_unit_bonuses>political_unit",
     "id", TTarget::Unit},
    {TCampaignFile::Parties, "party>viceleaders>viceleader>home_political_unit", "id", TTarget::Unit, true},
    {TCampaignFile::Parties, "party>viceleaders>viceleader>percentage_bonuses>political_unit", "id",
     TTarget::Unit},

    {TCampaignFile::Percentages, "shift>percentage_point", "id", TTarget::Party},
    {TCampaignFile::Percentages, "shift>relative_percentage", "id", TTarget::Party},
    {TCampaignFile::Percentages, "shift>primaries>relative_percentage", "id", TTarget::Leader},
    {TCampaignFile::Percentages, "shifts>shift>percentage_point", "id", TTarget::Party},
    {TCampaignFile::Percentages, "shifts>shift>relative_percentage", "id", TTarget::Party},
    {TCampaignFile::Percentages, "shifts>shift>primaries>relative_percentage", "id", TTarget::Leader},
    {TCampaignFile::Percentages, "political_units>political_unit", "id", TTarget::Unit},
    {TCampaignFile::Percentages, "political_units>political_unit>parties>party", "id", TTarget::Party},
    {TCampaignFile::Percentages, "political_units>political_unit>parties>party>primaries>leader", "id",
     TTarget::Leader},
    {TCampaignFile::Percentages, "polls>poll", "political_unit_id", TTarget::Unit},
    {TCampaignFile::Percentages, "polls>poll>percentages>party", "party_id", TTarget::Party},
    {TCampaignFile::Percentages, "polls>poll>percentages>party", "leader_id", TTarget::Leader, true},
    {TCampaignFile::Percentages, "polls>poll>percentages>leader", "leader_id", TTarget::Leader},

    {TCampaignFile::Relations, "parties>relation", "from", TTarget::Party},
    {TCampaignFile::Relations, "parties>relation", "to", TTarget::Party},
    {TCampaignFile::Relations, "leaders>relation", "from", TTarget::Leader},
    {TCampaignFile::Relations, "leaders>relation", "to", TTarget::Leader},

    {TCampaignFile::Events, "scripted_events>event>conditions>condition>leader", "id", TTarget::Leader},
    {TCampaignFile::Events, "scripted_events>event>conditions>condition>vice_leader", "id",
     TTarget::ViceLeader},
    {TCampaignFile::Events, "scripted_events>event>conditions>condition>party", "id", TTarget::Party},
    {TCampaignFile::Events, "scripted_events>event>conditions>condition>event_occurred", "id",
     TTarget::Event},
    {TCampaignFile::Events, "scripted_events>event>conditions>condition>event_not_occurred", "id",
     TTarget::Event},
    {TCampaignFile::Events, "scripted_events>event>outcomes>outcome>issue_affected", "id", TTarget::Issue,
     true},
    {TCampaignFile::Events, "scripted_events>event>outcomes>outcome>effects>leader", "id", TTarget::Leader},
    {TCampaignFile::Events, "scripted_events>event>outcomes>outcome>effects>vice_leader", "id",
     TTarget::ViceLeader},
    {TCampaignFile::Events, "scripted_events>event>outcomes>outcome>effects>party", "id", TTarget::Party},

    {TCampaignFile::Endorsers, "endorser>political_units_affected>political_unit", "id", TTarget::Unit},
    {TCampaignFile::Endorsers, "endorser>issues>issue", "id", TTarget::Issue, true},
    {TCampaignFile::Endorsers, "endorser>party_stance>party", "id", TTarget::Party},
    {TCampaignFile::Endorsers, "endorser>leader_stance>leader", "id", TTarget::Leader},
    {TCampaignFile::Endorsers, "endorser>crusader>home_political_unit", "id", TTarget::Unit, true},
    {TCampaignFile::Endorsers, "endorser>crusader>political_unit_bonuses>political_unit", "id",
     TTarget::Unit},

    {TCampaignFile::Ads, "ad_type>broadcast_costs>political_unit", "id", TTarget::Unit},

    {TCampaignFile::RankedChoice, "parties>source_party", "id", TTarget::Party},
    {TCampaignFile::RankedChoice, "parties>source_party>voter_flow>target_party", "id", TTarget::Party},
};

// Places every unit may hold, under each of the three levels.
const TReference UnitReferences[] = {
    {TCampaignFile::PoliticalUnits, "issue_centers>issue", "id", TTarget::Issue},
    {TCampaignFile::PoliticalUnits, "election_events>event>party", "id", TTarget::Party},
    {TCampaignFile::PoliticalUnits, "election_events>event>seat", "incumbent_party", TTarget::Party, true},
    {TCampaignFile::PoliticalUnits, "election_events>event>ballot>party", "id", TTarget::Party},
    {TCampaignFile::PoliticalUnits, "election_events>event>ballot>leader", "id", TTarget::Leader},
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

std::vector<std::string> Steps(const std::string& path) {
    std::vector<std::string> steps;
    size_t start = 0;
    for (size_t end; (end = path.find('>', start)) != std::string::npos; start = end + 1)
        steps.push_back(path.substr(start, end - start));
    steps.push_back(path.substr(start));
    return steps;
}

// Calls visit for every element the path reaches under the root, following every child of each name in
// document order. Paths are fixed and a few steps long.
template <typename F>
void ForEachAt(const XMLElement* parent, const std::vector<std::string>& steps, size_t step, F&& visit) {
    const char* name = steps[step].c_str();
    for (const XMLElement* child = parent->FirstChildElement(name); child;
         child = child->NextSiblingElement(name)) {
        if (step + 1 == steps.size())
            visit(child);
        else
            ForEachAt(child, steps, step + 1, visit);
    }
}

template <typename F> void ForEachAt(const XMLElement* root, const std::string& path, F&& visit) {
    if (root)
        ForEachAt(root, Steps(path), 0, visit);
}

int PlaceAmongNamesakes(const XMLElement* element, bool& alone) {
    int place = 1;
    for (const XMLElement* before = element->PreviousSiblingElement(element->Name()); before;
         before = before->PreviousSiblingElement(element->Name()))
        ++place;
    alone = place == 1 && !element->NextSiblingElement(element->Name());
    return place;
}

QString ElementPath(const XMLElement* element) {
    QStringList steps;
    for (const XMLElement* at = element; at; at = ParentElement(at)) {
        QString step = QString::fromUtf8(at->Name());
        if (const char* id = at->Attribute("id")) {
            step += QStringLiteral("[id=%1]").arg(QString::fromUtf8(id));
        } else if (ParentElement(at)) {
            bool alone = false;
            const int place = PlaceAmongNamesakes(at, alone);
            if (!alone)
                step += QStringLiteral("[%1]").arg(place);
        }
        steps.prepend(step);
    }
    return steps.join(QStringLiteral(" > "));
}

QString Where(TCampaignFile file, int line) {
    return line > 0 ? QStringLiteral("%1, line %2").arg(CampaignFileName(file)).arg(line)
                    : CampaignFileName(file);
}

// The party element of parties.xml that holds the element, or null.
const XMLElement* HoldingParty(const XMLElement* element) {
    for (const XMLElement* at = ParentElement(element); at; at = ParentElement(at)) {
        const XMLElement* parent = ParentElement(at);
        if (parent && !ParentElement(parent) && std::strcmp(at->Name(), "party") == 0)
            return at;
    }
    return nullptr;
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

        for (const TReference& reference : FixedReferences)
            Check(reference, reference.path);
        for (const char* level : UnitLevels)
            for (const TReference& reference : UnitReferences)
                Check(reference, std::string(level) + '>' + reference.path);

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
        ForEachAt(store.Root(file), path, [&](const XMLElement* element) {
            const QString id = AttributeText(element, "id");
            defined[static_cast<int>(space)].insert(id);
            const QString key = id.toCaseFolded();
            const auto first = firsts.constFind(key);
            if (first == firsts.constEnd()) {
                firsts.insert(key, {file, element->GetLineNum()});
                return;
            }
            TIntegrityProblem problem =
                Problem(TIntegrityProblem::TKind::Duplicate, file, element, SpaceWord(space), id);
            problem.firstDefinedAt = Where(first->file, first->line);
            problems.append(problem);
        });
    }

    void Check(const TReference& reference, const std::string& path) {
        ForEachAt(store.Root(reference.file), path, [&](const XMLElement* element) {
            const QString id = AttributeText(element, reference.attribute);
            if (reference.optional && (id.isEmpty() || id == QLatin1String("-1")))
                return;
            if (!Resolves(reference.target, element, id))
                problems.append(Problem(TIntegrityProblem::TKind::Dangling, reference.file, element,
                                        TargetWord(reference.target), id));
        });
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
            return IsPartyMember(HoldingParty(element), id);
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
        problem.path = ElementPath(element);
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
