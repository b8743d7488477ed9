// The main window of the game: the word and its reading, the keyboard picture with the key
// guide, the start, settings and end buttons, the countdown and the five best scores. The
// game itself is GameModel; the window shows what it asks for, runs its countdown and passes
// on its events. The dialogs are the standard ones and the sound players child processes.
#pragma once

#include <QPalette>
#include <QString>
#include <QWidget>
#include <array>

#include "game/game_model.h"
#include "game/game_timer.h"
#include "game/game_window.h"
#include "keyboard/key_guide.h"
#include "keyboard/keyboard_layout.h"
#include "window/process_sound_players.h"
#include "window/standard_dialogs.h"
#include "window/window_timer.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QTimer;

namespace orvanta {

class Announcer;
class CapsLockWatch;
class FocusRing;
class PictureBox;

class frmMain : public QWidget, public GameWindow, public GameTimer, public KeyboardSurface {
  Q_OBJECT

 public:
  // A typing error tints the reading box's background this colour for a moment.
  static constexpr QRgb kMissCueColor = 0xFFFFC8C8;  // pale red
  static constexpr int kMissCueMs = 150;
  // Shown over the reading box while a game runs with Caps Lock on.
  static constexpr const char* kCapsLockOn = "Caps Lock がオンです";
  // Shown over the word box in kana input while a word is typed in romaji (a Latin word).
  static constexpr const char* kRomajiNote = "ローマ字で入力";
  // The client area is taller than it was drawn (4995) by the status line under the keyboard.
  static constexpr int kClientHeight = 5355;
  // Where lblFinger's name starts inside its frame, in pixels.
  static constexpr int kFingerIndent = 8;

  // Builds the window and runs the game's Load: the start prompt and the best scores show.
  // The game keeps its settings and best scores in setup.
  explicit frmMain(clsSetup& setup, QWidget* parent = nullptr);
  ~frmMain() override;

  const GameModel& Model() const { return m_Model; }

  // Where finished games are kept and what the settings dialog's records page shows; none by
  // default. The store must outlive the window.
  void SetRecordsStore(RecordsStore* records);

  // Warns the player that the settings file cannot be written. The warning waits until the
  // handler that tried to save has finished, and until the end-of-game dialogs have closed.
  void ShowSettingsWarning(const QString& text);

  // GameWindow
  void SetReading(const std::string& text) override;
  void SetDisplayText(const std::string& text) override;
  void PaintReading(int32_t n, int32_t color) override;
  void SetStartEnabled(bool enabled) override;
  void SetRemainingTime(const std::string& caption) override;
  void SetScoreLabel(int index, const std::string& caption, const std::string& toolTip) override;
  void ShowKeyGuide(const std::string& ch) override;
  void ShowKeyStroke(const KeyStroke& stroke) override;
  // On, the keyboard pictures tinted by finger, and the finger of the lit key named in lblFinger
  // and in the picture's words; off, the plain pictures, lblFinger hidden.
  void ShowFingerGuide(bool on) override;
  void ShowRomajiNote(bool on) override;
  void ShowPractice(const std::string& text) override;
  void ParkFocus() override;
  void Beep() override;
  void ShowMissCue() override;
  void KeepReadingInView(int32_t n) override;
  void PressFocusedButton() override;
  void Close() override;
  void ShowSpeed(const std::string& text) override;
  void ShowPace(const std::string& text, const std::string& detail) override;

  // GameTimer (Timer1)
  void Start(int32_t intervalMs) override;
  void Stop() override;

  // KeyboardSurface
  void CopyArea(KeyPicture from, const KeyArea& area) override;
  void SetKeyBackColor(int16_t index, int32_t color) override;
  void SetShiftBackColor(int16_t side, int32_t color) override;

 protected:
  // The close box ends the program at once: no handler of the game runs any more. Finished
  // games still waiting for the records file get a last try.
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void BuildStatusLine();
  void BuildCoveredControls();
  void SetTabOrder();
  void SwitchOffInputMethods();
  void ConnectEvents();
  void SetButtonBackColor(QPushButton* button, int32_t color);
  // The focus ring goes to the reading box, the display text, the keyboard picture, or the
  // space bar drawn on it for cmdKey(0), whichever has the focus.
  void FollowFocus(QWidget* focus);
  void UpdateCapsLockWarning();
  void AnnounceWord();
  // The lit key in words in the keyboard picture's description, and its finger in lblFinger.
  void TellNextKey();
  void ShowStatusLine();  // the speed and the pace as last asked for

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
  std::array<QLabel*, kRankCount> lblScore{};  // one per rank
  // Hidden controls: the sources of the key guide, and the countdown.
  PictureBox* picKey1 = nullptr;
  PictureBox* picKey2 = nullptr;
  QTimer* Timer1 = nullptr;
  // Ends the miss cue; the reading box's own palette comes back.
  QTimer* m_MissCueEnd = nullptr;
  QPalette m_ReadingPalette;
  // What the window adds for a player who cannot see it, or who finds it by keyboard.
  Announcer* m_Announcer = nullptr;
  FocusRing* m_FocusRing = nullptr;
  QLabel* lblCapsLock = nullptr;
  // Kana input: over the keyboard while a word is typed in romaji.
  QLabel* lblRomajiNote = nullptr;
  // The status line under the keyboard picture, left to right; each label is hidden while it
  // has nothing to say.
  QLabel* lblFinger = nullptr;    // the finger that presses the lit key
  QLabel* lblSpeed = nullptr;     // the speed of the game in play
  QLabel* lblPace = nullptr;      // keys ahead of or behind the player's best game
  QLabel* lblPractice = nullptr;  // what a course game or a drill practises
  // What the speed and pace labels are to show, and the timer that shows it when idle.
  struct StatusTexts {
    QString speed, pace, paceDetail;
  } m_Status;
  QTimer* m_StatusLine = nullptr;
  CapsLockWatch* m_CapsLock = nullptr;
  bool m_Starting = false;  // a game has started and the focus is not parked yet
  QMetaObject::Connection m_FollowFocus;
  // Controls under the keyboard picture, indexed as their control arrays.
  QWidget* Shape1 = nullptr;
  std::array<QPushButton*, kKeyIndexCount> cmdKey{};
  std::array<QPushButton*, 3> cmdShift{};
  std::array<QPushButton*, 16> cmdDumy{};

  KeyGuide m_Guide{*this};
  // The finger guide: whether it is shown, whether the lit key is a stroke of kana input, and
  // the finger lblFinger names (None while it is hidden).
  bool m_FingerGuide = false;
  bool m_LitInKana = false;
  Finger m_NamedFinger = Finger::None;
  StandardDialogs m_Dialogs{this};
  ProcessSoundPlayers m_Sound;
  GameModel m_Model;
  // Tries again the finished games that found the records file locked by another program.
  WindowTimer m_RecordsRetry{this, [this] { m_Model.RetryRecords(); }};
};

}  // namespace orvanta
