#include "window/key_preview.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace orvanta {

std::u32string PreviewedCharacters(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) return {};
  if (event.modifiers() & (Qt::AltModifier | Qt::MetaModifier)) return {};
  std::u32string chars;
  for (const char32_t c : event.text().toUcs4()) chars += c;
  return chars;
}

KeyPreview::KeyPreview(QWidget* window, Handler onCharacter)
    : QObject(window), m_Window(window), m_OnCharacter(std::move(onCharacter)) {
  QCoreApplication::instance()->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
  // Widgets only: the platform window of the form passes its key events on to the focus
  // widget, where they are seen once.
  if (!watched->isWidgetType()) return false;
  if (static_cast<QWidget*>(watched)->window() != m_Window) return false;
  const std::u32string chars = PreviewedCharacters(*static_cast<QKeyEvent*>(event));
  if (chars.empty()) return false;
  if (type == QEvent::KeyPress) {
    for (const char32_t c : chars) m_OnCharacter(c);
  }
  return true;
}

}  // namespace orvanta
