#include "Campaign_tx.h"
#include "Convert_error.h"
#include "Fixture_units.h"
#include "Qt_printers.h"
#include "Scripted_messages.h"

#include <gtest/gtest.h>

using tinyxml2::XMLElement;

namespace {

class UnitEvents : public TFixtureUnitsTest {
protected:
    XMLElement* Event(const char* unitId, const char* partyId) const {
        return store.FindElectionEvent(unitId, partyId);
    }
};

// An event element of its own, for the field readers.
class LooseEvent {
public:
    explicit LooseEvent(const char* xml) { EXPECT_EQ(document.Parse(xml), tinyxml2::XML_SUCCESS) << xml; }
    XMLElement* operator*() { return document.RootElement(); }

private:
    tinyxml2::XMLDocument document;
};

} // namespace

// ---- Climbing the tree

TEST_F(UnitEvents, GrandparentsClimbUnitsAndOnlyTheRealUniversalUnitIsIt) {
    EXPECT_EQ(TCampaignTx::GetGrandparentElement(Unit("NORD_HAVN")), Unit("NORD"));
    EXPECT_EQ(TCampaignTx::GetGrandparentElement(Unit("NORD")), Unit("RIV"));
    EXPECT_EQ(TCampaignTx::GetGrandparentElement(Unit("RIV")), nullptr);
    EXPECT_EQ(TCampaignTx::GetGrandparentElement(nullptr), nullptr);

    EXPECT_TRUE(store.IsUniversalPoliticalUnit(Unit("RIV")));
    EXPECT_FALSE(store.IsUniversalPoliticalUnit(Unit("NORD")));
    EXPECT_FALSE(store.IsUniversalPoliticalUnit(nullptr));
    XMLElement* namesake = TCampaignTx::NewChildElement(nullptr, "political_unit", Unit("NORD_HAVN"), false);
    TCampaignTx::SetAttributeString(namesake, "id", "RIV");
    EXPECT_FALSE(store.IsUniversalPoliticalUnit(namesake));
}

// ---- Finding events

TEST_F(UnitEvents, EventsAreFoundByUnitAndPartyInFundamentalUnitsOnly) {
    struct Case {
        const char* unit;
        const char* party;
        const char* type; // of the event found; "" for none
    } const cases[] = {
        {"NORD_HAVN", "", "GENERAL"},
        {"NORD_HAVN", "SOC", "PRIMARY"},
        {"NORD_FJELL", "SOC", "Caucus"},
        {"NORD_HAVN", "CON", ""},
        {"NORD_HAVN", "soc", ""},
        {"nord_havn", "", ""},
        {"NORD", "", ""},
        {"RIV", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + "/" + c.party);
        const XMLElement* event = Event(c.unit, c.party);
        EXPECT_EQ(event ? TCampaignTx::GetElectionEventType(event) : QString(), c.type);
    }

    // A primary without a party stands before the general election for the empty party id, and a second
    // unit of the same id is searched when the first has nothing that matches.
    TCampaignTx odd;
    ASSERT_EQ(odd.NewDocument(TCampaignFile::PoliticalUnits)
                  .Parse("<political_units><political_unit id='U'><political_units><political_unit id='R'>"
                         "<political_units><political_unit id='A'/><political_unit id='A'><election_events>"
                         "<event><type>PRIMARY</type><date>1</date></event>"
                         "<event><type>general</type><date>2</date></event>"
                         "<event><type>CAUCUS</type><party id='P'/><date>3</date></event>"
                         "</election_events></political_unit></political_units></political_unit>"
                         "</political_units></political_unit></political_units>"),
              tinyxml2::XML_SUCCESS);
    EXPECT_EQ(TCampaignTx::GetElectionEventDate(odd.FindElectionEvent("A", "")), "1");
    EXPECT_EQ(TCampaignTx::GetElectionEventDate(odd.FindElectionEvent("A", "P")), "3");
}

// ---- Fields

TEST_F(UnitEvents, TheFixtureEventsReadAsWritten) {
    const XMLElement* general = Event("NORD_FJELL", "");
    const XMLElement* caucus = Event("NORD_FJELL", "SOC");
    EXPECT_EQ(TCampaignTx::GetElectionEventSeatNumber(general), "1");
    EXPECT_EQ(TCampaignTx::GetElectionEventSeatType(general), "FPP");
    EXPECT_EQ(TCampaignTx::GetElectionEventSeatIncumbentParty(general), "GRN");
    EXPECT_EQ(TCampaignTx::GetElectionEventSeatCutOff(general), 0);
    EXPECT_EQ(TCampaignTx::GetElectionEventOffYear(general), "false");
    EXPECT_EQ(TCampaignTx::GetElectionEventTurnout(general), "");
    EXPECT_EQ(TCampaignTx::GetElectionEventSeatCutOff(caucus), 15);
    EXPECT_EQ(TCampaignTx::GetElectionEventProfileBonus(caucus), -1);
    EXPECT_EQ(TCampaignTx::GetElectionEventTurnout(caucus), "5000");
    EXPECT_EQ(TCampaignTx::GetElectionEventOpenClosed(caucus), "open");
    EXPECT_EQ(TCampaignTx::GetElectionEventDate(caucus), "03/08/2027");
    EXPECT_EQ(TCampaignTx::GetElectionEventSeatIncumbentParty(caucus), "");
}

TEST(ElectionEventFields, NumbersReadAsTheirRulesSay) {
    struct Case {
        const char* event;
        int cutOff; // -999: throws
        int bonus;  // -999: throws
        const char* offYear;
    } const cases[] = {
        {"<event/>", 0, 0, "false"},
        {"<event "
         "off_year='true'><seat><cut_off>12.7</cut_off></seat><profile_bonus>-5</profile_bonus></event>",
         12, -5, "true"},
        {"<event off_year='TRUE'><seat><cut_off>-2.5</cut_off></seat><profile_bonus> "
         "7</profile_bonus></event>",
         -2, 7, "false"},
        {"<event off_year=''><seat><cut_off/></seat><profile_bonus/></event>", 0, -999, "false"},
        {"<event><seat><cut_off>abc</cut_off></seat><profile_bonus>2.5</profile_bonus></event>", -999, -999,
         "false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        LooseEvent event(c.event);
        const QString before = CompactXml(*event);
        if (c.cutOff == -999)
            EXPECT_THROW(TCampaignTx::GetElectionEventSeatCutOff(*event), EConvertError);
        else
            EXPECT_EQ(TCampaignTx::GetElectionEventSeatCutOff(*event), c.cutOff);
        if (c.bonus == -999)
            EXPECT_THROW(TCampaignTx::GetElectionEventProfileBonus(*event), EConvertError);
        else
            EXPECT_EQ(TCampaignTx::GetElectionEventProfileBonus(*event), c.bonus);
        EXPECT_EQ(TCampaignTx::GetElectionEventOffYear(*event), c.offYear);
        EXPECT_EQ(TCampaignTx::GetElectionEventTurnout(*event), "");
        EXPECT_EQ(CompactXml(*event), before); // reading writes nothing
    }
}

TEST(ElectionEventFields, SettersMakeWhatIsMissingAndKeepTheRest) {
    LooseEvent event("<event><type a='1'>PRIMARY</type><party id='P'/></event>");
    TCampaignTx::SetElectionEventSeatNumber(*event, "3");
    TCampaignTx::SetElectionEventSeatType(*event, "PR");
    TCampaignTx::SetElectionEventSeatCutOff(*event, "10");
    TCampaignTx::SetElectionEventSeatIncumbentParty(*event, "Q");
    TCampaignTx::SetElectionEventType(*event, "Caucus");
    TCampaignTx::SetElectionEventDate(*event, "01/02/2027");
    TCampaignTx::SetElectionEventOpenClosed(*event, "closed");
    TCampaignTx::SetElectionEventProfileBonus(*event, "-3");
    TCampaignTx::SetElectionEventTurnout(*event, "-1");
    TCampaignTx::SetElectionEventOffYear(*event, "true");
    TCampaignTx::SetElectionEventSeatNumber(*event, "4");
    EXPECT_EQ(
        CompactXml(*event),
        "<event turnout=\"-1\" off_year=\"true\"><type a=\"1\">Caucus</type><party id=\"P\"/>"
        "<seat incumbent_party=\"Q\"><number>4</number><type>PR</type><cut_off>10</cut_off></seat>"
        "<date>01/02/2027</date><open_closed>closed</open_closed><profile_bonus>-3</profile_bonus></event>");
}

// ---- Seats

TEST_F(UnitEvents, SeatTotalsOfTheCampaignAndOfOneUnit) {
    EXPECT_EQ(store.GetTotalGeneralElectionSeats(), "4");
    EXPECT_EQ(TCampaignTx::GetTotalGeneralElectionSeatsOfChildren(Unit("NORD")), "2");
    EXPECT_EQ(TCampaignTx::GetTotalGeneralElectionSeatsOfChildren(Unit("NORD_HAVN")), "0");
    // The universal unit's children are regions, which hold no elections of their own.
    EXPECT_EQ(TCampaignTx::GetTotalGeneralElectionSeatsOfChildren(Unit("RIV")), "0");

    TCampaignTx::SetElectionEventSeatNumber(Event("SUD_LUND", ""), "20.5");
    EXPECT_EQ(store.GetTotalGeneralElectionSeats(), "23.5");
    EXPECT_EQ(TCampaignTx::GetTotalGeneralElectionSeatsOfChildren(Unit("SUD")), "21.5");
    TCampaignTx::SetElectionEventSeatNumber(Event("SUD_LUND", ""), "");
    EXPECT_THROW(TCampaignTx::GetTotalGeneralElectionSeatsOfChildren(Unit("SUD")), EConvertError);
}

// ---- Party fields

TEST_F(UnitEvents, PartyFieldsBesideThePrimaries) {
    XMLElement* party = store.FindParty("SOC");
    TCampaignTx::SetPartyPlatformPosition(party, "FJORDS", "Far-Left");
    TCampaignTx::SetPartyPlatformPosition(party, "fjords", "Right");
    TCampaignTx::SetPartyPlatformPosition(party, "NOPE", "Right");
    EXPECT_EQ(CompactXml(party->FirstChildElement("platform")),
              "<platform><issue id=\"TAX\">Left</issue><issue id=\"FJORDS\">Far-Left</issue></platform>");

    TCampaignTx::SetPartySeatsDisplayPosition(party, "3");
    EXPECT_EQ(TCampaignTx::GetElementText(party->FirstChildElement("seats_display_position")), "3");

    QStringList ids = {"kept"};
    TCampaignTx::ListPartyLeaderIds(party, ids);
    EXPECT_EQ(ids, QStringList({"kept", "SOC_HALVORSEN", "SOC_DUMONT"}));
}

// ---- Ballot entries

TEST_F(UnitEvents, BallotEntriesReadWithDefaultsAndWriteOnlyWhereAnEntryExists) {
    XMLElement* general = Event("NORD_HAVN", "");
    EXPECT_EQ(TCampaignTx::GetBallotPartyCandidate(general, "SOC"), "Astrid Berg");
    EXPECT_EQ(TCampaignTx::GetBallotPartyStrength(general, "SOC"), "3");
    EXPECT_EQ(TCampaignTx::GetBallotPartyIncumbent(general, "SOC"), "true");
    EXPECT_EQ(TCampaignTx::GetBallotPartyIncumbent(general, "CON"), "");
    EXPECT_EQ(TCampaignTx::GetBallotPartyPosition(general, "CON"), "");

    const QString before = CompactXml(general);
    for (const char* absent : {"LIB", "soc"}) {
        SCOPED_TRACE(absent);
        EXPECT_EQ(TCampaignTx::GetBallotPartyCandidate(general, absent), "Unknown");
        EXPECT_EQ(TCampaignTx::GetBallotPartyStrength(general, absent), "0");
        EXPECT_EQ(TCampaignTx::GetBallotPartyIncumbent(general, absent), "false");
        EXPECT_EQ(TCampaignTx::GetBallotPartyHighscoreBonus(general, absent), 0);
        TCampaignTx::SetBallotPartyCandidate(general, absent, "Nobody");
        TCampaignTx::SetBallotPartyHighscoreBonus(general, absent, "5");
    }
    EXPECT_EQ(CompactXml(general), before);

    TCampaignTx::SetBallotPartyPosition(general, "CON", "Mayor");
    TCampaignTx::SetBallotPartyPosition(general, "CON", "Senator");
    TCampaignTx::SetBallotPartyCandidate(general, "CON", "");
    TCampaignTx::SetBallotPartyStrength(general, "CON", "4");
    TCampaignTx::SetBallotPartyIncumbent(general, "CON", "false");
    EXPECT_EQ(CompactXml(GetChildElementAt(general->FirstChildElement("ballot"), "party", 1)),
              "<party id=\"CON\" candidate=\"\" strength=\"4\" fundraising=\"1\" initial_funds=\"0\" "
              "position=\"Senator\" incumbent=\"false\"/>");

    struct Case {
        const char* text;
        int bonus;
    } const bonuses[] = {{"250", 250}, {"abc", 0}, {"12.5", 0}, {"", 0}, {"-3", -3}};
    for (const Case& c : bonuses) {
        SCOPED_TRACE(c.text);
        TCampaignTx::SetBallotPartyHighscoreBonus(general, "GRN", c.text);
        EXPECT_EQ(TCampaignTx::GetBallotPartyHighscoreBonus(general, "GRN"), c.bonus);
    }
}

TEST(BallotEntries, TheFirstOfTwoEntriesIsTheOneReadAndWritten) {
    LooseEvent event(
        "<event><ballot><party id='P' candidate='A'/><party id='P' candidate='B'/></ballot></event>");
    TCampaignTx::SetBallotPartyCandidate(*event, "P", "C");
    EXPECT_EQ(TCampaignTx::GetBallotPartyCandidate(*event, "P"), "C");
    EXPECT_EQ(
        CompactXml(*event),
        "<event><ballot><party id=\"P\" candidate=\"C\"/><party id=\"P\" candidate=\"B\"/></ballot></event>");
    LooseEvent bare("<event/>");
    EXPECT_EQ(TCampaignTx::GetBallotPartyCandidate(*bare, "P"), "Unknown");
    TCampaignTx::SetBallotPartyCandidate(*bare, "P", "C");
    EXPECT_EQ(CompactXml(*bare), "<event/>");
}

TEST_F(UnitEvents, OneValueForAListOfUnitsInOneCall) {
    store.SetPartyOnGeneralBallots({"NORD_HAVN", "SUD_ELV", "NORD", "nobody"}, "CON", false);
    EXPECT_FALSE(store.IsPartyOnGeneralBallot("NORD_HAVN", "CON"));
    EXPECT_FALSE(store.IsPartyOnGeneralBallot("SUD_ELV", "CON"));
    EXPECT_TRUE(store.IsPartyOnGeneralBallot("NORD_FJELL", "CON"));
    store.SetPartyOnGeneralBallots({"SUD_ELV", "SUD_ELV", "SUD_LUND"}, "LIB", true);
    EXPECT_EQ(
        CompactXml(Event("SUD_ELV", "")->FirstChildElement("ballot")->LastChildElement()),
        "<party id=\"LIB\" candidate=\"Unknown\" strength=\"1\" fundraising=\"1\" initial_funds=\"0\"/>");
    EXPECT_EQ(TCampaignTx::CountChildElements(Event("SUD_ELV", "")->FirstChildElement("ballot"), "party"), 3);
    EXPECT_TRUE(store.IsPartyOnGeneralBallot("SUD_LUND", "LIB"));
    EXPECT_FALSE(store.IsPartyOnGeneralBallot("NORD_HAVN", "LIB"));
}
