#include "Theme.h"

#include "Players_fixture.h"
#include "Qt_printers.h"
#include "Round_trip.h"
#include "Scripted_messages.h"
#include "Test_support.h"

#include <gtest/gtest.h>

namespace {

// The players' game with a third issue, and the owner's theme as game creation leaves it: the three issues
// in the three slots, all aimed at the owner.
class ThemeTest : public testing::Test {
protected:
    ThemeTest() {
        auto issue = std::make_unique<TIssue>();
        issue->Id = QStringLiteral("WATER");
        water = issue.get();
        game.engine.Issues.Items.push_back(std::move(issue));
        theme = Theme(game.engine.Issues);
        TIssue* issues[] = {game.housing, game.tax, water};
        for (int slot = 0; slot < Theme::SlotCount; ++slot) {
            theme.SetSlotIssue(issues[slot], slot);
            theme.SetSlotWho(game.owner, slot);
        }
    }

    int Progress(const TIssue* issue) const {
        return theme.BonusProgress.KeyAt(theme.BonusProgress.IndexOfData(issue));
    }
    void SetProgress(const TIssue* issue, int points) {
        theme.BonusProgress.SetKey(theme.BonusProgress.IndexOfData(issue), points);
    }

    QString Saved() const {
        TSaveWriter writer;
        theme.Save(writer);
        return QString::fromUtf8(writer.Bytes());
    }

    TPlayersGame game;
    TIssue* water = nullptr;
    Theme theme;
};

TEST_F(ThemeTest, ANewThemeHasAnEntryPerIssueAtZeroAndThreeEmptySlots) {
    const Theme fresh(game.engine.Issues);
    ASSERT_EQ(fresh.LevelTable.Count(), 3);
    for (int level = 0; level < 3; ++level)
        EXPECT_EQ(fresh.LevelTable.KeyAt(level), level);
    for (const TIntKeyList* list :
         {&fresh.InThemeFlags, &fresh.IssueLevels, &fresh.BonusProgress, &fresh.ThemeBonuses}) {
        ASSERT_EQ(list->Count(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(list->KeyAt(i), 0);
            EXPECT_EQ(list->DataAt(i), game.engine.Issues.Items[static_cast<std::size_t>(i)].get());
        }
    }
    for (int slot = 0; slot < Theme::SlotCount; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(fresh.IsSlotFilled(slot));
        EXPECT_EQ(fresh.GetSlotWho(slot), nullptr);
        EXPECT_EQ(fresh.GetSlotIssueLevel(slot), -1);
        EXPECT_EQ(fresh.GetSlotThemeBonus(slot), -1);
    }
}

TEST_F(ThemeTest, AnIssueLeavingASlotKeepsItsProgressAndLevel) {
    SetProgress(game.tax, 5);
    theme.UpdateThemeBonuses();
    theme.SetSlotIssue(nullptr, 1);
    EXPECT_FALSE(theme.IsSlotFilled(1));
    EXPECT_EQ(theme.GetSlotWho(1), game.owner);
    EXPECT_FALSE(theme.IsIssueInTheme(QStringLiteral("TAX")));
    EXPECT_EQ(theme.GetIssueLevel(QStringLiteral("TAX")), 1);

    // Out of the theme, the issue gains nothing.
    theme.AddSlotBonusProgress(1);
    EXPECT_EQ(Progress(game.tax), 5);

    theme.SetSlotIssue(game.tax, 2);
    EXPECT_TRUE(theme.IsIssueInTheme(QStringLiteral("TAX")));
    EXPECT_FALSE(theme.IsIssueInTheme(QStringLiteral("WATER")));
    EXPECT_EQ(theme.GetSlotIssueLevel(2), 1);
    EXPECT_FALSE(theme.IsIssueInTheme(QStringLiteral("tax")));
    EXPECT_EQ(theme.GetIssueLevel(QStringLiteral("tax")), 0);
}

TEST_F(ThemeTest, ProgressStopsAtEightAndBonusAndLevelFollowOnlyAtTheUpdate) {
    const struct {
        int before;
        int after;
        int bonusBeforeUpdate;
        int beyondBeforeUpdate;
        int bonusAfterUpdate;
        int beyondAfterUpdate;
    } cases[] = {
        {0, 1, 0, 1, 0, 1}, {3, 4, 0, 4, 1, 0}, {6, 7, 1, 3, 1, 3}, {7, 8, 1, 4, 2, 0}, {8, 8, 2, 0, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        SetProgress(game.housing, c.before);
        theme.UpdateThemeBonuses();
        theme.AddSlotBonusProgress(0);
        EXPECT_EQ(Progress(game.housing), c.after);
        EXPECT_EQ(theme.GetSlotThemeBonus(0), c.bonusBeforeUpdate);
        EXPECT_EQ(theme.GetSlotBonusProgress(0), c.beyondBeforeUpdate);
        theme.UpdateThemeBonuses();
        EXPECT_EQ(theme.GetSlotThemeBonus(0), c.bonusAfterUpdate);
        EXPECT_EQ(theme.GetSlotIssueLevel(0), c.bonusAfterUpdate);
        EXPECT_EQ(theme.GetSlotBonusProgress(0), c.beyondAfterUpdate);
    }
}

TEST_F(ThemeTest, ProgressBeyondTheTopIsClampedAndLoggedOnceNotShownEachTime) {
    TScriptedMessages messages;
    SetProgress(game.tax, 12);
    theme.UpdateThemeBonuses();
    theme.UpdateThemeBonuses();
    EXPECT_EQ(theme.GetThemeBonus(game.tax), 2);
    EXPECT_EQ(theme.GetIssueLevel(QStringLiteral("TAX")), 2);
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_EQ(messages.logged.size(), 1);
    EXPECT_TRUE(messages.logged[0].contains(QStringLiteral("TAX")));
}

TEST_F(ThemeTest, TargetsAndRandomIssuesFollowWhomTheSlotsAreAimedAt) {
    EXPECT_TRUE(theme.TargetsPlayer(game.owner));
    EXPECT_FALSE(theme.TargetsPlayer(game.rival));
    EXPECT_EQ(theme.GetRandomIssueNotTargeting(game.owner), nullptr);

    theme.SetSlotWho(game.rival, 2);
    EXPECT_TRUE(theme.TargetsPlayer(game.rival));
    {
        TScriptedRandomScope random;
        random.Script().wholes = {0};
        EXPECT_EQ(theme.GetRandomIssueNotTargeting(game.owner), water);
        random.Script().wholes = {1};
        EXPECT_EQ(theme.GetRandomIssueNotTargeting(game.rival), game.tax);
        EXPECT_TRUE(random.Script().wholes.empty());
        random.Script().wholes = {1};
        EXPECT_EQ(theme.GetRandomSlotIssue(), game.tax);
    }
    std::vector<TIssue*> notAtRival;
    theme.ListIssuesNotTargeting(notAtRival, game.rival);
    EXPECT_EQ(notAtRival, (std::vector<TIssue*>{game.housing, game.tax}));
}

TEST_F(ThemeTest, WhomAnIssueIsAimedAtComesFromTheLowestSlotHoldingIt) {
    theme.SetSlotWho(game.rival, 2);
    theme.SetSlotIssue(game.housing, 2);
    EXPECT_EQ(theme.GetWhoForIssue(game.housing), game.owner);

    TScriptedMessages messages;
    EXPECT_EQ(theme.GetWhoForIssue(water), nullptr);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Error in Theme::GetWhoForIssue"));
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("Message"));
}

TEST_F(ThemeTest, AThemeRoundTripsWithIssuesByIdAndTargetsByLeaderId) {
    SetProgress(game.tax, 6);
    SetProgress(water, 3);
    theme.UpdateThemeBonuses();
    theme.SetSlotWho(game.rival, 1);
    Theme loaded;
    const QString written = ExpectRoundTrip([&](TSaveWriter& w) { theme.Save(w); },
                                            [&](TSaveReader& r, TSaveWriter& w) {
                                                loaded.Load(r, game.engine);
                                                loaded.Save(w);
                                            });
    const QStringList lines = written.split('\n');
    EXPECT_EQ(lines.size() - 1, 16 + 8 * 3);
    EXPECT_EQ(lines.mid(0, 12),
              (QStringList{"3", "0", "1", "2", "3", "HOUSING", "TAX", "WATER", "3", "MARA", "OTTO", "MARA"}));
    EXPECT_EQ(loaded.SlotTargets, theme.SlotTargets);
    EXPECT_EQ(loaded.SlotIssues, theme.SlotIssues);
    EXPECT_EQ(loaded.GetThemeBonus(game.tax), 1);
    EXPECT_TRUE(loaded.IsIssueInTheme(QStringLiteral("WATER")));

    ExpectEveryCutFails(written, [&](TSaveReader& r) {
        Theme again;
        again.Load(r, game.engine);
    });
}

TEST_F(ThemeTest, EmptySlotsAndUnaimedSlotsRoundTripAsAbsent) {
    Theme fresh(game.engine.Issues);
    fresh.SetSlotIssue(game.tax, 1);
    Theme loaded;
    ExpectRoundTrip([&](TSaveWriter& w) { fresh.Save(w); },
                    [&](TSaveReader& r, TSaveWriter& w) {
                        loaded.Load(r, game.engine);
                        loaded.Save(w);
                    });
    EXPECT_EQ(loaded.SlotIssues, (std::vector<TIssue*>{nullptr, game.tax, nullptr}));
    EXPECT_EQ(loaded.SlotTargets, (std::vector<TPlayer*>(3, nullptr)));
}

TEST_F(ThemeTest, LoadingReplacesWhatTheThemeHeldAndRefusesUnknownReferences) {
    const QString written = Saved();
    Theme loaded(game.engine.Issues);
    TSaveReader reader(written.toUtf8());
    loaded.Load(reader, game.engine);
    EXPECT_EQ(loaded.InThemeFlags.Count(), 3);
    EXPECT_EQ(loaded.LevelTable.Count(), 3);

    const struct {
        const char* what;
        int line;
        const char* text;
    } damages[] = {
        {"an issue id in another letter case", 5, "housing"},
        {"a leader no player has", 10, "NOBODY"},
        {"two slots", 4, "2"},
        {"a per-issue entry without an issue", 14, "NULL"},
        {"a word for a count", 0, "three"},
    };
    for (const auto& d : damages) {
        SCOPED_TRACE(d.what);
        QStringList lines = written.split('\n');
        lines[d.line] = QString::fromLatin1(d.text);
        TSaveReader damaged(lines.join('\n').toUtf8());
        Theme again;
        EXPECT_THROW(again.Load(damaged, game.engine), EDamagedSave);
    }
}

} // namespace
