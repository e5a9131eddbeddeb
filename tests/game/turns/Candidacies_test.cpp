#include "../players/Players_fixture.h"

#include "Daily_news.h"
#include "News_story.h"

#include <gtest/gtest.h>

namespace {

// The players' game with party P: MARA (Vance, the owner's) and OTTO (Ortiz, the rival's), both undecided,
// the owner a computer player, and a national "leadership" issue for the stories. With ambition and
// ideology at 5, nobody declared and MARA the stronger, her interest rises by 2 a day (open field +1,
// strongest +1).
class Candidacies : public testing::Test {
protected:
    void SetUp() override {
        game.AddPartyOfThePlayers();
        mara = game.owner->Leader;
        otto = game.rival->Leader;
        mara->Name.LastName = QStringLiteral("Vance");
        otto->Name.LastName = QStringLiteral("Ortiz");
        game.owner->PlayerType.Set(1);
        for (TLeader* leader : {mara, otto}) {
            leader->Status.Value = TLeader::TStatus::Undecided;
            leader->Attributes.ambition = 5;
            leader->Attributes.ideologue = 5;
        }
        mara->Attributes.charisma = 10;
        auto issue = std::make_unique<TIssue>();
        issue->Id = QStringLiteral("leadership");
        leadership = issue.get();
        game.engine.Issues.Items.push_back(std::move(issue));
    }

    void Process() { game.engine.ComputerPlayers.ProcessCandidacies(); }
    const TNewsStory* Story(int index) const {
        const TDailyNews* today = game.engine.News.Current();
        return today ? today->GetStory(index) : nullptr;
    }
    int StoryCount() const {
        const TDailyNews* today = game.engine.News.Current();
        return today ? today->GetStoryCount() : 0;
    }

    TPlayersGame game;
    TLeader* mara = nullptr;
    TLeader* otto = nullptr;
    TIssue* leadership = nullptr;
};

} // namespace

TEST_F(Candidacies, AComputerCandidateDeclaresAtAHundredAndGivesUpAtNothing) {
    struct TCase {
        int interest;
        int after;
        int status;
    };
    const TCase cases[] = {{98, 100, TLeader::TStatus::Official},
                           {97, 99, TLeader::TStatus::Undecided},
                           {-2, 0, TLeader::TStatus::NotSeeking},
                           {-1, 1, TLeader::TStatus::Undecided}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.interest);
        mara->Status.Value = TLeader::TStatus::Undecided;
        game.owner->DecisionScore = c.interest;
        Process();
        EXPECT_EQ(game.owner->DecisionScore, c.after);
        EXPECT_EQ(mara->Status.Value, c.status);
        EXPECT_FALSE(mara->Declared);
    }
    EXPECT_EQ(otto->Status.Value, TLeader::TStatus::Undecided) << "a human candidate is left to his player";

    // Official now: the interest no longer moves.
    game.owner->DecisionScore = 98;
    Process();
    game.owner->DecisionScore = 40;
    Process();
    EXPECT_EQ(game.owner->DecisionScore, 40);
}

TEST_F(Candidacies, ADeclarationIsAnnouncedToEveryPlayerAndInTheNews) {
    mara->CommandStrength = 10;
    mara->Nominee = true;
    game.owner->DecisionScore = 98;
    Process();
    ASSERT_EQ(StoryCount(), 1);
    const TNewsStory* story = Story(0);
    EXPECT_EQ(story->Headline, "Vance Enters Campaign!");
    EXPECT_EQ(story->Extent, 6);
    EXPECT_EQ(story->Slant, 1);
    EXPECT_EQ(story->Player, game.owner);
    EXPECT_EQ(story->Issue, leadership);
    for (const TPlayer* player : {game.owner, game.rival})
        EXPECT_TRUE(player->Notes.contains("Vance has officially entered the campaign!"));
    EXPECT_TRUE(game.owner->CanPickRunningMate) << "a nominee who declares picks a running mate";
}

TEST_F(Candidacies, AHumanPlayersRequestsTakeEffectAtTheDaysEnd) {
    // An exploratory committee of a candidate with no command: a story of power 0.
    otto->ExploratoryCommittee = true;
    otto->Status.Value = TLeader::TStatus::NotSeeking;
    Process();
    EXPECT_EQ(otto->Status.Value, TLeader::TStatus::Undecided);
    EXPECT_FALSE(otto->ExploratoryCommittee);
    ASSERT_EQ(StoryCount(), 1);
    EXPECT_EQ(Story(0)->Headline, "Ortiz Launches Exploratory Committee!");
    EXPECT_EQ(Story(0)->Extent, 0);
    EXPECT_TRUE(game.owner->Notes.contains("Ortiz launches exploratory committee!"));

    // Both requests at once: the declaration wins and no committee is announced.
    otto->ExploratoryCommittee = true;
    otto->Declared = true;
    Process();
    EXPECT_EQ(otto->Status.Value, TLeader::TStatus::Official);
    ASSERT_EQ(StoryCount(), 2);
    EXPECT_EQ(Story(1)->Headline, "Ortiz Enters Campaign!");
    EXPECT_EQ(Story(1)->Extent, 1);
    EXPECT_FALSE(game.rival->CanPickRunningMate);
}

TEST_F(Candidacies, ACandidateAloneInTheRaceStopsSeekingWithoutAnOffer) {
    game.rival->Eliminated = true;
    game.owner->DecisionScore = -5;
    Process();
    EXPECT_EQ(mara->Status.Value, TLeader::TStatus::NotSeeking);
    EXPECT_EQ(StoryCount(), 0);
}
