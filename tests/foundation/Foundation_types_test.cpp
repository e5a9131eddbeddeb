#include "Convert_error.h"
#include "Currency.h"
#include "Date_value.h"
#include "Number_limits.h"
#include "Product.h"
#include "Test_support.h"

#include <gtest/gtest.h>
#include <limits>

TEST(SaturatedInteger, OutOfRangeAndNanNeverOverflow) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(SaturatedInt64(std::nan("")), 0);
    EXPECT_EQ(SaturatedInt64(inf), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(SaturatedInt64(-inf), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(SaturatedInt64(9.3e18), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(SaturatedInt64(-2.5), -2);
    EXPECT_EQ(SaturatedInt(3e9), std::numeric_limits<int>::max());
    EXPECT_EQ(SaturatedInt(-3e9), std::numeric_limits<int>::min());
    EXPECT_EQ(SaturatedInt(2147483647.0), 2147483647);
}

TEST(SaturatedInteger, RealsTruncateInRangeAndSaturateOutside) {
    const double inf = std::numeric_limits<double>::infinity();
    const int max = std::numeric_limits<int>::max();
    const int min = std::numeric_limits<int>::min();
    const struct {
        double value;
        int expected;
    } cases[] = {
        {std::nan(""), 0},
        {-std::nan(""), 0},
        {inf, max},
        {-inf, min},
        {1e308, max},
        {-1e308, min},
        {2147483647.0, max},
        {2147483647.75, max},
        {2147483648.0, max},
        {2147483646.5, 2147483646},
        {-2147483648.0, min},
        {-2147483648.75, min},
        {-2147483649.0, min},
        {-2147483647.5, -2147483647},
        {0.5, 0},
        {-0.5, 0},
        {1.5, 1},
        {2.5, 2},
        {-1.5, -1},
        {-2.99, -2},
        {99.999, 99},
        {-0.0, 0},
        {5.4e9, max},
    };
    for (const auto& row : cases)
        EXPECT_EQ(SaturatedInt(row.value), row.expected) << row.value;
}

TEST(SaturatedInteger, IntArithmeticStopsAtTheEdges) {
    const int max = std::numeric_limits<int>::max();
    const int min = std::numeric_limits<int>::min();
    EXPECT_EQ(SaturatedAdd(max, 70), max);
    EXPECT_EQ(SaturatedAdd(min, -1), min);
    EXPECT_EQ(SaturatedAdd(max, min), -1);
    EXPECT_EQ(SaturatedAdd(20, -30), -10);
    EXPECT_EQ(SaturatedSubtract(0, min), max);
    EXPECT_EQ(SaturatedSubtract(min, 1), min);
    EXPECT_EQ(SaturatedSubtract(-5, 7), -12);
    EXPECT_EQ(SaturatedMultiply(max, 2), max);
    EXPECT_EQ(SaturatedMultiply(min, -1), max);
    EXPECT_EQ(SaturatedMultiply(65536, -65536), min);
    EXPECT_EQ(SaturatedMultiply(-6, 7), -42);
    EXPECT_EQ(ClampToInt(std::int64_t{1} << 40), max);
    EXPECT_EQ(ClampToInt(-(std::int64_t{1} << 40)), min);
}

TEST(CurrencyValue, ScaledArithmeticAndText) {
    EXPECT_EQ(Currency(3).Raw(), 30000);
    EXPECT_EQ(Currency(1.23456).Raw(), 12346);
    EXPECT_EQ((Currency(5) - Currency(7)).ToText(), "-2");
    EXPECT_EQ(Currency::FromRaw(5).ToText(), "0.0005");
    EXPECT_EQ(Currency::FromRaw(-125000).ToText(), "-12.5");
    EXPECT_EQ(Currency::FromRaw(std::numeric_limits<std::int64_t>::min()).ToText(), "-922337203685477.5808");
    EXPECT_EQ(Currency::FromRaw(25000).Round(), 3);
    EXPECT_EQ(Currency::FromRaw(-25000).Round(), -3);
    EXPECT_EQ(Currency::FromRaw(24999).Round(), 2);
    EXPECT_EQ(Currency(10) / Currency(0), 0.0);
    EXPECT_EQ((Currency(10) * 0.25).Raw(), 25000);
    EXPECT_LT(Currency(1), Currency(2));
}

TEST(DateValue, DaysCountFromTheEndOf1899) {
    EXPECT_EQ(EncodeDateValue(1899, 12, 30), 0.0);
    EXPECT_EQ(EncodeDateValue(1900, 1, 1), 2.0);
    EXPECT_EQ(EncodeDateValue(2015, 10, 19), 42296.0);
    EXPECT_EQ(EncodeDateValue(1, 1, 1), -693593.0);
    int y = 0, m = 0, d = 0;
    ASSERT_TRUE(DecodeDateValue(-1.25, y, m, d));
    EXPECT_EQ(QDate(y, m, d), QDate(1899, 12, 29));
    ASSERT_TRUE(DecodeDateValue(42296.75, y, m, d));
    EXPECT_EQ(QDate(y, m, d), QDate(2015, 10, 19));
    EXPECT_FALSE(DecodeDateValue(1e12, y, m, d));
    EXPECT_FALSE(DecodeDateValue(std::nan(""), y, m, d));
}

TEST(DateValue, ImpossibleDatesAreConversionErrors) {
    EXPECT_THROW(EncodeDateValue(2015, 2, 29), EConvertError);
    EXPECT_THROW(EncodeDateValue(2015, 13, 1), EConvertError);
    EXPECT_THROW(EncodeDateValue(0, 1, 1), EConvertError);
    EXPECT_THROW(EncodeDateValue(10000, 1, 1), EConvertError);
    EXPECT_NO_THROW(EncodeDateValue(2016, 2, 29));
}

TEST(RandomSource, ScriptedDrawsAreCounted) {
    TScriptedRandomScope scope;
    scope.Script().wholes = {4, 0};
    const auto before = RandomDrawCount();
    EXPECT_EQ(RandomDrawBelow(10), 4);
    EXPECT_EQ(RandomDrawBelow(0), 0);
    EXPECT_EQ(RandomDrawCount() - before, 2u);
}

TEST(RandomSource, SeededGeneratorRepeatsItself) {
    SeedRandom(7);
    const int a = RandomDrawBelow(1000000);
    const double u = RandomDrawUnit();
    SeedRandom(7);
    EXPECT_EQ(RandomDrawBelow(1000000), a);
    EXPECT_EQ(RandomDrawUnit(), u);
    EXPECT_GE(u, 0.0);
    EXPECT_LT(u, 1.0);
}
