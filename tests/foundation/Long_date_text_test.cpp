#include "Date_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct TDateTextCase {
    bool weekday;
    bool shortWeekday;
    bool shortMonth;
    bool year;
    const char* text;
};

} // namespace

TEST(DateText, TheFormsTheProgramShows) {
    const TDateValue electionDay = EncodeDateValue(2016, 11, 8);
    const TDateTextCase cases[] = {
        {false, false, true, true, "Nov. 8th, 2016"},
        {false, false, false, true, "November 8th, 2016"},
        {true, false, false, true, "Tuesday, November 8th, 2016"},
        {true, false, true, true, "Tuesday, Nov. 8th, 2016"},
        {false, false, true, false, "Nov. 8th"},
        {true, true, true, true, "Tu., Nov. 8th, 2016"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DateText(electionDay, c.year, true, true, c.weekday, c.shortMonth, c.shortWeekday), c.text);
    }
}

TEST(DateText, EveryPartWanted) {
    const std::pair<TDateValue, const char*> full[] = {
        {EncodeDateValue(2016, 1, 3), "Sunday, January 3rd, 2016"},
        {0, "Saturday, December 30th, 1899"},
        {EncodeDateValue(2016, 3, 1), "Tuesday, March 1st, 2016"},
        {EncodeDateValue(2016, 3, 11) + 0.99, "Friday, March 11th, 2016"},
        {EncodeDateValue(2016, 3, 22), "Tuesday, March 22nd, 2016"},
        {EncodeDateValue(2016, 3, 23), "Wednesday, March 23rd, 2016"},
        {EncodeDateValue(1, 1, 1), "Monday, January 1st, 1"},
    };
    for (const auto& [value, text] : full)
        EXPECT_EQ(DateText(value, true, true, true, true, false, false), text);
    EXPECT_EQ(DateText(EncodeDateValue(2015, 5, 7), true, true, true, true, true, true),
              "Th., May 7th, 2015");
    EXPECT_EQ(DateText(EncodeDateValue(2015, 9, 7), true, true, true, false, true, false), "Sep. 7th, 2015");
}

TEST(DateText, PartsLeftOutJoinWithoutStrayPunctuation) {
    const TDateValue electionDay = EncodeDateValue(2016, 11, 8);
    EXPECT_EQ(DateText(electionDay, true, true, false, false, false, false), "November 2016");
    EXPECT_EQ(DateText(electionDay, false, false, true, false, false, false), "8th");
    EXPECT_EQ(DateText(electionDay, true, false, true, false, false, false), "8th, 2016");
    EXPECT_EQ(DateText(electionDay, true, false, false, true, false, false), "Tuesday, 2016");
    EXPECT_EQ(DateText(electionDay, false, false, false, true, false, true), "Tu.");
    EXPECT_EQ(DateText(electionDay, false, false, false, false, false, false), "");
}

TEST(DateText, ValuesOutsideTheCalendarGiveNoText) {
    EXPECT_EQ(DateText(std::nan(""), true, true, true, true, false, false), "");
    EXPECT_EQ(DateText(1e9, true, true, true, true, false, false), "");
}

TEST(OrdinalSuffix, TeensTakeThEvenPastOneHundred) {
    const std::pair<int, const char*> cases[] = {
        {1, "st"},   {2, "nd"},   {3, "rd"},    {4, "th"},    {11, "th"},  {12, "th"},
        {13, "th"},  {21, "st"},  {22, "nd"},   {23, "rd"},   {31, "st"},  {0, "th"},
        {-1, "th"},  {-2, "th"},  {101, "st"},  {102, "nd"},  {111, "th"}, {112, "th"},
        {113, "th"}, {121, "st"}, {1013, "th"}, {1003, "rd"},
    };
    for (const auto& [number, suffix] : cases)
        EXPECT_EQ(OrdinalSuffix(number), suffix) << number;
}

TEST(NameTables, IrregularShortFormsAndNumbersOutsideTheTables) {
    EXPECT_EQ(WeekdayName(1, false), "Sunday");
    EXPECT_EQ(WeekdayName(7, false), "Saturday");
    EXPECT_EQ(WeekdayName(3, true), "Tu.");
    EXPECT_EQ(WeekdayName(5, true), "Th.");
    EXPECT_EQ(WeekdayName(4, true), "Wed.");
    EXPECT_EQ(MonthName(1, false), "January");
    EXPECT_EQ(MonthName(12, false), "December");
    EXPECT_EQ(MonthName(5, true), "May");
    EXPECT_EQ(MonthName(9, true), "Sep.");
    EXPECT_EQ(MonthName(6, true), "Jun.");
    for (const bool shortForm : {false, true}) {
        EXPECT_EQ(WeekdayName(0, shortForm), "");
        EXPECT_EQ(WeekdayName(8, shortForm), "");
        EXPECT_EQ(MonthName(0, shortForm), "");
        EXPECT_EQ(MonthName(13, shortForm), "");
    }
}
