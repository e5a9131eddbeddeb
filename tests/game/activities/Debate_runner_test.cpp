// Holding one leaders' debate: the computer debaters' focus, the ranking and its results note, and the
// stories of the winners and of the losers.

#include "../engine/Creation_fixture.h"
#include "../units/Vote_world.h"
#include "Issues.h"
#include "Leader.h"
#include "Party.h"
#include "Player.h"
#include "Poll.h"
#include "Qt_printers.h"
#include "Test_support.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A story as the tests compare it.
struct TStory {
    std::string headline;
    int extent = 0;
    int slant = 0;
    const TPlayer* player = nullptr;
    bool operator==(const TStory&) const = default;
};
std::ostream& operator<<(std::ostream& out, const TStory& s) {
    return out << '"' << s.headline << "\" " << s.extent << "x" << s.slant;
}

class DebateRunner : public CreationFixture::TTestCampaignGame {
protected:
    void SetUp() override {
        TTestCampaignGame::SetUp();
        ASSERT_GE(game->PlayerCount(), 3);
        const char* names[] = {"Ames", "Berg", "Cole"};
        for (int i = 0; i < 3; ++i) {
            TPlayer* player = PlayerAt(i);
            player->PlayerType.Set(0);
            player->Leader->Name.LastName = QString::fromLatin1(names[i]);
            player->Leader->DebateFocus = nullptr;
            player->Leader->Party->RegionalAllUnits = true;
        }
    }

    // Levels that give the score with every draw failing (no upgrade, no swing) and nobody aimed at.
    static void SetScore(TPlayer& player, double score) {
        TLeader::TAttributes& a = player.Leader->Attributes;
        a.issue_familiarity = score > 5 ? 10 : score < -5 ? 0 : 5 + score;
        a.debating = score > 5 ? score : score < -5 ? 10 + score : 5;
        a.issue_familiarity_progress = 0;
        a.debating_progress = 0;
        a.charisma = 5;
        player.Leader->Energy = 50;
    }

    std::vector<TStory> TodaysStories() const {
        std::vector<TStory> stories;
        if (const TDailyNews* day = game->News.Current())
            for (const auto& story : day->Stories)
                stories.push_back(
                    {story->Headline.toStdString(), story->Extent, story->Slant, story->Player});
        return stories;
    }
    void ClearStories() const {
        if (TDailyNews* day = game->News.Current())
            day->ClearStories();
    }
};

// A debate resolved among players whose scores come out as given: the ranking and the one results note.
TEST_F(DebateRunner, TheOutcomeAndTheResultsNote) {
    struct TCase {
        const char* name;
        std::vector<double> scores;
        bool primaries;
        const char* note; // after the prefix
    };
    const std::vector<TCase> cases = {
        {"a margin of 4 wins", {9, 5}, false, "Ames 9, Berg 5 - Ames wins debate."},
        {"a margin of 5 wins big",
         {5, 10},
         false,
         "Berg 10, Ames 5 - Berg wins by a large margin in debate."},
        {"the top two level draw", {6, 6, 2}, false, "Berg 6, Ames 6, Cole 2 - debate a draw."},
        {"-0.9 counts as 0", {-0.9, -2}, false, "Ames 0, Berg -2 - Ames wins debate."},
        {"all below zero", {-8, -3}, false, "Berg -3, Ames -8 - Berg wins by a large margin in debate."},
        {"a primaries debate", {4, 7}, true, "Berg 7, Ames 4 - Berg wins debate."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TDebate debate;
        debate.IsPrimaries = c.primaries;
        debate.PartyId = PlayerAt(1)->Leader->Party->Id;
        TIntKeyList participants;
        TScriptedRandomScope random;
        for (std::size_t i = 0; i < c.scores.size(); ++i) {
            SetScore(*PlayerAt(static_cast<int>(i)), c.scores[i]);
            participants.Add(0, PlayerAt(static_cast<int>(i)));
            random.Script().wholes.insert(random.Script().wholes.end(), {9999, 9999, 9999});
        }
        const qsizetype notesBefore = PlayerAt(2)->Notes.size();

        game->Debates.ResolveDebate(debate, participants);

        EXPECT_TRUE(random.Script().wholes.empty());
        EXPECT_EQ(debate.Participants.size(), c.scores.size());
        ASSERT_EQ(PlayerAt(2)->Notes.size(), notesBefore + 1);
        const QString prefix =
            c.primaries ? PlayerAt(1)->Leader->Party->Abbreviation + QStringLiteral(" debate results > ")
                        : QStringLiteral("Debate results > ");
        EXPECT_EQ(PlayerAt(2)->Notes.last(), prefix + QString::fromUtf8(c.note));
        EXPECT_EQ(PlayerAt(2)->NoteCategories.last(), TNotes::Debates);
    }
}

TEST_F(DebateRunner, ASingleParticipantChangesNothing) {
    TDebate debate;
    TIntKeyList participants;
    participants.Add(0, PlayerAt(0));
    PlayerAt(0)->PlayerType.Set(1);
    const double energy = PlayerAt(0)->Leader->Energy;
    const qsizetype notes = PlayerAt(0)->Notes.size();
    TScriptedRandomScope random;
    game->Debates.ResolveDebate(debate, participants);
    EXPECT_TRUE(debate.Participants.empty());
    EXPECT_EQ(PlayerAt(0)->Leader->Energy, energy);
    EXPECT_EQ(PlayerAt(0)->Notes.size(), notes);
    EXPECT_TRUE(TodaysStories().empty());
}

// A computer debater aims where its theme's drawn slot aims when that player debates, else at itself; a
// human keeps its own choice.
TEST_F(DebateRunner, ComputerDebatersTakeTheirFocusFromTheirTheme) {
    TPlayer& computer = *PlayerAt(0);
    TPlayer& human = *PlayerAt(1);
    computer.PlayerType.Set(1);
    human.Leader->DebateFocus = PlayerAt(2);
    Theme& theme = computer.PlayerTheme;
    theme.SetSlotWho(&human, 0);
    theme.SetSlotWho(PlayerAt(2), 1); // not in the debate
    theme.SetSlotWho(&computer, 2);
    for (int slot = 0; slot < Theme::SlotCount; ++slot)
        theme.SetSlotIssue(game->Issues.GetIssue(slot), slot);
    TIntKeyList participants;
    participants.Add(0, &computer);
    participants.Add(0, &human);

    struct TCase {
        int slot;
        const TPlayer* focus;
    };
    for (const TCase& c : {TCase{0, &human}, TCase{1, &computer}, TCase{2, &computer}}) {
        SCOPED_TRACE(c.slot);
        TScriptedRandomScope random;
        random.Script().wholes = {c.slot};
        game->Debates.ChooseComputerFocus(participants, false);
        EXPECT_EQ(computer.Leader->DebateFocus, c.focus);
        EXPECT_EQ(human.Leader->DebateFocus, PlayerAt(2));
    }
}

// The winners' stories, then the losers', over ranked participants of a general-election debate (base 5).
TEST_F(DebateRunner, HeadlinesOfWinnersAndLosers) {
    std::vector<std::unique_ptr<TLeader>> leaders;
    std::vector<std::unique_ptr<TPlayer>> players;
    for (const char* name : {"W", "X", "Y", "Z"}) {
        leaders.push_back(std::make_unique<TLeader>());
        leaders.back()->Name.LastName = QString::fromLatin1(name);
        players.push_back(std::make_unique<TPlayer>());
        players.back()->Leader = leaders.back().get();
    }
    const TPlayer* w = players[0].get();
    const TPlayer* x = players[1].get();
    const TPlayer* y = players[2].get();
    struct TCase {
        const char* name;
        std::vector<int> ranked; // keys of W, X, Y, Z in that order
        std::vector<TStory> stories;
    };
    const std::vector<TCase> cases = {
        {"a win",
         {12, 9, 6, 5},
         {{"W Wins Debate", 6, 2, w},
          {"X Also Impresses at Debate", 4, 1, x},
          {"Y Solid at Debate", 3, 1, y}}},
        {"a large margin", {10, 5}, {{"W Triumphs in Debate!", 7, 2, w}}},
        {"a draw", {7, 7, 3}, {{"X Debates To Draw", 5, 1, x}, {"W Debates To Draw", 5, 1, w}}},
        {"a draw at zero", {0, 0}, {{"W Debates To Draw", 5, 0, w}, {"X Debates To Draw", 5, 0, x}}},
        {"a win at zero", {0, -3}, {{"W Wins Debate", 6, 1, w}, {"X Debate Debacle!", 5, -1, x}}},
        {"two also wow",
         {14, 11, 11},
         {{"W Wins Debate", 6, 2, w},
          {"X Also Wows at Debate", 5, 1, x},
          {"Y Also Wows at Debate", 5, 1, y}}},
        {"winner and losers",
         {9, -2, -5},
         {{"W Triumphs in Debate!", 7, 2, w},
          {"Y Debate Meltdown!", 7, -1, y},
          {"X Debate Gaffe!", 4, -1, x}}},
        {"only losers", {-1, -4}, {{"X Debate Disaster!", 6, -1, x}, {"W Debate Flub", 3, -1, w}}},
        {"deep losses", {-6, -40}, {{"X Debate Meltdown!", 7, -1, x}, {"W Debate Meltdown!", 7, -1, w}}},
    };
    TDebate debate;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearStories();
        TIntKeyList ranked;
        for (std::size_t i = 0; i < c.ranked.size(); ++i)
            ranked.Add(c.ranked[i], players[i].get());
        TScriptedRandomScope random;
        game->Debates.AddWinnerHeadlines(debate, ranked);
        game->Debates.AddLoserHeadlines(debate, ranked);
        EXPECT_EQ(TodaysStories(), c.stories);
    }
}

// A primaries debate is worth its party's national rating; every story is filed on the issue
// "issue_familiarity" when the campaign has one.
TEST_F(DebateRunner, APrimariesDebateIsWorthItsPartysRating) {
    CreationFixture::CountFirstDay(*game);
    TPerc* national = TPoll::PercForUnit(game->PollStore.National.Latest(), root);
    ASSERT_NE(national, nullptr);
    ASSERT_GE(game->PlayerCount(), 4);
    TParty* party = PlayerAt(0)->Leader->Party; // also the party of the second player
    TVoteWorld::SetVotes(*national,
                         {{PlayerAt(0)->Leader, 12}, {PlayerAt(2)->Leader, 58}, {PlayerAt(3)->Leader, 30}});
    ASSERT_EQ(party->GetPollRating(national), 1);
    TIssue* familiarity = game->Issues.GetIssue(0);
    familiarity->Id = QStringLiteral("issue_familiarity");

    TDebate debate;
    debate.IsPrimaries = true;
    debate.PartyId = party->Id;
    TIntKeyList ranked;
    for (int key : {12, 9, 7, -1, -2})
        ranked.Add(key, PlayerAt(0));
    ClearStories();
    game->Debates.AddWinnerHeadlines(debate, ranked);
    game->Debates.AddLoserHeadlines(debate, ranked);
    const std::vector<TStory> expected = {{"Ames Wins Debate", 2, 2, PlayerAt(0)},
                                          {"Ames Also Impresses at Debate", 0, 1, PlayerAt(0)},
                                          {"Ames Debate Gaffe!", 0, -1, PlayerAt(0)},
                                          {"Ames Debate Flub", -1, -1, PlayerAt(0)}};
    EXPECT_EQ(TodaysStories(), expected);
    for (const auto& story : game->News.Current()->Stories)
        EXPECT_EQ(story->Issue, familiarity);
}

} // namespace
