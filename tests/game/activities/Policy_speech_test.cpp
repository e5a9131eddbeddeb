#include "Trail_world.h"

#include "Notes.h"
#include "Policy_speech.h"
#include "Qt_printers.h"
#include "Relations.h"
#include "Test_support.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// The candidate and his running mate speak on TAX, whose national importance is 2.25. With Spin, Leadership
// and Charisma at 5 the candidate's power is 4.25 (news roll 42 %, effect roll 42.5 %), the running mate's
// 2.25 (22 % and 22.5 %); Experience 5 gives both a backfire chance of 15 % for the own cause, 30 % against
// the rival.
class PolicySpeech : public TTrailGame {
public:
    void SetUp() override {
        TTrailGame::SetUp();
        Here(tax, root)->Importance = 2.25;
        leader->Sex.Value = 2; // neither: "His "
        leader->SpinStrength = 5;
        leader->Attributes.leadership = 5;
        leader->Attributes.charisma = 5;
        leader->Attributes.experience = 5;
        mate->Sex.Value = 1;
        mate->Leadership = 5;
        mate->Charisma = 5;
        mate->Experience = 5;
        ASSERT_TRUE(leader->Relations && rival->Leader->Relations);
        game->SetMutualRelations(leader, rival->Leader, 50);
        scope.emplace();
    }

    double RelationToRival() const { return leader->Relations->GetRelation(rival); }
    double RelationOfRival() const { return rival->Leader->Relations->GetRelation(player); }

    std::optional<TScriptedRandomScope> scope;
};

TEST(PolicySpeechHeadlines, TheOwnCausePoolHasFourTextsAndTheRivalPoolThree) {
    QStringList list{QStringLiteral("held")};
    AddOwnCauseSpeechHeadlines(list, QStringLiteral("Quill"), true, QStringLiteral("Fisheries"),
                               QStringLiteral("Northland"));
    EXPECT_EQ(list, QStringList({"held", "Quill Gives Stirring Speech!",
                                 "Quill Talks To Packed Audience About Fisheries",
                                 "Quill Puts Forward Vision For Fisheries",
                                 "Quill Says Her Fisheries Position Best For Northland"}));
    list.clear();
    AddOwnCauseSpeechHeadlines(list, QString(), false, QStringLiteral("fisheries"), QString());
    EXPECT_EQ(list,
              QStringList({" Gives Stirring Speech!", " Talks To Packed Audience About fisheries",
                           " Puts Forward Vision For fisheries", " Says His fisheries Position Best For "}));
    list.clear();
    AddRivalSpeechHeadlines(list, QStringLiteral("Quill"), QStringLiteral("Corvin"),
                            QStringLiteral("Fisheries"), QStringLiteral("Nørdland"));
    EXPECT_EQ(list, QStringList({"Quill Blasts Corvin In Campaign Speech!",
                                 "Quill Rips Corvin's Position on Fisheries!",
                                 "Quill Says Corvin's Fisheries Position Dangerous for Nørdland"}));
    list.clear();
    AddRivalSpeechHeadlines(list, QStringLiteral("Quill"), QStringLiteral("Quill"), QString(), QString());
    EXPECT_EQ(list, QStringList({"Quill Blasts Quill In Campaign Speech!", "Quill Rips Quill's Position on !",
                                 "Quill Says Quill's  Position Dangerous for "}));
}

TEST_F(PolicySpeech, EveryOutcomeOfTheCandidatesAndTheRunningMatesSpeech) {
    const QString nation = root->Description.Name;
    const QString on = "'s policy speech on the " + tax->Name + " issue";
    const QString rivalName = rival->Leader->Name.LastName;
    ASSERT_EQ(leader->Name.LastName, "Halvorsen");
    const QString penalty =
        "Halvorsen receives permanent issue penalty from policy speech on the " + tax->Name + " issue.";
    const QString bonus =
        "Halvorsen receives permanent issue bonus from policy speech on the " + tax->Name + " issue.";
    const struct {
        const char* what;
        bool vice;
        bool attack;
        std::vector<int> draws;
        QStringList ownNotes;   // the speaker's player's, in order
        QStringList rivalNotes; // the alerts every player gets
        int bonusChange;
        bool story;
        bool storyAgainstRival;
        int slant;
        QString headline;
    } cases[] = {
        {"the candidate not covered",
         false,
         false,
         {4200},
         {"Halvorsen" + on + " did not make the news."},
         {},
         0,
         false,
         false,
         0,
         {}},
        {"the candidate's attack not covered",
         false,
         true,
         {4200},
         {"Halvorsen" + on + " did not make the news."},
         {},
         0,
         false,
         false,
         0,
         {}},
        {"the candidate backfired",
         false,
         false,
         {4199, 1499},
         {"Halvorsen" + on + " has backfired!", penalty},
         {"Halvorsen" + on + " has backfired!", penalty},
         -1,
         true,
         false,
         -1,
         "Halvorsen speech backfires!"},
        {"the candidate's attack backfired at its doubled chance",
         false,
         true,
         {0, 2999},
         {"Halvorsen" + on + " has backfired!", penalty},
         {"Halvorsen" + on + " has backfired!", penalty},
         -1,
         true,
         false,
         -1,
         "Halvorsen speech backfires!"},
        {"the candidate covered for his cause, the effect's fraction holds",
         false,
         false,
         {0, 1500, 4249, 1000, 3},
         {"Halvorsen" + on + " made the news!"},
         {},
         0,
         true,
         false,
         1,
         "Halvorsen Says His " + tax->Name + " Position Best For " + nation},
        {"the candidate covered without effect, the lasting bonus",
         false,
         false,
         {0, 1500, 4250, 999, 0},
         {bonus, "Halvorsen" + on + " made the news!"},
         {bonus},
         1,
         true,
         false,
         0,
         "Halvorsen Gives Stirring Speech!"},
        {"the candidate's attack covered",
         false,
         true,
         {0, 3000, 0, 5000, 2},
         {"Halvorsen" + on + " made the news!"},
         {},
         0,
         true,
         true,
         -1,
         "Halvorsen Says " + rivalName + "'s " + tax->Name + " Position Dangerous for " + nation},
        {"the running mate not covered",
         true,
         false,
         {2200},
         {"Berg" + on + " did not make the news."},
         {},
         0,
         false,
         false,
         0,
         {}},
        {"the running mate backfired: the penalty is the candidate's",
         true,
         false,
         {2199, 1499},
         {"Berg" + on + " has backfired!", penalty},
         {"Berg" + on + " has backfired!", penalty},
         -1,
         true,
         false,
         -1,
         "Berg speech backfires!"},
        {"the running mate's attack backfired",
         true,
         true,
         {0, 2999},
         {"Berg" + on + " has backfired!", penalty},
         {"Berg" + on + " has backfired!", penalty},
         -1,
         true,
         false,
         -1,
         "Berg speech backfires!"},
        {"the running mate covered, the lasting bonus the candidate's",
         true,
         false,
         {0, 1500, 2249, 0, 3},
         {bonus, "Berg" + on + " made the news!"},
         {bonus},
         1,
         true,
         false,
         1,
         "Berg Says Her " + tax->Name + " Position Best For " + nation},
        {"the running mate's attack covered without effect",
         true,
         true,
         {0, 3000, 2250, 1000, 1},
         {"Berg" + on + " made the news!"},
         {},
         0,
         true,
         true,
         0,
         "Berg Rips " + rivalName + "'s Position on " + tax->Name + "!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (auto& each : game->Players.List) {
            each->Notes.clear();
            each->NoteCategories.clear();
        }
        player->PolicySpeeches.SetAllAvailable();
        player->PolicySpeeches.UseBreakthrough = true;
        leader->Energy = 5;
        leader->DaysOffTrail = 9;
        mate->EnergyPoints = 5;
        SetBonus(leader, tax, 0);
        const int stories = StoryCount();
        const double relation = RelationToRival();
        const double relationOfRival = RelationOfRival();
        scope->Script().wholes.assign(c.draws.begin(), c.draws.end());

        const auto activity = Activity(3, tax, c.attack ? rival : player);
        if (c.vice)
            DoViceLeaderPolicySpeech(*game, mate, *activity);
        else
            DoLeaderPolicySpeech(*game, leader, *activity);

        EXPECT_TRUE(scope->Script().wholes.empty());
        // The candidate's energy may go below 0, the running mate's stops at 0.
        EXPECT_EQ(leader->Energy, c.vice ? 5 : -5);
        EXPECT_EQ(leader->DaysOffTrail, c.vice ? 9 : 0);
        EXPECT_EQ(mate->EnergyPoints, c.vice ? 0 : 5);
        EXPECT_FALSE(player->PolicySpeeches.IsAvailable(tax->Id));
        EXPECT_TRUE(player->PolicySpeeches.IsAvailable(fjords->Id));
        EXPECT_EQ(player->PolicySpeeches.UseBreakthrough, c.vice);
        EXPECT_EQ(leader->IssueBonuses.GetBonus(tax->Id), c.bonusChange);
        EXPECT_EQ(player->Notes, c.ownNotes);
        EXPECT_EQ(rival->Notes, c.rivalNotes);
        for (int i = 0; i < player->Notes.size(); ++i)
            EXPECT_EQ(player->NoteCategories.value(i),
                      c.rivalNotes.contains(player->Notes[i]) ? TNotes::Alerts : TNotes::Activities);
        ASSERT_EQ(StoryCount(), stories + (c.story ? 1 : 0));
        if (c.story) {
            const TNewsStory* story = LastStory();
            EXPECT_EQ(story->Player, c.storyAgainstRival ? rival : player);
            EXPECT_EQ(story->Issue, tax);
            EXPECT_EQ(story->Extent, 2);
            EXPECT_EQ(story->Slant, c.slant);
            EXPECT_EQ(story->Headline, c.headline);
            EXPECT_EQ(story->Kind, 0);
        }
        // Every speech aimed at the rival, whatever came of it, sours both sides by one.
        EXPECT_EQ(RelationToRival(), relation - (c.attack ? 1 : 0));
        EXPECT_EQ(RelationOfRival(), relationOfRival - (c.attack ? 1 : 0));
    }
}

TEST_F(PolicySpeech, TheNationsImportanceSetsTheStorysExtent) {
    const struct {
        double importance;
        bool backfire;
        int extent;
    } cases[] = {
        {3.7, false, 3}, {0.5, false, 0}, {-1, false, 0}, {3.7, true, 3}, {-1, true, -1},
    };
    leader->SpinStrength = 10;
    leader->Attributes.leadership = 10;
    leader->Attributes.charisma = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.importance * 10 + c.backfire);
        Here(tax, root)->Importance = c.importance;
        if (c.backfire)
            scope->Script().wholes = {0, 0};
        else
            scope->Script().wholes = {0, 9999, 0, 9999, 0};
        DoLeaderPolicySpeech(*game, leader, *Activity(3, tax, player));
        EXPECT_TRUE(scope->Script().wholes.empty());
        ASSERT_NE(LastStory(), nullptr);
        EXPECT_EQ(LastStory()->Extent, c.extent);
        EXPECT_EQ(LastStory()->Slant, c.backfire ? -1 : 1);
    }
    // Without the nation's copy of the issue the story weighs nothing.
    Here(tax, root)->Id = QStringLiteral("TAX_GONE");
    scope->Script().wholes = {0, 9999, 0, 9999, 0};
    DoLeaderPolicySpeech(*game, leader, *Activity(3, tax, player));
    EXPECT_TRUE(scope->Script().wholes.empty());
    EXPECT_EQ(LastStory()->Extent, 0);
    EXPECT_EQ(LastStory()->Headline, "Halvorsen Gives Stirring Speech!");
}

TEST_F(PolicySpeech, ASpeechOnNothingOrAboutNobodyIsSkippedWithoutCostOrDraw) {
    leader->Energy = 5;
    leader->DaysOffTrail = 9;
    mate->EnergyPoints = 5;
    player->PolicySpeeches.UseBreakthrough = true;
    const int stories = StoryCount();
    // The script holds nothing: any draw fails the test.
    DoLeaderPolicySpeech(*game, leader, *Activity(3, nullptr, player));
    DoLeaderPolicySpeech(*game, leader, *Activity(3, tax, nullptr));
    DoViceLeaderPolicySpeech(*game, mate, *Activity(3, nullptr, rival));
    DoViceLeaderPolicySpeech(*game, mate, *Activity(3, tax, nullptr));
    mate->Player = nullptr;
    DoViceLeaderPolicySpeech(*game, mate, *Activity(3, tax, player));
    mate->Player = player;
    EXPECT_EQ(leader->Energy, 5);
    EXPECT_EQ(leader->DaysOffTrail, 9);
    EXPECT_EQ(mate->EnergyPoints, 5);
    EXPECT_TRUE(player->PolicySpeeches.IsAvailable(tax->Id));
    EXPECT_TRUE(player->PolicySpeeches.UseBreakthrough);
    EXPECT_TRUE(player->Notes.isEmpty());
    EXPECT_EQ(StoryCount(), stories);
    EXPECT_EQ(RelationToRival(), 50);
}

} // namespace
