// Game creation of the units' election records: the test campaign's units read into one table of records,
// the general and the primary readers' own ways with a seat, who gets a primary ballot line, and the events
// that stop creation naming where the fault stands.

#include "Borrowed_store.h"
#include "Campaign_tx.h"
#include "Date_value.h"
#include "Game_engine.h"
#include "Party.h"
#include "Political_unit.h"
#include "Setup_elections.h"
#include "Test_support.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <tinyxml2.h>

using tinyxml2::XMLElement;

namespace {

QString Number(double value) {
    return QString::number(value, 'g', 12);
}

QString Day(TDateValue date) {
    return DateValueToQDate(date).toString(QStringLiteral("MM/dd/yyyy"));
}

// A ballot line in one word group: "SOC/SOC_DUMONT on 'name' inc1 str3 fund1 funds0.5 pos'' hs0 pts10".
QString Line(const TCampaignRegional& line) {
    return QStringLiteral("%1/%2 %3 '%4' inc%5 str%6 fund%7 funds%8 pos'%9' hs%10 pts%11")
        .arg(line.Party ? line.Party->Id : QStringLiteral("-"), line.Id,
             line.OnBallot ? QStringLiteral("on") : QStringLiteral("off"), line.CandidateName)
        .arg(line.Incumbent ? 1 : 0)
        .arg(line.OrgStrengthLevel)
        .arg(line.Fundraising)
        .arg(Number(line.InitialFunds), line.Position, Number(line.HighscoreBonus))
        .arg(line.PointsRequired);
}

// The record, its seats, then its lines, one per row.
QString Record(const TElection& e) {
    QStringList rows;
    rows << QStringLiteral(
                "%1 %2 party %3 off-year %4 incumbent '%5' closed %6 turnout %7 dpv %8 two-round %9 "
                "%10 ranked %11")
                .arg(TElection::TypeText(e.Type), Day(e.Date), e.Party ? e.Party->Id : QStringLiteral("-"))
                .arg(e.OffYear ? 1 : 0)
                .arg(e.IncumbentPartyId)
                .arg(e.Closed)
                .arg(Number(e.Turnout))
                .arg(e.DirectPopVote ? 1 : 0)
                .arg(e.TwoRound ? 1 : 0)
                .arg(Day(e.TwoRoundDate))
                .arg(e.RankedChoice ? 1 : 0);
    rows << QStringLiteral("seats %1 %2 cut-off %3 bonus %4")
                .arg(e.Seats.GetMethodText())
                .arg(e.Seats.TotalSeats)
                .arg(Number(e.Seats.Threshold))
                .arg(e.ProfileBonus);
    for (int i = 0; i < e.Campaigns.GetCampaignCount(); ++i)
        rows << Line(*e.Campaigns.GetCampaign(i));
    return rows.join(QLatin1Char('\n'));
}

QString Printed(const tinyxml2::XMLDocument* document) {
    tinyxml2::XMLPrinter printer;
    document->Print(&printer);
    return QString::fromUtf8(printer.CStr());
}

// The game's parties as the party reader leaves them, in this order.
void AddParties(TGameEngine& engine, const QStringList& ids) {
    for (const QString& id : ids) {
        auto party = std::make_unique<TParty>(&engine);
        party->Id = id;
        engine.Parties.Add(std::move(party));
    }
}

// The unit tree under the element, children's elections before their parent's, as the unit-tree walk of
// game creation reads them: a unit with child units is abstract.
std::unique_ptr<TPU> ReadTree(TGameEngine& engine, const XMLElement* element, TPU* parent,
                              const TElectionSetupIndex& index) {
    auto unit = std::make_unique<TPU>(&engine, QString::fromUtf8(element->Attribute("id")), parent);
    const XMLElement* children = element->FirstChildElement("political_units");
    unit->Kind.SetValue(children ? 1 : 0);
    for (const XMLElement* child = children ? children->FirstChildElement("political_unit") : nullptr; child;
         child = child->NextSiblingElement("political_unit"))
        unit->AddChild(ReadTree(engine, child, unit.get(), index));
    engine.Setup.ReadElectionEvents(element, unit.get(), index);
    return unit;
}

class TestCampaignElections : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(store.LoadFolder(FixturePath(QStringLiteral("campaigns/rivira-mini"))));
        engine.CampaignStore = BorrowStore(store);
        engine.Calendar.EndDate = EncodeDateValue(2027, 11, 2);
        engine.Elections.GeneralElectionStarted = false;
        // LIB is in the game but on no ballot of the campaign.
        AddParties(engine, {QStringLiteral("SOC"), QStringLiteral("CON"), QStringLiteral("GRN"),
                            QStringLiteral("LIB")});
        // What the new-game set-up writes for the leaders before the game is created.
        XMLElement* soc = store.FindParty(QStringLiteral("SOC"));
        TCampaignTx::SetLeaderStatusOn(soc, QStringLiteral("SOC_HALVORSEN"), QStringLiteral("human"));
        TCampaignTx::SetLeaderStatusCampaignType(soc, QStringLiteral("SOC_HALVORSEN"),
                                                 QStringLiteral("official"));
        TCampaignTx::SetLeaderStatusOn(soc, QStringLiteral("SOC_DUMONT"), QStringLiteral("computer"));
        TCampaignTx::SetLeaderStatusCampaignType(soc, QStringLiteral("SOC_DUMONT"),
                                                 QStringLiteral("official"));
    }

    std::unique_ptr<TPU> Create() {
        const QString units = Printed(store.Document(TCampaignFile::PoliticalUnits));
        const QString parties = Printed(store.Document(TCampaignFile::Parties));
        const TElectionSetupIndex index = engine.Setup.BuildElectionIndex();
        auto root =
            ReadTree(engine, store.Root(TCampaignFile::PoliticalUnits)->FirstChildElement("political_unit"),
                     nullptr, index);
        // Creation reads the store and never writes to it.
        EXPECT_EQ(Printed(store.Document(TCampaignFile::PoliticalUnits)), units);
        EXPECT_EQ(Printed(store.Document(TCampaignFile::Parties)), parties);
        return root;
    }

    TCampaignTx store;
    TGameEngine engine;
};

TEST_F(TestCampaignElections, EveryUnitGetsItsRecordsInEventOrder) {
    const auto root = Create();
    const QString general =
        QStringLiteral("General 11/02/2027 party - off-year 0 incumbent '%1' closed 0 turnout 100 "
                       "dpv 0 two-round 0 01/01/1900 ranked 0\nseats FPP 1 cut-off 0 bonus 0\n");
    const QString libOff = QStringLiteral("\nLIB/ off '' inc0 str0 fund0 funds0 pos'' hs0 pts10");
    struct TCase {
        const char* unit;
        int index;
        QString record;
    };
    const TCase cases[] = {
        {"NORD_HAVN", 0,
         general.arg("SOC") +
             "SOC/ on 'Astrid Berg' inc1 str3 fund1 funds0 pos'' hs0 pts10\n"
             "CON/ on 'Olav Lie' inc0 str2 fund1 funds0 pos'' hs0 pts10\n"
             "GRN/ on 'Kari Nes' inc0 str2 fund1 funds0 pos'' hs0 pts10" +
             libOff},
        // Every standing leader takes the event's party figures: here its id alone, so the defaults.
        {"NORD_HAVN", 1,
         "Primary 03/01/2027 party SOC off-year 0 incumbent '' closed 1 turnout -1 dpv 0 two-round 0 "
         "12/30/1899 ranked 0\nseats PR 10 cut-off 0 bonus 2\n"
         "SOC/SOC_HALVORSEN on 'unknown' inc0 str0 fund1 funds0 pos'' hs0 pts5\n"
         "SOC/SOC_DUMONT off '' inc0 str0 fund0 funds0 pos'' hs0 pts5"},
        {"NORD_FJELL", 0,
         general.arg("GRN") +
             "SOC/ on 'Jon Dahl' inc0 str2 fund1 funds0 pos'' hs0 pts10\n"
             "CON/ on 'Unknown' inc0 str2 fund1 funds0 pos'' hs0 pts10\n"
             "GRN/ on 'Chidi Okafor' inc1 str3 fund1 funds0 pos'' hs0 pts10" +
             libOff},
        {"NORD_FJELL", 1,
         "Caucus 03/08/2027 party SOC off-year 0 incumbent '' closed 0 turnout 5000 dpv 0 two-round 0 "
         "12/30/1899 ranked 0\nseats PR 6 cut-off 15 bonus -1\n"
         "SOC/SOC_HALVORSEN on 'unknown' inc0 str0 fund1 funds0 pos'' hs0 pts5\n"
         "SOC/SOC_DUMONT on 'unknown' inc0 str0 fund1 funds0 pos'' hs0 pts5"},
        {"SUD_LUND", 0,
         general.arg("CON") +
             "SOC/ on 'Pierre Dumont' inc0 str2 fund1 funds0 pos'' hs0 pts10\n"
             "CON/ on 'Erik Strand' inc1 str3 fund1 funds0 pos'' hs0 pts10\n"
             "GRN/ on 'Unknown' inc0 str2 fund1 funds0 pos'' hs0 pts10" +
             libOff},
        // Abstract units sum their children: the first child's record of each party is the model, every
        // line on the ballot and empty.
        {"NORD", 0,
         "General 11/02/2027 party - off-year 0 incumbent '' closed 0 turnout 100 dpv 0 two-round 0 "
         "12/30/1899 "
         "ranked 0\nseats FPP 0 cut-off 0 bonus 0\n"
         "SOC/ on '' inc0 str0 fund0 funds0 pos'' hs0 pts0\nCON/ on '' inc0 str0 fund0 funds0 pos'' hs0 "
         "pts0\n"
         "GRN/ on '' inc0 str0 fund0 funds0 pos'' hs0 pts0\nLIB/ on '' inc0 str0 fund0 funds0 pos'' hs0 "
         "pts0"},
        {"NORD", 1,
         "Primary 03/01/2027 party SOC off-year 0 incumbent '' closed 0 turnout -1 dpv 0 two-round 0 "
         "12/30/1899 "
         "ranked 0\nseats PR 0 cut-off 0 bonus 0\n"
         "SOC/ on '' inc0 str0 fund0 funds0 pos'' hs0 pts0\nSOC/ on '' inc0 str0 fund0 funds0 pos'' hs0 "
         "pts0"},
        {"RIV", 1,
         "Primary 03/01/2027 party SOC off-year 0 incumbent '' closed 0 turnout -1 dpv 0 two-round 0 "
         "12/30/1899 "
         "ranked 0\nseats PR 0 cut-off 0 bonus 0\n"
         "SOC/ on '' inc0 str0 fund0 funds0 pos'' hs0 pts0\nSOC/ on '' inc0 str0 fund0 funds0 pos'' hs0 "
         "pts0"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 #%2").arg(c.unit).arg(c.index).toStdString());
        const TPU* unit = root->FindByName(QString::fromUtf8(c.unit));
        ASSERT_TRUE(unit);
        ASSERT_LT(c.index, unit->GetElectionCount());
        EXPECT_EQ(Record(*unit->GetElection(c.index)), c.record);
    }
    const std::pair<const char*, int> counts[] = {{"NORD_HAVN", 2}, {"NORD_FJELL", 2}, {"SUD_ELV", 1},
                                                  {"SUD_LUND", 1},  {"NORD", 2},       {"SUD", 1},
                                                  {"RIV", 2}};
    for (const auto& [name, count] : counts)
        EXPECT_EQ(root->FindByName(QString::fromUtf8(name))->GetElectionCount(), count) << name;
}

TEST_F(TestCampaignElections, PrimariesOffSkipsEveryPrimaryAndCaucus) {
    engine.Elections.GeneralElectionStarted = true;
    const auto root = Create();
    for (const char* name : {"NORD_HAVN", "NORD_FJELL", "NORD", "RIV"}) {
        const TPU* unit = root->FindByName(QString::fromUtf8(name));
        ASSERT_EQ(unit->GetElectionCount(), 1) << name;
        EXPECT_TRUE(unit->GetElection(0)->IsGeneral()) << name;
    }
}

TEST_F(TestCampaignElections, NationWideOptionsReachEveryGeneralElection) {
    XMLElement* universal = store.Root(TCampaignFile::PoliticalUnits)->FirstChildElement("political_unit");
    XMLElement* elections = universal->InsertNewChildElement("elections");
    elections->InsertNewChildElement("election")->SetAttribute("type", "primary");
    XMLElement* general = elections->InsertNewChildElement("election");
    general->SetAttribute("type", "general");
    general->SetAttribute("direct_pop_vote", "true");
    general->SetAttribute("two_round", "true");
    general->SetAttribute("ranked_choice", "TRUE");
    XMLElement* date = general->InsertNewChildElement("two_round_date");
    date->SetAttribute("year", "2027");
    date->SetAttribute("month", "11");
    // No day: the first.
    const auto root = Create();
    for (const char* name : {"NORD_HAVN", "SUD_ELV"}) {
        const TElection* election = root->FindByName(QString::fromUtf8(name))->GetElection(0);
        EXPECT_TRUE(election->DirectPopVote);
        EXPECT_TRUE(election->TwoRound);
        EXPECT_FALSE(election->RankedChoice);
        EXPECT_EQ(Day(election->TwoRoundDate), "11/01/2027");
        // A direct popular vote seats every unit's general election by it, whatever its seat type.
        EXPECT_EQ(election->Seats.Method, SeatMethod::DirectPopularVote);
    }
    // A primary's method still follows its seat.
    EXPECT_EQ(root->FindByName("NORD_HAVN")->GetElection(1)->Seats.Method, SeatMethod::Pr);

    date->SetAttribute("month", "13");
    try {
        engine.Setup.BuildElectionIndex();
        ADD_FAILURE() << "no error";
    } catch (const ECreationError& error) {
        EXPECT_EQ(error.Message(),
                  "political_units.xml, political_units > political_unit[id=RIV] > elections > "
                  "election[2] > two_round_date: '2027/13/1' is not a date");
    }
}

// ---- Events of one hand-built unit ----

class OneUnitElections : public ::testing::Test {
protected:
    void SetUp() override {
        AddParties(engine, {QStringLiteral("SOC"), QStringLiteral("CON")});
        index =
            TElectionSetupIndex::Build(nullptr, engine.Parties, EncodeDateValue(2027, 11, 2), false, false);
        index.LeadersByPartyId.insert(QStringLiteral("SOC"), {{{QStringLiteral("A"), "none", "none"},
                                                               {QStringLiteral("B"), "none", "none"}}});
    }

    // Reads the events into a new unit where votes are cast; the unit is kept for inspection.
    void Read(const QString& events) {
        const QString xml = QStringLiteral("<political_units><political_unit id=\"U\"><election_events>%1"
                                           "</election_events></political_unit></political_units>")
                                .arg(events);
        ASSERT_EQ(document.Parse(xml.toUtf8().constData()), tinyxml2::XML_SUCCESS) << xml.toStdString();
        unit = std::make_unique<TPU>(&engine, QStringLiteral("U"), nullptr);
        engine.Setup.ReadElectionEvents(document.RootElement()->FirstChildElement(), unit.get(), index);
    }
    // The creation error's message; empty when the events read.
    QString ErrorOf(const QString& events) {
        try {
            Read(events);
        } catch (const ECreationError& error) {
            return error.Message();
        }
        return QString();
    }
    const TElection& Only() const {
        EXPECT_EQ(unit->GetElectionCount(), 1);
        return *unit->GetElection(0);
    }

    TGameEngine engine;
    TElectionSetupIndex index;
    tinyxml2::XMLDocument document;
    std::unique_ptr<TPU> unit;
};

QString GeneralEvent(const QString& seat, const QString& ballot = QStringLiteral("<ballot/>"),
                     const QString& extra = QString()) {
    return QStringLiteral("<event><type>general</type>%1%2%3</event>").arg(seat, ballot, extra);
}

QString PrimaryEvent(
    const QString& seat, const QString& ballot = QStringLiteral("<ballot/>"),
    const QString& party = QStringLiteral("<party id=\"SOC\"/>"),
    const QString& extra = QStringLiteral("<date>02/01/2027</date><open_closed>Open</open_closed>")) {
    return QStringLiteral("<event><type>Primary</type>%1%2%3%4</event>").arg(party, extra, seat, ballot);
}

// The two readers reach the same "seat" by their own routes; the differences are the game's behaviour.
TEST_F(OneUnitElections, GeneralAndPrimaryReadTheSeatTheirOwnWay) {
    struct TCase {
        const char* seat;
        const char* extra;
        double generalCutOff;
        double primaryCutOff;
        int primaryBonus;
    };
    const TCase cases[] = {
        {"<cut_off>2.5</cut_off>", "", 2.5, 2.0, 0},
        {"<cut_off>9,99</cut_off>", "", 9.99, 9.0, 0},
        {"<cut_off>-0.5</cut_off>", "", -0.5, 0.0, 0},
        {"", "<profile_bonus>-3</profile_bonus>", 0.0, 0.0, -3},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.seat);
        const QString seat = QStringLiteral("<seat><type>PR</type><number>435</number>%1</seat>").arg(c.seat);
        Read(GeneralEvent(seat, QStringLiteral("<ballot/>"), c.extra));
        EXPECT_DOUBLE_EQ(Only().Seats.Threshold, c.generalCutOff);
        EXPECT_EQ(Only().Seats.TotalSeats, 435);
        // A general election has no profile bonus, whatever its event holds.
        EXPECT_EQ(Only().ProfileBonus, 0);
        Read(PrimaryEvent(seat, QStringLiteral("<ballot/>"), QStringLiteral("<party id=\"SOC\"/>"),
                          QStringLiteral("<date>02/01/2027</date><open_closed>x</open_closed>") + c.extra));
        EXPECT_DOUBLE_EQ(Only().Seats.Threshold, c.primaryCutOff);
        EXPECT_FALSE(std::signbit(Only().Seats.Threshold));
        EXPECT_EQ(Only().ProfileBonus, c.primaryBonus);
    }
    // An empty cut-off: nothing in a primary, a fault in a general election.
    Read(PrimaryEvent("<seat><type>FPP</type><number>3</number><cut_off/></seat>"));
    EXPECT_EQ(Only().Seats.Threshold, 0.0);
    EXPECT_EQ(
        ErrorOf(GeneralEvent("<seat><type>FPP</type><number>3</number><cut_off/></seat>")),
        "political_units.xml, political_units > political_unit[id=U] > election_events > event > seat > "
        "cut_off: '' is not a number");
}

TEST_F(OneUnitElections, SeatTypesAreTheFourMethodsInAnyCase) {
    const std::pair<const char*, int> cases[] = {
        {"FPP", SeatMethod::Fpp},
        {"pr", SeatMethod::Pr},
        {" Pr ", SeatMethod::Pr},
        {"fpp, direct pop. vote", SeatMethod::DirectPopularVote},
        {"Preferences", SeatMethod::Preferences},
    };
    for (const auto& [text, method] : cases) {
        SCOPED_TRACE(text);
        const QString seat = QStringLiteral("<seat><type>%1</type><number>1</number></seat>").arg(text);
        Read(GeneralEvent(seat));
        EXPECT_EQ(Only().Seats.Method, method);
        Read(PrimaryEvent(seat));
        EXPECT_EQ(Only().Seats.Method, method);
    }
}

TEST_F(OneUnitElections, BallotLinesTakeTheirReadersDefaults) {
    // General: a standing party's entry with its id only, and one whose attributes are present but empty;
    // a party without an entry stands nowhere.
    Read(GeneralEvent(
        "<seat><type>FPP</type><number>1</number></seat>",
        "<ballot><party id=\"CON\" candidate=\"\" strength=\"\" fundraising=\"\" initial_funds=\"\" "
        "highscore_bonus=\"-4\" position=\" Left \"/><party id=\"soc\"/><party id=\"CON\" "
        "candidate=\"second\"/></ballot>"));
    EXPECT_EQ(Line(*Only().Campaigns.GetCampaign(0)), "SOC/ off '' inc0 str0 fund0 funds0 pos'' hs0 pts10");
    EXPECT_EQ(Line(*Only().Campaigns.GetCampaign(1)),
              "CON/ on '' inc0 str0 fund0 funds0 pos' Left ' hs-4 pts10");
    Read(GeneralEvent(
        "<seat><type>FPP</type><number>1</number></seat>",
        "<ballot points_required=\"\"><party id=\"SOC\" initial_funds=\"1,5\" incumbent=\"True\"/>"
        "</ballot>"));
    EXPECT_EQ(Line(*Only().Campaigns.GetCampaign(0)),
              "SOC/ on 'unknown' inc0 str1 fund1 funds1.5 pos'' hs0 pts0");

    // Primary: the event's party element gives every standing leader his figures, the party's entry on
    // the ballot his high-score bonus; a leader's own entry only says that he stands.
    Read(PrimaryEvent("<seat><type>PR</type><number>4</number></seat>",
                      "<ballot points_required=\"3\"><leader id=\"B\" candidate=\"ignored\"/>"
                      "<party id=\"SOC\" highscore_bonus=\"7\"/></ballot>",
                      "<party id=\"SOC\" candidate=\"Nominee\" incumbent=\"true\" fundraising=\"2\"/>"));
    EXPECT_EQ(Line(*Only().Campaigns.GetCampaign(0)), "SOC/A off '' inc0 str0 fund0 funds0 pos'' hs0 pts3");
    EXPECT_EQ(Line(*Only().Campaigns.GetCampaign(1)),
              "SOC/B on 'Nominee' inc1 str0 fund2 funds0 pos'' hs7 pts3");
}

TEST_F(OneUnitElections, PrimaryEventFieldsAndPartiesNotInTheGame) {
    Read(QStringLiteral(
        "<event turnout=\"12,5\"><type>CAUCUS</type><party id=\"SOC\"/><date>11/08/2016</date>"
        "<open_closed></open_closed><seat><type>PR</type><number>-3</number></seat><ballot/></event>"
        "<event><type>primary</type><party id=\"soc\"/><date>bad</date></event>"
        "<event turnout=\"0\"><type>primary</type><party id=\"SOC\"/><date>1/2/2027</date>"
        "<open_closed>OPEN</open_closed><seat><type>PR</type><number>1</number></seat><ballot/>"
        "</event>"));
    // The event for "soc" names no party of the game: passed over unread, its bad date included.
    ASSERT_EQ(unit->GetElectionCount(), 2);
    const TElection& caucus = *unit->GetElection(0);
    EXPECT_EQ(caucus.Type, ElectionType::Caucus);
    EXPECT_EQ(Day(caucus.Date), "11/08/2016");
    EXPECT_EQ(caucus.Closed, 1);
    EXPECT_EQ(caucus.Turnout, 12.5);
    EXPECT_EQ(caucus.Seats.TotalSeats, -3);
    const TElection& primary = *unit->GetElection(1);
    EXPECT_EQ(primary.Closed, 0);
    EXPECT_EQ(primary.Turnout, 0.0);
}

TEST_F(OneUnitElections, LeadersStatusDecidesTheirPrimaryLines) {
    index.LeadersByPartyId[QStringLiteral("SOC")].Leaders = {{"OFF", "off", "official"},
                                                             {"HUMAN", "human", "official"},
                                                             {"UNDECIDED", "computer", "undecided"},
                                                             {"NOT", "human", "not_seeking"},
                                                             {"EMPTY", "", ""},
                                                             {"CASE", "Off", "Undecided"},
                                                             {"UNLISTED", "human", "official"}};
    Read(PrimaryEvent(
        "<seat><type>PR</type><number>4</number></seat>",
        "<ballot><leader id=\"CASE\"/><leader id=\"EMPTY\"/><leader id=\"NOT\"/><leader "
        "id=\"UNDECIDED\"/><leader id=\"HUMAN\"/><leader id=\"OFF\"/><leader id=\"GHOST\"/></ballot>"));
    QStringList lines;
    for (int i = 0; i < Only().Campaigns.GetCampaignCount(); ++i) {
        const TCampaignRegional* line = Only().Campaigns.GetCampaign(i);
        lines << line->Id + (line->OnBallot ? QStringLiteral(" on") : QStringLiteral(" off"));
    }
    EXPECT_EQ(lines,
              QStringList({"HUMAN on", "UNDECIDED off", "NOT off", "EMPTY on", "CASE on", "UNLISTED off"}));
}

TEST_F(OneUnitElections, CongressionalOffYearSeatIsContestedByItsIncumbentAlone) {
    const QString ballot = QStringLiteral("<ballot><party id=\"SOC\"/><party id=\"CON\"/></ballot>");
    const QString seat =
        QStringLiteral("<seat incumbent_party=\"CON\"><type>FPP</type><number>1</number></seat>");
    const auto standing = [this] {
        return QStringList{Only().Campaigns.GetCampaign(0)->OnBallot ? "SOC" : "",
                           Only().Campaigns.GetCampaign(1)->OnBallot ? "CON" : ""}
            .join(QLatin1Char(' '));
    };
    Read(QStringLiteral("<event off_year=\"true\"><type>GENERAL</type>%1%2</event>").arg(seat, ballot));
    EXPECT_TRUE(Only().OffYear);
    EXPECT_EQ(standing(), "SOC CON");
    index.Congressional = true;
    Read(QStringLiteral("<event off_year=\"true\"><type>GENERAL</type>%1%2</event>").arg(seat, ballot));
    EXPECT_EQ(standing(), " CON");
    Read(QStringLiteral("<event off_year=\"True\"><type>GENERAL</type>%1%2</event>").arg(seat, ballot));
    EXPECT_FALSE(Only().OffYear);
    EXPECT_EQ(standing(), "SOC CON");
}

// A faulty event stops creation naming the element; the unit keeps the records read before it and never
// the faulty one.
TEST_F(OneUnitElections, FaultyEventStopsCreationWithItsPath) {
    const QString good = GeneralEvent("<seat><type>FPP</type><number>1</number></seat>");
    const QString seat = QStringLiteral("<seat><type>FPP</type><number>1</number></seat>");
    const QString at = QStringLiteral("political_units.xml, political_units > political_unit[id=U] > "
                                      "election_events > event[2]");
    struct TCase {
        const char* name;
        QString event;
        QString message;
    };
    const TCase cases[] = {
        {"seat type", GeneralEvent("<seat><type>FPT</type><number>1</number></seat>"),
         at + " > seat > type: 'FPT' is not a seat type (FPP, PR, FPP, Direct Pop. Vote or Preferences)"},
        {"empty seat type", PrimaryEvent("<seat><type/><number>1</number></seat>"),
         at + " > seat > type: '' is not a seat type (FPP, PR, FPP, Direct Pop. Vote or Preferences)"},
        {"event type", "<event><type> GENERAL</type></event>",
         at + " > type: ' GENERAL' is not an election type (GENERAL, PRIMARY or CAUCUS)"},
        {"no type", "<event/>", at + " > type: is missing"},
        {"general without seat", GeneralEvent(""), at + " > seat: is missing"},
        {"general without ballot", GeneralEvent(seat, ""), at + " > ballot: is missing"},
        {"seat without number", GeneralEvent("<seat><type>FPP</type></seat>"),
         at + " > seat > number: is missing"},
        {"primary without party", PrimaryEvent(seat, "<ballot/>", ""), at + " > party: is missing"},
        {"primary without date", PrimaryEvent(seat, "<ballot/>", "<party id=\"SOC\"/>", "<open_closed/>"),
         at + " > date: is missing"},
        {"primary without open_closed",
         PrimaryEvent(seat, "<ballot/>", "<party id=\"SOC\"/>", "<date>1/1/2027</date>"),
         at + " > open_closed: is missing"},
        {"primary without ballot", PrimaryEvent(seat, ""), at + " > ballot: is missing"},
        {"primary without seat", PrimaryEvent(""), at + " > seat: is missing"},
        {"number", GeneralEvent("<seat><type>FPP</type><number>1.5</number></seat>"),
         at + " > seat > number: '1.5' is not a whole number"},
        {"profile bonus",
         PrimaryEvent(seat, "<ballot/>", "<party id=\"SOC\"/>",
                      "<date>1/1/2027</date><open_closed/><profile_bonus/>"),
         at + " > profile_bonus: '' is not a whole number"},
        {"date",
         PrimaryEvent(seat, "<ballot/>", "<party id=\"SOC\"/>", "<date>13/01/2016</date><open_closed/>"),
         at + " > date: '13/01/2016' is not a date"},
        {"turnout",
         "<event turnout=\"many\"><type>primary</type><party id=\"SOC\"/><date>1/1/2027</date>"
         "<open_closed/>" +
             seat + "<ballot/></event>",
         at + "@turnout: 'many' is not a number"},
        {"strength", GeneralEvent(seat, "<ballot><party id=\"CON\" strength=\"2.5\"/></ballot>"),
         at + " > ballot > party[id=CON]@strength: '2.5' is not a whole number"},
        {"points required", PrimaryEvent(seat, "<ballot points_required=\"five\"/>"),
         at + " > ballot@points_required: 'five' is not a whole number"},
        {"primary figures",
         PrimaryEvent(seat, "<ballot><leader id=\"A\"/></ballot>",
                      "<party id=\"SOC\" initial_funds=\"lots\"/>"),
         at + " > party[id=SOC]@initial_funds: 'lots' is not a number"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ErrorOf(good + c.event), c.message);
        ASSERT_EQ(unit->GetElectionCount(), 1);
        EXPECT_TRUE(unit->GetElection(0)->IsGeneral());
    }
    // With primaries off, a primary is never read, but a word that names no election is still refused.
    index.PrimariesOff = true;
    EXPECT_EQ(ErrorOf(good + PrimaryEvent("")), QString());
    EXPECT_EQ(ErrorOf(good + "<event><type>Runoff</type></event>"),
              at + " > type: 'Runoff' is not an election type (GENERAL, PRIMARY or CAUCUS)");

    // A primary of a party the game has but parties.xml lacks.
    index.PrimariesOff = false;
    index.LeadersByPartyId.clear();
    EXPECT_EQ(ErrorOf(PrimaryEvent(seat)), "parties.xml, parties > party[id=SOC]: is missing");
}

} // namespace
