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
  // Tells the player something at once, in a message box over parent.
  using Warner = std::function<void(const QString& text, QWidget* parent)>;

  // store may be null when the program has no records; the page then says so.
  RecordsPage(RecordsStore* store, QWidget* parent);

  void SetWindowOpener(WindowOpener opener) { m_OpenWindow = std::move(opener); }
  void SetWarner(Warner warner) { m_Warn = std::move(warner); }
  // Reads the store again. A file the store put aside on the way is told in a message box as
  // soon as the event loop runs, over the window the page is in by then.
  void Reload();

 private:
  void cmdShow_Click();

  RecordsStore* m_Store;
  WindowOpener m_OpenWindow;
  Warner m_Warn;
  QLabel* lblGames = nullptr;
  QLabel* lblBest = nullptr;
  QLabel* lblAverage = nullptr;
  QLabel* lblMostMissed = nullptr;
  QLabel* lblNote = nullptr;
  QPushButton* cmdShow = nullptr;
};

// The default opener: a frmRecords, modal.
void ShowRecordsWindow(RecordsStore& store, QWidget* parent);

}  // namespace orvanta
