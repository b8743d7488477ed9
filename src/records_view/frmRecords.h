// The records window, in four pages: the keys (the keyboard tinted by miss rate or by mean
// time, the weakest keys and kana, the wrong keys typed, the keys of the highest miss rate),
// the games (the chart of the recent games and their list in 打/秒 and 正確率), the best of
// each level and input mode, and the days played against the daily goal with their calendar.
// Above them the summary; below them the records written out as CSV files and clearing the
// records. A key of the keyboard can be practised on its own.
#pragma once

#include <QDialog>
#include <QPoint>
#include <ctime>
#include <functional>
#include <optional>

#include "records/daily_habit.h"
#include "records/records_store.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;

namespace orvanta {

class PlayCalendar;
class RecordsChart;

class frmRecords : public QDialog {
  Q_OBJECT
 public:
  // Asks the player a yes/no question; true for yes.
  using Confirm = std::function<bool(const QString& text, QWidget* parent)>;
  // Starts a game that drills one key (a key index).
  using DrillStarter = std::function<void(int16_t key)>;
  // Offers what can be done with a key of the keyboard at globalPos; true when the player
  // chose to practise it.
  using KeyMenu = std::function<bool(int16_t key, const QPoint& globalPos, QWidget* parent)>;
  // Asks for the folder to write the records into; nothing when the player cancels.
  using FolderChooser = std::function<std::optional<QString>(QWidget* parent)>;
  // Tells the player how something went, as a warning when failed.
  using Tell = std::function<void(const QString& text, bool failed, QWidget* parent)>;

  // Given kanaInput, the keyboard, the weakest keys and the keys of the highest miss rate are
  // those of the games played in kana input (true) or in romaji (false), and the window says
  // which; otherwise they count the games of both.
  explicit frmRecords(RecordsStore& store, QWidget* parent = nullptr,
                      std::optional<bool> kanaInput = std::nullopt);

  void SetConfirm(Confirm confirm) { m_Confirm = std::move(confirm); }
  // With a starter, clicking a key of the keyboard (or typing it while the keyboard has the
  // focus) offers "このキーを練習する"; choosing it closes the window and starts the drill.
  void SetDrillStarter(DrillStarter starter);
  void SetKeyMenu(KeyMenu menu) { m_KeyMenu = std::move(menu); }
  void SetFolderChooser(FolderChooser chooser) { m_ChooseFolder = std::move(chooser); }
  void SetTell(Tell tell) { m_Tell = std::move(tell); }
  // The minutes a day the days are measured against (0: none); 10 until set.
  void SetDailyGoal(int minutes);
  // The clock that tells which day is today; time() by default.
  void SetClock(std::function<std::time_t()> now);
  // Shows the course map over the window it is given; with one, 練習コース... opens it.
  using CourseOpener = std::function<void(QWidget* parent)>;
  void SetCourseOpener(CourseOpener opener);
  // Reads the store again and shows what it holds.
  void Reload();

 signals:
  void RecordsCleared();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildKeysPage(QWidget* page);
  void BuildGamesPage(QWidget* page);
  void BuildBestsPage(QWidget* page);
  void BuildDaysPage(QWidget* page);
  void cmdClear_Click();
  void cmdExport_Click();
  void ShowHeatMap();  // by miss rate or by mean time, as chosen
  void ShowDays();     // today, the streak and the calendar, against the goal
  void ShowDrillOffer();
  void picKeyboard_Click(int16_t key, const QPoint& globalPos);

  RecordsStore& m_Store;
  std::optional<bool> m_KanaInput;
  Confirm m_Confirm;
  DrillStarter m_Drill;
  KeyMenu m_KeyMenu;
  FolderChooser m_ChooseFolder;
  Tell m_Tell;
  int m_DailyGoal = kDefaultDailyGoalMinutes;
  std::function<std::time_t()> m_Now;
  CourseOpener m_OpenCourse;
  std::vector<KeyMissRate> m_KeyRates;  // as last read
  Confusions m_Confusions;              // of the same games
  std::vector<DayPlay> m_Days;          // as last read
  QLabel* lblSummary = nullptr;
  QTabWidget* tabRecords = nullptr;
  // The keys.
  QRadioButton* optMissRate = nullptr;
  QRadioButton* optMeanTime = nullptr;
  QLabel* lblMode = nullptr;
  QLabel* lblDrillHint = nullptr;
  QLabel* picKeyboard = nullptr;
  QLabel* picLegend = nullptr;
  QLabel* lblWeak = nullptr;
  QLabel* lblConfusions = nullptr;
  QLabel* lblMostMissed = nullptr;
  // The games.
  RecordsChart* picChart = nullptr;
  QTreeWidget* lstGames = nullptr;
  // The bests.
  QTreeWidget* lstBests = nullptr;
  QLabel* lblNoBests = nullptr;
  // The days.
  QLabel* lblToday = nullptr;
  QLabel* lblStreak = nullptr;
  PlayCalendar* picCalendar = nullptr;
  QLabel* lblCalendarSummary = nullptr;
  // Under the pages.
  QLabel* lblError = nullptr;
  QPushButton* cmdExport = nullptr;
  QPushButton* cmdCourse = nullptr;
  QPushButton* cmdClear = nullptr;
  QPushButton* cmdClose = nullptr;
};

}  // namespace orvanta
