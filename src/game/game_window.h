// What the game shows in its window: the word and its reading, the key guide, the start
// button, the remaining time, the best scores, the focus, the beep and the miss cue.
#pragma once

#include <cstdint>
#include <string>

#include "keyboard/keyboard_layout.h"

namespace orvanta {

class GameWindow {
 public:
  virtual ~GameWindow() = default;

  virtual void SetReading(const std::string& text) = 0;      // Text of txtMondai
  virtual void SetDisplayText(const std::string& text) = 0;  // Text of txtMondai2
  // Paints the first n characters of the reading in color (24-bit, red in the low byte).
  virtual void PaintReading(int32_t n, int32_t color) = 0;
  virtual void SetStartEnabled(bool enabled) = 0;                 // cmdStart
  virtual void SetRemainingTime(const std::string& caption) = 0;  // lblZanTime
  // lblScore(index): caption and tool tip.
  virtual void SetScoreLabel(int index, const std::string& caption, const std::string& toolTip) = 0;
  virtual void ShowKeyGuide(const std::string& ch) = 0;
  // Kana input: lights the key of the next stroke and the Shift key it needs.
  virtual void ShowKeyStroke(const KeyStroke& stroke) = 0;
  // The finger guide on or off: the keyboard tinted by finger, and the lit key's finger named.
  virtual void ShowFingerGuide(bool on) = 0;
  // Kana input: tells the player that the word in play is typed in romaji, as its reading is
  // no kana (a Latin word); false takes the note away.
  virtual void ShowRomajiNote(bool on) = 0;
  // What a course game or a drill practises, in the status line under the keyboard
  // (lblPractice): 「練習: か行 (き)」; the empty text hides it.
  virtual void ShowPractice(const std::string& /*text*/) {}
  virtual void ParkFocus() = 0;  // focus to cmdKey(0)
  virtual void Beep() = 0;
  // A brief visual cue of a typing error beside the beep, which is silent on many desktops.
  // It moves nothing and clears itself.
  virtual void ShowMissCue() = 0;
  // Scrolls the reading so that the character after its first n stays in view.
  virtual void KeepReadingInView(int32_t n) = 0;
  // The status line: the speed of the game in play, and how far ahead of the player's best
  // game, with what a screen reader or a tool tip tells more (detail); an empty text hides it.
  virtual void ShowSpeed(const std::string& /*text*/) {}
  virtual void ShowPace(const std::string& /*text*/, const std::string& /*detail*/) {}
  // Presses the button that holds the focus, as a click would; nothing when no button has it.
  virtual void PressFocusedButton() = 0;
  virtual void Close() = 0;  // unloads the window; the program ends
};

}  // namespace orvanta
