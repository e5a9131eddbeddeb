#include "Campaign_list.h"
#include "Folders.h"
#include "Product.h"
#include "Scripted_messages.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
// A program folder and a documents folder of their own, both in a temporary folder.
class CampaignListTest : public ::testing::Test {
protected:
    CampaignListTest()
        : program(temp.filePath("program")), documents(temp.filePath("documents")),
          roots(program, documents) {}

    QString Official(const QString& name = QString()) const {
        return name.isEmpty() ? GetScenariosFolder() : GetScenariosFolder() + "/" + name;
    }
    QString User(const QString& name) const {
        return documents + "/" + ProductInfo.LongProductName + "/user_scenarios/" + name;
    }

    static void WriteFile(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
    }
    static void MakeCampaign(const QString& folder, const QByteArray& name) {
        WriteFile(folder + "/scenario.xml", "<scenario>\n  <name>" + name + "</name>\n</scenario>\n");
    }
    void WriteList(const QByteArray& bytes) { WriteFile(GetOfficialCampaignListPath(), bytes); }

    struct TLists {
        QStringList paths;
        QStringList names;
    };
    TLists Build() {
        TLists lists;
        BuildCampaignList(lists.paths, GetOfficialCampaignListPath());
        AddCampaignNames(lists.paths, lists.names);
        return lists;
    }

    QTemporaryDir temp;
    QString program;
    QString documents;
    TFolderRootsScope roots;
};
} // namespace

TEST_F(CampaignListTest, ListedOfficialCampaignsComeFirstThenTheOtherOfficialOnesThenTheUserOnes) {
    for (const char* name : {"alpha", "beta", "Gamma", "delta"})
        MakeCampaign(Official(name), QByteArray("Campaign ") + name);
    QDir().mkpath(Official("no-file"));
    MakeCampaign(Official("no-name"), "");
    MakeCampaign(User("mine"), "Mine");
    MakeCampaign(User("yours"), "Alpha");
    WriteList("// the order of the official campaigns\n\n  delta/  \nbeta\n   // gone\nno-name\ndelta\n");

    TScriptedMessages messages;
    const TLists lists = Build();
    EXPECT_EQ(lists.paths, QStringList({Official("delta"), Official("beta"), Official("delta"),
                                        Official("alpha"), Official("Gamma"), User("mine"), User("yours")}));
    EXPECT_EQ(lists.names, QStringList({"Campaign delta", "Campaign beta", "Campaign delta", "Campaign alpha",
                                        "Campaign Gamma", "Mine (User)", "Alpha (User)"}));
    EXPECT_TRUE(messages.shown.empty()) << messages.Texts().join(" | ").toStdString();

    const TLists again = Build();
    EXPECT_EQ(again.paths, lists.paths);
    EXPECT_EQ(again.names, lists.names);
}

TEST_F(CampaignListTest, ListLinesThatLeadOutOfTheOfficialFolderAreSkipped) {
    MakeCampaign(Official("alpha"), "Alpha");
    MakeCampaign(Official("alpha/inner"), "Inner");
    MakeCampaign(temp.filePath("outside"), "Outside");
    MakeCampaign(User("mine"), "Mine");
    const QByteArray lines[] = {
        "../../../outside",
        "..",
        ".",
        "alpha/inner",
        "alpha//",
        "alpha\\",
        temp.filePath("outside").toUtf8(),
        "/",
        "scenarios/../alpha",
    };
    for (const QByteArray& line : lines) {
        SCOPED_TRACE(line.toStdString());
        WriteList(line + "\n");
        TScriptedMessages messages;
        EXPECT_EQ(Build().paths, QStringList({Official("alpha"), User("mine")}));
        EXPECT_TRUE(messages.shown.empty());
    }
}

TEST_F(CampaignListTest, AMissingListFileIsReportedAndTheListGoesOn) {
    MakeCampaign(Official("alpha"), "Alpha");
    MakeCampaign(User("mine"), "Mine");
    TScriptedMessages messages;
    const TLists lists = Build();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Official scenarios file doesn't exist.");
    EXPECT_EQ(messages.shown[0].title, "");
    EXPECT_EQ(lists.names, QStringList({"Alpha", "Mine (User)"}));
}

TEST_F(CampaignListTest, AMissingOfficialFolderIsReportedAndUserCampaignsStillShow) {
    MakeCampaign(User("mine"), "Mine");
    WriteList("alpha\n");
    TScriptedMessages messages;
    EXPECT_EQ(Build().names, QStringList({"Mine (User)"}));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "File Error");
    EXPECT_TRUE(messages.shown[0].text.contains("scenarios")) << messages.shown[0].text.toStdString();
}

TEST_F(CampaignListTest, TheListFileIsReadInItsEncoding) {
    MakeCampaign(Official(QString::fromUtf8("Qu\xC3\xA9"
                                            "bec")),
                 "Quebec");
    MakeCampaign(Official("alpha"), "Alpha");
    const QString listed = QString::fromUtf8("alpha\r\nQu\xC3\xA9"
                                             "bec\r\n");
    QByteArray utf16("\xFF\xFE");
    utf16.append(reinterpret_cast<const char*>(listed.utf16()), listed.size() * 2);
    const std::pair<const char*, QByteArray> files[] = {
        {"UTF-8", listed.toUtf8()},
        {"UTF-8 with a mark", "\xEF\xBB\xBF" + listed.toUtf8()},
        {"UTF-16 with a mark", utf16},
        {"Windows-1252, old Mac line ends", "alpha\rQu\xE9"
                                            "bec\r"},
    };
    for (const auto& [label, bytes] : files) {
        SCOPED_TRACE(label);
        WriteList(bytes);
        TScriptedMessages messages;
        EXPECT_EQ(Build().names, QStringList({"Alpha", "Quebec"}));
    }
}

TEST_F(CampaignListTest, EntriesWithoutACampaignNameAreDroppedTheCallersToo) {
    MakeCampaign(Official("alpha"), "Alpha");
    MakeCampaign(User("kept"), "Kept");
    WriteList("// nothing listed\n");
    QStringList paths{temp.filePath("nothing-here"), User("kept")};
    TScriptedMessages messages;
    BuildCampaignList(paths, GetOfficialCampaignListPath());
    EXPECT_EQ(paths, QStringList({User("kept"), Official("alpha")}));
}

TEST_F(CampaignListTest, ReadScenarioNameGivesTheNameOrNothing) {
    const struct {
        const char* label;
        const char* xml; // null: no scenario.xml at all
        const char* name;
        bool reported;
    } cases[] = {
        {"a name", "<scenario><name>Rivira 2019</name></scenario>", "Rivira 2019", false},
        {"entities", "<scenario><name>Law &amp; Order</name></scenario>", "Law & Order", false},
        {"blanks kept", "<scenario><name>  Spaced  </name></scenario>", "  Spaced  ", false},
        {"no name element", "<scenario><title>x</title></scenario>", "", false},
        {"other root", "<campaign><name>x</name></campaign>", "", false},
        {"no file", nullptr, "", false},
        {"empty file", "", "", true},
        {"broken", "<scenario><name>x</scenario>", "", true},
        // The store reads files that are not UTF-8 in the older Windows code page; so does the list.
        {"Windows-1252", "<scenario><name>Qu\xE9" "bec \x96 2019</name></scenario>",
         "Qu\xC3\xA9" "bec \xE2\x80\x93 2019", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QString folder = temp.filePath(c.label);
        QDir().mkpath(folder);
        if (c.xml)
            WriteFile(folder + "/scenario.xml", c.xml);
        TScriptedMessages messages;
        EXPECT_EQ(ReadScenarioName(folder), QString::fromUtf8(c.name));
        ASSERT_EQ(messages.shown.size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_TRUE(messages.shown[0].text.startsWith("Error reading scenario.xml"));
            EXPECT_EQ(messages.shown[0].title, "Message");
        }
    }
}

TEST_F(CampaignListTest, OfficialFoldersAreThoseDirectlyInTheOfficialFolder) {
    QDir().mkpath(Official("alpha"));
    QDir().mkpath(program + "/data/scenarios-copy/alpha");
    QDir().mkpath(User("mine"));
    ASSERT_TRUE(QFile::link(Official(), temp.filePath("link-to-official")));
    const std::pair<QString, bool> cases[] = {
        {Official("alpha"), true},
        {Official("alpha") + "/", true},
        {Official("not-made-yet"), true},
        {Official("./alpha"), true},
        {temp.filePath("link-to-official") + "/alpha", true},
        {Official(), false},
        {Official("alpha/inner"), false},
        {program + "/data/scenarios-copy/alpha", false},
        {User("mine"), false},
        {Official("../../../documents/x"), false},
        {"data/scenarios/alpha", false},
        {"", false},
    };
    for (const auto& [path, official] : cases)
        EXPECT_EQ(IsOfficialCampaignFolder(path), official) << path.toStdString();
}
