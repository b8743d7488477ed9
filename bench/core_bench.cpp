// Figures of the core: one accepted key through the game, loading large words files, and
// loading a full settings file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/modCommon.h"
#include "common/testing/temp_dir.h"
#include "game/game_fakes.h"
#include "game/game_model.h"
#include "settings/clsSetup.h"
#include "words/clsWord.h"

namespace orvanta {
namespace {

// A words file of n pairs of Japanese display texts and readings of 4 to 12 letters.
void WriteWordsFile(const std::string& path, int n) {
  std::ofstream out(path, std::ios::binary);
  const std::string kana[] = {"日本語", "東京", "学校", "新幹線", "天気予報"};
  for (int i = 0; i < n; ++i) {
    out << kana[i % 5] << i << "\r\n";
    std::string reading;
    for (int k = 0; k < 4 + i % 9; ++k) reading += static_cast<char>('a' + (i + k * 7) % 26);
    out << reading << "\r\n";
  }
}

void BM_AcceptedKey(benchmark::State& state) {
  testing::TempDir dir;
  SetProgramDir(dir.path());
  WriteWordsFile(dir.File("Words1.txt"), 1000);
  clsSetup setup(dir.File("Mirelda.ini"));
  setup.ZanTime(30000);
  testing::FakeGameWindow window;
  testing::FakeGameDialogs dialogs;
  testing::FakeSoundPlayers sound;
  testing::ManualClock clock;
  GameModel game(window, dialogs, sound, clock, setup);
  game.Load();
  game.StartClick();
  for (auto _ : state) {
    // The next expected character, as the player would type it.
    const unsigned char c = static_cast<unsigned char>(game.WordList()->GetChar()[0]);
    game.KeyPress(c);
  }
  state.SetItemsProcessed(state.iterations());
  SetProgramDir("");
}
BENCHMARK(BM_AcceptedKey);

void BM_LoadWords(benchmark::State& state) {
  testing::TempDir dir;
  const std::string path = dir.File("Words1.txt");
  const int pairs = static_cast<int>(state.range(0));
  WriteWordsFile(path, pairs);
  for (auto _ : state) {
    clsWord words(path, ClockSeededRandom());
    benchmark::DoNotOptimize(words.Count());
  }
  state.SetComplexityN(pairs);
  state.SetItemsProcessed(state.iterations() * pairs);
}
BENCHMARK(BM_LoadWords)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// A settings object read from a file that holds every key: all variants, the other settings
// and a full best-score table.
void BM_LoadSettings(benchmark::State& state) {
  testing::TempDir dir;
  const std::string path = dir.File("Mirelda.ini");
  {
    clsSetup setup(path, [] { return DateTime{2024, 5, 6, 7, 8}; });
    setup.SetKeySetup(std::vector<std::string>(clsSetup::kKeySetupCount, "shi"));
    setup.ZanTime(90);
    setup.SoundOnOff(true);
    setup.Difficulty(3);
    setup.ForeColor(255);
    setup.BackColor(65280);
    for (int32_t score = 100; score <= 500; score += 100) {
      setup.SetHiScoreHolder(setup.SetHiScore(score), "たろう");
    }
  }
  for (auto _ : state) {
    clsSetup setup(path);
    benchmark::DoNotOptimize(setup.HiScore(1));
  }
}
BENCHMARK(BM_LoadSettings)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvanta
