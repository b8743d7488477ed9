// Figures of the records store: keeping a game at its end, and what the records page reads.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "common/testing/temp_dir.h"
#include "records/sqlite_records_store.h"

namespace orvanta {
namespace {

// A 60-second game of 600 keystrokes: 570 accepted and 30 misses, over the letter keys and
// eight kana, two keystrokes in three timed.
GameRecord Game600(int seed) {
  static const char* const kKana[] = {"か", "し", "つ", "な", "ん", "きゃ", "て", "も"};
  GameRecord r;
  r.PlayedAt = "2026-12-16 10:00:00";
  r.Level = 3;
  r.GameTime = 60;
  r.SecondsPlayed = 60;
  r.Keys = 570;
  r.Errors = 30;
  r.Chars = 180;
  for (int i = 0; i < r.Keys; ++i) {
    CountAccepted(r, static_cast<int16_t>(33 + (seed + i * 7) % 26), kKana[(seed + i) % 8],
                  i % 3 == 0 ? kUntimed : 120 + (seed + i * 13) % 180);
  }
  for (int i = 0; i < r.Errors; ++i) {
    CountMiss(r, static_cast<int16_t>(33 + (seed + i * 5) % 26), static_cast<int16_t>(33 + i % 26),
              kKana[i % 8]);
  }
  return r;
}

// A store holding games games, built once per size and shared by the benchmarks.
SqliteRecordsStore& StoreWith(int games) {
  static testing::TempDir dir;
  static std::map<int, std::unique_ptr<SqliteRecordsStore>> stores;
  auto& store = stores[games];
  if (!store) {
    store =
        std::make_unique<SqliteRecordsStore>(dir.File("Records" + std::to_string(games) + ".db"));
    for (int i = 0; i < games; ++i) store->Save(Game600(i), 0);
  }
  return *store;
}

// Saving at the end of a game, with more than the detailed games stored so that every save
// also folds the oldest game's per-key counts.
void BM_SaveGame600(benchmark::State& state) {
  SqliteRecordsStore& store = StoreWith(1100);
  int i = 0;
  for (auto _ : state) {
    if (store.Save(Game600(++i), 0) != SaveResult::Saved) {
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
    if (store.Save(Game600(1), lockWaitMs) != SaveResult::Busy) state.SkipWithError("not busy");
  }
  other.Exec("ROLLBACK");
}
BENCHMARK(BM_SaveMeetsALock)->Arg(100)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

// Everything the records page shows, with 10,000 games stored.
void BM_PageQueries(benchmark::State& state) {
  SqliteRecordsStore& store = StoreWith(10000);
  for (auto _ : state) {
    auto overview = store.Overview();
    if (!overview) state.SkipWithError(store.LastError().c_str());
    benchmark::DoNotOptimize(overview);
  }
}
BENCHMARK(BM_PageQueries)->Unit(benchmark::kMillisecond);

// Opening the file at the first save, with its check for damage, with 10,000 games stored.
void BM_OpenStore(benchmark::State& state) {
  const std::string path = StoreWith(10000).Path();
  for (auto _ : state) {
    SqliteRecordsStore store(path);
    if (!store.Open()) state.SkipWithError(store.LastError().c_str());
  }
}
BENCHMARK(BM_OpenStore)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvanta
