// Game creation over the test campaign, from the parties to the electorates: every unit holds one standing
// entry per player in player order, and the electorates have run their first update.
#include "Borrowed_store.h"
#include "Campaign_copy.h"
#include "Campaign_tx.h"
#include "Game_engine.h"
#include "Leader.h"
#include "Player.h"
#include "Political_unit.h"
#include "Qt_printers.h"
#include "Random_source.h"
#include "Test_support.h"

#include <gtest/gtest.h>

namespace {

void ExpectEntriesInPlayerOrder(const TPU& unit, const TGameEngine& engine) {
    SCOPED_TRACE(unit.Name.toStdString());
    const int players = engine.PlayerCount();
    auto expectList = [&](const TDoubleKeyList& list) {
        ASSERT_EQ(list.Count(), players);
        for (int p = 0; p < players; ++p)
            EXPECT_EQ(list.DataAt(p), engine.Players.GetPlayerAt(p)->Leader);
    };
    for (const auto& issue : unit.Issues.Items) {
        expectList(issue->Momentum);
        expectList(issue->WeightedMomentum);
    }
    expectList(unit.Issues.Momentum);
    for (int c = 0; c < unit.GetChildCount(); ++c)
        ExpectEntriesInPlayerOrder(*unit.GetChild(c), engine);
}

TEST(TestCampaignElectorates, EveryUnitHoldsItsEntriesAndHasRunItsFirstUpdate) {
    TCampaignTx store;
    ASSERT_TRUE(store.LoadFolder(FixturePath(QStringLiteral("campaigns/rivira-mini"))));
    WriteNewGameOptions(store, false);
    TGameEngine engine;
    engine.CampaignStore = BorrowStore(store);
    engine.CampaignFolder = store.Folder;
    SeedRandom(2021);
    TGameEngine::TSetup& setup = engine.Setup;
    setup.ReadScenarioSettings();
    setup.ReadParties();
    setup.ReadIssues();
    setup.ReadPartyPlatforms();
    setup.ReadPoliticalUnits();
    setup.ReadLeaders();
    ASSERT_GT(engine.PlayerCount(), 1);
    setup.CreateMomentumEntries(engine.RootUnit.get());
    setup.SetUpElectorates();

    TPU& root = *engine.RootUnit;
    ExpectEntriesInPlayerOrder(root, engine);
    EXPECT_EQ(setup.UniversalAlienated, 10.0);
    // Every series of every unit holds its first point, dated the first day, and the update has counted the
    // ridings' voters up to the nation.
    for (const TPU* unit : {&root, root.GetChild(0), root.GetFundamental(0)}) {
        SCOPED_TRACE(unit->Name.toStdString());
        for (const TPeople::TElectionData& record : unit->People.Records())
            for (const TPeople::TLeaderHistory& history : record.Favorability) {
                ASSERT_EQ(history.Points.size(), 1u);
                EXPECT_EQ(history.Points.front().Date, engine.Calendar.CurrentDate);
            }
    }
    const TElection* general = root.FindElection(nullptr);
    ASSERT_NE(general, nullptr);
    std::int64_t voters = 0;
    for (const auto& player : engine.Players.List)
        for (int type = 0; type < 3; ++type)
            voters += root.People.GetVoteCount(general, player->Leader, type);
    EXPECT_GT(voters, 0);
}

} // namespace
