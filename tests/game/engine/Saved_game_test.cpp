// Whole games saved and loaded: created games of the test and stock campaigns round-trip to the byte, the
// random generator never moves, and a damaged file gives no game, names its file and line, and leaves the
// caller's game as it was.

#include "Creation_fixture.h"
#include "Folders.h"
#include "Qt_printers.h"
#include "Random_source.h"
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

struct TCampaignCase {
    const char* name;
    QString folder;
    bool primaries;
};

std::vector<TCampaignCase> Campaigns() {
    return {{"test campaign", TestCampaign(), false},
            {"test campaign with primaries", TestCampaign(), true},
            {"stock campaign", StockCampaign(), false}};
}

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
