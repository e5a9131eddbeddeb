#include "Leader.h"

#include "Game_engine.h"
#include "People_fixture.h"
#include "Political_unit.h"
#include "Qt_printers.h"
#include "Random_source.h"
#include "Scripted_messages.h"
#include "Test_support.h"

#include <gtest/gtest.h>

namespace {

// A root over an abstract region (two ridings) and a riding of its own, and a national list of two issues.
class LeaderRecordTest : public testing::Test {
protected:
    TGameEngine engine;
    TPU root{&engine, nullptr};
    TPU* region = nullptr;
    TPU* north = nullptr;
    TPU* south = nullptr;
    TPU* island = nullptr;

    void SetUp() override {
        root.Kind.Value = 1;
        root.Name = QStringLiteral("RIVIRA");
        region = root.AddChild(std::make_unique<TPU>(&engine, &root));
        region->Kind.Value = 1;
        north = region->AddChild(std::make_unique<TPU>(&engine, region));
        south = region->AddChild(std::make_unique<TPU>(&engine, region));
        island = root.AddChild(std::make_unique<TPU>(&engine, &root));
        engine.Issues.AddIssue(MakeIssue("ECONOMY", 2));
        engine.Issues.AddIssue(MakeIssue("TAXES", 2));
    }
};

TEST_F(LeaderRecordTest, ANewCandidateStartsWithAnEntryPerRidingAndIssueAndFreshCounters) {
    const TLeader leader(root, engine.Issues);
    ASSERT_EQ(leader.BarnstormCounts.Counts.Count(), 3);
    const TPU* order[] = {north, south, island};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(leader.BarnstormCounts.Counts.DataAt(i), order[i]);
        EXPECT_EQ(leader.BarnstormCounts.Counts.KeyAt(i), 0);
    }
    EXPECT_EQ(leader.BarnstormCounts.GetCount(region), -1);
    ASSERT_EQ(leader.IssueBonuses.Items.size(), 2u);
    EXPECT_EQ(leader.IssueBonuses.Items[1].IssueId, "TAXES");
    EXPECT_EQ(leader.IssueBonuses.Items[1].Value, 0);
    EXPECT_EQ(leader.PrimaryResults.UniversalUnitId, "RIVIRA");
    EXPECT_EQ(leader.PrimaryResults.Leader, &leader);
    EXPECT_EQ(leader.Funds.Leader, &leader);
    EXPECT_EQ(leader.IssueBonuses.Leader, &leader);
    EXPECT_EQ(leader.Platform.Leader, &leader);
    EXPECT_EQ(leader.Energy, 100.0);
    EXPECT_EQ(leader.Attributes.issue_familiarity_progress, 10);
    EXPECT_EQ(leader.Attributes.debating_progress, 10);
    EXPECT_TRUE(leader.Status.IsOfficial());
    EXPECT_TRUE(leader.Funds.CanFundraise);
    for (const TLeader::TStrengthUpgrade& upgrade : leader.Upgrades) {
        EXPECT_FALSE(upgrade.Active);
        EXPECT_EQ(upgrade.DailyPoints + upgrade.Progress, 0);
    }
}

TEST_F(LeaderRecordTest, AnEmptyCandidateWaitsForTheSavedGame) {
    const TLeader leader;
    EXPECT_EQ(leader.BarnstormCounts.Counts.Count(), 0);
    EXPECT_TRUE(leader.IssueBonuses.Items.empty());
    EXPECT_EQ(leader.Attributes.issue_familiarity_progress, 0);
    EXPECT_EQ(leader.Energy, 0.0);
    EXPECT_EQ(leader.InitialStatus.Value, leader.Status.Value);
    EXPECT_TRUE(leader.Funds.CanFundraise);
    EXPECT_EQ(leader.Platform.Leader, &leader);

    TPU bare(&engine, nullptr);
    const TIssues none;
    const TLeader lonely(bare, none);
    EXPECT_EQ(lonely.BarnstormCounts.Counts.Count(), 0);
    EXPECT_TRUE(lonely.IssueBonuses.Items.empty());
}

TEST_F(LeaderRecordTest, BarnstormCountsRiseByUnitAndFallTogetherToZero) {
    TLeader leader(root, engine.Issues);
    leader.BarnstormCounts.AddCount(south, 1);
    leader.BarnstormCounts.AddCount(island, 3);
    // A unit with no entry is left alone, and no entry is made.
    leader.BarnstormCounts.AddCount(region, 5);
    leader.BarnstormCounts.AddToAll(-1);
    EXPECT_EQ(leader.BarnstormCounts.GetCount(north), 0);
    EXPECT_EQ(leader.BarnstormCounts.GetCount(south), 0);
    EXPECT_EQ(leader.BarnstormCounts.GetCount(island), 2);
    EXPECT_EQ(leader.BarnstormCounts.GetCount(region), -1);
    EXPECT_EQ(leader.BarnstormCounts.Counts.Count(), 3);
}

TEST_F(LeaderRecordTest, IssueBonusesAreFoundByExactIdAndHaveNoBounds) {
    TLeader leader(root, engine.Issues);
    leader.IssueBonuses.AddBonus(QStringLiteral("TAXES"), -1);
    leader.IssueBonuses.AddBonus(QStringLiteral("taxes"), 5);
    leader.IssueBonuses.AddBonus(QStringLiteral("HEALTH"), 5);
    EXPECT_EQ(leader.IssueBonuses.GetBonus(QStringLiteral("TAXES")), -1);
    EXPECT_EQ(leader.IssueBonuses.GetBonus(QStringLiteral("HEALTH")), 0);
    EXPECT_EQ(leader.IssueBonuses.Items.size(), 2u);

    // Two entries of one issue: both change, the first answers.
    leader.IssueBonuses.Items.push_back({QStringLiteral("ECONOMY"), 7});
    leader.IssueBonuses.AddBonus(QStringLiteral("ECONOMY"), 2);
    EXPECT_EQ(leader.IssueBonuses.GetBonus(QStringLiteral("ECONOMY")), 2);
    EXPECT_EQ(leader.IssueBonuses.Items[2].Value, 9);
}

TEST(LeaderFunds, EverySpendingIsBookedByCategoryAndIncomeIsNot) {
    TLeader leader;
    TLeader::TFunds& funds = leader.Funds;
    funds.Funds = 100;
    funds.AddAmount(0, QStringLiteral("Spies"));
    funds.AddAmount(500, QStringLiteral("Spies"));
    EXPECT_TRUE(funds.Expenses.isEmpty());
    EXPECT_EQ(funds.Funds, 600);
    EXPECT_EQ(funds.TurnChange, 500);

    funds.AddAmount(-2500, QStringLiteral("Spies"));
    funds.AddAmount(-300, QStringLiteral("Polling"));
    funds.AddAmount(-1000, QStringLiteral("SPIES"));
    // The line keeps its place and takes the letter case of the latest booking.
    EXPECT_EQ(funds.Expenses, QStringList({"SPIES=-3500", "Polling=-300"}));
    EXPECT_EQ(funds.Funds, -3200);
    EXPECT_EQ(funds.TurnChange, -3300);

    // Totals add the written amounts, so they carry no binary noise.
    funds.AddAmount(-0.1, QStringLiteral("Rally"));
    funds.AddAmount(-0.2, QStringLiteral("Rally"));
    EXPECT_EQ(funds.Expenses.last(), "Rally=-0.3");
    // A total a hand-edited save left unreadable starts again from the booking.
    funds.Expenses.append(QStringLiteral("Ground Ops=lots"));
    funds.AddAmount(-50, QStringLiteral("Ground Ops"));
    EXPECT_EQ(funds.Expenses.last(), "Ground Ops=-50");

    funds.AddRaised(250);
    funds.AddRaised(50);
    EXPECT_EQ(funds.TotalRaised, 300);
    EXPECT_EQ(funds.RaisedThisTurn, 300);
}

TEST(LeaderAttributes, QualitiesAreReadByNameInAnyCaseAndUnknownNamesAreLoggedOnce) {
    TScriptedMessages messages;
    TLeader::TAttributes attributes;
    attributes.leadership = 4;
    attributes.integrity = 6.5;
    attributes.experience = 7;
    attributes.issue_familiarity = 9;
    attributes.charisma = 8;
    const struct {
        const char* name;
        double level;
    } cases[] = {{"Leadership", 4},        {"INTEGRITY", 6.5}, {"experience", 7}, {"Issue Familiarity", 9},
                 {"issue_FAMILIARITY", 9}, {" leadership", 0}, {"charisma", 0},   {"", 0},
                 {"charisma", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(attributes.GetStrengthByName(QString::fromLatin1(c.name)), c.level);
    }
    EXPECT_EQ(attributes.GetStrength(2), 7);
    EXPECT_EQ(attributes.GetStrength(4), 0);
    EXPECT_EQ(attributes.GetStrength(-1), 0);
    EXPECT_TRUE(messages.shown.empty());
    // One line per name or kind, the repeated look-up of charisma included once.
    EXPECT_EQ(messages.logged.size(), 5);
}

TEST(LeaderAttributes, LevelsScaleToTheirThresholds) {
    const struct { double level, points; } cases[] = {{0, 30}, {5, 55}, {10, 80}, {10.5, 82.5}, {-1, 25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(ScaleAttributeToPercent(c.level), c.points);
    }
}

// The draw 7999 succeeds (a gain of 5) and 8000 fails (15).
TEST(SkillProgress, ADayOfTrainingAddsItsGainAndHoldsTheTopLevelAtItsCeiling) {
    const struct {
        double level;
        int before;
        int draw;
        int after;
        const char* note;
    } cases[] = {
        {5, 20, 7999, 25, "progress increased by 5 to 25/55."},
        {5, 50, 8000, 65, "progress increased by 15 to 65/55."},
        {9, 74, 0, 79, "progress increased by 5 to 79/75."},
        {10, 70, 0, 75, "progress increased by 5 to 75/80."},
        {10, 75, 0, 80, "progress increased by 5 to 80/80."},
        {10, 78, 0, 81, "progress increased by 3 to 81/80. @ is now at the maximum."},
        {10, 78, 9999, 81, "progress increased by 3 to 81/80. @ is now at the maximum."},
        {10, 81, 0, 81, "progress increased by 0 to 81/80. @ is now at the maximum."},
        {10, 95, 0, 81, "progress increased by -14 to 81/80. @ is now at the maximum."},
        {0, -1, 0, 4, "progress increased by 5 to 4/30."},
        {6.5, 10, 0, 15, "progress increased by 5 to 15/62.5."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        TScriptedRandomScope random;
        random.Script().wholes = {c.draw, c.draw};
        TLeader::TAttributes attributes;
        attributes.issue_familiarity = c.level;
        attributes.issue_familiarity_progress = c.before;
        attributes.debating = c.level;
        attributes.debating_progress = c.before;
        const QString issues = attributes.IssueFamiliarityProgress();
        const QString debating = attributes.DebatingProgress();
        EXPECT_EQ(attributes.issue_familiarity_progress, c.after);
        EXPECT_EQ(attributes.debating_progress, c.after);
        EXPECT_EQ(attributes.issue_familiarity, c.level);
        QString expected = QString::fromLatin1(c.note);
        EXPECT_EQ(issues, "Issue Familiarity " + QString(expected).replace('@', "Issue Familiarity"));
        EXPECT_EQ(debating, "Debating Skill " + expected.replace('@', "Debating Skill"));
        EXPECT_TRUE(random.Script().wholes.empty());
    }
}

TEST(SkillProgress, SeededTrainingGainsArePinned) {
    SeedRandom(35);
    TLeader::TAttributes attributes;
    attributes.issue_familiarity = 3;
    const std::uint64_t drawsBefore = RandomDrawCount();
    std::vector<int> gains;
    for (int day = 0; day < 12; ++day) {
        const int before = attributes.issue_familiarity_progress;
        attributes.IssueFamiliarityProgress();
        gains.push_back(attributes.issue_familiarity_progress - before);
    }
    EXPECT_EQ(RandomDrawCount() - drawsBefore, 12u);
    EXPECT_EQ(gains, (std::vector<int>{5, 15, 5, 15, 5, 15, 5, 5, 5, 5, 5, 5}));
}

} // namespace

TEST(LeaderStatus, CampaignWordsGiveTheirStatusAndAnythingElseIsOfficial) {
    const struct {
        const char* text;
        int status;
    } cases[] = {{"official", 0},  {"undecided", 1},  {"not_seeking", 2}, {"", 0},
                 {"Undecided", 0}, {" undecided", 0}, {"not seeking", 0}, {"2", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TLeader::StatusFromText(QString::fromLatin1(c.text)), c.status);
    }
}
