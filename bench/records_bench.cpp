// Figures of the records store: keeping a game at its end, and what the records page reads.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "common/testing/temp_dir.h"
#include "records_export/records_export.h"
#include "records_fill.h"
#include "records_sqlite/sqlite_records_store.h"
#include "sample_games.h"

namespace orvanta {
namespace {

// A store holding games games, built once per size and shared by the benchmarks.
SqliteRecordsStore& StoreWith(int games) {
  static testing::TempDir dir;
  static std::map<int, std::unique_ptr<SqliteRecordsStore>> stores;
  auto& store = stores[games];
  if (!store) {
    store =
        std::make_unique<SqliteRecordsStore>(dir.File("Records" + std::to_string(games) + ".db"));
    for (int i = 0; i < games; ++i) store->Save(bench::Game600(i, 26), 0);
  }
  return *store;
}

// Saving at the end of a game, with more than the detailed games stored so that every save
// also folds the oldest game's per-key counts.
void BM_SaveGame600(benchmark::State& state) {
  SqliteRecordsStore& store = StoreWith(1100);
  int i = 0;
  for (auto _ : state) {
    if (store.Save(bench::Game600(++i, 26), 0) != SaveResult::Saved) {
      state.SkipWithError(store.LastError().c_str());
    }
  }
}
BENCHMARK(BM_SaveGame600)->Unit(benchmark::kMillisecond);

// Saving at the end of a game while another program holds the file's write lock: the game end
// waits 100 ms, then leaves the game for a later try; a retry does not wait at all.
void BM_SaveMeetsALock(benchmark::State& state) {
  SqliteRecordsStore& store = StoreWith(1100);
  SqliteDb other;
  if (other.Open(store.Path()) != SQLITE_OK || other.Exec("BEGIN IMMEDIATE") != SQLITE_OK) {
    state.SkipWithError(other.ErrorMessage().c_str());
    return;
  }
  const int lockWaitMs = static_cast<int>(state.range(0));
  for (auto _ : state) {
    if (store.Save(bench::Game600(1, 26), lockWaitMs) != SaveResult::Busy)
      state.SkipWithError("not busy");
  }
  other.Exec("ROLLBACK");
}
BENCHMARK(BM_SaveMeetsALock)->Arg(100)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

// Everything the records page shows, with 10,000 games stored (all typed in romaji): for games
// of either input mode (-1), of romaji (0), and of kana input (1), which finds none.
void BM_PageQueries(benchmark::State& state) {
  SqliteRecordsStore& store = StoreWith(10000);
  const std::optional<bool> kanaInput =
      state.range(0) < 0 ? std::nullopt : std::optional<bool>(state.range(0) == 1);
  for (auto _ : state) {
    auto overview = store.Overview(kanaInput);
    if (!overview) state.SkipWithError(store.LastError().c_str());
    benchmark::DoNotOptimize(overview);
  }
}
BENCHMARK(BM_PageQueries)->Arg(-1)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Opening the file at the first save, with its check for damage, with 10,000 games stored.
void BM_OpenStore(benchmark::State& state) {
  const std::string path = StoreWith(10000).Path();
  for (auto _ : state) {
    SqliteRecordsStore store(path);
    if (!store.Open()) state.SkipWithError(store.LastError().c_str());
  }
}
BENCHMARK(BM_OpenStore)->Unit(benchmark::kMillisecond);

// A store of 100,000 games, the last 1,000 with their per-key counts, made once.
SqliteRecordsStore& StoreOf100000() {
  static testing::TempDir dir;
  static std::unique_ptr<SqliteRecordsStore> store;
  if (!store) {
    const std::string path = dir.File("Records100000.db");
    std::string error;
    if (!bench::FillRecords(path, 100000, 1000, error)) std::fprintf(stderr, "%s\n", error.c_str());
    store = std::make_unique<SqliteRecordsStore>(path);
  }
  return *store;
}

// Saving at the end of a game with 100,000 games kept: the fold drops the key times of the game
// it folds unless it is a best.
void BM_SaveGame600Of100000(benchmark::State& state) {
  SqliteRecordsStore& store = StoreOf100000();
  int i = 0;
  for (auto _ : state) {
    GameRecord game = bench::Game600(++i, 26);
    for (int k = 1; k <= game.Keys; ++k) game.KeyTimesMs.push_back(k * 100);
    if (store.Save(game, 0) != SaveResult::Saved) state.SkipWithError(store.LastError().c_str());
  }
}
BENCHMARK(BM_SaveGame600Of100000)->Unit(benchmark::kMillisecond);

// What the records window reads besides the page's overview, with 100,000 games kept: the best
// of each level and input mode, and the seconds played each day.
void BM_BestsAndDaysOf100000(benchmark::State& state) {
  SqliteRecordsStore& store = StoreOf100000();
  for (auto _ : state) {
    auto bests = store.BestGames();
    auto days = store.DailyPlay();
    if (!bests || !days) state.SkipWithError(store.LastError().c_str());
    benchmark::DoNotOptimize(bests);
    benchmark::DoNotOptimize(days);
  }
}
BENCHMARK(BM_BestsAndDaysOf100000)->Unit(benchmark::kMillisecond);

// Writing out 100,000 games and the per-key rows of the last 1,000 as CSV files.
void BM_Export100000(benchmark::State& state) {
  SqliteRecordsStore& store = StoreOf100000();
  static testing::TempDir out;
  for (auto _ : state) {
    const ExportResult result = ExportRecords(store, out.path());
    if (!result.Written) state.SkipWithError(result.Error.c_str());
  }
}
BENCHMARK(BM_Export100000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace orvanta
