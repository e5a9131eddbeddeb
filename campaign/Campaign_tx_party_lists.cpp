// Parties and leaders by position, a party's id and default-on setting, and the small records of a leader
// that the leader and region editors change: PAC strengths, goals and per-unit percentage bonuses.

#include "Campaign_tx.h"
#include "Campaign_tx_parties_helpers.h"

using tinyxml2::XMLElement;
using namespace PartiesXml;
using namespace StoreXml;

namespace {

XMLElement* LeadersOf(XMLElement* party) {
    return Child(party, "leaders");
}

const XMLElement* FirstPac(const XMLElement* leader) {
    return Child(Child(leader, "pacs"), "pac");
}

XMLElement* PacForWriting(XMLElement* leader) {
    return ::ChildElement(::ChildElement(leader, QStringLiteral("pacs"), true), QStringLiteral("pac"), true);
}

void SetGoal(XMLElement* leader, const char* goal, const QString& text) {
    SetOrAddChildText(::ChildElement(leader, QStringLiteral("goals"), true), goal, text);
}

XMLElement* FirstBonusEntry(XMLElement* person, const QString& politicalUnitId) {
    return FindChildById(Child(person, "percentage_bonuses"), "political_unit", politicalUnitId);
}

const XMLElement* FirstBonusEntry(const XMLElement* person, const QString& politicalUnitId) {
    return FindChildById(Child(person, "percentage_bonuses"), "political_unit", politicalUnitId);
}

bool IsNoBonus(const QString& bonus) {
    return bonus == QLatin1String("0");
}

} // namespace

// ---- Parties and leaders by position -------------------------------------------------------------------

int TCampaignTx::GetPartyCount() const {
    return CountChildElements(Root(TCampaignFile::Parties), QStringLiteral("party"));
}

XMLElement* TCampaignTx::GetPartyByIndex(int index) const {
    return GetChildElementAt(Root(TCampaignFile::Parties), QStringLiteral("party"), index);
}

int TPartiesXml::GetLeaderCount(XMLElement* party) {
    return CountChildElements(LeadersOf(party), QStringLiteral("leader"));
}

XMLElement* TPartiesXml::GetLeaderByIndex(XMLElement* party, int index) {
    return GetChildElementAt(LeadersOf(party), QStringLiteral("leader"), index);
}

QString TPartiesXml::GetPartyId(const XMLElement* party) {
    return AttributeText(party, "id");
}

QString TCampaignTx::GetPartyIdByIndex(int index) const {
    return GetPartyId(GetPartyByIndex(index));
}

QString TPartiesXml::GetPartyDefaultOn(const XMLElement* party) {
    return DefaultOnWord(ChildText(party, "default_on"));
}

void TPartiesXml::SetPartyDefaultOn(XMLElement* party, const QString& defaultOn) {
    SetOrAddChildText(party, "default_on", defaultOn);
}

QString TPartiesXml::GetPartySeatsDisplayPosition(const XMLElement* party) {
    return ChildText(party, "seats_display_position");
}

// ---- A leader's goals and PAC --------------------------------------------------------------------------

QString TPartiesXml::GetLeaderGoalPercentage(const XMLElement* leader) {
    return ChildText(Child(leader, "goals"), "percentage");
}

QString TPartiesXml::GetLeaderGoalSeats(const XMLElement* leader) {
    return ChildText(Child(leader, "goals"), "seats");
}

void TPartiesXml::SetLeaderGoalPercentage(XMLElement* leader, const QString& percentage) {
    SetGoal(leader, "percentage", percentage);
}

void TPartiesXml::SetLeaderGoalSeats(XMLElement* leader, const QString& seats) {
    SetGoal(leader, "seats", seats);
}

QString TPartiesXml::GetLeaderPacPrimaries(const XMLElement* leader) {
    return AttributeText(FirstPac(leader), "primaries");
}

QString TPartiesXml::GetLeaderPacGeneral(const XMLElement* leader) {
    return AttributeText(FirstPac(leader), "general");
}

void TPartiesXml::SetLeaderPacPrimaries(XMLElement* leader, const QString& strength) {
    SetAttributeString(PacForWriting(leader), QStringLiteral("primaries"), strength);
}

void TPartiesXml::SetLeaderPacGeneral(XMLElement* leader, const QString& strength) {
    SetAttributeString(PacForWriting(leader), QStringLiteral("general"), strength);
}

// ---- Percentage bonuses --------------------------------------------------------------------------------

QString TPartiesXml::GetLeaderPercentageBonus(const XMLElement* person, const QString& politicalUnitId) {
    const XMLElement* entry = FirstBonusEntry(person, politicalUnitId);
    return entry ? ChildText(entry, "bonus") : QStringLiteral("0");
}

void TPartiesXml::SetLeaderPercentageBonus(XMLElement* person, const QString& politicalUnitId,
                                           const QString& bonus) {
    if (!person)
        return;
    if (XMLElement* entry = FirstBonusEntry(person, politicalUnitId)) {
        if (IsNoBonus(bonus))
            DeleteElement(entry);
        else
            SetOrAddChildText(entry, "bonus", bonus);
        return;
    }
    if (IsNoBonus(bonus))
        return;
    XMLElement* bonuses = ::ChildElement(person, QStringLiteral("percentage_bonuses"), true);
    XMLElement* entry =
        NewChildElement(person->GetDocument(), QStringLiteral("political_unit"), bonuses, false);
    SetAttributeString(entry, QStringLiteral("id"), politicalUnitId);
    SetOrAddChildText(entry, "bonus", bonus);
}

void TCampaignTx::ListLeaderPercentageBonuses(const XMLElement* person, QStringList& lines) const {
    for (const XMLElement* entry = Child(Child(person, "percentage_bonuses"), "political_unit"); entry;
         entry = entry->NextSiblingElement("political_unit")) {
        const QString bonus = ChildText(entry, "bonus");
        if (IsNoBonus(bonus))
            continue;
        lines.append(GetFundamentalPoliticalUnitNameById(AttributeText(entry, "id")) + QLatin1Char(' ') +
                     bonus);
    }
}

void TPartiesXml::SetCrusaderId(XMLElement* crusader, const QString& id) {
    SetAttributeString(crusader, QStringLiteral("id"), id);
}
