// A party's three names and its nominating convention.

#include "Campaign_tx.h"
#include "Store_xml.h"

using tinyxml2::XMLElement;
using namespace StoreXml;

namespace {

// A name is never stored empty: "_" is the editors' placeholder for nothing typed.
void SetName(XMLElement* party, const char* element, const QString& name) {
    SetOrAddChildText(party, element, name.isEmpty() ? QStringLiteral("_") : name);
}

const XMLElement* Convention(const XMLElement* party) {
    return Child(party, "convention");
}

XMLElement* ConventionForWriting(XMLElement* party) {
    return ::ChildElement(party, QStringLiteral("convention"), true);
}

void SetConventionText(XMLElement* party, const char* field, const QString& text) {
    SetOrAddChildText(ConventionForWriting(party), field, text);
}

} // namespace

QString TCampaignTx::GetPartyName(const XMLElement* party) {
    return ChildText(party, "name");
}

QString TCampaignTx::GetPartyNameNoun(const XMLElement* party) {
    return ChildText(party, "name_noun");
}

QString TCampaignTx::GetPartyAbbreviation(const XMLElement* party) {
    return ChildText(party, "abbreviation");
}

void TCampaignTx::SetPartyName(XMLElement* party, const QString& name) {
    SetName(party, "name", name);
}

void TCampaignTx::SetPartyNameNoun(XMLElement* party, const QString& nameNoun) {
    SetName(party, "name_noun", nameNoun);
}

void TCampaignTx::SetPartyAbbreviation(XMLElement* party, const QString& abbreviation) {
    SetName(party, "abbreviation", abbreviation);
}

QString TCampaignTx::GetPartyConventionStartDate(const XMLElement* party) {
    return ChildText(Convention(party), "start_date");
}

QString TCampaignTx::GetPartyConventionNominationDate(const XMLElement* party) {
    return ChildText(Convention(party), "nomination_date");
}

QString TCampaignTx::GetPartyConventionLocation(const XMLElement* party) {
    return ChildText(Convention(party), "location");
}

QString TCampaignTx::GetPartyConventionPoliticalUnit(const XMLElement* party) {
    return AttributeText(Child(Convention(party), "political_unit"), "id");
}

void TCampaignTx::SetPartyConventionStartDate(XMLElement* party, const QString& date) {
    SetConventionText(party, "start_date", date);
}

void TCampaignTx::SetPartyConventionEndDate(XMLElement* party, const QString& date) {
    SetConventionText(party, "end_date", date);
}

void TCampaignTx::SetPartyConventionNominationDate(XMLElement* party, const QString& date) {
    SetConventionText(party, "nomination_date", date);
}

void TCampaignTx::SetPartyConventionLocation(XMLElement* party, const QString& location) {
    SetConventionText(party, "location", location);
}

void TCampaignTx::SetPartyConventionPoliticalUnit(XMLElement* party, const QString& politicalUnitId) {
    XMLElement* unit = ::ChildElement(ConventionForWriting(party), QStringLiteral("political_unit"), true);
    SetAttributeString(unit, QStringLiteral("id"), politicalUnitId);
}
