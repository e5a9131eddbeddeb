// The ad types of a new game, from ads.xml.

#include "Campaign_tx.h"
#include "Game_engine.h"
#include "Setup_read.h"
#include "Setup_unit_index.h"
#include "Store_xml.h"
#include "Value_ranges.h"

#include <cmath>
#include <tinyxml2.h>

using tinyxml2::XMLElement;

namespace {

const QString AdsFile = QStringLiteral("ads.xml");

using ValueRanges::Money;
using ValueRanges::Rule;

double MoneyText(const XMLElement* parent, const char* name) {
    return SetupRead::RealIn(AdsFile, parent, name, Money.Lo, Money.Hi);
}

int RuleWhole(const XMLElement* parent, const char* name) {
    return SetupRead::WholeIn(AdsFile, parent, name, Rule.WholeLo(), Rule.WholeHi());
}

TAdQuality ReadQuality(const XMLElement* element) {
    TAdQuality quality;
    quality.Name = SetupRead::RequiredText(AdsFile, element, "name");
    // Whole money units in 32 bits, cut toward zero; a billion leaves room for the sums it goes into.
    quality.Budget = static_cast<int>(std::trunc(SetupRead::RealIn(AdsFile, element, "budget", -1e9, 1e9)));
    quality.TurnsToMake = RuleWhole(element, "turns_to_make");
    quality.ChanceHighlySuccessful = RuleWhole(element, "chance_highly_successful");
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
        adType->BasePower = RuleWhole(element, "base_power");
        adType->AttackBackfireChance = RuleWhole(element, "attack_backfire_chance");
        adType->AttackPowerBonus = RuleWhole(element, "attack_power_bonus");
        adType->MaxTurnsCanRun = RuleWhole(element, "max_turns_can_run");
        adType->BroadcastCostDefault = MoneyText(element, "broadcast_cost_default");
        // Other units' costs are divided by it; 0 gives no cost by population.
        const XMLElement* costDefault = StoreXml::Child(element, "broadcast_cost_default");
        adType->Population = SetupRead::FiniteRealAttribute(AdsFile, costDefault, "population");
        if (!ValueRanges::People.Holds(adType->Population))
            throw ECreationError(AdsFile, SetupRead::AttributeWhere(costDefault, "population"),
                                 StoreXml::AttributeText(costDefault, "population"),
                                 QStringLiteral("is not a number of people"));
        adType->BroadcastCostUniversal = MoneyText(element, "broadcast_cost_universal_political_unit");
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
            if (!Money.Holds(cost))
                throw ECreationError(AdsFile, SetupRead::AttributeWhere(entry, "cost"),
                                     StoreXml::AttributeText(entry, "cost"),
                                     QStringLiteral("is no sum of money"));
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
