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
