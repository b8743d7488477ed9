/*
 * Turns a text file or the clipboard's text into pieces with readings, lets the player correct the
 * readings in a table, and writes them out as a words file. ImportFile and ImportClipboard start
 * m_Import and switch the window to reading; a timer polls the progress until the ended signal
 * leads to Finished, or StopReading or reject ends the work early. Each of these ways out calls
 * ReadingStopped before it emits readingEnded. The pieces live in m_Model, which feeds the table,
 * the note, the buttons with other readings, and Save.
 */
#include "import_window/frmTextImport.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/modCommon.h"
#include "import_window/import_process.h"
#include "import_window/import_table_model.h"
#include "resources/app_fonts.h"
#include "text_import/import_error.h"
#include "text_import/import_source.h"
#include "text_import/text_import.h"
#include "ui/controls.h"

namespace orvanta {
namespace {

// The bar has a fixed range, and progress is scaled to it, so short and long texts fill it alike.
constexpr int kProgressSteps = 1000;

// Opens in the player's home folder: their texts are there, not in the program's folder.
QString ChooseTextFile(QWidget* parent) {
  // Cancel gives an empty path, which the handler of cmdOpen takes as nothing to do.
  return QFileDialog::getOpenFileName(
      parent, QStringLiteral("取り込む文章を開く"), QDir::homePath(),
      QStringLiteral("文章 (*.txt *.html *.htm *.xhtml);;テキストファイル (*.txt);;"
                     "ウェブページ (*.html *.htm *.xhtml);;すべてのファイル (*)"));
}

// Only an explicit Yes agrees; closing the box or pressing Esc counts as No.
bool AskYesNo(const QString& text, QWidget* parent) {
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
  // A push button in a QDialog is an auto-default one unless told otherwise, and Enter could then
  // press it while the player works in the table.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

frmTextImport::frmTextImport(const std::vector<std::string>& chosenVariants, std::string wordsFile,
                             QWidget* parent)
    : QDialog(parent),
      m_WordsFile(std::move(wordsFile)),
      m_ChooseFile(ChooseTextFile),
      m_Ask(AskYesNo),
      m_Notice(ShowNotice) {
  // The model must exist before BuildControls, which gives it to the table, connects to its
  // signals and ends with a ShowNote that reads it.
  m_Model = new ImportTableModel(ReplacementsFor(chosenVariants), this);
  m_Import = new ImportProcess(this);
  connect(m_Import, &ImportProcess::ended, this, [this] { Finished(); });
  BuildControls();
  m_ProgressTimer = new QTimer(this);
  // In milliseconds: the bar is refreshed about 20 times a second while a text is read, however
  // often the counts of m_Import change.
  m_ProgressTimer->setInterval(50);
  connect(m_ProgressTimer, &QTimer::timeout, this, [this] { ShowProgress(); });
}

// m_Import is a child object, which Qt deletes only after this class's own members are gone; it is
// stopped here, while the window is still whole.
frmTextImport::~frmTextImport() { m_Import->Stop(); }

void frmTextImport::SetImporter(const QString& program, int hangMs) {
  m_Import->SetProgram(program);
  m_Import->SetHangTimeout(hangMs);
}

// Asks the process itself instead of keeping a flag, so the answer cannot drift from what is
// running. It guards both imports, StopReading and reject.
bool frmTextImport::Busy() const { return m_Import->Running(); }

// Qt takes the order in which widgets are created as the Tab order, so moving a block here also
// changes the path of the keyboard through the window.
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
  connect(cmdStop, &QPushButton::clicked, this, [this] { StopReading(); });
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
  // Any key typed on a cell that can be edited starts the edit, so readings can be corrected
  // without the mouse.
  grdPieces->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
  // Two lines to a row: a piece and its reading fit, as they are cut to about 30 kana.
  grdPieces->setWordWrap(true);
  grdPieces->setTextElideMode(Qt::ElideRight);
  grdPieces->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Measured with the font inherited from setFont above, which therefore has to come first. A line
  // spacing of 16 pixels would give rows of 2 × 16 + 8 = 40.
  grdPieces->verticalHeader()->setDefaultSectionSize(2 * grdPieces->fontMetrics().lineSpacing() +
                                                     8);
  grdPieces->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  grdPieces->horizontalHeader()->setStretchLastSection(true);
  grdPieces->setColumnWidth(ImportTableModel::kDisplay, 300);
  grdPieces->setColumnWidth(ImportTableModel::kReading, 280);
  grdPieces->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The selection model belongs to the model set above; connecting before setModel would miss it.
  connect(grdPieces->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { ShowNote(); });
  // Changing a reading leaves the current cell where it is, so currentChanged alone would leave
  // the note and the other readings out of date.
  connect(m_Model, &QAbstractItemModel::dataChanged, this, [this] { ShowNote(); });

  lblNote = new QLabel(this);
  lblNote->setObjectName(QStringLiteral("lblNote"));
  lblNote->setAccessibleName(QStringLiteral("選んだ文について"));
  lblNote->setWordWrap(true);

  // The other likely readings of the current piece, a click or Alt and its number away.
  lblAlternatives = new QLabel(QStringLiteral("ほかの読み:"), this);
  lblAlternatives->setObjectName(QStringLiteral("lblAlternatives"));
  lblAlternatives->setAccessibleName(QStringLiteral("選んだ文のほかの読み"));
  // Their row keeps its height when the piece has none, so the table does not jump.
  auto* alternativesRow = new QWidget(this);
  auto* alternatives = new QHBoxLayout(alternativesRow);
  alternatives->setContentsMargins(0, 0, 0, 0);
  alternatives->addWidget(lblAlternatives);
  for (int i = 0; i < kAlternativeButtons; ++i) {
    // The buttons start without a caption; ShowNote fills them in. Each one captures only its
    // position, and PickReading looks up the reading when it is clicked.
    QPushButton* b =
        Button(this, qPrintable(QStringLiteral("cmdAlternative(%1)").arg(i)), QString(), QString());
    connect(b, &QPushButton::clicked, this, [this, i] { PickReading(i); });
    alternatives->addWidget(b);
    cmdAlternative[static_cast<size_t>(i)] = b;
  }
  alternatives->addStretch();
  // Hidden buttons take no room in a layout, so the height is fixed to what one button asks for.
  alternativesRow->setFixedHeight(cmdAlternative[0]->sizeHint().height());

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
  layout->addWidget(grdPieces, 1);
  layout->addWidget(lblNote);
  layout->addWidget(alternativesRow);
  layout->addLayout(buttons);
  // Comes last because it touches the note, the label and every alternative button. With no
  // current cell yet, it hides those that have nothing to show.
  ShowNote();
}

// A call during a running import is dropped without a message. The pieces are not there when this
// returns; Finished takes them later.
void frmTextImport::ImportFile(const QString& path) {
  if (Busy()) return;
  m_Import->StartFile(path);
  Reading();
}

void frmTextImport::ImportClipboard() {
  if (Busy()) return;
  m_Import->StartText(QGuiApplication::clipboard()->text().toUtf8(),
                      QStringLiteral("クリップボードの文章"));
  Reading();
}

// The window while a text is read: nothing to start or save, the progress and its stop button.
void frmTextImport::Reading() {
  for (QPushButton* b : {cmdOpen, cmdClipboard, cmdSave}) b->setEnabled(false);
  prgReading->setValue(0);
  prgReading->show();
  cmdStop->show();
  // The button that had the focus may just have been disabled; with the focus here, the keyboard
  // can end the reading. The button must be shown first to take it at once.
  cmdStop->setFocus(Qt::OtherFocusReason);
  SetStatus(QStringLiteral("読みを付けています..."));
  m_ProgressTimer->start();
}

void frmTextImport::ShowProgress() {
  const size_t total = m_Import->Total();
  // The total may still be 0, and dividing by it must be avoided; the bar then stays as it is.
  // Multiplying before dividing keeps the fraction: 30 of 120 gives 30 × 1000 / 120 = 250, where
  // 30 / 120 would be 0.
  if (total > 0) {
    prgReading->setValue(static_cast<int>(m_Import->Done() * kProgressSteps / total));
  }
}

// 中止: the reading ends at once; the table keeps what it showed.
void frmTextImport::StopReading() {
  if (!Busy()) return;
  m_Import->Stop();
  ReadingStopped();
  SetStatus(QStringLiteral("読み付けを中止しました。"));
  // Reading switched saving off, but pieces of an earlier import may still be in the table and can
  // be saved again.
  cmdSave->setEnabled(m_Model->rowCount() > 0);
  emit readingEnded();
}

// Leaves cmdSave alone, as that depends on the rows in the table: StopReading and Finished set it
// themselves.
void frmTextImport::ReadingStopped() {
  m_ProgressTimer->stop();
  prgReading->hide();
  cmdStop->hide();
  cmdOpen->setEnabled(true);
  cmdClipboard->setEnabled(true);
}

void frmTextImport::Finished() {
  ReadingStopped();
  ImportProcess::Outcome outcome = m_Import->TakeOutcome();
  if (!outcome.error.isEmpty()) {
    // Shown in both places, so the reason stays readable in the window after the box is closed.
    // The model is not touched, and pieces of an earlier import survive a failed one.
    SetStatus(outcome.error, true);
    m_Notice(outcome.error, this);
  } else {
    // The pieces are moved into the model, so the counts below are asked of the model and not of
    // outcome.
    m_Model->SetPieces(std::move(outcome.pieces));
    const int missing = m_Model->CountOf(PieceState::kMissing);
    const int guessed = m_Model->CountOf(PieceState::kGuess);
    QString status = QStringLiteral("%1 個の文に分けました。").arg(m_Model->rowCount());
    if (missing + guessed > 0) {
      status += QStringLiteral("読みのない文 %1 個と推測した読みの文 %2 個を先に並べました。")
                    .arg(missing)
                    .arg(guessed);
    }
    status += QStringLiteral("読みを確かめて、違うところは直してください。");
    // Mark-up that could not be read was taken as text: where, so the player can look.
    constexpr size_t kShownWarnings = 3;
    const std::vector<TextNote>& warnings = outcome.warnings;
    if (!warnings.empty()) {
      status += QStringLiteral("\n書式を読めないところがあり、そのまま取り込みました:");
      for (size_t i = 0; i < std::min(warnings.size(), kShownWarnings); ++i) {
        status += QStringLiteral("\n%1 行目: ").arg(warnings[i].line) +
                  QString::fromStdString(warnings[i].text);
      }
      // With 5 warnings, 3 are listed and this line tells of the other 2.
      if (warnings.size() > kShownWarnings) {
        status += QStringLiteral("\nほか %1 か所").arg(warnings.size() - kShownWarnings);
      }
    }
    SetStatus(status);
    if (m_Model->rowCount() > 0) {
      // Making the first reading current puts the player straight on the rows to check, as
      // doubtful pieces are listed first.
      grdPieces->setCurrentIndex(m_Model->index(0, ImportTableModel::kReading));
      grdPieces->setFocus(Qt::OtherFocusReason);
    }
  }
  // Needed after an error or an empty result too, when no cell was made current above to refresh
  // the note.
  ShowNote();
  cmdSave->setEnabled(m_Model->rowCount() > 0);
  emit readingEnded();
}

void frmTextImport::Save() {
  // The table lists doubtful pieces first, but the file has to follow the order of the text.
  const std::vector<ImportedPiece> pieces = m_Model->PiecesInTextOrder();
  // Spelled in the player's variants, as the table shows them.
  int32_t written = 0;
  const std::string words = WordsFileText(pieces, m_Model->Replacements(), written);
  // WordsFileText sets written to the number of pieces it put into words; fewer than two are
  // refused before any question is asked.
  if (written < 2) {
    m_Notice(QStringLiteral("読みの付いた文が 2 つ以上ないため、保存できません。"), this);
    return;
  }
  QStringList questions;
  // Of 10 pieces with 8 written, 2 are left out, and the player is told before they are lost.
  const int left = static_cast<int>(pieces.size()) - written;
  if (left > 0) {
    questions << QStringLiteral("読みのない文 %1 個は保存しません。").arg(left);
  }
  // With an error code, exists does not throw; if the check fails it gives false, and the question
  // about replacing is left out.
  std::error_code ec;
  if (std::filesystem::exists(m_WordsFile, ec)) {
    questions << QStringLiteral("今の「自分の文章」はこの文章で置き換わります。");
  }
  // Both matters are asked in one box. When nothing is dropped or replaced, the file is written
  // without asking.
  if (!questions.isEmpty() &&
      !m_Ask(questions.join(QLatin1Char('\n')) + QStringLiteral("\n保存しますか?"), this)) {
    return;
  }
  try {
    WriteImportedWords(m_WordsFile, words);
  } catch (const TextImportError& e) {
    // The window stays open with its pieces, so a failed save loses no corrections and can be
    // tried again.
    m_Notice(QStringLiteral("保存できませんでした。\n") + QString::fromStdString(e.what()), this);
    return;
  }
  accept();
}

// Esc and キャンセル: the reading is ended at once, never waited for.
void frmTextImport::reject() {
  // QDialog::reject hides the window and need not destroy it, so a reading left running would go
  // on behind it and later report to a closed dialog.
  if (Busy()) {
    m_Import->Stop();
    ReadingStopped();
    emit readingEnded();
  }
  QDialog::reject();
}

void frmTextImport::ShowNote() {
  const QModelIndex current = grdPieces->currentIndex();
  // Row -1 stands for no current piece and is passed to the model as it is, so Note and
  // OtherReadings have to accept it.
  const int row = current.isValid() ? current.row() : -1;
  lblNote->setText(m_Model->Note(row));
  const QStringList others = m_Model->OtherReadings(row);
  lblAlternatives->setVisible(!others.isEmpty());
  for (int i = 0; i < kAlternativeButtons; ++i) {
    QPushButton* b = cmdAlternative[static_cast<size_t>(i)];
    // Readings beyond the number of buttons are not offered. A button that is hidden keeps its old
    // caption, which is set anew before it is shown again.
    const bool shown = i < others.size();
    b->setVisible(shown);
    if (!shown) continue;
    // Alt and the number picks it, wherever the focus is.
    b->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(others[i]));
    b->setAccessibleName(QStringLiteral("ほかの読み %1: %2").arg(i + 1).arg(others[i]));
  }
}

void frmTextImport::PickReading(int index) {
  const QModelIndex current = grdPieces->currentIndex();
  if (!current.isValid()) return;
  // Fetched afresh, with the index checked against it, since the piece may have changed after the
  // button was labelled. The local list also keeps the chosen text alive while setData changes the
  // model.
  const QStringList others = m_Model->OtherReadings(current.row());
  if (index < 0 || index >= others.size()) return;
  m_Model->setData(m_Model->index(current.row(), ImportTableModel::kReading), others[index],
                   Qt::EditRole);
  // The button just clicked may vanish once the reading changes, so the focus goes back to the
  // table.
  grdPieces->setFocus(Qt::OtherFocusReason);
}

void frmTextImport::SetStatus(const QString& text, bool error) {
  lblStatus->setText(text);
  // The empty style sheet matters: it takes away the red of an earlier error.
  lblStatus->setStyleSheet(error ? QStringLiteral("color: #b00000;") : QString());
}

}  // namespace orvanta
