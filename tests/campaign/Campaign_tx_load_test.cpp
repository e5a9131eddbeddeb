#include "Campaign_fixture.h"
#include "Campaign_tx.h"
#include "Scripted_messages.h"

#include <gtest/gtest.h>
#include <QDir>

namespace {

const QStringList NineErrors = {
    "Error reading scenario.xml",        "Error reading parties.xml",     "Error reading issues.xml",
    "Error reading political_units.xml", "Error reading percentages.xml", "Error reading relations.xml",
    "Error reading events.xml",          "Error reading endorsers.xml",   "Error reading ads.xml",
};

} // namespace

TEST(CampaignStore, NewStoreHoldsNothing) {
    TCampaignTx store;
    EXPECT_FALSE(store.BackerRewardsOn);
    EXPECT_FALSE(store.SimulationOn);
    EXPECT_TRUE(store.Folder.isEmpty());
    for (const TCampaignFile file : CampaignFiles) {
        EXPECT_EQ(store.Document(file), nullptr);
        EXPECT_EQ(store.Root(file), nullptr);
    }
    EXPECT_TRUE(store.FailedFiles().isEmpty());
}

TEST(CampaignStore, LoadsEveryFileOfTheTestCampaign) {
    TScriptedMessages messages;
    TCampaignTx store;
    const QString folder = FixtureCampaignFolder();
    EXPECT_TRUE(store.LoadFolder(folder));
    EXPECT_TRUE(messages.shown.empty()) << messages.Texts().join(" | ").toStdString();
    EXPECT_EQ(store.Folder, folder);
    const char* roots[] = {"scenario", "parties",   "issues", "political_units", "percentages", "relations",
                           "events",   "endorsers", "ads",    "ranked_choice"};
    for (const TCampaignFile file : CampaignFiles) {
        SCOPED_TRACE(CampaignFileName(file).toStdString());
        ASSERT_NE(store.Root(file), nullptr);
        EXPECT_STREQ(store.Root(file)->Name(), roots[static_cast<int>(file)]);
        EXPECT_FALSE(store.FileFailedToLoad(file));
    }
    // Text outside ASCII arrives as written.
    EXPECT_TRUE(PrintedXml(store.Document(TCampaignFile::PoliticalUnits))
                    .contains(QString::fromUtf8("<name>S\xC3\xBC"
                                                "dmark</name>")));
}

TEST(CampaignStore, RankedChoiceFileIsOptionalAndNeverOutlivesALoad) {
    TScriptedMessages messages;
    TCampaignCopy copy;
    copy.Remove("ranked_choice.xml");
    TCampaignTx store;
    ASSERT_TRUE(store.LoadFolder(FixtureCampaignFolder()));
    ASSERT_NE(store.Document(TCampaignFile::RankedChoice), nullptr);
    EXPECT_TRUE(store.LoadFolder(copy.Folder()));
    EXPECT_EQ(store.Document(TCampaignFile::RankedChoice), nullptr);
    EXPECT_NE(store.Root(TCampaignFile::Ads), nullptr);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(store.SaveFolder());
    EXPECT_FALSE(QFile::exists(copy.FilePath("ranked_choice.xml")));
    EXPECT_EQ(messages.Texts(), QStringList{"Saved."});
}

TEST(CampaignStore, AFolderThatDoesNotExistReportsNineFilesAndStillGivesDocuments) {
    TScriptedMessages messages;
    TCampaignTx store;
    const QString folder = QDir::tempPath() + "/meridane-no-such-campaign-folder";
    EXPECT_FALSE(store.LoadFolder(folder));
    EXPECT_EQ(messages.Texts(), NineErrors);
    for (const auto& shown : messages.shown)
        EXPECT_EQ(shown.title, "Message");
    EXPECT_EQ(store.Folder, folder);
    QStringList failed = NineErrors;
    failed.replaceInStrings("Error reading ", "");
    EXPECT_EQ(store.FailedFiles(), failed);
    for (const TCampaignFile file : CampaignFiles) {
        if (file == TCampaignFile::RankedChoice) {
            EXPECT_EQ(store.Document(file), nullptr);
            continue;
        }
        ASSERT_NE(store.Document(file), nullptr);
        EXPECT_EQ(store.Root(file), nullptr);
    }
}

TEST(CampaignStore, EachUnreadableFileIsReportedAloneAndLoadingGoesOn) {
    struct TCase {
        const char* label;
        const char* file;
        const char* content; // null: the name is made a folder
        const char* message; // empty: no message
        bool failed;
    };
    const TCase cases[] = {
        {"unclosed element", "parties.xml", "<parties><party id='SOC'>", "Error reading parties.xml", true},
        {"blanks only", "issues.xml", "  \n\t ", "Error reading issues.xml", true},
        {"folder in place of the file", "events.xml", nullptr, "Error reading events.xml", true},
        {"zero length", "endorsers.xml", "", "", false},
        {"ads root of another name", "ads.xml", "<advertising><ad_type id='x'/></advertising>", "", false},
        {"malformed ranked choice", "ranked_choice.xml", "<ranked_choice><parties>",
         "Error reading ranked_choice.xml", true},
        {"folder named ranked_choice.xml", "ranked_choice.xml", nullptr, "", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.label);
        TScriptedMessages messages;
        TCampaignCopy copy;
        if (c.content) {
            copy.Write(c.file, c.content);
        } else {
            copy.Remove(c.file);
            ASSERT_TRUE(QDir().mkdir(copy.FilePath(c.file)));
        }
        TCampaignTx store;
        EXPECT_EQ(store.LoadFolder(copy.Folder()), !c.failed);
        EXPECT_EQ(messages.Texts(), *c.message ? QStringList{c.message} : QStringList{});
        EXPECT_EQ(store.FailedFiles(), c.failed ? QStringList{c.file} : QStringList{});
        const bool folderForRankedChoice = !c.content && QString(c.file) == "ranked_choice.xml";
        EXPECT_EQ(store.Document(TCampaignFile::RankedChoice) != nullptr, !folderForRankedChoice);
        EXPECT_NE(store.Root(TCampaignFile::Scenario), nullptr);
    }
}

TEST(CampaignStore, PathsStayUnicodeAndTakeASlashWhateverTheFolderEndsWith) {
    const QString names[] = {QString::fromUtf8("Rivi\xC3\xA8re \xC5\x8C"
                                               "taki \xE2\x80\x93 \xE5\x8C\x97"),
                             QStringLiteral("plain")};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        TScriptedMessages messages;
        TCampaignCopy copy("rivira-mini", name);
        TCampaignTx store;
        EXPECT_TRUE(store.LoadFolder(copy.Folder() + "/"));
        EXPECT_EQ(store.FilePath(TCampaignFile::Ads), copy.Folder() + "//ads.xml");
        EXPECT_TRUE(store.SaveFolder());
        TCampaignTx again;
        EXPECT_TRUE(again.LoadFolder(copy.Folder()));
        for (const TCampaignFile file : CampaignFiles)
            EXPECT_EQ(PrintedXml(again.Document(file)), PrintedXml(store.Document(file)));
        EXPECT_EQ(messages.Texts(), QStringList{"Saved."});
    }
}

TEST(CampaignStore, FilesThatAreNotUtf8AreReadAsWindows1252) {
    TScriptedMessages messages;
    TCampaignCopy copy;
    // "Troms\xF8 \x80" is "Tromsø €" in Windows-1252 and no valid UTF-8.
    copy.Write("relations.xml", "<relations><parties><relation from=\"Troms\xF8\" to=\"\x80\">Good</relation>"
                                "</parties></relations>");
    TCampaignTx store;
    ASSERT_TRUE(store.LoadFolder(copy.Folder()));
    tinyxml2::XMLElement* relation =
        ChildElement(ChildElement(store.Root(TCampaignFile::Relations), "parties", false), "relation", false);
    EXPECT_EQ(GetAttributeString(relation, "from", ""), QString::fromUtf8("Troms\xC3\xB8"));
    EXPECT_EQ(GetAttributeString(relation, "to", ""), QString::fromUtf8("\xE2\x82\xAC"));
    // Saved back as UTF-8.
    ASSERT_TRUE(store.SaveFolder());
    EXPECT_TRUE(copy.Read("relations.xml").contains("Troms\xC3\xB8"));
}
