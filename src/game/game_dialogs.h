// The modal dialogs the game opens over its window. Line breaks in texts are CR LF.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvanta {

class clsSetup;

class GameDialogs {
 public:
  virtual ~GameDialogs() = default;

  // Message box with an OK button.
  virtual void MessageBox(const std::string& text, const std::string& title) = 0;
  // Message box with a warning sign and an OK button.
  virtual void Warning(const std::string& text, const std::string& title) = 0;
  // What a course game changed, after its results; it may offer the course map of the input
  // mode (kana input or romaji) with the target speed set. A plain message box by default.
  virtual void CourseNews(const std::string& text, const std::string& title, bool /*kanaInput*/,
                          int /*target*/) {
    MessageBox(text, title);
  }
  // Input box with an empty text field; the text entered, or the empty text on Cancel.
  virtual std::string InputBox(const std::string& prompt, const std::string& title) = 0;
  // The results of a game, as MessageBox and InputBox show them, with the figures below the
  // text in a box of their own.
  virtual void ResultsBox(const std::string& text, const std::string& /*figures*/,
                          const std::string& title) {
    MessageBox(text, title);
  }
  virtual std::string ResultsInputBox(const std::string& prompt, const std::string& /*figures*/,
                                      const std::string& title) {
    return InputBox(prompt, title);
  }
  // The settings dialog frmKeySetup, editing `setup`, the settings object the game reads;
  // returns when it has been closed. With offerDrill, its records window may offer to practise
  // a key: the key chosen (a key index), for which the dialog closed without storing anything.
  virtual std::optional<int16_t> SetupDialog(clsSetup& setup, bool offerDrill) = 0;
};

}  // namespace orvanta
