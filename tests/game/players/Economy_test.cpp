#include "Economy.h"

#include "../people/Party_world.h"
#include "Round_trip.h"
#include "Test_support.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

std::unique_ptr<TEconomyTarget> Target(int level, int chance, int speed = 2) {
    auto entry = std::make_unique<TEconomyTarget>();
    entry->economy_target = level;
    entry->chance = chance;
    entry->speed = speed;
    return entry;
}

// The indicator's pool as (level, chance) pairs, in pool order.
std::vector<std::pair<int, int>> Pool(const TEconomy& economy) {
    std::vector<std::pair<int, int>> pool;
    for (int i = 0; i < economy.GetTargetCount(); ++i)
        pool.emplace_back(economy.GetTarget(i)->economy_target, economy.GetTarget(i)->chance);
    return pool;
}

// A draw of Chance that succeeds for one in 10,000 and one that fails.
constexpr int StepDraw = 0;
constexpr int NoStepDraw = 1;

// The party world with an incumbent party P of two candidates and a party Q of one, each run by a player, and
// the issue "experience" nationally and in every riding with a 0 standing for each candidate.
class TEconomyWorld {
public:
    TEconomyWorld() {
        // A game without primaries unless a case says otherwise.
        world.engine.Elections.GeneralElectionStarted = true;
        world.party->Incumbent = true;
        first = world.AddCandidate(QStringLiteral("ANNA"));
        second = world.AddCandidate(QStringLiteral("BORIS"));
        other = world.AddParty(QStringLiteral("Q"));
        outsider = world.AddCandidate(QStringLiteral("CARL"), 1, other);
        experience = world.engine.Issues.Items.emplace_back(MakeIssue("experience", 1.0)).get();
        for (TPU* riding : world.ridings) {
            TIssue* local = riding->Issues.Items.emplace_back(MakeIssue("experience", 1.0)).get();
            for (TLeader* leader : {first, second, outsider})
                local->Momentum.Add(0.0, leader);
        }
    }

    // The candidate's standing on "experience" in each riding.
    std::vector<double> Standings(const TLeader* leader) const {
        std::vector<double> values;
        for (TPU* riding : world.ridings)
            values.push_back(riding->Issues.FindIssue(QStringLiteral("experience"))->GetValueFor(leader));
        return values;
    }

    // The stories of the current day.
    std::vector<TNewsStory*> Stories() const {
        std::vector<TNewsStory*> stories;
        if (const TDailyNews* day = world.engine.News.Current())
            for (const auto& story : day->Stories)
                stories.push_back(story.get());
        return stories;
    }

    // A national poll of the party in which the candidates hold these votes.
    void AddPartyPoll(TParty* party, const std::vector<std::pair<TLeader*, int>>& votes) {
        TElection* election = world.nation->AddElection(std::make_unique<TElection>(world.nation));
        election->Party = party;
        double total = 0;
        for (const auto& [leader, count] : votes) {
            election->Seats.Perc.AddVotes(Currency(count), leader, VoteCategory::Committed, false, false);
            total += count;
        }
        election->Seats.Perc.UnitTotal = total;
        TPoll* poll = world.engine.PollStore.CreatePoll(nullptr, party, false, 45000, QString());
        poll->SetResults({&election->Seats});
        party->Polls.Add(poll);
    }

    TPartyWorld world;
    TEconomy& economy = world.engine.Economy;
    TLeader* first = nullptr;
    TLeader* second = nullptr;
    TLeader* outsider = nullptr;
    TParty* other = nullptr;
    TIssue* experience = nullptr;
};

} // namespace

TEST(Economy, SpeedWordsAndANewIndicator) {
    const std::pair<const char*, int> words[] = {
        {"slow", 1}, {"Normal", 2}, {"FAST", 3}, {"", 0}, {"quick", 0}};
    for (const auto& [word, code] : words) {
        SCOPED_TRACE(word);
        EXPECT_EQ(TEconomy::ParseSpeed(QString::fromLatin1(word)), code);
    }
    TGameEngine engine;
    EXPECT_EQ(engine.Economy.level, 3);
    EXPECT_EQ(engine.Economy.step, 0);
    EXPECT_EQ(engine.Economy.chance_total, 0);
    EXPECT_EQ(engine.Economy.target, nullptr);
    EXPECT_EQ(engine.Economy.engine, &engine);
    engine.Economy.AddTarget(Target(1, 7));
    engine.Economy.AddTarget(nullptr);
    engine.Economy.AddTarget(Target(5, 4));
    EXPECT_EQ(engine.Economy.chance_total, 11);
    EXPECT_EQ(Pool(engine.Economy), (std::vector<std::pair<int, int>>{{1, 7}, {5, 4}}));
    EXPECT_EQ(engine.Economy.GetTarget(2), nullptr);
    EXPECT_EQ(engine.Economy.GetTarget(-1), nullptr);
}

// The draw is below the chance total and the first entry whose running sum reaches it wins, so with two equal
// weights the first takes one draw more than its share.
TEST(Economy, PickTargetTakesTheFirstRunningSumThatReachesTheDraw) {
    struct TCase {
        std::vector<std::pair<int, int>> pool;
        int total; // -1: as added
        int draw;
        int picked; // position in the pool, -1 for none
    } const cases[] = {
        {{{1, 10}, {5, 10}}, -1, 0, 0},
        {{{1, 10}, {5, 10}}, -1, 10, 0},
        {{{1, 10}, {5, 10}}, -1, 11, 1},
        {{{1, 10}, {5, 10}}, -1, 19, 1},
        {{{1, 0}, {5, 10}}, -1, 0, 0},
        {{{1, 10}, {5, 10}}, 40, 25, -1},
        {{}, -1, 0, -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "draw " << c.draw << " pool size " << c.pool.size());
        TGameEngine engine;
        for (const auto& [level, chance] : c.pool)
            engine.Economy.AddTarget(Target(level, chance));
        if (c.total >= 0)
            engine.Economy.chance_total = c.total;
        TScriptedRandomScope random;
        random.Script().wholes = {c.draw};
        engine.Economy.PickTarget();
        EXPECT_EQ(engine.Economy.target, engine.Economy.GetTarget(c.picked));
        EXPECT_TRUE(random.Script().wholes.empty()) << "one draw, even with nothing to pick";
    }
}

// Weights at the int edges make a total stuck at the edge, never one wrapped to the other sign, and the draw
// below it still picks.
TEST(Economy, ChancesAtTheIntEdgesSaturateTheTotal) {
    const int max = std::numeric_limits<int>::max();
    const int min = std::numeric_limits<int>::min();
    TGameEngine engine;
    TEconomy& economy = engine.Economy;
    economy.AddTarget(Target(1, max));
    economy.AddTarget(Target(5, 70));
    EXPECT_EQ(economy.chance_total, max);
    TScriptedRandomScope random;
    random.Script().wholes = {max - 1};
    economy.PickTarget();
    EXPECT_EQ(economy.target, economy.GetTarget(0));
    economy.level = 1;
    economy.RemoveReachedTarget();
    EXPECT_EQ(economy.chance_total, 0);

    TGameEngine negative;
    negative.Economy.AddTarget(Target(1, min));
    negative.Economy.AddTarget(Target(5, -70));
    EXPECT_EQ(negative.Economy.chance_total, min);
    negative.Economy.target = negative.Economy.GetTarget(1);
    negative.Economy.level = 5;
    negative.Economy.RemoveReachedTarget();
    EXPECT_EQ(negative.Economy.chance_total, min + 70);
}

// The walk through its states: waiting, walking, a reached target leaving the pool, the next one picked, and
// an exhausted pool that still draws each day but never moves the level.
TEST(Economy, TheLevelWalksTowardEachTargetOnceAndThenStays) {
    TGameEngine engine;
    TEconomy& economy = engine.Economy;
    economy.AddTarget(Target(1, 10));
    economy.AddTarget(Target(5, 10));
    TScriptedRandomScope random;
    auto& draws = random.Script().wholes;
    struct TDay {
        std::deque<int> draws;
        int level;
        int pool;
        int targetLevel; // 0 for none
    } const days[] = {
        {{4, NoStepDraw}, 3, 2, 1},                        // picks 1, no step
        {{StepDraw}, 2, 2, 1},      {{StepDraw}, 1, 1, 0}, // reached: out of the pool
        {{9, NoStepDraw}, 1, 1, 5},                        // the other one is the only one left
        {{StepDraw}, 2, 1, 5},      {{StepDraw}, 3, 1, 5}, {{StepDraw}, 4, 1, 5},
        {{StepDraw}, 5, 0, 0},      {{0}, 5, 0, 0}, // exhausted: the pick still draws
    };
    int n = 0;
    for (const TDay& day : days) {
        SCOPED_TRACE(testing::Message() << "day " << ++n);
        draws = day.draws;
        economy.Step();
        EXPECT_TRUE(draws.empty());
        EXPECT_EQ(economy.level, day.level);
        EXPECT_EQ(economy.GetTargetCount(), day.pool);
        EXPECT_EQ(economy.target ? economy.target->economy_target : 0, day.targetLevel);
        EXPECT_EQ(economy.step, 0);
    }
    EXPECT_EQ(economy.chance_total, 0);

    // A target equal to the level is never reached by a step and stays for good: no step is drawn.
    TGameEngine still;
    still.Economy.AddTarget(Target(3, 5));
    for (int day = 0; day < 3; ++day) {
        draws = day == 0 ? std::deque<int>{2} : std::deque<int>{};
        still.Economy.Step();
        EXPECT_TRUE(draws.empty());
    }
    EXPECT_EQ(still.Economy.level, 3);
    EXPECT_EQ(still.Economy.GetTargetCount(), 1);
}

// The generator seeded: which days of a long walk move the level, and how many draws that took. Pins the
// order and number of the draws.
TEST(Economy, ASeededWalkMovesOnTheSameDays) {
    TGameEngine engine;
    engine.Economy.AddTarget(Target(1, 10));
    engine.Economy.AddTarget(Target(5, 10));
    SeedRandom(1861);
    const std::uint64_t before = RandomDrawCount();
    std::vector<std::pair<int, int>> changes;
    for (int day = 1; day <= 60000; ++day) {
        const int level = engine.Economy.level;
        engine.Economy.DailyEffects();
        if (engine.Economy.level != level)
            changes.emplace_back(day, engine.Economy.level);
    }
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{10396, 4}, {29016, 5}, {29963, 4}, {31709, 3}}));
    // One step draw a day and one pick for each target taken.
    EXPECT_EQ(RandomDrawCount() - before, 60000u + 2u);
}

TEST(EconomyNews, AChangeIsTheIncumbentsStoryAndMovesItsCandidateOnExperience) {
    struct TCase {
        int before;
        int target;
        const char* headline;
    } const cases[] = {
        {2, 1, "P Alliance Bad For Economy! Economy Looks Gloomy"},
        {4, 3, "P Alliance Bad For Economy!"},
        {3, 4, "P Alliance Good For Economy! Economy Booming!"},
        {2, 3, "P Alliance Good For Economy!"},
        {2, 0, "P Alliance Bad For Economy! Economy Looks Gloomy"},
        {5, 6, "P Alliance Good For Economy! Economy Booming!"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.headline);
        TEconomyWorld w;
        w.economy.level = c.before;
        w.economy.AddTarget(Target(c.target, 1));
        TScriptedRandomScope random;
        // The pick, the step, then one certain chance per riding.
        random.Script().wholes = {0, StepDraw, 9999, 9999, 9999, 9999};
        w.economy.DailyEffects();
        EXPECT_TRUE(random.Script().wholes.empty());
        EXPECT_EQ(w.economy.level, c.before + (c.target < c.before ? -1 : 1));
        const auto stories = w.Stories();
        ASSERT_EQ(stories.size(), 1u);
        const TNewsStory& story = *stories[0];
        EXPECT_EQ(story.Headline, c.headline);
        EXPECT_EQ(story.Player, w.first->Player);
        EXPECT_EQ(story.Issue, w.experience);
        EXPECT_EQ(story.Extent, 3);
        EXPECT_EQ(story.Slant, 1) << "favourable whichever way the economy went";
        EXPECT_EQ(story.Kind, 3);
        const double shift = c.target < c.before ? -1.0 : 1.0;
        EXPECT_EQ(w.Standings(w.first), std::vector<double>(4, shift));
        EXPECT_EQ(w.Standings(w.second), std::vector<double>(4, 0.0));
        for (const auto& player : w.world.engine.Players.List) {
            ASSERT_EQ(player->Notes, QStringList{"Economic indicators change!"});
            EXPECT_EQ(player->NoteCategories.last(), TNotes::Alerts);
        }
    }
}

// Who the story is about, case by case: the level falls from 3 to 2 each time.
TEST(EconomyNews, TheStoryFollowsTheIncumbentPartysCandidate) {
    enum TWho { Nobody, First, Second, Outsider };
    struct TCase {
        const char* name;
        std::function<void(TEconomyWorld&)> arrange;
        std::deque<int> drawsAfterStep;
        int stories;
        const char* headline;
        TWho player; // the story's player; Nobody for a story without one
        bool withIssue;
        TWho shifted; // whose standings fell
    } const cases[] = {
        {"no incumbent",
         [](TEconomyWorld& w) { w.world.party->Incumbent = false; },
         {},
         0,
         "",
         Nobody,
         false,
         Nobody},
        {"the later of two incumbents",
         [](TEconomyWorld& w) { w.other->Incumbent = true; },
         {0, 0, 0, 0},
         1,
         "Q Alliance Bad For Economy!",
         Outsider,
         true,
         Outsider},
        {"the first candidate out of the race",
         [](TEconomyWorld& w) { w.first->Player->Eliminated = true; },
         {0, 0, 0, 0},
         1,
         "P Alliance Bad For Economy!",
         Second,
         true,
         Second},
        {"every candidate out of the race",
         [](TEconomyWorld& w) {
             w.first->Player->Eliminated = true;
             w.second->Player->Eliminated = true;
         },
         {},
         1,
         "P Alliance Bad For Economy!",
         Nobody,
         true,
         Nobody},
        {"no experience issue",
         [](TEconomyWorld& w) { w.world.engine.Issues.Items.pop_back(); },
         {},
         1,
         "P Alliance Bad For Economy!",
         First,
         false,
         Nobody},
        {"primaries without a poll",
         [](TEconomyWorld& w) { w.world.engine.Elections.GeneralElectionStarted = false; },
         {0, 0, 0, 0},
         1,
         "P Alliance Bad For Economy!",
         First,
         true,
         First},
        {"primaries: the poll's leader",
         [](TEconomyWorld& w) {
             w.world.engine.Elections.GeneralElectionStarted = false;
             w.AddPartyPoll(w.world.party, {{w.first, 40}, {w.second, 60}});
         },
         {0, 0, 0, 0},
         1,
         "P Alliance Bad For Economy!",
         Second,
         true,
         Second},
        {"primaries: a draw between two within the tie margin",
         [](TEconomyWorld& w) {
             w.world.engine.Elections.GeneralElectionStarted = false;
             w.world.engine.PollStore.TieMargin = 5;
             w.AddPartyPoll(w.world.party, {{w.first, 48}, {w.second, 52}});
         },
         {1, 0, 0, 0, 0},
         1,
         "P Alliance Bad For Economy!",
         First,
         true,
         First},
        {"primaries: the poll's leader out of the race",
         [](TEconomyWorld& w) {
             w.world.engine.Elections.GeneralElectionStarted = false;
             w.AddPartyPoll(w.world.party, {{w.first, 40}, {w.second, 60}});
             w.second->Player->Eliminated = true;
         },
         {},
         1,
         "P Alliance Bad For Economy!",
         Nobody,
         true,
         Nobody},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TEconomyWorld w;
        c.arrange(w);
        const auto leaderOf = [&](TWho who) -> TLeader* {
            return who == First ? w.first : who == Second ? w.second : who == Outsider ? w.outsider : nullptr;
        };
        w.economy.AddTarget(Target(1, 1));
        TScriptedRandomScope random;
        random.Script().wholes = {0, StepDraw};
        random.Script().wholes.insert(random.Script().wholes.end(), c.drawsAfterStep.begin(),
                                      c.drawsAfterStep.end());
        w.economy.DailyEffects();
        EXPECT_TRUE(random.Script().wholes.empty());
        EXPECT_EQ(w.economy.level, 2);
        const auto stories = w.Stories();
        ASSERT_EQ(static_cast<int>(stories.size()), c.stories);
        if (c.stories == 1) {
            const TLeader* player = leaderOf(c.player);
            EXPECT_EQ(stories[0]->Headline, c.headline);
            EXPECT_EQ(stories[0]->Player, player ? player->Player : nullptr);
            EXPECT_EQ(stories[0]->Slant, player ? 1 : -1);
            EXPECT_EQ(stories[0]->Issue != nullptr, c.withIssue);
            EXPECT_EQ(stories[0]->Extent, 3);
            EXPECT_EQ(stories[0]->Kind, 3);
        }
        for (TWho who : {First, Second, Outsider})
            EXPECT_EQ(w.Standings(leaderOf(who)), std::vector<double>(4, who == c.shifted ? -1.0 : 0.0));
        for (const auto& player : w.world.engine.Players.List)
            EXPECT_EQ(player->Notes, QStringList{"Economic indicators change!"}) << "every player, always";
    }
}

TEST(EconomyNews, ADayWithoutAChangeIsQuiet) {
    TEconomyWorld w;
    w.economy.AddTarget(Target(1, 1));
    TScriptedRandomScope random;
    random.Script().wholes = {0, NoStepDraw};
    w.economy.DailyEffects();
    EXPECT_TRUE(random.Script().wholes.empty());
    EXPECT_TRUE(w.Stories().empty());
    for (const auto& player : w.world.engine.Players.List)
        EXPECT_TRUE(player->Notes.isEmpty());
}

TEST(EconomySave, TheBlockKeepsThePoolItsTotalAndTheTargetByPlace) {
    TGameEngine engine;
    TEconomy& economy = engine.Economy;
    economy.AddTarget(Target(1, 10, 1));
    economy.AddTarget(Target(5, 7, 3));
    economy.AddTarget(Target(-2, 3, 0));
    economy.chance_total = 25; // as saved, never recomputed
    economy.target = economy.GetTarget(1);
    economy.level = 4;
    const QString written = ExpectRoundTrip([&](TSaveWriter& w) { economy.Save(w); },
                                            [&](TSaveReader& r, TSaveWriter& w) {
                                                TGameEngine loaded;
                                                loaded.Economy.Load(r);
                                                EXPECT_EQ(loaded.Economy.target, loaded.Economy.GetTarget(1));
                                                loaded.Economy.Save(w);
                                            });
    EXPECT_EQ(written, "0\n25\n3\n1\n10\n1\n5\n7\n3\n-2\n3\n0\n1\n4\n");
    ExpectEveryCutFails(written, [](TSaveReader& r) { TGameEngine().Economy.Load(r); });
    // The target's place must lie in the pool; every line is a whole number.
    ExpectEachEditFails(written, {{"\n1\n4\n", "\n3\n4\n"}, {"\n1\n4\n", "\n-2\n4\n"}, {"25", "2.5"}},
                        [](TSaveReader& r) { TGameEngine().Economy.Load(r); });

    // An empty pool: a count of 0 and no target.
    TGameEngine empty;
    const QString none = ExpectRoundTrip([&](TSaveWriter& w) { empty.Economy.Save(w); },
                                         [&](TSaveReader& r, TSaveWriter& w) {
                                             TGameEngine loaded;
                                             loaded.Economy.Load(r);
                                             loaded.Economy.Save(w);
                                         });
    EXPECT_EQ(none, "0\n0\n0\n-1\n3\n");
}

// After a load the walk goes on toward the same target: no new pick is drawn.
TEST(EconomySave, ALoadedWalkGoesOnTowardItsTarget) {
    TGameEngine engine;
    engine.Economy.AddTarget(Target(1, 10));
    engine.Economy.AddTarget(Target(5, 10));
    TScriptedRandomScope random;
    random.Script().wholes = {15, StepDraw};
    engine.Economy.Step();
    ASSERT_EQ(engine.Economy.level, 4);
    TSaveWriter writer;
    engine.Economy.Save(writer);
    TSaveReader reader(writer.Bytes());
    TGameEngine loaded;
    loaded.Economy.Load(reader);
    random.Script().wholes = {StepDraw};
    loaded.Economy.Step();
    EXPECT_TRUE(random.Script().wholes.empty());
    EXPECT_EQ(loaded.Economy.level, 5);
    EXPECT_EQ(Pool(loaded.Economy), (std::vector<std::pair<int, int>>{{1, 10}}));
    EXPECT_EQ(loaded.Economy.chance_total, 10);
}
