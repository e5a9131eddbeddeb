#include "Campaign_tx.h"
#include "Fixture_units.h"
#include "Qt_printers.h"
#include "Scripted_messages.h"

#include <gtest/gtest.h>

using tinyxml2::XMLElement;

namespace {

class UnitSettings : public TFixtureUnitsTest {};

} // namespace

// ---- Election-night timetable

TEST_F(UnitSettings, TimetableValuesAreOwnOrClimbToTheUniversalUnitsDefault) {
    // Nordmark holds 2200 for its units; Südmark and Rivira hold nothing; Havnby updates only once ("0").
    struct Case {
        const char* unit;
        const char* closes;
        const char* finalResults;
        const char* finalInherited;
        const char* fromClose;
        const char* updates;
        const char* updatesInherited;
    } const cases[] = {
        {"RIV", "1900", "-1", "2359", "-1", "-1", "10"},
        {"NORD", "-1", "2200", "2200", "-1", "-1", "10"},
        {"NORD_HAVN", "-1", "-1", "2200", "45", "0", "0"},
        {"NORD_FJELL", "-1", "-1", "2200", "-1", "-1", "10"},
        {"SUD_ELV", "-1", "-1", "2359", "-1", "-1", "10"},
    };
    const QString before = CompactXml(store.Root(TCampaignFile::PoliticalUnits));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        const XMLElement* unit = Unit(c.unit);
        EXPECT_EQ(TCampaignTx::GetPoliticalUnitPollCloseTime(unit), c.closes);
        EXPECT_EQ(TCampaignTx::GetPoliticalUnitTimeFinalResults(unit), c.finalResults);
        EXPECT_EQ(store.GetPoliticalUnitTimeFinalResultsInherited(unit), c.finalInherited);
        EXPECT_EQ(TCampaignTx::GetPoliticalUnitTimeFinalResultsFromPollClose(unit), c.fromClose);
        EXPECT_EQ(TCampaignTx::GetPoliticalUnitHowOftenResultsUpdated(unit), c.updates);
        EXPECT_EQ(store.GetPoliticalUnitHowOftenResultsUpdatedInherited(unit), c.updatesInherited);
    }
    EXPECT_EQ(CompactXml(store.Root(TCampaignFile::PoliticalUnits)), before);

    // The universal unit's own value wins over the default for every unit without one.
    TCampaignTx::SetPoliticalUnitTimeFinalResults(Unit("RIV"), "2300");
    EXPECT_EQ(store.GetPoliticalUnitTimeFinalResultsInherited(Unit("SUD_ELV")), "2300");
    EXPECT_EQ(store.GetPoliticalUnitTimeFinalResultsInherited(Unit("NORD_FJELL")), "2200");
    // Only the exact "-1" hands the question on: an empty value is a value.
    TCampaignTx::SetPoliticalUnitTimeFinalResults(Unit("NORD"), "");
    EXPECT_EQ(store.GetPoliticalUnitTimeFinalResultsInherited(Unit("NORD_FJELL")), "");
}

TEST_F(UnitSettings, TimetableSettersPlaceANewPollsElementAsTheirCallersExpect) {
    XMLElement* elv = Unit("SUD_ELV");
    XMLElement* lund = Unit("SUD_LUND");
    TCampaignTx::SetPoliticalUnitTimeFinalResults(elv, "2130");
    TCampaignTx::SetPoliticalUnitHowOftenResultsUpdated(lund, "15");
    TCampaignTx::SetPoliticalUnitHowOftenResultsUpdated(elv, "-1");
    EXPECT_EQ(CompactXml(elv->LastChildElement()),
              "<polls time_final_results=\"2130\" how_often_results_updated=\"-1\"/>");
    EXPECT_EQ(CompactXml(lund->FirstChildElement()), "<polls how_often_results_updated=\"15\"/>");
    EXPECT_EQ(store.GetPoliticalUnitHowOftenResultsUpdatedInherited(elv), "10");

    TCampaignTx::SetPoliticalUnitPollCloseTime(lund, "2000");
    TCampaignTx::SetPoliticalUnitPollCloseTime(lund, "2030");
    EXPECT_EQ(TCampaignTx::GetPoliticalUnitPollCloseTime(lund), "2030");
    EXPECT_EQ(TCampaignTx::CountChildElements(lund, "poll_close_time"), 1);
}

TEST_F(UnitSettings, AClimbThatLeavesTheTreeEndsWithTheDefault) {
    // A unit cut out of the tree, and one hung in a list of another name: neither reaches the universal unit.
    tinyxml2::XMLDocument loose;
    ASSERT_EQ(loose.Parse("<political_unit><polls time_final_results='-1'/></political_unit>"),
              tinyxml2::XML_SUCCESS);
    EXPECT_EQ(store.GetPoliticalUnitTimeFinalResultsInherited(loose.RootElement()), "2359");
    EXPECT_EQ(store.GetPoliticalUnitIssueCenterInherited(loose.RootElement(), "TAX"), "Inherit");

    XMLElement* odd = TCampaignTx::NewChildElement(
        nullptr, "political_unit",
        TCampaignTx::NewChildElement(nullptr, "districts", Unit("NORD_HAVN"), false), false);
    EXPECT_EQ(store.GetPoliticalUnitTimeFinalResultsInherited(odd), "2359");
    EXPECT_EQ(store.GetPoliticalUnitHowOftenResultsUpdatedInherited(nullptr), "10");
}

// ---- Issue centres and profiles

TEST_F(UnitSettings, CentresClimbWhileExactlyInherit) {
    struct Case {
        const char* unit;
        const char* issue;
        const char* own;
        const char* inherited;
    } const cases[] = {
        {"NORD_HAVN", "FJORDS", "Left", "Left"},
        {"SUD_ELV", "FJORDS", "Inherit", "Center-Left"}, // Südmark has none: Rivira's
        {"SUD_ELV", "INTEGRITY", "Inherit", "Inherit"},  // nobody has one
        {"RIV", "TAX", "Center", "Center"},
        {"NORD", "NOPE", "Inherit", "Inherit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + "/" + c.issue);
        EXPECT_EQ(TCampaignTx::GetPoliticalUnitIssueCenter(Unit(c.unit), c.issue), c.own);
        EXPECT_EQ(store.GetPoliticalUnitIssueCenterInherited(Unit(c.unit), c.issue), c.inherited);
    }
    store.SetPoliticalUnitIssueCenter(Unit("NORD_HAVN"), "FJORDS", "inherit");
    EXPECT_EQ(store.GetPoliticalUnitIssueCenterInherited(Unit("NORD_HAVN"), "FJORDS"), "inherit");
    store.SetPoliticalUnitIssueCenter(Unit("SUD_ELV"), "FJORDS", "");
    EXPECT_EQ(store.GetPoliticalUnitIssueCenterInherited(Unit("SUD_ELV"), "FJORDS"), "");
}

TEST_F(UnitSettings, ProfilesFollowTheUnitItsRegionAndTheUniversalUnit) {
    store.SetPoliticalUnitIssueGeneralProfile(Unit("NORD"), "TAX", "Medium");
    store.SetPoliticalUnitIssueGeneralProfile(Unit("NORD_HAVN"), "TAX", "INHERIT");
    store.SetPoliticalUnitIssueGeneralProfile(Unit("SUD_ELV"), "TAX", "HIGH");
    struct Case {
        const char* unit;
        bool primaries;
        const char* profile;
    } const cases[] = {
        {"NORD_HAVN", false, "Medium"}, // "INHERIT" inherits in any case
        {"NORD_FJELL", false, "Medium"},
        {"SUD_ELV", false, "HIGH"},  // as stored
        {"SUD_LUND", false, "High"}, // Südmark has none: Rivira's
        {"NORD_HAVN", true, "High"},
        {"NORD", true, "High"}, // a region goes straight to the universal unit
        {"SUD_LUND", true, "High"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + (c.primaries ? " primaries" : " general"));
        EXPECT_EQ(store.GetPoliticalUnitIssueProfileInherited(Unit(c.unit), "TAX", c.primaries), c.profile);
    }
    store.SetPoliticalUnitIssueGeneralProfile(Unit("RIV"), "TAX", "Inherit");
    EXPECT_EQ(store.GetPoliticalUnitIssueProfileInherited(Unit("SUD_LUND"), "TAX", false), "Inherit");
}

TEST_F(UnitSettings, SettersMakeOneEntryOfInheritsAndAttributeIssuesHaveNoCentre) {
    XMLElement* nord = Unit("NORD");
    store.SetPoliticalUnitIssueCenter(nord, "INTEGRITY", "Left");
    EXPECT_EQ(nord->FirstChildElement("issue_centers"), nullptr);

    store.SetPoliticalUnitIssueGeneralProfile(nord, "TAX", "High");
    store.SetPoliticalUnitIssueGeneralProfile(nord, "TAX", "Low");
    store.SetPoliticalUnitIssueCenter(nord, "NEW_ISSUE", "Right");
    EXPECT_EQ(
        CompactXml(nord->LastChildElement()),
        "<issue_centers>"
        "<issue id=\"TAX\"><initial_primaries_profile>Inherit</initial_primaries_profile>"
        "<initial_generalelection_profile>Low</initial_generalelection_profile><center>Inherit</center></"
        "issue>"
        "<issue id=\"NEW_ISSUE\"><initial_primaries_profile>Inherit</initial_primaries_profile>"
        "<initial_generalelection_profile>Inherit</initial_generalelection_profile><center>Right</center>"
        "</issue></issue_centers>");

    // Rivira's entry for INTEGRITY has no centre: a setter adds none to an entry that lacks it.
    TCampaignTx::SetPoliticalUnitIssuePrimariesProfile(Unit("RIV"), "INTEGRITY", "High");
    store.SetPoliticalUnitIssueCenter(Unit("RIV"), "FJORDS", "Left");
    EXPECT_EQ(TCampaignTx::GetPoliticalUnitIssuePrimariesProfile(Unit("RIV"), "INTEGRITY"), "High");
    EXPECT_EQ(TCampaignTx::GetPoliticalUnitIssueCenter(Unit("RIV"), "INTEGRITY"), "Inherit");
    EXPECT_EQ(TCampaignTx::GetPoliticalUnitIssueCenter(Unit("RIV"), "FJORDS"), "Left");
}

TEST_F(UnitSettings, SettingAProfileForAllUnitsFollowsTheEdition) {
    const auto profiles = [this](const char* unit) {
        return TCampaignTx::GetPoliticalUnitIssuePrimariesProfile(Unit(unit), "FJORDS") + "/" +
               TCampaignTx::GetPoliticalUnitIssueGeneralProfile(Unit(unit), "FJORDS");
    };
    for (const char* unit : {"NORD", "NORD_HAVN"}) {
        store.SetPoliticalUnitIssuePrimariesProfile(Unit(unit), "FJORDS", "Low");
        store.SetPoliticalUnitIssueGeneralProfile(Unit(unit), "FJORDS", "Low");
    }

    const TProduct presidential(0);
    store.Edition = &presidential;
    store.SetIssueProfilesForAllPoliticalUnits("FJORDS", "High", "Inherit");
    EXPECT_EQ(profiles("RIV"), "High/Medium");
    EXPECT_EQ(profiles("NORD"), "Inherit/Inherit");
    EXPECT_EQ(profiles("SUD"), "Inherit/Inherit");
    EXPECT_EQ(profiles("NORD_HAVN"), "Low/Low");

    const TProduct rivira(3);
    store.Edition = &rivira;
    store.SetIssueProfilesForAllPoliticalUnits("FJORDS", "Medium", "Very High");
    EXPECT_EQ(profiles("RIV"), "High/Very High");
    EXPECT_EQ(profiles("NORD_HAVN"), "Low/Inherit");
    EXPECT_EQ(profiles("SUD_LUND"), "Inherit/Inherit");
}
