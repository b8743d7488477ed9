// The main window of the game: the word and its reading, the keyboard picture with the key
// guide, the start, settings and end buttons, the countdown and the five best scores. The
// game itself is GameModel; the window shows what it asks for and passes on its events.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <functional>

#include "game/game_model.h"
#include "game/game_view.h"
#include "keyboard/key_guide.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QTimer;

namespace orvanta {

class PictureBox;

class frmMain : public QWidget, public GameView, public KeyboardSurface {
  Q_OBJECT

 public:
  // Builds the window and runs the game's Load: the start prompt and the best scores show.
  explicit frmMain(QWidget* parent = nullptr);
  ~frmMain() override;

  // The dialogs the game opens. By default the standard message box and input box; tests put
  // their own answers in. setupDialog is empty until the program gives it the settings dialog.
  std::function<void(const QString& text, const QString& title)> messageBox;
  std::function<QString(const QString& prompt, const QString& title)> inputBox;
  std::function<void(QWidget* parent)> setupDialog;

  const GameModel& Model() const { return m_Model; }

  // GameView
  void SetReading(const std::string& text) override;
  void SetDisplayText(const std::string& text) override;
  void PaintReading(int32_t n, int32_t color) override;
  void SetStartEnabled(bool enabled) override;
  void StartTimer(int32_t intervalMs) override;
  void StopTimer() override;
  void SetRemainingTime(const std::string& caption) override;
  void SetScoreLabel(int index, const std::string& caption, const std::string& toolTip) override;
  void ParkFocus() override;
  void Beep() override;
  void ShowKeyGuide(const std::string& ch) override;
  void MessageBox(const std::string& text, const std::string& title) override;
  std::string InputBox(const std::string& prompt, const std::string& title) override;
  void StartProgram(const std::string& program, const std::vector<std::string>& args,
                    const std::string& workingDir) override;
  void ShowSetupDialog() override;
  void Close() override;

  // KeyboardSurface
  void CopyArea(KeyPicture from, const KeyArea& area) override;
  void SetKeyBackColor(int16_t index, int32_t color) override;
  void SetShiftBackColor(int16_t side, int32_t color) override;

 protected:
  // The close box ends the program at once: no handler of the game runs any more.
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void BuildCoveredControls();
  void SetTabOrder();
  void SwitchOffInputMethods();
  void ConnectEvents();
  void SetButtonBackColor(QPushButton* button, int32_t color);

  // Visible controls.
  QLineEdit* txtMondai2 = nullptr;
  QTextEdit* txtMondai = nullptr;
  PictureBox* picKeybord = nullptr;
  QPushButton* cmdStart = nullptr;
  QPushButton* cmdSetup = nullptr;
  QPushButton* cmdEnd = nullptr;
  QGroupBox* Frame2 = nullptr;
  QLabel* lblZanTime = nullptr;
  QGroupBox* Frame1 = nullptr;
  std::array<QLabel*, 5> lblScore{};
  // Hidden controls: the sources of the key guide, and the countdown.
  PictureBox* picKey1 = nullptr;
  PictureBox* picKey2 = nullptr;
  QTimer* Timer1 = nullptr;
  // Controls under the keyboard picture, indexed as their control arrays.
  QWidget* Shape1 = nullptr;
  std::array<QPushButton*, 95> cmdKey{};
  std::array<QPushButton*, 3> cmdShift{};
  std::array<QPushButton*, 16> cmdDumy{};

  KeyGuide m_Guide{*this};
  GameModel m_Model{*this};
};

}  // namespace orvanta
