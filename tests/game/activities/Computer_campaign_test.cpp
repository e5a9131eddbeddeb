#include "Trail_world.h"

#include "Campaign_regional.h"
#include "Election.h"
#include "Endorser.h"
#include "Endorser_offers.h"
#include "Hq.h"
#include "Perc.h"
#include "Poll.h"
#include "Qt_printers.h"
#include "Relations.h"
#include "Strategy.h"
#include "Surrogate.h"
#include "Test_support.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The socialist computer player with ten command points and a strategy that weighs one riding only (the
// second), its ballot line there untouched by any project.
class ComputerCampaign : public TTrailGame {
public:
    void SetUp() override {
        TTrailGame::SetUp();
        CreationFixture::CountFirstDay(*game);
        hq = player->Hq.get();
        hq->TurnCps = 10;
        hq->UsedCps = 0;
        leader->CommandStrength = 5;
        TStrategy& strategy = player->GetCurrentStrategy();
        for (int i = 0; i < strategy.GetCount(); ++i)
            strategy.SetUnitScore(strategy.GetUnit(i), 0);
        trail = root->GetFundamental(1);
        strategy.SetUnitScore(trail, 10);
        trailLine = trail->GetLeaderCampaign(leader);
        ASSERT_NE(trailLine, nullptr);
        for (int i = 0; i < root->GetFundamentalCount(); ++i)
            if (TCampaignRegional* each = root->GetFundamental(i)->GetLeaderCampaign(leader))
                ClearProjects(*each);
    }

    static void ClearProjects(TCampaignRegional& line) {
        line.Targeted = line.TargetingUnderWay = false;
        line.OrgStrengthUnderWay = line.FootsoldiersUnderWay = false;
        line.OrgStrengthLevel = line.FootsoldiersLevel = 0;
    }
    TElection* NationalElection() const { return root->FindElection(nullptr); }

    THq* hq = nullptr;
    TPU* trail = nullptr;
    TCampaignRegional* trailLine = nullptr;
};

struct TGroundCase {
    const char* name;
    bool targeted;
    int footsoldiers;
    int orgStrength;
    double command;
    // 0 nothing, 1 Footsoldiers, 2 Org. Strength
    int project;
};

} // namespace

// ---- focus, Targeting, ground organisation ----

TEST_F(ComputerCampaign, FocusUnitsAreTheFirstOfTheStrategy) {
    trailLine->ComputerPriority = true;
    NationalElection()->DirectPopVote = false;
    {
        TScriptedRandomScope random; // a vote by seats draws nothing
        game->ComputerPlayers.ChooseFocusUnits(player);
    }
    const TStrategy& strategy = player->GetCurrentStrategy();
    ASSERT_LT(strategy.GetCount(), 5);
    for (int i = 0; i < strategy.GetCount(); ++i) {
        const TCampaignRegional* line = strategy.GetUnit(i)->GetLeaderCampaign(leader);
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(line->ComputerFocus);
        EXPECT_FALSE(line->ComputerPriority);
    }
    NationalElection()->DirectPopVote = true;
    TScriptedRandomScope random;
    random.Script().wholes = {5};
    game->ComputerPlayers.ChooseFocusUnits(player);
    EXPECT_TRUE(random.Script().wholes.empty());
}

TEST_F(ComputerCampaign, TargetingStartsInTheBestRankedFreeUnit) {
    game->RegionalOps.Targeted.CpsPerTurnToCreate = 2;
    const TStrategy& strategy = player->GetCurrentStrategy();
    TCampaignRegional* first = strategy.GetUnit(0)->GetLeaderCampaign(leader);
    TCampaignRegional* second = strategy.GetUnit(1)->GetLeaderCampaign(leader);
    first->Targeted = true;
    game->ComputerPlayers.TargetUnits(player);
    EXPECT_TRUE(second->TargetingUnderWay);
    QString explanation;
    EXPECT_DOUBLE_EQ(second->TargetingProgress, second->StrategicBonus(*leader, explanation));
    EXPECT_EQ(second->TargetingStartDate, game->Calendar.CurrentDate);
    EXPECT_DOUBLE_EQ(hq->UsedCps, 2);
    // One a day: the next call starts the third.
    game->ComputerPlayers.TargetUnits(player);
    EXPECT_TRUE(strategy.GetUnit(2)->GetLeaderCampaign(leader)->TargetingUnderWay);

    // Too dear: nothing starts.
    hq->UsedCps = 9;
    game->ComputerPlayers.TargetUnits(player);
    EXPECT_FALSE(strategy.GetUnit(3)->GetLeaderCampaign(leader)->TargetingUnderWay);
    EXPECT_DOUBLE_EQ(hq->UsedCps, 9);
}

TEST_F(ComputerCampaign, GroundOrganisationBranches) {
    const TGroundCase cases[] = {
        {"nothing built: Org. Strength", false, 0, 0, 5, 2},
        {"targeted adds a level: Footsoldiers", true, 2, 2, 5, 1},
        {"untargeted 2 and 2: Org. Strength", false, 2, 2, 5, 2},
        {"Command 4 stops Org. Strength at 2", false, 2, 2, 4, 0},
        {"Footsoldiers at the top", true, 5, 5, 10, 0},
    };
    for (const TGroundCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearProjects(*trailLine);
        trailLine->Targeted = c.targeted;
        trailLine->FootsoldiersLevel = c.footsoldiers;
        trailLine->OrgStrengthLevel = c.orgStrength;
        leader->CommandStrength = c.command;
        hq->UsedCps = 0;
        TScriptedRandomScope random;
        random.Script().wholes = {0, 0}; // the strategy's pick, then its unit
        game->ComputerPlayers.BuildGroundOrganisation(player);
        EXPECT_TRUE(random.Script().wholes.empty());
        QString explanation;
        EXPECT_EQ(trailLine->FootsoldiersUnderWay, c.project == 1);
        EXPECT_EQ(trailLine->OrgStrengthUnderWay, c.project == 2);
        if (c.project == 1) {
            EXPECT_DOUBLE_EQ(trailLine->FootsoldiersProgress, trailLine->GroundBonus(*leader, explanation));
            EXPECT_DOUBLE_EQ(hq->UsedCps, game->RegionalOps.Ground.CpsPerTurnToCreate);
        }
        if (c.project == 2) {
            EXPECT_DOUBLE_EQ(trailLine->OrgStrengthProgress, trailLine->TargetedFactor(explanation));
            EXPECT_DOUBLE_EQ(hq->UsedCps, 0.5);
        }
        if (c.project == 0) {
            EXPECT_DOUBLE_EQ(hq->UsedCps, 0);
        }
    }
}

TEST_F(ComputerCampaign, GroundOpsUnitIsWhereStrongerRivalsOutbuildALeader) {
    NationalElection()->DirectPopVote = false;
    // A player leading its own poll somewhere, and a rival there.
    TPlayer* leading = nullptr;
    TPU* unit = nullptr;
    for (int p = 0; p < game->Players.GetActivePlayerCount() && !unit; ++p)
        for (int i = 0; i < root->GetFundamentalCount() && !unit; ++i) {
            TPlayer* each = game->Players.GetActivePlayer(p);
            TPU* there = root->GetFundamental(i);
            const TPerc* shares = TPoll::PercForUnit(each->CurrentPolls.GeneralPoll, there);
            if (shares && shares->PlaceOf(each->Leader) == 1 && there->GetLeaderCampaign(each->Leader)) {
                leading = each;
                unit = there;
            }
        }
    ASSERT_NE(unit, nullptr);
    leading->Strategies.Mode = 0;
    leading->GetCurrentStrategy().ClearAllIn();
    leading->GetCurrentStrategy().SetUnitIn(unit, true);
    for (int p = 0; p < game->PlayerCount(); ++p)
        if (TCampaignRegional* each = unit->GetLeaderCampaign(PlayerAt(p)->Leader))
            ClearProjects(*each);
    TPlayer* other = nullptr;
    for (int n = 0; n < game->Players.GetActivePlayerCount() && !other; ++n)
        if (game->Players.GetActivePlayer(n)->Leader->Party != leading->Leader->Party)
            other = game->Players.GetActivePlayer(n);
    ASSERT_NE(other, nullptr);
    TCampaignRegional* theirs = unit->GetLeaderCampaign(other->Leader);
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(game->ComputerPlayers.ChooseGroundOpsUnit(leading), nullptr) << "no rival outbuilds it";
    theirs->FootsoldiersLevel = 2;
    theirs->OrgStrengthLevel = 2;
    EXPECT_EQ(game->ComputerPlayers.ChooseGroundOpsUnit(leading), unit);
    unit->GetLeaderCampaign(leading->Leader)->FootsoldiersUnderWay = true;
    EXPECT_EQ(game->ComputerPlayers.ChooseGroundOpsUnit(leading), nullptr) << "a project is under way there";

    // Without a poll of its own the player looks nowhere.
    unit->GetLeaderCampaign(leading->Leader)->FootsoldiersUnderWay = false;
    leading->CurrentPolls.GeneralPoll = nullptr;
    EXPECT_EQ(game->ComputerPlayers.ChooseGroundOpsUnit(leading), nullptr);
}

// ---- endorsers ----

namespace {

struct TCourtCase {
    const char* name;
    int mine;
    int rival;
    bool courted;
};

} // namespace

TEST_F(ComputerCampaign, EndorserCourtingOffersOnePipAndOnePoint) {
    ASSERT_GE(game->Endorsers.GetEndorserCount(), 1);
    for (int i = 0; i < game->Endorsers.GetEndorserCount(); ++i)
        game->Endorsers.GetEndorser(i)->StartDate = game->Calendar.CurrentDate + 100;
    TEndorser* endorser = game->Endorsers.GetEndorser(0);
    endorser->StartDate = 0;
    endorser->National = true;
    endorser->SetStatus(TEndorser::Open, nullptr);
    leader->CommandStrength = 10; // 165 %: always
    game->Calendar.DaysPerTurn = 1;
    const int index = player->EndorserOffers->Scores.IndexOfData(endorser);
    ASSERT_GE(index, 0);
    const TCourtCase cases[] = {
        {"leading 60 to 40", 60, 40, false},
        {"leading 96 to 40", 96, 40, true},
        {"trailing 30 to 50", 30, 50, true},
        {"level at 50", 50, 50, true},
    };
    for (const TCourtCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int p = 0; p < game->PlayerCount(); ++p)
            PlayerAt(p)->EndorserOffers->Scores.SetKey(index, p == 0 ? c.mine : c.rival);
        player->EndorserOffers->PipOffers.SetKey(index, 0);
        player->EndorserOffers->CpOffers.SetKey(index, 0);
        leader->Relations->AddPips(3 - leader->Relations->PipBalance());
        hq->UsedCps = 0;
        TScriptedRandomScope random;
        random.Script().wholes = {9999};
        game->ComputerPlayers.CourtEndorsers(player);
        EXPECT_EQ(player->EndorserOffers->PipOffers.KeyAt(index), c.courted ? 1 : 0);
        EXPECT_EQ(player->EndorserOffers->CpOffers.KeyAt(index), c.courted ? 1 : 0);
        EXPECT_EQ(player->EndorserOffers->Scores.KeyAt(index), c.mine + (c.courted ? endorser->PPEffect : 0));
        EXPECT_EQ(leader->Relations->PipBalance(), c.courted ? 2 : 3);
        EXPECT_DOUBLE_EQ(hq->UsedCps, c.courted ? 1 : 0);
    }

    // A regional endorser is courted only where the candidate has targeted one of its units.
    endorser->National = false;
    endorser->UnitNames = QStringList{trail->Name};
    for (int p = 0; p < game->PlayerCount(); ++p)
        PlayerAt(p)->EndorserOffers->Scores.SetKey(index, p == 0 ? 30 : 50);
    player->EndorserOffers->CpOffers.SetKey(index, 0);
    {
        TScriptedRandomScope random;
        random.Script().wholes = {0};
        game->ComputerPlayers.CourtEndorsers(player);
    }
    EXPECT_EQ(player->EndorserOffers->CpOffers.KeyAt(index), 0);
    trailLine->Targeted = true;
    {
        TScriptedRandomScope random;
        random.Script().wholes = {0};
        game->ComputerPlayers.CourtEndorsers(player);
    }
    EXPECT_EQ(player->EndorserOffers->CpOffers.KeyAt(index), 1);

    // Week-long turns: only on a day whose number divides by seven, and nothing is drawn on the others.
    game->Calendar.DaysPerTurn = 7;
    game->Calendar.CurrentDate = 7 * 6500 + 3;
    TScriptedRandomScope random;
    game->ComputerPlayers.CourtEndorsers(player);
}

// ---- surrogates ----

TEST_F(ComputerCampaign, SurrogateCreationStartsOnlyWithTheId) {
    surrogate->Active = false;
    leader->Relations->AddPips(surrogate->PipCost - leader->Relations->PipBalance());
    EXPECT_FALSE(game->Surrogates.StartSurrogateCreation(player, QStringLiteral("NO_SUCH_SURROGATE")));
    EXPECT_EQ(leader->Relations->PipBalance(), surrogate->PipCost);
    EXPECT_TRUE(game->Surrogates.StartSurrogateCreation(player, surrogate->Id));
    EXPECT_TRUE(surrogate->InCreation);
    EXPECT_EQ(surrogate->CreationTurns, 1);
    EXPECT_EQ(leader->Relations->PipBalance(), 0);
    EXPECT_EQ(game->Surrogates.GetAvailableSurrogateCount(player), 1) << "one in creation is still available";
}

TEST_F(ComputerCampaign, TheComputerCreatesItsBestSurrogate) {
    surrogate->Active = false;
    surrogate->InCreation = false;
    leader->Relations->AddPips(10 - leader->Relations->PipBalance());
    ASSERT_GT(game->Elections.CountUnitsOnBallot(leader, false), 0);
    {
        TScriptedRandomScope random;
        random.Script().wholes = {0};
        game->ComputerPlayers.CreateSurrogate(player);
        EXPECT_TRUE(random.Script().wholes.empty());
    }
    EXPECT_TRUE(surrogate->InCreation);
    EXPECT_EQ(leader->Relations->PipBalance(), 10 - surrogate->PipCost);
    EXPECT_DOUBLE_EQ(hq->UsedCps, game->Surrogates.CpsPerTurnToCreate);
    {
        TScriptedRandomScope random; // one creation at a time: no draw
        game->ComputerPlayers.CreateSurrogate(player);
    }
    surrogate->InCreation = false;
    hq->UsedCps = hq->TurnCps - 0.5;
    {
        TScriptedRandomScope random; // half a point left: no draw
        game->ComputerPlayers.CreateSurrogate(player);
    }
    EXPECT_FALSE(surrogate->InCreation);
}

TEST_F(ComputerCampaign, SurrogatesWithDaysLeftGoOut) {
    surrogate->Active = true;
    surrogate->PointsLeft = 2;
    const int before = surrogate->ActivityLog->GetCount();
    {
        TScriptedRandomScope random;
        random.Script().wholes = {0, 0}; // unit, target
        game->ComputerPlayers.SendSurrogates(player);
        EXPECT_TRUE(random.Script().wholes.empty());
    }
    EXPECT_EQ(surrogate->ActivityLog->GetCount(), before + 1);
    EXPECT_EQ(surrogate->PlannedLocation, trail->Name);
    EXPECT_EQ(surrogate->PointsLeft, 1);
    surrogate->PointsLeft = 0;
    TScriptedRandomScope random;
    game->ComputerPlayers.SendSurrogates(player);
    EXPECT_EQ(surrogate->ActivityLog->GetCount(), before + 1);
}

// ---- ballot drives ----

TEST(ComputerBallotDrive, TheEarliestReachablePrimaryGetsTheDrive) {
    auto game = CreationFixture::CreateGame(CreationFixture::TestCampaign(), true);
    ASSERT_TRUE(game);
    TPlayer* player = game->Players.GetPlayerAt(0);
    TLeader* leader = player->Leader;
    ASSERT_TRUE(leader->Status.IsOfficial());
    ASSERT_FALSE(game->Elections.GeneralElectionStarted);
    for (int i = 0; i < leader->Party->GetCandidateCount(); ++i)
        leader->Party->GetCandidate(i)->Status.Value = TLeader::TStatus::Official;
    ASSERT_TRUE(leader->Party->IsNominationOpen());
    player->Hq->TurnCps = 5;
    const TDateValue today = game->Calendar.CurrentDate;
    const TPU* root = game->RootUnit.get();
    // The party holds its primaries in the first two ridings.
    std::vector<TElection*> primaries;
    std::vector<TCampaignRegional*> lines;
    for (int i = 0; i < 2; ++i) {
        TElection* primary = root->GetFundamental(i)->FindElection(leader->Party);
        ASSERT_NE(primary, nullptr);
        TCampaignRegional* line = primary->Campaigns.FindById(leader->Id);
        ASSERT_NE(line, nullptr);
        line->OnBallot = false;
        line->BallotUnderWay = false;
        line->PointsRequired = 10;
        line->Targeted = i == 1;
        primaries.push_back(primary);
        lines.push_back(line);
    }
    const auto plan = [&](int first, int second) {
        primaries[0]->Date = today + first;
        primaries[1]->Date = today + second;
        lines[0]->BallotUnderWay = lines[1]->BallotUnderWay = false;
        player->Hq->UsedCps = 0;
        game->ComputerPlayers.StartBallotDrive(player);
    };
    // Ten days ahead is out of reach of a ten-day drive; eleven is not.
    plan(10, 11);
    EXPECT_FALSE(lines[0]->BallotUnderWay);
    EXPECT_TRUE(lines[1]->BallotUnderWay);
    EXPECT_EQ(lines[1]->BallotProgress, 2) << "a targeted unit starts a day ahead";
    EXPECT_EQ(lines[1]->BallotStartDate, today);
    EXPECT_DOUBLE_EQ(player->Hq->UsedCps, 1.0);
    // One drive at a time.
    primaries[0]->Date = today + 20;
    game->ComputerPlayers.StartBallotDrive(player);
    EXPECT_FALSE(lines[0]->BallotUnderWay);
    // The earliest primary within reach.
    plan(12, 14);
    EXPECT_TRUE(lines[0]->BallotUnderWay);
    EXPECT_EQ(lines[0]->BallotProgress, 1);
    EXPECT_FALSE(lines[1]->BallotUnderWay);
    // A primary held today is never chosen; nor any once the general campaign has begun.
    plan(0, -1);
    EXPECT_FALSE(lines[0]->BallotUnderWay || lines[1]->BallotUnderWay);
    game->Elections.GeneralElectionStarted = true;
    plan(12, 14);
    EXPECT_FALSE(lines[0]->BallotUnderWay || lines[1]->BallotUnderWay);
    EXPECT_DOUBLE_EQ(player->Hq->UsedCps, 0);
}
