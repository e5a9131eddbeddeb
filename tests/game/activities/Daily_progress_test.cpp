// Theme bonus growth, research progress with its refund, the cost of attacking themes and the research label.

#include "Scandal_world.h"

#include "Campaign_regional.h"
#include "Hq.h"
#include "Party.h"
#include "Player.h"
#include "Product.h"
#include "Research.h"

#include <utility>
#include <vector>

namespace {

using DailyProgress = ScandalWorld;

void SetProgress(Theme& theme, const TIssue* issue, int progress) {
    theme.BonusProgress.SetKey(theme.BonusProgress.IndexOfData(issue), progress);
}

// The day's draws of every player in the race in list order: the given ones for the players named, a failing
// draw for each of the others' (perPlayer of them).
std::deque<int> DrawsByPlayer(const TGameEngine& game, int perPlayer,
                              const std::vector<std::pair<const TPlayer*, std::deque<int>>>& given) {
    std::deque<int> draws;
    for (int i = 0; i < game.Players.GetActivePlayerCount(); ++i) {
        const TPlayer* player = game.Players.GetActivePlayer(i);
        bool named = false;
        for (const auto& [who, own] : given)
            if (who == player) {
                draws.insert(draws.end(), own.begin(), own.end());
                named = true;
            }
        if (!named)
            draws.insert(draws.end(), static_cast<std::size_t>(perPlayer), 9999);
    }
    return draws;
}

} // namespace

// A point of progress at even odds per slot, an empty slot drawing too; a bonus that rises to 1 or 2 is told
// to its player alone, slot by slot; progress stops at 8.
TEST_F(DailyProgress, ThemeBonusesGrowToOneAndTwo) {
    Theme& theme = owner->PlayerTheme;
    TIssue* held[] = {theme.GetSlotIssue(0), theme.GetSlotIssue(1), theme.GetSlotIssue(2)};
    SetProgress(theme, held[0], 3);
    SetProgress(theme, held[1], 7);
    SetProgress(theme, held[2], 8);
    theme.UpdateThemeBonuses();
    target->PlayerTheme.SetSlotIssue(nullptr, 0);
    // The target's empty slot wins its draw and gains nothing.
    const std::deque<int> draws =
        DrawsByPlayer(*game, 3, {{owner, {4999, 4999, 4999}}, {target, {0, 9999, 9999}}});
    const qsizetype seen = owner->Notes.size();
    const qsizetype targetSeen = target->Notes.size();
    Script(draws);
    game->CreationProgress.GrowThemeBonuses();
    ExpectAllDrawsTaken();
    EXPECT_EQ(theme.GetSlotThemeBonus(0), 1);
    EXPECT_EQ(theme.GetSlotThemeBonus(1), 2);
    EXPECT_EQ(theme.GetSlotThemeBonus(2), 2);
    EXPECT_EQ(theme.GetIssueLevel(held[1]->Id), 2);
    EXPECT_EQ(theme.BonusProgress.KeyAt(theme.BonusProgress.IndexOfData(held[2])), 8);
    EXPECT_EQ(owner->Notes.mid(seen),
              (QStringList{QStringLiteral("Theme ") + held[0]->Name + QStringLiteral(" bonus increased."),
                           QStringLiteral("Theme ") + held[1]->Name + QStringLiteral(" bonus increased.")}));
    EXPECT_EQ(owner->NoteCategories.back(), std::optional<int>(TNotes::Breakthroughs));
    EXPECT_EQ(target->Notes.size(), targetSeen);
}

// A human player's project that completes before the turn's last day gives back the command points of the
// days left, with a plain line; on the last day, in a one-day turn or for a computer player, nothing.
TEST_F(DailyProgress, ResearchCompletedEarlyGivesBackTheDaysLeft) {
    struct TCase {
        const char* what;
        bool human;
        int daysPerTurn;
        int dayOfTurn;
        int refund;
    };
    const TCase cases[] = {
        {"first day of seven", true, 7, 0, 6}, {"fourth day of seven", true, 7, 3, 3},
        {"last day of seven", true, 7, 6, 0},  {"one day a turn", true, 1, 0, 0},
        {"a computer player", false, 7, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        owner->PlayerType.Set(c.human ? 0 : 1);
        game->Calendar.DaysPerTurn = c.daysPerTurn;
        game->Calendar.DayOfTurn = c.dayOfTurn;
        owner->Hq->UsedCps = 10;
        TBreakthrough* item =
            owner->Research->StartBreakthrough(issue, nullptr, TBreakthrough::Insight, riding);
        item->progress = 100;
        const qsizetype seen = owner->Notes.size();
        Script({0});
        game->CreationProgress.ProgressResearch();
        ExpectAllDrawsTaken();
        EXPECT_TRUE(item->IsCompleted());
        EXPECT_EQ(owner->Hq->UsedCps, 10 - c.refund);
        QStringList expected{QStringLiteral("Research breakthrough for ") + riding->Description.Name +
                             QStringLiteral("!")};
        if (c.refund > 0)
            expected.append(QStringLiteral("Returned %1 cps for early research completion").arg(c.refund));
        EXPECT_EQ(owner->Notes.mid(seen), expected);
        // A completed project takes no further step.
        Script({});
        game->CreationProgress.ProgressResearch();
    }
}

// A scandal is researched as fast as the target is vulnerable: his corruption, or on the issue with the id
// "integrity" how far his integrity falls short of 10.
TEST_F(DailyProgress, AScandalsPaceFollowsTheTargetsVulnerability) {
    TIssue* integrity = game->Issues.GetIssue(2);
    integrity->Id = QStringLiteral("integrity");
    TLeader* leader = target->Leader;
    leader->Corruption = 8;
    leader->Attributes.integrity = 10;
    owner->Leader->ResearchStrength = 4;
    TBreakthrough* onIntegrity =
        owner->Research->StartBreakthrough(integrity, target, TBreakthrough::Scandal, riding);
    TBreakthrough* onOther =
        owner->Research->StartBreakthrough(issue, target, TBreakthrough::Scandal, riding);
    Script({9999, 9999});
    game->CreationProgress.ProgressResearch();
    ExpectAllDrawsTaken();
    EXPECT_DOUBLE_EQ(onIntegrity->progress, 0.5 + TResearch::TScandals::GetScandalProgressPerDay(4, 0));
    EXPECT_DOUBLE_EQ(onOther->progress, 0.5 + TResearch::TScandals::GetScandalProgressPerDay(4, 8));
    EXPECT_GT(onOther->progress, onIntegrity->progress);
}

// An attacking slot costs relations at 33% first; then a player draws 2% a slot for an article, a low spin
// strength a second time, for an alert and a story on a slot's issue, headed by edition.
TEST_F(DailyProgress, AnAttackingThemeCostsRelationsAndMayDrawANegativeArticle) {
    struct TCase {
        const char* what;
        int edition;
        double spin;
        std::deque<int> draws; // the owner's: first test, second test, issue pick
        bool article;
        int power;
    };
    const TCase cases[] = {
        {"spin 5: no second test, power 2", 3, 5, {199, 0}, true, 2},
        {"spin 6: power 3", 3, 6, {199, 0}, true, 3},
        {"spin 0: a tenth of the time", 3, 0, {199, 999, 0}, true, 2},
        {"spin 0: the second test fails", 3, 0, {199, 1000}, false, 0},
        {"the first test fails", 3, 6, {200}, false, 0},
        {"presidential headline", 0, 6, {0, 0}, true, 3},
    };
    Theme& theme = owner->PlayerTheme;
    theme.SetSlotWho(target, 0);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        owner->Leader->SpinStrength = c.spin;
        game->SetMutualRelations(owner->Leader, target->Leader, 50);
        std::deque<int> draws = DrawsByPlayer(*game, 1, {{owner, c.draws}});
        draws.push_front(3299);
        const qsizetype seen = owner->Notes.size();
        const int stories = game->News.Current() ? game->News.Current()->GetStoryCount() : 0;
        Script(draws);
        game->NegativeThemes.RunDailyEffects(TProduct(c.edition));
        ExpectAllDrawsTaken();
        EXPECT_EQ(Relation(owner, target), 49);
        EXPECT_EQ(Relation(target, owner), 49);
        const int added = (game->News.Current() ? game->News.Current()->GetStoryCount() : 0) - stories;
        ASSERT_EQ(added, c.article ? 1 : 0);
        EXPECT_EQ(owner->Notes.size() - seen, c.article ? 1 : 0);
        if (!c.article)
            continue;
        EXPECT_EQ(
            owner->Notes.back(),
            QStringLiteral(
                "We received a negative news article because our theme is attacking other candidates."));
        const TNewsStory* story = LastStory();
        EXPECT_EQ(story->Headline, (c.edition == 0 ? LastName(owner) : owner->Leader->Party->Name) +
                                       QStringLiteral(" Campaign Too Negative?"));
        EXPECT_EQ(story->Issue, theme.GetSlotIssue(0));
        EXPECT_EQ(story->Extent, c.power);
        EXPECT_EQ(story->Slant, -1);
        EXPECT_EQ(story->Kind, 0);
    }
}

// A theme aimed only at its own campaign never costs relations nor draws an article (its test still draws).
TEST_F(DailyProgress, AThemeThatOnlyPromotesCostsNothing) {
    game->SetMutualRelations(owner->Leader, target->Leader, 50);
    Script(std::deque<int>(static_cast<std::size_t>(game->Players.GetActivePlayerCount()), 0));
    game->NegativeThemes.RunDailyEffects();
    ExpectAllDrawsTaken();
    EXPECT_EQ(Relation(owner, target), 50);
}

// The research label: the issue, " / ", the target marked as an attack unless it is the current player,
// named by his last name in the presidential edition and by his label in the unit in the others.
TEST_F(DailyProgress, TheResearchLabelOfEachEdition) {
    game->CurrentPlayerIndex = owner->Index;
    const auto local = [&](const TPlayer* player) {
        const TCampaignRegional* line = riding->GetLeaderCampaign(player->Leader);
        return line->CandidateName + QStringLiteral(" (") + player->Leader->Party->Abbreviation +
               QStringLiteral(")") + (line->OnBallot ? QString() : QStringLiteral(" (not on ballot)"));
    };
    for (int edition = 0; edition <= 3; ++edition) {
        SCOPED_TRACE(edition);
        const TProduct product(edition);
        const QString self = edition == 0 ? LastName(owner) : local(owner);
        const QString other = edition == 0 ? LastName(target) : local(target);
        struct TCase {
            const TPlayer* player;
            const TIssue* issue;
            QString label;
        };
        const TCase cases[] = {
            {owner, issue, issue->Name + QStringLiteral(" / ") + self},
            {target, issue, issue->Name + QStringLiteral(" / Attacking ") + other},
            {target, nullptr, QStringLiteral("Attacking ") + other},
            {nullptr, issue, issue->Name},
            {nullptr, nullptr, QString()},
        };
        for (const TCase& c : cases)
            EXPECT_EQ(game->IssuesG.GetResearchLabel(c.player, c.issue, riding, product), c.label);
    }
}
