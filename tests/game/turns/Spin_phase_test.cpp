#include "../engine/Creation_fixture.h"

#include "Daily_news.h"
#include "Format_settings.h"
#include "Interviewer.h"
#include "Leader.h"
#include "News_story.h"
#include "Notes.h"
#include "Political_unit.h"
#include "Product.h"
#include "Relations.h"
#include "Test_support.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using CreationFixture::CreateGame;
using CreationFixture::TestCampaign;

class SpinPhase : public testing::Test {
protected:
    void SetUp() override {
        game = CreateGame(TestCampaign());
        ASSERT_TRUE(game);
        ASSERT_GE(game->Players.GetActivePlayerCount(), 4);
        ASSERT_TRUE(game->News.Current());
        game->News.Current()->ClearStories();
        for (int i = 0; i < 4; ++i) {
            TPlayer* p = game->Players.GetActivePlayer(i);
            players.push_back(p);
            p->Spins->Entries.clear();
            p->InterviewOffers->Clear();
        }
        issue = game->Issues.GetIssue(0);
    }

    TNewsStory& AddStory(TPlayer* subject, int extent, int slant, int kind = TNewsStory::Ordinary) {
        return game->News.AddStory(subject, issue, extent, slant, QStringLiteral("Story"), kind);
    }
    // The leader's strength that makes one assigned point worth exactly that many spin points for a spin.
    void GivePoints(TPlayer* p, const TNewsStory& story, double strength, int action) {
        p->Leader->SpinStrength = strength;
        p->Spins->AddPoints(story, 1);
        p->Spins->SetAction(story, action);
    }
    QString Name(int i) const { return players[i]->Leader->Name.LastName; }

    std::unique_ptr<TGameEngine> game;
    std::vector<TPlayer*> players;
    TIssue* issue = nullptr;
};

struct TSpinner {
    int player;
    // 49 gives 250 points, 19 gives 100, 18.8 gives 99, -0.802 gives 0.99.
    double strength;
    int action;
};

struct TSpinCase {
    const char* name;
    int subject;
    int extent;
    int slant;
    std::vector<TSpinner> spinners;
    std::vector<int> draws;
    // %0 .. %3 stand for the players' last names.
    QString report;
    int slantAfter;
    // After the day's ageing.
    int extentAfter;
    bool neutralized;
};

TEST_F(SpinPhase, AttemptsGroupsAndOutcomesFollowTheirOrder) {
    const std::vector<TSpinCase> cases = {
        {"below one point no try", 0, 5, 1, {{1, -0.802, 0}}, {}, " No attempted spinning.", 1, 4, false},
        {"exactly 100 is one sure try", 0, 5, 1, {{1, 19, 0}}, {9999}, " %1 100% -> 0.", 0, 4, false},
        {"99 fails on a draw of 9900", 0, 5, 1, {{1, 18.8, 0}}, {9900}, "", 1, 4, false},
        {"99 succeeds below 9900", 0, 5, 1, {{1, 18.8, 0}}, {9899}, " %1 99% -> 0.", 0, 4, false},
        {"250 names the spinner three times with its whole points",
         0,
         5,
         0,
         {{1, 49, 0}},
         {9999, 9999, 4999},
         " %1 250%,  %1 250%,  %1 250% -> -1.",
         -1,
         4,
         false},
        {"250 third try fails",
         0,
         5,
         0,
         {{1, 49, 0}},
         {0, 0, 5000},
         " %1 250%,  %1 250% -> -1.",
         -1,
         4,
         false},
        {"flip 3", 0, 5, 3, {{1, 19, 2}}, {0}, " %1 25% flipped!", -1, 4, false},
        {"flip -3", 0, 5, -3, {{1, 19, 2}}, {0}, " %1 25% flipped!", 1, 4, false},
        {"flip 2", 0, 5, 2, {{1, 19, 2}}, {0}, " %1 25% flipped!", -1, 4, false},
        {"flip 1", 0, 5, 1, {{1, 19, 2}}, {0}, " %1 25% flipped!", 0, 4, false},
        {"flip -1", 0, 5, -1, {{1, 19, 2}}, {0}, " %1 25% flipped!", 0, 4, false},
        {"flip 0", 0, 5, 0, {{1, 19, 2}}, {0}, " %1 25% flipped!", 0, 4, false},
        {"neutralize halves 7", 0, 7, 2, {{1, 19, 1}}, {0}, " %1 50% neutralized!", 0, 2, true},
        {"opposing spin at -3 shows -4 and clamps",
         0,
         5,
         -3,
         {{1, 19, 0}},
         {0},
         " %1 100% -> -4.",
         -3,
         4,
         false},
        {"flip outweighs spin, help on top",
         0,
         5,
         2,
         {{1, 19, 0}, {2, 49, 2}, {3, 19, 3}},
         {0, 0, 0},
         " %2 62% flipped! %3 100% -> 0.",
         0,
         4,
         false},
        {"two spinners, two spaces after the comma",
         0,
         5,
         0,
         {{1, 19, 0}, {2, 19, 0}},
         {0, 0},
         " %1 100%,  %2 100% -> -1.",
         -1,
         4,
         false},
        {"the subject's own spin raises the slant",
         0,
         5,
         0,
         {{0, 19, 0}},
         {0},
         " %0 100% -> 1.",
         1,
         4,
         false},
        {"the subject's own flip flips", 0, 5, 3, {{0, 19, 2}}, {0}, " %0 25% flipped!", -1, 4, false},
        {"the subject comes last, after the others' outcome",
         0,
         5,
         0,
         {{0, 19, 3}, {1, 19, 0}},
         {0, 0},
         " %1 100% -> -1. %0 100% -> 0.",
         0,
         4,
         false},
    };
    for (const TSpinCase& c : cases) {
        SCOPED_TRACE(c.name);
        game->News.Current()->ClearStories();
        TNewsStory& story = AddStory(players[c.subject], c.extent, c.slant);
        for (const TSpinner& s : c.spinners)
            GivePoints(players[s.player], story, s.strength, s.action);
        TScriptedRandomScope random;
        for (int draw : c.draws)
            random.Script().wholes.push_back(draw);
        game->News.SpinStories();
        EXPECT_TRUE(random.Script().wholes.empty());
        ASSERT_EQ(game->News.Current()->GetStoryCount(), 1);
        const TNewsStory& after = *game->News.Current()->GetStory(0);
        QString report = c.report;
        for (int i = 0; i < 4; ++i)
            report.replace(QStringLiteral("%") + QString::number(i), Name(i));
        EXPECT_EQ(after.SpinReport, report);
        EXPECT_EQ(after.Slant, c.slantAfter);
        EXPECT_EQ(after.Extent, c.extentAfter);
        EXPECT_EQ(after.Neutralized, c.neutralized);
        // An ordinary story has one spin pass, and the day's spin entries are gone.
        EXPECT_FALSE(after.OpenToSpin);
        for (TPlayer* p : players)
            EXPECT_TRUE(p->Spins->Entries.empty());
    }
}

TEST_F(SpinPhase, EveryTryChangesRelationsStoredUnclamped) {
    TNewsStory& story = AddStory(players[0], 5, 0);
    GivePoints(players[1], story, 49, 0);
    // Five points and a help: every try adds a fifth of the points, kept raw above 100.
    players[2]->Spins->AddPoints(story, 4);
    GivePoints(players[2], story, 19, 3);
    players[0]->Leader->Relations->SetRelation(players[1], 50);
    players[0]->Leader->Relations->SetRelation(players[2], 99.9);
    players[2]->Leader->Relations->SetRelation(players[0], 99.9);
    TScriptedRandomScope random;
    // 250 points: three tries; the helper's five points at strength 19 make 193.75: two tries.
    random.Script().wholes = {0, 0, 0, 0, 0};
    game->News.SpinStories();
    EXPECT_DOUBLE_EQ(players[0]->Leader->Relations->GetRelation(players[1]), 50 - 3 * 0.2);
    // 99.9 + 2 x 1.0 is stored as 101.9: it reads 100, and a fall of 1.5 still leaves it there.
    EXPECT_DOUBLE_EQ(players[0]->Leader->Relations->GetRelation(players[2]), 100);
    players[0]->Leader->Relations->ChangeRelation(players[2], -1.5);
    EXPECT_DOUBLE_EQ(players[0]->Leader->Relations->GetRelation(players[2]), 100);
    players[2]->Leader->Relations->ChangeRelation(players[0], -2.5);
    EXPECT_NEAR(players[2]->Leader->Relations->GetRelation(players[0]), 99.4, 1e-9);
}

TEST_F(SpinPhase, PointsExplanationUsesTheDisplaySeparator) {
    TNewsStory& story = AddStory(players[0], 5, 0);
    players[1]->Spins->AddPoints(story, 3);
    players[1]->Spins->SetAction(story, 2);
    players[1]->Leader->SpinStrength = 5;
    TInterviewer interviewer;
    interviewer.Visibility = 1;
    players[1]->InterviewOffers->AddOffer(&interviewer)->Accepted = true;
    TScopedDecimalSeparator comma(QChar(','));
    QString explanation;
    EXPECT_DOUBLE_EQ(game->News.GetSpinPoints(players[1], story, explanation), 13.125 + 2);
    EXPECT_EQ(explanation, QStringLiteral("SPs 13,13% + Interviews 2%."));
    // Points alone carry no explanation.
    players[1]->InterviewOffers->Clear();
    EXPECT_DOUBLE_EQ(game->News.GetSpinPoints(players[1], story, explanation), 13.125);
    EXPECT_TRUE(explanation.isEmpty());
}

TEST_F(SpinPhase, ScandalStoriesExhaustByChanceWithANoteOnOneDayTurns) {
    game->Calendar.DaysPerTurn = 1;
    game->News.ChanceScandalExhaustsItselfPerDay = 20;
    TNewsStory& story = AddStory(players[0], 5, -2, TNewsStory::Lasting);
    const qsizetype before = players[3]->Notes.size();
    {
        TScriptedRandomScope random;
        // No spinner: only the exhaustion draw, which misses.
        random.Script().wholes = {2000};
        game->News.SpinStories();
        EXPECT_TRUE(game->News.Current()->GetStory(0)->OpenToSpin);
        EXPECT_EQ(players[3]->Notes.size(), before);
    }
    {
        TScriptedRandomScope random;
        random.Script().wholes = {1999};
        game->News.SpinStories();
    }
    EXPECT_FALSE(story.OpenToSpin);
    const QString label =
        ProductInfo.IsPresidential ? Name(0) : game->RootUnit->GetCandidateLabel(players[0], false);
    ASSERT_GT(players[3]->Notes.size(), before);
    EXPECT_EQ(players[3]->Notes.last(),
              QStringLiteral("The ") + label +
                  QStringLiteral(" story has exhausted itself - no more spinning on this story."));

    // With seven days per turn the story closes without a word.
    game->Calendar.DaysPerTurn = 7;
    TNewsStory& second = AddStory(players[1], 5, -2, TNewsStory::Lasting);
    const qsizetype count = players[3]->Notes.size();
    TScriptedRandomScope random;
    random.Script().wholes = {0};
    game->News.SpinStories();
    EXPECT_FALSE(second.OpenToSpin);
    EXPECT_EQ(players[3]->Notes.size(), count);
}

TEST_F(SpinPhase, NewsPhaseRanksCountsMovesAndClosesFadingStories) {
    game->Calendar.DaysPerTurn = 2;
    game->Calendar.DayOfTurn = 0;
    // Past the first day, so that no opening headline joins.
    game->Calendar.CurrentDate = game->Calendar.StartDate + 1;
    TNewsStory& fading = AddStory(players[1], 1, 1);
    TNewsStory& strong = AddStory(players[0], 5, -2);
    AddStory(nullptr, 4, 2);
    TPU* riding = game->RootUnit->GetFundamental(0);
    riding->Issues.FindIssue(issue->Id)->SetValueFor(players[0]->Leader, 0);
    const qsizetype notesBefore = players[2]->Notes.size();
    SeedRandom(5);
    game->News.ProcessDailyNews();
    TDailyNews& today = *game->News.Current();
    ASSERT_EQ(today.GetStoryCount(), 3);
    EXPECT_EQ(today.GetStory(0), &strong);
    EXPECT_EQ(today.GetStory(1)->Player, nullptr);
    for (const auto& story : today.Stories)
        EXPECT_FALSE(story->Fresh);
    EXPECT_FALSE(fading.OpenToSpin);
    EXPECT_TRUE(strong.OpenToSpin);
    EXPECT_LT(riding->Issues.FindIssue(issue->Id)->GetValueFor(players[0]->Leader), 0);
    ASSERT_EQ(game->News.NewsPowerTally.Count(), 2);
    EXPECT_EQ(players[2]->Notes.size(), notesBefore) << "no note before the turn's last day";

    game->Calendar.DayOfTurn = 1;
    game->Calendar.CurrentDate += 1;
    game->News.ProcessDailyNews();
    EXPECT_EQ(players[2]->Notes.last(), QStringLiteral("News Power: ") + Name(0) + QStringLiteral(" -20, ") +
                                            Name(1) + QStringLiteral(" +2."));
}

} // namespace

namespace {

TEST_F(SpinPhase, AnAcceptedInterviewWonClearlyMakesAStoryAndANote) {
    ASSERT_FALSE(game->Interviews.Interviewers.empty());
    TInterviewer& interviewer = *game->Interviews.Interviewers.front();
    TPlayer* player = players[1];
    TPlayer::TInterviewOffer* offer = player->InterviewOffers->AddOffer(&interviewer);
    offer->Accepted = true;
    const int strength = static_cast<int>(std::trunc(game->Interviews.GetIntervieweeStrength(player, false)));
    const int outcome = static_cast<int>(std::trunc((strength - 1) / 35.0));
    ASSERT_GE(outcome, 1);
    const int storiesBefore = game->News.Current()->GetStoryCount();
    TScriptedRandomScope random;
    // a at its highest, b at its lowest; the heaviest issue; the second of the three good headlines.
    random.Script().wholes = {strength - 1, 0, 1};
    random.Script().units = {0.0};
    game->Interviews.ResolveInterview(player, *offer, false);
    EXPECT_TRUE(random.Script().wholes.empty());
    EXPECT_TRUE(random.Script().units.empty());
    ASSERT_EQ(game->News.Current()->GetStoryCount(), storiesBefore + 1);
    const TNewsStory& story = *game->News.Current()->Stories.back();
    EXPECT_EQ(story.Player, player);
    EXPECT_NE(story.Issue, nullptr);
    EXPECT_EQ(story.Extent, interviewer.Visibility + 1);
    EXPECT_EQ(story.Slant, outcome);
    EXPECT_EQ(story.Kind, TNewsStory::Ordinary);
    EXPECT_EQ(story.Headline,
              Name(1) + QStringLiteral(" Shines In ") + interviewer.Name + QStringLiteral(" Appearance"));
    EXPECT_EQ(player->Notes.last(), QStringLiteral("Your positive interview with ") + interviewer.Name +
                                        QStringLiteral(" has generated a news story."));
    EXPECT_NE(players[2]->Notes.value(players[2]->Notes.size() - 1), player->Notes.last());
}

} // namespace

namespace {

TEST_F(SpinPhase, PopConcertsOnlyInThePresidentialEdition) {
    const int storiesBefore = game->News.Current()->GetStoryCount();
    {
        // Another edition draws nothing.
        TScriptedRandomScope random;
        game->News.RunPopConcerts(TProduct(3));
    }
    const int active = game->Players.GetActivePlayerCount();
    TScriptedRandomScope random;
    // The second player's chance comes up (a draw below 100 of 10000), then its issue; the others miss.
    for (int i = 0; i < active; ++i) {
        random.Script().wholes.push_back(i == 1 ? 99 : 100);
        if (i == 1)
            random.Script().wholes.push_back(0);
    }
    game->News.RunPopConcerts(TProduct(0));
    EXPECT_TRUE(random.Script().wholes.empty());
    ASSERT_EQ(game->News.Current()->GetStoryCount(), storiesBefore + 1);
    const TNewsStory& story = *game->News.Current()->Stories.back();
    EXPECT_EQ(story.Player, players[1]);
    EXPECT_EQ(story.Issue, game->Issues.GetIssue(0));
    EXPECT_EQ(story.GetPower(), 1);
    EXPECT_EQ(story.Headline,
              QStringLiteral("Pop Artists Have Concert For ") + Name(1) + QStringLiteral("!"));
    EXPECT_EQ(players[1]->Notes.last(), QStringLiteral("Pop artists have held a concert for our campaign!"));
}

TEST_F(SpinPhase, InterviewsAreSkippedInTheCongressionalEdition) {
    TPlayer::TInterviewOffer* offer =
        players[1]->InterviewOffers->AddOffer(game->Interviews.Interviewers.front().get());
    offer->Accepted = true;
    const double energy = players[1]->Leader->Energy;
    TScriptedRandomScope random;
    game->Interviews.RunInterviewDay(TProduct(1));
    EXPECT_EQ(players[1]->Leader->Energy, energy);
    EXPECT_EQ(players[1]->InterviewOffers->GetOfferCount(), 1);
}

TEST_F(SpinPhase, EveryAcceptedOfferIsHeldAsTheLeadersInterview) {
    // Offers do not record for whom they were made: a running mate's accepted offer costs the leader.
    for (int i = 0; i < 2; ++i)
        players[1]->InterviewOffers->AddOffer(game->Interviews.Interviewers.front().get())->Accepted = true;
    players[1]->InterviewOffers->AddOffer(game->Interviews.Interviewers.front().get());
    const double energy = players[1]->Leader->Energy;
    SeedRandom(3);
    game->Interviews.RunInterviewDay(TProduct(0));
    EXPECT_DOUBLE_EQ(players[1]->Leader->Energy, energy - 10);
    // The day's offers are new ones: none is accepted before its player decides, unless taken unasked.
    EXPECT_LE(players[1]->InterviewOffers->GetOfferCount(), 5);
}

} // namespace
