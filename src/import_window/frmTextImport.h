// The import window: a text file or the clipboard's text read with its readings, shown in a
// table where the player checks and corrects them, and saved as the words file of the player's
// own level. The reading runs in a process of its own (the program's import command), with a
// progress bar and a stop button: whatever befalls it costs that import, never the game.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;

namespace orvanta {

class ImportProcess;
class ImportTableModel;

class frmTextImport : public QDialog {
  Q_OBJECT
 public:
  // Asks for the text file to open; empty when the player chose none.
  using FileChooser = std::function<QString(QWidget* parent)>;
  // Asks a yes-or-no question; true for yes.
  using Question = std::function<bool(const QString& text, QWidget* parent)>;
  // Tells the player something that went wrong.
  using Notice = std::function<void(const QString& text, QWidget* parent)>;

  // The keys are spelled with `chosenVariants` (one per variant entry); 保存 writes `wordsFile`.
  frmTextImport(const std::vector<std::string>& chosenVariants, std::string wordsFile,
                QWidget* parent = nullptr);
  ~frmTextImport() override;

  void SetFileChooser(FileChooser chooser) { m_ChooseFile = std::move(chooser); }
  void SetQuestion(Question question) { m_Ask = std::move(question); }
  void SetNotice(Notice notice) { m_Notice = std::move(notice); }
  // The program that reads the text (by default this one), and how long it may tell nothing
  // before it is taken to hang.
  void SetImporter(const QString& program, int hangMs);

  // What the two buttons do: reads the file, or the clipboard's text, in the background.
  void ImportFile(const QString& path);
  void ImportClipboard();
  // True while a text is being read.
  bool Busy() const;

  // The most other readings of a piece offered as buttons.
  static constexpr int kAlternativeButtons = 5;

 signals:
  // A reading started by ImportFile or ImportClipboard has ended: done, failed or stopped.
  void readingEnded();

 public slots:
  // Esc and キャンセル: stops any reading and closes the window; nothing is saved.
  void reject() override;

 private:
  void BuildControls();
  void Reading();
  void StopReading();
  void ReadingStopped();
  void ShowProgress();
  void Finished();
  void PickReading(int index);
  void Save();
  void ShowNote();
  void SetStatus(const QString& text, bool error = false);

  std::string m_WordsFile;
  ImportTableModel* m_Model = nullptr;
  QPushButton* cmdOpen = nullptr;
  QPushButton* cmdClipboard = nullptr;
  QLabel* lblStatus = nullptr;
  QProgressBar* prgReading = nullptr;
  QPushButton* cmdStop = nullptr;
  QTableView* grdPieces = nullptr;
  QLabel* lblNote = nullptr;
  QLabel* lblAlternatives = nullptr;
  std::array<QPushButton*, kAlternativeButtons> cmdAlternative{};
  QPushButton* cmdSave = nullptr;
  QPushButton* cmdCancel = nullptr;

  ImportProcess* m_Import = nullptr;
  QTimer* m_ProgressTimer = nullptr;
  FileChooser m_ChooseFile;
  Question m_Ask;
  Notice m_Notice;
};

}  // namespace orvanta
