// Game creation's surrogates: one per crusader of a leader (parties.xml) or of an endorser (endorsers.xml).
#include "Campaign_tx.h"
#include "Game_engine.h"
#include "Number_text.h"
#include "Setup_read.h"
#include "Value_ranges.h"

#include <QHash>

using SetupRead::AttributeOf;
using tinyxml2::XMLElement;

namespace {

// The units where votes are cast, found by their names in any letter case.
QHash<QString, TPU*> FundamentalUnitsByName(const TPU& root) {
    QHash<QString, TPU*> units;
    for (int i = root.GetFundamentalCount() - 1; i >= 0; --i)
        units.insert(root.GetFundamental(i)->Name.toLower(), root.GetFundamental(i));
    return units;
}

QString InvalidUnitMessage(const QString& surrogateId, const char* field, const QString& unitId) {
    return QStringLiteral(
               "Error: Surrogate %1 in %2, %3 is not a valid political unit (must be fundamental or "
               "universal)")
        .arg(surrogateId, QString::fromUtf8(field), unitId);
}

} // namespace

TSurrogate* TGameEngine::TSurrogates::CreateSurrogate(const XMLElement* crusader, TLeader* leader) {
    TSetup& setup = Engine->Setup;
    const QString file = CampaignFileName(leader ? TCampaignFile::Parties : TCampaignFile::Endorsers);
    const TPU* root = Engine->RootUnit.get();
    // The crusader's texts through the store's accessors, which read a stored "0" power as "1" and "-1" days
    // as "1000"; they take a writable element but only read these children.
    auto* element = const_cast<XMLElement*>(crusader);
    const QString id = AttributeOf(crusader, "id");
    QStringList unitNames;
    if (root)
        root->ListFundamentalNames(unitNames, false);
    auto surrogate = std::make_unique<TSurrogate>(unitNames, Engine, id);
    TSurrogate& s = *surrogate;
    if (leader)
        s.WorksFor = leader->Id;
    s.PersonName.Title = TCampaignTx::GetCrusaderTitle(element);
    s.PersonName.FirstName = TCampaignTx::GetCrusaderFirstName(element);
    s.PersonName.LastName = TCampaignTx::GetCrusaderLastName(element);
    const auto whole = [&](const char* name, const QString& text) {
        const XMLElement* child = SetupRead::Required(file, crusader, name);
        return CreationRead::WholeIn(file, SetupRead::Where(child), text.isNull() ? QLatin1String("") : text,
                                     ValueRanges::Rule.WholeLo(), ValueRanges::Rule.WholeHi());
    };
    s.BarnstormingPower = whole("barnstorming_power", TCampaignTx::GetCrusaderBarnstormingPower(element));
    s.FundraisingPower = whole("fundraising_power", TCampaignTx::GetCrusaderFundraisingPower(element));
    const XMLElement* images = crusader->FirstChildElement("images");
    const auto picture = [&](const char* size) {
        const QString name = AttributeOf(images, size);
        if (name.isEmpty())
            return QString();
        return setup.ReadPictureName(file, SetupRead::AttributeWhere(images, size), name,
                                     QStringLiteral("party_images/surrogates"));
    };
    s.Portrait.ImageLarge = picture("large");
    s.Portrait.ImageSmall = picture("small");
    s.SpinPower = whole("spin_power", TCampaignTx::GetCrusaderSpinPower(element));
    s.SurrogatePoints = whole("last_for_days", TCampaignTx::GetCrusaderLastForDays(element));
    s.PointsLeft = s.SurrogatePoints;

    const QHash<QString, TPU*> units = root ? FundamentalUnitsByName(*root) : QHash<QString, TPU*>();
    const XMLElement* home = SetupRead::Required(file, crusader, "home_political_unit");
    s.HomeUnit = AttributeOf(home, "id");
    s.Location = units.value(s.HomeUnit.toLower());
    // A surrogate starts from its home unit and the saved game names it: without one it cannot take part.
    if (!s.Location) {
        setup.Report.Add(file, SetupRead::AttributeWhere(home, "id"),
                         InvalidUnitMessage(s.Id, "home_political_unit", s.HomeUnit) +
                             QStringLiteral("; the surrogate is left out"));
        return nullptr;
    }
    s.PipCost = whole("political_points_cost", TCampaignTx::GetCrusaderPoliticalPointsCost(element));
    const XMLElement* turns = crusader->FirstChildElement("turns_to_make");
    s.TurnsToMake = turns ? whole("turns_to_make", GetElementText(turns)) : TurnsToCreate;

    const XMLElement* bonuses = crusader->FirstChildElement("political_unit_bonuses");
    for (const XMLElement* entry = bonuses ? bonuses->FirstChildElement() : nullptr; entry;
         entry = entry->NextSiblingElement()) {
        const QString unitId = AttributeOf(entry, "id");
        if (!units.contains(unitId.toLower())) {
            setup.Report.Add(file, SetupRead::AttributeWhere(entry, "id"),
                             InvalidUnitMessage(s.Id, "political_unit_bonuses", unitId) +
                                 QStringLiteral("; the bonus is left out"));
            continue;
        }
        // Converted once here, so that a bonus the campaign gives as no whole number is told at creation
        // and never stops a barnstorm later.
        const QString bonusText = AttributeOf(entry, "barnstorming_bonus");
        int bonus = 0;
        if (!ParseWholeNumber(bonusText, bonus)) {
            setup.Report.Add(
                file, SetupRead::AttributeWhere(entry, "barnstorming_bonus"),
                QStringLiteral("Surrogate %1's barnstorming bonus \"%2\" is not a whole number; 0 is used")
                    .arg(s.Id, bonusText));
            bonus = 0;
        }
        s.RegionalBonuses.append(unitId + QLatin1Char('=') + QString::number(bonus));
    }
    List.push_back(std::move(surrogate));
    return List.back().get();
}
