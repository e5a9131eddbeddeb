// The single-valued settings of scenario.xml: start of the game, money factors, polling cost, government
// rules, the tie colour and the background pictures.

#include "Campaign_tx.h"
#include "Store_xml.h"

#include "Convert_error.h"
#include "Number_text.h"

#include <cmath>

using tinyxml2::XMLElement;
using namespace StoreXml;

namespace {

const QString StartDateName = QStringLiteral("start_date");
const QString DefaultName = QStringLiteral("default");
const QString ValueName = QStringLiteral("value");
// Spelt as the campaign files have always spelt it.
const QString IdenticalUnitsName =
    QStringLiteral("fundamental_political_units_geographically_identical_to_seconardy_political_units");
constexpr double NeutralFundraisingCoefficient = 1.0;

} // namespace

bool TCampaignTx::GetPrimariesOption() const {
    const XMLElement* primaries = ChildElement(Root(TCampaignFile::Scenario), "primaries", false);
    if (!primaries)
        return false;
    // Campaigns written before the option existed have none and always offered the primaries.
    const QString option = AttributeText(primaries, "option");
    return option.isEmpty() || option == QLatin1String("yes");
}

void TCampaignTx::SetPrimariesOption(const QString& value) {
    ::SetAttributeString(ChildElement(Root(TCampaignFile::Scenario), "primaries", false), "option", value);
}

bool TCampaignTx::GetGeneralElectionDefault() const {
    const XMLElement* election = ChildElement(Root(TCampaignFile::Scenario), "general_election", false);
    return AttributeText(election, "default") == QLatin1String("true");
}

void TCampaignTx::SetGeneralElectionDefault(const QString& value) {
    ::SetAttributeString(ChildElement(Root(TCampaignFile::Scenario), "general_election", false), "default",
                         value);
}

bool TScenarioXml::GetStartDateDefault(const XMLElement* startDate) {
    return AttributeText(startDate, "default") == QLatin1String("true");
}

void TScenarioXml::SetStartDateDefault(XMLElement* startDate, bool isDefault) {
    if (!startDate)
        return;
    if (!isDefault) {
        startDate->DeleteAttribute("default");
        return;
    }
    XMLElement* list = startDate->Parent() ? startDate->Parent()->ToElement() : nullptr;
    if (list)
        for (XMLElement* sibling = list->FirstChildElement("start_date"); sibling;
             sibling = sibling->NextSiblingElement("start_date"))
            sibling->DeleteAttribute("default");
    ::SetAttributeBool(startDate, DefaultName, true);
}

XMLElement* TScenarioXml::AddStartDate(XMLElement* startDate) {
    XMLElement* list = startDate && startDate->Parent() ? startDate->Parent()->ToElement() : nullptr;
    if (!list)
        return nullptr;
    XMLElement* added = ::NewChildElement(list->GetDocument(), StartDateName, list, false);
    ::SetElementText(added, ::GetElementText(startDate));
    return added;
}

void TScenarioXml::DeleteStartDate(XMLElement* startDate) {
    DeleteElement(startDate);
}

QString TCampaignTx::GetMoneyCoefficient() const {
    return ::GetElementText(ChildElement(Root(TCampaignFile::Scenario), "money_coefficient", false));
}

void TCampaignTx::SetMoneyCoefficient(const QString& value) {
    // The editor's cleared field means the reference level, never an index the game cannot read.
    ::SetElementText(ChildElement(Root(TCampaignFile::Scenario), "money_coefficient", true),
                     value.isEmpty() ? QStringLiteral("100") : value);
}

double TCampaignTx::GetFundraisingCoefficient() {
    XMLElement* root = Root(TCampaignFile::Scenario);
    XMLElement* element = ChildElement(root, "fundraising_coefficient", false);
    const QString text = ::GetElementText(element).trimmed();
    if (text.isEmpty()) {
        ::SetElementText(ChildElement(root, "fundraising_coefficient", true),
                         RealToText(NeutralFundraisingCoefficient));
        return NeutralFundraisingCoefficient;
    }
    // Text that is there is the author's: a broken value plays as the neutral factor but stays visible in
    // the file rather than being overwritten unseen.
    try {
        const double value = TextToDouble(text);
        return std::isfinite(value) ? value : NeutralFundraisingCoefficient;
    } catch (const EConvertError&) {
        return NeutralFundraisingCoefficient;
    }
}

void TCampaignTx::SetFundraisingCoefficient(double value) {
    ::SetElementText(ChildElement(Root(TCampaignFile::Scenario), "fundraising_coefficient", true),
                     RealToText(value));
}

QString TCampaignTx::GetScenarioPollCostSeat() const {
    return AttributeText(ChildElement(Root(TCampaignFile::Scenario), "poll", false), "cost_seat");
}

void TCampaignTx::SetScenarioPollCostSeat(const QString& value) {
    ::SetAttributeString(ChildElement(Root(TCampaignFile::Scenario), "poll", true), "cost_seat",
                         value.isEmpty() ? QStringLiteral("0") : value);
}

bool TCampaignTx::GetAllowMinorityWithoutWorkableMajority() {
    XMLElement* election = ChildElement(Root(TCampaignFile::Scenario), "general_election", true);
    return GetAttributeBool(ChildElement(election, "allow_minority_without_workable_majority", true),
                            ValueName, true);
}

void TCampaignTx::SetAllowMinorityWithoutWorkableMajority(bool allow) {
    XMLElement* election = ChildElement(Root(TCampaignFile::Scenario), "general_election", true);
    SetAttributeBool(ChildElement(election, "allow_minority_without_workable_majority", true), ValueName,
                     allow);
}

bool TCampaignTx::GetFundamentalPoliticalUnitsIdenticalToSecondary() {
    return GetAttributeBool(ChildElement(Root(TCampaignFile::Scenario), IdenticalUnitsName, true), ValueName,
                            false);
}

void TCampaignTx::SetFundamentalPoliticalUnitsIdenticalToSecondary(bool identical) {
    SetAttributeBool(ChildElement(Root(TCampaignFile::Scenario), IdenticalUnitsName, true), ValueName,
                     identical);
}

TAlphaColor TCampaignTx::GetTiedColor() {
    XMLElement* tied = ChildElement(Root(TCampaignFile::Scenario), "tied_color", true);
    const auto channel = [tied](const char* name) {
        return static_cast<TAlphaColor>(::GetAttributeInt(tied, name, 255)) & 0xFFu;
    };
    const TAlphaColor red = channel("red");
    const TAlphaColor green = channel("green");
    const TAlphaColor blue = channel("blue");
    return 0xFF000000u | red << 16 | green << 8 | blue;
}

void TCampaignTx::SetTiedColor(TAlphaColor colour) {
    XMLElement* tied = ChildElement(Root(TCampaignFile::Scenario), "tied_color", true);
    ::SetAttributeString(tied, "red", QString::number(colour >> 16 & 0xFFu));
    ::SetAttributeString(tied, "green", QString::number(colour >> 8 & 0xFFu));
    ::SetAttributeString(tied, "blue", QString::number(colour & 0xFFu));
}

QString TCampaignTx::GetBackgroundImages() const {
    return ::GetElementText(ChildElement(Root(TCampaignFile::Scenario), "background_images", false));
}
