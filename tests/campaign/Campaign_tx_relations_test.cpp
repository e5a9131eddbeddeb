#include "Campaign_fixture.h"
#include "Campaign_tx.h"
#include "Format_settings.h"
#include "Qt_printers.h"
#include "Scripted_messages.h"

#include <cmath>
#include <gtest/gtest.h>
#include <QFileInfo>
#include <QTemporaryDir>
#include <tinyxml2.h>

using tinyxml2::XMLElement;

namespace {

void Parse(TCampaignTx& store, TCampaignFile file, const char* xml) {
    ASSERT_EQ(store.NewDocument(file).Parse(xml), tinyxml2::XML_SUCCESS) << xml;
}

XMLElement* NthRelation(TCampaignTx& store, const char* group, int index) {
    return GetChildElementAt(ChildElement(store.Root(TCampaignFile::Relations), group, false), "relation",
                             index);
}

QString Attribute(const XMLElement* element, const char* name) {
    const char* text = element ? element->Attribute(name) : nullptr;
    return text ? QString::fromUtf8(text) : QStringLiteral("<none>");
}

constexpr const char* LevelRelations = R"(<relations>
  <parties>
    <relation from="B" to="A" coalition="true">Good</relation>
    <relation from="A" to="B">Bad</relation>
    <relation from="C" to="C">Very Bad</relation>
    <relation from="A" to="D"/>
    <relation from="A" to="E">very good</relation>
  </parties>
  <leaders>
    <relation from="L1" to="L2">Very Good</relation>
    <relation from="L1" to="L3">None</relation>
  </leaders>
</relations>)";

} // namespace

TEST(RelationLevels, WordsAndLevelsBothWays) {
    const char* words[] = {"Very Bad", "Bad", "Normal", "Good", "Very Good", "None"};
    for (int level = 0; level < 6; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(TCampaignTx::GetRelationLevelText(level), words[level]);
        EXPECT_EQ(TCampaignTx::ParseRelationLevel(words[level]), level);
    }
    for (const char* word : {"very bad", "Good ", " Bad", "VERY GOOD", "", "3"})
        EXPECT_EQ(TCampaignTx::ParseRelationLevel(word), 2) << word;
    for (const int level : {-1, 6, 100})
        EXPECT_EQ(TCampaignTx::GetRelationLevelText(level), "") << level;
}

TEST(RelationLevels, LookupFindsThePairInEitherOrderAndTheFirstElementWins) {
    TCampaignTx store;
    Parse(store, TCampaignFile::Relations, LevelRelations);
    const QString before = PrintedXml(store.Document(TCampaignFile::Relations));
    struct TCase {
        const char* first;
        const char* second;
        int party;
    } const cases[] = {
        {"A", "B", 3}, {"B", "A", 3}, // the later "Bad" element for the same pair is never read
        {"A", "A", 2},                // equal ids are Normal whatever is stored
        {"C", "Z", 0},                // an element holding C at both ends takes C with anyone
        {"A", "D", 2},                // no text
        {"A", "E", 2},                // a word in the wrong case
        {"A", "Q", 2},                // nothing stored
        {"a", "b", 2},                // ids keep their case
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.first) + "-" + c.second);
        EXPECT_EQ(store.GetPartyRelation(c.first, c.second), c.party);
    }
    EXPECT_EQ(store.GetLeaderRelation("L2", "L1"), 4);
    EXPECT_EQ(store.GetLeaderRelation("L1", "L3"), 5);
    EXPECT_EQ(store.GetLeaderRelation("L1", "L9"), 5)
        << "no level of their own: the parties' relation applies";
    EXPECT_EQ(store.GetLeaderRelation("L1", "L1"), 2);
    EXPECT_EQ(PrintedXml(store.Document(TCampaignFile::Relations)), before) << "reading changes nothing";
}

TEST(RelationLevels, StoreReplacesTheFirstMatchOrAppendsAPair) {
    TCampaignTx store;
    Parse(store, TCampaignFile::Relations, LevelRelations);

    store.SetPartyRelation("A", "B", 4);
    const XMLElement* first = NthRelation(store, "parties", 0);
    EXPECT_EQ(CompactXml(first), R"(<relation from="B" to="A" coalition="true">Very Good</relation>)");
    EXPECT_EQ(GetElementText(NthRelation(store, "parties", 1)), "Bad");

    const QString beforeEqual = PrintedXml(store.Document(TCampaignFile::Relations));
    store.SetPartyRelation("A", "A", 0);
    store.SetLeaderRelation("L1", "L1", 0);
    EXPECT_EQ(PrintedXml(store.Document(TCampaignFile::Relations)), beforeEqual);

    store.SetPartyRelation("A", "D", 1);
    EXPECT_EQ(CompactXml(NthRelation(store, "parties", 3)), R"(<relation from="A" to="D">Bad</relation>)");

    store.SetPartyRelation("F", "A", 0);
    EXPECT_EQ(CompactXml(NthRelation(store, "parties", 5)),
              R"(<relation from="F" to="A">Very Bad</relation>)");
    EXPECT_EQ(store.GetPartyRelation("A", "F"), 0);

    store.SetLeaderRelation("L9", "L1", 3);
    EXPECT_EQ(CompactXml(NthRelation(store, "leaders", 2)), R"(<relation from="L9" to="L1">Good</relation>)");

    store.SetLeaderRelation("L1", "L2", 42);
    EXPECT_EQ(GetElementText(NthRelation(store, "leaders", 0)), "");
    EXPECT_EQ(store.GetLeaderRelation("L1", "L2"), 2) << "a level out of range is stored empty";
}

TEST(RelationLevels, AFileWithoutItsGroupOrRootNeitherFailsNorLosesAnEdit) {
    TCampaignTx store;
    EXPECT_EQ(store.GetPartyRelation("A", "B"), 2) << "no document at all";
    store.SetPartyRelation("A", "B", 3);
    EXPECT_FALSE(store.GetPartyRelationCoalition("A", "B"));
    store.SetPartyRelationCoalition("A", "B", true);

    Parse(store, TCampaignFile::Relations, "<relations/>");
    EXPECT_EQ(store.GetLeaderRelation("L1", "L2"), 5);
    store.SetLeaderRelation("L1", "L2", 1);
    EXPECT_EQ(store.GetLeaderRelation("L1", "L2"), 1);
    EXPECT_EQ(CompactXml(store.Root(TCampaignFile::Relations)),
              R"(<relations><leaders><relation from="L1" to="L2">Bad</relation></leaders></relations>)");

    Parse(store, TCampaignFile::Relations, "<!-- no root -->");
    store.SetPartyRelation("A", "B", 3);
    store.SetPartyRelationCoalition("A", "B", true);
    EXPECT_EQ(store.GetPartyRelation("A", "B"), 2);
    EXPECT_FALSE(store.GetPartyRelationCoalition("A", "B"));
}

TEST(RelationCoalition, OnlyTheExactPairCountsAndReadingWritesTheMissingDefaults) {
    TCampaignTx store;
    Parse(store, TCampaignFile::Relations, R"(<relations><parties>
        <relation from="A" to="A" coalition="true">Good</relation>
        <relation from="B" to="A" coalition="true">Good</relation>
        <relation from="A" to="C">Bad</relation>
        <relation to="D" coalition="true">Bad</relation>
        <relation from="A" to="E" coalition="True">Bad</relation>
      </parties></relations>)");

    EXPECT_TRUE(store.GetPartyRelationCoalition("A", "B")) << "the A-A element is not the pair A, B";
    EXPECT_TRUE(store.GetPartyRelationCoalition("B", "A"));
    EXPECT_FALSE(store.GetPartyRelationCoalition("A", "C"));
    EXPECT_EQ(Attribute(NthRelation(store, "parties", 2), "coalition"), "false");
    EXPECT_FALSE(store.GetPartyRelationCoalition("A", "E")) << "only the exact text true";
    EXPECT_EQ(Attribute(NthRelation(store, "parties", 4), "coalition"), "True");
    EXPECT_TRUE(store.GetPartyRelationCoalition("A", "A")) << "equal ids are a pair like any other";
    EXPECT_TRUE(store.GetPartyRelationCoalition("", "D")) << "a missing from reads as empty";
    EXPECT_EQ(Attribute(NthRelation(store, "parties", 3), "from"), "");

    const QString before = PrintedXml(store.Document(TCampaignFile::Relations));
    EXPECT_FALSE(store.GetPartyRelationCoalition("A", "Q"));
    EXPECT_EQ(PrintedXml(store.Document(TCampaignFile::Relations)), before)
        << "no relation is made by reading";
}

TEST(RelationCoalition, StoreKeepsTheLevelAndANewPairIsNormal) {
    TCampaignTx store;
    Parse(store, TCampaignFile::Relations,
          R"(<relations><parties><relation from="C" to="A">Bad</relation></parties></relations>)");

    store.SetPartyRelationCoalition("A", "C", true);
    EXPECT_EQ(CompactXml(NthRelation(store, "parties", 0)),
              R"(<relation from="C" to="A" coalition="true">Bad</relation>)");

    store.SetPartyRelationCoalition("A", "E", false);
    EXPECT_EQ(CompactXml(NthRelation(store, "parties", 1)),
              R"(<relation from="A" to="E" coalition="false">Normal</relation>)");
    store.SetPartyRelation("E", "A", 3);
    EXPECT_EQ(CompactXml(NthRelation(store, "parties", 1)),
              R"(<relation from="A" to="E" coalition="false">Good</relation>)");

    store.SetPartyRelation("A", "F", 1);
    EXPECT_FALSE(store.GetPartyRelationCoalition("F", "A"));
    EXPECT_EQ(CompactXml(NthRelation(store, "parties", 2)),
              R"(<relation from="A" to="F" coalition="false">Bad</relation>)");

    Parse(store, TCampaignFile::Relations, "<relations><leaders/></relations>");
    EXPECT_FALSE(store.GetPartyRelationCoalition("A", "B"));
    EXPECT_EQ(CompactXml(store.Root(TCampaignFile::Relations)),
              "<relations><leaders/><parties/></relations>");
}

TEST(RelationsFile, TheCampaignsRelationsReadAndSurviveASave) {
    TScriptedMessages messages;
    TCampaignCopy copy;
    TCampaignTx store;
    ASSERT_TRUE(store.LoadFolder(copy.Folder()));
    EXPECT_EQ(store.GetPartyRelation("CON", "SOC"), 1);
    EXPECT_TRUE(store.GetPartyRelationCoalition("GRN", "SOC"));
    EXPECT_EQ(store.GetLeaderRelation("SOC_DUMONT", "SOC_HALVORSEN"), 4);
    EXPECT_EQ(store.GetLeaderRelation("GRN_OKAFOR", "CON_ABERNATHY"), 5);

    store.SetPartyRelation("GRN", "CON", 3);
    store.SetPartyRelationCoalition("CON", "GRN", true);
    store.SetLeaderRelation("SOC_DUMONT", "GRN_OKAFOR", 0);
    ASSERT_TRUE(store.SaveFolder());

    TCampaignTx reloaded;
    ASSERT_TRUE(reloaded.LoadFolder(copy.Folder()));
    EXPECT_EQ(reloaded.GetPartyRelation("CON", "GRN"), 3);
    EXPECT_TRUE(reloaded.GetPartyRelationCoalition("GRN", "CON"));
    EXPECT_EQ(reloaded.GetLeaderRelation("GRN_OKAFOR", "SOC_DUMONT"), 0);
}

// ---- Ranked choice ---------------------------------------------------------------------------------------

namespace {

QByteArray PartiesXml(const QStringList& ids) {
    QByteArray xml = "<parties>";
    for (const QString& id : ids)
        xml += "<party id=\"" + id.toUtf8() + "\"><name>" + id.toUtf8() + "</name></party>";
    return xml + "</parties>";
}

// "A>B:50,C:50|B>..." : each source with its targets and percentages, in document order.
QString DescribeFlows(const TCampaignTx& store) {
    QStringList sources;
    const XMLElement* parties = ChildElement(store.Root(TCampaignFile::RankedChoice), "parties", false);
    for (const XMLElement* source = parties ? parties->FirstChildElement("source_party") : nullptr; source;
         source = source->NextSiblingElement("source_party")) {
        QStringList targets;
        const XMLElement* flow = source->FirstChildElement("voter_flow");
        for (const XMLElement* target = flow ? flow->FirstChildElement("target_party") : nullptr; target;
             target = target->NextSiblingElement("target_party"))
            targets << Attribute(target, "id") + ":" + Attribute(target, "percentage");
        sources << Attribute(source, "id") + ">" + targets.join(",");
    }
    return sources.join("|");
}

} // namespace

TEST(RankedChoiceCreation, EverySourceGivesAllItsVotesToTheOtherPartiesInOrder) {
    struct TCase {
        QStringList parties;
        const char* flows;
    } const cases[] = {
        {{}, ""},
        {{"A"}, "A>"},
        {{"A", "B"}, "A>B:100|B>A:100"},
        {{"A", "B", "C"}, "A>B:50,C:50|B>A:50,C:50|C>A:50,B:50"},
        {{"A", "B", "C", "D"}, "A>B:34,C:33,D:33|B>A:34,C:33,D:33|C>A:34,B:33,D:33|D>A:34,B:33,C:33"},
        {{"A", "B", "C", "D", "E", "F", "G"},
         "A>B:17,C:17,D:17,E:17,F:16,G:16|B>A:17,C:17,D:17,E:17,F:16,G:16|C>A:17,B:17,D:17,E:17,F:16,G:16|"
         "D>A:17,B:17,C:17,E:17,F:16,G:16|E>A:17,B:17,C:17,D:17,F:16,G:16|F>A:17,B:17,C:17,D:17,E:16,G:16|"
         "G>A:17,B:17,C:17,D:17,E:16,F:16"},
        // Parties sharing an id are one source to each other, never a target.
        {{"A", "A", "B"}, "A>B:100|A>B:100|B>A:50,A:50"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.parties.join(",").toStdString());
        QTemporaryDir folder;
        TCampaignTx store;
        store.Folder = folder.path();
        ASSERT_EQ(store.NewDocument(TCampaignFile::Parties).Parse(PartiesXml(c.parties).constData()),
                  tinyxml2::XML_SUCCESS);

        EXPECT_TRUE(store.CreateRankedChoiceFile());
        ASSERT_NE(store.Document(TCampaignFile::RankedChoice), nullptr);
        EXPECT_EQ(QString::fromUtf8(store.Root(TCampaignFile::RankedChoice)->Name()), "ranked_choice");
        EXPECT_EQ(DescribeFlows(store), c.flows);
        EXPECT_FALSE(QFileInfo::exists(store.FilePath(TCampaignFile::RankedChoice)))
            << "the document waits for the campaign's save";
    }
}

TEST(RankedChoiceCreation, TheNewDocumentIsWrittenWithTheCampaignAndKeptAfterwards) {
    TScriptedMessages messages;
    TCampaignCopy copy;
    copy.Remove("ranked_choice.xml");
    TCampaignTx store;
    ASSERT_TRUE(store.LoadFolder(copy.Folder()));
    ASSERT_EQ(store.Document(TCampaignFile::RankedChoice), nullptr);

    ASSERT_TRUE(store.CreateRankedChoiceFile());
    EXPECT_EQ(DescribeFlows(store), "SOC>CON:50,GRN:50|CON>SOC:50,GRN:50|GRN>SOC:50,CON:50");
    store.SetVoterFlowPercentage("SOC", "CON", 30);
    ASSERT_TRUE(store.CreateRankedChoiceFile()) << "switching ranked choice on again";
    EXPECT_EQ(store.GetVoterFlowPercentage("SOC", "CON"), 30) << "the document in memory is kept";

    ASSERT_TRUE(store.SaveFolder());
    TCampaignTx reloaded;
    ASSERT_TRUE(reloaded.LoadFolder(copy.Folder()));
    EXPECT_EQ(DescribeFlows(reloaded), "SOC>CON:30,GRN:50|CON>SOC:50,GRN:50|GRN>SOC:50,CON:50");

    // The file is gone from the folder, but the store's flows are the ones to keep.
    copy.Remove("ranked_choice.xml");
    EXPECT_TRUE(reloaded.CreateRankedChoiceFile());
    EXPECT_EQ(reloaded.GetVoterFlowPercentage("SOC", "CON"), 30);
}

TEST(RankedChoiceCreation, AFileTheStoreDidNotReadIsLeftAlone) {
    TScriptedMessages messages;
    {
        SCOPED_TRACE("the file appeared after the campaign was loaded");
        TCampaignCopy copy;
        const QByteArray onDisk = copy.Read("ranked_choice.xml");
        copy.Remove("ranked_choice.xml");
        TCampaignTx store;
        ASSERT_TRUE(store.LoadFolder(copy.Folder()));
        copy.Write("ranked_choice.xml", onDisk);
        EXPECT_FALSE(store.CreateRankedChoiceFile());
        EXPECT_EQ(store.Document(TCampaignFile::RankedChoice), nullptr);
        EXPECT_EQ(copy.Read("ranked_choice.xml"), onDisk);
    }
    {
        SCOPED_TRACE("the file could not be read");
        TCampaignCopy copy;
        copy.Write("ranked_choice.xml", "<ranked_choice><parties>");
        TCampaignTx store;
        EXPECT_FALSE(store.LoadFolder(copy.Folder()));
        EXPECT_FALSE(store.CreateRankedChoiceFile());
        EXPECT_TRUE(store.FileFailedToLoad(TCampaignFile::RankedChoice));
        EXPECT_EQ(copy.Read("ranked_choice.xml"), "<ranked_choice><parties>");
    }
}

namespace {

constexpr const char* FourParties = R"(<parties>
  <party id="A"><name>Alpha</name></party><party id="B"><name>Beta</name></party>
  <party id="C"><name>Gamma</name></party><party id="D"><name>Delta</name></party>
</parties>)";

XMLElement* Target(TCampaignTx& store, int source, int target) {
    XMLElement* parties = ChildElement(store.Root(TCampaignFile::RankedChoice), "parties", false);
    XMLElement* flow = ChildElement(GetChildElementAt(parties, "source_party", source), "voter_flow", false);
    return GetChildElementAt(flow, "target_party", target);
}

} // namespace

TEST(VoterFlows, ReadingTakesEverySourceOfTheIdAndWritesMissingPercentages) {
    TCampaignTx store;
    Parse(store, TCampaignFile::Parties, FourParties);
    Parse(store, TCampaignFile::RankedChoice, R"(<ranked_choice><parties>
        <source_party id="A"><voter_flow>
          <target_party id="B" percentage="10"/><target_party id="C" percentage="12,5"/>
          <target_party id="Z" percentage="5"/><target_party id="D"/>
        </voter_flow></source_party>
        <source_party id="A"><voter_flow><target_party id="B" percentage="30"/></voter_flow></source_party>
        <source_party id="B"/>
        <source_party id="a"><voter_flow><target_party id="B" percentage="99"/></voter_flow></source_party>
        <source_party id="C"><voter_flow><target_party id="A" percentage="lots"/></voter_flow></source_party>
      </parties></ranked_choice>)");

    TDoubleKeyList flows;
    flows.Add(7, nullptr);
    store.GetVoterFlows("A", flows);
    const XMLElement* b = store.FindParty("B");
    const std::vector<std::pair<double, const void*>> expected = {
        {10, b}, {12.5, store.FindParty("C")}, {5, nullptr}, {0, store.FindParty("D")}, {30, b}};
    ASSERT_EQ(flows.Count(), static_cast<int>(expected.size()));
    for (int i = 0; i < flows.Count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(flows.KeyAt(i), expected[i].first);
        EXPECT_EQ(flows.DataAt(i), expected[i].second);
    }
    EXPECT_EQ(Attribute(Target(store, 0, 3), "percentage"), "0");

    EXPECT_EQ(store.GetVoterFlowPercentage("A", "B"), 10) << "the first pair wins";
    EXPECT_EQ(store.GetVoterFlowPercentage("A", "C"), 12.5);
    EXPECT_EQ(store.GetVoterFlowPercentage("a", "B"), 99);
    EXPECT_EQ(store.GetVoterFlowPercentage("A", "Q"), 0);
    EXPECT_EQ(store.GetVoterFlowPercentage("B", "A"), 0);
    EXPECT_EQ(store.GetVoterFlowPercentage("C", "A"), 0) << "a percentage that is no number";
    EXPECT_NE(ChildElement(
                  GetChildElementAt(ChildElement(store.Root(TCampaignFile::RankedChoice), "parties", false),
                                    "source_party", 2),
                  "voter_flow", false),
              nullptr)
        << "the walk gives a source without flows its container";
    store.GetVoterFlows("Q", flows);
    EXPECT_EQ(flows.Count(), 0);
}

TEST(VoterFlows, WritingChangesOnlyAStoredPairWithAPoint) {
    TScopedDecimalSeparator comma(QChar(','));
    TCampaignTx store;
    Parse(store, TCampaignFile::Parties, FourParties);
    Parse(store, TCampaignFile::RankedChoice, R"(<ranked_choice><parties>
        <source_party id="A"><voter_flow><target_party id="B" percentage="10"/></voter_flow></source_party>
        <source_party id="A"><voter_flow><target_party id="B" percentage="30"/>
          <target_party id="C" percentage="5"/></voter_flow></source_party>
      </parties></ranked_choice>)");

    store.SetVoterFlowPercentage("A", "B", 50);
    store.SetVoterFlowPercentage("A", "C", 12.5);
    EXPECT_EQ(Attribute(Target(store, 0, 0), "percentage"), "50");
    EXPECT_EQ(Attribute(Target(store, 1, 0), "percentage"), "30");
    EXPECT_EQ(Attribute(Target(store, 1, 1), "percentage"), "12.5");

    const QString before = PrintedXml(store.Document(TCampaignFile::RankedChoice));
    store.SetVoterFlowPercentage("A", "D", 20);
    store.SetVoterFlowPercentage("Q", "A", 20);
    store.SetVoterFlowPercentage("A", "B ", 20);
    EXPECT_EQ(PrintedXml(store.Document(TCampaignFile::RankedChoice)), before);

    Parse(store, TCampaignFile::RankedChoice, "<ranked_choice/>");
    EXPECT_EQ(store.GetVoterFlowPercentage("A", "B"), 0);
    EXPECT_EQ(CompactXml(store.Root(TCampaignFile::RankedChoice)),
              "<ranked_choice><parties/></ranked_choice>");
}

TEST(VoterFlows, ApplyTurnsTheEliminatedPartysFlowsIntoSharesOfAHundred) {
    struct TCase {
        const char* label;
        const char* sources; // source_party elements
        std::vector<std::pair<const char*, double>> list;
        std::vector<double> shares;
    } const cases[] = {
        {"scaled up",
         R"(<source_party id="A"><voter_flow><target_party id="B" percentage="33"/>
            <target_party id="C" percentage="33"/></voter_flow></source_party>)",
         {{"B", 0}, {"C", 0}},
         {50, 50}},
        {"exactly a hundred stays",
         R"(<source_party id="A"><voter_flow><target_party id="B" percentage="20"/>
            <target_party id="C" percentage="80"/></voter_flow></source_party>)",
         {{"B", 0}, {"C", 0}},
         {20, 80}},
        {"the later duplicate wins",
         R"(
            <source_party id="A"><voter_flow><target_party id="B" percentage="10"/></voter_flow></source_party>
            <source_party id="A"><voter_flow><target_party id="B" percentage="30"/>
              <target_party id="C" percentage="10"/></voter_flow></source_party>)",
         {{"B", 0}, {"C", 0}},
         {75, 25}},
        {"parties out of the count take nothing",
         R"(<source_party id="A"><voter_flow>
            <target_party id="B" percentage="40"/><target_party id="C" percentage="40"/>
            <target_party id="D" percentage="20"/></voter_flow></source_party>)",
         {{"B", 0}, {"C", 0}},
         {50, 50}},
        {"a party without a flow gets nothing",
         R"(<source_party id="A"><voter_flow>
            <target_party id="B" percentage="50"/></voter_flow></source_party>)",
         {{"B", 0}, {"C", 0}},
         {100, 0}},
        {"the caller's own keys are scaled too",
         R"(<source_party id="A"><voter_flow>
            <target_party id="B" percentage="30"/></voter_flow></source_party>)",
         {{"B", 0}, {"C", 10}},
         {75, 25}},
        {"flows adding up to zero share equally",
         R"(<source_party id="A"><voter_flow>
            <target_party id="B" percentage="0"/><target_party id="C" percentage="0"/>
            <target_party id="D" percentage="60"/></voter_flow></source_party>)",
         {{"B", 0}, {"C", 0}},
         {50, 50}},
        {"no flows for the source share equally",
         R"(<source_party id="B"><voter_flow>
            <target_party id="C" percentage="70"/></voter_flow></source_party>)",
         {{"B", 0}, {"C", 0}, {"D", 0}, {"Q", 0}},
         {25, 25, 25, 25}},
        {"a source without its flow list shares equally",
         R"(<source_party id="A"/>)",
         {{"B", 0}, {"C", 0}},
         {50, 50}},
        {"a target without its percentage takes none",
         R"(<source_party id="A"><voter_flow>
            <target_party id="B"/><target_party id="C" percentage="40"/></voter_flow></source_party>)",
         {{"B", 0}, {"C", 0}},
         {0, 100}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.label);
        TCampaignTx store;
        Parse(store, TCampaignFile::Parties, FourParties);
        Parse(
            store, TCampaignFile::RankedChoice,
            (QByteArray("<ranked_choice><parties>") + c.sources + "</parties></ranked_choice>").constData());
        TDoubleKeyList flows;
        for (const auto& [party, key] : c.list)
            flows.Add(key, store.FindParty(party));

        const auto text = [&] {
            tinyxml2::XMLPrinter printer;
            store.Document(TCampaignFile::RankedChoice)->Print(&printer);
            return QByteArray(printer.CStr());
        };
        const QByteArray before = text();
        store.ApplyVoterFlows("A", flows);
        EXPECT_EQ(text(), before) << "a count only reads the flows";
        double sum = 0;
        for (size_t i = 0; i < c.list.size(); ++i) {
            const double share = store.GetVoterFlowShare(c.list[i].first, flows);
            EXPECT_NEAR(share, c.shares[i], 1e-9) << c.list[i].first;
            sum += share;
        }
        EXPECT_NEAR(sum, 100, 1e-9);
    }
}

TEST(VoterFlows, WithoutAnyFlowsTheVotesStillMoveInEqualShares) {
    TCampaignTx store;
    Parse(store, TCampaignFile::Parties, FourParties);
    TDoubleKeyList flows;
    flows.Add(0, store.FindParty("B"));
    flows.Add(0, store.FindParty("C"));
    store.ApplyVoterFlows("A", flows);
    EXPECT_EQ(store.GetVoterFlowShare("B", flows), 50);
    EXPECT_EQ(store.GetVoterFlowShare("C", flows), 50);
    EXPECT_EQ(store.GetVoterFlowShare("D", flows), -1) << "not in the count";
    EXPECT_EQ(store.GetVoterFlowShare("Q", flows), -1) << "no such party";

    TDoubleKeyList none;
    store.ApplyVoterFlows("A", none);
    EXPECT_EQ(none.Count(), 0);
}
