// Figures of choosing words by the player's weak keys, with 10,000 games in the records and a
// level of 100,000 words: the work at the start of a game (reading the recent games, scoring
// them) and the choice of each next word.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "common/testing/temp_dir.h"
#include "records_sqlite/sqlite_records_store.h"
#include "sample_games.h"
#include "training/weak_word_chooser.h"
#include "training/weakness.h"

namespace orvanta {
namespace {

constexpr int kGames = 10000;
constexpr int kWords = 100000;

SqliteRecordsStore& Store() {
  static testing::TempDir dir;
  static std::unique_ptr<SqliteRecordsStore> store;
  if (!store) {
    store = std::make_unique<SqliteRecordsStore>(dir.File("Records.db"));
    for (int i = 0; i < kGames; ++i) store->Save(bench::Game600(i, 4), 0);
  }
  return *store;
}

// A level of words of two to four syllables, as a words file gives them.
const std::vector<WordPair>& Level() {
  static const std::vector<WordPair> words = [] {
    static const char* const kSyllables[] = {"ka", "shi", "tsu", "na", "n",  "kya", "te",
                                             "mo", "ri",  "yu",  "ho", "se", "gu",  "po"};
    std::vector<WordPair> w;
    w.reserve(kWords);
    for (int i = 0; i < kWords; ++i) {
      std::string yomi;
      for (int s = 0, n = 2 + i % 3; s < n; ++s) yomi += kSyllables[(i / (s + 1) + s * 5) % 14];
      w.push_back({"語" + std::to_string(i), yomi});
    }
    return w;
  }();
  return words;
}

WeaknessReport ReadWeakness() {
  const auto games = Store().LastGames(kWeaknessGames);
  return games ? ScoreWeakness(*games) : WeaknessReport{};
}

// The start of a game with WeakKeys on: the last 100 games read and scored, and the first word.
void BM_WeakKeysGameStart(benchmark::State& state) {
  const std::vector<WordPair>& words = Level();
  Store();
  uint64_t seed = 1;
  for (auto _ : state) {
    WeakWordChooser chooser(ReadWeakness(), ++seed);
    benchmark::DoNotOptimize(chooser.Next(words, -1));
  }
}
BENCHMARK(BM_WeakKeysGameStart)->Unit(benchmark::kMillisecond);

// Each next word of the game. The chooser is renewed now and then, so that the words' weights
// worked out along the way (each word's the first time it is drawn) are not all known already.
void BM_WeakKeysNextWord(benchmark::State& state) {
  const std::vector<WordPair>& words = Level();
  const WeaknessReport weakness = ReadWeakness();
  auto chooser = std::make_unique<WeakWordChooser>(weakness, 7);
  int32_t previous = -1;
  int64_t draws = 0;
  for (auto _ : state) {
    if (++draws % 200 == 0) {
      state.PauseTiming();
      chooser = std::make_unique<WeakWordChooser>(weakness, static_cast<uint64_t>(draws));
      state.ResumeTiming();
    }
    previous = chooser->Next(words, previous);
    benchmark::DoNotOptimize(previous);
  }
}
BENCHMARK(BM_WeakKeysNextWord)->Unit(benchmark::kMicrosecond);

// The same on a level of 500 words, where every weight is worked out at the first draw.
void BM_WeakKeysNextWordSmallLevel(benchmark::State& state) {
  const std::vector<WordPair> words(Level().begin(), Level().begin() + 500);
  WeakWordChooser chooser(ReadWeakness(), 7);
  int32_t previous = -1;
  for (auto _ : state) {
    previous = chooser.Next(words, previous);
    benchmark::DoNotOptimize(previous);
  }
}
BENCHMARK(BM_WeakKeysNextWordSmallLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvanta
