#include "Campaign_fixture.h"
#include "Campaign_tx.h"
#include "Issue_type.h"
#include "Scripted_messages.h"

#include <gtest/gtest.h>

TEST(IssueType, OnlyTheWordAttributeInAnyCaseMarksAnAttributeIssue) {
    struct TCase {
        const char* text;
        int kind;
    };
    const TCase cases[] = {
        {"ATTRIBUTE", IssueKindAttribute}, {"attribute", IssueKindAttribute},
        {"Attribute", IssueKindAttribute}, {" ATTRIBUTE", IssueKindPosition},
        {"ATTRIBUTE ", IssueKindPosition}, {"", IssueKindPosition},
        {"POSITION", IssueKindPosition},   {"ATTRIBUTES", IssueKindPosition},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseIssueType(QString::fromUtf8(c.text)), c.kind);
    }
}

namespace {

class TIssuesStore {
public:
    explicit TIssuesStore(const char* xml) {
        EXPECT_EQ(store.NewDocument(TCampaignFile::Issues).Parse(xml), tinyxml2::XML_SUCCESS) << xml;
    }
    TCampaignTx store;
    QString Xml() const { return CompactXml(store.Document(TCampaignFile::Issues)); }
};

QStringList Texts(const TElementItems& items) {
    QStringList texts;
    for (const TElementItem& item : items)
        texts << item.text;
    return texts;
}

const char* const RecordsXml = "<issues>"
                               "<issue id='TAX'><name>taxes</name><type>POSITION</type></issue>"
                               "<!-- a comment between records -->"
                               "<issue id='tax'><name>Lower-case twin</name><type>Attribute</type></issue>"
                               "<issue><name>No id</name></issue>"
                               "<record id='ODD'><name>Budget</name><type>ATTRIBUTE</type></record>"
                               "<issue id='TAX'><name>Second TAX</name><type>ATTRIBUTE</type></issue>"
                               "<issue id='007'><name>Agents</name><type> ATTRIBUTE</type></issue>"
                               "</issues>";

} // namespace

TEST(IssueRecords, LookupsAnswerFromTheFirstExactId) {
    TIssuesStore s(RecordsXml);
    const TCampaignTx& store = s.store;
    struct TCase {
        const char* id;
        const char* name; // nullptr: not found
        int kind;
    };
    const TCase cases[] = {
        {"TAX", "taxes", IssueKindPosition},  {"tax", "Lower-case twin", IssueKindAttribute},
        {"", "No id", IssueKindPosition},     {"ODD", "Budget", IssueKindAttribute},
        {"007", "Agents", IssueKindPosition}, {"7", nullptr, IssueKindPosition},
        {"TAX ", nullptr, IssueKindPosition}, {"Tax", nullptr, IssueKindPosition},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.id);
        const tinyxml2::XMLElement* issue = store.FindIssue(c.id);
        EXPECT_EQ(issue != nullptr, c.name != nullptr);
        EXPECT_EQ(store.GetIssueNameById(c.id), c.name ? QString::fromUtf8(c.name) : QString());
        EXPECT_EQ(TCampaignTx::GetIssueName(issue), store.GetIssueNameById(c.id));
        EXPECT_EQ(store.GetIssueTypeById(c.id), c.kind);
        if (issue) {
            EXPECT_EQ(TCampaignTx::GetIssueId(issue), c.id);
        }
    }

    // A campaign without records: nothing is found and any id is a position issue.
    for (const char* xml : {"<issues/>", "<other><issue id='TAX'/></other>"}) {
        SCOPED_TRACE(xml);
        TIssuesStore none(xml);
        EXPECT_EQ(none.store.FindIssue("TAX"), nullptr);
        EXPECT_EQ(none.store.GetIssueNameById("TAX"), "");
        EXPECT_EQ(none.store.GetIssueTypeById("TAX"), IssueKindPosition);
        TElementItems items;
        none.store.ListIssueIds(items, true, true);
        EXPECT_TRUE(items.isEmpty());
    }
    TCampaignTx empty;
    EXPECT_EQ(empty.FindIssue("TAX"), nullptr);
}

TEST(IssueRecords, ListingFiltersAttributeIssuesAndOrdersByNameOrDocument) {
    TIssuesStore s("<issues>"
                   "<issue id='W'><name>welfare</name><type>POSITION</type></issue>"
                   "<issue id='I'><name>Integrity</name><type>ATTRIBUTE</type></issue>"
                   "<issue id='T'><name>Taxes</name></issue>"
                   "<issue id='A'><name>arms</name><type>attribute</type></issue>"
                   "<issue id='T2'><name>TAXES</name><type>POSITION</type></issue>"
                   "<issue id='B'><name>Budget</name><type>position</type></issue>"
                   "</issues>");
    struct TCase {
        bool attributes;
        bool byName;
        QStringList ids;
    };
    const TCase cases[] = {
        {false, false, {"held", "W", "T", "T2", "B"}},
        {true, false, {"held", "W", "I", "T", "A", "T2", "B"}},
        // Ordered lists replace what the list held; equal names keep document order.
        {false, true, {"B", "T", "T2", "W"}},
        {true, true, {"A", "B", "I", "T", "T2", "W"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "attributes " << c.attributes << ", by name " << c.byName);
        TElementItems items{{"held", nullptr}};
        s.store.ListIssueIds(items, c.attributes, c.byName);
        EXPECT_EQ(Texts(items), c.ids);
        for (const TElementItem& item : items) {
            if (item.text != "held") {
                EXPECT_EQ(item.element, s.store.FindIssue(item.text)) << item.text.toStdString();
            }
        }
    }
}

TEST(IssueRecords, ChoiceWordsFollowTheIssueKind) {
    TIssuesStore s("<issues><issue id='P'><type>POSITION</type></issue>"
                   "<issue id='A'><type>Attribute</type></issue></issues>");
    const QStringList positions{"far_left",     "left",  "center_left", "center",
                                "center_right", "right", "far_right"};
    struct TCase {
        const char* id;
        bool allStrengths;
        QStringList words;
    };
    const TCase cases[] = {
        {"P", false, positions},       {"P", true, positions},
        {"NONE", true, positions},     {"A", true, {"very weak", "weak", "normal", "strong", "very strong"}},
        {"A", false, {"very strong"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " all " << c.allStrengths);
        QStringList words{"held"};
        s.store.ListIssueValueTexts(words, c.id, c.allStrengths);
        EXPECT_EQ(words, QStringList{"held"} + c.words);
    }
}

TEST(IssueRecords, NameAndScandalsFlag) {
    TIssuesStore s(
        "<issues>"
        "<issue id='A'><name>Old</name><scandals_apply>1</scandals_apply><picture>a.png</picture></issue>"
        "<issue id='B'><picture>b.png</picture></issue>"
        "<issue id='C'><name/><scandals_apply/></issue>"
        "</issues>");
    TCampaignTx& store = s.store;
    tinyxml2::XMLElement* a = store.FindIssue("A");
    tinyxml2::XMLElement* b = store.FindIssue("B");
    tinyxml2::XMLElement* c = store.FindIssue("C");

    TCampaignTx::SetIssueName(a, "");
    EXPECT_EQ(TCampaignTx::GetIssueName(a), "_");
    EXPECT_EQ(store.GetIssueNameById("A"), "_");
    TCampaignTx::SetIssueName(a, "  Spaced  ");
    EXPECT_EQ(store.GetIssueNameById("A"), "  Spaced  ");
    TCampaignTx::SetIssueName(c, "Named");
    EXPECT_EQ(store.GetIssueNameById("C"), "Named");

    EXPECT_TRUE(TCampaignTx::GetIssueScandalsApply(a));
    EXPECT_FALSE(TCampaignTx::GetIssueScandalsApply(b));
    EXPECT_FALSE(TCampaignTx::GetIssueScandalsApply(c));
    TCampaignTx::SetIssueScandalsApply(b, true);
    EXPECT_TRUE(TCampaignTx::GetIssueScandalsApply(b));
    TCampaignTx::SetIssueScandalsApply(b, false);
    TCampaignTx::SetIssueScandalsApply(a, false);
    TCampaignTx::SetIssueScandalsApply(c, true);
    EXPECT_FALSE(TCampaignTx::GetIssueScandalsApply(a));
    EXPECT_TRUE(TCampaignTx::GetIssueScandalsApply(c));
    EXPECT_EQ(s.Xml(), "<issues>"
                       "<issue id=\"A\"><name>  Spaced  </name><scandals_apply>0</scandals_apply>"
                       "<picture>a.png</picture></issue>"
                       "<issue id=\"B\"><picture>b.png</picture><scandals_apply>0</scandals_apply></issue>"
                       "<issue id=\"C\"><name>Named</name><scandals_apply>1</scandals_apply></issue>"
                       "</issues>");

    struct TFlag {
        const char* text;
        bool applies;
    };
    for (const TFlag& f : {TFlag{"1", true}, TFlag{"yes", true}, TFlag{"YES", false}, TFlag{"Yes", false},
                           TFlag{"true", false}, TFlag{"0", false}, TFlag{" 1", false}}) {
        SCOPED_TRACE(f.text);
        TCampaignTx::SetElementText(a->FirstChildElement("scandals_apply"), f.text);
        EXPECT_EQ(TCampaignTx::GetIssueScandalsApply(a), f.applies);
    }
}

TEST(IssuePositions, DescriptionsAreFoundByPositionNameWithCaseIgnored) {
    TIssuesStore s(
        "<issues><issue id='TAX'><positions>"
        "<position id='1'><name>FAR-LEFT</name><description>Soak</description><fundraising>-2</fundraising>"
        "</position>"
        "<position id='2'><name>Center-Left</name><description>Mild</description></position>"
        "<position id='3'><name>left</name><description/></position>"
        "<position id='4'><name>Left</name><description>Twin</description></position>"
        "<position id='5'><name>Right</name></position>"
        "</positions></issue></issues>");
    TCampaignTx& store = s.store;
    const QString before = s.Xml();
    struct TCase {
        const char* issue;
        const char* position;
        const char* description;
    };
    const TCase reads[] = {
        {"TAX", "Far-Left", "Soak"}, {"TAX", "far-left", "Soak"}, {"TAX", "Left", ""},
        {"TAX", " Left", ""},        {"TAX", "far_left", ""},     {"TAX", "Right", ""},
        {"NONE", "Far-Left", ""},    {"tax", "Far-Left", ""},
    };
    for (const TCase& c : reads) {
        SCOPED_TRACE(testing::Message() << c.issue << " / " << c.position);
        EXPECT_EQ(store.GetIssuePositionDescriptionById(c.issue, c.position), c.description);
    }
    EXPECT_EQ(s.Xml(), before);

    // Names that match no position change nothing.
    store.SetIssuePositionDescriptionById("TAX", "far_left", "x");
    store.SetIssuePositionDescriptionById("TAX", "Centre-Left", "x");
    store.SetIssuePositionDescriptionById("NONE", "Left", "x");
    EXPECT_EQ(s.Xml(), before);

    store.SetIssuePositionDescriptionById("TAX", "LEFT", "Line one\n  line two ");
    EXPECT_EQ(store.GetIssuePositionDescriptionById("TAX", "Left"), "Line one\n  line two ");
    store.SetIssuePositionDescriptionById("TAX", "far-left", "");
    EXPECT_EQ(store.GetIssuePositionDescriptionById("TAX", "Far-Left"), "_");
    store.SetIssuePositionDescriptionById("TAX", "Right", "Cut");
    EXPECT_EQ(s.Xml(), "<issues><issue id=\"TAX\"><positions>"
                       "<position id=\"1\"><name>FAR-LEFT</name><description>_</description>"
                       "<fundraising>-2</fundraising></position>"
                       "<position id=\"2\"><name>Center-Left</name><description>Mild</description></position>"
                       "<position id=\"3\"><name>left</name><description>Line one\n  line two </description>"
                       "</position>"
                       "<position id=\"4\"><name>Left</name><description>Twin</description></position>"
                       "<position id=\"5\"><name>Right</name><description>Cut</description></position>"
                       "</positions></issue></issues>");
}

TEST(IssueRecords, FixtureCampaignIssuesSurviveASave) {
    TScriptedMessages messages;
    TCampaignCopy copy;
    TCampaignTx store;
    ASSERT_TRUE(store.LoadFolder(copy.Folder()));
    TElementItems items;
    store.ListIssueIds(items, false, true);
    EXPECT_EQ(Texts(items), (QStringList{"FJORDS", "TAX"}));
    EXPECT_EQ(store.GetIssueTypeById("INTEGRITY"), IssueKindAttribute);
    EXPECT_TRUE(TCampaignTx::GetIssueScandalsApply(store.FindIssue("INTEGRITY")));
    EXPECT_EQ(store.GetIssuePositionDescriptionById("FJORDS", "Center"), "Balance jobs and nature.");

    TCampaignTx::SetIssueName(store.FindIssue("TAX"), "Taxation");
    TCampaignTx::SetIssueScandalsApply(store.FindIssue("TAX"), true);
    store.SetIssuePositionDescriptionById("TAX", "Far-Right", QString::fromUtf8("Flat tax \xE2\x80\x93 15%"));
    ASSERT_TRUE(store.SaveFolder());

    TCampaignTx reloaded;
    ASSERT_TRUE(reloaded.LoadFolder(copy.Folder()));
    EXPECT_EQ(reloaded.GetIssueNameById("TAX"), "Taxation");
    EXPECT_TRUE(TCampaignTx::GetIssueScandalsApply(reloaded.FindIssue("TAX")));
    EXPECT_EQ(reloaded.GetIssuePositionDescriptionById("TAX", "far-right"),
              QString::fromUtf8("Flat tax \xE2\x80\x93 15%"));
}
