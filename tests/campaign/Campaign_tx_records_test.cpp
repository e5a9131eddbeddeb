#include "Campaign_fixture.h"
#include "Campaign_tx.h"
#include "Convert_error.h"
#include "Qt_printers.h"
#include "Scripted_messages.h"

#include <gtest/gtest.h>

using tinyxml2::XMLElement;

namespace {

void Parse(TCampaignTx& store, TCampaignFile file, const QByteArray& xml) {
    ASSERT_EQ(store.NewDocument(file).Parse(xml.constData()), tinyxml2::XML_SUCCESS) << xml.constData();
}

// The parent's children as "name" or "name:id", in order.
std::string ChildOrder(const XMLElement* parent) {
    QStringList names;
    for (const XMLElement* child = parent->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const char* id = child->Attribute("id");
        names << QString::fromUtf8(child->Name()) + (id ? QStringLiteral(":") + id : QString());
    }
    return names.join(' ').toStdString();
}

class FixtureCampaign : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(store.LoadFolder(FixtureCampaignFolder())); }
    TScriptedMessages messages;
    TCampaignTx store;
};

} // namespace

TEST(LeaderRecords, CommitteeAbbreviationIsAddedOnceBehindDefaultOn) {
    struct TCase {
        const char* label;
        const char* leader;
        const char* after;
    } const cases[] = {
        {"neither element", "<leader id='L'><title>Mr.</title><lastname>Berg</lastname></leader>",
         "<leader "
         "id=\"L\"><default_on>0</default_on><committee_abbrev>Berg</committee_abbrev><title>Mr.</title>"
         "<lastname>Berg</lastname></leader>"},
        {"default_on further down",
         "<leader "
         "id='L'><title>Mr.</title><lastname>Berg</lastname><default_on>1</default_on><sex/></leader>",
         "<leader id=\"L\"><title>Mr.</title><lastname>Berg</lastname><default_on>1</default_on>"
         "<committee_abbrev>Berg</committee_abbrev><sex/></leader>"},
        {"an empty abbreviation is one",
         "<leader id='L'><lastname>Berg</lastname><committee_abbrev/></leader>",
         "<leader id=\"L\"><lastname>Berg</lastname><committee_abbrev/></leader>"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.label);
        TCampaignTx store;
        Parse(store, TCampaignFile::Parties,
              QByteArray("<parties><party id='P'><leaders>") + c.leader + "</leaders></party></parties>");
        XMLElement* leader =
            ChildElement(ChildElement(store.FindParty("P"), "leaders", false), "leader", false);
        store.EnsureLeaderCommitteeAbbrev(leader);
        store.EnsureLeaderCommitteeAbbrev(leader);
        EXPECT_EQ(CompactXml(leader), c.after);
    }
}

TEST(LeaderRecords, StayInPrimariesRuleIsOneElementLastAmongTheChildren) {
    TCampaignTx store;
    Parse(store, TCampaignFile::Parties,
          "<parties><party id='P'><leaders><leader id='L'><lastname>Berg</lastname></leader>"
          "<leader id='M'><stay_in_primaries_until_convention value='yes'/><sex/></leader>"
          "</leaders></party></parties>");
    XMLElement* leaders = ChildElement(store.FindParty("P"), "leaders", false);
    XMLElement* first = GetChildElementAt(leaders, "leader", 0);
    store.SetLeaderStayInPrimariesUntilConvention(first, "yes");
    store.SetLeaderStayInPrimariesUntilConvention(first, "no");
    EXPECT_EQ(CompactXml(first), "<leader id=\"L\"><lastname>Berg</lastname>"
                                 "<stay_in_primaries_until_convention value=\"no\"/></leader>");
    XMLElement* second = GetChildElementAt(leaders, "leader", 1);
    store.SetLeaderStayInPrimariesUntilConvention(second, "no");
    EXPECT_EQ(CompactXml(second),
              "<leader id=\"M\"><stay_in_primaries_until_convention value=\"no\"/><sex/></leader>");
}

TEST_F(FixtureCampaign, PartyNamesByPosition) {
    EXPECT_EQ(store.GetPartyCount(), 3);
    EXPECT_EQ(store.GetPartyNameByIndex(0), "Social Democrats");
    EXPECT_EQ(store.GetPartyNameByIndex(2), "Greens");
    EXPECT_EQ(store.GetPartyIdByIndex(1), "CON");
    EXPECT_EQ(store.GetPartyNameByIndex(3), "");
    EXPECT_EQ(store.GetPartyNameByIndex(-1), "");
}

TEST(IssueRecords, ScandalsApplyWhenAnyIssueSaysOneOrYes) {
    struct TCase {
        QStringList flags;
        bool any;
    } const cases[] = {
        {{"0", "no", "yes"}, true},    {{"1"}, true}, {{"0", "no", "true"}, false},
        {{"Yes", "YES", " 1"}, false}, {{}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.flags.join(',').toStdString());
        QByteArray xml = "<issues>";
        for (const QString& flag : c.flags)
            xml += "<issue id='I'><scandals_apply>" + flag.toUtf8() + "</scandals_apply></issue>";
        TCampaignTx store;
        Parse(store, TCampaignFile::Issues, xml + "</issues>");
        EXPECT_EQ(store.AnyIssueScandalsApply(), c.any);
    }
    TCampaignTx store;
    EXPECT_FALSE(store.AnyIssueScandalsApply()) << "no issues.xml";
    Parse(store, TCampaignFile::Issues,
          "<issues><issue id='I'><scandals_apply>0</scandals_apply></issue>"
          "<note><scandals_apply>yes</scandals_apply></note></issues>");
    EXPECT_FALSE(store.AnyIssueScandalsApply()) << "only issues count";
}

TEST(IssueRecords, UniqueIdsIgnoreLetterCaseAndNumberTheUnchangedProposal) {
    TCampaignTx store;
    EXPECT_EQ(store.MakeUniqueIssueId("TAX"), "TAX") << "no issues.xml";
    Parse(store, TCampaignFile::Issues,
          "<issues><issue id='tax'/><issue id='X'/><issue id='X_2'/><issue/><issue id='Y_3'/></issues>");
    const std::pair<const char*, const char*> cases[] = {
        {"NEW", "NEW"}, {"X", "X_3"}, {"Tax", "Tax_2"}, {"x_2", "x_2_2"}, {"", "_2"}, {"Y", "Y"},
    };
    for (const auto& [proposal, unique] : cases)
        EXPECT_EQ(store.MakeUniqueIssueId(proposal), unique) << proposal;
}

TEST_F(FixtureCampaign, IssuePictureIsThePictureElementsText) {
    XMLElement* issues = store.Root(TCampaignFile::Issues);
    EXPECT_EQ(TCampaignTx::GetIssuePicture(GetChildElementAt(issues, "issue", 0)), "taxes.png");
    tinyxml2::XMLDocument document;
    document.Parse("<issues><issue id='A'><picture/></issue><issue id='B'/></issues>");
    EXPECT_EQ(TCampaignTx::GetIssuePicture(document.RootElement()->FirstChildElement()), "");
    EXPECT_EQ(TCampaignTx::GetIssuePicture(document.RootElement()->LastChildElement()), "");
    EXPECT_EQ(TCampaignTx::GetIssuePicture(nullptr), "");
    EXPECT_EQ(CompactXml(&document), "<issues><issue id=\"A\"><picture/></issue><issue id=\"B\"/></issues>");
}

TEST(Reordering, TheElementItselfMovesOnePlaceAmongItsNamesakes) {
    constexpr const char* Start =
        "<endorsers><head/><endorser id='E1' kickstarter='true'><name>One</name><!--kept--></endorser><note/>"
        "<endorser id='E2'/><other/><endorser id='E3'/><tail/></endorsers>";
    struct TCase {
        const char* id;
        bool down;
        const char* order;
    } const cases[] = {
        {"E1", true, "head note endorser:E2 endorser:E1 other endorser:E3 tail"},
        {"E2", true, "head endorser:E1 note other endorser:E3 endorser:E2 tail"},
        {"E3", true, "head endorser:E1 note endorser:E2 other tail endorser:E3"},
        {"E1", false, "endorser:E1 head note endorser:E2 other endorser:E3 tail"},
        {"E2", false, "endorser:E2 head endorser:E1 note other endorser:E3 tail"},
        {"E3", false, "head endorser:E1 endorser:E3 note endorser:E2 other tail"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.id) + (c.down ? " down" : " up"));
        tinyxml2::XMLDocument document;
        document.Parse(Start);
        XMLElement* parent = document.RootElement();
        XMLElement* element = FindChildElementByAttribute(parent, "endorser", "id", c.id, false);
        const QString content = CompactXml(element);
        XMLElement* moved = c.down ? TCampaignTx::ShiftElementDown(element, &document, parent)
                                   : TCampaignTx::ShiftElementUp(element, &document, parent);
        EXPECT_EQ(moved, element);
        EXPECT_EQ(ChildOrder(parent), c.order);
        EXPECT_EQ(CompactXml(moved), content) << "attributes and children move with it";
    }
}

TEST(Reordering, AnElementOutsideTheParentStaysWhereItIs) {
    tinyxml2::XMLDocument document;
    document.Parse("<parties><party id='A'><leaders><leader id='L1'/><leader id='L2'/></leaders></party>"
                   "<party id='B'/></parties>");
    XMLElement* parties = document.RootElement();
    XMLElement* leader = parties->FirstChildElement()->FirstChildElement()->FirstChildElement();
    EXPECT_EQ(TCampaignTx::ShiftElementDown(leader, &document, parties), leader);
    EXPECT_EQ(TCampaignTx::ShiftElementUp(nullptr, &document, parties), nullptr);
    EXPECT_EQ(TCampaignTx::ShiftElementUp(leader, &document, nullptr), leader);
    EXPECT_EQ(ChildOrder(leader->Parent()->ToElement()), "leader:L1 leader:L2");
    EXPECT_EQ(ChildOrder(parties), "party:A party:B");
}

TEST_F(FixtureCampaign, EndorsersMoveWithinTheEndorsersFile) {
    XMLElement* root = store.Root(TCampaignFile::Endorsers);
    XMLElement* backer = FindChildElementByAttribute(root, "endorser", "id", "BACKER", false);
    EXPECT_EQ(store.ShiftEndorserDown(backer), backer);
    EXPECT_EQ(ChildOrder(root), "endorser:FISHERS endorser:BACKER");
    EXPECT_EQ(store.ShiftEndorserUp(backer), backer);
    EXPECT_EQ(ChildOrder(root), "endorser:BACKER endorser:FISHERS");
    EXPECT_STREQ(backer->Attribute("kickstarter"), "true");
    EXPECT_EQ(GetElementText(ChildElement(ChildElement(backer, "crusader", false), "last_name", false)),
              "Vik");
}

TEST_F(FixtureCampaign, ExemptionFromShiftsIsWrittenAsAFlag) {
    XMLElement* unit = ChildElement(store.Root(TCampaignFile::PoliticalUnits), "political_unit", false);
    TCampaignTx::SetPoliticalUnitExemptShifts(unit, true);
    EXPECT_STREQ(unit->Attribute("exempt_shifts"), "true");
    TCampaignTx::SetPoliticalUnitExemptShifts(unit, false);
    EXPECT_STREQ(unit->Attribute("exempt_shifts"), "false");
}

TEST_F(FixtureCampaign, GoalTextNamesEachGoalAboveZero) {
    struct TCase {
        const char* percentage;
        const char* seats;
        const char* text;
    } const cases[] = {
        {"0", "0", ""},
        {"50", "0", "Win at least 50%"},
        {"0", "1", "Win at least 1 out of 4 ridings"},
        {"-5", "10", "Win at least 10 out of 4 ridings"},
        {"40", "3", "Win at least 40% and 3 out of 4 ridings"},
        {"007", "-1", "Win at least 7%"},
        {"12.5", "2", "Win at least 2 out of 4 ridings"},
        {"", "", ""},
        {"forty", " 3", "Win at least 3 out of 4 ridings"},
    };
    XMLElement* leader =
        GetChildElementAt(ChildElement(store.FindParty("SOC"), "leaders", false), "leader", 0);
    XMLElement* goals = ChildElement(leader, "goals", false);
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.percentage) + " / " + c.seats);
        SetElementText(ChildElement(goals, "percentage", false), c.percentage);
        SetElementText(ChildElement(goals, "seats", false), c.seats);
        EXPECT_EQ(store.GetLeaderGoalText(leader), c.text);
    }
    DeleteElement(goals);
    EXPECT_EQ(store.GetLeaderGoalText(leader), "");
}

TEST(GoalText, SeatPartWithoutAWordOrWithAnUnreadableTotal) {
    TCampaignTx store;
    Parse(store, TCampaignFile::Parties,
          "<parties><party id='P'><leaders><leader id='L'><goals><percentage>0</percentage>"
          "<seats>3</seats></goals></leader></leaders></party></parties>");
    Parse(store, TCampaignFile::Scenario, "<scenario><seat_or_equivalent/></scenario>");
    XMLElement* leader = ChildElement(ChildElement(store.FindParty("P"), "leaders", false), "leader", false);
    EXPECT_EQ(store.GetLeaderGoalText(leader), "Win at least 3 out of 0 s");

    Parse(store, TCampaignFile::Scenario, "<scenario><seat_or_equivalent what_called='seat'/></scenario>");
    Parse(store, TCampaignFile::PoliticalUnits,
          "<political_units><political_unit id='U'><political_units><political_unit id='R'>"
          "<political_units><political_unit id='F'><election_events><event><type>GENERAL</type>"
          "<seat><number>many</number></seat></event></election_events></political_unit>"
          "</political_units></political_unit></political_units></political_unit></political_units>");
    EXPECT_EQ(store.GetLeaderGoalText(leader), "Win at least 3 seats");
}

TEST(GoalText, TotalSeatsAddTheGeneralElectionsOfTheFundamentalUnits) {
    TCampaignTx store;
    const auto unit = [](const char* id, const char* events) {
        return QByteArray("<political_unit id='") + id + "'><election_events>" + events +
               "</election_events></political_unit>";
    };
    const auto event = [](const char* type, const char* seats) {
        return QByteArray("<event><type>") + type + "</type><seat><number>" + seats +
               "</number></seat></event>";
    };
    Parse(store, TCampaignFile::PoliticalUnits,
          "<political_units><political_unit id='U'><political_units>"
          "<political_unit id='R1'><political_units>" +
              unit("F1", event("PRIMARY", "7") + event("GENERAL", "10")) +
              unit("F2", event("general", "20.5")) +
              "</political_units></political_unit>"
              "<political_unit id='R2'><political_units>" +
              unit("F3", event("General", "0") + event("GENERAL", "99")) + unit("F4", event("PRIMARY", "5")) +
              "</political_units></political_unit>"
              "</political_units></political_unit></political_units>");
    EXPECT_EQ(store.GetTotalGeneralElectionSeats(), "30.5");

    Parse(
        store, TCampaignFile::PoliticalUnits,
        "<political_units><political_unit id='U'><political_units><political_unit id='R'><political_units>" +
            unit("F", event("GENERAL", "")) + "</political_units></political_unit></political_units>" +
            "</political_unit></political_units>");
    EXPECT_THROW(store.GetTotalGeneralElectionSeats(), EConvertError);
}
