// The new-game set-up choices kept in parties.xml: who plays each party and leader, a leader's campaign
// type and stays-in rule, and how each party selects its nominee.

#include "Campaign_tx.h"
#include "Store_xml.h"

#include <array>

using tinyxml2::XMLElement;
using namespace StoreXml;

namespace {

QString StatusAttribute(const XMLElement* owner, const char* attribute) {
    const XMLElement* status = Child(owner, "status");
    return status ? AttributeText(status, attribute) : QStringLiteral("none");
}

void SetStatusAttribute(XMLElement* owner, const char* attribute, const QString& value) {
    XMLElement* status = ::ChildElement(owner, QStringLiteral("status"), true);
    SetAttributeString(status, QString::fromUtf8(attribute), value);
}

// Codes 0, 1 and 2, in that order.
constexpr std::array<const char*, 3> NomineeSelectionWords = {"none", "convention",
                                                              "primaries_and_convention"};
constexpr int DefaultNomineeSelection = 2;

} // namespace

QString TCampaignTx::GetPartyStatusOnByIndex(int index) const {
    return StatusAttribute(GetPartyByIndex(index), "on");
}

void TCampaignTx::SetPartyStatusOnByIndex(int index, const QString& value) {
    SetStatusAttribute(GetPartyByIndex(index), "on", value);
}

QString TPartiesXml::GetLeaderStatusOn(XMLElement* party, const QString& leaderId) {
    return StatusAttribute(FindLeader(party, leaderId), "on");
}

void TPartiesXml::SetLeaderStatusOn(XMLElement* party, const QString& leaderId, const QString& value) {
    SetStatusAttribute(FindLeader(party, leaderId), "on", value);
}

QString TPartiesXml::GetLeaderStatusCampaignType(XMLElement* party, const QString& leaderId) {
    return StatusAttribute(FindLeader(party, leaderId), "campaign_type");
}

void TPartiesXml::SetLeaderStatusCampaignType(XMLElement* party, const QString& leaderId,
                                              const QString& value) {
    SetStatusAttribute(FindLeader(party, leaderId), "campaign_type", value);
}

bool TPartiesXml::GetLeaderStayInPrimariesUntilConvention(const XMLElement* attributes) {
    return AttributeText(Child(attributes, "stay_in_primaries_until_convention"), "value") ==
           QLatin1String("yes");
}

int TPartiesXml::GetPartyNomineeSelection(XMLElement* party) {
    XMLElement* selection = ::ChildElement(party, QStringLiteral("nominee_selection"), true);
    const QString word =
        GetAttributeString(selection, QStringLiteral("value"),
                           QString::fromLatin1(NomineeSelectionWords[DefaultNomineeSelection]));
    for (int code = 0; code < static_cast<int>(NomineeSelectionWords.size()); ++code)
        if (word == QLatin1String(NomineeSelectionWords[code]))
            return code;
    // Every rule asks only whether the party selects no nominee; a word it does not know must not stop
    // its primaries.
    return DefaultNomineeSelection;
}

// Read as it stands: the game asks this of the campaign it was made from, which it must leave as it is.
int TCampaignTx::GetPartyNomineeSelectionById(const QString& partyId) const {
    const char* word = nullptr;
    if (const XMLElement* selection =
            Child(static_cast<const XMLElement*>(FindParty(partyId)), "nominee_selection"))
        word = selection->Attribute("value");
    if (!word)
        return DefaultNomineeSelection;
    for (int code = 0; code < static_cast<int>(NomineeSelectionWords.size()); ++code)
        if (QString::fromUtf8(word) == QLatin1String(NomineeSelectionWords[code]))
            return code;
    return DefaultNomineeSelection;
}

void TPartiesXml::SetPartyNomineeSelection(XMLElement* party, int code) {
    XMLElement* selection = ::ChildElement(party, QStringLiteral("nominee_selection"), true);
    const bool known = code >= 0 && code < static_cast<int>(NomineeSelectionWords.size());
    SetAttributeString(selection, QStringLiteral("value"),
                       known ? QString::fromLatin1(NomineeSelectionWords[code]) : QString());
}
