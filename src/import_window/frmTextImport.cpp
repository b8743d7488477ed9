/*
 * Imports a text on a worker thread, shows the pieces in an editable table and writes the words
 * file once the player agrees. Start gives the worker a Job that it shares with the window; the
 * worker decodes the text and cuts it into pieces, while a timer polls the Job for progress. When
 * the thread ends, Finished takes the result into the model, and Save later turns the corrected
 * pieces into file text. Widgets are touched on the window's thread only, and the Job's plain
 * fields are read only after the thread has been waited for.
 */
#include "import_window/frmTextImport.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>

#include "common/modCommon.h"
#include "import_window/import_table_model.h"
#include "resources/app_fonts.h"
#include "text_import/import_error.h"
#include "text_import/import_source.h"
#include "text_import/text_import.h"
#include "ui/controls.h"

namespace orvanta {
namespace {

constexpr int kProgressSteps = 1000;

QString ChooseTextFile(QWidget* parent) {
  // A cancelled dialog gives an empty string, which the handler of cmdOpen takes as nothing to
  // import.
  return QFileDialog::getOpenFileName(
      parent, QStringLiteral("取り込む文章を開く"), QString(),
      QStringLiteral("テキストファイル (*.txt);;すべてのファイル (*)"));
}

bool AskYesNo(const QString& text, QWidget* parent) {
  // Closing the box with Esc counts as No, so nothing is replaced without a clear yes.
  return QMessageBox::question(parent, QString::fromUtf8(kAppTitle), text) == QMessageBox::Yes;
}

void ShowNotice(const QString& text, QWidget* parent) {
  QMessageBox::warning(parent, QString::fromUtf8(kAppTitle), text);
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption,
                    const QString& accessibleName) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAccessibleName(accessibleName);
  // Push buttons in a QDialog are auto-default otherwise, and Enter could then press one of them
  // by surprise.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// What the reading thread and the window share.
struct frmTextImport::Job {
  // Set by the window and polled by the worker each time it reports progress, so a stop takes
  // effect at the next report.
  std::atomic<bool> stop{false};
  std::atomic<size_t> done{0};
  // Size of the decoded text in bytes; it stays 0 until the source has been read.
  std::atomic<size_t> total{0};
  // Written by the thread before it ends, read by the window after.
  std::optional<std::vector<ImportedPiece>> pieces;
  // Empty means no failure. With no error and no pieces either, the reading was stopped.
  std::string error;
};

frmTextImport::frmTextImport(const std::vector<std::string>& chosenVariants, std::string wordsFile,
                             QWidget* parent)
    : QDialog(parent),
      m_WordsFile(std::move(wordsFile)),
      m_ChooseFile(ChooseTextFile),
      m_Ask(AskYesNo),
      m_Notice(ShowNotice) {
  // The model has to exist before BuildControls, which hands it to the table and connects to its
  // signals.
  m_Model = new ImportTableModel(ReplacementsFor(chosenVariants), this);
  BuildControls();
  m_ProgressTimer = new QTimer(this);
  m_ProgressTimer->setInterval(50);
  connect(m_ProgressTimer, &QTimer::timeout, this, [this] { ShowProgress(); });
}

frmTextImport::~frmTextImport() {
  // A QThread must not be destroyed while it runs, so the worker is stopped and waited for first.
  // After Finished has run m_Thread is null, and both steps do nothing.
  Stop();
  delete m_Thread;
}

void frmTextImport::BuildControls() {
  setObjectName(QStringLiteral("frmTextImport"));
  setWindowTitle(QStringLiteral("文章を取り込む"));
  setFont(MakeFont(kFontPGothic, 10.5));
  resize(980, 600);

  cmdOpen = Button(this, "cmdOpen", QStringLiteral("ファイルを開く..."),
                   QStringLiteral("文章のファイルを開く"));
  cmdClipboard = Button(this, "cmdClipboard", QStringLiteral("クリップボードから"),
                        QStringLiteral("クリップボードの文章を取り込む"));
  connect(cmdOpen, &QPushButton::clicked, this, [this] {
    const QString path = m_ChooseFile(this);
    if (!path.isEmpty()) ImportFile(path);
  });
  connect(cmdClipboard, &QPushButton::clicked, this, [this] { ImportClipboard(); });

  lblStatus = new QLabel(this);
  lblStatus->setObjectName(QStringLiteral("lblStatus"));
  lblStatus->setAccessibleName(QStringLiteral("状態"));
  lblStatus->setWordWrap(true);
  SetStatus(
      QStringLiteral("練習したい文章のファイルを開くか、クリップボードから取り込んでください。"
                     "読みを付けますので、確かめて直してから保存してください。"));

  prgReading = new QProgressBar(this);
  prgReading->setObjectName(QStringLiteral("prgReading"));
  prgReading->setAccessibleName(QStringLiteral("読みを付けている進み具合"));
  prgReading->setRange(0, kProgressSteps);
  cmdStop = Button(this, "cmdStop", QStringLiteral("中止"), QStringLiteral("読み付けを中止"));
  connect(cmdStop, &QPushButton::clicked, this, [this] {
    // Only raises the flag; the window changes when the thread ends and Finished runs. m_Job is
    // null when no reading is under way.
    if (m_Job) m_Job->stop = true;
  });
  prgReading->hide();
  cmdStop->hide();

  grdPieces = new QTableView(this);
  grdPieces->setObjectName(QStringLiteral("grdPieces"));
  grdPieces->setAccessibleName(QStringLiteral("取り込んだ文と読みの表"));
  grdPieces->setAccessibleDescription(
      QStringLiteral("列は表示、読み、入力です。読みの列は直せます。"
                     "読みのない文と推測した読みの文が先に並び、色が付いています。"));
  grdPieces->setModel(m_Model);
  grdPieces->setSelectionBehavior(QAbstractItemView::SelectItems);
  grdPieces->setSelectionMode(QAbstractItemView::SingleSelection);
  grdPieces->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
  // Two lines to a row: a piece and its reading fit, as they are cut to about 30 kana.
  grdPieces->setWordWrap(true);
  grdPieces->setTextElideMode(Qt::ElideRight);
  grdPieces->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Every row gets the same height without being measured: with a line spacing of 18 pixels it is
  // 2 * 18 + 8 = 44.
  grdPieces->verticalHeader()->setDefaultSectionSize(2 * grdPieces->fontMetrics().lineSpacing() +
                                                     8);
  grdPieces->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  grdPieces->horizontalHeader()->setStretchLastSection(true);
  grdPieces->setColumnWidth(ImportTableModel::kDisplay, 300);
  grdPieces->setColumnWidth(ImportTableModel::kReading, 280);
  grdPieces->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The selection model comes from setModel, so this connection has to follow it.
  connect(grdPieces->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { ShowNote(); });
  // Correcting a reading can change its note while the current cell stays where it is, so
  // currentChanged alone would leave an old note standing.
  connect(m_Model, &QAbstractItemModel::dataChanged, this, [this] { ShowNote(); });

  lblNote = new QLabel(this);
  lblNote->setObjectName(QStringLiteral("lblNote"));
  lblNote->setAccessibleName(QStringLiteral("選んだ文について"));
  lblNote->setWordWrap(true);

  cmdSave =
      Button(this, "cmdSave", QStringLiteral("保存"), QStringLiteral("「自分の文章」として保存"));
  cmdSave->setEnabled(false);
  connect(cmdSave, &QPushButton::clicked, this, [this] { Save(); });
  cmdCancel =
      Button(this, "cmdCancel", QStringLiteral("キャンセル"), QStringLiteral("保存せずに閉じる"));
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });

  auto* sources = new QHBoxLayout;
  sources->addWidget(cmdOpen);
  sources->addWidget(cmdClipboard);
  sources->addStretch();
  auto* progress = new QHBoxLayout;
  progress->addWidget(prgReading, 1);
  progress->addWidget(cmdStop);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdSave);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(sources);
  layout->addWidget(lblStatus);
  layout->addLayout(progress);
  // The stretch gives the table the spare height when the window grows.
  layout->addWidget(grdPieces, 1);
  layout->addWidget(lblNote);
  layout->addLayout(buttons);
}

void frmTextImport::ImportFile(const QString& path) {
  const std::string file = path.toStdString();
  // The file is opened inside the worker, so a slow disk does not freeze the window and a failure
  // arrives through the Job.
  Start([file] { return ReadImportFile(file); });
}

void frmTextImport::ImportClipboard() {
  // The clipboard belongs to the window's thread, so its text is fetched here and the worker gets
  // only a copy of the bytes.
  const QByteArray bytes = QGuiApplication::clipboard()->text().toUtf8();
  const std::string text(bytes.constData(), static_cast<size_t>(bytes.size()));
  Start([text] { return DecodeImportText(text, "クリップボードの文章"); });
}

void frmTextImport::Start(std::function<std::string()> source) {
  // m_Thread doubles as the busy flag: a second import during a reading is ignored.
  if (m_Thread) return;
  m_Job = std::make_shared<Job>();
  // The worker keeps its own share of the Job, which therefore outlives the moment Finished
  // empties m_Job.
  std::shared_ptr<Job> job = m_Job;
  m_Thread = QThread::create([job, source = std::move(source)] {
    // An exception must not leave the thread's function, as that would end the program; it becomes
    // text for Finished to show.
    try {
      MecabAnalyser analyser;
      const std::string text = source();
      job->total = text.size();
      // Returning false from the callback asks for a stop. Finished takes an empty result without
      // an error as a stopped reading.
      job->pieces = ImportPieces(text, analyser, [&job](size_t done, size_t) {
        job->done = done;
        return !job->stop;
      });
    } catch (const TextImportError& e) {
      job->error = e.what();
    } catch (const std::exception& e) {
      job->error = std::string("文章を読めません: ") + e.what();
    }
  });
  // With the window as context the slot runs on the window's thread, where widgets may be touched.
  // It is connected before start so that even a very short reading is noticed.
  connect(m_Thread, &QThread::finished, this, [this] { Finished(); });

  // Save is off as well, although the table still shows the previous text until the new one is
  // ready.
  for (QPushButton* b : {cmdOpen, cmdClipboard, cmdSave}) b->setEnabled(false);
  prgReading->setValue(0);
  prgReading->show();
  cmdStop->show();
  // The button just pressed is now disabled, so the focus moves to the one control that is useful
  // during a reading.
  cmdStop->setFocus(Qt::OtherFocusReason);
  SetStatus(QStringLiteral("読みを付けています..."));
  m_ProgressTimer->start();
  m_Thread->start();
}

void frmTextImport::ShowProgress() {
  if (!m_Job) return;
  const size_t total = m_Job->total;
  // Before the text is decoded, and for an empty one, there is nothing to divide by.
  if (total > 0) {
    // Multiplying first keeps the fraction in whole numbers: 512 of 2048 gives 512000 / 2048 =
    // 250, a quarter of the bar.
    prgReading->setValue(static_cast<int>(m_Job->done * kProgressSteps / total));
  }
}

// Stops a reading and waits for its thread; the window's own state is left to Finished.
void frmTextImport::Stop() {
  if (!m_Thread) return;
  m_Job->stop = true;
  // Blocks the window until the worker sees the flag at its next progress report or ends by
  // itself.
  m_Thread->wait();
}

void frmTextImport::Finished() {
  // reject calls this directly, and the thread's own finished signal may still arrive afterwards;
  // the second call finds no thread and returns.
  if (!m_Thread) return;
  // The signal is sent just before the thread has really ended. Waiting makes the Job's plain
  // fields complete and readable here.
  m_Thread->wait();
  // Deleted later, because this may be running in answer to a signal of that very thread.
  m_Thread->deleteLater();
  m_Thread = nullptr;
  m_ProgressTimer->stop();
  prgReading->hide();
  cmdStop->hide();
  cmdOpen->setEnabled(true);
  cmdClipboard->setEnabled(true);
  // Empties m_Job, so the timer and stop handlers see no reading, while the local share keeps the
  // result to the end of this method.
  const std::shared_ptr<Job> job = std::move(m_Job);

  if (!job->error.empty()) {
    const QString error = QString::fromStdString(job->error);
    SetStatus(error, true);
    m_Notice(error, this);
  } else if (!job->pieces) {
    // As after a failure, the table keeps the pieces it showed before.
    SetStatus(QStringLiteral("読み付けを中止しました。"));
  } else {
    m_Model->SetPieces(std::move(*job->pieces));
    const int missing = m_Model->CountOf(PieceState::kMissing);
    const int guessed = m_Model->CountOf(PieceState::kGuess);
    QString status = QStringLiteral("%1 個の文に分けました。").arg(m_Model->rowCount());
    if (missing + guessed > 0) {
      status += QStringLiteral("読みのない文 %1 個と推測した読みの文 %2 個を先に並べました。")
                    .arg(missing)
                    .arg(guessed);
    }
    status += QStringLiteral("読みを確かめて、違うところは直してください。");
    SetStatus(status);
    if (m_Model->rowCount() > 0) {
      // Row 0 is the piece that most needs the player, since the model puts missing readings
      // first. Making it current also brings up its note.
      grdPieces->setCurrentIndex(m_Model->index(0, ImportTableModel::kReading));
      grdPieces->setFocus(Qt::OtherFocusReason);
    }
  }
  // Counts the rows in the table, so an earlier text can be saved again after a failed or stopped
  // reading.
  cmdSave->setEnabled(m_Model->rowCount() > 0);
  emit readingEnded();
}

void frmTextImport::Save() {
  const std::vector<ImportedPiece> pieces = m_Model->PiecesInTextOrder();
  // Spelled in the player's variants, as the table shows them.
  int32_t written = 0;
  const std::string words = WordsFileText(pieces, m_Model->Replacements(), written);
  // Fewer than two pieces with a reading are refused before any question is asked.
  if (written < 2) {
    m_Notice(QStringLiteral("読みの付いた文が 2 つ以上ないため、保存できません。"), this);
    return;
  }
  QStringList questions;
  // Three pieces of which one has no reading give written = 2 and left = 1.
  const int left = static_cast<int>(pieces.size()) - written;
  if (left > 0) {
    questions << QStringLiteral("読みのない文 %1 個は保存しません。").arg(left);
  }
  std::error_code ec;
  // With the error code a failing check does not throw; it counts as no file, and the replacement
  // question is left out.
  if (std::filesystem::exists(m_WordsFile, ec)) {
    questions << QStringLiteral("今の「自分の文章」はこの文章で置き換わります。");
  }
  // Both warnings go into a single question, and with nothing to lose none is asked.
  if (!questions.isEmpty() &&
      !m_Ask(questions.join(QLatin1Char('\n')) + QStringLiteral("\n保存しますか?"), this)) {
    return;
  }
  try {
    WriteImportedWords(m_WordsFile, words);
  } catch (const TextImportError& e) {
    // The window stays open with the corrections in it, so the player can try again.
    m_Notice(QStringLiteral("保存できませんでした。\n") + QString::fromStdString(e.what()), this);
    return;
  }
  accept();
}

void frmTextImport::reject() {
  // The order matters: the thread has ended before Finished resets the window and emits
  // readingEnded, and only then does the dialog close.
  Stop();
  Finished();
  QDialog::reject();
}

void frmTextImport::ShowNote() {
  const QModelIndex current = grdPieces->currentIndex();
  lblNote->setText(current.isValid() ? m_Model->Note(current.row()) : QString());
}

void frmTextImport::SetStatus(const QString& text, bool error) {
  lblStatus->setText(text);
  // An empty style sheet gives the label back its normal colour after an error.
  lblStatus->setStyleSheet(error ? QStringLiteral("color: #b00000;") : QString());
}

}  // namespace orvanta
