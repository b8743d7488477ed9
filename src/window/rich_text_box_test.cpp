// The reading box against the toolkit's read-only text editor set up as a one-line reading box:
// the same pixels, the same measures, the same scrolling, selecting and menu.
#include "window/rich_text_box.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QtTest>

#include "resources/app_fonts.h"
#include "ui/controls.h"

using namespace orvanta;

namespace {

// Neither colour is the other's default, so a character left in the wrong range shows up both in
// ColorAt and in the pixels.
const QColor kTyped(0, 0, 255);
const QColor kUntyped(255, 0, 0);

QFont ReadingFont() {
  QFont font = MakeFont(kFontGothic, 18, true);
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

// The editor as the window used to set it up for the reading.
std::unique_ptr<QTextEdit> Editor(QWidget* parent) {
  // The reference that the box is measured against. With both scroll bars hidden the viewport
  // fills the inside of the frame, as View() does, while the horizontal bar still keeps the range
  // and value that the scrolling tests use.
  auto editor = std::make_unique<QTextEdit>(parent);
  editor->setGeometry(7, 48, 635, 41);
  editor->setFont(ReadingFont());
  editor->setAcceptRichText(false);
  editor->setReadOnly(true);
  editor->setUndoRedoEnabled(false);
  editor->setTabChangesFocus(true);
  editor->setLineWrapMode(QTextEdit::NoWrap);
  editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return editor;
}

// Same place, size and font as the editor: the width of the view sets how far a line can scroll,
// so a different geometry would change the clamped positions as well as the pixels.
std::unique_ptr<RichTextBox> Box(QWidget* parent) {
  auto box = std::make_unique<RichTextBox>(parent);
  box->setGeometry(7, 48, 635, 41);
  box->setFont(ReadingFont());
  return box;
}

// The selection belongs to this local cursor, not to the editor's own, so nothing appears
// selected. Merging changes the foreground alone and leaves the font as it was.
void Colour(QTextEdit& editor, int start, int length, const QColor& color) {
  QTextCursor cursor(editor.document());
  cursor.setPosition(start);
  cursor.setPosition(start + length, QTextCursor::KeepAnchor);
  QTextCharFormat format;
  format.setForeground(color);
  cursor.mergeCharFormat(format);
}

// The widget painted afresh.
QImage Shot(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The widget as its window holds it, after the paints so far.
QImage OnScreen(QWidget& w) {
  // Reads the pixels the window already shows instead of asking the widget to paint, which is what
  // lets a region that was not repainted be noticed. The position is relative to the top-level
  // window, whose id is grabbed.
  const QPoint at = w.mapTo(w.window(), QPoint());
  return w.screen()
      ->grabWindow(w.window()->winId(), at.x(), at.y(), w.width(), w.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class RichTextBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    InstallFontSubstitutes();
    m_Window.resize(761, 333);
    m_Window.show();
    m_Window.activateWindow();
    // Focus counts only in an active window, and the selection colours depend on hasFocus(), so
    // the tests must not start earlier.
    QVERIFY(QTest::qWaitForWindowActive(&m_Window));
  }

  void drawsAndMeasuresAsTheEditor_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("typed");   // characters in the typed colour, the rest untyped
    QTest::addColumn<int>("scroll");  // asked for; both clamp it
    QTest::addColumn<bool>("missCue");
    QTest::newRow("empty") << QString() << 0 << 0 << false;
    // A typed count of -1 skips SetColor altogether, so this row covers text painted in the
    // palette's colour.
    QTest::newRow("plain") << "tokyo" << -1 << 0 << false;
    QTest::newRow("part typed") << "Nihonn" << 3 << 0 << false;
    QTest::newRow("all typed") << "shinbunn" << 8 << 0 << false;
    QTest::newRow("spaces") << "I am a cat. " << 5 << 0 << false;
    QTest::newRow("kana") << QStringLiteral("スタート、又は") << 2 << 0 << false;
    // The line has 70 characters, with the colour boundary after the 40th.
    QTest::newRow("long, scrolled") << QString("abcdefghij").repeated(7) << 40 << 200 << false;
    QTest::newRow("long, past the end") << QString("wxyz").repeated(20) << 10 << 5000 << false;
    // The line is narrower than the view, so the upper limit is 0 and the 30 asked for becomes 0.
    QTest::newRow("short, cannot scroll") << "inu" << 1 << 30 << false;
    QTest::newRow("miss cue") << "kaisha" << 2 << 0 << true;
  }

  void drawsAndMeasuresAsTheEditor() {
    QFETCH(QString, text);
    QFETCH(int, typed);
    QFETCH(int, scroll);
    QFETCH(bool, missCue);
    auto editor = Editor(&m_Window);
    auto box = Box(&m_Window);
    editor->show();
    box->show();
    editor->setPlainText(text);
    box->SetText(text);
    if (typed >= 0) {
      // For "Nihonn" with 3 typed the ranges are (0, 3) and (3, 3). For "shinbunn" with 8 typed
      // the second is (8, 0), which must change nothing.
      for (auto [start, length, color] :
           {std::tuple(0, typed, kTyped), std::tuple(typed, int(text.size()) - typed, kUntyped)}) {
        Colour(*editor, start, length, color);
        box->SetColor(start, length, color);
      }
    }
    if (missCue) {
      QPalette cue = box->palette();
      cue.setColor(QPalette::Base, QColor(255, 200, 200));
      editor->setPalette(cue);
      box->setPalette(cue);
    }
    // Scrolling comes after the text is set, since the range depends on the line's width and
    // SetText goes back to 0.
    editor->horizontalScrollBar()->setValue(scroll);
    box->SetScrollX(scroll);

    QCOMPARE(box->ScrollX(), editor->horizontalScrollBar()->value());
    QCOMPARE(box->View(), editor->viewport()->geometry());
    // The document's width includes its own margin on both sides, which matches the two kMargin
    // that LineWidth adds.
    QCOMPARE(box->LineWidth(), qCeil(editor->document()->size().width()));
    // Runs one past the last character, because XOf also accepts the end of the text.
    for (int i = 0; i <= text.size(); ++i) {
      QTextCursor at(editor->document());
      at.setPosition(i);
      QCOMPARE(box->XOf(i), editor->cursorRect(at).left());
      if (i < text.size()) {
        // A cursor reports the format of the character before it, so it steps over character i
        // first. Uncoloured text has no foreground brush, whose colour reads as black, so the
        // "plain" row needs a palette with black text.
        QCOMPARE(box->ColorAt(i),
                 at.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor)
                     ? at.charFormat().foreground().color()
                     : QColor());
      }
    }
    const QImage expected = Shot(*editor);
    QCOMPARE(Shot(*box), expected);
  }

  // Colouring repaints only the characters it changed; the screen then shows what a repaint of
  // the whole box would.
  void colouringRepaintsWhatChanged() {
    auto box = Box(&m_Window);
    box->show();
    const QString text = QStringLiteral("syasinnwototta");
    box->SetText(text);
    box->SetColor(0, int(text.size()), kUntyped);
    for (int typed = 0; typed <= text.size(); ++typed) {
      // The range always starts at 0, but only character typed - 1 still has the old colour, so
      // the box updates just that character and the overhang beside it. The first round, with
      // length 0, changes nothing.
      box->SetColor(0, typed, kTyped);
      // update() only schedules a paint, so the comparison is retried while events are processed.
      QTRY_COMPARE(OnScreen(*box), Shot(*box));
    }
  }

  void theUncolouredTextIsInTheTextColour() {
    auto box = Box(&m_Window);
    box->SetText("abc");
    QCOMPARE(box->ColorAt(1), box->palette().color(QPalette::Text));
    box->SetColor(1, 1, kTyped);
    QCOMPARE(box->ColorAt(1), kTyped);
    box->SetText("abc");  // a new text starts uncoloured
    QCOMPARE(box->ColorAt(1), box->palette().color(QPalette::Text));
    // Index 3 is one past the end of "abc" and gives an invalid colour, not the text colour.
    QCOMPARE(box->ColorAt(3), QColor());
  }

  void theMouseSelectsAndTheSelectionCopies() {
    auto editor = Editor(&m_Window);
    auto box = Box(&m_Window);
    const QString text = "sakura saku";
    editor->setPlainText(text);
    box->SetText(text);
    editor->show();
    box->show();
    // From inside the third character to inside the tenth; the editor takes the mouse in its
    // viewport.
    const int fromX = box->XOf(2) + 1;
    // One pixel inside a character is nearest to its left edge, so the positions are 2 and 9,
    // which select "kura sa".
    const int toX = box->XOf(9) + 1;
    for (auto [target, origin] : {std::pair<QWidget*, QPoint>(editor->viewport(), {}),
                                  std::pair<QWidget*, QPoint>(box.get(), box->View().topLeft())}) {
      QTest::mousePress(target, Qt::LeftButton, {}, origin + QPoint(fromX, 20));
      QTest::mouseMove(target, origin + QPoint(toX, 20));
      QTest::mouseRelease(target, Qt::LeftButton, {}, origin + QPoint(toX, 20));
    }
    QCOMPARE(editor->textCursor().selectedText(), QString("kura sa"));
    QCOMPARE(box->SelectedText(), editor->textCursor().selectedText());
    // The selection shows alike with the focus and without.
    editor->setFocus();
    // Only one widget can have the focus, so the editor's picture is kept before the box takes it.
    const QImage editorFocused = Shot(*editor);
    box->setFocus();
    QCOMPARE(Shot(*box), editorFocused);
    m_Window.setFocus();
    QCOMPARE(Shot(*box), Shot(*editor));

    // A double click selects the word under the pointer, as the editor finds it.
    for (const QString& words : {QString("sakura saku"), QString("wa-puro,  (desu)..")}) {
      editor->setPlainText(words);
      box->SetText(words);
      // Clicks every 3 pixels, ending just past the text, reach letters, spaces, runs of
      // punctuation and the end of the line.
      for (int x = box->XOf(0); x <= box->XOf(int(words.size())) + 2; x += 3) {
        QTest::mouseDClick(editor->viewport(), Qt::LeftButton, {}, QPoint(x, 20));
        QTest::mouseDClick(box.get(), Qt::LeftButton, {}, box->View().topLeft() + QPoint(x, 20));
        QVERIFY2(box->SelectedText() == editor->textCursor().selectedText(),
                 qPrintable(QString("%1 at x %2: %3").arg(words).arg(x).arg(box->SelectedText())));
      }
    }
    editor->setPlainText(text);
    // Setting the text clears the last double click's selection, so the copy below depends on
    // Ctrl+A.
    box->SetText(text);
    QTest::keyClick(box.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
  }

  void theMenuHasTheEditorsEntries() {
    auto editor = Editor(&m_Window);
    auto box = Box(&m_Window);
    for (const QString& text : {QString(), QString("neko")}) {
      editor->setPlainText(text);
      box->SetText(text);
      // Unselected comes first, as nothing in this loop clears a selection; SetText does that for
      // the next text. With the empty text, selecting all selects nothing and Copy must stay
      // disabled.
      for (const bool selected : {false, true}) {
        if (selected) {
          editor->selectAll();
          box->setFocus();
          QTest::keyClick(box.get(), Qt::Key_A, Qt::ControlModifier);
        }
        // The caller owns the menu that the editor creates.
        std::unique_ptr<QMenu> expected(editor->createStandardContextMenu());
        std::unique_ptr<QMenu> menu = box->CreateContextMenu();
        // A mismatch ends the test here, so the loop cannot index past the expected entries.
        QCOMPARE(menu->actions().size(), expected->actions().size());
        for (int i = 0; i < menu->actions().size(); ++i) {
          const QAction* a = menu->actions()[i];
          const QAction* e = expected->actions()[i];
          QCOMPARE(a->text(), e->text());
          QCOMPARE(a->isEnabled(), e->isEnabled());
          QCOMPARE(a->isSeparator(), e->isSeparator());
        }
      }
    }
  }

 private:
  // Shared by all the tests; each one's widgets are children that their unique_ptr deletes when
  // the test function returns.
  QWidget m_Window;
};

// Creates the QApplication before the test object, which the QWidget member needs.
QTEST_MAIN(RichTextBoxTest)
#include "rich_text_box_test.moc"
