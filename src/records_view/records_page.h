// The records page of the settings dialog: a summary of the records and a button that opens
// the records window, which needs more room than the dialog has.
#pragma once

#include <QWidget>
#include <functional>

#include "records/records_store.h"

class QLabel;
class QPushButton;

namespace orvanta {

class RecordsPage : public QWidget {
  Q_OBJECT
 public:
  // Shows the records window modally over parent.
  using WindowOpener = std::function<void(RecordsStore& store, QWidget* parent)>;

  // store may be null when the program has no records; the page then says so.
  RecordsPage(RecordsStore* store, QWidget* parent);

  void SetWindowOpener(WindowOpener opener) { m_OpenWindow = std::move(opener); }
  void Reload();

 private:
  void cmdShow_Click();

  RecordsStore* m_Store;
  WindowOpener m_OpenWindow;
  QLabel* lblGames = nullptr;
  QLabel* lblBest = nullptr;
  QLabel* lblAverage = nullptr;
  QLabel* lblMostMissed = nullptr;
  QPushButton* cmdShow = nullptr;
};

// The default opener: a frmRecords, modal.
void ShowRecordsWindow(RecordsStore& store, QWidget* parent);

}  // namespace orvanta
