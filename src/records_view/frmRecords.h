// The records window: the chart of the recent games, the keyboard tinted by miss rate or by
// mean time, the weakest keys and kana, the keys of the highest miss rate, the best and average
// speed, and clearing the records. A key of the keyboard can be practised on its own.
#pragma once

#include <QDialog>
#include <QPoint>
#include <functional>
#include <optional>

#include "records/records_store.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace orvanta {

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
  // Reads the store again and shows what it holds.
  void Reload();

 signals:
  void RecordsCleared();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void cmdClear_Click();
  void ShowHeatMap();  // by miss rate or by mean time, as chosen
  void ShowDrillOffer();
  void picKeyboard_Click(int16_t key, const QPoint& globalPos);

  RecordsStore& m_Store;
  std::optional<bool> m_KanaInput;
  Confirm m_Confirm;
  DrillStarter m_Drill;
  KeyMenu m_KeyMenu;
  std::vector<KeyMissRate> m_KeyRates;  // as last read
  QLabel* lblSummary = nullptr;
  RecordsChart* picChart = nullptr;
  QRadioButton* optMissRate = nullptr;
  QRadioButton* optMeanTime = nullptr;
  QLabel* lblMode = nullptr;
  QLabel* lblDrillHint = nullptr;
  QLabel* picKeyboard = nullptr;
  QLabel* picLegend = nullptr;
  QLabel* lblWeak = nullptr;
  QLabel* lblMostMissed = nullptr;
  QLabel* lblError = nullptr;
  QPushButton* cmdClear = nullptr;
  QPushButton* cmdClose = nullptr;
};

}  // namespace orvanta
