// The places where one campaign file names an id another defines, kept as tables so that a new kind of
// reference is one more row.

#include "Id_references.h"
#include "Store_xml.h"

#include <cstring>
#include <iterator>

using tinyxml2::XMLElement;

namespace IdReferences {

namespace {

// The three levels of the unit tree, for the places every unit may hold.
const char* const UnitLevels[] = {
    "political_unit",
    "political_unit>political_units>political_unit",
    "political_unit>political_units>political_unit>political_units>political_unit",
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

    {TCampaignFile::PoliticalUnits, "political_unit>party_with_congressional_delegation_majority", "id",
     TTarget::Party, true},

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
    // A poll of one party's contest.
    {TCampaignFile::Percentages, "polls>poll", "party_id", TTarget::Party, true},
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

std::vector<std::string> Steps(const std::string& path) {
    std::vector<std::string> steps;
    size_t start = 0;
    for (size_t end; (end = path.find('>', start)) != std::string::npos; start = end + 1)
        steps.push_back(path.substr(start, end - start));
    steps.push_back(path.substr(start));
    return steps;
}

// Paths are fixed and a few steps long, so the depth of the recursion is bounded by the tables.
void Collect(XMLElement* parent, const std::vector<std::string>& steps, size_t step,
             std::vector<XMLElement*>& found) {
    const char* name = steps[step].c_str();
    for (XMLElement* child = parent->FirstChildElement(name); child;
         child = child->NextSiblingElement(name)) {
        if (step + 1 == steps.size())
            found.push_back(child);
        else
            Collect(child, steps, step + 1, found);
    }
}

int PlaceAmongNamesakes(const XMLElement* element, bool& alone) {
    int place = 1;
    for (const XMLElement* before = element->PreviousSiblingElement(element->Name()); before;
         before = before->PreviousSiblingElement(element->Name()))
        ++place;
    alone = place == 1 && !element->NextSiblingElement(element->Name());
    return place;
}

std::vector<TReference> MakeAll() {
    std::vector<TReference> all(std::begin(FixedReferences), std::end(FixedReferences));
    for (const char* level : UnitLevels)
        for (TReference reference : UnitReferences) {
            reference.path = std::string(level) + '>' + reference.path;
            all.push_back(reference);
        }
    return all;
}

} // namespace

const std::vector<TReference>& All() {
    static const std::vector<TReference> all = MakeAll();
    return all;
}

std::vector<XMLElement*> ElementsAt(XMLElement* root, const std::string& path) {
    std::vector<XMLElement*> found;
    if (root)
        Collect(root, Steps(path), 0, found);
    return found;
}

const XMLElement* HoldingParty(const XMLElement* element) {
    for (const XMLElement* at = StoreXml::ParentElement(element); at; at = StoreXml::ParentElement(at)) {
        const XMLElement* parent = StoreXml::ParentElement(at);
        if (parent && !StoreXml::ParentElement(parent) && std::strcmp(at->Name(), "party") == 0)
            return at;
    }
    return nullptr;
}

QString HoldingEventId(const XMLElement* element) {
    for (const XMLElement* at = element; at; at = StoreXml::ParentElement(at))
        if (std::strcmp(at->Name(), "event") == 0)
            return StoreXml::AttributeText(at, "id");
    return {};
}

QString ElementPath(const XMLElement* element) {
    QStringList steps;
    for (const XMLElement* at = element; at; at = StoreXml::ParentElement(at)) {
        QString step = QString::fromUtf8(at->Name());
        if (const char* id = at->Attribute("id")) {
            step += QStringLiteral("[id=%1]").arg(QString::fromUtf8(id));
        } else if (StoreXml::ParentElement(at)) {
            bool alone = false;
            const int place = PlaceAmongNamesakes(at, alone);
            if (!alone)
                step += QStringLiteral("[%1]").arg(place);
        }
        steps.prepend(step);
    }
    return steps.join(QStringLiteral(" > "));
}

bool IsNone(const QString& id) {
    return id.isEmpty() || id == QLatin1String("-1");
}

} // namespace IdReferences
