#include "Convert_error.h"
#include "Format_settings.h"
#include "Number_text.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {
const double infinity = std::numeric_limits<double>::infinity();
const double notANumber = std::numeric_limits<double>::quiet_NaN();

struct TextCase {
    const char* text;
    bool accepted;
    double value;
};
} // namespace

TEST(TextToDouble, AcceptsEitherSeparatorUnderEitherProcessSeparator) {
    const TextCase cases[] = {
        {"1,5", true, 1.5},   {"1.5", true, 1.5},       {"-3,25", true, -3.25},
        {"12", true, 12},     {"1,234.5", false, 0},    {"1.000.000", false, 0},
        {"", false, 0},       {"abc", false, 0},        {" 2.5 ", true, 2.5},
        {"+7", true, 7},      {"1.5E-7", true, 1.5e-7}, {"2,5e3", true, 2500},
        {"1E15", true, 1e15}, {".5", true, 0.5},        {"5.", true, 5},
        {"-", false, 0},      {".", false, 0},          {"1E", false, 0},
        {"1E+", false, 0},    {"1 5", false, 0},        {"0x10", false, 0},
        {"1e400", false, 0},  {"-1e-400", true, -0.0},  {"4.9E-324", true, 4.9e-324},
        {"1.2.3", false, 0},  {"1;5", false, 0},
    };
    for (const QChar separator : {QChar('.'), QChar(',')}) {
        TScopedDecimalSeparator scoped(separator);
        for (const TextCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "'" << c.text << "' under '" << separator.toLatin1() << "'");
            if (c.accepted) {
                EXPECT_EQ(TextToDouble(QString::fromLatin1(c.text)), c.value);
                EXPECT_EQ(AnsiTextToDouble(QString::fromLatin1(c.text)), c.value);
            } else {
                EXPECT_THROW(TextToDouble(QString::fromLatin1(c.text)), EConvertError);
                EXPECT_THROW(AnsiTextToDouble(QString::fromLatin1(c.text)), EConvertError);
            }
        }
    }
}

TEST(TextToDouble, ErrorNamesTheTextAfterTheSeparatorSwap) {
    TScopedDecimalSeparator comma(',');
    try {
        TextToDouble("1,234.5");
        FAIL() << "a grouped number was accepted";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "'1,234,5' is not a valid floating point value");
    }
}

TEST(TextToDouble, ReadsBackTheWordsForValuesThatAreNotFinite) {
    EXPECT_EQ(TextToDouble("INF"), infinity);
    EXPECT_EQ(TextToDouble("-INF"), -infinity);
    EXPECT_TRUE(std::isnan(TextToDouble("NAN")));
    EXPECT_THROW(TextToDouble("INFINITE"), EConvertError);
}

TEST(RealToText, GeneralFormWithFifteenDigits) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.5, "0.5"},
        {100, "100"},
        {0, "0"},
        {-0.0, "0"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {1.5e-7, "1.5E-7"},
        {1e14, "100000000000000"},
        {1e15, "1E15"},
        {-2.25, "-2.25"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {123456789012345678.0, "1.23456789012346E17"},
        {-1.5e300, "-1.5E300"},
        {999999999999999.9, "1E15"},
        {0.1 + 0.2, "0.3"},
        {4.9e-324, "4.94065645841247E-324"},
        // Rounding up here would leave the double range: the digits are cut instead.
        {std::numeric_limits<double>::max(), "1.79769313486231E308"},
        {-std::numeric_limits<double>::max(), "-1.79769313486231E308"},
        {1.797693134862315e308, "1.79769313486231E308"},
        {1.79769313486230e308, "1.7976931348623E308"},
        // Rounded to eighteen digits first and then to fifteen, this ends in 8; "%.15g" gives ...777.
        {0.1927513907277775, "0.192751390727778"},
        {infinity, "INF"},
        {-infinity, "-INF"},
        {-notANumber, "NAN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RealToText(c.value), c.text);
    }
    EXPECT_EQ(RealToText(0.5, ','), "0,5");
    EXPECT_EQ(RealToText(-1.5e-7, ','), "-1,5E-7");
}

TEST(RealToText, EveryFiniteValueWrittenReadsBack) {
    constexpr double largest = std::numeric_limits<double>::max();
    for (const double value : {largest, -largest, std::nextafter(largest, 0.0), 1.7976931348623149e308,
                               1.797693134862312e308, 9.99999999999999999e307, 1e308,
                               std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(),
                               -std::numeric_limits<double>::denorm_min(), 0.1927513907277775}) {
        const QString text = RealToText(value);
        SCOPED_TRACE(text.toStdString());
        double back = 0;
        ASSERT_NO_THROW(back = TextToDouble(text));
        EXPECT_NEAR(back, value, std::fabs(value) * 1e-14);
    }
}

TEST(RealToText, DisplayedTextReadsBackUnderEitherSeparator) {
    for (const QChar separator : {QChar('.'), QChar(',')}) {
        TScopedDecimalSeparator scoped(separator);
        for (const double value : {0.5, -2.25, 1.5e-7, 1e15, 12345.678, -infinity, 1e-320}) {
            const QString text = RealToText(value, DecimalSeparator());
            SCOPED_TRACE(text.toStdString());
            EXPECT_DOUBLE_EQ(TextToDouble(text), value);
        }
    }
}

TEST(RoundToDigits, HalvesGoAwayFromZeroOnTheBinaryValue) {
    const struct {
        double x;
        int digits;
        double rounded;
    } cases[] = {
        {2.5, 0, 3},          {-2.5, 0, -3},  {1.25, 1, 1.3},   {-1.25, 1, -1.3},
        {123.456, 2, 123.46}, {1.234, -1, 1}, {0.285, 2, 0.28}, {-0.4, 0, 0},
        {1.23456, 3, 1.235},  {7.5, -2, 8},   {0.125, 2, 0.13}, {0, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " to " << c.digits);
        EXPECT_EQ(RoundToDigits(c.x, c.digits), c.rounded);
    }
}

TEST(RoundToDigits, ValuesBeyondTheIntegerRangeSaturate) {
    const double highest = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(RoundToDigits(1e300, 0), highest);
    EXPECT_EQ(RoundToDigits(-infinity, 2), -highest / 100);
    EXPECT_EQ(RoundToDigits(notANumber, 1), 0);
    EXPECT_EQ(TruncToInt64(2.9), 2);
    EXPECT_EQ(TruncToInt64(-2.9), -2);
    EXPECT_EQ(TruncToInt64(1e30), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(TruncToInt64(notANumber), 0);
}

TEST(Clamps, LowerBoundIsTestedFirst) {
    EXPECT_EQ(ClampToRange(1, 7, 9), 7);
    EXPECT_EQ(ClampToRange(1, 7, -2), 1);
    EXPECT_EQ(ClampToRange(1, 7, 4.5), 4.5);
    EXPECT_EQ(ClampToRange(5, 3, 4), 5);
    EXPECT_EQ(ClampToRange(5, 3, 6), 3);
    EXPECT_TRUE(std::isnan(ClampToRange(1, 7, notANumber)));
    EXPECT_EQ(ClampInt(0, 100, -5), 0);
    EXPECT_EQ(ClampInt(0, 100, 250), 100);
    EXPECT_EQ(ClampInt(10, 5, 7), 10);
    EXPECT_EQ(ClampInt(10, 5, 12), 5);
    EXPECT_EQ(AddWithinRange(1.5, 1.0, -2, 2), 2);
    EXPECT_EQ(AddWithinRange(-1.5, -1.0, -2, 2), -2);
    EXPECT_EQ(AddWithinRange(0, 0, 3, 1), 1);
    EXPECT_EQ(AbsoluteDifference(2, 5), 3);
    EXPECT_EQ(AbsoluteDifference(5, 2), 3);
}

TEST(NumberTexts, FormatThousandsRoundsGroupsAndSigns) {
    const struct {
        double value;
        int decimals;
        bool withSign;
        const char* text;
    } cases[] = {
        {1234567.891, 2, false, "1,234,567.89"},
        {999.7, 0, false, "1,000"},
        {-1234, 0, false, "-1,234"},
        {1500, 0, true, "+1,500"},
        {-1500, 0, true, "-1,500"},
        {0, 0, true, "+-"},
        {0, 2, false, "0.00"},
        {0.004, 2, true, "+0.00"},
        {0.3, 0, true, "+0"},
        {-0.3, 0, true, "-0"},
        {-0.001, 2, false, "0.00"},
        {0.125, 2, false, "0.13"},
        {1.005, 2, false, "1.00"},
        {123, -1, false, "123"},
        {999999.5, 0, false, "1,000,000"},
        {100, 0, false, "100"},
        {0.05, 1, false, "0.1"},
        {1e15, 0, false, "1,000,000,000,000,000"},
        {infinity, 0, true, "+INF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " to " << c.decimals << (c.withSign ? " signed" : ""));
        EXPECT_EQ(FormatThousands(c.value, c.decimals, c.withSign), c.text);
    }
    TScopedDecimalSeparator comma(',');
    EXPECT_EQ(FormatThousands(1234567.891, 2, false), "1.234.567,89");
    EXPECT_EQ(ThousandsSeparator(), QChar('.'));
}

TEST(NumberTexts, SignedAndAbbreviatedAmounts) {
    EXPECT_EQ(SignedNumberText(2.5, false, "u"), "+2.5");
    EXPECT_EQ(SignedNumberText(-3, false, "u"), "-3");
    EXPECT_EQ(SignedNumberText(1234.5, false, "u"), "+1234.5");
    EXPECT_EQ(SignedNumberText(1234567.6, true, "u"), "+u 1,234,568");
    EXPECT_EQ(SignedNumberText(-2000, true, "u"), "-u 2,000");
    EXPECT_EQ(SignedNumberText(0, true, "u"), "+-");
    EXPECT_EQ(SignedNumberText(0, false, ""), "+-");

    const struct {
        double value;
        bool withSign;
        const char* text;
    } cases[] = {
        {999999, false, "999,999"},      {1000000, false, "1 M"},
        {2500000, false, "2.5 M"},       {1999999, false, "2.0 M"},
        {999999999, false, "1,000.0 M"}, {3e9, false, "3 B"},
        {1.5e9, false, "1.5 B"},         {2e12, false, "2,000,000,000,000"},
        {1000000, true, "+1 M"},         {-5000000, false, "-5,000,000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AbbreviateAmount(c.value, c.withSign), c.text);
    }

    TScopedDecimalSeparator comma(',');
    EXPECT_EQ(SignedNumberText(2.5, false, "u"), "+2,5");
    EXPECT_EQ(AbbreviateAmount(2500000, false), "2,5 M");
}

TEST(NumberTexts, HighestKeyLeavesTheListAlone) {
    TDoubleKeyList empty;
    EXPECT_EQ(HighestKey(empty), 0.0);
    EXPECT_FALSE(empty.IsSorted());

    TDoubleKeyList keys;
    for (const double key : {3.0, 9.0, 1.0})
        keys.AddKey(key);
    EXPECT_EQ(HighestKey(keys), 9.0);
    EXPECT_FALSE(keys.IsSorted());
    EXPECT_EQ(keys.KeyAt(0), 3.0);
    EXPECT_EQ(keys.KeyAt(1), 9.0);
    EXPECT_EQ(keys.KeyAt(2), 1.0);

    TDoubleKeyList negative;
    negative.AddKey(-4);
    negative.AddKey(-2.5);
    EXPECT_EQ(HighestKey(negative), -2.5);
}

TEST(ParseWholeNumber, DecimalDigitsWithinRangeAndNothingElse) {
    struct Case {
        const char* text;
        bool fitsInt64;
        qint64 value;
        bool fitsInt;
    };
    const Case cases[] = {
        {"42", true, 42, true},
        {"   -7", true, -7, true},
        {"+007", true, 7, true},
        {"-2147483648", true, -2147483648LL, true},
        {"2147483648", true, 2147483648LL, false},
        {"9223372036854775807", true, std::numeric_limits<qint64>::max(), false},
        {"-9223372036854775808", true, std::numeric_limits<qint64>::min(), false},
        {"9223372036854775808", false, 0, false},
        {"", false, 0, false},
        {"-", false, 0, false},
        {"42 ", false, 0, false},
        {"4 2", false, 0, false},
        {"\t5", false, 0, false},
        {"0x10", false, 0, false},
        {"2.5", false, 0, false},
        {"+-1", false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        qint64 wide = 99;
        EXPECT_EQ(ParseWholeNumber(QString::fromLatin1(c.text), wide), c.fitsInt64);
        EXPECT_EQ(wide, c.fitsInt64 ? c.value : 99);
        int narrow = 99;
        EXPECT_EQ(ParseWholeNumber(QString::fromLatin1(c.text), narrow), c.fitsInt);
        if (c.fitsInt)
            EXPECT_EQ(narrow, c.value);
        else
            EXPECT_EQ(narrow, 99);
    }
}
