// The import window on the offscreen platform: reading a text through the program's import
// command, the table the player corrects, saving, the inputs that must save nothing, and fakes
// of the import that crash, hang or flood their output, which cost that import alone.
#include "import_window/frmTextImport.h"

#include <signal.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "import_window/import_process.h"
#include "import_window/import_table_model.h"
#include "romaji/kana_table.h"
#include "text_import/pieces_stream.h"

namespace orvanta {

class TextImportTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void readsATextPuttingWhatNeedsThePlayerFirstAndSavesTheCorrections();
  void savingAsksBeforeLeavingPiecesOutOrReplacingTheOwnText();
  void takesTheClipboardsText();
  void badInputAndStoppingSaveNothing();
  void aFailingImportCostsThatImportAlone();
  void otherReadingsArePickedWithAClickOrAKey();
  void aReadingTypedInRomajiIsShownInKana();
  void everyControlHasAJapaneseName();

 private:
  QString File(const QString& name) const { return m_Dir->filePath(name); }
  void Write(const QString& name, const QByteArray& bytes) const;
  QByteArray Read(const QString& name) const;
  // A window that writes Words6.txt of the test's folder, with し spelled "shi" and つ "tsu".
  std::unique_ptr<frmTextImport> Window();
  static ImportTableModel& Model(frmTextImport& w) {
    return *static_cast<ImportTableModel*>(w.findChild<QTableView*>("grdPieces")->model());
  }
  static QString Header(frmTextImport& w, int row) {
    return Model(w).headerData(row, Qt::Vertical, Qt::DisplayRole).toString();
  }
  static QString Cell(frmTextImport& w, int row, int column) {
    return Model(w).index(row, column).data().toString();
  }
  static void WaitForReading(frmTextImport& w, QSignalSpy& ended);
  // A fake of the import command: a shell script of that body, in the test's folder.
  QString FakeImporter(const QString& name, const QByteArray& body) const;
  // A fake whose output is the stream of these pieces.
  QString FakeImport(const std::vector<ImportedPiece>& pieces) const;

  // Replaced for each test; letting go of the old one removes its folder and files.
  std::unique_ptr<QTemporaryDir> m_Dir;
  QStringList m_Questions;
  QStringList m_Notices;
  // What the replaced question answers; a test sets it to false to play a player who declines.
  bool m_Answer = true;
};

void TextImportTest::init() {
  m_Dir = std::make_unique<QTemporaryDir>();
  QVERIFY(m_Dir->isValid());
  m_Questions.clear();
  m_Notices.clear();
  m_Answer = true;
}

void TextImportTest::Write(const QString& name, const QByteArray& bytes) const {
  QFile f(File(name));
  // A failed check here leaves only this helper, but the test is still recorded as failed.
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

QByteArray TextImportTest::Read(const QString& name) const {
  QFile f(File(name));
  // The marker keeps a file that cannot be opened apart from one that is empty.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

std::unique_ptr<frmTextImport> TextImportTest::Window() {
  std::vector<std::string> variants(kVariantCount);  // empty: the initial ones
  variants[0] = "shi";
  variants[2] = "tsu";
  auto w = std::make_unique<frmTextImport>(variants, File("Words6.txt").toStdString());
  w->SetQuestion([this](const QString& text, QWidget*) {
    m_Questions << text;
    return m_Answer;
  });
  w->SetNotice([this](const QString& text, QWidget*) { m_Notices << text; });
  w->SetFileChooser([](QWidget*) { return QString(); });
  w->SetImporter(QStringLiteral(ORVANTA_EXE), ImportProcess::kHangMs);
  w->show();
  return w;
}

QString TextImportTest::FakeImporter(const QString& name, const QByteArray& body) const {
  Write(name, "#!/bin/sh\n" + body + "\n");
  QFile(File(name)).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  return File(name);
}

QString TextImportTest::FakeImport(const std::vector<ImportedPiece>& pieces) const {
  std::string stream(kPiecesStreamStart);
  for (const ImportedPiece& p : pieces) stream += PieceRecord(p);
  stream += EndRecord(pieces.size());
  Write("stream.txt", QByteArray::fromStdString(stream));
  return FakeImporter("fake.sh", "cat '" + File("stream.txt").toUtf8() + "'");
}

void TextImportTest::WaitForReading(frmTextImport& w, QSignalSpy& ended) {
  // The signal may already have been counted, and wait looks only for a further one, so the count
  // is checked first.
  QVERIFY(ended.count() > 0 || ended.wait(60000));
  // The window drops its thread before it emits the signal, so it must no longer be busy here.
  QVERIFY(!w.Busy());
}

void TextImportTest::readsATextPuttingWhatNeedsThePlayerFirstAndSavesTheCorrections() {
  Write("text.txt", "猫だ。\n彁を見た。\n一日待つ。\n知っている。\n");
  auto w = Window();
  QSignalSpy ended(w.get(), &frmTextImport::readingEnded);
  w->ImportFile(File("text.txt"));
  // Holds however fast the worker is, because the window leaves the busy state only through its
  // event loop, which has not run yet.
  QVERIFY(w->Busy());
  QVERIFY(!w->findChild<QPushButton*>("cmdSave")->isEnabled());
  WaitForReading(*w, ended);

  // No reading first, then the guess, then the rest in the order of the text.
  QCOMPARE(Model(*w).rowCount(), 4);
  QCOMPARE(Header(*w, 0), QStringLiteral("読みなし"));
  QCOMPARE(Cell(*w, 0, ImportTableModel::kDisplay), QStringLiteral("彁を見た。"));
  QCOMPARE(Cell(*w, 0, ImportTableModel::kKeys), QString());
  QCOMPARE(Header(*w, 1), QStringLiteral("推測"));
  QCOMPARE(Cell(*w, 1, ImportTableModel::kReading), QStringLiteral("いちにちまつ"));
  QCOMPARE(Header(*w, 2), QStringLiteral("1 行"));
  // Uses the "shi" chosen in Window.
  QCOMPARE(Cell(*w, 3, ImportTableModel::kKeys), QStringLiteral("shitteiru"));
  QVERIFY(w->findChild<QLabel*>("lblStatus")->text().contains("読みのない文 1 個"));
  // The note of the current row is shown under the table.
  QCOMPARE(w->findChild<QLabel*>("lblNote")->text(), QStringLiteral("読みのない語: 彁"));

  // The keys follow the reading as it is corrected; a kanji left in it cannot be typed.
  QVERIFY(
      Model(*w).setData(Model(*w).index(0, ImportTableModel::kReading), "彁をみた", Qt::EditRole));
  // A reading that still contains a kanji is accepted as text but leaves the piece marked as
  // missing.
  QCOMPARE(Header(*w, 0), QStringLiteral("読みなし"));
  // The current cell has not moved, so this shows that the note also follows an edit.
  QVERIFY(w->findChild<QLabel*>("lblNote")->text().contains("彁"));
  QVERIFY(Model(*w).setData(Model(*w).index(0, ImportTableModel::kReading), "か を みた ",
                            Qt::EditRole));
  // Spaces at the ends are trimmed, those inside are kept.
  QCOMPARE(Cell(*w, 0, ImportTableModel::kReading), QStringLiteral("か を みた"));
  QVERIFY(
      Model(*w).setData(Model(*w).index(0, ImportTableModel::kReading), "かをみた", Qt::EditRole));
  QCOMPARE(Cell(*w, 0, ImportTableModel::kKeys), QStringLiteral("kawomita"));
  // Now readable, the piece shows its line number, yet it stays in row 0: an edit does not sort
  // the table again.
  QCOMPARE(Header(*w, 0), QStringLiteral("2 行"));
  QVERIFY(Model(*w).setData(Model(*w).index(1, ImportTableModel::kReading), "ついたちまつ",
                            Qt::EditRole));
  QCOMPARE(Cell(*w, 1, ImportTableModel::kKeys), QStringLiteral("tsuitatimatsu"));
  // Keys are made from the reading and cannot be edited themselves.
  QVERIFY(!Model(*w).setData(Model(*w).index(1, ImportTableModel::kKeys), "x", Qt::EditRole));

  QTest::mouseClick(w->findChild<QPushButton*>("cmdSave"), Qt::LeftButton);
  // All four pieces have readings and no words file exists yet, so there is nothing to ask.
  QVERIFY(m_Questions.isEmpty());
  QCOMPARE(w->result(), int{QDialog::Accepted});
  // The file follows the order of the text, not of the table, with each piece on one line and its
  // keys on the next.
  QCOMPARE(
      Read("Words6.txt"),
      QByteArray("猫だ。\r\nnekoda\r\n彁を見た。\r\nkawomita\r\n一日待つ。\r\ntsuitatimatsu\r\n"
                 "知っている。\r\nshitteiru\r\n"));
}

void TextImportTest::savingAsksBeforeLeavingPiecesOutOrReplacingTheOwnText() {
  // An existing words file is what brings up the replacement warning.
  Write("Words6.txt", "前\r\nmae\r\n後\r\nato\r\n");
  Write("text.txt", "猫だ。\n彁を見た。\n犬だ。\n");
  auto w = Window();
  QSignalSpy ended(w.get(), &frmTextImport::readingEnded);
  w->ImportFile(File("text.txt"));
  WaitForReading(*w, ended);

  m_Answer = false;
  QTest::mouseClick(w->findChild<QPushButton*>("cmdSave"), Qt::LeftButton);
  // One question carries both warnings.
  QCOMPARE(m_Questions.size(), 1);
  QVERIFY(m_Questions[0].contains("読みのない文 1 個は保存しません"));
  QVERIFY(m_Questions[0].contains("置き換わります"));
  QVERIFY(w->isVisible());
  // Declining leaves the window open and the old file byte for byte as it was.
  QCOMPARE(Read("Words6.txt"), QByteArray("前\r\nmae\r\n後\r\nato\r\n"));

  m_Answer = true;
  QTest::mouseClick(w->findChild<QPushButton*>("cmdSave"), Qt::LeftButton);
  QCOMPARE(w->result(), int{QDialog::Accepted});
  // The piece without a reading is left out, and the old content is gone.
  QCOMPARE(Read("Words6.txt"), QByteArray("猫だ。\r\nnekoda\r\n犬だ。\r\ninuda\r\n"));
}

void TextImportTest::takesTheClipboardsText() {
  QGuiApplication::clipboard()->setText(QStringLiteral("吾輩は猫である。名前はまだ無い。"));
  auto w = Window();
  QSignalSpy ended(w.get(), &frmTextImport::readingEnded);
  // Goes through the button, so its connection is tested too.
  QTest::mouseClick(w->findChild<QPushButton*>("cmdClipboard"), Qt::LeftButton);
  WaitForReading(*w, ended);
  // The text has no line break; it is cut after the first full stop.
  QCOMPARE(Model(*w).rowCount(), 2);
  QCOMPARE(Cell(*w, 0, ImportTableModel::kKeys), QStringLiteral("wagahaihanekodearu"));
  QCOMPARE(Cell(*w, 1, ImportTableModel::kKeys), QStringLiteral("namaehamadanai"));
}

void TextImportTest::badInputAndStoppingSaveNothing() {
  auto w = Window();
  QSignalSpy ended(w.get(), &frmTextImport::readingEnded);
  auto* save = w->findChild<QPushButton*>("cmdSave");

  // An empty file, a binary one, one that is not there, one text of a single piece.
  Write("empty.txt", "");
  // The length is given because the bytes include zeros, at which a plain string would end. The
  // literal is split so that the E is not read as part of the hex escape.
  Write("binary.bin", QByteArray("\x7F"
                                 "ELF\x02\x01\x00\x00",
                                 8));
  Write("one.txt", "猫だ。");
  // Each entry is a fragment of the message expected for the file at the same index below.
  const QStringList says = {"空", "バイナリ", "開けません"};
  const QStringList files = {"empty.txt", "binary.bin", "gone.txt"};
  for (int i = 0; i < files.size(); ++i) {
    // Without this the signal of the previous round would satisfy WaitForReading at once.
    ended.clear();
    w->ImportFile(File(files[i]));
    WaitForReading(*w, ended);
    // Exactly one notice per failed file.
    QCOMPARE(m_Notices.size(), i + 1);
    QVERIFY2(m_Notices.last().contains(says[i]), qPrintable(m_Notices.last()));
    QVERIFY(w->findChild<QLabel*>("lblStatus")->text().contains(says[i]));
    QVERIFY(!save->isEnabled());
  }
  ended.clear();
  w->ImportFile(File("one.txt"));
  WaitForReading(*w, ended);
  // Save is enabled, as the table has a row, but one piece is below the minimum of two, so only a
  // notice follows.
  QTest::mouseClick(save, Qt::LeftButton);
  QVERIFY(m_Notices.last().contains("2 つ以上"));
  QVERIFY(w->isVisible());

  // A long text is read in the background; 中止 stops it and keeps what the table showed.
  QByteArray novel;
  while (novel.size() < (3 << 20)) novel += "吾輩は猫である。名前はまだ無い。どこで生れたか。\n";
  // At least 3 << 20 = 3145728 bytes, meant to keep the worker busy until the stop button is
  // clicked.
  Write("novel.txt", novel);
  ended.clear();
  w->ImportFile(File("novel.txt"));
  QVERIFY(w->findChild<QProgressBar*>("prgReading")->isVisible());
  QTest::mouseClick(w->findChild<QPushButton*>("cmdStop"), Qt::LeftButton);
  WaitForReading(*w, ended);
  QVERIFY(w->findChild<QLabel*>("lblStatus")->text().contains("中止"));
  QVERIFY(!w->findChild<QProgressBar*>("prgReading")->isVisible());
  // The single row is still the one from one.txt.
  QCOMPARE(Model(*w).rowCount(), 1);

  // Esc while reading stops it and closes the window, saving nothing.
  w->ImportFile(File("novel.txt"));
  QVERIFY(w->Busy());
  QTest::keyClick(w.get(), Qt::Key_Escape);
  // No waiting is needed: closing the window waits for the thread itself before the key event
  // returns.
  QVERIFY(!w->Busy());
  QCOMPARE(w->result(), int{QDialog::Rejected});
  QVERIFY(!w->isVisible());
  // No import in this test, whether failed, too short or stopped, has created the words file.
  QVERIFY(!QFile::exists(File("Words6.txt")));
}

void TextImportTest::aFailingImportCostsThatImportAlone() {
  Write("Words6.txt", "前\r\nmae\r\n後\r\nato\r\n");
  Write("text.txt", "猫だ。\n犬だ。\n");
  auto w = Window();
  QSignalSpy ended(w.get(), &frmTextImport::readingEnded);
  w->ImportFile(File("text.txt"));
  WaitForReading(*w, ended);
  QCOMPARE(Model(*w).rowCount(), 2);

  const QByteArray start = "printf 'orvanta-pieces\\t1\\nprogress\\t0\\t10\\n'";
  const struct {
    const char* name;
    QByteArray body;
    const char* says;
  } cases[] = {
      {"crash.sh", start + "; kill -SEGV $$", "シグナル 11"},
      {"killed.sh", start + "; kill -KILL $$", "強制終了"},
      // What an import is given to run in: it is told how it ended.
      {"limits.sh",
       start + "; (ulimit -v; cat /proc/$$/oom_score_adj) >'" + File("limits").toUtf8() + "'",
       "途中で終わりました"},
      {"hang.sh", start + "; exec sleep 600", "何も伝えてこない"},
      {"long-line.sh", start + "; exec tr '\\0' y </dev/zero", "長すぎる行"},
      {"many-lines.sh", start + "; exec yes \"$(printf 'progress\\t1\\t2')\"", "多すぎ"},
      {"garbage.sh", "echo 'Segmentation fault'", "始まりが違います"},
      {"cut-short.sh", start + "; exit 0", "途中で終わりました"},
      {"gone.sh", "", "起動できません"},
  };
  for (const auto& c : cases) {
    const QString program = c.body.isEmpty() ? File("none/orvanta") : FakeImporter(c.name, c.body);
    w->SetImporter(program, 1000);
    ended.clear();
    m_Notices.clear();
    w->ImportFile(File("text.txt"));
    WaitForReading(*w, ended);
    QVERIFY2(m_Notices.size() == 1 && m_Notices[0].contains(c.says),
             qPrintable(c.name + (" " + m_Notices.join('|'))));
    QVERIFY(m_Notices[0].contains("取り込めませんでした"));
    // The table keeps what it showed; no file was touched.
    QCOMPARE(Model(*w).rowCount(), 2);
    QVERIFY(w->findChild<QPushButton*>("cmdOpen")->isEnabled());
  }
  QCOMPARE(Read("Words6.txt"), QByteArray("前\r\nmae\r\n後\r\nato\r\n"));
  // A runaway import fails at 2 GB of address space (not under the sanitizers, whose shadow
  // memory needs more), and is the first the system ends when it runs out of memory.
#if defined(__SANITIZE_ADDRESS__)
  const QByteArray addressSpace = "unlimited";
#else
  const QByteArray addressSpace = "2097152";
#endif
  QCOMPARE(Read("limits"), addressSpace + "\n1000\n");

  // 中止 and Esc end a hang or a flood at once, nothing waited for; the process is killed.
  const QString hang =
      FakeImporter("hang-pid.sh", "echo $$ >'" + File("pid").toUtf8() + "'; exec sleep 600");
  for (const QString& program : {hang, File("many-lines.sh")}) {
    w->SetImporter(program, ImportProcess::kHangMs);
    ended.clear();
    m_Notices.clear();
    w->ImportFile(File("text.txt"));
    QTest::qWait(200);
    QVERIFY(w->Busy());
    QTest::mouseClick(w->findChild<QPushButton*>("cmdStop"), Qt::LeftButton);
    QVERIFY(!w->Busy());
    QCOMPARE(ended.count(), 1);
    QVERIFY(m_Notices.isEmpty());
    QVERIFY(w->findChild<QLabel*>("lblStatus")->text().contains("中止"));
  }
  const pid_t pid = Read("pid").trimmed().toInt();
  QVERIFY(pid > 0);
  QTRY_VERIFY(kill(pid, 0) != 0);

  // The next import reads as ever.
  w->SetImporter(QStringLiteral(ORVANTA_EXE), ImportProcess::kHangMs);
  Write("text.txt", "鳥だ。\n［＃ここで閉じない\n魚《さかな》だ。\n");
  ended.clear();
  w->ImportFile(File("text.txt"));
  WaitForReading(*w, ended);
  QCOMPARE(Cell(*w, 0, ImportTableModel::kDisplay), QStringLiteral("鳥だ。"));
  QCOMPARE(Cell(*w, 2, ImportTableModel::kDisplay), QStringLiteral("魚だ。"));
  // Mark-up taken as text is told with its line.
  QVERIFY2(w->findChild<QLabel*>("lblStatus")->text().contains("2 行目: 「［＃」が閉じていない"),
           qPrintable(w->findChild<QLabel*>("lblStatus")->text()));

  // Esc during a hang closes the window at once.
  w->SetImporter(hang, ImportProcess::kHangMs);
  w->ImportFile(File("text.txt"));
  QVERIFY(w->Busy());
  QTest::keyClick(w.get(), Qt::Key_Escape);
  QVERIFY(!w->Busy());
  QVERIFY(!w->isVisible());
}

void TextImportTest::otherReadingsArePickedWithAClickOrAKey() {
  auto w = Window();
  w->SetImporter(FakeImport({{"一日待つ。",
                              "いちにちまつ",
                              1,
                              PieceState::kGuess,
                              "推測した読み: 一日→いちにち",
                              {"ついたちまつ", "ひとひまつ"}},
                             {"猫だ。", "ねこだ", 2, PieceState::kRead, "", {}}}),
                 ImportProcess::kHangMs);
  QSignalSpy ended(w.get(), &frmTextImport::readingEnded);
  w->ImportFile(File("text.txt"));
  WaitForReading(*w, ended);

  auto* first = w->findChild<QPushButton*>("cmdAlternative(0)");
  auto* second = w->findChild<QPushButton*>("cmdAlternative(1)");
  QVERIFY(first->isVisible() && second->isVisible());
  QVERIFY(!w->findChild<QPushButton*>("cmdAlternative(2)")->isVisible());
  QCOMPARE(first->text(), QStringLiteral("&1 ついたちまつ"));
  QCOMPARE(second->accessibleName(), QStringLiteral("ほかの読み 2: ひとひまつ"));

  // A click picks it: the keys follow, and the piece is the player's; the first reading stays
  // at hand.
  QTest::mouseClick(first, Qt::LeftButton);
  QCOMPARE(Cell(*w, 0, ImportTableModel::kReading), QStringLiteral("ついたちまつ"));
  QCOMPARE(Cell(*w, 0, ImportTableModel::kKeys), QStringLiteral("tsuitatimatsu"));
  QCOMPARE(Header(*w, 0), QStringLiteral("1 行"));
  QCOMPARE(first->text(), QStringLiteral("&1 ひとひまつ"));
  QCOMPARE(second->text(), QStringLiteral("&2 いちにちまつ"));
  // Alt and the number from the table.
  w->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(w.get()));
  QVERIFY(w->findChild<QTableView*>("grdPieces")->hasFocus());
  QTest::keyClick(w->findChild<QTableView*>("grdPieces"), Qt::Key_2, Qt::AltModifier);
  // The button shows itself pressed for a moment first, as for any mnemonic.
  QTRY_COMPARE(Cell(*w, 0, ImportTableModel::kReading), QStringLiteral("いちにちまつ"));

  // A piece without other readings shows none.
  w->findChild<QTableView*>("grdPieces")->setCurrentIndex(Model(*w).index(1, 1));
  QVERIFY(!first->isVisible());
  QVERIFY(!w->findChild<QLabel*>("lblAlternatives")->isVisible());
}

void TextImportTest::aReadingTypedInRomajiIsShownInKana() {
  auto w = Window();
  w->SetImporter(FakeImport({{"一日待つ。", "いちにちまつ", 1, PieceState::kGuess, "", {}},
                             {"5万円の駅。", "5まんえんのえき", 2, PieceState::kRead, "", {}},
                             {"Wi-Fi", "Wi-Fi", 3, PieceState::kRead, "", {}}}),
                 ImportProcess::kHangMs);
  QSignalSpy ended(w.get(), &frmTextImport::readingEnded);
  w->ImportFile(File("text.txt"));
  WaitForReading(*w, ended);
  const struct {
    int row;
    const char* typed;
    const char* shown;
  } cases[] = {
      {0, "tsuitachimatsu", "ついたちまつ"},
      {0, "kan'ichimatsu", "かんいちまつ"},
      {1, "5mannennnoeki", "5まんえんのえき"},
      {1, "ra-mennnoeki", "らーめんのえき"},
      {1, "5まんyenのえき", "5まんいぇんのえき"},
      {1, "Tokyo eki", "Tokyo eki"},  // a capital: Latin letters, kept as typed
      {1, "xyzq", "xyzq"},            // no kana: kept, and cannot be typed as a reading
      {2, "wifi", "wifi"},            // a Latin piece is typed as written
  };
  for (const auto& c : cases) {
    QVERIFY(Model(*w).setData(Model(*w).index(c.row, ImportTableModel::kReading),
                              QString::fromUtf8(c.typed), Qt::EditRole));
    QCOMPARE(Cell(*w, c.row, ImportTableModel::kReading), QString::fromUtf8(c.shown));
  }
}

void TextImportTest::everyControlHasAJapaneseName() {
  auto w = Window();
  QCOMPARE(w->windowTitle(), QStringLiteral("文章を取り込む"));
  for (const char* name : {"cmdOpen", "cmdClipboard", "lblStatus", "prgReading", "cmdStop",
                           "grdPieces", "lblNote", "lblAlternatives", "cmdSave", "cmdCancel"}) {
    auto* control = w->findChild<QWidget*>(name);
    QVERIFY2(control, name);
    const QString accessible = control->accessibleName();
    QVERIFY2(!accessible.isEmpty() && accessible.at(0).unicode() > 0x2000, name);
  }
  auto* table = w->findChild<QTableView*>("grdPieces");
  QCOMPARE(table->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("表示"));
  QCOMPARE(table->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("読み"));
  QCOMPARE(table->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("入力"));
}

}  // namespace orvanta

// Supplies main with a QApplication. The moc file is included below because the Q_OBJECT class is
// defined in this source file.
QTEST_MAIN(orvanta::TextImportTest)
#include "frmTextImport_test.moc"
