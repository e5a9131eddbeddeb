#include "../engine/Creation_fixture.h"

#include "Daily_news.h"
#include "Leader.h"
#include "News_story.h"
#include "Party.h"
#include "Player.h"
#include "Relations.h"
#include "Surrogate.h"
#include "Test_support.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The test campaign's game with an empty day of news and no surrogate at work: the player under test has a
// rival in its own party and one in another.
class AutoSpinTest : public CreationFixture::TTestCampaignGame {
protected:
    void SetUp() override {
        TTestCampaignGame::SetUp();
        game->News.Current()->ClearStories();
        for (const auto& surrogate : game->Surrogates.List)
            surrogate->Active = false;
        const int count = game->Players.GetActivePlayerCount();
        for (int i = 0; i < count; ++i) {
            TPlayer* p = game->Players.GetActivePlayer(i);
            p->Spins->Entries.clear();
            p->PlayerType.Value = 1;
            p->InterviewOffers->Clear();
        }
        for (int i = 0; i < count && !mate; ++i)
            for (int j = 0; j < count; ++j) {
                TPlayer* a = game->Players.GetActivePlayer(i);
                TPlayer* b = game->Players.GetActivePlayer(j);
                if (a != b && a->Leader->Party == b->Leader->Party) {
                    player = a;
                    mate = b;
                    break;
                }
            }
        ASSERT_TRUE(mate);
        for (int i = 0; i < count && !rival; ++i)
            if (game->Players.GetActivePlayer(i)->Leader->Party != player->Leader->Party)
                rival = game->Players.GetActivePlayer(i);
        ASSERT_TRUE(rival);
        issue = game->Issues.GetIssue(0);
    }

    TNewsStory& AddStory(TPlayer* subject, int extent, int kind = TNewsStory::Ordinary) {
        return game->News.AddStory(subject, issue, extent, -1, QStringLiteral("Story"), kind);
    }
    TSurrogate* AddSurrogate(TPlayer* p, int spinPower, int pointsLeft) {
        auto made = std::make_unique<TSurrogate>(QStringList{}, game.get(),
                                                 QStringLiteral("S%1").arg(game->Surrogates.List.size()));
        made->WorksFor = p->Leader->Id;
        made->Active = true;
        made->SpinPower = spinPower;
        made->PointsLeft = pointsLeft;
        game->Surrogates.List.push_back(std::move(made));
        return game->Surrogates.List.back().get();
    }
    // The first theme slot aimed at the target, the others at the player's own campaign.
    void AimTheme(TPlayer* target) {
        for (int slot = 0; slot < Theme::SlotCount; ++slot)
            player->PlayerTheme.SetSlotWho(slot == 0 ? target : player, slot);
    }
    int Points(TPlayer* p, const TNewsStory& story) const {
        for (const TPlayer::TSpinEntry& entry : p->Spins->Entries)
            if (entry.StoryId == story.Id)
                return entry.Points;
        return -1;
    }

    TPlayer* player = nullptr;
    TPlayer* mate = nullptr;
    TPlayer* rival = nullptr;
    TIssue* issue = nullptr;
};

TEST_F(AutoSpinTest, StoryScoreWeighsSubjectRelationThemeAndPartyRace) {
    enum TWho { Own, Mate, Rival, Nobody };
    struct TCase {
        const char* name;
        TWho subject;
        int extent;
        int kind;
        bool open;
        double relation;
        bool themeAimed;
        bool coalition;
        bool nominationSecured;
        int score;
    };
    const TCase cases[] = {
        {"closed to spin", Rival, 5, TNewsStory::Ordinary, false, 50, false, false, true, 0},
        {"no subject", Nobody, 5, TNewsStory::Ordinary, true, 50, false, false, true, 0},
        {"own story", Own, 5, TNewsStory::Ordinary, true, 50, false, false, true, 50},
        {"own scandal", Own, 5, TNewsStory::Lasting, true, 50, false, false, true, 75},
        {"a coalition partner may not be attacked", Rival, 5, TNewsStory::Ordinary, true, 50, false, true,
         true, -1},
        {"nominee: another party's story", Rival, 2, TNewsStory::Ordinary, true, 50, false, false, true, 80},
        {"nominee: a party mate's story is quartered", Mate, 2, TNewsStory::Ordinary, true, 50, false, false,
         true, 7},
        {"good terms cost: relation 100, extent 1", Rival, 1, TNewsStory::Ordinary, true, 100, false, false,
         true, 15},
        {"relation read clamped and cut", Rival, 2, TNewsStory::Ordinary, true, 140.5, false, false, true,
         30},
        {"relation cut toward zero", Rival, 2, TNewsStory::Ordinary, true, 40.7, false, false, true, 90},
        {"scandal", Rival, 2, TNewsStory::Lasting, true, 50, false, false, true, 105},
        {"theme aimed at the subject", Rival, 2, TNewsStory::Ordinary, true, 50, true, false, true, 130},
        {"primaries: another party's story is quartered", Rival, 2, TNewsStory::Ordinary, true, 50, false,
         false, false, 7},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TPlayer* subject = c.subject == Own     ? player
                           : c.subject == Mate  ? mate
                           : c.subject == Rival ? rival
                                                : nullptr;
        TNewsStory story(QStringLiteral("x"));
        story.Player = subject;
        story.Issue = issue;
        story.Extent = c.extent;
        story.Kind = c.kind;
        story.OpenToSpin = c.open;
        TRelations& relations = *player->Leader->Relations;
        relations.SetRelation(rival, c.relation);
        relations.SetRelation(mate, c.relation);
        relations.SetCoalition(rival, c.coalition);
        AimTheme(c.themeAimed ? rival : player);
        player->Leader->NominationSecured = c.nominationSecured;
        EXPECT_EQ(game->ComputerPlayers.GetStoryScore(player, story), c.score);
    }

    // In the primaries a party mate's story weighs his strength in the party's ranking, undivided.
    player->Leader->NominationSecured = false;
    AimTheme(player);
    player->Leader->Relations->SetRelation(mate, 50);
    TNewsStory story(QStringLiteral("m"));
    story.Player = mate;
    story.Issue = issue;
    story.Extent = 2;
    TIntKeyList ranking;
    game->ComputerPlayers.RankPartyCandidates(ranking, true, player->Leader->Party);
    const int strength = ranking.KeyAt(ranking.IndexOfData(mate->Leader));
    EXPECT_EQ(game->ComputerPlayers.GetStoryScore(player, story), 30 + strength);
}

TEST_F(AutoSpinTest, StoriesRankHighestFirstWithTiesAsTheKeyedListSortsThem) {
    player->Leader->NominationSecured = true;
    player->Leader->Relations->SetRelation(rival, 50);
    AimTheme(player);
    TNewsStory& first = AddStory(rival, 2);
    TNewsStory& second = AddStory(rival, 2);
    AddStory(rival, 1).OpenToSpin = false;
    TNewsStory& scandal = AddStory(rival, 2, TNewsStory::Lasting);
    TIntKeyList list;
    game->ComputerPlayers.RankStoriesForSpin(player, list);
    // 80, 80 and 105: the sort's exchanges leave the two equal stories in reverse order.
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.DataAt(0), &scandal);
    EXPECT_EQ(list.DataAt(1), &second);
    EXPECT_EQ(list.DataAt(2), &first);
    EXPECT_EQ(list.KeyAt(0), 105);
}

TEST_F(AutoSpinTest, EveryPointLeftGoesOnTheBestStoryOfEachPlayerThatLeavesSpinToTheComputer) {
    player->Leader->NominationSecured = true;
    player->Leader->SpinStrength = 9;
    AimTheme(player);
    player->Leader->Relations->SetRelation(rival, 50);
    TNewsStory& own = AddStory(player, 3);
    TNewsStory& best = AddStory(rival, 2);
    TNewsStory& closed = AddStory(rival, 4);
    closed.OpenToSpin = false;
    struct TCase {
        const char* name;
        int type;
        bool autoSpin;
        bool spun;
    };
    const TCase cases[] = {
        {"computer", 1, false, true},
        {"human with automatic spin", 0, true, true},
        {"human spinning by hand", 0, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        player->Spins->Entries.clear();
        player->PlayerType.Value = c.type;
        player->Spins->AutoSpin = c.autoSpin;
        // Surrogates come only with automatic spin.
        player->Spins->AutoSpinSurrogates = true;
        TSurrogate* surrogate = AddSurrogate(player, 1, 3);
        TScriptedRandomScope random;
        game->ComputerPlayers.AutoSpin();
        EXPECT_TRUE(random.Script().wholes.empty());
        if (c.spun) {
            EXPECT_EQ(Points(player, best), player->Spins->GetPointsOfTurn());
            EXPECT_EQ(Points(player, own), 0);
            EXPECT_EQ(Points(player, closed), -1);
            EXPECT_EQ(player->Spins->GetPointsLeft(), 0);
            EXPECT_EQ(surrogate->ActivityLog->GetCount(), 1);
        } else {
            EXPECT_TRUE(player->Spins->Entries.empty());
            EXPECT_EQ(surrogate->ActivityLog->GetCount(), 0);
        }
        surrogate->Active = false;
    }

    // No point left: the best story gets an entry with nothing on it.
    player->PlayerType.Value = 1;
    player->Spins->Entries.clear();
    player->Spins->AutoSpinSurrogates = false;
    player->Spins->AddPoints(closed, player->Spins->GetPointsOfTurn());
    game->ComputerPlayers.AutoSpin();
    EXPECT_EQ(Points(player, best), 0);
    EXPECT_EQ(Points(player, own), 0);
}

TEST_F(AutoSpinTest, AWeakPushOnTheBestStoryGetsTheBestSurrogateWithWorkLeft) {
    player->Leader->NominationSecured = true;
    AimTheme(player);
    player->Spins->AutoSpinSurrogates = true;
    TNewsStory& best = AddStory(player, 3);
    TNewsStory& spent = AddStory(rival, 4);
    spent.OpenToSpin = false;
    struct TCase {
        const char* name;
        // With one point left, strength 19 puts exactly 100 on the story, 18.98 puts 99.9.
        double strength;
        std::vector<int> powers;
        std::vector<int> pointsLeft;
        std::vector<int> draws;
        // The surrogate sent, or -1.
        int sent;
    };
    const TCase cases[] = {
        {"100 points need no help", 19, {3}, {5}, {}, -1},
        {"99.9 points cut to 99 get the surrogate", 18.98, {3}, {5}, {}, 0},
        {"the best spin power is sent", 18.98, {1, 3, 2}, {5, 5, 5}, {}, 1},
        {"a tie at the top is drawn", 18.98, {3, 1, 3}, {5, 5, 5}, {1}, 2},
        {"the best without work left sends nobody", 18.98, {1, 3}, {5, 0}, {}, -1},
        {"no surrogate at work", 1, {}, {}, {}, -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& surrogate : game->Surrogates.List)
            surrogate->Active = false;
        std::vector<TSurrogate*> pool;
        for (std::size_t i = 0; i < c.powers.size(); ++i)
            pool.push_back(AddSurrogate(player, c.powers[i], c.pointsLeft[i]));
        player->Leader->SpinStrength = c.strength;
        player->Spins->Entries.clear();
        player->Spins->AddPoints(spent, player->Spins->GetPointsOfTurn() - 1);
        TScriptedRandomScope random;
        for (int draw : c.draws)
            random.Script().wholes.push_back(draw);
        game->ComputerPlayers.AutoSpin();
        EXPECT_TRUE(random.Script().wholes.empty());
        EXPECT_EQ(Points(player, best), 1);
        for (std::size_t i = 0; i < pool.size(); ++i) {
            const bool sent = static_cast<int>(i) == c.sent;
            ASSERT_EQ(pool[i]->ActivityLog->GetCount(), sent ? 1 : 0);
            EXPECT_EQ(pool[i]->PointsLeft, c.pointsLeft[i] - (sent ? 1 : 0));
            if (!sent)
                continue;
            const TActivity& work = *pool[i]->ActivityLog->GetActivity(0);
            EXPECT_EQ(work.Kind, 7);
            EXPECT_EQ(work.Date, game->Calendar.CurrentDate);
            EXPECT_EQ(work.StoryHeadline, best.Id);
            // The spin phase counts the work on the day it is dated.
            QString ignored;
            EXPECT_GT(game->News.GetSpinPoints(player, best, ignored), 99.9);
        }
    }
}

} // namespace
