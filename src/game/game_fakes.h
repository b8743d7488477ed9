// Fakes of the game's seams for tests and benchmarks: a window that records what it shows,
// dialogs that record their texts and answer by script, sound players that only count, and a
// clock that the test moves on by hand.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/utf8.h"
#include "game/game_dialogs.h"
#include "game/game_timer.h"
#include "game/game_window.h"
#include "game/key_clock.h"
#include "game/sound_players.h"
#include "settings/clsSetup.h"

namespace orvanta::testing {

class FakeGameWindow : public GameWindow {
 public:
  void SetReading(const std::string& text) override {
    reading = text;
    colors.assign(static_cast<size_t>(CharCount(text)), 0);
  }
  void SetDisplayText(const std::string& text) override { display = text; }
  void PaintReading(int32_t n, int32_t color) override {
    for (int32_t i = 0; i < n && i < static_cast<int32_t>(colors.size()); ++i) colors[i] = color;
  }
  void SetStartEnabled(bool enabled) override { startEnabled = enabled; }
  void SetRemainingTime(const std::string& caption) override { remaining = caption; }
  void SetScoreLabel(int index, const std::string& caption, const std::string& tip) override {
    scores[index] = caption;
    tips[index] = tip;
  }
  void ShowKeyGuide(const std::string& ch) override {
    litKey = ch;
    litShift = 0;
  }
  // A kana stroke: the name of its key, and its Shift key.
  void ShowKeyStroke(const KeyStroke& stroke) override {
    litKey = stroke.key ? std::string(stroke.key->name) : std::string();
    litShift = stroke.shift;
  }
  void ShowFingerGuide(bool on) override { fingerGuide = on; }
  void ShowRomajiNote(bool on) override { romajiNote = on; }
  void ShowPractice(const std::string& text) override { practice = text; }
  void ParkFocus() override { ++focusParked; }
  void Beep() override { ++beeps; }
  void ShowMissCue() override { ++missCues; }
  void KeepReadingInView(int32_t n) override { inView = n; }
  void PressFocusedButton() override { ++buttonPresses; }
  void Close() override { closed = true; }
  void ShowSpeed(const std::string& text) override { speed = text; }
  void ShowPace(const std::string& text, const std::string& detail) override {
    pace = text;
    paceDetail = detail;
  }

  // How many leading characters of the reading carry color.
  int PaintedIn(int32_t color) const {
    int n = 0;
    while (n < static_cast<int>(colors.size()) && colors[n] == color) ++n;
    return n;
  }

  std::string reading, display, remaining = "00:00", litKey = "?", practice;
  std::string speed, pace, paceDetail;  // the status line; empty while hidden
  std::vector<int32_t> colors;
  int16_t litShift = 0;
  bool startEnabled = true, closed = false, romajiNote = false;
  bool fingerGuide = false;
  int focusParked = 0, beeps = 0, missCues = 0, buttonPresses = 0;
  int32_t inView = 0;  // the reading is scrolled to show the character after this many
  std::string scores[kRankCount], tips[kRankCount];
};

class FakeGameDialogs : public GameDialogs {
 public:
  void MessageBox(const std::string& text, const std::string& title) override {
    messages.push_back(title + "|" + text);
    opened.push_back("message");
    if (duringDialog) duringDialog();
  }
  void Warning(const std::string& text, const std::string& title) override {
    warnings.push_back(title + "|" + text);
    opened.push_back("warning");
  }
  void ResultsBox(const std::string& text, const std::string& shownFigures,
                  const std::string& title) override {
    figures.push_back(shownFigures);
    MessageBox(text, title);
  }
  std::string ResultsInputBox(const std::string& prompt, const std::string& shownFigures,
                              const std::string& title) override {
    figures.push_back(shownFigures);
    return InputBox(prompt, title);
  }
  void CourseNews(const std::string& text, const std::string& title, bool kanaInput,
                  int target) override {
    courseNews.push_back(title + "|" + text);
    courseMapMode = kanaInput;
    courseMapTarget = target;
    opened.push_back("course");
  }
  std::string InputBox(const std::string& prompt, const std::string& title) override {
    prompts.push_back(title + "|" + prompt);
    opened.push_back("input");
    if (duringDialog) duringDialog();
    return inputAnswer;
  }
  std::optional<int16_t> SetupDialog(clsSetup& setup, bool offerDrill) override {
    ++setupShown;
    setupEdited = &setup;
    drillOffered = offerDrill;
    opened.push_back("setup");
    return offerDrill ? drillAnswer : std::nullopt;
  }

  std::string inputAnswer;
  std::optional<int16_t> drillAnswer;  // the key whose drill the settings dialog asks for
  bool drillOffered = false;           // by the last settings dialog
  int setupShown = 0;
  const clsSetup* setupEdited = nullptr;  // the settings object the last settings dialog edited
  std::vector<std::string> messages, warnings, prompts, courseNews;
  std::vector<std::string> figures;  // shown with the results of each game
  bool courseMapMode = false;  // the input mode and target the last course news offered a map of
  int courseMapTarget = 0;
  std::vector<std::string> opened;     // the kind of every dialog, in the order they opened
  std::function<void()> duringDialog;  // runs while a message box or input box is open
};

class FakeSoundPlayers : public SoundPlayers {
 public:
  struct Launch {
    std::string program;
    std::vector<std::string> args;
    std::string workingDir;
  };

  void Start(const std::string& program, const std::vector<std::string>& args,
             const std::string& workingDir) override {
    launches.push_back({program, args, workingDir});
  }
  int Running() const override { return static_cast<int>(launches.size()) - ended; }
  void EndAll() { ended = static_cast<int>(launches.size()); }

  std::vector<Launch> launches;
  int ended = 0;
};

// A timer on a clock that moves only when the test says so; it also tells the time of keys.
class ManualClock : public GameTimer, public KeyClock {
 public:
  int64_t NowMs() const override { return m_Now; }

  void Start(int32_t intervalMs) override {
    interval = intervalMs;
    m_Elapsed = 0;
  }
  void Stop() override { interval = 0; }
  bool Running() const { return interval > 0; }

  // Moves the clock on by ms milliseconds; the timer fires once for each full interval.
  void Advance(int32_t ms) {
    m_Now += ms;
    m_Elapsed += ms;
    while (Running() && m_Elapsed >= interval) {
      m_Elapsed -= interval;
      if (onTick) onTick();
    }
  }

  int32_t interval = 0;  // 0 while stopped
  std::function<void()> onTick;

 private:
  int32_t m_Elapsed = 0;
  int64_t m_Now = 0;
};

}  // namespace orvanta::testing
