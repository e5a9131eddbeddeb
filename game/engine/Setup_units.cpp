// Game creation's political units: the three-level tree of political_units.xml, each unit with its
// description and its own copy of every issue. One walk of the document: inherited values come from the
// parent unit already built, never from climbing the document again.
#include "Campaign_tx.h"
#include "Game_engine.h"
#include "Number_text.h"
#include "Setup_read.h"
#include "Store_xml.h"
#include "Unit_tree.h"
#include "Value_ranges.h"

#include <QHash>

using tinyxml2::XMLElement;

namespace {

const QString Inherit = QStringLiteral("Inherit");

QString UnitsFile() {
    return CampaignFileName(TCampaignFile::PoliticalUnits);
}

// Sibling units are found by name (saved games, the map, every look-up), so two of one id could not be told
// apart.
void CheckSiblingId(const XMLElement* element, const QString& id, QHash<QString, const XMLElement*>& seen) {
    if (const XMLElement* first = seen.value(id))
        throw ECreationError(
            UnitsFile(), SetupRead::Where(element), id,
            QStringLiteral("is also the id of %1: units beside each other need ids of their own")
                .arg(SetupRead::Where(first)));
    seen.insert(id, element);
}

// The "political_unit" children of the element's "political_units" list; none without the list.
std::vector<const XMLElement*> ChildUnitElements(const XMLElement* element) {
    std::vector<const XMLElement*> children;
    const XMLElement* list = element->FirstChildElement("political_units");
    for (const XMLElement* child = list ? list->FirstChildElement("political_unit") : nullptr; child;
         child = child->NextSiblingElement("political_unit"))
        children.push_back(child);
    return children;
}

qint64 WholeFigure(const XMLElement* unit, const char* name) {
    const XMLElement* child = SetupRead::Required(UnitsFile(), unit, name);
    const QString text = GetElementText(child);
    qint64 value = 0;
    if (!ParseWholeNumber(text, value))
        throw ECreationError(UnitsFile(), SetupRead::Where(child), text.isNull() ? QLatin1String("") : text,
                             QStringLiteral("is not a whole number"));
    if (!ValueRanges::People.Holds(static_cast<double>(value)))
        throw ECreationError(UnitsFile(), SetupRead::Where(child), text,
                             QStringLiteral("is no number of people the game can count"));
    return value;
}

// A whole number of the element's text, or of its child's when a child is named.
int Whole(const XMLElement* element, const QString& text, const char* child = nullptr) {
    const QString path =
        SetupRead::Where(element) + (child ? QStringLiteral(" > ") + QString::fromUtf8(child) : QString());
    return CreationRead::WholeIn(UnitsFile(), path, text.isNull() ? QLatin1String("") : text,
                                 ValueRanges::Rule.WholeLo(), ValueRanges::Rule.WholeHi());
}

// The unit's issue entries by issue id; of two entries for one issue the first counts.
QHash<QString, const XMLElement*> IssueEntries(const XMLElement* unit) {
    QHash<QString, const XMLElement*> entries;
    const XMLElement* centres = unit->FirstChildElement("issue_centers");
    for (const XMLElement* entry = centres ? centres->FirstChildElement("issue") : nullptr; entry;
         entry = entry->NextSiblingElement("issue")) {
        const QString id = StoreXml::AttributeText(entry, "id");
        if (!entries.contains(id))
            entries.insert(id, entry);
    }
    return entries;
}

// A value the entry lacks reads "Inherit".
QString EntryText(const XMLElement* entry, const char* name) {
    const XMLElement* child = entry ? entry->FirstChildElement(name) : nullptr;
    return child ? GetElementText(child) : Inherit;
}

std::unique_ptr<TIssue> CopyOfIssue(const TIssue& national) {
    auto issue = std::make_unique<TIssue>();
    issue->Id = national.Id;
    issue->Name = national.Name;
    issue->Kind = national.Kind;
    issue->AttributeMark = national.AttributeMark;
    issue->ScandalsApply = national.ScandalsApply;
    for (const auto& position : national.Positions) {
        auto copy = std::make_unique<TIssuePosition>();
        copy->Id = position->Id;
        copy->ValueText = position->ValueText;
        copy->Value = position->Value;
        copy->Description = position->Description;
        copy->Fundraising = position->Fundraising;
        issue->AddPosition(std::move(copy));
    }
    return issue;
}

// Every unit's election records, then the seats of every abstract unit's records tied to the same party's
// seats in its children. An abstract unit's records are modelled on its children's, so children come
// first, in document order; each unit is read from the element it was made from.
void ReadUnitElections(TGameEngine::TSetup& setup, TPU* nation) {
    const TElectionSetupIndex index = setup.BuildElectionIndex();
    QHash<const TPU*, const XMLElement*> elements;
    elements.reserve(qsizetype(setup.UnitElements.size()));
    for (const auto& [unit, element] : setup.UnitElements)
        elements.insert(unit, element);
    for (int i = 0; i < nation->GetChildCount(); ++i) {
        TPU* secondary = nation->GetChild(i);
        for (int j = 0; j < secondary->GetChildCount(); ++j) {
            TPU* unit = secondary->GetChild(j);
            setup.ReadElectionEvents(elements.value(unit), unit, index);
        }
        setup.ReadElectionEvents(elements.value(secondary), secondary, index);
    }
    setup.ReadElectionEvents(elements.value(nation), nation, index);
    nation->SeatsP.Init();
}

} // namespace

void TGameEngine::TSetup::ReadPoliticalUnitDescription(TPU& unit, const XMLElement* element,
                                                       const TPU* parent) {
    const TCampaignTx& campaign = *Engine->CampaignStore;
    TPUDescription& description = unit.Description;
    const TPUDescription* above = parent ? &parent->Description : nullptr;
    const QString where = SetupRead::Where(element);
    description.Name = campaign.GetPoliticalUnitDisplayName(element);
    description.Layer = StoreXml::ChildText(element, "layer");
    description.Abbreviation = campaign.GetPoliticalUnitDisplayAbbreviation(element);
    if (unit.Kind.IsFundamental()) {
        description.Population = static_cast<double>(WholeFigure(element, "population"));
        description.EligibleVoters = static_cast<double>(WholeFigure(element, "eligible_voters"));
        // In the congressional edition a seat not contested this cycle weighs as a token electorate.
        const XMLElement* general = UnitTree::FirstGeneralEvent(element);
        if (campaign.Edition && campaign.Edition->IsCongressional && general &&
            TCampaignTx::GetElectionEventOffYear(general) == QLatin1String("true")) {
            description.Population = 100.0;
            description.EligibleVoters = 100.0;
        }
    }

    // A child element present counts even when empty; without it the parent's value stands.
    const auto text = [&](const char* name, QString TPUDescription::*field) {
        const XMLElement* child = element->FirstChildElement(name);
        description.*field = child ? GetElementText(child) : above ? above->*field : QString();
    };
    text("capital", &TPUDescription::Capital);
    text("motto", &TPUDescription::Motto);
    if (const XMLElement* logo = element->FirstChildElement("logo"))
        description.Logo = ReadPictureName(UnitsFile(), SetupRead::Where(logo), GetElementText(logo),
                                           QStringLiteral("region_images"));
    else
        description.Logo = above ? above->Logo : QString();
    text("nickname", &TPUDescription::Nickname);
    text("blurb", &TPUDescription::Blurb);
    if (const XMLElement* year = element->FirstChildElement("year_of_entry"))
        description.YearOfEntry = Whole(year, GetElementText(year));
    else if (above)
        description.YearOfEntry = above->YearOfEntry;
    if (const XMLElement* majority =
            element->FirstChildElement("party_with_congressional_delegation_majority"))
        description.MajorityPartyId = StoreXml::AttributeText(majority, "id");
    else
        description.MajorityPartyId = above ? above->MajorityPartyId : QString();

    // Times of election night: -1 hands the question to the enclosing unit.
    const auto time = [&](const QString& value, const QString& path, int TPUDescription::*field, int top) {
        const int own = CreationRead::Whole(UnitsFile(), path, value);
        description.*field = own != -1 ? own : above ? above->*field : top;
    };
    time(TCampaignTx::GetPoliticalUnitPollCloseTime(element), where + QStringLiteral(" > poll_close_time"),
         &TPUDescription::PollCloseTime, -1);
    const auto pollsPath = [&](const char* name) {
        return where + QStringLiteral(" > polls@") + QString::fromUtf8(name);
    };
    time(TCampaignTx::GetPoliticalUnitTimeFinalResults(element), pollsPath("time_final_results"),
         &TPUDescription::TimeFinalResults, 2359);
    time(TCampaignTx::GetPoliticalUnitHowOftenResultsUpdated(element), pollsPath("how_often_results_updated"),
         &TPUDescription::HowOftenResultsUpdated, 10);
    time(TCampaignTx::GetPoliticalUnitTimeFinalResultsFromPollClose(element),
         pollsPath("time_final_results_from_poll_close"), &TPUDescription::TimeFinalResultsFromPollClose, -1);

    if (const XMLElement* cities = element->FirstChildElement("cities"))
        for (const XMLElement* city = cities->FirstChildElement(); city; city = city->NextSiblingElement())
            description.AddCity(GetElementText(city));

    const XMLElement* map = element->FirstChildElement("map");
    if (!map) {
        if (above) {
            description.FillPositions = above->FillPositions;
            description.AbbreviationX = above->AbbreviationX;
            description.AbbreviationY = above->AbbreviationY;
        }
        return;
    }
    if (const XMLElement* fills = map->FirstChildElement("fill_positions"))
        for (const XMLElement* position = fills->FirstChildElement(); position;
             position = position->NextSiblingElement()) {
            // An x of -1 marks no point and is kept so; any other point off the map is read as the
            // nearest pixel on it.
            const QString ownX = StoreXml::ChildText(position, "x");
            const int x = ownX == QLatin1String("-1")
                              ? -1
                              : Whole(position, TCampaignTx::GetFillPositionX(position), "x");
            const int y = Whole(position, TCampaignTx::GetFillPositionY(position), "y");
            description.AddFillPosition({x, y});
        }
    description.AbbreviationX = 0;
    description.AbbreviationY = 0;
    if (const XMLElement* label = map->FirstChildElement("abbreviation_position")) {
        description.AbbreviationX = Whole(label, TCampaignTx::GetPoliticalUnitAbbreviationX(element), "x");
        description.AbbreviationY = Whole(label, TCampaignTx::GetPoliticalUnitAbbreviationY(element), "y");
    }
}

void TGameEngine::TSetup::ReadPoliticalUnitIssues(TPU& unit, const XMLElement* element, const TPU* parent) {
    const QHash<QString, const XMLElement*> entries = IssueEntries(element);
    const bool primaries = !Engine->Elections.GeneralElectionStarted;
    const QString where = SetupRead::Where(element);
    for (const auto& national : Engine->Issues.Items) {
        auto issue = CopyOfIssue(*national);
        const XMLElement* entry = entries.value(issue->Id);
        const TIssue* above = parent ? parent->Issues.FindIssue(issue->Id) : nullptr;
        // Only the profile of the game's phase is read.
        const QString profile =
            EntryText(entry, primaries ? "initial_primaries_profile" : "initial_generalelection_profile");
        const bool inheritsImportance = profile.compare(Inherit, Qt::CaseInsensitive) == 0;
        issue->Importance =
            inheritsImportance ? (above ? above->Importance : -1.0) : TIssue::ParseImportance(profile);
        if (issue->Importance == -1 && (!inheritsImportance || !above))
            Report.Add(
                UnitsFile(), where,
                QStringLiteral("the importance '%1' of the issue %2 is no importance: kept as unknown (-1)")
                    .arg(profile, issue->Id));
        if (issue->IsAttribute()) {
            issue->Centre = 10.0;
        } else {
            const QString centre = EntryText(entry, "center");
            const bool inheritsCentre = centre == Inherit;
            issue->Centre = inheritsCentre ? (above ? above->Centre : -1.0) : TIssue::Parse(centre);
            if (issue->Centre == -1 && (!inheritsCentre || !above))
                Report.Add(
                    UnitsFile(), where,
                    QStringLiteral("the centre '%1' of the issue %2 is no position: kept as unknown (-1)")
                        .arg(centre, issue->Id));
        }
        TIssue* added = issue.get();
        added->Index = unit.Issues.AddIssue(std::move(issue));
    }
}

void TGameEngine::TSetup::ReadPoliticalUnits() {
    const TCampaignTx* campaign = Engine->CampaignStore.get();
    const XMLElement* root = campaign ? campaign->Root(TCampaignFile::PoliticalUnits) : nullptr;
    if (!root)
        return;
    const XMLElement* universal = root->FirstChildElement("political_unit");
    if (!universal)
        CreationRead::Missing(UnitsFile(), QStringLiteral("political_units > political_unit"));
    UnitElements.clear();
    Engine->RootUnit = std::make_unique<TPU>(Engine, StoreXml::AttributeText(universal, "id"), nullptr);
    TPU* nation = Engine->RootUnit.get();
    nation->Kind.SetValue(1);
    UnitElements.emplace_back(nation, universal);
    ReadPoliticalUnitDescription(*nation, universal, nullptr);
    ReadPoliticalUnitIssues(*nation, universal, nullptr);
    const std::vector<const XMLElement*> secondaries = ChildUnitElements(universal);
    if (secondaries.empty())
        Report.Add(UnitsFile(), SetupRead::Where(universal),
                   QStringLiteral("holds no units: no votes are cast"));
    QHash<QString, const XMLElement*> secondaryIds;
    for (const XMLElement* element : secondaries) {
        const QString id = StoreXml::AttributeText(element, "id");
        CheckSiblingId(element, id, secondaryIds);
        auto made = std::make_unique<TPU>(Engine, id, nation);
        made->Kind.SetValue(1);
        ReadPoliticalUnitDescription(*made, element, nation);
        ReadPoliticalUnitIssues(*made, element, nation);
        TPU* secondary = nation->AddChild(std::move(made));
        UnitElements.emplace_back(secondary, element);
        const std::vector<const XMLElement*> fundamentals = ChildUnitElements(element);
        if (fundamentals.empty())
            Report.Add(UnitsFile(), SetupRead::Where(element),
                       QStringLiteral("holds no units: no votes are cast in it"));
        QHash<QString, const XMLElement*> fundamentalIds;
        for (const XMLElement* child : fundamentals) {
            const QString childId = StoreXml::AttributeText(child, "id");
            CheckSiblingId(child, childId, fundamentalIds);
            auto unit = std::make_unique<TPU>(Engine, childId, secondary);
            ReadPoliticalUnitDescription(*unit, child, secondary);
            ReadPoliticalUnitIssues(*unit, child, secondary);
            UnitElements.emplace_back(secondary->AddChild(std::move(unit)), child);
            if (!ChildUnitElements(child).empty())
                Report.Add(UnitsFile(), SetupRead::Where(child),
                           QStringLiteral("holds units of a fourth level: they play no part in the game"));
        }
    }
    SumAbstractFigures();
    ReadUnitElections(*this, nation);
    Engine->IssuesG.RollUpIssuePositions();
    Engine->IssuesG.RollUpIssueWeights();
}

void TGameEngine::TSetup::SumAbstractFigures() {
    TPU* nation = Engine->RootUnit.get();
    double population = 0;
    double voters = 0;
    for (int i = 0; i < nation->GetChildCount(); ++i) {
        TPU* secondary = nation->GetChild(i);
        double secondaryPopulation = 0;
        double secondaryVoters = 0;
        for (int j = 0; j < secondary->GetChildCount(); ++j) {
            secondaryPopulation += secondary->GetChild(j)->Description.Population;
            secondaryVoters += secondary->GetChild(j)->Description.EligibleVoters;
        }
        secondary->Description.Population = secondaryPopulation;
        secondary->Description.EligibleVoters = secondaryVoters;
        population += secondaryPopulation;
        voters += secondaryVoters;
    }
    nation->Description.Population = population;
    nation->Description.EligibleVoters = voters;
    // The nation's figures hold every unit's; past the range the game counts people in, its arithmetic
    // would no longer be exact.
    if (!ValueRanges::People.Holds(population) || !ValueRanges::People.Holds(voters))
        throw ECreationError(UnitsFile(), QStringLiteral("political_units"), QString(),
                             QStringLiteral("holds more people or voters in all than the game can count"));
}
