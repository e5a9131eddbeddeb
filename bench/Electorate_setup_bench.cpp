// Game creation's electorates over the stock campaign (340 ridings): every unit's voter groups built, the
// starting support handed out with each group's favorabilities drawn, the first series points and the first
// update over the tree, with 1,000 and with 20,000 voter groups a riding. Twenty times the groups should
// cost about twenty times the time.
//
//   ./build/bench/electorate_setup_bench

#include "Campaign_tx.h"
#include "Game_engine.h"
#include "Political_unit.h"
#include "Random_source.h"
#include "Stock_campaign.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <memory>

namespace {

// The stock campaign read up to its players and their standing entries, as the new-game constructor leaves
// it before the electorates.
class TStockGame {
public:
    explicit TStockGame(std::int64_t groups) {
        if (!StockCampaign::Load(store, 1))
            return;
        // The engine borrows the store, which outlives it.
        engine.CampaignStore = std::shared_ptr<TCampaignTx>(std::shared_ptr<TCampaignTx>(), &store);
        engine.CampaignFolder = store.Folder;
        TGameEngine::TSetup& setup = engine.Setup;
        setup.ReadScenarioSettings();
        setup.ReadParties();
        setup.ReadIssues();
        setup.ReadPartyPlatforms();
        setup.ReadPoliticalUnits();
        setup.ReadLeaders();
        setup.CreateMomentumEntries(engine.RootUnit.get());
        engine.GameSettings.PersonsCount = groups;
        loaded = engine.RootUnit && engine.PlayerCount() > 0;
    }

    // Back to electorates as the units were made, so that the next set-up starts afresh.
    void Reset() {
        TPU& root = *engine.RootUnit;
        for (int i = 0; i < root.GetFundamentalCount(); ++i)
            Empty(*root.GetFundamental(i));
        for (int c = 0; c < root.GetChildCount(); ++c)
            Empty(*root.GetChild(c));
        Empty(root);
    }

    TCampaignTx store;
    TGameEngine engine;
    bool loaded = false;

private:
    static void Empty(TPU& unit) {
        unit.People.Persons = {};
        unit.People.Elections.clear();
    }
};

void SetUpElectorates(benchmark::State& state) {
    TStockGame game(state.range(0));
    if (!game.loaded) {
        state.SkipWithError("the stock campaign did not load");
        return;
    }
    SeedRandom(2015);
    for (auto _ : state) {
        state.PauseTiming();
        game.Reset();
        state.ResumeTiming();
        game.engine.Setup.SetUpElectorates();
    }
    TPU& root = *game.engine.RootUnit;
    double groups = 0;
    for (int i = 0; i < root.GetFundamentalCount(); ++i)
        groups += root.GetFundamental(i)->People.GetPersonCount();
    state.counters["ridings"] = root.GetFundamentalCount();
    state.counters["groups"] = groups;
    state.counters["players"] = game.engine.PlayerCount();
}

} // namespace

BENCHMARK(SetUpElectorates)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(2);
