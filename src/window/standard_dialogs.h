// The game's dialogs as the platform's standard message box and input box, and the settings
// dialog, each modal over the game's window. The message box and the input box open at the
// end of a game, while the player may still be typing: they ignore keys for a moment.
#pragma once

#include "game/game_dialogs.h"
#include "records/records_store.h"

class QWidget;

namespace orvanta {

class StandardDialogs : public GameDialogs {
 public:
  explicit StandardDialogs(QWidget* parent) : m_Parent(parent) {}

  void MessageBox(const std::string& text, const std::string& title) override;
  void Warning(const std::string& text, const std::string& title) override;
  // With a button that shows the course map.
  void CourseNews(const std::string& text, const std::string& title, bool kanaInput,
                  int target) override;
  std::string InputBox(const std::string& prompt, const std::string& title) override;
  // The figures in a box of their own under the text or the prompt; MessageBox and InputBox
  // are these without figures.
  void ResultsBox(const std::string& text, const std::string& figures,
                  const std::string& title) override;
  std::string ResultsInputBox(const std::string& prompt, const std::string& figures,
                              const std::string& title) override;
  std::optional<int16_t> SetupDialog(clsSetup& setup, bool offerDrill) override;

  // The records the settings dialog shows; none by default.
  void SetRecordsStore(RecordsStore* records) { m_Records = records; }

 private:
  QWidget* m_Parent;
  RecordsStore* m_Records = nullptr;
};

}  // namespace orvanta
