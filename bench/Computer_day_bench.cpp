// The computer players' decisions of one day on the stock campaign, every player left to the computer: the
// fixed steps and the eleven activity kinds of each. Between runs the day's plans are wiped and the command
// points granted again (not timed), so every run decides a day afresh; what earlier runs started (Targeting,
// ground projects, surrogates in creation) stays, as it would from one day to the next.
//
//   ./build/bench/computer_day_bench

#include "Activities.h"
#include "Game_engine.h"
#include "Hq.h"
#include "Leader.h"
#include "Player.h"
#include "Political_unit.h"
#include "Random_source.h"
#include "Stock_campaign.h"
#include "Surrogate.h"
#include "Vice_leader.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Made once: creating the game takes far longer than a day's decisions.
TGameEngine* StockGame() {
    static std::unique_ptr<TGameEngine> engine = [] {
        std::unique_ptr<TGameEngine> game =
            StockCampaign::CreateGame({{QStringLiteral("persons_count"), QStringLiteral("500")}});
        if (!game)
            return game;
        game->Setup.StartPlay();
        for (const auto& player : game->Players.List)
            player->PlayerType.Set(1);
        return game;
    }();
    return engine.get();
}

void ClearToday(TActivities* list, TDateValue today) {
    if (list)
        std::erase_if(list->List, [today](const auto& record) { return record->Date == today; });
}

// Today's plans gone and a fresh day's points, as each computer player starts a day.
void ResetDay(TGameEngine& engine) {
    const TDateValue today = engine.Calendar.CurrentDate;
    for (const auto& player : engine.Players.List) {
        if (player->Hq) {
            player->Hq->TurnCps = player->Hq->ComputeTurnCommandPoints(1);
            player->Hq->UsedCps = 0;
        }
        if (player->Leader)
            ClearToday(player->Leader->Activities.get(), today);
        if (player->RunningMate)
            ClearToday(player->RunningMate->Activities.get(), today);
    }
    for (const auto& surrogate : engine.Surrogates.List)
        ClearToday(surrogate->ActivityLog.get(), today);
}

void ComputerPlayersDay(benchmark::State& state) {
    TGameEngine* engine = StockGame();
    if (!engine) {
        state.SkipWithError("the stock game was not made");
        return;
    }
    SeedRandom(2);
    for (auto _ : state) {
        state.PauseTiming();
        ResetDay(*engine);
        state.ResumeTiming();
        engine->ComputerPlayers.ComputerPlayersDecide();
    }
    state.counters["players"] = engine->Players.GetActivePlayerCount();
    state.counters["ridings"] = engine->RootUnit->GetFundamentalCount();
    state.counters["endorsers"] = engine->Endorsers.GetEndorserCount();
}
BENCHMARK(ComputerPlayersDay)->Unit(benchmark::kMillisecond);

} // namespace
