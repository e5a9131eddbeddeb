#include "Safe_save.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

namespace {

class SafeSaveTest : public ::testing::Test {
protected:
    QTemporaryDir temp;
    QString folder = temp.path();

    void Put(const QString& name, const QByteArray& bytes) const {
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    QMap<QString, QByteArray> Files() const {
        QMap<QString, QByteArray> files;
        const QDir dir(folder);
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
            QFile file(dir.filePath(name));
            files.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : "<unreadable>");
        }
        return files;
    }
};

} // namespace

TEST_F(SafeSaveTest, WritesEveryFileAndLeavesNothingOfItsOwn) {
    Put("a.xml", "old a");
    Put(".hidden", "someone else's");
    const TSaveOutcome outcome =
        SaveFilesTogether(folder, {{"a.xml", "new a"}, {QString::fromUtf8("b \xC3\xA9.xml"), ""}});
    EXPECT_EQ(outcome.kind, TSaveOutcome::Saved);
    const QMap<QString, QByteArray> expected = {
        {".hidden", "someone else's"}, {"a.xml", "new a"}, {QString::fromUtf8("b \xC3\xA9.xml"), ""}};
    EXPECT_EQ(Files(), expected);
}

// What a save cut off at each moment leaves behind, and what the next load makes of it.
TEST_F(SafeSaveTest, AnInterruptedSaveIsFinishedWhenItsJournalIsWholeAndDroppedOtherwise) {
    const QByteArray journal = "meridane save journal 1\na.xml\nb.xml\nend\n";
    const struct {
        const char* label;
        QMap<QString, QByteArray> left;
        QMap<QString, QByteArray> settled;
    } cases[] = {
        {"work files, no journal",
         {{"a.xml", "old a"},
          {"b.xml", "old b"},
          {".meridane-saving.a.xml", "new a"},
          {".meridane-saving.b.xml", "ne"}},
         {{"a.xml", "old a"}, {"b.xml", "old b"}}},
        {"journal being written",
         {{"a.xml", "old a"},
          {".meridane-saving.a.xml", "new a"},
          {".meridane-save-journal.new", "meridane sa"}},
         {{"a.xml", "old a"}}},
        {"journal in place, nothing switched",
         {{"a.xml", "old a"},
          {"b.xml", "old b"},
          {".meridane-saving.a.xml", "new a"},
          {".meridane-saving.b.xml", "new b"},
          {".meridane-save-journal", journal}},
         {{"a.xml", "new a"}, {"b.xml", "new b"}}},
        {"switched half way",
         {{"a.xml", "new a"},
          {"b.xml", "old b"},
          {".meridane-saving.b.xml", "new b"},
          {".meridane-save-journal", journal}},
         {{"a.xml", "new a"}, {"b.xml", "new b"}}},
        {"switched, journal left",
         {{"a.xml", "new a"}, {".meridane-save-journal", journal}},
         {{"a.xml", "new a"}}},
        {"journal cut short",
         {{"a.xml", "old a"},
          {".meridane-saving.a.xml", "new a"},
          {".meridane-save-journal", journal.left(30)}},
         {{"a.xml", "old a"}}},
        {"journal naming a path outside the folder",
         {{"a.xml", "old a"},
          {".meridane-saving.a.xml", "new a"},
          {".meridane-save-journal", "meridane save journal 1\n../a.xml\nend\n"}},
         {{"a.xml", "old a"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QTemporaryDir caseFolder;
        folder = caseFolder.path();
        for (auto it = c.left.begin(); it != c.left.end(); ++it)
            Put(it.key(), it.value());
        EXPECT_TRUE(FinishInterruptedSave(folder));
        EXPECT_EQ(Files(), c.settled);
    }
}

TEST_F(SafeSaveTest, WorkFilesAreTheOnesOfTheSaveOnly) {
    EXPECT_TRUE(IsSaveWorkFile(".meridane-save-journal"));
    EXPECT_TRUE(IsSaveWorkFile(".meridane-save-journal.new"));
    EXPECT_TRUE(IsSaveWorkFile(".meridane-saving.parties.xml"));
    EXPECT_FALSE(IsSaveWorkFile("parties.xml"));
    EXPECT_FALSE(IsSaveWorkFile(".meridane-notes"));
    EXPECT_FALSE(IsSaveWorkFile("meridane-saving.parties.xml"));
}
