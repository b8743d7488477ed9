#include "setup_dialog/click_label.h"

#include <QMouseEvent>

namespace orvanta {

void ClickLabel::mousePressEvent(QMouseEvent* event) {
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

}  // namespace orvanta
