#include "Field_filters.h"
#include "Format_settings.h"

#include <gtest/gtest.h>

TEST(KeepAllowedCharacters, KeepsOnlyAllowedCharactersInOrder) {
    const std::tuple<QString, QString, QString> cases[] = {
        {"a1b2c3", "0123456789", "123"},
        {"1a1", "0123456789", "11"},
        {"ABC", "abc", ""},
        {"abc", "", ""},
        {"", "abc", ""},
        {"b-a-b", "b-", "b--b"},
    };
    for (const auto& [text, allowed, kept] : cases)
        EXPECT_EQ(KeepAllowedCharacters(text, allowed), kept)
            << text.toStdString() << " / " << allowed.toStdString();
}

TEST(UniqueListName, AppendsTheFirstFreeNumber) {
    struct Case {
        QString name;
        QStringList list;
        QString separator;
        QString result;
    };
    const Case cases[] = {
        {"North", {"North 2"}, " ", "North"},
        {"North", {"North", "North 2"}, " ", "North 3"},
        {"North", {"north"}, " ", "North 2"},
        {"North", {"North"}, "", "North2"},
        {"North", {"North", "north_2", "NORTH_3"}, "_", "North_4"},
        {"North 2", {"North 2"}, " ", "North 2 2"},
        {"", {}, " ", ""},
    };
    for (const Case& c : cases) {
        const QStringList before = c.list;
        EXPECT_EQ(UniqueListName(c.name, c.list, c.separator), c.result) << c.list.join(',').toStdString();
        EXPECT_EQ(c.list, before);
    }
}

TEST(SanitiseNumberText, ReducesTextToANumberWithinTheLimits) {
    struct Case {
        QString text;
        double maximum;
        double minimum;
        bool decimals;
        QString result;
    };
    const Case cases[] = {
        {"", 12, 1, false, "1"},
        {"", 10000, -10000, false, "-10000"},
        {"abc", 100, 0, false, "0"},
        {"-", 10000, -10000, false, "-10000"},
        {"-", 100, 0, false, "0"},
        {"007", 100, 0, false, "7"},
        {"12a3", 10000, 0, false, "123"},
        {"13", 12, 1, false, "12"},
        {"0", 12, 1, false, "1"},
        {"12.50", 100, 0, true, "12.5"},
        {"5-3", 100, -100, false, "53"},
        {"--5", 100, -100, false, "-5"},
        {"-5", 100, 0, false, "5"},
        {"-150", 100, -100, false, "-100"},
        {"-0", 100, -100, false, "0"},
        {"99999999999999999999", 1e12, 0, false, "1000000000000"},
        {"0.00005", 100, 0, true, "5E-5"},
        {"7", 5, 10, false, "10"},
        // Either separator reads as the decimal separator, and only the first counts.
        {"12,5", 100, 0, true, "12.5"},
        {"1.2.3", 100, 0, true, "1.23"},
        {"1,2.3", 100, 0, true, "1.23"},
        {".5", 100, 0, true, "0.5"},
        {"-.5", 100, -100, true, "-0.5"},
        {"3.", 100, 0, true, "3"},
        {".", 100, 1, true, "1"},
        // A field without decimals keeps the whole part.
        {"2.5", 100, 0, false, "2"},
        {"2,9", 100, 0, false, "2"},
        {"-7.9", 100, -100, false, "-7"},
        {".5", 12, 1, false, "1"},
        // Digits beyond what a double holds are beyond any limit.
        {QString(400, '9'), 500, 0, false, "500"},
        {"-" + QString(400, '9'), 500, -380, false, "-380"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SanitiseNumberText(c.text, c.maximum, c.minimum, c.decimals), c.result)
            << '"' << c.text.toStdString() << "\" " << c.minimum << ".." << c.maximum
            << (c.decimals ? " decimals" : "");
}

TEST(SanitiseNumberText, WritesTheProcessDecimalSeparator) {
    TScopedDecimalSeparator comma(',');
    EXPECT_EQ(SanitiseNumberText("12,5", 100, 0, true), "12,5");
    EXPECT_EQ(SanitiseNumberText("12.5", 100, 0, true), "12,5");
    EXPECT_EQ(SanitiseNumberText("2,5", 100, 0, false), "2");
    EXPECT_EQ(SanitiseNumberText("", 100, 0.5, true), "0,5");
}
