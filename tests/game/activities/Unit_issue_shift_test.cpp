#include "../engine/Creation_fixture.h"

#include "Issue.h"
#include "Political_unit.h"
#include "Qt_printers.h"
#include "Test_support.h"

#include <gtest/gtest.h>

namespace {

class UnitIssueShift : public CreationFixture::TTestCampaignGame {
protected:
    void SetUp() override {
        TTestCampaignGame::SetUp();
        national = game->Issues.GetIssue(0);
        there = riding->Issues.FindIssue(national->Id);
        ASSERT_TRUE(there);
        subject = game->Players.GetPlayerAt(0);
        actor = game->Players.GetPlayerAt(1);
    }

    TIssue* national = nullptr;
    TIssue* there = nullptr;
    TPlayer* subject = nullptr;
    TPlayer* actor = nullptr;
};

} // namespace

// Chance(p) draws a whole number below 10,000 and succeeds when p x 100 is above it: 0 always succeeds for a
// positive chance, 9,999 never does below 100 percent.
TEST_F(UnitIssueShift, StepsFollowTheAmountTheDifficultyAndTheBounds) {
    enum TActor { None, Human, Computer };
    struct TCase {
        const char* what;
        double amount;
        TActor by;
        int difficulty;
        double start;
        double importance, progress;
        std::deque<int> draws;
        double standing;
        double importanceAfter, progressAfter;
    };
    const TCase cases[] = {
        {"0 changes nothing", 0, None, 1, 1, 2, 50, {0}, 1, 2, 50},
        {"10 is one sure step", 10, None, 1, 0, 2, 50, {9999}, 1, 2, 51},
        {"15: a sure step and a half chance of a second, won",
         15,
         None,
         1,
         -1,
         2,
         50,
         {9999, 4999},
         1,
         2,
         52},
        {"15: the second step lost", 15, None, 1, -1, 2, 50, {9999, 5000}, 0, 2, 51},
        {"-25: two sure steps against, the third lost",
         -25,
         None,
         1,
         1,
         2,
         50,
         {9999, 9999, 5000},
         -1,
         2,
         52},
        {"easy, human, 0 becomes 1: a tenth of a chance", 0, Human, 0, 0, 2, 50, {999}, 1, 2, 51},
        {"easy, human, -1 becomes 0: nothing can change", -1, Human, 0, 0, 2, 50, {0}, 0, 2, 50},
        {"hard, human, 1 stays 1", 1, Human, 2, 0, 2, 50, {999}, 1, 2, 51},
        {"hard, human, 3 becomes 2", 3, Human, 2, 0, 2, 50, {2000}, 0, 2, 50},
        {"a computer actor is never adjusted", 0, Computer, 0, 0, 2, 50, {0}, 0, 2, 50},
        {"held at +2, the importance still moves", 10, None, 1, 2, 2, 50, {9999}, 2, 2, 51},
        {"progress past 100 raises the level", 10, None, 1, 0, 2, 100, {9999}, 1, 3, 1},
        {"at the top level the progress stays at 100", 10, None, 1, 0, 4, 100, {9999}, 1, 4, 100},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        game->GameSettings.ComputerDifficulty = c.difficulty;
        actor->PlayerType.Set(c.by == Computer ? 1 : 0);
        there->SetValueFor(subject->Leader, c.start);
        there->Importance = c.importance;
        there->ImportanceProgress = c.progress;
        TScriptedRandomScope draws;
        draws.Script().wholes = c.draws;
        const double result = game->LeaderActivities.ShiftUnitIssueStanding(
            riding, c.amount, national, c.by == None ? nullptr : actor, subject, 0);
        EXPECT_TRUE(draws.Script().wholes.empty()) << "every scripted draw taken";
        EXPECT_EQ(result, c.standing);
        EXPECT_EQ(there->GetValueFor(subject->Leader), c.standing);
        EXPECT_EQ(there->Importance, c.importanceAfter);
        EXPECT_EQ(there->ImportanceProgress, c.progressAfter);
    }
}

TEST_F(UnitIssueShift, CostRandomIssueAndAUnitWithoutTheIssue) {
    const double funds = actor->Leader->Funds.Funds;
    {
        TScriptedRandomScope draws;
        draws.Script().wholes = {9999};
        game->LeaderActivities.ShiftUnitIssueStanding(riding, 10, national, actor, subject, 5);
    }
    EXPECT_EQ(actor->Leader->Funds.Funds, funds - 5);
    EXPECT_TRUE(actor->Leader->Funds.Expenses.join(';').contains("miscellaneous"))
        << actor->Leader->Funds.Expenses.join(';').toStdString();

    // No issue given: one draw picks a national issue, and the unit's issue of that id moves.
    const int last = game->Issues.GetIssueCount() - 1;
    TIssue* drawn = riding->Issues.FindIssue(game->Issues.GetIssue(last)->Id);
    drawn->SetValueFor(subject->Leader, 0);
    {
        TScriptedRandomScope draws;
        draws.Script().wholes = {last, 9999};
        EXPECT_EQ(game->LeaderActivities.ShiftUnitIssueStanding(riding, 10, nullptr, nullptr, subject, 0), 1);
    }
    EXPECT_EQ(drawn->GetValueFor(subject->Leader), 1);

    // A unit without the issue: no draw, no charge, and the "no entry" reading.
    TIssue stray;
    stray.Id = QStringLiteral("NOT_AN_ISSUE");
    TScriptedRandomScope none;
    EXPECT_EQ(game->LeaderActivities.ShiftUnitIssueStanding(riding, 10, &stray, actor, subject, 5), -1);
    EXPECT_EQ(actor->Leader->Funds.Funds, funds - 5);
}
