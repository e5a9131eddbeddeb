#include "../engine/Creation_fixture.h"

#include "Issue.h"
#include "Leader.h"
#include "Qt_printers.h"
#include "Relations.h"
#include "Test_support.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The test campaign's conservative as a computer player after the first day's polls, so that he has rivals
// to score; his theme as game creation left it (the first three issues, each promoting him).
class ComputerTheme : public CreationFixture::TTestCampaignGame {
protected:
    void SetUp() override {
        TTestCampaignGame::SetUp();
        CreationFixture::CountFirstDay(*game);
        player = PlayerAt(2);
        player->PlayerType.Set(1);
        theme = &player->PlayerTheme;
        ASSERT_GE(game->Issues.GetIssueCount(), 3);
        for (int slot = 0; slot < Theme::SlotCount; ++slot)
            ASSERT_EQ(theme->GetSlotWho(slot), player);
        TDoubleKeyList scored;
        game->ComputerPlayers.ScoreTargets(player, scored);
        ASSERT_GE(scored.Count(), 1);
        ASSERT_GE(scored.KeyAt(0), 1) << "a whole weight for the draw";
        best = static_cast<TPlayer*>(scored.DataAt(0));
        for (const auto& each : game->Players.List)
            if (each.get() != player && each.get() != best)
                other = each.get();
        ASSERT_TRUE(other);
        game->Calendar.CurrentDate = game->Calendar.StartDate + 5;
    }

    void Run(std::deque<int> wholes) {
        TScriptedRandomScope scope;
        scope.Script().wholes = std::move(wholes);
        game->ComputerPlayers.ChooseTheme(player);
        EXPECT_TRUE(scope.Script().wholes.empty());
    }
    std::vector<TIssue*> SlotIssues() const {
        return {theme->GetSlotIssue(0), theme->GetSlotIssue(1), theme->GetSlotIssue(2)};
    }
    std::vector<TPlayer*> SlotTargets() const {
        return {theme->GetSlotWho(0), theme->GetSlotWho(1), theme->GetSlotWho(2)};
    }
    TIssue* National(int index) const { return game->Issues.GetIssue(index); }

    TPlayer* player = nullptr;
    TPlayer* best = nullptr;
    TPlayer* other = nullptr;
    Theme* theme = nullptr;
    static constexpr int Fails = 9999;
    static constexpr int Succeeds = 0;
};

// The issue key, as the rule gives it, on the nation's figures against the rival.
double IssueKey(const TIssue& nation, const TLeader& own, const TLeader& rival) {
    const double ownDistance = std::abs(own.Platform.GetPosition(&nation) - nation.Centre);
    const double rivalDistance = std::abs(rival.Platform.GetPosition(&nation) - nation.Centre);
    return rivalDistance - ownDistance + 2 * (nation.Importance + nation.ImportanceProgress / 100);
}

// On the campaign's first day the issues are refilled whatever the chance gives: the three best keys
// against the drawn rival, best first, each slot keeping its target.
TEST_F(ComputerTheme, TheFirstDayRefillsTheIssuesAgainstTheDrawnRival) {
    game->Calendar.CurrentDate = game->Calendar.StartDate;
    std::vector<std::pair<double, int>> keys;
    for (int i = 0; i < game->Issues.GetIssueCount(); ++i)
        keys.emplace_back(IssueKey(*root->Issues.GetIssue(i), *player->Leader, *best->Leader), i);
    std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 1; i < keys.size(); ++i)
        ASSERT_NE(keys[i - 1].first, keys[i].first) << "no ties to order";
    theme->SetSlotIssue(nullptr, 0);
    Run({Fails, Succeeds, Fails, Fails, Fails, Fails, Fails, Fails});
    EXPECT_EQ(SlotIssues(), (std::vector<TIssue*>{National(keys[0].second), National(keys[1].second),
                                                  National(keys[2].second)}))
        << "the game's records, which the theme knows";
    EXPECT_EQ(SlotTargets(), (std::vector<TPlayer*>{player, player, player}));
    EXPECT_TRUE(theme->IsIssueInTheme(National(keys[0].second)->Id));
}

// Later the issues stay unless the one-in-ten chance comes up; a slot gets a drawn rival on its own
// one-in-ten chance, goes back to promoting the player on the second, and otherwise keeps its target.
TEST_F(ComputerTheme, EachSlotDrawsARivalGoesBackToThePlayerOrKeepsItsTarget) {
    theme->SetSlotIssue(National(2), 0);
    theme->SetSlotIssue(National(0), 2);
    theme->SetSlotWho(other, 1);
    theme->SetSlotWho(other, 2);
    Run({Fails, Succeeds, Succeeds, Fails, Succeeds, Fails, Fails});
    EXPECT_EQ(SlotIssues(), (std::vector<TIssue*>{National(2), National(1), National(0)}));
    EXPECT_EQ(SlotTargets(), (std::vector<TPlayer*>{best, player, other}));
}

// A slot aimed at a player who has left the race promotes the player again before any draw.
TEST_F(ComputerTheme, ASlotAimedAtAnEliminatedPlayerIsTurnedBack) {
    theme->SetSlotWho(other, 2);
    other->Eliminated = true;
    Run({Fails, Fails, Fails, Fails, Fails, Fails, Fails});
    EXPECT_EQ(SlotTargets(), (std::vector<TPlayer*>{player, player, player}));
}

// With nobody to attack the refill takes the first three national issues and a drawn target is the player.
TEST_F(ComputerTheme, WithoutARivalTheThemePromotesThePlayerOnTheFirstIssues) {
    for (const auto& each : game->Players.List)
        if (each.get() != player)
            player->Leader->Relations->AddPact(each->Leader);
    theme->SetSlotIssue(National(2), 0);
    theme->SetSlotIssue(National(0), 2);
    theme->SetSlotWho(other, 0);
    Run({Succeeds, Succeeds, Fails, Fails, Fails, Fails});
    EXPECT_EQ(SlotIssues(), (std::vector<TIssue*>{National(0), National(1), National(2)}));
    EXPECT_EQ(SlotTargets(), (std::vector<TPlayer*>{player, player, player}));
}

} // namespace
