// A whole new game: every creation reader over the stock campaign (340 ridings) and over the same campaign
// with every riding copied ten times (3,400). Creation should be about linear in the units.
//
//   ./build/bench/game_creation_bench

#include "Campaign_tx.h"
#include "Game_engine.h"
#include "Political_unit.h"
#include "Random_source.h"
#include "Stock_campaign.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void CreateGame(benchmark::State& state) {
    auto store = std::make_shared<TCampaignTx>();
    if (!StockCampaign::Load(*store, int(state.range(0)))) {
        state.SkipWithError("the stock campaign did not load");
        return;
    }
    int ridings = 0;
    for (auto _ : state) {
        SeedRandom(1);
        TGameCreation creation = TGameEngine::Create(store);
        if (!creation.Engine) {
            state.SkipWithError(creation.Error->Message().toStdString().c_str());
            return;
        }
        ridings = creation.Engine->RootUnit->GetFundamentalCount();
        benchmark::DoNotOptimize(creation.Engine.get());
    }
    state.SetComplexityN(ridings);
    state.counters["ridings"] = ridings;
}

BENCHMARK(CreateGame)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace
