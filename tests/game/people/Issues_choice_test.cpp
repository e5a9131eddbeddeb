#include "Issues.h"

#include "Daily_news.h"
#include "People_fixture.h"
#include "Political_unit.h"
#include "Qt_printers.h"
#include "Random_source.h"
#include "Scripted_messages.h"
#include "Test_support.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

TIssues& ListOf(TPU& unit, std::initializer_list<double> importances) {
    int n = 0;
    for (double importance : importances)
        unit.Issues.AddIssue(MakeIssue(QStringLiteral("I%1").arg(n++).toLatin1().constData(), importance));
    return unit.Issues;
}

} // namespace

TEST(WeightedIssueChoice, EachDrawLandsOnTheIssueItsShareOfTheWeightCovers) {
    TScriptedMessages messages;
    TPeopleFixture game{};
    TPU unit(&game.engine, nullptr);
    TIssues& issues = ListOf(unit, {1.0, 3.0});
    TDailyNews news;
    // Stories about I0 add their extent to its weight; one about an issue "i1" (another letter case) adds
    // nothing, nor does one about no issue.
    TIssue lowerCase;
    lowerCase.Id = QStringLiteral("i1");
    news.AddStory(nullptr, issues.GetIssue(0), 2, -1, QStringLiteral("a"), 0);
    news.AddStory(nullptr, &lowerCase, 50, 1, QStringLiteral("b"), 0);
    news.AddStory(nullptr, issues.GetIssue(0), 3, 1, QStringLiteral("c"), 0);
    news.AddStory(nullptr, nullptr, 9, 1, QStringLiteral("d"), 0);
    struct TCase {
        bool withNews;
        double unitDraw;
        const char* drawn;
    };
    // The walk runs from the heaviest issue: without news I1 (3) then I0 (1), with news I0 (6) then I1 (3).
    const TCase cases[] = {{false, 0.0, "I1"}, {false, 0.74, "I1"}, {false, 0.75, "I0"}, {false, 0.99, "I0"},
                           {true, 0.0, "I0"},  {true, 0.66, "I0"},  {true, 0.67, "I1"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.withNews << " " << c.unitDraw);
        TScriptedRandomScope random;
        random.Script().units = {c.unitDraw};
        const TIssue* drawn = issues.GetRandomWeighted(c.withNews ? &news : nullptr);
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->Id, c.drawn);
        EXPECT_TRUE(random.Script().units.empty());
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST(WeightedIssueChoice, AnIssueOfNoImportanceIsNeverDrawn) {
    TPeopleFixture game{};
    TPU unit(&game.engine, nullptr);
    TIssues& issues = ListOf(unit, {2.0, 0.0, 2.0});
    for (int step = 0; step < 100; ++step) {
        SCOPED_TRACE(step);
        TScriptedRandomScope random;
        random.Script().units = {step / 100.0};
        const TIssue* drawn = issues.GetRandomWeighted(nullptr);
        ASSERT_NE(drawn, nullptr);
        EXPECT_NE(drawn->Id, "I1");
    }
}

TEST(WeightedIssueChoice, NothingToChooseGivesNoIssueAfterOneDrawAndNoMessage) {
    TScriptedMessages messages;
    TPeopleFixture game{};
    TPU empty(&game.engine, nullptr);
    TPU weightless(&game.engine, nullptr);
    ListOf(weightless, {0.0, 0.0});
    for (const TPU* unit : {&empty, &weightless}) {
        TScriptedRandomScope random;
        random.Script().units = {0.5};
        EXPECT_EQ(unit->Issues.GetRandomWeighted(nullptr), nullptr);
        EXPECT_TRUE(random.Script().units.empty());
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST(RandomIssueChoice, AnyIssueAndScandalIssuesAreDrawnByIndex) {
    TPeopleFixture game{};
    TPU unit(&game.engine, nullptr);
    TIssues& issues = ListOf(unit, {1, 1, 1, 1});
    issues.GetIssue(1)->ScandalsApply = true;
    issues.GetIssue(3)->ScandalsApply = true;
    TScriptedRandomScope random;
    random.Script().wholes = {2, 1, 0};
    EXPECT_EQ(issues.GetRandomIssue(), issues.GetIssue(2));
    EXPECT_EQ(issues.GetRandomScandalIssue(), issues.GetIssue(3));
    EXPECT_EQ(issues.GetRandomScandalIssue(), issues.GetIssue(1));
}

TEST(RandomIssueChoice, NoIssueToDrawFromGivesNoIssueAfterOneDraw) {
    TScriptedMessages messages;
    TPeopleFixture game{};
    TPU empty(&game.engine, nullptr);
    TPU clean(&game.engine, nullptr);
    ListOf(clean, {1, 2});
    TScriptedRandomScope random;
    random.Script().wholes = {0, 0, 0};
    EXPECT_EQ(empty.Issues.GetRandomIssue(), nullptr);
    EXPECT_EQ(empty.Issues.GetRandomScandalIssue(), nullptr);
    EXPECT_EQ(clean.Issues.GetRandomScandalIssue(), nullptr);
    EXPECT_TRUE(random.Script().wholes.empty());
    EXPECT_TRUE(messages.shown.empty());
}

namespace {

// A unit with position issues at centres 3 (importance 4) and 6 (importance 2) and one attribute issue,
// and two players: the first has no planks, the second stands far left on the first issue and far right
// on the second.
class AveragePositionTest : public testing::Test {
protected:
    TPeopleFixture game{"NONE", "EDGES"};
    TPU unit{&game.engine, nullptr};

    void SetUp() override {
        unit.Issues.AddIssue(MakeIssue("LOW", 4, 3));
        unit.Issues.AddIssue(MakeIssue("HIGH", 2, 6));
        unit.Issues.AddIssue(MakeIssue("integrity", 3, 10, IssueKindAttribute));
        TPlatform& edges = game.leaders[1]->Platform;
        edges.Leader = game.leaders[1];
        edges.AddIssue(1, unit.Issues.GetIssue(0), false);
        edges.AddIssue(7, unit.Issues.GetIssue(1), false);
    }
};

} // namespace

TEST_F(AveragePositionTest, VotersAndCandidatesAsTheUnitWeighsThem) {
    struct TCase {
        int player; // -1: the voters
        bool weighted, asPercent;
        double average;
    };
    const TCase cases[] = {
        {-1, true, false, 4.0},      {-1, false, false, 4.5}, {-1, true, true, 0.0},
        {-1, false, true, 50.0 / 3}, {0, true, false, 4.0},   {0, true, true, 0.0},
        {1, true, false, 3.0},       {1, false, false, 4.0},  {1, true, true, -100.0 / 3},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.player << " " << c.weighted << " " << c.asPercent);
        const TPlayer* player = c.player < 0 ? nullptr : game.Player(c.player);
        EXPECT_NEAR(unit.Issues.GetAveragePosition(player, c.weighted, c.asPercent), c.average, 1e-12);
    }
    EXPECT_EQ(unit.Issues.GetRoundedAveragePosition(nullptr), 4);
    EXPECT_EQ(unit.Issues.GetRoundedAveragePosition(game.Player(1)), 3);
    EXPECT_DOUBLE_EQ(unit.Issues.GetAverageImportance(), 3.0);
}

TEST(AveragePosition, RoundsHalvesAwayFromZero) {
    struct TCase {
        double first, second;
        int rounded;
    };
    const TCase cases[] = {{4, 5, 5}, {3, 4, 4}, {4, 4.98, 4}, {1, 2, 2}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " " << c.second);
        TPeopleFixture game{};
        TPU unit(&game.engine, nullptr);
        unit.Issues.AddIssue(MakeIssue("A", 2, c.first));
        unit.Issues.AddIssue(MakeIssue("B", 2, c.second));
        EXPECT_EQ(unit.Issues.GetRoundedAveragePosition(nullptr), c.rounded);
    }
}

TEST(AveragePosition, NothingToWeighGivesZeroNeverNaN) {
    TScriptedMessages messages;
    TPeopleFixture game{};
    TPU onlyAttributes(&game.engine, nullptr);
    onlyAttributes.Issues.AddIssue(MakeIssue("integrity", 3, 10, IssueKindAttribute));
    TPU unimportant(&game.engine, nullptr);
    unimportant.Issues.AddIssue(MakeIssue("A", 0, 6));
    TPU empty(&game.engine, nullptr);
    for (const TPU* unit : {&onlyAttributes, &unimportant, &empty})
        for (bool asPercent : {false, true}) {
            EXPECT_EQ(unit->Issues.GetAveragePosition(nullptr, true, asPercent), 0.0);
            EXPECT_EQ(unit->Issues.GetRoundedAveragePosition(nullptr), 0);
        }
    EXPECT_EQ(empty.Issues.GetAverageImportance(), 0.0);
    EXPECT_TRUE(messages.shown.empty());
}

TEST(AveragePosition, TheNationalListHasNoVotersToAverage) {
    TScriptedMessages messages;
    TPeopleFixture game{};
    game.engine.Issues.AddIssue(MakeIssue("A", 2, 6));
    EXPECT_EQ(game.engine.Issues.GetAveragePosition(nullptr, true, false), 0.0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "No PU associated with TIssues object.");
    EXPECT_EQ(messages.shown[0].title, "Message");
}

TEST(AveragePosition, PositionsToPercentAlongOneLine) {
    const double cases[][2] = {{1, -100},      {2, -200.0 / 3}, {3, -100.0 / 3}, {4, 0},
                               {5, 100.0 / 3}, {7, 100},        {10, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        EXPECT_NEAR(PositionToPercent(c[0]), c[1], 1e-12);
    }
}
