#include "Campaign_fixture.h"
#include "Campaign_tx.h"
#include "Format_settings.h"
#include "Scripted_messages.h"

#include <gtest/gtest.h>

using tinyxml2::XMLElement;

namespace {

class ScenarioSettings : public ::testing::Test {
protected:
    void Load(const char* xml) {
        ASSERT_EQ(store.NewDocument(TCampaignFile::Scenario).Parse(xml), tinyxml2::XML_SUCCESS) << xml;
    }
    XMLElement* Root() const { return store.Root(TCampaignFile::Scenario); }
    XMLElement* Child(const char* name) const { return ChildElement(Root(), name, false); }
    QString Printed() const {
        tinyxml2::XMLPrinter printer(nullptr, true);
        store.Document(TCampaignFile::Scenario)->Print(&printer);
        return QString::fromUtf8(printer.CStr());
    }

    TCampaignTx store;
};

} // namespace

TEST_F(ScenarioSettings, PrimariesOptionIsOnUnlessAnotherWordIsWrittenAndReadingWritesNothing) {
    const struct {
        const char* xml;
        bool on;
    } cases[] = {
        {"<scenario/>", false},
        {"<scenario><primaries/></scenario>", true},
        {"<scenario><primaries option=''/></scenario>", true},
        {"<scenario><primaries option='yes'/></scenario>", true},
        {"<scenario><primaries option='no'/></scenario>", false},
        {"<scenario><primaries option='YES'/></scenario>", false},
        {"<scenario><primaries option='true'/></scenario>", false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.xml);
        Load(row.xml);
        const QString before = Printed();
        EXPECT_EQ(store.GetPrimariesOption(), row.on);
        EXPECT_EQ(Printed(), before);
    }
}

TEST_F(ScenarioSettings, StartChoicesAreWrittenUnchangedAndOnlyIntoElementsThatExist) {
    Load("<scenario/>");
    store.SetPrimariesOption("no");
    store.SetGeneralElectionDefault("true");
    EXPECT_EQ(Printed(), "<scenario/>");

    Load("<scenario><primaries option='yes'/><general_election/></scenario>");
    store.SetPrimariesOption("no");
    store.SetGeneralElectionDefault("true");
    EXPECT_FALSE(store.GetPrimariesOption());
    EXPECT_TRUE(store.GetGeneralElectionDefault());
    EXPECT_EQ(Printed(),
              "<scenario><primaries option=\"no\"/><general_election default=\"true\"/></scenario>");

    store.SetGeneralElectionDefault("TRUE");
    EXPECT_FALSE(store.GetGeneralElectionDefault());
}

TEST_F(ScenarioSettings, OneStartDateOfAListIsMarkedAtMostAndTheOtherListIsLeftAlone) {
    Load("<scenario><primaries><start_date default='true'>01/04/2021</start_date></primaries>"
         "<general_election><start_date>03/01/2021</start_date><start_date "
         "default='true'>03/08/2021</start_date>"
         "<end_date>05/06/2021</end_date><start_date>03/15/2021</start_date></general_election></scenario>");
    XMLElement* primariesDate = ChildElement(Child("primaries"), "start_date", false);
    XMLElement* election = Child("general_election");
    XMLElement* third = GetChildElementAt(election, "start_date", 2);

    TCampaignTx::SetStartDateDefault(third, true);
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(TCampaignTx::GetStartDateDefault(GetChildElementAt(election, "start_date", index)),
                  index == 2)
            << index;
    EXPECT_EQ(QString::fromUtf8(GetChildElementAt(election, "start_date", 1)->Attribute("default")), "")
        << "the old mark is removed, not set to false";
    EXPECT_TRUE(TCampaignTx::GetStartDateDefault(primariesDate));

    TCampaignTx::SetStartDateDefault(third, false);
    for (int index = 0; index < 3; ++index)
        EXPECT_FALSE(TCampaignTx::GetStartDateDefault(GetChildElementAt(election, "start_date", index)))
            << index;
    EXPECT_TRUE(TCampaignTx::GetStartDateDefault(primariesDate));
}

TEST_F(ScenarioSettings, AnAddedStartDateIsAnUnmarkedCopyAtTheEndOfItsListAndDeletingRemovesOnlyIt) {
    Load("<scenario><general_election><start_date default='true'>03/08/2021</start_date>"
         "<end_date>05/06/2021</end_date></general_election></scenario>");
    XMLElement* election = Child("general_election");
    XMLElement* marked = ChildElement(election, "start_date", false);

    XMLElement* added = TCampaignTx::AddStartDate(marked);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added, election->LastChildElement());
    EXPECT_EQ(GetElementText(added), "03/08/2021");
    EXPECT_FALSE(TCampaignTx::GetStartDateDefault(added));
    EXPECT_EQ(added->FirstAttribute(), nullptr);
    EXPECT_TRUE(TCampaignTx::GetStartDateDefault(marked));

    // A copy of an empty date still holds a text node for the editor to fill.
    SetElementText(added, "");
    XMLElement* emptyCopy = TCampaignTx::AddStartDate(added);
    ASSERT_NE(emptyCopy->FirstChild(), nullptr);
    EXPECT_NE(emptyCopy->FirstChild()->ToText(), nullptr);

    TCampaignTx::DeleteStartDate(marked);
    EXPECT_EQ(CountChildElements(election, "start_date"), 2);
    EXPECT_EQ(CountChildElements(election, "end_date"), 1);
    EXPECT_EQ(TCampaignTx::AddStartDate(nullptr), nullptr);
}

TEST_F(ScenarioSettings, EmptyMoneyIndexAndPollCostStoreTheirReferenceValues) {
    Load("<scenario><money_coefficient>100</money_coefficient><poll cost_seat='2500' day='7'/></scenario>");
    EXPECT_EQ(store.GetMoneyCoefficient(), "100");
    EXPECT_EQ(store.GetScenarioPollCostSeat(), "2500");

    store.SetMoneyCoefficient("120");
    store.SetScenarioPollCostSeat("12.5");
    EXPECT_EQ(store.GetMoneyCoefficient(), "120");
    EXPECT_EQ(store.GetScenarioPollCostSeat(), "12.5");

    store.SetMoneyCoefficient("");
    store.SetScenarioPollCostSeat("");
    EXPECT_EQ(Printed(), "<scenario><money_coefficient>100</money_coefficient><poll cost_seat=\"0\" "
                         "day=\"7\"/></scenario>");
}

TEST_F(ScenarioSettings, MissingTextSettingsReadEmptyWithoutCreatingAndTheirSettersCreateThem) {
    Load("<scenario><money_coefficient/><poll day='7'/><background_images/></scenario>");
    EXPECT_EQ(store.GetMoneyCoefficient(), "");
    EXPECT_EQ(store.GetScenarioPollCostSeat(), "");
    EXPECT_EQ(store.GetBackgroundImages(), "");

    Load("<scenario/>");
    EXPECT_EQ(store.GetMoneyCoefficient(), "");
    EXPECT_EQ(store.GetScenarioPollCostSeat(), "");
    EXPECT_EQ(store.GetBackgroundImages(), "");
    EXPECT_EQ(Printed(), "<scenario/>");

    // The editor's edits of a campaign that lacks the elements are kept, not dropped.
    store.SetMoneyCoefficient("90");
    store.SetScenarioPollCostSeat("300");
    EXPECT_EQ(store.GetMoneyCoefficient(), "90");
    EXPECT_EQ(store.GetScenarioPollCostSeat(), "300");
}

TEST_F(ScenarioSettings, FundraisingFactorNeverThrowsAndFallsBackToOne) {
    const struct {
        const char* label;
        const char* xml;
        double value;
        const char* afterRead; // the document after the read
    } cases[] = {
        {"point", "<scenario><fundraising_coefficient>1.5</fundraising_coefficient></scenario>", 1.5,
         "<scenario><fundraising_coefficient>1.5</fundraising_coefficient></scenario>"},
        {"comma", "<scenario><fundraising_coefficient>1,5</fundraising_coefficient></scenario>", 1.5,
         "<scenario><fundraising_coefficient>1,5</fundraising_coefficient></scenario>"},
        {"missing", "<scenario/>", 1.0,
         "<scenario><fundraising_coefficient>1</fundraising_coefficient></scenario>"},
        {"empty", "<scenario><fundraising_coefficient/></scenario>", 1.0,
         "<scenario><fundraising_coefficient>1</fundraising_coefficient></scenario>"},
        {"letters", "<scenario><fundraising_coefficient>lots</fundraising_coefficient></scenario>", 1.0,
         "<scenario><fundraising_coefficient>lots</fundraising_coefficient></scenario>"},
        {"not finite", "<scenario><fundraising_coefficient>NAN</fundraising_coefficient></scenario>", 1.0,
         "<scenario><fundraising_coefficient>NAN</fundraising_coefficient></scenario>"},
        {"no root", "", 1.0, ""},
    };
    for (const QChar separator : {QChar('.'), QChar(',')}) {
        TScopedDecimalSeparator scoped(separator);
        for (const auto& row : cases) {
            SCOPED_TRACE(std::string(row.label) + " with separator " + QString(separator).toStdString());
            store.NewDocument(TCampaignFile::Scenario).Parse(row.xml);
            double value = 0;
            EXPECT_NO_THROW(value = store.GetFundraisingCoefficient());
            EXPECT_DOUBLE_EQ(value, row.value);
            EXPECT_EQ(Printed(), row.afterRead);
        }
    }
}

TEST_F(ScenarioSettings, FundraisingFactorIsWrittenWithAPointAndReadBackUnderEitherSeparator) {
    Load("<scenario/>");
    {
        TScopedDecimalSeparator comma(',');
        store.SetFundraisingCoefficient(2.5);
        EXPECT_EQ(GetElementText(Child("fundraising_coefficient")), "2.5");
    }
    EXPECT_DOUBLE_EQ(store.GetFundraisingCoefficient(), 2.5);
    store.SetFundraisingCoefficient(0.1 + 0.2);
    EXPECT_EQ(GetElementText(Child("fundraising_coefficient")), "0.3");
    EXPECT_EQ(CountChildElements(Root(), "fundraising_coefficient"), 1);
}

TEST_F(ScenarioSettings, GovernmentRulesWriteTheirDefaultsWhereMissing) {
    Load("<scenario/>");
    EXPECT_TRUE(store.GetAllowMinorityWithoutWorkableMajority());
    EXPECT_FALSE(store.GetFundamentalPoliticalUnitsIdenticalToSecondary());
    EXPECT_EQ(Printed(),
              "<scenario><general_election><allow_minority_without_workable_majority value=\"true\"/>"
              "</general_election><fundamental_political_units_geographically_identical_to_"
              "seconardy_political_units value=\"false\"/></scenario>");

    store.SetAllowMinorityWithoutWorkableMajority(false);
    store.SetFundamentalPoliticalUnitsIdenticalToSecondary(true);
    EXPECT_FALSE(store.GetAllowMinorityWithoutWorkableMajority());
    EXPECT_TRUE(store.GetFundamentalPoliticalUnitsIdenticalToSecondary());
    EXPECT_EQ(CountChildElements(Root(), "general_election"), 1);

    // Foreign words read as false and stay for the author to see.
    Load("<scenario><general_election><allow_minority_without_workable_majority value='TRUE'/>"
         "</general_election></scenario>");
    EXPECT_FALSE(store.GetAllowMinorityWithoutWorkableMajority());
    EXPECT_EQ(QString::fromUtf8(
                  ChildElement(Child("general_election"), "allow_minority_without_workable_majority", false)
                      ->Attribute("value")),
              "TRUE");

    // Setters on a campaign without the elements create them.
    Load("<scenario/>");
    store.SetAllowMinorityWithoutWorkableMajority(false);
    EXPECT_FALSE(store.GetAllowMinorityWithoutWorkableMajority());
}

TEST_F(ScenarioSettings, TieColourChannelsKeepTheirLowEightBitsAndAreAlwaysOpaque) {
    const struct {
        const char* attributes;
        TAlphaColor colour;
    } cases[] = {
        {"red='255' green='0' blue='0'", 0xFFFF0000u},
        {"red='300' green='-1' blue='16'", 0xFF2CFF10u},
        {"red='red' green='128' blue='128'", 0xFF008080u},
        {"red='' green='1' blue='2'", 0xFFFF0102u},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.attributes);
        const QString xml = QString("<scenario><tied_color %1/></scenario>").arg(row.attributes);
        Load(xml.toUtf8().constData());
        EXPECT_EQ(store.GetTiedColor(), row.colour);
    }
    EXPECT_EQ(QString::fromUtf8(Child("tied_color")->Attribute("red")), "255") << "an empty channel gets 255";

    Load("<scenario><tied_color red='red' green='0' blue='0'/></scenario>");
    store.GetTiedColor();
    EXPECT_EQ(QString::fromUtf8(Child("tied_color")->Attribute("red")), "red");

    Load("<scenario/>");
    EXPECT_EQ(store.GetTiedColor(), 0xFFFFFFFFu);
    EXPECT_EQ(Printed(), "<scenario><tied_color red=\"255\" green=\"255\" blue=\"255\"/></scenario>");

    store.SetTiedColor(0x800000FFu);
    EXPECT_EQ(Printed(), "<scenario><tied_color red=\"0\" green=\"0\" blue=\"255\"/></scenario>");
    EXPECT_EQ(store.GetTiedColor(), 0xFF0000FFu);
}

TEST(ScenarioSettingsFile, SettingsOfTheTestCampaignSurviveASaveUnderACommaSeparator) {
    TScriptedMessages messages;
    TCampaignCopy copy;
    TScopedDecimalSeparator comma(',');
    {
        TCampaignTx store;
        ASSERT_TRUE(store.LoadFolder(copy.Folder()));
        EXPECT_FALSE(store.GetPrimariesOption());
        EXPECT_TRUE(store.GetGeneralElectionDefault());
        EXPECT_DOUBLE_EQ(store.GetFundraisingCoefficient(), 1.5);
        EXPECT_EQ(store.GetTiedColor(), 0xFF808080u);
        EXPECT_EQ(store.GetBackgroundImages(), "rivira");
        store.SetFundraisingCoefficient(0.75);
        store.SetTiedColor(0xFF102030u);
        ASSERT_TRUE(store.SaveFolder());
    }
    EXPECT_TRUE(
        copy.Read("scenario.xml").contains("<fundraising_coefficient>0.75</fundraising_coefficient>"));
    TCampaignTx reloaded;
    ASSERT_TRUE(reloaded.LoadFolder(copy.Folder()));
    EXPECT_DOUBLE_EQ(reloaded.GetFundraisingCoefficient(), 0.75);
    EXPECT_EQ(reloaded.GetTiedColor(), 0xFF102030u);
}
