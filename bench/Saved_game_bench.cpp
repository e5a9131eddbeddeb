// A whole saved game of the stock campaign at the default voter detail (1,000 voter groups a riding, about
// ten million lines): save and load, against the floor of reading the same file and splitting it into lines.
// Each benchmark reports the file's size and the process's peak memory so far; run one at a time
// (--benchmark_filter) to see the peak of each.
//
//   ./build/bench/saved_game_bench

#include "Campaign_tx.h"
#include "Game_engine.h"
#include "Random_source.h"
#include "Saved_game.h"
#include "Stock_campaign.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <sys/resource.h>

namespace {

struct TStockGame {
    std::unique_ptr<TGameEngine> engine;
    QTemporaryDir folder;
    QString path;
    TCampaignFolders folders;
    qint64 bytes = 0;
};

// Made once: creating the game takes longer than everything measured here.
TStockGame* StockGame() {
    static TStockGame* game = [] {
        auto* made = new TStockGame;
        auto store = std::make_shared<TCampaignTx>();
        if (!StockCampaign::Load(*store, 1))
            return made;
        SeedRandom(1);
        made->engine = TGameEngine::Create(store).Engine;
        if (!made->engine)
            return made;
        // The bench runs outside the program's folders: the campaign is found among the user's.
        made->folders = {QString(), QFileInfo(StockCampaign::Folder).path()};
        made->path = made->folder.filePath(QStringLiteral("stock.sav"));
        if (!made->engine->SaveGame(made->path, {}).isEmpty())
            made->engine.reset();
        made->bytes = QFileInfo(made->path).size();
        return made;
    }();
    return game;
}

void Report(benchmark::State& state, const TStockGame& game) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["file_MB"] = static_cast<double>(game.bytes) / 1e6;
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * game.bytes);
}

void ReadAndSplitFloor(benchmark::State& state) {
    TStockGame* game = StockGame();
    if (!game->engine) {
        state.SkipWithError("the stock game was not made");
        return;
    }
    for (auto _ : state) {
        QFile file(game->path);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("the save cannot be read");
            return;
        }
        const QString text = QString::fromUtf8(file.readAll());
        qsizetype lines = 0;
        qsizetype start = 0;
        for (qsizetype end = text.indexOf(u'\n'); end >= 0; end = text.indexOf(u'\n', start)) {
            benchmark::DoNotOptimize(QStringView(text).sliced(start, end - start));
            start = end + 1;
            ++lines;
        }
        benchmark::DoNotOptimize(lines);
    }
    Report(state, *game);
}

void SaveStockGame(benchmark::State& state) {
    TStockGame* game = StockGame();
    if (!game->engine) {
        state.SkipWithError("the stock game was not made");
        return;
    }
    for (auto _ : state) {
        const QString error = game->engine->SaveGame(game->path, {});
        if (!error.isEmpty()) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
    }
    Report(state, *game);
}

void LoadStockGame(benchmark::State& state) {
    TStockGame* game = StockGame();
    if (!game->engine) {
        state.SkipWithError("the stock game was not made");
        return;
    }
    for (auto _ : state) {
        TLoadedGame loaded = TGameEngine::LoadGame(game->path, game->folders);
        if (!loaded.Engine) {
            state.SkipWithError(loaded.Error->Message().toStdString().c_str());
            return;
        }
        benchmark::DoNotOptimize(loaded.Engine.get());
    }
    Report(state, *game);
}

// The part of a load that is the campaign's own files, which the saved game names and the load reads.
void LoadStockCampaign(benchmark::State& state) {
    for (auto _ : state) {
        TCampaignTx store;
        if (!store.LoadFolder(StockCampaign::Folder)) {
            state.SkipWithError("the stock campaign did not load");
            return;
        }
        benchmark::DoNotOptimize(&store);
    }
}

BENCHMARK(ReadAndSplitFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveStockGame)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadStockGame)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadStockCampaign)->Unit(benchmark::kMillisecond);

} // namespace
