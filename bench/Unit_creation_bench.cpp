// Game creation's political units: the stock campaign's tree (340 ridings) and the same campaign with every
// riding copied ten times over (3,400), each read with its description, issues and election records and the
// national values rolled up. Ten times the ridings should cost about ten times the time.
//
// The floor is one plain walk over every unit element of the document, reading each unit's children once.
//
//   ./build/bench/unit_creation_bench

#include "Campaign_tx.h"
#include "Game_engine.h"
#include "Political_unit.h"
#include "Stock_campaign.h"

#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace {

using tinyxml2::XMLElement;

class TCreation {
public:
    explicit TCreation(int copies) {
        if (!store.LoadFolder(StockCampaign::Folder))
            return;
        StockCampaign::MultiplyRidings(store, copies);
        // The engine borrows the store, which outlives it.
        engine.CampaignStore = std::shared_ptr<TCampaignTx>(std::shared_ptr<TCampaignTx>(), &store);
        engine.CampaignFolder = store.Folder;
        engine.Elections.GeneralElectionStarted = true;
        engine.Setup.ReadParties();
        engine.Setup.ReadIssues();
        loaded = true;
    }
    TCampaignTx store;
    TGameEngine engine;
    bool loaded = false;
};

void ReadPoliticalUnits(benchmark::State& state) {
    TCreation creation(int(state.range(0)));
    if (!creation.loaded) {
        state.SkipWithError("the stock campaign did not load");
        return;
    }
    for (auto _ : state) {
        creation.engine.Setup.ReadPoliticalUnits();
        benchmark::DoNotOptimize(creation.engine.RootUnit.get());
    }
    const int ridings = creation.engine.RootUnit->GetFundamentalCount();
    state.SetComplexityN(ridings);
    state.counters["ridings"] = ridings;
}

int CountUnits(const XMLElement* unit, int depth) {
    int count = 1;
    if (depth < 3)
        if (const XMLElement* children = unit->FirstChildElement("political_units"))
            for (const XMLElement* child = children->FirstChildElement("political_unit"); child;
                 child = child->NextSiblingElement("political_unit"))
                count += CountUnits(child, depth + 1);
    return count;
}

void WalkFloor(benchmark::State& state) {
    TCreation creation(int(state.range(0)));
    if (!creation.loaded) {
        state.SkipWithError("the stock campaign did not load");
        return;
    }
    const XMLElement* nation =
        creation.store.Root(TCampaignFile::PoliticalUnits)->FirstChildElement("political_unit");
    for (auto _ : state)
        benchmark::DoNotOptimize(CountUnits(nation, 1));
}

BENCHMARK(ReadPoliticalUnits)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(WalkFloor)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

} // namespace
