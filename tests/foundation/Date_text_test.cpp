#include "Convert_error.h"
#include "Date_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace {

QString ErrorMessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const EConvertError& error) {
        return error.Message();
    }
    return QStringLiteral("(no error)");
}

} // namespace

TEST(WholeTextToInt, ReadsLeadingSpacesSignAndDigitsOnly) {
    const std::pair<QString, int> good[] = {
        {"0", 0},
        {"  12", 12},
        {"+5", 5},
        {"-7", -7},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const auto& [text, number] : good)
        EXPECT_EQ(WholeTextToInt(text), number) << text.toStdString();

    const QString bad[] = {"",
                           "   ",
                           "+",
                           "-",
                           "1 2",
                           "12 ",
                           "1.5",
                           "\t5",
                           "0x10",
                           "2147483648",
                           "-2147483649",
                           "99999999999999999999",
                           QString::fromUtf8("１２")};
    for (const QString& text : bad)
        EXPECT_THROW(WholeTextToInt(text), EConvertError) << text.toStdString();

    EXPECT_EQ(ErrorMessageOf([] { WholeTextToInt("4x"); }), "'4x' is not a valid integer value");
}

TEST(RemoveSpaces, RemovesEverySpaceAndNothingElse) {
    EXPECT_EQ(RemoveSpaces("    "), "");
    EXPECT_EQ(RemoveSpaces(" 1  2 "), "12");
    EXPECT_EQ(RemoveSpaces("a\tb c\n"), "a\tbc\n");
}

TEST(IsLeapYear, CenturiesAreLeapOnlyEveryFourHundredYears) {
    const std::pair<int, bool> cases[] = {{1900, false}, {2015, false}, {2100, false}, {2000, true},
                                          {2016, true},  {2400, true},  {4, true}};
    for (const auto& [year, leap] : cases)
        EXPECT_EQ(IsLeapYear(year), leap) << year;
}

TEST(ComposeDateText, PadsAndRepairsThePartsIntoARealDate) {
    struct Case {
        const char* month;
        const char* day;
        const char* year;
        const char* text;
    };
    const Case cases[] = {
        {"7", "4", "2016", "07/04/2016"},
        {"", "", "", "01/01/0001"},
        {" 1 2", "1", "99", "12/01/0099"},
        {"007", "4", "2016", "07/04/2016"},
        // Days beyond the month's end are cut down to its last day, not sent back to the 1st.
        {"4", "31", "2016", "04/30/2016"},
        {"2", "30", "2016", "02/29/2016"},
        {"2", "29", "2015", "02/28/2015"},
        {"2", "29", "1900", "02/28/1900"},
        {"2", "29", "2000", "02/29/2000"},
        // The month is kept to 1..12 before the day is measured against it.
        {"13", "31", "2016", "12/31/2016"},
        {"14", "31", "2016", "12/31/2016"},
        {"0", "0", "16", "01/01/0016"},
        {"-3", "-1", "2016", "01/01/2016"},
        {"12", "31", "12345", "12/31/9999"},
        {"1", "1", "0", "01/01/0001"},
        {"1", "1", "-10000", "01/01/0001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.month) + "|" + c.day + "|" + c.year);
        EXPECT_EQ(ComposeDateText(c.month, c.day, c.year), c.text);
    }
}

TEST(ComposeDateText, PartsThatAreNoWholeNumbersAreConversionErrors) {
    const std::array<std::array<const char*, 3>, 4> cases = {{
        {"a", "4", "2016"},
        {"7", "4x", "2016"},
        {"7", "1.5", "2016"},
        {"7", "4", "20x6"},
    }};
    for (const auto& parts : cases)
        EXPECT_THROW(ComposeDateText(parts[0], parts[1], parts[2]), EConvertError)
            << parts[0] << parts[1] << parts[2];
}

TEST(ComposeDateText, EveryComposedTextIsTheNearestDateTheReaderAccepts) {
    for (const int year : {1, 1900, 2015, 2016, 9999})
        for (int month = -1; month <= 14; ++month)
            for (int day = -1; day <= 33; ++day) {
                const QString text =
                    ComposeDateText(QString::number(month), QString::number(day), QString::number(year));
                SCOPED_TRACE(text.toStdString());
                const int nearestMonth = std::clamp(month, 1, 12);
                const int nearestDay = std::clamp(day, 1, QDate(year, nearestMonth, 1).daysInMonth());
                EXPECT_EQ(DateFromText(text), EncodeDateValue(year, nearestMonth, nearestDay));
            }
}

TEST(DateTextReaders, EachReaderTakesItsOwnPart) {
    EXPECT_EQ(GetMonthFromDateText("7/4/2016"), 7);
    EXPECT_EQ(GetMonthFromDateText("2016"), 2016);
    EXPECT_EQ(GetDayFromDateText("07/04"), 4);
    EXPECT_EQ(GetDayFromDateText(" 07/ 04/ 2016"), 4);
    EXPECT_EQ(GetYearFromDateText("07/04/2016"), 2016);
    EXPECT_EQ(GetYearFromDateText("07/04/02016"), 2016);
    EXPECT_EQ(GetYearFromDateText("2016"), 2016);

    EXPECT_THROW(GetDayFromDateText("2016"), EConvertError);
    EXPECT_THROW(GetDayFromDateText("07//2016"), EConvertError);
    EXPECT_THROW(GetYearFromDateText("07/04/"), EConvertError);
    EXPECT_THROW(GetMonthFromDateText("/04/2016"), EConvertError);
    EXPECT_THROW(GetMonthFromDateText("July/04/2016"), EConvertError);
}

TEST(DateFromText, AcceptsRealDatesOnly) {
    EXPECT_EQ(DateFromText("01/01/2020"), 43831.0);
    EXPECT_EQ(DateFromText("1/1/2020"), 43831.0);
    EXPECT_EQ(DateFromText("12/30/1899"), 0.0);
    EXPECT_EQ(DateFromText("02/29/2016"), EncodeDateValue(2016, 2, 29));
    EXPECT_EQ(DateFromText("01/01/0001"), EncodeDateValue(1, 1, 1));
    EXPECT_EQ(DateFromText("12/31/9999"), EncodeDateValue(9999, 12, 31));

    // 67556 and 65537 once wrapped to 2020 and 1 by keeping 16 bits.
    const char* refused[] = {"02/29/2015", "13/01/2020",  "00/10/2020",  "04/31/2016",    "01/00/2020",
                             "01/01/0000", "01/01/10000", "01/01/67556", "65537/01/2020", "-1/01/2020"};
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ErrorMessageOf([&] { DateFromText(text); }), "Invalid argument to date encode");
    }
    EXPECT_THROW(DateFromText(""), EConvertError);
    EXPECT_THROW(DateFromText("01-01-2020"), EConvertError);
}

TEST(DateFromParts, TakesYearMonthDayInThatOrder) {
    EXPECT_EQ(DateFromParts("2020", "1", "1"), 43831.0);
    EXPECT_EQ(DateFromParts("2016", "02", "29"), EncodeDateValue(2016, 2, 29));
    EXPECT_THROW(DateFromParts("67556", "1", "1"), EConvertError);
    EXPECT_THROW(DateFromParts("2020", "65537", "1"), EConvertError);
    EXPECT_THROW(DateFromParts("2015", "2", "29"), EConvertError);
    EXPECT_THROW(DateFromParts("2020", "", "1"), EConvertError);
    EXPECT_THROW(DateFromParts("2020", "1", "one"), EConvertError);
}

TEST(FitDayToMonth, CutsTheDayToTheMonthsRealLength) {
    struct Case {
        const char* year;
        const char* month;
        const char* day;
        const char* fitted;
    };
    const Case cases[] = {
        {"2016", "2", "31", "29"},  {"2016", "2", "30", "29"},  {"2016", "2", "29", "29"},
        {"2015", "2", "30", "28"},  {"2015", "2", "29", "28"},  {"1900", "2", "29", "28"},
        {"2000", "2", "29", "29"},  {"2016", "4", "31", "30"},  {"2016", "1", "45", "31"},
        {"2016", "2", "05", "5"},   {"2016", "1", "0", "1"},    {"2016", "1", "-4", "1"},
        {"2016", "13", "31", "31"}, {"2016", "12", "31", "31"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.year) + "/" + c.month + "/" + c.day);
        EXPECT_EQ(FitDayToMonth(c.year, c.month, c.day), c.fitted);
    }
    EXPECT_THROW(FitDayToMonth("2016", "x", "1"), EConvertError);
    EXPECT_THROW(FitDayToMonth("", "2", "1"), EConvertError);
}

TEST(DateValueParts, DecodeTheCalendarDayOfAValue) {
    struct Case {
        TDateValue value;
        int year, month, day, weekday;
    };
    const Case cases[] = {
        {43831, 2020, 1, 1, 4},
        {43831.75, 2020, 1, 1, 4},
        {0, 1899, 12, 30, 7},
        {-1.25, 1899, 12, 29, 6},
        {42682, 2016, 11, 8, 3},
        {42372, 2016, 1, 3, 1},
        {EncodeDateValue(1, 1, 1), 1, 1, 1, 2},
        {EncodeDateValue(9999, 12, 31), 9999, 12, 31, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(GetDateYear(c.value), c.year);
        EXPECT_EQ(GetDateMonth(c.value), c.month);
        EXPECT_EQ(GetDateDay(c.value), c.day);
        EXPECT_EQ(DayOfWeek(c.value), c.weekday);
    }
    for (const TDateValue outside : {1e12, -1e12, std::nan(""), EncodeDateValue(9999, 12, 31) + 1}) {
        SCOPED_TRACE(outside);
        EXPECT_EQ(GetDateYear(outside), 0);
        EXPECT_EQ(GetDateMonth(outside), 0);
        EXPECT_EQ(GetDateDay(outside), 0);
        EXPECT_EQ(DayOfWeek(outside), 0);
    }
}
