// The rich text box of the main window, which shows the reading: one line of read-only text
// whose characters each have their own colour, scrolled sideways when the line is longer than
// the box. It looks and measures as a read-only, non-wrapping QTextEdit in the same style does
// (the same frame, a field in the base colour, four pixels of margin round the text), and the
// player can select its text with the mouse and copy it, but it keeps no text document: the
// game colours the typed part at every key, and that lays out just this one line.
#pragma once

#include <QFrame>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <vector>

class QMenu;

namespace orvanta {

class RichTextBox : public QFrame {
  Q_OBJECT

 public:
  explicit RichTextBox(QWidget* parent = nullptr);

  const QString& Text() const { return m_Text; }
  // Replaces the text: every character in the text colour, scrolled to the start, nothing
  // selected.
  void SetText(const QString& text);

  // Colours length characters (UTF-16 units) from start.
  void SetColor(int start, int length, const QColor& color);
  // The colour character i is painted in.
  QColor ColorAt(int i) const;

  // The width of the line with its margins; the box scrolls when it is wider than the view.
  int LineWidth() const;
  // The field inside the frame, where the text shows.
  QRect View() const { return contentsRect(); }
  // The x at which character i (or the end of the text, for i = its length) starts, in the
  // view, as it shows now.
  int XOf(int i) const;

  // How far the line is scrolled to the left, in pixels.
  int ScrollX() const { return m_ScrollX; }
  // Scrolls to x, kept between the start and the point where the line's end shows.
  void SetScrollX(int x);

  // The part the player has selected with the mouse.
  QString SelectedText() const;
  // The menu the right mouse button opens: copy, and select all.
  std::unique_ptr<QMenu> CreateContextMenu();

  static constexpr int kMargin = 4;  // round the text, inside the view

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // The line, laid out. Its colours may lag behind: colouring moves no character, so the
  // line is laid out again with its new colours only when it is painted.
  const QTextLayout& Layout() const;
  void Changed();
  // The character position nearest to x in the widget.
  int PositionAt(int x) const;
  void Select(int anchor, int position);
  void Copy() const;
  int Length() const { return static_cast<int>(m_Text.size()); }

  QString m_Text;
  std::vector<QColor> m_Colors;  // per UTF-16 unit; invalid: the palette's text colour
  int m_ScrollX = 0;
  int m_Anchor = 0;  // the selection runs from here to m_Position
  int m_Position = 0;
  mutable QTextLayout m_Layout;
  mutable bool m_LaidOut = false;
  mutable bool m_ColorsChanged = false;  // since the line was laid out
};

}  // namespace orvanta
