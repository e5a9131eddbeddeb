#include "Random_helpers.h"
#include "Random_source.h"
#include "Test_support.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
// Answers every draw with a fixed choice and records the bound each whole-number draw was made with.
class TRecordingRandom : public TRandomSource {
public:
    std::vector<int> bounds;
    int whole = 0;
    double unit = 0;
    int Below(int n) override {
        bounds.push_back(n);
        return n <= 0 ? 0 : (whole < 0 ? n - 1 : whole);
    }
    double Unit() override { return unit; }
};

struct TRecordingScope {
    TRecordingRandom* source = new TRecordingRandom;
    TRandomSourceOverride guard{std::unique_ptr<TRandomSource>(source)};
};
} // namespace

TEST(RandomHelpers, RangesDrawOnceWithTheSpanAsBound) {
    const struct {
        int lo, hi;
        int expectedBound;
        int lowest, highest;
    } cases[] = {
        {5, 5, 1, 5, 5},
        {0, 1, 2, 0, 1},
        {1, 100, 100, 1, 100},
        {-3, 3, 7, -3, 3},
        {0, -1, 0, 0, 0},
        {7, 2, 0, 7, 7},
        {-1000000, 1000000, 2000001, -1000000, 1000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "RandomIntRange(" << c.lo << ", " << c.hi << ")");
        TRecordingScope scope;
        const std::uint64_t before = RandomDrawCount();
        scope.source->whole = 0;
        EXPECT_EQ(RandomIntRange(c.lo, c.hi), c.lowest);
        scope.source->whole = -1;
        EXPECT_EQ(RandomIntRange(c.lo, c.hi), c.highest);
        EXPECT_EQ(RandomDrawCount() - before, 2u);
        EXPECT_EQ(scope.source->bounds, (std::vector<int>{c.expectedBound, c.expectedBound}));
    }
}

TEST(RandomHelpers, BelowDrawsOnceAndGivesZeroForEmptyBounds) {
    TRecordingScope scope;
    scope.source->whole = -1;
    const std::uint64_t before = RandomDrawCount();
    EXPECT_EQ(RandomBelow(1), 0);
    EXPECT_EQ(RandomBelow(0), 0);
    EXPECT_EQ(RandomBelow(-4), 0);
    EXPECT_EQ(RandomBelow(10), 9);
    EXPECT_EQ(RandomDrawCount() - before, 4u);
    EXPECT_EQ(scope.source->bounds, (std::vector<int>{1, 0, 0, 10}));
}

TEST(RandomHelpers, RealInHalfOpenRange) {
    TScriptedRandomScope scope;
    scope.Script().units = {0.0, 0.999999999, 0.25, 0.7};
    EXPECT_EQ(RandomDouble(0, 10), 0);
    EXPECT_LT(RandomDouble(0, 10), 10);
    EXPECT_EQ(RandomDouble(2, 6), 3);
    EXPECT_EQ(RandomDouble(3, 3), 3);
}

TEST(RandomHelpers, SeededGeneratorStaysWithinBounds) {
    SeedRandom(20240601);
    bool sawLowest = false, sawHighest = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = RandomIntRange(1, 100);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 100);
        sawLowest = sawLowest || v == 1;
        sawHighest = sawHighest || v == 100;
        const double r = RandomDouble(0, 10);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 10);
    }
    EXPECT_TRUE(sawLowest);
    EXPECT_TRUE(sawHighest);
}

TEST(Chance, TrueWhenHundredTimesThePercentageExceedsTheDraw) {
    const struct {
        double p;
        int draw;
        bool outcome;
    } cases[] = {
        {0, 0, false},        {-5, 0, false},        {100, 9999, true},   {150, 9999, true},
        {0.25, 24, true},     {0.25, 25, false},     {50, 4999, true},    {50, 5000, false},
        {12.345, 1234, true}, {12.345, 1235, false}, {99.99, 9998, true}, {99.99, 9999, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Chance(" << c.p << ") with draw " << c.draw);
        TScriptedRandomScope scope;
        scope.Script().wholes = {c.draw};
        EXPECT_EQ(Chance(c.p), c.outcome);
        EXPECT_TRUE(scope.Script().wholes.empty());
    }
    TRecordingScope recording;
    Chance(100);
    Chance(-1);
    EXPECT_EQ(recording.source->bounds, (std::vector<int>{10000, 10000}));
}

namespace {
template <typename K> TKeyList<K> Weights(std::initializer_list<K> keys) {
    TKeyList<K> list;
    for (const K key : keys)
        list.AddKey(key);
    return list;
}
} // namespace

TEST(WeightedPicks, WholeWeightsWalkTheRunningTotal) {
    const struct {
        TIntKeyList weights;
        int expectedBound;
        int draw;
        int index;
    } cases[] = {
        {Weights<int>({}), 0, 0, 0},        {Weights<int>({0, 0}), 0, 0, 0},
        {Weights<int>({0, 0, 5}), 5, 0, 2}, {Weights<int>({0, 0, 5}), 5, 4, 2},
        {Weights<int>({1, 3}), 4, 0, 0},    {Weights<int>({1, 3}), 4, 1, 1},
        {Weights<int>({1, 3}), 4, 3, 1},    {Weights<int>({2, 0, 2}), 4, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "total " << c.expectedBound << ", draw " << c.draw);
        TRecordingScope scope;
        scope.source->whole = c.draw;
        const std::uint64_t before = RandomDrawCount();
        EXPECT_EQ(WeightedRandomIndex(c.weights), c.index);
        EXPECT_EQ(RandomDrawCount() - before, 1u);
        EXPECT_EQ(scope.source->bounds, std::vector<int>{c.expectedBound});
    }
}

TEST(WeightedPicks, RealWeightsKeepTheirFractions) {
    const struct {
        TDoubleKeyList weights;
        double unit;
        int index;
    } cases[] = {
        {Weights<double>({}), 0.5, 0},
        {Weights<double>({0, 0}), 0.5, 0},
        {Weights<double>({0.5, 99.5}), 0.004, 0},
        {Weights<double>({0.5, 99.5}), 0.005, 1},
        {Weights<double>({0, 0.4}), 0.0, 1},
        {Weights<double>({0, 0.4}), 0.99, 1},
        {Weights<double>({0.3, 0.3}), 0.49, 0},
        {Weights<double>({0.3, 0.3}), 0.5, 1},
        {Weights<double>({30.5, 69.5}), 0.304, 0},
        {Weights<double>({30.5, 69.5}), 0.306, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "unit draw " << c.unit);
        TScriptedRandomScope scope;
        scope.Script().units = {c.unit};
        const std::uint64_t before = RandomDrawCount();
        EXPECT_EQ(WeightedRandomDoubleIndex(c.weights), c.index);
        EXPECT_EQ(RandomDrawCount() - before, 1u);
    }
}

TEST(WeightedPicks, HalfAWeightInAHundredIsPickedOnceInTwoHundred) {
    SeedRandom(7);
    const TDoubleKeyList weights = Weights<double>({0.5, 99.5});
    int first = 0;
    for (int i = 0; i < 200000; ++i)
        first += WeightedRandomDoubleIndex(weights) == 0 ? 1 : 0;
    EXPECT_NEAR(first, 1000, 150);
}
