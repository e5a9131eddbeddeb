// Whole games saved and loaded: created games of the test and stock campaigns round-trip to the byte, the
// random generator never moves, and a damaged file gives no game, names its file and line, and leaves the
// caller's game as it was.

#include "Borrowed_store.h"
#include "Campaign_copy.h"
#include "Creation_fixture.h"
#include "Date_value.h"
#include "Folders.h"
#include "Leader.h"
#include "Player.h"
#include "Qt_printers.h"
#include "Random_source.h"
#include "Round_trip.h"
#include "Safe_save.h"
#include "Saved_game.h"
#include "Scripted_messages.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace CreationFixture;

namespace {

// Equal bytes, or the first line where they part, with the lines before it.
testing::AssertionResult SameLines(const QByteArray& got, const QByteArray& expected) {
    if (got == expected)
        return testing::AssertionSuccess();
    const QList<QByteArray> a = got.split('\n');
    const QList<QByteArray> b = expected.split('\n');
    qsizetype line = 0;
    while (line < a.size() && line < b.size() && a[line] == b[line])
        ++line;
    auto failure = testing::AssertionFailure();
    failure << "the texts part at line " << line + 1 << " of " << a.size() << "/" << b.size() << ":\n";
    for (qsizetype i = std::max<qsizetype>(0, line - 6); i < line; ++i)
        failure << "  " << a[i].toStdString() << "\n";
    failure << "- got      " << (line < a.size() ? a[line].toStdString() : "<end>") << "\n";
    failure << "- expected " << (line < b.size() ? b[line].toStdString() : "<end>");
    return failure;
}

const QStringList Header = {QStringLiteral("window line"), QString(), QStringLiteral("NULL")};

// The stock campaign lies in the program's official folder, the test campaigns in the user's.
class SavedGame : public testing::Test {
protected:
    QTemporaryDir documents;
    TFolderRootsScope roots{FixturePath(QStringLiteral("../..")), documents.path()};
    TCampaignFolders folders{GetScenariosFolder(), QFileInfo(TestCampaign()).path()};

    std::unique_ptr<TGameEngine> Create(const TCampaignCase& c) {
        auto store = LoadStore(c.folder, c.primaries);
        if (!store)
            return nullptr;
        SeedRandom(20261217);
        TGameCreation creation = TGameEngine::Create(store);
        return std::move(creation.Engine);
    }
};

} // namespace

TEST_F(SavedGame, ACreatedGameRoundTripsToTheByteWithoutDrawingARandomNumber) {
    for (const TCampaignCase& c : Campaigns()) {
        SCOPED_TRACE(c.name);
        TScriptedMessages messages;
        const auto game = Create(c);
        ASSERT_NE(game, nullptr);

        const std::uint64_t draws = RandomDrawCount();
        const QByteArray saved = game->SaveGameBytes(Header);
        EXPECT_EQ(RandomDrawCount(), draws) << "saving draws nothing";
        TLoadedGame loaded = TGameEngine::LoadGameBytes(saved, QStringLiteral("game.sav"), folders);
        EXPECT_EQ(RandomDrawCount(), draws) << "loading draws nothing";
        ASSERT_FALSE(loaded.Error) << loaded.Error->Message().toStdString();
        ASSERT_NE(loaded.Engine, nullptr);
        EXPECT_EQ(loaded.Header, Header);
        EXPECT_TRUE(SameLines(loaded.Engine->SaveGameBytes(Header), saved));
        EXPECT_TRUE(messages.shown.empty()) << messages.Texts().join(" | ").toStdString();

        const TGameEngine& copy = *loaded.Engine;
        EXPECT_TRUE(copy.Setup.Created);
        ASSERT_NE(copy.CampaignStore, nullptr);
        EXPECT_EQ(QFileInfo(copy.CampaignFolder).canonicalFilePath(),
                  QFileInfo(c.folder).canonicalFilePath());
        EXPECT_EQ(copy.CurrentPlayerIndex, game->CurrentPlayerIndex);
        EXPECT_EQ(copy.Players.Current, copy.Players.GetPlayerAt(copy.CurrentPlayerIndex));
        EXPECT_EQ(copy.IssuesG.Platforms.size(), game->IssuesG.Platforms.size());
        for (const auto& player : copy.Players.List) {
            ASSERT_NE(player->Leader, nullptr);
            EXPECT_EQ(player->Leader->Player, player.get());
            EXPECT_TRUE(copy.Players.IsValidPlayer(player->Leader->DebateFocus));
            ASSERT_NE(player->EndorserOffers, nullptr);
        }
    }
}

// The body holds no leader's issue differences: the load computes them, as the turn's start does.
TEST_F(SavedGame, ALoadedGameKnowsItsLeadersIssueDifferences) {
    TScriptedMessages messages;
    const auto game = Create(Campaigns().front());
    ASSERT_NE(game, nullptr);
    game->IssuesG.RefreshLeaderDistances();
    TLoadedGame loaded =
        TGameEngine::LoadGameBytes(game->SaveGameBytes(Header), QStringLiteral("game.sav"), folders);
    ASSERT_NE(loaded.Engine, nullptr);
    const auto& players = game->Players.List;
    const auto& copies = loaded.Engine->Players.List;
    ASSERT_EQ(copies.size(), players.size());
    int differences = 0;
    for (std::size_t i = 0; i < players.size(); ++i)
        for (std::size_t j = 0; j < players.size(); ++j) {
            if (i == j)
                continue;
            const double difference = players[i]->Leader->IssueDistances.GetDistance(players[j]->Leader);
            differences += difference != 0;
            EXPECT_EQ(copies[i]->Leader->IssueDistances.GetDistance(copies[j]->Leader), difference)
                << players[i]->Leader->Id.toStdString() << " to " << players[j]->Leader->Id.toStdString();
        }
    EXPECT_GT(differences, 0) << "the campaign's leaders differ on some issue";
}

// A game saved between the two rounds of a two-round election loads with its second round still ahead.
TEST_F(SavedGame, ATwoRoundElectionKeepsItsSecondRoundDate) {
    TScriptedMessages messages;
    TCampaignCopy copy({{QStringLiteral("political_units.xml"),
                         {{QStringLiteral("<poll_close_time>1900</poll_close_time>"),
                           QStringLiteral("<poll_close_time>1900</poll_close_time><elections>"
                                          "<election type=\"general\" direct_pop_vote=\"true\" "
                                          "two_round=\"true\" ranked_choice=\"false\">"
                                          "<two_round_date year=\"2021\" month=\"7\" day=\"1\"/>"
                                          "</election></elections>")}}}});
    TGameCreation creation = TGameEngine::Create(BorrowStore(copy.store));
    ASSERT_NE(creation.Engine, nullptr);
    TGameEngine& game = *creation.Engine;
    game.Calendar.CurrentDate = game.Calendar.EndDate; // the first round's day
    const TDateValue secondRound = EncodeDateValue(2021, 7, 1);
    ASSERT_GT(secondRound, game.Calendar.EndDate);

    const TCampaignFolders here{GetScenariosFolder(), QFileInfo(copy.folder.path()).path()};
    TLoadedGame loaded =
        TGameEngine::LoadGameBytes(game.SaveGameBytes(Header), QStringLiteral("game.sav"), here);
    ASSERT_FALSE(loaded.Error) << loaded.Error->Message().toStdString();
    ASSERT_NE(loaded.Engine, nullptr);
    const TPU* root = game.RootUnit.get();
    const TPU* loadedRoot = loaded.Engine->RootUnit.get();
    ASSERT_EQ(loadedRoot->GetFundamentalCount(), root->GetFundamentalCount());
    for (int i = 0; i < root->GetFundamentalCount(); ++i) {
        const TPU* unit = root->GetFundamental(i);
        SCOPED_TRACE(unit->Name.toStdString());
        const TElection* general = unit->FindElection(nullptr);
        ASSERT_NE(general, nullptr);
        EXPECT_TRUE(general->TwoRound);
        EXPECT_EQ(general->TwoRoundDate, secondRound);
        const TElection* reloaded = loadedRoot->GetFundamental(i)->FindElection(nullptr);
        ASSERT_NE(reloaded, nullptr);
        EXPECT_TRUE(reloaded->TwoRound);
        EXPECT_EQ(reloaded->TwoRoundDate, secondRound);
    }
}

TEST_F(SavedGame, TheFilePairWritesOnceAndReadsBack) {
    TScriptedMessages messages;
    const auto game = Create(Campaigns().front());
    ASSERT_NE(game, nullptr);
    QTemporaryDir saves;
    const QString path = saves.filePath(QStringLiteral("game.sav"));
    EXPECT_EQ(game->SaveGame(path, Header), QString());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), game->SaveGameBytes(Header));
    EXPECT_EQ(QDir(saves.path()).entryList(QDir::Files), QStringList{QStringLiteral("game.sav")});

    TLoadedGame loaded = TGameEngine::LoadGame(path, folders);
    ASSERT_FALSE(loaded.Error) << loaded.Error->Message().toStdString();
    EXPECT_TRUE(SameLines(loaded.Engine->SaveGameBytes(Header), game->SaveGameBytes(Header)));

    const QString nowhere = saves.filePath(QStringLiteral("missing/game.sav"));
    EXPECT_TRUE(game->SaveGame(nowhere, Header).contains(QStringLiteral("game.sav")));
    EXPECT_FALSE(QFileInfo::exists(nowhere));
    const TLoadedGame none = TGameEngine::LoadGame(nowhere, folders);
    ASSERT_TRUE(none.Error);
    EXPECT_TRUE(none.Error->Message().contains(nowhere));
}

TEST_F(SavedGame, NoSaveIsMadeWhileGovernmentTalksAreUnderWay) {
    TScriptedMessages messages;
    const auto game = Create(Campaigns().front());
    ASSERT_NE(game, nullptr);
    game->Elections.Negotiating = true;
    EXPECT_THROW(game->SaveGameBytes(Header), ESaveRefused);
    QTemporaryDir saves;
    const QString path = saves.filePath(QStringLiteral("game.sav"));
    EXPECT_TRUE(game->SaveGame(path, Header).contains(QStringLiteral("government talks")));
    EXPECT_FALSE(QFileInfo::exists(path));
}

namespace {

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList FolderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

// A disk that fails at any step, the wait for the disk included, gives a failed save: the old file stays as
// it was, no temporary file is left, and the message names the file and the system's reason.
TEST_F(SavedGame, AFailingDiskLeavesTheOldSaveAndSaysWhy) {
    TScriptedMessages messages;
    const auto game = Create(Campaigns().front());
    ASSERT_NE(game, nullptr);
    QTemporaryDir saves;
    const QString path = saves.filePath(QStringLiteral("game.sav"));
    ASSERT_EQ(game->SaveGame(path, Header), QString());
    const QByteArray old = FileBytes(path);
    const QStringList newHeader = {QStringLiteral("a later save")};
    ASSERT_NE(game->SaveGameBytes(newHeader), old);

    const struct {
        TSaveStep step;
        const char* reason;
    } cases[] = {
        {TSaveStep::OpenFile, "Permission denied"},
        {TSaveStep::WriteFile, "No space left on device"},
        {TSaveStep::FlushFile, "the disk did not confirm the write: Input/output error"},
        {TSaveStep::SwitchFile, "Input/output error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        TSaveFailurePointScope failing([&](TSaveStep step, const QString& name) {
            EXPECT_EQ(name, QStringLiteral("game.sav"));
            return step == c.step ? TStepOutcome::Fail : TStepOutcome::Go;
        });
        const QString message = game->SaveGame(path, newHeader);
        EXPECT_TRUE(message.startsWith(QStringLiteral("Unable to write to specified save game file.")))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path))) << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String(c.reason))) << message.toStdString();
        EXPECT_FALSE(message.contains(QStringLiteral("Unknown error"))) << message.toStdString();
        EXPECT_EQ(FileBytes(path), old);
        EXPECT_EQ(FolderEntries(saves.path()), QStringList{QStringLiteral("game.sav")});
    }
    EXPECT_EQ(game->SaveGame(path, newHeader), QString()) << "the disk works again";
    EXPECT_EQ(FileBytes(path), game->SaveGameBytes(newHeader));
}

// A save killed while it replaced the file leaves its temporary file beside it; the next save or load of that
// file clears such leftovers of its own and nothing else.
TEST_F(SavedGame, SavingOrLoadingClearsOnlyTheFilesOwnStaleTemporaries) {
    TScriptedMessages messages;
    const auto game = Create(Campaigns().front());
    ASSERT_NE(game, nullptr);
    QTemporaryDir saves;
    const QString path = saves.filePath(QStringLiteral("game.sav"));
    const QStringList stale = {QStringLiteral("game.sav.AbC123"), QStringLiteral("game.sav.zzzzzz")};
    const QStringList others = {
        QStringLiteral("game.sav.tmp"),     QStringLiteral("game.sav.AbC1234"),
        QStringLiteral("game.sav.AbC12"),   QStringLiteral("game.sav.Ab-123"),
        QStringLiteral("other.sav.AbC123"), QStringLiteral("xgame.sav.AbC123"),
        QStringLiteral("game.savAbC1234"),  QStringLiteral("notes.txt"),
    };
    const auto plant = [&] {
        for (const QString& name : stale + others) {
            QFile file(saves.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("left behind");
        }
    };
    ASSERT_TRUE(QDir(saves.path()).mkdir(QStringLiteral("game.sav.Folder")));
    QStringList kept = others;
    kept << QStringLiteral("game.sav") << QStringLiteral("game.sav.Folder");
    kept.sort();

    plant();
    ASSERT_EQ(game->SaveGame(path, Header), QString());
    EXPECT_EQ(FolderEntries(saves.path()), kept);

    plant();
    const TLoadedGame loaded = TGameEngine::LoadGame(path, folders);
    EXPECT_FALSE(loaded.Error);
    EXPECT_EQ(FolderEntries(saves.path()), kept);
    EXPECT_EQ(FileBytes(saves.filePath(QStringLiteral("notes.txt"))), QByteArray("left behind"));
}

namespace {

QList<QByteArray> Lines(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast(); // after the last LF
    return lines;
}

QByteArray Joined(const QList<QByteArray>& lines) {
    return lines.join('\n') + '\n';
}

// The number, counted from 1, of the first line equal to the text at or after the line given.
int LineOf(const QList<QByteArray>& lines, const QByteArray& text, int from = 1) {
    for (int i = from - 1; i < lines.size(); ++i)
        if (lines[i] == text)
            return i + 1;
    return 0;
}

} // namespace

TEST_F(SavedGame, ADamagedFileGivesNoGameNamesItsFileAndLineAndLeavesTheCallersGameAlone) {
    TScriptedMessages messages;
    const auto game = Create(Campaigns().front());
    ASSERT_NE(game, nullptr);
    const QByteArray saved = game->SaveGameBytes(Header);
    const QList<QByteArray> lines = Lines(saved);
    const int count = static_cast<int>(lines.size());
    const int campaign = LineOf(lines, "rivira-mini");
    ASSERT_GT(campaign, 0);
    ASSERT_EQ(lines[campaign - 2], "user");
    int real = 0;
    for (int i = 6; i < count && !real; ++i)
        if (lines[i].contains('.') && QString::fromLatin1(lines[i]).toDouble() != 0)
            real = i + 1;
    ASSERT_GT(real, 0);

    const auto edited = [&](int line, const QByteArray& text) {
        QList<QByteArray> copy = lines;
        copy[line - 1] = text;
        return Joined(copy);
    };
    const auto removed = [&](int line) {
        QList<QByteArray> copy = lines;
        copy.removeAt(line - 1);
        return Joined(copy);
    };
    const auto added = [&](int line, const QByteArray& text) {
        QList<QByteArray> copy = lines;
        copy.insert(line - 1, text);
        return Joined(copy);
    };
    const auto cut = [&](int kept) { return Joined(lines.mid(0, kept)); };

    struct TCase {
        const char* name;
        QByteArray bytes;
        int firstLine; // the error's line lies in firstLine..lastLine
        int lastLine;
        bool answerVersion = false;
    };
    const TCase cases[] = {
        {"empty", QByteArray(), 1, 1},
        {"cut after the version", cut(1), 1, 2},
        {"cut after the header", cut(6), 1, 7},
        {"cut in the middle", cut(count / 2), 1, count / 2 + 1},
        {"cut before the last line", cut(count - 1), 1, count},
        {"one line removed", removed(count / 3), count / 3 - 1, count},
        {"one line added", added(count / 3, "0"), count / 3 - 1, count + 1},
        {"a real that is no number", edited(real, "NaN"), real, real},
        {"a real beyond every figure of a game", edited(real, "1e300"), real, real},
        {"a trailing line", saved + "0\n", count + 1, count + 1},
        {"another edition", edited(2, "usa-congress"), 2, 2},
        {"another version, not to be loaded", edited(1, "0.9"), 1, 1, true},
        {"an unknown campaign", edited(campaign, "no-such-campaign"), campaign, campaign},
        {"a campaign of another kind", edited(campaign - 1, "official"), campaign, campaign},
        {"no kind of campaign", edited(campaign - 1, "shared"), campaign - 1, campaign - 1},
        {"a relative path for the campaign", edited(campaign, "../campaigns/rivira-mini"), campaign,
         campaign},
        {"a full path for the campaign",
         edited(campaign, QFileInfo(TestCampaign()).absoluteFilePath().toUtf8()), campaign, campaign},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.answerVersion)
            messages.answers.push_back(false);
        const TLoadedGame loaded = TGameEngine::LoadGameBytes(c.bytes, QStringLiteral("broken.sav"), folders);
        EXPECT_EQ(loaded.Engine, nullptr);
        EXPECT_TRUE(loaded.Header.isEmpty());
        ASSERT_TRUE(loaded.Error);
        const QString message = loaded.Error->Message();
        EXPECT_TRUE(message.contains(QStringLiteral("\"broken.sav\""))) << message.toStdString();
        EXPECT_GE(loaded.Error->Line(), c.firstLine) << message.toStdString();
        EXPECT_LE(loaded.Error->Line(), c.lastLine) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("line %1").arg(loaded.Error->Line())));
        EXPECT_TRUE(messages.answers.empty()) << "the version question was asked";
    }
    EXPECT_EQ(game->SaveGameBytes(Header), saved) << "the caller's game is as it was";
}

TEST_F(SavedGame, AnotherVersionLoadsWhenThePlayerSaysSo) {
    TScriptedMessages messages;
    const auto game = Create(Campaigns().front());
    ASSERT_NE(game, nullptr);
    QList<QByteArray> lines = Lines(game->SaveGameBytes(Header));
    lines[0] = "0.9";
    messages.answers.push_back(true);
    const TLoadedGame loaded = TGameEngine::LoadGameBytes(Joined(lines), QStringLiteral("old.sav"), folders);
    EXPECT_NE(loaded.Engine, nullptr);
    EXPECT_TRUE(messages.answers.empty());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("0.9")));
}

// The two blocks this file adds, alone: read back into the game they came from, they give the same text; a
// count that differs from the game's, or a reference that names nothing, is a damaged save.
TEST_F(SavedGame, ThePlayerAndRunningMateBlocksResolveEveryReference) {
    TScriptedMessages messages;
    const auto game = Create(Campaigns()[1]);
    ASSERT_NE(game, nullptr);
    TGameEngine& engine = *game;
    std::vector<ViceLeader*> mates;
    engine.RunningMates.ListAllViceLeaders(mates);
    ASSERT_FALSE(mates.empty());
    // Something in every list, and a focus on a later player.
    TLeader* first = engine.Players.GetPlayerAt(0)->Leader;
    first->DebateFocus = engine.Players.List.back().get();
    first->AddPercentageBonus(3, engine.RootUnit->GetFundamental(1));
    first->BarnstormCounts.Counts.Add(2, engine.RootUnit->GetFundamental(0));
    mates.back()->Activities = std::make_unique<TActivities>(&engine, mates.back()->Id);
    mates.back()->RunningMateOf = engine.Players.List.back().get();
    mates.front()->RegionalBonuses.Add(4, nullptr);

    const auto savePlayers = [&](TSaveWriter& writer) { engine.Players.SavePlayerBlocks(writer); };
    const auto loadPlayers = [&](TSaveReader& reader) { engine.Players.LoadPlayerBlocks(reader); };
    const QString players = ExpectRoundTrip(savePlayers, [&](TSaveReader& reader, TSaveWriter& writer) {
        loadPlayers(reader);
        savePlayers(writer);
    });
    EXPECT_EQ(first->DebateFocus, engine.Players.List.back().get());
    const QString count = QString::number(engine.PlayerCount());
    const QString unit = engine.RootUnit->GetFundamental(0)->Name;
    ExpectEachEditFails(players,
                        {{count + "\n", QString::number(engine.PlayerCount() + 1) + "\n"},
                         {"\n" + unit + "\n", QStringLiteral("\nNOWHERE\n")}},
                        loadPlayers);
    // The last line is the last candidate's debate focus.
    QString noFocus = players;
    noFocus.chop(noFocus.size() - noFocus.lastIndexOf(QLatin1Char('\n'), -2) - 1);
    ExpectEachEditFails(noFocus + QStringLiteral("NOBODY\n"), {{"NOBODY", "NOBODY"}}, loadPlayers);

    const auto saveMates = [&](TSaveWriter& writer) { engine.RunningMates.Save(writer); };
    const auto loadMates = [&](TSaveReader& reader) { engine.RunningMates.Load(reader); };
    const QString written = ExpectRoundTrip(saveMates, [&](TSaveReader& reader, TSaveWriter& writer) {
        loadMates(reader);
        saveMates(writer);
    });
    EXPECT_EQ(mates.back()->RunningMateOf, engine.Players.List.back().get());
    EXPECT_NE(mates.back()->Activities, nullptr);
    ExpectEveryCutFails(written, loadMates);
    const QString focusId = engine.Players.List.back()->Leader->Id;
    ExpectEachEditFails(written,
                        {{QString::number(mates.size()) + "\n", QString::number(mates.size() - 1) + "\n"},
                         {"\n" + unit + "\n", QStringLiteral("\nNOWHERE\n")},
                         {"NEXT_DEBATE_WHO_FOCUS\n" + focusId, "NEXT_DEBATE_WHO_FOCUS\nNOBODY"}},
                        loadMates);
}
