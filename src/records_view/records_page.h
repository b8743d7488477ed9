// The records page of the settings dialog: a summary of the records and a button that opens
// the records window, which needs more room than the dialog has.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "records/records_store.h"
#include "records_view/frmRecords.h"

class QLabel;
class QPushButton;

namespace orvanta {

class RecordsPage : public QWidget {
  Q_OBJECT
 public:
  // Shows the records window modally over parent.
  using WindowOpener = std::function<void(RecordsStore& store, QWidget* parent)>;
  // Tells the player something at once, in a message box over parent.
  using Warner = std::function<void(const QString& text, QWidget* parent)>;

  // store may be null when the program has no records; the page then says so. Given
  // kanaInput, the keys the page and the records window show are those of the games played in
  // kana input (true) or in romaji (false).
  RecordsPage(RecordsStore* store, QWidget* parent, std::optional<bool> kanaInput = {});

  void SetWindowOpener(WindowOpener opener) { m_OpenWindow = std::move(opener); }
  // With a starter, the records window offers to practise a key of its keyboard.
  void SetDrillStarter(frmRecords::DrillStarter starter) { m_Drill = std::move(starter); }
  // With an opener, the records window's 練習コース... shows the course map.
  void SetCourseOpener(frmRecords::CourseOpener opener) { m_OpenCourse = std::move(opener); }
  void SetWarner(Warner warner) { m_Warn = std::move(warner); }
  // The minutes a day the records window measures the days against (0: none).
  void SetDailyGoal(int minutes) { m_DailyGoal = minutes; }
  // Reads the store again. A file the store put aside on the way is told in a message box as
  // soon as the event loop runs, over the window the page is in by then.
  void Reload();

 private:
  void cmdShow_Click();

  RecordsStore* m_Store;
  std::optional<bool> m_KanaInput;
  WindowOpener m_OpenWindow;
  Warner m_Warn;
  frmRecords::DrillStarter m_Drill;
  int m_DailyGoal = kDefaultDailyGoalMinutes;
  frmRecords::CourseOpener m_OpenCourse;
  QLabel* lblGames = nullptr;
  QLabel* lblBest = nullptr;
  QLabel* lblAverage = nullptr;
  QLabel* lblMostMissed = nullptr;
  QLabel* lblNote = nullptr;
  QPushButton* cmdShow = nullptr;
};

// The default opener: a frmRecords, modal, for the games of the input mode given (both when
// none), offering drills through drill when it is set, the days measured against dailyGoal,
// and the course map through course when it is set.
void ShowRecordsWindow(RecordsStore& store, QWidget* parent, std::optional<bool> kanaInput = {},
                       const frmRecords::DrillStarter& drill = {},
                       int dailyGoal = kDefaultDailyGoalMinutes,
                       const frmRecords::CourseOpener& course = {});

}  // namespace orvanta
