#include "../turns/Poll_world.h"

#include "Game_engine.h"
#include "Relations.h"
#include "Test_support.h"

#include <gtest/gtest.h>

namespace {

// The poll world after its first poll: a1 of party A is projected to win N1 and S1 (2 of the 3 ridings where
// either party stands), b1 of party B both seats of N2, b2 nothing.
class TargetScores : public testing::Test {
protected:
    void SetUp() override {
        for (TLeader* leader : {world.a1, world.b1, world.b2})
            leader->Relations = std::make_unique<TRelations>(leader, &world.engine.Players.List);
        world.store.RunPolls();
        a1 = world.a1->Player;
        b1 = world.b1->Player;
    }

    TPollWorld world;
    TPlayer* a1 = nullptr;
    TPlayer* b1 = nullptr;
};

} // namespace

// A score is half the opponent's projected seats per riding where the own party stands, in percent, plus ten
// times his national momentum, plus 50 less half the relation in whole halves, halved for an undecided and
// divided by ten for a not-seeking opponent.
TEST_F(TargetScores, ScoresWeighStandingMomentumRelationAndStatus) {
    struct TCase {
        const char* what;
        double relation;
        double momentum;
        int status;
        double score;
    };
    const double standing = 2.0 / 3.0 * 100.0 / 2.0;
    const TCase cases[] = {
        {"worst relation", 1, 0, TLeader::TStatus::Official, standing + 50},
        {"relation 55 adds 23", 55, 0, TLeader::TStatus::Official, standing + 23},
        {"relation 54 adds 23 too", 54, 0, TLeader::TStatus::Official, standing + 23},
        {"best relation", 100, 0, TLeader::TStatus::Official, standing},
        {"momentum", 100, 1.5, TLeader::TStatus::Official, standing + 15},
        {"undecided", 100, 0, TLeader::TStatus::Undecided, standing / 2},
        {"not seeking", 100, 0, TLeader::TStatus::NotSeeking, standing / 10},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        b1->Leader->Relations->SetRelation(a1, c.relation);
        world.nation->Issues.SetMomentum(c.momentum, world.a1);
        world.a1->Status.Value = c.status;
        TDoubleKeyList list;
        world.engine.ComputerPlayers.ScoreTargets(b1, list);
        ASSERT_EQ(list.Count(), 1) << "b2 shares b1's party";
        EXPECT_EQ(list.DataAt(0), a1);
        EXPECT_NEAR(list.KeyAt(0), c.score, 1e-9);
    }
}

// Seen from a1, b2 is projected to win nothing where party A stands: dropped whatever else he has.
TEST_F(TargetScores, AnOpponentProjectedToWinNothingIsDropped) {
    world.nation->Issues.SetMomentum(9, world.b2);
    TDoubleKeyList list;
    world.engine.ComputerPlayers.ScoreTargets(a1, list);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.DataAt(0), b1);
}

TEST_F(TargetScores, PactsPartnersAndTheEliminatedAreNeverTargets) {
    TDoubleKeyList list;
    b1->Leader->Relations->AddPact(world.a1);
    world.engine.ComputerPlayers.ScoreTargets(b1, list);
    EXPECT_EQ(list.Count(), 0);

    b1->Leader->Relations->RemovePact(world.a1);
    a1->Eliminated = true;
    TScriptedRandomScope scope;
    EXPECT_EQ(world.engine.ComputerPlayers.GetRandomWeightedTarget(b1, 3), nullptr) << "and no draw";
}

// In primaries mode the own party's candidates are scored, also without any standing.
TEST_F(TargetScores, PrimariesModeScoresTheOwnPartysCandidates) {
    b1->Strategies.Mode = 1;
    b1->Leader->Relations->SetRelation(world.b2->Player, 100);
    TDoubleKeyList list;
    world.engine.ComputerPlayers.ScoreTargets(b1, list);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.DataAt(0), world.b2->Player);
}

// The draw is over the whole-number scores of the best; with a count of 1 the best comes every time.
TEST_F(TargetScores, TheDrawIsWeightedByTheBestScores) {
    b1->Leader->Relations->SetRelation(a1, 100);
    TScriptedRandomScope scope;
    scope.Script().wholes = {32};
    EXPECT_EQ(world.engine.ComputerPlayers.GetRandomWeightedTarget(b1, 1), a1);
    EXPECT_TRUE(scope.Script().wholes.empty());
}
