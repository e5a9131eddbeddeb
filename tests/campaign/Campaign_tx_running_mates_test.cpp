#include "Campaign_fixture.h"
#include "Campaign_tx.h"
#include "Qt_printers.h"

#include <gtest/gtest.h>

using tinyxml2::XMLElement;

namespace {

// Two parties; in the first, "DUO" is both a vice-leader and a leader, "L2" is taken as running mate by
// the other leaders, and "O" belongs to the other party only.
const char* const Parties = R"(<parties>
  <party id="P">
    <leaders>
      <leader id="L1"><title>Mr.</title><firstname>Jon</firstname><lastname>Dahl</lastname>
        <viceleaders><viceleader id="V1"/><viceleader/><note id="V2"/><viceleader id="L2"/><viceleader id="V1"/></viceleaders>
        <viceleaders><viceleader id="X"/></viceleaders></leader>
      <leader id="L2"><title/><firstname>Kari</firstname><lastname>Nes</lastname><viceleaders><viceleader id="L2"/></viceleaders></leader>
      <leader id="DUO"><title>Dr.</title><firstname>Leader</firstname><lastname>Duo</lastname><viceleaders/></leader>
      <leader id="L3"/>
    </leaders>
    <viceleaders>
      <viceleader id="V1"><title>Dr.</title><firstname>Ann</firstname><lastname>Lee</lastname></viceleader>
      <viceleader id="DUO"><title>Ms.</title><firstname>Vice</firstname><lastname>Duo</lastname></viceleader>
      <viceleader id="V1"><title>Mr.</title><firstname>Second</firstname><lastname>Lee</lastname></viceleader>
      <viceleader id="V3"><title/><firstname/><lastname/></viceleader>
    </viceleaders>
  </party>
  <party id="Q">
    <leaders><leader id="L1"><viceleaders><viceleader id="O"/></viceleaders></leader></leaders>
    <viceleaders><viceleader id="O"><title>Mr.</title><firstname>Olav</firstname><lastname>Lie</lastname></viceleader></viceleaders>
  </party>
</parties>)";

class RunningMates : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(store.NewDocument(TCampaignFile::Parties).Parse(Parties), tinyxml2::XML_SUCCESS);
        party = store.FindParty("P");
    }
    XMLElement* Leader(const char* id) { return TCampaignTx::FindLeader(party, id); }
    QStringList MatesOf(const char* leaderId) {
        QStringList ids;
        TCampaignTx::AppendViceLeaderIds(Leader(leaderId), ids);
        return ids;
    }
    TCampaignTx store;
    XMLElement* party = nullptr;
};

} // namespace

TEST_F(RunningMates, CountsAndPositionsTakeTheFirstListAndItsViceLeadersOnly) {
    EXPECT_EQ(TCampaignTx::GetViceLeaderCount(party), 4);
    EXPECT_EQ(TCampaignTx::GetLeaderViceLeaderCount(Leader("L1")), 4)
        << "the note and the second list do not count";
    EXPECT_EQ(TCampaignTx::GetLeaderViceLeaderCount(Leader("DUO")), 0);
    EXPECT_EQ(TCampaignTx::GetLeaderViceLeaderCount(Leader("L3")), 0) << "a leader without a list";
    EXPECT_EQ(TCampaignTx::GetLeaderFirstName(TCampaignTx::GetViceLeaderByIndex(party, 0)), "Ann");
    EXPECT_EQ(TCampaignTx::GetLeaderFirstName(TCampaignTx::GetViceLeaderByIndex(party, 3)), "");
    EXPECT_EQ(TCampaignTx::GetViceLeaderByIndex(party, 4), nullptr);
    EXPECT_EQ(TCampaignTx::GetViceLeaderByIndex(party, -1), nullptr);
}

TEST_F(RunningMates, IdsOfALeaderComeFromTheFirstLeaderWithThatIdInAnyParty) {
    QStringList ids{"a", "b"};
    store.ListViceLeaderIdsOfLeader("L1", ids);
    EXPECT_EQ(ids, QStringList({"a", "b", "V1", "", "L2", "V1"}));
    QStringList none{"kept"};
    store.ListViceLeaderIdsOfLeader("l1", none);
    store.ListViceLeaderIdsOfLeader("L3", none);
    store.ListViceLeaderIdsOfLeader("O", none);
    EXPECT_EQ(none, QStringList{"kept"}) << "no such leader, no list, or a vice-leader's id";
}

TEST_F(RunningMates, FullNamesLookInTheRosterFirstThenAmongTheLeadersOfTheSameParty) {
    const struct {
        const char* id;
        const char* name;
    } cases[] = {
        {"V1", "Dr. Ann Lee"},
        {"DUO", "Ms. Vice Duo"},
        {"L2", " Kari Nes"},
        {"V3", "  "},
        {"O", ""},
        {"v1", ""},
        {"", ""},
        {"NOBODY", ""},
    };
    QStringList ids;
    QStringList expected{"first"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(TCampaignTx::GetViceLeaderFullNameById(c.id, party), c.name);
        ids << c.id;
        expected << c.name;
    }
    QStringList names{"first"};
    TCampaignTx::ListViceLeaderFullNames(party, ids, names);
    EXPECT_EQ(names, expected) << "one name per id, empty ones too";
    TCampaignTx::ListViceLeaderFullNames(party, {}, names);
    EXPECT_EQ(names.size(), expected.size());
}

TEST_F(RunningMates, AddingAppendsAndRemovingTakesTheFirstEntryOfTheId) {
    XMLElement* leader = Leader("L1");
    EXPECT_EQ(TCampaignTx::FindLeaderViceLeader(leader, "L2"),
              GetChildElementAt(ChildElement(leader, "viceleaders", false), "viceleader", 2));
    EXPECT_EQ(TCampaignTx::FindLeaderViceLeader(leader, "V2"), nullptr) << "only viceleader entries";
    EXPECT_EQ(TCampaignTx::FindLeaderViceLeader(leader, "X"), nullptr) << "only the first list";

    TCampaignTx::AddLeaderViceLeader(leader, "L2");
    EXPECT_EQ(MatesOf("L1"), QStringList({"V1", "", "L2", "V1", "L2"}));
    TCampaignTx::RemoveLeaderViceLeader(leader, "V1");
    TCampaignTx::RemoveLeaderViceLeader(leader, "v1");
    TCampaignTx::RemoveLeaderViceLeader(leader, "NOBODY");
    EXPECT_EQ(MatesOf("L1"), QStringList({"", "L2", "V1", "L2"}));

    XMLElement* bare = Leader("L3");
    TCampaignTx::AddLeaderViceLeader(bare, "V3");
    EXPECT_EQ(CompactXml(bare),
              "<leader id=\"L3\"><viceleaders><viceleader id=\"V3\"/></viceleaders></leader>");
}

TEST_F(RunningMates, RemovingAViceLeaderClearsItFromEveryLeaderOfItsPartyOnly) {
    store.RemoveViceLeader(party, "V1");
    EXPECT_EQ(TCampaignTx::GetViceLeaderCount(party), 3);
    EXPECT_EQ(TCampaignTx::GetViceLeaderFullNameById("V1", party), "Mr. Second Lee") << "the second stays";
    EXPECT_EQ(MatesOf("L1"), QStringList({"", "L2"})) << "every entry of the vice leader goes, duplicates too";

    store.RemoveViceLeader(party, "L2");
    EXPECT_EQ(MatesOf("L1"), QStringList({""})) << "a leader taken as running mate leaves the lists";
    EXPECT_EQ(MatesOf("L2"), QStringList());
    EXPECT_NE(Leader("L2"), nullptr) << "the leader himself stays";

    store.RemoveViceLeader(party, "O");
    EXPECT_EQ(TCampaignTx::GetViceLeaderCount(store.FindParty("Q")), 1);
    EXPECT_EQ(CountChildElements(
                  ChildElement(TCampaignTx::FindLeader(store.FindParty("Q"), "L1"), "viceleaders", false),
                  "viceleader"),
              1);
}

// ---- Surrogate pictures
// ------------------------------------------------------------------------------------

TEST(SurrogatePictures, ReadingMakesTheElementAndEmptyAttributesItReads) {
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse("<crusader id='C'><title>Mr.</title></crusader>"), tinyxml2::XML_SUCCESS);
    XMLElement* surrogate = document.RootElement();
    EXPECT_EQ(TCampaignTx::GetImagesFile(surrogate, true), "");
    EXPECT_EQ(CompactXml(surrogate), "<crusader id=\"C\"><title>Mr.</title><images large=\"\"/></crusader>");
    EXPECT_EQ(TCampaignTx::GetImagesFile(surrogate, false), "");
    EXPECT_EQ(CompactXml(surrogate),
              "<crusader id=\"C\"><title>Mr.</title><images large=\"\" small=\"\"/></crusader>");

    EXPECT_TRUE(TCampaignTx::SetImagesFile(surrogate, false, "aas_small.bmp"));
    EXPECT_EQ(TCampaignTx::GetImagesFile(surrogate, false), "aas_small.bmp");
    EXPECT_EQ(TCampaignTx::GetImagesFile(surrogate, true), "") << "the large picture is untouched";
    EXPECT_TRUE(TCampaignTx::SetImagesFile(surrogate, false, ""));
    EXPECT_EQ(CompactXml(surrogate),
              "<crusader id=\"C\"><title>Mr.</title><images large=\"\" small=\"\"/></crusader>");
}

TEST(SurrogatePictures, WritingMakesTheElementLastAndTouchesOnlyItsOwnAttribute) {
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse(
                  "<crusader><images small='s.bmp' by='x'/><images large='second.bmp'/><sex/></crusader>"),
              tinyxml2::XML_SUCCESS);
    XMLElement* surrogate = document.RootElement();
    EXPECT_EQ(TCampaignTx::GetImagesFile(surrogate, false), "s.bmp");
    EXPECT_TRUE(TCampaignTx::SetImagesFile(surrogate, true, "l.bmp"));
    EXPECT_EQ(CompactXml(surrogate), "<crusader><images small=\"s.bmp\" by=\"x\" large=\"l.bmp\"/>"
                                     "<images large=\"second.bmp\"/><sex/></crusader>");

    ASSERT_EQ(document.Parse("<crusader><sex/></crusader>"), tinyxml2::XML_SUCCESS);
    EXPECT_TRUE(TCampaignTx::SetImagesFile(document.RootElement(), true, "l.bmp"));
    EXPECT_EQ(CompactXml(document.RootElement()), "<crusader><sex/><images large=\"l.bmp\"/></crusader>");
}

TEST(SurrogatePictures, NamesThatCouldLeaveTheFolderAreNeitherShownNorStored) {
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse("<crusader id='C'><images large='../../secret.bmp' small='ok.bmp'/></crusader>"),
              tinyxml2::XML_SUCCESS);
    XMLElement* surrogate = document.RootElement();
    QStringList problems;
    EXPECT_EQ(TCampaignTx::GetImagesFile(surrogate, true, &problems), "");
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].contains("../../secret.bmp")) << problems[0].toStdString();
    for (const char* name : {"..", "a/b.bmp", "a\\b.bmp", "c:b.bmp"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(TCampaignTx::SetImagesFile(surrogate, false, name));
    }
    EXPECT_EQ(TCampaignTx::GetImagesFile(surrogate, false), "ok.bmp");
}
