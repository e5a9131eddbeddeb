#include "Trail_world.h"

#include "Notes.h"
#include "Perc.h"
#include "Poll.h"
#include "Qt_printers.h"
#include "Scripted_messages.h"
#include "Test_support.h"

#include <gtest/gtest.h>

namespace {

// The first day's polls taken; the candidate and his running mate both of Charisma 7 and Fundraising 5, an
// organisation of 2 and 80 % of the riding's money still to raise, a money coefficient of 1000.
class Fundraisers : public TTrailGame {
public:
    void SetUp() override {
        TTrailGame::SetUp();
        CreationFixture::CountFirstDay(*game);
        ASSERT_NE(TPoll::PercForUnit(game->PollStore.National.Latest(), root), nullptr);
        ASSERT_TRUE(leader->Status.IsOfficial());
        leader->FundraisingStrength = 5;
        leader->Attributes.charisma = 7;
        mate->Charisma = 7;
        line->OrgStrengthLevel = 2;
        line->Targeted = false;
        line->FundraisingYield = 80;
        game->ScenarioFactors.MoneyCoefficient = 1000;
        game->ScenarioFactors.FundraisingCoefficient = 1.0;
    }

    // The amount as the rule states it, step by step, before the spread and the holder's factors.
    double Base(double charisma) const {
        const double share =
            TPoll::PercForUnit(game->PollStore.National.Latest(), root)->GetCandidatePercent(leader, 4, -1);
        double s = 2 * share + game->UnitStandings.GetNationalMomentum(player) + 3 * 3 + charisma + 5 * 2;
        s *= riding->Description.Population / (root->Description.Population / root->GetFundamentalCount());
        return s * 80 / 100 / 50 * 1000 * game->ScenarioFactors.FundraisingCoefficient;
    }
    double Amount(bool vice, const TSurrogate* by, bool spread) const {
        return game->GetFundraiserAmount(game->PollStore.National.Latest(), player, riding, vice, by, spread);
    }
};

} // namespace

TEST_F(Fundraisers, OneFormulaForEveryHolderWithAndWithoutTheSpread) {
    const double withCharisma = Base(4); // Charisma 7 is 4 on the five-point scale
    const double without = Base(0);
    ASSERT_GT(withCharisma, 100) << "a spread of 7 fits";
    const struct {
        const char* what;
        bool vice;
        int surrogatePower; // -1: no surrogate
        bool official;
        std::vector<int> draws;
        double expected;
    } cases[] = {
        {"the candidate", false, -1, true, {}, withCharisma},
        {"the running mate: half, with his own charisma", true, -1, true, {}, withCharisma / 2},
        {"a surrogate of power 4: half, no charisma", false, 4, true, {}, without / 2},
        {"a surrogate of power 9: the whole", false, 9, true, {}, without},
        {"a surrogate's with the running mate's flag: half, its power unused",
         true,
         9,
         true,
         {},
         without / 2},
        {"a candidate not yet official: half", false, -1, false, {}, withCharisma / 2},
        {"the running mate of one not yet official: a quarter", true, -1, false, {}, withCharisma / 4},
        {"the spread adds what it draws", false, -1, true, {0, 7}, withCharisma + 7},
        {"or takes it off, before the halving", true, -1, true, {1, 7}, (withCharisma - 7) / 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        leader->Status.Value = c.official ? TLeader::TStatus::Official : TLeader::TStatus::Undecided;
        if (c.surrogatePower >= 0)
            surrogate->FundraisingPower = c.surrogatePower;
        TScriptedRandomScope random;
        random.Script().wholes.assign(c.draws.begin(), c.draws.end());
        EXPECT_NEAR(Amount(c.vice, c.surrogatePower >= 0 ? surrogate : nullptr, !c.draws.empty()), c.expected,
                    1e-9);
        EXPECT_TRUE(random.Script().wholes.empty());
    }
}

TEST_F(Fundraisers, SmallAndNegativeAmountsAndMissingInputs) {
    // Below 10 the spread has nothing to draw but its coin.
    game->ScenarioFactors.FundraisingCoefficient = 0.001;
    const double small = Base(4);
    ASSERT_LT(small, 10);
    {
        TScriptedRandomScope random;
        random.Script().wholes = {1};
        EXPECT_NEAR(Amount(false, nullptr, true), small, 1e-12);
    }
    // A campaign in free fall raises nothing, not less.
    for (int i = 0; i < root->GetFundamentalCount(); ++i)
        root->GetFundamental(i)->Issues.SetMomentum(-1e6, leader);
    {
        TScriptedRandomScope random;
        random.Script().wholes = {0};
        EXPECT_EQ(Amount(false, nullptr, true), 0);
    }
    // Nothing to raise from, and no draw: no ballot line, no poll, no running mate.
    TScriptedRandomScope random;
    EXPECT_EQ(game->GetFundraiserAmount(nullptr, player, riding, false, nullptr, true), 0);
    player->RunningMate.reset();
    EXPECT_EQ(Amount(true, nullptr, true), 0);
    leader->Nominee = false;
    EXPECT_EQ(Amount(false, nullptr, true), 0);
}

TEST_F(Fundraisers, TheCandidatesAndTheRunningMatesDayOfFundraising) {
    const QString symbol = game->ScenarioTexts.CurrencySymbol;
    const TIssue* leadership = game->Issues.FindIssue(QStringLiteral("leadership"));
    const double leaderAmount = Base(4) + 5;
    const double mateAmount = (Base(4) - 5) / 2;
    auto activity = Activity(5, nullptr, nullptr);
    const double funds = leader->Funds.Funds;
    const double raised = leader->Funds.TotalRaised;
    mate->EnergyPoints = 5;
    {
        // Spread +5; the story's 3 % chance hit; 37 off the riding's 80 %.
        TScriptedRandomScope random;
        random.Script().wholes = {0, 5, 0, 37};
        activities().DoLeaderFundraiser(leader, *activity);
        EXPECT_TRUE(random.Script().wholes.empty());
    }
    EXPECT_EQ(leader->Energy, 90);
    EXPECT_NEAR(leader->Funds.Funds, funds + leaderAmount, 1e-6);
    EXPECT_NEAR(leader->Funds.TotalRaised, raised + leaderAmount, 1e-6);
    EXPECT_EQ(line->FundraisingYield, 43);
    ASSERT_NE(LastStory(), nullptr);
    EXPECT_EQ(LastStory()->Headline, "Halvorsen Fundraiser!");
    EXPECT_EQ(LastStory()->Issue, leadership);
    EXPECT_EQ(LastStory()->GetPower(), 3);
    EXPECT_EQ(LastStory()->Player, player);

    line->FundraisingYield = 80;
    const int stories = StoryCount();
    {
        // Spread -5; the story's chance missed; half of 37 rounded up off the 80 %.
        TScriptedRandomScope random;
        random.Script().wholes = {1, 5, 300, 37};
        activities().DoViceLeaderFundraiser(mate, *activity);
        EXPECT_TRUE(random.Script().wholes.empty());
    }
    EXPECT_EQ(mate->EnergyPoints, 0);
    EXPECT_EQ(leader->Energy, 90);
    EXPECT_NEAR(leader->Funds.Funds, funds + leaderAmount + mateAmount, 1e-6);
    EXPECT_EQ(line->FundraisingYield, 61);
    EXPECT_EQ(StoryCount(), stories);
    EXPECT_EQ(player->Notes, QStringList({"Fundraising > Halvorsen > " + symbol + " " +
                                              FormatThousands(leaderAmount, 0, false) + ".",
                                          "Fundraising > Berg > " + symbol + " " +
                                              FormatThousands(mateAmount, 0, false) + "."}));
    EXPECT_EQ(player->NoteCategories.value(0), std::optional<int>(TNotes::Activities));
    EXPECT_TRUE(rival->Notes.isEmpty());

    // The riding's last percent stays.
    line->FundraisingYield = 30;
    TScriptedRandomScope random;
    random.Script().wholes = {0, 0, 9999, 99};
    activities().DoViceLeaderFundraiser(mate, *activity);
    EXPECT_EQ(line->FundraisingYield, 1);
}

TEST_F(Fundraisers, AFundraiserWithNothingToRaiseFromIsSkippedWithoutEnergyOrDraw) {
    const struct {
        const char* what;
        std::function<void(Fundraisers&, TActivity&)> change;
    } cases[] = {
        {"a unit the game does not have",
         [](Fundraisers&, TActivity& a) { a.UnitName = QStringLiteral("NOWHERE"); }},
        {"no ballot line of the candidate there",
         [](Fundraisers& t, TActivity&) { t.leader->Nominee = false; }},
        {"no national poll yet",
         [](Fundraisers& t, TActivity&) {
             while (t.game->PollStore.National.GetPollCount() > 0)
                 t.game->PollStore.National.Delete(0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto activity = Activity(5, nullptr, nullptr);
        c.change(*this, *activity);
        TScriptedMessages messages;
        TScriptedRandomScope random;
        activities().DoLeaderFundraiser(leader, *activity);
        activities().DoViceLeaderFundraiser(mate, *activity);
        EXPECT_EQ(messages.logged.size(), 2);
        EXPECT_EQ(leader->Energy, 100);
        EXPECT_EQ(mate->EnergyPoints, 100);
        EXPECT_TRUE(player->Notes.isEmpty());
    }
}

TEST_F(Fundraisers, RallyAttendanceSpeechPowerAndBackfireChance) {
    riding->Description.Population = 10000000;
    EXPECT_EQ(activities().GetRallyAttendance(2, riding), 50);
    EXPECT_EQ(activities().GetRallyAttendance(0, riding), 0);
    EXPECT_EQ(activities().GetRallyAttendance(-1, riding), 0);
    riding->Description.Population = 0;
    EXPECT_EQ(activities().GetRallyAttendance(0.645, riding), 12) << "12.9 cut to a whole number";

    root->Issues.FindIssue(tax->Id)->Importance = 3;
    const struct {
        const char* what;
        double spin, leadership, charisma;
        bool vice;
        double power;
    } speeches[] = {
        {"an average candidate on an important issue", 5, 5, 5, false, 5},
        {"his running mate, two points down", 5, 5, 5, true, 3},
        {"the running mate's speech rides on the candidate's spin", 10, 5, 5, true, 5.5},
        {"a weak speaker gets nothing, not less", 0, 0, 0, false, 0},
    };
    for (const auto& c : speeches) {
        SCOPED_TRACE(c.what);
        leader->SpinStrength = c.spin;
        leader->Attributes.leadership = c.leadership;
        leader->Attributes.charisma = c.charisma;
        mate->Leadership = c.leadership;
        mate->Charisma = c.charisma;
        EXPECT_DOUBLE_EQ(activities().GetPolicySpeechPower(player, c.vice, tax->Id), c.power);
    }

    const struct {
        double experience;
        bool vice;
        bool aboutRival;
        int chance;
    } backfires[] = {
        {5, false, false, 15}, {5, false, true, 30}, {4, false, false, 17},
        {4, false, true, 35},  {10, true, false, 2}, {0, true, true, 55},
    };
    for (const auto& c : backfires) {
        SCOPED_TRACE(c.experience);
        leader->Attributes.experience = c.vice ? 5 : c.experience;
        mate->Experience = c.vice ? c.experience : 5;
        EXPECT_EQ(activities().GetPolicySpeechBackfireChance(player, c.vice, c.aboutRival ? rival : player),
                  c.chance);
    }
}
