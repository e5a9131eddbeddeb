#include "Issues.h"

#include "People_fixture.h"
#include "Political_unit.h"
#include "Qt_printers.h"
#include "Random_source.h"
#include "Test_support.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// A game of two players and a unit tree whose units all hold the issues ECONOMY and TAXES with a 0 entry
// per candidate.
class MomentumTest : public testing::Test {
protected:
    TPeopleFixture game{"A", "B"};
    TPU root{&game.engine, nullptr};

    TPU& Unit(TPU& unit, int kind, double population) {
        unit.Kind.Value = kind;
        unit.Description.Population = population;
        unit.Issues.AddIssue(MakeIssue("ECONOMY", 3));
        unit.Issues.AddIssue(MakeIssue("TAXES", 1));
        AddMomentumEntries(unit.Issues, game.leaders);
        return unit;
    }
    TPU& Child(TPU& parent, int kind, double population) {
        return Unit(*parent.AddChild(std::make_unique<TPU>(&game.engine, &parent)), kind, population);
    }
    TLeader* A() const { return game.leaders[0]; }
    TLeader* B() const { return game.leaders[1]; }
};

double ValueOf(const TPU& unit, int issue, const TLeader* leader) {
    return unit.Issues.GetIssue(issue)->GetValueFor(leader);
}

} // namespace

TEST_F(MomentumTest, AnAbstractUnitTakesItsChildrenMeanOverItsOwnPopulation) {
    struct TCase {
        double population, expected;
    };
    // Children of 300 and 100 at +2 and -2: the mean when they add up to the unit, scaled when they do not,
    // and nothing (never NaN) for a unit of no population.
    const TCase cases[] = {{400, 1.0}, {500, 0.8}, {0, 0.0}};
    Unit(root, 1, 0);
    TPU& big = Child(root, 0, 300);
    TPU& small = Child(root, 0, 100);
    big.Issues.GetIssue(0)->SetValueFor(B(), 2);
    small.Issues.GetIssue(0)->SetValueFor(B(), -2);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.population);
        root.Description.Population = c.population;
        root.Issues.UpdateMomentum(game.engine.PlayerCount());
        EXPECT_DOUBLE_EQ(ValueOf(root, 0, B()), c.expected);
        EXPECT_EQ(ValueOf(root, 0, A()), 0.0);
        // The units where votes are cast keep their own values.
        EXPECT_EQ(ValueOf(big, 0, B()), 2.0);
        EXPECT_EQ(ValueOf(small, 0, B()), -2.0);
    }
}

TEST_F(MomentumTest, TheTreeIsRebuiltChildrenFirst) {
    Unit(root, 1, 100);
    TPU& region = Child(root, 1, 100);
    TPU& riding = Child(region, 0, 50);
    Child(region, 0, 50);
    riding.Issues.GetIssue(1)->SetValueFor(A(), 2);
    // A stale value of the region must not reach the root.
    region.Issues.GetIssue(1)->SetValueFor(A(), -2);
    root.Issues.UpdateMomentum(2);
    EXPECT_EQ(ValueOf(region, 1, A()), 1.0);
    EXPECT_EQ(ValueOf(root, 1, A()), 1.0);
    EXPECT_EQ(root.Issues.GetMomentum(A()), 1.0);
}

TEST_F(MomentumTest, AUnitTotalIsTheSumOfImportanceTimesMomentum) {
    Unit(root, 0, 100);
    root.Issues.GetIssue(0)->SetValueFor(A(), 2);
    root.Issues.GetIssue(1)->SetValueFor(A(), -1);
    root.Issues.GetIssue(1)->SetValueFor(B(), 1.5);
    root.Issues.UpdateMomentum(2);
    EXPECT_EQ(root.Issues.GetIssue(0)->GetSecondValueFor(A()), 6.0);
    EXPECT_EQ(root.Issues.GetIssue(1)->GetSecondValueFor(A()), -1.0);
    EXPECT_EQ(root.Issues.GetMomentum(A()), 5.0);
    EXPECT_EQ(root.Issues.GetMomentum(B()), 1.5);
    // A later update starts the totals afresh.
    root.Issues.GetIssue(0)->SetValueFor(A(), 0);
    root.Issues.UpdateMomentum(2);
    EXPECT_EQ(root.Issues.GetMomentum(A()), -1.0);
    // Only the players asked for are rebuilt.
    root.Issues.GetIssue(1)->SetValueFor(B(), 0);
    root.Issues.UpdateMomentum(1);
    EXPECT_EQ(root.Issues.GetMomentum(B()), 1.5);
}

TEST_F(MomentumTest, CertainDecayStepsTowardZeroDrawingOnlyForMomentum) {
    game.engine.UnitStandings.ChanceDecayPerDay = 100;
    Unit(root, 0, 100);
    root.Issues.GetIssue(0)->SetValueFor(A(), 2);
    root.Issues.GetIssue(1)->SetValueFor(B(), -1);
    root.Issues.UpdateMomentum(2);
    const double totalBefore = root.Issues.GetMomentum(A());
    {
        TScriptedRandomScope random;
        random.Script().wholes = {9999, 9999};
        root.Issues.DecayMomentum();
        EXPECT_TRUE(random.Script().wholes.empty());
    }
    EXPECT_EQ(ValueOf(root, 0, A()), 1.0);
    EXPECT_EQ(ValueOf(root, 1, B()), 0.0);
    EXPECT_EQ(ValueOf(root, 1, A()), 0.0);
    // The totals wait for the next update.
    EXPECT_EQ(root.Issues.GetMomentum(A()), totalBefore);
    {
        TScriptedRandomScope random;
        random.Script().wholes = {0};
        root.Issues.DecayMomentum();
        EXPECT_TRUE(random.Script().wholes.empty());
    }
    EXPECT_EQ(ValueOf(root, 0, A()), 0.0);
    // Nothing left to decay: no draw at all (a draw would fail the scripted source).
    TScriptedRandomScope random;
    root.Issues.DecayMomentum();
}

TEST_F(MomentumTest, TheDecayChanceDecidesOnEachValueByItsOwnDraw) {
    struct TCase {
        int chance;
        int draw;
        bool moves;
    };
    const TCase cases[] = {
        {50, 4999, true}, {50, 5000, false}, {0, 0, false}, {1, 99, true}, {1, 100, false}};
    Unit(root, 0, 100);
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chance << "% draw " << c.draw);
        game.engine.UnitStandings.ChanceDecayPerDay = c.chance;
        root.Issues.GetIssue(0)->SetValueFor(A(), -1.5);
        TScriptedRandomScope random;
        random.Script().wholes = {c.draw};
        root.Issues.DecayMomentum();
        EXPECT_EQ(ValueOf(root, 0, A()), c.moves ? -0.5 : -1.5);
    }
}

TEST_F(MomentumTest, ASeededRunOfDecayIsPinned) {
    game.engine.UnitStandings.ChanceDecayPerDay = 50;
    Unit(root, 0, 100);
    const double start[2][2] = {{2, -2}, {1.5, -1}};
    for (int issue = 0; issue < 2; ++issue) {
        root.Issues.GetIssue(issue)->SetValueFor(A(), start[issue][0]);
        root.Issues.GetIssue(issue)->SetValueFor(B(), start[issue][1]);
    }
    SeedRandom(20161017);
    const std::uint64_t drawsBefore = RandomDrawCount();
    QStringList days;
    for (int day = 0; day < 4; ++day) {
        root.Issues.DecayMomentum();
        days << QStringLiteral("%1 %2 %3 %4")
                    .arg(ValueOf(root, 0, A()))
                    .arg(ValueOf(root, 1, A()))
                    .arg(ValueOf(root, 0, B()))
                    .arg(ValueOf(root, 1, B()));
    }
    // Values as A on ECONOMY and TAXES, then B, after each day. A fraction steps past 0 like any value.
    EXPECT_EQ(days.join(QStringLiteral(" | ")), "2 0.5 -2 -1 | 1 0.5 -2 0 | 1 -0.5 -1 0 | 1 -0.5 -1 0");
    // One draw per value that was not 0 at the start of its day: 4 + 4 + 3 + 3.
    EXPECT_EQ(RandomDrawCount() - drawsBefore, 14u);
}
