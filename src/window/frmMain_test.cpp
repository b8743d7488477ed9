// The main window driven as a player drives it: keys typed with QTest into whatever widget has
// the focus, the countdown ticked by hand, the dialogs answered by the test as they open. It
// checks the window's wiring (keys reach the game, what the game shows reaches the screen);
// the game model's own tests own the scoring.
#include "window/frmMain.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "common/modCommon.h"
#include "common/testing/temp_dir.h"
#include "keyboard/key_rect.h"
#include "keyboard/keyboard_layout.h"
#include "resources/app_fonts.h"
#include "resources/keyboard_pictures.h"
#include "resources/keycap_painter.h"
#include "resources/picture_files.h"
#include "resources/stored_pictures.h"
#include "settings/clsSetup.h"
#include "settings/profile.h"
#include "ui/testing/layout_checks.h"
#include "window/dialog_key_guard.h"
#include "window/key_preview.h"
#include "window/picture_box.h"
#include "window/process_sound_players.h"
#include "window/qt_translation.h"
#include "window/settings_warning.h"

using namespace orvanta;
using orvanta::testing::ReadBytes;
using orvanta::testing::TempDir;
using orvanta::testing::VerifyLayout;
using orvanta::testing::WriteBytes;

namespace {

constexpr int32_t kFore = 0x800000;  // navy: red in the low byte
constexpr int32_t kBack = 0x0000FF;  // red
const QColor kForeColor(0, 0, 128);
const QColor kBackColor(255, 0, 0);

const char* const kPrompt = "開始ボタン、又はスペースキーを押して下さい";

// Two pairs; the game always begins with the second.
const char* const kWords = "犬\r\ninu\r\n日本\r\nNihonn\r\n";

QRect Rect(const char* keyName) {
  const KeyArea a = KeyRect(keyName);
  return QRect(a.Left, a.Top, a.Width, a.Height);
}

// Answers every modal dialog that opens, as a player would, after a short look at it: OK in a
// message box, a name in the input box, Cancel in the settings dialog. Records them in the
// order they were answered, so a dialog that opens over another one is answered first.
class DialogAnswerer : public QObject {
 public:
  DialogAnswerer() {
    m_Timer.setInterval(10);
    connect(&m_Timer, &QTimer::timeout, this, [this] { Answer(); });
    m_Timer.start();
  }

  QStringList messages, prompts, warnings, opened;
  int setups = 0;
  QString name = QStringLiteral("たろう");
  // Runs as a dialog is first seen, while the player may still be typing.
  std::function<void(QWidget*)> onOpen;
  int lookMs = 0;                // how long the player looks before answering
  int typeOnMs = 0;              // how long the player types on into a dialog that opened
  QString typeBeforeAnswer;      // typed into the input box just before answering
  QStringList entered, buttons;  // of the input box: the text it held, its buttons' captions
  QStringList fields;            // of the input box: what a screen reader calls its field
  bool escape = false;           // answer with the Escape key instead

 private:
  void Answer() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    if (modal != m_Looking) {  // the player reads it first
      m_Looking = modal;
      m_Since.start();
      if (onOpen) onOpen(modal);
      // Answered there: the next dialog may be made where this one was.
      if (!modal->isVisible()) m_Looking = nullptr;
      return;
    }
    if (m_Since.elapsed() < typeOnMs) {
      QTest::keyClicks(modal->focusWidget() ? modal->focusWidget() : modal, "imiss");
      return;
    }
    if (m_Since.elapsed() < lookMs) return;
    m_Looking = nullptr;
    if (escape) {
      opened << (qobject_cast<QInputDialog*>(modal) ? "input" : "message");
      QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Escape);
      return;
    }
    if (auto* input = qobject_cast<QInputDialog*>(modal)) {
      prompts << input->windowTitle() + "|" + input->labelText();
      opened << "input";
      for (const QPushButton* b : input->findChildren<QPushButton*>()) buttons << b->text();
      if (auto* field = input->findChild<QLineEdit*>()) {
        fields << QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name);
      }
      if (!typeBeforeAnswer.isEmpty()) QTest::keyClicks(input->focusWidget(), typeBeforeAnswer);
      entered << input->textValue();
      input->setTextValue(name);
      input->accept();
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      const QString text = box->windowTitle() + "|" + box->text();
      const bool warning = box->icon() == QMessageBox::Warning;
      (warning ? warnings : messages) << text;
      opened << (warning ? "warning" : "message");
      box->button(QMessageBox::Ok)->click();
    } else if (modal->objectName() == "frmKeySetup") {
      ++setups;
      opened << "setup";
      modal->findChild<QPushButton*>("cmdCancel")->click();
    }
  }

  QTimer m_Timer;
  QWidget* m_Looking = nullptr;
  QElapsedTimer m_Since;
};

}  // namespace

class FrmMainTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    InstallFontSubstitutes();
    InstallQtJapanese();  // as the program does at start
    m_Normal = NormalKeyboardPicture();
    m_Lit = LitKeyboardPicture();
  }

  void init() {
    m_Dir = std::make_unique<TempDir>();
    UseProgramDir(m_Dir->path());
    m_Setup->ForeColor(kFore);
    m_Setup->BackColor(kBack);
    m_Setup->ZanTime(3);
    OpenWindow();
  }

  void cleanup() {
    m_Window.reset();
    m_Dialogs.reset();
    m_Setup.reset();
    SetProgramDir("");
    m_Dir.reset();
  }

  void aWholeGameTypedFromSpaceToTheBestScoreTable() {
    QCOMPARE(Text("txtMondai2"), QString(kPrompt));
    QCOMPARE(Reading(), QString());
    QCOMPARE(Shown(), m_Normal);
    QCOMPARE(Label("lblScore(0)")->text(), QString("0"));
    QCOMPARE(Label("lblZanTime")->text(), QString("00:00"));
    QCOMPARE(QApplication::focusWidget(), Child<QWidget>("cmdStart"));

    Type(" ");
    QVERIFY(!Child<QPushButton>("cmdStart")->isEnabled());
    QTimer* timer = Child<QTimer>("Timer1");
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    timer->stop();  // the test keeps the clock from here on
    QCOMPARE(Label("lblZanTime")->text(), QString("00:03"));
    QCOMPARE(Text("txtMondai2"), QString("日本"));
    QCOMPARE(Reading(), QString("Nihonn"));
    QCOMPARE(ScreenReaderText("txtMondai2"), QString("日本"));
    QCOMPARE(ScreenReaderText("txtMondai"), QString("Nihonn"));
    QCOMPARE(ReadingColors(), Colors(0, 6));
    QCOMPARE(Caret(), 0);
    VerifyLit({"N", "SHIFT1"});  // N is typed by the right hand: the left Shift key
    QCOMPARE(QApplication::focusWidget(), Child<QWidget>("cmdKey(0)"));

    Type("n");  // the lower-case letter is a typing error: nothing moves
    QCOMPARE(m_Window->Model().MissCount(), 1);
    QCOMPARE(ReadingColors(), Colors(0, 6));
    QCOMPARE(Caret(), 0);
    VerifyLit({"N", "SHIFT1"});

    Type("Nih");
    QCOMPARE(ReadingColors(), Colors(3, 3));
    VerifyPainted(3);
    QCOMPARE(Caret(), 3);
    VerifyLit({"o"});

    Type("onn");  // 日本 done: the next word wholly untyped
    QCOMPARE(Text("txtMondai2"), QString("犬"));
    QCOMPARE(Reading(), QString("inu"));
    QCOMPARE(ScreenReaderText("txtMondai"), QString("inu"));
    QCOMPARE(ReadingColors(), Colors(0, 3));
    QCOMPARE(Caret(), 0);
    VerifyLit({"i"});

    Type("i");
    QCOMPARE(ReadingColors(), Colors(1, 2));
    QCOMPARE(Caret(), 1);
    VerifyLit({"n"});

    Tick();
    QCOMPARE(Label("lblZanTime")->text(), QString("00:02"));
    Tick();
    QCOMPARE(Label("lblZanTime")->text(), QString("00:01"));
    Tick();
    QCOMPARE(Label("lblZanTime")->text(), QString("00:00"));
    // The name prompt shows the game's text, its line breaks as the dialog takes them.
    QCOMPARE(m_Dialogs->prompts.size(), 1);
    const QString& prompt = m_Dialogs->prompts[0];
    QVERIFY2(prompt.startsWith("ハイスコア|やるな！名前は？\n\n押したキーの数：") &&
                 !prompt.contains('\r'),
             qPrintable(prompt));
    QVERIFY(m_Dialogs->messages.isEmpty());

    QCOMPARE(Label("lblScore(0)")->text(), QString("6"));
    QVERIFY2(Label("lblScore(0)")->toolTip().endsWith(" たろう"),
             qPrintable(Label("lblScore(0)")->toolTip()));
    QCOMPARE(Label("lblScore(1)")->text(), QString("0"));

    QVERIFY(Child<QPushButton>("cmdStart")->isEnabled());
    QVERIFY(!timer->isActive());
    QCOMPARE(Text("txtMondai2"), QString(kPrompt));
    QCOMPARE(Reading(), QString());
    QCOMPARE(Shown(), m_Normal);
    QCOMPARE(QApplication::focusWidget(), Child<QWidget>("cmdKey(0)"));
  }

  // While typing the status line shows the speed, for a screen reader by its name; the
  // figures stand under the results in a box of their own, and the line goes with the game.
  void theSpeedShowsWhileTypingAndTheFiguresWithTheResults() {
    QLabel* speed = Label("lblSpeed");
    QVERIFY(speed->isHidden());
    Type(" ");
    Child<QTimer>("Timer1")->stop();  // the test keeps the clock from here on
    Type("Nih");
    QTRY_VERIFY(!speed->isHidden());
    QVERIFY2(speed->text().endsWith(QStringLiteral(" 打/秒")), qPrintable(speed->text()));
    QCOMPARE(ScreenReaderName("lblSpeed"), QStringLiteral("速さ ") + speed->text());
    QVERIFY(Label("lblPace")->isHidden());  // 自己ベストと比べる is off
    QString figures;
    m_Dialogs->onOpen = [&](QWidget* dialog) {
      if (auto* box = dialog->findChild<QLabel*>("lblFigures")) figures = box->text();
    };
    for (int i = 0; i < 3; ++i) Tick();
    QCOMPARE(m_Dialogs->prompts.size(), 1);
    // Without records there is no best to compare with.
    QCOMPARE(figures, QStringLiteral("1.00 打/秒　60 打/分　正確率 100.0%"));
    QVERIFY(!m_Dialogs->prompts[0].contains(QStringLiteral("打/秒")));  // the results as they were
    QTRY_VERIFY(speed->isHidden());
  }

  void theWindowTakesEveryCharacterBeforeTheFocusedButton() {
    // Idle, focus on the end button: Space starts a game and does not close the window.
    auto* end = Child<QPushButton>("cmdEnd");
    end->setFocus();
    QTest::keyClick(end, Qt::Key_Space);
    QVERIFY(m_Window->isVisible());
    QVERIFY(!Child<QPushButton>("cmdStart")->isEnabled());
    Child<QTimer>("Timer1")->stop();

    // During a game Space, Enter, Backspace and Escape on a focused button are typing errors.
    auto* setup = Child<QPushButton>("cmdSetup");
    setup->setFocus();
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Escape}) {
      QTest::keyClick(setup, key);
    }
    QCOMPARE(m_Dialogs->setups, 0);
    QCOMPARE(m_Window->Model().MissCount(), 4);
    QCOMPARE(m_Window->Model().KeyCount(), 0);

    // Tab still moves the focus, by tab index.
    QStringList order;
    Child<QWidget>("cmdStart")->setEnabled(true);  // only to walk the whole chain
    Child<QWidget>("cmdStart")->setFocus();
    for (int i = 0; i < 7; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      order << QApplication::focusWidget()->objectName();
    }
    Child<QWidget>("cmdStart")->setEnabled(false);
    QCOMPARE(order, (QStringList{"txtMondai", "cmdEnd", "cmdKey(0)", "txtMondai2", "cmdSetup",
                                 "picKeybord", "cmdStart"}));

    // The buttons still work with the mouse: settings opens during a game, end cuts it short.
    QTest::mouseClick(setup, Qt::LeftButton);
    QCOMPARE(m_Dialogs->setups, 1);
    BackToWindow();
    QCOMPARE(QApplication::focusWidget(), Child<QWidget>("cmdKey(0)"));
    QTest::mouseClick(end, Qt::LeftButton);
    QVERIFY(m_Window->isVisible());
    Tick();
    QCOMPARE(Label("lblZanTime")->text(), QString("00:00"));
    QCOMPARE(m_Dialogs->messages.size(), 1);  // the results, with no name prompt
    QVERIFY2(m_Dialogs->messages[0].startsWith("Mirelda|押したキーの数："),
             qPrintable(m_Dialogs->messages[0]));
    QVERIFY(m_Dialogs->prompts.isEmpty());
    QCOMPARE(Label("lblScore(0)")->text(), QString("0"));

    // Outside a game the end button closes the window.
    QTest::mouseClick(end, Qt::LeftButton);
    QVERIFY(!m_Window->isVisible());
  }

  // With any spelling, a key that picks another spelling re-renders the reading, and the guide
  // lights the next key of the reading as it is shown now.
  void anotherSpellingReRendersTheReadingAndTheLitKey() {
    WriteBytes(m_Dir->File("Words1.txt"), "犬\r\ninu\r\n新聞\r\nsinnbunn\r\n");
    m_Setup->AnySpelling(true);
    Type(" ");
    Child<QTimer>("Timer1")->stop();
    QCOMPARE(Reading(), QString("sinnbunn"));
    VerifyLit({"s"});

    Type("sh");  // "si" shown, "sh" typed
    QCOMPARE(Reading(), QString("shinnbunn"));
    QCOMPARE(ReadingColors(), Colors(2, 7));
    QCOMPARE(Caret(), 2);
    VerifyLit({"i"});

    Type("inb");  // a single "n" before "b"
    QCOMPARE(Reading(), QString("shinbunn"));
    QCOMPARE(ReadingColors(), Colors(5, 3));
    QCOMPARE(Caret(), 5);
    VerifyLit({"u"});

    Type("unn");
    QCOMPARE(Reading(), QString("inu"));
    QCOMPARE(Caret(), 0);
  }

  // Kana input: the guide lights the kana's key, then the key of ゛ for a voiced kana, with the
  // Shift key for a small kana; the reading shows in kana and colours kana by kana. A Latin
  // word is typed in romaji, and the window says so.
  void theGuideLightsTheKanaKeyAndThenTheVoicedMark() {
    WriteBytes(m_Dir->File("Words1.txt"), "pen\r\npen\r\n学校\r\ngakkou\r\n");
    m_Setup->KanaInput(true);
    Type(" ");
    Child<QTimer>("Timer1")->stop();
    QCOMPARE(Reading(), QString("がっこう"));
    QVERIFY(Label("lblRomajiNote")->isHidden());
    VerifyLit({"T"});
    QCOMPARE(Child<QWidget>("picKeybord")->accessibleDescription(), QString("次のキー: か (T)"));
    Type("t");  // が is not typed until its mark is
    QCOMPARE(ReadingColors(), Colors(0, 4));
    VerifyLit({"@"});
    QCOMPARE(Child<QWidget>("picKeybord")->accessibleDescription(), QString("次のキー: ゛ (@)"));
    Type("@");
    QCOMPARE(ReadingColors(), Colors(1, 3));
    QCOMPARE(Caret(), 1);
    VerifyLit({"Z", "SHIFT2"});  // っ: Z with the right Shift key
    Type("z");                   // つ: a miss
    QCOMPARE(m_Window->Model().MissCount(), 1);
    TypeShifted("z");
    Type("b4");
    QCOMPARE(m_Window->Model().MissCount(), 1);
    QCOMPARE(m_Window->Model().KeyCount(), 5);
    QCOMPARE(Text("txtMondai2"), QString("pen"));
    QCOMPARE(Reading(), QString("pen"));
    QVERIFY(!Label("lblRomajiNote")->isHidden());
    QCOMPARE(Label("lblRomajiNote")->text(), QString(frmMain::kRomajiNote));
    QVERIFY(
        Child<QLineEdit>("txtMondai2")->geometry().contains(Label("lblRomajiNote")->geometry()));
    QVERIFY2(Announced().endsWith(frmMain::kRomajiNote), qPrintable(Announced()));
    VerifyLit({"p"});
    Type("pen");
    QVERIFY(Label("lblRomajiNote")->isHidden());
    QCOMPARE(m_Window->Model().KeyCount(), 8);
  }

  // 指の色分けを表示する, ticked in the settings dialog between games, tints the keyboard at once;
  // in a game the lit key stands on the tinted pictures, and its finger is named in lblFinger
  // and in the picture's words, in romaji and in kana input. A game keeps the guide it began
  // with. Unticked, the window is as it always was: the stored pictures, pixel for pixel.
  void theFingerGuideTintsTheKeysAndNamesTheLitKeysFinger() {
    const QImage plain = Pixels(StoredPicture(kKeyboardFile, 1));
    const QImage plainLit = Pixels(StoredPicture(kLitKeyboardFile, 1));
    const QImage fingers = Pixels(StoredPicture(kFingerKeyboardFile, 1));
    const QImage fingersLit = Pixels(StoredPicture(kFingerLitKeyboardFile, 1));
    QLabel* finger = Label("lblFinger");
    QWidget* picture = Child<QWidget>("picKeybord");
    const auto chooseGuide = [this](bool on) {
      m_Dialogs->onOpen = [on](QWidget* modal) {
        if (modal->objectName() != "frmKeySetup") return;
        auto* box = modal->findChild<QCheckBox*>("chkFingerGuide");
        while (box->checkState() != (on ? Qt::Checked : Qt::Unchecked)) box->click();
        modal->findChild<QPushButton*>("cmdOK")->click();
      };
      QTest::mouseClick(Child<QPushButton>("cmdSetup"), Qt::LeftButton);
      m_Dialogs->onOpen = nullptr;
      BackToWindow();
    };
    QCOMPARE(Shown(), plain);
    QVERIFY(finger->isHidden());

    chooseGuide(true);
    QCOMPARE(m_Setup->FingerGuideSetting(), true);
    QCOMPARE(Shown(), fingers);
    QVERIFY(finger->isHidden());  // no key is lit
    Type(" ");
    Child<QTimer>("Timer1")->stop();
    VerifyLitOn(fingers, fingersLit, {"N", "SHIFT1"});
    QVERIFY(finger->isVisible());
    // The finger's name on its tint, framed; every finger's name fits the label.
    const auto named = [finger](Finger f) {
      const std::string_view name = FingerName(f);
      return finger->text() == QString::fromUtf8(name.data(), qsizetype(name.size())) &&
             finger->palette().color(QPalette::Window) == FingerColor(f) &&
             finger->autoFillBackground() && finger->frameShape() == QFrame::Box;
    };
    QVERIFY2(named(Finger::RightIndex), qPrintable(finger->text()));
    for (int f = 1; f <= kFingerCount; ++f) {
      const std::string_view name = FingerName(Finger(f));
      QVERIFY(frmMain::kFingerIndent + 2 +
                  finger->fontMetrics().horizontalAdvance(
                      QString::fromUtf8(name.data(), qsizetype(name.size()))) <
              finger->width());
    }
    QCOMPARE(ScreenReaderName("lblFinger"), QString("使う指: 右手人差し指"));
    QCOMPARE(picture->accessibleDescription(), QString("次のキー: N (右手人差し指)、左シフト"));
    // Under the keyboard picture, within the window.
    QVERIFY(finger->geometry().top() >= picture->geometry().bottom());
    QVERIFY(m_Window->rect().contains(finger->geometry()));
    TypeShifted("N");
    Type("ih");
    VerifyLitOn(fingers, fingersLit, {"o"});
    QVERIFY2(named(Finger::RightRing), qPrintable(finger->text()));
    QCOMPARE(ScreenReaderName("lblFinger"), QString("使う指: 右手薬指"));
    QCOMPARE(picture->accessibleDescription(), QString("次のキー: O (右手薬指)"));

    chooseGuide(false);  // stored, for the next game
    QCOMPARE(m_Setup->FingerGuideSetting(), false);
    VerifyLitOn(fingers, fingersLit, {"o"});
    for (int i = 0; i < 3; ++i) Tick();
    QCOMPARE(Shown(), plain);
    QVERIFY(finger->isHidden());
    QCOMPARE(picture->accessibleDescription(), QString("次のキー: なし"));
    Type(" ");
    Child<QTimer>("Timer1")->stop();
    VerifyLitOn(plain, plainLit, {"N", "SHIFT1"});
    QVERIFY(finger->isHidden());
    QCOMPARE(picture->accessibleDescription(), QString("次のキー: N、左シフト"));
    for (int i = 0; i < 3; ++i) Tick();

    // Kana input names the kana, its key and the finger.
    WriteBytes(m_Dir->File("Words1.txt"), "pen\r\npen\r\n学校\r\ngakkou\r\n");
    m_Setup->KanaInput(true);
    chooseGuide(true);
    Type(" ");
    Child<QTimer>("Timer1")->stop();
    VerifyLitOn(fingers, fingersLit, {"T"});
    QCOMPARE(picture->accessibleDescription(), QString("次のキー: か (T、左手人差し指)"));
    QCOMPARE(ScreenReaderName("lblFinger"), QString("使う指: 左手人差し指"));
    Type("t");
    QCOMPARE(picture->accessibleDescription(), QString("次のキー: ゛ (@、右手小指)"));
    QCOMPARE(ScreenReaderName("lblFinger"), QString("使う指: 右手小指"));
  }

  // The status line names what a course game or a drill practises: shown while it has
  // something to say, a long text set smaller to fit, whole for a screen reader.
  void thePracticeLabelFitsWhatItSays() {
    QLabel* practice = Label("lblPractice");
    QVERIFY(practice->isHidden());
    m_Window->ShowPractice("練習: か行 (き)");
    QVERIFY(!practice->isHidden());
    QCOMPARE(practice->accessibleName(), QString("練習: か行 (き)"));
    const QString longest =
        QStringLiteral("練習: 外来語のかな (くぁ・くぃ・くぇ・くぉ・ぐぁ)・練習用の文字列");
    m_Window->ShowPractice(longest.toStdString());
    QVERIFY(practice->fontMetrics().horizontalAdvance(practice->text()) <= practice->width());
    QCOMPARE(practice->accessibleName(), longest);
    m_Window->ShowPractice("練習: が・ざ・だ・ば行 (ぎ)");
    QCOMPARE(practice->text(), QString("練習: が・ざ・だ・ば行 (ぎ)"));  // whole, as it fits
    m_Window->ShowPractice("");
    QVERIFY(practice->isHidden());
  }

  // On X11 and Wayland a key is known by its native scan code, the Linux input event code plus
  // 8, whatever character the desktop's layout made of it; elsewhere by its character.
  void aKeyIsKnownByItsPlaceOnTheKeyboard() {
    const auto key = [](quint32 scanCode, const QString& text, Qt::KeyboardModifiers mods = {}) {
      return QKeyEvent(QEvent::KeyPress, 0, mods, scanCode, 0, 0, text);
    };
    const PressedKey t{StrokeOf('t').key->index, false};
    QCOMPARE(PressedKeyOf(key(20 + 8, "t"), true), t);  // KEY_T
    QCOMPARE(PressedKeyOf(key(20 + 8, "か"), true), t);
    QCOMPARE(PressedKeyOf(key(44 + 8, "Z", Qt::ShiftModifier), true),
             (PressedKey{StrokeOf('z').key->index, true}));
    QCOMPARE(PressedKeyOf(key(89 + 8, ""), true).index, StrokeOf('_').key->index);  // KEY_RO
    QCOMPARE(PressedKeyOf(key(42 + 8, ""), true).index, -1);   // Shift alone types nothing
    QCOMPARE(PressedKeyOf(key(79 + 8, "1"), true).index, -1);  // the keypad is not pictured
    QCOMPARE(PressedKeyOf(key(0, "t"), true), t);
    QCOMPARE(PressedKeyOf(key(20 + 8, "\x14", Qt::ControlModifier), true).index, -1);
    QCOMPARE(PressedKeyOf(key(20 + 8, "@"), false), (PressedKey{StrokeOf('@').key->index, false}));
    QCOMPARE(PressedKeyOf(key(0, "か"), false).index, -1);
    // Without places Shift counts when held, though Caps Lock left the letter small.
    QCOMPARE(PressedKeyOf(key(0, "z", Qt::ShiftModifier), false),
             (PressedKey{StrokeOf('z').key->index, true}));
  }

  // Without a mouse: while no game runs, Return and Enter press the focused button.
  void returnPressesTheFocusedButtonWhileIdle() {
    auto* setup = Child<QPushButton>("cmdSetup");
    setup->setFocus();
    QTest::keyClick(setup, Qt::Key_Enter, Qt::KeypadModifier);
    QTRY_COMPARE(m_Dialogs->setups, 1);
    BackToWindow();
    auto* end = Child<QPushButton>("cmdEnd");
    end->setFocus();
    QTest::keyClick(end, Qt::Key_Return);
    QTRY_VERIFY(!m_Window->isVisible());
  }

  // Keys typed at full speed as the time runs out: the ones still queued for the window and
  // the ones that reach the name prompt as it opens are dropped; a moment later it takes keys.
  void keysInFlightAtTheEndDoNotReachTheNamePrompt() {
    Type(" ");
    Child<QTimer>("Timer1")->stop();
    Type("N");  // a score of 1 enters the table
    for (const QChar c : QStringLiteral("ih ")) {
      QCoreApplication::postEvent(QApplication::focusWidget(),
                                  new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, c));
    }
    m_Dialogs->onOpen = [](QWidget* modal) { QTest::keyClicks(modal->focusWidget(), "ih o "); };
    m_Dialogs->lookMs = 600;
    m_Dialogs->typeBeforeAnswer = "Taro";
    Tick();
    Tick();
    Tick();
    QCOMPARE(m_Dialogs->prompts.size(), 1);
    QCOMPARE(m_Dialogs->entered, QStringList{"Taro"});
    QCOMPARE(m_Window->Model().KeyCount(), 1);
    QCOMPARE(m_Window->Model().MissCount(), 0);
    QVERIFY(Child<QPushButton>("cmdStart")->isEnabled());                // no Space started a game
    QVERIFY(m_Dialogs->buttons.contains(QStringLiteral("キャンセル")));  // Qt's texts in Japanese
  }

  // A player who types on after the end, finishing the word and more while the name prompt
  // opens: none of it reaches the prompt, however long it goes on; what is typed after a pause
  // does.
  void keysTypedOnPastTheEndDoNotReachTheNamePrompt() {
    Type(" ");
    Child<QTimer>("Timer1")->stop();
    Type("N");
    m_Dialogs->typeOnMs = 3 * DialogKeyGuard::kGuardMs;
    m_Dialogs->lookMs = m_Dialogs->typeOnMs + 2 * DialogKeyGuard::kGuardMs;
    m_Dialogs->typeBeforeAnswer = "Taro";
    Tick();
    Tick();
    Tick();
    QTRY_COMPARE(m_Dialogs->entered, QStringList{"Taro"});
  }

  // What the settings dialog confirms lands in the settings object the game plays with, not
  // in a copy: the next game has the new game time and level without the file being read
  // again.
  void theSettingsDialogEditsTheGamesOwnSettings() {
    WriteBytes(m_Dir->File("Words3.txt"), "猫\r\nneko\r\n鳥\r\ntori\r\n");
    m_Dialogs->onOpen = [](QWidget* modal) {
      if (modal->objectName() != "frmKeySetup") return;
      modal->findChild<QLineEdit*>("txtZanTime")->setText("7");
      modal->findChild<QRadioButton*>("optLevel(2)")->setChecked(true);
      modal->findChild<QPushButton*>("cmdOK")->click();
    };
    QTest::mouseClick(Child<QPushButton>("cmdSetup"), Qt::LeftButton);
    QCOMPARE(m_Setup->ZanTime(), int16_t{7});
    QCOMPARE(m_Setup->Difficulty(), int16_t{3});
    BackToWindow();
    Type(" ");
    QCOMPARE(Label("lblZanTime")->text(), QString("00:07"));
    QCOMPARE(Text("txtMondai2"), QString("鳥"));
  }

  // The starter settings file that the build puts into a program folder without one.
  void theTypedPartIsInTheStarterColourOnAFreshFolder() {
    m_Window.reset();
    TempDir dir;
    std::filesystem::copy_file(ORVANTA_STARTER_SETTINGS, dir.File("Mirelda.ini"));
    UseProgramDir(dir.path());
    OpenWindow();
    Type(" Ni");
    const QColor typed(0, 102, 204), untyped(0, 0, 0);
    QCOMPARE(ReadingColors(), QList<QColor>(2, typed) + QList<QColor>(4, untyped));
    m_Window.reset();
  }

  // A wrong key beeps, which is often silent, and tints the reading box for a moment.
  void aMissShowsTheCueAndThenClearsIt() {
    Type(" ");
    Child<QTimer>("Timer1")->stop();
    QTextEdit* box = ReadingBox();
    const QRect geometry = box->geometry();
    auto background = [box] {
      const QImage shot = box->viewport()->grab().toImage();
      return shot.pixelColor(shot.width() - 3, shot.height() - 3);
    };
    const QColor normal = background();
    Type("x");
    QCOMPARE(m_Window->Model().MissCount(), 1);
    QCOMPARE(background(), QColor::fromRgb(frmMain::kMissCueColor));
    QCOMPARE(box->geometry(), geometry);
    QTRY_COMPARE(background(), normal);
  }

  // A reading longer than its box scrolls as it is typed: from two thirds of the box on, the
  // next character stays there, a third of the box ahead of it in view, until the line's end
  // shows. The caret follows without scrolling on its own. A long display text shows its start.
  void theNextCharacterOfALongReadingStaysInView() {
    m_Window.reset();
    const QString reading = QString("abcdefghij").repeated(12);
    const QString display = QString("日本語の長い文").repeated(10);
    WriteBytes(m_Dir->File("Words1.txt"),
               ("犬\r\ninu\r\n" + display + "\r\n" + reading + "\r\n").toStdString());
    OpenWindow();
    Type(" ");
    Child<QTimer>("Timer1")->stop();
    QCOMPARE(Reading(), reading);
    QCOMPARE(Child<QLineEdit>("txtMondai2")->cursorPosition(), 0);
    QTextEdit* box = ReadingBox();
    QScrollBar* bar = box->horizontalScrollBar();
    const int width = box->viewport()->width();
    const int limit = width * 2 / 3;
    for (const int typed : {10, 100, 119}) {
      Type(qPrintable(
          reading.mid(m_Window->Model().TypedCount(), typed - m_Window->Model().TypedCount())));
      QCOMPARE(Caret(), typed);
      const int left = XOf(typed);
      const int right = XOf(typed + 1);
      const QString where = QString("character %1 at %2..%3, scrolled %4 of %5")
                                .arg(typed)
                                .arg(left)
                                .arg(right)
                                .arg(bar->value())
                                .arg(bar->maximum());
      if (typed == 10) {
        QVERIFY2(bar->value() == 0 && left < limit, qPrintable(where));
      } else if (typed == 100) {
        QVERIFY2(left == limit, qPrintable(where));
      } else {
        QVERIFY2(bar->value() == bar->maximum() && left > limit && right <= width,
                 qPrintable(where));
      }
      QCOMPARE(box->verticalScrollBar()->value(), 0);
    }
    Type("j");  // the next word starts at the box's left edge
    QCOMPARE(Reading(), QString("inu"));
    QCOMPARE(bar->value(), 0);
    QCOMPARE(Caret(), 0);
  }

  // The player can select part of the reading with the mouse and copy it, in a game too; the
  // keys typed meanwhile leave the selection alone.
  void theReadingCanBeSelectedAndCopied() {
    Type(" N");
    Child<QTimer>("Timer1")->stop();
    QTextEdit* box = ReadingBox();
    QWidget* view = box->viewport();
    const int y = view->height() / 2;
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(XOf(1) + 1, y));
    QTest::mouseMove(view, QPoint(XOf(4) + 1, y));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(XOf(4) + 1, y));
    QCOMPARE(box->textCursor().selectedText(), QString("iho"));

    Type("i");
    QCOMPARE(ReadingColors(), Colors(2, 4));
    QCOMPARE(box->textCursor().selectedText(), QString("iho"));

    QGuiApplication::clipboard()->clear();
    const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    QAction* copy = nullptr;
    for (QAction* a : menu->actions()) {
      if (a->text().contains("&C")) copy = a;
    }
    QVERIFY(copy && copy->isEnabled());
    copy->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("iho"));
  }

  void theCloseBoxEndsAGameWithoutItsResults() {
    Type(" ");
    Type("Ni");
    m_Window->close();
    QVERIFY(!m_Window->isVisible());
    QVERIFY(!Child<QTimer>("Timer1")->isActive());
    QVERIFY(m_Dialogs->messages.isEmpty() && m_Dialogs->prompts.isEmpty());
    QCOMPARE(Ini("Score1"), "<absent>");
  }

  // With sound on, a finished word starts the sound player beside the program, in the program
  // folder, without a shell and without waiting for it.
  void aFinishedWordStartsTheSoundPlayer() {
    WriteBytes(m_Dir->File("Sonello"),
               "#!/bin/sh\necho \"$PWD|$*\" > started.tmp\n"
               "mv started.tmp started.txt\n");
    std::filesystem::permissions(m_Dir->File("Sonello"), std::filesystem::perms::owner_all);
    m_Setup->SoundOnOff(true);
    Type(" ");
    Type("Nihonn");
    QTRY_VERIFY(std::filesystem::exists(m_Dir->File("started.txt")));
    QCOMPARE(orvanta::testing::ReadBytes(m_Dir->File("started.txt")),
             m_Dir->path() + "|OK.wav 700\n");
  }

  // The players are counted from their start until they end; one that cannot start is no
  // player at all.
  void soundPlayersAreCountedUntilTheyEnd() {
    ProcessSoundPlayers players;
    players.Start("/bin/sh", {"-c", "sleep 1"}, m_Dir->path());
    players.Start("/bin/sh", {"-c", "sleep 1"}, m_Dir->path());
    players.Start(m_Dir->File("no-such-player"), {"OK.wav", "700"}, m_Dir->path());
    QTRY_COMPARE(players.Running(), 2);
    QTRY_COMPARE(players.Running(), 0);
  }

  void controlsHaveTheirPlacesFontsAndColours() {
    QCOMPARE(m_Window->size(), QSize(761, 357));
    QCOMPARE(m_Window->minimumSize(), m_Window->maximumSize());
    QCOMPARE(m_Window->windowTitle(), QString("Orvanta"));
    QVERIFY(
        !(m_Window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    const QList<QSize> iconSizes = m_Window->windowIcon().availableSizes();
    QVERIFY(iconSizes.contains(QSize(32, 32)) && iconSizes.contains(QSize(16, 16)));

    // Every control inside its parent and clear of its neighbours, each caption within its
    // control; the same in a game, when the status line under the keyboard speaks.
    VerifyLayout(m_Window.get());
    const struct {
      const char* name;
      QString caption;
    } captions[] = {
        {"cmdStart", "開始"},   {"cmdSetup", "設定..."}, {"cmdEnd", "終了"},
        {"Frame2", "残り時間"}, {"lblZanTime", "00:00"}, {"Frame1", "ハイスコア"},
    };
    for (const auto& c : captions) {
      auto* w = Child<QWidget>(c.name);
      QString caption;
      if (auto* b = qobject_cast<QPushButton*>(w)) caption = b->text();
      if (auto* g = qobject_cast<QGroupBox*>(w)) caption = g->title();
      if (auto* l = qobject_cast<QLabel*>(w)) caption = l->text();
      QCOMPARE(caption, c.caption);
    }
    // The keyboard picture, at its size, in a box of the key pictures' size.
    auto* picture = Child<PictureBox>("picKeybord");
    QCOMPARE(picture->Image().size(), QSize(kKeyboardWidth, kKeyboardHeight));
    for (const char* source : {"picKey1", "picKey2"}) {
      QCOMPARE(Child<QWidget>(source)->size(), picture->size());
    }
    QCOMPARE(picture->ImageOrigin(), QPoint(2, 2));
    QVERIFY(Child<QLineEdit>("txtMondai2")->isReadOnly());
    QCOMPARE(ScreenReaderName("txtMondai"), QString("読み"));
    QCOMPARE(ScreenReaderName("txtMondai2"), QString("単語"));

    const QFontInfo reading(Child<QWidget>("txtMondai")->font());
    QCOMPARE(reading.family(), QString("IPAGothic"));
    QCOMPARE(reading.pointSize(), 18);
    QVERIFY(reading.bold());
    const QFontInfo time(Label("lblZanTime")->font());
    QCOMPARE(time.family(), QString("IPAPGothic"));
    QVERIFY(time.bold() && !time.italic());
    const QFontInfo score(Label("lblScore(2)")->font());
    QCOMPARE(score.family(), QString("IPAPGothic"));
    QCOMPARE(score.pointSize(), 12);
    QVERIFY(score.italic() && !score.bold());
    const QPalette scorePalette = Label("lblScore(2)")->palette();
    QCOMPARE(scorePalette.color(QPalette::Window), QColor(128, 128, 128));
    QCOMPARE(scorePalette.color(QPalette::WindowText), QColor(255, 255, 255));

    // Romaji keys must reach the game even with a Japanese input method switched on.
    for (QWidget* w : m_Window->findChildren<QWidget*>()) {
      QVERIFY2(!w->testAttribute(Qt::WA_InputMethodEnabled), qPrintable(w->objectName()));
    }

    // In a game, with the finger guide naming the finger under the keyboard.
    m_Setup->FingerGuide(true);
    Type(" ");
    QVERIFY(Label("lblFinger")->isVisible());
    VerifyLayout(m_Window.get());
  }

  // The key buttons, Shape1 and the dummy keys lie under the keyboard picture and never show;
  // the two source pictures are hidden.
  void coveredAndHiddenControlsNeverShow() {
    auto* picture = Child<QWidget>("picKeybord");
    QStringList covered{"Shape1", "cmdShift(1)", "cmdShift(2)"};
    for (QPushButton* b : m_Window->findChildren<QPushButton*>()) {
      if (b->objectName().startsWith("cmdKey(") || b->objectName().startsWith("cmdDumy(")) {
        covered << b->objectName();
      }
    }
    QCOMPARE(covered.size(), 3 + 49 + 15);
    // A screen reader finds none of them but the space bar's button, which takes the focus.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(m_Window.get());
    QCOMPARE(reader->role(), QAccessible::Window);
    for (const QString& name : covered) {
      const QRect g = Child<QWidget>(name)->geometry();
      QVERIFY2(picture->geometry().contains(g), qPrintable(name));
      for (const QPoint p : {g.topLeft(), g.center(), g.bottomRight()}) {
        QVERIFY2(m_Window->childAt(p) == picture, qPrintable(name));
      }
      const bool takesFocus = Child<QWidget>(name)->focusPolicy() != Qt::NoFocus;
      QCOMPARE(takesFocus, name == "cmdKey(0)");
      const int listed =
          reader->indexOfChild(QAccessible::queryAccessibleInterface(Child<QWidget>(name)));
      QCOMPARE(listed >= 0, name == "cmdKey(0)");
    }
    for (const char* name : {"picKey1", "picKey2"}) {
      QVERIFY(!Child<QWidget>(name)->isVisible());
    }
    // Whatever colour the guide gives the covered buttons, the window shows the picture, with
    // the focus ring round the space bar, where the focus is parked.
    Type(" ");
    const QImage window = m_Window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint origin = picture->geometry().topLeft() + QPoint(2, 2);
    const QRect ring = Child<QWidget>("focusRing")->geometry();
    const QImage shown = Shown();
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        if (ring.contains(origin + QPoint(x, y))) continue;
        QVERIFY2(window.pixel(origin + QPoint(x, y)) == shown.pixel(x, y),
                 qPrintable(QString("differs at %1,%2").arg(x).arg(y)));
      }
    }
    QCOMPARE(window.pixelColor(ring.topLeft() + QPoint(0, ring.height() / 2)),
             m_Window->palette().color(QPalette::Highlight));
    QCOMPARE(Child<QPushButton>("cmdKey(46)")->palette().color(QPalette::Button),
             QColor(255, 0, 0));
  }

  // Whichever control has the focus shows it: the buttons in the style's way, the text boxes
  // and the keyboard picture by the window's focus ring, and the covered space bar's button by
  // the ring round the space bar drawn on the picture. Nothing of it goes into the picture.
  void theFocusShowsWhereverItIs() {
    QWidget* ring = Child<QWidget>("focusRing");
    auto* picture = Child<PictureBox>("picKeybord");
    const QImage before = picture->Image();
    for (const char* name : {"txtMondai", "txtMondai2", "picKeybord"}) {
      Child<QWidget>(name)->setFocus(Qt::TabFocusReason);
      QVERIFY2(ring->isVisible(), name);
      QCOMPARE(ring->geometry(), Child<QWidget>(name)->geometry());
    }
    Child<QWidget>("cmdKey(0)")->setFocus();
    QVERIFY(ring->isVisible());
    const QRect space =
        Rect(" ").translated(picture->geometry().topLeft() + picture->ImageOrigin());
    QCOMPARE(ring->geometry(), space.adjusted(-3, -3, 3, 3));
    QCOMPARE(picture->Image(), before);
    Child<QWidget>("cmdStart")->setFocus();
    QVERIFY(!ring->isVisible());
  }

  // A player who cannot see the window: every control that a screen reader lists is named,
  // the keyboard picture tells the next key in words, the time and the best scores read as
  // what they are, and what happens away from the focus is announced: the word at the start
  // and at each new word, and a typing error.
  void aScreenReaderHearsTheGame() {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(m_Window.get());
    for (int i = 0; i < reader->childCount(); ++i) {
      QAccessibleInterface* child = reader->child(i);
      QVERIFY2(!child->text(QAccessible::Name).isEmpty(),
               qPrintable(child->object()->objectName()));
    }
    auto name = [](QWidget* w) {
      return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    };
    auto description = [](QWidget* w) {
      return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
    };
    auto* picture = Child<QWidget>("picKeybord");
    QCOMPARE(name(picture), QString("キーボード"));
    QCOMPARE(description(picture), QString("次のキー: なし"));
    QCOMPARE(name(Child<QWidget>("cmdKey(0)")), QString("スペースキー"));
    QVERIFY(description(Child<QWidget>("cmdKey(0)")).contains("ゲームを始めます"));
    QCOMPARE(name(Label("lblZanTime")), QString("残り時間 00:00"));

    Type(" ");
    Child<QTimer>("Timer1")->stop();
    QCOMPARE(description(picture), QString("次のキー: N、左シフト"));
    QCOMPARE(name(Label("lblZanTime")), QString("残り時間 00:03"));
    QCOMPARE(Announced(), QString("日本、Nihonn"));

    TypeShifted("N");
    QCOMPARE(description(picture), QString("次のキー: I"));
    Type("x");  // a typing error
    QCOMPARE(Announced(), QString("ミス"));
    Type("ihonn");
    QCOMPARE(Announced(), QString("犬、inu"));
    QCOMPARE(description(picture), QString("次のキー: I"));

    Tick();
    QCOMPARE(name(Label("lblZanTime")), QString("残り時間 00:02"));
    Tick();
    Tick();  // the end: a best score, named "たろう" in the prompt
    QVERIFY2(QRegularExpression("^1位 5点 たろう \\d{4}/\\d{2}/\\d{2}$")
                 .match(name(Label("lblScore(0)")))
                 .hasMatch(),
             qPrintable(name(Label("lblScore(0)"))));
    QCOMPARE(name(Label("lblScore(1)")), QString("2位 0点 記録なし"));
    QCOMPARE(m_Dialogs->fields, QStringList{"名前"});
  }

  // With Caps Lock on, every letter is a typing error. While a game runs the window says so
  // over the reading box, and a screen reader is told, until Caps Lock is off; the keys count
  // as they always do. Here the offscreen platform carries no lock state, so the window learns
  // it from the letters typed.
  void capsLockIsWarnedOfWhileAGameRuns() {
    QLabel* warning = Label("lblCapsLock");
    Type("N");  // a capital without Shift, while no game runs: no warning yet
    QVERIFY(warning->isHidden());
    Type(" ");
    Child<QTimer>("Timer1")->stop();
    QVERIFY(warning->isVisible());
    QCOMPARE(warning->text(), QString("Caps Lock がオンです"));
    QVERIFY(ReadingBox()->geometry().contains(warning->geometry()));
    QCOMPARE(Announced(), QString("Caps Lock がオンです"));  // after the word

    Type("N");  // counts as typed: the right key, though Caps Lock typed it
    QCOMPARE(m_Window->Model().KeyCount(), 1);
    QVERIFY(warning->isVisible());
    Type("I");  // a typing error; the warning is what is told, not the error
    QCOMPARE(m_Window->Model().MissCount(), 1);
    QCOMPARE(Announced(), QString("Caps Lock がオンです"));

    Type("i");  // Caps Lock is off again
    QVERIFY(warning->isHidden());
    QCOMPARE(m_Window->Model().KeyCount(), 2);
    QCOMPARE(Announced(), QString("Caps Lock がオフになりました"));

    TypeShifted("H");  // a capital with Shift says nothing new
    QVERIFY(warning->isHidden());
    Type("O");
    QVERIFY(warning->isVisible());
    Tick();
    Tick();
    Tick();  // the game ends with Caps Lock on: the warning goes with it
    QVERIFY(warning->isHidden());
  }

  // Escape closes the results and cancels the name prompt, as their Cancel or OK would; the
  // score stays in the table with an empty name.
  void escapeClosesTheResultsAndCancelsTheNamePrompt() {
    m_Dialogs->escape = true;
    m_Dialogs->lookMs = DialogKeyGuard::kGuardMs + 100;  // keys reach a dialog after its guard
    Type(" ");
    Child<QTimer>("Timer1")->stop();
    TypeShifted("N");
    Tick();
    Tick();
    Tick();
    QTRY_COMPARE(m_Dialogs->opened, QStringList{"input"});
    QCOMPARE(Label("lblScore(0)")->text(), QString("1"));
    QVERIFY2(Label("lblScore(0)")->toolTip().endsWith(' '),
             qPrintable(Label("lblScore(0)")->toolTip()));

    Type(" ");
    Child<QTimer>("Timer1")->stop();
    Tick();
    Tick();
    Tick();
    QTRY_COMPARE(m_Dialogs->opened, (QStringList{"input", "message"}));
    QVERIFY(m_Window->isVisible());
  }

  // The key buttons under the picture: one per key that types, named by its key index. Those
  // of one row of the keyboard stand in a line in the keyboard's order, 600 twips (40 pixels)
  // apart, and the lines one under the other as the rows are; 495 twips square, the space bar
  // 1335 wide. All but the space bar carry a legend.
  void keyButtonsSitInTheirRows() {
    std::map<int, std::vector<QPushButton*>> rows;  // by row of the keyboard, from the left
    for (const KeyCap& key : TypingKeys()) {
      rows[key.row].push_back(Child<QPushButton>(QStringLiteral("cmdKey(%1)").arg(key.index)));
    }
    QCOMPARE(rows.size(), size_t{5});
    const QPushButton* above = nullptr;
    for (const auto& [row, buttons] : rows) {
      if (above) QCOMPARE(buttons.front()->y() - above->y(), 40);
      above = buttons.front();
      for (size_t i = 0; i < buttons.size(); ++i) {
        const bool space = buttons[i] == Child<QPushButton>("cmdKey(0)");
        QCOMPARE(buttons[i]->size(), space ? QSize(89, 33) : QSize(33, 33));
        if (i == 0) continue;
        QCOMPARE(buttons[i]->y(), buttons.front()->y());
        QCOMPARE(buttons[i]->x() - buttons[i - 1]->x(), 40);
      }
    }
    int keys = 0;
    for (QPushButton* b : m_Window->findChildren<QPushButton*>()) {
      if (!b->objectName().startsWith("cmdKey(")) continue;
      ++keys;
      QVERIFY2(b->text().isEmpty(), qPrintable(b->objectName()));
      const bool space = b->objectName() == "cmdKey(0)";
      QCOMPARE(b->icon().isNull(), space);
      if (!space) QCOMPARE(b->iconSize(), QSize(26, 25));
    }
    QCOMPARE(keys, 49);
  }

  void aSettingsFileThatCannotBeWrittenIsToldOnceAndPlayGoesOn() {
    m_Window.reset();  // the window of init() uses the settings of its own folder
    // A folder where the settings file should be: every write fails, even for root.
    TempDir dir;
    std::filesystem::create_directory(dir.File("Mirelda.ini"));
    WriteBytes(dir.File("Words1.txt"), kWords);
    UseProgramDir(dir.path());
    m_Setup->ZanTime(1);  // not written, and not told: the handler comes with the window
    OpenWindow();
    QStringList warnings;
    m_Setup->SetWriteErrorHandler(WarnOnceOnWriteError([&](const QString& text) {
      warnings << text;
      m_Window->ShowSettingsWarning(text);
    }));

    Type(" N");
    Tick();
    QCOMPARE(m_Dialogs->prompts.size(), 1);
    QCOMPARE(Label("lblScore(0)")->text(), QString("1"));
    QVERIFY(Label("lblScore(0)")->toolTip().endsWith(" たろう"));
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings[0].contains(QString::fromStdString(dir.File("Mirelda.ini"))),
             qPrintable(warnings[0]));
    // The save failed before the name prompt opened; the warning comes after it has closed,
    // so the name typed goes into the prompt.
    QTRY_COMPARE(m_Dialogs->opened, (QStringList{"input", "warning"}));
    QCOMPARE(m_Dialogs->warnings, QStringList{"Mirelda|" + warnings[0]});

    Type(" ");  // the next game starts with the game time held in memory
    QVERIFY(!Child<QPushButton>("cmdStart")->isEnabled());
    m_Window.reset();
  }

  void aSettingsFileInNeitherEncodingIsToldOnceAtStartUpAndKeptAsItIs() {
    TempDir dir;
    const std::string bytes = "[Mirelda]\nZanTime=1\n\x81\x20\xff\n";
    WriteBytes(dir.File("Mirelda.ini"), bytes);
    UseProgramDir(dir.path());
    OpenWindow();
    // As the program does at start-up.
    WarnOnceAboutSettings(*m_Setup,
                          [&](const QString& text) { m_Window->ShowSettingsWarning(text); });
    QTRY_COMPARE(m_Dialogs->warnings.size(), 1);
    const QString& warning = m_Dialogs->warnings[0];
    QVERIFY2(warning.startsWith("Mirelda|設定ファイルを読めません"), qPrintable(warning));
    QVERIFY2(warning.contains(QString::fromStdString(dir.File("Mirelda.ini"))),
             qPrintable(warning));

    m_Setup->ZanTime(1);  // refused, and not told again
    QCOMPARE(m_Setup->ZanTime(), int16_t{1});
    QTest::qWait(50);
    QCOMPARE(m_Dialogs->warnings.size(), 1);
    QCOMPARE(ReadBytes(dir.File("Mirelda.ini")), bytes);
    m_Window.reset();
  }

 private:
  // A program folder with its own settings, which the window opened next plays with.
  void UseProgramDir(const std::string& dir) {
    m_Window.reset();
    SetProgramDir(dir);
    m_Setup = std::make_unique<clsSetup>(AppFilePath("Mirelda.ini"));
    WriteBytes(dir + "/Words1.txt", kWords);
  }

  void OpenWindow() {
    m_Window = std::make_unique<frmMain>(*m_Setup);
    m_Dialogs = std::make_unique<DialogAnswerer>();
    m_Window->show();
    m_Window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_Window.get()));
  }

  template <typename T>
  T* Child(const QString& name) {
    T* child = m_Window->findChild<T*>(name);
    if (!child) qFatal("no control %s", qPrintable(name));
    return child;
  }
  QLabel* Label(const char* name) { return Child<QLabel>(name); }
  QString Text(const char* name) { return Child<QLineEdit>(name)->text(); }
  QTextEdit* ReadingBox() { return Child<QTextEdit>("txtMondai"); }
  QString Reading() { return ReadingBox()->toPlainText(); }
  // Where character i of the reading (or its end) starts in the box's view, as it shows now.
  int XOf(int i) {
    QTextCursor cursor(ReadingBox()->document());
    cursor.setPosition(i);
    return ReadingBox()->cursorRect(cursor).left();
  }

  // What a screen reader is told of a control: its name, its text, and where its caret is.
  QString ScreenReaderName(const char* name) {
    return QAccessible::queryAccessibleInterface(Child<QWidget>(name))->text(QAccessible::Name);
  }
  QString ScreenReaderText(const char* name) {
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(Child<QWidget>(name))->textInterface();
    return text ? text->text(0, text->characterCount()) : QString("<no text>");
  }
  int Caret() {
    return QAccessible::queryAccessibleInterface(ReadingBox())->textInterface()->cursorPosition();
  }

  // Types into whatever has the focus, as the keyboard would.
  void Type(const char* keys) {
    QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(keys));
  }
  // What the window told a screen reader last, away from the focus.
  QString Announced() {
    return QAccessible::queryAccessibleInterface(Child<QWidget>("announcer"))
        ->text(QAccessible::Name);
  }
  // Types with Shift held, as a capital is typed with Caps Lock off.
  void TypeShifted(const char* keys) {
    for (const char* k = keys; *k; ++k) {
      QTest::keyClick(QApplication::focusWidget(), *k, Qt::ShiftModifier);
    }
  }

  void Tick() {
    QVERIFY(QMetaObject::invokeMethod(Child<QTimer>("Timer1"), "timeout"));
    BackToWindow();
  }

  // When a dialog has closed, the desktop makes the window active again, and the focus is
  // where the game parked it.
  void BackToWindow() {
    if (m_Window->isActiveWindow() || !m_Window->isVisible()) return;
    m_Window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_Window.get()));
  }

  // The colour of each character of the reading.
  QList<QColor> ReadingColors() {
    QList<QColor> colors;
    const QTextDocument* doc = ReadingBox()->document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
      for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        for (int i = 0; i < f.length(); ++i) colors << f.charFormat().foreground().color();
      }
    }
    return colors;
  }

  // On screen, the first typed characters of the reading show in the typed colour and the
  // rest in the untyped one: each character's strokes, away from its edges, hold pixels of its
  // colour and none of the other.
  void VerifyPainted(int typed) {
    const QImage shot = ReadingBox()->viewport()->grab().toImage();
    for (int i = 0; i < Reading().size(); ++i) {
      const QColor want = i < typed ? kBackColor : kForeColor;
      const QColor other = i < typed ? kForeColor : kBackColor;
      int wanted = 0, others = 0;
      for (int x = XOf(i) + 2; x < XOf(i + 1) - 2; ++x) {
        for (int y = 0; y < shot.height(); ++y) {
          wanted += shot.pixelColor(x, y) == want;
          others += shot.pixelColor(x, y) == other;
        }
      }
      QVERIFY2(wanted > 0 && others == 0,
               qPrintable(QString("character %1: %2 pixels in its colour, %3 in the other")
                              .arg(i)
                              .arg(wanted)
                              .arg(others)));
    }
  }
  static QList<QColor> Colors(int typed, int untyped) {
    return QList<QColor>(typed, kBackColor) + QList<QColor>(untyped, kForeColor);
  }

  // Pixels compared alike whatever format a picture was stored or drawn in.
  static QImage Pixels(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

  // The keyboard picture as it is painted on screen.
  QImage Shown() {
    auto* box = Child<PictureBox>("picKeybord");
    return box->grab(QRect(box->ImageOrigin(), QSize(630, 218)))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }

  // The shown picture is the normal one with exactly these keys lit.
  void VerifyLit(std::initializer_list<QString> keys) { VerifyLitOn(m_Normal, m_Lit, keys); }
  // The same on these pictures.
  void VerifyLitOn(const QImage& normal, const QImage& lit, std::initializer_list<QString> keys) {
    QImage expected = normal;
    for (const QString& key : keys) {
      const QRect r = Rect(qPrintable(key));
      for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) expected.setPixel(x, y, lit.pixel(x, y));
      }
    }
    const QImage shown = Shown();
    QRect differ;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        if (shown.pixel(x, y) != expected.pixel(x, y)) differ |= QRect(x, y, 1, 1);
      }
    }
    QVERIFY2(differ.isEmpty(), qPrintable(QString("lit %5: the picture differs at %1,%2 %3x%4")
                                              .arg(differ.x())
                                              .arg(differ.y())
                                              .arg(differ.width())
                                              .arg(differ.height())
                                              .arg(QStringList(keys).join(' '))));
  }

  std::string Ini(const char* key) {
    return GetPrivateProfileString("HiScore", key, "<absent>", AppFilePath("Mirelda.ini"));
  }

  QImage m_Normal, m_Lit;
  std::unique_ptr<TempDir> m_Dir;
  std::unique_ptr<clsSetup> m_Setup;  // the settings the window plays with
  std::unique_ptr<frmMain> m_Window;
  std::unique_ptr<DialogAnswerer> m_Dialogs;
};

QTEST_MAIN(FrmMainTest)
#include "frmMain_test.moc"
