/*
 * Works out Caps Lock from key events. CapsLockWatch filters the whole application's events, keeps
 * the key events of its window and puts each one's facts into CapsLockOf. An answer that differs
 * from the last one known is stored and passed to onChange; no answer leaves the last one
 * standing.
 */
#include "window/caps_lock.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>

namespace orvanta {

std::optional<bool> CapsLockOf(const KeyLockFacts& facts) {
  if (facts.nativeState) {
    const bool locked = (facts.nativeModifiers & kNativeLockMask) != 0;
    switch (facts.capsLockKey) {
      case CapsLockKey::Pressed:
        return !locked;
      case CapsLockKey::Released:
        return std::nullopt;
      case CapsLockKey::None:
        return locked;
    }
  }
  const char32_t c = facts.typed;
  const bool capital = c >= U'A' && c <= U'Z';
  const bool small = c >= U'a' && c <= U'z';
  if (!capital && !small) return std::nullopt;
  // 'N' without Shift gives true != false, on; 'N' with Shift gives true != true, off.
  return capital != facts.shift;
}

bool PlatformCarriesLockState(QStringView platformName) {
  return platformName == u"xcb" || platformName.startsWith(u"wayland");
}

CapsLockWatch::CapsLockWatch(QWidget* window, std::function<void(bool on)> onChange)
    : QObject(window),
      m_Window(window),
      m_OnChange(std::move(onChange)),
      m_NativeState(PlatformCarriesLockState(QGuiApplication::platformName())) {
  QCoreApplication::instance()->installEventFilter(this);
}

bool CapsLockWatch::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
  // Key events also reach objects that are no widgets, so the type is checked before the cast.
  if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != m_Window) {
    return false;
  }
  const auto* key = static_cast<const QKeyEvent*>(event);
  // A repeat of a held Caps Lock may already carry the new state, which the press rule would turn
  // round.
  if (key->isAutoRepeat()) return false;
  const QString text = key->text();
  CapsLockKey capsLockKey = CapsLockKey::None;
  if (key->key() == Qt::Key_CapsLock) {
    capsLockKey = type == QEvent::KeyPress ? CapsLockKey::Pressed : CapsLockKey::Released;
  }
  const std::optional<bool> on = CapsLockOf(
      {m_NativeState, key->nativeModifiers(), key->modifiers().testFlag(Qt::ShiftModifier),
       text.size() == 1 ? char32_t{text[0].unicode()} : char32_t{0}, capsLockKey});
  if (on && on != m_On) {
    // Stored first, since onChange may read On().
    m_On = on;
    m_OnChange(*on);
  }
  return false;
}

}  // namespace orvanta
