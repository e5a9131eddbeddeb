#include "Daily_news.h"

#include "Players_fixture.h"
#include "Round_trip.h"
#include "Test_support.h"

#include <gtest/gtest.h>

namespace {

QStringList IdsOf(const TDailyNews& day) {
    QStringList ids;
    for (const auto& story : day.Stories)
        ids.append(story->Id);
    return ids;
}

QStringList HeadlinesOf(const TDailyNews& day) {
    QStringList headlines;
    for (const auto& story : day.Stories)
        headlines.append(story->Headline);
    return headlines;
}

} // namespace

TEST(NewsStory, ANewStoryAndItsPower) {
    const TNewsStory story(QStringLiteral("7"));
    EXPECT_EQ(story.GetPower(), 0);
    EXPECT_TRUE(story.IsExpired());
    EXPECT_EQ(story.ReservedB, 5);
    EXPECT_EQ(story.Headline, "empty");
    EXPECT_TRUE(story.OpenToSpin);
    EXPECT_TRUE(story.Fresh);

    TNewsStory other;
    other.Extent = 5;
    other.Slant = -3;
    EXPECT_EQ(other.GetPower(), -15);
    EXPECT_FALSE(other.IsExpired());
    other.Slant = 0;
    EXPECT_EQ(other.GetPower(), 0);
    other.Extent = -1;
    EXPECT_TRUE(other.IsExpired());

    other = story;
    EXPECT_EQ(other.Id, "7") << "a copy is the same story to the spin allocations";
}

TEST(DailyNews, PostedStoriesTakeTheCountersIdsAndOnlyStoriesWithPlayerAndIssueCanBeSpun) {
    TPlayersGame game;
    game.engine.News.StoryCounter = 41;
    TDailyNews day(&game.engine, 42000);
    day.AddStory(game.owner, game.housing, 3, 1, QStringLiteral("Both"), 0);
    day.AddStory(nullptr, game.housing, 5, 0, QStringLiteral("No player"), 3);
    day.AddStory(game.owner, nullptr, 3, -1, QStringLiteral("No issue"), 0);
    EXPECT_EQ(IdsOf(day), (QStringList{"41", "42", "43"}));
    EXPECT_TRUE(day.GetStory(0)->OpenToSpin);
    EXPECT_FALSE(day.GetStory(1)->OpenToSpin);
    EXPECT_FALSE(day.GetStory(2)->OpenToSpin);
    EXPECT_EQ(day.GetStory(1)->Kind, 3);
    EXPECT_EQ(day.GetStory(3), nullptr);
    EXPECT_EQ(day.GetStory(-1), nullptr);
    EXPECT_EQ(day.FindStory(QStringLiteral("42")), day.GetStory(1));
    EXPECT_EQ(day.FindStory(QStringLiteral("44")), nullptr);

    // Coverage: a harmful story covers its player as much as a favourable one; issues count extents.
    EXPECT_EQ(day.GetPlayerCoverage(game.owner), 3 + 3);
    EXPECT_EQ(day.GetPlayerCoverage(game.rival), 0);
    EXPECT_EQ(day.GetIssueCoverage(QStringLiteral("HOUSING")), 3 + 5);
    EXPECT_EQ(day.GetIssueCoverage(QStringLiteral("housing")), 0);
}

TEST(DailyNews, AgeingRemovesSpentAndOneDayStories) {
    TPlayersGame game;
    TDailyNews day(&game.engine);
    struct TCase {
        int extent;
        int kind;
        bool survives;
    };
    const TCase cases[] = {{1, 0, false}, {2, 0, true},   {9, 3, false},
                           {0, 2, false}, {-4, 0, false}, {5, 2, true}};
    for (const TCase& c : cases)
        day.AddStory(game.owner, game.tax, c.extent, 1, QString::number(c.extent), c.kind);
    day.AgeStories();
    EXPECT_EQ(HeadlinesOf(day), (QStringList{"2", "5"}));
    EXPECT_EQ(day.GetStory(0)->Extent, 1);

    TDailyNews empty(&game.engine);
    empty.AgeStories();
    empty.RankStories();
    EXPECT_EQ(empty.GetStoryCount(), 0);
}

TEST(DailyNews, RankingOrdersByExtentThenFreshnessThenOneDrawPerStory) {
    TPlayersGame game;
    TDailyNews day(&game.engine);
    // Headline, extent, fresh.
    struct TStory {
        const char* headline;
        int extent;
        bool fresh;
        int draw;
    };
    const TStory stories[] = {{"old2", 2, false, 99}, {"fresh2", 2, true, 0},  {"gone", 0, true, 50},
                              {"big3", 3, false, 0},  {"old2b", 2, false, 98}, {"low1", 1, true, 10}};
    TScriptedRandomScope random;
    for (const TStory& s : stories) {
        day.AddStory(game.owner, game.tax, s.extent, 1, QString::fromUtf8(s.headline), 0);
        day.Stories.back()->Fresh = s.fresh;
        random.Script().wholes.push_back(s.draw);
    }
    day.RankStories();
    EXPECT_TRUE(random.Script().wholes.empty()) << "one draw per story, the spent one included";
    EXPECT_EQ(HeadlinesOf(day), (QStringList{"big3", "fresh2", "old2", "old2b", "low1"}));
}

TEST(DailyNews, ASeededDayOfNewsIsPinned) {
    // Ageing, posting and ranking one day with the engine's one generator: the order is fixed by the seed.
    TPlayersGame game;
    TDailyNews yesterday(&game.engine, 42000);
    for (int i = 0; i < 6; ++i)
        yesterday.AddStory(i % 2 ? game.owner : game.rival, game.tax, 2 + i % 3, 1, QString::number(i),
                           i == 5 ? 3 : 0);
    TDailyNews today(&game.engine, 42001);
    today.CopyStoriesFrom(yesterday);
    today.AgeStories();
    today.AddStory(game.rival, game.housing, 2, -1, QStringLiteral("new"), 0);
    for (const auto& story : today.Stories)
        story->Fresh = story->Headline == "new";
    SeedRandom(2016);
    today.RankStories();
    EXPECT_EQ(HeadlinesOf(today), (QStringList{"2", "new", "1", "4", "3", "0"}));
    EXPECT_EQ(IdsOf(today), (QStringList{"2", "12", "1", "4", "3", "0"}));
}

TEST(DailyNews, CopiesKeepTheirSourcesIdsWhileTheCounterMovesOn) {
    TPlayersGame game;
    TDailyNews source(&game.engine);
    source.AddStory(game.owner, game.tax, 3, 1, QStringLiteral("a"), 0);
    source.AddStory(game.rival, game.tax, 2, -1, QStringLiteral("b"), 2);
    source.Stories[0]->SpinReport = QStringLiteral(" No attempted spinning.");
    source.Stories[0]->OpenToSpin = false;
    TDailyNews copy(&game.engine, 42001);
    copy.AddStory(nullptr, nullptr, 1, 0, QStringLiteral("replaced"), 0);
    copy.CopyStoriesFrom(source);
    EXPECT_EQ(IdsOf(copy), (QStringList{"0", "1"}));
    EXPECT_EQ(copy.Stories[0]->SpinReport, " No attempted spinning.");
    EXPECT_FALSE(copy.Stories[0]->OpenToSpin);
    EXPECT_NE(copy.Stories[0].get(), source.Stories[0].get());
    EXPECT_EQ(copy.Date, 42001);
    EXPECT_EQ(game.engine.News.StoryCounter, 5) << "three posted, two copied";
    source.AddStory(nullptr, nullptr, 1, 0, QStringLiteral("next"), 0);
    EXPECT_EQ(source.Stories.back()->Id, "5");
}

TEST(DailyNews, TheNewsFindsAStoryOnTheOldestDayHoldingIt) {
    TPlayersGame game;
    auto& news = game.engine.News;
    news.Days.push_back(std::make_unique<TDailyNews>(&game.engine, 1));
    news.Days[0]->AddStory(game.owner, game.tax, 3, 1, QStringLiteral("first"), 0);
    news.Days.push_back(std::make_unique<TDailyNews>(&game.engine, 2));
    news.Days[1]->CopyStoriesFrom(*news.Days[0]);
    news.CurrentIndex = 1;
    EXPECT_EQ(news.Current(), news.Days[1].get());
    EXPECT_EQ(news.FindStory(QStringLiteral("0")), news.Days[0]->GetStory(0));
    news.Days.erase(news.Days.begin());
    news.CurrentIndex = 0;
    EXPECT_EQ(news.FindStory(QStringLiteral("0")), news.Days[0]->GetStory(0));
    EXPECT_EQ(news.FindStory(QStringLiteral("1")), nullptr);
    news.CurrentIndex = 3;
    EXPECT_EQ(news.Current(), nullptr);
}

TEST(DailyNews, DayBlockRoundTripsWithItsStoriesAndRefusesUnknownNames) {
    TPlayersGame game;
    game.engine.News.StoryCounter = 30;
    TDailyNews day(&game.engine, 42370.5);
    day.AddStory(game.owner, game.housing, 3, -2, QStringLiteral("Gaffe on housing"), 0);
    day.AddStory(nullptr, nullptr, 5, 0, QStringLiteral("Election begins"), 3);
    day.Stories[0]->Fresh = false;
    day.Stories[0]->ReservedA = 4;
    day.Stories[0]->Neutralized = true;
    day.Stories[0]->SpinReport = QStringLiteral("spun");

    const auto load = [&](TSaveReader& reader) {
        TDailyNews loaded(&game.engine);
        loaded.Load(reader, game.engine);
    };
    const QString written = ExpectRoundTrip([&](TSaveWriter& writer) { day.Save(writer); },
                                            [&](TSaveReader& reader, TSaveWriter& writer) {
                                                TDailyNews loaded(&game.engine);
                                                loaded.Load(reader, game.engine);
                                                EXPECT_EQ(loaded.Date, 42370);
                                                EXPECT_EQ(IdsOf(loaded), (QStringList{"30", "31"}));
                                                EXPECT_EQ(loaded.Stories[0]->Player, game.owner);
                                                EXPECT_EQ(loaded.Stories[0]->Issue, game.housing);
                                                EXPECT_FALSE(loaded.Stories[0]->Neutralized);
                                                EXPECT_TRUE(loaded.Stories[0]->SpinReport.isEmpty());
                                                EXPECT_EQ(loaded.Stories[1]->Player, nullptr);
                                                EXPECT_EQ(loaded.Stories[1]->Issue, nullptr);
                                                loaded.Save(writer);
                                            });
    EXPECT_EQ(written, "42370\n2\n30\n0\nMARA\nHOUSING\n3\n-2\n4\n5\nGaffe on housing\n0\n1\n0\n"
                       "31\n3\nNULL\nNULL\n5\n0\n0\n5\nElection begins\n0\n0\n1\n");
    EXPECT_EQ(game.engine.News.StoryCounter, 32) << "loading leaves the counter alone";
    ExpectEveryCutFails(written, load);

    for (const auto& [from, to] : {std::pair{"\nMARA\n", "\nmara\n"}, std::pair{"\nHOUSING\n", "\nRENT\n"}}) {
        SCOPED_TRACE(to);
        QString changed = written;
        changed.replace(QString::fromUtf8(from), QString::fromUtf8(to));
        TSaveReader reader(changed.toUtf8(), QStringLiteral("x.sav"));
        EXPECT_THROW(load(reader), EDamagedSave);
    }
}
