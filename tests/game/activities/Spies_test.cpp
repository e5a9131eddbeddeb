// Spies at work: upkeep, detection and its consequences, and infiltration.

#include "Scandal_world.h"

#include "Spy.h"

namespace {

class Spies : public ScandalWorld {
protected:
    void SetUp() override {
        ScandalWorld::SetUp();
        game->SpyOps.ChanceCaughtPerDay = 100;
        game->SpyOps.IfCaughtRelationsCost = 10;
        game->SetMutualRelations(owner->Leader, target->Leader, 50);
        owner->Leader->Funds.Funds = 0;
    }
    TSpies& OwnerSpies() const { return *owner->Spies; }
    TSpy& AddSpy(TPlayer* on, double cost = 250) {
        OwnerSpies().CreateSpyOn(on);
        TSpy& spy = OwnerSpies().GetSpy(OwnerSpies().GetSpyCount() - 1);
        spy.cost = cost;
        return spy;
    }
};

} // namespace

// A caught spy is charged, tells both sides, costs relations and is removed; half the time it becomes a
// scandal story against its owner, on an issue where scandals apply or, in a campaign without one, on none.
TEST_F(Spies, ACaughtSpyIsChargedToldPunishedAndRemoved) {
    struct TCase {
        const char* what;
        bool scandalIssues;
        std::deque<int> draws;
        bool story;
    };
    const TCase cases[] = {
        {"no scandal", true, {9999, 5000}, false},
        {"a scandal on an issue where scandals apply", true, {9999, 4999, 0}, true},
        {"a scandal in a campaign where scandals apply to no issue", false, {9999, 4999, 0}, true},
    };
    TIssue* scandalous = nullptr;
    for (const auto& item : game->Issues.Items)
        if (item->ScandalsApply && !scandalous)
            scandalous = item.get();
    ASSERT_TRUE(scandalous);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& item : game->Issues.Items)
            item->ScandalsApply = c.scandalIssues && item.get() == scandalous;
        game->SetMutualRelations(owner->Leader, target->Leader, 50);
        const double funds = owner->Leader->Funds.Funds;
        AddSpy(target);
        const qsizetype ownerSeen = owner->Notes.size();
        const qsizetype targetSeen = target->Notes.size();
        const int stories = game->News.Current() ? game->News.Current()->GetStoryCount() : 0;
        Script(c.draws);
        game->SpyOps.RunDailySpies();
        ExpectAllDrawsTaken();
        EXPECT_EQ(owner->Leader->Funds.Funds, funds - 250);
        EXPECT_EQ(OwnerSpies().GetSpyCount(), 0);
        EXPECT_EQ(Relation(owner, target), 40);
        EXPECT_EQ(Relation(target, owner), 40);
        EXPECT_EQ(
            owner->Notes.mid(ownerSeen),
            (QStringList{QStringLiteral("One of our ") + LastName(target) +
                             QStringLiteral(" spies has been caught!Causes relations to decrease by 10."),
                         c.story ? QStringLiteral("Our spy has caused a scandal!")
                                 : QStringLiteral("No scandal caused by spy being caught.")}));
        EXPECT_EQ(target->Notes.mid(targetSeen),
                  QStringList{QStringLiteral("We have caught a spy from the ") + LastName(owner) +
                              QStringLiteral(" campaign!Causes relations to decrease by 10.")});
        const int added = (game->News.Current() ? game->News.Current()->GetStoryCount() : 0) - stories;
        ASSERT_EQ(added, c.story ? 1 : 0);
        if (!c.story)
            continue;
        const TNewsStory* story = LastStory();
        EXPECT_EQ(story->Headline,
                  QStringLiteral("Spy Caught By ") + LastName(target) + QStringLiteral(" Campaign!"));
        EXPECT_EQ(story->Player, owner);
        EXPECT_EQ(story->Issue, c.scandalIssues ? scandalous : nullptr);
        EXPECT_EQ(story->Extent, 3);
        EXPECT_EQ(story->Slant, -1);
        EXPECT_EQ(story->Kind, 2);
    }
}

// Every spy is examined once a day: two caught in a row both go; one on a campaign out of the race stays
// without cost or risk; one that escapes detection is still charged; a record without a target is removed.
TEST_F(Spies, EverySpyIsExaminedOnceADay) {
    AddSpy(target);
    AddSpy(target, 100);
    TSpy& idle = AddSpy(third);
    third->Eliminated = true;
    TSpy& blind = AddSpy(target);
    blind.target = nullptr;
    TSpy& lucky = AddSpy(target, 40);
    game->SpyOps.ChanceCaughtPerDay = 50;
    Script({0, 5000, 0, 5000, 5000});
    game->SpyOps.RunDailySpies();
    ExpectAllDrawsTaken();
    ASSERT_EQ(OwnerSpies().GetSpyCount(), 2);
    EXPECT_EQ(&OwnerSpies().GetSpy(0), &idle);
    EXPECT_EQ(&OwnerSpies().GetSpy(1), &lucky);
    EXPECT_EQ(owner->Leader->Funds.Funds, -390);
    EXPECT_EQ(Relation(owner, target), 30);
}

// The chance grows by 2 a day from 2%, so a spy that never has luck is in on its 50th attempt; one that
// always has luck is in on its first. Only the first spy outside on a target tries.
TEST_F(Spies, InfiltrationGrowsToCertainty) {
    TSpy& first = AddSpy(target);
    TSpy& second = AddSpy(target);
    for (int day = 1; day < 50; ++day) {
        Script({9999});
        game->CreationProgress.AdvanceSpies();
        ASSERT_FALSE(first.infiltrated) << day;
        EXPECT_EQ(first.chance, 2 * day);
    }
    EXPECT_EQ(second.chance, 1);
    const qsizetype seen = owner->Notes.size();
    Script({9999});
    game->CreationProgress.AdvanceSpies();
    EXPECT_TRUE(first.infiltrated);
    EXPECT_EQ(first.infiltrations, 1);
    EXPECT_EQ(owner->Notes.mid(seen), QStringList{QStringLiteral("Our spy has infiltrated ") +
                                                  LastName(target) + QStringLiteral("'s headquarters!")});

    Script({0});
    game->CreationProgress.AdvanceSpies();
    ExpectAllDrawsTaken();
    EXPECT_TRUE(second.infiltrated);
    EXPECT_EQ(second.chance, 2);
}

// A player out of the race does not advance its spies; spies on a player out of the race still do.
TEST_F(Spies, InfiltrationSkipsOnlyTheSpiesOfPlayersOutOfTheRace) {
    TSpy& onEliminated = AddSpy(third);
    third->Eliminated = true;
    target->Spies->CreateSpyOn(owner);
    target->Eliminated = true;
    Script({0});
    game->CreationProgress.AdvanceSpies();
    ExpectAllDrawsTaken();
    EXPECT_TRUE(onEliminated.infiltrated);
    EXPECT_FALSE(target->Spies->GetSpy(0).infiltrated);
}
