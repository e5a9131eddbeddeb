// The ad types of a new game, from ads.xml.

#include "Campaign_tx.h"
#include "Game_engine.h"
#include "Setup_read.h"
#include "Setup_unit_index.h"
#include "Store_xml.h"

#include <cmath>
#include <limits>
#include <tinyxml2.h>

using tinyxml2::XMLElement;

namespace {

const QString AdsFile = QStringLiteral("ads.xml");

double FiniteText(const XMLElement* parent, const char* name) {
    const XMLElement* child = SetupRead::Required(AdsFile, parent, name);
    return SetupRead::FiniteReal(AdsFile, SetupRead::Where(child), GetElementText(child));
}

// Whole money units, cut toward zero.
int Budget(const XMLElement* quality) {
    const XMLElement* child = SetupRead::Required(AdsFile, quality, "budget");
    const QString text = GetElementText(child);
    const double budget = std::trunc(SetupRead::FiniteReal(AdsFile, SetupRead::Where(child), text));
    if (std::fabs(budget) > std::numeric_limits<int>::max())
        throw ECreationError(AdsFile, SetupRead::Where(child), text, QStringLiteral("is out of range"));
    return static_cast<int>(budget);
}

TAdQuality ReadQuality(const XMLElement* element) {
    TAdQuality quality;
    quality.Name = SetupRead::RequiredText(AdsFile, element, "name");
    quality.Budget = Budget(element);
    quality.TurnsToMake = SetupRead::Whole(AdsFile, element, "turns_to_make");
    quality.ChanceHighlySuccessful = SetupRead::Whole(AdsFile, element, "chance_highly_successful");
    return quality;
}

} // namespace

void TGameEngine::TSetup::ReadAdTypes() {
    const XMLElement* root = Engine->CampaignStore->Root(TCampaignFile::Ads);
    if (!root)
        return;
    const TUnitNameIndex units(Engine->RootUnit.get());
    for (const XMLElement* element = root->FirstChildElement(); element;
         element = element->NextSiblingElement()) {
        auto adType = std::make_unique<TAdType>();
        adType->Id = StoreXml::AttributeText(element, "id");
        adType->Name = SetupRead::RequiredText(AdsFile, element, "name");
        adType->Description = StoreXml::ChildText(element, "description");
        adType->UniversalDistribution = SetupRead::Whole(AdsFile, element, "universal_distribution") != 0;
        adType->BasePower = SetupRead::Whole(AdsFile, element, "base_power");
        adType->AttackBackfireChance = SetupRead::Whole(AdsFile, element, "attack_backfire_chance");
        adType->AttackPowerBonus = SetupRead::Whole(AdsFile, element, "attack_power_bonus");
        adType->MaxTurnsCanRun = SetupRead::Whole(AdsFile, element, "max_turns_can_run");
        adType->BroadcastCostDefault = FiniteText(element, "broadcast_cost_default");
        // Other units' costs are divided by it.
        const XMLElement* costDefault = StoreXml::Child(element, "broadcast_cost_default");
        adType->Population = SetupRead::FiniteRealAttribute(AdsFile, costDefault, "population");
        if (adType->Population <= 0)
            throw ECreationError(AdsFile, SetupRead::AttributeWhere(costDefault, "population"),
                                 StoreXml::AttributeText(costDefault, "population"),
                                 QStringLiteral("is not above 0"));
        adType->BroadcastCostUniversal = FiniteText(element, "broadcast_cost_universal_political_unit");
        const XMLElement* qualities = SetupRead::Required(AdsFile, element, "ad_qualities");
        for (const XMLElement* quality = qualities->FirstChildElement(); quality;
             quality = quality->NextSiblingElement())
            adType->AddQuality(ReadQuality(quality));

        TAdType* added = adType.get();
        Engine->AdTypes.Add(std::move(adType));
        const XMLElement* costs = StoreXml::Child(element, "broadcast_costs");
        for (const XMLElement* entry = costs ? costs->FirstChildElement() : nullptr; entry;
             entry = entry->NextSiblingElement()) {
            const double cost = SetupRead::FiniteRealAttribute(AdsFile, entry, "cost");
            TPU* unit = units.Find(StoreXml::AttributeText(entry, "id"));
            if (!unit) {
                // The saved game names each entry's unit; an entry without one could not come back.
                Report.Add(AdsFile, SetupRead::AttributeWhere(entry, "id"),
                           QStringLiteral("'%1' is no political unit of the game; the cost is left out")
                               .arg(StoreXml::AttributeText(entry, "id")));
                continue;
            }
            added->BroadcastCosts.Add(cost, unit);
        }
    }
}
