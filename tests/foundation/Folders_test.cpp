#include "File_utilities.h"
#include "Folders.h"
#include "Product.h"
#include "Scripted_messages.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {
void MakeFile(const QString& path, const QByteArray& content = "x") {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

class FoldersTest : public ::testing::Test {
protected:
    QTemporaryDir root;
    QString Path(const QString& relative) const { return root.filePath(relative); }
};

class UserFoldersTest : public FoldersTest {
protected:
    TScriptedMessages messages;
    TFolderRootsScope roots{Path("program"), Path("documents")};
    QString DataFolder() const { return Path("documents/") + ProductInfo.LongProductName; }
};
} // namespace

TEST_F(FoldersTest, CreateUniqueFolderTakesTheFirstFreeName) {
    const struct {
        const char* label;
        QStringList folders;
        QStringList files;
        const char* expected;
    } cases[] = {
        {"nothing there", {}, {}, "temp"},
        {"temp and temp2 taken", {"temp", "temp2"}, {}, "temp3"},
        {"a gap is filled", {"temp", "temp3"}, {}, "temp2"},
        {"a file holds the name", {}, {"temp"}, "temp2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QTemporaryDir parent;
        for (const QString& folder : c.folders)
            ASSERT_TRUE(QDir(parent.path()).mkpath(folder + "/inside"));
        for (const QString& file : c.files)
            MakeFile(parent.filePath(file));
        const QString made = CreateUniqueFolder(parent.path(), "temp");
        EXPECT_EQ(made, parent.path() + "/" + c.expected);
        EXPECT_TRUE(QFileInfo(made).isDir());
        EXPECT_TRUE(Entries(made).isEmpty());
        for (const QString& folder : c.folders)
            EXPECT_EQ(Entries(parent.filePath(folder)), QStringList{"inside"});
    }
}

TEST_F(FoldersTest, CreateUniqueFolderRefusesNamesAndParentsThatLeadElsewhere) {
    for (const char* name : {"", "..", "a/b", "..\\up", "x:y", "con", "trailing."}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(CreateUniqueFolder(root.path(), name), "");
    }
    EXPECT_EQ(CreateUniqueFolder("relative/parent", "temp"), "");
    EXPECT_EQ(CreateUniqueFolder("", "temp"), "");
    MakeFile(Path("plain-file"));
    EXPECT_EQ(CreateUniqueFolder(Path("plain-file"), "temp"), "");
    EXPECT_EQ(Entries(root.path()), QStringList{"plain-file"});
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath("relative")));
}

TEST_F(FoldersTest, CreateUniqueFolderMakesAMissingParentAndJoinsWithOneSeparator) {
    EXPECT_EQ(CreateUniqueFolder(Path("a/b") + "/", "temp"), Path("a/b/temp"));
    EXPECT_TRUE(QFileInfo(Path("a/b/temp")).isDir());
}

TEST(FirstFreeName, TriesTheNameThenNumbersFromTwoUpToTheLast) {
    QStringList tried;
    EXPECT_EQ(FirstFreeName("temp",
                            [&](const QString& candidate) {
                                tried << candidate;
                                return true;
                            }),
              "");
    ASSERT_EQ(tried.size(), LastUniqueNumber);
    EXPECT_EQ(tried.first(), "temp");
    EXPECT_EQ(tried.at(1), "temp2");
    EXPECT_EQ(tried.last(), "temp99999");
    EXPECT_EQ(FirstFreeName("save.tmp", [](const QString& candidate) { return candidate == "save.tmp"; }),
              "save.tmp2");
}

TEST_F(FoldersTest, UniqueFileNameSkipsFilesAndFolders) {
    const QString base = Path("save.tmp");
    EXPECT_EQ(UniqueFileName(base), base);
    MakeFile(base);
    EXPECT_EQ(UniqueFileName(base), base + "2");
    ASSERT_TRUE(QDir().mkdir(base + "2"));
    EXPECT_EQ(UniqueFileName(base), base + "3");
    EXPECT_EQ(Entries(root.path()), QStringList({"save.tmp", "save.tmp2"}));
    EXPECT_EQ(UniqueFileName("relative.sav"), UniqueFileNameError);
}

TEST_F(FoldersTest, EnsureFolder) {
    EXPECT_TRUE(EnsureFolder(root.path()));
    EXPECT_TRUE(EnsureFolder(Path("x/y/z")));
    EXPECT_TRUE(QFileInfo(Path("x/y/z")).isDir());
    MakeFile(Path("file"));
    EXPECT_FALSE(EnsureFolder(Path("file")));
    EXPECT_FALSE(EnsureFolder(Path("file/below")));
    EXPECT_FALSE(EnsureFolder(""));
    EXPECT_FALSE(EnsureFolder("relative-folder"));
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath("relative-folder")));
}

TEST_F(FoldersTest, CreateUniqueTempFolderReportsOnlyRealFailures) {
    TScriptedMessages messages;
    ASSERT_TRUE(QDir(root.path()).mkdir("temp"));
    ASSERT_TRUE(QDir(root.path()).mkdir("temp2"));
    EXPECT_EQ(CreateUniqueTempFolder(root.path(), "temp"), Path("temp3"));
    EXPECT_TRUE(messages.shown.empty());

    MakeFile(Path("file"));
    EXPECT_EQ(CreateUniqueTempFolder(Path("file"), "temp"), "");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Error creating temporary folder.");
    EXPECT_EQ(messages.shown[0].title, "");
}

TEST_F(FoldersTest, ProgramFoldersFollowTheExecutableUnlessMoved) {
    EXPECT_EQ(GetProgramFolder(), QCoreApplication::applicationDirPath() + "/");
    TFolderRootsScope roots(Path("program"), Path("documents"));
    EXPECT_EQ(GetProgramFolder(), Path("program/"));
    EXPECT_EQ(GetDataFolder(), Path("program/data/"));
    EXPECT_EQ(GetScenariosFolder(), Path("program/data/scenarios"));
    EXPECT_TRUE(Entries(root.path()).isEmpty());
}

TEST_F(UserFoldersTest, UserFoldersAreMadeOnFirstUse) {
    EXPECT_EQ(GetSaveGamesFolder(), DataFolder() + "/savegames");
    EXPECT_EQ(GetUserScenariosFolder(), DataFolder() + "/user_scenarios");
    EXPECT_EQ(GetOptionsFolder(), DataFolder() + "/options");
    EXPECT_EQ(GetDocumentsDataFolder(), DataFolder());
    EXPECT_EQ(Entries(DataFolder()), QStringList({"options", "savegames", "user_scenarios"}));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(UserFoldersTest, AFileInTheWayIsReportedOnce) {
    ASSERT_TRUE(QDir().mkpath(DataFolder()));
    MakeFile(DataFolder() + "/savegames");
    MakeFile(DataFolder() + "/options");
    EXPECT_EQ(GetSaveGamesFolder(), "");
    EXPECT_EQ(GetOptionsFolder(), "");
    EXPECT_FALSE(CreateFolder(DataFolder() + "/savegames"));
    EXPECT_EQ(messages.Texts(), QStringList({"Unable to create " + DataFolder() + "/savegames folder.",
                                             "Unable to create folder " + DataFolder() + "/options",
                                             "Unable to create " + DataFolder() + "/savegames folder."}));
    for (const auto& shown : messages.shown)
        EXPECT_EQ(shown.title, "File Error");
}

TEST_F(UserFoldersTest, NoDataFolderMeansNoUserFoldersAndOneMessageEach) {
    const struct {
        const char* label;
        QString documents;
        QString message;
    } cases[] = {
        {"documents folder not found", "relative/documents", "Unable to find the documents folder."},
        {"data folder blocked by a file", Path("blocked"),
         "Unable to create folder " + Path("blocked/") + ProductInfo.LongProductName},
    };
    ASSERT_TRUE(QDir().mkpath(Path("blocked")));
    MakeFile(Path("blocked/") + ProductInfo.LongProductName);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TFolderRootsScope moved(Path("program"), c.documents);
        messages.shown.clear();
        EXPECT_EQ(GetDocumentsDataFolder(), "");
        EXPECT_EQ(GetUserScenariosFolder(), "");
        EXPECT_EQ(GetSaveGamesFolder(), "");
        EXPECT_EQ(GetOptionsFolder(), "");
        EXPECT_EQ(messages.Texts(), QStringList(4, c.message));
    }
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath("relative")));
    EXPECT_FALSE(QFileInfo::exists("/" + ProductInfo.LongProductName));
}
