#include "Trail_world.h"

#include "Activities.h"
#include "Debate.h"
#include "Hq.h"
#include "Policy_speeches.h"
#include "Poll.h"
#include "Qt_printers.h"
#include "Strategy.h"
#include "Test_support.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Ten command points, no money raised yet (the fundraising target is 3000), rested campaigners with room
// to train, a leaders' debate still to come, and a strategy that weighs one riding only.
class ComputerPlans : public TTrailGame {
public:
    void SetUp() override {
        TTrailGame::SetUp();
        CreationFixture::CountFirstDay(*game);
        ASSERT_NE(game->PollStore.National.Latest(), nullptr);
        hq = player->Hq.get();
        hq->TurnCps = 10;
        hq->UsedCps = 0;
        leader->Funds.Funds = 0;
        leader->FundraisingStrength = 5;
        leader->CommandStrength = 5;
        game->ScenarioFactors.MoneyCoefficient = 1;
        mate->Activities = std::make_unique<TActivities>(game.get(), QStringLiteral("Berg"));
        game->ViceLeadersEnabled = true;
        game->Debates.LeaderDebates.clear();
        game->Debates.ViceLeaderDebates.clear();
        auto debate = std::make_unique<TDebate>();
        debate->Date = game->Calendar.CurrentDate + 3;
        game->Debates.LeaderDebates.push_back(std::move(debate));
        TStrategy& strategy = player->GetCurrentStrategy();
        for (int i = 0; i < strategy.GetCount(); ++i)
            strategy.SetUnitScore(strategy.GetUnit(i), 0);
        trail = root->GetFundamental(1);
        strategy.SetUnitScore(trail, 10);
    }

    std::vector<int> Kinds(const TActivities& list) const {
        std::vector<int> kinds;
        for (const auto& record : list.List)
            if (record->Date == game->Calendar.CurrentDate)
                kinds.push_back(record->Kind);
        return kinds;
    }
    const TActivity& Planned(const TActivities& list, int kind) const {
        for (const auto& record : list.List)
            if (record->Kind == kind)
                return *record;
        ADD_FAILURE() << "no activity of kind " << kind;
        return *list.List.front();
    }
    // The riding where a fundraiser of the candidate would raise the most.
    double BestFundraiserAmount() const {
        double best = 0;
        for (int i = 0; i < root->GetFundamentalCount(); ++i)
            best = std::max(best, game->GetFundraiserAmount(game->PollStore.National.Latest(), player,
                                                            root->GetFundamental(i), false, nullptr, false));
        return best;
    }

    THq* hq = nullptr;
    TPU* trail = nullptr;
};

using ComputerPlansWithoutPolls = TTrailGame;

struct TRestCase {
    double energy;
    std::vector<int> draws;
    bool rests;
};

} // namespace

TEST_F(ComputerPlans, TheCandidatesDayPaysForEachPlanInItsOrder) {
    for (int i = 0; i < game->Issues.GetIssueCount(); ++i)
        player->PolicySpeeches.SetAvailable(game->Issues.GetIssue(i)->Id, false);
    player->PolicySpeeches.SetAvailable(fjords->Id, true);
    {
        TScriptedRandomScope random;
        // fundraiser's 50 %, barnstorm unit, target (himself), speech chance, then the speech's issue
        random.Script().wholes = {0, 0, 0, 0};
        random.Script().units = {0.0};
        game->ComputerPlayers.DoLeaderActivities(player);
        EXPECT_TRUE(random.Script().wholes.empty());
        EXPECT_TRUE(random.Script().units.empty());
    }
    EXPECT_EQ(Kinds(*leader->Activities), (std::vector<int>{5, 4, 3, 1, 2}));
    EXPECT_DOUBLE_EQ(hq->UsedCps, 1 + 1 + 2 + 1 + 1);

    const TActivity& fundraiser = Planned(*leader->Activities, 5);
    const TPU* there = root->FindByName(fundraiser.UnitName);
    ASSERT_NE(there, nullptr);
    EXPECT_DOUBLE_EQ(
        game->GetFundraiserAmount(game->PollStore.National.Latest(), player, there, false, nullptr, false),
        BestFundraiserAmount());

    const TActivity& barnstorm = Planned(*leader->Activities, 4);
    EXPECT_EQ(barnstorm.UnitName, trail->Name);
    EXPECT_EQ(barnstorm.LeaderName, leader->Id);
    EXPECT_EQ(barnstorm.IssueName, game->ComputerPlayers.ChooseBestIssue(trail, player, player)->Id);
    EXPECT_EQ(leader->Locations.Current, trail->Name);

    const TActivity& speech = Planned(*leader->Activities, 3);
    EXPECT_EQ(speech.IssueName, fjords->Id);
    EXPECT_EQ(speech.LeaderName, leader->Id);
}

TEST_F(ComputerPlans, AStepThatCannotPayIsSkippedAndCheaperOnesFollow) {
    hq->TurnCps = 3; // fundraiser and barnstorm leave 1: no speech, but the issue study
    {
        TScriptedRandomScope random;
        random.Script().wholes = {0, 0, 0, 0};
        game->ComputerPlayers.DoLeaderActivities(player);
        EXPECT_TRUE(random.Script().wholes.empty()) << "the speech's chance is drawn all the same";
    }
    EXPECT_EQ(Kinds(*leader->Activities), (std::vector<int>{5, 4, 1}));
    EXPECT_DOUBLE_EQ(hq->GetCommandPointsLeft(), 0);

    // Less than a whole point left: nothing is planned and nothing drawn.
    hq->TurnCps = 0.99;
    hq->UsedCps = 0;
    leader->Activities->List.clear();
    {
        TScriptedRandomScope random;
        game->ComputerPlayers.DoLeaderActivities(player);
    }
    EXPECT_TRUE(Kinds(*leader->Activities).empty());
}

TEST_F(ComputerPlans, RestChanceByEnergy) {
    const TRestCase cases[] = {
        {59.9, {7999}, true}, {59.9, {8000}, false}, {60, {3999}, true}, {60, {4000}, false},
        {80, {2499}, true},   {94.9, {2500}, false}, {95, {}, false},    {100, {}, false},
    };
    for (const TRestCase& c : cases) {
        SCOPED_TRACE(c.energy);
        TScriptedRandomScope random;
        random.Script().wholes.assign(c.draws.begin(), c.draws.end());
        leader->Energy = c.energy;
        EXPECT_EQ(game->ComputerPlayers.LeaderRests(leader), c.rests);
        random.Script().wholes.assign(c.draws.begin(), c.draws.end());
        mate->EnergyPoints = c.energy;
        EXPECT_EQ(game->ComputerPlayers.ViceLeaderRests(mate), c.rests);
        EXPECT_TRUE(random.Script().wholes.empty());
    }
}

TEST_F(ComputerPlans, TrainingStopsAtTheCeilingAndDebatePrepNeedsADebateToCome) {
    leader->Attributes.issue_familiarity_progress = 24;
    leader->Attributes.debating_progress = 25;
    game->ComputerPlayers.LeaderIssueKnowledge(leader);
    game->ComputerPlayers.LeaderDebatePrep(leader);
    EXPECT_EQ(Kinds(*leader->Activities), (std::vector<int>{1}));

    leader->Attributes.debating_progress = 0;
    game->Debates.LeaderDebates.back()->Date = game->Calendar.CurrentDate; // today still counts
    EXPECT_EQ(game->Debates.CountUpcomingLeaderDebates(), 1);
    game->ComputerPlayers.LeaderDebatePrep(leader);
    game->Debates.LeaderDebates.back()->Date = game->Calendar.CurrentDate - 1;
    EXPECT_EQ(game->Debates.CountUpcomingLeaderDebates(), 0);
    game->ComputerPlayers.LeaderDebatePrep(leader);
    EXPECT_EQ(Kinds(*leader->Activities), (std::vector<int>{1, 2}));
    EXPECT_DOUBLE_EQ(hq->UsedCps, 2);
}

TEST_F(ComputerPlans, TheRunningMatesDay) {
    {
        TScriptedRandomScope random;
        // fundraiser's 5 % and unit, barnstorm unit and target
        random.Script().wholes = {9999, 0, 0, 0};
        game->ComputerPlayers.DoViceLeaderActivities(player);
        EXPECT_TRUE(random.Script().wholes.empty());
    }
    // No running mates' debate is to come: no debate preparation.
    EXPECT_EQ(Kinds(*mate->Activities), (std::vector<int>{5, 4, 1}));
    EXPECT_EQ(Planned(*mate->Activities, 5).UnitName, trail->Name);
    EXPECT_EQ(mate->Location, trail->Name);
    EXPECT_DOUBLE_EQ(hq->UsedCps, 3);
    EXPECT_TRUE(Kinds(*leader->Activities).empty());

    // Funds at the target: the fundraiser waits for its 5 %.
    mate->Activities->List.clear();
    leader->Funds.Funds = 3000;
    {
        TScriptedRandomScope random;
        random.Script().wholes = {500, 0, 0};
        game->ComputerPlayers.DoViceLeaderActivities(player);
    }
    EXPECT_EQ(Kinds(*mate->Activities), (std::vector<int>{4, 1}));

    mate->Activities->List.clear();
    game->ViceLeadersEnabled = false;
    {
        TScriptedRandomScope random;
        game->ComputerPlayers.DoViceLeaderActivities(player);
    }
    EXPECT_TRUE(Kinds(*mate->Activities).empty());
}

TEST_F(ComputerPlansWithoutPolls, NoPollMeansNoFundraiserAndNoDraw) {
    ASSERT_EQ(game->PollStore.GetFocusPoll(player, true), nullptr);
    player->Hq->TurnCps = 10;
    player->Hq->UsedCps = 0;
    mate->Activities = std::make_unique<TActivities>(game.get(), QStringLiteral("Berg"));
    const int before = leader->Activities->GetCount();
    {
        TScriptedRandomScope random;
        game->ComputerPlayers.LeaderFundraiser(leader);
        game->ComputerPlayers.ViceLeaderFundraiser(mate);
    }
    EXPECT_EQ(leader->Activities->GetCount(), before);
    EXPECT_EQ(mate->Activities->GetCount(), 0);
    EXPECT_DOUBLE_EQ(player->Hq->UsedCps, 0);
}
