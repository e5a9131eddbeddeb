// Scandals from research to their end: exposure, the local scandals' days, and the national fallout.

#include "Scandal_world.h"

#include "Campaign_regional.h"
#include "Player.h"
#include "Product.h"
#include "Research.h"

namespace {

class Scandals : public ScandalWorld {
protected:
    // A completed scandal of the owner's on the target, leaked.
    TBreakthrough& LeakedScandal(TPU* unit, int damage, TPlayer* on = nullptr) {
        TBreakthrough* item =
            owner->Research->StartBreakthrough(issue, on ? on : target, TBreakthrough::Scandal, unit);
        item->state = TBreakthrough::Completed;
        item->damage = damage;
        item->usesLeft = 0;
        return *item;
    }
    QString Unit(const TPU* unit) const { return unit->Description.Name; }
};

// The lines of the player's notes from the given one on.
QStringList NotesFrom(const TPlayer* player, qsizetype first) {
    return player->Notes.mid(first);
}

} // namespace

// Researched, leaked, broken in a riding, grown to the national news once, fought down and exhausted. A
// campaign without a ballot line in the riding takes no part in the contest.
TEST_F(Scandals, AScandalsRoadFromResearchToItsEnd) {
    for (const auto& player : game->Players.List)
        if (player.get() != owner && player.get() != target)
            player->Leader->Nominee = false;
    ASSERT_EQ(riding->GetLeaderCampaign(third->Leader), nullptr);
    std::vector<TCampaignRegional*> lines;
    for (TPlayer* player : {owner, target}) {
        TCampaignRegional* line = riding->GetLeaderCampaign(player->Leader);
        ASSERT_TRUE(line);
        line->OrgStrengthLevel = 0;
        line->Targeted = false;
        lines.push_back(line);
    }
    TIssue* there = riding->Issues.FindIssue(issue->Id);
    there->SetValueFor(target->Leader, 1.0);

    // Researched: a sure completion, then the two damage draws come out High.
    TBreakthrough* item = owner->Research->StartBreakthrough(issue, target, TBreakthrough::Scandal, riding);
    item->progress = 100;
    Script({0, 0, 0});
    game->CreationProgress.ProgressResearch();
    ASSERT_TRUE(item->IsCompleted());
    EXPECT_EQ(item->damage, 2);

    // Leaked: it breaks in the riding today and is not run until tomorrow.
    owner->Research->SetBreakthroughUses(*item, 0);
    const QString label = riding->GetCandidateLabel(target, false);
    const QString where = QStringLiteral("Local scandal in ") + Unit(riding) + QStringLiteral(" on ");
    qsizetype seen = target->Notes.size();
    game->Scandals.RunDailyScandals();
    EXPECT_EQ(owner->Research->GetBreakthroughCount(), 0);
    ASSERT_EQ(game->Scandals.Effects.size(), 1u);
    const TBreakthroughEffect& scandal = *game->Scandals.Effects.front();
    EXPECT_EQ(scandal.power, 9);
    EXPECT_FALSE(scandal.nationalStory);
    EXPECT_EQ(NotesFrom(target, seen),
              QStringList{QStringLiteral("Local scandal on ") + label + QStringLiteral(" in ") +
                          Unit(riding) +
                          QStringLiteral("! Can help spin scandal by viewing that district.")});
    EXPECT_TRUE(StoryHeadlines().filter(QStringLiteral("Scandal!!!")).isEmpty());

    // Day one at power 9: its damage (90%: won), the national story, then the target wins the tie at 0.
    seen = target->Notes.size();
    Script({0}, {0.5, 0.5});
    game->Scandals.RunDailyScandals();
    ExpectAllDrawsTaken();
    EXPECT_EQ(there->GetValueFor(target->Leader), 0.0);
    const TNewsStory* story = LastStory();
    ASSERT_TRUE(story);
    EXPECT_EQ(story->Headline, label + QStringLiteral(" Scandal!!!"));
    EXPECT_EQ(story->Player, target);
    EXPECT_EQ(story->Issue, issue);
    EXPECT_EQ(story->Extent, 3);
    EXPECT_EQ(story->Slant, -1);
    EXPECT_EQ(story->Kind, 2);
    EXPECT_EQ(NotesFrom(target, seen),
              (QStringList{where + label + QStringLiteral(" causes national news story!"),
                           where + LastName(target) + QStringLiteral(" decreased to Power 8.")}));
    EXPECT_EQ(NotesFrom(owner, owner->Notes.size() - 2), NotesFrom(target, seen));
    EXPECT_EQ(scandal.power, 8);
    EXPECT_TRUE(scandal.nationalStory);

    // The owner's organisation outdraws the target: the scandal grows back to 9, with no second story.
    const int stories = game->News.Current()->GetStoryCount();
    lines[0]->OrgStrengthLevel = 2;
    seen = target->Notes.size();
    Script({9999}, {0.9, 0.5});
    game->Scandals.RunDailyScandals();
    EXPECT_EQ(NotesFrom(target, seen),
              QStringList{where + LastName(target) + QStringLiteral(" increased to Power 9.")});
    EXPECT_EQ(game->News.Current()->GetStoryCount(), stories);
    EXPECT_EQ(scandal.targetWins, 0);

    // Three falls in a row end it, whatever its power. The target's spin order is used up by the first.
    lines[0]->OrgStrengthLevel = 0;
    lines[1]->SpinScandal = true;
    seen = target->Notes.size();
    Script({9999, 9999, 9999}, {0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
    for (int day = 0; day < 3; ++day)
        game->Scandals.RunDailyScandals();
    ExpectAllDrawsTaken();
    EXPECT_FALSE(lines[1]->SpinScandal);
    EXPECT_EQ(NotesFrom(target, seen),
              (QStringList{where + LastName(target) + QStringLiteral(" decreased to Power 8."),
                           where + LastName(target) + QStringLiteral(" decreased to Power 7."),
                           where + LastName(target) + QStringLiteral(" decreased to Power 6."),
                           where + LastName(target) + QStringLiteral(" exhausted itself.")}));
    EXPECT_TRUE(game->Scandals.Effects.empty());
    EXPECT_EQ(there->GetValueFor(target->Leader), 0.0);
}

// A scandal at power 1 that falls ends the same day; one whose target has left goes without a word, and the
// scandal after it still runs that day.
TEST_F(Scandals, AFallFromPowerOneEndsItAndALeftTargetDropsItSilently) {
    for (int i = 0; i < game->PlayerCount(); ++i)
        if (TCampaignRegional* line = riding->GetLeaderCampaign(PlayerAt(i)->Leader)) {
            line->OrgStrengthLevel = 0;
            line->Targeted = false;
        }
    int lines = 0;
    for (int i = 0; i < game->PlayerCount(); ++i)
        lines += riding->GetLeaderCampaign(PlayerAt(i)->Leader) ? 1 : 0;
    game->Scandals.Effects.push_back(std::make_unique<TBreakthroughEffect>(issue, owner, riding, 4));
    game->Scandals.Effects.push_back(std::make_unique<TBreakthroughEffect>(issue, target, riding, 1));
    owner->Eliminated = true;
    const qsizetype seen = target->Notes.size();
    Script({9999}, std::deque<double>(static_cast<std::size_t>(lines), 0.5));
    game->Scandals.RunDailyScandals();
    ExpectAllDrawsTaken();
    const QString where = QStringLiteral("Local scandal in ") + riding->Description.Name +
                          QStringLiteral(" on ") + LastName(target);
    EXPECT_EQ(NotesFrom(target, seen), (QStringList{where + QStringLiteral(" decreased to Power 0."),
                                                    where + QStringLiteral(" exhausted itself.")}));
    EXPECT_TRUE(game->Scandals.Effects.empty());
}

// A scandal researched on the universal unit breaks nationally at once, by its severity (a level above High
// counts as Medium): relations, the notes in order, the stick test, the story, the fallout.
TEST_F(Scandals, ANationalScandalCostsRelationsMayStickAndMakesTheNews) {
    struct TCase {
        const char* what;
        int damage;
        int bonus;
        int stickDraw;
        int magnitude;
        bool sticks;
    };
    const TCase cases[] = {
        {"Low never sticks", 0, 2, 0, 3, false},         {"Medium sticks at 40%", 1, 2, 3999, 6, true},
        {"Medium fails its test", 1, 2, 4000, 6, false}, {"High sticks", 2, 2, 0, 9, true},
        {"High on a bonus of 1", 2, 1, 0, 9, false},     {"a stored 5 is Medium", 5, 2, 3999, 6, true},
    };
    const QString name = root->GetCandidateLabel(target, false);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        TLeader* leader = target->Leader;
        leader->IssueBonuses.AddBonus(issue->Id, c.bonus - leader->IssueBonuses.GetBonus(issue->Id));
        LeakedScandal(root, c.damage);
        owner->PolicySpeeches.SetAvailable(issue->Id, false);
        game->SetMutualRelations(owner->Leader, target->Leader, 50);
        const qsizetype seen = third->Notes.size();
        Script({c.stickDraw});
        game->Scandals.RunDailyScandals();
        ExpectAllDrawsTaken();
        EXPECT_EQ(Relation(owner, target), 50 - c.magnitude);
        EXPECT_EQ(Relation(target, owner), 50 - c.magnitude);
        QStringList expected{QStringLiteral("Scandal on ") + name + QStringLiteral("!")};
        if (c.sticks)
            expected.append(QStringLiteral("Scandal on ") + name + QStringLiteral(" sticks! (-1 to ") +
                            issue->Name + QStringLiteral(".)"));
        expected.append(QString());
        EXPECT_EQ(NotesFrom(third, seen), expected);
        EXPECT_EQ(leader->IssueBonuses.GetBonus(issue->Id), c.sticks ? c.bonus - 1 : c.bonus);
        const TNewsStory* story = LastStory();
        ASSERT_TRUE(story);
        EXPECT_EQ(story->Headline, name + QStringLiteral(" Scandal!!!"));
        EXPECT_EQ(story->Extent, c.magnitude);
        EXPECT_EQ(story->Slant, -1);
        EXPECT_EQ(story->Kind, 2);
        EXPECT_EQ(owner->Research->GetBreakthroughCount(), 0);
        EXPECT_TRUE(owner->PolicySpeeches.IsAvailable(issue->Id));
        EXPECT_TRUE(game->Scandals.Effects.empty());
    }
}

// Only leaked scandals break, two side by side both; a leaked scandal on a campaign that has left the race
// goes unseen.
TEST_F(Scandals, OnlyLeakedScandalsBreakAndOneOnAnEliminatedTargetGoesUnseen) {
    TBreakthrough& kept = LeakedScandal(riding, 1);
    kept.usesLeft = 2;
    TBreakthrough* insight =
        owner->Research->StartBreakthrough(issue, nullptr, TBreakthrough::Insight, riding);
    insight->usesLeft = 0;
    LeakedScandal(riding, 0);
    LeakedScandal(riding, 2);
    LeakedScandal(riding, 1, third);
    third->Eliminated = true;
    const qsizetype seen = target->Notes.size();
    Script({});
    game->Scandals.ExposeScandals();
    ASSERT_EQ(owner->Research->GetBreakthroughCount(), 2);
    EXPECT_EQ(&owner->Research->GetBreakthrough(0), &kept);
    EXPECT_EQ(&owner->Research->GetBreakthrough(1), insight);
    ASSERT_EQ(game->Scandals.Effects.size(), 2u);
    EXPECT_EQ(game->Scandals.Effects[0]->power, 3);
    EXPECT_EQ(game->Scandals.Effects[1]->power, 9);
    EXPECT_EQ(target->Notes.size() - seen, 2);
}

// The scandal's subject is named by edition: the last name in the presidential edition, the party's noun
// nationally and the local candidate with his party's abbreviation in a riding elsewhere.
TEST_F(Scandals, TheSubjectIsNamedByEdition) {
    const TCampaignRegional* line = riding->GetLeaderCampaign(target->Leader);
    ASSERT_TRUE(line);
    const QString local = line->CandidateName + QStringLiteral(" (") + target->Leader->Party->Abbreviation +
                          QStringLiteral(")") +
                          (line->OnBallot ? QString() : QStringLiteral(" (not on ballot)"));
    struct TCase {
        int edition;
        bool national;
        QString name;
    };
    const TCase cases[] = {
        {0, true, LastName(target)},
        {0, false, LastName(target)},
        {3, true, target->Leader->Party->NounName},
        {3, false, local},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.edition * 10 + c.national);
        LeakedScandal(c.national ? root : riding, 0);
        const qsizetype seen = target->Notes.size();
        Script({9999});
        game->Scandals.ExposeScandals(TProduct(c.edition));
        ASSERT_GT(target->Notes.size(), seen);
        EXPECT_TRUE(target->Notes[seen].contains(QStringLiteral(" on ") + c.name +
                                                 (c.national ? QStringLiteral("!") : QStringLiteral(" in "))))
            << target->Notes[seen].toStdString();
        game->Scandals.Effects.clear();
        draws->Script().wholes.clear();
    }
}

// A computer player whose theme lacks the scandal's issue draws once at 60% and puts it in the first slot
// whose issue matters less in the universal unit; a slot without an issue is passed over.
TEST_F(Scandals, ComputerThemesTakeUpAScandalsIssue) {
    TPlayer* computer = third;
    computer->PlayerType.Set(1);
    TIssue* issues[] = {game->Issues.GetIssue(0), game->Issues.GetIssue(1), game->Issues.GetIssue(2)};
    struct TCase {
        const char* what;
        int held[3]; // national issue index, -1 for empty
        double importance[3];
        int scandal;
        std::deque<int> draws;
        int held_after[3];
    };
    const TCase cases[] = {
        {"the first less important slot takes it", {0, 1, -1}, {3, 1, 2}, 2, {5999}, {0, 2, -1}},
        {"an equal importance does not yield", {0, 1, -1}, {2, 2, 2}, 2, {0}, {0, 1, -1}},
        {"the draw failed", {0, 1, -1}, {3, 1, 2}, 2, {6000}, {0, 1, -1}},
        {"already in the theme: no draw", {0, 1, -1}, {1, 1, 3}, 0, {}, {0, 1, -1}},
        {"an empty slot is passed over", {-1, 0, 1}, {1, 3, 2}, 2, {0}, {-1, 2, 1}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        Theme& theme = computer->PlayerTheme;
        for (int slot = 0; slot < 3; ++slot)
            theme.SetSlotIssue(nullptr, slot);
        for (int slot = 0; slot < 3; ++slot) {
            theme.SetSlotIssue(c.held[slot] < 0 ? nullptr : issues[c.held[slot]], slot);
            root->Issues.FindIssue(issues[slot]->Id)->Importance = c.importance[slot];
        }
        Script(c.draws);
        game->ComputerPlayers.ReactToScandalIssue(issues[c.scandal]);
        ExpectAllDrawsTaken();
        for (int slot = 0; slot < 3; ++slot)
            EXPECT_EQ(theme.GetSlotIssue(slot), c.held_after[slot] < 0 ? nullptr : issues[c.held_after[slot]])
                << slot;
    }
}
