// A party's three names and its nominating convention.

#include "Parties_xml.h"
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

QString TPartiesXml::GetPartyName(const XMLElement* party) {
    return ChildText(party, "name");
}

QString TPartiesXml::GetPartyNameNoun(const XMLElement* party) {
    return ChildText(party, "name_noun");
}

QString TPartiesXml::GetPartyAbbreviation(const XMLElement* party) {
    return ChildText(party, "abbreviation");
}

void TPartiesXml::SetPartyName(XMLElement* party, const QString& name) {
    SetName(party, "name", name);
}

void TPartiesXml::SetPartyNameNoun(XMLElement* party, const QString& nameNoun) {
    SetName(party, "name_noun", nameNoun);
}

void TPartiesXml::SetPartyAbbreviation(XMLElement* party, const QString& abbreviation) {
    SetName(party, "abbreviation", abbreviation);
}

QString TPartiesXml::GetPartyConventionStartDate(const XMLElement* party) {
    return ChildText(Convention(party), "start_date");
}

QString TPartiesXml::GetPartyConventionNominationDate(const XMLElement* party) {
    return ChildText(Convention(party), "nomination_date");
}

QString TPartiesXml::GetPartyConventionLocation(const XMLElement* party) {
    return ChildText(Convention(party), "location");
}

QString TPartiesXml::GetPartyConventionPoliticalUnit(const XMLElement* party) {
    return AttributeText(Child(Convention(party), "political_unit"), "id");
}

void TPartiesXml::SetPartyConventionStartDate(XMLElement* party, const QString& date) {
    SetConventionText(party, "start_date", date);
}

void TPartiesXml::SetPartyConventionEndDate(XMLElement* party, const QString& date) {
    SetConventionText(party, "end_date", date);
}

void TPartiesXml::SetPartyConventionNominationDate(XMLElement* party, const QString& date) {
    SetConventionText(party, "nomination_date", date);
}

void TPartiesXml::SetPartyConventionLocation(XMLElement* party, const QString& location) {
    SetConventionText(party, "location", location);
}

void TPartiesXml::SetPartyConventionPoliticalUnit(XMLElement* party, const QString& politicalUnitId) {
    XMLElement* unit = ::ChildElement(ConventionForWriting(party), QStringLiteral("political_unit"), true);
    SetAttributeString(unit, QStringLiteral("id"), politicalUnitId);
}
