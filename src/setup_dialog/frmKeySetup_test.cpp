// The settings dialog on the offscreen platform, in a program folder of its own.
#include "setup_dialog/frmKeySetup.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "common/modCommon.h"
#include "keyboard/key_map.h"
#include "keyboard/key_rect.h"
#include "records/fake_records_store.h"
#include "records_view/frmRecords.h"
#include "resources/app_fonts.h"
#include "settings/clsSetup.h"
#include "settings/profile.h"
#include "setup_dialog/game_time_text.h"

namespace orvanta {
namespace {

// A control shows the face that the font name the dialog was drawn with stands for.
QString FaceOf(const QFont& font) { return QFontInfo(font).family(); }
// Both sides of a font comparison go through QFontInfo, so a test asks which real face a name
// resolves to. It therefore holds on a machine without the named fonts, as long as the same
// substitute serves both sides.
QString FaceNamed(const char* name) { return FaceOf(QFont(QString::fromUtf8(name))); }

}  // namespace

// Drives real dialogs through their controls, found by object name, and judges the outcome twice:
// by the settings object and by the bytes of the files in a temporary program folder. The
// functions replaced through the dialog's setters (colour chooser, link opener, text importer,
// failure notice) stand in for windows that would wait for a person.
class KeySetupTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  // Qt Test calls this before every test function and, for a test with a data table, before every
  // row. No row sees files or settings left by the row before it.
  void init();
  void cleanup();

  // Qt Test pairs a slot with the one of the same name ending in _data: that one fills the table,
  // then the test runs once a row. Renaming one of the two without the other breaks the pair.
  void parseGameTime_data();
  void parseGameTime();
  void confirmWithoutChangesStoresTheSameValues();
  void cancelAndCloseStoreNothing();
  void newLevelAndVariantsChangeOnlyThatLevelsFile();
  void gameTimeText_data();
  void gameTimeText();
  void practiceSettingsLoadAndStore_data();
  void practiceSettingsLoadAndStore();
  void keyLabelClicksCycleAndWrap();
  void colourChooserStartsFromItsLastColour();
  void makerLinkOpensOnlyTheMakersPage();
  void escapeAndEnterOutsideTheButtonsDoNothing();
  void keyLabelsAndSwatchesWorkByKeyboardAndScreenReader();
  void controlsStandWhereTheyWereDrawn();
  void settingsThatCannotBeSavedBreakNothing();
  void failedRewriteLeavesTheWordsFile();
  void showKeySetupDialogIsModal();
  void recordsPageStandsBeforeTheVersionPage();
  void anImportedTextBecomesTheOwnLevel();
  void aDrillChosenInTheRecordsWindowClosesTheDialog();
  void theFingerGuideIsStoredOnceThePlayerChoseIt();
  void theCourseIsALevelWithATarget();

 private:
  // Gives the path inside the current temporary folder without looking whether the file exists, so
  // it also serves for checks that a file is absent.
  QString File(const QString& name) const { return m_Dir->filePath(name); }
  QByteArray Read(const QString& name) const;
  void Write(const QString& name, const QByteArray& bytes) const;
  // Every file of the program folder with its bytes.
  QMap<QString, QByteArray> Files() const;
  // Finds a control at any depth by the object name that the Build functions gave it. W may be a
  // base class: the key labels and swatches are ClickLabel objects, yet Control<QLabel> finds
  // them.
  template <typename W>
  static W* Control(QWidget& dialog, const QString& name) {
    W* w = dialog.findChild<W*>(name);
    // Callers use the result at once, so a wrong name ends the whole test program here with the
    // name printed instead of going on with a null pointer.
    if (!w) qFatal("no control %s", qPrintable(name));
    return w;
  }
  static void Show(frmKeySetup& dialog);
  // The settings object the dialogs of a test edit, read from the folder's settings file at
  // its first use, as the program's is.
  clsSetup& Setup();

  // Declared before m_Setup and so destroyed after it: the folder outlives the settings object
  // whose file lies in it.
  std::unique_ptr<QTemporaryDir> m_Dir;
  // Empty until Setup() is first called. Resetting it is how a test forces the next Setup() to
  // read the file anew.
  std::unique_ptr<clsSetup> m_Setup;
};

QByteArray KeySetupTest::Read(const QString& name) const {
  QFile f(File(name));
  // A file that cannot be opened gives a marker text and not an empty array, so a missing file and
  // an empty one differ in a comparison.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

void KeySetupTest::Write(const QString& name, const QByteArray& bytes) const {
  QFile f(File(name));
  // Opened without the Text flag, so line ends reach the disk exactly as the test spells them.
  // Several tests depend on the difference between \n and \r\n.
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

QMap<QString, QByteArray> KeySetupTest::Files() const {
  QMap<QString, QByteArray> files;
  // A snapshot of names and contents: comparing two of them shows a file added, removed or
  // changed. Subfolders are left out by the QDir::Files filter.
  for (const QString& name : QDir(m_Dir->path()).entryList(QDir::Files)) files[name] = Read(name);
  return files;
}

clsSetup& KeySetupTest::Setup() {
  // A test that needs particular settings must write Mirelda.ini before its first call here, or
  // reset m_Setup after writing, since later calls return the object already made.
  if (!m_Setup) m_Setup = std::make_unique<clsSetup>(AppFilePath("Mirelda.ini"));
  return *m_Setup;
}

void KeySetupTest::Show(frmKeySetup& dialog) {
  dialog.show();
  // Tests click, move the focus and measure places right after this, so it waits until the window
  // system has really exposed the window.
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
}

void KeySetupTest::initTestCase() {
  // Must come before any dialog is built, because the dialog picks its fonts while building its
  // controls.
  InstallFontSubstitutes();  // as the program does at start
  // Text such as 12.5 must not depend on the regional settings of the machine, so code that uses
  // the default locale gets the C locale with its decimal point.
  QLocale::setDefault(QLocale::c());
  // The version page takes the pixmap of Image1 from the application's window icon. Without an
  // icon here that label would stay empty and the check in controlsStandWhereTheyWereDrawn would
  // fail.
  QPixmap icon(32, 32);  // the program sets its own icon; any will do here
  icon.fill(Qt::red);
  QApplication::setWindowIcon(QIcon(icon));
}

void KeySetupTest::init() {
  m_Dir = std::make_unique<QTemporaryDir>();
  QVERIFY(m_Dir->isValid());
  // The folder must be set before Setup() first runs, since AppFilePath is asked for the settings
  // file at that moment.
  SetProgramDir(m_Dir->path().toStdString());
  m_Setup.reset();
  // Each level's file is told apart by its first display line.
  for (int level = 1; level <= 5; ++level) {
    // Four pairs of lines, a display line and then its reading. In the third pair the display line
    // is itself "zassi", which lets a test see that such a pair keeps its spelling while the
    // reading of 雑誌 is respelled. Levels 6 and 7 get no file here, and later tests check that none
    // appears.
    Write(QStringLiteral("Words%1.txt").arg(level),
          QStringLiteral("机%1\r\ntukue\r\n下\r\nsita\r\nzassi\r\nzassi\r\n雑誌\r\nzassi\r\n")
              .arg(level)
              .toUtf8());
  }
}

void KeySetupTest::cleanup() {
  // The settings object goes first, then the program folder is unset, and last the folder is
  // deleted: the reverse of the order in which init and Setup() put them in place.
  m_Setup.reset();
  SetProgramDir("");
  m_Dir.reset();
}

void KeySetupTest::parseGameTime_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("text");
  // -99999 lies outside the range of int16_t, so it cannot be mistaken for a parsed time.
  QTest::addColumn<int>("seconds");  // -99999: rejected
  QTest::newRow("whole") << "C"
                         << "60" << 60;
  // Halves go to the even neighbour: 12.5 lies between 12 and 13 and gives 12, while 13.5 in the
  // next row gives 14. Plain rounding away from zero would give 13 here.
  QTest::newRow("half down to even") << "C"
                                     << "12.5" << 12;
  QTest::newRow("half up to even") << "C"
                                   << "13.5" << 14;
  // The same rule below zero: -2.5 lies between -3 and -2, and -2 is the even one.
  QTest::newRow("negative half") << "C"
                                 << "-2.5" << -2;
  QTest::newRow("above half") << "C"
                              << "12.51" << 13;
  QTest::newRow("blanks") << "C"
                          << " 45 " << 45;
  QTest::newRow("zero") << "C"
                        << "0" << 0;
  QTest::newRow("lowest") << "C"
                          << "-32768" << -32768;
  // Rounding comes before the range check: 32767.4 is above the highest int16_t but rounds down to
  // it and is accepted.
  QTest::newRow("highest") << "C"
                           << "32767.4" << 32767;
  // 32767.5 goes to the even neighbour 32768, which is one more than an int16_t can hold, so it is
  // refused.
  QTest::newRow("rounds past the top") << "C"
                                       << "32767.5" << -99999;
  QTest::newRow("too low") << "C"
                           << "-32769" << -99999;
  QTest::newRow("letters") << "C"
                           << "abc" << -99999;
  QTest::newRow("number then letters") << "C"
                                       << "12abc" << -99999;
  QTest::newRow("empty") << "C"
                         << "" << -99999;
  QTest::newRow("blanks only") << "C"
                               << "   " << -99999;
  // Parsers of floating-point numbers commonly accept this spelling, so it needs a refusal of its
  // own: it has no place in the range.
  QTest::newRow("infinity") << "C"
                            << "inf" << -99999;
  // The decimal sign comes from the locale passed in: with de_DE the comma makes 12,5 a half,
  // which then rounds to 12 as it does with a point in the C locale.
  QTest::newRow("decimal comma") << "de_DE"
                                 << "12,5" << 12;
  QTest::newRow("decimal comma, 13") << "de_DE"
                                     << "13,5" << 14;
}

void KeySetupTest::parseGameTime() {
  QFETCH(QString, locale);
  QFETCH(QString, text);
  QFETCH(int, seconds);
  const std::optional<int16_t> parsed = ParseGameTime(text, QLocale(locale));
  // An empty result becomes the sentinel, and a value is widened to int, so one comparison covers
  // both the accepted and the refused rows.
  QCOMPARE(parsed ? int{*parsed} : -99999, seconds);
}

// Opens the dialog on a full settings file, confirms at once and expects the same values back,
// with no other file touched than the settings and the words file of the chosen level.
void KeySetupTest::confirmWithoutChangesStoresTheSameValues() {
  // Every variant set to the entry's last alternative.
  QByteArray ini =
      "[Mirelda]\r\nForeColor=16711680\r\nBackColor=-2147483633\r\nZanTime=90\r\n"
      "SoundOn=False\r\nDifficulty=2\r\nAnySpelling=True\r\nWeakKeys=True\r\nTextOrder=True\r\n"
      "[KeySetup]\r\n";
  std::vector<std::string> variants;
  for (const VariantEntry& e : VariantTable()) {
    variants.emplace_back(e.choices.back());
    // The keys in the file count from 1 and the entries from 0, so entry 0 is written as Key1 and
    // entry 14 as Key15.
    ini += "Key" + QByteArray::number(e.index + 1) + "=" + variants.back().c_str() + "\r\n";
  }
  Write("Mirelda.ini", ini);
  // The readings already match the variants set above, but the lines end in a bare \n and the last
  // one has no end at all. The rewrite on confirming therefore shows only in the line ends, which
  // the check further down expects as \r\n throughout.
  Write("Words2.txt", "下\nshita\n机\ntsukue\n舟\nhune\nABC\nABC");
  const auto before = Files();

  frmKeySetup dialog(Setup());
  QStringList notices;
  // Collects the failure messages in place of showing them, so the test can demand that there were
  // none.
  dialog.SetFailureNotice([&](const QString& text, QWidget*) { notices << text; });
  Show(dialog);
  QCOMPARE(Control<QLabel>(dialog, "lblKey(0)")->text(), QString("shi"));
  QCOMPARE(Control<QLabel>(dialog, "lblKey(14)")->text(), QString("tya"));
  QCOMPARE(Control<QLineEdit>(dialog, "txtZanTime")->text(), QString("90"));
  QVERIFY(Control<QRadioButton>(dialog, "optSound(1)")->isChecked());
  QVERIFY(!Control<QRadioButton>(dialog, "optSound(0)")->isChecked());
  QVERIFY(Control<QCheckBox>(dialog, "chkAnySpelling")->isChecked());
  QVERIFY(Control<QCheckBox>(dialog, "chkWeakKeys")->isChecked());
  QVERIFY(Control<QCheckBox>(dialog, "chkTextOrder")->isChecked());
  // Levels count from 1 in the file and from 0 in the control names: Difficulty=2 is optLevel(1),
  // and no other button may be checked.
  for (int i = 0; i < kLastLevel; ++i) {
    QCOMPARE(Control<QRadioButton>(dialog, QStringLiteral("optLevel(%1)").arg(i))->isChecked(),
             i == 1);
  }
  // The stored number keeps red in its lowest byte: 16711680 is 0xFF0000, so the top of its three
  // bytes is blue, and the swatch must show red 0, green 0, blue 255.
  QCOMPARE(Control<QLabel>(dialog, "lblForeColor")->palette().color(QPalette::Window),
           QColor(0, 0, 255));
  QCOMPARE(Control<QLabel>(dialog, "lblVer")->text(), QStringLiteral("Orvanta Ver%1.%2.%3")
                                                          .arg(ORVANTA_VERSION_MAJOR)
                                                          .arg(ORVANTA_VERSION_MINOR)
                                                          .arg(ORVANTA_VERSION_PATCH));

  QTest::mouseClick(Control<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
  QCOMPARE(dialog.result(), int{QDialog::Accepted});
  QVERIFY(!dialog.isVisible());
  QVERIFY(notices.isEmpty());

  // Without this the checks below would look at values still in memory and would pass even if
  // nothing had reached the file.
  m_Setup.reset();  // read everything back from the file
  QCOMPARE(Setup().GetKeySetup(), variants);
  QCOMPARE(Setup().ZanTime(), int16_t{90});
  QCOMPARE(Setup().SoundOnOff(), false);
  QCOMPARE(Setup().AnySpelling(), true);
  QCOMPARE(Setup().WeakKeys(), true);
  QCOMPARE(Setup().TextOrder(), true);
  QCOMPARE(Setup().Difficulty(), int16_t{2});
  QCOMPARE(Setup().ForeColor(), 16711680);
  // The -2147483633 written above is the same 32 bits as 0x8000000F read as a signed number. The
  // high bit marks a system colour, and it must survive being shown in a swatch and stored again.
  QCOMPARE(Setup().BackColor(), int32_t(0x8000000F));  // the system colour stays a system colour

  auto after = Files();
  // take() removes the entry as it returns it, so the words file is compared here and is out of
  // the way for the comparison of all the remaining files.
  QCOMPARE(after.take("Words2.txt"),
           QByteArray("下\r\nshita\r\n机\r\ntsukue\r\n舟\r\nhune\r\nABC\r\nABC\r\n"));
  auto unchanged = before;
  unchanged.remove("Words2.txt");
  // The settings file is left out on both sides: its values were checked one by one above, and its
  // bytes may differ, for instance by keys that were not there before.
  after.remove("Mirelda.ini");
  unchanged.remove("Mirelda.ini");
  QCOMPARE(after, unchanged);
}

void KeySetupTest::cancelAndCloseStoreNothing() {
  Write("Mirelda.ini", "[Mirelda]\r\nZanTime=90\r\n");
  const auto before = Files();
  const std::vector<std::string> keysBefore = Setup().GetKeySetup();

  // Runs the same edits through both ways out, the button キャンセル and the closing of the window, and
  // expects the same result from each.
  for (bool viaCloseBox : {false, true}) {
    frmKeySetup dialog(Setup());
    // Returns a real colour, so the click on the swatch below is a change that could be stored by
    // mistake.
    dialog.SetColorChooser([](const QColor&, QWidget*) { return QColor(Qt::red); });
    Show(dialog);
    QTest::mouseClick(Control<QLabel>(dialog, "lblKey(0)"), Qt::LeftButton);
    QTest::mouseClick(Control<QLabel>(dialog, "lblForeColor"), Qt::LeftButton);
    Control<QLineEdit>(dialog, "txtZanTime")->setText("45");
    Control<QRadioButton>(dialog, "optLevel(3)")->setChecked(true);
    Control<QRadioButton>(dialog, "optSound(0)")->setChecked(true);
    if (viaCloseBox) {
      dialog.close();
    } else {
      QTest::mouseClick(Control<QPushButton>(dialog, "cmdCancel"), Qt::LeftButton);
    }
    QCOMPARE(dialog.result(), int{QDialog::Rejected});
    QVERIFY(!dialog.isVisible());
  }
  QCOMPARE(Files(), before);
  QCOMPARE(Setup().GetKeySetup(), keysBefore);
  QCOMPARE(Setup().ZanTime(), int16_t{90});
  // The file names no difficulty, so 1 is the settings object's own default and not the level 4
  // that was picked in the dialog.
  QCOMPARE(Setup().Difficulty(), int16_t{1});

  // This dialog is not shown: the values are loaded into the controls by the time the constructor
  // returns.
  frmKeySetup again(Setup());  // the next opening shows the stored values again
  QCOMPARE(Control<QLineEdit>(again, "txtZanTime")->text(), QString("90"));
  QCOMPARE(Control<QLabel>(again, "lblKey(0)")->text(), QString("si"));
}

void KeySetupTest::newLevelAndVariantsChangeOnlyThatLevelsFile() {
  // No settings file: every variant is "Err" and shows as the entry's initial variant.
  const auto before = Files();
  frmKeySetup dialog(Setup());
  Show(dialog);
  QCOMPARE(Control<QLabel>(dialog, "lblKey(0)")->text(), QString("si"));
  QCOMPARE(Control<QLabel>(dialog, "lblKey(15)")->text(), QString("tyi"));
  QVERIFY(Control<QRadioButton>(dialog, "optLevel(0)")->isChecked());
  QVERIFY(!Control<QCheckBox>(dialog, "chkAnySpelling")->isChecked());
  QVERIFY(!Control<QCheckBox>(dialog, "chkWeakKeys")->isChecked());
  QVERIFY(!Control<QCheckBox>(dialog, "chkTextOrder")->isChecked());

  QTest::mouseClick(Control<QLabel>(dialog, "lblKey(0)"), Qt::LeftButton);  // si -> shi
  QTest::mouseClick(Control<QLabel>(dialog, "lblKey(2)"), Qt::LeftButton);  // tu -> tsu
  // The event goes straight to the widget, so the button can be clicked although its page is not
  // the current one.
  QTest::mouseClick(Control<QRadioButton>(dialog, "optLevel(2)"), Qt::LeftButton);
  QVERIFY(Control<QRadioButton>(dialog, "optLevel(2)")->isChecked());
  Control<QCheckBox>(dialog, "chkAnySpelling")->setChecked(true);
  QTest::mouseClick(Control<QCheckBox>(dialog, "chkWeakKeys"), Qt::LeftButton);
  QTest::mouseClick(Control<QCheckBox>(dialog, "chkTextOrder"), Qt::LeftButton);
  QTest::mouseClick(Control<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
  QCOMPARE(dialog.result(), int{QDialog::Accepted});

  // A second settings object reads the file by itself, which separates what was stored from what
  // Setup() holds in memory. The check of Setup() further down covers the other half.
  clsSetup stored(AppFilePath("Mirelda.ini"));
  std::vector<std::string> expected;
  for (const VariantEntry& e : VariantTable()) expected.emplace_back(e.initial);
  expected[0] = "shi";
  expected[2] = "tsu";
  QCOMPARE(stored.GetKeySetup(), expected);  // "Err" is stored as the variant shown
  QCOMPARE(stored.Difficulty(), int16_t{3});
  // 60 is the default of the settings. The box is built with the text 30, so this also shows that
  // loading replaced that text before the dialog stored it.
  QCOMPARE(stored.ZanTime(), int16_t{60});
  QVERIFY(stored.AnySpelling());
  QVERIFY(stored.WeakKeys());
  QVERIFY(stored.TextOrder());
  QCOMPARE(Setup().Difficulty(), int16_t{3});

  auto after = Files();
  QVERIFY(after.remove("Mirelda.ini"));
  // Only the file of the newly chosen level 3 is rewritten. Its readings follow the two clicked
  // variants: tukue becomes tsukue, sita becomes shita, and the doubled consonant in zassi gives
  // zasshi. The pair whose display line is zassi stays as it was.
  QCOMPARE(after.take("Words3.txt"),
           QByteArray("机3\r\ntsukue\r\n下\r\nshita\r\nzassi\r\nzassi\r\n雑誌\r\nzasshi\r\n"));
  auto unchanged = before;
  unchanged.remove("Words3.txt");
  QCOMPARE(after, unchanged);
}

void KeySetupTest::gameTimeText_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("stored");  // -99999: rejected
  QTest::newRow("12.5") << "12.5" << 12;
  QTest::newRow("13.5") << "13.5" << 14;
  QTest::newRow("blanks around 45") << " 45 " << 45;
  // A negative time is accepted and stored as typed; the limits are those of an int16_t.
  QTest::newRow("negative") << "-5" << -5;
  QTest::newRow("abc") << "abc" << -99999;
  QTest::newRow("empty") << "" << -99999;
  QTest::newRow("40000") << "40000" << -99999;
}

void KeySetupTest::gameTimeText() {
  QFETCH(QString, text);
  QFETCH(int, stored);
  const auto before = Files();
  frmKeySetup dialog(Setup());
  Show(dialog);
  // A pending change on another page. In the refused rows it must stay in the dialog, which shows
  // that the time is checked before any variant is stored.
  QTest::mouseClick(Control<QLabel>(dialog, "lblKey(0)"), Qt::LeftButton);
  auto* txt = Control<QLineEdit>(dialog, "txtZanTime");
  txt->setText(text);
  QTest::mouseClick(Control<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);

  if (stored != -99999) {
    QCOMPARE(dialog.result(), int{QDialog::Accepted});
    // Read by a fresh settings object, hence from the file. A refused row goes on below this block
    // instead of returning.
    QCOMPARE(int{clsSetup(AppFilePath("Mirelda.ini")).ZanTime()}, stored);
    return;
  }
  // Rejected before anything is stored: not even the variants.
  QVERIFY(dialog.isVisible());
  // The snapshot was taken before any settings file existed, so equality also means that the
  // refusal did not create one.
  QCOMPARE(Files(), before);
  // "Err" is what the settings give for a variant that is not in the file; the click that changed
  // the label to shi has not reached them.
  QCOMPARE(Setup().GetKeySetup()[0], std::string("Err"));
  QCOMPARE(dialog.focusWidget(), txt);
  QVERIFY(txt->property("invalid").toBool());
  QCOMPARE(txt->toolTip(), QString::fromUtf8(kGameTimeHint));  // says what is allowed
  // The refused text is selected as a whole, so the player's next key replaces it.
  QCOMPARE(txt->selectedText(), text);

  // Typing clears the mark; a good time then goes through.
  txt->selectAll();
  // Real key presses are needed here: the dialog removes the mark on textEdited, which QLineEdit
  // emits for typing but not for setText.
  QTest::keyClicks(txt, "75");
  QVERIFY(!txt->property("invalid").toBool());
  QVERIFY(txt->toolTip().isEmpty());
  QTest::mouseClick(Control<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
  QCOMPARE(dialog.result(), int{QDialog::Accepted});
  QCOMPARE(Setup().ZanTime(), int16_t{75});
  QCOMPARE(Setup().GetKeySetup()[0], std::string("shi"));
}

void KeySetupTest::practiceSettingsLoadAndStore_data() {
  QTest::addColumn<QString>("text");
  // -1 can serve as the sentinel because a goal cannot be negative; 0 is a valid value, a day
  // without a goal.
  QTest::addColumn<int>("stored");  // -1: rejected
  QTest::newRow("15") << "15" << 15;
  QTest::newRow("none") << " 0 " << 0;
  QTest::newRow("full-width digits") << "３０" << 30;
  // A day has 24 x 60 = 1440 minutes, the highest goal accepted; the next row is one minute more.
  QTest::newRow("a whole day") << "1440" << 1440;
  QTest::newRow("more than a day") << "1441" << -1;
  QTest::newRow("negative") << "-5" << -1;
  // Unlike the game time, which rounds 12.5 to 12, a goal with a fraction is refused.
  QTest::newRow("a fraction") << "7.5" << -1;
  QTest::newRow("empty") << "" << -1;
}

// 自己ベストと比べる and 1日の目標(分) show what the file holds and are stored on 設定; a goal
// that is no whole number of minutes in a day stores nothing at all.
void KeySetupTest::practiceSettingsLoadAndStore() {
  QFETCH(QString, text);
  QFETCH(int, stored);
  // Both values differ from what the test sets later, so a value that was not loaded and one that
  // was not stored can both be noticed.
  Write("Mirelda.ini", "[Mirelda]\r\nPaceMarker=True\r\nDailyGoal=25\r\n");
  const auto before = Files();
  frmKeySetup dialog(Setup());
  Show(dialog);
  auto* pace = Control<QCheckBox>(dialog, "chkPaceMarker");
  auto* goal = Control<QLineEdit>(dialog, "txtDailyGoal");
  QVERIFY(pace->isEnabled() && goal->isEnabled());
  QVERIFY(pace->isChecked());
  QCOMPARE(goal->text(), QString("25"));
  // Turns the marker off in the accepted and the refused rows alike: in the refused ones the
  // unchanged files show that a bad goal holds back the check box too.
  pace->click();
  goal->setText(text);
  QTest::mouseClick(Control<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
  if (stored >= 0) {
    QCOMPARE(dialog.result(), int{QDialog::Accepted});
    const clsSetup onFile(AppFilePath("Mirelda.ini"));
    QCOMPARE(onFile.PaceMarker(), false);
    QCOMPARE(int{onFile.DailyGoal()}, stored);
    return;
  }
  QVERIFY(dialog.isVisible());
  QCOMPARE(Files(), before);
  QCOMPARE(dialog.focusWidget(), goal);
  QVERIFY(goal->property("invalid").toBool());
  QCOMPARE(goal->toolTip(), QString::fromUtf8(kDailyGoalHint));
  // The mark goes with the first key typed, before the new text is judged; the next press of 設定
  // checks it again.
  QTest::keyClicks(goal, "5");
  QVERIFY(!goal->property("invalid").toBool());
}

void KeySetupTest::keyLabelClicksCycleAndWrap() {
  frmKeySetup dialog(Setup());
  Show(dialog);
  auto* chya = Control<QLabel>(dialog, "lblKey(14)");
  QStringList seen;
  // Four readings with a click after each: cha, cya, tya, and then cha again, so the third click
  // wraps from the last alternative to the first.
  for (int i = 0; i < 4; ++i) {
    seen << chya->text();
    QTest::mouseClick(chya, Qt::LeftButton);
  }
  QCOMPARE(seen, QStringList({"cha", "cya", "tya", "cha"}));

  auto* chii = Control<QLabel>(dialog, "lblKey(15)");  // starts on its second alternative
  QTest::mouseClick(chii, Qt::LeftButton);
  QCOMPARE(chii->text(), QString("cyi"));
  QTest::mouseClick(chii, Qt::LeftButton);
  QCOMPARE(chii->text(), QString("tyi"));
  QCOMPARE(Control<QLabel>(dialog, "lblKey(16)")->text(), QString("chu"));  // others untouched
}

void KeySetupTest::colourChooserStartsFromItsLastColour() {
  frmKeySetup dialog(Setup());
  QList<QColor> starts;
  // One answer for each expected opening of the chooser, in order; nullopt stands for a chooser
  // that was cancelled.
  QList<std::optional<QColor>> answers = {std::nullopt, QColor(0, 0, 255), std::nullopt};
  dialog.SetColorChooser([&](const QColor& start, QWidget*) {
    starts << start;
    return answers.takeFirst();
  });
  Show(dialog);
  auto* fore = Control<QLabel>(dialog, "lblForeColor");
  auto* back = Control<QLabel>(dialog, "lblBackColor");

  QTest::mouseClick(fore, Qt::LeftButton);  // cancelled as first use: black
  QCOMPARE(fore->palette().color(QPalette::Window), QColor(Qt::black));
  // The chooser starts from black, the colour it last held, and not from the colour that this
  // swatch shows. The list of starts checked below records that.
  QTest::mouseClick(back, Qt::LeftButton);  // blue chosen
  QCOMPARE(back->palette().color(QPalette::Window), QColor(0, 0, 255));
  // Cancelling still sets the swatch: it takes the chooser's last colour, the blue picked for the
  // background a moment ago.
  QTest::mouseClick(fore, Qt::LeftButton);  // cancelled: the chooser's last colour
  QCOMPARE(fore->palette().color(QPalette::Window), QColor(0, 0, 255));
  QCOMPARE(starts, QList<QColor>({Qt::black, Qt::black, QColor(0, 0, 255)}));

  QTest::mouseClick(Control<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
  QCOMPARE(Setup().ForeColor(), 16711680);
  QCOMPARE(Setup().BackColor(), 16711680);
}

void KeySetupTest::makerLinkOpensOnlyTheMakersPage() {
  frmKeySetup dialog(Setup());
  QList<QUrl> opened;
  // Takes the place of the function that opens the page, so the test starts no browser and can
  // compare the exact address asked for.
  dialog.SetUrlOpener([&](const QUrl& url) { opened << url; });
  Show(dialog);
  auto* link = Control<QLabel>(dialog, "lblQuenby");
  QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
  QVERIFY(link->font().underline());
  QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  QTest::mouseClick(link, Qt::LeftButton);
  QCOMPARE(opened, QList<QUrl>({QUrl("https://quenby.example/")}));
  QCOMPARE(opened.front().scheme(), QString("https"));
  QVERIFY(dialog.isVisible());
}

void KeySetupTest::escapeAndEnterOutsideTheButtonsDoNothing() {
  const auto before = Files();
  frmKeySetup dialog(Setup());
  Show(dialog);
  dialog.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  QCOMPARE(dialog.focusWidget(), Control<QPushButton>(dialog, "cmdOK"));
  // QDialog sends Enter to its default button. With none of the buttons a default, Enter in a text
  // box cannot confirm the dialog by accident.
  for (auto* b : dialog.findChildren<QPushButton*>()) QVERIFY(!b->isDefault());

  // A plain QDialog closes on Escape, so the dialog staying open shows that it takes the key and
  // does nothing with it.
  QTest::keyClick(&dialog, Qt::Key_Escape);
  QVERIFY(dialog.isVisible());
  auto* txt = Control<QLineEdit>(dialog, "txtZanTime");
  Control<QTabWidget>(dialog, "SSTab1")->setCurrentIndex(1);
  txt->setFocus();
  // Return in the box for the time, with its page in front: the dialog must neither close nor
  // write a file.
  QTest::keyClick(txt, Qt::Key_Return);
  QVERIFY(dialog.isVisible());
  QCOMPARE(Files(), before);

  auto* cancel = Control<QPushButton>(dialog, "cmdCancel");
  cancel->setFocus();
  QTest::keyClick(cancel, Qt::Key_Return);  // Enter presses the focused button
  QVERIFY(!dialog.isVisible());
  QCOMPARE(dialog.result(), int{QDialog::Rejected});
}

// Without a mouse: Tab reaches every key label and both swatches after the specified controls,
// Space and Return work them as a click does, and the one with the focus shows a frame. A
// screen reader finds them as buttons named by what they choose, and can press them.
void KeySetupTest::keyLabelsAndSwatchesWorkByKeyboardAndScreenReader() {
  frmKeySetup dialog(Setup());
  QList<QColor> starts;
  dialog.SetColorChooser([&](const QColor& start, QWidget*) {
    starts << start;
    return QColor(0, 0, 255);
  });
  Show(dialog);
  // Tab moves the focus only in the active window, and QApplication::focusWidget() is null without
  // one, so the test waits for activation before it sends keys.
  dialog.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));

  // Page 0: after the tab control come the key labels, row by row; the hidden pages' controls
  // are passed over.
  QStringList chain;
  // The focus begins on cmdOK, so the list starts with the control after it. Eight steps run
  // through the whole first row of key labels and two labels into the second.
  for (int i = 0; i < 8; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    const QWidget* focus = QApplication::focusWidget();
    // The tab control takes the focus on its tab bar.
    chain << (qobject_cast<const QTabBar*>(focus) ? focus->parentWidget() : focus)->objectName();
  }
  QCOMPARE(chain, QStringList({"cmdCancel", "SSTab1", "lblKey(0)", "lblKey(5)", "lblKey(10)",
                               "lblKey(14)", "lblKey(1)", "lblKey(6)"}));

  auto* shi = Control<QLabel>(dialog, "lblKey(0)");
  shi->setFocus(Qt::TabFocusReason);
  const QImage framed = shi->grab().toImage();
  QTest::keyClick(shi, Qt::Key_Space);
  QCOMPARE(shi->text(), QString("shi"));
  QTest::keyClick(shi, Qt::Key_Return);
  QCOMPARE(shi->text(), QString("si"));
  // The Enter key of the number pad has a key code of its own, so it is tried apart from Return.
  QTest::keyClick(shi, Qt::Key_Enter, Qt::KeypadModifier);
  QCOMPARE(shi->text(), QString("shi"));
  Control<QPushButton>(dialog, "cmdOK")->setFocus(Qt::TabFocusReason);
  QVERIFY(shi->grab().toImage() != framed);  // the frame goes with the focus

  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(shi);
  QCOMPARE(reader->role(), QAccessible::Button);
  // The name joins the kana and the spelling shown at the moment. It has to change with each
  // press, which is checked again after the screen reader's own press action.
  QCOMPARE(reader->text(QAccessible::Name), QString("し の綴り: shi"));
  QVERIFY(!reader->text(QAccessible::Description).isEmpty());
  QVERIFY(reader->state().focusable);
  reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCOMPARE(shi->text(), QString("si"));
  QCOMPARE(reader->text(QAccessible::Name), QString("し の綴り: si"));

  // Page 1: the swatches follow the page's specified controls; Space opens the chooser.
  Control<QTabWidget>(dialog, "SSTab1")->setCurrentIndex(1);
  // From the last of the page's other controls that takes the focus.
  QWidget* beforeSwatches = nullptr;
  for (const char* name :
       {"chkKanaInput", "chkFingerGuide", "chkPaceMarker", "txtCourseTarget", "txtDailyGoal"}) {
    // A disabled control takes no focus, so the loop keeps the last enabled one. The names are
    // listed in tab order, and from that control one Tab must reach the first swatch.
    if (Control<QWidget>(dialog, name)->isEnabled())
      beforeSwatches = Control<QWidget>(dialog, name);
  }
  beforeSwatches->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  auto* fore = Control<QLabel>(dialog, "lblForeColor");
  QCOMPARE(QApplication::focusWidget(), fore);
  QTest::keyClick(fore, Qt::Key_Space);
  QCOMPARE(starts.size(), 1);
  QCOMPARE(fore->palette().color(QPalette::Window), QColor(0, 0, 255));
  QAccessibleInterface* swatch = QAccessible::queryAccessibleInterface(fore);
  QCOMPARE(swatch->text(QAccessible::Name), QString("前景色"));
  // The colour is told in words as red, green and blue amounts, so a person who cannot see the
  // swatch learns what was chosen.
  QVERIFY2(swatch->text(QAccessible::Description).startsWith("赤 0、緑 0、青 255"),
           qPrintable(swatch->text(QAccessible::Description)));
  QTest::keyClick(fore, Qt::Key_Tab);
  auto* back = Control<QLabel>(dialog, "lblBackColor");
  QCOMPARE(QApplication::focusWidget(), back);
  QTest::keyClick(back, Qt::Key_Return);
  QCOMPARE(starts.size(), 2);
  QCOMPARE(back->palette().color(QPalette::Window), QColor(0, 0, 255));

  // Escape still closes nothing.
  QTest::keyClick(back, Qt::Key_Escape);
  QVERIFY(dialog.isVisible());
}

void KeySetupTest::controlsStandWhereTheyWereDrawn() {
  frmKeySetup dialog(Setup());
  Show(dialog);
  // 7650 / 15 = 510 wide, and 4140 plus the 1620 of the practice band is 5760, / 15 = 384 high.
  // Equal minimum and maximum sizes mean that the window cannot be resized.
  QCOMPARE(dialog.minimumSize(), QSize(510, 384));
  QCOMPARE(dialog.maximumSize(), QSize(510, 384));
  QVERIFY(!(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
  QCOMPARE(dialog.windowTitle(), QString("設定"));
  QCOMPARE(FaceOf(dialog.font()), FaceNamed("ＭＳ 明朝"));
  QCOMPARE(dialog.font().pointSizeF(), 11.25);

  auto* tab = Control<QTabWidget>(dialog, "SSTab1");
  QCOMPARE(tab->currentIndex(), 0);
  QCOMPARE(tab->tabText(0), QString("キー設定"));
  QCOMPARE(tab->tabText(1), QString("その他"));
  QCOMPARE(tab->tabText(2), QString("バージョン"));

  // Places in pixels (twips / 15): inside the dialog, the tab control or a frame.
  struct Place {
    const char* name;
    const char* container;
    QRect rect;
  };
  // Worked from the twips in the Build functions: lblKey(15) stands in column 3, row 1, so its
  // left is (4440 + 600) / 15 = 336 and its top 1080 / 15 = 72. A change of a place there needs
  // the same change here.
  const Place places[] = {
      {"cmdOK", "frmKeySetup", {312, 340, 81, 33}},
      {"cmdCancel", "frmKeySetup", {408, 340, 81, 33}},
      {"SSTab1", "frmKeySetup", {8, 8, 493, 317}},
      {"lblTitle(1)", "SSTab1", {8, 40, 41, 25}},
      {"lblKey(0)", "SSTab1", {48, 40, 49, 25}},
      {"lblTitle(17)", "SSTab1", {296, 72, 41, 25}},
      {"lblKey(15)", "SSTab1", {336, 72, 49, 25}},
      {"lblKey(20)", "SSTab1", {432, 136, 49, 25}},
      {"lblKey(18)", "SSTab1", {336, 168, 49, 25}},
      {"Label1", "SSTab1", {16, 48, 97, 17}},
      {"txtZanTime", "SSTab1", {120, 40, 57, 25}},
      {"fraLevel", "SSTab1", {240, 32, 129, 197}},  // grown for the own text and the course
      {"optLevel(4)", "fraLevel", {24, 120, 89, 25}},
      {"optLevel(5)", "fraLevel", {24, 144, 102, 25}},
      {"optLevel(6)", "fraLevel", {24, 168, 102, 25}},
      {"cmdImport", "SSTab1", {372, 174, 113, 25}},
      {"optSound(1)", "fraSound", {88, 24, 57, 17}},
      {"lblBackColor", "fraColor", {72, 56, 33, 17}},
      {"lblVer", "SSTab1", {88, 56, 305, 57}},
      {"lblQuenby", "SSTab1", {376, 168, 73, 17}},
      {"Image1", "SSTab1", {40, 60, 32, 32}},
  };
  for (const Place& p : places) {
    QWidget* w = Control<QWidget>(dialog, p.name);
    // findChild searches below the dialog and would not return the dialog itself, so its own name
    // is handled apart.
    QWidget* container =
        QString(p.container) == "frmKeySetup" ? &dialog : Control<QWidget>(dialog, p.container);
    // A control on a tab page is a child of the page, not of the tab control, so its position is
    // mapped from its parent to the container. The result matches the drawn place only after
    // PlacePageControls has taken off the page's offset.
    const QRect rect(w->parentWidget()->mapTo(container, w->pos()), w->size());
    QCOMPARE(rect, p.rect);
  }
  // The player's own level, the course and the import button: their captions fit.
  for (const char* name : {"optLevel(5)", "optLevel(6)", "cmdImport"}) {
    auto* control = Control<QAbstractButton>(dialog, name);
    // The size hint depends on the font and the caption, so a longer caption or another face that
    // no longer fits is caught here with the width it needs.
    QVERIFY2(control->sizeHint().width() <= control->width(),
             qPrintable(QStringLiteral("%1 needs %2").arg(name).arg(control->sizeHint().width())));
    QVERIFY2(!control->accessibleName().isEmpty(), name);
  }
  QCOMPARE(Control<QRadioButton>(dialog, "optLevel(5)")->text(), QString("自分の文章"));
  QCOMPARE(Control<QRadioButton>(dialog, "optLevel(6)")->text(), QString("練習コース"));
  QCOMPARE(Control<QPushButton>(dialog, "cmdImport")->text(), QString("文章を取り込む..."));
  // The check boxes: each caption fits, and each box stands clear of the other controls of its
  // page, inside the page.
  for (const auto& [name, caption] : {std::pair{"chkAnySpelling", "どの綴りでも入力できる"},
                                      {"chkWeakKeys", "苦手なキーを多めに練習する"},
                                      {"chkKanaInput", "かな入力で練習する"},
                                      {"chkTextOrder", "文章の順に出す"},
                                      {"chkFingerGuide", "指の色分けを表示する"},
                                      {"chkPaceMarker", "自己ベストと比べる"}}) {
    auto* box = Control<QCheckBox>(dialog, name);
    QCOMPARE(box->text(), QString(caption));
    QVERIFY2(box->sizeHint().width() <= box->width() && box->sizeHint().height() <= box->height(),
             qPrintable(QStringLiteral("%1 needs %2 x %3")
                            .arg(name)
                            .arg(box->sizeHint().width())
                            .arg(box->sizeHint().height())));
    // For the last two boxes this is the practice frame and not the page, so they are checked
    // against the frame's rectangle and its other controls.
    QWidget* otherPage = box->parentWidget();
    QVERIFY2(otherPage->rect().contains(box->geometry()),
             qPrintable(QStringLiteral("%1 at %2 to %3, the page %4 high")
                            .arg(name)
                            .arg(box->geometry().top())
                            .arg(box->geometry().bottom())
                            .arg(otherPage->height())));
    for (QWidget* sibling : otherPage->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (sibling != box) {
        // Direct children include the group boxes, so a check box sliding under a frame is found
        // as well as one that meets another control.
        QVERIFY2(!sibling->geometry().intersects(box->geometry()),
                 qPrintable(QStringLiteral("%1 meets %2").arg(name, sibling->objectName())));
      }
    }
  }
  // The practice frame stands inside its page, and the labels of its numbers fit.
  auto* practice = Control<QWidget>(dialog, "fraPractice");
  QVERIFY(practice->parentWidget()->rect().contains(practice->geometry()));
  for (const char* name : {"lblCourseTarget", "lblDailyGoal"}) {
    auto* label = Control<QLabel>(dialog, name);
    QVERIFY2(label->sizeHint().width() <= label->width(), name);
  }
  // The title labels and the key labels have separate numbers: title 17 belongs to the cell of key
  // 15, and title 0 to the cell of key 2. The pairs come from kKeyCells and do not follow a
  // formula.
  QCOMPARE(Control<QLabel>(dialog, "lblTitle(17)")->text(), QString("ちぃ"));
  QCOMPARE(Control<QLabel>(dialog, "lblTitle(0)")->text(), QString("つ"));

  const QFont keyFont = Control<QLabel>(dialog, "lblKey(0)")->font();
  QCOMPARE(FaceOf(keyFont), FaceNamed("ＭＳ ゴシック"));
  QCOMPARE(keyFont.pointSizeF(), 12.0);
  QVERIFY(keyFont.bold());
  QCOMPARE(Control<QLabel>(dialog, "lblKey(0)")->palette().color(QPalette::Window),
           QColor(255, 255, 128));
  QCOMPARE(FaceOf(Control<QPushButton>(dialog, "cmdOK")->font()), FaceNamed("ＭＳ Ｐゴシック"));
  QCOMPARE(FaceOf(Control<QLabel>(dialog, "lblVer")->font()), FaceNamed("MS Serif"));
  QCOMPARE(Control<QLabel>(dialog, "lblVer")->font().pointSizeF(), 24.0);
  QVERIFY(!Control<QLabel>(dialog, "Image1")->pixmap().isNull());

  // Tab order: the buttons, the tab control, then the focusable controls of page 1.
  const QStringList order = {"cmdOK",           "cmdCancel",    "SSTab1",         "txtZanTime",
                             "optLevel(0)",     "optLevel(1)",  "optLevel(2)",    "optLevel(3)",
                             "optLevel(4)",     "optLevel(5)",  "optLevel(6)",    "cmdImport",
                             "chkTextOrder",    "optSound(0)",  "optSound(1)",    "chkAnySpelling",
                             "chkWeakKeys",     "chkKanaInput", "chkFingerGuide", "chkPaceMarker",
                             "txtCourseTarget", "txtDailyGoal"};
  QStringList chain;
  // Walks the focus chain once round from cmdOK. The chain also holds widgets that are not in the
  // list, such as pages and frames, so other names are passed over. The second condition ends the
  // walk as soon as enough names were collected.
  QWidget* w = Control<QWidget>(dialog, "cmdOK");
  do {
    if (order.contains(w->objectName())) chain << w->objectName();
    w = w->nextInFocusChain();
  } while (w != Control<QWidget>(dialog, "cmdOK") && chain.size() < order.size());
  QCOMPARE(chain, order);
}

void KeySetupTest::settingsThatCannotBeSavedBreakNothing() {
  // A folder with the name of the settings file blocks the writing on any platform, without
  // touching file permissions.
  QVERIFY(QDir(m_Dir->path()).mkdir("Mirelda.ini"));  // no file can be written there
  int reports = 0;
  Setup().SetWriteErrorHandler([&](const std::string&, const std::string&) { ++reports; });
  frmKeySetup dialog(Setup());
  Show(dialog);
  QTest::mouseClick(Control<QLabel>(dialog, "lblKey(0)"), Qt::LeftButton);
  QTest::mouseClick(Control<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
  QCOMPARE(dialog.result(), int{QDialog::Accepted});
  QVERIFY(!dialog.isVisible());
  QVERIFY(reports > 0);
  QCOMPARE(Setup().GetKeySetup()[0], std::string("shi"));  // kept for the rest of the run
  // The failure to save the settings does not stop the rest of the confirmation: the words file of
  // level 1, the default, is still respelled from sita to shita.
  QVERIFY(Read("Words1.txt").contains("shita"));
}

void KeySetupTest::failedRewriteLeavesTheWordsFile() {
  // Three lines leave the last display line without a partner, so the file cannot be read as pairs
  // and the rewrite fails.
  Write("Words1.txt", "机\r\ntukue\r\n下\r\n");  // a display line without its reading
  frmKeySetup dialog(Setup());
  QStringList notices;
  dialog.SetFailureNotice([&](const QString& text, QWidget*) { notices << text; });
  Show(dialog);
  Control<QLineEdit>(dialog, "txtZanTime")->setText("80");
  QTest::mouseClick(Control<QLabel>(dialog, "lblKey(2)"), Qt::LeftButton);
  QTest::mouseClick(Control<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
  QCOMPARE(dialog.result(), int{QDialog::Accepted});
  QCOMPARE(notices.size(), 1);
  QVERIFY(notices[0].contains("Words1.txt"));
  QCOMPARE(Read("Words1.txt"), QByteArray("机\r\ntukue\r\n下\r\n"));
  // The rewrite works in a second file beside the words file; after a failure that one must be
  // gone too.
  QVERIFY(!QFile::exists(File("Words1.txt.temp")));
  QCOMPARE(clsSetup(AppFilePath("Mirelda.ini")).ZanTime(), int16_t{80});  // stored before
}

void KeySetupTest::showKeySetupDialogIsModal() {
  bool wasModal = false;
  // ShowKeySetupDialog does not return until the dialog closes, so the test queues its steps
  // first. They run from the event loop that the modal dialog starts.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<frmKeySetup*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    wasModal = dialog->isModal();
    dialog->findChild<QPushButton*>("cmdCancel")->click();
  });
  ShowKeySetupDialog(nullptr, Setup());
  QVERIFY(wasModal);
  QVERIFY(!QFile::exists(File("Mirelda.ini")));
}

// With records the dialog keeps its size and its pages, and the records page stands between
// その他 and バージョン; without, it has its three pages.
void KeySetupTest::recordsPageStandsBeforeTheVersionPage() {
  const auto captions = [](frmKeySetup& dialog) {
    QStringList list;
    auto* tabs = Control<QTabWidget>(dialog, "SSTab1");
    for (int i = 0; i < tabs->count(); ++i) list << tabs->tabText(i);
    return list;
  };
  frmKeySetup plain(Setup());
  QCOMPARE(captions(plain), (QStringList{"キー設定", "その他", "バージョン"}));

  testing::FakeRecordsStore store;
  GameRecord game;
  // 90 keys in 60 seconds make the 90.0 keys a minute expected in the label below.
  game.Keys = 90;
  game.SecondsPlayed = 60;
  // The store is filled before the dialog is built, as the records page appears with its figures
  // already in place. It is also declared before the dialogs that point to it, so it outlives
  // them.
  store.saved.push_back(game);
  frmKeySetup dialog(Setup(), nullptr, &store);
  Show(dialog);
  QCOMPARE(captions(dialog), (QStringList{"キー設定", "その他", "記録", "バージョン"}));
  QCOMPARE(dialog.size(), plain.size());
  QCOMPARE(Control<QTabWidget>(dialog, "SSTab1")->currentIndex(), 0);
  QCOMPARE(Control<QLabel>(dialog, "lblGames")->text(), QStringLiteral("ゲーム数：1"));
  QCOMPARE(Control<QLabel>(dialog, "lblBest")->text(), QStringLiteral("最高：90.0 キー/分"));
  QCOMPARE(Control<QPushButton>(dialog, "cmdShowRecords")->text(), QStringLiteral("記録を表示..."));
  // The tab row still holds every tab: none is cut off or scrolled away.
  auto* tabs = Control<QTabWidget>(dialog, "SSTab1");
  // With four tabs each one is 493 / 4 = 123 pixels wide, together 492, which just fits the tab
  // control; the width for three tabs, 164, would push the fourth out.
  QVERIFY(tabs->tabBar()->tabRect(3).right() < tabs->width());
  // The keys on the page are those of the input mode the game is played in.
  QCOMPARE(store.overviewModes, std::vector<std::optional<bool>>{false});
  // The mode is handed to the records page when it is built, so a new dialog is needed to see the
  // change.
  Setup().KanaInput(true);
  frmKeySetup kana(Setup(), nullptr, &store);
  QCOMPARE(store.overviewModes.back(), std::optional(true));
}

void KeySetupTest::anImportedTextBecomesTheOwnLevel() {
  // The own level chosen before any text was imported: stored, with nothing to rewrite.
  {
    frmKeySetup dialog(Setup());
    QStringList notices;
    dialog.SetFailureNotice([&](const QString& text, QWidget*) { notices << text; });
    Show(dialog);
    Control<QRadioButton>(dialog, "optLevel(5)")->setChecked(true);
    QTest::mouseClick(Control<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    QVERIFY(notices.isEmpty());
    QCOMPARE(Setup().Difficulty(), int16_t{kOwnTextLevel});
    QVERIFY(!QFile::exists(File("Words6.txt")));
  }

  Setup().Difficulty(2);
  frmKeySetup dialog(Setup());
  std::vector<std::string> spelledWith;
  // The importer below reads this flag by reference: while it is false the import counts as closed
  // without saving, and once true it writes the file as a finished import does.
  bool saved = false;
  QWidget* over = nullptr;
  dialog.SetTextImporter([&](const std::vector<std::string>& variants, QWidget* parent) {
    spelledWith = variants;
    over = parent;
    // Spelled with the variants clicked below: し as shi and しょ as sho, while しゃ was not clicked
    // and keeps sya, hence syashin and shodou.
    if (saved) Write("Words6.txt", "写真\r\nsyashin\r\n書道\r\nshodou\r\n");
    return saved;
  });
  Show(dialog);
  QTest::mouseClick(Control<QLabel>(dialog, "lblKey(0)"), Qt::LeftButton);   // si -> shi
  QTest::mouseClick(Control<QLabel>(dialog, "lblKey(13)"), Qt::LeftButton);  // syo -> sho
  // Closed without saving: the level stays.
  QTest::mouseClick(Control<QPushButton>(dialog, "cmdImport"), Qt::LeftButton);
  QVERIFY(Control<QRadioButton>(dialog, "optLevel(1)")->isChecked());
  // The import window gets the dialog as its parent, so it opens over the dialog.
  QCOMPARE(over, &dialog);
  // Saved: the own level is selected, and the text was spelled as the dialog shows the variants.
  saved = true;
  QTest::mouseClick(Control<QPushButton>(dialog, "cmdImport"), Qt::LeftButton);
  QVERIFY(Control<QRadioButton>(dialog, "optLevel(5)")->isChecked());
  // The importer receives a spelling for every entry, as shown in the dialog at that moment and
  // before anything is stored.
  QCOMPARE(spelledWith.size(), size_t{kVariantCount});
  QCOMPARE(spelledWith[0], std::string("shi"));
  QCOMPARE(spelledWith[13], std::string("sho"));

  QTest::mouseClick(Control<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
  QCOMPARE(Setup().Difficulty(), int16_t{kOwnTextLevel});
  // Confirming rewrites the new file with the variants it was spelled with: no change.
  QCOMPARE(Read("Words6.txt"), QByteArray("写真\r\nsyashin\r\n書道\r\nshodou\r\n"));
}

// Practising a key from the records window closes the settings dialog as キャンセル does and
// hands the key to the game.
void KeySetupTest::aDrillChosenInTheRecordsWindowClosesTheDialog() {
  Write("Mirelda.ini", "[Mirelda]\r\nZanTime=90\r\n");
  const auto before = Files();
  testing::FakeRecordsStore store;
  bool offered = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<frmKeySetup*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    // An edit that must be lost: closing for a drill stores nothing, so the time stays at 90.
    Control<QLineEdit>(*dialog, "txtZanTime")->setText("45");
    // The click on cmdShowRecords does not return while the records window is open, so the steps
    // for that window are queued before it. They run in the inner event loop, when the records
    // window is the active modal one.
    QTimer::singleShot(0, [&] {
      auto* records = qobject_cast<frmRecords*>(QApplication::activeModalWidget());
      QVERIFY(records);
      // Stands in for the menu on a key and answers yes to practising it. The assignment inside
      // the return both notes that the menu was offered and yields true.
      records->SetKeyMenu([&](int16_t, const QPoint&, QWidget*) { return offered = true; });
      const KeyArea u = KeyRect("u");
      // Clicks the middle of the key u in the keyboard picture, from the same rectangle that
      // KeyRect gives, so a key moved in the layout moves the click too.
      QTest::mouseClick(records->findChild<QLabel*>("picKeyboard"), Qt::LeftButton, {},
                        QPoint(u.Left + u.Width / 2, u.Top + u.Height / 2));
    });
    Control<QPushButton>(*dialog, "cmdShowRecords")->click();
  });
  // Returns only after both windows have closed. The value is the index of the chosen key, passed
  // from the records window through the dialog to the caller.
  QCOMPARE(ShowKeySetupDialog(nullptr, Setup(), &store, true), std::optional(KeyIndex("u")));
  QVERIFY(offered);
  QCOMPARE(Files(), before);
  QCOMPARE(Setup().ZanTime(), int16_t{90});
}

// 指の色分けを表示する shows "FingerGuide", half ticked while the file has none (or none it can
// read): the course shows the guide then, other games do not. 設定 stores it only once the player
// has clicked the box, which then turns ticked, and from there on or off: until then the file
// keeps what it had, no key included.
void KeySetupTest::theFingerGuideIsStoredOnceThePlayerChoseIt() {
  const struct {
    QByteArray file;       // before the dialog opens
    Qt::CheckState shown;  // the box as it opens
    int clicks;
    // The raw text in the file and not a yes or no, so a value like "maybe" can be seen to survive
    // and a missing key stays different from False.
    const char* stored;  // "FingerGuide" after 設定
  } steps[] = {
      {"[Mirelda]\r\nZanTime=90\r\n", Qt::PartiallyChecked, 0, "<absent>"},
      {"[Mirelda]\r\nFingerGuide=maybe\r\n", Qt::PartiallyChecked, 0, "maybe"},
      {"[Mirelda]\r\nZanTime=90\r\n", Qt::PartiallyChecked, 1, "True"},
      {"[Mirelda]\r\nZanTime=90\r\n", Qt::PartiallyChecked, 2, "False"},  // ticked, unticked
      {"[Mirelda]\r\nFingerGuide=False\r\n", Qt::Unchecked, 1, "True"},
      {"[Mirelda]\r\nFingerGuide=True\r\n", Qt::Checked, 0, "True"},
      {"[Mirelda]\r\nFingerGuide=True\r\n", Qt::Checked, 1, "False"},
  };
  for (const auto& step : steps) {
    Write("Mirelda.ini", step.file);
    // The file was just rewritten for this step, so the settings object of the step before must go
    // before the dialog asks for one.
    m_Setup.reset();
    frmKeySetup dialog(Setup());
    Show(dialog);
    auto* box = Control<QCheckBox>(dialog, "chkFingerGuide");
    QVERIFY(box->isEnabled());
    QCOMPARE(box->checkState(), step.shown);
    // click() emits clicked, the signal that marks the choice as made by the player; setChecked
    // would change the box without it. From half ticked, Qt goes to ticked first, so two clicks
    // end at unticked.
    for (int i = 0; i < step.clicks; ++i) box->click();
    // The first click takes the third state away, so the player cannot return to half ticked by
    // clicking on.
    if (step.clicks > 0) QVERIFY(!box->isTristate());
    QTest::mouseClick(Control<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int{QDialog::Accepted});
    // Bypasses the settings object and reads the key itself. "<absent>" comes back as the default
    // when the file has no such key.
    QCOMPARE(
        GetPrivateProfileString("Mirelda", "FingerGuide", "<absent>", AppFilePath("Mirelda.ini")),
        std::string(step.stored));
  }
}

// 練習コース is level 7, which has no words file to rewrite; its target is on the page その他,
// refused like the game time when it is out of range, and stored after the rest.
void KeySetupTest::theCourseIsALevelWithATarget() {
  Write("Mirelda.ini", "[Mirelda]\r\nCourseTarget=220\r\n");
  frmKeySetup dialog(Setup());
  Show(dialog);
  auto* target = Control<QLineEdit>(dialog, "txtCourseTarget");
  QVERIFY(target->isEnabled());
  QCOMPARE(target->text(), QString("220"));
  QCOMPARE(target->accessibleName(), QString("コースの目標(打/分)"));
  Control<QRadioButton>(dialog, "optLevel(6)")->setChecked(true);
  const auto before = Files();
  // 59 and 601 are numbers out of range on either side, the other two are no numbers at all. All
  // four must be refused in the same way, with the same hint.
  for (const char* refused : {"59", "601", "速く", ""}) {
    target->setText(QString::fromUtf8(refused));
    QTest::mouseClick(Control<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    QVERIFY2(dialog.isVisible(), refused);
    // The level was already switched to the course in the dialog, so equal files show that a
    // refused target holds back the other choices too.
    QCOMPARE(Files(), before);
    QCOMPARE(dialog.focusWidget(), target);
    QCOMPARE(target->toolTip(), QString::fromUtf8(kCourseTargetHint));
  }
  target->selectAll();
  QTest::keyClicks(target, "300");
  QVERIFY(!target->property("invalid").toBool());
  QTest::mouseClick(Control<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
  QCOMPARE(dialog.result(), int{QDialog::Accepted});
  // The values below are thus read from the file again, which proves that the target was stored
  // along with the level.
  m_Setup.reset();
  QCOMPARE(Setup().Difficulty(), int16_t{kCourseLevel});
  QCOMPARE(Setup().CourseTarget(), int16_t{300});
  QVERIFY(!QFile::exists(File("Words7.txt")));
}

}  // namespace orvanta

// Supplies main with a QApplication and runs the private slots in the order of their declaration.
// The moc file is included below because the Q_OBJECT class is declared in a source file and not
// in a header.
QTEST_MAIN(orvanta::KeySetupTest)
#include "frmKeySetup_test.moc"
