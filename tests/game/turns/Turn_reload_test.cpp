// A game saved and loaded after every turn goes on exactly as the game that never was: the same notes and the
// same news, turn after turn, to the end date.

#include "../engine/Creation_fixture.h"
#include "Folders.h"
#include "Random_source.h"
#include "Saved_game.h"
#include "Scripted_messages.h"

#include <gtest/gtest.h>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Every player's notes, then every kept day of news with its stories' ids and headlines.
QStringList NotesAndNews(const TGameEngine& engine) {
    QStringList lines;
    for (const auto& player : engine.Players.List) {
        lines.append(QStringLiteral("player %1").arg(player->Index));
        lines.append(player->Notes);
    }
    for (int d = 0; d < engine.News.GetDayCount(); ++d) {
        const TDailyNews* day = engine.News.GetDay(d);
        lines.append(QStringLiteral("day %1").arg(day->Date));
        for (const auto& story : day->Stories)
            lines.append(story->Id + QLatin1Char(' ') + story->Headline);
    }
    lines.append(QStringLiteral("current %1").arg(engine.News.CurrentIndex));
    return lines;
}

// The test campaign's game, created from a fixed seed and started; null when it cannot be made.
std::unique_ptr<TGameEngine> StartedGame(bool primaries) {
    SeedRandom(20261217);
    auto store = CreationFixture::LoadStore(CreationFixture::TestCampaign(), primaries);
    if (!store)
        return nullptr;
    std::unique_ptr<TGameEngine> engine = std::move(TGameEngine::Create(store).Engine);
    if (engine)
        engine->Setup.StartPlay();
    return engine;
}

} // namespace

TEST(TurnReload, AGameSavedAndLoadedAfterEveryTurnGivesTheSameNotesAndNews) {
    QTemporaryDir documents;
    const TFolderRootsScope roots(FixturePath(QStringLiteral("../..")), documents.path());
    const TCampaignFolders folders{GetScenariosFolder(), QFileInfo(CreationFixture::TestCampaign()).path()};
    for (const bool primaries : {false, true}) {
        SCOPED_TRACE(primaries ? "with primaries" : "without primaries");
        TScriptedMessages messages;
        std::vector<QStringList> turns[2];
        for (const bool reload : {false, true}) {
            std::unique_ptr<TGameEngine> engine = StartedGame(primaries);
            ASSERT_NE(engine, nullptr);
            std::vector<QStringList>& seen = turns[reload ? 1 : 0];
            while (engine->Calendar.CurrentDate <= engine->Calendar.EndDate && seen.size() < 200) {
                ASSERT_TRUE(engine->ProcessTurns());
                if (reload) {
                    TLoadedGame loaded = TGameEngine::LoadGameBytes(engine->SaveGameBytes({}),
                                                                    QStringLiteral("turn.sav"), folders);
                    ASSERT_FALSE(loaded.Error) << loaded.Error->Message().toStdString();
                    engine = std::move(loaded.Engine);
                }
                seen.push_back(NotesAndNews(*engine));
            }
        }
        ASSERT_EQ(turns[0].size(), turns[1].size());
        EXPECT_GT(turns[0].size(), 1u);
        for (std::size_t turn = 0; turn < turns[0].size(); ++turn) {
            SCOPED_TRACE(turn);
            ASSERT_EQ(turns[1][turn], turns[0][turn]);
        }
    }
}

// Between turns (where a human gives his orders) a game played on holds the platform distances a loaded copy
// computes for itself.
TEST(TurnReload, BetweenTurnsAGameHoldsTheDistancesALoadedCopyComputes) {
    QTemporaryDir documents;
    const TFolderRootsScope roots(FixturePath(QStringLiteral("../..")), documents.path());
    const TCampaignFolders folders{GetScenariosFolder(), QFileInfo(CreationFixture::TestCampaign()).path()};
    TScriptedMessages messages;
    std::unique_ptr<TGameEngine> engine = StartedGame(false);
    ASSERT_NE(engine, nullptr);
    int divisorsSeen = 0;
    int lastDivisor = engine->IssuesG.DistanceDivisor;
    for (int turn = 0; turn < 20 && engine->Calendar.CurrentDate <= engine->Calendar.EndDate; ++turn) {
        SCOPED_TRACE(turn);
        ASSERT_TRUE(engine->ProcessTurns());
        TLoadedGame loaded =
            TGameEngine::LoadGameBytes(engine->SaveGameBytes({}), QStringLiteral("turn.sav"), folders);
        ASSERT_FALSE(loaded.Error) << loaded.Error->Message().toStdString();
        const TGameEngine& copy = *loaded.Engine;
        EXPECT_EQ(engine->IssuesG.DistanceDivisor, copy.IssuesG.DistanceDivisor);
        const auto& mine = engine->IssuesG.Platforms;
        const auto& theirs = copy.IssuesG.Platforms;
        ASSERT_EQ(mine.size(), theirs.size());
        for (std::size_t a = 0; a < mine.size(); ++a)
            for (std::size_t b = 0; b < mine.size(); ++b)
                EXPECT_EQ(engine->IssuesG.Distances.GetDistance(mine[a], mine[b]),
                          copy.IssuesG.Distances.GetDistance(theirs[a], theirs[b]))
                    << mine[a]->Id.toStdString() << " " << mine[b]->Id.toStdString();
        if (engine->IssuesG.DistanceDivisor != lastDivisor)
            ++divisorsSeen;
        lastDivisor = engine->IssuesG.DistanceDivisor;
    }
    // The issue weights move in play, so the check meets more than one divisor.
    EXPECT_GT(divisorsSeen, 0);
}
