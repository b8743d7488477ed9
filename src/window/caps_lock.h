// Caps Lock turns every letter of a reading into a typing error. The window watches what its
// key events say of it, so that it can warn the player while a game runs.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class QKeyEvent;
class QWidget;

namespace orvanta {

// Whether a key event is the Caps Lock key's own.
enum class CapsLockKey { None, Pressed, Released };

// What one key event tells of Caps Lock.
struct KeyLockFacts {
  // The platform puts the keyboard's modifier state in the key events' native modifiers, as
  // X11 and Wayland do (the core and XKB state alike, Caps Lock as its Lock bit).
  bool nativeState = false;
  uint32_t nativeModifiers = 0;
  bool shift = false;  // Shift held
  char32_t typed = 0;  // the character the key typed; 0 for none, or for more than one
  CapsLockKey capsLockKey = CapsLockKey::None;
};

// The Lock bit of the X11 and XKB modifier state.
inline constexpr uint32_t kNativeLockMask = 0x2;

// On, off, or nothing known. With the native state every key event tells: it carries the state
// before the event, so the Caps Lock key's press tells the opposite of what it carries (the
// key switches the lock over), and its release tells nothing (on the way off the lock lets go
// only after it). Elsewhere only a letter tells: a capital typed without Shift, or a small
// letter with it, means Caps Lock is on.
std::optional<bool> CapsLockOf(const KeyLockFacts& facts);

// Whether the platform the program runs on carries the native state: X11 ("xcb") and Wayland.
bool PlatformCarriesLockState(QStringView platformName);

// Watches every key event of a window's widgets, before anything else sees it, and calls
// onChange when what they say of Caps Lock changes. It never takes a key.
class CapsLockWatch : public QObject {
 public:
  CapsLockWatch(QWidget* window, std::function<void(bool on)> onChange);

  // Unknown until a key event has told.
  std::optional<bool> On() const { return m_On; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* m_Window;
  std::function<void(bool)> m_OnChange;
  bool m_NativeState;
  std::optional<bool> m_On;
};

}  // namespace orvanta
