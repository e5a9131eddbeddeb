// Candidate strength on the stock campaign with its primaries: the computer players rank every party's
// candidates each day, and every score walks all ridings three times, every endorser and every national
// issue afresh. Reports the parties, candidates and ridings walked.
//
//   ./build/bench/candidate_strength_bench

#include "Candidate_strength.h"
#include "Game_engine.h"
#include "Party.h"
#include "Political_unit.h"
#include "Stock_campaign.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Made once: creating the game takes far longer than everything measured here.
TGameEngine* StockGame() {
    static std::unique_ptr<TGameEngine> engine =
        StockCampaign::CreateGame({{QStringLiteral("primaries_on"), QStringLiteral("1")},
                                   {QStringLiteral("persons_count"), QStringLiteral("500")}});
    return engine.get();
}

int CandidateCount(const TGameEngine& engine) {
    int count = 0;
    for (int i = 0; i < engine.Parties.GetPartyCount(); ++i)
        count += engine.Parties.GetParty(i)->GetCandidateCount();
    return count;
}

void Describe(benchmark::State& state, const TGameEngine& engine) {
    state.counters["parties"] = engine.Parties.GetPartyCount();
    state.counters["candidates"] = CandidateCount(engine);
    state.counters["ridings"] = engine.RootUnit->GetFundamentalCount();
    state.counters["endorsers"] = engine.Endorsers.GetEndorserCount();
}

// What the computer players ask for every day: each party's candidates ranked.
void RankEveryParty(benchmark::State& state) {
    TGameEngine* engine = StockGame();
    if (!engine) {
        state.SkipWithError("the stock game was not made");
        return;
    }
    TIntKeyList ranking;
    for (auto _ : state)
        for (int i = 0; i < engine->Parties.GetPartyCount(); ++i) {
            engine->ComputerPlayers.RankPartyCandidates(ranking, true, engine->Parties.GetParty(i));
            benchmark::DoNotOptimize(ranking.KeyAt(0));
        }
    Describe(state, *engine);
}
BENCHMARK(RankEveryParty)->Unit(benchmark::kMillisecond);

// One score with its seven breakdown lines, as the rankings screen shows it.
void OneScoreWithBreakdown(benchmark::State& state) {
    TGameEngine* engine = StockGame();
    if (!engine || engine->Parties.GetPartyCount() == 0 ||
        engine->Parties.GetParty(0)->GetCandidateCount() == 0) {
        state.SkipWithError("the stock game was not made");
        return;
    }
    const TLeader* leader = engine->Parties.GetParty(0)->GetCandidate(0);
    QStringList lines;
    for (auto _ : state) {
        lines.clear();
        benchmark::DoNotOptimize(CandidateStrength::Score(*engine, leader, true, &lines));
    }
    Describe(state, *engine);
}
BENCHMARK(OneScoreWithBreakdown)->Unit(benchmark::kMicrosecond);

} // namespace
