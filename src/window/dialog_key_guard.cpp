#include "window/dialog_key_guard.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QWidget>

namespace orvanta {

void KeyGate::Shown(qint64 now) {
  if (!m_ShownAt) m_ShownAt = now;
}

bool KeyGate::Passes(qint64 now) {
  if (m_Open) return true;
  Shown(now);
  const bool looked = now - *m_ShownAt >= kGuardMs;
  const bool paused = !m_LastKey || now - *m_LastKey >= kGuardMs;
  if (looked && paused) {
    m_Open = true;
    return true;
  }
  m_LastKey = now;
  return false;
}

DialogKeyGuard::DialogKeyGuard(QWidget* dialog, Clock clock)
    : m_Dialog(dialog), m_Clock(std::move(clock)) {
  if (!m_Clock) m_Clock = [] { return QDeadlineTimer::current().deadline(); };
  QCoreApplication::instance()->installEventFilter(this);
}

DialogKeyGuard::~DialogKeyGuard() { QCoreApplication::instance()->removeEventFilter(this); }

bool DialogKeyGuard::eventFilter(QObject* watched, QEvent* event) {
  if (!m_Dialog || !watched->isWidgetType()) return false;
  const QEvent::Type type = event->type();
  if (watched == m_Dialog && (type == QEvent::Show || type == QEvent::WindowActivate)) {
    // Shown is on screen with the keyboard's focus: before that its keys go elsewhere.
    if (m_Dialog->isVisible() && m_Dialog->isActiveWindow()) m_Gate.Shown(m_Clock());
    return false;
  }
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) {
    return false;
  }
  if (static_cast<QWidget*>(watched)->window() != m_Dialog) return false;
  if (m_Gate.Passes(m_Clock())) return false;
  // Accepting the shortcut request keeps the key from triggering a shortcut of the dialog;
  // the key press itself is then dropped here.
  if (type == QEvent::ShortcutOverride) event->accept();
  return true;
}

}  // namespace orvanta
