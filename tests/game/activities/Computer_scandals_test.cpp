#include "Scandal_world.h"

#include "Game_engine.h"
#include "Hq.h"
#include "Relations.h"
#include "Research.h"

#include <cmath>

namespace {

// The scandal world's owner acting as a computer would: his scandals on the target released or held back,
// and new research started on a rival after the first day's polls.
class ComputerScandals : public ScandalWorld {
protected:
    void SetUp() override {
        ScandalWorld::SetUp();
        research = owner->Research.get();
        owner->Strategies.Mode = 0;
        DaysLeft(20);
    }

    void DaysLeft(int days) { game->Calendar.CurrentDate = std::trunc(game->Calendar.EndDate) - days; }
    TBreakthrough* Scandal(bool completed) {
        TBreakthrough* record = research->StartBreakthrough(issue, target, TBreakthrough::Scandal, root);
        if (completed)
            record->state = TBreakthrough::Completed;
        return record;
    }
    void Release() { game->ComputerPlayers.ReleaseScandals(owner); }

    TResearch* research = nullptr;
};

TEST_F(ComputerScandals, TwoFinishedScandalsAreBothReleasedWithoutADraw) {
    TBreakthrough* first = Scandal(true);
    TBreakthrough* second = Scandal(true);
    Release();
    ExpectAllDrawsTaken();
    EXPECT_EQ(first->usesLeft, 0);
    EXPECT_EQ(second->usesLeft, 0);
}

// A single finished scandal is held back on 95 % of days while the general election is the focus, until
// three days or fewer are left; under a primaries focus it goes out at once.
TEST_F(ComputerScandals, ASingleScandalWaitsForTheLastDaysOfTheGeneralElection) {
    struct TCase {
        const char* what;
        int mode;
        int daysLeft;
        int draw;
        bool released;
    };
    const TCase cases[] = {
        {"held back", 0, 20, 9499, false},  {"the 5 % that goes out", 0, 20, 9500, true},
        {"three days left", 0, 3, 0, true}, {"four days left", 0, 4, 0, false},
        {"all primaries", 1, 20, 0, true},  {"next primaries", 2, 20, 0, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        while (research->GetBreakthroughCount() > 0)
            research->DeleteBreakthrough(0);
        TBreakthrough* scandal = Scandal(true);
        owner->Strategies.Mode = c.mode;
        DaysLeft(c.daysLeft);
        Script({c.draw});
        Release();
        ExpectAllDrawsTaken();
        EXPECT_EQ(scandal->usesLeft, c.released ? 0 : 2);
    }
}

// A scandal in research is neither released nor counted; one on a target under a pact stays in the files.
TEST_F(ComputerScandals, NoReleaseOfAScandalInResearchOrOnAPartner) {
    TBreakthrough* running = Scandal(false);
    TBreakthrough* finished = Scandal(true);
    Script({9999});
    Release();
    ExpectAllDrawsTaken();
    EXPECT_EQ(running->usesLeft, 2);
    EXPECT_EQ(finished->usesLeft, 0) << "the only finished one, out on the 5 %";

    TBreakthrough* onPartner = Scandal(true);
    owner->Leader->Relations->AddPact(target->Leader);
    Release();
    ExpectAllDrawsTaken();
    EXPECT_EQ(onPartner->usesLeft, 2);
}

class ComputerScandalResearch : public ComputerScandals {
protected:
    void SetUp() override {
        ComputerScandals::SetUp();
        draws.reset();
        CreationFixture::CountFirstDay(*game);
        draws = std::make_unique<TScriptedRandomScope>();
        owner->Hq->TurnCps = 10;
        owner->Hq->UsedCps = 0;
        TDoubleKeyList scored;
        game->ComputerPlayers.ScoreTargets(owner, scored);
        ASSERT_GE(scored.Count(), 1);
        ASSERT_GE(scored.KeyAt(0), 1) << "a whole weight for the draw";
        rival = static_cast<TPlayer*>(scored.DataAt(0));
        for (int i = 0; i < game->Issues.GetIssueCount(); ++i)
            if (game->Issues.GetIssue(i)->ScandalsApply)
                scandalIssues.push_back(game->Issues.GetIssue(i));
        ASSERT_GE(scandalIssues.size(), 2u);
    }
    void Start() { game->ComputerPlayers.StartScandalResearch(owner); }

    TPlayer* rival = nullptr;
    std::vector<TIssue*> scandalIssues;
};

// Draws: the rival among the three best, then the issue among those scandals apply to.
TEST_F(ComputerScandalResearch, ANationalScandalResearchOnADrawnRival) {
    Script({0, 1});
    Start();
    ExpectAllDrawsTaken();
    ASSERT_EQ(research->GetBreakthroughCount(), 1);
    const TBreakthrough& record = research->GetBreakthrough(0);
    EXPECT_TRUE(record.IsScandal());
    EXPECT_TRUE(record.IsInResearch());
    EXPECT_EQ(record.target, rival);
    EXPECT_EQ(record.issue, scandalIssues[1]);
    EXPECT_EQ(record.unit, root);
    EXPECT_EQ(owner->Hq->UsedCps, research->GetDailyCost());

    Script({});
    Start();
    EXPECT_EQ(research->GetBreakthroughCount(), 1) << "one national research at a time";
}

TEST_F(ComputerScandalResearch, NoResearchWithoutPointsARivalOrAScandalIssue) {
    owner->Hq->UsedCps = 9.5;
    Script({});
    Start();
    EXPECT_EQ(research->GetBreakthroughCount(), 0) << "without the points, no draw";

    owner->Hq->UsedCps = 0;
    for (int i = 0; i < game->Issues.GetIssueCount(); ++i)
        game->Issues.GetIssue(i)->ScandalsApply = false;
    Script({0});
    Start();
    ExpectAllDrawsTaken();
    EXPECT_EQ(research->GetBreakthroughCount(), 0) << "nothing to dig into, and no issue drawn";
    EXPECT_EQ(owner->Hq->UsedCps, 0);

    for (TIssue* each : scandalIssues)
        each->ScandalsApply = true;
    for (const auto& each : game->Players.List)
        if (each.get() != owner)
            owner->Leader->Relations->AddPact(each->Leader);
    Script({});
    Start();
    EXPECT_EQ(research->GetBreakthroughCount(), 0) << "nobody to attack, no draw";
}

} // namespace
