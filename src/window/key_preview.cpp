#include "window/key_preview.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>

#include "keyboard/key_map.h"

namespace orvanta {

namespace {

// X11 numbers a key by its Linux input event code plus 8, and Wayland compositors pass on the
// same numbers through xkb.
constexpr quint32 kXkbOffset = 8;

bool LeftToWidgets(const QKeyEvent& event) {
  return event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab ||
         (event.modifiers() & (Qt::AltModifier | Qt::MetaModifier));
}

}  // namespace

std::u32string PreviewedCharacters(const QKeyEvent& event) {
  if (LeftToWidgets(event)) return {};
  std::u32string chars;
  for (const char32_t c : event.text().toUcs4()) chars += c;
  return chars;
}

PressedKey PressedKeyOf(const QKeyEvent& event, bool evdevPlaces) {
  // A Ctrl chord types no kana.
  if (event.modifiers().testFlag(Qt::ControlModifier)) return {};
  const quint32 scanCode = event.nativeScanCode();
  if (evdevPlaces && scanCode > kXkbOffset) {
    const KeyCap* key = KeyAtPlace(static_cast<int>(scanCode - kXkbOffset));
    if (key == nullptr || !key->Types()) return {};
    return {key->index, event.modifiers().testFlag(Qt::ShiftModifier)};
  }
  const QString text = event.text();
  if (text.size() != 1) return {};
  return PressedKeyOfCharacter(text[0].unicode(), event.modifiers().testFlag(Qt::ShiftModifier));
}

KeyPreview::KeyPreview(QWidget* window, Handler onKey)
    : QObject(window),
      m_Window(window),
      m_OnKey(std::move(onKey)),
      m_EvdevPlaces(QGuiApplication::platformName() == QLatin1String("xcb") ||
                    QGuiApplication::platformName() == QLatin1String("wayland")) {
  QCoreApplication::instance()->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
  // Widgets only: the platform window of the form passes its key events on to the focus
  // widget, where they are seen once.
  if (!watched->isWidgetType()) return false;
  if (static_cast<QWidget*>(watched)->window() != m_Window) return false;
  const auto& keyEvent = *static_cast<QKeyEvent*>(event);
  const std::u32string chars = PreviewedCharacters(keyEvent);
  if (!chars.empty()) {
    if (type == QEvent::KeyPress) {
      const PressedKey key = PressedKeyOf(keyEvent, m_EvdevPlaces);
      for (const char32_t c : chars) m_OnKey(c, key);
    }
    return true;
  }
  // A key of the picture that typed nothing: taken only when the handler has a use for it.
  if (type != QEvent::KeyPress || !m_EvdevPlaces || LeftToWidgets(keyEvent)) return false;
  const PressedKey key = PressedKeyOf(keyEvent, m_EvdevPlaces);
  return key.index >= 0 && m_OnKey(0, key);
}

}  // namespace orvanta
