// Key preview for a window: every character typed while one of the window's widgets has the
// focus goes to a handler first and is then consumed, so no child acts on it (Space does not
// click a focused button). Tab and Backtab keep moving the focus; keys that type nothing
// (arrows, function keys, Shift alone) and Alt or Meta chords pass through untouched.
#pragma once

#include <QObject>
#include <functional>
#include <string>

class QKeyEvent;
class QWidget;

namespace orvanta {

// The characters a key event types, as code points; empty for keys that the window leaves
// to its widgets.
std::u32string PreviewedCharacters(const QKeyEvent& event);

class KeyPreview : public QObject {
  Q_OBJECT

 public:
  using Handler = std::function<void(char32_t)>;

  // Watches the key events of every widget of window, through an application event filter.
  KeyPreview(QWidget* window, Handler onCharacter);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* m_Window;
  Handler m_OnCharacter;
};

}  // namespace orvanta
