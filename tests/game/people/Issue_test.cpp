#include "Issue.h"

#include "Qt_printers.h"

#include <gtest/gtest.h>

TEST(IssueText, PositionsAndStrengths) {
    struct TCase {
        int value;
        bool strength;
        const char* text;
    };
    const TCase cases[] = {
        {1, false, "Far-Left"},        {3, false, "Center-Left"},    {4, false, "Center"},
        {7, false, "Far-Right"},       {0, false, "Unknown"},        {8, false, "Unknown"},
        {-1, false, "Unknown"},        {0, true, "Non-existent, 0"}, {4, true, "Below average, 4"},
        {6, true, "Above average, 6"}, {10, true, "Legendary, 10"},  {11, true, "Unknown, 11"},
        {-3, true, "Unknown, -3"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << (c.strength ? " strength" : " position"));
        EXPECT_EQ(TIssue::Text(c.value, c.strength), QString::fromUtf8(c.text));
        QString result;
        EXPECT_EQ(&TIssue::TextOf(result, c.value, c.strength), &result);
        EXPECT_EQ(result, QString::fromUtf8(c.text));
    }
}

TEST(IssueText, PositionTextsParseBackStrengthTextsDoNot) {
    for (int value = 1; value <= 7; ++value) {
        SCOPED_TRACE(value);
        EXPECT_EQ(TIssue::Parse(TIssue::Text(value, false)), value);
        EXPECT_EQ(TIssue::Parse(TIssue::Text(value, false).toLower()), value);
    }
    EXPECT_EQ(TIssue::Parse(QStringLiteral("Average, 5")), -1);
    EXPECT_EQ(TIssue::Parse(QStringLiteral("strength10")), 10);
    EXPECT_EQ(TIssue::Parse(QStringLiteral(" Left")), -1);
    EXPECT_EQ(TIssue::Parse(QString()), -1);
}

TEST(IssuePositions, AnAttributeIssueHoldsOneRecordPerStrength) {
    TIssue issue;
    issue.Type = 0;
    issue.AddStrengthPositions();
    ASSERT_EQ(issue.Positions.size(), 11u);
    for (int strength = 0; strength <= 10; ++strength)
        EXPECT_EQ(issue.Positions[static_cast<std::size_t>(strength)]->Value, strength);
    const TIssuePosition& top = *issue.Positions[10];
    EXPECT_EQ(top.ValueText, QStringLiteral("Legendary, 10"));
    EXPECT_EQ(top.Id, QStringLiteral("Legendary, 10"));
    EXPECT_EQ(top.Description, QStringLiteral("Legendary, 10"));
    EXPECT_EQ(top.Fundraising, 0);
}

TEST(IssuePositions, AnUnknownPositionWordReadsUnknown) {
    const TIssuePosition position(TIssue::Parse(QStringLiteral("Centre")), false);
    EXPECT_EQ(position.Value, -1);
    EXPECT_EQ(position.ValueText, QStringLiteral("Unknown"));
}
