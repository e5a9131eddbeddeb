#include "Game_engine.h"

#include "../people/Party_world.h"
#include "Date_value.h"
#include "Relations.h"

#include <gtest/gtest.h>

TEST(EngineQueries, HistoricalScoresOfTheHighScoreTable) {
    struct TCase {
        int won, total, percent, score;
    };
    const TCase cases[] = {{400, 538, 53, 59}, {271, 538, 48, 22}, {10, 538, 20, 0}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.won);
        EXPECT_EQ(TGameEngine::THighscore::GetHistoricalScore(c.won, c.total, c.percent), c.score);
    }
}

TEST(EngineQueries, CalendarDaysOfTheTurn) {
    TGameEngine engine;
    TGameEngine::TCalendar& calendar = engine.Calendar;
    struct TCase {
        int daysPerTurn, year, month, day;
        bool monthStart;
    };
    const TCase cases[] = {
        {7, 2015, 9, 2, true},  {7, 2015, 9, 8, true}, {7, 2015, 9, 9, false},
        {7, 2015, 9, 1, false}, {1, 2015, 9, 2, true}, {1, 2015, 9, 3, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.daysPerTurn << " days, " << c.month << "/" << c.day);
        calendar.DaysPerTurn = c.daysPerTurn;
        calendar.CurrentDate = EncodeDateValue(c.year, c.month, c.day);
        EXPECT_EQ(calendar.TurnHadMonthStart(), c.monthStart);
    }

    calendar.StartDate = EncodeDateValue(2015, 8, 2);
    calendar.CurrentDate = calendar.StartDate;
    EXPECT_TRUE(calendar.IsGameStartDay());
    calendar.CurrentDate += 0.5;
    EXPECT_FALSE(calendar.IsGameStartDay()) << "whole date values are compared";

    calendar.DaysPerTurn = 7;
    calendar.DayOfTurn = 0;
    EXPECT_TRUE(calendar.IsFirstDayOfTurn());
    EXPECT_FALSE(calendar.IsLastDayOfTurn());
    calendar.DayOfTurn = 6;
    EXPECT_FALSE(calendar.IsFirstDayOfTurn());
    EXPECT_TRUE(calendar.IsLastDayOfTurn());
}

TEST(EngineQueries, AdBanNoticeDayAndDaysToTheEnd) {
    TGameEngine engine;
    TGameEngine::TCalendar& calendar = engine.Calendar;
    calendar.StartDate = 40;
    calendar.EndDate = 100;
    struct TCase {
        int ban;
        double current;
        bool notice;
    };
    const TCase cases[] = {
        {5, 95, true},   {5, 94, false},  {5, 96, false}, // the ban's first day, the day before and after
        {0, 100, true},  {0, 99, false},                  // a ban on the end date alone
        {-1, 40, false}, {-1, 95, false},                 // never banned
        {-2, 40, true},  {-2, 41, false},                 // banned throughout: told on the first day
        {80, 40, false}, {80, 20, true},                  // a ban longer than the campaign begins before it
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "ban " << c.ban << ", day " << c.current);
        calendar.AdBanDaysBeforeElection = c.ban;
        calendar.CurrentDate = c.current;
        EXPECT_EQ(calendar.IsAdBanNoticeDay(), c.notice);
    }

    for (const auto& [from, days] :
         {std::pair{0.0, 60}, {0.9, 60}, {40.0, 60}, {99.75, 1}, {100.0, 0}, {103.5, -3}}) {
        SCOPED_TRACE(from);
        EXPECT_EQ(calendar.GetDaysToEndFrom(from), days);
    }
}

TEST(EngineQueries, DaysToAConventionAreWholeAndNeverNegative) {
    TPartyWorld world;
    world.party->Convention().StartDate = 42000;
    for (const auto& [current, days] : {std::pair{41992.0, 8}, {41991.75, 8}, {42000.0, 0}, {42003.0, 0}}) {
        SCOPED_TRACE(current);
        world.engine.Calendar.CurrentDate = current;
        EXPECT_EQ(world.engine.Calendar.GetDaysToConvention(*world.party), days);
    }
}

TEST(EngineQueries, DebatesNewsAndSurrogatesByPlace) {
    TPartyWorld world;
    TLeader* a = world.AddCandidate(QStringLiteral("A"));
    TLeader* b = world.AddCandidate(QStringLiteral("B"));
    TGameEngine& engine = world.engine;

    for (const double date : {100.0, 101.0, 100.0}) {
        auto debate = std::make_unique<TDebate>();
        debate->Date = date;
        engine.Debates.LeaderDebates.push_back(std::move(debate));
    }
    engine.Debates.ViceLeaderDebates.push_back(std::make_unique<TDebate>());
    engine.Debates.ViceLeaderDebates.back()->Date = 100.0;
    EXPECT_EQ(engine.Debates.GetLeaderDebate(2), engine.Debates.LeaderDebates[2].get());
    EXPECT_EQ(engine.Debates.GetLeaderDebate(3), nullptr);
    EXPECT_EQ(engine.Debates.GetViceLeaderDebate(-1), nullptr);
    std::vector<TDebate*> onDate;
    engine.Debates.CollectDebatesOnDate(onDate, 100.0, nullptr, false);
    EXPECT_EQ(onDate, (std::vector<TDebate*>{engine.Debates.LeaderDebates[0].get(),
                                             engine.Debates.LeaderDebates[2].get()}));
    engine.Debates.CollectDebatesOnDate(onDate, 100.0, nullptr, true);
    EXPECT_EQ(onDate.size(), 3u);
    EXPECT_EQ(onDate[2], engine.Debates.ViceLeaderDebates[0].get());
    onDate.clear();
    engine.Debates.CollectDebatesOnDate(onDate, 100.5, nullptr, false);
    EXPECT_TRUE(onDate.empty()) << "a debate with a time of day is not on the whole day";

    EXPECT_EQ(engine.News.GetDayCount(), 0);
    EXPECT_EQ(engine.News.GetDay(0), nullptr);

    struct TWorker {
        const char* worksFor;
        bool active;
    };
    for (const TWorker& w :
         {TWorker{"A", true}, TWorker{"B", true}, TWorker{"A", false}, TWorker{"A", true}}) {
        auto surrogate = std::make_unique<TSurrogate>();
        surrogate->WorksFor = QString::fromLatin1(w.worksFor);
        surrogate->Active = w.active;
        engine.Surrogates.List.push_back(std::move(surrogate));
    }
    EXPECT_EQ(engine.Surrogates.GetActiveSurrogateCount(a->Player), 2);
    EXPECT_EQ(engine.Surrogates.GetActiveSurrogate(a->Player, 1), engine.Surrogates.List[3].get());
    EXPECT_EQ(engine.Surrogates.GetActiveSurrogate(a->Player, 2), nullptr);
    EXPECT_EQ(engine.Surrogates.GetActiveSurrogate(b->Player, 0), engine.Surrogates.List[1].get());
}

TEST(EngineQueries, MutualRelationsChangeOnBothSidesUnclamped) {
    TPartyWorld world;
    TLeader* a = world.AddCandidate(QStringLiteral("A"));
    TLeader* b = world.AddCandidate(QStringLiteral("B"));
    for (TLeader* leader : {a, b})
        leader->Relations = std::make_unique<TRelations>(leader, &world.engine.Players.List);
    a->Relations->SetRelation(b->Player, 1);
    b->Relations->SetRelation(a->Player, 50);
    world.engine.ChangeMutualRelations(-5, a->Player, b->Player);
    EXPECT_EQ(b->Relations->GetRelation(a->Player), 45);
    world.engine.ChangeMutualRelations(5, a->Player, b->Player);
    EXPECT_EQ(a->Relations->GetRelation(b->Player), 1) << "the stored value went on below 1";
    world.engine.ChangeMutualRelations(1, a->Player, b->Player);
    EXPECT_EQ(a->Relations->GetRelation(b->Player), 2);
}
