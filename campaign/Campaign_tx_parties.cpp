// Accessors of parties.xml: parties and leaders, their pictures, colours and texts, their start settings and
// dated start actions, and their money.

#include "Campaign_tx.h"
#include "Campaign_tx_parties_helpers.h"

#include "Convert_error.h"
#include "Date_text.h"
#include "Number_text.h"

#include <algorithm>
#include <cmath>

using tinyxml2::XMLElement;
using namespace PartiesXml;
using namespace StoreXml;

namespace {

XMLElement* PartiesRoot(const TCampaignTx& store) {
    return store.Root(TCampaignFile::Parties);
}

XMLElement* FirstLeaderOf(XMLElement* party) {
    return Child(Child(party, "leaders"), "leader");
}

// Names and descriptions are never stored empty: the editors' placeholder stands for "nothing typed".
QString OrPlaceholder(const QString& text, const QString& placeholder) {
    return text.isEmpty() ? placeholder : text;
}

// ---- Dated entries

QString StoredDateText(const XMLElement* entry) {
    return AttributeText(entry, "month") + QLatin1Char('/') + AttributeText(entry, "day") + QLatin1Char('/') +
           AttributeText(entry, "year");
}

std::optional<TDateValue> DateOfParts(const XMLElement* entry) {
    if (!entry)
        return std::nullopt;
    try {
        return DateFromParts(AttributeText(entry, "year"), AttributeText(entry, "month"),
                             AttributeText(entry, "day"));
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

std::optional<TDateValue> ReportedDateOfParts(const XMLElement* entry, const QString& kind,
                                              QStringList* problems) {
    const std::optional<TDateValue> date = DateOfParts(entry);
    if (!date)
        AddProblem(problems, entry,
                   QStringLiteral("%1 dated \"%2\" names no calendar day and is passed over")
                       .arg(kind, StoredDateText(entry)));
    return date;
}

int DayNumber(TDateValue date) {
    return static_cast<int>(std::floor(date));
}

// The keyed list's own exchange sort picks among entries of the same day, so the winner is the one the game
// has always taken.
XMLElement* LatestEntry(TIntKeyList& entries) {
    if (entries.Count() == 0)
        return nullptr;
    entries.Sort(1);
    return static_cast<XMLElement*>(entries.DataAt(0));
}

// ---- Colours

std::optional<int> ColourChannel(const XMLElement* colour, const char* name) {
    const char* text = colour->Attribute(name);
    if (!text)
        return std::nullopt;
    try {
        return WholeTextToInt(QString::fromUtf8(text));
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

TAlphaColor ReadColour(XMLElement* owner, const char* name, QStringList* problems) {
    const XMLElement* colour = Child(owner, name);
    if (!colour) {
        AddProblem(problems, owner, QStringLiteral("has no %1; a grey is used").arg(QString::fromUtf8(name)));
        return TCampaignTx::DefaultColour;
    }
    const std::optional<int> red = ColourChannel(colour, "red");
    const std::optional<int> green = ColourChannel(colour, "green");
    const std::optional<int> blue = ColourChannel(colour, "blue");
    if (!red || !green || !blue) {
        AddProblem(problems, colour,
                   QStringLiteral("%1 needs whole numbers for red, green and blue; a grey is used")
                       .arg(QString::fromUtf8(name)));
        return TCampaignTx::DefaultColour;
    }
    const auto byte = [](int channel) { return static_cast<TAlphaColor>(std::clamp(channel, 0, 255)); };
    return 0xFF000000u | byte(*red) << 16 | byte(*green) << 8 | byte(*blue);
}

void WriteColour(XMLElement* owner, const char* name, TAlphaColor colour) {
    XMLElement* element = Child(owner, name);
    if (!element)
        return;
    SetAttributeString(element, QStringLiteral("red"), QString::number(colour >> 16 & 0xFF));
    SetAttributeString(element, QStringLiteral("green"), QString::number(colour >> 8 & 0xFF));
    SetAttributeString(element, QStringLiteral("blue"), QString::number(colour & 0xFF));
}

// ---- Pictures

QString ReadPicture(XMLElement* owner, const char* name, QStringList* problems) {
    return SafePicture(Child(owner, name), ChildText(owner, name), problems);
}

bool WritePicture(XMLElement* owner, const char* name, const QString& fileName) {
    if (!TCampaignTx::IsSafePictureName(fileName))
        return false;
    SetChildText(owner, name, fileName);
    return true;
}

// The vice-leader's "image" attribute, or the older element when the vice-leader has no "image".
QString ReadViceLeaderPicture(XMLElement* viceLeader, const char* attribute, const char* olderElement,
                              QStringList* problems) {
    if (const XMLElement* image = Child(viceLeader, "image"))
        return SafePicture(image, AttributeText(image, attribute), problems);
    return ReadPicture(viceLeader, olderElement, problems);
}

bool WriteViceLeaderPicture(XMLElement* viceLeader, const char* attribute, const char* olderElement,
                            const QString& fileName) {
    if (!TCampaignTx::IsSafePictureName(fileName))
        return false;
    // A vice-leader of the older form keeps it: an "image" holding only the new picture would hide the
    // other one, which the older element still names.
    if (XMLElement* image = Child(viceLeader, "image"))
        SetAttributeString(image, QString::fromUtf8(attribute), fileName);
    else
        SetChildText(viceLeader, olderElement, fileName);
    return true;
}

// ---- The campaign's scenario

// The start date a new game preselects: from the primaries' list when a game can begin there and the
// general election is not the default start, else from the general election's; the last date marked as the
// default, else the first. Empty when that date cannot be read.
std::optional<TDateValue> CampaignStartDate(const TCampaignTx& store) {
    XMLElement* scenario = store.Root(TCampaignFile::Scenario);
    const bool fromPrimaries = store.GetPrimariesOption() && !store.GetGeneralElectionDefault();
    XMLElement* list = Child(scenario, fromPrimaries ? "primaries" : "general_election");
    XMLElement* chosen = Child(list, "start_date");
    for (XMLElement* date = chosen; date; date = date->NextSiblingElement("start_date"))
        if (TCampaignTx::GetStartDateDefault(date))
            chosen = date;
    return TCampaignTx::GetElementDate(chosen);
}

QString AmountValueText(const QString& text) {
    const std::optional<double> value = FiniteNumber(text);
    return value ? FormatThousands(*value, 0, false) : text;
}

} // namespace

// ---- Look-ups ------------------------------------------------------------------------------------------

XMLElement* TCampaignTx::FindParty(const QString& partyId) const {
    return FirstWithId(Child(PartiesRoot(*this), "party"), "party", partyId);
}

QString TCampaignTx::GetPartyNameById(const QString& partyId) const {
    return ChildText(FindParty(partyId), "name");
}

XMLElement* TPartiesXml::FindLeader(XMLElement* party, const QString& leaderId) {
    return FirstWithId(FirstLeaderOf(party), "leader", leaderId);
}

XMLElement* TCampaignTx::FindLeaderInAnyParty(const QString& leaderId) const {
    for (XMLElement* party = Child(PartiesRoot(*this), "party"); party;
         party = party->NextSiblingElement("party"))
        if (XMLElement* leader = FindLeader(party, leaderId))
            return leader;
    return nullptr;
}

XMLElement* TCampaignTx::FindPartyOfLeader(const QString& leaderId) const {
    for (XMLElement* party = Child(PartiesRoot(*this), "party"); party;
         party = party->NextSiblingElement("party"))
        if (FindLeader(party, leaderId))
            return party;
    return nullptr;
}

QString TPartiesXml::GetLeaderId(const XMLElement* element) {
    return AttributeText(element, "id");
}

QString TPartiesXml::GetLeaderTitle(XMLElement* leader) {
    return ChildText(leader, "title");
}

QString TPartiesXml::GetLeaderFirstName(XMLElement* leader) {
    return ChildText(leader, "firstname");
}

QString TPartiesXml::GetLeaderLastName(XMLElement* leader) {
    return ChildText(leader, "lastname");
}

QString TPartiesXml::GetLeaderFullName(XMLElement* leader) {
    return GetLeaderTitle(leader) + QLatin1Char(' ') + GetLeaderFirstName(leader) + QLatin1Char(' ') +
           GetLeaderLastName(leader);
}

QString TPartiesXml::GetLeaderFullNameById(XMLElement* party, const QString& leaderId) {
    XMLElement* leader = FindLeader(party, leaderId);
    return leader ? GetLeaderFullName(leader) : QString();
}

void TCampaignTx::ListPartyIds(QStringList& ids) const {
    AppendIds(Child(PartiesRoot(*this), "party"), "party", ids);
}

void TPartiesXml::ListLeaderIdsOfParty(XMLElement* party, QStringList& ids) {
    AppendIds(FirstLeaderOf(party), "leader", ids);
}

void TCampaignTx::ListAllLeaderIds(QStringList& ids) const {
    for (XMLElement* party = Child(PartiesRoot(*this), "party"); party;
         party = party->NextSiblingElement("party"))
        ListLeaderIdsOfParty(party, ids);
}

QString TPartiesXml::GetLeaderHomePoliticalUnit(XMLElement* leader) {
    return AttributeText(Child(leader, "home_political_unit"), "id");
}

void TPartiesXml::SetLeaderHomePoliticalUnit(XMLElement* leader, const QString& politicalUnitId) {
    SetAttributeString(Child(leader, "home_political_unit"), QStringLiteral("id"), politicalUnitId);
}

// ---- Texts, pictures and colours ------------------------------------------------------------------------

QString TPartiesXml::GetLeaderCommitteeAbbrev(XMLElement* leader) {
    return ChildText(leader, "committee_abbrev");
}

QString TPartiesXml::GetLeaderPrimariesDescription(XMLElement* leader) {
    return ChildText(leader, "primaries_description");
}

QString TPartiesXml::GetLeaderGeneralElectionDescription(XMLElement* leader) {
    return ChildText(leader, "generalelection_description");
}

void TPartiesXml::SetLeaderTitle(XMLElement* leader, const QString& title) {
    SetChildText(leader, "title", OrPlaceholder(title, QStringLiteral("_")));
}

void TPartiesXml::SetLeaderFirstName(XMLElement* leader, const QString& firstName) {
    SetChildText(leader, "firstname", OrPlaceholder(firstName, QStringLiteral("_")));
}

void TPartiesXml::SetLeaderLastName(XMLElement* leader, const QString& lastName) {
    SetChildText(leader, "lastname", OrPlaceholder(lastName, QStringLiteral("_")));
}

void TPartiesXml::SetLeaderCommitteeAbbrev(XMLElement* leader, const QString& abbreviation) {
    SetChildText(leader, "committee_abbrev", OrPlaceholder(abbreviation, QStringLiteral("_")));
}

void TPartiesXml::SetLeaderPrimariesDescription(XMLElement* leader, const QString& description) {
    SetChildText(leader, "primaries_description", OrPlaceholder(description, QStringLiteral("_")));
}

void TPartiesXml::SetLeaderGeneralElectionDescription(XMLElement* leader, const QString& description) {
    SetChildText(leader, "generalelection_description", OrPlaceholder(description, QStringLiteral("_")));
}

bool TElementXml::IsSafePictureName(const QString& fileName) {
    // Only what can point elsewhere is refused; names Windows reserves for devices stay allowed, as a party
    // of the id CON may well keep its picture in con.png.
    if (fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return false;
    return !fileName.contains(QLatin1Char('/')) && !fileName.contains(QLatin1Char('\\')) &&
           !fileName.contains(QLatin1Char(':'));
}

QString TPartiesXml::GetLeaderImageLarge(XMLElement* leader, QStringList* problems) {
    return ReadPicture(leader, "image_large", problems);
}

QString TPartiesXml::GetLeaderImageSmall(XMLElement* leader, QStringList* problems) {
    return ReadPicture(leader, "image_small", problems);
}

QString TPartiesXml::GetPartyPicture(XMLElement* party, QStringList* problems) {
    return ReadPicture(party, "picture", problems);
}

QString TPartiesXml::GetViceLeaderImageLarge(XMLElement* viceLeader, QStringList* problems) {
    return ReadViceLeaderPicture(viceLeader, "large", "image_large", problems);
}

QString TPartiesXml::GetViceLeaderImageSmall(XMLElement* viceLeader, QStringList* problems) {
    return ReadViceLeaderPicture(viceLeader, "small", "image_small", problems);
}

bool TPartiesXml::SetLeaderImageLarge(XMLElement* leader, const QString& fileName) {
    return WritePicture(leader, "image_large", fileName);
}

bool TPartiesXml::SetLeaderImageSmall(XMLElement* leader, const QString& fileName) {
    return WritePicture(leader, "image_small", fileName);
}

bool TPartiesXml::SetPartyPicture(XMLElement* party, const QString& fileName) {
    return WritePicture(party, "picture", fileName);
}

bool TPartiesXml::SetViceLeaderImageLarge(XMLElement* viceLeader, const QString& fileName) {
    return WriteViceLeaderPicture(viceLeader, "large", "image_large", fileName);
}

bool TPartiesXml::SetViceLeaderImageSmall(XMLElement* viceLeader, const QString& fileName) {
    return WriteViceLeaderPicture(viceLeader, "small", "image_small", fileName);
}

TAlphaColor TPartiesXml::GetLeaderLightColor(XMLElement* leader, QStringList* problems) {
    return ReadColour(leader, "light_color", problems);
}

TAlphaColor TPartiesXml::GetLeaderMediumColor(XMLElement* leader, QStringList* problems) {
    return ReadColour(leader, "medium_color", problems);
}

TAlphaColor TPartiesXml::GetLeaderDarkColor(XMLElement* leader, QStringList* problems) {
    return ReadColour(leader, "dark_color", problems);
}

TAlphaColor TPartiesXml::GetPartyLightColor(XMLElement* party, QStringList* problems) {
    return ReadColour(party, "light_color", problems);
}

TAlphaColor TPartiesXml::GetPartyMediumColor(XMLElement* party, QStringList* problems) {
    return ReadColour(party, "medium_color", problems);
}

TAlphaColor TPartiesXml::GetPartyDarkColor(XMLElement* party, QStringList* problems) {
    return ReadColour(party, "dark_color", problems);
}

void TPartiesXml::SetLeaderLightColor(XMLElement* leader, TAlphaColor colour) {
    WriteColour(leader, "light_color", colour);
}

void TPartiesXml::SetLeaderMediumColor(XMLElement* leader, TAlphaColor colour) {
    WriteColour(leader, "medium_color", colour);
}

void TPartiesXml::SetLeaderDarkColor(XMLElement* leader, TAlphaColor colour) {
    WriteColour(leader, "dark_color", colour);
}

void TPartiesXml::SetPartyLightColor(XMLElement* party, TAlphaColor colour) {
    WriteColour(party, "light_color", colour);
}

void TPartiesXml::SetPartyMediumColor(XMLElement* party, TAlphaColor colour) {
    WriteColour(party, "medium_color", colour);
}

void TPartiesXml::SetPartyDarkColor(XMLElement* party, TAlphaColor colour) {
    WriteColour(party, "dark_color", colour);
}

// ---- Status and start actions --------------------------------------------------------------------------

QString TPartiesXml::GetLeaderSex(XMLElement* leader) {
    return ChildText(leader, "sex");
}

void TPartiesXml::SetLeaderSex(XMLElement* leader, const QString& sex) {
    SetChildText(leader, "sex", sex);
}

QString TPartiesXml::GetLeaderDefaultOn(XMLElement* leader) {
    return DefaultOnWord(ChildText(leader, "default_on"));
}

void TPartiesXml::SetLeaderDefaultOn(XMLElement* leader, const QString& defaultOn) {
    SetChildText(leader, "default_on", defaultOn);
}

QString TPartiesXml::GetLeaderCampaignType(XMLElement* leader) {
    const XMLElement* type = Child(leader, "campaign_type");
    return type ? AttributeText(type, "value") : QStringLiteral("official");
}

void TPartiesXml::SetLeaderCampaignType(XMLElement* leader, const QString& campaignType) {
    SetAttributeString(ChildElement(leader, QStringLiteral("campaign_type"), true), QStringLiteral("value"),
                       campaignType);
}

int TPartiesXml::ParseStartActionType(const QString& type) {
    return type == QLatin1String("campaign_type") ? StartActionCampaignType : StartActionDefaultOn;
}

XMLElement* TPartiesXml::FindLeaderStartActionAtDate(XMLElement* leader, int type, const QString& year,
                                                     const QString& month, const QString& day,
                                                     QStringList* problems) {
    XMLElement* start = Child(leader, "start");
    if (!start)
        return nullptr;
    const TDateValue wanted = DateFromParts(year, month, day);
    TIntKeyList qualifying;
    for (XMLElement* action = Child(start, "action"); action; action = action->NextSiblingElement("action")) {
        if (ParseStartActionType(AttributeText(action, "type")) != type)
            continue;
        const std::optional<TDateValue> date =
            ReportedDateOfParts(action, QStringLiteral("start action"), problems);
        if (date && *date <= wanted)
            qualifying.Add(DayNumber(*date), action);
    }
    return LatestEntry(qualifying);
}

QString TPartiesXml::GetLeaderDefaultOnAtDate(XMLElement* leader, const QString& year, const QString& month,
                                              const QString& day, QStringList* problems) {
    if (const XMLElement* action =
            FindLeaderStartActionAtDate(leader, StartActionDefaultOn, year, month, day, problems))
        return AttributeText(action, "value");
    return GetLeaderDefaultOn(leader);
}

QString TPartiesXml::GetLeaderCampaignTypeAtDate(XMLElement* leader, const QString& year,
                                                 const QString& month, const QString& day,
                                                 QStringList* problems) {
    if (const XMLElement* action =
            FindLeaderStartActionAtDate(leader, StartActionCampaignType, year, month, day, problems))
        return AttributeText(action, "value");
    return GetLeaderCampaignType(leader);
}

void TPartiesXml::ListLeaderStartActions(TIntKeyList& actions, XMLElement* leader, QStringList* problems) {
    XMLElement* start = Child(leader, "start");
    if (!start)
        return;
    for (XMLElement* action = Child(start, "action"); action; action = action->NextSiblingElement("action"))
        if (const std::optional<TDateValue> date =
                ReportedDateOfParts(action, QStringLiteral("start action"), problems))
            actions.Add(DayNumber(*date), action);
    actions.Sort(1);
}

std::optional<TDateValue> TPartiesXml::GetStartActionDate(XMLElement* action) {
    return DateOfParts(action);
}

QString TPartiesXml::GetLeaderSeatsDisplayPositionPrimaries(XMLElement* leader) {
    return ChildText(leader, "seats_display_position_primaries");
}

void TPartiesXml::SetLeaderSeatsDisplayPositionPrimaries(XMLElement* leader, const QString& position) {
    SetChildText(leader, "seats_display_position_primaries", position);
}

QString TPartiesXml::GetLeaderPacName(XMLElement* leader) {
    return AttributeText(Child(Child(leader, "pacs"), "pac"), "name");
}

QString TPartiesXml::GetLeaderPacType(XMLElement* leader) {
    return AttributeText(Child(Child(leader, "pacs"), "pac"), "type");
}

void TPartiesXml::SetLeaderPacName(XMLElement* leader, const QString& name) {
    SetAttributeString(Child(Child(leader, "pacs"), "pac"), QStringLiteral("name"), name);
}

void TPartiesXml::SetLeaderPacType(XMLElement* leader, const QString& type) {
    SetAttributeString(Child(Child(leader, "pacs"), "pac"), QStringLiteral("type"), type);
}

// ---- Money and influence -------------------------------------------------------------------------------

QString TPartiesXml::GetLeaderFundsPrimaries(XMLElement* leader) {
    return AttributeText(Child(leader, "funds"), "primaries");
}

QString TPartiesXml::GetLeaderFundsGeneral(XMLElement* leader) {
    return AttributeText(Child(leader, "funds"), "general");
}

void TPartiesXml::SetLeaderFundsPrimaries(XMLElement* leader, const QString& funds) {
    SetAttributeString(Child(leader, "funds"), QStringLiteral("primaries"), funds);
}

void TPartiesXml::SetLeaderFundsGeneral(XMLElement* leader, const QString& funds) {
    SetAttributeString(Child(leader, "funds"), QStringLiteral("general"), funds);
}

QString TCampaignTx::GetLeaderFundsOnDate(XMLElement* leader, const QString& year, const QString& month,
                                          const QString& day, QStringList* problems) const {
    const TDateValue wanted = DateFromParts(year, month, day);
    TIntKeyList applying;
    for (XMLElement* amount = Child(Child(leader, "funds"), "amount"); amount;
         amount = amount->NextSiblingElement("amount")) {
        const std::optional<TDateValue> date =
            ReportedDateOfParts(amount, QStringLiteral("funds amount"), problems);
        if (!date || *date > wanted)
            continue;
        if (!FiniteNumber(AttributeText(amount, "value"))) {
            AddProblem(problems, amount,
                       QStringLiteral("funds amount \"%1\" is no number and is passed over")
                           .arg(AttributeText(amount, "value")));
            continue;
        }
        applying.Add(DayNumber(*date), amount);
    }
    if (const XMLElement* amount = LatestEntry(applying))
        return AttributeText(amount, "value");

    XMLElement* party = FindPartyOfLeader(GetLeaderId(leader));
    if (!Edition->IsPresidential)
        return GetPartyFunds(party);
    const QString endText = GetPartyConventionEndDate(party);
    try {
        if (DateFromText(endText) < wanted)
            return GetLeaderFundsGeneral(leader);
    } catch (const EConvertError&) {
        AddProblem(problems, party ? party : leader,
                   QStringLiteral("convention end date \"%1\" cannot be read; the primaries funds are used")
                       .arg(endText));
    }
    return GetLeaderFundsPrimaries(leader);
}

QString TPartiesXml::GetPartyFunds(XMLElement* party) {
    return ChildText(party, "funds");
}

void TPartiesXml::SetPartyFunds(XMLElement* party, const QString& funds) {
    SetChildText(party, "funds", funds);
}

QString TPartiesXml::GetPartyGeneralElectionBlockGrant(XMLElement* party) {
    return ChildText(party, "general_election_block_grant");
}

void TPartiesXml::SetPartyGeneralElectionBlockGrant(XMLElement* party, const QString& grant) {
    SetChildText(party, "general_election_block_grant", grant);
}

QString TPartiesXml::GetPartyBlockGrantHighscoreBonus(XMLElement* party) {
    const XMLElement* grant = Child(party, "general_election_block_grant");
    if (!grant || !grant->Attribute("highscore_bonus_if_accept"))
        return QStringLiteral("0");
    return AttributeText(grant, "highscore_bonus_if_accept");
}

void TPartiesXml::SetPartyBlockGrantHighscoreBonus(XMLElement* party, const QString& bonus) {
    SetAttributeString(Child(party, "general_election_block_grant"),
                       QStringLiteral("highscore_bonus_if_accept"), bonus);
}

QString TPartiesXml::GetPartyConventionEndDate(XMLElement* party) {
    return ChildText(Child(party, "convention"), "end_date");
}

QString TPartiesXml::GetLeaderPoliticalInfluencePoints(XMLElement* leader) {
    return ChildText(leader, "political_influence_points");
}

void TPartiesXml::SetLeaderPoliticalInfluencePoints(XMLElement* leader, const QString& points) {
    SetChildText(leader, "political_influence_points", points);
}

void TPartiesXml::ListLeaderFundsAmounts(XMLElement* leader, TIntKeyList& amounts, QStringList* problems) {
    for (XMLElement* amount = Child(Child(leader, "funds"), "amount"); amount;
         amount = amount->NextSiblingElement("amount"))
        if (const std::optional<TDateValue> date =
                ReportedDateOfParts(amount, QStringLiteral("funds amount"), problems))
            amounts.Add(DayNumber(*date), amount);
    amounts.Sort(1);
}

QString TCampaignTx::GetFundsAmountText(XMLElement* amount) {
    const std::optional<TDateValue> date = DateOfParts(amount);
    const QString dateText =
        date ? DateText(*date, true, true, true, false, true, false) : StoredDateText(amount);
    return dateText + QStringLiteral(" > ") + GetCurrencySymbol() +
           AmountValueText(AttributeText(amount, "value"));
}

std::optional<TDateValue> TPartiesXml::GetFundsAmountDate(XMLElement* amount) {
    return DateOfParts(amount);
}

QString TPartiesXml::GetFundsAmountYear(XMLElement* amount) {
    return AttributeText(amount, "year");
}

QString TPartiesXml::GetFundsAmountMonth(XMLElement* amount) {
    return AttributeText(amount, "month");
}

QString TPartiesXml::GetFundsAmountDay(XMLElement* amount) {
    return AttributeText(amount, "day");
}

QString TPartiesXml::GetFundsAmountValue(XMLElement* amount) {
    return AttributeText(amount, "value");
}

void TPartiesXml::SetFundsAmountYear(XMLElement* amount, const QString& year) {
    SetAttributeString(amount, QStringLiteral("year"), year);
}

void TPartiesXml::SetFundsAmountMonth(XMLElement* amount, const QString& month) {
    SetAttributeString(amount, QStringLiteral("month"), month);
}

void TPartiesXml::SetFundsAmountDay(XMLElement* amount, const QString& day) {
    SetAttributeString(amount, QStringLiteral("day"), day);
}

void TPartiesXml::SetFundsAmountValue(XMLElement* amount, const QString& value) {
    SetAttributeString(amount, QStringLiteral("value"), value);
}

XMLElement* TCampaignTx::AddLeaderFundsAmount(XMLElement* leader, XMLElement* source) {
    XMLElement* funds = Child(leader, "funds");
    if (!funds)
        return nullptr;
    QString value = GetFundsAmountValue(source);
    QString year = GetFundsAmountYear(source);
    QString month = GetFundsAmountMonth(source);
    QString day = GetFundsAmountDay(source);
    if (!source) {
        // A new amount starts as what the leader holds when the campaign begins, so adding one changes
        // nothing until the author edits it.
        int y = 1, m = 1, d = 1;
        if (const std::optional<TDateValue> start = CampaignStartDate(*this))
            DecodeDateValue(*start, y, m, d);
        year = QString::number(y);
        month = QString::number(m);
        day = QString::number(d);
        const QString current = GetLeaderFundsOnDate(leader, year, month, day);
        value = FiniteNumber(current) ? current : QStringLiteral("0");
    }
    XMLElement* amount =
        NewChildElement(Document(TCampaignFile::Parties), QStringLiteral("amount"), funds, false);
    SetFundsAmountValue(amount, value);
    SetFundsAmountYear(amount, year);
    SetFundsAmountMonth(amount, month);
    SetFundsAmountDay(amount, day);
    return amount;
}

void TPartiesXml::DeleteFundsAmount(XMLElement* amount) {
    DeleteElement(amount);
}
