// What must hold whatever the disk, the files or the timing do: a save is all or nothing, a damaged file is
// never taken for read, and every value comes back from a save as it went in.

#include "Campaign_fixture.h"
#include "Campaign_tx.h"
#include "Safe_save.h"
#include "Scripted_messages.h"
#include "Text_decoding.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QMap>
#include <utility>
#include <vector>

namespace {

using TPoint = std::pair<TSaveStep, QString>;

// Marks every document, so that a file of the new save can be told from one of the old.
void MarkEveryFile(TCampaignTx& store, const char* mark) {
    for (const TCampaignFile file : CampaignFiles)
        if (tinyxml2::XMLElement* root = store.Root(file))
            root->SetAttribute("save_mark", mark);
}

// Every step a save of the store takes, in order.
std::vector<TPoint> SavePoints(const TCampaignCopy& copy) {
    TScriptedMessages messages;
    TCampaignTx store;
    EXPECT_TRUE(store.LoadFolder(copy.Folder()));
    std::vector<TPoint> points;
    TSaveFailurePointScope record([&](TSaveStep step, const QString& name) {
        points.emplace_back(step, name);
        return TStepOutcome::Go;
    });
    EXPECT_TRUE(store.SaveFolder());
    return points;
}

// The failure point that answers `outcome` at the step numbered `at` and lets every other step go.
TSaveFailurePoint At(std::size_t at, TStepOutcome outcome) {
    return [at, outcome, count = std::size_t{0}](TSaveStep, const QString&) mutable {
        return count++ == at ? outcome : TStepOutcome::Go;
    };
}

// Puts the folder back to exactly these files (cheaper than a new copy for each of many runs).
void ResetFolder(const TCampaignCopy& copy, const QMap<QString, QByteArray>& files) {
    for (const QString& name : copy.Snapshot().keys())
        copy.Remove(name);
    for (auto file = files.begin(); file != files.end(); ++file)
        copy.Write(file.key(), file.value());
}

bool HoldsWorkFiles(const TCampaignCopy& copy) {
    for (const QString& name : copy.Snapshot().keys())
        if (IsSaveWorkFile(name))
            return true;
    return false;
}

std::string StepName(const TPoint& point) {
    static const char* const names[] = {"open", "write", "flush", "journal", "switch", "remove journal"};
    return std::string(names[static_cast<int>(point.first)]) + " " + point.second.toStdString();
}

} // namespace

TEST(CampaignCrashSafety, AfterAStopAtAnyStepTheNextLoadSeesOneWholeSave) {
    TDiskSyncOffScope quick;
    // The old save: every file as the store writes it, marked.
    TCampaignCopy probe;
    QMap<QString, QByteArray> oldFiles;
    {
        TScriptedMessages messages;
        TCampaignTx store;
        ASSERT_TRUE(store.LoadFolder(probe.Folder()));
        MarkEveryFile(store, "old");
        ASSERT_TRUE(store.SaveFolder());
        oldFiles = probe.Snapshot();
    }
    const std::vector<TPoint> points = SavePoints(probe);
    ASSERT_GT(points.size(), 40u);
    int oldSeen = 0;
    int newSeen = 0;
    for (std::size_t at = 0; at < points.size(); ++at) {
        SCOPED_TRACE(StepName(points[at]));
        TScriptedMessages messages;
        ResetFolder(probe, oldFiles);
        const TCampaignCopy& copy = probe;
        TCampaignTx store;
        ASSERT_TRUE(store.LoadFolder(copy.Folder()));
        MarkEveryFile(store, "new");
        {
            TSaveFailurePointScope stop(At(at, TStepOutcome::Stop));
            EXPECT_FALSE(store.SaveFolder());
        }
        EXPECT_EQ(messages.Texts(), QStringList{});

        TCampaignTx next;
        ASSERT_TRUE(next.LoadFolder(copy.Folder()));
        const auto files = copy.Snapshot();
        EXPECT_FALSE(HoldsWorkFiles(copy)) << QStringList(files.keys()).join(' ').toStdString();
        ASSERT_EQ(files.keys(), oldFiles.keys());
        int fromOld = 0;
        for (const TCampaignFile file : CampaignFiles) {
            const char* mark = next.Root(file)->Attribute("save_mark");
            fromOld += QByteArray(mark) == "old" ? 1 : 0;
        }
        EXPECT_TRUE(fromOld == 0 || fromOld == CampaignFileCount) << fromOld << " files of the old save";
        if (fromOld == CampaignFileCount) {
            EXPECT_EQ(files, oldFiles);
            ++oldSeen;
        } else {
            ++newSeen;
        }
    }
    // Stops before the journal leave the old save, stops after it the new one.
    EXPECT_GT(oldSeen, 0);
    EXPECT_GT(newSeen, 0);
}

TEST(CampaignCrashSafety, AFailedWriteOrFlushReportsTheFileAndChangesNothing) {
    TDiskSyncOffScope quick;
    const TCampaignCopy copy;
    const auto before = copy.Snapshot();
    const std::vector<TPoint> points = SavePoints(copy);
    for (std::size_t at = 0; at < points.size(); ++at) {
        const TSaveStep step = points[at].first;
        if (step != TSaveStep::OpenFile && step != TSaveStep::WriteFile && step != TSaveStep::FlushFile &&
            step != TSaveStep::WriteJournal)
            continue;
        SCOPED_TRACE(StepName(points[at]));
        TScriptedMessages messages;
        ResetFolder(copy, before);
        TCampaignTx store;
        ASSERT_TRUE(store.LoadFolder(copy.Folder()));
        MarkEveryFile(store, "new");
        TSaveFailurePointScope fail(At(at, TStepOutcome::Fail));
        EXPECT_FALSE(store.SaveFolder());
        const QString failed =
            points[at].second.isEmpty() ? QDir::toNativeSeparators(copy.Folder()) : points[at].second;
        EXPECT_EQ(messages.Texts(), QStringList{"Error writing " + failed +
                                                ". The campaign was not saved; its files are unchanged."});
        EXPECT_EQ(copy.Snapshot(), before);
    }
}

TEST(CampaignCrashSafety, AFailedSwitchIsFinishedByTheNextLoad) {
    TScriptedMessages messages;
    TCampaignCopy copy;
    TCampaignTx store;
    ASSERT_TRUE(store.LoadFolder(copy.Folder()));
    MarkEveryFile(store, "new");
    {
        TSaveFailurePointScope fail([](TSaveStep step, const QString& name) {
            return step == TSaveStep::SwitchFile && name == "events.xml" ? TStepOutcome::Fail
                                                                         : TStepOutcome::Go;
        });
        EXPECT_FALSE(store.SaveFolder());
    }
    EXPECT_EQ(messages.Texts(), QStringList{"Error replacing events.xml. The save will be completed the next "
                                            "time the campaign is loaded."});
    TCampaignTx next;
    ASSERT_TRUE(next.LoadFolder(copy.Folder()));
    for (const TCampaignFile file : CampaignFiles)
        EXPECT_STREQ(next.Root(file)->Attribute("save_mark"), "new") << CampaignFileName(file).toStdString();
    EXPECT_FALSE(HoldsWorkFiles(copy));
}

TEST(CampaignLoad, AFileWithoutItsOwnRootFailsAndIsNeverSavedOver) {
    const struct {
        const char* label;
        QByteArray bytes;
    } cases[] = {
        {"stray end tag first", "</party><parties><party id=\"SOC\"/></parties>"},
        {"text alone", "parties, but no XML"},
        {"comment alone", "<!-- parties -->"},
        {"another file's root", "<issues/>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TScriptedMessages messages;
        TCampaignCopy copy;
        copy.Write("parties.xml", c.bytes);
        TCampaignTx store;
        EXPECT_FALSE(store.LoadFolder(copy.Folder()));
        EXPECT_EQ(store.FailedFiles(), QStringList{"parties.xml"});
        EXPECT_FALSE(store.SaveFolder());
        EXPECT_EQ(copy.Read("parties.xml"), c.bytes);
    }
}

TEST(CampaignSave, ADocumentThatWouldNotReadBackIsNeverWritten) {
    const struct {
        const char* label;
        void (*spoil)(TCampaignTx&);
    } cases[] = {
        {"root renamed",
         [](TCampaignTx& store) { store.Root(TCampaignFile::Events)->SetName("happenings"); }},
        {"element name with a blank",
         [](TCampaignTx& store) {
             tinyxml2::XMLElement* root = store.Root(TCampaignFile::Events);
             root->InsertEndChild(root->GetDocument()->NewElement("two words"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TScriptedMessages messages;
        TCampaignCopy copy;
        TCampaignTx store;
        ASSERT_TRUE(store.LoadFolder(copy.Folder()));
        const auto before = copy.Snapshot();
        c.spoil(store);
        EXPECT_FALSE(store.SaveFolder());
        EXPECT_EQ(messages.Texts(),
                  QStringList{"events.xml would not read back as it stands. The campaign was "
                              "not saved; its files are unchanged."});
        EXPECT_EQ(copy.Snapshot(), before);
    }
}

TEST(CampaignSave, AReferenceToALoneSurrogateIsMendedSoEverySavedFileIsUtf8) {
    TScriptedMessages messages;
    TCampaignCopy copy;
    copy.Write("ads.xml",
               "<ads><ad_type id=\"&#xD800;A\"><name>Caf\xC3\xA9 &#xDC00;&#x1F600;</name></ad_type></ads>");
    for (int round = 0; round < 3; ++round) {
        TCampaignTx store;
        ASSERT_TRUE(store.LoadFolder(copy.Folder()));
        ASSERT_TRUE(store.SaveFolder());
        EXPECT_TRUE(IsValidUtf8(copy.Read("ads.xml"))) << round;
    }
    TCampaignTx store;
    ASSERT_TRUE(store.LoadFolder(copy.Folder()));
    tinyxml2::XMLElement* ad = ChildElement(store.Root(TCampaignFile::Ads), "ad_type", false);
    // Each unusable sequence becomes U+FFFD (one or more); the accented letter stays one letter, as the
    // file was never read in the older code page.
    const QChar replacement(0xFFFD);
    const QString id = GetAttributeString(ad, "id", "");
    EXPECT_TRUE(id.startsWith(replacement));
    EXPECT_EQ(QString(id).remove(replacement), "A");
    const QString name = GetElementText(ChildElement(ad, "name", false));
    EXPECT_TRUE(name.contains(replacement));
    EXPECT_EQ(QString(name).remove(replacement), QString::fromUtf8("Caf\xC3\xA9 \xF0\x9F\x98\x80"));
}

TEST(CampaignSave, ValuesSurviveLoadSaveLoadUnchanged) {
    TScriptedMessages messages;
    TCampaignCopy copy;
    copy.Write("ads.xml", "<?xml version=\"1.0\"?>\nOld notes\n<ads><ad_type id=\"a&#13;b\" "
                          "note=\"tab&#9;here\"><name>line&#13;&#10;break&#13;</name></ad_type></ads>\n");
    QByteArray firstSave;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        TCampaignTx store;
        ASSERT_TRUE(store.LoadFolder(copy.Folder()));
        tinyxml2::XMLElement* ad = ChildElement(store.Root(TCampaignFile::Ads), "ad_type", false);
        EXPECT_EQ(GetAttributeString(ad, "id", ""), "a\rb");
        EXPECT_EQ(GetAttributeString(ad, "note", ""), "tab\there");
        EXPECT_EQ(GetElementText(ChildElement(ad, "name", false)), "line\r\nbreak\r");
        ASSERT_TRUE(store.SaveFolder());
        if (round == 0)
            firstSave = copy.Read("ads.xml");
        else
            EXPECT_EQ(copy.Read("ads.xml"), firstSave);
    }
    EXPECT_TRUE(firstSave.contains("Old notes"));
}
