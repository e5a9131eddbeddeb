// Election events of the fundamental units of political_units.xml: finding an event, its seats, dates and
// settings, the seats of a region, each party's line on a ballot; and the party fields the party editor sets
// beside its primaries.

#include "Campaign_tx.h"
#include "Store_xml.h"
#include "Unit_tree.h"

#include "Date_text.h"
#include "Number_text.h"

#include <algorithm>
#include <climits>
#include <cstdint>

using tinyxml2::XMLElement;
using namespace StoreXml;

namespace {

// A seat field's element; setters make the "seat" element and the field when the event lacks them, so that
// an author's edit is never dropped.
XMLElement* SeatField(XMLElement* event, const char* field) {
    return ::ChildElement(::ChildElement(event, QStringLiteral("seat"), true), QString::fromLatin1(field),
                          true);
}

// The seats of a unit's own first general election; 0 without one.
double GeneralSeats(const XMLElement* unit) {
    const XMLElement* general = UnitTree::FirstGeneralEvent(unit);
    return general ? TextToDouble(ChildText(Child(general, "seat"), "number")) : 0;
}

XMLElement* BallotEntry(const XMLElement* event, const QString& partyId) {
    return const_cast<XMLElement*>(FindChildById(Child(event, "ballot"), "party", partyId));
}

// A ballot entry's attribute as stored; the fallback for a party without an entry, the empty text for an
// entry without the attribute.
QString EntryAttribute(const XMLElement* event, const QString& partyId, const char* name,
                       const QString& withoutEntry) {
    const XMLElement* entry = BallotEntry(event, partyId);
    return entry ? AttributeText(entry, name) : withoutEntry;
}

// Setters write only into an entry that exists: a party off the ballot must not gain a half entry.
void SetEntryAttribute(XMLElement* event, const QString& partyId, const char* name, const QString& value) {
    ::SetAttributeString(BallotEntry(event, partyId), QString::fromLatin1(name), value);
}

} // namespace

// ---- Events

XMLElement* TCampaignTx::FindElectionEvent(const QString& unitId, const QString& partyId) const {
    const UnitTree::TIdMatch isWanted(unitId);
    XMLElement* found = nullptr;
    UnitTree::FindFundamental(GetUniversalPoliticalUnit(), [&](const XMLElement* unit, const XMLElement*) {
        if (!isWanted(unit))
            return false;
        for (XMLElement* event = UnitTree::FirstEvent(unit); event && !found;
             event = UnitTree::NextEvent(event))
            if (UnitTree::IsGeneralEvent(event) ? partyId.isEmpty() : UnitTree::IsPrimaryOf(event, partyId))
                found = event;
        return found != nullptr;
    });
    return found;
}

QString TCampaignTx::GetTotalGeneralElectionSeats() const {
    // Each unit's own general election: one walk, however many units.
    double total = 0;
    UnitTree::ForEachFundamental(
        GetUniversalPoliticalUnit(),
        [&total](const XMLElement* unit, const XMLElement*) { total += GeneralSeats(unit); });
    return RealToText(total);
}

QString TUnitsXml::GetTotalGeneralElectionSeatsOfChildren(const XMLElement* unit) {
    double total = 0;
    for (const XMLElement* child = UnitTree::FirstSubunit(unit); child; child = UnitTree::NextUnit(child))
        total += GeneralSeats(child);
    return RealToText(total);
}

QString TUnitsXml::GetElectionEventSeatNumber(const XMLElement* event) {
    return ChildText(Child(event, "seat"), "number");
}

void TUnitsXml::SetElectionEventSeatNumber(XMLElement* event, const QString& number) {
    ::SetElementText(SeatField(event, "number"), number);
}

int TUnitsXml::GetElectionEventSeatCutOff(const XMLElement* event) {
    const QString text = ChildText(Child(event, "seat"), "cut_off");
    if (text.isEmpty())
        return 0;
    const double cutOff = TextToDouble(text);
    return int(std::clamp<std::int64_t>(TruncToInt64(cutOff), INT_MIN, INT_MAX));
}

void TUnitsXml::SetElectionEventSeatCutOff(XMLElement* event, const QString& cutOff) {
    ::SetElementText(SeatField(event, "cut_off"), cutOff);
}

QString TUnitsXml::GetElectionEventSeatType(const XMLElement* event) {
    return ChildText(Child(event, "seat"), "type");
}

void TUnitsXml::SetElectionEventSeatType(XMLElement* event, const QString& type) {
    ::SetElementText(SeatField(event, "type"), type);
}

QString TUnitsXml::GetElectionEventSeatIncumbentParty(const XMLElement* event) {
    return AttributeText(Child(event, "seat"), "incumbent_party");
}

void TUnitsXml::SetElectionEventSeatIncumbentParty(XMLElement* event, const QString& partyId) {
    ::SetAttributeString(::ChildElement(event, QStringLiteral("seat"), true),
                         QStringLiteral("incumbent_party"), partyId);
}

int TUnitsXml::GetElectionEventProfileBonus(const XMLElement* event) {
    const XMLElement* bonus = Child(event, "profile_bonus");
    if (!bonus)
        return 0;
    return WholeTextToInt(::GetElementText(bonus));
}

void TUnitsXml::SetElectionEventProfileBonus(XMLElement* event, const QString& bonus) {
    SetOrAddChildText(event, "profile_bonus", bonus);
}

QString TUnitsXml::GetElectionEventDate(const XMLElement* event) {
    return ChildText(event, "date");
}

void TUnitsXml::SetElectionEventDate(XMLElement* event, const QString& date) {
    SetOrAddChildText(event, "date", date);
}

QString TUnitsXml::GetElectionEventType(const XMLElement* event) {
    return ChildText(event, "type");
}

void TUnitsXml::SetElectionEventType(XMLElement* event, const QString& type) {
    SetOrAddChildText(event, "type", type);
}

QString TUnitsXml::GetElectionEventOpenClosed(const XMLElement* event) {
    return ChildText(event, "open_closed");
}

void TUnitsXml::SetElectionEventOpenClosed(XMLElement* event, const QString& openClosed) {
    SetOrAddChildText(event, "open_closed", openClosed);
}

QString TUnitsXml::GetElectionEventTurnout(const XMLElement* event) {
    return AttributeText(event, "turnout");
}

void TUnitsXml::SetElectionEventTurnout(XMLElement* event, const QString& turnout) {
    ::SetAttributeString(event, QStringLiteral("turnout"), turnout);
}

QString TUnitsXml::GetElectionEventOffYear(const XMLElement* event) {
    return AttributeText(event, "off_year") == QLatin1String("true") ? QStringLiteral("true")
                                                                     : QStringLiteral("false");
}

void TUnitsXml::SetElectionEventOffYear(XMLElement* event, const QString& offYear) {
    ::SetAttributeString(event, QStringLiteral("off_year"), offYear);
}

// ---- Party fields beside the primaries

void TPartiesXml::SetPartyPlatformPosition(XMLElement* party, const QString& issueId,
                                           const QString& position) {
    ::SetElementText(FindChildById(Child(party, "platform"), "issue", issueId), position);
}

void TPartiesXml::SetPartySeatsDisplayPosition(XMLElement* party, const QString& position) {
    SetOrAddChildText(party, "seats_display_position", position);
}

void TPartiesXml::ListPartyLeaderIds(const XMLElement* party, QStringList& ids) {
    AppendIds(Child(Child(party, "leaders"), "leader"), "leader", ids);
}

// ---- Ballot entries

QString TUnitsXml::GetBallotPartyCandidate(const XMLElement* event, const QString& partyId) {
    return EntryAttribute(event, partyId, "candidate", QStringLiteral("Unknown"));
}

QString TUnitsXml::GetBallotPartyStrength(const XMLElement* event, const QString& partyId) {
    return EntryAttribute(event, partyId, "strength", QStringLiteral("0"));
}

QString TUnitsXml::GetBallotPartyPosition(const XMLElement* event, const QString& partyId) {
    return EntryAttribute(event, partyId, "position", QString());
}

QString TUnitsXml::GetBallotPartyIncumbent(const XMLElement* event, const QString& partyId) {
    return EntryAttribute(event, partyId, "incumbent", QStringLiteral("false"));
}

int TUnitsXml::GetBallotPartyHighscoreBonus(const XMLElement* event, const QString& partyId) {
    int bonus = 0;
    return ParseWholeNumber(EntryAttribute(event, partyId, "highscore_bonus", QString()), bonus) ? bonus : 0;
}

void TUnitsXml::SetBallotPartyCandidate(XMLElement* event, const QString& partyId, const QString& candidate) {
    SetEntryAttribute(event, partyId, "candidate", candidate);
}

void TUnitsXml::SetBallotPartyStrength(XMLElement* event, const QString& partyId, const QString& strength) {
    SetEntryAttribute(event, partyId, "strength", strength);
}

void TUnitsXml::SetBallotPartyPosition(XMLElement* event, const QString& partyId, const QString& position) {
    SetEntryAttribute(event, partyId, "position", position);
}

void TUnitsXml::SetBallotPartyIncumbent(XMLElement* event, const QString& partyId, const QString& incumbent) {
    SetEntryAttribute(event, partyId, "incumbent", incumbent);
}

void TUnitsXml::SetBallotPartyHighscoreBonus(XMLElement* event, const QString& partyId,
                                             const QString& bonus) {
    SetEntryAttribute(event, partyId, "highscore_bonus", bonus);
}
