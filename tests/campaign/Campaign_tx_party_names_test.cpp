#include "Campaign_fixture.h"
#include "Campaign_tx.h"
#include "Qt_printers.h"
#include "Scripted_messages.h"

#include <gtest/gtest.h>

using tinyxml2::XMLElement;

namespace {

using TGetter = QString (*)(const XMLElement*);
using TSetter = void (*)(XMLElement*, const QString&);

QString ConventionEndDate(const XMLElement* party) {
    return TCampaignTx::GetPartyConventionEndDate(const_cast<XMLElement*>(party));
}

struct TField {
    const char* label;
    TGetter get;
    TSetter set;
    bool emptyIsPlaceholder;
};

const TField Fields[] = {
    {"name", TCampaignTx::GetPartyName, TCampaignTx::SetPartyName, true},
    {"name_noun", TCampaignTx::GetPartyNameNoun, TCampaignTx::SetPartyNameNoun, true},
    {"abbreviation", TCampaignTx::GetPartyAbbreviation, TCampaignTx::SetPartyAbbreviation, true},
    {"start_date", TCampaignTx::GetPartyConventionStartDate, TCampaignTx::SetPartyConventionStartDate, false},
    {"end_date", ConventionEndDate, TCampaignTx::SetPartyConventionEndDate, false},
    {"nomination_date", TCampaignTx::GetPartyConventionNominationDate,
     TCampaignTx::SetPartyConventionNominationDate, false},
    {"location", TCampaignTx::GetPartyConventionLocation, TCampaignTx::SetPartyConventionLocation, false},
    {"political_unit", TCampaignTx::GetPartyConventionPoliticalUnit,
     TCampaignTx::SetPartyConventionPoliticalUnit, false},
};

class PartyNamesCampaign : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(store.LoadFolder(copy.Folder())); }
    XMLElement* Social() { return store.FindParty("SOC"); }
    TScriptedMessages messages;
    TCampaignCopy copy;
    TCampaignTx store;
};

} // namespace

TEST_F(PartyNamesCampaign, NamesAndConventionOfTheTestCampaign) {
    XMLElement* party = Social();
    EXPECT_EQ(TCampaignTx::GetPartyName(party), "Social Democrats");
    EXPECT_EQ(TCampaignTx::GetPartyNameNoun(party), "Social Democrat");
    EXPECT_EQ(TCampaignTx::GetPartyAbbreviation(party), "SD");
    EXPECT_EQ(TCampaignTx::GetPartyConventionStartDate(party), "02/01/2021");
    EXPECT_EQ(TCampaignTx::GetPartyConventionNominationDate(party), "02/02/2021");
    EXPECT_EQ(TCampaignTx::GetPartyConventionLocation(party), "Havnby");
    EXPECT_EQ(TCampaignTx::GetPartyConventionPoliticalUnit(party), "NORD_HAVN");
}

TEST_F(PartyNamesCampaign, EveryFieldReadsBackWhatWasSetAndOnlyNamesStoreEmptyAsPlaceholder) {
    const QString written[] = {QStringLiteral("13/45/2020"), QStringLiteral(" "), QString()};
    for (const TField& field : Fields) {
        for (const QString& value : written) {
            SCOPED_TRACE(std::string(field.label) + " = '" + value.toStdString() + "'");
            const int children = CountChildElements(Social(), "convention");
            field.set(Social(), value);
            const QString expected =
                value.isEmpty() && field.emptyIsPlaceholder ? QStringLiteral("_") : value;
            EXPECT_EQ(field.get(Social()), expected);
            EXPECT_EQ(CountChildElements(Social(), "convention"), children) << "no second element is made";
        }
    }
    EXPECT_EQ(CompactXml(ChildElement(Social(), "convention", false)),
              "<convention><start_date></start_date><nomination_date></nomination_date><end_date></end_date>"
              "<location></location><political_unit id=\"\"/></convention>");
}

// A field stored empty comes back from the file as an element without text: the next edit must still land.
TEST_F(PartyNamesCampaign, FieldsSavedEmptyTakeTheirNextValueAfterReloading) {
    for (const TField& field : Fields)
        field.set(Social(), QString());
    ASSERT_TRUE(store.SaveFolder());

    TCampaignTx reloaded;
    ASSERT_TRUE(reloaded.LoadFolder(copy.Folder()));
    XMLElement* party = reloaded.FindParty("SOC");
    for (const TField& field : Fields) {
        SCOPED_TRACE(field.label);
        field.set(party, QStringLiteral("Nyby 2021"));
        EXPECT_EQ(field.get(party), "Nyby 2021");
    }
}

TEST(PartyNames, SettersMakeWhatThePartyLacksAndKeepEverythingElse) {
    TCampaignTx store;
    ASSERT_EQ(store.NewDocument(TCampaignFile::Parties)
                  .Parse("<parties><party id='P'><name lang='en'>Old<!-- kept --></name>"
                         "<convention><political_unit id='A' kind='x'/></convention></party></parties>"),
              tinyxml2::XML_SUCCESS);
    XMLElement* party = store.FindParty("P");
    TCampaignTx::SetPartyName(party, "New");
    TCampaignTx::SetPartyConventionPoliticalUnit(party, "B");
    TCampaignTx::SetPartyAbbreviation(party, "NW");
    TCampaignTx::SetPartyConventionLocation(party, "Elvdal");
    EXPECT_EQ(CompactXml(party),
              "<party id=\"P\"><name lang=\"en\">New<!-- kept --></name><convention>"
              "<political_unit id=\"B\" kind=\"x\"/><location>Elvdal</location></convention>"
              "<abbreviation>NW</abbreviation></party>");

    TCampaignTx::SetPartyName(nullptr, "x");
    TCampaignTx::SetPartyConventionStartDate(nullptr, "x");
    EXPECT_EQ(TCampaignTx::GetPartyNameNoun(nullptr), "");
    EXPECT_EQ(TCampaignTx::GetPartyConventionNominationDate(party), "");
}

TEST_F(PartyNamesCampaign, NamesKeepEveryCharacterThroughASave) {
    const QString name = QStringLiteral("Südmark Føderalistene – 北");
    TCampaignTx::SetPartyName(Social(), name);
    TCampaignTx::SetPartyConventionLocation(Social(), QStringLiteral("Ørnevik"));
    ASSERT_TRUE(store.SaveFolder());
    EXPECT_TRUE(copy.Read("parties.xml").contains(name.toUtf8())) << "written as UTF-8";

    TCampaignTx reloaded;
    ASSERT_TRUE(reloaded.LoadFolder(copy.Folder()));
    EXPECT_EQ(TCampaignTx::GetPartyName(reloaded.FindParty("SOC")), name);
    EXPECT_EQ(reloaded.GetPartyNameByIndex(0), name);
    EXPECT_EQ(TCampaignTx::GetPartyConventionLocation(reloaded.FindParty("SOC")), QStringLiteral("Ørnevik"));
}
