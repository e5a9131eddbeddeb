#include "Clock_time.h"
#include "Convert_error.h"

#include <gtest/gtest.h>

#include <array>

TEST(ClockTimeReaders, SplitIntoTwelveHourPickerTexts) {
    struct Case {
        const char* text;
        const char* hour;
        const char* minutes;
        const char* meridiem;
    };
    const Case cases[] = {
        {"000", "12", "00", "AM"},  {"0000", "12", "00", "AM"}, {"005", "12", "05", "AM"},
        {"030", "12", "30", "AM"},  {"930", "09", "30", "AM"},  {"0930", "09", "30", "AM"},
        {"1159", "11", "59", "AM"}, {"1200", "12", "00", "PM"}, {"1305", "01", "05", "PM"},
        {"2359", "11", "59", "PM"}, {" 100", "01", "00", "AM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TimeTextHour12(c.text), c.hour);
        EXPECT_EQ(TimeTextMinutes(c.text), c.minutes);
        EXPECT_EQ(TimeTextAmPm(c.text), c.meridiem);
    }
}

TEST(ClockTimeReaders, TextsThatAreNoTimeOfDayAreConversionErrors) {
    const char* bad[] = {"", "abc", "12 00", "9:30", "2400", "1260", "-1", "-130", "99999"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_THROW(TimeTextHour12(text), EConvertError);
        EXPECT_THROW(TimeTextMinutes(text), EConvertError);
        EXPECT_THROW(TimeTextAmPm(text), EConvertError);
    }
}

TEST(MakeTimeText, JoinsPickerTextsIntoTheFileForm) {
    struct Case {
        const char* hour;
        const char* minutes;
        const char* meridiem;
        const char* text;
    };
    const Case cases[] = {
        {"12", "00", "AM", "000"},  {"12", "05", "AM", "005"},  {"12", "30", "am", "030"},
        {"09", "30", "AM", "930"},  {"12", "00", "PM", "1200"}, {"01", "05", "PM", "1305"},
        {"11", "59", "pM", "2359"}, {"13", "00", "", "1300"},   {"9", "5", "AM", "905"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MakeTimeText(c.hour, c.minutes, c.meridiem), c.text);
    }
}

TEST(MakeTimeText, PartsThatMakeNoTimeOfDayAreConversionErrors) {
    const std::array<std::array<const char*, 3>, 6> bad = {{
        {"", "00", "AM"},
        {"12", "", "AM"},
        {"12", "x", "PM"},
        {"13", "00", "PM"},
        {"11", "60", "AM"},
        {"2147483647", "00", "PM"},
    }};
    for (const auto& parts : bad)
        EXPECT_THROW(MakeTimeText(parts[0], parts[1], parts[2]), EConvertError)
            << parts[0] << "|" << parts[1] << "|" << parts[2];
}

TEST(MakeTimeText, EveryPickerChoiceReadsBackUnchanged) {
    for (int hour = 1; hour <= 12; ++hour)
        for (int minute = 0; minute < 60; ++minute)
            for (const QString meridiem : {"AM", "PM"}) {
                const QString hourText = QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0'));
                const QString minuteText = QStringLiteral("%1").arg(minute, 2, 10, QLatin1Char('0'));
                const QString text = MakeTimeText(hourText, minuteText, meridiem);
                ASSERT_EQ(TimeTextHour12(text), hourText) << text.toStdString();
                ASSERT_EQ(TimeTextMinutes(text), minuteText) << text.toStdString();
                ASSERT_EQ(TimeTextAmPm(text), meridiem) << text.toStdString();
            }
}
