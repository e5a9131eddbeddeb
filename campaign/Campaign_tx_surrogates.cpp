// Accessors of surrogates (parties.xml and endorsers.xml), of vice-leaders and running mates, of the
// attributes element and of platform positions.

#include "Campaign_tx.h"
#include "Campaign_tx_parties_helpers.h"

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;
using namespace PartiesXml;
using namespace StoreXml;

namespace {

// Stored words that mean something other than what they say: a surrogate who stays for the whole campaign
// is stored with "-1" days, and a power of "0" still counts as one.
QString Mapped(const QString& text, const char* stored, const char* shown) {
    return text == QLatin1String(stored) ? QString::fromLatin1(shown) : text;
}

QString OrDefault(const QString& text, const char* fallback) {
    return text.isEmpty() ? QString::fromLatin1(fallback) : text;
}

XMLElement* FirstBonusEntry(XMLElement* crusader, const QString& politicalUnitId) {
    return FirstWithId(Child(Child(crusader, "political_unit_bonuses"), "political_unit"), "political_unit",
                       politicalUnitId);
}

XMLElement* FirstCrusaderOf(XMLElement* leader) {
    return Child(Child(leader, "crusaders"), "crusader");
}

QString ImagesAttribute(bool large) {
    return large ? QStringLiteral("large") : QStringLiteral("small");
}

XMLElement* FirstViceLeaderOf(XMLElement* element) {
    return Child(Child(element, "viceleaders"), "viceleader");
}

// The platform's entries run from its first "issue" through every later sibling element, whatever its name.
XMLElement* PlatformEntry(XMLElement* owner, const QString& issueId) {
    return FirstWithId(Child(Child(owner, "platform"), "issue"), nullptr, issueId);
}

qsizetype IndexIgnoringCase(const QStringList& ids, const QString& id) {
    for (qsizetype i = 0; i < ids.size(); ++i)
        if (ids[i].compare(id, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void RemoveFirstIgnoringCase(QStringList& ids, const QString& id) {
    const qsizetype at = IndexIgnoringCase(ids, id);
    if (at >= 0)
        ids.removeAt(at);
}

} // namespace

// ---- Surrogates ----------------------------------------------------------------------------------------

QString TPartiesXml::GetCrusaderTitle(XMLElement* crusader) {
    return ChildText(crusader, "title");
}

QString TPartiesXml::GetCrusaderFirstName(XMLElement* crusader) {
    return ChildText(crusader, "first_name");
}

QString TPartiesXml::GetCrusaderLastName(XMLElement* crusader) {
    return ChildText(crusader, "last_name");
}

QString TPartiesXml::GetCrusaderFullName(XMLElement* crusader) {
    return GetCrusaderTitle(crusader) + QLatin1Char(' ') + GetCrusaderFirstName(crusader) + QLatin1Char(' ') +
           GetCrusaderLastName(crusader);
}

QString TPartiesXml::GetCrusaderPoliticalPointsCost(XMLElement* crusader) {
    return ChildText(crusader, "political_points_cost");
}

QString TPartiesXml::GetCrusaderLastForDays(XMLElement* crusader) {
    return Mapped(ChildText(crusader, "last_for_days"), "-1", "1000");
}

QString TPartiesXml::GetCrusaderBarnstormingPower(XMLElement* crusader) {
    return Mapped(ChildText(crusader, "barnstorming_power"), "0", "1");
}

QString TPartiesXml::GetCrusaderSpinPower(XMLElement* crusader) {
    return Mapped(ChildText(crusader, "spin_power"), "0", "1");
}

QString TPartiesXml::GetCrusaderFundraisingPower(XMLElement* crusader) {
    return Mapped(ChildText(crusader, "fundraising_power"), "0", "1");
}

QString TPartiesXml::GetCrusaderHomePoliticalUnit(XMLElement* crusader) {
    return AttributeText(Child(crusader, "home_political_unit"), "id");
}

void TPartiesXml::SetCrusaderTitle(XMLElement* crusader, const QString& title) {
    SetChildText(crusader, "title", OrDefault(title, "_"));
}

void TPartiesXml::SetCrusaderFirstName(XMLElement* crusader, const QString& firstName) {
    SetChildText(crusader, "first_name", OrDefault(firstName, "_"));
}

void TPartiesXml::SetCrusaderLastName(XMLElement* crusader, const QString& lastName) {
    SetChildText(crusader, "last_name", OrDefault(lastName, "_"));
}

void TPartiesXml::SetCrusaderPoliticalPointsCost(XMLElement* crusader, const QString& cost) {
    SetChildText(crusader, "political_points_cost", OrDefault(cost, "0"));
}

void TPartiesXml::SetCrusaderLastForDays(XMLElement* crusader, const QString& days) {
    SetChildText(crusader, "last_for_days", OrDefault(days, "0"));
}

void TPartiesXml::SetCrusaderBarnstormingPower(XMLElement* crusader, const QString& power) {
    SetChildText(crusader, "barnstorming_power", power);
}

void TPartiesXml::SetCrusaderSpinPower(XMLElement* crusader, const QString& power) {
    SetChildText(crusader, "spin_power", power);
}

void TPartiesXml::SetCrusaderFundraisingPower(XMLElement* crusader, const QString& power) {
    SetChildText(crusader, "fundraising_power", power);
}

void TPartiesXml::SetCrusaderHomePoliticalUnit(XMLElement* crusader, const QString& politicalUnitId) {
    SetAttributeString(Child(crusader, "home_political_unit"), QStringLiteral("id"), politicalUnitId);
}

QString TPartiesXml::GetCrusaderBarnstormingBonus(XMLElement* crusader, const QString& politicalUnitId) {
    const XMLElement* entry = FirstBonusEntry(crusader, politicalUnitId);
    return entry ? AttributeText(entry, "barnstorming_bonus") : QStringLiteral("0");
}

void TPartiesXml::SetCrusaderBarnstormingBonus(XMLDocument* document, XMLElement* crusader,
                                               const QString& politicalUnitId, const QString& bonus) {
    if (!crusader)
        return;
    const bool noBonus = bonus == QLatin1String("0");
    if (XMLElement* entry = FirstBonusEntry(crusader, politicalUnitId)) {
        SetAttributeString(entry, QStringLiteral("barnstorming_bonus"), bonus);
        if (noBonus)
            DeleteElement(entry);
        return;
    }
    if (noBonus)
        return;
    XMLElement* bonuses = ChildElement(crusader, QStringLiteral("political_unit_bonuses"), true);
    XMLElement* entry = NewChildElement(document, QStringLiteral("political_unit"), bonuses, false);
    SetAttributeString(entry, QStringLiteral("id"), politicalUnitId);
    SetAttributeString(entry, QStringLiteral("barnstorming_bonus"), bonus);
}

void TCampaignTx::ListCrusaderBarnstormingBonuses(XMLElement* crusader, QStringList& lines) const {
    for (XMLElement* entry = Child(Child(crusader, "political_unit_bonuses"), "political_unit"); entry;
         entry = entry->NextSiblingElement("political_unit")) {
        const QString bonus = AttributeText(entry, "barnstorming_bonus");
        if (bonus == QLatin1String("0"))
            continue;
        lines.append(GetFundamentalPoliticalUnitNameById(AttributeText(entry, "id")) + QLatin1Char(' ') +
                     bonus);
    }
}

void TPartiesXml::ListCrusaderIds(XMLElement* leader, QStringList& ids) {
    AppendIds(FirstCrusaderOf(leader), "crusader", ids);
}

XMLElement* TPartiesXml::FindCrusader(XMLElement* leader, const QString& crusaderId) {
    return FirstWithId(FirstCrusaderOf(leader), "crusader", crusaderId);
}

QString TPartiesXml::GetImagesFile(XMLElement* crusader, bool large, QStringList* problems) {
    XMLElement* images = ChildElement(crusader, QStringLiteral("images"), true);
    const QString fileName = GetAttributeString(images, ImagesAttribute(large), QString());
    return SafePicture(images, fileName, problems);
}

bool TPartiesXml::SetImagesFile(XMLElement* crusader, bool large, const QString& fileName) {
    if (!IsSafePictureName(fileName))
        return false;
    SetAttributeString(ChildElement(crusader, QStringLiteral("images"), true), ImagesAttribute(large),
                       fileName);
    return true;
}

// ---- Vice-leaders and running mates --------------------------------------------------------------------

void TPartiesXml::ListViceLeaderIds(XMLElement* element, QStringList& ids) {
    ids.clear();
    AppendViceLeaderIds(element, ids);
}

void TPartiesXml::AppendViceLeaderIds(XMLElement* element, QStringList& ids) {
    AppendIds(FirstViceLeaderOf(element), "viceleader", ids);
}

void TCampaignTx::ListAllViceLeaderIds(QStringList& ids) const {
    for (XMLElement* party = Child(Root(TCampaignFile::Parties), "party"); party;
         party = party->NextSiblingElement())
        AppendViceLeaderIds(party, ids);
}

void TCampaignTx::ListViceLeaderIdsOfLeader(const QString& leaderId, QStringList& ids) const {
    AppendViceLeaderIds(FindLeaderInAnyParty(leaderId), ids);
}

void TPartiesXml::ListAvailableViceLeaderIds(XMLElement* leader, QStringList& ids, XMLElement* party) {
    QStringList available;
    AppendViceLeaderIds(party, available);
    for (XMLElement* other = Child(Child(party, "leaders"), "leader"); other;
         other = other->NextSiblingElement("leader")) {
        const QString id = GetLeaderId(other);
        if (IndexIgnoringCase(available, id) < 0)
            available.append(id);
    }
    RemoveFirstIgnoringCase(available, GetLeaderId(leader));
    for (XMLElement* mate = FirstViceLeaderOf(leader); mate; mate = mate->NextSiblingElement("viceleader"))
        RemoveFirstIgnoringCase(available, GetLeaderId(mate));
    ids = available;
}

XMLElement* TPartiesXml::FindViceLeader(XMLElement* party, const QString& viceLeaderId) {
    return FirstWithId(FirstViceLeaderOf(party), "viceleader", viceLeaderId);
}

bool TCampaignTx::GetViceLeadersEnabled() {
    if (!Edition->IsPresidential)
        return false;
    XMLElement* switchElement =
        ChildElement(Root(TCampaignFile::Scenario), QStringLiteral("vice_leaders"), true);
    return GetAttributeBool(switchElement, QStringLiteral("enabled"), true);
}

void TCampaignTx::SetViceLeadersEnabled(bool enabled) {
    if (!Edition->IsPresidential)
        return;
    XMLElement* switchElement =
        ChildElement(Root(TCampaignFile::Scenario), QStringLiteral("vice_leaders"), true);
    SetAttributeBool(switchElement, QStringLiteral("enabled"), enabled);
}

XMLElement* TPartiesXml::GetLeaderAttributes(XMLElement* person) {
    return Child(person, "attributes");
}

XMLElement* TPartiesXml::GetViceLeaderAttributes(XMLElement* person) {
    return GetLeaderAttributes(person);
}

// ---- Platforms -----------------------------------------------------------------------------------------

QString TPartiesXml::GetLeaderPlatformPosition(XMLElement* leader, const QString& issueId) {
    return GetElementText(PlatformEntry(leader, issueId));
}

QString TPartiesXml::GetPartyPlatformPosition(XMLElement* party, const QString& issueId) {
    return GetElementText(PlatformEntry(party, issueId));
}

void TPartiesXml::SetLeaderPlatformPosition(XMLElement* leader, const QString& issueId,
                                            const QString& position) {
    SetElementText(PlatformEntry(leader, issueId), position);
}

void TCampaignTx::SetLeaderPlatformToParty(XMLElement* leader) const {
    XMLElement* party = FindPartyOfLeader(GetLeaderId(leader));
    for (XMLElement* entry = Child(Child(party, "platform"), "issue"); entry;
         entry = entry->NextSiblingElement("issue")) {
        const QString issueId = GetLeaderId(entry);
        SetLeaderPlatformPosition(leader, issueId, GetPartyPlatformPosition(party, issueId));
    }
}
