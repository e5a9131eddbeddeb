#include "File_utilities.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {
void MakeFile(const QString& path, const QByteArray& content = "x") {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

QByteArray Content(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every file and folder under the root, relative, with each file's content.
QStringList Tree(const QString& root) {
    QStringList tree;
    const QDir top(root);
    const QFileInfoList entries =
        top.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink())
            tree << entry.fileName() + " -> link";
        else if (entry.isDir())
            for (const QString& inner : Tree(entry.filePath()))
                tree << entry.fileName() + "/" + inner;
        else
            tree << entry.fileName() + "=" + QString::fromUtf8(Content(entry.filePath()));
        if (entry.isDir() && !entry.isSymLink())
            tree << entry.fileName() + "/";
    }
    tree.sort();
    return tree;
}
} // namespace

TEST(ExtractLastPathPart, TakesWhatFollowsTheLastSlashOrBackslash) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:/games/campaigns\\Rivira", "Rivira"},
        {"name", "name"},
        {"a/b/", ""},
        {"a\\b/c", "c"},
        {"", ""},
        {"/root", "root"},
    };
    for (const auto& [path, last] : cases)
        EXPECT_EQ(ExtractLastPathPart(path), last) << path;
}

TEST(CleanTextLines, DropsBlankAndCommentLinesThenTrims) {
    QStringList lines = {"first",      "   // note", "\t",    "", "word // not a comment",
                         "  framed  ", "//",         "last\r"};
    CleanTextLines(lines);
    EXPECT_EQ(lines, QStringList({"first", "word // not a comment", "framed", "last"}));
}

TEST(IsValidFolderName, AcceptsOnlyNamesThatStayOneFolder) {
    for (const QString& name : QStringList{"My Campaign", "a.b c", QString::fromUtf8("\xC3\x89lection 2024"),
                                           "..a", " lead", "COM0", "CONSOLE", "LPT10", "nul-free"}) {
        EXPECT_TRUE(IsValidFolderName(name)) << name.toStdString();
    }
    for (const QString name : {"",          ".",   "..",  "...",     "   ",  "a.",          "a ",    "a/b",
                               "a\\b",      "a:b", "a*b", "a?b",     "a<b",  "a>b",         "a|b",   "a\"b",
                               "tab\there", "CON", "con", "Nul.txt", "com1", "LPT9.tar.gz", "AUX .x"}) {
        EXPECT_FALSE(IsValidFolderName(name)) << name.toStdString();
    }
}

TEST(ChildFolderPath, StaysDirectlyUnderTheParent) {
    QTemporaryDir root;
    const QString parent = root.filePath("campaigns");
    ASSERT_TRUE(QDir().mkpath(parent));
    EXPECT_EQ(ChildFolderPath(parent, "New one"), parent + "/New one");
    EXPECT_EQ(ChildFolderPath(parent + "/", "New one"), parent + "/New one");
    for (const char* name : {"..", ".", "../escape", "a/b", "", "con"})
        EXPECT_EQ(ChildFolderPath(parent, name), "") << name;
    ASSERT_TRUE(QDir().mkpath(root.filePath("elsewhere")));
    ASSERT_TRUE(QFile::link(root.filePath("elsewhere"), parent + "/linked"));
    EXPECT_EQ(ChildFolderPath(parent, "linked"), "");
}

TEST(ListFiles, AddsTheBareNamesOfMatchingFilesOnly) {
    QTemporaryDir root;
    for (const char* name : {"a.sav", "B.SAV", ".hidden.sav", "c.savx", "d.sav.bak", "README"})
        MakeFile(root.filePath(name));
    ASSERT_TRUE(QDir(root.path()).mkdir("folder.sav"));

    QStringList list;
    ASSERT_TRUE(ListFiles(root.path(), "*.sav", list));
    list.sort(Qt::CaseInsensitive);
    EXPECT_EQ(list, QStringList({".hidden.sav", "a.sav", "B.SAV"}));

    QStringList twice;
    ASSERT_TRUE(ListFiles(root.path(), "?.sav", twice));
    ASSERT_TRUE(ListFiles(root.path(), "?.sav", twice));
    EXPECT_EQ(twice.size(), 4);

    QStringList all;
    ASSERT_TRUE(ListFiles(root.path(), "*.*", all));
    EXPECT_EQ(all.size(), 6);
    EXPECT_TRUE(all.contains("README"));

    QStringList untouched = {"kept"};
    for (const char* pattern : {"", "  ", "a/b", "*:*", "a\\*"})
        EXPECT_FALSE(ListFiles(root.path(), pattern, untouched)) << pattern;
    EXPECT_FALSE(ListFiles(root.filePath("missing"), "*", untouched));
    EXPECT_EQ(untouched, QStringList{"kept"});
}

TEST(AddSubfolders, AddsEachSubfolderOnce) {
    QTemporaryDir root;
    for (const char* name : {"Alpha", "beta", ".hidden"})
        ASSERT_TRUE(QDir(root.path()).mkdir(name));
    MakeFile(root.filePath("file"));

    QStringList list = {root.path().toUpper() + "/ALPHA"};
    ASSERT_TRUE(AddSubfolders(root.path(), list));
    ASSERT_TRUE(AddSubfolders(root.path(), list));
    list.sort(Qt::CaseInsensitive);
    EXPECT_EQ(list, QStringList(
                        {root.path() + "/.hidden", root.path().toUpper() + "/ALPHA", root.path() + "/beta"}));
    EXPECT_FALSE(AddSubfolders(root.filePath("missing"), list));
    EXPECT_FALSE(AddSubfolders(root.filePath("file"), list));
}

TEST(CopyFolder, MergesTheTreeIntoTheDestination) {
    QTemporaryDir root;
    const QString source = root.filePath("source");
    const QString target = root.filePath("target");
    MakeFile(source + "/scenario.xml", "new");
    MakeFile(source + "/.hidden", "h");
    MakeFile(source + "/images/map.bmp", "map");
    ASSERT_TRUE(QDir().mkpath(source + "/empty"));
    MakeFile(target + "/scenario.xml", "old");
    MakeFile(target + "/mine.txt", "mine");

    const TFileOutcome outcome = CopyFolder(source, target);
    EXPECT_TRUE(outcome.ok) << outcome.message.toStdString();
    EXPECT_EQ(Tree(target), QStringList({".hidden=h", "empty/", "images/", "images/map.bmp=map",
                                         "mine.txt=mine", "scenario.xml=new"}));
    EXPECT_EQ(Tree(source).size(), 5);

    ASSERT_TRUE(CopyFolder(source, root.filePath("fresh/deep/copy")));
    EXPECT_EQ(Tree(root.filePath("fresh/deep/copy")), Tree(source));
}

TEST(CopyFolder, RefusesWhenOneFolderHoldsTheOther) {
    QTemporaryDir root;
    const QString source = root.filePath("campaign");
    MakeFile(source + "/scenario.xml");
    ASSERT_TRUE(QFile::link(source, root.filePath("alias")));
    const QStringList before = Tree(root.path());
    const std::pair<QString, QString> cases[] = {
        {source, source},
        {source, source + "/copy"},
        {source, root.filePath("alias/copy")},
        {source, root.path()},
        {source + "/", source + "/../campaign/inner"},
    };
    for (const auto& [from, to] : cases) {
        const TFileOutcome outcome = CopyFolder(from, to);
        EXPECT_FALSE(outcome.ok) << to.toStdString();
        EXPECT_TRUE(outcome.message.contains("inside")) << outcome.message.toStdString();
    }
    EXPECT_FALSE(CopyFolder(root.filePath("missing"), root.filePath("x")));
    EXPECT_FALSE(CopyFolder(source, "relative/target"));
    EXPECT_EQ(Tree(root.path()), before);
}

TEST(CopyFolder, DoesNotFollowLinks) {
    QTemporaryDir root;
    const QString source = root.filePath("source");
    MakeFile(source + "/own.txt", "own");
    MakeFile(root.filePath("secret/key.txt"), "secret");
    ASSERT_TRUE(QFile::link(root.filePath("secret"), source + "/folder-link"));
    ASSERT_TRUE(QFile::link(root.filePath("secret/key.txt"), source + "/file-link"));

    ASSERT_TRUE(CopyFolder(source, root.filePath("copy")));
    EXPECT_EQ(Tree(root.filePath("copy")), QStringList{"own.txt=own"});

    // Nor a link in the destination that would lead the copy out of it.
    MakeFile(source + "/images/map.bmp");
    ASSERT_TRUE(QFile::link(root.filePath("secret"), root.filePath("copy/images")));
    EXPECT_FALSE(CopyFolder(source, root.filePath("copy")));
    EXPECT_EQ(Tree(root.filePath("secret")), QStringList{"key.txt=secret"});
}

TEST(CopyFolder, AFailedCopyPutsTheDestinationBack) {
    QTemporaryDir root;
    const QString source = root.filePath("source");
    const QString target = root.filePath("target");
    MakeFile(source + "/a.txt", "new a");
    MakeFile(source + "/b/c.txt", "c");
    MakeFile(source + "/z.txt", "z");
    MakeFile(target + "/a.txt", "old a");
    ASSERT_TRUE(QDir().mkpath(target + "/z.txt")); // a folder where the copy needs a file
    const QStringList before = Tree(target);

    const TFileOutcome outcome = CopyFolder(source, target);
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.message.contains("z.txt")) << outcome.message.toStdString();
    EXPECT_EQ(Tree(target), before);
}
