// Leader and vice-leader ids across the campaign: renames and removals reach every file that names the
// person and leave no reference dangling that was not dangling before; refusals change nothing.

#include "Campaign_edit_checks.h"
#include "Campaign_fixture.h"
#include "Campaign_tx.h"
#include "Scripted_messages.h"

#include <functional>
#include <gtest/gtest.h>
#include <QSet>

using tinyxml2::XMLElement;

namespace {

XMLElement* EventNamed(const TCampaignTx& store, const QString& id) {
    for (XMLElement* event = ChildPath(store.Root(TCampaignFile::Events), {"scripted_events", "event"});
         event; event = event->NextSiblingElement("event"))
        if (TCampaignTx::GetEventId(event) == id)
            return event;
    return nullptr;
}

class LeaderIds : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(store.LoadFolder(copy.Folder()));
        // What the test campaign lacks: every file that can name a person names one here.
        XMLElement* percentages = store.Root(TCampaignFile::Percentages);
        XMLElement* polls = ChildPath(percentages, {"polls"});
        AppendXml(polls, "<poll organization_id='NORSTAT' political_unit_id='RIV' general_election='no'>"
                         "<date year='2021' month='1' day='20'/><percentages><undecided total='5'/>"
                         "<leader leader_id='CON_ABERNATHY' total='95'/></percentages></poll>");
        AppendXml(polls,
                  "<poll organization_id='NORSTAT' political_unit_id='NORD' general_election='no'>"
                  "<date year='2021' month='1' day='21'/><percentages><leader leader_id='SOC_HALVORSEN' "
                  "total='60'/><leader leader_id='SOC_DUMONT' total='40'/></percentages></poll>");
        ChildPath(polls, {"poll", "percentages", "party"})
            ->NextSiblingElement()
            ->SetAttribute("leader_id", "CON_ABERNATHY");
        AppendXml(
            ChildPath(percentages, {"political_units", "political_unit", "parties", "party"}),
            "<primaries><leader id='SOC_HALVORSEN' total='55' undecided='5' alienated='0' leaning='20' "
            "committed='30'/><leader id='SOC_DUMONT' total='40' undecided='5' alienated='0' leaning='15' "
            "committed='20'/></primaries>");
        AppendXml(TCampaignTx::FindLeader(soc(), "SOC_DUMONT"),
                  "<viceleaders><viceleader id='SOC_HALVORSEN'/><viceleader id='SOC_BERG'/></viceleaders>");
        XMLElement* ferry = EventNamed(store, "FERRY_STRIKE");
        AppendXml(ChildPath(ferry, {"conditions"}),
                  "<condition type='who'><vice_leader id='SOC_BERG'/></condition>");
        AppendXml(ChildPath(ferry, {"outcomes", "outcome", "effects"}),
                  "<vice_leader id='SOC_BERG'><momentum>1</momentum></vice_leader>");
        AppendXml(ChildPath(ferry, {"outcomes", "outcome", "effects"}),
                  "<vice_leader id='SOC_BERG'><momentum>2</momentum></vice_leader>");
        ASSERT_TRUE(store.CheckCampaignIntegrity().isEmpty());
    }

    XMLElement* soc() const { return store.FindParty("SOC"); }
    XMLElement* con() const { return store.FindParty("CON"); }

    TCampaignCopy copy;
    TCampaignTx store;
    TScriptedMessages messages;
};

struct TEdit {
    const char* name;
    std::function<TEditResult(TCampaignTx&)> run;
    QString oldId;
    QString newId; // empty for a removal
    QList<TCampaignFile> changed;
    // Conditions left naming a removed person: the notes and the only new dangling references.
    int conditionsLeft;
};

const TEdit Edits[] = {
    {"rename a leader on ballots, in figures and in running-mate lists",
     [](TCampaignTx& s) {
         return s.ChangeLeaderId(TCampaignTx::FindLeader(s.FindParty("SOC"), "SOC_HALVORSEN"), "SOC_H2",
                                 s.FindParty("SOC"));
     },
     "SOC_HALVORSEN",
     "SOC_H2",
     {TCampaignFile::Parties, TCampaignFile::PoliticalUnits, TCampaignFile::Percentages,
      TCampaignFile::Relations},
     0},
    {"rename a leader in polls, events and endorsers",
     [](TCampaignTx& s) {
         return s.ChangeLeaderId(TCampaignTx::FindLeader(s.FindParty("CON"), "CON_ABERNATHY"),
                                 "Con_Abernathy_2", s.FindParty("CON"));
     },
     "CON_ABERNATHY",
     "Con_Abernathy_2",
     {TCampaignFile::Parties, TCampaignFile::Percentages, TCampaignFile::Relations, TCampaignFile::Events,
      TCampaignFile::Endorsers},
     0},
    {"rename a vice leader",
     [](TCampaignTx& s) {
         return s.ChangeViceLeaderId(TCampaignTx::FindViceLeader(s.FindParty("SOC"), "SOC_BERG"), "SOC_B2",
                                     s.FindParty("SOC"));
     },
     "SOC_BERG",
     "SOC_B2",
     {TCampaignFile::Parties, TCampaignFile::Events},
     0},
    {"remove a leader named everywhere",
     [](TCampaignTx& s) {
         return s.RemoveLeader(TCampaignTx::FindLeader(s.FindParty("CON"), "CON_ABERNATHY"),
                               s.FindParty("CON"));
     },
     "CON_ABERNATHY",
     "",
     {TCampaignFile::Parties, TCampaignFile::Percentages, TCampaignFile::Relations, TCampaignFile::Events,
      TCampaignFile::Endorsers},
     1},
    {"remove a leader listed twice on a ballot",
     [](TCampaignTx& s) {
         return s.RemoveLeader(TCampaignTx::FindLeader(s.FindParty("SOC"), "SOC_DUMONT"), s.FindParty("SOC"));
     },
     "SOC_DUMONT",
     "",
     {TCampaignFile::Parties, TCampaignFile::PoliticalUnits, TCampaignFile::Percentages,
      TCampaignFile::Relations},
     0},
    {"remove a vice leader named by events",
     [](TCampaignTx& s) { return s.RemoveViceLeader(s.FindParty("SOC"), "SOC_BERG"); },
     "SOC_BERG",
     "",
     {TCampaignFile::Parties, TCampaignFile::Events},
     1},
};

TEST_F(LeaderIds, EditsReachEveryFileThatNamesThePersonAndLeaveNothingDangling) {
    for (const TEdit& edit : Edits) {
        SCOPED_TRACE(edit.name);
        TCampaignTx edited;
        ASSERT_TRUE(edited.LoadFolder(copy.Folder()));
        // The same additions as the fixture's store.
        for (const TCampaignFile file : CampaignFiles)
            if (store.Document(file))
                store.Document(file)->DeepCopy(edited.Document(file));
        const QStringList before = PrintedDocuments(edited);
        const int mentions = IdMentions(edited, edit.oldId);
        ASSERT_GT(mentions, 1);

        const TEditResult result = edit.run(edited);
        ASSERT_TRUE(result) << result.reason.toStdString();

        ExpectChangedFiles(before, PrintedDocuments(edited), edit.changed);
        EXPECT_EQ(IdMentions(edited, edit.oldId), edit.conditionsLeft) << "no entry of the old id is left";
        if (!edit.newId.isEmpty()) {
            EXPECT_EQ(IdMentions(edited, edit.newId), mentions);
        }
        ExpectOnlyConditionsLeft(edited, result, edit.conditionsLeft);
    }
}

TEST_F(LeaderIds, RemovingALeaderKeepsItsConditionsAndTakesItsPollsAndDuplicates) {
    ASSERT_TRUE(store.RemoveLeader(TCampaignTx::FindLeader(soc(), "SOC_DUMONT"), soc()));
    const TEditResult removed = store.RemoveLeader(TCampaignTx::FindLeader(con(), "CON_ABERNATHY"), con());
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed.notes,
              QStringList({"The event \"TAX_LEAK\" keeps its condition on \"CON_ABERNATHY\", who is "
                           "no longer in the campaign; the event cannot happen until the "
                           "condition is changed."}));
    XMLElement* polls = ChildPath(store.Root(TCampaignFile::Percentages), {"polls"});
    int pollCount = 0;
    for (XMLElement* poll = ChildPath(polls, {"poll"}); poll; poll = poll->NextSiblingElement("poll"))
        ++pollCount;
    EXPECT_EQ(pollCount, 2) << "the poll of the removed leader alone went; the general poll stays";
    EXPECT_EQ(
        CompactXml(ChildPath(polls, {"poll"})->NextSiblingElement("poll")->FirstChildElement("percentages")),
        "<percentages><leader leader_id=\"SOC_HALVORSEN\" total=\"60\"/></percentages>")
        << "the other leader keeps its figure";
    EXPECT_STREQ(
        ChildPath(polls, {"poll", "percentages", "party"})->NextSiblingElement()->Attribute("leader_id"), "");
    EXPECT_FALSE(store.IsLeaderOnPrimaryBallot("NORD_FJELL", "SOC", "SOC_DUMONT")) << "both entries went";
    EXPECT_EQ(TCampaignTx::GetLeaderViceLeaderCount(TCampaignTx::FindLeader(soc(), "SOC_HALVORSEN")), 1);
}

TEST_F(LeaderIds, RefusedEditsChangeNothing) {
    XMLElement* halvorsen = TCampaignTx::FindLeader(soc(), "SOC_HALVORSEN");
    XMLElement* berg = TCampaignTx::FindViceLeader(soc(), "SOC_BERG");
    XMLElement* noId = AppendXml(ChildPath(con(), {"leaders"}), "<leader><title>_</title></leader>");
    const QStringList before = PrintedDocuments(store);
    struct TRefusal {
        const char* name;
        std::function<TEditResult()> run;
    };
    const TRefusal refusals[] = {
        {"an empty new id", [&] { return store.ChangeLeaderId(halvorsen, "", soc()); }},
        {"another leader's id in other letter case",
         [&] { return store.ChangeLeaderId(halvorsen, "soc_dumont", soc()); }},
        {"a vice leader's id", [&] { return store.ChangeLeaderId(halvorsen, "SOC_BERG", soc()); }},
        {"a leader's id for a vice leader",
         [&] { return store.ChangeViceLeaderId(berg, "GRN_OKAFOR", soc()); }},
        {"a line break", [&] { return store.ChangeLeaderId(halvorsen, "SOC\nH", soc()); }},
        {"a tab", [&] { return store.ChangeViceLeaderId(berg, "SOC\tB", soc()); }},
        {"the absent-object mark of saved games",
         [&] { return store.ChangeViceLeaderId(berg, "NULL", soc()); }},
        {"a broken surrogate pair",
         [&] { return store.ChangeLeaderId(halvorsen, QString(QChar(0xD800)), soc()); }},
        {"the wrong party", [&] { return store.ChangeLeaderId(halvorsen, "NEW", con()); }},
        {"a leader without id", [&] { return store.ChangeLeaderId(noId, "NEW", con()); }},
        {"removing a leader without id", [&] { return store.RemoveLeader(noId, con()); }},
        {"removing an empty vice-leader id", [&] { return store.RemoveViceLeader(soc(), ""); }},
        {"removing from the wrong party", [&] { return store.RemoveLeader(halvorsen, con()); }},
    };
    for (const TRefusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        const TEditResult result = refusal.run();
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.reason.isEmpty());
        EXPECT_EQ(PrintedDocuments(store), before);
    }
    EXPECT_TRUE(store.ChangeLeaderId(halvorsen, "soc_halvorsen", soc())) << "its own id in other letter case";
    EXPECT_TRUE(store.ChangeLeaderId(halvorsen, "soc_halvorsen", soc())) << "the same id again";
}

TEST_F(LeaderIds, AViceLeaderBecomesALeaderOfItsOwnAndLeavesNoDuplicate) {
    XMLElement* berg = TCampaignTx::FindViceLeader(soc(), "SOC_BERG");
    TCampaignTx::SetLeaderTitle(berg, "");
    AppendXml(berg, "<percentage_bonuses><political_unit id='NORD_HAVN' bonus='2'/></percentage_bonuses>");
    XMLElement* halvorsen = TCampaignTx::FindLeader(soc(), "SOC_HALVORSEN");
    AppendXml(halvorsen, "<status on='human' campaign_type='official' vice_leader_id='SOC_BERG'/>");
    TCampaignTx::SetLeaderPercentageBonus(halvorsen, "SUD_ELV", "4");

    const TEditResult made = store.ConvertViceLeaderToLeader(soc(), berg);
    ASSERT_TRUE(made) << made.reason.toStdString();
    XMLElement* leader = made.made;
    ASSERT_NE(leader, nullptr);
    EXPECT_EQ(leader, ChildPath(soc(), {"leaders"})->LastChildElement("leader"));
    EXPECT_EQ(TCampaignTx::GetLeaderId(leader), "SOC_BERG");
    EXPECT_EQ(TCampaignTx::GetLeaderFullName(leader), "_ Astrid Berg");
    EXPECT_EQ(TCampaignTx::GetLeaderImageLarge(leader), "berg_large.png");
    EXPECT_EQ(TCampaignTx::GetLeaderImageSmall(leader), "berg_small.png");
    EXPECT_EQ(TCampaignTx::GetLeaderIntegrity(TCampaignTx::GetLeaderAttributes(leader)), 7);
    EXPECT_EQ(TCampaignTx::GetLeaderCharisma(TCampaignTx::GetLeaderAttributes(leader)), 5)
        << "a rating the vice leader lacks reads its default, not the template's 6";
    EXPECT_EQ(CompactXml(ChildPath(leader, {"percentage_bonuses"})),
              "<percentage_bonuses><political_unit id=\"NORD_HAVN\" bonus=\"2\"/></percentage_bonuses>");
    EXPECT_EQ(TCampaignTx::GetLeaderPlatformPosition(leader, "TAX"), "Left") << "the template's platform";
    EXPECT_EQ(CompactXml(ChildPath(leader, {"funds"})), "<funds primaries=\"0\" general=\"0\"/>");
    EXPECT_EQ(ChildPath(leader, {"status"}), nullptr);
    QStringList crusaders;
    TCampaignTx::ListCrusaderIds(leader, crusaders);
    EXPECT_EQ(crusaders, QStringList({"SOC_C1_2"}));
    EXPECT_FALSE(store.IsLeaderOnPrimaryBallot("NORD_HAVN", "SOC", "SOC_BERG"))
        << "no ballot of the template's";
    EXPECT_EQ(store.GetLeaderRelation("SOC_BERG", "SOC_DUMONT"), 5);

    const TEditResult removed = store.RemoveViceLeader(soc(), "SOC_BERG");
    ASSERT_TRUE(removed);
    EXPECT_TRUE(removed.notes.isEmpty()) << "the events now name the leader";
    EXPECT_EQ(CompactXml(ChildPath(EventNamed(store, "FERRY_STRIKE"), {"conditions"})->LastChildElement()),
              "<condition type=\"who\"><leader id=\"SOC_BERG\"/></condition>");
    EXPECT_EQ(ProblemTexts(store), QSet<QString>());
}

TEST_F(LeaderIds, AViceLeaderIsNotMadeALeaderUnderATakenIdOrWithoutTemplate) {
    XMLElement* berg = TCampaignTx::FindViceLeader(soc(), "SOC_BERG");
    TCampaignTx::SetAttributeString(TCampaignTx::FindLeader(store.FindParty("GRN"), "GRN_OKAFOR"), "id",
                                    "SOC_BERG");
    const QStringList before = PrintedDocuments(store);
    EXPECT_FALSE(store.ConvertViceLeaderToLeader(soc(), berg));
    EXPECT_EQ(PrintedDocuments(store), before);

    AppendXml(ChildPath(con(), {"viceleaders"}), "<viceleader id='CON_V'><title>Mr.</title></viceleader>");
    TCampaignTx::DeleteElement(TCampaignTx::FindLeader(con(), "CON_ABERNATHY"));
    const QStringList without = PrintedDocuments(store);
    EXPECT_FALSE(store.ConvertViceLeaderToLeader(con(), TCampaignTx::FindViceLeader(con(), "CON_V")));
    EXPECT_EQ(PrintedDocuments(store), without);
}

TEST_F(LeaderIds, NewIdsAreFreeIgnoringLetterCase) {
    EXPECT_EQ(store.MakeUniqueLeaderId("NEW"), "NEW");
    EXPECT_EQ(store.MakeUniqueLeaderId("Soc_Dumont"), "Soc_Dumont_2");
    EXPECT_EQ(store.MakeUniqueLeaderId("soc_berg"), "soc_berg_2") << "vice leaders share the space";
    EXPECT_EQ(store.MakeUniqueLeaderId("SOC_C1"), "SOC_C1") << "surrogates do not";
    EXPECT_EQ(store.MakeUniqueLeaderId("NULL"), "NULL_2") << "a saved game reads it as no running mate";
    EXPECT_EQ(store.MakeUniqueLeaderId("Null"), "Null");
    EXPECT_EQ(store.MakeUniquePartyId("grn"), "grn_2");
    EXPECT_EQ(store.MakeUniquePartyId("GRN_OKAFOR"), "GRN_OKAFOR");
}

} // namespace
