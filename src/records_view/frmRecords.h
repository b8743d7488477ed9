// The records window: the chart of the recent games, the keyboard tinted by miss rate, the
// most-missed keys, the best and average speed, and clearing the records.
#pragma once

#include <QDialog>
#include <functional>

#include "records/records_store.h"

class QLabel;
class QPushButton;

namespace orvanta {

class RecordsChart;

class frmRecords : public QDialog {
  Q_OBJECT
 public:
  // Asks the player a yes/no question; true for yes.
  using Confirm = std::function<bool(const QString& text, QWidget* parent)>;

  explicit frmRecords(RecordsStore& store, QWidget* parent = nullptr);

  void SetConfirm(Confirm confirm) { m_Confirm = std::move(confirm); }
  // Reads the store again and shows what it holds.
  void Reload();

 signals:
  void RecordsCleared();

 private:
  void cmdClear_Click();

  RecordsStore& m_Store;
  Confirm m_Confirm;
  QLabel* lblSummary = nullptr;
  RecordsChart* picChart = nullptr;
  QLabel* picKeyboard = nullptr;
  QLabel* picLegend = nullptr;
  QLabel* lblMostMissed = nullptr;
  QLabel* lblError = nullptr;
  QPushButton* cmdClear = nullptr;
  QPushButton* cmdClose = nullptr;
};

}  // namespace orvanta
