#include "Campaign_fixture.h"
#include "Campaign_tx.h"
#include "Scripted_messages.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

namespace {

tinyxml2::XMLElement* ScenarioChild(TCampaignTx& store, const char* name) {
    return ChildElement(store.Root(TCampaignFile::Scenario), name, false);
}

void RenameCampaign(TCampaignTx& store, const QString& name) {
    SetElementText(ScenarioChild(store, "name"), name);
}

} // namespace

TEST(CampaignSave, LoadSaveLoadGivesEqualDocumentsAndKeepsTheByteOrderMark) {
    TScriptedMessages messages;
    TCampaignCopy copy;
    copy.Write("ads.xml", "\xEF\xBB\xBF<ads><ad_type id=\"A\"><name>Spot</name></ad_type></ads>");
    TCampaignTx first;
    ASSERT_TRUE(first.LoadFolder(copy.Folder()));
    RenameCampaign(first, QString::fromUtf8("Rivira \xC3\x98st"));
    ASSERT_TRUE(first.SaveFolder());
    EXPECT_EQ(messages.Texts(), QStringList{"Saved."});

    TCampaignTx second;
    ASSERT_TRUE(second.LoadFolder(copy.Folder()));
    for (const TCampaignFile file : CampaignFiles) {
        SCOPED_TRACE(CampaignFileName(file).toStdString());
        EXPECT_EQ(PrintedXml(second.Document(file)), PrintedXml(first.Document(file)));
    }
    EXPECT_TRUE(copy.Read("ads.xml").startsWith("\xEF\xBB\xBF"));
    EXPECT_FALSE(copy.Read("scenario.xml").startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(GetElementText(ScenarioChild(second, "name")), QString::fromUtf8("Rivira \xC3\x98st"));
}

TEST(CampaignSave, AFailedWriteLeavesEveryOldFileAndNamesTheFile) {
    // Tests may run with rights that ignore read-only folders, so the failures are ones no rights can
    // overcome: a folder where a file should be replaced, and a campaign folder that has gone.
    struct TCase {
        const char* label;
        void (*breakFolder)(const TCampaignCopy&);
        const char* message;
    };
    const TCase cases[] = {
        {"folder in place of events.xml",
         [](const TCampaignCopy& copy) {
             copy.Remove("events.xml");
             ASSERT_TRUE(QDir().mkdir(copy.FilePath("events.xml")));
         },
         "Error writing events.xml. The campaign was not saved; its files are unchanged."},
        {"campaign folder removed",
         [](const TCampaignCopy& copy) { ASSERT_TRUE(QDir(copy.Folder()).removeRecursively()); },
         "Error writing scenario.xml. The campaign was not saved; its files are unchanged."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.label);
        TScriptedMessages messages;
        TCampaignCopy copy;
        TCampaignTx store;
        ASSERT_TRUE(store.LoadFolder(copy.Folder()));
        c.breakFolder(copy);
        const auto before = copy.Snapshot();
        RenameCampaign(store, "Changed");
        EXPECT_FALSE(store.SaveFolder());
        EXPECT_EQ(messages.Texts(), QStringList{c.message});
        EXPECT_EQ(copy.Snapshot(), before);
    }
}

TEST(CampaignSave, AFileThatFailedToLoadIsNeverWrittenOver) {
    TScriptedMessages messages;
    TCampaignCopy copy;
    copy.Write("parties.xml", "<parties><party id='SOC'>");
    copy.Remove("relations.xml");
    TCampaignTx store;
    EXPECT_FALSE(store.LoadFolder(copy.Folder()));
    EXPECT_EQ(store.FailedFiles(), QStringList({"parties.xml", "relations.xml"}));
    const auto before = copy.Snapshot();
    messages.shown.clear();
    EXPECT_FALSE(store.SaveFolder());
    EXPECT_EQ(messages.Texts(),
              QStringList{"The campaign was not saved: parties.xml, relations.xml could not be "
                          "read when the campaign was loaded, and saving would overwrite the "
                          "file on disk."});
    EXPECT_EQ(copy.Snapshot(), before);
}

TEST(CampaignSave, ADocumentBuiltInTheStoreIsSaved) {
    TScriptedMessages messages;
    TCampaignCopy copy;
    copy.Write("ranked_choice.xml", "<ranked_choice><parties>");
    TCampaignTx store;
    EXPECT_FALSE(store.LoadFolder(copy.Folder()));
    tinyxml2::XMLDocument& flows = store.NewDocument(TCampaignFile::RankedChoice);
    flows.InsertEndChild(flows.NewElement("ranked_choice"));
    EXPECT_TRUE(store.FailedFiles().isEmpty());
    EXPECT_TRUE(store.SaveFolder());
    EXPECT_EQ(copy.Read("ranked_choice.xml"), "<ranked_choice/>\n");
}

TEST(CampaignSave, RejectedDatesWriteNothing) {
    TScriptedMessages messages;
    TCampaignCopy copy;
    TCampaignTx store;
    ASSERT_TRUE(store.LoadFolder(copy.Folder()));
    const auto before = copy.Snapshot();
    RenameCampaign(store, "Changed");
    SetElementText(ChildElement(ScenarioChild(store, "general_election"), "end_date", false), "02/30/2021");
    EXPECT_FALSE(store.SaveFolder());
    EXPECT_EQ(messages.Texts(), QStringList({"End date for general is invalid.",
                                             "Please correct the data and try to save again."}));
    EXPECT_EQ(copy.Snapshot(), before);
}

TEST(CampaignDates, EachDateMustBeACalendarDate) {
    struct TCase {
        const char* text;
        bool valid;
    };
    const TCase cases[] = {
        {"02/29/2016", true},  {"02/29/2000", true},    {"02/29/2015", false},   {"02/29/1900", false},
        {"04/31/2016", false}, {"13/01/2016", false},   {"00/10/2016", false},   {"01/00/2016", false},
        {"01/01/0000", false}, {"01/01/10000", false},  {"12/31/9999", true},    {"1/5/2016", true},
        {"01/05/16", true},    {"1/2/3/2016", true},    {" 1/ 5/2016", true},    {"", false},
        {"  /  /    ", false}, {"11/08", true},         {"2016", false},         {"ab/cd/efgh", false},
        {"1/5/2016 ", false},  {"1/65541/2016", false}, {"65537/5/2016", false},
    };
    const char* paths[][3] = {
        {"primaries", "start_date", "Start date for primaries is invalid."},
        {"general_election", "start_date", "Start date for general is invalid."},
        {"general_election", "end_date", "End date for general is invalid."},
    };
    TCampaignTx store;
    {
        TScriptedMessages quiet;
        ASSERT_TRUE(store.LoadFolder(FixtureCampaignFolder()));
    }
    for (const auto& path : paths) {
        tinyxml2::XMLElement* element = ChildElement(ScenarioChild(store, path[0]), path[1], false);
        const QString original = GetElementText(element);
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(path[0]) + "/" + path[1] + " \"" + c.text + "\"");
            TScriptedMessages messages;
            SetElementText(element, c.text);
            EXPECT_EQ(store.ValidateDates(), c.valid);
            EXPECT_EQ(messages.Texts(), c.valid ? QStringList{} : QStringList{path[2]});
        }
        SetElementText(element, original);
    }
}

TEST(CampaignDates, OnlyTheFirstInvalidDateIsReportedAndOrderIsNotChecked) {
    TScriptedMessages messages;
    TCampaignTx store;
    tinyxml2::XMLDocument& scenario = store.NewDocument(TCampaignFile::Scenario);
    scenario.Parse("<scenario><primaries><start_date>x</start_date></primaries>"
                   "<general_election><start_date>13/13/2021</start_date></general_election></scenario>");
    EXPECT_FALSE(store.ValidateDates());
    EXPECT_EQ(messages.Texts(), QStringList{"Start date for primaries is invalid."});

    messages.shown.clear();
    scenario.Parse("<scenario><primaries><start_date>06/01/2021</start_date></primaries>"
                   "<general_election><start_date>05/01/2021</start_date><end_date>01/01/2020</end_date>"
                   "</general_election></scenario>");
    EXPECT_TRUE(store.ValidateDates());
    scenario.Parse("<scenario><primaries><start_date>06/01/2021</start_date></primaries></scenario>");
    EXPECT_FALSE(store.ValidateDates());
    TCampaignTx empty;
    EXPECT_FALSE(empty.ValidateDates());
    EXPECT_EQ(messages.Texts(),
              QStringList({"Start date for general is invalid.", "Start date for primaries is invalid."}));
}
