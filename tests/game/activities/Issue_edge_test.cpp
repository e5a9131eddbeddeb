#include "../engine/Creation_fixture.h"

#include "Issue.h"
#include "Party.h"
#include "Political_unit.h"
#include "Qt_printers.h"
#include "Test_support.h"

#include <gtest/gtest.h>

namespace {

// A created test game: the socialist leader (player 0) and the conservative (player 2); TAX and FJORDS are
// position issues, INTEGRITY an attribute issue.
class IssueEdge : public CreationFixture::TTestCampaignGame {
protected:
    void SetUp() override {
        TTestCampaignGame::SetUp();
        player = game->Players.GetPlayerAt(0);
        rival = game->Players.GetPlayerAt(2);
        tax = game->Issues.FindIssue("TAX");
        fjords = game->Issues.FindIssue("FJORDS");
        integrity = game->Issues.FindIssue("INTEGRITY");
        ASSERT_TRUE(tax && fjords && integrity);
        ASSERT_NE(player->Leader->Party, rival->Leader->Party);
    }
    const TGameEngine::TIssuesG& issues() const { return game->IssuesG; }

    TPlayer* player = nullptr;
    TPlayer* rival = nullptr;
    TIssue* tax = nullptr;
    TIssue* fjords = nullptr;
    TIssue* integrity = nullptr;
};

} // namespace

TEST_F(IssueEdge, PositionIssuesAgainstTheVotersAndTheParty) {
    struct TCase {
        const char* what;
        bool universal;
        double voters;
        int party, leader;
        double ownVsVoters, againstVsVoters, ownVsParty;
    };
    const TCase cases[] = {
        {"at the voters' place", false, 4, 4, 4, 1.0, -1.0, 1.0},
        {"far from the voters", false, 7, 7, 1, -5.0, 5.0, -5.0},
        {"0.75 rounds to 0.8", false, 4.25, 4, 4, 0.8, -0.8, 0.75},
        {"0.25 rounds to 0.3, a party stand of 3 moved by the lean", false, 3.25, 3, 4, 0.3, -0.3, 1 - 1.75},
        {"-0.25 rounds to -0.3", false, 5.25, 4, 4, -0.3, 0.3, -0.25},
        {"the party reference 8 is held at 7", false, 6, 6, 7, 0.0, 0.0, 1.0},
        {"the party reference -1 is held at 1", false, 1, 2, 1, 1.0, -1.0, 1.0},
        {"the universal unit: the party's own stand", true, 6, 3, 3, -2.0, 2.0, 1.0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        TPU* unit = c.universal ? game->RootUnit.get() : riding;
        unit->Issues.FindIssue("TAX")->Centre = c.voters;
        player->Leader->Party->Platform.SetPosition(tax, c.party);
        player->Leader->Platform.SetPosition(tax, c.leader);
        EXPECT_DOUBLE_EQ(issues().GetIssueEdgeVsVoters(unit, player, player, tax), c.ownVsVoters);
        // The rival measuring the player: the player's stand counted for the rival.
        EXPECT_DOUBLE_EQ(issues().GetIssueEdgeVsVoters(unit, rival, player, tax), c.againstVsVoters);
        EXPECT_DOUBLE_EQ(issues().GetIssueEdgeVsParty(unit, player, player, tax), c.ownVsParty);
    }
}

TEST_F(IssueEdge, AttributeIssuesAndAUnitWithoutTheIssue) {
    for (const auto& [level, own] : {std::pair{5.0, 0.0}, {10.0, 2.5}, {0.0, -2.5}, {8.0, 1.5}}) {
        SCOPED_TRACE(level);
        player->Leader->Attributes.integrity = level;
        EXPECT_EQ(issues().GetIssueEdgeVsVoters(riding, player, player, integrity), own);
        EXPECT_EQ(issues().GetIssueEdgeVsParty(riding, player, player, integrity), own);
        EXPECT_EQ(issues().GetIssueEdgeVsVoters(riding, rival, player, integrity), -own);
    }
    TIssue stray;
    stray.Id = QStringLiteral("NOT_AN_ISSUE");
    EXPECT_EQ(issues().GetIssueEdgeVsVoters(riding, player, player, &stray), 0);
    EXPECT_EQ(issues().GetIssueEdgeVsParty(riding, player, player, &stray), 0);
}

TEST_F(IssueEdge, ScoresAddTheThemeAndTheTargetsBonusAndRankByImportance) {
    riding->Issues.FindIssue("TAX")->Centre = 4;
    riding->Issues.FindIssue("FJORDS")->Centre = 4;
    player->Leader->Platform.SetPosition(tax, 4);
    player->Leader->Platform.SetPosition(fjords, 6);
    rival->Leader->Platform.SetPosition(tax, 2);
    player->Leader->IssueBonuses.AddBonus("TAX", 2 - player->Leader->IssueBonuses.GetBonus("TAX"));
    rival->Leader->IssueBonuses.AddBonus("TAX", 3 - rival->Leader->IssueBonuses.GetBonus("TAX"));
    const int theme = player->PlayerTheme.GetIssueLevel("TAX");

    EXPECT_EQ(issues().GetIssueScore(player, "TAX", riding, player, false), theme + 1.0 + 2);
    // Against the rival: his distance from the voters helps (+1), his bonus counts against the player.
    EXPECT_EQ(issues().GetIssueScore(player, "TAX", riding, rival, false), theme + 1.0 - 3);
    EXPECT_EQ(issues().GetIssueScore(player, "NOT_AN_ISSUE", riding, player, false), 0);

    // Keys: importance x 10 plus the score. FJORDS (importance 3, edge -1) outranks TAX (importance 1,
    // score 3) and INTEGRITY.
    riding->Issues.FindIssue("TAX")->Importance = 1;
    riding->Issues.FindIssue("FJORDS")->Importance = 3;
    riding->Issues.FindIssue("INTEGRITY")->Importance = 2;
    player->Leader->Attributes.integrity = 5;
    std::vector<TIssue*> ranked{integrity};
    issues().RankIssues(ranked, riding, player, player, false, false);
    ASSERT_EQ(ranked.size(), 4u) << "appended after what the list held";
    EXPECT_EQ(ranked[1], fjords);
    EXPECT_EQ(ranked[2], integrity);
    EXPECT_EQ(ranked[3], tax);
    EXPECT_EQ(game->ComputerPlayers.ChooseBestIssue(riding, player, player), fjords);

    // Only issues with a speech left, with the speech flag.
    player->PolicySpeeches.SetAvailable("FJORDS", false);
    ranked.clear();
    issues().RankIssues(ranked, riding, player, player, false, true);
    EXPECT_EQ(ranked, (std::vector<TIssue*>{integrity, tax}));
}

// The opponent choice on the test campaign after the first day's polls: one draw, then the opponents of other
// parties on the ballot scored by half their share plus how much the player dislikes them.
TEST_F(IssueEdge, TheTargetOpponentIsTheStrongestMostDislikedRival) {
    CreationFixture::CountFirstDay(*game);
    ASSERT_TRUE(player->CurrentPolls.GeneralPoll);
    ASSERT_TRUE(player->IsFocusOnGeneralElection());
    TGameEngine::TComputerPlayers& choose = game->ComputerPlayers;
    auto choice = [&](std::deque<int> draws) {
        TScriptedRandomScope scope;
        scope.Script().wholes = std::move(draws);
        TPlayer* chosen = choose.ChooseTargetOpponent(riding, player);
        EXPECT_TRUE(scope.Script().wholes.empty());
        return chosen;
    };
    // The first draw 0: the player's own party stands in the riding, so he promotes himself.
    EXPECT_EQ(choice({0}), player);
    // The greens are the socialists' coalition partners: however disliked, the conservative is the only
    // rival the socialist may attack.
    TPlayer* green = game->Players.GetPlayerAt(3);
    player->Leader->Relations->SetRelation(green, 1);
    EXPECT_EQ(choice({1}), rival);
    // The conservative may attack all three; with every share at most 100, the one he likes least scores
    // highest (a relation of 1 adds 49.5, one of 100 nothing).
    for (TPlayer* disliked : {game->Players.GetPlayerAt(1), green, player}) {
        for (int i = 0; i < game->PlayerCount(); ++i)
            rival->Leader->Relations->SetRelation(game->Players.GetPlayerAt(i), 100);
        rival->Leader->Relations->SetRelation(disliked, 1);
        TScriptedRandomScope scope;
        scope.Script().wholes = {1};
        EXPECT_EQ(choose.ChooseTargetOpponent(riding, rival), disliked) << disliked->Leader->Id.toStdString();
    }
    // Without its own poll the player cannot weigh anyone: he promotes himself, after the one draw.
    player->CurrentPolls.GeneralPoll = nullptr;
    EXPECT_EQ(choice({1}), player);
}

TEST(IssueEdgeWithoutIssues, TheBestIssueOfAGameWithoutIssuesIsNone) {
    TGameEngine engine;
    TPlayer player(&engine);
    EXPECT_EQ(engine.ComputerPlayers.ChooseBestIssue(nullptr, &player, &player), nullptr);
}
