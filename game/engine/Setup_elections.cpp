#include "Setup_elections.h"

#include "Campaign_tx.h"
#include "Convert_error.h"
#include "Creation_report.h"
#include "Date_text.h"
#include "Game_engine.h"
#include "Id_references.h"
#include "Party.h"
#include "Political_unit.h"
#include "Store_xml.h"
#include "Value_ranges.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

using tinyxml2::XMLElement;

namespace {

const QString UnitsFile = QStringLiteral("political_units.xml");
const QString PartiesFile = QStringLiteral("parties.xml");

QString ChildPath(const XMLElement* parent, const char* name) {
    return IdReferences::ElementPath(parent) + QStringLiteral(" > ") + QString::fromUtf8(name);
}

QString AttributePath(const XMLElement* element, const char* attribute) {
    return IdReferences::ElementPath(element) + QLatin1Char('@') + QString::fromUtf8(attribute);
}

// An element's text, the empty text rather than none, so that an error quotes what the author wrote.
QString Written(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

QString Text(const XMLElement* element) {
    return Written(GetElementText(element));
}

// The first child of that name; its absence ends creation naming where it was expected.
const XMLElement* Required(const XMLElement* parent, const char* name) {
    const XMLElement* child = StoreXml::Child(parent, name);
    if (!child)
        CreationRead::Missing(UnitsFile, ChildPath(parent, name));
    return child;
}

// A present attribute is taken as written, even when empty; only a missing one takes the default.
QString AttributeOr(const XMLElement* element, const char* name, const QString& fallback) {
    const char* text = element ? element->Attribute(name) : nullptr;
    return text ? QString::fromUtf8(text) : fallback;
}

// The event's type, refused when it names none of the three kinds of election.
int EventType(const XMLElement* event) {
    const XMLElement* element = Required(event, "type");
    const QString text = Text(element);
    const int type = TElection::ParseType(text);
    if (type < 0)
        throw ECreationError(UnitsFile, ChildPath(event, "type"), text,
                             QStringLiteral("is not an election type (GENERAL, PRIMARY or CAUCUS)"));
    return type;
}

int ReadSeatMethod(const XMLElement* seat, const QString& written) {
    const QString text = Written(written);
    const int method = TSeats::MethodFromCampaignText(text);
    if (method < 0)
        throw ECreationError(
            UnitsFile, ChildPath(seat, "type"), text,
            QStringLiteral("is not a seat type (FPP, PR, FPP, Direct Pop. Vote or Preferences)"));
    return method;
}

// The texts of a ballot line of a candidate who stands, read from the source element with the reader's
// defaults; the high-score bonus is the party's entry on the event's ballot, 0 when it has none.
TBallotEntryTexts StandingTexts(const XMLElement* source, const XMLElement* event, const QString& partyId,
                                const QString& strengthDefault) {
    TBallotEntryTexts texts;
    texts.candidate = AttributeOr(source, "candidate", QStringLiteral("unknown"));
    texts.incumbent = AttributeOr(source, "incumbent", QString());
    texts.strength = AttributeOr(source, "strength", strengthDefault);
    texts.fundraising = AttributeOr(source, "fundraising", QStringLiteral("1"));
    texts.initialFunds = AttributeOr(source, "initial_funds", QStringLiteral("0"));
    texts.position = AttributeOr(source, "position", QString());
    texts.highscoreBonus = QString::number(TCampaignTx::GetBallotPartyHighscoreBonus(event, partyId));
    return texts;
}

// Appends one ballot line. Its figures are checked first, so that a text which is no number ends creation
// naming where it stands instead of reaching the line as 0.
void AddBallotLine(TElection& election, TParty* party, const QString& id, bool onBallot,
                   const TBallotEntryTexts& texts, const XMLElement* source, const XMLElement* ballot) {
    struct TFigure {
        const char* Attribute;
        const QString& Text;
        bool Real;
        const XMLElement* Element;
        const ValueRanges::TRange& Range;
    };
    const TFigure figures[] = {
        {"strength", texts.strength, false, source, ValueRanges::Rule},
        {"fundraising", texts.fundraising, false, source, ValueRanges::Money},
        {"initial_funds", texts.initialFunds, true, source, ValueRanges::StartingFunds},
        {"points_required", texts.pointsRequired, false, ballot, ValueRanges::Rule},
        {"highscore_bonus", texts.highscoreBonus, false, source, ValueRanges::Rule}};
    for (const TFigure& figure : figures) {
        if (figure.Text.isEmpty())
            continue;
        const QString path = AttributePath(figure.Element, figure.Attribute);
        if (figure.Real)
            CreationRead::RealIn(UnitsFile, path, figure.Text, figure.Range.Lo, figure.Range.Hi);
        else
            CreationRead::WholeIn(UnitsFile, path, figure.Text, figure.Range.WholeLo(),
                                  figure.Range.WholeHi());
    }
    election.Campaigns.AddCampaign(party, id, onBallot, texts);
}

} // namespace

TElectionSetupIndex TElectionSetupIndex::Build(const TCampaignTx* store, const TParties& parties,
                                               TDateValue endDate, bool primariesOff, bool congressional) {
    TElectionSetupIndex index;
    index.EndDate = endDate;
    index.PrimariesOff = primariesOff;
    index.Congressional = congressional;
    for (int i = 0; i < parties.GetPartyCount(); ++i) {
        TParty* party = parties.GetParty(i);
        index.Parties.push_back(party);
        if (!index.PartyById.contains(party->Id))
            index.PartyById.insert(party->Id, party);
    }

    const XMLElement* partiesRoot = store ? store->Root(TCampaignFile::Parties) : nullptr;
    for (const XMLElement* party = StoreXml::Child(partiesRoot, "party"); party;
         party = party->NextSiblingElement("party")) {
        const QString partyId = StoreXml::AttributeText(party, "id");
        if (index.LeadersByPartyId.contains(partyId))
            continue;
        TPartyLeaders entry;
        QHash<QString, int> firstById;
        for (const XMLElement* leader = StoreXml::Child(StoreXml::Child(party, "leaders"), "leader"); leader;
             leader = leader->NextSiblingElement("leader")) {
            const QString id = StoreXml::AttributeText(leader, "id");
            const auto first = firstById.constFind(id);
            if (first != firstById.constEnd()) {
                TLeaderEntry copy = entry.Leaders[std::size_t(*first)];
                copy.Id = id;
                entry.Leaders.push_back(copy);
                continue;
            }
            const XMLElement* status = StoreXml::Child(leader, "status");
            const QString none = QStringLiteral("none");
            firstById.insert(id, int(entry.Leaders.size()));
            entry.Leaders.push_back({id, status ? StoreXml::AttributeText(status, "on") : none,
                                     status ? StoreXml::AttributeText(status, "campaign_type") : none});
        }
        index.LeadersByPartyId.insert(partyId, std::move(entry));
    }

    // The universal unit's general-election options; what the file lacks reads as the defaults, unwritten.
    const XMLElement* unitsRoot = store ? store->Root(TCampaignFile::PoliticalUnits) : nullptr;
    const XMLElement* elections = StoreXml::Child(StoreXml::Child(unitsRoot, "political_unit"), "elections");
    const XMLElement* general = StoreXml::Child(elections, "election");
    while (general && StoreXml::AttributeText(general, "type") != QLatin1String("general"))
        general = general->NextSiblingElement("election");
    const auto flag = [general](const char* name) {
        return StoreXml::AttributeText(general, name) == QLatin1String("true");
    };
    index.DirectPopVote = flag("direct_pop_vote");
    index.TwoRound = flag("two_round");
    index.RankedChoice = flag("ranked_choice");
    const XMLElement* twoRoundDate = StoreXml::Child(general, "two_round_date");
    const auto part = [twoRoundDate](const char* name, const char* fallback) {
        const QString text = StoreXml::AttributeText(twoRoundDate, name);
        return text.isEmpty() ? QString::fromUtf8(fallback) : text;
    };
    const QString year = part("year", "1900");
    const QString month = part("month", "1");
    const QString day = part("day", "1");
    try {
        index.TwoRoundDate = DateFromParts(year, month, day);
    } catch (const EConvertError&) {
        throw ECreationError(UnitsFile, IdReferences::ElementPath(twoRoundDate),
                             QStringLiteral("%1/%2/%3").arg(year, month, day),
                             QStringLiteral("is not a date"));
    }
    return index;
}

TElectionSetupIndex TGameEngine::TSetup::BuildElectionIndex() const {
    const TCampaignTx* store = Engine->CampaignStore.get();
    return TElectionSetupIndex::Build(store, Engine->Parties, Engine->Calendar.EndDate,
                                      Engine->Elections.GeneralElectionStarted,
                                      store && store->Edition && store->Edition->IsCongressional);
}

void TGameEngine::TSetup::ReadElectionEvents(const XMLElement* unitElement, TPU* unit,
                                             const TElectionSetupIndex& index) {
    if (unit->Kind.IsAbstract()) {
        unit->BuildElectionsFromChildren();
        return;
    }
    if (!unit->Kind.IsFundamental())
        return;
    // A unit without "election_events" holds no elections.
    const XMLElement* events = StoreXml::Child(unitElement, "election_events");
    for (const XMLElement* event = StoreXml::Child(events, "event"); event;
         event = event->NextSiblingElement("event")) {
        if (EventType(event) == ElectionType::General)
            ReadGeneralElection(event, unit, index);
        else if (!index.PrimariesOff)
            ReadPrimaryElection(event, unit, index);
    }
}

void TGameEngine::TSetup::ReadGeneralElection(const XMLElement* event, TPU* unit,
                                              const TElectionSetupIndex& index) {
    const int type = EventType(event);
    const XMLElement* seat = Required(event, "seat");
    const XMLElement* ballot = Required(event, "ballot");

    auto election = std::make_unique<TElection>(unit, type);
    election->OffYear = TCampaignTx::GetElectionEventOffYear(event) == QLatin1String("true");
    election->Date = index.EndDate;
    election->Closed = 0;
    election->Turnout = 100.0;
    election->DirectPopVote = index.DirectPopVote;
    election->TwoRound = index.TwoRound;
    election->TwoRoundDate = index.TwoRoundDate;
    election->RankedChoice = index.RankedChoice;
    election->Party = nullptr;
    election->IncumbentPartyId = AttributeOr(seat, "incumbent_party", QString());
    const QString points = AttributeOr(ballot, "points_required", QStringLiteral("10"));

    // One line for every party of the game, in party order, whether it stands here or not.
    for (TParty* party : index.Parties) {
        const XMLElement* entry = StoreXml::FindChildById(ballot, "party", party->Id);
        bool onBallot = entry != nullptr;
        if (index.Congressional && election->OffYear && party->Id != election->IncumbentPartyId)
            onBallot = false;
        TBallotEntryTexts texts;
        if (onBallot)
            texts = StandingTexts(entry, event, party->Id, QStringLiteral("1"));
        texts.pointsRequired = points;
        AddBallotLine(*election, party, QString(), onBallot, texts, entry, ballot);
    }

    // The general reader reads the seat itself: a cut-off is a real kept with its fraction, and an empty one
    // does not convert.
    election->Seats.Method = ReadSeatMethod(seat, Text(Required(seat, "type")));
    if (election->DirectPopVote)
        election->Seats.Method = SeatMethod::DirectPopularVote;
    election->Seats.TotalSeats =
        CreationRead::WholeIn(UnitsFile, ChildPath(seat, "number"), Text(Required(seat, "number")),
                              ValueRanges::Seats.WholeLo(), ValueRanges::Seats.WholeHi());
    if (const XMLElement* cutOff = StoreXml::Child(seat, "cut_off"))
        election->Seats.Threshold = CreationRead::RealIn(UnitsFile, ChildPath(seat, "cut_off"), Text(cutOff),
                                                         ValueRanges::Rule.Lo, ValueRanges::Rule.Hi);
    unit->AddElection(std::move(election));
}

void TGameEngine::TSetup::ReadPrimaryElection(const XMLElement* event, TPU* unit,
                                              const TElectionSetupIndex& index) {
    const int type = EventType(event);
    const XMLElement* partyElement = Required(event, "party");
    TParty* party = index.PartyById.value(StoreXml::AttributeText(partyElement, "id"), nullptr);
    // A contest of a party that is not in the game is passed over unread.
    if (!party)
        return;
    const XMLElement* date = Required(event, "date");
    const XMLElement* openClosed = Required(event, "open_closed");
    const XMLElement* ballot = Required(event, "ballot");
    const XMLElement* seat = Required(event, "seat");
    const auto leaders = index.LeadersByPartyId.constFind(party->Id);
    if (leaders == index.LeadersByPartyId.constEnd())
        CreationRead::Missing(PartiesFile, QStringLiteral("parties > party[id=%1]").arg(party->Id));

    auto election = std::make_unique<TElection>(unit, type);
    election->Date = CreationRead::Date(UnitsFile, ChildPath(event, "date"), Text(date));
    election->Party = party;
    election->Closed = Text(openClosed).toUpper() == QLatin1String("OPEN") ? 0 : 1;
    const QString turnout = TCampaignTx::GetElectionEventTurnout(event);
    election->Turnout = turnout.isEmpty()
                            ? -1.0
                            : CreationRead::RealIn(UnitsFile, AttributePath(event, "turnout"), turnout,
                                                   ValueRanges::Rule.Lo, ValueRanges::Rule.Hi);
    const QString points = AttributeOr(ballot, "points_required", QStringLiteral("5"));

    // One line for every leader of the party who takes part in the game, in parties.xml order. Every leader
    // who stands takes the figures of the event's "party" element; his own ballot entry only says he stands.
    for (const TElectionSetupIndex::TLeaderEntry& leader : leaders->Leaders) {
        if (leader.StatusOn == QLatin1String("off"))
            continue;
        bool onBallot = StoreXml::FindChildById(ballot, "leader", leader.Id) != nullptr;
        if (leader.CampaignType == QLatin1String("not_seeking") ||
            leader.CampaignType == QLatin1String("undecided"))
            onBallot = false;
        TBallotEntryTexts texts;
        if (onBallot)
            texts = StandingTexts(partyElement, event, party->Id, QStringLiteral("0"));
        texts.pointsRequired = points;
        AddBallotLine(*election, party, leader.Id, onBallot, texts, partyElement, ballot);
    }

    // The primary reader takes the seat through the store's accessors: the cut-off is cut to a whole number
    // and an empty one reads 0; the profile bonus is the contest's own.
    Required(seat, "type");
    election->Seats.Method = ReadSeatMethod(seat, TCampaignTx::GetElectionEventSeatType(event));
    Required(seat, "number");
    election->Seats.TotalSeats = CreationRead::WholeIn(
        UnitsFile, ChildPath(seat, "number"), Written(TCampaignTx::GetElectionEventSeatNumber(event)),
        ValueRanges::Seats.WholeLo(), ValueRanges::Seats.WholeHi());
    const QString cutOff = StoreXml::ChildText(seat, "cut_off");
    if (!cutOff.isEmpty()) {
        const double value = std::trunc(CreationRead::RealIn(UnitsFile, ChildPath(seat, "cut_off"), cutOff,
                                                             ValueRanges::Rule.Lo, ValueRanges::Rule.Hi));
        election->Seats.Threshold = value + 0.0;
    }
    if (const XMLElement* bonus = StoreXml::Child(event, "profile_bonus"))
        election->ProfileBonus =
            CreationRead::WholeIn(UnitsFile, ChildPath(event, "profile_bonus"), Text(bonus),
                                  ValueRanges::Rule.WholeLo(), ValueRanges::Rule.WholeHi());
    unit->AddElection(std::move(election));
}
