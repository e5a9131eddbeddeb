#include "Trail_world.h"

#include "Notes.h"
#include "Product.h"
#include "Qt_printers.h"
#include "Scripted_messages.h"
#include "Surrogate.h"
#include "Test_support.h"

#include <gtest/gtest.h>

namespace {

// The trail world with running mates in play: the candidate and his running mate both stand in the first
// riding, which is the candidate's home and where both plan to be; nobody has anything planned.
class PersonalDay : public TTrailGame {
public:
    void SetUp() override {
        TTrailGame::SetUp();
        ASSERT_GE(root->GetFundamentalCount(), 3);
        second = root->GetFundamental(1);
        third = root->GetFundamental(2);
        game->ViceLeadersEnabled = true;
        mate->Activities = std::make_unique<TActivities>(game.get(), mate->Id);
        mate->HomeUnit = riding;
        for (auto& each : game->Players.List)
            each->Leader->Activities->Clear();
        leader->Locations = {riding->Name, riding->Name, riding->Name};
        mate->Location = mate->BaseLocation = riding->Name;
        leader->Funds.Funds = 1000000;
    }

    // A record of the kind on the day (0 today), on TAX for the candidate's own cause.
    TActivity* Schedule(TActivities& list, int kind, const QString& unitName, int day = 0) const {
        TActivity* activity = list.AddActivity(game->Calendar.CurrentDate + day);
        activity->Kind = kind;
        activity->UnitName = unitName;
        activity->IssueName = tax->Id;
        activity->LeaderName = leader->Id;
        return activity;
    }
    int NotesOf(int category) const {
        int count = 0;
        for (const auto& each : player->NoteCategories)
            count += each == std::optional<int>(category) ? 1 : 0;
        return count;
    }
    // The candidate's momentum in the first riding, which rules the power of his appearances there.
    void SetPower(double momentum) const { riding->Issues.SetMomentum(momentum, leader); }

    TPU* second = nullptr;
    TPU* third = nullptr;
};

} // namespace

// ---- The walk, the travel and the clearing ----

TEST_F(PersonalDay, EachMoveBetweenUnitsCostsTwoAndTheDayEndsInThePlannedUnit) {
    const QString A = riding->Name, B = second->Name;
    const struct {
        const char* what;
        bool vice;
        double energy;
        std::vector<QString> units; // records of a kind without a routine, today
        QString planned;
        double expectedEnergy;
        QString expectedWhere;
    } cases[] = {
        {"nothing today, planned elsewhere: one move", false, 50, {}, B, 48, B},
        {"two in B: one move for the pair", false, 50, {B, B}, "", 48, B},
        {"A, then B, then back to the planned A", false, 50, {A, B}, A, 46, A},
        {"a record without a place never moves", false, 50, {""}, "", 50, A},
        {"the candidate's points go below zero", false, 1, {}, B, -1, B},
        {"the running mate's stop at zero", true, 1, {}, B, 0, B},
        {"the running mate travels the same way", true, 50, {A, B}, A, 46, A},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        leader->Locations = {A, A, A};
        mate->Location = mate->BaseLocation = A;
        leader->Energy = mate->EnergyPoints = 50;
        TActivities& list = c.vice ? *mate->Activities : *leader->Activities;
        for (const QString& unit : c.units)
            Schedule(list, 9, unit);
        Schedule(list, 9, B, 1);
        (c.vice ? mate->EnergyPoints : leader->Energy) = c.energy;
        (c.vice ? mate->BaseLocation : leader->Locations.Base) = c.planned;

        activities().RunScheduledActivities();

        EXPECT_DOUBLE_EQ(c.vice ? mate->EnergyPoints : leader->Energy, c.expectedEnergy);
        EXPECT_EQ(c.vice ? mate->Location : leader->Locations.Current, c.expectedWhere);
        EXPECT_EQ(c.vice ? mate->BaseLocation : leader->Locations.Base, c.expectedWhere);
        EXPECT_DOUBLE_EQ(c.vice ? leader->Energy : mate->EnergyPoints, 50) << "the other stayed put";
        ASSERT_EQ(list.GetCount(), 1) << "tomorrow's record stays";
        EXPECT_EQ(list.GetActivity(0)->Date, game->Calendar.CurrentDate + 1);
        list.Clear();
    }
}

TEST_F(PersonalDay, OneDayOfEveryKindInMixedUnitsRunsEachAndLeavesNoRecordOfTheDay) {
    CreationFixture::CountFirstDay(*game);
    leader->Energy = mate->EnergyPoints = 100;
    leader->DaysOffTrail = 9;
    for (TActivities* list : {leader->Activities.get(), mate->Activities.get()}) {
        Schedule(*list, 1, "");
        Schedule(*list, 3, second->Name);
        Schedule(*list, 4, second->Name);
        Schedule(*list, 5, riding->Name);
        Schedule(*list, 6, third->Name);
        Schedule(*list, 2, "");
        Schedule(*list, 4, third->Name, 1);
    }
    const double funds = leader->Funds.Funds;

    activities().RunScheduledActivities();

    // Each: practice 5 + 5, speech, barnstorm, fundraiser and rally 10 each; travel to the second riding,
    // the first, the third and home again: 8.
    EXPECT_DOUBLE_EQ(leader->Energy, 42);
    EXPECT_DOUBLE_EQ(mate->EnergyPoints, 42);
    EXPECT_EQ(leader->Locations.Current, riding->Name);
    EXPECT_EQ(mate->Location, riding->Name);
    EXPECT_EQ(leader->DaysOffTrail, 0);
    for (TPU* unit : {second, third}) {
        EXPECT_EQ(leader->BarnstormCounts.GetCount(unit), 1) << "barnstorm and rally counted";
        EXPECT_EQ(mate->GetBarnstormCount(unit), 1);
    }
    EXPECT_EQ(NotesOf(TNotes::Progress), 4) << "two practice days each";
    EXPECT_NE(leader->Funds.Funds, funds) << "fundraisers and rallies";
    for (TActivities* list : {leader->Activities.get(), mate->Activities.get()}) {
        ASSERT_EQ(list->GetCount(), 1);
        EXPECT_EQ(list->GetActivity(0)->Date, game->Calendar.CurrentDate + 1);
    }
}

TEST_F(PersonalDay, ClearingTakesTheDayFromEveryListAndOnlyWhatItsRulesAllow) {
    TPlayer* out = rival;
    out->Eliminated = true;
    out->Leader->Energy = 50;
    const TDateValue today = game->Calendar.CurrentDate;
    // today, yesterday, today, today, tomorrow
    for (int day : {0, -1, 0, 0, 1})
        Schedule(*out->Leader->Activities, 1, "", day);
    Schedule(*mate->Activities, 1, "");
    game->ViceLeadersEnabled = false;
    mate->EnergyPoints = 50;

    activities().RunScheduledActivities();

    ASSERT_EQ(out->Leader->Activities->GetCount(), 2) << "an eliminated candidate's day goes undone";
    EXPECT_EQ(out->Leader->Activities->GetActivity(0)->Date, today - 1);
    EXPECT_EQ(out->Leader->Activities->GetActivity(1)->Date, today + 1);
    EXPECT_DOUBLE_EQ(out->Leader->Energy, 50);
    EXPECT_TRUE(out->Notes.isEmpty());
    EXPECT_EQ(mate->Activities->GetCount(), 1) << "running mates out of play keep their day";
    EXPECT_DOUBLE_EQ(mate->EnergyPoints, 50);

    game->ViceLeadersEnabled = true;
    game->Players.GetPlayerAt(1)->RunningMate.reset();
    activities().ClearViceLeaderActivities();
    EXPECT_EQ(mate->Activities->GetCount(), 0) << "a player without one is passed over";
}

// ---- Barnstorms, rallies and practice ----

TEST_F(PersonalDay, AppearancesCostCountAndEndTheDaysOffTrailAsTheirActorAndKindSay) {
    const struct {
        const char* what;
        bool vice;
        int kind;
        int countBefore;
        int expectedCount;
        double expectedEnergy;
        int expectedDaysOff;
    } cases[] = {
        {"the candidate's barnstorm, 9 to 10", false, 4, 9, 10, -6, 0},
        {"the candidate's barnstorm at 10 stays", false, 4, 10, 10, -6, 0},
        {"the candidate's rally counts on past 10", false, 6, 10, 11, -6, 0},
        {"the running mate's barnstorm, 9 to 10, energy stops at 0", true, 4, 9, 10, 0, 7},
        {"the running mate's barnstorm at 10 stays", true, 4, 10, 10, 0, 7},
        {"the running mate's rally counts on past 10", true, 6, 10, 11, 0, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        leader->Energy = mate->EnergyPoints = 4;
        leader->DaysOffTrail = 7;
        leader->BarnstormCounts.AddCount(riding, c.countBefore - leader->BarnstormCounts.GetCount(riding));
        mate->AddBarnstormCount(riding, c.countBefore - mate->GetBarnstormCount(riding));
        TActivity* activity = Schedule(*leader->Activities, c.kind, riding->Name);
        if (c.vice)
            c.kind == 4 ? activities().DoViceLeaderBarnstorm(mate, *activity)
                        : activities().DoViceLeaderRally(mate, *activity);
        else
            c.kind == 4 ? activities().DoLeaderBarnstorm(leader, *activity)
                        : activities().DoLeaderRally(leader, *activity);
        EXPECT_EQ(c.vice ? mate->GetBarnstormCount(riding) : leader->BarnstormCounts.GetCount(riding),
                  c.expectedCount);
        EXPECT_DOUBLE_EQ(c.vice ? mate->EnergyPoints : leader->Energy, c.expectedEnergy);
        EXPECT_DOUBLE_EQ(c.vice ? leader->Energy : mate->EnergyPoints, 4) << "the other is not tired";
        EXPECT_EQ(leader->DaysOffTrail, c.expectedDaysOff);
        leader->Activities->Clear();
    }
}

TEST_F(PersonalDay, ARallyIsPaidByTheCandidateAndHeldOnlyWhileHisFundsAreAboveZero) {
    const struct {
        const char* what;
        bool vice;
        double power;
        double funds;
        bool held;
    } cases[] = {
        {"the candidate's, funds at exactly 0: nothing at all", false, 5, 0, false},
        {"the running mate's, candidate's funds below 0", true, 5, -5, false},
        {"the candidate's with 1 left: held, funds go below 0", false, 5, 1, true},
        {"the running mate's, paid by the candidate", true, 5, 1, true},
        {"power below 0 draws nobody: free, still held", false, -50, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetPower(c.power);
        leader->Funds.Funds = c.funds;
        leader->Energy = mate->EnergyPoints = 50;
        leader->DaysOffTrail = 3;
        const int leaderCount = leader->BarnstormCounts.GetCount(riding);
        const int mateCount = mate->GetBarnstormCount(riding);
        player->Notes.clear();
        const int kind = c.vice ? 1 : 0;
        const double cost = 5 * activities().GetRallyAttendance(
                                    3 * activities().BarnstormPower(player, tax, player, kind, riding,
                                                                    nullptr, nullptr, true),
                                    riding);
        if (c.power < 0)
            ASSERT_EQ(cost, 0);
        else
            ASSERT_GT(cost, 1);
        TActivity* activity = Schedule(*leader->Activities, 6, riding->Name);
        {
            // A rally not held is not resolved either: it draws nothing.
            std::optional<TScriptedRandomScope> none;
            if (!c.held)
                none.emplace();
            c.vice ? activities().DoViceLeaderRally(mate, *activity)
                   : activities().DoLeaderRally(leader, *activity);
        }
        EXPECT_DOUBLE_EQ(leader->Funds.Funds, c.held ? c.funds - cost : c.funds);
        EXPECT_DOUBLE_EQ(c.vice ? mate->EnergyPoints : leader->Energy, c.held ? 40 : 50);
        EXPECT_DOUBLE_EQ(c.vice ? leader->Energy : mate->EnergyPoints, 50);
        EXPECT_EQ(leader->BarnstormCounts.GetCount(riding), leaderCount + (c.held && !c.vice ? 1 : 0));
        EXPECT_EQ(mate->GetBarnstormCount(riding), mateCount + (c.held && c.vice ? 1 : 0));
        EXPECT_EQ(leader->DaysOffTrail, c.held && !c.vice ? 0 : 3);
        if (!c.held) {
            EXPECT_TRUE(player->Notes.isEmpty());
        }
        leader->Activities->Clear();
    }
}

TEST_F(PersonalDay, AnAppearanceNamingNothingIsSkippedWithoutCostOrDraw) {
    const struct {
        const char* what;
        QString unit;
        QString issue;
        QString target;
    } cases[] = {
        {"no such unit", "NO_SUCH_UNIT", "TAX", ""},
        {"no such issue", "", "NO_SUCH_ISSUE", ""},
        {"no such leader", "", "TAX", "NO_SUCH_LEADER"},
    };
    TScriptedMessages messages;
    for (const auto& c : cases) {
        for (int kind : {4, 6}) {
            for (bool vice : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << c.what << ", kind " << kind << (vice ? ", running mate" : ""));
                leader->Energy = mate->EnergyPoints = 50;
                leader->DaysOffTrail = 3;
                TActivity* activity =
                    Schedule(*leader->Activities, kind, c.unit.isEmpty() ? riding->Name : c.unit);
                activity->IssueName = c.issue;
                if (!c.target.isEmpty())
                    activity->LeaderName = c.target;
                const double funds = leader->Funds.Funds;
                {
                    TScriptedRandomScope none;
                    if (vice)
                        kind == 4 ? activities().DoViceLeaderBarnstorm(mate, *activity)
                                  : activities().DoViceLeaderRally(mate, *activity);
                    else
                        kind == 4 ? activities().DoLeaderBarnstorm(leader, *activity)
                                  : activities().DoLeaderRally(leader, *activity);
                }
                EXPECT_DOUBLE_EQ(leader->Energy, 50);
                EXPECT_DOUBLE_EQ(mate->EnergyPoints, 50);
                EXPECT_DOUBLE_EQ(leader->Funds.Funds, funds);
                EXPECT_EQ(leader->DaysOffTrail, 3);
                EXPECT_EQ(leader->BarnstormCounts.GetCount(riding), 0);
                EXPECT_EQ(mate->GetBarnstormCount(riding), 0);
                EXPECT_TRUE(player->Notes.isEmpty());
                leader->Activities->Clear();
            }
        }
    }
    EXPECT_EQ(messages.logged.size(), 12) << "one line for each skipped";
}

TEST_F(PersonalDay, TheIntuitionRollRewardsAThemeIssueAndNothingForAnEmptySlot) {
    // Nothing else of the barnstorm succeeds: power below 0 draws nothing and no theme slot has a level.
    SetPower(-50);
    Theme& theme = player->PlayerTheme;
    theme.SetSlotIssue(tax, 0);
    theme.SetSlotIssue(nullptr, 1);
    theme.SetSlotIssue(fjords, 2);
    for (int i = 0; i < theme.IssueLevels.Count(); ++i)
        theme.IssueLevels.SetKey(i, 0);
    const struct {
        const char* what;
        int slot;
        int taxBonus;
        int fjordsBonus;
        int notes;
    } cases[] = {
        {"the first slot's issue", 0, 1, 0, 1},
        {"the last slot's issue", 2, 0, 1, 1},
        {"an empty slot: the draws are taken, nothing comes of them", 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetBonus(leader, tax, 0);
        SetBonus(leader, fjords, 0);
        player->Notes.clear();
        player->NoteCategories.clear();
        TActivity* activity = Schedule(*leader->Activities, 4, riding->Name);
        TScriptedRandomScope random;
        // The bonus's chance and its slot, then the quiet end of the trail: the story, the gaffe, the pie,
        // the protesters' issue and chance, the insight and the resolution's own intuition chance.
        random.Script().wholes = {0, c.slot, 9999, 9999, 9999, 0, 9999, 9999, 9999};
        activities().DoLeaderBarnstorm(leader, *activity);
        EXPECT_TRUE(random.Script().wholes.empty());
        EXPECT_EQ(leader->IssueBonuses.GetBonus(tax->Id), c.taxBonus);
        EXPECT_EQ(leader->IssueBonuses.GetBonus(fjords->Id), c.fjordsBonus);
        EXPECT_EQ(NotesOf(TNotes::Breakthroughs), c.notes);
        if (c.notes) {
            EXPECT_EQ(player->Notes.value(0), "You received an intuition bonus for " +
                                                  (c.slot == 0 ? tax : fjords)->Name +
                                                  " from barnstorming! (+1 to issue.)");
        }
        leader->Activities->Clear();
    }
}

TEST_F(PersonalDay, APracticeDayAdvancesTheSkillThenTiresThenTellsItsOwnPlayer) {
    leader->Attributes.issue_familiarity = 5;
    leader->Attributes.issue_familiarity_progress = 40;
    const struct {
        const char* what;
        bool vice;
        int kind;
        double expectedEnergy;
        QString opening;
    } cases[] = {
        {"the candidate's issue knowledge", false, 1, -2,
         "Issue Familiarity progress increased by 5 to 45/55."},
        {"the candidate's debate preparation", false, 2, -2, "Debating Skill progress increased by 5"},
        {"the running mate's issue knowledge", true, 1, 0, "Berg Issue Familiarity progress increased by 5"},
        {"the running mate's debate preparation", true, 2, 0, "Berg Debating Skill progress increased by 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        leader->Energy = mate->EnergyPoints = 3;
        player->Notes.clear();
        player->NoteCategories.clear();
        const int days = leader->DaysOffTrail = 6;
        TActivity* activity = Schedule(*leader->Activities, c.kind, "");
        TScriptedRandomScope random;
        random.Script().wholes = {0};
        if (c.vice)
            c.kind == 1 ? activities().DoViceLeaderIssueKnowledge(mate, *activity)
                        : activities().DoViceLeaderDebatePrep(mate, *activity);
        else
            c.kind == 1 ? activities().DoLeaderIssueKnowledge(leader, *activity)
                        : activities().DoLeaderDebatePrep(leader, *activity);
        EXPECT_DOUBLE_EQ(c.vice ? mate->EnergyPoints : leader->Energy, c.expectedEnergy);
        ASSERT_EQ(player->Notes.size(), 1);
        EXPECT_TRUE(player->Notes[0].startsWith(c.opening)) << player->Notes[0].toStdString();
        EXPECT_EQ(player->NoteCategories.value(0), std::optional<int>(TNotes::Progress));
        EXPECT_TRUE(rival->Notes.isEmpty());
        EXPECT_EQ(leader->DaysOffTrail, days);
        leader->Activities->Clear();
    }
}

// ---- Rest ----

TEST_F(PersonalDay, IdleCampaignersRestUpTo100WithTwoMoreAtHome) {
    ASSERT_TRUE(ProductInfo.IsCanada) << "the edition's word below";
    const QString open = "Your leader had no activities scheduled, and so rested. +";
    const struct {
        const char* what;
        bool vice;
        double energy;
        double staminaLevel;
        bool atHome;
        bool scheduledLater;
        double expected;
        QString note; // empty: no note
    } cases[] = {
        {"full already: nothing", false, 100, 3, true, false, 100, ""},
        {"cut to 100 away", false, 99, 3, false, false, 100, open + "1 extra Energy Points (99 -> 100)."},
        {"cut to 100 at home, the bonus still told", false, 98.5, 3, true, false, 100,
         open + "1.5 extra Energy Points (98.5 -> 100, +2 bonus for being in home riding)."},
        {"below zero", false, -4, 3, false, false, -1, open + "3 extra Energy Points (-4 -> -1)."},
        {"stamina 6 at home", false, 50, 3.5, true, false, 55.5,
         open + "5.5 extra Energy Points (50 -> 55.5, +2 bonus for being in home riding)."},
        {"something planned for tomorrow: no rest", false, 50, 3, true, true, 50, ""},
        {"the running mate away", true, 40, 3, false, false, 43,
         "Berg had no activities scheduled, and so rested. +3 Energy Points (40 -> 43)."},
        {"the running mate at home", true, 40, 3, true, false, 45,
         "Berg had no activities scheduled, and so rested. +5 Energy Points (40 -> 45, +2 bonus for being in "
         "home state)."},
        {"the running mate with something planned", true, 40, 3, true, true, 40, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        player->Notes.clear();
        player->NoteCategories.clear();
        leader->Activities->Clear();
        mate->Activities->Clear();
        leader->Energy = mate->EnergyPoints = 70;
        Schedule(*leader->Activities, 1, "", 1); // the other one does not rest
        Schedule(*mate->Activities, 1, "", 1);
        TActivities& list = c.vice ? *mate->Activities : *leader->Activities;
        if (!c.scheduledLater)
            list.Clear();
        (c.vice ? mate->EnergyPoints : leader->Energy) = c.energy;
        (c.vice ? mate->StaminaLevel : leader->EnergyFromStamina) = c.staminaLevel;
        (c.vice ? mate->BaseLocation : leader->Locations.Base) = c.atHome ? riding->Name : second->Name;

        activities().RestIdleLeaders();
        activities().RestIdleViceLeaders();

        EXPECT_DOUBLE_EQ(c.vice ? mate->EnergyPoints : leader->Energy, c.expected);
        EXPECT_DOUBLE_EQ(c.vice ? leader->Energy : mate->EnergyPoints, 70);
        if (c.note.isEmpty()) {
            EXPECT_TRUE(player->Notes.isEmpty());
        } else {
            EXPECT_EQ(player->Notes, QStringList{c.note});
            EXPECT_EQ(player->NoteCategories.value(0), std::optional<int>(TNotes::Activities));
        }
    }
}

TEST_F(PersonalDay, ARunningMateRestsOnlyInPlayAndWithoutAHomeGetsNoBonus) {
    leader->Activities->Clear();
    Schedule(*leader->Activities, 1, "", 1);
    mate->StaminaLevel = 3;
    mate->EnergyPoints = 40;
    game->ViceLeadersEnabled = false;
    activities().RestIdleViceLeaders();
    EXPECT_DOUBLE_EQ(mate->EnergyPoints, 40);

    game->ViceLeadersEnabled = true;
    mate->HomeUnit = nullptr;
    mate->BaseLocation = riding->Name;
    activities().RestIdleViceLeaders();
    EXPECT_DOUBLE_EQ(mate->EnergyPoints, 43);
    EXPECT_EQ(player->Notes,
              QStringList{"Berg had no activities scheduled, and so rested. +3 Energy Points (40 -> 43)."});
}

TEST_F(PersonalDay, EliminatedCandidatesRestToo) {
    rival->Eliminated = true;
    rival->Leader->Energy = 10;
    rival->Leader->EnergyFromStamina = 2;
    rival->Leader->Locations.Base = rival->Leader->Locations.Home;
    activities().RestIdleLeaders();
    EXPECT_DOUBLE_EQ(rival->Leader->Energy, 14);
    EXPECT_EQ(rival->Notes.size(), 1);
}

// ---- Days off the trail and fading visits ----

TEST_F(PersonalDay, EveryFourteenthDayOffTheTrailMakesADamagingStory) {
    ASSERT_FALSE(ProductInfo.IsCongressional);
    const struct {
        const char* what;
        int status;
        int daysBefore;
        double command;
        int expectedDays;
        int expectedPower; // -1: no story
    } cases[] = {
        {"day 13", TLeader::TStatus::Official, 12, 7, 13, -1},
        {"day 14, Command 7", TLeader::TStatus::Official, 13, 7, 14, 4},
        {"day 28, Command 0", TLeader::TStatus::Official, 27, 0, 28, 0},
        {"day 42, Command 10", TLeader::TStatus::Official, 41, 10, 42, 5},
        {"day 14, Command 4", TLeader::TStatus::Official, 13, 4, 14, 2},
        {"day 15", TLeader::TStatus::Official, 14, 7, 15, -1},
        {"undecided: not counted", TLeader::TStatus::Undecided, 13, 7, 13, -1},
        {"not seeking: not counted", TLeader::TStatus::NotSeeking, 13, 7, 13, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (auto& each : game->Players.List)
            each->Leader->Status.Value = TLeader::TStatus::Undecided;
        leader->Status.Value = c.status;
        leader->DaysOffTrail = c.daysBefore;
        leader->CommandStrength = c.command;
        const int before = StoryCount();
        activities().ReportLeadersOffCampaignTrail();
        EXPECT_EQ(leader->DaysOffTrail, c.expectedDays);
        ASSERT_EQ(StoryCount(), before + (c.expectedPower >= 0 ? 1 : 0));
        if (c.expectedPower < 0)
            continue;
        const TNewsStory* story = LastStory();
        EXPECT_EQ(story->Headline, leader->Name.LastName + " Not On Campaign Trail");
        EXPECT_EQ(story->Player, player);
        EXPECT_EQ(story->Extent, c.expectedPower);
        EXPECT_EQ(story->Slant, -1);
        EXPECT_EQ(story->Issue, game->Issues.FindIssue(QStringLiteral("leadership")));
    }
}

TEST_F(PersonalDay, EliminatedCandidatesAreNotCountedOffTheTrail) {
    rival->Eliminated = true;
    rival->Leader->Status.Value = TLeader::TStatus::Official;
    rival->Leader->DaysOffTrail = 13;
    activities().ReportLeadersOffCampaignTrail();
    EXPECT_EQ(rival->Leader->DaysOffTrail, 13);
}

TEST_F(PersonalDay, VisitCountsFadeByOneADayNeverBelowZero) {
    surrogate->Active = true;
    ASSERT_EQ(game->Surrogates.GetActiveSurrogate(player, 0), surrogate);
    const struct {
        const char* what;
        bool matesInPlay;
        bool eliminated;
        int days;
        std::array<int, 2> expected; // the first and second riding
        int expectedMate;            // the first riding
    } cases[] = {
        {"one day", true, false, 1, {2, 0}, 2},
        {"three days", true, false, 3, {0, 0}, 0},
        {"running mates out of play", false, false, 1, {2, 0}, 3},
        {"an eliminated player's counts stay", true, true, 1, {3, 0}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game->ViceLeadersEnabled = c.matesInPlay;
        player->Eliminated = c.eliminated;
        leader->BarnstormCounts.AddCount(riding, 3 - leader->BarnstormCounts.GetCount(riding));
        leader->BarnstormCounts.AddCount(second, -leader->BarnstormCounts.GetCount(second));
        mate->AddBarnstormCount(riding, 3 - mate->GetBarnstormCount(riding));
        surrogate->BarnstormTally.clear();
        surrogate->AddPointsFor(riding->Name, 3);
        for (int day = 0; day < c.days; ++day)
            activities().DecayVisitCounts();
        EXPECT_EQ(leader->BarnstormCounts.GetCount(riding), c.expected[0]);
        EXPECT_EQ(leader->BarnstormCounts.GetCount(second), c.expected[1]);
        EXPECT_EQ(mate->GetBarnstormCount(riding), c.expectedMate);
        EXPECT_EQ(surrogate->GetPointsFor(riding->Name), c.expected[0]);
    }
    player->Eliminated = false;
    surrogate->Active = false;
    activities().DecayVisitCounts();
    EXPECT_EQ(surrogate->GetPointsFor(riding->Name), 3) << "a surrogate not at work keeps its count";
}
