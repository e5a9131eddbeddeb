// Whole computer-only games of the stock campaign on one core: creation, start of play, every turn, election
// night and the score, at the default voter detail (1,000 voter groups a riding) and at 20,000; and one
// 7-day turn of a game under way. The label names the five phases that took longest over the run.
//
//   ./build/bench/whole_game_bench

#include "Campaign_tx.h"
#include "Game_engine.h"
#include "Headless_run.h"
#include "Random_source.h"
#include "Stock_campaign.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

// The time of each turn step, charged to the step from its start to the start of the next (or the turn's
// end).
class TPhaseTimes : public TGameEngine::TTurnObserver {
public:
    void StepStarting(const char* name) override {
        const TClock::time_point now = TClock::now();
        Close(now);
        current = name;
        started = now;
    }
    void EndTurn() { Close(TClock::now()); }

    // The five longest, as "name 12.3 ms".
    std::string TopFive(double runs) const {
        std::vector<std::pair<double, std::string>> sorted;
        for (const auto& [name, seconds] : total)
            sorted.emplace_back(seconds, name);
        std::sort(sorted.rbegin(), sorted.rend());
        std::string text;
        for (std::size_t i = 0; i < sorted.size() && i < 5; ++i) {
            char figure[32];
            std::snprintf(figure, sizeof figure, " %.1f ms", sorted[i].first * 1000.0 / runs);
            text += (i ? "; " : "") + sorted[i].second + figure;
        }
        return text;
    }

private:
    void Close(TClock::time_point now) {
        if (current)
            total[current] += std::chrono::duration<double>(now - started).count();
        current = nullptr;
    }

    std::map<std::string, double> total;
    const char* current = nullptr;
    TClock::time_point started;
};

std::shared_ptr<TCampaignTx> StockStore() {
    auto store = std::make_shared<TCampaignTx>();
    if (!StockCampaign::Load(*store, 1))
        return nullptr;
    return store;
}

// Creation, start, every turn, election night and the score; the campaign's loading is left out.
void WholeStockGame(benchmark::State& state) {
    TPhaseTimes phases;
    THeadlessRunOptions options;
    options.Seed = 2015;
    options.PersonsCount = static_cast<int>(state.range(0));
    options.Observer = &phases;
    options.AfterTurn = [&phases](std::unique_ptr<TGameEngine>&) {
        phases.EndTurn();
        return QString();
    };
    int turns = 0;
    double runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::shared_ptr<TCampaignTx> store = StockStore();
        state.ResumeTiming();
        if (!store) {
            state.SkipWithError("the stock campaign did not load");
            return;
        }
        const THeadlessRunResult result = RunComputerOnlyGame(store, options);
        if (!result.Finished()) {
            state.SkipWithError(result.Error.toStdString().c_str());
            return;
        }
        turns = result.Turns;
        ++runs;
    }
    state.counters["turns"] = turns;
    state.SetLabel("slowest phases per game: " + phases.TopFive(runs));
}
BENCHMARK(WholeStockGame)->Arg(1000)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);

// A started stock game that plays a week a turn.
std::unique_ptr<TGameEngine> WeeklyGame(int persons) {
    auto store = StockStore();
    if (!store)
        return nullptr;
    WriteComputerOnlySettings(*store, persons);
    SeedRandom(2015);
    std::unique_ptr<TGameEngine> engine = TGameEngine::Create(store).Engine;
    if (!engine)
        return nullptr;
    engine->Setup.StartPlay();
    engine->Calendar.DaysPerTurn = 7;
    return engine;
}

// One 7-day turn; a game that reaches its end date is replaced by a new one outside the timing.
void SevenDayTurn(benchmark::State& state) {
    const int persons = static_cast<int>(state.range(0));
    TPhaseTimes phases;
    std::unique_ptr<TGameEngine> engine;
    double turns = 0;
    for (auto _ : state) {
        if (!engine || engine->Calendar.CurrentDate > engine->Calendar.EndDate) {
            state.PauseTiming();
            engine = WeeklyGame(persons);
            if (engine)
                engine->TurnObserver = &phases;
            state.ResumeTiming();
            if (!engine) {
                state.SkipWithError("the stock game was not made");
                return;
            }
        }
        if (!engine->ProcessTurns()) {
            state.SkipWithError(engine->HaltReason.toStdString().c_str());
            return;
        }
        phases.EndTurn();
        ++turns;
    }
    state.SetLabel("slowest phases per turn: " + phases.TopFive(turns));
}
BENCHMARK(SevenDayTurn)->Arg(1000)->Arg(20000)->Iterations(16)->Unit(benchmark::kMillisecond);

} // namespace
