#include "../engine/Creation_fixture.h"

#include "Daily_news.h"
#include "Folders.h"
#include "Hq.h"
#include "Issue.h"
#include "News_story.h"
#include "Political_unit.h"
#include "Qt_printers.h"
#include "Saved_game.h"
#include "Test_support.h"

#include <gtest/gtest.h>
#include <QFileInfo>
#include <QTemporaryDir>
#include <random>

namespace {

// The scripted draws first, then a seeded generator's, counted: the favourability changes that follow an
// alienating switch draw for every voter group.
class TScriptedThenSeeded : public TRandomSource {
public:
    explicit TScriptedThenSeeded(std::deque<int> first) : first(std::move(first)) {}
    int Below(int n) override {
        if (!first.empty()) {
            const int draw = first.front();
            first.pop_front();
            return draw;
        }
        ++seeded;
        return n <= 0 ? 0 : static_cast<int>(generator() % static_cast<unsigned>(n));
    }
    double Unit() override {
        ++seeded;
        return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
    }
    std::deque<int> first;
    int seeded = 0;

private:
    std::mt19937 generator{61};
};
using CreationFixture::TestCampaign;

class StandingsPhases : public CreationFixture::TTestCampaignGame {
protected:
    void SetUp() override {
        TTestCampaignGame::SetUp();
        player = game->Players.GetPlayerAt(0);
        ASSERT_TRUE(game->IssuesG.UnitsHoldNationalIssueOrder());
        // Every unit's momentum totals, one per player in player order.
        game->UnitStandings.RollUpStandings();
    }

    // The player's momentum total in every unit where votes are cast, so that the national figure is v.
    void SetNationalMomentum(const TPlayer* p, double v) {
        for (int i = 0; i < root->GetFundamentalCount(); ++i)
            root->GetFundamental(i)->Issues.SetMomentum(v, p->Leader);
        ASSERT_EQ(game->UnitStandings.GetNationalMomentum(p), v);
    }
    QStringList Headlines() const {
        QStringList lines;
        for (const auto& story : game->News.Current()->Stories)
            lines << story->Headline;
        return lines;
    }

    TPlayer* player = nullptr;
};

} // namespace

TEST_F(StandingsPhases, StandingsDecayTowardZeroByChance) {
    TIssue* tax = riding->Issues.FindIssue("TAX");
    TIssue* fjords = riding->Issues.FindIssue("FJORDS");
    struct TCase {
        int chance;
        double start;
        std::vector<double> days;
    };
    const TCase cases[] = {
        {100, 2, {1, 0, 0}},
        {100, -2, {-1, 0, 0}},
        {100, 0.5, {-0.5, 0.5, -0.5}},
        {0, 2, {2, 2, 2}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chance << "% from " << c.start);
        game->UnitStandings.ChanceDecayPerDay = c.chance;
        tax->SetValueFor(player->Leader, c.start);
        fjords->SetValueFor(game->Players.GetPlayerAt(3)->Leader, -1);
        for (const double expected : c.days) {
            game->UnitStandings.DecayIssueStandings();
            EXPECT_EQ(tax->GetValueFor(player->Leader), expected);
        }
        EXPECT_EQ(fjords->GetValueFor(game->Players.GetPlayerAt(3)->Leader), c.chance == 100 ? 0 : -1)
            << "every player's standing, on every issue";
    }
}

TEST_F(StandingsPhases, ImportanceFallsAStepAfterItsProgressRunsOut) {
    struct TCase {
        double importance, progress;
        double importanceAfter, progressAfter;
    };
    const TCase cases[] = {
        {3, 0.03, 2, 99.98}, {1, 0.02, 1, 0}, {0, 0.02, 0, 0}, {2.5, 0.01, 1, 99.96}, {2, 50, 2, 49.95},
    };
    TIssue* tax = riding->Issues.FindIssue("TAX");
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.importance << " at " << c.progress);
        tax->Importance = c.importance;
        tax->ImportanceProgress = c.progress;
        game->UnitStandings.DecayIssueImportance();
        EXPECT_EQ(tax->Importance, c.importanceAfter);
        EXPECT_NEAR(tax->ImportanceProgress, c.progressAfter, 1e-9);
    }
}

TEST_F(StandingsPhases, PlankSwitchesAreJudgedOnceWithTwoDraws) {
    TPlatform::TPlank* plank = player->Leader->Platform.GetPlank(0);
    ASSERT_TRUE(plank);
    root->Issues.GetIssue(0)->Importance = 2;
    const QString last = player->Leader->Name.LastName;
    const QString issue = plank->Issue->Name;
    struct TCase {
        const char* what;
        int steps;
        std::deque<int> draws;
        QString note;
        int category;
        QString headline;
    };
    const TCase cases[] = {
        {"alienated",
         2,
         {3999, 0},
         "Your plank position change has alienated some of your supporters! (Lose national Favorability, "
         "negative news story.)",
         TNotes::Alerts,
         last + " Loses Support Due To " + issue + " Issue Position Switch!"},
        {"a flip-flop story",
         2,
         {4000, 7999},
         "Your plank position change has caused a negative news story.",
         TNotes::Alerts,
         last + " Flip-Flops On " + issue + " Issue!"},
        {"got away with it",
         2,
         {4000, 8000},
         "We have gotten away with changing our " + issue + " plank position!",
         TNotes::More,
         QString()},
        {"five steps always alienate",
         5,
         {9999, 9999},
         "Your plank position change has alienated some of your supporters! (Lose national Favorability, "
         "negative news story.)",
         TNotes::Alerts,
         last + " Loses Support Due To " + issue + " Issue Position Switch!"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        plank->PreviousPosition = 1;
        plank->Position = 1 + c.steps;
        player->Notes.clear();
        player->NoteCategories.clear();
        const int stories = game->News.Current()->GetStoryCount();
        auto source = std::make_unique<TScriptedThenSeeded>(c.draws);
        TScriptedThenSeeded& draws = *source;
        TRandomSourceOverride guard(std::move(source));
        game->IssuesG.ProcessPlankChanges();
        EXPECT_TRUE(draws.first.empty());
        // Only an alienating switch changes the favourability, which draws for the voter groups.
        EXPECT_EQ(draws.seeded > 0, c.note.contains("alienated"));
        EXPECT_EQ(player->Notes, QStringList{c.note});
        ASSERT_EQ(player->NoteCategories.size(), 1);
        EXPECT_EQ(player->NoteCategories[0], c.category);
        if (c.headline.isEmpty()) {
            EXPECT_EQ(game->News.Current()->GetStoryCount(), stories);
        } else {
            ASSERT_EQ(game->News.Current()->GetStoryCount(), stories + 1);
            const TNewsStory* story = game->News.Current()->Stories.back().get();
            EXPECT_EQ(story->Headline, c.headline);
            EXPECT_EQ(story->GetPower(), -3);
        }
        EXPECT_EQ(plank->PreviousPosition, plank->Position) << "settled";
        // Settled: the next day finds nothing to judge and draws nothing.
        const int seeded = draws.seeded;
        game->IssuesG.ProcessPlankChanges();
        EXPECT_EQ(draws.seeded, seeded);
    }
}

TEST_F(StandingsPhases, PoorRelationsMendOnSaturdaysOnly) {
    TPlayer* other = game->Players.GetPlayerAt(2);
    TRelations& mine = *player->Leader->Relations;
    TRelations& theirs = *other->Leader->Relations;
    struct TCase {
        TDateValue date;
        double relation;
        double after;
    };
    // Day 45,003 is a Saturday (divisible by 7); 45,004 a Sunday.
    const TCase cases[] = {{45003, 49, 50}, {45003, 50, 50}, {45004, 49, 49}, {45003, -3, -2}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.date << ": " << c.relation);
        game->Calendar.CurrentDate = c.date;
        mine.SetRelation(other, c.relation);
        theirs.SetRelation(player, 80);
        game->RelationsG.RecoverRelations();
        EXPECT_EQ(mine.GetRelation(other), std::clamp(c.after, 1.0, 100.0));
        // Only the earlier player's view decides, and both views move.
        EXPECT_EQ(theirs.GetRelation(player), c.after == c.relation ? 80 : 81);
    }
    // An eliminated player takes no part.
    game->Calendar.CurrentDate = 45003;
    mine.SetRelation(other, 10);
    other->Eliminated = true;
    game->RelationsG.RecoverRelations();
    EXPECT_EQ(mine.GetRelation(other), 10);
}

TEST_F(StandingsPhases, EachMomentumBandIsAnnouncedOncePerCandidate) {
    game->UnitStandings.RequiredForBigMo = 8;
    game->UnitStandings.RequiredForMedMo = 4;
    TPlayer* rival = game->Players.GetPlayerAt(2);
    const QString me = player->Leader->Name.LastName;
    const QString him = rival->Leader->Name.LastName;
    SetNationalMomentum(player, 8);
    SetNationalMomentum(rival, -4);
    for (int i = 0; i < game->PlayerCount(); ++i)
        game->Players.GetPlayerAt(i)->Notes.clear();
    const int before = game->News.Current()->GetStoryCount();
    game->UnitStandings.RunMomentumNews();
    game->UnitStandings.RunMomentumNews();
    EXPECT_EQ(Headlines().mid(before),
              (QStringList{me + " has the Big Mo'!", him + " has negative momentum"}));
    EXPECT_EQ(player->Notes, QStringList{"We have the Big Mo' (Big Momentum)!"});
    EXPECT_EQ(rival->Notes, QStringList{me + " has achieved Big Mo' (Big Momentum)."});

    // Sliding to the other end brings the other bands, each once; the Big Mo' is not told again.
    SetNationalMomentum(player, -8);
    SetNationalMomentum(rival, 5);
    game->UnitStandings.RunMomentumNews();
    SetNationalMomentum(player, 9);
    game->UnitStandings.RunMomentumNews();
    EXPECT_EQ(Headlines().mid(before + 2),
              (QStringList{me + " campaign in collapse!", him + " has momentum!"}));
    EXPECT_EQ(rival->Notes.last(), me + "'s campaign is in collapse (Big Negative Momentum).");
    EXPECT_TRUE(player->Leader->BigMoTold && player->Leader->CollapseTold && !player->Leader->MomentumTold);
}

// The marks are the candidate's and travel with the saved game: a reloaded game does not announce again.
TEST_F(StandingsPhases, AnAnnouncementIsNotRepeatedAfterASaveAndReload) {
    QTemporaryDir documents;
    TFolderRootsScope roots{FixturePath(QStringLiteral("../..")), documents.path()};
    const TCampaignFolders folders{GetScenariosFolder(), QFileInfo(TestCampaign()).path()};
    game->UnitStandings.RequiredForBigMo = 8;
    game->UnitStandings.RequiredForMedMo = 4;
    SetNationalMomentum(player, 8);
    game->UnitStandings.RunMomentumNews();
    ASSERT_TRUE(player->Leader->BigMoTold);

    TLoadedGame loaded =
        TGameEngine::LoadGameBytes(game->SaveGameBytes({}), QStringLiteral("game.sav"), folders);
    ASSERT_TRUE(loaded.Engine) << (loaded.Error ? loaded.Error->Message().toStdString() : "");
    TGameEngine& again = *loaded.Engine;
    ASSERT_EQ(again.UnitStandings.GetNationalMomentum(again.Players.GetPlayerAt(0)), 8);
    const int stories = again.News.Current()->GetStoryCount();
    again.UnitStandings.RunMomentumNews();
    EXPECT_EQ(again.News.Current()->GetStoryCount(), stories);
    EXPECT_TRUE(again.IssuesG.UnitsHoldNationalIssueOrder());
}

TEST_F(StandingsPhases, HeadquartersMoraleFollowsTheNationalMomentum) {
    for (const auto& [momentum, morale] : {std::pair{7.9, 3.0}, {-7.9, -3.0}, {1.5, 0.0}, {0.0, 0.0}}) {
        SCOPED_TRACE(momentum);
        for (int i = 0; i < root->GetFundamentalCount(); ++i)
            root->GetFundamental(i)->Issues.SetMomentum(momentum, player->Leader);
        game->UnitStandings.UpdateHQMorale();
        EXPECT_EQ(player->Hq->Morale, morale);
    }
}
