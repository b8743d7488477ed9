// A GameView for tests and benchmarks: records what the game shows and answers its dialogs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/utf8.h"
#include "game/game_view.h"

namespace orvanta::testing {

// Nothing is drawn and no timer runs: a call leaves its trace in a public field, as the latest
// value, a count or a list entry. A test sets inputAnswer and duringDialog beforehand, drives the
// game and then reads the fields.
class FakeGameView : public GameView {
 public:
  struct Launch {
    std::string program;
    std::vector<std::string> args;
    std::string workingDir;
  };

  void SetReading(const std::string& text) override {
    reading = text;
    // One entry per character, not per byte, to match the count PaintReading takes: "ねこ" gives 2
    // entries, not 6. A new reading loses all earlier paint.
    colors.assign(static_cast<size_t>(CharCount(text)), 0);
  }
  void SetDisplayText(const std::string& text) override { display = text; }
  void PaintReading(int32_t n, int32_t color) override {
    // An n beyond the reading is cut to its length, and characters after n keep their color.
    for (int32_t i = 0; i < n && i < static_cast<int32_t>(colors.size()); ++i) colors[i] = color;
  }
  void SetStartEnabled(bool enabled) override { startEnabled = enabled; }
  void StartTimer(int32_t intervalMs) override { timerInterval = intervalMs; }
  // An interval of 0 stands for a stopped timer, which is also the state at the start.
  void StopTimer() override { timerInterval = 0; }
  void SetRemainingTime(const std::string& caption) override { remaining = caption; }
  void SetScoreLabel(int index, const std::string& caption, const std::string& tip) override {
    // The index must be 0 to 4, the size of both arrays.
    scores[index] = caption;
    tips[index] = tip;
  }
  void ParkFocus() override { ++focusParked; }
  void Beep() override { ++beeps; }
  void ShowKeyGuide(const std::string& ch) override { litKey = ch; }
  void MessageBox(const std::string& text, const std::string& title) override {
    messages.push_back(title + "|" + text);
    // The message is already recorded here, so the callback can inspect it or send the game
    // further events before the call returns.
    if (duringDialog) duringDialog();
  }
  std::string InputBox(const std::string& prompt, const std::string& title) override {
    prompts.push_back(title + "|" + prompt);
    if (duringDialog) duringDialog();
    // Read after the callback, which may therefore still set the answer.
    return inputAnswer;
  }
  void StartProgram(const std::string& program, const std::vector<std::string>& args,
                    const std::string& workingDir) override {
    launches.push_back({program, args, workingDir});
  }
  void ShowSetupDialog() override { ++setupShown; }
  void Close() override { closed = true; }

  // How many leading characters of the reading carry color.
  int PaintedIn(int32_t color) const {
    // Stops at the first other color: with colors 5, 5, 0, 5 the result for 5 is 2.
    int n = 0;
    while (n < static_cast<int>(colors.size()) && colors[n] == color) ++n;
    return n;
  }

  // The "?" in litKey tells a guide never set from one cleared with the empty text.
  std::string reading, display, remaining = "00:00", litKey = "?", inputAnswer;
  std::vector<int32_t> colors;
  bool startEnabled = true, closed = false;
  int32_t timerInterval = 0;
  int focusParked = 0, beeps = 0, setupShown = 0;
  std::string scores[5], tips[5];
  std::vector<std::string> messages, prompts;
  std::vector<Launch> launches;
  std::function<void()> duringDialog;  // runs while a message box or input box is open
};

}  // namespace orvanta::testing
