// A test fixture around the game model: the fakes, a clock moved on by hand, and a settings
// file "Mirelda.ini" in a fresh program folder, with a game time of three seconds.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "common/modCommon.h"
#include "common/testing/temp_dir.h"
#include "game/game_fakes.h"
#include "game/game_model.h"

namespace orvanta::testing {

class GameModelFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    SetProgramDir(dir.path());
    setup.ZanTime(3);
    clock.onTick = [this] { game.Tick(); };
    game.SetKeyClock(&clock);
    // The course and the drills read no dictionary unless a test gives one.
    game.SetCourseDictionary(dir.File("no-dictionary"));
  }
  void TearDown() override { SetProgramDir(""); }

  // Writes the words file of the level with two pairs, then loads the game. The game always
  // begins with the second pair, 日本 (nihonn), then they alternate with 犬 (inu).
  void LoadWithTwoWords(int level) {
    WriteBytes(WordsFilePath(level), "犬\r\ninu\r\n日本\r\nnihonn\r\n");
    game.Load();
  }

  void Type(const std::string& keys) {
    for (const char c : keys) game.KeyPress(static_cast<unsigned char>(c));
  }
  void Second() { clock.Advance(1000); }
  void Seconds(int n) {
    for (int i = 0; i < n; ++i) Second();
  }

  TempDir dir;
  FakeGameWindow view;
  FakeGameDialogs dialogs;
  FakeSoundPlayers sound;
  ManualClock clock;
  clsSetup setup{dir.File("Mirelda.ini")};
  GameModel game{view, dialogs, sound, clock, setup};
};

}  // namespace orvanta::testing
