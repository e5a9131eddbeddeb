#include "../engine/Creation_fixture.h"

#include "Daily_news.h"
#include "Interviewer.h"
#include "Issue.h"
#include "Political_unit.h"
#include "Test_support.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// A created test game whose first player has every interview quality at 0 (strength 10) and command and spin
// strengths at 0 (a daily chance of 5 percent), no momentum and no news.
class InterviewOffers : public CreationFixture::TTestCampaignGame {
protected:
    void SetUp() override {
        TTestCampaignGame::SetUp();
        game->UnitStandings.RollUpStandings();
        player = game->Players.GetPlayerAt(0);
        TLeader& leader = *player->Leader;
        leader.CommandStrength = 0;
        leader.SpinStrength = 0;
        leader.Attributes.charisma = 0;
        leader.Attributes.issue_familiarity = 0;
        leader.Attributes.debating = 0;
        leader.Attributes.experience = 0;
        leader.Attributes.issue_familiarity_progress = 0;
        leader.Attributes.debating_progress = 0;
        game->News.Current()->ClearStories();
        ASSERT_TRUE(player->InterviewOffers);
        player->InterviewOffers->Clear();
        ASSERT_GE(game->Interviews.Interviewers.size(), 1u);
    }
    void SetNationalMomentum(double v) {
        const TPU* root = game->RootUnit.get();
        for (int i = 0; i < root->GetFundamentalCount(); ++i)
            root->GetFundamental(i)->Issues.SetMomentum(v, player->Leader);
    }
    // Two position issues weighted 3:w with the leader at 4 and at the second position: his weighted average
    // position.
    void SetAveragePosition(double taxWeight, double fjordsWeight, int fjords) {
        game->RootUnit->Issues.FindIssue("TAX")->Importance = taxWeight;
        game->RootUnit->Issues.FindIssue("FJORDS")->Importance = fjordsWeight;
        player->Leader->Platform.SetPosition(game->Issues.FindIssue("TAX"), 4);
        player->Leader->Platform.SetPosition(game->Issues.FindIssue("FJORDS"), fjords);
    }

    TPlayer* player = nullptr;
};

} // namespace

TEST_F(InterviewOffers, TheDailyChanceAddsStrengthsMomentumAndNews) {
    const TGameEngine::TInterviews& interviews = game->Interviews;
    EXPECT_EQ(interviews.GetDailyOfferChance(player, false), 5);
    player->Leader->CommandStrength = 5;
    player->Leader->SpinStrength = 5;
    EXPECT_EQ(interviews.GetDailyOfferChance(player, false), 30);
    SetNationalMomentum(1.5);
    EXPECT_EQ(interviews.GetDailyOfferChance(player, false), 45);
    // The day's stories about the player count by their size, good or bad.
    game->News.AddStory(player, nullptr, 3, -1, QStringLiteral("Gaffe"), 0);
    game->News.AddStory(game->Players.GetPlayerAt(2), nullptr, 3, 1, QStringLiteral("Not him"), 0);
    EXPECT_EQ(interviews.GetDailyOfferChance(player, false), 60);
    // Spin 6 adds 2.5 more (62.5, cut to 62); the running mate gets half the sum, cut: 31.
    player->Leader->SpinStrength = 6;
    EXPECT_EQ(interviews.GetDailyOfferChance(player, false), 62);
    EXPECT_EQ(interviews.GetDailyOfferChance(player, true), 31);
}

// Strengths and stories far outside anything a campaign gives still make a defined chance at the int edges.
TEST_F(InterviewOffers, ExtremeStrengthsAndStoriesStopAtTheIntEdges) {
    const int max = std::numeric_limits<int>::max();
    const int min = std::numeric_limits<int>::min();
    const struct {
        double strength;
        int extent;
        int expected;
    } cases[] = {
        {1e308, 0, max},      {-1e308, 0, min}, {std::numeric_limits<double>::infinity(), 0, max},
        {std::nan(""), 0, 0}, {0, max, max},    {0, min, max},
        {-1e308, max, min},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.strength << " / " << c.extent);
        game->News.Current()->ClearStories();
        player->Leader->CommandStrength = c.strength;
        if (c.extent != 0)
            game->News.AddStory(player, nullptr, c.extent, -1, QStringLiteral("Huge"), 0);
        EXPECT_EQ(game->Interviews.GetDailyOfferChance(player, false), c.expected);
    }
}

TEST_F(InterviewOffers, SureOffersForEachFullHundredUpToFive) {
    struct TCase {
        double momentum;
        std::deque<int> draws;
        int offers;
    };
    // Chance 5 + 10 x momentum: 250 gives two sure offers and a half chance of a third; 1000 stops at five.
    const TCase cases[] = {
        {0, {0, 0}, 1},
        {0, {500}, 0},
        {24.5, {9999, 0, 9999, 0, 4999, 0}, 3},
        {24.5, {9999, 0, 9999, 0, 5000}, 2},
        {99.5, {9999, 0, 9999, 0, 9999, 0, 9999, 0, 9999, 0}, 5},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.momentum << ": " << c.offers);
        player->InterviewOffers->Clear();
        SetNationalMomentum(c.momentum);
        TScriptedRandomScope draws;
        draws.Script().wholes = c.draws;
        game->Interviews.MakeOffers(player, false);
        EXPECT_TRUE(draws.Script().wholes.empty());
        EXPECT_EQ(player->InterviewOffers->GetOfferCount(), c.offers);
    }
    // Five pending: nothing more for the candidate or his running mate, not even a draw.
    TScriptedRandomScope none;
    game->Interviews.MakeOffers(player, false);
    game->Interviews.MakeOffers(player, true);
    EXPECT_EQ(player->InterviewOffers->GetOfferCount(), 5);
}

// Strength 10 against a challenge of 10 x contentiousness 2 plus 10 x the distance from the stance 4: an
// average position of 4.75 makes the value exactly -0.25, one of 4.4 makes it -0.2.
TEST_F(InterviewOffers, OffersWorthMoreThanAQuarterStoryLessAreTakenUnasked) {
    TInterviewer& interviewer = *game->Interviews.Interviewers[0];
    interviewer.Contentiousness = 2;
    interviewer.Stance = 4;
    struct TCase {
        const char* what;
        int type;
        bool autoSpin;
        double taxWeight, fjordsWeight;
        int fjords;
        double value;
        bool accepted;
    };
    const TCase cases[] = {
        {"computer, -0.25 exactly", 1, false, 3, 1, 7, -0.25, false},
        {"computer, -0.2", 1, false, 3, 2, 5, -0.2, true},
        {"human without Auto Spin", 0, false, 3, 2, 5, -0.2, false},
        {"human with Auto Spin", 0, true, 3, 2, 5, -0.2, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        player->PlayerType.Set(c.type);
        player->Spins->AutoSpin = c.autoSpin;
        SetAveragePosition(c.taxWeight, c.fjordsWeight, c.fjords);
        player->InterviewOffers->Clear();
        TScriptedRandomScope draws;
        draws.Script().wholes = {0, 0};
        game->Interviews.MakeOffers(player, false);
        ASSERT_EQ(player->InterviewOffers->GetOfferCount(), 1);
        const TPlayer::TInterviewOffer& offer = *player->InterviewOffers->GetOffer(0);
        EXPECT_EQ(offer.Interviewer, &interviewer);
        EXPECT_NEAR(offer.ExpectedEffect, c.value, 1e-12);
        EXPECT_EQ(offer.Accepted, c.accepted);
    }
}
