#include "Campaign_tx.h"
#include "Fixture_percentages.h"
#include "Format_settings.h"
#include "Qt_printers.h"

#include <gtest/gtest.h>

using tinyxml2::XMLElement;

namespace {

class Support : public TFixturePercentagesTest {
protected:
    void SetUp() override {
        TFixturePercentagesTest::SetUp();
        // Two sections of unit U: the figures of P are only in the second, and the first lacks some.
        UsePercentages(QStringLiteral(R"(
<shift><primaries><relative_percentage id="L1">4</relative_percentage><other id="L2">9</other>
  <relative_percentage id="L2">7</relative_percentage></primaries></shift>
<political_units>
  <political_unit id="U"><parties>
    <party id="Q"><general_election total="10"/><primaries total="10"><leader id="L1" total="3"/></primaries></party>
  </parties></political_unit>
  <political_unit id="U"><parties>
    <party id="P"><general_election total="20" committed="5"/><primaries total="20">
      <leader id="L1" total="11" committed=""/><leader id="l1" total="99"/><leader id="L1" total="12"/></primaries></party>
  </parties></political_unit>
  <political_unit id="V"><parties/></political_unit>
</political_units>)"));
    }
};

} // namespace

TEST_F(Support, FiguresAreFoundAcrossSectionsOfOneUnitAndMissingOnesAreTold) {
    struct Case {
        const char* attribute;
        const char* unit;
        const char* party;
        const char* leader; // null: the party's general-election figure
        const char* expected;
    };
    const Case cases[] = {
        {"total", "U", "P", "L1", "11"},    // the second unit section answers, first entry of the id
        {"committed", "U", "P", "L1", ""},  // an entry with the attribute empty
        {"leaning", "U", "P", "L1", ""},    // an entry without the attribute
        {"total", "U", "P", "L9", "0"},     // no entry
        {"total", "U", "p", "L1", "0"},     // ids are case-sensitive
        {"total", "U", "Q", "L1", "3"},     // the first section holds Q
        {"total", "U", "P", nullptr, "20"}, // general election, second section
        {"leaning", "U", "P", nullptr, ""}, // figure missing
        {"total", "V", "P", nullptr, "0"},  // no party section
        {"total", "W", "P", nullptr, "0"},  // no unit section
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.attribute, c.unit, c.party).toStdString());
        const QString figure =
            c.leader ? store.GetPrimariesLeaderPercentage(c.attribute, c.unit, c.party, c.leader)
                     : store.GetGeneralElectionPartyPercentage(c.attribute, c.unit, c.party);
        EXPECT_EQ(figure, c.expected);
    }
}

TEST_F(Support, LeaderFiguresAreWrittenOnlyIntoTheEntryThatIsRead) {
    const QString before = Printed();
    store.SetPrimariesLeaderPercentage("total", "U", "P", "L9", "50");
    store.SetPrimariesLeaderPercentage("total", "W", "P", "L1", "50");
    EXPECT_EQ(Printed(), before);
    store.SetPrimariesLeaderPercentage("leaning", "U", "P", "L1", "6");
    EXPECT_EQ(store.GetPrimariesLeaderPercentage("leaning", "U", "P", "L1"), "6");
    EXPECT_EQ(Printed().count("leaning"), 1);
}

TEST_F(Support, PartyFiguresUseTheFirstUnitSectionAndAddAMissingParty) {
    store.SetGeneralElectionPartyPercentage("committed", "U", "P", "7");
    // The first section of U gets a new party section; the existing one in the second is left alone.
    const XMLElement* first =
        Root()->FirstChildElement("political_units")->FirstChildElement("political_unit");
    EXPECT_EQ(
        CompactXml(first->FirstChildElement("parties")->LastChildElement("party")),
        R"(<party id="P"><general_election total="0" committed="7" leaning="0" undecided="0" alienated="-1"/></party>)");
    EXPECT_EQ(store.GetGeneralElectionPartyPercentage("committed", "U", "P"), "7");

    const QString before = Printed();
    store.SetGeneralElectionPartyPercentage("total", "W", "P", "1");
    EXPECT_EQ(Printed(), before);
}

TEST_F(Support, OnlyThePresidentialEditionCarriesTheTotalIntoThePrimaries) {
    const TProduct presidential(0);
    const TProduct rivira(3);
    struct Case {
        const TProduct* edition;
        const char* attribute;
        const char* primariesTotal;
    };
    const Case cases[] = {{&presidential, "total", "55"},
                          {&presidential, "committed", "10"},
                          {&presidential, "Total", "10"},
                          {&rivira, "total", "10"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.edition->Edition).arg(c.attribute).toStdString());
        SetUp();
        store.Edition = c.edition;
        store.SetGeneralElectionPartyPercentage(c.attribute, "U", "Q", "55");
        EXPECT_EQ(store.GetGeneralElectionPartyPercentage(c.attribute, "U", "Q"), "55");
        const XMLElement* party = Root()
                                      ->FirstChildElement("political_units")
                                      ->FirstChildElement("political_unit")
                                      ->FirstChildElement("parties")
                                      ->FirstChildElement("party");
        EXPECT_STREQ(party->FirstChildElement("primaries")->Attribute("total"), c.primariesTotal);
    }
}

TEST_F(Support, DefaultShiftOfTheLeadersPrimaries) {
    EXPECT_EQ(store.GetDefaultShiftPrimariesRelativePercentage("L1"), "4");
    EXPECT_EQ(store.GetDefaultShiftPrimariesRelativePercentage("L2"), "7"); // other names are stepped over
    EXPECT_EQ(store.GetDefaultShiftPrimariesRelativePercentage("L3"), "0");

    store.SetDefaultShiftPrimariesRelativePercentage("L1", "0"); // an entry stays, holding "0"
    store.SetDefaultShiftPrimariesRelativePercentage("L3", "0"); // no entry made for exactly "0"
    store.SetDefaultShiftPrimariesRelativePercentage("L4", "0.0");
    EXPECT_EQ(
        CompactXml(Root()->FirstChildElement("shift")),
        R"(<shift><primaries><relative_percentage id="L1">0</relative_percentage><other id="L2">9</other>)"
        R"(<relative_percentage id="L2">7</relative_percentage><relative_percentage id="L4">0.0</relative_percentage></primaries></shift>)");

    UsePercentages(QStringLiteral("<political_units/>"));
    store.SetDefaultShiftPrimariesRelativePercentage("L3", "0");
    EXPECT_EQ(Printed(), "<percentages><political_units/><shift><primaries/></shift></percentages>");
}

TEST_F(Support, RenamingALeaderRenamesEveryExactMatch) {
    store.RenameLeaderInPercentages("L1", "N1");
    EXPECT_EQ(store.GetDefaultShiftPrimariesRelativePercentage("N1"), "4");
    EXPECT_EQ(store.GetPrimariesLeaderPercentage("total", "U", "Q", "N1"), "3");
    EXPECT_EQ(store.GetPrimariesLeaderPercentage("total", "U", "P", "N1"), "11");
    EXPECT_EQ(store.GetPrimariesLeaderPercentage("total", "U", "P", "l1"), "99"); // letter case counts
    EXPECT_FALSE(Printed().contains("\"L1\""));
    EXPECT_EQ(Printed().count("\"N1\""), 4);
}

TEST_F(Support, PollSwitchesReadOnlyYesAndTheOlderPrimariesSwitch) {
    struct Case {
        const char* attributes;
        bool primaries;
        bool general;
    };
    const Case cases[] = {
        {R"(use_polls="yes")", true, false},
        {R"(use_polls_primaries="" use_polls="yes")", true, false},
        {R"(use_polls_primaries="no" use_polls="yes")", false, false},
        {R"(use_polls_primaries="Yes" use_polls_general="yes ")", false, false},
        {R"(use_polls_general="yes")", false, true},
        {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        const QByteArray text = QStringLiteral("<percentages %1/>").arg(c.attributes).toUtf8();
        store.NewDocument(TCampaignFile::Percentages).Parse(text.constData());
        const QString before = Printed();
        EXPECT_EQ(store.GetUsePollsPrimaries(), c.primaries);
        EXPECT_EQ(store.GetUsePollsGeneral(), c.general);
        EXPECT_FALSE(store.GetUsePollsGeneralStartPrimaries());
        EXPECT_EQ(Printed(), before); // reading writes nothing
    }
}

TEST_F(Support, SettingThePrimariesSwitchDropsTheOlderOne) {
    store.NewDocument(TCampaignFile::Percentages).Parse(R"(<percentages use_polls="yes"/>)");
    store.SetUsePollsGeneral(true);
    EXPECT_EQ(Printed(), R"(<percentages use_polls="yes" use_polls_general="yes"/>)");
    store.SetUsePollsPrimaries(false);
    store.SetUsePollsPrimaries(false);
    store.SetUsePollsGeneralStartPrimaries(true);
    EXPECT_EQ(
        Printed(),
        R"(<percentages use_polls_general="yes" use_polls_primaries="no" use_polls_general_start_primaries="yes"/>)");
    EXPECT_FALSE(store.GetUsePollsPrimaries());
    EXPECT_TRUE(store.GetUsePollsGeneralStartPrimaries());
}

// ---- Shift sets

namespace {

class Shifts : public TFixturePercentagesTest {
protected:
    // The date of each set in force, as the set's "percentage_point" value for the party "X".
    double PointOn(int year, int month, int day) {
        return store.GetShiftPercentagePointAt("X", EncodeDateValue(year, month, day));
    }
};

} // namespace

TEST_F(Shifts, ACampaignWithoutADefaultSetGetsNoShiftAndReadingCreatesNone) {
    UsePercentages(QString());
    TDoubleKeyList sets;
    store.CollectShiftSetsByDate(sets);
    EXPECT_EQ(sets.Count(), 0);
    EXPECT_EQ(store.GetShiftSetInForce(EncodeDateValue(2021, 5, 1)), nullptr);
    EXPECT_EQ(store.GetShiftSet(0), nullptr);
    EXPECT_EQ(PointOn(2021, 5, 1), 0.0);
    EXPECT_EQ(store.GetShiftRelativePercentageAt("X", EncodeDateValue(2021, 5, 1)), 0.0);
    EXPECT_EQ(Printed(), "<percentages/>");

    // Dated sets without a default set apply from their own date only.
    UsePercentages(
        R"(<shifts><shift year="2016" month="3" day="1"><percentage_point id="X" value="3"/></shift></shifts>)");
    EXPECT_EQ(PointOn(2016, 2, 29), 0.0);
    EXPECT_EQ(PointOn(2016, 3, 1), 3.0);
}

TEST_F(Shifts, TheLatestSetOnOrBeforeTheDateIsInForce) {
    // The June set stands before the March set in the file; two sets share 1 August, the later listed wins.
    UsePercentages(QStringLiteral(R"(
<shift><percentage_point id="X" value="1"/></shift>
<shifts>
  <shift year="2016" month="6" day="1"><percentage_point id="X" value="6"/></shift>
  <shift year="2016" month="3" day="1"><percentage_point id="X" value="3"/></shift>
  <shift year="2016" month="8" day="1"><percentage_point id="X" value="8"/></shift>
  <shift year="2016" month="8" day="1"><percentage_point id="X" value="9"/></shift>
</shifts>)"));
    struct Case {
        int month, day;
        double expected;
    };
    const Case cases[] = {{2, 29, 1}, {3, 1, 3}, {5, 31, 3}, {6, 1, 6}, {7, 31, 6}, {8, 1, 9}, {12, 31, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.month).arg(c.day).toStdString());
        EXPECT_EQ(PointOn(2016, c.month, c.day), c.expected);
    }
    TDoubleKeyList sets;
    store.CollectShiftSetsByDate(sets);
    ASSERT_EQ(sets.Count(), 5);
    EXPECT_EQ(sets.DataAt(0), Root()->FirstChildElement("shift"));
    EXPECT_EQ(sets.KeyAt(1), EncodeDateValue(2016, 3, 1));
    EXPECT_EQ(sets.KeyAt(4), EncodeDateValue(2016, 8, 1));
    EXPECT_EQ(
        store.GetShiftSet(EncodeDateValue(2016, 8, 1)),
        Root()->FirstChildElement("shifts")->LastChildElement("shift")->PreviousSiblingElement("shift"));
    EXPECT_EQ(store.GetShiftSet(EncodeDateValue(2016, 8, 2)), nullptr);
}

TEST_F(Shifts, SetDatesGetTheirMissingPartsAndUnreadableOnesArePassedOver) {
    UsePercentages(QStringLiteral(R"(<shift/><shifts><shift year="2016" month="4"/><shift/>)"
                                  R"(<shift year="2016" month="4" day="31"/></shifts>)"));
    TDoubleKeyList sets;
    QStringList problems;
    store.CollectShiftSetsByDate(sets, &problems);
    ASSERT_EQ(sets.Count(), 3);
    EXPECT_EQ(sets.KeyAt(1), EncodeDateValue(1900, 1, 1));
    EXPECT_EQ(sets.KeyAt(2), EncodeDateValue(2016, 4, 1));
    EXPECT_EQ(CompactXml(Root()->FirstChildElement("shifts")),
              R"(<shifts><shift year="2016" month="4" day="1"/><shift year="1900" month="1" day="1"/>)"
              R"(<shift year="2016" month="4" day="31"/></shifts>)");
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems.first().contains("4/31/2016")) << problems.first().toStdString();
}

TEST_F(Shifts, EntriesAreReadWithoutWritingAndWrittenOnce) {
    UsePercentages(
        QStringLiteral(R"(<shift><percentage_point id="X" value="2"/><percentage_point id="X" value="5"/>)"
                       R"(<relative_percentage id="X">2,5</relative_percentage>)"
                       R"(<percentage_point id="Z" value="abc"/></shift>)"));
    XMLElement* set = store.GetShiftSet(0);
    const QString before = Printed();
    EXPECT_EQ(TCampaignTx::GetShiftPercentagePoint(set, "X"), 2.0);
    EXPECT_EQ(TCampaignTx::GetShiftRelativePercentage(set, "X"), 2.5);
    EXPECT_EQ(TCampaignTx::GetShiftPercentagePoint(set, "Y"), 0.0);
    EXPECT_EQ(TCampaignTx::GetShiftPercentagePoint(set, "Z"), 0.0); // no number
    EXPECT_EQ(Printed(), before);

    TCampaignTx::SetShiftPercentagePoint(set, "X", 7);
    TCampaignTx::SetShiftPercentagePoint(set, "Y", 0);
    TCampaignTx::SetShiftPercentagePoint(set, "Y", -3.5);
    TCampaignTx::SetShiftRelativePercentage(set, "Y", 10);
    EXPECT_EQ(CompactXml(set),
              R"(<shift><percentage_point id="X" value="7"/><percentage_point id="X" value="5"/>)"
              R"(<relative_percentage id="X">2,5</relative_percentage>)"
              R"(<percentage_point id="Z" value="abc"/><percentage_point id="Y" value="-3.5"/>)"
              R"(<relative_percentage id="Y">10</relative_percentage></shift>)");
}

TEST_F(Shifts, CopyingAndDeletingSets) {
    UsePercentages(QStringLiteral(R"(<shift><percentage_point id="X" value="2"/><primaries/></shift>)"));
    XMLElement* copy = store.NewShiftSet(store.GetShiftSet(0));
    EXPECT_EQ(CompactXml(Root()->FirstChildElement("shifts")),
              R"(<shifts><shift><percentage_point id="X" value="2"/><primaries/></shift></shifts>)");
    TCampaignTx::SetShiftPercentagePoint(copy, "X", 4);
    EXPECT_EQ(TCampaignTx::GetShiftPercentagePoint(store.GetShiftSet(0), "X"), 2.0);
    EXPECT_EQ(PointOn(1900, 1, 1), 4.0); // the copy lists as 1 January 1900

    TCampaignTx::DeleteShiftSet(store.GetShiftSet(0));
    TDoubleKeyList sets;
    store.CollectShiftSetsByDate(sets);
    ASSERT_EQ(sets.Count(), 1);
    EXPECT_EQ(sets.DataAt(0), copy);
    EXPECT_EQ(Root()->FirstChildElement("shift"), nullptr);
}

TEST_F(Shifts, ExemptFlagIsTrueOnlyForTrue) {
    struct Case {
        const char* stored; // null: missing
        bool expected;
        const char* after;
    };
    const Case cases[] = {{"true", true, "true"},
                          {"True", false, "True"},
                          {"1", false, "1"},
                          {"", false, "false"},
                          {nullptr, false, "false"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(missing)");
        XMLElement* unit = Unit("NORD_HAVN");
        unit->DeleteAttribute("exempt_shifts");
        if (c.stored)
            unit->SetAttribute("exempt_shifts", c.stored);
        EXPECT_EQ(TCampaignTx::GetPoliticalUnitExemptShifts(unit), c.expected);
        EXPECT_STREQ(unit->Attribute("exempt_shifts"), c.after);
    }
}
