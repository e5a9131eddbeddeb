#include "Campaign_fixture.h"
#include "Campaign_tx.h"
#include "Convert_error.h"
#include "Date_value.h"
#include "Qt_printers.h"
#include "Scripted_messages.h"

#include <cstring>
#include <gtest/gtest.h>
#include <QFileInfo>

using tinyxml2::XMLElement;

namespace {

void Parse(TCampaignTx& store, TCampaignFile file, const QByteArray& xml) {
    ASSERT_EQ(store.NewDocument(file).Parse(xml.constData()), tinyxml2::XML_SUCCESS) << xml.constData();
}

QString Printed(const TCampaignTx& store, TCampaignFile file) {
    return PrintedXml(store.Document(file));
}

// The first unit of that id in document order, found without the store.
XMLElement* Unit(TCampaignTx& store, const char* id) {
    QList<XMLElement*> open{store.Root(TCampaignFile::PoliticalUnits)};
    while (!open.isEmpty()) {
        XMLElement* element = open.takeFirst();
        QList<XMLElement*> children;
        for (XMLElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement())
            children << child;
        open = children + open;
        if (!strcmp(element->Name(), "political_unit") && element->Attribute("id", id))
            return element;
    }
    return nullptr;
}

const TProduct Presidential(0);
const TProduct Congressional(1);
const TProduct Rivira(3);

// ---- The general election's rules

class ElectionRules : public ::testing::Test {
protected:
    void SetUp() override {
        Parse(store, TCampaignFile::PoliticalUnits,
              "<political_units><political_unit id='U'><name>U</name></political_unit></political_units>");
    }
    XMLElement* Universal() { return store.Root(TCampaignFile::PoliticalUnits)->FirstChildElement(); }
    TCampaignTx store;
};

} // namespace

TEST_F(ElectionRules, GameCreationsReadsLeaveOneGeneralElectionWithItsDefaults) {
    EXPECT_FALSE(store.GetUniversalElectionDirectPopVote());
    EXPECT_FALSE(store.GetUniversalElectionTwoRound());
    EXPECT_EQ(store.GetUniversalElectionTwoRoundDate(), EncodeDateValue(1900, 1, 1));
    EXPECT_FALSE(store.GetUniversalElectionRankedChoice());
    const QString expected =
        "<political_unit id=\"U\"><name>U</name><elections><election type=\"general\" "
        "direct_pop_vote=\"false\" "
        "two_round=\"false\" ranked_choice=\"false\"><two_round_date year=\"1900\" month=\"1\" day=\"1\"/>"
        "</election></elections></political_unit>";
    EXPECT_EQ(CompactXml(Universal()), expected);

    store.GetUniversalElectionDirectPopVote();
    store.GetUniversalElectionTwoRound();
    store.GetUniversalElectionTwoRoundDate();
    store.GetUniversalElectionRankedChoice();
    EXPECT_EQ(CompactXml(Universal()), expected) << "reading again adds nothing";
}

TEST_F(ElectionRules, OnlyTheExactTypeAndTheExactTrueCount) {
    Parse(
        store, TCampaignFile::PoliticalUnits,
        "<political_units><political_unit id='U'><elections><election type='General' direct_pop_vote='true'/>"
        "<election direct_pop_vote='true'/></elections></political_unit></political_units>");
    EXPECT_FALSE(store.GetUniversalElectionDirectPopVote());
    XMLElement* elections = Universal()->FirstChildElement("elections");
    EXPECT_EQ(CountChildElements(elections, "election"), 3) << "a third election, of type \"general\"";

    const struct {
        const char* stored;
        bool on;
        const char* after;
    } cases[] = {
        {"true", true, "true"}, {"yes", false, "yes"}, {"True", false, "True"}, {"", false, "false"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        XMLElement* general = store.GetUniversalElection("general");
        general->SetAttribute("two_round", c.stored);
        EXPECT_EQ(store.GetUniversalElectionTwoRound(), c.on);
        EXPECT_STREQ(general->Attribute("two_round"), c.after);
    }

    store.SetUniversalElectionTwoRound(true);
    store.SetUniversalElectionDirectPopVote(false);
    EXPECT_TRUE(store.GetUniversalElectionTwoRound()) << "kept as written, whatever the direct vote";
    EXPECT_FALSE(store.GetUniversalElectionDirectPopVote());
}

TEST_F(ElectionRules, SecondRoundDateReadsItsMissingPartsAsTheFirstOf1900) {
    store.SetUniversalElectionTwoRoundDate(EncodeDateValue(2020, 11, 3) + 0.75);
    EXPECT_EQ(store.GetUniversalElectionTwoRoundDate(), EncodeDateValue(2020, 11, 3));
    XMLElement* date = store.GetUniversalElection("general")->FirstChildElement("two_round_date");
    EXPECT_EQ(CompactXml(date), "<two_round_date year=\"2020\" month=\"11\" day=\"3\"/>");

    date->DeleteAttribute("month");
    date->SetAttribute("day", "");
    date->SetAttribute("year", "2024");
    EXPECT_EQ(store.GetUniversalElectionTwoRoundDate(), EncodeDateValue(2024, 1, 1));
    EXPECT_EQ(CompactXml(date), "<two_round_date year=\"2024\" day=\"1\" month=\"1\"/>");

    for (const char* month : {"13", "x", "2"}) {
        SCOPED_TRACE(month);
        date->SetAttribute("month", month);
        date->SetAttribute("day", "31");
        EXPECT_THROW(store.GetUniversalElectionTwoRoundDate(), EConvertError);
    }
}

TEST(ElectionRulesWithoutUniversalUnit, NothingIsMadeAndNothingFails) {
    TCampaignTx store;
    Parse(store, TCampaignFile::PoliticalUnits, "<political_units/>");
    EXPECT_EQ(store.GetUniversalElection("general"), nullptr);
    EXPECT_FALSE(store.GetUniversalElectionRankedChoice());
    store.SetUniversalElectionRankedChoice(true);
    store.SetUniversalElectionTwoRoundDate(EncodeDateValue(2020, 1, 1));
    EXPECT_EQ(store.GetUniversalElectionTwoRoundDate(), EncodeDateValue(1900, 1, 1));
    EXPECT_EQ(Printed(store, TCampaignFile::PoliticalUnits), "<political_units/>\n");
    EXPECT_EQ(store.Document(TCampaignFile::RankedChoice), nullptr);
}

TEST(RankedChoiceSwitch, SwitchingOnBuildsTheVoterFlowsThatTheNextSaveWrites) {
    TScriptedMessages messages;
    TCampaignCopy copy;
    copy.Remove("ranked_choice.xml");
    TCampaignTx store;
    ASSERT_TRUE(store.LoadFolder(copy.Folder()));
    ASSERT_EQ(store.Document(TCampaignFile::RankedChoice), nullptr);

    store.SetUniversalElectionRankedChoice(true);
    EXPECT_TRUE(store.GetUniversalElectionRankedChoice());
    EXPECT_NE(store.Document(TCampaignFile::RankedChoice), nullptr);
    EXPECT_EQ(store.GetVoterFlowPercentage("SOC", "GRN"), 50);
    EXPECT_FALSE(QFileInfo::exists(copy.FilePath("ranked_choice.xml"))) << "nothing is written at once";

    store.SetVoterFlowPercentage("SOC", "GRN", 80);
    store.SetUniversalElectionRankedChoice(false);
    store.SetUniversalElectionRankedChoice(true);
    EXPECT_EQ(store.GetVoterFlowPercentage("SOC", "GRN"), 80) << "switching off and on keeps the flows";

    ASSERT_TRUE(store.SaveFolder());
    EXPECT_TRUE(copy.Read("ranked_choice.xml").contains("percentage=\"80\""));
    EXPECT_TRUE(copy.Read("political_units.xml").contains("ranked_choice=\"true\""));
}

TEST(RankedChoiceSwitch, ALoadedFileIsKeptAsItIs) {
    TScriptedMessages messages;
    TCampaignCopy copy;
    TCampaignTx store;
    ASSERT_TRUE(store.LoadFolder(copy.Folder()));
    const QString flows = Printed(store, TCampaignFile::RankedChoice);
    store.SetUniversalElectionRankedChoice(true);
    EXPECT_EQ(Printed(store, TCampaignFile::RankedChoice), flows);
}

TEST(BackerRewards, OnlyExactlyTrueMarksOneAndReadingWritesNothing) {
    const struct {
        const char* element;
        bool reward;
    } cases[] = {
        {"<endorser kickstarter='true'/>", true},
        {"<crusader kickstarter='false'/>", false},
        {"<crusader kickstarter='True'/>", false},
        {"<endorser kickstarter=''/>", false},
        {"<endorser/>", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        tinyxml2::XMLDocument document;
        ASSERT_EQ(document.Parse(c.element), tinyxml2::XML_SUCCESS);
        EXPECT_EQ(TCampaignTx::IsBackerReward(document.RootElement()), c.reward);
        EXPECT_EQ(CompactXml(document.RootElement()).count("kickstarter"),
                  QString(c.element).count("kickstarter"));
    }
    EXPECT_FALSE(TCampaignTx::IsBackerReward(nullptr));
}

// ---- Turnout, eligible voters and population
// ----------------------------------------------------------------

namespace {

// A universal unit with two regions. Region S0 holds a unit that shares the id F11 with one of S1's, so a
// change that looks units up again by id would land in the wrong one.
QByteArray Tree(const char* universalTurnout) {
    return QByteArray(R"(<political_units><political_unit id="U"><type>abstract</type>)") + universalTurnout +
           R"(
<political_units>
  <political_unit id="S0"><type>abstract</type><turnout_general use="perc" perc="40" voters="-1" inherit="false"/>
    <political_units>
      <political_unit id="F11"><type>fundamental</type><turnout_general use="perc" perc="40" voters="400" inherit="true"/><population>100</population><eligible_voters>1000</eligible_voters></political_unit>
    </political_units></political_unit>
  <political_unit id="S1"><type>abstract</type><turnout_general use="perc" perc="60" voters="-1" inherit="true"/>
    <political_units>
      <political_unit id="F11"><type>fundamental</type><turnout_general use="perc" perc="60" voters="600" inherit="true"/><population>100</population><eligible_voters>1000</eligible_voters></political_unit>
      <political_unit id="F12"><type>fundamental</type><turnout_general use="voters" perc="60" voters="600" inherit="false"/><population>250</population><eligible_voters>1000</eligible_voters></political_unit>
    </political_units></political_unit>
  <political_unit id="S2"><type>abstract</type><turnout_general use="perc" perc="70" voters="-1" inherit="false"/>
    <political_units>
      <political_unit id="F21"><type>fundamental</type><turnout_general use="voters" perc="70" voters="700" inherit="true"/><population>7</population><eligible_voters>1000</eligible_voters></political_unit>
    </political_units></political_unit>
</political_units></political_unit></political_units>)";
}

QByteArray Alienated(const char* share) {
    return QByteArray("<percentages><universal_alienated>") + share + "</universal_alienated></percentages>";
}

class Turnout : public ::testing::Test {
protected:
    void Load(const char* universalTurnout =
                  R"(<turnout_general use="perc" perc="50" voters="-1" inherit="false"/>)") {
        Parse(store, TCampaignFile::PoliticalUnits, Tree(universalTurnout));
        Parse(store, TCampaignFile::Percentages, Alienated("10"));
    }
    void SetUp() override { Load(); }
    XMLElement* At(const char* path) {
        // "S1/F11": the unit F11 inside S1.
        const QStringList steps = QString(path).split('/');
        XMLElement* unit = store.Root(TCampaignFile::PoliticalUnits)->FirstChildElement("political_unit");
        for (const QString& step : steps) {
            if (step == "U")
                continue;
            XMLElement* child =
                unit->FirstChildElement("political_units")->FirstChildElement("political_unit");
            while (child && QString(child->Attribute("id")) != step)
                child = child->NextSiblingElement("political_unit");
            unit = child;
        }
        return unit;
    }
    QString TurnoutOf(const char* path) { return CompactXml(At(path)->FirstChildElement("turnout_general")); }
    TCampaignTx store;
};

} // namespace

TEST_F(Turnout, ANewElementTakesTheUniversalFigureAndStandsFirst) {
    Parse(store, TCampaignFile::PoliticalUnits,
          "<political_units><political_unit id='U'><type>abstract</type><political_units>"
          "<political_unit id='S'><type>abstract</type><political_units>"
          "<political_unit id='F'><name>F</name><eligible_voters>1000</eligible_voters></political_unit>"
          "</political_units></political_unit></political_units></political_unit></political_units>");
    Parse(store, TCampaignFile::Percentages, Alienated("40"));
    EXPECT_EQ(store.GetPoliticalUnitTurnoutGeneral(At("S/F")), 60);
    EXPECT_EQ(CompactXml(At("S/F")), "<political_unit id=\"F\"><turnout_general use=\"perc\" perc=\"60\" "
                                     "voters=\"600\" inherit=\"true\"/><name>F</name>"
                                     "<eligible_voters>1000</eligible_voters></political_unit>");
    EXPECT_EQ(CompactXml(At("U")->FirstChildElement()),
              "<turnout_general use=\"perc\" perc=\"60\" voters=\"600\" inherit=\"false\"/>")
        << "the universal unit's own element is made first: 100 less the alienated share";
}

TEST_F(Turnout, UniversalAlienationSetsTheNationalFigure) {
    const struct {
        const char* share;
        double turnout;
    } cases[] = {{"35", 65}, {"12,5", 87.5}, {"12.5", 87.5}, {"0", 100}, {"", 100}, {"many", 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.share);
        Load("");
        Parse(store, TCampaignFile::Percentages, Alienated(c.share));
        EXPECT_EQ(store.GetPoliticalUnitTurnoutGeneral(At("U")), c.turnout);
        EXPECT_EQ(store.IsPoliticalUnitTurnoutGeneralInherited(At("U")), false);
    }
}

TEST_F(Turnout, ReadersWriteTheDefaultsOfMissingAttributes) {
    XMLElement* unit = At("S1/F11");
    XMLElement* turnout = unit->FirstChildElement("turnout_general");
    for (const char* name : {"use", "perc", "voters", "inherit"})
        turnout->DeleteAttribute(name);
    turnout->SetAttribute("perc", "");
    EXPECT_EQ(store.GetPoliticalUnitTurnoutGeneral(unit), 65);
    EXPECT_EQ(store.GetPoliticalUnitTurnoutGeneralVoters(unit), -1);
    EXPECT_EQ(store.IsPoliticalUnitTurnoutGeneralPercent(unit), 1);
    EXPECT_FALSE(store.IsPoliticalUnitTurnoutGeneralInherited(unit));
    EXPECT_EQ(TurnoutOf("S1/F11"),
              "<turnout_general perc=\"65\" voters=\"-1\" use=\"perc\" inherit=\"false\"/>");

    turnout->SetAttribute("use", "Voters");
    turnout->SetAttribute("perc", "lots");
    EXPECT_EQ(store.IsPoliticalUnitTurnoutGeneralPercent(unit), 1) << "only the exact word counts";
    EXPECT_EQ(store.GetPoliticalUnitTurnoutGeneral(unit), 65) << "a figure that is no number";
    EXPECT_STREQ(turnout->Attribute("perc"), "lots") << "stays for the author to see";

    store.SetPoliticalUnitTurnoutGeneralPercent(unit, 2);
    EXPECT_STREQ(turnout->Attribute("use"), "");
    EXPECT_EQ(store.IsPoliticalUnitTurnoutGeneralPercent(unit), 1);
    EXPECT_STREQ(turnout->Attribute("use"), "perc");
}

TEST_F(Turnout, EachModeKeepsItsGivenFigureAndRecomputesTheOther) {
    XMLElement* byPercent = At("S1/F11");
    At("S1/F11")->FirstChildElement("eligible_voters")->SetText("1000001");
    store.SetPoliticalUnitTurnoutGeneral(byPercent, 50);
    EXPECT_EQ(TurnoutOf("S1/F11"),
              "<turnout_general use=\"perc\" perc=\"50\" voters=\"500000\" inherit=\"true\"/>")
        << "voters are cut, not rounded";
    store.SetPoliticalUnitTurnoutGeneralVoters(byPercent, 250);
    EXPECT_EQ(TurnoutOf("S1/F11"),
              "<turnout_general use=\"perc\" perc=\"50\" voters=\"250\" inherit=\"true\"/>");

    XMLElement* byVoters = At("S1/F12");
    store.SetPoliticalUnitTurnoutGeneralVoters(byVoters, 250);
    EXPECT_EQ(TurnoutOf("S1/F12"),
              "<turnout_general use=\"voters\" perc=\"25\" voters=\"250\" inherit=\"false\"/>");
    store.SetPoliticalUnitTurnoutGeneral(byVoters, 33);
    EXPECT_EQ(TurnoutOf("S1/F12"),
              "<turnout_general use=\"voters\" perc=\"33\" voters=\"250\" inherit=\"false\"/>");

    At("S1/F12")->FirstChildElement("eligible_voters")->SetText("0");
    store.SetPoliticalUnitTurnoutGeneralVoters(byVoters, 10);
    EXPECT_EQ(store.GetPoliticalUnitTurnoutGeneral(byVoters), 33)
        << "no eligible voters: the percentage stays";
}

TEST_F(Turnout, ANewPercentagePassesDownByEachEditionsRule) {
    const struct {
        const char* edition;
        const TProduct* product;
        const char* path;
        QStringList changed;
    } cases[] = {
        {"parliamentary, national", &Rivira, "U", {"U", "S1", "S1/F11"}},
        {"congressional, national", &Congressional, "U", {"U", "S1", "S1/F11"}},
        {"presidential, national", &Presidential, "U", {"U", "S0/F11", "S1/F11", "S2/F21"}},
        {"parliamentary, region", &Rivira, "S2", {"S2", "S2/F21"}},
        {"presidential, region", &Presidential, "S1", {"S1", "S1/F11"}},
        {"parliamentary, fundamental unit", &Rivira, "S1/F12", {"S1/F12"}},
    };
    const char* const all[] = {"U", "S0", "S0/F11", "S1", "S1/F11", "S1/F12", "S2", "S2/F21"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition);
        Load();
        store.Edition = c.product;
        QMap<QString, QString> before;
        for (const char* path : all)
            before[path] = TurnoutOf(path);
        store.SetPoliticalUnitTurnoutGeneral(At(c.path), 45);
        for (const char* path : all) {
            SCOPED_TRACE(path);
            EXPECT_EQ(c.changed.contains(path), TurnoutOf(path) != before[path]);
            if (c.changed.contains(path)) {
                EXPECT_EQ(store.GetPoliticalUnitTurnoutGeneral(At(path)), 45);
            }
        }
    }
    EXPECT_EQ(CompactXml(At("S1/F12")->FirstChildElement("turnout_general")),
              "<turnout_general use=\"voters\" perc=\"45\" voters=\"600\" inherit=\"false\"/>")
        << "a unit counted by voters keeps its voters";
}

TEST_F(Turnout, InheritingCopiesTheFigureOfTheUnitAboveByEachEditionsRule) {
    const struct {
        const char* edition;
        const TProduct* product;
        double copied;
    } cases[] = {{"parliamentary: the region's", &Rivira, 70},
                 {"presidential: the nation's", &Presidential, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition);
        Load();
        store.Edition = c.product;
        store.SetPoliticalUnitTurnoutGeneralInherited(At("S1/F12"), false);
        EXPECT_EQ(store.GetPoliticalUnitTurnoutGeneral(At("S1/F12")), 60)
            << "turning it off changes nothing else";
        At("S2/F21")->FirstChildElement("turnout_general")->SetAttribute("inherit", "false");
        store.SetPoliticalUnitTurnoutGeneralInherited(At("S2/F21"), true);
        EXPECT_EQ(store.GetPoliticalUnitTurnoutGeneral(At("S2/F21")), c.copied);
        EXPECT_EQ(store.GetPoliticalUnitTurnoutGeneralVoters(At("S2/F21")), 700) << "counted by voters";
    }
}

// A region that starts inheriting takes the national figure in every edition and passes it on to its own
// inheriting units; units of other regions are left alone.
TEST_F(Turnout, ARegionThatStartsInheritingPassesTheFigureToItsOwnUnits) {
    for (const TProduct* product : {&Rivira, &Congressional, &Presidential}) {
        SCOPED_TRACE(product->Edition);
        Load();
        store.Edition = product;
        const QString others = TurnoutOf("S0/F11") + TurnoutOf("S1") + TurnoutOf("S1/F11") + TurnoutOf("U");
        store.SetPoliticalUnitTurnoutGeneralInherited(At("S2"), true);
        EXPECT_EQ(TurnoutOf("S2"),
                  "<turnout_general use=\"perc\" perc=\"50\" voters=\"500\" inherit=\"true\"/>");
        EXPECT_EQ(TurnoutOf("S2/F21"),
                  "<turnout_general use=\"voters\" perc=\"50\" voters=\"700\" inherit=\"true\"/>");
        EXPECT_EQ(TurnoutOf("S0/F11") + TurnoutOf("S1") + TurnoutOf("S1/F11") + TurnoutOf("U"), others);
    }
}

TEST_F(Turnout, TheUniversalUnitInheritsFromNothing) {
    for (const TProduct* product : {&Rivira, &Presidential}) {
        SCOPED_TRACE(product->Edition);
        Load();
        store.Edition = product;
        const QString before = Printed(store, TCampaignFile::PoliticalUnits);
        store.SetPoliticalUnitTurnoutGeneralInherited(At("U"), true);
        QString expected = before;
        expected.replace(R"(perc="50" voters="-1" inherit="false")",
                         R"(perc="50" voters="-1" inherit="true")");
        EXPECT_EQ(Printed(store, TCampaignFile::PoliticalUnits), expected);
        EXPECT_EQ(store.Root(TCampaignFile::PoliticalUnits)->FirstChildElement("turnout_general"), nullptr);
    }
}

TEST_F(Turnout, NothingPassesBelowTheFundamentalUnits) {
    Parse(store, TCampaignFile::PoliticalUnits,
          "<political_units><political_unit id='U'><type>abstract</type><political_units>"
          "<political_unit id='S'><type>abstract</type><political_units>"
          "<political_unit id='F'><type>abstract</type><eligible_voters>10</eligible_voters><political_units>"
          "<political_unit id='D'><turnout_general use='perc' perc='1' voters='-1' inherit='true'/>"
          "<eligible_voters>10</eligible_voters></political_unit>"
          "</political_units></political_unit></political_units></political_unit></political_units>"
          "</political_unit></political_units>");
    XMLElement* deeper = At("S/F/D");
    store.SetPoliticalUnitTurnoutGeneral(At("S/F"), 30);
    EXPECT_EQ(store.GetPoliticalUnitTurnoutGeneral(At("S/F")), 30);
    EXPECT_EQ(store.GetPoliticalUnitTurnoutGeneral(deeper), 1);
}

TEST_F(Turnout, FiguresOfAbstractUnitsAreSumsOfTheUnitsTheyCount) {
    EXPECT_EQ(store.GetPoliticalUnitPopulation(At("S1")), 350);
    EXPECT_EQ(store.GetPoliticalUnitPopulation(At("U")), 457);
    EXPECT_EQ(store.GetPoliticalUnitEligibleVoters(At("U")), 4000);
    EXPECT_EQ(store.GetPoliticalUnitEligibleVoters(At("S2/F21")), 1000);
    EXPECT_EQ(store.ComputePoliticalUnitTurnoutGeneralVoters(At("U"), 12.5), 500);

    At("S1/F12")->FirstChildElement("population")->SetText("2.5e2");
    EXPECT_EQ(store.GetPoliticalUnitPopulation(At("S1")), 350) << "a counted unit's text is read as a real";
    EXPECT_THROW(store.GetPoliticalUnitPopulation(At("S1/F12")), EConvertError) << "a unit's own is whole";
    At("S1/F12")->FirstChildElement("population")->SetText("many");
    EXPECT_THROW(store.GetPoliticalUnitPopulation(At("S1")), EConvertError);
    At("S1/F12")->FirstChildElement("population")->SetText("250.5");
    EXPECT_THROW(store.GetPoliticalUnitPopulation(At("S1")), EConvertError) << "a sum that is not whole";
    EXPECT_EQ(store.GetPoliticalUnitPopulation(nullptr), 0);
}

TEST_F(Turnout, DisplayUnitIsTheRegionOnlyForPresidentialFundamentalUnits) {
    store.Edition = &Presidential;
    EXPECT_EQ(store.GetDisplayPoliticalUnit(At("S1/F12")), At("S1"));
    EXPECT_EQ(store.GetDisplayPoliticalUnit(At("S1")), At("S1"));
    EXPECT_EQ(store.GetDisplayPoliticalUnit(At("U")), At("U"));
    store.Edition = &Rivira;
    EXPECT_EQ(store.GetDisplayPoliticalUnit(At("S1/F12")), At("S1/F12"));
}

TEST(TurnoutOfTheTestCampaign, ReadingEveryUnitGivesTheNationalFigureAndItsVoters) {
    TScriptedMessages messages;
    TCampaignTx store;
    ASSERT_TRUE(store.LoadFolder(FixtureCampaignFolder()));
    XMLElement* havn = Unit(store, "NORD_HAVN");
    EXPECT_EQ(store.GetPoliticalUnitTurnoutGeneral(havn), 90);
    EXPECT_EQ(store.GetPoliticalUnitTurnoutGeneralVoters(havn), 81000);
    EXPECT_EQ(store.GetPoliticalUnitTurnoutGeneralVoters(Unit(store, "RIV")), 243000);
    EXPECT_EQ(store.GetPoliticalUnitPopulation(Unit(store, "SUD")), 180000);
    store.SetPoliticalUnitTurnoutGeneral(Unit(store, "RIV"), 80);
    EXPECT_EQ(store.GetPoliticalUnitTurnoutGeneralVoters(Unit(store, "SUD_LUND")), 60000);
}
