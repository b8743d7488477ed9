// What the game needs of its window. The main window implements it; tests use a fake.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvanta {

class GameView {
 public:
  virtual ~GameView() = default;

  virtual void SetReading(const std::string& text) = 0;      // Text of txtMondai
  virtual void SetDisplayText(const std::string& text) = 0;  // Text of txtMondai2
  // Paints the first n characters of the reading in color (24-bit, red in the low byte).
  virtual void PaintReading(int32_t n, int32_t color) = 0;
  virtual void SetStartEnabled(bool enabled) = 0;            // cmdStart
  virtual void StartTimer(int32_t intervalMs) = 0;           // Timer1 on
  virtual void StopTimer() = 0;                              // Timer1 off
  virtual void SetRemainingTime(const std::string& caption) = 0;  // lblZanTime
  // lblScore(index): caption and tool tip.
  virtual void SetScoreLabel(int index, const std::string& caption,
                             const std::string& toolTip) = 0;
  virtual void ParkFocus() = 0;  // focus to cmdKey(0)
  virtual void Beep() = 0;
  virtual void ShowKeyGuide(const std::string& ch) = 0;
  // Modal message box with an OK button.
  virtual void MessageBox(const std::string& text, const std::string& title) = 0;
  // Modal input box; the text entered, or the empty text on Cancel.
  virtual std::string InputBox(const std::string& prompt, const std::string& title) = 0;
  // Starts a program without a shell and without waiting; failures are ignored.
  virtual void StartProgram(const std::string& program, const std::vector<std::string>& args,
                            const std::string& workingDir) = 0;
  virtual void ShowSetupDialog() = 0;  // frmKeySetup, modal
  virtual void Close() = 0;            // unloads the window; the program ends
};

}  // namespace orvanta
