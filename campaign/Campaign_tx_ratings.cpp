// Leader and vice-leader ratings: the ten-point element and the older five-point form kept side by side.

#include "Campaign_tx.h"
#include "Campaign_tx_parties_helpers.h"
#include "Number_text.h"
#include "Rating_scales.h"

#include <optional>

using tinyxml2::XMLElement;
using namespace PartiesXml;

namespace {

// A missing rating is the middle of the scale on either form (3 on the five-point scale is 5).
constexpr double TenPointDefault = 5;
constexpr double FivePointDefault = 3;

// The leader ratings whose five-point level is an attribute of a shared element. Any other legacy name is an
// element of its own whose text is the level.
struct TLegacyForm {
    const char* legacyName;
    const char* element;
    const char* attribute;
};

constexpr TLegacyForm LegacyForms[] = {
    {"issue_familiarity_general", "issue_familiarity", "general"},
    {"issue_familiarity_primaries", "issue_familiarity", "primaries"},
    {"debating_general", "debating", "general"},
    {"debating_primaries", "debating", "primaries"},
    {"ideologue", "ideologue", "value"},
    {"ambition", "ambition", "value"},
    {"command_strength_general", "command_strength", "general"},
    {"command_strength_primaries", "command_strength", "primaries"},
    {"strategic_strength_general", "strategic_strength", "general"},
    {"strategic_strength_primaries", "strategic_strength", "primaries"},
    {"ads_strength_general", "ads_strength", "general"},
    {"ads_strength_primaries", "ads_strength", "primaries"},
    {"spin_strength_general", "spin_strength", "general"},
    {"spin_strength_primaries", "spin_strength", "primaries"},
    {"fundraising_strength_general", "fundraising_strength", "general"},
    {"fundraising_strength_primaries", "fundraising_strength", "primaries"},
    {"research_strength_general", "research_strength", "general"},
    {"research_strength_primaries", "research_strength", "primaries"},
    {"polling_strength_general", "polling_strength", "general"},
    {"polling_strength_primaries", "polling_strength", "primaries"},
    {"ground_strength_general", "ground_strength", "general"},
    {"ground_strength_primaries", "ground_strength", "primaries"},
};

const TLegacyForm* FindLegacyForm(const QString& legacyName) {
    for (const TLegacyForm& form : LegacyForms)
        if (legacyName == QLatin1String(form.legacyName))
            return &form;
    return nullptr;
}

// The field is named as an author finds it: the element, then the attribute when the level is one.
double LevelOrDefault(const QString& text, double defaultLevel, const XMLElement* at, const char* attribute,
                      QStringList* problems) {
    if (const std::optional<double> level = FiniteNumber(text))
        return *level;
    QString field = QString::fromUtf8(at->Name());
    if (attribute)
        field += u' ' + QString::fromLatin1(attribute);
    AddProblem(problems, at,
               QStringLiteral("%1 \"%2\" is no number; the rating reads %3")
                   .arg(field, text, RealToText(TenPointDefault)));
    return defaultLevel;
}

// A missing or empty attribute gets the default's text, so the next save holds what the game used.
double AttributeLevel(XMLElement* element, const char* attribute, double defaultLevel,
                      QStringList* problems) {
    if (!element)
        return defaultLevel;
    const QString text =
        TCampaignTx::GetAttributeString(element, QString::fromLatin1(attribute), RealToText(defaultLevel));
    return LevelOrDefault(text, defaultLevel, element, attribute, problems);
}

// An empty text is the default; nothing is written for it.
double TextLevel(const XMLElement* element, double defaultLevel, QStringList* problems) {
    const QString text = TCampaignTx::GetElementText(element);
    if (text.isEmpty())
        return defaultLevel;
    return LevelOrDefault(text, defaultLevel, element, nullptr, problems);
}

// The ten-point element alone counts when it is there; reading never creates it.
std::optional<double> TenPointLevel(XMLElement* attributes, const QString& tenPointName,
                                    QStringList* problems) {
    XMLElement* tenPoint = TCampaignTx::ChildElement(attributes, tenPointName, false);
    if (!tenPoint)
        return std::nullopt;
    return AttributeLevel(tenPoint, "value", TenPointDefault, problems);
}

} // namespace

// ---- Leaders -------------------------------------------------------------------------------------------

double TPartiesXml::GetLeaderAttributeValue(XMLElement* attributes, const QString& tenPointName,
                                            const QString& legacyName, QStringList* problems) {
    if (!attributes)
        return TenPointDefault;
    if (const std::optional<double> level = TenPointLevel(attributes, tenPointName, problems))
        return *level;
    if (const TLegacyForm* form = FindLegacyForm(legacyName))
        return FivePointToTenPoint(
            AttributeLevel(ChildElement(attributes, QString::fromLatin1(form->element), true),
                           form->attribute, FivePointDefault, problems));
    return FivePointToTenPoint(
        TextLevel(ChildElement(attributes, legacyName, true), FivePointDefault, problems));
}

void TPartiesXml::SetLeaderAttributeValue(XMLElement* attributes, const QString& tenPointName,
                                          const QString& legacyName, double level) {
    if (!attributes)
        return;
    SetAttributeDouble(ChildElement(attributes, tenPointName, true), QStringLiteral("value"), level);
    const double fivePoint = TenPointToFivePoint(level);
    if (const TLegacyForm* form = FindLegacyForm(legacyName))
        SetAttributeDouble(ChildElement(attributes, QString::fromLatin1(form->element), true),
                           QString::fromLatin1(form->attribute), fivePoint);
    else
        SetElementText(ChildElement(attributes, legacyName, true), RealToText(fivePoint));
}

double TPartiesXml::GetLeaderLeadership(XMLElement* attributes, QStringList* problems) {
    return GetLeaderAttributeValue(attributes, "leadership_10", "leadership", problems);
}
double TPartiesXml::GetLeaderIntegrity(XMLElement* attributes, QStringList* problems) {
    return GetLeaderAttributeValue(attributes, "integrity_10", "integrity", problems);
}
double TPartiesXml::GetLeaderExperience(XMLElement* attributes, QStringList* problems) {
    return GetLeaderAttributeValue(attributes, "experience_10", "experience", problems);
}
double TPartiesXml::GetLeaderCharisma(XMLElement* attributes, QStringList* problems) {
    return GetLeaderAttributeValue(attributes, "charisma_10", "charisma", problems);
}
double TPartiesXml::GetLeaderStamina(XMLElement* attributes, QStringList* problems) {
    return GetLeaderAttributeValue(attributes, "stamina_10", "stamina", problems);
}
double TPartiesXml::GetLeaderCorruption(XMLElement* attributes, QStringList* problems) {
    return GetLeaderAttributeValue(attributes, "corruption_10", "corruption", problems);
}
double TPartiesXml::GetLeaderIdeologue(XMLElement* attributes, QStringList* problems) {
    return GetLeaderAttributeValue(attributes, "ideologue_10", "ideologue", problems);
}
double TPartiesXml::GetLeaderAmbition(XMLElement* attributes, QStringList* problems) {
    return GetLeaderAttributeValue(attributes, "ambition_10", "ambition", problems);
}
double TPartiesXml::GetLeaderIssueFamiliarityGeneral(XMLElement* attributes, QStringList* problems) {
    return GetLeaderAttributeValue(attributes, "issue_familiarity_general_10", "issue_familiarity_general",
                                   problems);
}
double TPartiesXml::GetLeaderIssueFamiliarityPrimaries(XMLElement* attributes, QStringList* problems) {
    return GetLeaderAttributeValue(attributes, "issue_familiarity_primaries_10",
                                   "issue_familiarity_primaries", problems);
}
double TPartiesXml::GetLeaderDebatingGeneral(XMLElement* attributes, QStringList* problems) {
    return GetLeaderAttributeValue(attributes, "debating_general_10", "debating_general", problems);
}
double TPartiesXml::GetLeaderDebatingPrimaries(XMLElement* attributes, QStringList* problems) {
    return GetLeaderAttributeValue(attributes, "debating_primaries_10", "debating_primaries", problems);
}
double TPartiesXml::GetLeaderCommandStrengthGeneral(XMLElement* attributes, QStringList* problems) {
    return GetLeaderAttributeValue(attributes, "command_general_10", "command_strength_general", problems);
}
double TPartiesXml::GetLeaderCommandStrengthPrimaries(XMLElement* attributes, QStringList* problems) {
    return GetLeaderAttributeValue(attributes, "command_primaries_10", "command_strength_primaries",
                                   problems);
}
double TPartiesXml::GetLeaderStrategicStrengthGeneral(XMLElement* attributes, QStringList* problems) {
    return GetLeaderAttributeValue(attributes, "strategic_general_10", "strategic_strength_general",
                                   problems);
}
double TPartiesXml::GetLeaderStrategicStrengthPrimaries(XMLElement* attributes, QStringList* problems) {
    return GetLeaderAttributeValue(attributes, "strategic_primaries_10", "strategic_strength_primaries",
                                   problems);
}
double TPartiesXml::GetLeaderAdsStrengthGeneral(XMLElement* attributes, QStringList* problems) {
    return GetLeaderAttributeValue(attributes, "ads_general_10", "ads_strength_general", problems);
}
double TPartiesXml::GetLeaderAdsStrengthPrimaries(XMLElement* attributes, QStringList* problems) {
    return GetLeaderAttributeValue(attributes, "ads_primaries_10", "ads_strength_primaries", problems);
}
double TPartiesXml::GetLeaderSpinStrengthGeneral(XMLElement* attributes, QStringList* problems) {
    return GetLeaderAttributeValue(attributes, "spin_general_10", "spin_strength_general", problems);
}
double TPartiesXml::GetLeaderSpinStrengthPrimaries(XMLElement* attributes, QStringList* problems) {
    return GetLeaderAttributeValue(attributes, "spin_primaries_10", "spin_strength_primaries", problems);
}
double TPartiesXml::GetLeaderFundraisingStrengthGeneral(XMLElement* attributes, QStringList* problems) {
    return GetLeaderAttributeValue(attributes, "fundraising_general_10", "fundraising_strength_general",
                                   problems);
}
double TPartiesXml::GetLeaderFundraisingStrengthPrimaries(XMLElement* attributes, QStringList* problems) {
    return GetLeaderAttributeValue(attributes, "fundraising_primaries_10", "fundraising_strength_primaries",
                                   problems);
}
double TPartiesXml::GetLeaderResearchStrengthGeneral(XMLElement* attributes, QStringList* problems) {
    return GetLeaderAttributeValue(attributes, "research_general_10", "research_strength_general", problems);
}
double TPartiesXml::GetLeaderResearchStrengthPrimaries(XMLElement* attributes, QStringList* problems) {
    return GetLeaderAttributeValue(attributes, "research_primaries_10", "research_strength_primaries",
                                   problems);
}
double TPartiesXml::GetLeaderPollingStrengthGeneral(XMLElement* attributes, QStringList* problems) {
    return GetLeaderAttributeValue(attributes, "polling_general_10", "polling_strength_general", problems);
}
double TPartiesXml::GetLeaderPollingStrengthPrimaries(XMLElement* attributes, QStringList* problems) {
    return GetLeaderAttributeValue(attributes, "polling_primaries_10", "polling_strength_primaries",
                                   problems);
}
double TPartiesXml::GetLeaderGroundStrengthGeneral(XMLElement* attributes, QStringList* problems) {
    return GetLeaderAttributeValue(attributes, "ground_general_10", "ground_strength_general", problems);
}
double TPartiesXml::GetLeaderGroundStrengthPrimaries(XMLElement* attributes, QStringList* problems) {
    return GetLeaderAttributeValue(attributes, "ground_primaries_10", "ground_strength_primaries", problems);
}

void TPartiesXml::SetLeaderLeadership(XMLElement* attributes, double level) {
    SetLeaderAttributeValue(attributes, "leadership_10", "leadership", level);
}
void TPartiesXml::SetLeaderIntegrity(XMLElement* attributes, double level) {
    SetLeaderAttributeValue(attributes, "integrity_10", "integrity", level);
}
void TPartiesXml::SetLeaderExperience(XMLElement* attributes, double level) {
    SetLeaderAttributeValue(attributes, "experience_10", "experience", level);
}
void TPartiesXml::SetLeaderCharisma(XMLElement* attributes, double level) {
    SetLeaderAttributeValue(attributes, "charisma_10", "charisma", level);
}
void TPartiesXml::SetLeaderStamina(XMLElement* attributes, double level) {
    SetLeaderAttributeValue(attributes, "stamina_10", "stamina", level);
}
void TPartiesXml::SetLeaderCorruption(XMLElement* attributes, double level) {
    SetLeaderAttributeValue(attributes, "corruption_10", "corruption", level);
}
void TPartiesXml::SetLeaderIdeologue(XMLElement* attributes, double level) {
    SetLeaderAttributeValue(attributes, "ideologue_10", "ideologue", level);
}
void TPartiesXml::SetLeaderAmbition(XMLElement* attributes, double level) {
    SetLeaderAttributeValue(attributes, "ambition_10", "ambition", level);
}
void TPartiesXml::SetLeaderIssueFamiliarityGeneral(XMLElement* attributes, double level) {
    SetLeaderAttributeValue(attributes, "issue_familiarity_general_10", "issue_familiarity_general", level);
}
void TPartiesXml::SetLeaderIssueFamiliarityPrimaries(XMLElement* attributes, double level) {
    SetLeaderAttributeValue(attributes, "issue_familiarity_primaries_10", "issue_familiarity_primaries",
                            level);
}
void TPartiesXml::SetLeaderDebatingGeneral(XMLElement* attributes, double level) {
    SetLeaderAttributeValue(attributes, "debating_general_10", "debating_general", level);
}
void TPartiesXml::SetLeaderDebatingPrimaries(XMLElement* attributes, double level) {
    SetLeaderAttributeValue(attributes, "debating_primaries_10", "debating_primaries", level);
}
void TPartiesXml::SetLeaderCommandStrengthGeneral(XMLElement* attributes, double level) {
    SetLeaderAttributeValue(attributes, "command_general_10", "command_strength_general", level);
}
void TPartiesXml::SetLeaderCommandStrengthPrimaries(XMLElement* attributes, double level) {
    SetLeaderAttributeValue(attributes, "command_primaries_10", "command_strength_primaries", level);
}
void TPartiesXml::SetLeaderStrategicStrengthGeneral(XMLElement* attributes, double level) {
    SetLeaderAttributeValue(attributes, "strategic_general_10", "strategic_strength_general", level);
}
void TPartiesXml::SetLeaderStrategicStrengthPrimaries(XMLElement* attributes, double level) {
    SetLeaderAttributeValue(attributes, "strategic_primaries_10", "strategic_strength_primaries", level);
}
void TPartiesXml::SetLeaderAdsStrengthGeneral(XMLElement* attributes, double level) {
    SetLeaderAttributeValue(attributes, "ads_general_10", "ads_strength_general", level);
}
void TPartiesXml::SetLeaderAdsStrengthPrimaries(XMLElement* attributes, double level) {
    SetLeaderAttributeValue(attributes, "ads_primaries_10", "ads_strength_primaries", level);
}
void TPartiesXml::SetLeaderSpinStrengthGeneral(XMLElement* attributes, double level) {
    SetLeaderAttributeValue(attributes, "spin_general_10", "spin_strength_general", level);
}
void TPartiesXml::SetLeaderSpinStrengthPrimaries(XMLElement* attributes, double level) {
    SetLeaderAttributeValue(attributes, "spin_primaries_10", "spin_strength_primaries", level);
}
void TPartiesXml::SetLeaderFundraisingStrengthGeneral(XMLElement* attributes, double level) {
    SetLeaderAttributeValue(attributes, "fundraising_general_10", "fundraising_strength_general", level);
}
void TPartiesXml::SetLeaderFundraisingStrengthPrimaries(XMLElement* attributes, double level) {
    SetLeaderAttributeValue(attributes, "fundraising_primaries_10", "fundraising_strength_primaries", level);
}
void TPartiesXml::SetLeaderResearchStrengthGeneral(XMLElement* attributes, double level) {
    SetLeaderAttributeValue(attributes, "research_general_10", "research_strength_general", level);
}
void TPartiesXml::SetLeaderResearchStrengthPrimaries(XMLElement* attributes, double level) {
    SetLeaderAttributeValue(attributes, "research_primaries_10", "research_strength_primaries", level);
}
void TPartiesXml::SetLeaderPollingStrengthGeneral(XMLElement* attributes, double level) {
    SetLeaderAttributeValue(attributes, "polling_general_10", "polling_strength_general", level);
}
void TPartiesXml::SetLeaderPollingStrengthPrimaries(XMLElement* attributes, double level) {
    SetLeaderAttributeValue(attributes, "polling_primaries_10", "polling_strength_primaries", level);
}
void TPartiesXml::SetLeaderGroundStrengthGeneral(XMLElement* attributes, double level) {
    SetLeaderAttributeValue(attributes, "ground_general_10", "ground_strength_general", level);
}
void TPartiesXml::SetLeaderGroundStrengthPrimaries(XMLElement* attributes, double level) {
    SetLeaderAttributeValue(attributes, "ground_primaries_10", "ground_strength_primaries", level);
}

// ---- Vice-leaders --------------------------------------------------------------------------------------

double TPartiesXml::GetViceLeaderAttribute10(XMLElement* attributes, const QString& tenPointName,
                                             const QString& legacyName, QStringList* problems) {
    if (!attributes)
        return TenPointDefault;
    if (const std::optional<double> level = TenPointLevel(attributes, tenPointName, problems))
        return *level;
    XMLElement* legacy = ChildElement(attributes, legacyName, true);
    if (GetElementText(legacy).isEmpty())
        return FivePointToTenPoint(AttributeLevel(legacy, "general", FivePointDefault, problems));
    return FivePointToTenPoint(TextLevel(legacy, FivePointDefault, problems));
}

void TPartiesXml::SetViceLeaderAttribute10(XMLElement* attributes, const QString& tenPointName,
                                           const QString& legacyName, double level) {
    if (!attributes)
        return;
    SetAttributeDouble(ChildElement(attributes, tenPointName, true), QStringLiteral("value"), level);
    SetElementText(ChildElement(attributes, legacyName, true), RealToText(TenPointToFivePoint(level)));
}

double TPartiesXml::GetViceLeaderLeadership(XMLElement* attributes, QStringList* problems) {
    return GetViceLeaderAttribute10(attributes, "leadership_10", "leadership", problems);
}
double TPartiesXml::GetViceLeaderExperience(XMLElement* attributes, QStringList* problems) {
    return GetViceLeaderAttribute10(attributes, "experience_10", "experience", problems);
}
double TPartiesXml::GetViceLeaderIntegrity(XMLElement* attributes, QStringList* problems) {
    return GetViceLeaderAttribute10(attributes, "integrity_10", "integrity", problems);
}
double TPartiesXml::GetViceLeaderIssueFamiliarity(XMLElement* attributes, QStringList* problems) {
    return GetViceLeaderAttribute10(attributes, "issue_familiarity_10", "issue_familiarity", problems);
}
double TPartiesXml::GetViceLeaderCharisma(XMLElement* attributes, QStringList* problems) {
    return GetViceLeaderAttribute10(attributes, "charisma_10", "charisma", problems);
}
double TPartiesXml::GetViceLeaderStamina(XMLElement* attributes, QStringList* problems) {
    return GetViceLeaderAttribute10(attributes, "stamina_10", "stamina", problems);
}
double TPartiesXml::GetViceLeaderDebating(XMLElement* attributes, QStringList* problems) {
    return GetViceLeaderAttribute10(attributes, "debating_10", "debating", problems);
}

void TPartiesXml::SetViceLeaderLeadership(XMLElement* attributes, double level) {
    SetViceLeaderAttribute10(attributes, "leadership_10", "leadership", level);
}
void TPartiesXml::SetViceLeaderExperience(XMLElement* attributes, double level) {
    SetViceLeaderAttribute10(attributes, "experience_10", "experience", level);
}
void TPartiesXml::SetViceLeaderIntegrity(XMLElement* attributes, double level) {
    SetViceLeaderAttribute10(attributes, "integrity_10", "integrity", level);
}
void TPartiesXml::SetViceLeaderIssueFamiliarity(XMLElement* attributes, double level) {
    SetViceLeaderAttribute10(attributes, "issue_familiarity_10", "issue_familiarity", level);
}
void TPartiesXml::SetViceLeaderCharisma(XMLElement* attributes, double level) {
    SetViceLeaderAttribute10(attributes, "charisma_10", "charisma", level);
}
void TPartiesXml::SetViceLeaderStamina(XMLElement* attributes, double level) {
    SetViceLeaderAttribute10(attributes, "stamina_10", "stamina", level);
}
void TPartiesXml::SetViceLeaderDebating(XMLElement* attributes, double level) {
    SetViceLeaderAttribute10(attributes, "debating_10", "debating", level);
}

// ---- Finding a rating without writing ------------------------------------------------------------------

TRatingSource FindLeaderRating(const XMLElement* attributes, const char* tenPointName,
                               const char* legacyName) {
    if (!attributes)
        return {};
    if (const XMLElement* tenPoint = attributes->FirstChildElement(tenPointName))
        return {tenPoint, "value", false};
    if (const TLegacyForm* form = FindLegacyForm(QString::fromLatin1(legacyName)))
        return {attributes->FirstChildElement(form->element), form->attribute, true};
    return {attributes->FirstChildElement(legacyName), nullptr, true};
}

TRatingSource FindViceLeaderRating(const XMLElement* attributes, const char* tenPointName,
                                   const char* legacyName) {
    if (!attributes)
        return {};
    if (const XMLElement* tenPoint = attributes->FirstChildElement(tenPointName))
        return {tenPoint, "value", false};
    const XMLElement* legacy = attributes->FirstChildElement(legacyName);
    if (legacy && TCampaignTx::GetElementText(legacy).isEmpty())
        return {legacy, "general", true};
    return {legacy, nullptr, true};
}
