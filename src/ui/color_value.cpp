#include "ui/color_value.h"

namespace orvanta {
namespace {

// The palette roles of the system colour indexes in common use.
QPalette::ColorRole RoleOfSystemColor(int index) {
  switch (index) {
    case 5:  // window
      return QPalette::Base;
    case 6:  // window frame
      return QPalette::Dark;
    case 8:  // window text
      return QPalette::Text;
    case 13:  // highlight
      return QPalette::Highlight;
    case 14:  // highlighted text
      return QPalette::HighlightedText;
    case 16:  // button shadow
      return QPalette::Mid;
    case 17:  // grey text
      return QPalette::PlaceholderText;
    case 18:  // button text
      return QPalette::ButtonText;
    case 20:  // button highlight
      return QPalette::Light;
    case 23:  // tool tip text
      return QPalette::ToolTipText;
    case 24:  // tool tip background
      return QPalette::ToolTipBase;
    default:  // 15, button face, and everything else
      return QPalette::Button;
  }
}

}  // namespace

QColor ColorOfValue(int32_t value, const QPalette& palette) {
  const auto v = static_cast<uint32_t>(value);
  if (v & 0x80000000u) return palette.color(RoleOfSystemColor(static_cast<int>(v & 0xFFu)));
  return QColor(static_cast<int>(v & 0xFFu), static_cast<int>((v >> 8) & 0xFFu),
                static_cast<int>((v >> 16) & 0xFFu));
}

int32_t ValueOfColor(const QColor& color) {
  const QColor rgb = color.toRgb();
  return static_cast<int32_t>(static_cast<uint32_t>(rgb.red()) |
                              static_cast<uint32_t>(rgb.green()) << 8 |
                              static_cast<uint32_t>(rgb.blue()) << 16);
}

}  // namespace orvanta
