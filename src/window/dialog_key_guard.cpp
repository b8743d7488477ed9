#include "window/dialog_key_guard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace orvanta {

DialogKeyGuard::DialogKeyGuard(QWidget* dialog) : m_Dialog(dialog) {
  m_Since.start();
  QCoreApplication::instance()->installEventFilter(this);
}

DialogKeyGuard::~DialogKeyGuard() { QCoreApplication::instance()->removeEventFilter(this); }

bool DialogKeyGuard::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) {
    return false;
  }
  if (!m_Dialog || !watched->isWidgetType() ||
      static_cast<QWidget*>(watched)->window() != m_Dialog) {
    return false;
  }
  if (m_Since.elapsed() >= kGuardMs) return false;
  // Accepting the shortcut request keeps the key from triggering a shortcut of the dialog;
  // the key press itself is then dropped here.
  if (type == QEvent::ShortcutOverride) event->accept();
  return true;
}

}  // namespace orvanta
