// The game of the main window: start, key handling, word completion, the countdown and the
// end of a game with its statistics and best-score entry. It reaches its window only through
// GameView, so it runs the same under a test's fake view and a manual clock.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "game/game_view.h"
#include "words/clsWord.h"

namespace orvanta {

class GameModel {
 public:
  // Request codes the program sends to its own key handler.
  static constexpr int32_t kNewGameRequest = -1;
  static constexpr int32_t kIdleRequest = -99;
  static constexpr int32_t kSpace = 0x20;

  using WordListFactory = std::function<std::unique_ptr<clsWord>()>;

  // The factory makes the word list of each game; by default a clsWord of the current level.
  explicit GameModel(GameView& view, WordListFactory makeWordList = {});

  // Events of the window.
  void Load();
  void KeyPress(int32_t keyCode);  // a typed character's code point, or a request code
  void StartClick();
  void EndClick();
  void SetupClick();
  void Tick();

  bool Running() const { return m_Running; }
  int32_t Remaining() const { return m_Remaining; }
  int32_t KeyCount() const { return lngKeyCount; }
  int32_t MissCount() const { return lngMissCount; }
  int32_t CharCount() const { return lngCharCount; }
  int16_t TypedCount() const { return intTypedCount; }
  const clsWord* WordList() const { return objWord.get(); }

 private:
  void Start();
  void KeyHandler(int32_t k);
  void TypedKey(int32_t k);
  void EndOfGame();
  void RefreshHiScores();
  void PaintAll();
  void PaintTyped();
  void PlayOkSound();

  GameView& m_View;
  WordListFactory m_MakeWordList;

  std::unique_ptr<clsWord> objWord;
  int32_t lngKeyCount = 0;
  int32_t lngMissCount = 0;
  int32_t lngCharCount = 0;
  int16_t intTypedCount = 0;

  bool m_Running = false;    // a game is in play; cmdStart is disabled exactly then
  bool m_Ending = false;     // the end of a game is running (its dialogs may be open)
  int32_t m_Remaining = 0;   // seconds left in the game
  std::string m_Reading;     // the reading on display
  std::string m_Display;     // the display text on show
};

}  // namespace orvanta
