// Figures of choosing words by the player's weak keys, with 10,000 games in the records and a
// level of 100,000 words: the work at the start of a game (reading the recent games, scoring
// them) and the choice of each next word. And the course's: the memory and the time of loading
// the dictionary's word list, a course game's start with the whole list loaded and 10,000 games
// recorded, and each next word of a course game.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/testing/temp_dir.h"
#include "course/course_records.h"
#include "course/course_words.h"
#include "course/dictionary_words.h"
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

// Private_Dirty of the process in kB: the memory it has written to, its own.
long PrivateDirtyKb() {
  std::ifstream rollup("/proc/self/smaps_rollup");
  std::string key;
  long kb = 0;
  while (rollup >> key) {
    if (key == "Private_Dirty:" && rollup >> kb) return kb;
  }
  return -1;
}

// The dictionary's word list, loaded once for the course's benchmarks.
const CourseWordPool& Dictionary() {
  static const CourseWordPool pool = [] {
    CourseWordPool p;
    std::string why;
    if (!LoadDictionaryWords(kDictionaryFolder, p, why)) std::fprintf(stderr, "%s\n", why.c_str());
    return p;
  }();
  return pool;
}

// What the course's word list costs, measured first, before the other benchmarks grow the heap:
// the growth of Private_Dirty while it is loaded and kept.
void BM_CourseWordListMemory(benchmark::State& state) {
  for (auto _ : state) {
    const long before = PrivateDirtyKb();
    benchmark::DoNotOptimize(Dictionary().Size());
    state.counters["words"] = static_cast<double>(Dictionary().Size());
    state.counters["Private_Dirty_MB"] = static_cast<double>(PrivateDirtyKb() - before) / 1024.0;
  }
}
BENCHMARK(BM_CourseWordListMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// Loading the list: read when the first course game or drill of a run starts.
void BM_CourseWordListLoad(benchmark::State& state) {
  for (auto _ : state) {
    CourseWordPool pool;
    std::string why;
    benchmark::DoNotOptimize(LoadDictionaryWords(kDictionaryFolder, pool, why));
  }
}
BENCHMARK(BM_CourseWordListLoad)->Unit(benchmark::kMillisecond);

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

// A course game's start at a stage (the argument: 3, さ行, or 16, every stage): the course's
// progress from the last 100 of 10,000 games recorded, then the game's words from the whole
// dictionary's list.
void BM_CourseGameStart(benchmark::State& state) {
  const CourseWordPool& dictionary = Dictionary();
  const CourseWordPool* pools[] = {&dictionary};
  SqliteRecordsStore& store = Store();
  const int stage = static_cast<int>(state.range(0));
  uint64_t seed = 1;
  size_t words = 0;
  for (auto _ : state) {
    const CourseProgress p = ReadCourseProgress(&store, false, 150, stage);
    const CourseWordList list = CourseGameWords(pools, false, p.Unlocked(), p.Focus, {}, ++seed);
    words = list.Pairs.size();
    benchmark::DoNotOptimize(words);
  }
  state.counters["words"] = static_cast<double>(words);
}
BENCHMARK(BM_CourseGameStart)->Arg(3)->Arg(16)->Unit(benchmark::kMillisecond);

// The game's words alone, from the whole dictionary's list, at さ行 and with every stage open.
void BM_CourseGameWords(benchmark::State& state) {
  const CourseWordPool& dictionary = Dictionary();
  const CourseWordPool* pools[] = {&dictionary};
  const CourseProgress p =
      ReadCourseProgress(&Store(), false, 150, static_cast<int>(state.range(0)));
  uint64_t seed = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(CourseGameWords(pools, false, p.Unlocked(), p.Focus, {}, ++seed));
  }
}
BENCHMARK(BM_CourseGameWords)->Arg(3)->Arg(16)->Unit(benchmark::kMillisecond);

// Each next word of a course game at さ行, drawn from its list as the game draws it.
void BM_CourseNextWord(benchmark::State& state) {
  const CourseWordPool& dictionary = Dictionary();
  const CourseWordPool* pools[] = {&dictionary};
  const CourseProgress p = ReadCourseProgress(&Store(), false, 150, 3);
  const CourseWordList list = CourseGameWords(pools, false, p.Unlocked(), p.Focus, {}, 3);
  WeakWordChooser chooser(WeaknessReport{}, 7);
  int32_t previous = -1;
  for (auto _ : state) {
    previous = chooser.Next(list.Pairs, previous);
    benchmark::DoNotOptimize(previous);
  }
}
BENCHMARK(BM_CourseNextWord)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvanta
