#include "Issue.h"

#include "People_fixture.h"
#include "Qt_printers.h"
#include "Round_trip.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

TEST(IssueText, PositionsAndStrengths) {
    struct TCase {
        int value;
        bool strength;
        const char* text;
    };
    const TCase cases[] = {
        {1, false, "Far-Left"},
        {3, false, "Center-Left"},
        {4, false, "Center"},
        {7, false, "Far-Right"},
        {0, false, "Unknown"},
        {8, false, "Unknown"},
        {-1, false, "Unknown"},
        {0, true, "Non-existent, 0"},
        {4, true, "Below average, 4"},
        {6, true, "Above average, 6"},
        {10, true, "Legendary, 10"},
        {11, true, ", 11"},
        {-3, true, ", -3"},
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
    issue.Kind = IssueKindAttribute;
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

TEST(IssueRecord, ANewIssueHoldsTheDefaults) {
    const TIssue issue;
    EXPECT_TRUE(issue.Id.isEmpty());
    EXPECT_TRUE(issue.Name.isEmpty());
    EXPECT_EQ(issue.Centre, 0.0);
    EXPECT_EQ(issue.Importance, 0.0);
    EXPECT_EQ(issue.ImportanceProgress, 50.0);
    EXPECT_FALSE(issue.AttributeMark);
    EXPECT_FALSE(issue.ScandalsApply);
    EXPECT_TRUE(issue.Positions.empty());
    EXPECT_EQ(issue.Momentum.Count(), 0);
    EXPECT_EQ(issue.WeightedMomentum.Count(), 0);
    // A white profile: an issue never given an importance has no level.
    EXPECT_EQ(issue.GetImportanceColour(), 0xFFFFFFFFu);
}

TEST(IssueRecord, MomentumIsKeptWithinTwoStepsEitherWay) {
    struct TCase {
        double from, delta, to;
    };
    const TCase cases[] = {
        {1.5, 1.0, 2.0}, {-2.0, -1.0, -2.0}, {0.0, 0.5, 0.5}, {2.0, -1.0, 1.0}, {-1.5, -3.0, -2.0}};
    TPeopleFixture game{"A", "B"};
    TIssue issue;
    issue.Momentum.Add(0.0, game.leaders[0]);
    issue.Momentum.Add(0.0, game.leaders[1]);
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " + " << c.delta);
        issue.SetValueFor(game.leaders[1], c.from);
        issue.ShiftValueFor(game.leaders[1], c.delta);
        EXPECT_EQ(issue.GetValueFor(game.leaders[1]), c.to);
        EXPECT_EQ(issue.GetValueFor(game.leaders[0]), 0.0);
    }
}

TEST(IssueRecord, ACandidateWithoutAnEntryReadsMinusOneAndIsNeverAdded) {
    TPeopleFixture game{"A", "OUTSIDER"};
    TIssue issue;
    issue.Momentum.Add(1.0, game.leaders[0]);
    issue.WeightedMomentum.Add(3.0, game.leaders[0]);
    TLeader* outsider = game.leaders[1];
    EXPECT_EQ(issue.GetValueFor(outsider), -1.0);
    EXPECT_EQ(issue.GetSecondValueFor(outsider), -1.0);
    issue.SetValueFor(outsider, 2.0);
    issue.ShiftValueFor(outsider, 1.0);
    issue.SetSecondValueFor(outsider, 2.0);
    EXPECT_EQ(issue.Momentum.Count(), 1);
    EXPECT_EQ(issue.WeightedMomentum.Count(), 1);
    EXPECT_EQ(issue.GetValueFor(game.leaders[0]), 1.0);
    EXPECT_EQ(issue.GetSecondValueFor(game.leaders[0]), 3.0);
}

TEST(IssueRecord, ImportanceProgressGainsAtMostOneLevelAndStopsAtTheTop) {
    struct TCase {
        double progress, importance;
        int amount;
        double progressAfter, importanceAfter;
    };
    const TCase cases[] = {
        {80, 2, -30, 10, 3},  // the amount counts by its size
        {100, 4, 1, 100, 4},  // the top level keeps progress at 100
        {100, 3, 1, 1, 4},    // just past 100 gains a level
        {100, 2, 0, 100, 2},  // exactly 100 is not past it
        {90, 1, 250, 240, 2}, // one level per call, whatever the amount
        {99.5, 4.5, 1, 100, 4.5},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.progress << " at " << c.importance << " + " << c.amount);
        TIssue issue;
        issue.ImportanceProgress = c.progress;
        issue.Importance = c.importance;
        issue.AddImportanceProgress(c.amount);
        EXPECT_EQ(issue.ImportanceProgress, c.progressAfter);
        EXPECT_EQ(issue.Importance, c.importanceAfter);
    }
}

TEST(IssueRecord, ProfileColoursByTheLevelCutTowardZero) {
    struct TCase {
        double importance;
        quint32 colour;
    };
    const TCase cases[] = {
        {1.0, 0xFFFFFF00u},  {2.9, 0xFFFF8000u},   {3.99, 0xFFFF0000u},
        {4.0, 0xFFFF00FFu},  {0.0, 0xFFFFFFFFu},   {5.0, 0xFFFFFFFFu},
        {-1.0, 0xFFFFFFFFu}, {1e300, 0xFFFFFFFFu}, {std::numeric_limits<double>::quiet_NaN(), 0xFFFFFFFFu}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.importance);
        TIssue issue;
        issue.Importance = c.importance;
        EXPECT_EQ(issue.GetImportanceColour(), c.colour);
    }
}

TEST(IssueRecord, StrengthLevelsAndValidPositions) {
    struct TCase {
        double value;
        int level;
    };
    const TCase cases[] = {{7.0, 7},
                           {0.0, 0},
                           {10.0, 10},
                           {7.5, 5},
                           {11.0, 5},
                           {-1.0, 5},
                           {std::numeric_limits<double>::quiet_NaN(), 5}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(TIssue::StrengthLevel(c.value), c.level);
    }
    for (int position = -1; position <= 8; ++position) {
        SCOPED_TRACE(position);
        EXPECT_EQ(TIssue::IsValidPosition(static_cast<unsigned>(position)), position >= 1 && position <= 7);
    }
}

TEST(IssueRecord, PositionsAreFoundByIndexAndByIdInAnyCase) {
    TIssue issue;
    issue.Kind = IssueKindAttribute;
    issue.AddStrengthPositions();
    auto extra = std::make_unique<TIssuePosition>(3, false);
    extra->Id = QStringLiteral("center_left");
    EXPECT_EQ(issue.AddPosition(std::move(extra)), 11);
    ASSERT_NE(issue.GetPositionAt(7), nullptr);
    EXPECT_EQ(issue.GetPositionAt(7)->Id, "Strong, 7");
    EXPECT_EQ(issue.GetPositionAt(7)->Value, 7);
    EXPECT_EQ(issue.GetPositionAt(-1), nullptr);
    EXPECT_EQ(issue.GetPositionAt(12), nullptr);
    EXPECT_EQ(issue.FindPosition(QStringLiteral("CENTER_LEFT")), issue.GetPositionAt(11));
    EXPECT_EQ(issue.FindPosition(QStringLiteral("strong, 7")), issue.GetPositionAt(7));
    EXPECT_EQ(issue.FindPosition(QStringLiteral("center")), nullptr);
}

namespace {

// A unit's issue with two position records and momentum for every candidate of the game.
std::unique_ptr<TIssue> UnitIssue(const TPeopleFixture& game) {
    auto issue = MakeIssue("TAXES", 3.0, 5.0);
    issue->Index = 2;
    issue->ScandalsApply = true;
    issue->ImportanceProgress = 37.55;
    for (int value : {2, 6}) {
        auto position = std::make_unique<TIssuePosition>(value, false);
        position->Id = QStringLiteral("pos_%1").arg(value);
        position->Description = QStringLiteral("Line one\nline two \\ done");
        position->Fundraising = value * 100;
        issue->AddPosition(std::move(position));
    }
    double value = 1.5;
    for (TLeader* leader : game.leaders) {
        issue->Momentum.Add(value, leader);
        issue->WeightedMomentum.Add(value * 3, leader);
        value -= 1.25;
    }
    return issue;
}

} // namespace

TEST(IssueSaved, TheGameWideFormHasNoUnitPart) {
    const auto issue = MakeIssue("ECONOMY", 2.0);
    TSaveWriter writer;
    issue->Save(writer, false);
    EXPECT_EQ(QString::fromUtf8(writer.Bytes()), "ECONOMY\nECONOMY name\n0\n4\n0\n0\n1\n0\n");
}

TEST(IssueSaved, AUnitIssueRoundTripsWithItsMomentum) {
    TPeopleFixture game{"A", "B", "C"};
    const auto issue = UnitIssue(game);
    const QString written = ExpectRoundTrip([&](TSaveWriter& w) { issue->Save(w, true); },
                                            [&](TSaveReader& r, TSaveWriter& w) {
                                                TIssue loaded;
                                                loaded.Load(r, &game.engine.Parties);
                                                EXPECT_EQ(loaded.GetValueFor(game.leaders[1]), 0.25);
                                                EXPECT_EQ(loaded.GetSecondValueFor(game.leaders[1]), 0.75);
                                                loaded.Save(w, true);
                                            });
    const QStringList lines = written.split(QLatin1Char('\n'));
    // 8 lines, 2 records of 5, 2 lists of 1 + 3 x 2, importance and progress, and the final line end.
    ASSERT_EQ(lines.size(), 34 + 1);
    EXPECT_EQ(lines.mid(8, 5), QStringList({"pos_2", "Left", "Line one\\nline two \\\\ done", "2", "200"}));
    EXPECT_EQ(lines.mid(18, 3), QStringList({"3", "1.5", "A"}));
    EXPECT_EQ(lines.mid(32, 2), QStringList({"3", "37.55"}));
    ExpectEveryCutFails(written, [&](TSaveReader& r) { TIssue().Load(r, &game.engine.Parties); });
}

TEST(IssueSaved, ARecordKeepsTheValueTextItWasSavedWith) {
    TSaveReader reader(QByteArray("c\nFar-Right\nd\n4\n-5\n"), QStringLiteral("test"));
    TIssuePosition position;
    position.Load(reader);
    EXPECT_EQ(position.ValueText, "Far-Right");
    EXPECT_EQ(position.Value, 4);
    EXPECT_EQ(position.Fundraising, -5);
}

TEST(IssueSaved, FlagsReadAnyWholeNumberOtherThanZeroAsSet) {
    struct TCase {
        const char* flag;
        bool set;
    };
    const TCase cases[] = {{"0", false}, {"1", true}, {"2", true}, {"-1", true}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.flag);
        const QByteArray text = QByteArray("I\nN\n0\n4\n") + c.flag + "\n" + c.flag + "\n1\n0\n";
        TSaveReader reader(text, QStringLiteral("test"));
        TIssue issue;
        issue.Load(reader, nullptr);
        EXPECT_EQ(issue.AttributeMark, c.set);
        EXPECT_EQ(issue.ScandalsApply, c.set);
        EXPECT_TRUE(reader.AtEnd());
    }
}

TEST(IssueSaved, MomentumOfACandidateNoPartyHoldsIsADamagedSave) {
    TPeopleFixture game{"A"};
    TSaveReader reader(QByteArray("I\nN\n0\n4\n0\n0\n1\n0\n1\n0.5\nGHOST\n0\n2\n50\n"),
                       QStringLiteral("t.sav"));
    TIssue issue;
    try {
        issue.Load(reader, &game.engine.Parties);
        FAIL() << "loaded an entry without a candidate";
    } catch (const EDamagedSave& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("GHOST"))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("line 11"))) << e.Message().toStdString();
    }
}
