#include "Issue.h"

#include "Qt_printers.h"

#include <gtest/gtest.h>

// Every value of the one column that positions and strengths share: the word a campaign file gives, the word
// shown for a position and the text shown for a strength, each read back where it can be.
TEST(IssueWords, EveryPositionAndStrengthToItsTextAndBack) {
    struct TCase {
        int value;
        const char* positionRead; // null: no position word reads as this value
        const char* positionShown;
        const char* strengthShown; // the value read from "STRENGTH<value>"
    };
    const TCase cases[] = {
        {0, nullptr, "Unknown", "Non-existent, 0"},  {1, "FAR-LEFT", "Far-Left", "Extremely Weak, 1"},
        {2, "LEFT", "Left", "Very Weak, 2"},         {3, "CENTER-LEFT", "Center-Left", "Weak, 3"},
        {4, "CENTER", "Center", "Below average, 4"}, {5, "CENTER-RIGHT", "Center-Right", "Average, 5"},
        {6, "RIGHT", "Right", "Above average, 6"},   {7, "FAR-RIGHT", "Far-Right", "Strong, 7"},
        {8, nullptr, "Unknown", "Very Strong, 8"},   {9, nullptr, "Unknown", "Exceptionally Strong, 9"},
        {10, nullptr, "Unknown", "Legendary, 10"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(TIssue::Text(c.value, false), c.positionShown);
        EXPECT_EQ(TIssue::Text(c.value, true), c.strengthShown);
        EXPECT_EQ(TIssue::Parse(QStringLiteral("STRENGTH%1").arg(c.value)), c.value);
        EXPECT_EQ(TIssue::Parse(QStringLiteral("strength%1").arg(c.value)), c.value);
        if (c.positionRead) {
            EXPECT_EQ(TIssue::Parse(QString::fromLatin1(c.positionRead)), c.value);
            // A shown position word reads back as its position; a shown strength never does.
            EXPECT_EQ(TIssue::Parse(TIssue::Text(c.value, false)), c.value);
            EXPECT_EQ(TIssue::Parse(QString::fromLatin1(c.positionRead).toLower()), c.value);
        }
        EXPECT_EQ(TIssue::Parse(TIssue::Text(c.value, true)), -1);
    }
    // Outside the scales a strength keeps its number and a position shows as unknown.
    EXPECT_EQ(TIssue::Text(11, true), ", 11");
    EXPECT_EQ(TIssue::Text(-1, true), ", -1");
    EXPECT_EQ(TIssue::Text(-1, false), "Unknown");
}

TEST(IssueWords, WordsOutsideTheTableReadAsMinusOne) {
    const char* words[] = {"",           "far_left", " CENTER",    "CENTER ",     "STRENGTH11",
                           "STRENGTH05", "STRENGTH", "STRENGTH-1", "Very Strong", "CENTRE"};
    for (const char* word : words) {
        SCOPED_TRACE(word);
        EXPECT_EQ(TIssue::Parse(QString::fromLatin1(word)), -1);
    }
}

TEST(IssueWords, ImportanceLevelsToTheirWordsAndBack) {
    struct TCase {
        int level;
        const char* shown;
        int readBack;
    };
    const TCase cases[] = {{1, "Low", 1},    {2, "Medium", 2},  {3, "High", 3},  {4, "Very High", 4},
                           {0, "Error", -1}, {-1, "Error", -1}, {5, "Error", -1}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(TIssue::ImportanceText(c.level), c.shown);
        EXPECT_EQ(TIssue::ParseImportance(TIssue::ImportanceText(c.level)), c.readBack);
        EXPECT_EQ(TIssue::ParseImportance(TIssue::ImportanceText(c.level).toUpper()), c.readBack);
        EXPECT_EQ(TIssue::ParseImportance(TIssue::ImportanceText(c.level).toLower()), c.readBack);
    }
    for (const char* word : {"VERY  HIGH", "MED", " LOW", ""}) {
        SCOPED_TRACE(word);
        EXPECT_EQ(TIssue::ParseImportance(QString::fromLatin1(word)), -1);
    }
}

TEST(IssueWords, OnlyTheWordAttributeMarksAnAttributeIssue) {
    struct TCase {
        const char* type;
        int kind;
    };
    const TCase cases[] = {{"ATTRIBUTE", 0}, {"attribute", 0}, {"Attribute", 0}, {"ATTRIBUTE ", 1},
                           {"", 1},          {"POSITION", 1},  {"ATTRIBUTES", 1}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(TIssue::ParseType(QString::fromLatin1(c.type)), c.kind);
    }
}
