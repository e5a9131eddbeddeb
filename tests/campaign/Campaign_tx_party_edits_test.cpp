// Parties across the campaign: a copy, a new id and a deletion reach every file that names the party and
// leave no reference dangling that was not dangling before; refusals change nothing.

#include "Campaign_edit_checks.h"
#include "Campaign_fixture.h"
#include "Campaign_tx.h"
#include "Product.h"
#include "Scripted_messages.h"

#include <functional>
#include <gtest/gtest.h>
#include <QSet>

using tinyxml2::XMLElement;

namespace {

XMLElement* Unit(const TCampaignTx& store, const char* id) {
    XMLElement* found = nullptr;
    for (XMLElement* secondary =
             ChildPath(store.GetUniversalPoliticalUnit(), {"political_units", "political_unit"});
         secondary && !found; secondary = secondary->NextSiblingElement("political_unit"))
        for (XMLElement* unit = ChildPath(secondary, {"political_units", "political_unit"}); unit && !found;
             unit = unit->NextSiblingElement("political_unit"))
            if (TCampaignTx::GetLeaderId(unit) == id)
                found = unit;
    return found;
}

XMLElement* FigureRow(const TCampaignTx& store, const char* unitId, const char* partyId) {
    for (XMLElement* unit =
             ChildPath(store.Root(TCampaignFile::Percentages), {"political_units", "political_unit"});
         unit; unit = unit->NextSiblingElement("political_unit"))
        if (TCampaignTx::GetLeaderId(unit) == unitId)
            for (XMLElement* row = ChildPath(unit, {"parties", "party"}); row;
                 row = row->NextSiblingElement("party"))
                if (TCampaignTx::GetLeaderId(row) == partyId)
                    return row;
    return nullptr;
}

// Each target of the source's flow as "id=percentage", in file order.
QStringList Flows(const TCampaignTx& store, const char* sourceId) {
    QStringList flows;
    for (XMLElement* source = ChildPath(store.Root(TCampaignFile::RankedChoice), {"parties", "source_party"});
         source; source = source->NextSiblingElement("source_party"))
        if (TCampaignTx::GetLeaderId(source) == sourceId)
            for (XMLElement* target = ChildPath(source, {"voter_flow", "target_party"}); target;
                 target = target->NextSiblingElement("target_party"))
                flows.append(TCampaignTx::GetLeaderId(target) + "=" + target->Attribute("percentage"));
    return flows;
}

// The test campaign with what it lacks: every place that can name a party names SOC, some of them twice.
void AddPartyPlaces(TCampaignTx& store) {
    XMLElement* debates = ChildPath(store.Root(TCampaignFile::Scenario), {"debates"});
    AppendXml(
        ChildPath(debates, {"primaries"}),
        "<party id='SOC'><debate><type>Leader</type><date>01/20/2021</date><invites><invite party_id='SOC'/>"
        "</invites></debate></party>");
    AppendXml(ChildPath(debates, {"general_election", "debate"}),
              "<invites><invite party_id='SOC'/><invite party_id='CON'/><invite party_id='SOC'/></invites>");
    AppendXml(store.GetUniversalPoliticalUnit(), "<party_with_congressional_delegation_majority id='SOC'/>");

    XMLElement* percentages = store.Root(TCampaignFile::Percentages);
    AppendXml(ChildPath(percentages, {"shifts", "shift"}), "<percentage_point id='SOC' value='2'/>");
    AppendXml(ChildPath(percentages, {"shifts", "shift"}), "<percentage_point id='SOC' value='3'/>");
    AppendXml(FigureRow(store, "NORD_HAVN", "SOC"),
              "<primaries><leader id='SOC_HALVORSEN' total='55' undecided='5' alienated='0' leaning='20' "
              "committed='30'/><leader id='SOC_DUMONT' total='40' undecided='5' alienated='0' leaning='15' "
              "committed='20'/></primaries>");
    AppendXml(
        ChildPath(percentages, {"polls"}),
        "<poll organization_id='NORSTAT' political_unit_id='NORD' general_election='no' party_id='SOC'>"
        "<date year='2021' month='1' day='21'/><percentages><leader leader_id='SOC_HALVORSEN' total='60'/>"
        "<leader leader_id='SOC_DUMONT' total='40'/></percentages></poll>");

    AppendXml(ChildPath(store.Root(TCampaignFile::Endorsers), {"endorser", "party_stance"}),
              "<party id='SOC'><initial_stance>25</initial_stance></party>");
    XMLElement* spill =
        ChildPath(store.Root(TCampaignFile::Events), {"scripted_events", "event"})->NextSiblingElement();
    AppendXml(ChildPath(spill, {"outcomes", "outcome"})->NextSiblingElement()->FirstChildElement("effects"),
              "<party id='SOC'><momentum>1</momentum></party>");
}

class PartyEdits : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(store.LoadFolder(copy.Folder()));
        AddPartyPlaces(store);
        ASSERT_TRUE(store.CheckCampaignIntegrity().isEmpty());
    }

    TCampaignCopy copy;
    TCampaignTx store;
    TScriptedMessages messages;
};

struct TEdit {
    const char* name;
    std::function<TEditResult(TCampaignTx&)> run;
    QString oldId;
    // The id that takes the old one's places; empty for a deletion, and the copy's for a copy.
    QString newId;
    bool keepsOld;
    QList<TCampaignFile> changed;
    // Conditions left naming a deleted party: the notes and the only new dangling references.
    int conditionsLeft;
    std::function<void(const TCampaignTx&)> check;
};

const QList<TCampaignFile> AllButIssuesAndAds = {TCampaignFile::Scenario,       TCampaignFile::Parties,
                                                 TCampaignFile::PoliticalUnits, TCampaignFile::Percentages,
                                                 TCampaignFile::Relations,      TCampaignFile::Events,
                                                 TCampaignFile::Endorsers,      TCampaignFile::RankedChoice};

const TEdit Edits[] = {
    {"copy a party with two leaders, a surrogate and a vice leader",
     [](TCampaignTx& s) { return s.CopyParty(s.FindParty("SOC"), s.MakeUniquePartyId("SOC")); },
     "SOC",
     "SOC_2",
     true,
     {TCampaignFile::Scenario, TCampaignFile::Parties, TCampaignFile::PoliticalUnits,
      TCampaignFile::Percentages, TCampaignFile::RankedChoice},
     0,
     [](const TCampaignTx& s) {
         XMLElement* party = s.GetPartyByIndex(3);
         ASSERT_EQ(TCampaignTx::GetPartyId(party), "SOC_2");
         EXPECT_EQ(TCampaignTx::GetPartyName(party), "Social Democrats");
         ASSERT_EQ(TCampaignTx::GetLeaderCount(party), 1);
         XMLElement* leader = TCampaignTx::GetLeaderByIndex(party, 0);
         EXPECT_EQ(TCampaignTx::GetLeaderId(leader), "SOC_HALVORSEN_2");
         EXPECT_EQ(CompactXml(ChildPath(leader, {"viceleaders"})),
                   "<viceleaders><viceleader id=\"SOC_BERG_2\"/></viceleaders>");
         EXPECT_EQ(TCampaignTx::GetLeaderId(ChildPath(leader, {"crusaders", "crusader"})), "SOC_C1_2");
         EXPECT_NE(TCampaignTx::FindViceLeader(party, "SOC_BERG_2"), nullptr);
         // The copy starts with no support, so that no unit adds up to more than the whole.
         for (const char* unit : {"NORD_HAVN", "NORD_FJELL", "SUD_ELV", "SUD_LUND"}) {
             SCOPED_TRACE(unit);
             EXPECT_STREQ(ChildPath(FigureRow(s, unit, "SOC_2"), {"general_election"})->Attribute("total"),
                          "0");
         }
         EXPECT_EQ(CompactXml(ChildPath(FigureRow(s, "NORD_HAVN", "SOC_2"), {"primaries"})),
                   "<primaries><leader id=\"SOC_HALVORSEN_2\" total=\"0\" undecided=\"0\" alienated=\"0\" "
                   "leaning=\"0\" committed=\"0\"/></primaries>");
         EXPECT_EQ(CompactXml(ChildPath(s.Root(TCampaignFile::Percentages), {"shift", "primaries"})),
                   "<primaries><relative_percentage id=\"SOC_HALVORSEN\">0</relative_percentage>"
                   "<relative_percentage id=\"SOC_HALVORSEN_2\">0</relative_percentage></primaries>");
         // A fresh place on the general ballot, and the caucus with the new leader alone.
         EXPECT_EQ(CompactXml(ChildPath(Unit(s, "NORD_FJELL"), {"election_events", "event", "ballot"})
                                  ->LastChildElement()),
                   "<party id=\"SOC_2\" candidate=\"Unknown\" strength=\"1\" fundraising=\"1\" "
                   "initial_funds=\"0\"/>");
         XMLElement* caucus = ChildPath(Unit(s, "NORD_FJELL"), {"election_events"})->LastChildElement();
         EXPECT_EQ(CompactXml(ChildPath(caucus, {"party"})), "<party id=\"SOC_2\"/>");
         EXPECT_EQ(CompactXml(ChildPath(caucus, {"ballot"})),
                   "<ballot><leader id=\"SOC_HALVORSEN_2\"/></ballot>");
         EXPECT_EQ(Flows(s, "SOC_2"), QStringList({"SOC=33", "CON=33", "GRN=33"}));
         EXPECT_EQ(Flows(s, "CON"), QStringList({"SOC=60", "GRN=40", "SOC_2=0"}));
     }},
    {"copy a party without vice leaders",
     [](TCampaignTx& s) { return s.CopyParty(s.FindParty("CON"), "CON_NEW"); },
     "CON",
     "CON_NEW",
     true,
     {TCampaignFile::Parties, TCampaignFile::PoliticalUnits, TCampaignFile::Percentages,
      TCampaignFile::RankedChoice},
     0,
     [](const TCampaignTx& s) {
         EXPECT_EQ(Flows(s, "CON_NEW"), QStringList({"SOC=33", "CON=33", "GRN=33"}));
     }},
    {"rename a party named in every file",
     [](TCampaignTx& s) { return s.ChangePartyId(s.FindParty("SOC"), "SD"); }, "SOC", "SD", false,
     AllButIssuesAndAds, 0, [](const TCampaignTx& s) { EXPECT_EQ(s.GetCongressionalMajorityParty(), "SD"); }},
    {"rename a party in letter case only",
     [](TCampaignTx& s) { return s.ChangePartyId(s.FindParty("GRN"), "grn"); },
     "GRN",
     "grn",
     false,
     {TCampaignFile::Parties, TCampaignFile::PoliticalUnits, TCampaignFile::Percentages,
      TCampaignFile::Relations, TCampaignFile::Endorsers, TCampaignFile::RankedChoice},
     0,
     nullptr},
    {"delete a party named in every file", [](TCampaignTx& s) { return s.DeleteParty(s.FindParty("SOC")); },
     "SOC", "", false, AllButIssuesAndAds, 1,
     [](const TCampaignTx& s) {
         for (const char* person : {"SOC_HALVORSEN", "SOC_DUMONT", "SOC_BERG", "SOC_C1"})
             EXPECT_EQ(IdMentions(s, person), 0) << person;
         EXPECT_EQ(s.GetCongressionalMajorityParty(), "");
         EXPECT_EQ(
             CompactXml(ChildPath(Unit(s, "NORD_HAVN"), {"election_events"})),
             "<election_events><event off_year=\"false\"><type>GENERAL</type><seat incumbent_party=\"\">"
             "<number>1</number><type>FPP</type></seat><ballot><party id=\"CON\" candidate=\"Olav Lie\" "
             "strength=\"2\" fundraising=\"1\" initial_funds=\"0\"/><party id=\"GRN\" candidate=\"Kari Nes\" "
             "strength=\"2\" fundraising=\"1\" initial_funds=\"0\"/></ballot></event></election_events>");
         EXPECT_EQ(TCampaignTx::CountChildElements(ChildPath(s.Root(TCampaignFile::Percentages), {"polls"}),
                                                   "poll"),
                   1);
         EXPECT_EQ(CompactXml(ChildPath(s.Root(TCampaignFile::Scenario),
                                        {"debates", "general_election", "debate", "invites"})),
                   "<invites><invite party_id=\"CON\"/></invites>");
         // What went to SOC is dropped; the shares left stand as they were.
         EXPECT_EQ(Flows(s, "CON"), QStringList({"GRN=40"}));
         EXPECT_EQ(Flows(s, "GRN"), QStringList({"CON=15"}));
     }},
    {"delete a party whose leader events name",
     [](TCampaignTx& s) { return s.DeleteParty(s.FindParty("GRN")); },
     "GRN",
     "",
     false,
     {TCampaignFile::Parties, TCampaignFile::PoliticalUnits, TCampaignFile::Percentages,
      TCampaignFile::Relations, TCampaignFile::Events, TCampaignFile::Endorsers, TCampaignFile::RankedChoice},
     0,
     [](const TCampaignTx& s) { EXPECT_EQ(IdMentions(s, "GRN_OKAFOR"), 0); }},
};

} // namespace

TEST_F(PartyEdits, EditsReachEveryFileThatNamesThePartyAndLeaveNothingDangling) {
    for (const TEdit& edit : Edits) {
        SCOPED_TRACE(edit.name);
        TCampaignTx edited;
        ASSERT_TRUE(edited.LoadFolder(copy.Folder()));
        AddPartyPlaces(edited);
        const QStringList before = PrintedDocuments(edited);
        const int mentions = IdMentions(edited, edit.oldId);
        ASSERT_GT(mentions, 1);

        const TEditResult result = edit.run(edited);
        ASSERT_TRUE(result) << result.reason.toStdString();

        ExpectChangedFiles(before, PrintedDocuments(edited), edit.changed);
        // A copy adds one: its own voter flow to its source.
        EXPECT_EQ(IdMentions(edited, edit.oldId), edit.keepsOld ? mentions + 1 : edit.conditionsLeft);
        if (!edit.keepsOld && !edit.newId.isEmpty()) {
            EXPECT_EQ(IdMentions(edited, edit.newId), mentions);
        }
        ExpectOnlyConditionsLeft(edited, result, edit.conditionsLeft);
        if (edit.check)
            edit.check(edited);
    }
}

TEST_F(PartyEdits, RefusalsChangeNothing) {
    TCampaignTx other;
    ASSERT_TRUE(other.LoadFolder(copy.Folder()));
    XMLElement* noId = AppendXml(store.Root(TCampaignFile::Parties), "<party><leaders/></party>");
    struct TCase {
        const char* label;
        std::function<TEditResult()> run;
    };
    const TCase cases[] = {
        {"a new id another party has, letter case ignored",
         [&] { return store.ChangePartyId(store.FindParty("SOC"), "con"); }},
        {"an empty new id", [&] { return store.ChangePartyId(store.FindParty("SOC"), ""); }},
        {"a tab in the new id", [&] { return store.ChangePartyId(store.FindParty("SOC"), "S\tD"); }},
        {"a party without id", [&] { return store.ChangePartyId(noId, "NEW"); }},
        {"a party of another campaign", [&] { return store.ChangePartyId(other.FindParty("SOC"), "NEW"); }},
        {"a copy under a taken id", [&] { return store.CopyParty(store.FindParty("SOC"), "Grn"); }},
        {"a copy of a leader",
         [&] {
             return store.CopyParty(TCampaignTx::FindLeader(store.FindParty("SOC"), "SOC_DUMONT"), "NEW");
         }},
        {"a deletion of a party without id", [&] { return store.DeleteParty(noId); }},
        {"a deletion of no party", [&] { return store.DeleteParty(nullptr); }},
    };
    const QStringList before = PrintedDocuments(store);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.label);
        const TEditResult result = c.run();
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.reason.isEmpty());
        EXPECT_EQ(PrintedDocuments(store), before);
    }
}

TEST(PartyVoterFlows, ADeletedPartysFlowGoesAndTheSharesLeftStand) {
    struct TCase {
        const char* label;
        const char* flows; // the voter_flow of source X
        QStringList after;
    };
    const TCase cases[] = {
        {"one other target",
         "<target_party id='Y' percentage='50'/><target_party id='Z' percentage='50'/>",
         {"Z=50"}},
        {"several left",
         "<target_party id='Z' percentage='30'/><target_party id='Y' percentage='20'/>"
         "<target_party id='W' percentage='10'/>",
         {"Z=30", "W=10"}},
        {"thirds keep their thirds",
         "<target_party id='Z' percentage='33'/><target_party id='W' percentage='33'/>"
         "<target_party id='Y' percentage='33'/>",
         {"Z=33", "W=33"}},
        {"nothing left to the others",
         "<target_party id='Z' percentage='0'/><target_party id='Y' percentage='100'/>"
         "<target_party id='W' percentage='0'/>",
         {"Z=0", "W=0"}},
        {"every target named the deleted party",
         "<target_party id='Y' percentage='100'/><target_party id='Y' percentage='0'/>",
         {}},
        {"untouched when the deleted party was no target",
         "<target_party id='Z' percentage='30'/><target_party id='W' percentage='30'/>",
         {"Z=30", "W=30"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.label);
        TCampaignTx store;
        ASSERT_EQ(store.NewDocument(TCampaignFile::Parties)
                      .Parse("<parties><party id='X'/><party id='Y'/><party id='Z'/><party id='W'/>"
                             "<party id='V'/></parties>"),
                  tinyxml2::XML_SUCCESS);
        const QString rankedChoice =
            QStringLiteral("<ranked_choice><parties><source_party id='X'><voter_flow>%1"
                           "</voter_flow></source_party><source_party id='Y'>"
                           "<voter_flow><target_party id='X' percentage='100'/>"
                           "</voter_flow></source_party></parties></ranked_choice>")
                .arg(QString::fromUtf8(c.flows));
        ASSERT_EQ(store.NewDocument(TCampaignFile::RankedChoice).Parse(rankedChoice.toUtf8().constData()),
                  tinyxml2::XML_SUCCESS);

        const TEditResult result = store.DeleteParty(store.FindParty("Y"));

        ASSERT_TRUE(result) << result.reason.toStdString();
        EXPECT_EQ(Flows(store, "X"), c.after);
        EXPECT_TRUE(Flows(store, "Y").isEmpty());
    }
}

// A new party sends each other party the same whole share of 100, the rest unassigned; every source already
// there sends it nothing.
TEST(PartyVoterFlows, ANewPartySplitsWholeSharesEvenly) {
    struct TCase {
        QStringList others;
        QStringList flows;
    };
    const TCase cases[] = {
        {{"A"}, {"A=100"}},
        {{"A", "B", "C"}, {"A=33", "B=33", "C=33"}},
        {{"A", "B", "C", "D", "E", "F"}, {"A=16", "B=16", "C=16", "D=16", "E=16", "F=16"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.others.size());
        QString parties;
        QString sources;
        for (const QString& id : c.others) {
            parties += QStringLiteral("<party id='%1'/>").arg(id);
            sources += QStringLiteral("<source_party id='%1'><voter_flow/></source_party>").arg(id);
        }
        TCampaignTx store;
        ASSERT_EQ(store.NewDocument(TCampaignFile::Parties)
                      .Parse(("<parties>" + parties + "<party id='NEW'/></parties>").toUtf8().constData()),
                  tinyxml2::XML_SUCCESS);
        ASSERT_EQ(store.NewDocument(TCampaignFile::RankedChoice)
                      .Parse(("<ranked_choice><parties>" + sources + "</parties></ranked_choice>")
                                 .toUtf8()
                                 .constData()),
                  tinyxml2::XML_SUCCESS);

        store.AddPartyVoterFlows(QStringLiteral("NEW"));

        EXPECT_EQ(Flows(store, "NEW"), c.flows);
        for (const QString& id : c.others)
            EXPECT_EQ(Flows(store, id.toUtf8().constData()), QStringList({"NEW=0"})) << id.toStdString();
    }
}

TEST_F(PartyEdits, OnlyACommitteeEditionGivesTheFirstPartyLeftCommitteeAbbreviations) {
    for (const int edition : {1, 3}) {
        SCOPED_TRACE(edition);
        const TProduct product(edition);
        TCampaignTx edited;
        ASSERT_TRUE(edited.LoadFolder(copy.Folder()));
        edited.Edition = &product;
        for (const char* id : {"CON", "GRN"}) {
            XMLElement* leader = TCampaignTx::GetLeaderByIndex(edited.FindParty(id), 0);
            TCampaignTx::DeleteElement(leader->FirstChildElement("committee_abbrev"));
        }

        ASSERT_TRUE(edited.DeleteParty(edited.FindParty("SOC")));

        XMLElement* first = TCampaignTx::GetLeaderByIndex(edited.FindParty("CON"), 0);
        EXPECT_EQ(TCampaignTx::GetLeaderCommitteeAbbrev(first), edition == 1 ? "Abernathy" : "");
        EXPECT_EQ(first->FirstChildElement("default_on")->NextSiblingElement() ==
                      first->FirstChildElement("committee_abbrev"),
                  edition == 1);
        EXPECT_EQ(
            TCampaignTx::GetLeaderByIndex(edited.FindParty("GRN"), 0)->FirstChildElement("committee_abbrev"),
            nullptr);
    }
}

namespace {

void Put(TCampaignTx& store, TCampaignFile file, const char* xml) {
    ASSERT_EQ(store.NewDocument(file).Parse(xml), tinyxml2::XML_SUCCESS) << xml;
}

} // namespace

TEST(PartyCopy, TheCopyNamesOnlyItsOwnPeopleAndTakesTheFirstOfEachContest) {
    TCampaignTx store;
    // No vice leaders: the running-mate entry and the chosen running mate name the source's second leader.
    Put(store, TCampaignFile::Parties,
        "<parties><party id='P'><leaders><leader id='A'><viceleaders><viceleader id='B'/></viceleaders>"
        "<status vice_leader_id='B'/></leader><leader id='B'/></leaders></party><party id='Q'/></parties>");
    Put(store, TCampaignFile::PoliticalUnits,
        "<political_units><political_unit id='ALL'><election_events><event><type>PRIMARY</type><party "
        "id='P'/>"
        "<ballot><leader id='A'/></ballot></event></election_events><political_units><political_unit id='R'>"
        "<political_units><political_unit id='F'><election_events>"
        "<event turnout='5'><type>PRIMARY</type><party id='P'/><ballot/></event>"
        "<event><type>CAUCUS</type><party id='P'/><ballot><leader id='B'/></ballot></event>"
        "</election_events></political_unit></political_units></political_unit></political_units>"
        "</political_unit></political_units>");
    Put(store, TCampaignFile::Percentages,
        "<percentages><political_units><political_unit id='F'><parties><party id='Q'/></parties>"
        "</political_unit></political_units></percentages>");

    const TEditResult result = store.CopyParty(store.FindParty("P"), "P_2");

    ASSERT_TRUE(result) << result.reason.toStdString();
    EXPECT_EQ(CompactXml(result.made), "<party id=\"P_2\"><leaders><leader id=\"A_2\"><viceleaders/>"
                                       "<status vice_leader_id=\"\"/></leader></leaders></party>");
    // The universal unit's events are no unit's contest; of two contests in a unit the first is copied.
    EXPECT_EQ(
        CompactXml(ChildPath(store.GetUniversalPoliticalUnit(), {"election_events"})),
        "<election_events><event><type>PRIMARY</type><party id=\"P\"/><ballot><leader id=\"A\"/></ballot>"
        "</event></election_events>");
    XMLElement* unit = ChildPath(store.GetUniversalPoliticalUnit(),
                                 {"political_units", "political_unit", "political_units", "political_unit"});
    EXPECT_EQ(TCampaignTx::CountChildElements(ChildPath(unit, {"election_events"}), "event"), 3);
    EXPECT_EQ(CompactXml(ChildPath(unit, {"election_events"})->LastChildElement()),
              "<event><type>PRIMARY</type><party id=\"P_2\"/><ballot/></event>");
    EXPECT_EQ(CompactXml(store.Root(TCampaignFile::Percentages)),
              "<percentages><political_units><political_unit id=\"F\"><parties><party id=\"Q\"/></parties>"
              "</political_unit></political_units></percentages>");
    EXPECT_EQ(store.Document(TCampaignFile::RankedChoice), nullptr);
    EXPECT_TRUE(store.CheckCampaignIntegrity().isEmpty());
}

TEST(PartyShifts, EveryEntryOfEverySetFollowsAndNoSetIsMade) {
    for (const bool deleting : {false, true}) {
        SCOPED_TRACE(deleting ? "delete" : "rename");
        TCampaignTx store;
        Put(store, TCampaignFile::Parties, "<parties><party id='P'/><party id='Q'/></parties>");
        Put(store, TCampaignFile::Percentages,
            "<percentages><shifts><shift year='2021' month='1' day='1'><percentage_point id='P' value='1'/>"
            "<percentage_point id='P' value='2'/><relative_percentage id='Q'>3</relative_percentage>"
            "<relative_percentage id='P'>4</relative_percentage></shift><shift year='2021' month='2' day='1'>"
            "<relative_percentage id='P'>5</relative_percentage></shift></shifts></percentages>");

        const TEditResult result = deleting ? store.DeleteParty(store.FindParty("P"))
                                            : store.ChangePartyId(store.FindParty("P"), "R");

        ASSERT_TRUE(result) << result.reason.toStdString();
        EXPECT_EQ(
            CompactXml(store.Root(TCampaignFile::Percentages)),
            deleting
                ? "<percentages><shifts><shift year=\"2021\" month=\"1\" day=\"1\">"
                  "<relative_percentage id=\"Q\">3</relative_percentage></shift>"
                  "<shift year=\"2021\" month=\"2\" day=\"1\"/></shifts></percentages>"
                : "<percentages><shifts><shift year=\"2021\" month=\"1\" day=\"1\">"
                  "<percentage_point id=\"R\" value=\"1\"/><percentage_point id=\"R\" value=\"2\"/>"
                  "<relative_percentage id=\"Q\">3</relative_percentage>"
                  "<relative_percentage id=\"R\">4</relative_percentage></shift>"
                  "<shift year=\"2021\" month=\"2\" day=\"1\">"
                  "<relative_percentage id=\"R\">5</relative_percentage></shift></shifts></percentages>");
    }
}

TEST(PartyMajority, TheCongressionalMajorityIsMadeOnlyWhenAPartyIsSet) {
    TCampaignCopy copy;
    TCampaignTx store;
    ASSERT_TRUE(store.LoadFolder(copy.Folder()));
    const char* const Majority = "party_with_congressional_delegation_majority";
    const QString units = PrintedXml(store.Document(TCampaignFile::PoliticalUnits));

    EXPECT_EQ(store.GetCongressionalMajorityParty(), "");
    store.SetCongressionalMajorityParty("");
    EXPECT_EQ(PrintedXml(store.Document(TCampaignFile::PoliticalUnits)), units);

    store.SetCongressionalMajorityParty("CON");
    EXPECT_EQ(store.GetCongressionalMajorityParty(), "CON");
    EXPECT_EQ(CompactXml(ChildPath(store.GetUniversalPoliticalUnit(), {Majority})),
              QString("<%1 id=\"CON\"/>").arg(Majority));
    store.SetCongressionalMajorityParty("");
    EXPECT_EQ(store.GetCongressionalMajorityParty(), "");
    EXPECT_NE(ChildPath(store.GetUniversalPoliticalUnit(), {Majority}), nullptr);
}
