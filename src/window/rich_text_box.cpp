#include "window/rich_text_box.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <QTextBoundaryFinder>
#include <QtMath>
#include <algorithm>
#include <limits>

namespace orvanta {

namespace {

// How far a glyph may reach past its advance on either side.
constexpr int kOverhang = 4;

// The shortcut shown beside a context menu entry, as the toolkit's own text boxes show it.
QString ShortcutText(QKeySequence::StandardKey key) {
  if (QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus) ||
      !QGuiApplication::styleHints()->showShortcutsInContextMenus()) {
    return {};
  }
  return u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
}

// The toolkit's own wording for a text box's menu entries, in the player's language.
QString MenuText(const char* text) {
  return QCoreApplication::translate("QWidgetTextControl", text);
}

// Punctuation that ends a word.
bool IsWordSeparator(QChar c) {
  return QStringView(u".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\").contains(c);
}

}  // namespace

RichTextBox::RichTextBox(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setFocusPolicy(Qt::WheelFocus);
  setCursor(Qt::IBeamCursor);
  setAttribute(Qt::WA_InputMethodEnabled, false);
  m_Layout.setCacheEnabled(true);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  m_Layout.setTextOption(option);
}

void RichTextBox::SetText(const QString& text) {
  m_Text = text;
  m_Colors.assign(static_cast<size_t>(text.size()), QColor());
  m_ScrollX = 0;
  m_Anchor = m_Position = 0;
  Changed();
}

void RichTextBox::SetColor(int start, int length, const QColor& color) {
  const int end = std::min(start + std::max(length, 0), Length());
  int first = end;
  int last = -1;
  for (int i = std::max(start, 0); i < end; ++i) {
    QColor& old = m_Colors[static_cast<size_t>(i)];
    if (old == color) continue;
    old = color;
    first = std::min(first, i);
    last = i;
  }
  if (last < first) return;
  // Only the characters that changed are painted again (and a little round them, for the
  // strokes that reach past a character's edge): at each key that is one or two of them.
  const int left = XOf(first) - kOverhang;
  const int right = XOf(last + 1) + kOverhang;
  m_ColorsChanged = true;
  update(QRect(left, 0, right - left, View().height()).translated(View().topLeft()) & View());
}

QColor RichTextBox::ColorAt(int i) const {
  if (i < 0 || i >= Length()) return {};
  const QColor& color = m_Colors[static_cast<size_t>(i)];
  return color.isValid() ? color : palette().color(QPalette::Text);
}

int RichTextBox::LineWidth() const {
  return qCeil(Layout().lineAt(0).naturalTextWidth()) + 2 * kMargin;
}

int RichTextBox::XOf(int i) const {
  return qRound(kMargin + Layout().lineAt(0).cursorToX(i)) - m_ScrollX;
}

void RichTextBox::SetScrollX(int x) {
  const int x0 = std::clamp(x, 0, std::max(0, LineWidth() - View().width()));
  if (x0 == m_ScrollX) return;
  m_ScrollX = x0;
  update();
}

QString RichTextBox::SelectedText() const {
  const int from = std::min(m_Anchor, m_Position);
  return m_Text.mid(from, std::abs(m_Position - m_Anchor));
}

const QTextLayout& RichTextBox::Layout() const {
  if (m_LaidOut) return m_Layout;
  // The colours as runs of equal colour; the text colour needs no run of its own.
  QList<QTextLayout::FormatRange> runs;
  for (int i = 0; i < Length();) {
    const QColor color = m_Colors[static_cast<size_t>(i)];
    int end = i + 1;
    while (end < Length() && m_Colors[static_cast<size_t>(end)] == color) ++end;
    if (color.isValid()) {
      QTextLayout::FormatRange run;
      run.start = i;
      run.length = end - i;
      run.format.setForeground(color);
      runs.append(run);
    }
    i = end;
  }
  m_Layout.setText(m_Text);
  m_Layout.setFont(font());
  m_Layout.setFormats(runs);
  m_Layout.beginLayout();
  QTextLine line = m_Layout.createLine();
  line.setLineWidth(std::numeric_limits<int>::max() / 256);
  m_Layout.endLayout();
  m_LaidOut = true;
  m_ColorsChanged = false;
  return m_Layout;
}

void RichTextBox::Changed() {
  m_LaidOut = false;
  update();
}

void RichTextBox::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  const QRect view = View() & event->rect();
  if (view.isEmpty()) return;
  if (m_ColorsChanged) m_LaidOut = false;
  QPainter painter(this);
  painter.fillRect(view, palette().brush(QPalette::Base));
  painter.setClipRect(view);
  painter.setPen(palette().color(QPalette::Text));
  QList<QTextLayout::FormatRange> selections;
  if (m_Anchor != m_Position) {
    // As the toolkit's text boxes show a selection: in the inactive colours while the box has
    // no focus.
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    QTextLayout::FormatRange selection;
    selection.start = std::min(m_Anchor, m_Position);
    selection.length = std::abs(m_Position - m_Anchor);
    selection.format.setBackground(palette().brush(group, QPalette::Highlight));
    selection.format.setForeground(palette().brush(group, QPalette::HighlightedText));
    selections.append(selection);
  }
  const QPoint origin = View().topLeft() + QPoint(kMargin - m_ScrollX, kMargin);
  Layout().draw(&painter, origin, selections, view);
}

void RichTextBox::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) Changed();
  QFrame::changeEvent(event);
}

int RichTextBox::PositionAt(int x) const {
  return Layout().lineAt(0).xToCursor(x - View().left() - kMargin + m_ScrollX);
}

void RichTextBox::Select(int anchor, int position) {
  if (anchor == m_Anchor && position == m_Position) return;
  m_Anchor = anchor;
  m_Position = position;
  update();
}

void RichTextBox::Copy() const {
  if (m_Anchor != m_Position) QGuiApplication::clipboard()->setText(SelectedText());
}

void RichTextBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QFrame::mousePressEvent(event);
  const int at = PositionAt(qRound(event->position().x()));
  Select(event->modifiers() & Qt::ShiftModifier ? m_Anchor : at, at);
}

void RichTextBox::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return QFrame::mouseMoveEvent(event);
  Select(m_Anchor, PositionAt(qRound(event->position().x())));
}

void RichTextBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QFrame::mouseReleaseEvent(event);
  // A selection made with the mouse is offered to the desktop's middle-button paste.
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard->supportsSelection() && m_Anchor != m_Position) {
    clipboard->setText(SelectedText(), QClipboard::Selection);
  }
}

void RichTextBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QFrame::mouseDoubleClickEvent(event);
  // The word under the pointer, as the toolkit's text boxes find it: back to the start of the
  // word the position is in or ends, then on over letters, or over a run of punctuation.
  const int n = Length();
  const int at = PositionAt(qRound(event->position().x()));
  int start = at;
  if (at > 0 && !(at == n && (m_Text[at - 1].isSpace() || IsWordSeparator(m_Text[at - 1])))) {
    start = Layout().previousCursorPosition(at < n ? at + 1 : at, QTextLayout::SkipWords);
  }
  int end = start;
  if (end < n && IsWordSeparator(m_Text[end])) {
    while (end < n && IsWordSeparator(m_Text[end])) ++end;
  } else {
    while (end < n && !m_Text[end].isSpace() && !IsWordSeparator(m_Text[end])) ++end;
  }
  Select(start, end);
}

void RichTextBox::keyPressEvent(QKeyEvent* event) {
  if (event == QKeySequence::Copy) {
    Copy();
  } else if (event == QKeySequence::SelectAll) {
    Select(0, Length());
  } else {
    return QFrame::keyPressEvent(event);
  }
  event->accept();
}

std::unique_ptr<QMenu> RichTextBox::CreateContextMenu() {
  auto menu = std::make_unique<QMenu>(this);
  QAction* copy = menu->addAction(MenuText("&Copy") + ShortcutText(QKeySequence::Copy), this,
                                  [this] { Copy(); });
  copy->setEnabled(m_Anchor != m_Position);
  if (QIcon::hasThemeIcon(QStringLiteral("edit-copy"))) {
    copy->setIcon(QIcon::fromTheme(QStringLiteral("edit-copy")));
  }
  menu->addSeparator();
  QAction* all = menu->addAction(MenuText("Select All") + ShortcutText(QKeySequence::SelectAll),
                                 this, [this] { Select(0, Length()); });
  all->setEnabled(!m_Text.isEmpty());
  return menu;
}

void RichTextBox::contextMenuEvent(QContextMenuEvent* event) {
  CreateContextMenu()->exec(event->globalPos());
}

void RichTextBox::focusInEvent(QFocusEvent* event) {
  update();  // a selection shows in the active colours
  QFrame::focusInEvent(event);
}

void RichTextBox::focusOutEvent(QFocusEvent* event) {
  update();
  QFrame::focusOutEvent(event);
}

}  // namespace orvanta
