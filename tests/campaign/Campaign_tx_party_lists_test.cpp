#include "Campaign_fixture.h"
#include "Campaign_tx.h"
#include "Qt_printers.h"
#include "Scripted_messages.h"

#include <gtest/gtest.h>

using tinyxml2::XMLElement;

namespace {

void Parse(TCampaignTx& store, TCampaignFile file, const QByteArray& xml) {
    ASSERT_EQ(store.NewDocument(file).Parse(xml.constData()), tinyxml2::XML_SUCCESS) << xml.constData();
}

QStringList Ids(const QList<XMLElement*>& elements) {
    QStringList ids;
    for (const XMLElement* element : elements)
        ids << (element ? TCampaignTx::GetLeaderId(element) : QStringLiteral("null"));
    return ids;
}

class PartyListsCampaign : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(store.LoadFolder(FixtureCampaignFolder())); }
    XMLElement* Leader(const char* id) { return store.FindLeaderInAnyParty(id); }
    TScriptedMessages messages;
    TCampaignTx store;
};

} // namespace

// ---- Parties and leaders by position -------------------------------------------------------------------

TEST(PartyLists, PositionsCountOnlyPartiesAndLeadersAndStopAtTheEnds) {
    TCampaignTx store;
    Parse(store, TCampaignFile::Parties,
          "<parties><note id='N'/><party id='A'><leaders><leader id='A1'/><aide id='X'/><leader id='A2'/>"
          "</leaders></party><party><leaders/></party><party id='C'><leaders><leader/></leaders></party>"
          "</parties>");
    ASSERT_EQ(store.GetPartyCount(), 3);
    EXPECT_EQ(Ids({store.GetPartyByIndex(-1), store.GetPartyByIndex(0), store.GetPartyByIndex(1),
                   store.GetPartyByIndex(2), store.GetPartyByIndex(3)}),
              QStringList({"null", "A", "", "C", "null"}));
    EXPECT_EQ(store.GetPartyIdByIndex(0), "A") << "the note in front does not count";
    EXPECT_EQ(store.GetPartyIdByIndex(1), "") << "a party without id";
    EXPECT_EQ(store.GetPartyIdByIndex(3), "");

    XMLElement* first = store.GetPartyByIndex(0);
    EXPECT_EQ(TCampaignTx::GetLeaderCount(first), 2);
    EXPECT_EQ(Ids({TCampaignTx::GetLeaderByIndex(first, 1), TCampaignTx::GetLeaderByIndex(first, 2),
                   TCampaignTx::GetLeaderByIndex(first, -1)}),
              QStringList({"A2", "null", "null"}));
    EXPECT_EQ(TCampaignTx::GetLeaderCount(store.GetPartyByIndex(1)), 0);
    EXPECT_EQ(TCampaignTx::GetLeaderCount(nullptr), 0);

    QStringList ids{"kept"};
    store.ListAllLeaderIds(ids);
    EXPECT_EQ(ids, QStringList({"kept", "A1", "A2", ""})) << "an empty party is passed, a leader without id "
                                                             "gives an empty line";

    TCampaignTx empty;
    EXPECT_EQ(empty.GetPartyCount(), 0);
    EXPECT_EQ(empty.GetPartyByIndex(0), nullptr);
}

TEST_F(PartyListsCampaign, PartiesAndLeadersOfTheTestCampaign) {
    EXPECT_EQ(store.GetPartyCount(), 3);
    XMLElement* social = store.GetPartyByIndex(0);
    EXPECT_EQ(TCampaignTx::GetPartyId(social), "SOC");
    EXPECT_EQ(TCampaignTx::GetLeaderCount(social), 2);
    EXPECT_EQ(TCampaignTx::GetLeaderId(TCampaignTx::GetLeaderByIndex(social, 1)), "SOC_DUMONT");
    EXPECT_EQ(TCampaignTx::GetPartySeatsDisplayPosition(social), "-1");
    EXPECT_EQ(TCampaignTx::GetPartySeatsDisplayPosition(store.GetPartyByIndex(1)), "1");
}

TEST(PartyLists, DefaultOnReadsTheOlderDigitsAsWordsAndStoresWhatItIsGiven) {
    const struct {
        const char* stored;
        const char* read;
    } cases[] = {{"1", "yes"},   {"0", "no"},  {"yes", "yes"}, {"no", "no"},
                 {"Yes", "Yes"}, {" 1", " 1"}, {"", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        TCampaignTx store;
        Parse(store, TCampaignFile::Parties,
              QByteArray("<parties><party id='P'><default_on>") + c.stored +
                  "</default_on><default_on>1</default_on></party></parties>");
        XMLElement* party = store.FindParty("P");
        EXPECT_EQ(TCampaignTx::GetPartyDefaultOn(party), c.read);
        EXPECT_EQ(GetElementText(ChildElement(party, "default_on", false)), c.stored)
            << "reading changes nothing";
    }

    TCampaignTx store;
    Parse(store, TCampaignFile::Parties,
          "<parties><party id='P'><default_on/></party><party id='Q'><name>Q</name></party></parties>");
    TCampaignTx::SetPartyDefaultOn(store.FindParty("P"), "no");
    EXPECT_EQ(CompactXml(store.FindParty("P")), "<party id=\"P\"><default_on>no</default_on></party>");
    TCampaignTx::SetPartyDefaultOn(store.FindParty("Q"), "yes");
    EXPECT_EQ(CompactXml(store.FindParty("Q")),
              "<party id=\"Q\"><name>Q</name><default_on>yes</default_on></party>");
}

// ---- A leader's PAC and goals ----------------------------------------------------------------------------

TEST_F(PartyListsCampaign, PacStrengthsAndGoalsReplaceTheirOwnValuesOnly) {
    XMLElement* leader = Leader("SOC_HALVORSEN");
    EXPECT_EQ(TCampaignTx::GetLeaderPacPrimaries(leader), "0");
    TCampaignTx::SetLeaderPacPrimaries(leader, "3");
    TCampaignTx::SetLeaderPacGeneral(leader, "7");
    EXPECT_EQ(CompactXml(ChildElement(leader, "pacs", false)),
              "<pacs><pac name=\"_\" type=\"_\" primaries=\"3\" general=\"7\"/></pacs>");

    EXPECT_EQ(TCampaignTx::GetLeaderGoalPercentage(leader), "-1");
    TCampaignTx::SetLeaderGoalPercentage(leader, "55");
    TCampaignTx::SetLeaderGoalSeats(leader, "12");
    EXPECT_EQ(CompactXml(ChildElement(leader, "goals", false)),
              "<goals><percentage>55</percentage><seats>12</seats></goals>");
    EXPECT_EQ(store.GetLeaderGoalText(leader).toStdString(), "Win at least 55% and 12 out of 4 ridings");
}

TEST(PartyLists, PacAndGoalSettersMakeWhatTheLeaderLacks) {
    TCampaignTx store;
    Parse(store, TCampaignFile::Parties,
          "<parties><party id='P'><leaders><leader id='L'><pacs><pac name='Fund'/></pacs>"
          "<goals><percentage/></goals></leader><leader id='M'/></leaders></party></parties>");
    XMLElement* party = store.FindParty("P");
    XMLElement* saved = TCampaignTx::FindLeader(party, "L");
    EXPECT_EQ(TCampaignTx::GetLeaderPacPrimaries(saved), "");
    EXPECT_EQ(TCampaignTx::GetLeaderGoalPercentage(saved), "") << "a goal saved empty holds no text";
    TCampaignTx::SetLeaderPacPrimaries(saved, "3");
    TCampaignTx::SetLeaderGoalPercentage(saved, "40");
    TCampaignTx::SetLeaderGoalSeats(saved, "-1");
    EXPECT_EQ(CompactXml(saved), "<leader id=\"L\"><pacs><pac name=\"Fund\" primaries=\"3\"/></pacs>"
                                 "<goals><percentage>40</percentage><seats>-1</seats></goals></leader>");

    XMLElement* bare = TCampaignTx::FindLeader(party, "M");
    TCampaignTx::SetLeaderPacGeneral(bare, "2");
    TCampaignTx::SetLeaderGoalSeats(bare, "9");
    EXPECT_EQ(TCampaignTx::GetLeaderPacGeneral(bare), "2");
    EXPECT_EQ(TCampaignTx::GetLeaderGoalSeats(bare), "9");
    TCampaignTx::SetLeaderPacGeneral(nullptr, "2");
    TCampaignTx::SetLeaderGoalSeats(nullptr, "9");
}

// ---- Percentage bonuses ----------------------------------------------------------------------------------

TEST_F(PartyListsCampaign, PercentageBonusEntriesComeAndGoWithTheirValue) {
    XMLElement* leader = Leader("SOC_HALVORSEN");
    XMLElement* bonuses = ChildElement(leader, "percentage_bonuses", false);
    EXPECT_EQ(TCampaignTx::GetLeaderPercentageBonus(leader, "NORD_HAVN"), "0");
    TCampaignTx::SetLeaderPercentageBonus(leader, "NORD_HAVN", "0");
    EXPECT_EQ(CompactXml(bonuses), "<percentage_bonuses/>") << "no entry is made for no bonus";

    TCampaignTx::SetLeaderPercentageBonus(leader, "NORD_HAVN", "5");
    TCampaignTx::SetLeaderPercentageBonus(leader, "SUD_LUND", "-3");
    TCampaignTx::SetLeaderPercentageBonus(leader, "NORD_HAVN", "7");
    EXPECT_EQ(CompactXml(bonuses), "<percentage_bonuses><political_unit id=\"NORD_HAVN\"><bonus>7</bonus>"
                                   "</political_unit><political_unit id=\"SUD_LUND\"><bonus>-3</bonus>"
                                   "</political_unit></percentage_bonuses>")
        << "a changed entry keeps its place";
    EXPECT_EQ(TCampaignTx::GetLeaderPercentageBonus(leader, "NORD_HAVN"), "7");
    EXPECT_EQ(TCampaignTx::GetLeaderPercentageBonus(leader, "nord_havn"), "0") << "ids match exactly";

    QStringList lines{"kept"};
    store.ListLeaderPercentageBonuses(leader, lines);
    EXPECT_EQ(lines, QStringList({"kept", "Havnby 7", "Lundvik -3"}));

    TCampaignTx::SetLeaderPercentageBonus(leader, "NORD_HAVN", "0");
    EXPECT_EQ(TCampaignTx::GetLeaderPercentageBonus(leader, "NORD_HAVN"), "0");
    EXPECT_EQ(CountChildElements(bonuses, "political_unit"), 1);
}

TEST(PartyLists, PercentageBonusesOfHandMadeEntries) {
    TCampaignTx store;
    Parse(store, TCampaignFile::Parties,
          "<parties><party id='P'><viceleaders><viceleader id='V'><percentage_bonuses>"
          "<political_unit id='U'><bonus>00</bonus></political_unit>"
          "<political_unit id='U'><bonus>4</bonus></political_unit>"
          "<political_unit id='W'><bonus/></political_unit>"
          "<political_unit id='Z'><bonus>0</bonus></political_unit>"
          "</percentage_bonuses></viceleader><viceleader id='B'/></viceleaders></party></parties>");
    Parse(store, TCampaignFile::PoliticalUnits,
          "<political_units><political_unit id='ALL'><political_units><political_unit id='R'><name>Reg</name>"
          "<political_units><political_unit id='U'/></political_units></political_unit></political_units>"
          "</political_unit></political_units>");
    XMLElement* vice = TCampaignTx::FindViceLeader(store.FindParty("P"), "V");

    EXPECT_EQ(TCampaignTx::GetLeaderPercentageBonus(vice, "U"), "00") << "the first of two entries";
    EXPECT_EQ(TCampaignTx::GetLeaderPercentageBonus(vice, "W"), "");
    QStringList lines;
    store.ListLeaderPercentageBonuses(vice, lines);
    EXPECT_EQ(lines, QStringList({"Reg 00", "Reg 4", " "}))
        << "a unit without a name of its own shows its region's; an unknown unit gives an empty name";

    TCampaignTx::SetLeaderPercentageBonus(vice, "W", "2");
    EXPECT_EQ(TCampaignTx::GetLeaderPercentageBonus(vice, "W"), "2") << "an entry saved without text";
    TCampaignTx::SetLeaderPercentageBonus(vice, "U", "0");
    EXPECT_EQ(TCampaignTx::GetLeaderPercentageBonus(vice, "U"), "4") << "only the first entry goes";

    XMLElement* bare = TCampaignTx::FindViceLeader(store.FindParty("P"), "B");
    TCampaignTx::SetLeaderPercentageBonus(bare, "U", "1");
    EXPECT_EQ(CompactXml(bare), "<viceleader id=\"B\"><percentage_bonuses><political_unit id=\"U\">"
                                "<bonus>1</bonus></political_unit></percentage_bonuses></viceleader>");
}

TEST_F(PartyListsCampaign, SurrogateIdChangesOnlyTheGivenSurrogate) {
    XMLElement* leader = Leader("SOC_HALVORSEN");
    XMLElement* surrogate = TCampaignTx::FindCrusader(leader, "SOC_C1");
    TCampaignTx::SetCrusaderId(surrogate, "BACKER_C1");
    EXPECT_EQ(TCampaignTx::FindCrusader(leader, "BACKER_C1"), surrogate);
    EXPECT_EQ(TCampaignTx::FindCrusader(leader, "SOC_C1"), nullptr);
    EXPECT_EQ(TCampaignTx::GetCrusaderFirstName(surrogate), "Nils");
}
