// Key preview for a window: every character typed while one of the window's widgets has the
// focus goes to a handler first and is then consumed, so no child acts on it (Space does not
// click a focused button). Tab and Backtab keep moving the focus; keys that type nothing
// (arrows, function keys, Shift alone) and Alt or Meta chords pass through untouched, but for
// a key of the keyboard picture that the desktop's layout gives no character (the ろ key on a
// US layout), which the handler may take.
#pragma once

#include <QObject>
#include <functional>
#include <string>

#include "keyboard/keyboard_layout.h"

class QKeyEvent;
class QWidget;

namespace orvanta {

// The characters a key event types, as code points; empty for keys that the window leaves
// to its widgets.
std::u32string PreviewedCharacters(const QKeyEvent& event);

// The key of the keyboard picture that was pressed, by its place, and whether Shift was held.
// With evdevPlaces (X11 and Wayland, whose native scan codes are the Linux input event codes
// plus 8) the place is read from the event, whatever the desktop's layout; elsewhere, and for
// an event without a scan code, it is the key that types the event's character. A Ctrl chord is
// no key of the picture.
PressedKey PressedKeyOf(const QKeyEvent& event, bool evdevPlaces);

class KeyPreview : public QObject {
  Q_OBJECT

 public:
  // A character typed (0 for a key that typed none) and the key pressed; returns whether the
  // key is taken. A key that typed a character is taken whatever the handler returns.
  using Handler = std::function<bool(char32_t, PressedKey)>;

  // Watches the key events of every widget of window, through an application event filter.
  KeyPreview(QWidget* window, Handler onKey);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* m_Window;
  Handler m_OnKey;
  bool m_EvdevPlaces;
};

}  // namespace orvanta
