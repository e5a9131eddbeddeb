#include "Trail_world.h"

#include "Notes.h"
#include "Qt_printers.h"
#include "Research.h"
#include "Test_support.h"
#include "Trail_headlines.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// The candidate's theme: TAX for himself in slot 0, FJORDS against the rival in slot 1, INTEGRITY for
// himself.
class TrailStories : public TTrailGame {
public:
    void SetUp() override {
        TTrailGame::SetUp();
        integrity = game->Issues.FindIssue(QStringLiteral("INTEGRITY"));
        ASSERT_NE(integrity, nullptr);
        TIssue* const slotIssues[] = {tax, fjords, integrity};
        for (int slot = 0; slot < Theme::SlotCount; ++slot) {
            player->PlayerTheme.SetSlotIssue(slotIssues[slot], slot);
            player->PlayerTheme.SetSlotWho(slot == 1 ? rival : player, slot);
        }
        // Scripted only now: the game's creation draws from the real generator.
        scope.emplace();
    }
    void Script(std::initializer_list<int> draws) { scope->Script().wholes = draws; }
    bool AllDrawn() { return scope->Script().wholes.empty(); }

    std::optional<TScriptedRandomScope> scope;
    TIssue* integrity = nullptr;
};

} // namespace

TEST(TrailHeadlines, TheCandidatePromotingHimselfHasFiveNeutralHeadlines) {
    QStringList list{QStringLiteral("held")};
    AddNeutralTrailHeadlines(list, QStringLiteral("A"), QStringLiteral("B"));
    EXPECT_EQ(list,
              QStringList({"held", "A Campaigns In B", "A Meets Voters In B", "A's Campaign Swings Through B",
                           "A Rollin' On In B", "A Mixes With Crowds In B"}));
    list.clear();
    AddNeutralTrailHeadlines(list, QString(), QString());
    EXPECT_EQ(list, QStringList({" Campaigns In ", " Meets Voters In ", "'s Campaign Swings Through ",
                                 " Rollin' On In ", " Mixes With Crowds In "}));
}

TEST(TrailHeadlines, AttacksGiveTheCandidateFiveAndOthersOneWithADrawnVerb) {
    QStringList list;
    AddAttackTrailHeadlines(list, 0, QStringLiteral("A"), QStringLiteral("T"), QStringLiteral("B"));
    EXPECT_EQ(list, QStringList({"A Blasts T In B", "A Hits T On Campaign Trail", "A: T An Extremist",
                                 "A's Message: T Bad For Country", "A Mixes With Crowds In B, Slams T"}));
    const struct {
        int kind;
        int coin;
        QString headline;
    } cases[] = {
        {1, 1, "A Campaigns Against T In B"},
        {1, 0, "A Slams T In B"},
        {2, 1, "A Campaigns Against T In B"},
        {2, 0, "A Slams T In B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind * 10 + c.coin);
        TScriptedRandomScope random;
        random.Script().wholes = {c.coin};
        list.clear();
        AddAttackTrailHeadlines(list, c.kind, QStringLiteral("A"), QStringLiteral("T"), QStringLiteral("B"));
        EXPECT_EQ(list, QStringList{c.headline});
        EXPECT_TRUE(random.Script().wholes.empty());
    }
}

TEST_F(TrailStories, TheComposerDrawsTheStorysChanceSlotFamilyAndText) {
    const QString here = riding->Description.Name;
    const QString home = surrogate->Location->Description.Name;
    game->Elections.FundamentalUnitsIdenticalToSecondary = false;
    ASSERT_EQ(rival->Leader->Name.LastName, "Abernathy");
    const struct {
        const char* what;
        int kind;
        double spin;
        std::vector<int> draws;
        bool story;
        QString headline;
        bool againstRival;
        int power;
        const TIssue* issue;
    } cases[] = {
        // Spin 7: a chance of 20 % for the candidate, 4 % for a surrogate, and stories of power 2.
        {"the candidate for himself: neutral, the third text",
         0,
         7,
         {1999, 0, 2},
         true,
         "Halvorsen's Campaign Swings Through " + here,
         false,
         2,
         tax},
        {"the candidate against the rival's slot: the fifth attack",
         0,
         6,
         {1749, 1, 4},
         true,
         "Halvorsen Mixes With Crowds In " + here + ", Slams Abernathy",
         true,
         1,
         fjords},
        {"the running mate against the rival, the coin for the verb",
         1,
         7,
         {0, 1, 1, 0},
         true,
         "Berg Campaigns Against Abernathy In " + here,
         true,
         2,
         fjords},
        {"the running mate for the candidate",
         1,
         7,
         {0, 2, 0},
         true,
         "Berg Campaigns For Halvorsen In " + here,
         false,
         2,
         integrity},
        {"a surrogate, named where it was before",
         2,
         7,
         {399, 0, 0},
         true,
         "Nils Aas Campaigns For Halvorsen In " + home,
         false,
         2,
         tax},
        {"a missed chance: one draw and no story", 0, 7, {2000}, false, QString(), false, 0, nullptr},
        {"a surrogate's smaller chance missed", 2, 7, {400}, false, QString(), false, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        leader->SpinStrength = c.spin;
        scope->Script().wholes.assign(c.draws.begin(), c.draws.end());
        const int before = StoryCount();
        auto activity = Activity(4, tax, player);
        activities().AddBarnstormHeadline(player, *activity, c.kind, c.kind == 2 ? surrogate : nullptr);
        EXPECT_TRUE(AllDrawn());
        ASSERT_EQ(StoryCount(), before + (c.story ? 1 : 0));
        if (!c.story)
            continue;
        const TNewsStory& story = *LastStory();
        EXPECT_EQ(story.Headline, c.headline);
        EXPECT_EQ(story.Player, c.againstRival ? rival : player);
        EXPECT_EQ(story.Issue, c.issue);
        EXPECT_EQ(story.GetPower(), c.power * (c.againstRival ? -1 : 1));
        EXPECT_EQ(story.Kind, 0);
    }
}

TEST_F(TrailStories, APlaceNamedByItsRegionAndAnEmptySlotWithoutAStory) {
    game->Elections.FundamentalUnitsIdenticalToSecondary = true;
    ASSERT_NE(riding->Parent, nullptr);
    Script({0, 0, 0});
    auto activity = Activity(4, tax, player);
    activities().AddBarnstormHeadline(player, *activity, 0, nullptr);
    ASSERT_NE(LastStory(), nullptr);
    EXPECT_EQ(LastStory()->Headline, "Halvorsen Campaigns In " + riding->Parent->Description.Name);

    player->PlayerTheme.SetSlotIssue(nullptr, 2);
    const int before = StoryCount();
    Script({0, 2});
    activities().AddBarnstormHeadline(player, *activity, 0, nullptr);
    EXPECT_TRUE(AllDrawn());
    EXPECT_EQ(StoryCount(), before);
}

TEST_F(TrailStories, TheGaffeFiresOnlyAfterAFailureAndTellsWhoWasTired) {
    ASSERT_EQ(leader->Attributes.experience, 5);
    leader->Attributes.issue_familiarity = 5;
    leader->Attributes.issue_familiarity_progress = 0;
    mate->Experience = 5;
    mate->IssueFamiliarity = 5;
    mate->IssueFamiliarityCounter = 0;
    mate->Sex.Value = 1;
    TIssue* first = game->Issues.GetIssue(0);
    const struct {
        const char* what;
        int kind;
        double energy; // of the campaigner: 40 gives a chance of 155 - 25 - 80 = 50 %
        double spin;
        std::vector<int> draws;
        QString headline; // empty: no story and no note
        int power;
        QString note;
    } cases[] = {
        {"a tired candidate, a poor spinner's story getting out",
         0,
         40,
         3,
         {4999, 0, 3999},
         "Halvorsen Makes Gaffe On " + first->Name + " Issue!",
         2,
         "You made a gaffe while barnstorming or at a rally - you are probably too tired."},
        {"the gaffe missed", 0, 40, 3, {5000}, QString(), 0, QString()},
        {"a poor spinner keeps it quiet", 0, 40, 3, {4999, 0, 4000}, QString(), 0, QString()},
        {"a tired running mate, a good spinner's story at power 3",
         1,
         40,
         6,
         {4999, 0},
         "Berg Makes Gaffe On " + first->Name + " Issue!",
         3,
         "Berg made a gaffe while barnstorming or at a rally - she is probably too tired."},
        {"a surrogate at 1 %, never tired",
         2,
         0,
         5,
         {99, 0},
         "Canvasser Nils Aas (SD) Makes Gaffe On " + first->Name + " Issue!",
         2,
         "Canvasser Nils Aas (SD) made a gaffe while barnstorming or at a rally."},
        {"a rested candidate never", 0, 100, 5, {0}, QString(), 0, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        leader->Energy = c.kind == 0 ? c.energy : 100;
        mate->EnergyPoints = c.kind == 1 ? c.energy : 100;
        leader->SpinStrength = c.spin;
        player->Notes.clear();
        player->NoteCategories.clear();
        const int before = StoryCount();
        scope->Script().wholes.assign(c.draws.begin(), c.draws.end());
        activities().CheckGaffe(player, c.kind, c.kind == 2 ? surrogate : nullptr, false);
        EXPECT_TRUE(AllDrawn());
        if (c.headline.isEmpty()) {
            EXPECT_EQ(StoryCount(), before);
            EXPECT_TRUE(player->Notes.isEmpty());
            continue;
        }
        ASSERT_EQ(StoryCount(), before + 1);
        EXPECT_EQ(LastStory()->Headline, c.headline);
        EXPECT_EQ(LastStory()->GetPower(), -c.power);
        EXPECT_EQ(player->Notes, QStringList{c.note});
        EXPECT_EQ(player->NoteCategories.value(0), std::optional<int>(TNotes::Alerts));
    }
    // After a success there is no gaffe and no draw.
    leader->Energy = 0;
    activities().CheckGaffe(player, 0, nullptr, true);
}

TEST_F(TrailStories, PieProtestersInsightAndIntuitionEachFireOrStaySilent) {
    TIssue* second = game->Issues.GetIssue(1);
    const int bonus = leader->IssueBonuses.GetBonus(second->Id);
    const int breakthroughs = player->Research->GetBreakthroughCount();
    const int stories = StoryCount();

    Script({10});
    activities().CheckPieHit(player, 0, nullptr);
    Script({1, 500});
    activities().CheckProtesters(player, 0, nullptr);
    Script({499});
    activities().CheckIssueInsight(player, 1, nullptr);
    Script({500});
    activities().CheckIssueInsight(player, 0, nullptr);
    activities().CheckIntuitionBonus(player, 1, nullptr);
    activities().CheckIntuitionBonus(player, 2, surrogate);
    Script({500});
    activities().CheckIntuitionBonus(player, 0, nullptr);
    EXPECT_TRUE(AllDrawn());
    EXPECT_EQ(StoryCount(), stories);
    EXPECT_TRUE(player->Notes.isEmpty());
    EXPECT_EQ(player->Research->GetBreakthroughCount(), breakthroughs);

    Script({9});
    activities().CheckPieHit(player, 2, surrogate);
    ASSERT_EQ(StoryCount(), stories + 1);
    EXPECT_EQ(LastStory()->Headline, "Canvasser Nils Aas (SD) Hit With Pie!");
    EXPECT_EQ(LastStory()->Issue, game->Issues.FindIssue(QStringLiteral("leadership")));
    EXPECT_EQ(LastStory()->GetPower(), 0);
    Script({1, 499});
    activities().CheckProtesters(player, 1, nullptr);
    ASSERT_EQ(StoryCount(), stories + 2);
    EXPECT_EQ(LastStory()->Headline, "Noisy Protesters at Berg Event");
    EXPECT_EQ(LastStory()->Issue, second);
    EXPECT_EQ(LastStory()->GetPower(), -1);
    Script({499, 1});
    activities().CheckIssueInsight(player, 0, nullptr);
    ASSERT_EQ(player->Research->GetBreakthroughCount(), breakthroughs + 1);
    const TBreakthrough& gained = player->Research->GetBreakthrough(breakthroughs);
    EXPECT_TRUE(gained.IsCompleted());
    Script({499, 1});
    activities().CheckIntuitionBonus(player, 0, nullptr);
    EXPECT_EQ(leader->IssueBonuses.GetBonus(second->Id), bonus + 1);
    EXPECT_TRUE(AllDrawn());
    EXPECT_EQ(player->Notes, QStringList({"You gained an Insight into the " + second->Name +
                                              " issue while barnstorming or at rally!",
                                          "You received an intuition bonus for " + second->Name +
                                              " from barnstorming or rally! (+1 to issue.)"}));
    EXPECT_EQ(player->NoteCategories.value(1), std::optional<int>(TNotes::Breakthroughs));
}

TEST_F(TrailStories, WithoutNationalIssuesTheIssueChecksStopAfterTheirChance) {
    auto saved = std::move(game->Issues.Items);
    game->Issues.Items.clear();
    leader->Energy = 0;
    const int stories = StoryCount();
    Script({0, 0, 0, 0, 0});
    activities().CheckGaffe(player, 0, nullptr, false);
    activities().CheckProtesters(player, 0, nullptr);
    activities().CheckIssueInsight(player, 0, nullptr);
    activities().CheckIntuitionBonus(player, 0, nullptr);
    activities().CheckPieHit(player, 0, nullptr);
    EXPECT_TRUE(AllDrawn());
    ASSERT_EQ(StoryCount(), stories + 1) << "only the pie, without an issue";
    EXPECT_EQ(LastStory()->Issue, nullptr);
    EXPECT_TRUE(player->Notes.isEmpty());
    game->Issues.Items = std::move(saved);
}
