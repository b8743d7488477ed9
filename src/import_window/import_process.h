// The import of a text run by another process, the program's own import command
// (`--import-text FILE --pieces`): its pieces read from its output as they come, its progress
// told, and whatever befalls that process (a crash, a hang, running out of memory, a flood of
// output) costing that import alone, with a message that says so. Nothing here ever waits for
// the process: stopping kills it, and it is cleared away once it has ended.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "text_import/pieces_stream.h"

class QProcess;
class QTimer;

namespace orvanta {

class ImportProcess : public QObject {
  Q_OBJECT
 public:
  // What an import gave when it ended.
  struct Outcome {
    std::vector<ImportedPiece> pieces;
    std::vector<TextNote> warnings;
    QString error;  // why there are no pieces; empty when the import ended well
  };

  // An import that tells nothing for this long is taken to hang.
  static constexpr int kHangMs = 30000;

  // Runs `program` (by default the running program itself).
  explicit ImportProcess(QObject* parent = nullptr);
  ~ImportProcess() override;

  void SetProgram(const QString& program) { m_Program = program; }
  void SetHangTimeout(int ms) { m_HangMs = ms; }

  // Starts the import of a text file, or of a text given here (named `name` in messages); an
  // import still running is stopped first.
  void StartFile(const QString& path);
  void StartText(const QByteArray& utf8, const QString& name);
  // Ends the import at once: the process is killed, and nothing more comes of it.
  void Stop();

  bool Running() const { return m_Process != nullptr; }
  // How far it has read: bytes of the text done and their total (0 before it knows).
  size_t Done() const { return m_Reader.Done(); }
  size_t Total() const { return m_Reader.Total(); }
  // What the last import gave, once `ended` has been emitted.
  Outcome TakeOutcome() { return std::move(m_Outcome); }

 signals:
  // The import has ended by itself, well or not (not when it was stopped).
  void ended();

 private:
  void Start(const QStringList& arguments, const QByteArray* input);
  void Drain();
  void Exited(int code, int status);
  void Finish(const QString& error);
  QString ExitText() const;

  QString m_Program;
  int m_HangMs = kHangMs;
  QProcess* m_Process = nullptr;  // the running import; the application's, deleted once ended
  PiecesStreamReader m_Reader;
  std::optional<std::pair<int, int>> m_Exit;  // its exit code and status, once it has ended
  QTimer* m_Drain = nullptr;                  // reads on what has come but was not read yet
  QTimer* m_Watchdog = nullptr;
  Outcome m_Outcome;
};

}  // namespace orvanta
