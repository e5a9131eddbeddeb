#include "Campaign_fixture.h"
#include "Campaign_tx.h"

#include <gtest/gtest.h>

using tinyxml2::XMLElement;

namespace {

class ScenarioLists : public ::testing::Test {
protected:
    void Load(const char* xml) {
        ASSERT_EQ(store.NewDocument(TCampaignFile::Scenario).Parse(xml), tinyxml2::XML_SUCCESS) << xml;
    }
    QString Printed() const { return CompactXml(store.Document(TCampaignFile::Scenario)); }
    QList<XMLElement*> GeneralDebates() const {
        QList<XMLElement*> debates;
        store.CollectGeneralElectionDebates(debates);
        return debates;
    }
    QList<XMLElement*> PrimariesDebates(const QString& partyId) const {
        QList<XMLElement*> debates;
        store.CollectPrimariesDebates(debates, partyId);
        return debates;
    }
    QStringList Dates(const QList<XMLElement*>& debates) const {
        QStringList dates;
        for (const XMLElement* debate : debates)
            dates << TCampaignTx::GetDebateDate(debate);
        return dates;
    }

    TCampaignTx store;
    // A party element of parties.xml; only its id is read.
    tinyxml2::XMLDocument parties;
    const XMLElement* Party(const char* id) {
        parties.Clear();
        XMLElement* party = parties.NewElement("party");
        parties.InsertEndChild(party);
        if (id)
            party->SetAttribute("id", id);
        return party;
    }
};

const char* const DuplicatePartyLists =
    "<scenario><debates><general_election><debate><date>09/01/2021</date></debate></general_election>"
    "<primaries><party id='RLP'><debate><date>01/10/2021</date></debate></party>"
    "<party id='rlp'><debate><date>01/11/2021</date></debate></party>"
    "<party id='RLP'><debate><date>01/12/2021</date></debate><debate><date>01/13/2021</date></debate></party>"
    "</primaries></debates></scenario>";

} // namespace

TEST_F(ScenarioLists, NewGeneralElectionDebateHasItsFourChildrenInOrderAndComesLast) {
    Load("<scenario><debates><energy_points>2</energy_points><general_election><debate><type>Leader</type>"
         "<date>04/20/2021</date></debate></general_election><primaries/></debates></scenario>");
    store.AddDebate(nullptr);

    const QList<XMLElement*> debates = GeneralDebates();
    ASSERT_EQ(debates.size(), 2);
    XMLElement* added = debates.last();
    EXPECT_EQ(CompactXml(added),
              "<debate><type>Leader</type><date>01/01/0001</date><language>English</language>"
              "<percent_to_qualify>0</percent_to_qualify></debate>");
    EXPECT_EQ(TCampaignTx::GetDebateType(added), "Leader");
    EXPECT_EQ(TCampaignTx::GetDebateDate(added), "01/01/0001");
    EXPECT_EQ(TCampaignTx::GetDebatePercentToQualify(added), "0");
    EXPECT_EQ(TCampaignTx::GetDebateMaxCandidatesCount(added), "-1");
    EXPECT_FALSE(TCampaignTx::GetDebateInvites(added));
    QStringList invited;
    TCampaignTx::ListDebateInvitedPartyIds(added, invited);
    EXPECT_TRUE(invited.isEmpty());
    EXPECT_EQ(Dates(debates).first(), "04/20/2021");
}

TEST_F(ScenarioLists, PrimariesDebatesHaveNoTypeAndAPartysFirstDebateMakesItsList) {
    Load("<scenario><debates><general_election/><primaries/></debates></scenario>");
    store.AddDebate(Party("RLP"));
    store.AddDebate(Party("RLP"));
    store.AddDebate(Party("GRN"));

    EXPECT_EQ(
        CountChildElements(ChildElement(ChildElement(store.Root(TCampaignFile::Scenario), "debates", false),
                                        "primaries", false),
                           "party"),
        2);
    const QList<XMLElement*> debates = PrimariesDebates("RLP");
    ASSERT_EQ(debates.size(), 2);
    EXPECT_EQ(CompactXml(debates[0]), "<debate><date>01/01/0001</date><language>English</language>"
                                      "<percent_to_qualify>0</percent_to_qualify></debate>");
    EXPECT_EQ(PrimariesDebates("GRN").size(), 1);
    EXPECT_TRUE(GeneralDebates().isEmpty());

    const QString before = Printed();
    TCampaignTx::SetDebateType(debates[0], "Viceleader");
    EXPECT_EQ(Printed(), before);
    EXPECT_EQ(TCampaignTx::GetDebateType(debates[0]), "");

    // A party element without an id names no list.
    store.AddDebate(Party(nullptr));
    EXPECT_EQ(Printed(), before);
}

TEST_F(ScenarioLists, AddingBuildsAMissingScheduleAndListingOneReadsEmpty) {
    Load("<scenario><interviewers/></scenario>");
    EXPECT_TRUE(GeneralDebates().isEmpty());
    EXPECT_TRUE(PrimariesDebates("RLP").isEmpty());
    EXPECT_EQ(Printed(), "<scenario><interviewers/></scenario>");

    store.AddDebate(nullptr);
    store.AddDebate(Party("RLP"));
    EXPECT_EQ(GeneralDebates().size(), 1);
    EXPECT_EQ(PrimariesDebates("RLP").size(), 1);
}

TEST_F(ScenarioLists, EveryPrimariesElementOfAPartyIsListedButAddingUsesTheFirst) {
    Load(DuplicatePartyLists);
    EXPECT_EQ(Dates(PrimariesDebates("RLP")), QStringList({"01/10/2021", "01/12/2021", "01/13/2021"}));
    EXPECT_EQ(Dates(PrimariesDebates("rlp")), QStringList({"01/11/2021"}));
    EXPECT_TRUE(PrimariesDebates("").isEmpty());

    store.AddDebate(Party("RLP"));
    EXPECT_EQ(Dates(PrimariesDebates("RLP")),
              QStringList({"01/10/2021", "01/01/0001", "01/12/2021", "01/13/2021"}));
}

TEST_F(ScenarioLists, ADebateIsRemovedThroughItsOwnParentAndOnlyFromTheListNamed) {
    Load(DuplicatePartyLists);
    const QList<XMLElement*> rlp = PrimariesDebates("RLP");
    XMLElement* general = GeneralDebates().first();
    XMLElement* lowerCase = PrimariesDebates("rlp").first();
    const QString before = Printed();

    // Lists the debate does not lie in change nothing.
    store.RemoveDebate(rlp[1], "");
    store.RemoveDebate(rlp[1], "rlp");
    store.RemoveDebate(rlp[1], "GRN");
    store.RemoveDebate(general, "RLP");
    store.RemoveDebate(lowerCase, "RLP");
    store.RemoveDebate(nullptr, "RLP");
    EXPECT_EQ(Printed(), before);

    // A debate under the second element of the party goes, and the first element keeps its own.
    store.RemoveDebate(rlp[1], "RLP");
    EXPECT_EQ(Dates(PrimariesDebates("RLP")), QStringList({"01/10/2021", "01/13/2021"}));
    store.RemoveDebate(rlp[0], "RLP");
    EXPECT_EQ(Dates(PrimariesDebates("RLP")), QStringList({"01/13/2021"}));
    store.RemoveDebate(general, "");
    EXPECT_TRUE(GeneralDebates().isEmpty());
    EXPECT_EQ(Dates(PrimariesDebates("rlp")), QStringList({"01/11/2021"}));
}

TEST_F(ScenarioLists, DebateFieldsReadWithoutCreatingAndSettersKeepOneElementEach) {
    Load("<scenario><debates><general_election><debate><type/><date/><language>French</language>"
         "<max_candidates_count/></debate><debate/></general_election></debates></scenario>");
    const QList<XMLElement*> debates = GeneralDebates();
    XMLElement* debate = debates[0];
    XMLElement* bare = debates[1];

    EXPECT_EQ(TCampaignTx::GetDebateMaxCandidatesCount(debate), "") << "an element without value is not -1";
    EXPECT_EQ(TCampaignTx::GetDebateDate(bare), "");
    EXPECT_EQ(TCampaignTx::GetDebatePercentToQualify(bare), "");
    EXPECT_EQ(TCampaignTx::GetDebateType(bare), "");
    EXPECT_EQ(TCampaignTx::GetDebateMaxCandidatesCount(bare), "-1");
    EXPECT_FALSE(TCampaignTx::GetDebateInvites(bare));
    EXPECT_EQ(CompactXml(bare), "<debate/>");

    TCampaignTx::SetDebateType(debate, "Viceleader");
    TCampaignTx::SetDebateDate(debate, "10/02/2021");
    TCampaignTx::SetDebateMaxCandidatesCount(debate, "3");
    TCampaignTx::SetDebateMaxCandidatesCount(debate, "4");
    TCampaignTx::SetDebateInvites(debate, true);
    TCampaignTx::SetDebateInvites(debate, false);
    TCampaignTx::SetDebatePercentToQualify(debate, "15");
    EXPECT_EQ(CompactXml(debate),
              "<debate><type>Viceleader</type><date>10/02/2021</date><language>French</language>"
              "<max_candidates_count value=\"4\"/><invites value=\"no\"/>"
              "<percent_to_qualify>15</percent_to_qualify></debate>");

    TCampaignTx::SetDebateDate(bare, "10/09/2021");
    TCampaignTx::SetDebateType(bare, "Leader");
    EXPECT_EQ(CompactXml(bare), "<debate><date>10/09/2021</date></debate>");
}

TEST_F(ScenarioLists, InvitationsCountOnlyTheExactWordAndEachPartyOnce) {
    Load("<scenario><debates><general_election>"
         "<debate><invites value='Yes'><invite party_id='RLP'/><invite/><invite party_id=''/>"
         "<invite party_id='GRN'/><invite party_id='RLP'/></invites></debate>"
         "<debate/></general_election></debates></scenario>");
    const QList<XMLElement*> debates = GeneralDebates();
    XMLElement* debate = debates[0];
    XMLElement* bare = debates[1];

    EXPECT_FALSE(TCampaignTx::GetDebateInvites(debate));
    QStringList ids{"kept"};
    TCampaignTx::ListDebateInvitedPartyIds(debate, ids);
    EXPECT_EQ(ids, QStringList({"kept", "RLP", "GRN", "RLP"}));
    EXPECT_TRUE(TCampaignTx::IsDebatePartyInvited(debate, "GRN"));
    EXPECT_FALSE(TCampaignTx::IsDebatePartyInvited(debate, "grn"));
    EXPECT_FALSE(TCampaignTx::IsDebatePartyInvited(debate, ""));

    // Withdrawing removes the first of two invites; the second still counts.
    TCampaignTx::SetDebatePartyInvited(debate, "RLP", false);
    EXPECT_TRUE(TCampaignTx::IsDebatePartyInvited(debate, "RLP"));
    TCampaignTx::SetDebatePartyInvited(debate, "GRN", true);
    TCampaignTx::SetDebatePartyInvited(debate, "grn", true);
    TCampaignTx::SetDebatePartyInvited(debate, "", true);
    ids.clear();
    TCampaignTx::ListDebateInvitedPartyIds(debate, ids);
    EXPECT_EQ(ids, QStringList({"GRN", "RLP", "grn"}));

    // Without the invites element there is nothing to add to.
    TCampaignTx::SetDebatePartyInvited(bare, "RLP", true);
    EXPECT_EQ(CompactXml(bare), "<debate/>");
    TCampaignTx::SetDebateInvites(bare, true);
    TCampaignTx::SetDebatePartyInvited(bare, "RLP", true);
    TCampaignTx::SetDebatePartyInvited(bare, "RLP", true);
    EXPECT_TRUE(TCampaignTx::GetDebateInvites(bare));
    EXPECT_EQ(CompactXml(bare),
              "<debate><invites value=\"yes\"><invite party_id=\"RLP\"/></invites></debate>");
}

TEST_F(ScenarioLists, InterviewersAreFoundByIndexAndListedInDocumentOrder) {
    Load("<scenario><interviewers><interviewer name='A'/><!--note--><interviewer name='B'/><other/>"
         "<interviewer name='C'/></interviewers><interviewers><interviewer "
         "name='D'/></interviewers></scenario>");
    EXPECT_EQ(store.GetInterviewerCount(), 3);
    EXPECT_EQ(TCampaignTx::GetInterviewerName(store.GetInterviewerByIndex(2)), "C");
    EXPECT_EQ(store.GetInterviewerByIndex(3), nullptr);
    EXPECT_EQ(store.GetInterviewerByIndex(-1), nullptr);

    TIntKeyList list;
    int marker = 0;
    list.Add(7, &marker);
    store.ListInterviewers(list);
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.DataAt(0), &marker);
    for (int index = 1; index < 4; ++index) {
        EXPECT_EQ(list.KeyAt(index), 0);
        EXPECT_EQ(list.DataAt(index), store.GetInterviewerByIndex(index - 1));
    }

    Load("<scenario/>");
    EXPECT_EQ(store.GetInterviewersElement(), nullptr);
    EXPECT_EQ(store.GetInterviewerCount(), 0);
    EXPECT_EQ(store.GetInterviewerByIndex(0), nullptr);
    TIntKeyList empty;
    store.ListInterviewers(empty);
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(Printed(), "<scenario/>");
}

TEST_F(ScenarioLists, InterviewerTextsPassThroughAsWrittenAndMissingOnesAreNotCreated) {
    Load("<scenario><interviewers><interviewer name='Solveig Brandt' visibility='Medium'/>"
         "</interviewers></scenario>");
    XMLElement* interviewer = store.GetInterviewerByIndex(0);
    EXPECT_EQ(TCampaignTx::GetInterviewerName(interviewer), "Solveig Brandt");
    EXPECT_EQ(TCampaignTx::GetInterviewerVisibility(interviewer), "Medium");
    EXPECT_EQ(TCampaignTx::GetInterviewerStance(interviewer), "");
    EXPECT_EQ(TCampaignTx::GetInterviewerContentiousness(interviewer), "");
    EXPECT_EQ(CompactXml(interviewer), "<interviewer name=\"Solveig Brandt\" visibility=\"Medium\"/>");

    TCampaignTx::SetInterviewerContentiousness(interviewer, "High");
    TCampaignTx::SetInterviewerVisibility(interviewer, "Med");
    TCampaignTx::SetInterviewerStance(interviewer, "CENTER-LEFT");
    TCampaignTx::SetInterviewerName(interviewer, QString::fromUtf8("\xC3\x98yvind"));
    EXPECT_EQ(CompactXml(interviewer),
              QString::fromUtf8("<interviewer name=\"\xC3\x98yvind\" visibility=\"Med\" "
                                "contentiousness=\"High\" stance=\"CENTER-LEFT\"/>"));
}

TEST_F(ScenarioLists, DuplicatingCopiesEverythingToTheEndAndDeletingRemovesOnlyTheOne) {
    Load(
        "<scenario><interviewers><interviewer name='A'/><interviewer name='B' stance='Left' visibility='Low' "
        "contentiousness='High'><note>kept</note></interviewer><interviewer name='C'/></interviewers>"
        "</scenario>");
    XMLElement* second = store.GetInterviewerByIndex(1);
    XMLElement* copy = TCampaignTx::DuplicateInterviewer(second);
    ASSERT_EQ(store.GetInterviewerCount(), 4);
    EXPECT_EQ(store.GetInterviewerByIndex(3), copy);
    EXPECT_EQ(store.GetInterviewerByIndex(1), second);
    EXPECT_EQ(CompactXml(copy), CompactXml(second));
    EXPECT_NE(copy->FirstChildElement("note"), second->FirstChildElement("note"));

    TCampaignTx::DeleteInterviewer(store.GetInterviewerByIndex(0));
    TCampaignTx::DeleteInterviewer(store.GetInterviewerByIndex(1));
    TCampaignTx::DeleteInterviewer(store.GetInterviewerByIndex(1));
    ASSERT_EQ(store.GetInterviewerCount(), 1);
    EXPECT_EQ(store.GetInterviewerByIndex(0), second);

    tinyxml2::XMLDocument loose;
    EXPECT_EQ(TCampaignTx::DuplicateInterviewer(loose.NewElement("interviewer")), nullptr);
    EXPECT_EQ(TCampaignTx::DuplicateInterviewer(nullptr), nullptr);
}
