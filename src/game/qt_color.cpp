#include "game/qt_color.h"

namespace orvanta {
namespace {

// The system colour indexes the program's colours can name, and the palette roles that play
// their part here.
QColor SystemColor(int index, const QPalette& palette) {
  switch (index) {
    case 5:  // window background
      return palette.color(QPalette::Base);
    case 13:  // highlight
      return palette.color(QPalette::Highlight);
    case 14:  // highlighted text
      return palette.color(QPalette::HighlightedText);
    case 15:  // button face
      return palette.color(QPalette::Button);
    case 16:  // button shadow
      return palette.color(QPalette::Dark);
    case 17:  // grey text
      return palette.color(QPalette::Disabled, QPalette::Text);
    case 18:  // button text
      return palette.color(QPalette::ButtonText);
    case 20:  // button highlight
      return palette.color(QPalette::Light);
    case 23:  // tool tip text
      return palette.color(QPalette::ToolTipText);
    case 24:  // tool tip background
      return palette.color(QPalette::ToolTipBase);
    default:  // window text (8) and every index with no role of its own
      return palette.color(QPalette::Text);
  }
}

}  // namespace

QColor ToQColor(int32_t colorValue, const QPalette& palette) {
  const auto v = static_cast<uint32_t>(colorValue);
  if (v & 0x80000000u) return SystemColor(static_cast<int>(v & 0xFFu), palette);
  return QColor(static_cast<int>(v & 0xFFu), static_cast<int>((v >> 8) & 0xFFu),
                static_cast<int>((v >> 16) & 0xFFu));
}

}  // namespace orvanta
