#pragma once
// The stock campaign as benchmarks use it: loaded from the data folder with a new game's options, and
// optionally grown by copying every riding (with its figures in percentages.xml) under ids of its own.

#include "Campaign_tx.h"
#include "Game_engine.h"
#include "Random_source.h"

#include <tinyxml2.h>

#include <QString>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace StockCampaign {

inline const QString Folder = QStringLiteral(MERIDANE_FIXTURES_DIR "/../../data/scenarios/canada-2015");

inline std::string CopyId(const char* id, int copy) {
    return std::string(id) + "_" + std::to_string(copy);
}

// Every riding of every province repeated `copies` times.
inline void MultiplyRidings(TCampaignTx& store, int copies) {
    using tinyxml2::XMLElement;
    tinyxml2::XMLDocument* units = store.Document(TCampaignFile::PoliticalUnits);
    XMLElement* nation = units->RootElement()->FirstChildElement("political_unit");
    for (XMLElement* province =
             nation->FirstChildElement("political_units")->FirstChildElement("political_unit");
         province; province = province->NextSiblingElement("political_unit")) {
        XMLElement* ridings = province->FirstChildElement("political_units");
        std::vector<XMLElement*> originals;
        for (XMLElement* riding = ridings->FirstChildElement("political_unit"); riding;
             riding = riding->NextSiblingElement("political_unit"))
            originals.push_back(riding);
        for (int copy = 1; copy < copies; ++copy)
            for (XMLElement* riding : originals) {
                XMLElement* clone = riding->DeepClone(units)->ToElement();
                clone->SetAttribute("id", CopyId(riding->Attribute("id"), copy).c_str());
                ridings->InsertEndChild(clone);
            }
    }
    tinyxml2::XMLDocument* figures = store.Document(TCampaignFile::Percentages);
    XMLElement* list = figures->RootElement()->FirstChildElement("political_units");
    std::vector<XMLElement*> originals;
    for (XMLElement* unit = list->FirstChildElement("political_unit"); unit;
         unit = unit->NextSiblingElement("political_unit"))
        originals.push_back(unit);
    for (int copy = 1; copy < copies; ++copy)
        for (XMLElement* unit : originals) {
            XMLElement* clone = unit->DeepClone(figures)->ToElement();
            clone->SetAttribute("id", CopyId(unit->Attribute("id"), copy).c_str());
            list->InsertEndChild(clone);
        }
}

// False when the campaign did not load.
inline bool Load(TCampaignTx& store, int copies) {
    if (!store.LoadFolder(Folder))
        return false;
    MultiplyRidings(store, copies);
    const char* options[][2] = {{"spies_on", "1"},
                                {"fogofwar_on", "0"},
                                {"primaries_on", "0"},
                                {"computer_difficulty", "2"},
                                {"persons_count", "1000"}};
    for (const auto& option : options)
        store.SetScenarioAttribute(QString::fromLatin1(option[0]), QString::fromLatin1(option[1]));
    // The campaign's own default start of the general election.
    const tinyxml2::XMLElement* phase =
        store.Root(TCampaignFile::Scenario)->FirstChildElement("general_election");
    for (const tinyxml2::XMLElement* date = phase ? phase->FirstChildElement("start_date") : nullptr; date;
         date = date->NextSiblingElement("start_date"))
        if (date->Attribute("default", "true"))
            store.SetScenarioAttribute(QStringLiteral("start_date"), QString::fromUtf8(date->GetText()));
    return true;
}

// A game of the stock campaign as loaded above, with the scenario settings given on top, created from seed 1;
// null when the campaign did not load or the game could not be made.
inline std::unique_ptr<TGameEngine> CreateGame(const std::vector<std::pair<QString, QString>>& settings) {
    auto store = std::make_shared<TCampaignTx>();
    if (!Load(*store, 1))
        return nullptr;
    for (const auto& [name, value] : settings)
        store->SetScenarioAttribute(name, value);
    SeedRandom(1);
    return TGameEngine::Create(store).Engine;
}

} // namespace StockCampaign
