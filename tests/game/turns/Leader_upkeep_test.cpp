#include "Game_engine.h"

#include "../people/Party_world.h"
#include "Notes.h"
#include "Product.h"
#include "Turn_game.h"
#include "Vice_leader.h"

#include <gtest/gtest.h>

namespace {

enum TTrack { LeaderIssues, LeaderDebating, MateIssues, MateDebating };

class LeaderUpkeepTest : public testing::Test {
protected:
    TPartyWorld world;
    TGameEngine& engine = world.engine;
    TLeader* a = world.AddCandidate(QStringLiteral("A"), 0);
    TPlayer& player = *a->Player;
    ViceLeader* mate = nullptr;

    void SetUp() override {
        player.RunningMate = std::make_unique<ViceLeader>();
        mate = player.RunningMate.get();
        engine.ViceLeadersEnabled = true;
        engine.Calendar.DaysPerTurn = 7;
    }

    std::pair<double*, int*> Track(TTrack track) const {
        switch (track) {
        case LeaderIssues:
            return {&a->Attributes.issue_familiarity, &a->Attributes.issue_familiarity_progress};
        case LeaderDebating:
            return {&a->Attributes.debating, &a->Attributes.debating_progress};
        case MateIssues:
            return {&mate->IssueFamiliarity, &mate->IssueFamiliarityCounter};
        case MateDebating:
            return {&mate->Debating, &mate->DebatingCounter};
        }
        return {nullptr, nullptr};
    }
};

} // namespace

// Each track alone moves (the others sit at level 5, progress 30, and only count down).
TEST_F(LeaderUpkeepTest, SkillsRiseAtTheCeilingDropWhenRunOutAndWarnOnTheTurnsLastDay) {
    struct TCase {
        const char* name;
        TTrack track;
        double level;
        int progress;
        bool lastDay;
        double levelAfter;
        int progressAfter;
        const char* note;
    };
    const TCase cases[] = {
        {"at the ceiling", LeaderIssues, 5, 55, false, 6, 10,
         "Your Issue Familiarity has increased! (5 to 6)"},
        {"one below the ceiling", LeaderIssues, 5, 54, false, 5, 53, nullptr},
        {"far beyond the ceiling: one level", LeaderIssues, 3, 200, false, 4, 10,
         "Your Issue Familiarity has increased! (3 to 4)"},
        {"nine to ten", LeaderDebating, 9, 75, false, 10, 10, "Your Debating Skill has increased! (9 to 10)"},
        {"held at the top", LeaderIssues, 10, 81, false, 10, 80, nullptr},
        {"debating held at the top", LeaderDebating, 10, 80, false, 10, 80, nullptr},
        {"a running mate's top", MateDebating, 10, 101, false, 10, 80, nullptr},
        {"run out", LeaderIssues, 6, -1, false, 5, 45, "Your Issue Familiarity has decreased."},
        {"debating run out", LeaderDebating, 6, -1, false, 5, 45, "Your Debating Skill has decreased."},
        {"a running mate's issues run out", MateIssues, 6, -1, false, 5, 45,
         "Your Vice-Leader's Issue Familiarity has decreased."},
        {"a running mate's debating run out", MateDebating, 6, -1, false, 5, 54,
         "Your Vice-Leader's Debating Skill has decreased."},
        {"a running mate's rise names no levels", MateIssues, 2, 45, false, 3, 10,
         "Your Vice-Leader's Issue Familiarity has increased!"},
        {"held at level 0, without a note", LeaderIssues, 0, -1, false, 0, 0, nullptr},
        {"level 0 on the last day warns", LeaderIssues, 0, -1, true, 0, 0,
         "You are becoming out of touch with the issues. You should do Issue Knowledge soon."},
        {"low progress, not the last day", LeaderDebating, 3, 3, false, 3, 2, nullptr},
        {"low progress on the last day", LeaderDebating, 3, 3, true, 3, 2,
         "You are losing your debating skill. You should do Debating Skill soon."},
        {"a running mate warned", MateIssues, 3, 5, true, 3, 4,
         "Your Vice-Leader is becoming out of touch with the issues. They should do Issue Knowledge soon."},
        {"a running mate's debating warned", MateDebating, 3, 0, true, 3, -1,
         "Your Vice-Leader is losing debating skill. They should do Debating Skill soon."},
        {"progress five on the last day", LeaderIssues, 3, 6, true, 3, 5, nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (TTrack other : {LeaderIssues, LeaderDebating, MateIssues, MateDebating}) {
            *Track(other).first = 5;
            *Track(other).second = 30;
        }
        *Track(c.track).first = c.level;
        *Track(c.track).second = c.progress;
        engine.Calendar.DayOfTurn = c.lastDay ? 6 : 2;
        player.Notes.clear();
        player.NoteCategories.clear();
        engine.LeaderRoster.RunSkillDrift();
        EXPECT_EQ(*Track(c.track).first, c.levelAfter);
        EXPECT_EQ(*Track(c.track).second, c.progressAfter);
        EXPECT_EQ(player.Notes, c.note ? QStringList{QString::fromLatin1(c.note)} : QStringList());
        for (TTrack other : {LeaderIssues, LeaderDebating, MateIssues, MateDebating}) {
            if (other != c.track) {
                EXPECT_EQ(*Track(other).second, 29);
            }
        }
    }
}

TEST_F(LeaderUpkeepTest, SkillsDriftForThoseInTheRaceAndNotInTheCongressionalEdition) {
    struct TCase {
        const char* name;
        int edition;
        bool notSeeking;
        bool eliminated;
        bool matesEnabled;
        int leaderAfter;
        int mateAfter;
    };
    const TCase cases[] = {
        {"rivira", 3, false, false, true, 29, 29},
        {"presidential", 0, false, false, true, 29, 29},
        {"congressional", 1, false, false, true, 30, 30},
        {"leader not seeking: his running mate drifts", 3, true, false, true, 30, 29},
        {"eliminated", 3, false, true, true, 30, 30},
        {"running mates not in play", 3, false, false, false, 29, 30},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        a->Attributes.issue_familiarity = 5;
        a->Attributes.issue_familiarity_progress = 30;
        mate->IssueFamiliarity = 5;
        mate->IssueFamiliarityCounter = 30;
        a->Status.Value = c.notSeeking ? TLeader::TStatus::NotSeeking : TLeader::TStatus::Official;
        player.Eliminated = c.eliminated;
        engine.ViceLeadersEnabled = c.matesEnabled;
        engine.LeaderRoster.RunSkillDrift(TProduct(c.edition));
        EXPECT_EQ(a->Attributes.issue_familiarity_progress, c.leaderAfter);
        EXPECT_EQ(mate->IssueFamiliarityCounter, c.mateAfter);
    }
}

TEST_F(LeaderUpkeepTest, StaminaRatesAreDerivedForEveryPlayerAndForRunningMatesInPlay) {
    TLeader* b = world.AddCandidate(QStringLiteral("B"), 1);
    b->Player->Eliminated = true;
    a->Attributes.stamina = 0;
    b->Attributes.stamina = 10;
    mate->Stamina = 5;
    for (const bool enabled : {false, true}) {
        SCOPED_TRACE(enabled);
        engine.ViceLeadersEnabled = enabled;
        mate->StaminaLevel = -1;
        engine.LeaderRoster.UpdateStaminaRates();
        EXPECT_DOUBLE_EQ(a->EnergyFromStamina, 0.5);
        EXPECT_DOUBLE_EQ(b->EnergyFromStamina, 5.5);
        EXPECT_DOUBLE_EQ(mate->StaminaLevel, enabled ? 3 : -1);
    }
}

TEST(LeaderUpkeepGame, TheStartOfPlayDerivesEveryStaminaRate) {
    TTurnGame game;
    ASSERT_NE(game.engine, nullptr);
    ASSERT_GT(game.engine->PlayerCount(), 0);
    for (int i = 0; i < game.engine->PlayerCount(); ++i) {
        const TLeader& leader = *game.Player(i).Leader;
        EXPECT_DOUBLE_EQ(leader.EnergyFromStamina, (leader.Attributes.stamina + 1) / 2);
    }
}
