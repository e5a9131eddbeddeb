// The instant-runoff count of one unit with 3, 8 and 20 candidates, the voter flows read from the test
// campaign's ranked-choice file.

#include "Campaign_tx.h"
#include "Election.h"
#include "Game_engine.h"
#include "Party.h"
#include "Political_unit.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

void CountRunoff(benchmark::State& state) {
    auto store = std::make_shared<TCampaignTx>();
    store->LoadFolder(QStringLiteral(MERIDANE_FIXTURES_DIR "/campaigns/rivira-mini"));
    TGameEngine engine(store);
    std::vector<TParty*> parties;
    for (const char* id : {"SOC", "CON", "GRN"}) {
        auto party = std::make_unique<TParty>(&engine);
        party->Id = QString::fromLatin1(id);
        parties.push_back(engine.Parties.Add(std::move(party)));
    }
    TPU unit(&engine, nullptr);
    TElection* election = unit.AddElection(std::make_unique<TElection>(&unit));
    TPerc& perc = election->Seats.Perc;
    const auto candidates = static_cast<int>(state.range(0));
    for (int i = 0; i < candidates; ++i) {
        auto leader = std::make_unique<TLeader>();
        leader->Id = QStringLiteral("C%1").arg(i);
        TLeader* candidate = parties[static_cast<std::size_t>(i % 3)]->AddCandidate(std::move(leader));
        // Close figures, so that every round is needed.
        perc.AddVotes(Currency(1000 + 37 * i), candidate, 0, true, false);
        perc.AddVotes(Currency(400 + 11 * i), candidate, 1, true, false);
        perc.AddVotes(Currency(100 + 3 * i), candidate, 2, true, false);
    }
    for (auto _ : state) {
        perc.Tabulate(2);
        benchmark::DoNotOptimize(perc.UnitTotal);
    }
}

} // namespace

BENCHMARK(CountRunoff)->Arg(3)->Arg(8)->Arg(20);
