#include "Campaign_fixture.h"
#include "Campaign_tx.h"
#include "Qt_printers.h"
#include "Scripted_messages.h"

#include <gtest/gtest.h>

using tinyxml2::XMLElement;

namespace {

void Parse(TCampaignTx& store, const QByteArray& parties) {
    ASSERT_EQ(store.NewDocument(TCampaignFile::Parties).Parse(parties.constData()), tinyxml2::XML_SUCCESS)
        << parties.constData();
}

} // namespace

// ---- Player status and campaign type ---------------------------------------------------------------------

TEST(PlayerStatus, ReadsNoneUntilSetAndKeepsOneStatusWithItsOtherAttributes) {
    TCampaignTx store;
    Parse(store, "<parties><party id='P'><name>P</name><leaders><leader id='L'><sex/></leader>"
                 "<leader id='M'><status on='human' vice_leader_id='V'/><status on='off'/></leader></leaders>"
                 "</party><extra/><party id='Q'/></parties>");
    XMLElement* p = store.FindParty("P");
    EXPECT_EQ(store.GetPartyStatusOnByIndex(0), "none");
    EXPECT_EQ(TCampaignTx::GetLeaderStatusOn(p, "L"), "none");
    EXPECT_EQ(TCampaignTx::GetLeaderStatusCampaignType(p, "L"), "none");

    TCampaignTx::SetLeaderStatusCampaignType(p, "L", "not_seeking");
    EXPECT_EQ(CompactXml(TCampaignTx::FindLeader(p, "L")),
              "<leader id=\"L\"><sex/><status campaign_type=\"not_seeking\"/></leader>");
    EXPECT_EQ(TCampaignTx::GetLeaderStatusOn(p, "L"), "") << "a status without the attribute";
    TCampaignTx::SetLeaderStatusOn(p, "L", "computer");
    TCampaignTx::SetLeaderStatusOn(p, "L", "human");
    EXPECT_EQ(CompactXml(TCampaignTx::FindLeader(p, "L")),
              "<leader id=\"L\"><sex/><status campaign_type=\"not_seeking\" on=\"human\"/></leader>");

    EXPECT_EQ(TCampaignTx::GetLeaderStatusOn(p, "M"), "human") << "the first of two";
    TCampaignTx::SetLeaderStatusOn(p, "M", "");
    EXPECT_EQ(CompactXml(TCampaignTx::FindLeader(p, "M")),
              "<leader id=\"M\"><status on=\"\" vice_leader_id=\"V\"/><status on=\"off\"/></leader>");
    EXPECT_EQ(TCampaignTx::GetLeaderStatusOn(p, "M"), "");

    store.SetPartyStatusOnByIndex(1, "Robot");
    EXPECT_EQ(store.GetPartyStatusOnByIndex(1), "Robot") << "the element between parties does not count";
    EXPECT_EQ(CompactXml(store.FindParty("Q")), "<party id=\"Q\"><status on=\"Robot\"/></party>");
    EXPECT_EQ(store.GetPartyStatusOnByIndex(0), "none");
}

TEST(PlayerStatus, PartiesAndLeadersThatAreNotThereReadNoneAndTakeNothing) {
    TCampaignTx store;
    Parse(store, "<parties><party id='P'><leaders><leader id='L'/></leaders></party></parties>");
    const QByteArray before = PrintedXml(store.Document(TCampaignFile::Parties)).toUtf8();
    store.SetPartyStatusOnByIndex(1, "human");
    store.SetPartyStatusOnByIndex(-1, "human");
    TCampaignTx::SetLeaderStatusOn(store.FindParty("P"), "l", "human");
    TCampaignTx::SetLeaderStatusCampaignType(nullptr, "L", "official");
    EXPECT_EQ(PrintedXml(store.Document(TCampaignFile::Parties)).toUtf8(), before);
    EXPECT_EQ(store.GetPartyStatusOnByIndex(1), "none");
    EXPECT_EQ(TCampaignTx::GetLeaderStatusCampaignType(store.FindParty("P"), "X"), "none");
}

TEST(PlayerStatus, StaysInUntilTheConventionOnlyForExactlyYesInTheGivenElement) {
    const struct {
        const char* attributes;
        bool staysIn;
    } cases[] = {
        {"<attributes><stay_in_primaries_until_convention value='yes'/></attributes>", true},
        {"<attributes><stay_in_primaries_until_convention value='Yes'/></attributes>", false},
        {"<attributes><stay_in_primaries_until_convention value='no'/></attributes>", false},
        {"<attributes><stay_in_primaries_until_convention value=''/></attributes>", false},
        {"<attributes><stay_in_primaries_until_convention/></attributes>", false},
        {"<attributes><leadership_10 value='yes'/></attributes>", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        tinyxml2::XMLDocument document;
        ASSERT_EQ(document.Parse(c.attributes), tinyxml2::XML_SUCCESS);
        EXPECT_EQ(TCampaignTx::GetLeaderStayInPrimariesUntilConvention(document.RootElement()), c.staysIn);
        EXPECT_EQ(CompactXml(document.RootElement()).count("stay_in"),
                  QString(c.attributes).count("stay_in"));
    }

    TCampaignTx store;
    Parse(store, "<parties><party id='P'><leaders><leader id='L'><attributes/>"
                 "<stay_in_primaries_until_convention value='yes'/></leader></leaders></party></parties>");
    XMLElement* attributes =
        TCampaignTx::GetLeaderAttributes(TCampaignTx::FindLeader(store.FindParty("P"), "L"));
    EXPECT_FALSE(TCampaignTx::GetLeaderStayInPrimariesUntilConvention(attributes))
        << "the rule belongs inside the attributes";
    store.SetLeaderStayInPrimariesUntilConvention(attributes, "yes");
    EXPECT_TRUE(TCampaignTx::GetLeaderStayInPrimariesUntilConvention(attributes))
        << "the editor writes there";
    EXPECT_FALSE(TCampaignTx::GetLeaderStayInPrimariesUntilConvention(nullptr));
}

TEST(PlayerStatus, ReadingWritesNothingIntoTheSavedFile) {
    TScriptedMessages messages;
    TCampaignCopy copy;
    TCampaignTx store;
    ASSERT_TRUE(store.LoadFolder(copy.Folder()));
    const QByteArray before = PrintedXml(store.Document(TCampaignFile::Parties)).toUtf8();
    for (int i = 0; i < store.GetPartyCount(); ++i) {
        store.GetPartyStatusOnByIndex(i);
        XMLElement* party = store.GetPartyByIndex(i);
        for (int l = 0; l < TCampaignTx::GetLeaderCount(party); ++l) {
            XMLElement* leader = TCampaignTx::GetLeaderByIndex(party, l);
            TCampaignTx::GetLeaderStatusOn(party, TCampaignTx::GetLeaderId(leader));
            TCampaignTx::GetLeaderStatusCampaignType(party, TCampaignTx::GetLeaderId(leader));
            TCampaignTx::GetLeaderStayInPrimariesUntilConvention(TCampaignTx::GetLeaderAttributes(leader));
        }
    }
    EXPECT_EQ(PrintedXml(store.Document(TCampaignFile::Parties)).toUtf8(), before);
}

// ---- Nominee selection ------------------------------------------------------------------------------------

TEST(NomineeSelection, ReadingFillsInTheDefaultAndLeavesUnknownWordsAlone) {
    const struct {
        const char* party;
        int code;
        const char* after;
    } cases[] = {
        {"<party id='P'><name/></party>", 2,
         "<party id=\"P\"><name/><nominee_selection value=\"primaries_and_convention\"/></party>"},
        {"<party id='P'><nominee_selection kind='k'/></party>", 2,
         "<party id=\"P\"><nominee_selection kind=\"k\" value=\"primaries_and_convention\"/></party>"},
        {"<party id='P'><nominee_selection value=''/></party>", 2,
         "<party id=\"P\"><nominee_selection value=\"primaries_and_convention\"/></party>"},
        {"<party id='P'><nominee_selection value='none'/></party>", 0,
         "<party id=\"P\"><nominee_selection value=\"none\"/></party>"},
        {"<party id='P'><nominee_selection value='convention'/></party>", 1,
         "<party id=\"P\"><nominee_selection value=\"convention\"/></party>"},
        {"<party id='P'><nominee_selection value='None'/><nominee_selection value='none'/></party>", 2,
         "<party id=\"P\"><nominee_selection value=\"None\"/><nominee_selection value=\"none\"/></party>"},
        {"<party id='P'><nominee_selection value=' none'/></party>", 2,
         "<party id=\"P\"><nominee_selection value=\" none\"/></party>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.party);
        TCampaignTx store;
        Parse(store, QByteArray("<parties>") + c.party + "</parties>");
        XMLElement* party = store.FindParty("P");
        EXPECT_EQ(TCampaignTx::GetPartyNomineeSelection(party), c.code);
        EXPECT_EQ(CompactXml(party), c.after);
        EXPECT_EQ(store.GetPartyNomineeSelectionById("P"), c.code) << "a second reading";
        EXPECT_EQ(CompactXml(party), c.after) << "changes nothing more";
    }
}

TEST(NomineeSelection, WritingStoresTheWordOfTheCodeAndEmptyForAnyOther) {
    TCampaignTx store;
    Parse(store, "<parties><party id='P'><leaders/></party></parties>");
    XMLElement* party = store.FindParty("P");
    for (int code : {0, 1, 2}) {
        TCampaignTx::SetPartyNomineeSelection(party, code);
        EXPECT_EQ(TCampaignTx::GetPartyNomineeSelection(party), code);
    }
    EXPECT_EQ(CompactXml(party),
              "<party id=\"P\"><leaders/><nominee_selection value=\"primaries_and_convention\"/></party>");
    TCampaignTx::SetPartyNomineeSelection(party, 7);
    EXPECT_EQ(CompactXml(party), "<party id=\"P\"><leaders/><nominee_selection value=\"\"/></party>");
    EXPECT_EQ(TCampaignTx::GetPartyNomineeSelection(party), 2);

    const QByteArray before = PrintedXml(store.Document(TCampaignFile::Parties)).toUtf8();
    EXPECT_EQ(store.GetPartyNomineeSelectionById("NOBODY"), 2);
    EXPECT_EQ(PrintedXml(store.Document(TCampaignFile::Parties)).toUtf8(), before);
}
