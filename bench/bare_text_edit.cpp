// The game's reading box alone: a window of the game's size holding a read-only text box with
// the game's font, in the box's place, whose text is coloured key by key as the game colours
// its reading, in one edit block. Nothing else runs on a key: no game, no keyboard guide, no
// caret. What the box itself costs a key, beside the bare window's label. Run by
// bench/gui_keys.sh.
#include <QApplication>
#include <QKeyEvent>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QWidget>

#include "bare_window_size.h"

namespace {

class TextEditWindow : public QWidget {
 public:
  TextEditWindow() : m_Box(this) {
    setWindowTitle(QStringLiteral("Orvanta reading box alone"));
    setFixedSize(bench::kWindowWidth, bench::kWindowHeight);
    m_Box.setGeometry(bench::kReadingBox);
    QFont font(QStringLiteral("IPAGothic"));
    font.setPointSize(18);
    font.setBold(true);
    font.setStyleStrategy(QFont::PreferNoShaping);
    m_Box.setFont(font);
    m_Box.setReadOnly(true);
    m_Box.setUndoRedoEnabled(false);
    m_Box.setLineWrapMode(QTextEdit::NoWrap);
    m_Box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_Box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_Box.setFocusPolicy(Qt::NoFocus);
    m_Box.setPlainText(QStringLiteral("syasinnwototta"));
  }

 protected:
  void keyPressEvent(QKeyEvent*) override {
    // The first n characters red, the rest black, as a word is typed over and over.
    const int length = static_cast<int>(m_Box.toPlainText().size());
    m_Typed = m_Typed % length + 1;
    QTextCursor cursor(m_Box.document());
    cursor.beginEditBlock();
    Colour(cursor, 0, m_Typed, Qt::red);
    Colour(cursor, m_Typed, length, Qt::black);
    cursor.endEditBlock();
  }

 private:
  static void Colour(QTextCursor& cursor, int from, int to, QColor color) {
    if (from >= to) return;
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setForeground(color);
    cursor.mergeCharFormat(format);
  }

  QTextEdit m_Box;
  int m_Typed = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  TextEditWindow window;
  window.show();
  return QApplication::exec();
}
