// Figures of the core: one accepted key through the game (in romaji and in kana input), loading
// large words files, and loading a full settings file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/modCommon.h"
#include "common/program_files.h"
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

// A fresh folder that stands as the program folder while it lives.
class ProgramFolder : public testing::TempDir {
 public:
  ProgramFolder() { SetProgramDir(path()); }
  ~ProgramFolder() { SetProgramDir(""); }
  std::string WordsFile() const { return WordsFilePath(1); }
};

// A game started on the words file of the folder, with a game time longer than any run.
struct StartedGame {
  StartedGame(const ProgramFolder& dir, bool anySpelling, bool kanaInput = false)
      : setup(dir.File(kSettingsFileName)) {
    setup.ZanTime(30000);
    setup.AnySpelling(anySpelling);
    setup.KanaInput(kanaInput);
    game.Load();
    game.StartClick();
  }

  clsSetup setup;
  testing::FakeGameWindow window;
  testing::FakeGameDialogs dialogs;
  testing::FakeSoundPlayers sound;
  testing::ManualClock clock;
  GameModel game{window, dialogs, sound, clock, setup};
};

// Each pass types the next expected character, as the player would.
void TypeExpectedKeys(benchmark::State& state, GameModel& game) {
  for (auto _ : state) {
    const unsigned char c = static_cast<unsigned char>(game.WordList()->GetChar()[0]);
    game.KeyPress(c);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_AcceptedKey(benchmark::State& state) {
  const ProgramFolder dir;
  WriteWordsFile(dir.WordsFile(), 1000);
  StartedGame g(dir, false);
  TypeExpectedKeys(state, g.game);
}
BENCHMARK(BM_AcceptedKey);

// A words file of Japanese words whose readings compose into kana.
void WriteKanaWordsFile(const std::string& path, int n) {
  std::ofstream out(path, std::ios::binary);
  const char* const words[][2] = {{"新聞", "sinnbunn"},        {"切手", "kitte"},
                                  {"炒飯", "cha-hann"},        {"東京", "toukyou"},
                                  {"学校", "gakkou"},          {"新幹線", "sinkannsenn"},
                                  {"天気予報", "tennkiyohou"}, {"日本語", "nihonngo"},
                                  {"旅行", "ryokou"},          {"雑誌", "zassi"}};
  for (int i = 0; i < n; ++i) {
    out << words[i % 10][0] << i << "\r\n" << words[i % 10][1] << "\r\n";
  }
}

// Each pass presses the key of the next kana stroke, by its place, as the window passes it on
// with the character a US layout makes of it.
void PressExpectedKanaKeys(benchmark::State& state, GameModel& game) {
  for (auto _ : state) {
    const KeyStroke stroke = game.WordList()->Typing().NextStroke();
    const char typed = stroke.shift == kNoShift ? stroke.key->plain.ch : stroke.key->shifted.ch;
    game.KeyPress(static_cast<unsigned char>(typed), {stroke.key->index, stroke.shift != kNoShift});
  }
  state.SetItemsProcessed(state.iterations());
}

// One accepted key through the game on Japanese words: Arg 0 typed as written, Arg 1 with any
// spelling accepted (the matcher, the reading shown in the preferred spellings), Arg 2 in kana
// input (the reading in kana, the keys by their place).
void BM_AcceptedKanaKey(benchmark::State& state) {
  const ProgramFolder dir;
  WriteKanaWordsFile(dir.WordsFile(), 1000);
  const int64_t mode = state.range(0);
  StartedGame g(dir, mode == 1, mode == 2);
  if (mode == 2) {
    PressExpectedKanaKeys(state, g.game);
  } else {
    TypeExpectedKeys(state, g.game);
  }
  state.SetLabel(mode == 0 ? "as written" : mode == 1 ? "any spelling" : "kana input");
}
BENCHMARK(BM_AcceptedKanaKey)->Arg(0)->Arg(1)->Arg(2);

// With any spelling: keys in other spellings than the readings', each switch re-rendering the
// reading ("shashinn" for "syasinn", "shinbunn" for "sinnbunn").
void BM_AcceptedKeyOtherSpelling(benchmark::State& state) {
  const ProgramFolder dir;
  std::ofstream(dir.WordsFile(), std::ios::binary)
      << "新聞\r\nsinnbunn\r\n写真\r\nsyasinn\r\n";  // they alternate, 写真 first
  StartedGame g(dir, true);
  const std::string keys = "shashinnshinbunn";
  size_t at = 0;
  for (auto _ : state) {
    g.game.KeyPress(static_cast<unsigned char>(keys[at]));
    at = at + 1 == keys.size() ? 0 : at + 1;
  }
  if (g.game.MissCount() != 0) state.SkipWithError("a key was refused");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AcceptedKeyOtherSpelling);

// One start of a game (Space) on a level of many Japanese words, the words file loaded as at
// every start: Arg 1 with any spelling accepted. The end of each game is not timed.
void BM_GameStart(benchmark::State& state) {
  const ProgramFolder dir;
  const int pairs = static_cast<int>(state.range(0));
  WriteKanaWordsFile(dir.WordsFile(), pairs);
  StartedGame g(dir, state.range(1) != 0);
  g.clock.onTick = [&g] { g.game.Tick(); };
  for (auto _ : state) {
    state.PauseTiming();
    g.game.EndClick();  // the next tick ends the game
    g.clock.Advance(1000);
    state.ResumeTiming();
    g.game.StartClick();
    if (!g.game.Running()) state.SkipWithError("the game did not start");
  }
  state.SetLabel(state.range(1) ? "any spelling" : "as written");
}
BENCHMARK(BM_GameStart)->Args({200000, 0})->Args({200000, 1})->Unit(benchmark::kMillisecond);

void BM_LoadWords(benchmark::State& state) {
  testing::TempDir dir;
  const std::string path = dir.File("words.txt");
  const int pairs = static_cast<int>(state.range(0));
  WriteWordsFile(path, pairs);
  for (auto _ : state) {
    clsWord words(path, ClockSeededRandom());
    benchmark::DoNotOptimize(words.Count());
  }
  state.SetComplexityN(pairs);
  state.SetItemsProcessed(state.iterations() * pairs);
}
BENCHMARK(BM_LoadWords)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// A settings object read from a file that holds every key: all variants, the other settings
// and a full best-score table.
void BM_LoadSettings(benchmark::State& state) {
  testing::TempDir dir;
  const std::string path = dir.File("settings.ini");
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
