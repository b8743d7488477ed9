/*
 * Emits clicked() from three places: a left press and release, an accepted key, and click().
 * m_Pressed carries the press over to the release, which decides whether it was a click.
 */
#include "setup_dialog/click_label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/accessible_tree.h"
#include "ui/focus_frame.h"

namespace orvanta {

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {
  setFocusPolicy(Qt::StrongFocus);
  SetAccessibleRole(this, QAccessible::Button);
}

void ClickLabel::click() { emit clicked(); }

void ClickLabel::mousePressEvent(QMouseEvent* event) {
  // Pressing another button while the left one is held clears the flag, so that click is dropped.
  m_Pressed = event->button() == Qt::LeftButton;
  event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = m_Pressed && event->button() == Qt::LeftButton &&
                     rect().contains(event->position().toPoint());
  m_Pressed = false;
  event->accept();
  if (click) emit clicked();
}

void ClickLabel::keyPressEvent(QKeyEvent* event) {
  const bool press = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                     event->key() == Qt::Key_Enter;
  // The keypad's Enter arrives with KeypadModifier, so that one is ignored; with Ctrl, Shift or
  // Alt the key goes on to QLabel.
  if (!press || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    QLabel::keyPressEvent(event);
    return;
  }
  event->accept();
  // Held down, the key presses once.
  if (!event->isAutoRepeat()) emit clicked();
}

void ClickLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  // Painted after the label itself, so the frame lies on top.
  QPainter painter(this);
  PaintFocusFrame(painter, rect(), palette());
}

}  // namespace orvanta
